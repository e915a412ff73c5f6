/*
 * Tests the new-career loading sequence. startNewCareer primes a LoadingSequence and the sound,
 * and loadingTick is then called again and again. Each tick advances seq.count and writes its
 * stage's part of the GameState until a tick reports finished. One fixture owns the temp folder,
 * state, choices, scripted random source, recording sound and dialogs for the whole test, so a
 * second start() runs a second career over the first one's state. The tests check which tick
 * changes each field, the label and bar width per tick, the module draws and sound calls, and
 * which fields a new career keeps.
 */
#include "career/new_career.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cars/catalogue.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;
using testing::TempFolder;

// Nine CRLF-terminated lines, one per division rival; the ninth line matters because the tests
// check slot 8, and the names must come out without their CRLF.
constexpr const char* kNames =
    "A.Yksi - Lada\r\nB.Kaksi - Fiat\r\nC.Kolme - Saab\r\nD.Neljä - VW\r\nE.Viisi - Opel\r\n"
    "F.Kuusi - Ford\r\nG.Seitsemän - Audi\r\nH.Kahdeksan - Mazda\r\nI.Yhdeksän - Volvo\r\n";

// A career record as the program has it before the first career, with a loading sequence that
// the tests drive tick by tick.
class LoadingSequenceTest : public ::testing::Test {
protected:
    // folder is built from temp.path(), which works only because temp is declared before folder
    // and members are initialised in declaration order.
    LoadingSequenceTest() : folder(temp.path() / "assets", temp.path() / "game") {
        // Lower case on disk: the sequence asks for "Divari5.div".
        temp.write("assets/data/divari5.div", kNames);
        choices.name = "Kiihdyttäjä";
        choices.difficulty = 2;
        choices.startYear = 1970;
    }

    // The recorded calls are cleared after startNewCareer, so later checks on sound.calls count
    // only what the ticks did, not the initialisation.
    void start() {
        seq = LoadingSequence{};
        startNewCareer(seq, sound, state.sound);
        sound.calls.clear();
    }

    // Runs ticks until the count is `count`; gives the result of the last one.
    LoadingTickResult tickTo(int count) {
        // A default result is returned untouched when seq.count is already at or past count, so
        // entries passed to tickTo must rise.
        LoadingTickResult r;
        // The finished check is what ends the loop for tickTo(kLoadingTicks): the finishing tick
        // resets seq.count to 0, so without it the loop would start over.
        while (seq.count < count && !r.finished) {
            r = loadingTick(seq, state, choices, state.sound, random, sound, folder, dialogs);
        }
        return r;
    }

    // Each pushed value answers exactly one module draw; a career with music on takes four, so a
    // second career needs eight.
    void scriptModuleDraws(int draws) {
        for (int i = 0; i < draws; ++i) {
            random.push(ScriptedRandom::rFor(4, 1, 12));  // "punk"
        }
    }

    // Runs exactly kLoadingTicks ticks whatever seq.count is; a test that wants more or fewer must
    // check the returned finished flag.
    LoadingTickResult runWhole() {
        LoadingTickResult r;
        for (int i = 0; i < kLoadingTicks; ++i) {
            r = loadingTick(seq, state, choices, state.sound, random, sound, folder, dialogs);
        }
        return r;
    }

    TempFolder temp;
    GameFolder folder;
    GameState state;
    NewCareerChoices choices;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
    LoadingSequence seq;
};

