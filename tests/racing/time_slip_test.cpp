// The time slip against races worked out by hand from the strip's ticks. In the scripted race of
// the strip fixture the player, launched at the green light (tick 80, reaction 0.80 s), gains one
// twip of speed a tick: after run tick n its speed is n + 1 and its Top n(n + 3) / 2. A 48 hp
// opponent with ratio 4 gains 1.344 a tick up to a speed of 72.344 and covers the same
// n(n + 3) / 2 in its first 71 ticks, then 72 a tick.
//
// The marks lie at 8500 × f / 1320 twips: 386.36 (60 ft), 2125 (330 ft), 4250 (1/8 mile), 6439.39
// (1000 ft) and 8500 (1/4 mile). The player passes 60 ft in tick 27, from 377 to 405: the moment
// is 26 + 9.36 / 28 = 26.3344 ticks, 26.3344 × 0.65 + 0.80 = 17.92 s, at a speed of 28 (28 km/h).

#include "racing/time_slip.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "racing/strip_fixture.h"
#include "state/game_state.h"

namespace vimmari {
namespace {

using testing::kHigh;
using testing::ScriptedRandom;

// A mark as the slip should show it: seconds to the hundredth and km/h, or not reached.
struct Expected {
    double seconds;
    int kmh;
};
using Lane = std::array<std::optional<Expected>, kSlipMarkCount>;

void expectLane(const SlipLane& lane, const Lane& expected, const char* who) {
    for (int m = 0; m < kSlipMarkCount; ++m) {
        const SlipFigure& got = lane.marks[static_cast<std::size_t>(m)];
        const auto& want = expected[static_cast<std::size_t>(m)];
        SCOPED_TRACE(::testing::Message() << who << ", mark " << kSlipMarkFeet[m] << " ft");
        ASSERT_EQ(got.reached, want.has_value());
        if (want) {
            EXPECT_EQ(std::lround(got.seconds * 100), std::lround(want->seconds * 100));
            EXPECT_EQ(got.kmh, want->kmh);
        }
    }
}

class TimeSlipTest : public testing::StripFixture {
protected:
    // Runs the player's car to the line: `before` run ticks (the first with P = 1, which starts a
    // waiting opponent), then the finishing tick with the top speed's random part 0.
    void runToTheLine(int ticks) {
        runTickWith(1);
        for (int tick = 2; tick < ticks; ++tick)
            runTickWith();
        finishingTickWith({ScriptedRandom::rFor(0, -2, 1)});
        ASSERT_TRUE(strip().resultShown);
    }

