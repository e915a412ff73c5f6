// The strip race as a tick model: whole races replayed from scripted draws, and the edges of the
// lights, the keys, the run and the finish.

#include "racing/strip_race.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cars/catalogue.h"
#include "racing/race_entry.h"
#include "racing/strip_fixture.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;

using testing::kHigh;

// Every test here starts from the fixture's state: the 100 hp car against the 48 hp opponent, with
// constant revs and effects off. Each light or run tick pushes its own scripted draws just before
// it runs.
class StripRaceTest : public testing::StripFixture {};

// ---- whole races

// Constant revs hold 20 until the launch at the green light: revs 10, ratio Int(4) x 0.5 = 2.0,
// grip Int(3) - 3 = 0. The player then gains exactly 1 twip per tick each tick and covers
// n(n+3)/2 twips in n ticks, past 8500 at tick 129 with a speed of 130. The opponent, started by
// P = 1 in the first run tick, gains 1.344 until its speed passes Int(48 x 1.5) = 72, then cruises.
TEST_F(StripRaceTest, AWonRaceReplaysExactly) {
    // With the default launch draw of 0.0, each light tick gives L = Int(0) - 1 = -1 and F = 16.
    // Up to the green light at tick 80 the opponent therefore neither starts nor jumps the start.
    lightsUpTo(80);
    ASSERT_EQ(strip().lamps[0], Lamp::vihree);
    ASSERT_FALSE(strip().opponentStarted);
    stripKeyDown(state, StripKey::Space, sound);
    ASSERT_TRUE(strip().runRunning);
    EXPECT_FALSE(strip().lightsRunning);
    // The reaction reads as the light tick in hundredths: 0.80 here at tick 80, and 0.65 at tick
    // 65 in the false start test.
    EXPECT_DOUBLE_EQ(strip().reaction, 0.80);
    EXPECT_EQ(strip().stripRevs, 10);
    EXPECT_DOUBLE_EQ(strip().playerRatio, 2.0);
    EXPECT_DOUBLE_EQ(strip().playerGrip, 0.0);

    // A part draw of 1 on the first run tick starts the waiting opponent. With B = 0.999 the same
    // draw breaks nothing.
    runTickWith(1);
    EXPECT_TRUE(strip().opponentStarted);
    // Ticks 2 to 128 use part 3 and high B and O draws, so neither car breaks down on the way.
    for (int tick = 2; tick < 129; ++tick)
        runTickWith();
    // After 128 ticks the player stands at 128 x 131 / 2 = 8384, still short of 8500, so the race
    // goes on.
    EXPECT_EQ(strip().player.top, 8384);
    EXPECT_FALSE(strip().resultShown);
    // The finish tick's one extra draw is the top speed's random part. rFor(0, -2, 1) adds 0,
    // leaving Int(0.8 x 130) = 104.
    finishingTickWith({ScriptedRandom::rFor(0, -2, 1)});

    const StripRace& s = strip();
    // The 129 run ticks take three draws each and the finish one more. Any draw the model takes or
    // skips beyond that leaves this count off zero.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(s.player.top, 8514);
    EXPECT_EQ(s.opponent.top, 6803);
    EXPECT_DOUBLE_EQ(s.playerSpeed, 130);
    EXPECT_EQ(s.elapsedTicks, 129);
    // The time adds the reaction to 0.65 a tick: 83.85 + 0.80 here.
    EXPECT_DOUBLE_EQ(s.quarterMileTime, 129 * 0.65 + 0.80);
    EXPECT_EQ(s.topSpeed, 104);  // Int(0.8 x 130)
    // Division "5" pays 100, which is the step from the 4000 that a loss leaves to the 4100
    // checked below.
    EXPECT_EQ(s.prize, 100);
    EXPECT_EQ(s.caption, "Voittaja : Testitalli");
    EXPECT_EQ(s.captionColour, CaptionColour::green);
    EXPECT_TRUE(s.resultShown);
    EXPECT_FALSE(s.racing());
    EXPECT_TRUE(s.problems.empty());
    EXPECT_DOUBLE_EQ(s.recordTime, s.quarterMileTime);
    EXPECT_DOUBLE_EQ(s.recordSpeed, 104);
    EXPECT_EQ(state.racesWon, 1);
    EXPECT_EQ(state.racesLost, 0);
    EXPECT_EQ(state.league.divisionPoints, 1);
    EXPECT_EQ(state.money, 4100);
    // A finished race uses up one of the division's races, taking the count from 10 to 9; the
    // abort test shows the count standing at 10 before it.
    EXPECT_DOUBLE_EQ(state.league.divisionRacesLeft, 9);
    // Marks grow while the player is above ratio x hp x 0.5 - grip x 20 = 100: ticks 1 to 13.
    EXPECT_DOUBLE_EQ(s.tyreMarks[0].height, 104);
    // Fuel: Int(100 x 0.02) + 2.0 x 0.4 a tick.
    EXPECT_NEAR(state.fuelLevel, 129 * 2.8, 1e-6);
    // A clear win opens no message box. The level finish and the opponent's jumped start are the
    // cases that do.
    EXPECT_TRUE(dialogs.messages.empty());
}

