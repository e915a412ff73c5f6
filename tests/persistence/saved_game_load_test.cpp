#include "persistence/saved_game_load.h"

#include <gtest/gtest.h>

#include "cars/catalogue.h"
#include "persistence/saved_game_file.h"
#include "racing/series_rivals.h"
#include "support/played_career.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"
#include "tuning/performance.h"

namespace vimmari {
namespace {

using testing::playedCareer;
using testing::ScriptedRandom;
using testing::TempFolder;

// The next-opponent rows a load draws from, copied from the league tables: division "Funny"
// rival 3 and series "2" rival 5.
constexpr int kFunnyThirdHorsePower = 650;
constexpr double kFunnyThirdRatio = 12.2;
constexpr int kSeriesTwoFifthHorsePower = 310;
constexpr double kSeriesTwoFifthPull = 9.9;

class LoadingASavedGame : public ::testing::Test {
protected:
    LoadingASavedGame() : folder(temp.path() / "assets", temp.path() / "game") {
        saved = playedCareer();
        recalculatePerformance(saved);  // the hub works the figures out before a save
    }

    // Saves `saved`, reads the file back and loads it into `loaded`, drawing rival 3 of the
    // division and rival 5 of the series.
    void saveAndLoad() {
        ASSERT_TRUE(writeSavedGameFile(folder, "ura.sav", saved));
        const SavedGameFile file = readSavedGameFile(folder, "ura.sav", ReadPurpose::load);
        ASSERT_TRUE(file.game) << file.problem;
        ScriptedRandom random{ScriptedRandom::rFor(3, 1, 9), ScriptedRandom::rFor(5, 1, 9)};
        applySavedGame(loaded, *file.game, random);
        EXPECT_EQ(random.remaining(), 0u);
    }