// The bar grows by 82 twips per tick, so after tick 15 it is 1230 and after tick 37 it is 3034.
TEST_F(LoadingSequenceTest, StepLabelsFollowTheStagesAndTheirStopTests) {
    scriptModuleDraws(4);
    start();
    EXPECT_EQ(seq.stepLabel, "Aloitetaan lataus..");
    struct Expect {
        int count;
        const char* label;
    };
    // The label changes on a stage's first tick and holds through its last, e.g. "Ladataan osat"
    // from 15 to 19, so each pair of rows pins both ends of a stage.
    const Expect expected[] = {
        {1, "Aloitetaan lataus.."},
        {2, "Ladataan alkumääritykset"},
        {14, "Ladataan alkumääritykset"},
        {15, "Ladataan osat"},
        {19, "Ladataan osat"},
        {20, "Määritetään pisteet"},
        {24, "Määritetään pisteet"},
        {25, "Divisioonat ja nimet"},
        {30, "Divisioonat ja nimet"},
        {31, "Ladataan kuvat"},
        {34, "Ladataan kuvat"},
        {35, "Avataan Vimmari"},
        {37, "Avataan Vimmari"},
    };
    for (const auto& e : expected) {
        tickTo(e.count);
        EXPECT_EQ(seq.stepLabel, e.label) << "after tick " << e.count;
        EXPECT_EQ(seq.barWidthTwips, 82 * e.count);
    }
}

// Every field starts at a value no stage would give it, so the tick on which it changes can be
// seen.
TEST_F(LoadingSequenceTest, EachStageSetsItsFieldsAtItsTick) {
    state.calendar.year = 1999;
    state.teamName = "Vanha";
    state.car.carWeight = 1200;
    state.money = 123;
    state.adjustments.groundClearanceFront = 7;
    state.racesWon = 5;
    state.partsStore = {"Iso cooler"};
    state.fuelLevel = 900;
    state.shop.car = carByNumber(16);
    state.trophies[Trophy::smpokaali] = {true, true};
    state.trophies[Trophy::Tunepokaali] = {true, true};
    scriptModuleDraws(4);
    start();

    tickTo(4);  // stage A only
    EXPECT_EQ(state.calendar.year, 1999);
    tickTo(5);  // A's last stop test fails: B runs on the same tick
    EXPECT_EQ(state.calendar.year, 1970);
    EXPECT_EQ(state.difficulty, 2);
    EXPECT_EQ(state.teamName, "Vanha");
    // By tick 7 B has run, but the team name still belongs to C.
    tickTo(7);
    EXPECT_EQ(state.teamName, "Vanha");
    tickTo(8);  // C joins B
    EXPECT_EQ(state.teamName, "Kiihdyttäjä");
    EXPECT_EQ(state.league.division, "5");
    EXPECT_EQ(state.series.seriesDivision, "4");
    EXPECT_EQ(state.car.carWeight, 1200);
    tickTo(10);  // D
    EXPECT_EQ(state.car.carWeight, 0);
    // Only the smpokaali trophy is cleared by D; the Tunepokaali stays won until E.
    EXPECT_FALSE(state.trophies[Trophy::smpokaali].won);
    EXPECT_TRUE(state.trophies[Trophy::Tunepokaali].won);
    tickTo(13);  // E
    EXPECT_FALSE(state.trophies[Trophy::Tunepokaali].shown);
    EXPECT_TRUE(state.worldCup[WorldCupPicture::Kanada].open);
    EXPECT_EQ(state.worldCup[WorldCupPicture::USA].state, "0");
    tickTo(19);
    EXPECT_EQ(state.adjustments.groundClearanceFront, 7);
    tickTo(20);  // G's first part
    EXPECT_EQ(state.adjustments.groundClearanceFront, 20);
    EXPECT_EQ(state.racesWon, 0);
    EXPECT_EQ(state.partsStore.size(), 1u);
    EXPECT_NE(state.shop.car, nullptr);
    tickTo(23);  // G's second part
    EXPECT_TRUE(state.partsStore.empty());
    EXPECT_EQ(state.shop.car, nullptr);
    EXPECT_EQ(state.fuelLevel, 0);
    tickTo(26);
    // Slot 8 is still empty on tick 26, so the names arrive on tick 27 and no earlier.
    EXPECT_TRUE(state.league.divisionRivalNames[8].empty());
    tickTo(27);  // H reads the names
    EXPECT_EQ(state.league.divisionRivalNames[0], "A.Yksi - Lada");
    EXPECT_EQ(state.league.divisionRivalNames[8], "I.Yhdeksän - Volvo");
    EXPECT_TRUE(state.playerName.empty());
    // Set between ticks so that tick 29 can be seen to overwrite both tyre marks with 60.
    state.strip.tyreMarks[0].width = 100;  // the last car's slicks
    state.strip.tyreMarks[1].width = 100;
    tickTo(29);  // H's last part
    EXPECT_EQ(state.playerName, "Kiihdyttäjä");
    EXPECT_EQ(state.series.seriesRivalNames[0], "V.Huono - Renault Sport");
    EXPECT_EQ(state.series.seriesRivalNames[8], "E.I.Kule- Fiat Tuning");
    EXPECT_EQ(state.league.nextDivisionRival.car, carByNumber(15));
    EXPECT_EQ(state.league.nextDivisionRival.horsePower, 48);
    EXPECT_EQ(state.league.nextDivisionRival.gearRatio, 4);
    EXPECT_EQ(state.series.nextSeriesRival.horsePower, 55);
    EXPECT_EQ(state.series.nextSeriesRival.gearRatio, 3.5);
    EXPECT_EQ(state.strip.tyreMarks[0].width, 60);
    EXPECT_EQ(state.strip.tyreMarks[1].width, 60);
    EXPECT_EQ(state.money, 123);
    tickTo(35);  // J starts on I's last tick
    EXPECT_EQ(state.money, 3000);
}

