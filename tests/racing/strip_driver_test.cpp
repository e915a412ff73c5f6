// The race driven without a screen: the driver model's keys, the launch timing, the bound that
// lets a test drive leave a lost run early, and whole driven races.

#include "racing/strip_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "racing/race_entry.h"
#include "racing/race_fixtures.h"
#include "racing/strip_race.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::careerWith;
using testing::ScriptedRandom;

// ---- the driver's keys

struct HoldCase {
    int revs;
    int step;
    int ceiling;
    bool held;
    bool hold;
};

// Held, the key presses twice in the tick; taken down again, three times with its own press. The
// driver holds it only while the revs the tick sees stay at or under the ceiling.
TEST(DriverKeys, HoldsTheThrottleOnlyWhileTheTickStaysUnderTheCeiling) {
    const HoldCase cases[] = {
        {24, 1, 26, true, true},   {25, 1, 26, true, false},  {23, 1, 26, false, true},
        {24, 1, 26, false, false}, {22, 2, 26, true, true},   {23, 2, 26, true, false},
        {20, 2, 26, false, true},  {21, 2, 26, false, false}, {26, 1, 28, true, true},
        {27, 1, 28, true, false},  {22, 1, 24, true, true},   {23, 1, 24, true, false},
        {1, 1, 0, false, false},   {1, 4, 26, false, true},   {14, 4, 26, false, true},
        {15, 4, 26, false, false},
    };
    for (const HoldCase& c : cases) {
        EXPECT_EQ(holdThrottle(c.revs, c.step, c.ceiling, c.held), c.hold)
            << c.revs << " revs, step " << c.step << ", ceiling " << c.ceiling
            << (c.held ? ", held" : ", up");
    }
}

struct CeilingCase {
    bool constantRevs;
    bool digitalShown;
    bool limiterRemoved;
    int ceiling;
};

// The digital bar against the limiter (27 falls back to 25), its top without the limiter (28),
// the start of the analogue needle's strain (24); the constant revs take no throttle.
TEST(DriverKeys, HoldsTheRevsAtTheGaugesTop) {
    const CeilingCase cases[] = {
        {false, true, false, 27}, {false, true, true, 28}, {false, false, false, 24},
        {false, false, true, 24}, {true, false, false, 0}, {true, true, true, 0},
    };
    for (const CeilingCase& c : cases) {
        GameState state;
        state.adjustments.constantRevs = c.constantRevs;
        state.adjustments.digitalGaugeShown = c.digitalShown;
        state.adjustments.analogueGaugeShown = !c.digitalShown;
        state.machining.rajoitin.done = c.limiterRemoved;
        EXPECT_EQ(revCeiling(state), c.ceiling)
            << c.constantRevs << c.digitalShown << c.limiterRemoved;
    }
}

struct LaunchCase {
    double reaction;
    int interval;
    int tick;
};

// The green lamp lights at tick 80; the key goes down after as many whole ticks as the reaction
// lasts, never before tick 65.
TEST(DriverKeys, LaunchesAReactionAfterTheGreenLamp) {
    const LaunchCase cases[] = {
        {0.20, 11, 98}, {0.20, 400, 80}, {0.20, 1, 280}, {0.12, 40, 83},
        {0.0, 11, 80},  {-1.0, 11, 65},  {0.1, 11, 89},
    };
    for (const LaunchCase& c : cases) {
        EXPECT_EQ(launchTickFor(c.reaction, c.interval), c.tick)
            << c.reaction << " s, " << c.interval << " ms";
    }
}

// Two draws make one of the normal spread: the first gives its size, the second its sign.
TEST(DriverKeys, DrawsTheReactionFromAHumanSpread) {
    const DriverModel model;  // 0.20 s, spread 0.04 s, at least 0.12 s
    const double oneUnit = 1.0 - std::exp(-0.5);
    const double fourUnits = 1.0 - std::exp(-8.0);
    ScriptedRandom random{oneUnit, 0.0, oneUnit, 0.5, fourUnits, 0.5};
    EXPECT_NEAR(drawReaction(model, random), 0.24, 1e-9);
    EXPECT_NEAR(drawReaction(model, random), 0.16, 1e-9);
    EXPECT_DOUBLE_EQ(drawReaction(model, random), 0.12);
    EXPECT_EQ(random.remaining(), 0u);
}