    TempFolder temp;
    GameFolder folder;
    GameState saved;
    GameState loaded;  // a fresh program
};

TEST_F(LoadingASavedGame, GivesBackTheCareerFieldByField) {
    saveAndLoad();
    const GameState& s = saved;
    const GameState& l = loaded;
    EXPECT_EQ(l.money, s.money);
    EXPECT_EQ(l.loanDebt, s.loanDebt);
    EXPECT_EQ(l.car.ownedCar, s.car.ownedCar);
    EXPECT_EQ(l.teamName, s.teamName);
    EXPECT_EQ(l.playerName, s.teamName);  // the team name is the player's name too
    EXPECT_EQ(l.league.division, s.league.division);
    EXPECT_EQ(l.series.seriesDivision, s.series.seriesDivision);
    EXPECT_EQ(l.league.divisionRacesLeft, s.league.divisionRacesLeft);
    EXPECT_EQ(l.series.seriesRacesLeft, s.series.seriesRacesLeft);
    EXPECT_EQ(l.league.divisionPoints, s.league.divisionPoints);
    EXPECT_EQ(l.series.seriesPoints, s.series.seriesPoints);
    EXPECT_EQ(l.sponsorSticker, s.sponsorSticker);
    EXPECT_EQ(l.sponsorContribution, s.sponsorContribution);
    EXPECT_EQ(l.car.carWeight, s.car.carWeight);
    EXPECT_EQ(l.car.cylinderCount, s.car.cylinderCount);
    EXPECT_EQ(l.car.parts, s.car.parts);
    EXPECT_EQ(l.car.chassis, s.car.chassis);
    EXPECT_EQ(l.car.tyreLife, s.car.tyreLife);
    EXPECT_EQ(l.rearAxleChoiceEnabled, s.rearAxleChoiceEnabled);
    EXPECT_EQ(l.adjustments.groundClearanceFront, s.adjustments.groundClearanceFront);
    EXPECT_EQ(l.adjustments.groundClearanceRear, s.adjustments.groundClearanceRear);
    EXPECT_EQ(l.adjustments.clearanceSliderFront, s.adjustments.clearanceSliderFront);
    EXPECT_EQ(l.adjustments.clearanceSliderRear, s.adjustments.clearanceSliderRear);
    EXPECT_EQ(l.adjustments.boost, s.adjustments.boost);
    EXPECT_EQ(l.racesWon, s.racesWon);
    EXPECT_EQ(l.racesLost, s.racesLost);
    EXPECT_EQ(l.careerScore, s.careerScore);
    EXPECT_EQ(l.league.divisionRivalPoints, s.league.divisionRivalPoints);
    EXPECT_EQ(l.series.seriesRivalPoints, s.series.seriesRivalPoints);
    EXPECT_EQ(l.league.divisionRivalNames, s.league.divisionRivalNames);
    EXPECT_EQ(l.series.seriesRivalNames, s.series.seriesRivalNames);
    EXPECT_EQ(l.difficulty, s.difficulty);
    EXPECT_EQ(l.nitrousCharges, s.nitrousCharges);
    EXPECT_EQ(l.fuelLevel, s.fuelLevel);
    EXPECT_EQ(l.fuelContractAvailable, s.fuelContractAvailable);
    EXPECT_EQ(l.cheated, s.cheated);
    EXPECT_EQ(l.calendar.week, s.calendar.week);
    EXPECT_EQ(l.calendar.month, s.calendar.month);
    EXPECT_EQ(l.calendar.year, s.calendar.year);
    EXPECT_EQ(l.partsStore, s.partsStore);
    EXPECT_EQ(l.partsOffered.engines, s.partsOffered.engines);
    EXPECT_EQ(l.partsOffered.heads, s.partsOffered.heads);
    EXPECT_EQ(l.partsOffered.fuelSystems, s.partsOffered.fuelSystems);
    EXPECT_EQ(l.partsOffered.gearboxes, s.partsOffered.gearboxes);
    EXPECT_EQ(l.partsOffered.turbos, s.partsOffered.turbos);
    EXPECT_EQ(l.partsOffered.intercoolers, s.partsOffered.intercoolers);
    for (const auto p :
         {WorldCupPicture::USA, WorldCupPicture::Englanti, WorldCupPicture::Saksa,
          WorldCupPicture::Ranska, WorldCupPicture::Venäjä, WorldCupPicture::Maailmacup}) {
        EXPECT_EQ(l.worldCup[p].open, s.worldCup[p].open);
        EXPECT_EQ(l.worldCup[p].state, s.worldCup[p].state);
    }
    // Worked out again from the car, as the saved figures were.
    EXPECT_EQ(l.car.horsePower, s.car.horsePower);
    EXPECT_EQ(l.car.gearRatio, s.car.gearRatio);
    EXPECT_EQ(l.car.grip, s.car.grip);
}

TEST_F(LoadingASavedGame, TakesEveryMachiningTickAndTheAvailabilityTheFileHolds) {
    saveAndLoad();
    const Machining& s = saved.machining;
    const Machining& l = loaded.machining;
    for (const auto& [got, want] :
         {std::pair{&l.tasapaino, &s.tasapaino}, std::pair{&l.venttiilit, &s.venttiilit},
          std::pair{&l.avarrettu, &s.avarrettu}, std::pair{&l.laskettu, &s.laskettu},
          std::pair{&l.vauhtipyörä, &s.vauhtipyörä}, std::pair{&l.kartaani, &s.kartaani},
          std::pair{&l.sips, &s.sips}, std::pair{&l.lukko, &s.lukko}, std::pair{&l.kori, &s.kori},
          std::pair{&l.ahto, &s.ahto}, std::pair{&l.Välitys, &s.Välitys}}) {
        EXPECT_EQ(got->done, want->done);
        EXPECT_EQ(got->available, want->available);
    }
    for (const auto& [got, want] :
         {std::pair{&l.rajoitin, &s.rajoitin}, std::pair{&l.kytkin, &s.kytkin},
          std::pair{&l.putsari, &s.putsari}, std::pair{&l.männät, &s.männät},
          std::pair{&l.ilokaasu, &s.ilokaasu}}) {
        EXPECT_EQ(got->done, want->done);
    }
    // The file keeps no availability of these: the loading program's stays.
    const Machining fresh;
    EXPECT_EQ(l.kytkin.available, fresh.kytkin.available);
    EXPECT_EQ(l.männät.available, fresh.männät.available);
    EXPECT_EQ(l.ilokaasu.available, fresh.ilokaasu.available);
}

TEST_F(LoadingASavedGame, ShowsTheTrophiesAsTheRulesSay) {
    loaded.trophies[Trophy::Takapokaali].shown = false;
    loaded.trophies[Trophy::Etupokaali].shown = true;
    loaded.trophies[Trophy::topfuelpokaali].shown = false;
    saveAndLoad();
    const Trophies& t = loaded.trophies;
    // The league and cup trophies and the world cup's take both flags from the file.
    EXPECT_TRUE(t[Trophy::smpokaali].won && t[Trophy::smpokaali].shown);
    EXPECT_TRUE(!t[Trophy::topfuelpokaali].won && t[Trophy::topfuelpokaali].shown);
    EXPECT_TRUE(t[Trophy::tpokaali].won && !t[Trophy::tpokaali].shown);
    EXPECT_TRUE(!t[Trophy::cuppokaali].won && !t[Trophy::cuppokaali].shown);
    EXPECT_TRUE(t[Trophy::MMPokaali].won && t[Trophy::MMPokaali].shown);
    // The class trophies take whether they were won and keep whether they stand on the shelf,
    // and a won one is put there.
    EXPECT_TRUE(t[Trophy::Historicpokaali].won && t[Trophy::Historicpokaali].shown);
    EXPECT_TRUE(!t[Trophy::Takapokaali].won && !t[Trophy::Takapokaali].shown);
    EXPECT_TRUE(!t[Trophy::Etupokaali].won && t[Trophy::Etupokaali].shown);
    EXPECT_TRUE(t[Trophy::Tunepokaali].won && t[Trophy::Tunepokaali].shown);
}

TEST_F(LoadingASavedGame, DrawsTheDivisionOpponentWithoutTheDifficultyAndTheSeriesWithIt) {
    saveAndLoad();
    const NextRival& division = loaded.league.nextDivisionRival;
    EXPECT_EQ(division.car, carByPicture("Picture34"));
    EXPECT_EQ(division.horsePower, kFunnyThirdHorsePower + saved.league.divisionRivalPoints[2]);
    EXPECT_EQ(division.gearRatio, kFunnyThirdRatio);
    const NextRival& series = loaded.series.nextSeriesRival;
    EXPECT_EQ(series.car, carByPicture("Picture23"));
    // The series opponent takes the quarter-mile rival's points, and the level: 2 × 5 hp, +2 pull.
    EXPECT_EQ(series.horsePower,
              kSeriesTwoFifthHorsePower + saved.league.divisionRivalPoints[4] + 2 * 5);
    EXPECT_DOUBLE_EQ(series.gearRatio, kSeriesTwoFifthPull + 2);
}

TEST_F(LoadingASavedGame, DrawsTheSeriesOpponentAsALongRaceDoesOnEveryLevel) {
    saved.series.seriesDivision = "5";  // reached only by relegation
    saveAndLoad();
    GameState raced = loaded;
    ScriptedRandom fifth{ScriptedRandom::rFor(5, 1, 9)};
    drawSeriesOpponent(raced, fifth);
    EXPECT_EQ(loaded.series.nextSeriesRival.car, raced.series.nextSeriesRival.car);
    EXPECT_EQ(loaded.series.nextSeriesRival.horsePower, raced.series.nextSeriesRival.horsePower);
    EXPECT_EQ(loaded.series.nextSeriesRival.gearRatio, raced.series.nextSeriesRival.gearRatio);
}

TEST_F(LoadingASavedGame, PutsTheAdjustmentSlidersWhereTheValuesAre) {
    loaded.boostSlider = 8;
    loaded.adjustments.clearanceSliderFront = 2;
    saveAndLoad();
    // 1.2 bar is the boost slider's fourth position (0.7, 0.8, 1, 1.2, ...); a clearance is 31
    // less the slider's position.
    EXPECT_EQ(loaded.boostSlider, 3);
    EXPECT_EQ(loaded.adjustments.clearanceSliderFront, 31 - 14);
    EXPECT_EQ(loaded.adjustments.clearanceSliderRear, 31 - 17);
}

TEST_F(LoadingASavedGame, ComesBackFromLevelThreeAtLevelTwo) {
    saved.difficulty = 3;
    saveAndLoad();
    EXPECT_EQ(loaded.difficulty, 2);
    EXPECT_EQ(difficultyName(loaded.difficulty), "Ammattilainen");
}

TEST_F(LoadingASavedGame, LeavesWhatTheFileDoesNotHold) {
    loaded.completedLevels = 2;
    loaded.successLog = {"Alku,Divisioona 5", "SM Divari voitto"};
    loaded.accessories.stereo = "Auto hi-fi laitteet";
    loaded.adjustments.ignitionTiming = -4;
    loaded.cupButtonShown = true;
    loaded.worldCup[WorldCupPicture::Kanada] = {false, "7"};
    saveAndLoad();
    EXPECT_EQ(loaded.completedLevels, 2);
    EXPECT_EQ(loaded.successLog.size(), 2u);
    EXPECT_EQ(loaded.accessories.stereo, "Auto hi-fi laitteet");
    EXPECT_EQ(loaded.adjustments.ignitionTiming, -4);
    EXPECT_TRUE(loaded.cupButtonShown);
    EXPECT_FALSE(loaded.worldCup[WorldCupPicture::Kanada].open);
    EXPECT_EQ(loaded.worldCup[WorldCupPicture::Kanada].state, "7");
}

TEST_F(LoadingASavedGame, EmptiesTheListsBeforeFillingThem) {
    loaded.partsStore = {"vanha osa", "toinen"};
    loaded.partsOffered.turbos = {"Kisa TwinTurbo"};
    saveAndLoad();
    EXPECT_EQ(loaded.partsStore, saved.partsStore);
    EXPECT_TRUE(loaded.partsOffered.turbos.empty());
}

TEST_F(LoadingASavedGame, TheShopShowsTheSameCar) {
    loaded.shop.car = carByNumber(15);
    saveAndLoad();
    EXPECT_EQ(loaded.shop.car, loaded.car.ownedCar);
    EXPECT_EQ(loaded.shop.weight, loaded.car.carWeight);
    EXPECT_EQ(loaded.shop.partsOffered.engines, saved.partsOffered.engines);
    EXPECT_EQ(loaded.shop.rearAxleChoiceEnabled, saved.rearAxleChoiceEnabled);
}

struct LoadedCarCase {
    const char* line4;
    int car;  // the catalogue number of the car that comes back; 0 = none
};

class LoadedCar : public ::testing::TestWithParam<LoadedCarCase> {};

TEST_P(LoadedCar, IsTheCarOfTheNumber) {
    auto lines = savedGameLines(savedGameOf(playedCareer()));
    lines[3] = GetParam().line4;
    const auto read = parseSavedGame(lines);
    ASSERT_TRUE(read.game);
    GameState loaded;
    ScriptedRandom random{0.1, 0.1};
    applySavedGame(loaded, *read.game, random);
    EXPECT_EQ(loaded.car.ownedCar, GetParam().car == 0 ? nullptr : carByNumber(GetParam().car));
    if (GetParam().car != 0) {
        EXPECT_EQ(loaded.car.ownedCar->catalogueNumber, GetParam().car);
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, LoadedCar,
                         ::testing::Values(LoadedCarCase{" 1 ", 99},   // the motorcycle
                                           LoadedCarCase{" 99 ", 99},  // the motorcycle
                                           LoadedCarCase{" 54 ", 68}, LoadedCarCase{" 68 ", 68},
                                           LoadedCarCase{"", 0}, LoadedCarCase{" 102 ", 102},
                                           LoadedCarCase{" 107 ", 107}));

}  // namespace
}  // namespace vimmari
