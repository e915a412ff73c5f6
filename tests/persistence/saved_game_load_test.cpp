/*
 * Round-trips a played career through writeSavedGameFile, readSavedGameFile and applySavedGame,
 * and checks which fields a load sets from the file, resets to start values, recomputes or draws
 * anew, and leaves alone. The fixture saves `saved` into a temporary game folder, reads it back
 * for loading and applies it to `loaded`. It scripts exactly two random draws: the division
 * opponent first, then the series opponent. Tests change `saved` or `loaded` before calling
 * saveAndLoad, to compare a load into a fresh program with one over a running career. LoadedCar
 * exercises parseSavedGame alone, without a file.
 */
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
// With the horse power above, these table values are what the draw test expects before points and
// difficulty are added.
constexpr double kFunnyThirdRatio = 12.2;
constexpr int kSeriesTwoFifthHorsePower = 310;
constexpr double kSeriesTwoFifthPull = 9.9;

class LoadingASavedGame : public ::testing::Test {
protected:
    // Without the recalculation, `saved` would hold stale performance figures, and comparing them
    // with the figures a load works out again would fail.
    LoadingASavedGame() : folder(temp.path() / "assets", temp.path() / "game") {
        saved = playedCareer();
        recalculatePerformance(saved);  // the hub works the figures out before a save
    }

    // Saves `saved`, reads the file back and loads it into `loaded`, drawing rival 3 of the
    // division and rival 5 of the series.
    void saveAndLoad() {
        // A failed ASSERT here returns only from this helper, not from the calling test, which
        // then goes on checking `loaded` unchanged.
        ASSERT_TRUE(writeSavedGameFile(folder, "ura.sav", saved));
        const SavedGameFile file = readSavedGameFile(folder, "ura.sav", ReadPurpose::load);
        ASSERT_TRUE(file.game) << file.problem;
        // rFor(n, 1, 9) is the value that picks n out of 1 to 9. Checking that no value remains
        // proves the load draws exactly twice, division first.
        ScriptedRandom random{ScriptedRandom::rFor(3, 1, 9), ScriptedRandom::rFor(5, 1, 9)};
        applySavedGame(loaded, *file.game, random);
        EXPECT_EQ(random.remaining(), 0u);
    }

    TempFolder temp;
    GameFolder folder;
    GameState saved;
    // Default-constructed, as a program just started. Tests that set fields on it before
    // saveAndLoad stand for a program already running a career.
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
    // No player name is stored, so the load fills it from the team name.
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
    // Only these six pictures are compared, because Kanada is not in the file;
    // LeavesWhatTheFileDoesNotHold shows it is kept.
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

// The first group round-trips both done and available. The second group round-trips done only.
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

// The flags are set before loading so each rule is visible. topfuelpokaali starts hidden and comes
// back shown from the file. Takapokaali and Etupokaali were not won, so they keep the hidden and
// shown places set here.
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

// Rival n is index n - 1, so rival 3 adds divisionRivalPoints[2], and the series uses index 4 for
// rival 5. The division gear ratio is the table's as it stands. The series adds the difficulty
// term on top: 10 hp and 2 more pull at the saved level.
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
    // Division "5" is set to check that the load and a race's drawSeriesOpponent give the same
    // opponent from the same scripted value, even on a level a new career never starts on.
    saved.series.seriesDivision = "5";  // reached only by relegation
    saveAndLoad();
    GameState raced = loaded;
    // One value only: this draw is the series opponent's alone.
    ScriptedRandom fifth{ScriptedRandom::rFor(5, 1, 9)};
    drawSeriesOpponent(raced, fifth);
    EXPECT_EQ(loaded.series.nextSeriesRival.car, raced.series.nextSeriesRival.car);
    EXPECT_EQ(loaded.series.nextSeriesRival.horsePower, raced.series.nextSeriesRival.horsePower);
    EXPECT_EQ(loaded.series.nextSeriesRival.gearRatio, raced.series.nextSeriesRival.gearRatio);
}