// closeEnabled starts false and turns true on tick 31, while saveEnabled is left false.
TEST_F(LoadingSequenceTest, TheImagesStageLetsTheSavedGamesBeClosedAgain) {
    // The saved games were opened from the new-game screen and the career abandoned there.
    state.savedGames = SavedGamesButtons{false, false};
    scriptModuleDraws(4);
    start();
    tickTo(30);
    EXPECT_FALSE(state.savedGames.closeEnabled);
    tickTo(31);  // H's last stop test fails: I runs on the same tick
    EXPECT_TRUE(state.savedGames.closeEnabled);
    EXPECT_FALSE(state.savedGames.saveEnabled);  // the hub's menu turns that on
}

TEST_F(LoadingSequenceTest, FinishesOnTick38WithTheMusicStarted) {
    scriptModuleDraws(4);
    start();
    // Every tick before the last one is checked: none finishes, the backgrounds load on ticks 31
    // to 35 and the loading picture on ticks 1 to 5.
    for (int c = 1; c < kLoadingTicks; ++c) {
        const LoadingTickResult r = tickTo(c);
        ASSERT_FALSE(r.finished) << c;
        EXPECT_EQ(r.loadBackgrounds, c >= 31 && c <= 35) << c;
        EXPECT_EQ(r.loadLoadingPicture, c <= 5) << c;
    }
    // No module may start before the finishing tick.
    EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), "play module"), 0);
    const LoadingTickResult last = tickTo(kLoadingTicks);
    EXPECT_TRUE(last.finished);
    EXPECT_FALSE(seq.running);
    EXPECT_EQ(seq.count, 0);
    // The bar keeps its full width after finishing: 82 × 38 = 3116, while seq.count is reset to 0.
    EXPECT_EQ(seq.barWidthTwips, 3116);
    // The module is chosen on each of D's four ticks with a fresh clock seed, loaded on each of
    // F's six ticks and started once at the end.
    EXPECT_EQ(random.clockSeeds, 4);
    // Zero remaining proves the four scripted draws were used, no more and no fewer.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), "load module Musa/punk.mo3"), 6);
    EXPECT_EQ(sound.calls.back(), "play module");
}

// Because start() cleared the initialisation calls, an empty record means the ticks themselves
// made no sound call, and chosenModule keeps 0.
TEST_F(LoadingSequenceTest, MusicOffChoosesLoadsAndStartsNothing) {
    state.sound.music = false;
    start();  // no scripted draw: a draw would fail the test
    EXPECT_TRUE(runWhole().finished);
    EXPECT_EQ(random.clockSeeds, 0);
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_EQ(seq.chosenModule, 0);
}