// A race whose draws never break anything nor start the opponent early.
class DrivenLightsTest : public ::testing::Test {
protected:
    DrivenLightsTest() : state(careerWith("Picture1")) {
        state.sound.effects = false;
        state.adjustments.digitalGaugeShown = true;
        state.adjustments.constantRevs = false;
        for (int i = 0; i < 400; ++i)
            random.push(0.9);
        EXPECT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started);
    }

    // One light tick as the driver plays it; gives the revs after it.
    int tick() {
        driveBeforeLightTick(state, keyboard, sound);
        lightStep(state, keyboard, random, sound, dialogs);
        return state.strip.stripRevs;
    }

    GameState state;
    ScriptedRandom random;
    SilentSound sound;
    SilentDialogs dialogs;
    StripKeyboard keyboard;
};

// Step 1 with the digital gauge: the first press and the held key climb a step a tick from 1;
// at the top the key stays down and the limiter catches the revs, which go 25, 24 round, a
// point of strain each time they hit it.
TEST_F(DrivenLightsTest, HoldsTheThrottleDownAgainstTheLimiter) {
    ASSERT_EQ(state.strip.revStep, 1);
    const int strain = state.strip.strain;
    std::vector<int> revs;
    for (int i = 0; i < 30; ++i)
        revs.push_back(tick());
    std::vector<int> expected;
    for (int r = 3; r <= 25; ++r)
        expected.push_back(r);
    for (int r : {24, 25, 24, 25, 24, 25, 24})
        expected.push_back(r);
    EXPECT_EQ(revs, expected);
    EXPECT_TRUE(keyboard.throttleHeld);
    EXPECT_EQ(state.strip.strain, strain + 4);
}

// Without the limiter the bar's top is 28, and revs past it strain the engine four points a
// tick: the driver lets go at the top and takes the key down again, so the revs go 27, 26, 25
// round and the strain never grows.
TEST_F(DrivenLightsTest, KeepsUnderTheTopWithoutTheLimiter) {
    state.machining.rajoitin.done = true;
    const int strain = state.strip.strain;
    std::vector<int> revs;
    for (int i = 0; i < 33; ++i)
        revs.push_back(tick());
    std::vector<int> expected;
    for (int r = 3; r <= 27; ++r)
        expected.push_back(r);
    for (int r : {26, 25, 27, 26, 25, 27, 26, 25})
        expected.push_back(r);
    EXPECT_EQ(revs, expected);
    EXPECT_EQ(state.strip.strain, strain);
}

// At the launch tick the throttle comes up, Space launches and Ctrl fires the nitrous where it
// is fitted and charged; before it nothing but the throttle moves.
TEST_F(DrivenLightsTest, LaunchesAndFiresTheNitrousAtTheLaunchTick) {
    state.machining.ilokaasu.done = true;
    state.nitrousCharges = "2";
    const DriverPlan plan{70, true};
    while (state.strip.lightTicks < 69) {
        tick();
        driveAfterLightTick(state, keyboard, plan, sound);
    }
    EXPECT_TRUE(state.strip.lightsRunning);
    tick();
    driveAfterLightTick(state, keyboard, plan, sound);
    EXPECT_FALSE(state.strip.lightsRunning);
    EXPECT_TRUE(state.strip.runRunning);
    EXPECT_DOUBLE_EQ(state.strip.reaction, 0.70);
    EXPECT_FALSE(keyboard.throttleHeld);
    EXPECT_TRUE(state.strip.nitrousShown);
    EXPECT_EQ(state.nitrousCharges, "1");
}

TEST_F(DrivenLightsTest, KeepsTheNitrousWhenTheModelDoesNotFireIt) {
    state.machining.ilokaasu.done = true;
    state.nitrousCharges = "2";
    const DriverPlan plan{66, false};
    while (state.strip.lightsRunning) {
        tick();
        driveAfterLightTick(state, keyboard, plan, sound);
    }
    EXPECT_TRUE(state.strip.runRunning);
    EXPECT_FALSE(state.strip.nitrousShown);
    EXPECT_EQ(state.nitrousCharges, "2");
}

// ---- the bound of a lost run