TEST_F(LoadingASavedGame, PutsTheAdjustmentSlidersWhereTheValuesAre) {
    // Deliberately wrong positions, so the test proves the load moves the sliders and does not
    // merely keep them.
    loaded.boostSlider = 8;
    loaded.adjustments.clearanceSliderFront = 2;
    saveAndLoad();
    // 1.2 bar is the boost slider's fourth position (0.7, 0.8, 1, 1.2, ...); a clearance is 31
    // less the slider's position.
    EXPECT_EQ(loaded.boostSlider, 3);
    // The saved clearances are 14 front and 17 rear, so the sliders land at 17 and 14.
    EXPECT_EQ(loaded.adjustments.clearanceSliderFront, 31 - 14);
    EXPECT_EQ(loaded.adjustments.clearanceSliderRear, 31 - 17);
}

TEST_F(LoadingASavedGame, ComesBackFromLevelThreeAtLevelTwo) {
    // Level 3 is saved as it is, and the load brings it back as 2.
    saved.difficulty = 3;
    saveAndLoad();
    EXPECT_EQ(loaded.difficulty, 2);
    EXPECT_EQ(difficultyName(loaded.difficulty), "Ammattilainen");
}

TEST_F(LoadingASavedGame, LeavesWhatTheFileDoesNotHold) {
    // None of these is in the file, so values set before the load must survive it.
    loaded.completedLevels = 2;
    loaded.successLog = {"Alku,Divisioona 5", "SM Divari voitto"};
    loaded.accessories.stereo = "Auto hi-fi laitteet";
    loaded.cupButtonShown = true;
    loaded.worldCup[WorldCupPicture::Kanada] = {false, "7"};
    saveAndLoad();
    EXPECT_EQ(loaded.completedLevels, 2);
    EXPECT_EQ(loaded.successLog.size(), 2u);
    EXPECT_EQ(loaded.accessories.stereo, "Auto hi-fi laitteet");
    EXPECT_TRUE(loaded.cupButtonShown);
    EXPECT_FALSE(loaded.worldCup[WorldCupPicture::Kanada].open);
    EXPECT_EQ(loaded.worldCup[WorldCupPicture::Kanada].state, "7");
}

