// The 1000 m series' opponents: the table of each level, the draw of the next one, and the prize.

#include "racing/series_rivals.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cars/catalogue.h"
#include "state/game_state.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::ScriptedRandom;

struct Row {
    const char* level;
    std::array<const char*, 9> bodies;
    std::array<int, 9> horsePower;
    std::array<double, 9> pull;
};

// The series' opponent table as the game's rules give it.
const Row kTable[] = {
    {"4",
     {"Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture1", "Picture7",
      "Picture8", "Picture9"},
     {55, 60, 70, 80, 90, 100, 110, 120, 130},
     {2.6, 2.9, 3.3, 3.6, 3.9, 4.3, 4.6, 4.9, 5.3}},
    {"3",
     {"Picture10", "Picture11", "Picture12", "Picture13", "Picture14", "Picture15", "Picture16",
      "Picture17", "Picture18"},
     {140, 150, 160, 200, 180, 190, 230, 240, 200},
     {5.6, 5.9, 6.3, 5.0, 6.9, 7.3, 6.5, 6.1, 8.3}},
    {"2",
     {"Picture19", "Picture20", "Picture21", "Picture22", "Picture23", "Picture24", "Picture25",
      "Picture26", "Picture27"},
     {250, 270, 350, 350, 310, 320, 335, 350, 380},
     {8.6, 8.9, 8.3, 8.0, 9.9, 10.3, 10.6, 10.9, 11.0}},
    {"1",
     {"Picture64", "Picture28", "Picture29", "Picture30", "Picture31", "Picture32", "Picture33",
      "Picture34", "Picture35"},
     {400, 400, 430, 460, 500, 530, 560, 610, 630},
     {11.4, 11.5, 11.7, 11.9, 12.0, 12.1, 12.2, 12.3, 12.4}},
    {"0",
     {"Picture35", "Picture62", "Picture74", "Picture75", "Picture66", "Picture73", "Picture67",
      "Picture65", "Picture72"},
     {720, 730, 740, 750, 765, 770, 775, 770, 775},
     {12.2, 12.4, 12.5, 12.6, 12.7, 12.8, 12.9, 13.0, 13.1}},
};

// Rival k comes with the quarter-mile rival k's points and five horsepower a difficulty level on
// its base, and a pull of its base plus the difficulty.
TEST(SeriesOpponent, EveryRowOfEveryLevel) {
    for (const Row& row : kTable) {
        for (int k = 1; k <= 9; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            GameState state;
            state.series.seriesDivision = row.level;
            state.difficulty = 2;
            state.league.divisionRivalPoints[i] = 3;
            state.series.seriesRivalPoints[i] = 7;  // the series' own points do not count
            ScriptedRandom random{ScriptedRandom::rFor(k, 1, 9)};
            drawSeriesOpponent(state, random);
            const NextRival& next = state.series.nextSeriesRival;
            SCOPED_TRACE(std::string(row.level) + " k=" + std::to_string(k));
            EXPECT_EQ(next.car, carByPicture(row.bodies[i]));
            EXPECT_NE(next.car, nullptr);
            EXPECT_EQ(next.horsePower, row.horsePower[i] + 3 + 10);
            EXPECT_NEAR(next.gearRatio, row.pull[i] + 2, 1e-9);
            EXPECT_EQ(random.remaining(), 0u);
        }
    }
}

TEST(SeriesOpponent, APrizeForEveryLevel) {
    EXPECT_EQ(seriesPrize("4"), 200);
    EXPECT_EQ(seriesPrize("3"), 400);
    EXPECT_EQ(seriesPrize("2"), 800);
    EXPECT_EQ(seriesPrize("1"), 1200);
    EXPECT_EQ(seriesPrize("0"), 2000);
    // Below the fourth level the prize is half the fourth's.
    EXPECT_EQ(seriesPrize("5"), 100);
}

// The level a relegation from "4" leads to races too: mopeds, karts and an old Renault, as its
// rivals' names say, each slower than the slowest of "4" and weaker in pull.
TEST(SeriesOpponent, TheLevelBelowTheFourthHasOpponentsOfItsOwn) {
    const auto& five = seriesRivals("5");
    const auto& four = seriesRivals("4");
    const std::array<const char*, 9> bodies = {"Mopoauto", "Mopo",  "Mopoauto", "Mopo",     "Murre",
                                               "Murre",    "Murre", "Murre",    "Picture71"};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(five[i].body, bodies[i]) << i + 1;
        EXPECT_NE(carByPicture(five[i].body), nullptr) << i + 1;
        EXPECT_LT(five[i].horsePower, four[0].horsePower) << i + 1;
        EXPECT_LT(five[i].pull, four[i].pull) << i + 1;
    }
    GameState state;
    state.series.seriesDivision = "5";
    state.difficulty = 0;
    const NextRival before = state.series.nextSeriesRival;
    ScriptedRandom random{ScriptedRandom::rFor(9, 1, 9)};
    drawSeriesOpponent(state, random);
    EXPECT_NE(state.series.nextSeriesRival.car, before.car);
    EXPECT_EQ(state.series.nextSeriesRival.car, carByPicture("Picture71"));
    EXPECT_EQ(state.series.nextSeriesRival.horsePower, 52);
    EXPECT_DOUBLE_EQ(state.series.nextSeriesRival.gearRatio, 3.0);
}

}  // namespace
}  // namespace vimmari
