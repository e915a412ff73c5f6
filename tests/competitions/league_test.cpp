/*
 * Checks the league rules of a career: where the player stands among nine rivals, how rival points
 * grow each race from random draws, and what each season end does to money, score, level, log,
 * sponsor, fuel offer and trophies. It also covers how the table is sorted and what rival
 * information and sabotage cost. Draws come from a ScriptedRandom queue and dialogs from
 * RecordingDialogs, so every outcome is fixed and every message or question can be compared.
 * Season ends run leagueStep or seriesStep on a state with no races left, tabulated as SeasonCase
 * rows and checked by one shared expectOutcome.
 */
#include "competitions/league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/recording_dialogs.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::ScriptedRandom;
using testing::TempFolder;

using Points = std::array<int, kRivalCount>;

// The stay message, shared by every row where the player stays in the same level and is paid 500.
constexpr const char* kStay = "Pysyit Divisioonassasi. Kannusturahaa 500 mk";
// The relegation message, shared by every row that drops a level, in the division and in the
// series alike.
constexpr const char* kRelegated = "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..";

// ---------------------------------------------------------------------------------------------
// Standing and rival points

TEST(LeagueStanding, TiesAreNeitherBestNorLast) {
    // Best and last need strict inequality against all nine rivals: 5 over nine 4s is best, and 0
    // under nine 1s is last.
    EXPECT_EQ(standing(5, {4, 4, 4, 4, 4, 4, 4, 4, 4}), Standing::best);
    EXPECT_EQ(standing(0, {1, 1, 1, 1, 1, 1, 1, 1, 1}), Standing::last);
    EXPECT_EQ(standing(5, {4, 4, 4, 4, 5, 4, 4, 4, 4}), Standing::middle);  // level with the leader
    EXPECT_EQ(standing(1, {3, 3, 1, 3, 3, 3, 3, 3, 3}), Standing::middle);  // level with the last
    // With everyone level at 0, the player is neither strictly above nor strictly below, so the
    // standing is middle.
    EXPECT_EQ(standing(0, {0, 0, 0, 0, 0, 0, 0, 0, 0}), Standing::middle);
}

// Each rival consumes exactly one draw, in order, and compares it with a threshold of its own; the
// two runs sit just either side of every threshold. At these draws rivals 1 to 5 gain 0 or 1 and
// rivals 6 to 9 gain 1 or 2.
TEST(LeagueRivalPoints, EachRivalDrawsOnceInOrderWithItsOwnPace) {
    // r just below and just above the value that gives each rival one more point.
    struct Run {
        std::initializer_list<double> draws;
        Points gains;
    };
    const Run runs[] = {
        {{0.555, 0.526, 0.512, 0.4999, 0.4999, 0.99, 0.970, 0.952, 0.93},
         {0, 0, 0, 0, 0, 1, 1, 1, 1}},
        {{0.556, 0.527, 0.513, 0.5, 0.999, 0.991, 0.971, 0.953, 0.931},
         {1, 1, 1, 1, 1, 2, 2, 2, 2}},
    };
    for (const Run& run : runs) {
        ScriptedRandom random(run.draws);
        Points points{};
        // The 5 is the races left in the season, so five races have been run and no cap is
        // reached.
        addRivalPoints(points, 5, random);
        EXPECT_EQ(points, run.gains);
        // No draw may be left unused, which shows each rival drew exactly once.
        EXPECT_EQ(random.remaining(), 0u);
    }
}

// Worked cap with four races run. Rival 1 has 3 and gains 1, reaching 4. Rival 2 has 4 and would
// reach 5, but is held at 4. Rival 3 draws 0 and gains nothing, yet its 5 is cut to 4. Rival 9
// gains 2 from the 0.99 draw and reaches exactly 4.
TEST(LeagueRivalPoints, NoRivalKeepsMorePointsThanRacesRunThisSeason) {
    ScriptedRandom random{0.6, 0.6, 0, 0, 0, 0, 0, 0, 0.99};
    Points points{3, 4, 5, 2, 4, 0, 0, 0, 2};
    addRivalPoints(points, 6, random);  // four races run
    EXPECT_EQ(points, (Points{4, 4, 4, 2, 4, 0, 0, 0, 4}));
}

// ---------------------------------------------------------------------------------------------
// Season ends