// Without the launch the opponent, started by L = 1 at the green light, runs alone and wins past
// 8000: 2627 twips in its first 71 ticks, then 72 a tick.
TEST_F(StripRaceTest, AnOpponentFinishingWhileThePlayerWaitsEndsInALoss) {
    // Ticks up to 79 keep the opponent waiting; the draw of 0.5 on tick 80 starts it.
    lightsUpTo(79);
    lightTickWith(0.5);  // Int(2.5) - 1 = 1
    ASSERT_TRUE(strip().opponentStarted);
    // The player never presses Space, so only light ticks run. They move the started opponent
    // until it passes 8000 and the result shows.
    while (!strip().resultShown)
        lightTickWith();

    const StripRace& s = strip();
    EXPECT_EQ(s.opponent.top, 8027);
    // Elapsed ticks count light ticks 80 to 225 inclusive, the opponent's 146 ticks. That is 71 +
    // 75 of them: 2627 + 75 x 72 = 8027.
    EXPECT_EQ(s.lightTicks, 225);
    EXPECT_EQ(s.elapsedTicks, 146);
    // With no launch, no reaction is added, unlike the won race's 129 x 0.65 + 0.80.
    EXPECT_DOUBLE_EQ(s.quarterMileTime, 94);  // Int(146 x 0.65)
    EXPECT_EQ(s.topSpeed, 1);
    EXPECT_EQ(s.caption, "Hävisit kilpailun!");
    EXPECT_EQ(s.captionColour, CaptionColour::red);
    EXPECT_FALSE(s.racing());
    EXPECT_FALSE(s.boardShown);
    EXPECT_DOUBLE_EQ(state.league.divisionRacesLeft, 9);
    // The loss ending counts no lost race; only the finish does.
    EXPECT_EQ(state.racesLost, 0);
    // A loss pays nothing, so the money stays at 4000.
    EXPECT_EQ(state.money, 4000);
}

TEST_F(StripRaceTest, ALevelFinishGivesNoPointsAndNoCounter) {
    // The opponent's tops then match the player's tick for tick once the part draw of 1 starts it.
    // The assertion on equal tops below rests on this.
    prepare(100, 4.0, 3.0, 100, 2.0,
            300);  // the opponent's speed grows by 1.4 from 1: Int-wise alike
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    runTickWith(1);
    for (int tick = 2; tick < 129; ++tick)
        runTickWith();
    // rFor(1, -2, 1) adds 1 to the top speed, so 104 becomes the 105 checked last.
    finishingTickWith({ScriptedRandom::rFor(1, -2, 1)});
    ASSERT_EQ(strip().opponent.top, strip().player.top);
    // A level finish shows exactly one message. Unlike a win, it pays no prize and counts neither
    // a win nor a loss, yet it still uses up a division race.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Tasapeli, kumpikaan ei pisteille."});
    EXPECT_EQ(strip().caption, "Tasapeli");
    EXPECT_EQ(strip().prize, 0);
    EXPECT_EQ(state.racesWon, 0);
    EXPECT_EQ(state.racesLost, 0);
    EXPECT_EQ(state.league.divisionPoints, 0);
    EXPECT_DOUBLE_EQ(state.league.divisionRacesLeft, 9);
    EXPECT_EQ(strip().topSpeed, 105);
}

// ---- the lights and the keys

TEST_F(StripRaceTest, LampsTurnRedAtTwentyFortySixtyAndGreenAtEighty) {
    // Effects on make the lamps' sounds reach the recorder.
    state.sound.effects = true;
    state.adjustments.constantRevs = false;  // idle revs: no revving bang to draw
    // The sabotage survives the first two lamps and is spent as the third lamp turns red at tick
    // 60.
    state.sabotagePending = true;
    auto tick = [&] {
        // Clearing before each tick leaves only the latest tick's sounds, so each search below
        // looks at the tick that changed the lamp.
        sound.calls.clear();
        lightTickWith();
    };
    while (strip().lightTicks < 19)
        tick();
    EXPECT_EQ(strip().lamps[0], Lamp::musta);
    tick();
    EXPECT_EQ(strip().lamps[0], Lamp::punanen);
    // The first red lamp at tick 20 plays "race 1"; the green at tick 80 plays "race 2".
    EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "play race 1"), sound.calls.end());
    while (strip().lightTicks < 40)
        tick();
    EXPECT_EQ(strip().lamps[1], Lamp::punanen);
    while (strip().lightTicks < 59)
        tick();
    EXPECT_TRUE(state.sabotagePending);
    tick();
    EXPECT_EQ(strip().lamps[2], Lamp::punanen);
    EXPECT_FALSE(state.sabotagePending);
    while (strip().lightTicks < 80)
        tick();
    EXPECT_EQ(strip().lamps, (std::array<Lamp, 3>{Lamp::vihree, Lamp::vihree, Lamp::vihree}));
    EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "play race 2"), sound.calls.end());
}

