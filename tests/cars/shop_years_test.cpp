// The cars the shop shows in each year of a fresh career, from the catalogue's table of shown
// rules: a car marked with a year from that year on, a car marked always in every year.

#include <gtest/gtest.h>

#include <string>

#include "cars/catalogue.h"
#include "cars/shop_visibility.h"
#include "state/game_state.h"

namespace vimmari {
namespace {

// One car of the table: its picture name and the first year it is shown in.
struct Shown {
    const char* picture;
    int fromYear;  // 0 = always
};

// Every car of the table that a year rule or "always" shows.
const Shown kShown[] = {
    {"Picture38", 1990}, {"Picture39", 1980}, {"Picture71", 1970}, {"Picture46", 1980},
    {"Picture47", 1990}, {"Picture52", 1990}, {"Picture61", 1990}, {"Picture94", 1990},
    {"Picture87", 1980}, {"Picture91", 1960}, {"Picture89", 1970}, {"Picture86", 1990},
    {"Picture1", 1980},  {"Picture2", 1960},  {"Picture3", 1970},  {"Picture4", 1970},
    {"Picture5", 1980},  {"Picture6", 1980},  {"Picture7", 1980},  {"Picture8", 1980},
    {"Picture9", 1980},  {"Picture10", 1980}, {"Picture11", 1980}, {"Picture12", 1970},
    {"Picture13", 1980}, {"Picture14", 1980}, {"Picture15", 1980}, {"Picture16", 1960},
    {"Picture17", 1960}, {"Picture18", 1980}, {"Picture19", 1980}, {"Picture20", 1980},
    {"Picture21", 1960}, {"Picture22", 1970}, {"Picture23", 1980}, {"Picture24", 1980},
    {"Picture25", 1960}, {"Picture26", 1980}, {"Picture27", 1990}, {"Picture28", 1980},
    {"Picture29", 1990}, {"Picture30", 1990}, {"Picture31", 1990}, {"Picture79", 1990},
    {"Picture76", 1980}, {"Picture77", 1990}, {"Picture80", 1980}, {"Picture82", 1980},
    {"Picture90", 1960}, {"Picture92", 1980}, {"Picture93", 1990}, {"Picture64", 1990},
    {"Picture63", 1980}, {"Picture83", 1970}, {"Picture84", 1990}, {"Picture85", 1960},
    {"Picture32", 1970}, {"Picture34", 1970}, {"Picture66", 1960}, {"Picture40", 1970},
    {"Picture41", 1960}, {"Picture44", 1970}, {"Picture45", 0},    {"Picture37", 1980},
    {"Picture43", 1980}, {"Picture60", 1970}, {"Picture42", 1980}, {"Picture50", 0},
    {"Picture54", 1970}, {"Picture48", 1990}, {"Picture53", 0},    {"Picture49", 0},
    {"Picture55", 1970}, {"Picture78", 1990}, {"Picture56", 0},    {"Picture51", 1990},
    {"Picture81", 1970}, {"Picture95", 1980}, {"Picture100", 0},   {"Picture101", 0},
    {"Picture102", 0},   {"Picture96", 0},    {"Picture97", 0},    {"Picture98", 0},
    {"Picture99", 0},
};

// Each year starts from a new GameState and runs updateShopVisibility before shownInShop is read,
// so nothing recorded in an earlier year carries over.
TEST(ShopYears, EachCarIsShownFromItsYearOnAndTheAlwaysCarsInEveryYear) {
    // Each decade is tested at its first and last year to catch an off-by-one threshold. For
    // example, Picture91 (1960) must be hidden in 1959 and shown in 1960, and Picture38 (1990)
    // hidden through 1989.
    for (int year : {1950, 1959, 1960, 1969, 1970, 1979, 1980, 1989, 1990, 1999}) {
        GameState state;
        state.calendar.year = year;
        updateShopVisibility(state);
        for (const Shown& s : kShown) {
            const CarModel* car = carByPicture(s.picture);
            // The assert stops the test before a picture missing from the catalogue would be
            // dereferenced.
            ASSERT_NE(car, nullptr) << s.picture;
            // An always car (fromYear 0) is expected in every year, and any other car only once
            // year reaches fromYear. Picture71 (1970) thus gives false in 1969 and true in 1970.
            EXPECT_EQ(shownInShop(state, *car), s.fromYear == 0 || year >= s.fromYear)
                << s.picture << " in " << year;
        }
    }
}

}  // namespace
}  // namespace vimmari
