// The division opponents: every cell of the seven tables, drawn as the race close draws them.

#include "racing/division_rivals.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cars/catalogue.h"
#include "state/game_state.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

// One cell of a division's table: the picture name the catalogue finds the body by, and the base
// horsepower and gear ratio that the draw then raises.
struct Rival {
    const char* body;
    int hp;
    double ratio;
};

// The name must match what drawDivisionOpponent reads from state.league.division, and the nine
// rivals stand in the order of the draw's 1 to 9.
struct Division {
    const char* name;
    std::array<Rival, 9> rivals;
};

// The tables, rival 1 to 9 of each division.
const Division kTables[] = {
    {"5",
     {{{"Picture71", 60, 3.4},
       {"Picture2", 65, 3.5},
       {"Picture3", 70, 3.6},
       {"Picture4", 75, 3.7},
       {"Picture5", 80, 3.8},
       {"Picture6", 90, 3.9},
       {"Picture7", 100, 4.0},
       {"Picture1", 110, 4.1},
       {"Picture83", 120, 4.2}}}},
    {"4",
     {{{"Picture8", 125, 3.5},
       {"Picture76", 130, 3.6},
       {"Picture11", 140, 3.7},
       {"Picture10", 150, 3.8},
       {"Picture12", 160, 3.9},
       {"Picture82", 170, 4.3},
       {"Picture80", 180, 4.6},
       {"Picture14", 190, 4.9},
       {"Picture15", 200, 5.3}}}},
    {"3",
     {{{"Picture63", 210, 5.6},
       {"Picture13", 220, 5.9},
       {"Picture21", 230, 6.3},
       {"Picture19", 240, 6.6},
       {"Picture20", 250, 6.9},
       {"Picture18", 260, 7.3},
       {"Picture22", 270, 7.6},
       {"Picture16", 280, 7.9},
       {"Picture17", 290, 8.3}}}},
    {"2",
     {{{"Picture77", 300, 8.6},
       {"Picture23", 310, 8.9},
       {"Picture30", 320, 9.3},
       {"Picture26", 330, 9.6},
       {"Picture27", 340, 9.9},
       {"Picture64", 350, 10.3},
       {"Picture24", 360, 10.6},
       {"Picture66", 370, 10.9},
       {"Picture25", 400, 11.0}}}},
    {"1",
     {{{"Picture33", 430, 11.4},
       {"Picture85", 450, 11.5},
       {"Picture28", 480, 11.7},
       {"Picture84", 500, 11.9},
       {"Picture29", 530, 12.0},
       {"Picture31", 550, 12.1},
       {"Picture79", 580, 12.2},
       {"Picture75", 610, 12.3},
       {"Picture74", 630, 12.4}}}},
    {"Funny",
     {{{"Picture74", 640, 12.0},
       {"Picture32", 645, 12.1},
       {"Picture34", 650, 12.2},
       {"Picture35", 660, 12.3},
       {"Picture62", 670, 12.4},
       {"Picture65", 675, 12.5},
       {"Picture67", 670, 12.6},
       {"Picture73", 680, 12.7},
       {"Picture72", 690, 12.8}}}},
    {"TopFuel",
     {{{"Picture36", 710, 12.5},
       {"Picture68", 720, 12.6},
       {"Picture69", 730, 12.7},
       {"Picture70", 740, 12.8},
       {"Picture36", 745, 12.9},
       {"Picture68", 750, 13.0},
       {"Picture69", 755, 13.1},
       {"Picture70", 760, 13.2},
       {"Picture70", 765, 13.3}}}},
};

// Each draw k of 1..9 brings rival k with its base horsepower, its league points and five a
// level of difficulty, and its base ratio plus the difficulty.
TEST(DivisionOpponent, EveryRivalOfEveryDivisionComesAsItsTableSays) {
    // Each of the 63 cells gets its own fresh state and script, so one draw cannot leave anything
    // behind for the next.
    for (const Division& d : kTables) {
        for (int k = 1; k <= 9; ++k) {
            // The draw counts from 1 and the array from 0, so draw k reads cell k - 1.
            const Rival& r = d.rivals[static_cast<std::size_t>(k - 1)];
            GameState state;
            // Difficulty 2 makes both expected raises below: five times 2 is 10 horsepower, and
            // the ratio goes up by 2.
            state.difficulty = 2;
            state.league.division = d.name;
            // Rival k's points are k, so the horsepower shows both the cell and its points. For
            // division "5", rival 1: 60 + 1 + 10 = 71 hp and 3.4 + 2 = 5.4.
            state.league.divisionRivalPoints = {1, 2, 3, 4, 5, 6, 7, 8, 9};
            testing::ScriptedRandom random;
            // This is the only value in the script, so the opponent draw takes exactly one number,
            // scripted to come out as k on 1..9.
            random.push(testing::ScriptedRandom::rFor(k, 1, 9));
            drawDivisionOpponent(state, random);
            const NextRival& next = state.league.nextDivisionRival;
            // This label names the failing cell in each assertion's message.
            const std::string where = std::string(d.name) + " rival " + std::to_string(k);
            // A null car here stops the cell before its equality checks, so a missing body does
            // not pass as two nulls that match.
            ASSERT_NE(carByPicture(r.body), nullptr) << where;
            EXPECT_EQ(next.car, carByPicture(r.body)) << where;
            EXPECT_EQ(next.horsePower, r.hp + k + 10) << where;
            // The tolerance covers the double sums: 3.4 + 2 need not equal 5.4 exactly.
            EXPECT_NEAR(next.gearRatio, r.ratio + 2, 1e-9) << where;
        }
    }
}

}  // namespace
}  // namespace vimmari