TEST_F(StripRaceTest, SpaceAtTick64IsAFalseStartAndAt65ALaunch) {
    lightsUpTo(64);
    // At tick 64 the third lamp is red but green is still 16 ticks away, so Space is a false
    // start. It stops the race, resets the light ticks to 0 and shows the result, and it uses up a
    // division race (10 to 9).
    stripKeyDown(state, StripKey::Space, sound);
    EXPECT_EQ(strip().caption, "Varaslähtö");
    EXPECT_EQ(strip().captionColour, CaptionColour::red);
    EXPECT_EQ(strip().lightTicks, 0);
    EXPECT_FALSE(strip().racing());
    EXPECT_FALSE(strip().boardShown);
    EXPECT_TRUE(strip().resultShown);
    EXPECT_DOUBLE_EQ(state.league.divisionRacesLeft, 9);
    // The result is on screen: the keys do nothing more.
    stripKeyDown(state, StripKey::Space, sound);
    EXPECT_DOUBLE_EQ(state.league.divisionRacesLeft, 9);

    // prepare readies a new strip so that the same test can launch one tick later.
    prepare(100, 4.0, 3.0, 48, 4.0, 300);
    lightsUpTo(65);
    stripKeyDown(state, StripKey::Space, sound);
    EXPECT_TRUE(strip().runRunning);
    // Tick 65 is the earliest legal launch, with a reaction of 0.65.
    EXPECT_DOUBLE_EQ(strip().reaction, 0.65);
    EXPECT_EQ(strip().lamps[2], Lamp::punanen);  // early but legal: the lamps are not green yet
}

TEST_F(StripRaceTest, ALaunchWithRevs26HalvesThemAndTakes65PercentOfTheRatio) {
    // Constant revs are off so that the revs set below are the ones the launch sees.
    state.adjustments.constantRevs = false;
    prepare(100, 4.7, 3.9, 48, 4.0, 300);
    lightsUpTo(79);
    lightTickWith();
    // The revs are set after the last light tick so that the tick's own rev change cannot alter
    // the 26 the launch halves.
    strip().stripRevs = 26;
    stripKeyDown(state, StripKey::Space, sound);
    EXPECT_EQ(strip().stripRevs, 13);
    // At revs 26 the launch takes Int(4.7) x 0.65 = 2.6 of the ratio, where the won race's revs of
    // 20 gave Int(4) x 0.5 = 2.0.
    EXPECT_DOUBLE_EQ(strip().playerRatio, 4 * 0.65);
    // The grip loses 0.3 for each rev left after halving: Int(3.9) - 13 x 0.3 = -0.9.
    EXPECT_DOUBLE_EQ(strip().playerGrip, 3 - 13 * 0.3);
    EXPECT_EQ(strip().shiftPoint, 24);  // RoundEven(100 x 1.2 / 5)

    // Low revs launch at 4 at least.
    prepare(100, 4.7, 3.9, 48, 4.0, 300);
    lightsUpTo(80);
    strip().stripRevs = 3;
    stripKeyDown(state, StripKey::Space, sound);
    // Revs of 3 come out of the launch as 4, the least it leaves.
    EXPECT_EQ(strip().stripRevs, 4);
}

// One row of the limit table gives the gauge shown, whether the limiter's machining is done, the
// revs set before a light tick, the revs expected after it, and the strain it adds over the
// fixture's 300.
struct RevLimitCase {
    const char* name;
    bool digital;
    bool limiterRemoved;
    int revsBefore;
    int revsAfter;  // after the tick's own step down of 1
    int strainAdded;
};

// Runs each limit row as its own test on the strip fixture, named by the row's name.
class RevLimitTest : public StripRaceTest, public ::testing::WithParamInterface<RevLimitCase> {};

TEST_P(RevLimitTest, RevsAreHeldAtTheLimit) {
    const RevLimitCase& c = GetParam();
    state.adjustments.constantRevs = false;
    state.adjustments.digitalGaugeShown = c.digital;
    state.adjustments.analogueGaugeShown = !c.digital;
    // rajoitin.done is set when a row has the limiter removed, which raises the held revs from 24
    // to 27 on both gauges.
    state.machining.rajoitin.done = c.limiterRemoved;
    strip().stripRevs = c.revsBefore;
    lightTickWith();
    EXPECT_EQ(strip().stripRevs, c.revsAfter);
    EXPECT_EQ(strip().strain, 300 + c.strainAdded);
}