// A career of the running program that differs from a fresh program, and from the saved career,
// in every field the record has.
GameState runningCareer() {
    // Every field is set away from both the fresh default and playedCareer, so any field a load
    // neither sets nor resets shows up as still carrying these values.
    GameState s;
    s.playerName = "Vanha Pelaaja";
    s.teamName = "Vanha talli";
    s.difficulty = 3;
    s.cheated = false;
    s.completedLevels = 1;
    s.successLog = {"Alku,Divisioona 5", "SM Divari voitto", "1000m mestaruus"};
    s.money = 99;
    s.loanDebt = 9000;
    s.sponsorContribution = "12.4";
    s.sponsorSticker = 3;
    s.fuelLevel = 2000;
    s.fuelContractAvailable = true;
    s.nitrousCharges = "40";
    s.calendar = Calendar{1962, 2, 1};
    s.league.division = "3";
    s.league.divisionRacesLeft = 1;
    s.league.divisionPoints = 30;
    s.league.divisionRivalPoints = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    s.league.divisionRivalNames.fill("Vanha kuski");
    // A next opponent is set here so a redraw visibly replaces it.
    s.league.nextDivisionRival = NextRival{carByNumber(4), 111, 1.5};
    s.series.seriesDivision = "0";
    s.series.seriesRacesLeft = 2;
    s.series.seriesPoints = 20;
    s.series.seriesRivalPoints = {2, 2, 2, 2, 2, 2, 2, 2, 2};
    s.series.seriesRivalNames.fill("Vanha ajaja");
    s.series.nextSeriesRival = NextRival{carByNumber(4), 222, 2.5};
    s.racesWon = 500;
    s.racesLost = 400;
    s.careerScore = -7;
    s.car.ownedCar = carByNumber(15);
    s.car.parts.engineCode = "1.0s-4";
    s.car.parts.exhaustManifold = "Ralli Peltisarja";
    s.car.chassis = "80 mm alusta";
    s.car.carWeight = 999;
    s.car.tyreLife = 1;
    s.car.horsePower = 1;
    s.car.gearRatio = 1;
    s.car.grip = 1;
    s.car.fuelConsumption = 1;
    s.car.cylinderCount = 12;
    s.car.gearCount = 3;
    s.car.fuelSystemKind = "ruisku";
    Machining& m = s.machining;
    // Every flag is set to not done and available, the reverse of what the saved career's file
    // holds for most of them.
    for (MachiningFlag* f : {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä,
                             &m.kartaani, &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.kytkin,
                             &m.putsari, &m.männät, &m.ahto, &m.Välitys, &m.ilokaasu}) {
        *f = {false, true};
    }
    s.rearAxleChoiceEnabled = true;
    Adjustments& a = s.adjustments;
    a.ignitionTiming = -5;
    a.groundClearanceFront = 3;
    a.groundClearanceRear = 4;
    a.rearTyrePressure = 7;
    a.frontTyrePressure = 0;
    a.finalDriveSetting = 4;
    a.boost = 3;
    a.nitrousMixture = 3;
    a.nitrousJet = 5;
    a.nitrousChecked = true;
    a.animationSetting = 4;
    a.digitalGauge = false;
    a.analogueGauge = true;
    a.constantRevs = true;
    a.digitalGaugeShown = false;
    a.analogueGaugeShown = true;
    a.clearanceSliderFront = 28;
    a.clearanceSliderRear = 27;
    s.partsStore = {"Kissanpentuja"};
    s.partsOffered.engines = {"1.0s-4"};
    s.partsOffered.turbos = {"Kisa TwinTurbo"};
    s.accessories = Accessories{true, true, true, "Auto hi-fi laitteet"};
    s.trophies[Trophy::Etupokaali] = {false, true};
    s.worldCup[WorldCupPicture::Kanada] = {false, "9"};
    s.worldCup[WorldCupPicture::USA] = {false, "9"};
    s.cupButtonShown = true;
    s.sabotagePending = true;
    s.sabotageButtonEnabled = false;
    s.headersFitted = true;
    s.boostSlider = 9;
    s.clearanceLocked = true;
    s.longRace.records.recordTime = 55;
    s.bracket.slot(31) = "Vanha mestari";
    s.magazineAds = MagazineAds{{"180 nokka"}, 250};
    s.magazine.news = "Vanha uutinen";
    // emplace() creates the optional's value before set(3) marks it, so shopShown is non-empty and
    // can be compared after the load.
    s.shopShown.emplace().set(3);
    s.sound = SoundSettings{false, false};
    s.sponsorOffers = SponsorOffers{true, true, true};
    s.automaticInstall = true;
    s.shop.car = carByNumber(20);
    s.shop.weight = 1;
    s.partsShop = PartsShopSelection{"Kissanpentuja", PickSource::stock, 60, 7, 0};
    s.savedGames = SavedGamesButtons{false, false};
    s.strip.recordTime = 9.5;
    s.strip.tyreMarks[0].width = 100;
    s.strip.tyreMarks[1].width = 100;
    s.sponsorScreen.logo = "Camel";
    s.sponsorScreen.maksuTenths = 1234;
    s.sponsorScreen.logoSticker = 20;
    s.sponsorScreen.logoChosen = true;
    s.sponsorScreen.acceptEnabled = true;
    s.sponsorScreen.cancelEnabled = false;
    s.sponsorScreen.nitrousEnabled = false;
    s.sponsorScreen.tankkaaCaption = "Tankki täyteet 1";
    s.sponsorScreen.bensasopimusCaption = "Tee Bensasopimus 1";
    // A coupon handed in, waiting for the next race to pay 5000 mk.
    s.coupon.drawn = false;
    s.coupon.handedIn = true;
    s.coupon.picks = {1, 2, 1, 0, 0};
    s.coupon.stake = 3000;
    s.coupon.voitto = 5000;
    return s;
}