// A career at the last race of a season: the name files of every division in an asset folder
// whose names differ in case from the ones asked for.
class SeasonTest : public ::testing::Test {
protected:
    // Each name file holds nine CRLF-ended lines "<division>-<k> Kuski", so a rival's name shows
    // which file it came from and whether the line ending was stripped.
    SeasonTest() : folder(temp.path() / "assets", temp.path() / "game") {
        const std::pair<const char*, const char*> files[] = {
            {"Data/DIVARI1.DIV", "1"},      {"Data/Divari2.div", "2"}, {"Data/divari3.div", "3"},
            {"Data/divari4.div", "4"},      {"Data/Divari5.div", "5"}, {"Data/Funny.div", "Funny"},
            {"Data/TOPFUEL.div", "TopFuel"}};
        for (const auto& [file, division] : files) {
            std::string names;
            for (int k = 1; k <= kRivalCount; ++k) {
                names += std::string(division) + "-" + std::to_string(k) + " Kuski\r\n";
            }
            temp.write(std::string("assets/") + file, names);
        }
        // The starting values the rows compare against: money 4000, score 100, sponsor "250" with
        // sticker 7, no fuel offer and an empty log. Both leagues have no races left, so the next
        // step ends the season.
        state.money = 4000;
        state.careerScore = 100;
        state.sponsorContribution = "250";
        state.sponsorSticker = 7;
        state.fuelContractAvailable = false;
        state.successLog.clear();
        state.league.divisionRacesLeft = 0;
        state.series.seriesRacesLeft = 0;
    }

    // Nine draws that add nothing, so the points the test set decide the season.
    void noGains() {
        // A draw of 0 gains nothing for any rival.
        for (int k = 0; k < kRivalCount; ++k) {
            random.push(0);
        }
    }

    TempFolder temp;
    GameFolder folder;
    GameState state;
    ScriptedRandom random;
    RecordingDialogs dialogs;
};

// The three finishes: strictly best, level with the leader (which counts as middle), and strictly
// last.
enum class Finish { best, tied, last };

// The player's and the rivals' points for a finish.
std::pair<int, Points> pointsFor(Finish finish) {
    switch (finish) {
        case Finish::best:
            // 7 is one above the rivals' top score of 6, so the standing is best.
            return {7, {6, 2, 3, 0, 1, 5, 6, 4, 2}};
        case Finish::tied:
            // 6 equals the two rivals on 6, so the standing is middle even though the player
            // shares the lead.
            return {6, {6, 2, 3, 0, 1, 5, 6, 4, 2}};
        case Finish::last:
            // 0 is below the rivals' lowest score of 1, so the standing is last.
            return {0, {1, 2, 3, 1, 1, 5, 6, 4, 2}};
    }
    // Not reached for the three enumerators; it keeps every path returning a value.
    return {};
}

// One row of a season-end table: the starting level and finish, then each outcome that
// expectOutcome checks.
struct SeasonCase {
    const char* name;
    const char* level;
    Finish finish;
    const char* message;
    int money;  // after 4000
    int score;  // after 100
    const char* newLevel;
    std::vector<std::string> log;
    bool cupShown;
    bool sponsorLost;
    bool fuelContract;  // fuelContractAvailable after false
    std::vector<Trophy> trophiesWon;
};

// The row's name becomes the test name suffix, so it must be a valid identifier and unique within
// its suite.
std::string caseName(const ::testing::TestParamInfo<SeasonCase>& info) {
    return info.param.name;
}

// What every season end is checked for: the message, money, score, new level, log, cup button,
// sponsor, fuel contract and the trophies won (shown on the shelf at once only where the season
// says so).
void expectOutcome(const SeasonCase& c, const GameState& state, const RecordingDialogs& dialogs,
                   const std::string& newLevel, bool wonTrophiesShown) {
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(state.money, c.money);
    EXPECT_EQ(state.careerScore, c.score);
    EXPECT_EQ(newLevel, c.newLevel);
    EXPECT_EQ(state.successLog, c.log);
    EXPECT_EQ(state.cupButtonShown, c.cupShown);
    EXPECT_EQ(state.sponsorContribution, c.sponsorLost ? "0" : "250");
    EXPECT_EQ(state.sponsorSticker, c.sponsorLost ? 0 : 7);
    EXPECT_EQ(state.fuelContractAvailable, c.fuelContract);
    // Each trophy index is checked both ways: won only if the row lists it, and shown only if won
    // and the caller asks for shown trophies.
    for (int t = 0; t < kTrophyCount; ++t) {
        const bool won =
            std::count(c.trophiesWon.begin(), c.trophiesWon.end(), static_cast<Trophy>(t)) != 0;
        EXPECT_EQ(state.trophies.flags[static_cast<std::size_t>(t)].won, won) << t;
        EXPECT_EQ(state.trophies.flags[static_cast<std::size_t>(t)].shown, wonTrophiesShown && won)
            << t;
    }
}