// Over the limit, the revs come back to 24 with the limiter or 27 without it, after the tick's
// step down. The analogue gauge already strains at 25 with the limiter and at 28 without it, where
// the digital gauge adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Limits, RevLimitTest,
    ::testing::Values(RevLimitCase{"digital_26_free", true, false, 26, 25, 0},
                      RevLimitCase{"digital_27_limited", true, false, 27, 24, 1},
                      RevLimitCase{"digital_28_removed", true, true, 28, 27, 0},
                      RevLimitCase{"digital_30_removed", true, true, 30, 27, 4},
                      RevLimitCase{"analogue_25", false, false, 25, 24, 1},
                      RevLimitCase{"analogue_27_limited", false, false, 27, 24, 3},
                      RevLimitCase{"analogue_28_removed", false, true, 28, 27, 1},
                      RevLimitCase{"analogue_29_removed", false, true, 29, 27, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StripRaceTest, GaugesFollowTheRevs) {
    state.adjustments.constantRevs = false;
    // Each gauge figure is worked out during the light tick from the revs set just before it, and
    // only the shown gauge's figure is checked.
    strip().stripRevs = 15;
    lightTickWith();
    EXPECT_EQ(strip().digitalBar, 900);
    state.adjustments.digitalGaugeShown = false;
    state.adjustments.analogueGaugeShown = true;
    strip().stripRevs = 19;
    lightTickWith();
    EXPECT_EQ(strip().needle, (NeedleEnd{600, 120}));
    // The free functions are checked at fixed revs, from 0 up to 28.
    EXPECT_EQ(digitalBarWidth(10), 500);
    EXPECT_EQ(digitalBarWidth(20), 1200);
    EXPECT_EQ(digitalBarWidth(28), 2000);
    EXPECT_EQ(needleEnd(0), (NeedleEnd{30, 630}));
    EXPECT_EQ(needleEnd(28), (NeedleEnd{560, 670}));
}

TEST_F(StripRaceTest, ThrottleAndNitrous) {
    state.adjustments.constantRevs = false;
    // A revStep of 3 makes the Up key add 3 to the starting revs of 1, giving 4, and the key also
    // clears the idle count.
    strip().revStep = 3;
    strip().idleTicks = 5;
    stripKeyDown(state, StripKey::Up, sound);
    EXPECT_EQ(strip().stripRevs, 4);
    EXPECT_EQ(strip().idleTicks, 0);

    // Nitrous needs a charge, the ilokaasu machining done and the nitrous box checked. The charges
    // are held as text.
    state.nitrousCharges = "2";
    state.machining.ilokaasu.done = true;
    state.adjustments.nitrousChecked = true;
    lightsUpTo(64);
    // Ctrl at tick 64 is refused; one light tick later, at 65, it is taken.
    stripKeyDown(state, StripKey::Ctrl, sound);
    EXPECT_FALSE(strip().nitrousShown);  // too early
    lightTickWith();
    stripKeyDown(state, StripKey::Ctrl, sound);
    EXPECT_TRUE(strip().nitrousShown);
    EXPECT_EQ(state.nitrousCharges, "1");
    EXPECT_FALSE(state.adjustments.nitrousChecked);
    // Strain is read after the nitrous fires, so the run tick's added 12 is measured on its own.
    const int strain = strip().strain;
    stripKeyDown(state, StripKey::Ctrl, sound);  // once a race
    EXPECT_EQ(state.nitrousCharges, "1");

    // It burns in the run: jet 2 pushes 25 + 6 a tick and burns 37 of the bar.
    stripKeyDown(state, StripKey::Space, sound);
    const double top = strip().player.top;
    runTickWith();
    EXPECT_DOUBLE_EQ(strip().nitrousLeft, 900 - 37);
    EXPECT_EQ(strip().strain, strain + 12);
    // This is a lower bound: the jet's 25 + 6 = 31 come on top of the car's own gain this tick.
    EXPECT_GE(strip().player.top, top + 31);
}

TEST_F(StripRaceTest, TheOpponentJumpsTheStartOnceInThirty) {
    lightsUpTo(79);
    // F = 1 is the one value of 1..30 that makes the opponent jump the start on the green tick.
    lightTickWith(0.0, 1);
    const StripRace& s = strip();
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Vastustaja otti varaslähdön! Korjasit koko potin"});
    // The jump ends the race at once. The player is placed past the line at 8001 and the opponent
    // at 20 with no hp, and the win pays the full prize with a time of 0.
    EXPECT_EQ(s.opponent.top, 20);
    EXPECT_EQ(s.player.top, 8001);
    EXPECT_EQ(s.opponentHp, 0);
    EXPECT_FALSE(s.racing());
    EXPECT_TRUE(s.resultShown);
    EXPECT_EQ(s.caption, "Voittaja : Testitalli");
    EXPECT_EQ(s.prize, 100);
    EXPECT_EQ(state.money, 4100);
    EXPECT_EQ(state.racesWon, 1);
    EXPECT_EQ(state.league.divisionPoints, 1);
    EXPECT_DOUBLE_EQ(state.league.divisionRacesLeft, 9);
    EXPECT_DOUBLE_EQ(s.quarterMileTime, 0);
}

// A message box runs its own event loop, in which the screen's timers keep firing: by the time a
// race's message shows, the race must already have stopped so that those ticks do nothing.
class TimersAtMessage final : public Dialogs {
public:
    // Keeps a reference to the strip, so the watcher must not outlive the state it watches.
    explicit TimersAtMessage(const StripRace& strip) : strip_(strip) {}
    // Records, for each message, whether the race was still running when the message showed.
    void message(std::string_view) override { racingAtMessage.push_back(strip_.racing()); }
    // Every question is answered No.
    Answer ask(std::string_view, std::string_view) override { return Answer::No; }
    std::vector<bool> racingAtMessage;

private:
    const StripRace& strip_;
};

TEST_F(StripRaceTest, TheRaceHasStoppedWhenItsMessagesShow) {
    // The watcher takes the place of the fixture's dialogs. The light draws below are pushed by
    // hand because lightTickWith reports to the fixture's recorder instead.
    TimersAtMessage watcher(state.strip);
    lightsUpTo(79);
    random.push(0.0);
    random.push(ScriptedRandom::rFor(1, 1, 30));
    lightTick(state, random, sound, watcher);  // the opponent jumps the start

    // The second message comes from a tie: the equal opponent, then tops and speeds forced level
    // at the line.
    prepare(100, 4.0, 3.0, 100, 2.0, 300);
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    strip().opponentStarted = true;
    strip().player.top = strip().opponent.top = 8500;  // level at the line
    strip().playerSpeed = strip().opponentSpeed = 5;
    random.push(kHigh);
    random.push(ScriptedRandom::rFor(3, 1, 8));
    random.push(kHigh);
    // After B, P and O, the finish takes its top speed draw.
    random.push(0.5);
    runTick(state, random, sound, watcher);
    // Two messages came, the jumped start's and the tie's, and the race had stopped by each of
    // them.
    EXPECT_EQ(watcher.racingAtMessage, (std::vector<bool>{false, false}));
}

TEST_F(StripRaceTest, AWaitingOpponentStartsWhenThePartDrawIsOne) {
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    // Part 2 leaves the opponent waiting at 0. Part 1 below starts it and moves it 2 twips in that
    // same tick.
    runTickWith(2);
    EXPECT_FALSE(strip().opponentStarted);
    EXPECT_EQ(strip().opponent.top, 0);
    runTickWith(1);
    EXPECT_TRUE(strip().opponentStarted);
    EXPECT_EQ(strip().opponent.top, 2);
}

// ---- breakdowns

TEST_F(StripRaceTest, AStrainOf383333BreaksSomethingEveryTickAnd383332NotAlways) {
    // The largest double below 1 gives B its highest value, so only the strain decides whether the
    // drawn part breaks.
    const double highest = std::nextafter(1.0, 0.0);
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    strip().strain = 383332;
    runTickWith(1, highest);  // B = 1149999 - 1149996 = 3
    EXPECT_TRUE(strip().problems.empty());
    // One more unit of strain takes 3 more from B, 383333 x 3 = 1149999, and at B = 0 the drawn
    // part breaks.
    strip().strain = 383333;
    runTickWith(1, highest);  // B = 0
    EXPECT_EQ(strip().problems, std::vector<std::string>{"Alakerta"});
    // The engine's breakdown removes the engine code, drops the hp to 30 and the strain by 1000,
    // spills oil and shows the abort button.
    EXPECT_TRUE(state.car.parts.engineCode.empty());
    EXPECT_EQ(strip().playerHp, 30);
    EXPECT_EQ(strip().strain, 383333 - 1000);
    EXPECT_TRUE(strip().oilSpill.visible);
    EXPECT_TRUE(strip().abortShown);
}

// One breakdown row gives the part draw, the problem it should list, the hp left of the fixture's
// 100, and whether oil or debris appear.
struct BreakdownCase {
    const char* name;
    int part;
    const char* problem;  // empty: the condition does not hold
    int hpAfter;
    bool oil;
    bool debris;
};

class BreakdownTest : public StripRaceTest, public ::testing::WithParamInterface<BreakdownCase> {};

// Each row draws its part with B = 0 on the first run tick after the launch.
TEST_P(BreakdownTest, EachPartBreaksByItsRow) {
    const BreakdownCase& c = GetParam();
    PartSlots& p = state.car.parts;
    // Every part a row needs is fitted so that its breakdown condition holds. A clearance of 12 +
    // 12 is low enough for the exhaust, where 25 is not.
    p.cylinderHead = "vakio kansi";
    p.camshaft = "vakio nokka";
    p.rearAxle = "vakio perä";
    p.turbo = "Garret 1";
    p.gearbox = "vakio laatikko";
    p.intakeManifold = "turbon imusarja";
    state.machining.lukko.available = true;
    state.adjustments.groundClearanceFront = 12;
    state.adjustments.groundClearanceRear = 12;
    state.sound.effects = true;
    state.adjustments.constantRevs = false;
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    // The launch's sounds are cleared so that only this tick's sounds are searched.
    sound.calls.clear();
    strip().stripRevs = -1000;  // keep the gearbox from shifting in this tick
    runTickWith(c.part, 0.0);
    const StripRace& s = strip();
    // The intake row has no nitrous fitted, so nothing breaks.
    if (std::string(c.problem).empty()) {
        EXPECT_TRUE(s.problems.empty());
        return;
    }
    EXPECT_EQ(s.problems, std::vector<std::string>{c.problem});
    EXPECT_EQ(s.playerHp, c.hpAfter);
    EXPECT_EQ(s.oilSpill.visible, c.oil);
    EXPECT_EQ(s.debris.visible, c.debris);
    // Parts 1, 2, 3 and 6 start the looping seize sound.
    const bool seizing =
        std::find(sound.calls.begin(), sound.calls.end(), "loop race 5") != sound.calls.end();
    EXPECT_EQ(seizing, c.part == 1 || c.part == 2 || c.part == 3 || c.part == 6);
    // The exhaust leaves its broken piece at the car's middle, shows no abort button and keeps the
    // strain.
    if (c.part == 7) {
        EXPECT_TRUE(s.brokenExhaust.visible);
        EXPECT_EQ(s.brokenExhaust.left, kPlayerStartLeft + kBodyWidth / 2);
        EXPECT_FALSE(s.abortShown);
        EXPECT_EQ(s.strain, 300);
    } else {
        EXPECT_EQ(s.strain, 300 - 1000);
        EXPECT_TRUE(s.abortShown);
    }
}

// The hp column is what remains of 100. Only the turbo leaves debris instead of oil, and the
// exhaust and the turbo spill no oil.
INSTANTIATE_TEST_SUITE_P(
    Parts, BreakdownTest,
    ::testing::Values(BreakdownCase{"engine", 1, "Alakerta", 30, true, false},
                      BreakdownCase{"head", 2, "Kansi kieroon", 30, true, false},
                      BreakdownCase{"camshaft", 3, "Nokka sileäksi", 30, true, false},
                      BreakdownCase{"rear_axle", 4, "Perä laukesi", 20, true, false},
                      BreakdownCase{"turbo", 5, "Turbon laakerit", 40, false, true},
                      BreakdownCase{"gearbox", 6, "Laatikko remonttiin", 50, true, false},
                      BreakdownCase{"exhaust", 7, "Putkisto poikki", 70, false, false},
                      BreakdownCase{"intake_without_nitrous", 8, "", 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StripRaceTest, TheExhaustBreaksOnceAProgramRunAndHighCarsKeepIt) {
    state.adjustments.groundClearanceFront = 12;
    state.adjustments.groundClearanceRear = 13;  // 25: not low enough
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    // Even with B = 0 and part 7, the exhaust holds at a clearance of 25.
    runTickWith(7, 0.0);
    EXPECT_TRUE(strip().problems.empty());
    state.adjustments.groundClearanceRear = 12;
    // Two ticks run at the lower clearance, yet only one problem is listed: the first break clears
    // exhaustCanBreak.
    runTickWith(7, 0.0);
    runTickWith(7, 0.0);
    EXPECT_EQ(strip().problems, std::vector<std::string>{"Putkisto poikki"});
    EXPECT_FALSE(strip().exhaustCanBreak);
}

TEST_F(StripRaceTest, TheOpponentBreaksDownOnceAndNotAfterThePlayersSpill) {
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    strip().opponentSpeed = 10.5;
    random.push(kHigh);
    random.push(ScriptedRandom::rFor(3, 1, 8));
    // O = 0 breaks the opponent down and takes one more draw, k of 1..9.
    random.push(0.0);                            // O = 0
    random.push(ScriptedRandom::rFor(5, 1, 9));  // k
    runTick(state, random, sound, dialogs);
    // The opponent keeps k tenths of its hp, Int(48 x 5 x 0.1) = 24. Its ratio and the sabotage
    // change with it, and oil spills.
    EXPECT_EQ(strip().opponentHp, 24);  // Int(48 x 5 x 0.1)
    EXPECT_DOUBLE_EQ(strip().opponentRatio, 3);
    EXPECT_EQ(strip().sabotage, 2000);
    EXPECT_TRUE(strip().oilSpill.visible);
    EXPECT_EQ(strip().oilSpill.left, kOpponentStartLeft + 50 - 5);  // and it grows at once
    runTickWith(3, kHigh, 0.0);  // the spill is shown: no second breakdown, no k draw
    // No draw is left over: the second tick took its three and no k, so the opponent broke down
    // only once.
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(StripRaceTest, WornTyresSwerveOnlyLeftOfTheOpponentAndBurstAtTheFinish) {
    // No tyre life with tyres fitted makes the tyres worn for this race.
    state.car.tyreLife = 0;
    state.car.parts.tyres = "Kumi";
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    // Thirty ticks put the player at 30 x 33 / 2 = 495.
    for (int t = 0; t < 30; ++t)
        runTickWith();  // top 495: not yet
    ASSERT_EQ(strip().player.top, 495);
    // Tick 31 still brings no swerve. Only the usual three draws are pushed, and the car keeps its
    // line.
    runTickWith();
    EXPECT_EQ(strip().player.left, kPlayerStartLeft);
    random.push(kHigh);
    random.push(ScriptedRandom::rFor(3, 1, 8));
    random.push(kHigh);
    // With r = 0 the swerve is Int(0) - Int(speed x 0.5), here 16 twips to the left. It also costs
    // 10 hp and shows the abort button.
    random.push(0.0);  // the swerve: Int(speed x 0) - Int(speed x 0.5)
    runTick(state, random, sound, dialogs);
    EXPECT_EQ(strip().player.left, kPlayerStartLeft - 16);
    EXPECT_EQ(strip().playerHp, 90);
    EXPECT_TRUE(strip().abortShown);

    // Placed just short of the line and away from the opponent, the car swerves again in the
    // finishing tick. Its tyres burst there, which clears the fitted tyres.
    strip().player.top = 8490;
    strip().player.left = 100;
    finishingTickWith({0.5, 0.5});  // the swerve, then the top speed
    EXPECT_EQ(strip().problems, std::vector<std::string>{"Kumet räjähtivät"});
    EXPECT_TRUE(state.car.parts.tyres.empty());
}

TEST_F(StripRaceTest, AnEmptyTankSlowsTheCarAndIsListedAtTheFinish) {
    state.fuelLevel = kEmptyTank;
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    runTickWith();
    // An empty tank costs 20 hp on the first run tick and shows the abort button.
    EXPECT_EQ(strip().playerHp, 80);
    EXPECT_TRUE(strip().abortShown);
    state.fuelContractAvailable = false;  // a fuel contract fills the tank after the race
    strip().player.top = 8500;
    finishingTickWith({0.5});
    EXPECT_EQ(strip().problems, std::vector<std::string>{"Bensa loppui"});
    // The empty tank is listed as a problem, and the fuel level reads 0 after the finish.
    EXPECT_EQ(state.fuelLevel, 0);
}

TEST_F(StripRaceTest, AbortShowsQuestionMarksAndNoPrize) {
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    // Until the abort button shows, abortRace does nothing and the run goes on.
    abortRace(state);
    EXPECT_TRUE(strip().runRunning);  // the button is not shown yet
    strip().abortShown = true;
    // The caption shown during the run stays in place after the abort.
    const std::string caption = strip().caption;
    abortRace(state);
    EXPECT_FALSE(strip().racing());
    EXPECT_TRUE(strip().timesUnknown);
    EXPECT_TRUE(strip().resultShown);
    EXPECT_FALSE(strip().abortShown);
    EXPECT_EQ(strip().caption, caption);
    EXPECT_EQ(caption, "Kumpi voittaa kilpailun??");
    EXPECT_EQ(strip().prize, 0);
    // The abort pays nothing and, unlike a finish or a false start, does not use up a division
    // race: the count stays at 10.
    EXPECT_DOUBLE_EQ(state.league.divisionRacesLeft, 10);
}

TEST_F(StripRaceTest, TheHareIsRunOverOnce) {
    state.sound.effects = true;
    state.adjustments.constantRevs = false;
    // The hare is placed in the player's path as a visible box.
    strip().hare = Box{kHareLeft, 300, 360, 480, true};
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    // Setting the revs to -1000 again keeps the gearbox from shifting, as in the breakdown rows.
    strip().stripRevs = -1000;
    strip().player.top = 200;  // 200 + 1200 > 300
    sound.calls.clear();
    runTickWith();
    EXPECT_TRUE(strip().hareRunOver);
    // The hare's sound plays once. On the next tick, with the hare already run over, it does not
    // play again.
    EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), "play race 11"), 1);
    sound.calls.clear();
    strip().stripRevs = -1000;
    runTickWith();
    EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), "play race 11"), 0);
}