TEST_F(LoadingASavedGame, OverARunningCareerSetsResetsAndKeepsEachField) {
    const GameState running = runningCareer();
    loaded = running;
    saveAndLoad();
    const GameState& l = loaded;
    const GameState& r = running;

    // Every line of the file is the saved career's again (field by field in
    // GivesBackTheCareerFieldByField), but for the class trophies' places on the shelf (lines 23
    // to 27, kept unless won) and the next opponents (lines 120 to 123), drawn anew.
    auto loadedLines = savedGameLines(savedGameOf(l));
    auto savedLines = savedGameLines(savedGameOf(saved));
    ASSERT_EQ(loadedLines.size(), savedLines.size());
    // These file lines are blanked in both vectors, so the comparison skips exactly the class
    // trophies' shelf places and the freshly drawn opponents, and requires every other line to
    // match.
    for (const std::size_t line : {23, 24, 25, 26, 27, 120, 121, 122, 123}) {
        loadedLines[line - 1].clear();
        savedLines[line - 1].clear();
    }
    EXPECT_EQ(loadedLines, savedLines);
    EXPECT_EQ(l.playerName, saved.teamName);
    EXPECT_EQ(l.car.horsePower, saved.car.horsePower);
    // Not stored as such: derived on load from the saved gearbox part, and from the fuel system
    // for the next check.
    EXPECT_EQ(l.car.gearCount, 5);  // "5-v Sports"
    EXPECT_EQ(l.car.fuelSystemKind, "tuplat");

    // No header set is known of, and no coupon waits: its button is enabled again.
    EXPECT_FALSE(l.headersFitted);
    EXPECT_FALSE(l.coupon.drawn);
    EXPECT_FALSE(l.coupon.handedIn);
    EXPECT_EQ(l.coupon.voitto, 0);
    EXPECT_EQ(l.coupon.picks, (std::array<int, kCouponPairs>{}));
    EXPECT_EQ(l.coupon.stake, 100);  // `Veto`, 100 at start-up

    // The adjustments the file does not hold, as a fresh program has them: ignition 0, pressures
    // 2.3 bar (position 3), gearing "Normaali" (2), mixture 2/4 (1), jet 2, the system not
    // inspected, the 11 ms race tick (1), the digital gauge; the clearance sliders where the
    // loaded clearances put them (31 - clearance), the boost slider at 1.2 bar.
    const Adjustments& a = l.adjustments;
    // Each of these differs in runningCareer, so equality here proves a reset to start values, not
    // a value kept.
    EXPECT_EQ(a.ignitionTiming, 0);
    EXPECT_EQ(a.rearTyrePressure, 3);
    EXPECT_EQ(a.frontTyrePressure, 3);
    EXPECT_EQ(a.finalDriveSetting, 2);
    EXPECT_EQ(a.nitrousMixture, 1);
    EXPECT_EQ(a.nitrousJet, 2);
    EXPECT_FALSE(a.nitrousChecked);
    EXPECT_EQ(a.animationSetting, 1);
    EXPECT_TRUE(a.digitalGauge);
    EXPECT_FALSE(a.analogueGauge);
    EXPECT_FALSE(a.constantRevs);
    EXPECT_TRUE(a.digitalGaugeShown);
    EXPECT_FALSE(a.analogueGaugeShown);
    EXPECT_EQ(a.groundClearanceFront, 14);
    EXPECT_EQ(a.groundClearanceRear, 17);
    EXPECT_EQ(a.boost, 1.2);
    EXPECT_EQ(a.clearanceSliderFront, 31 - 14);
    EXPECT_EQ(a.clearanceSliderRear, 31 - 17);
    EXPECT_EQ(l.boostSlider, 3);
    EXPECT_FALSE(l.clearanceLocked);

    // The screens' picks of the other career are gone: nothing picked in the parts shop, no offer
    // on the sponsor screen, whose buttons and captions follow the loaded career (a sponsor of
    // 250 mk: "Peru Edellinen" only; the tank 1234.5 high: 24 litres, 168 mk; the year 1987).
    EXPECT_TRUE(l.partsShop.selection.empty());
    EXPECT_EQ(l.partsShop.stockIndex, -1);
    EXPECT_EQ(l.partsShop.price, 0);
    EXPECT_EQ(l.partsShop.selectedCategory, 0);
    EXPECT_TRUE(l.sponsorScreen.logo.empty());
    EXPECT_EQ(l.sponsorScreen.maksuTenths, 0);
    EXPECT_EQ(l.sponsorScreen.logoSticker, 0);
    EXPECT_FALSE(l.sponsorScreen.logoChosen);
    EXPECT_FALSE(l.sponsorScreen.acceptEnabled);
    // With no offer pending, accept is disabled and cancel and nitrous are enabled, the reverse of
    // runningCareer's buttons.
    EXPECT_TRUE(l.sponsorScreen.cancelEnabled);
    EXPECT_TRUE(l.sponsorScreen.nitrousEnabled);
    EXPECT_EQ(l.sponsorScreen.tankkaaCaption, "Tankki täyteet 168");
    // The loaded tyres' marks: 225 mm tyres draw 90 wide.
    EXPECT_EQ(l.strip.tyreMarks[0].width, 90);
    EXPECT_EQ(l.strip.tyreMarks[1].width, 90);

    // The car shop shows the loaded car.
    EXPECT_EQ(l.shop.car, saved.car.ownedCar);
    EXPECT_EQ(l.shop.weight, saved.car.carWeight);
    EXPECT_EQ(l.shop.partsOffered.engines, saved.partsOffered.engines);
    EXPECT_EQ(l.shop.rearAxleChoiceEnabled, saved.rearAxleChoiceEnabled);

    // The machining availability the file does not hold stays the running program's.
    EXPECT_EQ(l.machining.kytkin.available, r.machining.kytkin.available);
    EXPECT_EQ(l.machining.männät.available, r.machining.männät.available);
    EXPECT_EQ(l.machining.ilokaasu.available, r.machining.ilokaasu.available);
    // A class trophy not won keeps its place on the shelf; Canada is not in the file.
    EXPECT_TRUE(l.trophies[Trophy::Etupokaali].shown);
    EXPECT_EQ(l.worldCup[WorldCupPicture::Kanada].state, "9");
    EXPECT_EQ(l.worldCup[WorldCupPicture::USA].state, "1");

    // What lasts for the run of the program, and what no Part says a load changes, is kept.
    EXPECT_EQ(l.completedLevels, r.completedLevels);
    EXPECT_EQ(l.successLog, r.successLog);
    EXPECT_EQ(l.accessories.stereo, r.accessories.stereo);
    EXPECT_EQ(l.accessories.rallyWheel, r.accessories.rallyWheel);
    EXPECT_EQ(l.cupButtonShown, r.cupButtonShown);
    EXPECT_EQ(l.sabotagePending, r.sabotagePending);
    EXPECT_EQ(l.sabotageButtonEnabled, r.sabotageButtonEnabled);
    EXPECT_EQ(l.longRace.records.recordTime, r.longRace.records.recordTime);
    EXPECT_EQ(l.bracket.slot(31), r.bracket.slot(31));
    EXPECT_EQ(l.magazineAds.parts, r.magazineAds.parts);
    EXPECT_EQ(l.magazineAds.total, r.magazineAds.total);
    EXPECT_EQ(l.magazine.news, r.magazine.news);
    EXPECT_EQ(l.shopShown, r.shopShown);
    EXPECT_EQ(l.sound.music, r.sound.music);
    EXPECT_EQ(l.sound.effects, r.sound.effects);
    // All three were true in runningCareer and stay so.
    EXPECT_TRUE(l.sponsorOffers.mestari && l.sponsorOffers.lowerDivisions &&
                l.sponsorOffers.topDivisions);
    EXPECT_EQ(l.automaticInstall, r.automaticInstall);
    EXPECT_EQ(l.savedGames.saveEnabled, r.savedGames.saveEnabled);
    EXPECT_EQ(l.strip.recordTime, r.strip.recordTime);
}