class DivisionSeasonEnd : public SeasonTest, public ::testing::WithParamInterface<SeasonCase> {};

// Rivals gain nothing, so the points from pointsFor alone decide the finish when leagueStep ends
// the season.
TEST_P(DivisionSeasonEnd, FollowsTheFinish) {
    const SeasonCase& c = GetParam();
    state.league.division = c.level;
    std::tie(state.league.divisionPoints, state.league.divisionRivalPoints) = pointsFor(c.finish);
    noGains();
    leagueStep(state, random, dialogs, folder);

    // Division trophies are checked as won but not shown.
    expectOutcome(c, state, dialogs, state.league.division, false);
    // A new season in the new division, against the names of its file.
    EXPECT_EQ(state.league.divisionRacesLeft, 10);
    EXPECT_EQ(state.league.divisionPoints, 0);
    EXPECT_EQ(state.league.divisionRivalPoints, Points{});
    // The first and ninth names come from the new division's file, without the CRLF ending.
    EXPECT_EQ(state.league.divisionRivalNames[0], std::string(c.newLevel) + "-1 Kuski");
    EXPECT_EQ(state.league.divisionRivalNames[8], std::string(c.newLevel) + "-9 Kuski");
    EXPECT_EQ(state.series.seriesRacesLeft, 0);  // the other league is left alone
}

// The division ladder as the rows trace it: 5 up through 4 to 1, 1 up to Funny, Funny up to
// TopFuel, and a TopFuel win back to 5. Wins add 10 to the score and show the cup button. Drops
// lose the sponsor and cut the score by 12 (15 from Funny). Last in TopFuel counts as a stay, and
// last in 5 cannot drop; it costs 30 score and the sponsor. Stays pay 500 and cost 1 score.
INSTANTIATE_TEST_SUITE_P(
    League, DivisionSeasonEnd,
    ::testing::Values(
        SeasonCase{"FunnyWinGoesToTopFuel",
                   "Funny",
                   Finish::best,
                   "Onneksi olkoon, FunnyCar sarjan voitto!!. 7000 mk!!",
                   11000,
                   110,
                   "TopFuel",
                   {"FunnyCar Voitto", "Divisioonassa TopFuel"},
                   true,
                   false,
                   false,
                   {}},
        SeasonCase{"TopFuelWinStartsOverInFive",
                   "TopFuel",
                   Finish::best,
                   "Onneksi olkoon, TopFuel sarjan voitto!!. 10.000 mk!!. Aloitat uudestaan 5 "
                   "divisioonasta, Muista katsoa TopTen sekä koodit",
                   14000,
                   110,
                   "5",
                   {"TopFuel Voitto", "Divisioonassa 5"},
                   true,
                   false,
                   false,
                   {Trophy::topfuelpokaali}},
        SeasonCase{"FunnyLastDropsToOneWithoutFuelOffer",
                   "Funny",
                   Finish::last,
                   kRelegated,
                   4000,
                   85,
                   "1",
                   {"Divisioonassa 1"},
                   false,
                   true,
                   false,
                   {}},
        SeasonCase{"OneWinIsTheFinnishTitle",
                   "1",
                   Finish::best,
                   "Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!",
                   9000,
                   110,
                   "Funny",
                   {"SM Divari voitto", "Divisioonassa Funny"},
                   true,
                   false,
                   false,
                   {Trophy::smpokaali}},
        SeasonCase{"TwoWinGoesUp",
                   "2",
                   Finish::best,
                   "Nousit Divisioonassasi!! Kannustusta 1000 mk",
                   5000,
                   110,
                   "1",
                   {"Divisioonassa 1"},
                   true,
                   false,
                   false,
                   {}},
        SeasonCase{"FiveWinGoesUp",
                   "5",
                   Finish::best,
                   "Nousit Divisioonassasi!! Kannustusta 1000 mk",
                   5000,
                   110,
                   "4",
                   {"Divisioonassa 4"},
                   true,
                   false,
                   false,
                   {}},
        SeasonCase{"FiveLastCannotDrop",
                   "5",
                   Finish::last,
                   "5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!",
                   4000,
                   70,
                   "5",
                   {"Divisioonassa 5"},
                   false,
                   true,
                   true,
                   {}},
        SeasonCase{"OneLastDrops",
                   "1",
                   Finish::last,
                   kRelegated,
                   4000,
                   88,
                   "2",
                   {"Divisioonassa 2"},
                   false,
                   true,
                   true,
                   {}},
        SeasonCase{"FourLastDrops",
                   "4",
                   Finish::last,
                   kRelegated,
                   4000,
                   88,
                   "5",
                   {"Divisioonassa 5"},
                   false,
                   true,
                   true,
                   {}},
        SeasonCase{"TieWithTheLeaderStays",
                   "3",
                   Finish::tied,
                   kStay,
                   4500,
                   99,
                   "3",
                   {"Divisioonassa 3"},
                   false,
                   false,
                   false,
                   {}},
        SeasonCase{"TopFuelLastStays",
                   "TopFuel",
                   Finish::last,
                   kStay,
                   4500,
                   99,
                   "TopFuel",
                   {"Divisioonassa TopFuel"},
                   false,
                   false,
                   false,
                   {}},
        SeasonCase{"FunnyTieStays",
                   "Funny",
                   Finish::tied,
                   kStay,
                   4500,
                   99,
                   "Funny",
                   {"Divisioonassa Funny"},
                   false,
                   false,
                   false,
                   {}}),
    caseName);