// Eight draws feed the module choices of the two careers.
TEST_F(LoadingSequenceTest, SecondCareerKeepsNamesThatAreSetOnlyWhenEmpty) {
    scriptModuleDraws(8);
    start();
    runWhole();
    state.successLog.push_back("SM Divari voitto");
    state.league.divisionRivalNames[3] = "Vaihdettu";
    state.series.seriesRivalNames[0] = "Nousija";
    choices.name = "Toinen";
    start();
    runWhole();
    // The team name is replaced, but the player name and the rival names edited between careers
    // survive, and the log is not cleared.
    EXPECT_EQ(state.teamName, "Toinen");
    EXPECT_EQ(state.playerName, "Kiihdyttäjä");
    EXPECT_EQ(state.league.divisionRivalNames[3], "Vaihdettu");
    EXPECT_EQ(state.series.seriesRivalNames[0], "Nousija");
    EXPECT_EQ(state.successLog.size(), 2u);
}

TEST_F(LoadingSequenceTest, PointsAreClearedOnlyWhenTheirSumIsAboveZero) {
    state.sound.music = false;
    // The division sum is 3 + (−3) = 0, which is not above zero, so these points survive the whole
    // sequence.
    state.league.divisionRivalPoints = {3, -3, 0, 0, 0, 0, 0, 0, 0};
    state.series.seriesRivalPoints = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    start();
    runWhole();
    EXPECT_EQ(state.league.divisionRivalPoints[0], 3);
    EXPECT_EQ(state.series.seriesRivalPoints[0], 9);

    // Here the sum is 4, so the points are cleared, but only on tick 23, not on tick 22.
    state.league.divisionRivalPoints = {3, 0, 0, 0, 0, 0, 0, 0, 1};
    start();
    tickTo(22);
    EXPECT_EQ(state.league.divisionRivalPoints[8], 1);
    tickTo(23);
    EXPECT_EQ(state.league.divisionRivalPoints[8], 0);
    EXPECT_EQ(state.league.divisionRivalPoints[0], 0);
    EXPECT_EQ(state.series.seriesRivalPoints[0], 9);  // never reset by a new career
}

// Fitted parts, cylinder count and tyre life are emptied by tick 15; intake manifold and chassis
// are not. Tyres come back to 10 by tick 27, when machining is also reset.
TEST_F(LoadingSequenceTest, FittedPartsAreEmptiedButIntakeAndChassisSurvive) {
    state.sound.music = false;
    state.car.parts.engineCode = "2.0s-4";
    state.car.parts.turbo = "Garret 1";
    state.car.parts.intakeManifold = "vakio imusarja";
    state.car.chassis = "40 mm alusta";
    state.car.cylinderCount = 4;
    state.car.tyreLife = 6;
    state.machining.ilokaasu.done = true;
    start();
    tickTo(15);
    EXPECT_TRUE(state.car.parts.engineCode.empty());
    EXPECT_TRUE(state.car.parts.turbo.empty());
    EXPECT_EQ(state.car.parts.intakeManifold, "vakio imusarja");
    EXPECT_EQ(state.car.chassis, "40 mm alusta");
    EXPECT_EQ(state.car.cylinderCount, 0);
    EXPECT_EQ(state.car.tyreLife, 0);
    tickTo(27);
    EXPECT_EQ(state.car.tyreLife, 10);
    EXPECT_FALSE(state.machining.ilokaasu.done);
}

TEST_F(LoadingSequenceTest, StartingMoneyFollowsTheDifficulty) {
    state.sound.music = false;
    // Difficulty 0 gives 6000, 1 gives 4000 and 2 gives 3000, checked in turn in the same fixture.
    for (const auto& [level, money] : {std::pair{0, 6000}, {1, 4000}, {2, 3000}}) {
        choices.difficulty = level;
        start();
        runWhole();
        EXPECT_EQ(state.money, money) << level;
        EXPECT_EQ(state.difficulty, level);
    }
}

// Values changed after tick 28 must survive ticks 29 to 38, so neither field is written again
// later.
TEST_F(LoadingSequenceTest, DivisionAndTyresAreSetOnlyOnTicks27And28) {
    state.sound.music = false;
    start();
    tickTo(28);
    EXPECT_EQ(state.car.tyreLife, 10);
    state.car.tyreLife = 3;
    state.league.division = "Funny";
    EXPECT_TRUE(tickTo(kLoadingTicks).finished);
    EXPECT_EQ(state.car.tyreLife, 3);
    EXPECT_EQ(state.league.division, "Funny");
}