// Loads the same file twice: into a fresh program, then over runningCareer. The second saveAndLoad
// rewrites "ura.sav" from the unchanged `saved`. Equal results prove that every adjustment missing
// from the file is reset, not inherited from the running career.
TEST_F(LoadingASavedGame, TheAdjustmentsComeBackTheSameInAFreshOrARunningProgram) {
    saveAndLoad();
    const GameState fromFresh = loaded;
    loaded = runningCareer();
    saveAndLoad();
    const Adjustments& f = fromFresh.adjustments;
    const Adjustments& r = loaded.adjustments;
    EXPECT_EQ(r.ignitionTiming, f.ignitionTiming);
    EXPECT_EQ(r.rearTyrePressure, f.rearTyrePressure);
    EXPECT_EQ(r.frontTyrePressure, f.frontTyrePressure);
    EXPECT_EQ(r.finalDriveSetting, f.finalDriveSetting);
    EXPECT_EQ(r.nitrousMixture, f.nitrousMixture);
    EXPECT_EQ(r.nitrousJet, f.nitrousJet);
    EXPECT_EQ(r.nitrousChecked, f.nitrousChecked);
    EXPECT_EQ(r.animationSetting, f.animationSetting);
    EXPECT_EQ(r.digitalGauge, f.digitalGauge);
    EXPECT_EQ(r.analogueGauge, f.analogueGauge);
    EXPECT_EQ(r.constantRevs, f.constantRevs);
    EXPECT_EQ(r.clearanceSliderFront, f.clearanceSliderFront);
    EXPECT_EQ(r.clearanceSliderRear, f.clearanceSliderRear);
    EXPECT_EQ(loaded.boostSlider, fromFresh.boostSlider);
    EXPECT_EQ(loaded.car.horsePower, fromFresh.car.horsePower);
    EXPECT_EQ(loaded.car.gearRatio, fromFresh.car.gearRatio);
    EXPECT_EQ(loaded.car.grip, fromFresh.car.grip);
}

