/*
 * These tests check the parts shop: which part lists are offered and when each is enabled, what
 * opening the shop does to the car and the stock, how a pick for sale and a pick from stock
 * replace each other, the resale offer draw, and closing with its rumour and sound. Tests built on
 * PartsShopTest share its state, dialogs, sound and random objects. The offer test builds its own
 * ScriptedRandom, so it needs no game state.
 */
#include "tuning/parts_shop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tuning/parts_shop_fixture.h"

namespace vimmari {
namespace {

using testing::PartsShopTest;
using testing::ScriptedRandom;
using testing::watched;
using Items = std::vector<std::string>;

// Linear search for an exact match; the string_view is compared with each std::string element.
bool has(const Items& items, std::string_view code) {
    return std::find(items.begin(), items.end(), code) != items.end();
}

// The test fixes the row order: row 0 of partsOffered feeds engines, then heads, carburettors,
// gearboxes, turbos and intercoolers in turn, each list taken whole and in order.
TEST_F(PartsShopTest, TheCarsOwnListsComeFromItsOfferedParts) {
    state.partsOffered = {{"1.6s-4", "1.8s-4"}, {"vakio kansi"}, {"vakio kaasari"},
                          {"4-v", "5-v"},       {"Twinturbo"},   {"Iso cooler"}};
    EXPECT_EQ(forSaleList(state, PartCategory::engines).items, (Items{"1.6s-4", "1.8s-4"}));
    EXPECT_EQ(forSaleList(state, PartCategory::heads).items, (Items{"vakio kansi"}));
    EXPECT_EQ(forSaleList(state, PartCategory::carburettors).items, (Items{"vakio kaasari"}));
    EXPECT_EQ(forSaleList(state, PartCategory::gearboxes).items, (Items{"4-v", "5-v"}));
    EXPECT_EQ(forSaleList(state, PartCategory::turbos).items, (Items{"Twinturbo"}));
    EXPECT_EQ(forSaleList(state, PartCategory::intercoolers).items, (Items{"Iso cooler"}));
}

// These categories do not depend on the car. Exhaust pipes and tyres are checked only by count, so
// their order and names are not tested here.
TEST_F(PartsShopTest, TheOtherListsHoldTheWholeTableInOrder) {
    EXPECT_EQ(forSaleList(state, PartCategory::rearAxles).items,
              (Items{"vakio perä", "pitkävälitteinen", "lyhytvälitteinen", "superlyhyt"}));
    EXPECT_EQ(forSaleList(state, PartCategory::intakeManifolds).items,
              (Items{"vakio imusarja", "imusarja tuplille", "turbon imusarja", "ruiskun imusarja",
                     "ruiskuturbon imusarja"}));
    EXPECT_EQ(forSaleList(state, PartCategory::chassis).items,
              (Items{"vakio alusta", "40 mm alusta", "60 mm alusta", "80 mm alusta",
                     "Konin säädettävä"}));
    EXPECT_EQ(forSaleList(state, PartCategory::exhaustPipes).items.size(), 9u);
    EXPECT_EQ(forSaleList(state, PartCategory::tyres).items.size(), 18u);
}

// Earned camshafts are appended after the six base ones in the fixed order 320, 350, 400. Division
// "1", "Funny" and "TopFuel" give the 320, a won smpokaali gives the 350, and any completed level
// gives the 400 plus the rally headers and the 12´ carbon rims.
TEST_F(PartsShopTest, EarnedPartsJoinTheListsInTheirPlaces) {
    struct Case {
        const char* name;
        std::string division;
        bool championship;
        int completedLevels;
        Items camshafts;
        bool rallyHeaders;
        bool carbonTwelves;
    };
    const Items base = {"vakio nokka",      "180 nokka",        "200 nokka",
                        "230 sports nokka", "260 sports nokka", "290 ralli nokka"};
    // Builds an expected list as the base followed by the given extras, so each case states only
    // what it earned.
    auto with = [&](std::initializer_list<const char*> extra) {
        Items items = base;
        items.insert(items.end(), extra.begin(), extra.end());
        return items;
    };
    const Case cases[] = {
        {"division 2", "2", false, 0, base, false, false},
        {"division 1", "1", false, 0, with({"320 ralli nokka"}), false, false},
        {"Funny", "Funny", false, 0, with({"320 ralli nokka"}), false, false},
        {"TopFuel", "TopFuel", false, 0, with({"320 ralli nokka"}), false, false},
        {"champion in 3", "3", true, 0, with({"350 ralli nokka"}), false, false},
        {"carried on", "5", false, 1, with({"400 super nokka"}), true, true},
        {"everything", "1", true, 2,
         with({"320 ralli nokka", "350 ralli nokka", "400 super nokka"}), true, true},
    };
    // State carries over between cases, so each case sets all three inputs that the earned parts
    // depend on.
    for (const Case& c : cases) {
        state.league.division = c.division;
        state.trophies[Trophy::smpokaali].won = c.championship;
        state.completedLevels = c.completedLevels;
        EXPECT_EQ(forSaleList(state, PartCategory::camshafts).items, c.camshafts) << c.name;
        const Items manifolds = forSaleList(state, PartCategory::exhaustManifolds).items;
        EXPECT_EQ(manifolds.size(), c.rallyHeaders ? 7u : 6u) << c.name;
        EXPECT_EQ(has(manifolds, "Ralli Peltisarja"), c.rallyHeaders) << c.name;
        const Items rims = forSaleList(state, PartCategory::rims).items;
        // ASSERT rather than EXPECT, so a short list stops the case before rims[9] is read.
        ASSERT_EQ(rims.size(), c.carbonTwelves ? 14u : 13u) << c.name;
        EXPECT_EQ(rims[8], "17´-Aluvanteet") << c.name;
        // The 12´ carbon rim takes index 9, right after the 17´ alloys. Without it, the 13´ carbon
        // rim sits there, giving 14 rims against 13.
        EXPECT_EQ(rims[9], c.carbonTwelves ? "12´-Hiilikuitu" : "13´-Hiilikuitu") << c.name;
    }
}

// The cases sit on both edges of each year limit: turbos open from 1975 and intercoolers from
// 1977. Rear axles follow the flag alone, and engines are always enabled.
TEST_F(PartsShopTest, TurbosFrom1975CoolersFrom1977AndAxlesForRearDrive) {
    struct Case {
        int year;
        bool rearAxleChoice;
        bool turbos;
        bool coolers;
    };
    const Case cases[] = {
        {1974, true, false, false},
        {1975, true, true, false},
        {1976, false, true, false},
        {1977, false, true, true},
    };
    for (const Case& c : cases) {
        state.calendar.year = c.year;
        state.rearAxleChoiceEnabled = c.rearAxleChoice;
        EXPECT_EQ(forSaleList(state, PartCategory::turbos).enabled, c.turbos) << c.year;
        EXPECT_EQ(forSaleList(state, PartCategory::intercoolers).enabled, c.coolers) << c.year;
        EXPECT_EQ(forSaleList(state, PartCategory::rearAxles).enabled, c.rearAxleChoice) << c.year;
        EXPECT_TRUE(forSaleList(state, PartCategory::engines).enabled) << c.year;
        // A disabled list still holds the car's parts.
        EXPECT_FALSE(forSaleList(state, PartCategory::turbos).items.empty()) << c.year;
    }
}

TEST_F(PartsShopTest, OpeningWithNoCarAndNoStockIsRefused) {
    state.car.ownedCar = nullptr;
    // Snapshot of the watched state, compared afterwards to show that a refused opening changes
    // nothing.
    const std::string before = watched(state);
    EXPECT_FALSE(openPartsShop(state, dialogs));
    EXPECT_EQ(dialogs.messages, (Items{"Sinulla ei ole autoa eikä varastossa osia..."}));
    EXPECT_EQ(watched(state), before);

    dialogs.messages.clear();
    state.partsStore = {"Kissanpentuja"};
    // Any stock item is enough to open the shop without a car, and no message is shown.
    EXPECT_TRUE(openPartsShop(state, dialogs));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Opening takes off a turbo fitted before 1975 and an intercooler fitted before 1977. A part that
// stays is left as it was.
TEST_F(PartsShopTest, OpeningBeforeTheirYearsThrowsAFittedTurboAndCoolerAway) {
    struct Case {
        int year;
        bool turboStays;
        bool coolerStays;
    };
    for (const Case& c : {Case{1974, false, false}, Case{1975, true, false},
                          Case{1976, true, false}, Case{1977, true, true}}) {
        state.calendar.year = c.year;
        state.car.parts.turbo = "Garret 1";
        state.car.parts.intercooler = "Iso cooler";
        // An empty store lets the last check show that removed parts are dropped, not moved to
        // stock.
        state.partsStore.clear();
        ASSERT_TRUE(openPartsShop(state, dialogs));
        EXPECT_EQ(state.car.parts.turbo, c.turboStays ? "Garret 1" : "") << c.year;
        EXPECT_EQ(state.car.parts.intercooler, c.coolerStays ? "Iso cooler" : "") << c.year;
        EXPECT_TRUE(state.partsStore.empty()) << "thrown away, not stored: " << c.year;
    }
}

// A stock pick survives opening only while its row still holds the same item. Here the store
// shrinks to one row, so row 1 is gone and the pick resets to index -1, an empty selection and
// price 0.
TEST_F(PartsShopTest, OpeningLetsGoOfAStockPickWhoseRowChanged) {
    state.partsStore = {"4-v", "5-v"};
    pickFromStock(1);
    ASSERT_TRUE(openPartsShop(state, dialogs));
    EXPECT_EQ(state.partsShop.stockIndex, 1) << "the same row holds it still";

    state.partsStore = {"5-v"};  // the row went elsewhere meanwhile
    ASSERT_TRUE(openPartsShop(state, dialogs));
    EXPECT_EQ(state.partsShop.stockIndex, -1);
    EXPECT_EQ(state.partsShop.selection, "");
    EXPECT_EQ(state.partsShop.price, 0);
}

TEST_F(PartsShopTest, AForSalePickTakesTheShopPriceAndLetsTheStockPickGo) {
    state.partsStore = {"4-v"};
    pickFromStock(0);
    // Cleared so that only the sound of the next pick is checked.
    sound.calls.clear();
    // A pick for sale takes the shop's price for the item, 3000 here, and drops the earlier stock
    // pick.
    pickToBuy(PartCategory::turbos, "Garret 1");
    const PartsShopSelection& pick = state.partsShop;
    EXPECT_EQ(pick.selection, "Garret 1");
    EXPECT_EQ(pick.source, PickSource::forSale);
    EXPECT_EQ(pick.price, 3000);
    EXPECT_EQ(pick.selectedCategory, 7);
    EXPECT_EQ(pick.stockIndex, -1);
    EXPECT_EQ(sound.calls, (Items{"play menu 2"}));
}

TEST_F(PartsShopTest, AStockPickKeepsTheCategoryOfTheLastForSalePick) {
    state.partsStore = {"Pieni cooler", "16-v twincam"};
    pickToBuy(PartCategory::chassis, "40 mm alusta");
    sound.calls.clear();
    // Picking from stock leaves selectedCategory at 14, set by the chassis pick, while the price
    // becomes the stock item's 750.
    pickFromStock(1, 1);
    const PartsShopSelection& pick = state.partsShop;
    EXPECT_EQ(pick.selection, "16-v twincam");
    EXPECT_EQ(pick.source, PickSource::stock);
    EXPECT_EQ(pick.price, 750);
    EXPECT_EQ(pick.selectedCategory, 14);
    EXPECT_EQ(pick.stockIndex, 1);
    EXPECT_EQ(sound.calls, (Items{"play menu 2"}));
}

// Each scripted k in 1..3 gives base plus 50, 30 or 0. For example "1.0s-4" gives 150, 130, 100
// over a base of 100, and "vakio perä" gives 60, 40, 10. Fixed-price items such as
// "Paukkulaakerit" return the same value for every k.
TEST(PartsShopOffer, DrawsTheBonusOverTheBaseExceptForFixedPrices) {
    struct Case {
        const char* code;
        int k1;
        int k2;
        int k3;
    };
    const Case cases[] = {
        {"1.0s-4", 150, 130, 100},
        {"10.5v-12", 11050, 11030, 11000},
        {"vakio perä", 60, 40, 10},
        {"305 Pehmeäseos", 1250, 1230, 1200},
        {"Elokuva Renkaat", 0, 0, 0},
        {"Paukkulaakerit", 15, 15, 15},
        {"Kampikammion valo", 10, 10, 10},
        {"Nopat ja kuuset", 5, 5, 5},
        {"Kissanpentuja", 10, 10, 10},
        {"Tekomännät", 50, 30, 0},
        {"Auto hi-fi laitteet", 1050, 1030, 1000},
        {"Ralli ratti & penkki", 650, 630, 600},
        {"Sports mittaristo", 330, 310, 280},
        {"13´-Festivalvanteet", 50, 30, 0},
    };
    for (const Case& c : cases) {
        const int expected[] = {c.k1, c.k2, c.k3};
        for (int k = 1; k <= 3; ++k) {
            ScriptedRandom random{ScriptedRandom::rFor(k, 1, 3)};
            EXPECT_EQ(offeredResalePrice(c.code, random), expected[k - 1]) << c.code << " k " << k;
            // Zero remaining shows that exactly one draw is used, even when the price does not
            // depend on it.
            EXPECT_EQ(random.remaining(), 0u) << "one draw, fixed price or not: " << c.code;
        }
    }
}

TEST_F(PartsShopTest, ClosingSpreadsARumourOneTimeInSeven) {
    for (int draw = 1; draw <= 7; ++draw) {
        sound.calls.clear();
        // Scripts the closing draw to land on outcome draw of 1..7. Only outcome 1 yields a
        // rumour.
        random.push(ScriptedRandom::rFor(draw, 1, 7));
        const std::string rumour = closePartsShop(state, random, sound);
        EXPECT_EQ(rumour.empty(), draw != 1) << draw;
        // The closing sound plays on every draw, whether a rumour comes or not.
        EXPECT_EQ(sound.calls, (Items{"play menu 1"})) << draw;
    }
    // The team name is placed at each of its three spots in a fixed text.
    EXPECT_EQ(rumourText("Kaahari"),
              "Kaahari vaihtaa tekniikkaa. Talleissa liikkuu huhuja siitä, että Kaahari olisi "
              "vaihtamassa tekniikkaa tehokkaampaan. Muut tallit kuitenkin kertovat, että ei ole "
              "syytä huoleen pelätä että Kaahari olisi ylivoimainen tällä kaudella.");
}

// With effects switched off, neither the two picks nor closing make any sound call.
TEST_F(PartsShopTest, EffectsFollowTheSwitch) {
    state.sound.effects = false;
    state.partsStore = {"4-v"};
    pickToBuy(PartCategory::engines, "1.6s-4");
    pickFromStock(0);
    // Feeds closing its one draw, so the test does not run out of scripted values.
    random.push(0.5);
    closePartsShop(state, random, sound);
    EXPECT_TRUE(sound.calls.empty());
}

}  // namespace
}  // namespace vimmari
