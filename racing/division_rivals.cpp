/*
 * Keeps the fixed rival tables of the division league and draws the next league opponent from
 * them. divisionRivals matches the division string against six names and gives the fifth
 * division's table for any other string. drawDivisionOpponent picks one of the nine rows at
 * random. It then adds that row's points from the league state and the difficulty, and writes the
 * result into nextDivisionRival.
 */
#include "racing/division_rivals.h"

#include <cstddef>

#include "cars/catalogue.h"
#include "state/game_state.h"

namespace vimmari {

// The tables are static constexpr, so the returned reference stays valid for the whole program.
// Some tables use the same body picture in more than one row.
const std::array<DivisionRival, 9>& divisionRivals(std::string_view division) {
    using Row = std::array<DivisionRival, 9>;
    static constexpr Row kFive = {{{"Picture71", 60, 3.4},
                                   {"Picture2", 65, 3.5},
                                   {"Picture3", 70, 3.6},
                                   {"Picture4", 75, 3.7},
                                   {"Picture5", 80, 3.8},
                                   {"Picture6", 90, 3.9},
                                   {"Picture7", 100, 4.0},
                                   {"Picture1", 110, 4.1},
                                   {"Picture83", 120, 4.2}}};
    static constexpr Row kFour = {{{"Picture8", 125, 3.5},
                                   {"Picture76", 130, 3.6},
                                   {"Picture11", 140, 3.7},
                                   {"Picture10", 150, 3.8},
                                   {"Picture12", 160, 3.9},
                                   {"Picture82", 170, 4.3},
                                   {"Picture80", 180, 4.6},
                                   {"Picture14", 190, 4.9},
                                   {"Picture15", 200, 5.3}}};
    static constexpr Row kThree = {{{"Picture63", 210, 5.6},
                                    {"Picture13", 220, 5.9},
                                    {"Picture21", 230, 6.3},
                                    {"Picture19", 240, 6.6},
                                    {"Picture20", 250, 6.9},
                                    {"Picture18", 260, 7.3},
                                    {"Picture22", 270, 7.6},
                                    {"Picture16", 280, 7.9},
                                    {"Picture17", 290, 8.3}}};
    static constexpr Row kTwo = {{{"Picture77", 300, 8.6},
                                  {"Picture23", 310, 8.9},
                                  {"Picture30", 320, 9.3},
                                  {"Picture26", 330, 9.6},
                                  {"Picture27", 340, 9.9},
                                  {"Picture64", 350, 10.3},
                                  {"Picture24", 360, 10.6},
                                  {"Picture66", 370, 10.9},
                                  {"Picture25", 400, 11.0}}};
    static constexpr Row kOne = {{{"Picture33", 430, 11.4},
                                  {"Picture85", 450, 11.5},
                                  {"Picture28", 480, 11.7},
                                  {"Picture84", 500, 11.9},
                                  {"Picture29", 530, 12.0},
                                  {"Picture31", 550, 12.1},
                                  {"Picture79", 580, 12.2},
                                  {"Picture75", 610, 12.3},
                                  {"Picture74", 630, 12.4}}};
    static constexpr Row kFunny = {{{"Picture74", 640, 12.0},
                                    {"Picture32", 645, 12.1},
                                    {"Picture34", 650, 12.2},
                                    {"Picture35", 660, 12.3},
                                    {"Picture62", 670, 12.4},
                                    {"Picture65", 675, 12.5},
                                    {"Picture67", 670, 12.6},
                                    {"Picture73", 680, 12.7},
                                    {"Picture72", 690, 12.8}}};
    static constexpr Row kTopFuel = {{{"Picture36", 710, 12.5},
                                      {"Picture68", 720, 12.6},
                                      {"Picture69", 730, 12.7},
                                      {"Picture70", 740, 12.8},
                                      {"Picture36", 745, 12.9},
                                      {"Picture68", 750, 13.0},
                                      {"Picture69", 755, 13.1},
                                      {"Picture70", 760, 13.2},
                                      {"Picture70", 765, 13.3}}};
    if (division == "4")
        return kFour;
    if (division == "3")
        return kThree;
    if (division == "2")
        return kTwo;
    if (division == "1")
        return kOne;
    if (division == "Funny")
        return kFunny;
    if (division == "TopFuel")
        return kTopFuel;
    // Any unmatched string, including an empty one, falls through to this table.
    return kFive;
}

void drawDivisionOpponent(GameState& state, Random& random) {
    // The same k - 1 indexes both the rival row and divisionRivalPoints, so each rival carries the
    // points of its own slot.
    const int k = random.uniform(1, 9);
    const DivisionRival& rival =
        divisionRivals(state.league.division)[static_cast<std::size_t>(k - 1)];
    NextRival& next = state.league.nextDivisionRival;
    // The body comes from the catalogue by the row's picture name.
    next.car = carByPicture(rival.body);
    // For example, with k = 3 in the fifth division the row gives 70 hp and a ratio of 3.6. With
    // 10 points in slot 2 and difficulty 2, the horsepower becomes 70 + 10 + 2 * 5 = 90 and the
    // ratio 5.6.
    next.horsePower =
        rival.horsePower + state.league.divisionRivalPoints[static_cast<std::size_t>(k - 1)];
    // The difficulty is added to the gear ratio as it stands, a whole step of ratio for each
    // level.
    next.gearRatio = rival.gearRatio + state.difficulty;
    next.horsePower = next.horsePower + state.difficulty * 5;
}

}  // namespace vimmari
