/*
 * Picks the opponent of the next 1000 m long race from five fixed rows of nine rivals, one row per
 * level, and gives each level's prize. seriesRivals and seriesPrize match the level text the same
 * way: "4" down to "0" are named, and every other text falls to the lowest row and prize.
 * drawSeriesOpponent reads the series level from the state, takes one rival of that row, and
 * writes the state's next rival with the league's rival points and the difficulty added.
 */
#include "racing/series_rivals.h"

#include <cstddef>

#include "cars/catalogue.h"
#include "state/game_state.h"

namespace vimmari {

namespace {

using Row = std::array<SeriesRival, 9>;

// Each entry is a catalogue picture for carByPicture, a base horsepower and a base pull. Its
// position, 0 to 8, is also the index into the league's rival points.
constexpr Row kFour = {{{"Picture2", 55, 2.6},
                        {"Picture3", 60, 2.9},
                        {"Picture4", 70, 3.3},
                        {"Picture5", 80, 3.6},
                        {"Picture6", 90, 3.9},
                        {"Picture1", 100, 4.3},
                        {"Picture7", 110, 4.6},
                        {"Picture8", 120, 4.9},
                        {"Picture9", 130, 5.3}}};
constexpr Row kThree = {{{"Picture10", 140, 5.6},
                         {"Picture11", 150, 5.9},
                         {"Picture12", 160, 6.3},
                         {"Picture13", 200, 5.0},
                         {"Picture14", 180, 6.9},
                         {"Picture15", 190, 7.3},
                         {"Picture16", 230, 6.5},
                         {"Picture17", 240, 6.1},
                         {"Picture18", 200, 8.3}}};
constexpr Row kTwo = {{{"Picture19", 250, 8.6},
                       {"Picture20", 270, 8.9},
                       {"Picture21", 350, 8.3},
                       {"Picture22", 350, 8.0},
                       {"Picture23", 310, 9.9},
                       {"Picture24", 320, 10.3},
                       {"Picture25", 335, 10.6},
                       {"Picture26", 350, 10.9},
                       {"Picture27", 380, 11.0}}};
constexpr Row kOne = {{{"Picture64", 400, 11.4},
                       {"Picture28", 400, 11.5},
                       {"Picture29", 430, 11.7},
                       {"Picture30", 460, 11.9},
                       {"Picture31", 500, 12.0},
                       {"Picture32", 530, 12.1},
                       {"Picture33", 560, 12.2},
                       {"Picture34", 610, 12.3},
                       {"Picture35", 630, 12.4}}};
constexpr Row kZero = {{{"Picture35", 720, 12.2},
                        {"Picture62", 730, 12.4},
                        {"Picture74", 740, 12.5},
                        {"Picture75", 750, 12.6},
                        {"Picture66", 765, 12.7},
                        {"Picture73", 770, 12.8},
                        {"Picture67", 775, 12.9},
                        {"Picture65", 770, 13.0},
                        {"Picture72", 775, 13.1}}};
// Below the fourth level the series is raced on mopeds, moped cars, karts (a lawn tractor does for
// one) and one old Renault, matching the rivals' names; slower than the fourth level's, so that a
// relegated player with a weak car still has a race to win back the way up.
constexpr Row kFive = {{{"Mopoauto", 35, 2.0},
                        {"Mopo", 38, 2.2},
                        {"Mopoauto", 40, 2.3},
                        {"Mopo", 42, 2.4},
                        {"Murre", 44, 2.5},
                        {"Murre", 46, 2.6},
                        {"Murre", 48, 2.7},
                        {"Murre", 50, 2.8},
                        {"Picture71", 52, 3.0}}};

}  // namespace

// Returns a reference into constant storage, so it stays valid for the whole program. A level such
// as "6" or "A" gets the moped row.
const std::array<SeriesRival, 9>& seriesRivals(std::string_view level) {
    if (level == "4")
        return kFour;
    if (level == "3")
        return kThree;
    if (level == "2")
        return kTwo;
    if (level == "1")
        return kOne;
    if (level == "0")
        return kZero;
    return kFive;
}

// Matches the same level texts as seriesRivals, so any level given the moped row also gets the 100
// mk prize.
int seriesPrize(std::string_view level) {
    if (level == "4")
        return 200;
    if (level == "3")
        return 400;
    if (level == "2")
        return 800;
    if (level == "1")
        return 1200;
    if (level == "0")
        return 2000;
    return 100;
}

void drawSeriesOpponent(GameState& state, Random& random) {
    // k is the rival's number on the level; index shifts it to the 0-based slot of both the rival
    // row and the league points.
    const int k = random.uniform(1, 9);
    const auto index = static_cast<std::size_t>(k - 1);
    const SeriesRival& rival = seriesRivals(state.series.seriesDivision)[index];
    NextRival& next = state.series.nextSeriesRival;
    next.car = carByPicture(rival.body);
    // The quarter-mile rival of the same number lends its points to the long-race car.
    next.horsePower = rival.horsePower + state.league.divisionRivalPoints[index];
    // The pull becomes the car's gear ratio: with difficulty 2, rival 4 of level "3" (pull 5.0)
    // gets 7.0.
    next.gearRatio = rival.pull + state.difficulty;
    // This must follow the assignment it builds on. For that rival (200 hp) with 10 league points
    // and difficulty 2: 200 + 10 = 210, then 210 + 2 × 5 = 220.
    next.horsePower = next.horsePower + state.difficulty * 5;
}

}  // namespace vimmari
