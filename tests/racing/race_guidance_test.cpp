// What the race screens do for a new player: the launches the key hint counts, the ready-moment
// choice and its file, what each animation setting means in time, and what an aborted race names
// on its problem list.

#include "racing/race_guidance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/guidance_settings.h"
#include "racing/long_race.h"
#include "racing/long_race_fixtures.h"
#include "racing/race_entry.h"
#include "racing/race_fixtures.h"
#include "racing/race_result.h"
#include "racing/strip_race.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"
#include "tuning/performance.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;
using testing::TempFolder;

TEST(FirstRaceHint, ShowsUntilTheThirdLaunchAndTheCountIsKept) {
    TempFolder temp;
    const GameFolder folder(temp.path() / "assets", temp.path() / "game");
    GameState state;
    for (int launch = 1; launch <= 3; ++launch) {
        EXPECT_TRUE(firstRaceHintShown(state)) << launch;
        countLaunch(state, folder);
        EXPECT_EQ(state.guidance.launches, launch);
        EXPECT_EQ(temp.read("game/data/opastus.dat"), "1\r\n" + std::to_string(launch) + "\r\n");
    }
    EXPECT_FALSE(firstRaceHintShown(state));
    // The count stops at three; the file is not written again.
    std::filesystem::remove(temp.path() / "game/data/opastus.dat");
    countLaunch(state, folder);
    EXPECT_EQ(state.guidance.launches, 3);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "game/data/opastus.dat"));
    // The ready moment written with the count is the player's choice.
    GameState off;
    off.guidance.readyMoment = false;
    countLaunch(off, folder);
    EXPECT_EQ(temp.read("game/data/opastus.dat"), "0\r\n1\r\n");
}

TEST(ReadyMoment, TheChoiceIsWrittenAndAFailedWriteIsToldOnceARun) {
    TempFolder temp;
    const GameFolder folder(temp.path() / "assets", temp.path() / "game");
    GameState state;
    RecordingDialogs dialogs;
    setReadyMoment(state, folder, dialogs, false);
    EXPECT_FALSE(state.guidance.readyMoment);
    EXPECT_EQ(temp.read("game/data/opastus.dat"), "0\r\n0\r\n");
    setReadyMoment(state, folder, dialogs, true);
    EXPECT_EQ(temp.read("game/data/opastus.dat"), "1\r\n0\r\n");
    EXPECT_TRUE(dialogs.messages.empty());

    temp.write("kiinni", "x");
    const GameFolder blocked(temp.path() / "assets", temp.path() / "kiinni");
    setReadyMoment(state, blocked, dialogs, false);
    EXPECT_FALSE(state.guidance.readyMoment);  // it holds for this run all the same
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0],
              "Valintaa ei saatu talteen: se on voimassa vain tämän pelikerran.");
    setReadyMoment(state, blocked, dialogs, true);
    EXPECT_TRUE(state.guidance.readyMoment);
    EXPECT_EQ(dialogs.messages.size(), 1U);
}

// The speed table of the adjustments: the interval of each setting, the strip's lamps green at
// their 80th tick, the long race's at their 4th, at 600 + 10 x the interval a tick.
struct PaceCase {
    int setting;
    int interval;
    int stripMs;
    int longMs;
    const char* pace;
    const char* lamps;
    const char* both;
};

class PaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PaceTest, EachSettingIsShownAsItsTickAndTheTimeToGreen) {
    const PaceCase& c = GetParam();
    EXPECT_EQ(animationInterval(c.setting), c.interval);
    EXPECT_EQ(stripLampsToGreenMs(c.setting), c.stripMs);
    EXPECT_EQ(longRaceLampsToGreenMs(c.setting), c.longMs);
    EXPECT_EQ(paceText(c.setting), c.pace);
    EXPECT_EQ(lampsText(c.setting, ','), c.lamps);
    EXPECT_EQ(lampsBothText(c.setting, ','), c.both);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PaceTest,
    ::testing::Values(PaceCase{0, 1, 80, 2440, "Tahti 1 ms", "Valot vihreälle 0,08 s",
                               "Valot vihreälle: varttimaililla 0,08 s, pitkällä matkalla 2,44 s."},
                      PaceCase{1, 11, 880, 2840, "Tahti 11 ms", "Valot vihreälle 0,88 s",
                               "Valot vihreälle: varttimaililla 0,88 s, pitkällä matkalla 2,84 s."},
                      PaceCase{2, 40, 3200, 4000, "Tahti 40 ms", "Valot vihreälle 3,2 s",
                               "Valot vihreälle: varttimaililla 3,2 s, pitkällä matkalla 4 s."},
                      PaceCase{3, 150, 12000, 8400, "Tahti 150 ms", "Valot vihreälle 12 s",
                               "Valot vihreälle: varttimaililla 12 s, pitkällä matkalla 8,4 s."},
                      PaceCase{4, 400, 32000, 18400, "Tahti 400 ms", "Valot vihreälle 32 s",
                               "Valot vihreälle: varttimaililla 32 s, pitkällä matkalla 18,4 s."}));

TEST(PaceText, TakesTheSeparatorItIsGiven) {
    EXPECT_EQ(lampsText(1, '.'), "Valot vihreälle 0.88 s");
}

// The times shown are the races' own: the strip's lamps are green at the tick counted, the long
// race's at the fourth tick of its light interval.
TEST(PaceText, TheLampsTurnGreenWhereTheRacesTurnThem) {
    GameState state = testing::careerWith("Picture1");
    state.sound.effects = false;
    state.adjustments.constantRevs = true;
    prepareStrip(state, testing::car("Picture2"), 48, 4.0, 0);
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
    for (int tick = 1; tick <= stripLampsToGreenMs(1) / animationInterval(1); ++tick) {
        EXPECT_NE(state.strip.lamps[0], Lamp::vihree) << tick;
        random.push(0.9);
        random.push(0.9);
        lightTick(state, random, sound, dialogs);
    }
    EXPECT_EQ(state.strip.lamps[0], Lamp::vihree);

    for (int setting = 0; setting <= 4; ++setting) {
        GameState longRace = testing::careerWith("Picture2");
        longRace.adjustments.animationSetting = setting;
        longRace.series.seriesDivision = "4";
        longRace.series.nextSeriesRival = {testing::car("Picture2"), 60, 3.6};
        testing::SteadyRandom steady;
        ASSERT_EQ(enterLongRace(longRace, steady, dialogs, false), LongRaceEntry::started);
        EXPECT_EQ(longRace.longRace.lightInterval * kLongRaceGreenTick,
                  longRaceLampsToGreenMs(setting));
        for (int tick = 1; tick <= kLongRaceGreenTick; ++tick) {
            EXPECT_NE(longRace.longRace.lamps[0], Lamp::vihree) << tick;
            longRaceLightTick(longRace);
        }
        EXPECT_EQ(longRace.longRace.lamps[0], Lamp::vihree);
    }
}