TEST_F(StripRaceTest, TopSpeedFactorsByBand) {
    // Each case is a speed and the km/h expected for it. The speeds straddle the band edges at
    // 100.5/101, 200.5/201 and 400.5/401, where the figure drops.
    struct Case {
        double speed;
        int kmh;
    } cases[] = {{100, 100}, {100.5, 100}, {101, 80},    {200.5, 160},
                 {201, 120}, {350, 140},   {400.5, 160}, {401, 120}};
    for (const Case& c : cases)
        EXPECT_EQ(topSpeedOf(c.speed), c.kmh) << c.speed;
}

TEST_F(StripRaceTest, TheFinishAddsFifteenKmhAfterNitrousAndKeepsTheBestRecords) {
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    // A nitrous bar that was shown and is now spent earns the finish's 15 km/h bonus.
    strip().nitrousShown = true;
    strip().nitrousLeft = 0;
    strip().playerHp = 300;
    strip().playerSpeed = 347;  // 350 after this tick: + 2.0 x 300 x 0.005
    strip().playerRatio = 2.0;
    strip().player.top = 8400;
    // Records better than this race's are kept: 200 km/h beats 153, and a time of 1 beats any real
    // run.
    strip().recordSpeed = 200;
    strip().recordTime = 1;
    // r = 0 draws -2 for the top speed's random part, so topSpeedOf(350) = 140 gives 138 before
    // the bonus.
    finishingTickWith({0.0});  // -2
    EXPECT_EQ(strip().topSpeed, 140 - 2 + 15);
    EXPECT_DOUBLE_EQ(strip().recordSpeed, 200);
    EXPECT_DOUBLE_EQ(strip().recordTime, 1);
}

