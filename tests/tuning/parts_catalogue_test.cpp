/*
 * Checks the parts catalogue against a price table written out here. It covers each category's
 * parts in their for-sale order, tyre life and track width, exact-match code lookup, each
 * category's list, caption, label and slot in the game state, and the header-set and injection
 * tests. `kPriceList` is grouped by category and compared row by row with `partsOf`. Category
 * numbers 1 to `kPartCategoryCount` are turned into `PartCategory` values through `categoryOf`,
 * and the tests rely on that numbering matching the table's order.
 */
#include "tuning/parts_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vimmari {
namespace {

// One expected catalogue row. `category` is the plain number passed to `categoryOf`, `code` is the
// exact part code, and the two prices are compared with the catalogue's `shopPrice` and
// `resaleBase`.
struct Row {
    int category;
    const char* code;
    int shopPrice;
    int resaleBase;
};

// The shop's price list, category by category in the order of the for-sale lists.
const Row kPriceList[] = {
    // Category 1, engines
    {1, "1.0s-4", 300, 100},
    {1, "1.2s-4", 400, 200},
    {1, "1.3s-4", 500, 300},
    {1, "1.5s-4", 600, 400},
    {1, "1.6s-4", 700, 500},
    {1, "1.7s-4", 800, 600},
    {1, "1.8s-4", 1000, 800},
    {1, "2.0s-4", 1500, 1000},
    {1, "2.0s-5", 1600, 1300},
    {1, "2.0s-6", 1900, 1600},
    {1, "2.2s-4", 1850, 1750},
    {1, "2.2s-6", 2000, 1800},
    {1, "2.3s-6", 2300, 2100},
    {1, "2.5s-5", 2500, 2300},
    {1, "2.5s-6", 3000, 2700},
    {1, "2.5v-6", 3300, 3000},
    {1, "2.8s-6", 3600, 3300},
    {1, "3.0s-6", 4000, 3500},
    {1, "3.0v-6", 4300, 4000},
    {1, "3.5s-6", 4600, 4300},
    {1, "3.5v-6", 5000, 4600},
    {1, "3.8s-6", 5300, 5000},
    {1, "4.0v-6", 5600, 5300},
    {1, "4.2v-6", 6000, 5500},
    {1, "4.6v-8", 6300, 6000},
    {1, "5.0v-8", 6600, 6300},
    {1, "5.5v-8", 7000, 6500},
    {1, "5.8v-8", 7300, 7000},
    {1, "6.0v-8", 7600, 7300},
    {1, "7.0v-10", 8000, 7600},
    {1, "8.0v-10", 9000, 8500},
    {1, "10.0v-12", 10000, 9000},
    {1, "10.5v-12", 12000, 11000},
    // Category 2, heads
    {2, "vakio kansi", 100, 50},
    {2, "8-venttiilinen", 200, 100},
    {2, "10-venttiilinen", 300, 200},
    {2, "12-venttiilinen", 600, 300},
    {2, "16-v twincam", 800, 700},
    {2, "20-v twincam", 1000, 900},
    {2, "24-v twincam", 1500, 1300},
    {2, "32-v twincam", 2000, 1700},
    {2, "40-v twincam", 4000, 3000},
    {2, "48-v twincam", 5000, 4000},
    // Category 3, camshafts
    {3, "vakio nokka", 100, 40},
    {3, "180 nokka", 300, 100},
    {3, "200 nokka", 500, 300},
    {3, "230 sports nokka", 700, 500},
    {3, "260 sports nokka", 900, 700},
    {3, "290 ralli nokka", 1200, 900},
    {3, "320 ralli nokka", 1500, 1000},
    {3, "350 ralli nokka", 2000, 1500},
    {3, "400 super nokka", 3000, 2000},
    // Category 4, carburettors and injection
    {4, "vakio kaasari", 100, 20},
    {4, "30mm 1-k Ping", 150, 50},
    {4, "35mm 1-k Solex", 200, 80},
    {4, "40mm 1-k Vajert", 300, 100},
    {4, "45mm 1-k Weber", 400, 200},
    {4, "50mm 1-k Dellorto", 550, 300},
    {4, "30mm/30mm 2-k Solex", 500, 400},
    {4, "35mm/35mm 2-k Solex", 600, 500},
    {4, "38mm/38mm 2-k Weber", 700, 600},
    {4, "35mm/45mm 2-k Vajert", 800, 700},
    {4, "40mm/40mm 2-k Dellorto", 1000, 800},
    {4, "2x35mm Solexin tuplat", 1200, 900},
    {4, "2x45mm Weberin tuplat", 1400, 1000},
    {4, "2x50mm Dellorton tuplat", 1600, 1200},
    {4, "vakio ruisku", 2000, 1000},
    {4, "1-piste ruisku", 2300, 1800},
    {4, "2-piste ruisku", 2600, 2100},
    {4, "4-piste ruisku", 4000, 2500},
    {4, "Kisa viritys ruisku", 5000, 3000},
    // Category 5, gearboxes
    {5, "vakio laatikko", 100, 60},
    {5, "automaatti", 150, 80},
    {5, "3-v", 200, 100},
    {5, "4-v", 300, 200},
    {5, "4-v Getrac", 600, 300},
    {5, "5-v", 800, 400},
    {5, "5-v Getrac", 1000, 500},
    {5, "5-v Sports", 2000, 700},
    {5, "6-v", 1800, 1000},
    {5, "6-v Rally", 3000, 1500},
    // Category 6, rear axles
    {6, "vakio perä", 100, 10},
    {6, "pitkävälitteinen", 150, 50},
    {6, "lyhytvälitteinen", 300, 100},
    {6, "superlyhyt", 500, 150},
    // Category 7, turbos
    {7, "Japanilainen pikkuturbo", 800, 400},
    {7, "Saksalainen turbo", 1000, 700},
    {7, "Katepillarin turbo", 1500, 1000},
    {7, "GM:n remmiahto", 2000, 1500},
    {7, "Garret 1", 3000, 2000},
    {7, "Twinturbo", 5000, 3500},
    {7, "Garretin twinturbo", 7000, 5000},
    {7, "Kisa TwinTurbo", 9000, 7000},
    // Category 8, intercoolers
    {8, "Pieni cooler", 500, 200},
    {8, "Normaali cooler", 1000, 500},
    {8, "Sports cooler", 1500, 1000},
    {8, "Iso cooler", 2000, 1500},
    {8, "Rally cooler", 3000, 2000},
    {8, "Tupla kisa Cooler", 4000, 3000},
    // Category 9, exhaust manifolds (the four "Peltisarja" codes are tubular headers)
    {9, "vakio sarja", 100, 50},
    {9, "Ruiskun pakosarja", 500, 200},
    {9, "Turbon pakosarja", 800, 450},
    {9, "Amis Peltisarja", 1000, 500},
    {9, "Tehdas Peltisarja", 1500, 1000},
    {9, "Sports Peltisarja", 2000, 1500},
    {9, "Ralli Peltisarja", 3000, 2500},
    // Category 10, exhaust pipes
    {10, "vakio putkisto", 100, 10},
    {10, "3´ Walker putkisto", 200, 50},
    {10, "3.5´ Martelius putkisto", 300, 100},
    {10, "4´ Simons putkisto", 400, 200},
    {10, "4.5´ Remus putkisto", 500, 300},
    {10, "2.5´x2 Walker", 450, 350},
    {10, "3´x2 Martelius", 550, 450},
    {10, "3.5´x2 Simons", 700, 500},
    {10, "4´x2 Remus", 900, 600},
    // Category 11, rims (for-sale order
    {11, "12´-Peltivanteet", 100, 80},
    {11, "13´-Peltivanteet", 200, 100},
    {11, "13´-Aluvanteet", 1000, 800},
    {11, "14´-Peltivanteet", 300, 150},
    {11, "14´-Aluvanteet", 1100, 1000},
    {11, "15´-Peltivanteet", 400, 200},
    {11, "15´-Aluvanteet", 1200, 1100},
    {11, "16´-Aluvanteet", 1500, 1400},
    {11, "17´-Aluvanteet", 1800, 1700},
    {11, "12´-Hiilikuitu", 4000, 3800},
    {11, "13´-Hiilikuitu", 2000, 1900},
    {11, "14´-Hiilikuitu", 2250, 2150},
    {11, "15´-Hiilikuitu", 2500, 2400},
    {11, "16´-Hiilikuitu", 3000, 2900},
    // Category 12, tyres. Buying tyres sets `tyreLife` and the tyre-track width drawn on the
    // quarter-mile screen (`tie.raita1` and `tie.raita2`); installing them from stock sets the
    // track width again but not `tyreLife`.
    {12, "Elokuva Renkaat", 10, 0},
    {12, "vakio kumet", 100, 5},
    {12, "145 Normaalikumet", 150, 20},
    {12, "145 Slicksikumet", 200, 50},
    {12, "165 Normaalikumet", 250, 80},
    {12, "165 Slicksikumet", 300, 100},
    {12, "185 Normaalikumet", 350, 150},
    {12, "185 Slicksikumet", 400, 200},
    {12, "205 Normaalikumet", 500, 300},
    {12, "205 Slicksikumet", 600, 400},
    {12, "225 Normaalikumet", 700, 500},
    {12, "225 Slicksikumet", 800, 600},
    {12, "255 Normaalikumet", 900, 700},
    {12, "255 Slicksikumet", 1000, 800},
    {12, "285 Slicksikumet", 1100, 900},
    {12, "285 Pehmeäseos", 1200, 1000},
    {12, "305 Slicksikumet", 1350, 1100},
    {12, "305 Pehmeäseos", 1500, 1200},
    // Category 13, intake manifolds
    {13, "vakio imusarja", 100, 40},
    {13, "imusarja tuplille", 300, 200},
    {13, "turbon imusarja", 500, 350},
    {13, "ruiskun imusarja", 500, 350},
    {13, "ruiskuturbon imusarja", 1000, 800},
    // Category 14, chassis
    {14, "vakio alusta", 100, 50},
    {14, "40 mm alusta", 200, 100},
    {14, "60 mm alusta", 300, 200},
    {14, "80 mm alusta", 400, 300},
    {14, "Konin säädettävä", 1000, 850},
};

// Rebuilds each category's list from the flat table and expects the catalogue to hold the same
// rows in the same order. For every code it also expects the reverse lookup through `partCategory`
// to give the category back.
TEST(PartsCatalogue, HoldsEveryCategoryInItsListOrderWithItsPrices) {
    // Sized one past the count so that category numbers index it directly from 1; slot 0 stays
    // empty.
    std::vector<std::vector<Row>> expected(kPartCategoryCount + 1);
    for (const Row& row : kPriceList) {
        // Rows are appended in table order, so each inner vector keeps the for-sale order that
        // `partsOf` is expected to return.
        expected[static_cast<std::size_t>(row.category)].push_back(row);
    }
    for (int c = 1; c <= kPartCategoryCount; ++c) {
        // `c` runs over every category number, so a category that the table lacks would show up as
        // a size mismatch.
        const auto parts = partsOf(categoryOf(c));
        const auto& rows = expected[static_cast<std::size_t>(c)];
        // An assertion rather than an expectation, because the loop below indexes `parts[i]` by
        // the expected size and must not read past a shorter list.
        ASSERT_EQ(parts.size(), rows.size()) << "category " << c;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(parts[i].code, rows[i].code) << "category " << c << " row " << i;
            EXPECT_EQ(parts[i].shopPrice, rows[i].shopPrice) << rows[i].code;
            EXPECT_EQ(parts[i].resaleBase, rows[i].resaleBase) << rows[i].code;
            // Code lookup and category listing must agree: a code listed in category `c` has to
            // map back to `c`.
            EXPECT_EQ(partCategory(rows[i].code), categoryOf(c)) << rows[i].code;
        }
    }
}

