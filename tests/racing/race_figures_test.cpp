// What an entry works out: the strip prepared, the strain, the engine sound, the pictures and the
// next division opponent.

#include "racing/race_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "racing/race_fixtures.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "tuning/performance.h"

namespace vimmari {
namespace {

using testing::car;
using testing::careerWith;
using testing::modelled;
using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::rFor;
using testing::ScriptedRandom;

// ---------------------------------------------------------------------------------------------
// Parts of the preparation on their own

TEST(PrepareStrip, ClearsTheLastRaceAndKeepsTheRecords) {
    // The career starts from the catalogue car "Picture1" on difficulty 2 with its nitrous
    // inspected; the mixture of 3 set here is what the nitrousPush of 60 below is checked against.
    GameState state = careerWith("Picture1");
    state.adjustments.nitrousMixture = 3;
    // s refers into state, so the expectations after prepareStrip read what it wrote into
    // state.strip.
    StripRace& s = state.strip;
    // Each field below gets a value from the middle or end of a race, so every expectation after
    // the call shows a reset done by prepareStrip and not a default left in place.
    s.elapsedTicks = 99;
    s.topSpeed = 150;
    s.prize = 600;
    s.timesUnknown = true;
    s.opponentStarted = true;
    s.playerSpeed = 300;
    s.opponentSpeed = 280;
    s.lightTicks = 85;
    // After preparation the player's box sits at top 0 and left 240, while the opponent's box is
    // brought to top 0 and keeps its left of 1560.
    s.player = {300, 8600, 600, 1200, true};
    s.opponent = {1560, 8100, 600, 1200, true};
    for (Box& mark : s.tyreMarks) {
        mark.height = 900;
    }
    // The oil spill is expected back hidden at 200 by 100 with no growth, whatever size it had
    // reached.
    s.oilSpill = {400, 800, 500, 300, true};
    s.oilSpillGrowth = 3;
    s.brokenExhaust.visible = true;
    s.debris.visible = true;
    s.problems = {"Alakerta", "Bensa loppui"};
    s.nitrousLeft = 100;
    s.nitrousShown = true;
    s.abortShown = true;
    // All three lamps are lit green here; preparation must turn them all back to musta so the
    // light sequence can start again.
    s.lamps = {Lamp::vihree, Lamp::vihree, Lamp::vihree};
    s.boardShown = false;
    // These three survive the call, which shows prepareStrip keeps the records and the exhaust
    // flag across races.
    s.recordTime = 12.5;
    s.recordSpeed = 190;
    s.exhaustCanBreak = false;

    // The opponent's body, horsepower 300, ratio 8.6 and strain 1234 are stored as given, as the
    // next four expectations check.
    prepareStrip(state, car("Picture77"), 300, 8.6, 1234);

    EXPECT_EQ(s.opponentBody, car("Picture77"));
    EXPECT_EQ(s.opponentHp, 300);
    EXPECT_DOUBLE_EQ(s.opponentRatio, 8.6);
    EXPECT_EQ(s.strain, 1234);
    EXPECT_EQ(s.nitrousPush, 60);
    EXPECT_EQ(s.elapsedTicks, 0);
    EXPECT_EQ(s.topSpeed, 0);
    EXPECT_EQ(s.prize, 0);
    EXPECT_FALSE(s.timesUnknown);
    EXPECT_FALSE(s.opponentStarted);
    // Both speeds restart at 1, not 0.
    EXPECT_DOUBLE_EQ(s.playerSpeed, 1);
    EXPECT_DOUBLE_EQ(s.opponentSpeed, 1);
    EXPECT_EQ(s.lightTicks, 0);
    EXPECT_DOUBLE_EQ(s.player.top, 0);
    EXPECT_DOUBLE_EQ(s.player.left, 240);
    EXPECT_DOUBLE_EQ(s.opponent.top, 0);
    EXPECT_DOUBLE_EQ(s.opponent.left, 1560);
    for (const Box& mark : s.tyreMarks) {
        EXPECT_DOUBLE_EQ(mark.height, 0);
    }
    EXPECT_FALSE(s.oilSpill.visible);
    EXPECT_DOUBLE_EQ(s.oilSpill.width, 200);
    EXPECT_DOUBLE_EQ(s.oilSpill.height, 100);
    EXPECT_EQ(s.oilSpillGrowth, 0);
    EXPECT_FALSE(s.brokenExhaust.visible);
    EXPECT_FALSE(s.debris.visible);
    EXPECT_TRUE(s.problems.empty());
    EXPECT_DOUBLE_EQ(s.nitrousLeft, kNitrousBarFull);
    EXPECT_FALSE(s.nitrousShown);
    EXPECT_FALSE(s.abortShown);
    EXPECT_EQ(s.lamps, (std::array<Lamp, 3>{Lamp::musta, Lamp::musta, Lamp::musta}));
    // The strip is left in its light phase: board shown, lights running, run not yet started.
    EXPECT_TRUE(s.boardShown);
    EXPECT_TRUE(s.lightsRunning);
    EXPECT_FALSE(s.runRunning);
    // Kept for the run of the program.
    EXPECT_DOUBLE_EQ(s.recordTime, 12.5);
    EXPECT_DOUBLE_EQ(s.recordSpeed, 190);
    EXPECT_FALSE(s.exhaustCanBreak);
}

// One strain check: hp becomes the car's horsePower, change is applied to a fresh career, and
// strain is what raceStrain must return.
struct StrainCase {
    const char* name;
    int hp;
    std::function<void(GameState&)> change;
    int strain;
};

// The cases show the order raceStrain keeps: three times the horsepower, plus each machining done
// (limiter 200, lock 40, head 100, porting 50), plus a boost step, plus 250 for uninspected
// nitrous, then the pistons and cooler subtractions, then the difficulty.
TEST(RaceStrain, AddsSubtractsThenTheDifficulty) {
    const auto none = [](GameState&) {};
    // Boost steps traced from the cases on 100 hp: 0.7 adds nothing, 0.8 adds 25, 1 adds 50, 1.2
    // adds 100, 1.3 adds 250, 1.5 adds 500, 1.8 adds 700, 2 adds 800, 2.5 adds 900 and 3 adds
    // 1000.
    const auto boost = [](double bar) { return [=](GameState& s) { s.adjustments.boost = bar; }; };
    const auto pistons = [](GameState& s) { s.machining.männät.done = true; };
    const auto cooler = [](GameState& s) { s.car.parts.intercooler = "Pieni cooler"; };
    const auto locked = [](GameState& s) { s.machining.lukko.done = true; };
    // Difficulty 2, set by careerWith, leaves the strain as summed: the first case gives exactly 3
    // x 100.
    const StrainCase cases[] = {
        {"three times the horsepower", 100, none, 300},
        {"rev limiter removed", 100, [](GameState& s) { s.machining.rajoitin.done = true; }, 500},
        {"locked differential", 100, locked, 340},
        {"skimmed head", 100, [](GameState& s) { s.machining.laskettu.done = true; }, 400},
        {"ported", 100, [](GameState& s) { s.machining.avarrettu.done = true; }, 350},
        {"on offer is not bought", 100,
         [](GameState& s) { s.machining.rajoitin.available = s.machining.lukko.available = true; },
         300},
        {"boost 0.7", 100, boost(0.7), 300},
        {"boost 0.8", 100, boost(0.8), 325},
        {"boost 1", 100, boost(1), 350},
        {"boost 1.2", 100, boost(1.2), 400},
        {"boost 1.3", 100, boost(1.3), 550},
        {"boost 1.5", 100, boost(1.5), 800},
        {"boost 1.8", 100, boost(1.8), 1000},
        {"boost 2", 100, boost(2), 1100},
        {"boost 2.5", 100, boost(2.5), 1200},
        {"boost 3", 100, boost(3), 1300},
        {"nitrous uninspected", 100, [](GameState& s) { s.adjustments.nitrousChecked = false; },
         550},
        {"everything added", 100,
         [](GameState& s) {
             // Every addition at once on 100 hp sums to 1900; no piston or cooler subtraction
             // takes part.
             Machining& m = s.machining;
             m.rajoitin.done = m.lukko.done = m.laskettu.done = m.avarrettu.done = true;
             s.adjustments.boost = 3;
             s.adjustments.nitrousChecked = false;
         },
         300 + 200 + 40 + 100 + 50 + 1000 + 250},
        // Forged pistons take 100 from a strain above 100.
        {"pistons on 102", 34, pistons, 2},
        {"pistons on 99", 33, pistons, 99},
        {"pistons on exactly 100", 20, [&](GameState& s) { pistons(s), locked(s); }, 100},
        // The intercooler takes 50 from a strain above 50.
        {"cooler on 51", 17, cooler, 1},
        {"cooler on 48", 16, cooler, 48},
        {"cooler on exactly 50", 0,
         [&](GameState& s) { cooler(s), s.machining.avarrettu.done = true; }, 50},
        // Pistons first: 150 - 100 = 50, which the cooler leaves alone.
        {"pistons then cooler", 50, [&](GameState& s) { pistons(s), cooler(s); }, 50},
        // Difficulty after the subtractions.
        {"difficulty 1 adds 200 last", 20,
         [&](GameState& s) { pistons(s), locked(s), s.difficulty = 1; }, 300},
        {"difficulty 0 halves after everything", 101,
         [&](GameState& s) {
             // On 101 hp: 303 + 200 = 503, the pistons take 100 to give 403, and halving gives 201
             // with the remainder dropped. Had the halving come first, the pistons would give 151
             // instead.
             s.machining.rajoitin.done = true;
             pistons(s);
             s.difficulty = 0;
         },
         201},  // (303 + 200 - 100) / 2
        {"difficulty 0 on an odd strain", 1, [](GameState& s) { s.difficulty = 0; }, 1},
        {"difficulty 3 is plain", 100,
         [](GameState& s) {
             // Difficulty 3 adds nothing: boost 1 on 100 hp gives 300 + 50 = 350.
             s.difficulty = 3;
             s.adjustments.boost = 1;
         },
         350},
    };
    // Each case builds its own career, so no change carries into the next case.
    for (const StrainCase& c : cases) {
        GameState state = careerWith("Picture1");
        state.car.horsePower = c.hp;
        c.change(state);
        // The case name goes into the failure message, so a failing row is named in the output.
        EXPECT_EQ(raceStrain(state), c.strain) << c.name;
    }
}

// For four cylinders with a plain exhaust the file turns on at 100 hp, from mopo to s4. Any
// Peltisarja manifold or any x2 pipe gives the putkisto file at any power; Turbon pakosarja, the
// 4.5´ Remus pipe and empty part names count as plain.
TEST(EngineSound, FileByCylindersAndExhaust) {
    struct Case {
        int cylinders;
        const char* manifold;
        const char* pipe;
        int hp;
        const char* file;
    };
    // Five and six cylinders choose between s6 and v6putkisto; eight or more choose between v6 and
    // v8.
    const Case cases[] = {
        {4, "vakio sarja", "vakio putkisto", 99, "äänet/mopo.wav"},
        {4, "vakio sarja", "vakio putkisto", 100, "äänet/s4.wav"},
        {4, "Turbon pakosarja", "4.5´ Remus putkisto", 60, "äänet/mopo.wav"},
        {4, "Amis Peltisarja", "vakio putkisto", 60, "äänet/s4putkisto.wav"},
        {4, "Tehdas Peltisarja", "vakio putkisto", 60, "äänet/s4putkisto.wav"},
        {4, "Sports Peltisarja", "vakio putkisto", 60, "äänet/s4putkisto.wav"},
        {4, "Ralli Peltisarja", "vakio putkisto", 300, "äänet/s4putkisto.wav"},
        {4, "vakio sarja", "2.5´x2 Walker", 60, "äänet/s4putkisto.wav"},
        {4, "vakio sarja", "3´x2 Martelius", 60, "äänet/s4putkisto.wav"},
        {4, "vakio sarja", "3.5´x2 Simons", 60, "äänet/s4putkisto.wav"},
        {4, "", "4´x2 Remus", 60, "äänet/s4putkisto.wav"},
        {5, "vakio sarja", "vakio putkisto", 60, "äänet/s6.wav"},
        {5, "Ralli Peltisarja", "vakio putkisto", 60, "äänet/v6putkisto.wav"},
        {6, "vakio sarja", "", 200, "äänet/s6.wav"},
        {6, "vakio sarja", "3´x2 Martelius", 200, "äänet/v6putkisto.wav"},
        {8, "vakio sarja", "vakio putkisto", 400, "äänet/v6.wav"},
        {8, "Sports Peltisarja", "vakio putkisto", 400, "äänet/v8.wav"},
        {10, "Turbon pakosarja", "vakio putkisto", 400, "äänet/v6.wav"},
        {12, "vakio sarja", "4´x2 Remus", 600, "äänet/v8.wav"},
    };
    for (const Case& c : cases) {
        // A default state is enough, as every case sets the cylinders, both exhaust parts and the
        // power.
        GameState state;
        state.car.cylinderCount = c.cylinders;
        state.car.parts.exhaustManifold = c.manifold;
        state.car.parts.exhaustPipe = c.pipe;
        state.car.horsePower = c.hp;
        EXPECT_EQ(engineSoundFile(state), c.file)
            << c.cylinders << " " << c.manifold << " " << c.pipe << " " << c.hp;
    }
}

// The eight-cylinder car with a plain exhaust plays v6.wav, per the file table above.
TEST(EngineSound, LoopsAtIdlePitchWithTheTurbo) {
    GameState state;
    state.car.cylinderCount = 8;
    state.car.parts.exhaustManifold = "vakio sarja";
    state.car.parts.exhaustPipe = "vakio putkisto";
    state.car.horsePower = 400;
    state.strip.stripRevs = 1;

    RecordingSound plain;
    startEngineSound(state, plain);
    // front() is checked so that loading the file comes before setting the frequency and the loop.
    ASSERT_FALSE(plain.calls.empty());
    EXPECT_EQ(plain.calls.front(), "load race 10 äänet/v6.wav");
    EXPECT_NE(std::find(plain.calls.begin(), plain.calls.end(), "frequency race 10 11900"),
              plain.calls.end());
    EXPECT_NE(std::find(plain.calls.begin(), plain.calls.end(), "loop race 10"), plain.calls.end());
    // Without a turbo nothing loops on channel 9; the Twinturbo below adds that loop.
    EXPECT_EQ(std::find(plain.calls.begin(), plain.calls.end(), "loop race 9"), plain.calls.end());

    state.car.parts.turbo = "Twinturbo";
    RecordingSound turbo;
    startEngineSound(state, turbo);
    EXPECT_NE(std::find(turbo.calls.begin(), turbo.calls.end(), "loop race 9"), turbo.calls.end());

    state.sound.effects = false;
    RecordingSound quiet;
    startEngineSound(state, quiet);
    // With the effects turned off nothing is sent to the sound object, not even the load.
    EXPECT_TRUE(quiet.calls.empty());
}

TEST(Pictures, OpponentLogosAndSponsorStickers) {
    // The lookups count from 1: picture number i is element i - 1, so index 0 is never asked for.
    const std::array<std::string_view, 15> logos = {
        "Picture43", "Picture60", "Picture45", "Picture42", "Picture5",
        "Picture4",  "Picture51", "Picture50", "Picture37", "Picture41",
        "Picture53", "Picture54", "Picture55", "Picture59", "Picture2"};
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(opponentLogoPicture(i), logos[static_cast<std::size_t>(i - 1)]) << i;
    }
    // The sticker table holds 26 entries, against 15 in the logo table.
    const std::array<std::string_view, 26> stickers = {
        "Picture39", "Picture40", "Picture57", "Picture44", "Picture1",  "Picture43", "Picture60",
        "Picture45", "Picture42", "Picture5",  "Picture41", "Picture37", "Picture50", "Picture51",
        "Picture4",  "Picture53", "Picture54", "Picture55", "Picture59", "Picture2",  "Picture58",
        "Picture56", "Picture49", "Picture48", "Picture3",  "yksi"};
    for (int i = 1; i <= 26; ++i) {
        EXPECT_EQ(stickerPicture(i), stickers[static_cast<std::size_t>(i - 1)]) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// The next division opponent

struct RivalCase {
    // division names a rival table, k is its 1-based row, points are that row's points and
    // difficulty the game's; body, hp and ratio are the rival expected.
    const char* division;
    int k;
    int points;
    int difficulty;
    const char* body;
    int hp;
    double ratio;
};

// Compared with table rows checked below, Funny row 7 (670, 12.6) comes out at 679 and 13.6 with 4
// points on difficulty 1, and TopFuel row 9 (765, 13.3) at 789 and 16.3 with 9 points on
// difficulty 3. Division 2 row 9 on 3 points gains 10 hp and 2.0 of ratio from difficulty 0 to 2.
TEST(DivisionOpponent, RowKWithPointsAndDifficulty) {
    const RivalCase cases[] = {
        {"2", 9, 3, 0, "Picture25", 403, 11.0},       {"2", 9, 3, 2, "Picture25", 413, 13.0},
        {"5", 1, 0, 0, "Picture71", 60, 3.4},         {"5", 8, 2, 3, "Picture1", 127, 7.1},
        {"4", 6, 5, 1, "Picture82", 180, 5.3},        {"3", 4, 1, 0, "Picture19", 241, 6.6},
        {"1", 8, 0, 2, "Picture75", 620, 14.3},       {"Funny", 7, 4, 1, "Picture67", 679, 13.6},
        {"TopFuel", 5, 0, 0, "Picture36", 745, 12.9}, {"TopFuel", 9, 9, 3, "Picture70", 789, 16.3},
    };
    for (const RivalCase& c : cases) {
        GameState state;
        state.league.division = c.division;
        state.difficulty = c.difficulty;
        // The points array is 0-based while k is 1-based, hence k - 1.
        state.league.divisionRivalPoints[static_cast<std::size_t>(c.k - 1)] = c.points;
        // rFor gives the random value that a draw between 1 and 9 turns into k, so the drawn row
        // is the one under test.
        ScriptedRandom random{rFor(c.k, 1, 9)};
        drawDivisionOpponent(state, random);
        const NextRival& rival = state.league.nextDivisionRival;
        EXPECT_EQ(rival.car, car(c.body)) << c.division << " " << c.k;
        EXPECT_EQ(rival.horsePower, c.hp) << c.division << " " << c.k;
        EXPECT_NEAR(rival.gearRatio, c.ratio, 1e-9) << c.division << " " << c.k;
        // The opponent is chosen with exactly one draw; a second draw would leave the script short
        // or a value unused.
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST(DivisionOpponent, TableRows) {
    const auto& funny = divisionRivals("Funny");
    EXPECT_EQ(funny[0].body, "Picture74");
    EXPECT_EQ(funny[6].horsePower, 670);  // the seventh is weaker than the sixth
    EXPECT_DOUBLE_EQ(funny[6].gearRatio, 12.6);
    const auto& five = divisionRivals("5");
    const std::array<std::string_view, 9> bodies = {"Picture71", "Picture2", "Picture3",
                                                    "Picture4",  "Picture5", "Picture6",
                                                    "Picture7",  "Picture1", "Picture83"};
    // Every body in division 5 must also be found in the catalogue, so whichever row is drawn
    // gives a real car.
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(five[k].body, bodies[k]) << k + 1;
        EXPECT_NE(carByPicture(five[k].body), nullptr) << k + 1;
    }
    const auto& topFuel = divisionRivals("TopFuel");
    // The last TopFuel row is the one the draw in the test above reads for k = 9.
    EXPECT_EQ(topFuel[8].body, "Picture70");
    EXPECT_EQ(topFuel[8].horsePower, 765);
    EXPECT_DOUBLE_EQ(topFuel[8].gearRatio, 13.3);
}

}  // namespace
}  // namespace vimmari
