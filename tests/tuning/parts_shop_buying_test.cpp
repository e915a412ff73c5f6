// Buying in the parts shop, with the automatic installation off and on, and what fitting a part
// does to the rest of the car.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tuning/parts_shop.h"
#include "tuning/parts_shop_fixture.h"

namespace vimmari {
namespace {

using testing::PartsShopTest;
using testing::ScriptedRandom;
using testing::watched;
using Items = std::vector<std::string>;

// Each refusal case starts from a fresh career and shows that `buyPart` returns false, shows
// exactly one message, leaves the watched state unchanged and plays the menu sound once.
TEST_F(PartsShopTest, EveryRefusalToBuyHasItsMessageAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* message;
    };
    const Case cases[] = {
        {"one mark short",
         [this] {
             // The engine costs 700, so 699 is one mark short.
             pickToBuy(PartCategory::engines, "1.6s-4");
             state.money = 699;
         },
         "Ei sinulla ole varaa!!"},
        {"short of money before having no car",
         [this] {
             // Both no money and no car: the money message is expected, so money is checked before
             // ownership.
             pickToBuy(PartCategory::engines, "1.6s-4");
             state.money = 0;
             state.car.ownedCar = nullptr;
         },
         "Ei sinulla ole varaa!!"},
        {"no car",
         [this] {
             pickToBuy(PartCategory::engines, "1.6s-4");
             state.car.ownedCar = nullptr;
         },
         "Eihän sinulla ole edes autoa!"},
        {"a cooler without a turbo",
         [this] {
             // The turbo and header conflicts are checked only when automatic installation is on;
             // with it off the same cooler is accepted into the stock.
             state.automaticInstall = true;
             pickToBuy(PartCategory::intercoolers, "Pieni cooler");
         },
         "Mitä sinä coolerilla ilman turboa???"},
        {"headers with a turbo",
         [this] {
             state.automaticInstall = true;
             state.car.parts.turbo = "Garret 1";
             pickToBuy(PartCategory::exhaustManifolds, "Amis Peltisarja");
         },
         "Et voi asentaa peltisarjaa turbon kanssa!!"},
        {"a turbo with headers",
         [this] {
             state.automaticInstall = true;
             // The refusal follows the `headersFitted` flag; no manifold code is changed here.
             state.headersFitted = true;
             pickToBuy(PartCategory::turbos, "Japanilainen pikkuturbo");
         },
         "Et voi asentaa turboa peltisarjan kanssa!!"},
        {"the fitting rules come before the stock check",
         [this] {
             state.automaticInstall = true;
             state.partsStore = {"Pieni cooler"};
             // With automatic installation on, a pick from the stock reaches the fitting rules,
             // and their message is expected ahead of the stock refusal.
             pickFromStock(0);
         },
         "Mitä sinä coolerilla ilman turboa???"},
        {"nothing picked", [] {}, "Ei ole järkeä maksaa tyhjästä"},
        {"a pick from the stock",
         [this] {
             state.partsStore = {"5-v"};
             // With automatic installation off, a stock pick cannot be bought back.
             pickFromStock(0, 3);
         },
         "Etkai sinä nyt itseltäsi osia osta?!?!"},
    };
    for (const Case& c : cases) {
        // Each case starts from the same career, so no setup leaks into the next case.
        state = testing::kadettCareer();
        c.setUp();
        // Setup may itself show messages or play sounds; clearing them here leaves only what
        // `buyPart` produced.
        dialogs.messages.clear();
        sound.calls.clear();
        // A snapshot of the watched fields; if it is equal after the call, the refusal changed
        // none of them.
        const std::string before = watched(state);
        EXPECT_FALSE(buyPart(state, random, sound, dialogs)) << c.name;
        EXPECT_EQ(dialogs.messages, (Items{c.message})) << c.name;
        EXPECT_EQ(watched(state), before) << c.name;
        // Refusals and purchases both play menu sound 4 first, as the automatic-install test below
        // also expects.
        EXPECT_EQ(sound.calls, (Items{"play menu 4"})) << c.name;
    }
}

TEST_F(PartsShopTest, WithoutAutomaticInstallationAPartAlwaysGoesToTheStock) {
    state.car.parts.turbo.clear();
    state.car.parts.intercooler.clear();
    pickToBuy(PartCategory::intercoolers, "Pieni cooler");  // no turbo: nothing checks it here
    // Accepted despite the missing turbo: without automatic installation no fitting rule runs.
    ASSERT_TRUE(buyPart(state, random, sound, dialogs));
    pickToBuy(PartCategory::engines, "2.0s-4");
    state.money = 1500;  // exactly the price
    ASSERT_TRUE(buyPart(state, random, sound, dialogs));

    // Exactly the price is enough; money may reach zero but not go below the price.
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(state.partsStore, (Items{"Pieni cooler", "2.0s-4"}));
    EXPECT_EQ(state.car.parts.intercooler, "") << "even an empty slot stays empty";
    // The fitted engine is still the fixture's, since the new one went to the stock.
    EXPECT_EQ(state.car.parts.engineCode, "1.2s-4");
    EXPECT_EQ(dialogs.messages, (Items{"Osa ostettu", "Osa ostettu"}));
    // 6 is the fixture's timing; fitting an engine would have drawn a new one.
    EXPECT_EQ(state.adjustments.ignitionTiming, 6) << "nothing was fitted";
    // Machining bought for the current engine stays done, because no engine was swapped.
    EXPECT_TRUE(state.machining.tasapaino.done);
    // The pick stays, ready to buy another.
    EXPECT_EQ(state.partsShop.selection, "2.0s-4");
    // The price also stays at the shop price, so the same part can be bought again with one more
    // call.
    EXPECT_EQ(state.partsShop.price, 1500);
}

// Buying tyres draws new rear and front pressures and sets tyre life and both tyre-mark widths,
// even though the tyres only go into the stock.
TEST_F(PartsShopTest, BuyingTyresSetsLifeTrackAndPressuresEvenIntoTheStock) {
    struct Case {
        const char* tyre;
        int price;
        double life;
        double track;
        int rear;
        int front;
    };
    const Case cases[] = {
        {"Elokuva Renkaat", 10, 8, 60, 0, 6},     {"145 Slicksikumet", 200, 15, 60, 6, 0},
        {"165 Normaalikumet", 250, 17, 75, 3, 3}, {"225 Slicksikumet", 800, 19, 90, 1, 5},
        {"305 Pehmeäseos", 1500, 19, 100, 2, 4},
    };
    for (const Case& c : cases) {
        // Money and stock are reset each pass so that each case checks only its own price and its
        // single stocked tyre.
        state.money = 2000;
        state.car.tyreLife = 3;
        state.partsStore.clear();
        pickToBuy(PartCategory::tyres, c.tyre);
        // Rear is drawn before front, so the pushes follow that order; `rFor` scripts a draw that
        // yields the given value in the 0 to 6 range.
        random.push(ScriptedRandom::rFor(c.rear, 0, 6));
        random.push(ScriptedRandom::rFor(c.front, 0, 6));
        ASSERT_TRUE(buyPart(state, random, sound, dialogs)) << c.tyre;
        EXPECT_EQ(state.money, 2000 - c.price) << c.tyre;
        EXPECT_EQ(state.car.tyreLife, c.life) << c.tyre;
        // Both marks get the catalogue width of the tyre just bought, not of the fitted ones.
        EXPECT_EQ(state.strip.tyreMarks[0].width, c.track) << c.tyre;
        EXPECT_EQ(state.strip.tyreMarks[1].width, c.track) << c.tyre;
        EXPECT_EQ(state.adjustments.rearTyrePressure, c.rear) << c.tyre;
        EXPECT_EQ(state.adjustments.frontTyrePressure, c.front) << c.tyre;
        EXPECT_EQ(state.car.parts.tyres, "vakio kumet") << "the old tyres stay on: " << c.tyre;
        EXPECT_EQ(state.partsStore, (Items{c.tyre}));
    }
    // The highest draw gives 1.3 bar, never 1.0.
    pickToBuy(PartCategory::tyres, "vakio kumet");
    // Just below 1, the top of the unit range, which maps to the highest pressure step, 6. Money
    // is 500 at this point, enough for the 100-mark tyres.
    random.push(0.999);
    random.push(0.999);
    ASSERT_TRUE(buyPart(state, random, sound, dialogs));
    EXPECT_EQ(state.adjustments.rearTyrePressure, 6);
    EXPECT_EQ(state.adjustments.frontTyrePressure, 6);
}

// With automatic installation on, the new engine is fitted, the old one goes to the stock,
// ignition timing is redrawn, the engine's machining returns to offer and the shop then picks the
// first stock row.
TEST_F(PartsShopTest, AutomaticInstallationSwapsAnEngineAndPutsItsMachiningBackOnOffer) {
    state.automaticInstall = true;
    state.partsStore = {"4-v"};
    pickToBuy(PartCategory::engines, "2.0s-4");
    sound.calls.clear();
    timingDraw(-5);
    bonusDraw(1);  // the stock's first row is picked afterwards
    ASSERT_TRUE(buyPart(state, random, sound, dialogs));

    // The fixture starts at 10000 marks; the engine costs 1500.
    EXPECT_EQ(state.money, 8500);
    EXPECT_EQ(state.car.parts.engineCode, "2.0s-4");
    // The removed engine is appended after the existing stock row.
    EXPECT_EQ(state.partsStore, (Items{"4-v", "1.2s-4"}));
    EXPECT_EQ(state.adjustments.ignitionTiming, -5);
    EXPECT_TRUE(state.machining.tasapaino.onOffer());
    EXPECT_TRUE(state.machining.männät.onOffer());
    // Head machining is tied to the head, so an engine swap leaves it bought.
    EXPECT_TRUE(state.machining.venttiilit.bought()) << "a head option stays bought";
    EXPECT_TRUE(dialogs.messages.empty()) << "no message when fitted at once";
    const PartsShopSelection& pick = state.partsShop;
    EXPECT_EQ(pick.selectedCategory, 0);
    EXPECT_EQ(pick.selection, "4-v");
    EXPECT_EQ(pick.source, PickSource::stock);
    EXPECT_EQ(pick.stockIndex, 0);
    // The stock pick's price comes from its resale base together with the scripted bonus draw, not
    // from the shop price.
    EXPECT_EQ(pick.price, 250);
    // Menu sound 2 follows the usual purchase sound when the part is fitted at once.
    EXPECT_EQ(sound.calls, (Items{"play menu 4", "play menu 2"}));
    // The timing draw and the bonus draw are both used, and nothing more is drawn.
    EXPECT_EQ(random.remaining(), 0u);
}

// With nothing to take off, nothing enters the stock and no stock row is picked.
TEST_F(PartsShopTest, AutomaticInstallationIntoAnEmptySlotStoresNothingAndPicksNothing) {
    state.automaticInstall = true;
    state.car.parts.turbo = "Garret 1";
    state.car.parts.intercooler.clear();
    pickToBuy(PartCategory::intercoolers, "Iso cooler");
    ASSERT_TRUE(buyPart(state, random, sound, dialogs));
    EXPECT_EQ(state.car.parts.intercooler, "Iso cooler");
    EXPECT_TRUE(state.partsStore.empty());
    EXPECT_EQ(state.partsShop.selection, "");
    EXPECT_EQ(state.partsShop.price, 0);
    // `stockIndex` -1 marks "no stock row picked", alongside the empty selection and zero price.
    EXPECT_EQ(state.partsShop.stockIndex, -1);
    // 10000 minus the 2000 cooler.
    EXPECT_EQ(state.money, 8000);
}

TEST_F(PartsShopTest, AutomaticInstallationThrowsAReplacedChassisAway) {
    state.automaticInstall = true;
    pickToBuy(PartCategory::chassis, "80 mm alusta");
    // No bonus draw is scripted: with the chassis thrown away, there is no stock row to price.
    ASSERT_TRUE(buyPart(state, random, sound, dialogs));
    EXPECT_EQ(state.car.chassis, "80 mm alusta");
    // A replaced chassis is discarded, not stocked; 10000 minus 400 leaves 9600.
    EXPECT_TRUE(state.partsStore.empty());
    EXPECT_EQ(state.money, 9600);
}

TEST_F(PartsShopTest, AutomaticInstallationKeepsFactoryRimsInTheStock) {
    state.automaticInstall = true;
    // The fixture's factory rims have no catalogue row, which this test relies on.
    ASSERT_EQ(state.car.parts.rimSize, "13´-Festivalvanteet");
    pickToBuy(PartCategory::rims, "15´-Aluvanteet");
    bonusDraw(3);
    ASSERT_TRUE(buyPart(state, random, sound, dialogs));
    EXPECT_EQ(state.car.parts.rimSize, "15´-Aluvanteet");
    // Factory rims are kept even though they are not a catalogue part.
    EXPECT_EQ(state.partsStore, (Items{"13´-Festivalvanteet"}));
    EXPECT_EQ(state.partsShop.price, 0) << "no base: the bonus alone, here nothing";
}

// `installPart` is called directly for each category, to check the redrawn timing and exactly
// which machining flags go back on offer.
TEST_F(PartsShopTest, FittingAPartPutsItsOwnMachiningBackOnOffer) {
    struct Case {
        const char* name;
        PartCategory category;
        const char* code;
        bool newTiming;
        // The flags expected back on offer; every other flag must stay bought.
        std::vector<MachiningFlag Machining::*> onOffer;
    };
    using M = Machining;
    const Case cases[] = {
        {"engine", PartCategory::engines, "3.0s-6", true, {&M::tasapaino, &M::männät}},
        {"head",
         PartCategory::heads,
         "16-v twincam",
         true,
         {&M::laskettu, &M::avarrettu, &M::venttiilit}},
        {"camshaft", PartCategory::camshafts, "200 nokka", true, {}},
        {"injection", PartCategory::carburettors, "Kisa viritys ruisku", false, {&M::sips}},
        {"first injection", PartCategory::carburettors, "vakio ruisku", false, {&M::sips}},
        {"twin carburettors", PartCategory::carburettors, "2x50mm Dellorton tuplat", false, {}},
        {"gearbox", PartCategory::gearboxes, "6-v Rally", false, {}},
        {"rear axle", PartCategory::rearAxles, "superlyhyt", false, {&M::lukko}},
        {"turbo", PartCategory::turbos, "Kisa TwinTurbo", false, {&M::ahto}},
        {"exhaust pipe", PartCategory::exhaustPipes, "4´x2 Remus", false, {}},
        {"rims", PartCategory::rims, "16´-Hiilikuitu", false, {}},
        {"intake", PartCategory::intakeManifolds, "turbon imusarja", false, {}},
        {"chassis", PartCategory::chassis, "Konin säädettävä", false, {}},
    };
    // All fourteen flags, so each case also shows that no unlisted flag was touched.
    const std::vector<MachiningFlag M::*> all = {
        &M::tasapaino, &M::venttiilit, &M::avarrettu, &M::laskettu, &M::vauhtipyörä,
        &M::kartaani,  &M::sips,       &M::rajoitin,  &M::lukko,    &M::kori,
        &M::kytkin,    &M::putsari,    &M::männät,    &M::ahto};
    for (const Case& c : cases) {
        GameState s = testing::kadettCareer();
        if (c.newTiming) {
            // Only engines, heads and camshafts draw a new timing in the -5 to 4 range; the other
            // cases push nothing.
            random.push(ScriptedRandom::rFor(4, -5, 4));
        }
        installPart(s, c.category, c.code, random);
        EXPECT_EQ(partSlot(s, c.category), c.code) << c.name;
        // 6 is the fixture's timing, kept when no draw is made.
        EXPECT_EQ(s.adjustments.ignitionTiming, c.newTiming ? 4 : 6) << c.name;
        for (MachiningFlag M::*flag : all) {
            const bool expected =
                std::find(c.onOffer.begin(), c.onOffer.end(), flag) != c.onOffer.end();
            EXPECT_EQ((s.machining.*flag).onOffer(), expected) << c.name;
            // In the fixture every flag is bought, so after fitting each flag is either on offer
            // or bought, never both.
            EXPECT_EQ((s.machining.*flag).bought(), !expected) << c.name;
        }
        // Also shows that categories without a timing draw consume no random number.
        EXPECT_EQ(random.remaining(), 0u) << c.name;
    }
}

TEST_F(PartsShopTest, FittingAnExhaustManifoldTellsWhetherHeadersAreOn) {
    struct Case {
        const char* code;
        bool headers;
    };
    // Header and non-header manifolds alternate, so the flag is checked going both from false to
    // true and back.
    for (const Case& c : {Case{"Amis Peltisarja", true}, Case{"Turbon pakosarja", false},
                          Case{"Ralli Peltisarja", true}, Case{"vakio sarja", false},
                          Case{"Tehdas Peltisarja", true}, Case{"Ruiskun pakosarja", false},
                          Case{"Sports Peltisarja", true}}) {
        // `state` carries over between cases, so each install must set `headersFitted`, not only
        // raise it.
        installPart(state, PartCategory::exhaustManifolds, c.code, random);
        EXPECT_EQ(state.headersFitted, c.headers) << c.code;
    }
}

TEST_F(PartsShopTest, HeadersKeepATurboFromBeingFittedButNotFromBeingBought) {
    state.automaticInstall = true;
    pickToBuy(PartCategory::exhaustManifolds, "Sports Peltisarja");
    // Scripts the bonus for the stock pick made after the replaced manifold goes into the stock.
    bonusDraw(3);
    ASSERT_TRUE(buyPart(state, random, sound, dialogs));
    EXPECT_TRUE(state.headersFitted);

    dialogs.messages.clear();
    pickToBuy(PartCategory::turbos, "Garret 1");
    // The headers fitted above block fitting a turbo at once.
    EXPECT_FALSE(buyPart(state, random, sound, dialogs));
    EXPECT_EQ(dialogs.messages, (Items{"Et voi asentaa turboa peltisarjan kanssa!!"}));

    // Into the stock it may go.
    state.automaticInstall = false;
    dialogs.messages.clear();
    // The same pick is bought again; with automatic installation off the fitting rules are skipped
    // and the turbo goes to the stock.
    ASSERT_TRUE(buyPart(state, random, sound, dialogs));
    EXPECT_EQ(state.partsStore.back(), "Garret 1");
}

}  // namespace
}  // namespace vimmari