// The points stage's second part resets fuel, nitrous, the fuel contract and machining together on
// tick 23.
TEST_F(LoadingSequenceTest, SecondHalfOfThePointsStageWaitsForTick23) {
    state.sound.music = false;
    state.fuelLevel = 500;
    state.nitrousCharges = "4";
    state.fuelContractAvailable = false;
    state.machining.ilokaasu.done = true;
    start();
    tickTo(22);
    EXPECT_EQ(state.fuelLevel, 500);
    EXPECT_EQ(state.nitrousCharges, "4");
    EXPECT_TRUE(state.machining.ilokaasu.done);
    tickTo(23);
    EXPECT_EQ(state.fuelLevel, 0);
    EXPECT_EQ(state.nitrousCharges, "0");
    EXPECT_TRUE(state.fuelContractAvailable);
    EXPECT_FALSE(state.machining.ilokaasu.done);
}

// Only the ninth name is empty, yet the file is read: its two lines overwrite slots 0 and 1, and
// the rest, including the empty ninth, are kept.
TEST_F(LoadingSequenceTest, ShortNamesFileKeepsTheNamesItDoesNotGive) {
    state.sound.music = false;
    temp.write("assets/data/divari5.div", "Uusi Yksi\r\nUusi Kaksi\r\n");
    state.league.divisionRivalNames = {"a", "b", "c", "d", "e", "f", "g", "h", ""};
    start();
    runWhole();
    EXPECT_EQ(state.league.divisionRivalNames[0], "Uusi Yksi");
    EXPECT_EQ(state.league.divisionRivalNames[1], "Uusi Kaksi");
    EXPECT_EQ(state.league.divisionRivalNames[2], "c");
    EXPECT_EQ(state.league.divisionRivalNames[8], "");
}

// The missing file neither stops the sequence from finishing nor fills the names.
TEST_F(LoadingSequenceTest, MissingNamesFileLeavesTheNamesEmpty) {
    state.sound.music = false;
    std::filesystem::remove(temp.path() / "assets/data/divari5.div");
    start();
    EXPECT_TRUE(runWhole().finished);
    EXPECT_TRUE(state.league.divisionRivalNames[0].empty());
}

TEST(StartNewCareer, InitialisesAndLoadsAsTheSwitchesSay) {
    struct Case {
        bool music;
        bool effects;
        // The number of sound calls expected for each pair of switches.
        std::size_t calls;
    };
    // With effects on, the 17 calls are initialise, fifteen loads and "play menu 1". Music alone
    // adds only one call, and nothing is called when both switches are off.
    for (const Case c : {Case{true, true, 17}, Case{true, false, 1}, Case{false, true, 17},
                         Case{false, false, 0}}) {
        RecordingSound sound;
        LoadingSequence seq;
        startNewCareer(seq, sound, SoundSettings{c.music, c.effects});
        EXPECT_EQ(sound.calls.size(), c.calls) << c.music << c.effects;
        EXPECT_TRUE(seq.running);
        EXPECT_EQ(seq.stepLabel, "Aloitetaan lataus..");
        if (c.effects) {
            EXPECT_EQ(sound.calls.front(), "initialise");
            EXPECT_EQ(sound.calls[1], "load menu 1 äänet/ääni1.wav");
            EXPECT_EQ(sound.calls[15], "load race 11 äänet/paukku.wav");
            EXPECT_EQ(sound.calls.back(), "play menu 1");
        }
    }
}

// The empty first list item gives 1990; every other item gives its leading year.
TEST(StartYear, DecadeListItems) {
    EXPECT_EQ(startYearOf(""), 1990);
    EXPECT_EQ(startYearOf("1960 - luku"), 1960);
    EXPECT_EQ(startYearOf("1970 - luku"), 1970);
    EXPECT_EQ(startYearOf("1975 - luku"), 1975);
    EXPECT_EQ(startYearOf("1980 - luku"), 1980);
    EXPECT_EQ(startYearOf("1985 - luku"), 1985);
    EXPECT_EQ(startYearOf("1990 - luku"), 1990);
}

}  // namespace
}  // namespace vimmari