TEST_F(StripRaceTest, AnOilyFinishMayWriteAPressArticle) {
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    // Oil on the strip makes the finish take one more draw, the article's, here 4 of 1..4 after a
    // win.
    strip().oilSpill.visible = true;
    strip().player.top = 8500;
    finishingTickWith({0.5, ScriptedRandom::rFor(4, 1, 4)});
    EXPECT_EQ(strip().pressArticle,
              "Testitalli säälipistein voittoon, kertoo eräs katsoja vimmarikisoissa. Testitalli "
              "ajoi hienosti kisan, mutta voitto ei tunnu samalle, kun vastustajan kisa päättyi "
              "konerikkoon. Muuten hyvä, mutta jännitystä puuttui.");

    prepare(100, 4.0, 3.0, 48, 4.0, 300);
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    strip().oilSpill.visible = true;
    // With the opponent at 9000, already past the line, the player's finish is a loss, and it
    // draws article 2.
    strip().opponent.top = 9000;
    strip().player.top = 8500;
    finishingTickWith({0.5, ScriptedRandom::rFor(2, 1, 4)});
    EXPECT_EQ(strip().caption, "Hävisit kilpailun!");
    // Unlike the opponent finishing while the player waits, a loss at the line is counted in
    // racesLost.
    EXPECT_EQ(state.racesLost, 1);
    EXPECT_EQ(strip().pressArticle,
              "Uusi keskeytys konerikkoon. Testitalli otti jälleen keskeytyksen konerikkoon ja "
              "jäi pisteittä. Kausi on mennyt toistaiseksi hyvin, mutta jatko alkaa meneen jo "
              "arveluksi, sanovat kriitikot.");
}