// Each tyre code has its own life value and a track width in one of four tiers (60, 75, 90, 100),
// checked here independently of the shop.
TEST(PartsCatalogue, GivesEachTyreItsLifeAndTrackWidth) {
    struct Tyre {
        const char* code;
        int life;
        int width;
    };
    const Tyre tyres[] = {
        {"Elokuva Renkaat", 8, 60},    {"vakio kumet", 14, 60},       {"145 Normaalikumet", 16, 60},
        {"145 Slicksikumet", 15, 60},  {"165 Normaalikumet", 17, 75}, {"165 Slicksikumet", 16, 75},
        {"185 Normaalikumet", 18, 75}, {"185 Slicksikumet", 17, 75},  {"205 Normaalikumet", 19, 75},
        {"205 Slicksikumet", 18, 75},  {"225 Normaalikumet", 20, 90}, {"225 Slicksikumet", 19, 90},
        {"255 Normaalikumet", 21, 90}, {"255 Slicksikumet", 20, 90},  {"285 Slicksikumet", 20, 100},
        {"285 Pehmeäseos", 19, 100},   {"305 Slicksikumet", 21, 100}, {"305 Pehmeäseos", 19, 100},
    };
    // Tyre codes are looked up directly with `findPart`, not through the category list.
    for (const Tyre& t : tyres) {
        const PartModel* tyre = findPart(t.code);
        // Stops this test before `tyre` is dereferenced when the code is unknown.
        ASSERT_NE(tyre, nullptr) << t.code;
        EXPECT_EQ(tyre->tyreLife, t.life) << t.code;
        EXPECT_EQ(tyre->trackWidth, t.width) << t.code;
    }
}