// The saved career offers no turbos, so the pre-filled turbo list must end empty, and the parts
// store must hold only the saved items. Appending without clearing would fail both checks.
TEST_F(LoadingASavedGame, EmptiesTheListsBeforeFillingThem) {
    loaded.partsStore = {"vanha osa", "toinen"};
    loaded.partsOffered.turbos = {"Kisa TwinTurbo"};
    saveAndLoad();
    EXPECT_EQ(loaded.partsStore, saved.partsStore);
    EXPECT_TRUE(loaded.partsOffered.turbos.empty());
}

// The shop starts on a different car, so only a load that repoints it passes.
TEST_F(LoadingASavedGame, TheShopShowsTheSameCar) {
    loaded.shop.car = carByNumber(15);
    saveAndLoad();
    EXPECT_EQ(loaded.shop.car, loaded.car.ownedCar);
    EXPECT_EQ(loaded.shop.weight, loaded.car.carWeight);
    EXPECT_EQ(loaded.shop.partsOffered.engines, saved.partsOffered.engines);
    EXPECT_EQ(loaded.shop.rearAxleChoiceEnabled, saved.rearAxleChoiceEnabled);
}

// The text of the file's fourth line (the car number) and the catalogue number expected back.
struct LoadedCarCase {
    const char* line4;
    int car;  // the catalogue number of the car that comes back; 0 = none
};

class LoadedCar : public ::testing::TestWithParam<LoadedCarCase> {};

// lines[3] is the fourth line. parseSavedGame reads lines directly, so the scrambled file format
// plays no part here.
TEST_P(LoadedCar, IsTheCarOfTheNumber) {
    auto lines = savedGameLines(savedGameOf(playedCareer()));
    lines[3] = GetParam().line4;
    const auto read = parseSavedGame(lines);
    ASSERT_TRUE(read.game);
    GameState loaded;
    // Two values for the two opponent draws that applySavedGame makes.
    ScriptedRandom random{0.1, 0.1};
    applySavedGame(loaded, *read.game, random);
    EXPECT_EQ(loaded.car.ownedCar, GetParam().car == 0 ? nullptr : carByNumber(GetParam().car));
    // Checks the car's own catalogue number as well as the pointer, so a mapped number such as 54
    // is shown to become car 68.
    if (GetParam().car != 0) {
        EXPECT_EQ(loaded.car.ownedCar->catalogueNumber, GetParam().car);
    }
}

// Numbers 1 and 99 both give car 99, 54 gives 68, and 102 and 107 map to themselves. An empty line
// parses and gives no car. The damage tests show that " 0 " and " 250 " are refused instead.
INSTANTIATE_TEST_SUITE_P(Numbers, LoadedCar,
                         ::testing::Values(LoadedCarCase{" 1 ", 99},   // the motorcycle
                                           LoadedCarCase{" 99 ", 99},  // the motorcycle
                                           LoadedCarCase{" 54 ", 68}, LoadedCarCase{" 68 ", 68},
                                           LoadedCarCase{"", 0}, LoadedCarCase{" 102 ", 102},
                                           LoadedCarCase{" 107 ", 107}));

}  // namespace
}  // namespace vimmari