    TimeSlip slip() const { return timeSlip(state.strip); }
};

// The player's marks of the fixture's race, launched at the green light.
constexpr Lane kFixturePlayer = {Expected{17.92, 28}, Expected{42.21, 65}, Expected{59.76, 92},
                                 Expected{73.60, 90},  // 1000 ft at speed 113: Int(0.8 × 113)
                                 Expected{84.65, 104}};

TEST(SlipMarks, LieAtTheirShareOfTheQuarterMile) {
    EXPECT_NEAR(slipMarkTop(kSixtyFeet), 386.3636, 1e-4);
    EXPECT_DOUBLE_EQ(slipMarkTop(kThreeThirtyFeet), 2125);
    EXPECT_DOUBLE_EQ(slipMarkTop(kEighthMile), 4250);
    EXPECT_NEAR(slipMarkTop(kThousandFeet), 6439.3939, 1e-4);
    EXPECT_DOUBLE_EQ(slipMarkTop(kQuarterMile), 8500);
}

// The opponent starts in the first run tick (P = 1): on tick 81 of the lights, a reaction of
// 0.81 s. It passes the 1/8 mile in tick 94 (4211 → 4283) and 1000 ft in tick 124 (6371 → 6443),
// and is 1697 twips short of the line when the player crosses it.
TEST_F(TimeSlipTest, AWonRaceHasEveryMarkOfBothCars) {
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    runToTheLine(129);
    EXPECT_EQ(random.remaining(), 0u);  // the slip draws nothing

    const TimeSlip s = slip();
    EXPECT_EQ(s.end, RaceEnd::finished);
    EXPECT_EQ(s.winner, SlipWinner::player);
    EXPECT_TRUE(s.player.started);
    EXPECT_FALSE(s.player.falseStart);
    EXPECT_DOUBLE_EQ(s.player.reaction, 0.80);
    expectLane(s.player, kFixturePlayer, "player");
    // The 1/4 mile is the result's own: time and top speed as the panel shows them.
    EXPECT_DOUBLE_EQ(s.player.marks[kQuarterMile].seconds, strip().quarterMileTime);
    EXPECT_EQ(s.player.marks[kQuarterMile].kmh, strip().topSpeed);

    EXPECT_TRUE(s.opponent.started);
    EXPECT_DOUBLE_EQ(s.opponent.reaction, 0.81);
    expectLane(s.opponent,
               {Expected{17.93, 28}, Expected{42.22, 65}, Expected{61.61, 72}, Expected{81.38, 72},
                std::nullopt},
               "opponent");
}

// The opponent that leaves at the green light runs five light ticks (80 to 84) before the player
// launches at tick 84: the race clock already reads 5, so the player passes 60 ft at
// 5 + 26.3344 ticks, 31.3344 × 0.65 + 0.84 = 21.21 s, and the official time is
// 134 × 0.65 + 0.84 = 87.94 s. The opponent's marks count from its own first tick.
TEST_F(TimeSlipTest, BothCarsAreTimedOnTheOneRaceClock) {
    lightsUpTo(79);
    lightTickWith(0.5);  // L = Int(2.5) - 1 = 1 at the green light: the opponent goes
    ASSERT_TRUE(strip().opponentStarted);
    lightsUpTo(84);
    stripKeyDown(state, StripKey::Space, sound);
    ASSERT_EQ(strip().elapsedTicks, 5);
    runToTheLine(129);

    const TimeSlip s = slip();
    EXPECT_DOUBLE_EQ(s.player.reaction, 0.84);
    expectLane(s.player,
               {Expected{21.21, 28}, Expected{45.50, 65}, Expected{63.05, 92}, Expected{76.89, 90},
                Expected{87.94, 104}},
               "player");
    EXPECT_DOUBLE_EQ(s.opponent.reaction, 0.80);
    expectLane(s.opponent,
               {Expected{17.92, 28}, Expected{42.21, 65}, Expected{61.60, 72}, Expected{81.37, 72},
                std::nullopt},
               "opponent");
    EXPECT_EQ(s.winner, SlipWinner::player);
}

// A 200 hp opponent with ratio 4 gains 5.6 a tick: speed 5k + 1.6 and Top 5k(k + 1) / 2 + k after
// k ticks. It crosses the line in tick 58 (8322 → 8613) at speed 291.6: its 1/4 mile counts the
// whole tick as the official time does, 58 × 0.65 + 0.81 = 38.51 s, at Int(0.6 × 291.6) = 174.
TEST_F(TimeSlipTest, AnOpponentOverTheLineHasItsQuarterMileByTheWholeTick) {
    prepare(100, 4.0, 3.0, 200, 4.0, 300);
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    runToTheLine(129);

    const TimeSlip s = slip();
    EXPECT_EQ(s.winner, SlipWinner::opponent);
    expectLane(s.player, kFixturePlayer, "player");
    expectLane(s.opponent,
               {Expected{8.44, 61}, Expected{19.31, 117}, Expected{27.16, 123},
                Expected{33.35, 153}, Expected{38.51, 174}},
               "opponent");
}

// The nitrous lit at the launch pushes 25 + 2 × 3 = 31 twips a tick for 24 ticks: Top
// n(n + 3) / 2 + 31n. The player passes 60 ft in tick 11 (375 → 418): 10.2643 × 0.65 + 0.80 =
// 7.47 s, at speed 12 and 15 km/h for the nitrous. The line comes in tick 124.
TEST_F(TimeSlipTest, TheNitrousPushIsTimedAndAddsItsFifteenKmh) {
    state.nitrousCharges = "1";
    state.machining.ilokaasu.done = true;
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    stripKeyDown(state, StripKey::Ctrl, sound);
    ASSERT_TRUE(strip().nitrousShown);
    runToTheLine(124);

    const TimeSlip s = slip();
    expectLane(s.player,
               {Expected{7.47, 27}, Expected{34.00, 68}, Expected{54.26, 99},
                Expected{69.20, 100},  // Int(0.8 × 107) + 15
                Expected{81.40, 115}},
               "player");
}

// The engine lets go in tick 70, between 330 ft (tick 64) and the 1/8 mile (tick 91): the car
// stands (Int(0.3) a tick) and the player aborts. The marks before stay; a league race has no
// winner, a knockout heat goes to the car further on (2627 against 2484).
TEST_F(TimeSlipTest, AnAbortedRunKeepsTheMarksItReached) {
    for (const bool heat : {false, true}) {
        SCOPED_TRACE(heat ? "heat" : "league race");
        prepare(100, 4.0, 3.0, 48, 4.0, 300);
        strip().cupHeat = heat;
        lightsUpTo(80);
        stripKeyDown(state, StripKey::Space, sound);
        runTickWith(1);
        for (int tick = 2; tick < 70; ++tick)
            runTickWith();
        runTickWith(1, 0.0);  // B = 0 - 900: P = 1, the engine breaks
        ASSERT_EQ(strip().problems, std::vector<std::string>{"Alakerta"});
        runTickWith();
        abortRace(state);
        ASSERT_TRUE(strip().timesUnknown);

        const TimeSlip s = slip();
        EXPECT_EQ(s.end, RaceEnd::aborted);
        EXPECT_EQ(s.winner, heat ? SlipWinner::opponent : SlipWinner::none);
        expectLane(
            s.player,
            {Expected{17.92, 28}, Expected{42.21, 65}, std::nullopt, std::nullopt, std::nullopt},
            "player");
        expectLane(
            s.opponent,
            {Expected{17.93, 28}, Expected{42.22, 65}, std::nullopt, std::nullopt, std::nullopt},
            "opponent");
        state.car.parts.engineCode = "1.3s-4";
    }
}

TEST_F(TimeSlipTest, AFalseStartHasItsTickAndNoMark) {
    lightsUpTo(42);
    stripKeyDown(state, StripKey::Space, sound);
    ASSERT_EQ(strip().caption, "Varaslähtö");

    const TimeSlip s = slip();
    EXPECT_EQ(s.end, RaceEnd::falseStart);
    EXPECT_EQ(s.winner, SlipWinner::none);
    EXPECT_TRUE(s.player.falseStart);
    EXPECT_FALSE(s.player.started);
    EXPECT_DOUBLE_EQ(s.player.reaction, 0.42);
    EXPECT_FALSE(s.opponent.started);
    const Lane none{};
    expectLane(s.player, none, "player");
    expectLane(s.opponent, none, "opponent");
}

// The opponent's jump start wins the race for the player, who never ran: the result shows 0 for
// time and speed, the slip no mark.
TEST_F(TimeSlipTest, TheOpponentsFalseStartGoesToThePlayerWithoutAMark) {
    lightsUpTo(79);
    lightTickWith(kHigh, 1);  // F = 1 at tick 80
    ASSERT_EQ(dialogs.messages.size(), 1u);

    const TimeSlip s = slip();
    EXPECT_EQ(s.end, RaceEnd::opponentFalseStart);
    EXPECT_EQ(s.winner, SlipWinner::player);
    EXPECT_TRUE(s.opponent.falseStart);
    EXPECT_FALSE(s.opponent.started);
    EXPECT_FALSE(s.player.started);
    const Lane none{};
    expectLane(s.player, none, "player");
    expectLane(s.opponent, none, "opponent");
}

// The opponent leaves at the green light and passes 8000 alone: it wins with every mark but the
// line, and the player, who never launched, has none.
TEST_F(TimeSlipTest, AnOpponentWinningAtTheLightsHasItsMarksAndThePlayerNone) {
    lightsUpTo(79);
    lightTickWith(0.5);
    while (!strip().resultShown)
        lightTickWith();

    const TimeSlip s = slip();
    EXPECT_EQ(s.end, RaceEnd::opponentFinished);
    EXPECT_EQ(s.winner, SlipWinner::opponent);
    EXPECT_FALSE(s.player.started);
    expectLane(s.player, Lane{}, "player");
    EXPECT_DOUBLE_EQ(s.opponent.reaction, 0.80);
    expectLane(s.opponent,
               {Expected{17.92, 28}, Expected{42.21, 65}, Expected{61.60, 72}, Expected{81.37, 72},
                std::nullopt},
               "opponent");
}

// A level finish: both cars cross together and neither wins.
TEST_F(TimeSlipTest, ALevelFinishHasNoWinner) {
    prepare(100, 4.0, 3.0, 100, 2.0, 300);
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    runToTheLine(129);
    ASSERT_EQ(strip().caption, "Tasapeli");
    EXPECT_EQ(slip().winner, SlipWinner::none);
}

// A new race starts with a clean slip.
TEST_F(TimeSlipTest, PreparingTheStripClearsTheLastRunsNotes) {
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    runToTheLine(129);
    prepare(100, 4.0, 3.0, 48, 4.0, 300);

    const TimeSlip s = slip();
    EXPECT_EQ(s.end, RaceEnd::none);
    EXPECT_FALSE(s.player.started);
    EXPECT_FALSE(s.opponent.started);
    expectLane(s.player, Lane{}, "player");
    expectLane(s.opponent, Lane{}, "opponent");
}

}  // namespace
}  // namespace vimmari
