/*
 * Checks which catalogue cars the shop offers for a given game state. The cars come from several
 * sources: a fixed always-shown group, cars whose year threshold has passed, and cars unlocked by
 * trophies, league division, completed levels or a code. It also checks that unlocks recorded by
 * updateShopVisibility persist. The helpers turn the catalogue into sets of picture names, either
 * as isShownInShop decides or as each car's shopVisibility bits declare. Every expectation
 * therefore compares whole sets, and a stray or missing car is reported by name.
 */
#include "cars/shop_visibility.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cars/catalogue.h"

namespace vimmari {
namespace {

// Collects the picture name of every catalogue car that isShownInShop accepts for this state; the
// set makes the comparison independent of catalogue order.
std::set<std::string> shownCars(const GameState& state) {
    std::set<std::string> shown;
    for (const CarModel& car : catalogue()) {
        if (isShownInShop(car, state)) {
            shown.emplace(car.pictureControl);
        }
    }
    return shown;
}

// Keeps cars whose shopVisibility shares at least one bit with rules. A mask of several year bits
// yields the union of those years' cars, and a mask of 0 yields an empty set.
std::set<std::string> carsWith(unsigned rules) {
    std::set<std::string> cars;
    for (const CarModel& car : catalogue()) {
        if (car.shopVisibility & rules) {
            cars.emplace(car.pictureControl);
        }
    }
    return cars;
}

// a is taken by value so the caller's set stays untouched; names present in both sets are kept
// once.
std::set<std::string> unite(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The twelve cars with the show::always bit. Every other expectation adds to this group, because
// these cars are on sale in any state.
const std::set<std::string> kAlways = {"Picture45", "Picture50",  "Picture53",  "Picture49",
                                       "Picture56", "Picture100", "Picture101", "Picture102",
                                       "Picture96", "Picture97",  "Picture98",  "Picture99"};

TEST(ShopVisibility, TheAlwaysColumnIsTheTwelveEverydayCars) {
    EXPECT_EQ(carsWith(show::always), kAlways);
}

TEST(ShopVisibility, BeforeTheSixtiesOnlyTheEverydayCars) {
    GameState state;
    state.calendar.year = 1950;
    EXPECT_EQ(shownCars(state), kAlways);
}

// A year paired with the year-rule bits that should have taken effect by then; 0 means none yet.
struct YearCase {
    int year;
    unsigned rules;
};

class ShopByYear : public ::testing::TestWithParam<YearCase> {};

TEST_P(ShopByYear, ShowsTheCarsOfEveryPassedThreshold) {
    GameState state;
    state.calendar.year = GetParam().year;
    EXPECT_EQ(shownCars(state), unite(kAlways, carsWith(GetParam().rules)));
}

// Each decade's cars appear from its first year. 1959 adds nothing, 1969 still stops at the 1960
// bit, 1975 adds the 1970 bit, and from 1990 on show::anyYear is expected.
INSTANTIATE_TEST_SUITE_P(
    Years, ShopByYear,
    ::testing::Values(YearCase{1959, 0}, YearCase{1960, show::year1960},
                      YearCase{1969, show::year1960},
                      YearCase{1975, show::year1960 | show::year1970},
                      YearCase{1980, show::year1960 | show::year1970 | show::year1980},
                      YearCase{1990, show::anyYear}, YearCase{2005, show::anyYear}));

TEST(ShopVisibility, NineteenNinetyShowsEveryYearRuledCarAndNothingLocked) {
    GameState state;
    state.calendar.year = 1990;
    const auto shown = shownCars(state);
    for (const char* locked : {"Picture62", "Picture67", "Picture70", "Picture74", "Picture57",
                               "Mopoauto", "Mopo", "Picture33", "Murre", "Picture35"}) {
        EXPECT_EQ(shown.count(locked), 0u) << locked;
    }
    // The size check also requires that no always car carries a year bit, since the two counts are
    // added without removing any overlap.
    EXPECT_EQ(shown.size(), kAlways.size() + carsWith(show::anyYear).size());
}

TEST(ShopVisibility, FinnishChampionshipUnlocksItsCarsButNotTheChallengerEarlyNorTheManta) {
    GameState state;
    // Year 1950 keeps year-ruled cars out, so the six extra cars can come only from the won
    // trophy.
    state.trophies[Trophy::smpokaali] = {.won = true, .shown = true};
    state.calendar.year = 1950;
    const std::set<std::string> smCars = {"Picture35", "Picture62", "Picture65",
                                          "Picture72", "Picture73", "Picture88"};
    EXPECT_EQ(shownCars(state), unite(kAlways, smCars));

    state.calendar.year = 1960;
    const auto shown = shownCars(state);
    EXPECT_EQ(shown.count("Picture66"), 1u);  // by its year
    EXPECT_EQ(shown.count("Picture67"), 0u);  // an opponent's body only
}

TEST(ShopVisibility, ATrophyOnTheShelfButNotWonUnlocksNothing) {
    GameState state;
    state.calendar.year = 1950;
    // Being shown without being won must unlock nothing, for either trophy.
    state.trophies[Trophy::smpokaali] = {.won = false, .shown = true};
    state.trophies[Trophy::MMPokaali] = {.won = false, .shown = true};
    EXPECT_EQ(shownCars(state), kAlways);
}

// A labelled change to a 1950 state and the cars it should add to kAlways; what names the failing
// case in the output.
struct UnlockCase {
    const char* what;
    void (*apply)(GameState&);
    std::set<std::string> cars;
};

class ShopUnlocks : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(ShopUnlocks, ShowTheirCars) {
    GameState state;
    state.calendar.year = 1950;
    GetParam().apply(state);
    EXPECT_EQ(shownCars(state), unite(kAlways, GetParam().cars)) << GetParam().what;
}

// The division is matched by name, so "Funny" adds no car. A single completed level is enough for
// the continued group.
INSTANTIATE_TEST_SUITE_P(
    Progress, ShopUnlocks,
    ::testing::Values(
        UnlockCase{"TopFuel",
                   [](GameState& s) { s.league.division = "TopFuel"; },
                   {"Picture36", "Picture70", "Picture68", "Picture69"}},
        UnlockCase{"continued",
                   [](GameState& s) { s.completedLevels = 1; },
                   {"Picture35", "Picture74", "Picture75"}},
        UnlockCase{"world champion",
                   [](GameState& s) { s.trophies[Trophy::MMPokaali].won = true; },
                   {"Picture57", "Picture58", "Picture59"}},
        UnlockCase{"small cars",
                   [](GameState& s) { s.trophies[Trophy::Pikkupokaali].won = true; },
                   {"Mopoauto"}},
        UnlockCase{"Funny is not TopFuel", [](GameState& s) { s.league.division = "Funny"; }, {}}));

TEST(ShopVisibility, UnlockedCarsStayOnSaleWhenTheReasonIsGone) {
    GameState state;
    state.calendar.year = 1990;
    state.trophies[Trophy::MMPokaali].won = true;
    // updateShopVisibility records the cars unlocked at this moment, so they survive after the
    // trophy and the year are taken away, while year-ruled cars are judged again from the current
    // year.
    updateShopVisibility(state);

    // A new career in the same run takes the trophy and the year away.
    state.trophies[Trophy::MMPokaali].won = false;
    state.calendar.year = 1960;
    const auto shown = shownCars(state);
    EXPECT_EQ(shown.count("Picture57"), 1u);
    EXPECT_EQ(shown.count("Picture38"), 0u);  // year-ruled cars follow the year again
}

TEST(ShopVisibility, ACodeUnlocksACarUntilTheProgramEnds) {
    GameState state;
    state.calendar.year = 1950;
    unlockInShop(state, *carByPicture("Mopo"));
    // A second updateShopVisibility must neither drop nor duplicate the code-unlocked car.
    updateShopVisibility(state);
    updateShopVisibility(state);
    EXPECT_EQ(shownCars(state), unite(kAlways, {"Mopo"}));

    // A code cannot put a year-ruled or never-sold car on sale against its rule.
    unlockInShop(state, *carByPicture("Picture67"));
    unlockInShop(state, *carByPicture("Picture38"));
    // isShownInShop still applies each car's own rule, so neither car appears in 1950 despite the
    // unlock.
    EXPECT_FALSE(isShownInShop(*carByPicture("Picture67"), state));
    EXPECT_FALSE(isShownInShop(*carByPicture("Picture38"), state));
}

}  // namespace
}  // namespace vimmari