namespace vimmari {
namespace {

// A career played for a while, then a second career started in the same run: every field the
// loading sequence sets has its new-career value, and the fields it keeps are kept.
TEST_F(LoadingSequenceTest, ASecondCareerResetsEveryFieldTheSequenceSets) {
    // Music off, so the two careers need no scripted draws.
    state.sound.music = false;
    start();
    runWhole();

    // Play a while: every field the sequence touches is changed.
    GameState& s = state;
    s.calendar = {1988, 7, 3};
    s.difficulty = 0;
    s.loanDebt = 7000;
    s.car.ownedCar = carByNumber(15);
    s.league.division = "2";
    s.series.seriesDivision = "1";
    s.league.divisionRacesLeft = 3;
    s.series.seriesRacesLeft = 4;
    s.league.divisionPoints = 6;
    s.series.seriesPoints = 5;
    s.league.divisionRivalPoints = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.series.seriesRivalPoints = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    s.cheated = true;
    s.sponsorSticker = 12;
    s.sponsorContribution = "450";
    s.car.carWeight = 1234;
    // Every trophy flag is set to won and shown, so the checks below see them all cleared.
    for (TrophyFlag& t : s.trophies.flags) {
        t = {true, true};
    }
    // Every picture flag is closed with state "1"; the six named pictures are reset, while
    // Maailmacup must keep these values.
    for (WorldCupFlag& f : s.worldCup.flags) {
        f = {false, "1"};
    }
    s.car.parts = standardParts(*carByNumber(15));
    s.car.parts.turbo = "Pieni turbo";
    s.car.parts.intercooler = "Pieni cooler";
    s.car.parts.intakeManifold = "Sports imusarja";
    s.car.chassis = "60 mm alusta";
    s.car.cylinderCount = 4;
    s.car.tyreLife = 2;
    s.adjustments.groundClearanceFront = 7;
    s.adjustments.groundClearanceRear = 9;
    s.adjustments.boost = 1.3;
    s.racesWon = 14;
    s.racesLost = 9;
    s.careerScore = 321;
    s.machining.ilokaasu.done = true;
    s.partsStore = {"Iso cooler"};
    s.fuelLevel = 1500;
    s.fuelContractAvailable = false;
    s.nitrousCharges = "4";
    s.shop.car = carByNumber(15);
    s.money = 98765;
    s.league.nextDivisionRival = {carByNumber(16), 300, 9.1};
    s.series.nextSeriesRival = {carByNumber(16), 310, 8.2};
    s.strip.tyreMarks[0].width = 100;
    s.strip.tyreMarks[1].width = 100;
    s.successLog.push_back("SM Divari voitto");
    // Copied before the second career so the kept names can be compared after it.
    const auto rivalNames = s.league.divisionRivalNames;
    const auto seriesNames = s.series.seriesRivalNames;

    choices.name = "Toinen Talli";
    choices.difficulty = 1;
    choices.startYear = 1975;
    start();
    ASSERT_TRUE(runWhole().finished);

    EXPECT_EQ(s.calendar.year, 1975);
    EXPECT_EQ(s.calendar.month, 1);
    EXPECT_EQ(s.calendar.week, 1);
    EXPECT_EQ(s.difficulty, 1);
    EXPECT_EQ(s.loanDebt, 0);
    EXPECT_EQ(s.car.ownedCar, nullptr);
    EXPECT_EQ(s.teamName, "Toinen Talli");
    EXPECT_EQ(s.playerName, "Kiihdyttäjä");  // set only while the series names are empty
    EXPECT_EQ(s.league.division, "5");
    EXPECT_EQ(s.series.seriesDivision, "4");
    EXPECT_DOUBLE_EQ(s.league.divisionRacesLeft, 10);
    EXPECT_DOUBLE_EQ(s.series.seriesRacesLeft, 10);
    EXPECT_EQ(s.league.divisionPoints, 0);
    EXPECT_EQ(s.series.seriesPoints, 0);
    // The division rival points sum to 45, which is above zero, so they are all zeroed.
    EXPECT_EQ(s.league.divisionRivalPoints, (std::array<int, kRivalCount>{}));
    // The series rivals' points are never reset by a new career.
    EXPECT_EQ(s.series.seriesRivalPoints,
              (std::array<int, kRivalCount>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_FALSE(s.cheated);
    EXPECT_EQ(s.sponsorSticker, 0);
    EXPECT_EQ(s.sponsorContribution, "0");
    EXPECT_EQ(s.car.carWeight, 0);
    for (int i = 0; i < kTrophyCount; ++i) {
        EXPECT_FALSE(s.trophies.flags[static_cast<std::size_t>(i)].won) << i;
        EXPECT_FALSE(s.trophies.flags[static_cast<std::size_t>(i)].shown) << i;
    }
    for (WorldCupPicture p :
         {WorldCupPicture::USA, WorldCupPicture::Englanti, WorldCupPicture::Saksa,
          WorldCupPicture::Ranska, WorldCupPicture::Venäjä, WorldCupPicture::Kanada}) {
        EXPECT_TRUE(s.worldCup[p].open);
        EXPECT_EQ(s.worldCup[p].state, "0");
    }
    // The championship's picture is left as it was.
    EXPECT_FALSE(s.worldCup[WorldCupPicture::Maailmacup].open);
    EXPECT_EQ(s.worldCup[WorldCupPicture::Maailmacup].state, "1");
    // A default PartSlots with only the intake manifold filled in is what the emptied car must
    // equal.
    PartSlots emptied;
    emptied.intakeManifold = "Sports imusarja";  // kept until a car is bought
    EXPECT_EQ(s.car.parts, emptied);
    EXPECT_EQ(s.car.chassis, "60 mm alusta");
    EXPECT_EQ(s.car.cylinderCount, 0);
    EXPECT_DOUBLE_EQ(s.car.tyreLife, 10);
    EXPECT_EQ(s.adjustments.groundClearanceFront, 20);
    EXPECT_EQ(s.adjustments.groundClearanceRear, 20);
    EXPECT_DOUBLE_EQ(s.adjustments.boost, 0);
    EXPECT_EQ(s.racesWon, 0);
    EXPECT_EQ(s.racesLost, 0);
    EXPECT_EQ(s.careerScore, 0);
    EXPECT_FALSE(s.machining.ilokaasu.done);
    EXPECT_TRUE(s.partsStore.empty());
    EXPECT_DOUBLE_EQ(s.fuelLevel, 0);
    EXPECT_TRUE(s.fuelContractAvailable);
    EXPECT_EQ(s.nitrousCharges, "0");
    EXPECT_EQ(s.shop.car, nullptr);
    // Difficulty 1 gives 4000.
    EXPECT_EQ(s.money, 4000);
    EXPECT_EQ(s.league.nextDivisionRival.car, carByNumber(15));
    EXPECT_EQ(s.league.nextDivisionRival.horsePower, 48);
    EXPECT_DOUBLE_EQ(s.league.nextDivisionRival.gearRatio, 4);
    EXPECT_EQ(s.series.nextSeriesRival.car, carByNumber(15));
    EXPECT_EQ(s.series.nextSeriesRival.horsePower, 55);
    EXPECT_DOUBLE_EQ(s.series.nextSeriesRival.gearRatio, 3.5);
    EXPECT_DOUBLE_EQ(s.strip.tyreMarks[0].width, 60);
    EXPECT_DOUBLE_EQ(s.strip.tyreMarks[1].width, 60);
    // Kept: the names read only while empty, and the success log.
    EXPECT_EQ(s.league.divisionRivalNames, rivalNames);
    EXPECT_EQ(s.series.seriesRivalNames, seriesNames);
    EXPECT_EQ(s.successLog.back(), "SM Divari voitto");
}

}  // namespace
}  // namespace vimmari