struct PrizeCase {
    const char* division;
    int prize;
};

// Each division's name maps to its prize, rising from 100 in "5" to 1500 in "TopFuel".
TEST(DivisionPrize, ByDivision) {
    const PrizeCase cases[] = {{"5", 100},  {"4", 200},      {"3", 300},       {"2", 600},
                               {"1", 1000}, {"Funny", 1300}, {"TopFuel", 1500}};
    for (const PrizeCase& c : cases)
        EXPECT_EQ(divisionPrize(c.division), c.prize) << c.division;
}

TEST_F(StripRaceTest, WithEffectsOnTheRunRevsAndShiftsGears) {
    state.sound.effects = true;
    state.adjustments.constantRevs = false;  // idle revs at the lights: no revving bang to draw
    // 400 hp and a ratio of 8.0 give a shift point of 96 and a fast rise in revs.
    prepare(400, 8.0, 3.0, 48, 4.0, 300);
    lightsUpTo(80);
    // Revs of 20 at the launch are halved to 10, the figure the first run tick starts from.
    strip().stripRevs = 20;
    stripKeyDown(state, StripKey::Space, sound);
    ASSERT_EQ(strip().stripRevs, 10);
    ASSERT_EQ(strip().shiftPoint, 96);  // RoundEven(400 x 1.2 / 5)
    sound.calls.clear();
    runTickWith();
    // Revs: RoundEven(10 + (200 + 4.0 - 5) x 0.01) = RoundEven(11.99) = 12.
    EXPECT_EQ(strip().stripRevs, 12);
    // The run tick makes three frequency calls, in this order, after the revs change.
    EXPECT_EQ(sound.calls[0], "frequency race 10 19500");
    EXPECT_EQ(sound.calls[1], "frequency race 5 24500");
    EXPECT_EQ(sound.calls[2], "frequency race 9 27500");
    // 57 climbs past 96 x 0.6 = 57.6 this tick, so the gearbox shifts up.
    strip().stripRevs = 57;  // past 96 x 0.6 after this tick
    random.push(kHigh);
    random.push(ScriptedRandom::rFor(3, 1, 8));
    random.push(kHigh);
    // The upshift takes a fourth draw, used for its bang and for the grip.
    random.push(ScriptedRandom::rFor(1, 1, 4));  // the upshift's bang, and the grip's last draw
    const double grip = strip().playerGrip;
    runTick(state, random, sound, dialogs);
    EXPECT_EQ(strip().currentGear, 2);
    // Second gear drops the revs to 5 and the grip to one below its floor.
    EXPECT_EQ(strip().stripRevs, 5);
    EXPECT_DOUBLE_EQ(strip().playerGrip, std::floor(grip) - 1);
}

}  // namespace
}  // namespace vimmari