// Standing level with the leader pays 500, then the whole 6000 loan is taken: 4000 + 500 - 6000
// leaves -1500 and a debt of 0, with the loan message after the season's.
TEST_F(SeasonTest, LeagueSeasonEndCollectsTheLoanEvenIntoDebt) {
    state.league.division = "3";
    std::tie(state.league.divisionPoints, state.league.divisionRivalPoints) =
        pointsFor(Finish::tied);
    state.loanDebt = 6000;
    noGains();
    leagueStep(state, random, dialogs, folder);
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{kStay, "Koronkiskuri tuli noutaan velkansa takaisin."}));
    EXPECT_EQ(state.money, 4000 + 500 - 6000);
    EXPECT_EQ(state.loanDebt, 0);
}

// With one race left, leagueStep only adds rival points. At 0.999 each rival gains its most, 1 for
// rivals 1 to 5 and 2 for rivals 6 to 9, and nothing else changes, not even the races left.
TEST_F(SeasonTest, NoSeasonEndsWhileARaceIsLeft) {
    state.league.division = "3";
    state.league.divisionRacesLeft = 1;
    state.league.divisionPoints = 9;
    state.league.divisionRivalNames[0] = "Vanha";
    state.loanDebt = 100;
    for (int k = 0; k < kRivalCount; ++k) {
        random.push(0.999);  // rivals 6 to 9 would gain 2
    }
    leagueStep(state, random, dialogs, folder);
    EXPECT_EQ(state.league.divisionRivalPoints, (Points{1, 1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(state.league.divisionRacesLeft, 1);
    EXPECT_EQ(state.league.divisionPoints, 9);
    EXPECT_EQ(state.league.divisionRivalNames[0], "Vanha");
    EXPECT_EQ(state.money, 4000);
    EXPECT_EQ(state.loanDebt, 100);
    EXPECT_TRUE(state.successLog.empty());

    // With nine races left in the series only one race has run, so the same 0.999 draws are capped
    // at 1 for every rival.
    state.series.seriesDivision = "2";
    state.series.seriesRacesLeft = 9;  // after the first race of the season
    for (int k = 0; k < kRivalCount; ++k) {
        random.push(0.999);
    }
    seriesStep(state, random, dialogs);
    EXPECT_EQ(state.series.seriesRivalPoints, (Points{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(state.league.divisionRivalPoints, (Points{1, 1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(state.series.seriesDivision, "2");
}

class SeriesSeasonEnd : public SeasonTest, public ::testing::WithParamInterface<SeasonCase> {};

// The same kind of table is run through seriesStep. The loan is left alone, and won trophies are
// checked as shown at once.
TEST_P(SeriesSeasonEnd, FollowsTheFinish) {
    const SeasonCase& c = GetParam();
    state.series.seriesDivision = c.level;
    std::tie(state.series.seriesPoints, state.series.seriesRivalPoints) = pointsFor(c.finish);
    state.loanDebt = 300;  // only the quarter-mile season collects it
    noGains();
    seriesStep(state, random, dialogs);

    expectOutcome(c, state, dialogs, state.series.seriesDivision, true);
    EXPECT_EQ(state.loanDebt, 300);
    EXPECT_EQ(state.series.seriesRacesLeft, 10);
    EXPECT_EQ(state.series.seriesPoints, 0);
    EXPECT_EQ(state.series.seriesRivalPoints, Points{});
    // The new level's nine names come from seriesRivalNamesFor, not from a file.
    const auto& names = seriesRivalNamesFor(c.newLevel);
    for (std::size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(state.series.seriesRivalNames[k], names[k]);
    }
    EXPECT_EQ(state.league.divisionRacesLeft, 0);  // the other league is left alone
}

// The series ladder as the rows trace it: a win moves the level number down by one (6 to 5, 1 to
// 0) and pays 2000. Only a win at 0 is the title: it pays 5000, keeps level 0 and gives a trophy.
// A drop raises the number by one (0 to 1, 4 to 5, 6 to 7), loses the sponsor and offers fuel.
// Last at 5 stays and keeps the sponsor, and no series row shows the cup button.
INSTANTIATE_TEST_SUITE_P(
    Season, SeriesSeasonEnd,
    ::testing::Values(
        SeasonCase{"ZeroWinIsTheTitleAndStays",
                   "0",
                   Finish::best,
                   "Onneksi olkoon, Olet Suomen mestari 1000m ajo-taulukossa!! 5.000 mk!!",
                   9000,
                   110,
                   "0",
                   {"1000m luokan voitto", "1000m sarjassa 0"},
                   false,
                   false,
                   false,
                   {Trophy::tpokaali}},
        SeasonCase{"FourWinGoesUp",
                   "4",
                   Finish::best,
                   "Nousit Divisioonassasi!! Kannustusta 2000 mk",
                   6000,
                   110,
                   "3",
                   {"1000m sarjassa 3"},
                   false,
                   false,
                   false,
                   {}},
        SeasonCase{"OneWinReachesTheTop",
                   "1",
                   Finish::best,
                   "Nousit Divisioonassasi!! Kannustusta 2000 mk",
                   6000,
                   110,
                   "0",
                   {"1000m sarjassa 0"},
                   false,
                   false,
                   false,
                   {}},
        SeasonCase{"SixWinGoesUpToFive",
                   "6",
                   Finish::best,
                   "Nousit Divisioonassasi!! Kannustusta 2000 mk",
                   6000,
                   110,
                   "5",
                   {"1000m sarjassa 5"},
                   false,
                   false,
                   false,
                   {}},
        SeasonCase{"FiveLastStaysAndKeepsTheSponsor",
                   "5",
                   Finish::last,
                   "5 Divisioonan viimeinen,Olet Surkea!!",
                   4000,
                   70,
                   "5",
                   {"1000m sarjassa 5"},
                   false,
                   false,
                   false,
                   {}},
        SeasonCase{"FourLastDropsToFive",
                   "4",
                   Finish::last,
                   kRelegated,
                   4000,
                   88,
                   "5",
                   {"1000m sarjassa 5"},
                   false,
                   true,
                   true,
                   {}},
        SeasonCase{"ZeroLastDrops",
                   "0",
                   Finish::last,
                   kRelegated,
                   4000,
                   88,
                   "1",
                   {"1000m sarjassa 1"},
                   false,
                   true,
                   true,
                   {}},
        SeasonCase{"SixLastDropsFurther",
                   "6",
                   Finish::last,
                   kRelegated,
                   4000,
                   88,
                   "7",
                   {"1000m sarjassa 7"},
                   false,
                   true,
                   true,
                   {}},
        SeasonCase{"TieStays",
                   "2",
                   Finish::tied,
                   kStay,
                   4500,
                   99,
                   "2",
                   {"1000m sarjassa 2"},
                   false,
                   false,
                   false,
                   {}}),
    caseName);

// Winning level 0 twice: each season sets the trophy won and shown again after the test clears
// shown, pays 5000 each time, and logs both lines again.
TEST_F(SeasonTest, SeriesChampionWinsTheTrophyAgainEverySeason) {
    state.series.seriesDivision = "0";
    for (int season = 1; season <= 2; ++season) {
        state.trophies[Trophy::tpokaali].shown = false;
        std::tie(state.series.seriesPoints, state.series.seriesRivalPoints) =
            pointsFor(Finish::best);
        state.series.seriesRacesLeft = 0;
        noGains();
        seriesStep(state, random, dialogs);
        EXPECT_EQ(state.series.seriesDivision, "0");
        EXPECT_TRUE(state.trophies[Trophy::tpokaali].won);
        EXPECT_TRUE(state.trophies[Trophy::tpokaali].shown);
        EXPECT_EQ(state.money, 4000 + season * 5000);
    }
    EXPECT_EQ(state.successLog,
              (std::vector<std::string>{"1000m luokan voitto", "1000m sarjassa 0",
                                        "1000m luokan voitto", "1000m sarjassa 0"}));
}

// Levels 5, 6 and 12 share one fixed list of nine names. Levels 0 to 4 give 45 names in all, none
// repeated, each shaped "X.Name - Team" with a team from a known set.
TEST(SeasonSeriesNames, EveryLevelHasNineNamesOfItsOwnAndTheMopedsFromFiveDown) {
    const std::array<std::string_view, kRivalCount> mopeds = {
        "V.Huono - Mopo team", "T.Surkea - Mopo team",  "P.Paska - Mopo team",
        "M.Hidas - Mopo team", "S.Läjä - Kart team",    "R.Mopo - Kart team",
        "J.Saha - Kart team",  "P.Hukassa - Kart team", "E.I.Kule- Renault"};
    for (const char* level : {"5", "6", "12"}) {
        EXPECT_EQ(seriesRivalNamesFor(level), mopeds) << level;
    }
    std::set<std::string_view> seen;
    for (const char* level : {"4", "3", "2", "1", "0"}) {
        for (const std::string_view name : seriesRivalNamesFor(level)) {
            EXPECT_TRUE(seen.insert(name).second) << name;
            EXPECT_EQ(name[1], '.') << name;
            const auto dash = name.find(" - ");
            ASSERT_NE(dash, std::string_view::npos) << name;
            const std::string_view team = name.substr(dash + 3);
            const bool known = team == "FunnyCar" || team == "Touring" ||
                               team.ends_with(" Racing") || team.ends_with(" Tuning") ||
                               team.ends_with(" Motorsport") || team.ends_with(" Team");
            EXPECT_TRUE(known) << name;
        }
    }
    EXPECT_EQ(seen.size(), 45u);
}

// ---------------------------------------------------------------------------------------------
// The table and the services

TEST(LeagueTable, OrdersByPointsThenByTextDescendingWithoutCase) {
    // Worked order: 10, 9 and 3 come first. The five 2s then sort descending by text without case
    // (Öljy, ärrä, Zeta, Beta, alfa), with the player's "alfa" placed among them. The 1 and the 0
    // come last.
    const auto table =
        leagueTable("alfa", 2, {2, 2, 2, 2, 10, 9, 0, 1, 3},
                    {"Beta", "Öljy", "ärrä", "Zeta", "Kymppi", "Ysi", "Nolla", "Yksi", "Kolmonen"});
    EXPECT_EQ(table, (std::array<std::string, 10>{"10 - Kymppi", "9 - Ysi", "3 - Kolmonen",
                                                  "2 - Öljy", "2 - ärrä", "2 - Zeta", "2 - Beta",
                                                  "2 - alfa", "1 - Yksi", "0 - Nolla"}));
}

// Descending Finnish order puts Ö, Ä and Å above Z and A lowest, whatever the case of the first
// letter.
TEST(LeagueTable, TheScandinavianLettersComeAfterZInFinnishOrder) {
    const auto table = leagueTable("Zeta", 1, {1, 1, 1, 1, 0, 0, 0, 0, 0},
                                   {"åke", "Öljy", "Ärrä", "Aaro", "a", "b", "c", "d", "e"});
    EXPECT_EQ(table[0], "1 - Öljy");
    EXPECT_EQ(table[1], "1 - Ärrä");
    EXPECT_EQ(table[2], "1 - åke");
    EXPECT_EQ(table[3], "1 - Zeta");
    EXPECT_EQ(table[4], "1 - Aaro");
}

// Texts equal but for case keep the player first, then the rivals in their given order.
TEST(LeagueTable, EntriesAlikeButForCaseKeepThePlayerFirst) {
    const auto table = leagueTable("Sisu", 1, {1, 1, 0, 0, 0, 0, 0, 0, 0},
                                   {"SISU", "sisu", "a", "b", "c", "d", "e", "f", "g"});
    EXPECT_EQ(table[0], "1 - Sisu");
    EXPECT_EQ(table[1], "1 - SISU");
    EXPECT_EQ(table[2], "1 - sisu");
}

class LeagueServices : public ::testing::Test {
protected:
    // The division rival's whole ratio 4 and the series rival's fractional ratio, given as a sum,
    // check how each kind of ratio is written.
    LeagueServices() {
        state.league.nextDivisionRival = NextRival{nullptr, 48, 4};
        state.series.nextSeriesRival = NextRival{nullptr, 612, 11.4 + 3};
    }
    GameState state;
    RecordingDialogs dialogs;
};

// Exactly 50 is enough. The third argument is the decimal separator, so the same numbers are
// written first with a comma and then with a dot, and the whole ratio 4 is written without a
// fraction.
TEST_F(LeagueServices, RivalInformationGivesBothOpponentsForFifty) {
    state.money = 50;
    EXPECT_TRUE(buyRivalInfo(state, dialogs, ","));
    EXPECT_EQ(state.money, 0);
    state.money = 120;
    state.league.nextDivisionRival.gearRatio = 3.5;
    EXPECT_TRUE(buyRivalInfo(state, dialogs, "."));
    EXPECT_EQ(state.money, 70);
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{
                  "Lyhyen matkan auton : hevosvoimat :48 - välityssuhde :4                "
                  "Pitkänmatkan auton : 612 - välityssuhde :14,4",
                  "Lyhyen matkan auton : hevosvoimat :48 - välityssuhde :3.5                "
                  "Pitkänmatkan auton : 612 - välityssuhde :14.4"}));
}

// A locale's separator may be a character outside Latin-1 (the Arabic decimal separator is two
// bytes in UTF-8); it is written whole.
TEST_F(LeagueServices, RivalInformationWritesTheLocalesWholeSeparator) {
    state.money = 50;
    state.league.nextDivisionRival.gearRatio = 3.5;
    EXPECT_TRUE(buyRivalInfo(state, dialogs, "\u066b"));
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Lyhyen matkan auton : hevosvoimat :48 - välityssuhde "
                                       ":3\u066b5                Pitkänmatkan auton : 612 - "
                                       "välityssuhde :14\u066b4"});
}

// 49 is refused with a message and no charge.
TEST_F(LeagueServices, RivalInformationIsRefusedBelowFifty) {
    state.money = 49;
    EXPECT_FALSE(buyRivalInfo(state, dialogs, ","));
    EXPECT_EQ(state.money, 49);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Ei ole varaa.."});
}

// Below 300 no question is asked at all, and the pending flag and button stay as they were.
TEST_F(LeagueServices, SabotageIsRefusedBelowThreeHundredWithoutAQuestion) {
    state.money = 299;
    EXPECT_FALSE(buySabotage(state, dialogs));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Ei sinulla ole varaa"});
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(state.money, 299);
    EXPECT_FALSE(state.sabotagePending);
    EXPECT_TRUE(state.sabotageButtonEnabled);
}

// The first attempt's No leaves the money, pending flag and button unchanged. The second attempt's
// Yes at exactly 300 takes all of it. Both attempts ask the same question, and no message is shown
// on success.
TEST_F(LeagueServices, SabotageAsksItsTermsAndOnlyYesBuysIt) {
    state.money = 300;
    dialogs.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(buySabotage(state, dialogs));
    EXPECT_EQ(state.money, 300);
    EXPECT_FALSE(state.sabotagePending);
    EXPECT_TRUE(state.sabotageButtonEnabled);

    EXPECT_TRUE(buySabotage(state, dialogs));
    EXPECT_EQ(state.money, 0);
    EXPECT_TRUE(state.sabotagePending);
    EXPECT_FALSE(state.sabotageButtonEnabled);

    ASSERT_EQ(dialogs.questions.size(), 2u);
    for (const auto& q : dialogs.questions) {
        EXPECT_EQ(q.text,
                  "Seuraavan vastustajan sabotointi maksaa 300. Kiinnijäämisestä ja "
                  "epäonnistumisesta on omat riskinsä.");
        EXPECT_EQ(q.title, "Sabotoinnin ehdot");
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace vimmari