// Lookup is exact. A different letter case, a trailing space, an ASCII apostrophe in place of ´, a
// bare prefix, an unlisted name and the empty string all miss.
TEST(PartsCatalogue, KnowsCodesOnlyLetterForLetter) {
    for (const char* code :
         {"1.0S-4", "1.0s-4 ", "vakio Kansi", "15'-Aluvanteet", "13´", "Takomännät", ""}) {
        EXPECT_EQ(findPart(code), nullptr) << code;
        // A miss gives `PartCategory::none` from `partCategory` and a null pointer from
        // `findPart`, never a nearest match.
        EXPECT_EQ(partCategory(code), PartCategory::none) << code;
    }
}

// For each category, checks the names of its for-sale list, caption and fitted-part label, and
// which field of the game state `partSlot` writes to.
TEST(PartsCatalogue, NamesEachCategorysControlsAndSlot) {
    struct Expected {
        const char* list;
        const char* caption;
        const char* label;
        // A pointer to the `PartSlots` member the category writes to; null for the one category
        // whose slot is `car.chassis`, outside `PartSlots`.
        std::string PartSlots::*slot;
    };
    const Expected rows[] = {
        {"Combo1", "Moottorit", "Moottorip", &PartSlots::engineCode},
        {"Combo2", "Kannet", "kansip", &PartSlots::cylinderHead},
        {"Combo3", "Nokka-akselit", "nokkap", &PartSlots::camshaft},
        {"Combo4", "Kaasuttimet", "kaasarip", &PartSlots::carburettor},
        {"Combo5", "Vaihteistot", "lootap", &PartSlots::gearbox},
        {"Combo6", "Perät", "Peräp", &PartSlots::rearAxle},
        {"Combo7", "Turbot", "Turbop", &PartSlots::turbo},
        {"Combo8", "Coolerit", "Coolerp", &PartSlots::intercooler},
        {"Combo11", "Pakosarjat", "pakosarjap", &PartSlots::exhaustManifold},
        {"Combo9", "Putkistot", "putkip", &PartSlots::exhaustPipe},
        {"Combo10", "Vanteet", "vanteetp", &PartSlots::rimSize},
        {"Combo12", "Renkaat", "kumetp", &PartSlots::tyres},
        {"Combo13", "Imusarjat", "Imusarjap", &PartSlots::intakeManifold},
        {"Combo14", "Alustat", "Alustap", nullptr},
    };
    for (int c = 1; c <= kPartCategoryCount; ++c) {
        // `rows` is in category order, so `c - 1` picks the row. The list names do not follow the
        // category numbers: category 9 uses `Combo11`, 10 uses `Combo9` and 11 uses `Combo10`.
        const Expected& e = rows[c - 1];
        const CategoryInfo& info = categoryInfo(categoryOf(c));
        EXPECT_EQ(info.forSaleList, e.list) << c;
        EXPECT_EQ(info.caption, e.caption) << c;
        EXPECT_EQ(info.fittedLabel, e.label) << c;
        // A fresh state each pass, so a write from an earlier category cannot make a later check
        // pass.
        GameState state;
        // `partSlot` gives a writable reference; writing a marker and then looking for it shows
        // which field the reference points at.
        partSlot(state, categoryOf(c)) = "x";
        if (e.slot != nullptr) {
            EXPECT_EQ(state.car.parts.*e.slot, "x") << c;
            // The marker must land only in that one slot; the chassis field stays untouched.
            EXPECT_TRUE(state.car.chassis.empty()) << c;
        } else {
            // Chassis goes to `car.chassis` alone, and every `PartSlots` field keeps its default
            // value.
            EXPECT_EQ(state.car.chassis, "x");
            EXPECT_EQ(state.car.parts, PartSlots{});
        }
    }
}

// Only the four `Peltisarja` manifolds count as header sets, and only the five `ruisku` fuel
// systems count as injection; carburettors, twin carburettors included, do not.
TEST(PartsCatalogue, TellsTheHeaderSetsAndInjectionsApart) {
    for (const char* code :
         {"Amis Peltisarja", "Tehdas Peltisarja", "Sports Peltisarja", "Ralli Peltisarja"}) {
        EXPECT_TRUE(isHeaderSet(code)) << code;
    }
    for (const char* code : {"vakio sarja", "Ruiskun pakosarja", "Turbon pakosarja"}) {
        EXPECT_FALSE(isHeaderSet(code)) << code;
    }
    for (const char* code : {"vakio ruisku", "1-piste ruisku", "2-piste ruisku", "4-piste ruisku",
                             "Kisa viritys ruisku"}) {
        EXPECT_TRUE(isInjection(code)) << code;
    }
    for (const char* code : {"vakio kaasari", "2x50mm Dellorton tuplat"}) {
        EXPECT_FALSE(isInjection(code)) << code;
    }
}

}  // namespace
}  // namespace vimmari