namespace vimmari {
namespace {

// ---- figures on an exact decimal boundary

// The burst exhaust leaves seven tenths of the horsepower: Int(670 x 0.7) is 469, although the
// product in binary is a hair below it.
TEST_F(StripRaceTest, ABoundaryProductIsFlooredAsTheDecimalItIs) {
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    strip().playerHp = 670;
    strip().strain = 300;
    // A clearance of 10 + 10 lets the exhaust break with part 7 and B = 0.
    state.adjustments.groundClearanceFront = 10;
    state.adjustments.groundClearanceRear = 10;
    runTickWith(7, 0.0);
    ASSERT_EQ(strip().problems, std::vector<std::string>{"Putkisto poikki"});
    // 670 x 0.7 must floor to 469, not 468.
    EXPECT_EQ(strip().playerHp, 469);
}

// The rubber is laid while Top < ratio x (hp x 0.5) - grip x 20; at 2.2 x 50 - 1.1 x 20 = 88 a
// car at Top 88 lays none. The launch grip's bonus, while Top < grip x 10, is likewise not given
// at Top 12 with a grip of Int(3) - 6 x 0.3 = 1.2.
TEST_F(StripRaceTest, TestsOnAnExactDecimalBoundaryGoTheDecimalWay) {
    lightsUpTo(80);
    stripKeyDown(state, StripKey::Space, sound);
    StripRace& s = strip();
    s.playerHp = 100;
    s.playerRatio = 2.2;
    s.playerGrip = 1.1;
    // The top sits exactly at the 88 limit, so the marks must not grow.
    s.player.top = 88;
    s.playerSpeed = 3;
    const double marks = s.tyreMarks[0].height;
    runTickWith();
    EXPECT_DOUBLE_EQ(s.tyreMarks[0].height, marks);

    // A top of 12 equals grip x 10 with a grip of 1.2, so the launch bonus must not apply.
    s.player.top = 12;
    s.playerRatio = 2.0;
    // The grip is built with the launch's own sum for halved revs of 6.
    s.playerGrip = 3 - 6 * 0.3;
    s.playerSpeed = 3;
    runTickWith();
    // Int(3) + 2 x (100 x 0.005) and no bonus of RoundEven(1.2 x 0.7) = 1.
    EXPECT_DOUBLE_EQ(s.playerSpeed, 4.0);
}

// ---- a sabotage is spent with the race it was bought for

TEST_F(StripRaceTest, AFalseStartBeforeTheThirdLampSpendsTheSabotage) {
    // A false start at tick 30, well before the third lamp would spend it at 60, still spends the
    // sabotage.
    state.sabotagePending = true;
    lightsUpTo(30);
    stripKeyDown(state, StripKey::Space, sound);
    ASSERT_TRUE(strip().resultShown);
    EXPECT_FALSE(state.sabotagePending);
}

TEST_F(StripRaceTest, AnAbortSpendsTheSabotage) {
    state.sabotagePending = true;
    lightsUpTo(30);
    // The abort button is forced on so that abortRace acts during the lights.
    strip().abortShown = true;
    abortRace(state);
    ASSERT_TRUE(strip().resultShown);
    EXPECT_FALSE(state.sabotagePending);
}

}  // namespace
}  // namespace vimmari