// Whatever the draws, the player's car never moves further in a tick than the bound said before
// it; and a run found out of reach is never won or drawn.
TEST(LostRun, TheBoundHoldsAndAnOutOfReachRunIsNeverWon) {
    int outOfReach = 0;
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        GameState state = careerWith("Picture1");
        // A car that gathers a twip a tick (Int(5.3) x 0.6 x 76 x 0.005 = 1.14) against one that
        // gathers as much to a lower ceiling but starts sooner: both outcomes happen.
        state.car.parts.gearbox = "5-v";
        state.league.nextDivisionRival.horsePower = 55;
        state.sound.effects = seed % 2 == 0;
        SeededRandom race(seed);
        SeededRandom driver(seed + 1000);
        SilentSound sound;
        SilentDialogs dialogs;
        bool reachLost = false;
        double lastTop = 0;
        double bound = -1;
        DriveSettings settings;
        settings.stopWhenDecided = false;
        settings.observer = [&](const GameState& s) {
            if (!s.strip.runRunning && !s.strip.resultShown)
                return;
            if (bound >= 0) {
                EXPECT_LE(s.strip.player.top - lastTop, bound) << "seed " << seed;
            }
            lastTop = s.strip.player.top;
            bound = s.strip.runRunning ? furthestPlayerStep(s) : -1;
            if (s.strip.runRunning && opponentOutOfReach(s))
                reachLost = true;
        };
        const StripRunOutcome run =
            driveQuarterMile(state, DrivenRaceSeams{race, driver, sound, dialogs}, settings);
        if (reachLost) {
            ++outOfReach;
            EXPECT_EQ(run.result, RunResult::lost) << "seed " << seed;
        }
        won += run.result == RunResult::won ? 1 : 0;
    }
    EXPECT_GT(outOfReach, 10);
    EXPECT_GT(won, 10);
}

// The bound by hand: a 100 hp car at speed 40 with ratio 2 and no grip left can grow to
// Int(150) + 2 x 100 x 0.005 = 151 a tick; a broken-down car still counts on the 30 a
// breakdown leaves; burning nitrous adds its push and three times the jet.
TEST(LostRun, TheBoundByHand) {
    GameState state;
    StripRace& s = state.strip;
    s.playerHp = 100;
    s.playerRatio = 2;
    s.playerGrip = 0;
    s.playerSpeed = 40;
    s.player.top = 1000;
    EXPECT_DOUBLE_EQ(furthestPlayerStep(state), 151);
    s.playerSpeed = 400;
    EXPECT_DOUBLE_EQ(furthestPlayerStep(state), 400);
    s.playerHp = 10;
    s.playerSpeed = 0;
    EXPECT_DOUBLE_EQ(furthestPlayerStep(state), 45);  // Int(30 x 1.5) + 2 x 30 x 0.005 = 45.3
    s.nitrousShown = true;
    s.nitrousLeft = 900;
    s.nitrousPush = 25;
    state.adjustments.nitrousJet = 2;
    EXPECT_DOUBLE_EQ(furthestPlayerStep(state), 45 + 25 + 6);
    s.opponent.top = 8500 + 76;
    EXPECT_FALSE(opponentOutOfReach(state));
    s.opponent.top = 8500 + 77;
    EXPECT_TRUE(opponentOutOfReach(state));
}

// ---- whole driven races

TEST(DrivenRace, ARefusedEntryTellsWhy) {
    GameState state = careerWith("Picture1");
    state.fuelLevel = kEmptyTank;
    SeededRandom race(1);
    SeededRandom driver(2);
    SilentSound sound;
    SilentDialogs dialogs;
    const StripRunOutcome run =
        driveQuarterMile(state, DrivenRaceSeams{race, driver, sound, dialogs});
    EXPECT_EQ(run.result, RunResult::refused);
    EXPECT_EQ(run.refusal, kNoFuelMessage);
    EXPECT_FALSE(state.strip.racing());
}

// A car that crawls (Int(3.8) x 0.6 x 76 x 0.005 is below one a tick) loses every race but the
// opponent's jump starts. Aborting, the driver waits for the button and a run out of reach.
TEST(DrivenRace, ADriverAbortsOnlyALostRace) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        GameState state = careerWith("Picture1");
        state.league.nextDivisionRival.horsePower = 70;
        SeededRandom race(seed);
        SeededRandom driver(seed * 3);
        SilentSound sound;
        SilentDialogs dialogs;
        DriveSettings settings;
        settings.stopWhenDecided = false;
        settings.abortWhenLost = true;
        bool abortable = false;
        settings.observer = [&](const GameState& s) {
            if (s.strip.runRunning)
                abortable = driverAborts(s);
        };
        const StripRunOutcome run =
            driveQuarterMile(state, DrivenRaceSeams{race, driver, sound, dialogs}, settings);
        if (run.falseStart) {
            EXPECT_EQ(run.result, RunResult::won);
            continue;
        }
        EXPECT_TRUE(run.aborted) << "seed " << seed;
        EXPECT_TRUE(abortable);
        EXPECT_EQ(run.result, RunResult::lost);
        EXPECT_TRUE(state.strip.timesUnknown);
        EXPECT_TRUE(state.strip.resultShown);
        EXPECT_GT(state.strip.opponent.top, kFinishTop);
        EXPECT_LT(state.strip.player.top, kFinishTop);
        EXPECT_EQ(state.racesLost, 0);
    }
}

}  // namespace
}  // namespace vimmari