// A new player's first races on "Aloittelija" with the Fiat Uno: a few races on one tank, the
// throttle tapped at the lights. The tank runs dry early in the run; on an empty tank every run
// tick takes a fifth of the power, down to nothing, while the car rolls on at the speed it had and
// the abort is offered. That is the rule of the empty tank, which the finish names: an abort now
// names it too.
TEST(AbortProblems, ATankRunDryTakesThePowerToNothingAndTheAbortSaysWhy) {
    GameState state = testing::careerWith("Picture1");
    state.difficulty = 0;
    state.adjustments.animationSetting = 2;  // "300-600 Mhz"
    state.adjustments.constantRevs = false;
    state.sound.effects = false;
    state.car.tyreLife = 5;
    recalculatePerformance(state);
    prepareStrip(state, testing::car("Picture2"), 48, 4.0, 0);
    StripRace& s = state.strip;
    s.playerHp = state.car.horsePower;
    s.playerRatio = state.car.gearRatio;
    s.playerGrip = state.car.grip;
    s.revStep = revStepFor(state, state.car.horsePower);
    state.fuelLevel = kEmptyTank - 12;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
    // Three taps a tick hold the revs at the top of the gauge.
    while (s.lightTicks < 65) {
        for (int tap = 0; tap < 3; ++tap) {
            stripKeyDown(state, StripKey::Up, sound);
        }
        random.push(0.9);
        random.push(0.9);
        lightTick(state, random, sound, dialogs);
    }
    stripKeyDown(state, StripKey::Space, sound);
    ASSERT_TRUE(s.runRunning);
    const int power = s.playerHp;
    ASSERT_GE(power, 35);
    int ticks = 0;
    bool dry = false;
    while (s.playerHp > 0 && ticks < 200) {
        const int before = s.playerHp;
        dry = state.fuelLevel >= kEmptyTank;
        random.push(0.999);  // no breakdown
        random.push(ScriptedRandom::rFor(3, 1, 8));
        random.push(0.999);
        runTick(state, random, sound, dialogs);
        EXPECT_EQ(s.playerHp, dry ? static_cast<int>(before * 0.8) : power) << ticks;
        ++ticks;
    }
    ASSERT_EQ(s.playerHp, 0);
    EXPECT_TRUE(s.problems.empty());
    EXPECT_TRUE(s.abortShown);
    EXPECT_LT(s.player.top, kFinishTop);
    abortRace(state);
    EXPECT_EQ(s.problems, std::vector<std::string>{"Bensa loppui"});
}

struct AbortCase {
    double fuelLevel;
    double tyreLife;
    std::vector<std::string> named;
};

class AbortProblemsTest : public ::testing::TestWithParam<AbortCase> {};

// What the finish would name is named by an abort too, after the breakdowns of the run.
TEST_P(AbortProblemsTest, BothRacesNameTheEmptyTankAndWornTyres) {
    const AbortCase& c = GetParam();
    std::vector<std::string> expected{"Alakerta"};
    expected.insert(expected.end(), c.named.begin(), c.named.end());

    GameState strip = testing::careerWith("Picture1");
    prepareStrip(strip, testing::car("Picture2"), 48, 4.0, 0);
    strip.fuelLevel = c.fuelLevel;
    strip.car.tyreLife = c.tyreLife;
    strip.strip.problems = {"Alakerta"};
    strip.strip.abortShown = true;
    abortRace(strip);
    EXPECT_EQ(strip.strip.problems, expected);

    GameState road = testing::careerWith("Picture2");
    road.series.seriesDivision = "4";
    road.series.nextSeriesRival = {testing::car("Picture2"), 60, 3.6};
    testing::SteadyRandom random;
    RecordingDialogs dialogs;
    ASSERT_EQ(enterLongRace(road, random, dialogs, false), LongRaceEntry::started);
    road.fuelLevel = c.fuelLevel;
    road.car.tyreLife = c.tyreLife;
    road.longRace.problems = {"Alakerta"};
    road.longRace.abortShown = true;
    abortLongRace(road);
    EXPECT_EQ(road.longRace.problems, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbortProblemsTest,
    ::testing::Values(AbortCase{0, 5, {}}, AbortCase{kEmptyTank - 1, 1, {}},
                      AbortCase{kEmptyTank, 5, {"Bensa loppui"}},
                      AbortCase{kEmptyTank + 300, 5, {"Bensa loppui"}},
                      AbortCase{0, 0.5, {"Kumet loppuun ajetut"}},
                      AbortCase{kEmptyTank, 0, {"Kumet loppuun ajetut", "Bensa loppui"}}));

}  // namespace
}  // namespace vimmari
