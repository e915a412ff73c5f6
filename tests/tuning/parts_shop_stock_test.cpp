// The parts shop's stock: fitting from it, removing into it, selling from it and listing its
// parts in the magazine.

#include <gtest/gtest.h>

#include <functional>

#include "tuning/parts_shop.h"
#include "tuning/parts_shop_fixture.h"

namespace vimmari {
namespace {

using testing::PartsShopTest;
using testing::ScriptedRandom;
using testing::watched;
using Items = std::vector<std::string>;

// Each case starts from a fresh career, because setUp changes it. After the picks in setUp, the
// snapshot is taken so that those picks belong to "before". The one expected sound shows that the
// menu sound plays even when fitting is refused, and it is the only change.
TEST_F(PartsShopTest, EveryRefusalToFitHasItsMessageAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* message;
    };
    const Case cases[] = {
        {"nothing picked", [this] { state.partsStore = {"4-v"}; }, "Ei ole yhtään osaa valittuna"},
        {"a for-sale pick is no stock pick",
         [this] {
             state.partsStore = {"4-v"};
             // A pick from a for-sale list after a stock pick replaces it, so fitting from the
             // stock then finds nothing picked.
             pickFromStock(0);
             pickToBuy(PartCategory::gearboxes, "4-v");
         },
         "Ei ole yhtään osaa valittuna"},
        {"no car",
         [this] {
             state.car.ownedCar = nullptr;
             state.partsStore = {"4-v"};
             pickFromStock(0);
         },
         "Eihän sinulla ole edes autoa!"},
        {"a cooler without a turbo",
         [this] {
             state.partsStore = {"Rally cooler"};
             pickFromStock(0);
         },
         "Mitä sinä coolerilla ilman turboa???"},
        {"headers with a turbo",
         [this] {
             // The manifold slot is emptied so that the slot is free and only the turbo rule is
             // left to refuse the headers.
             state.car.parts.turbo = "Twinturbo";
             state.car.parts.exhaustManifold.clear();
             state.partsStore = {"Tehdas Peltisarja"};
             pickFromStock(0);
         },
         "Et voi asentaa peltisarjaa turbon kanssa!!"},
        {"a turbo with headers",
         [this] {
             state.headersFitted = true;
             state.partsStore = {"Garret 1"};
             pickFromStock(0);
         },
         "Et voi asentaa turboa peltisarjan kanssa!!"},
    };
    for (const Case& c : cases) {
        state = testing::kadettCareer();
        c.setUp();
        dialogs.messages.clear();
        sound.calls.clear();
        const std::string before = watched(state);
        EXPECT_FALSE(installFromStock(state, random, sound, dialogs)) << c.name;
        EXPECT_EQ(dialogs.messages, (Items{c.message})) << c.name;
        EXPECT_EQ(watched(state), before) << c.name;
        EXPECT_EQ(sound.calls, (Items{"play menu 2"})) << c.name;
    }
}

// The career is not reset between cases. This works only because each refusal is checked to leave
// the state as it was. Turbo and intercooler are filled so that those slots are taken too, and
// every other slot holds a Kadett factory part. Each message uses its category's own word.
TEST_F(PartsShopTest, AnOccupiedSlotRefusesThePartWithItsCategorysWords) {
    struct Case {
        const char* code;
        const char* message;
    };
    state.car.parts.turbo = "Japanilainen pikkuturbo";
    state.car.parts.intercooler = "Pieni cooler";
    const Case cases[] = {
        {"2.0s-4", "Irroita ensin vanha pannu"},
        {"16-v twincam", "Irroita ensin vanha kantesi"},
        {"260 sports nokka", "Irroita ensin vanha nokkasi"},
        {"vakio ruisku", "Irroita ensin vanha kaasarisi"},
        {"5-v", "Irroita ensin vanha lootasi"},
        {"lyhytvälitteinen", "Irroita ensin vanha peräsi"},
        {"Saksalainen turbo", "Irroita ensin vanha turbosi"},
        {"Normaali cooler", "Irroita ensin vanha coolerisi"},
        {"Turbon pakosarja", "Irroita ensin vanha pakosarjasi"},
        {"3´x2 Martelius", "Irroita ensin vanha putkistosi"},
        {"14´-Aluvanteet", "Irroita ensin vanha vanteesi"},
        {"185 Slicksikumet", "Irroita ensin vanha kumesi"},
    };
    // Each code replaces the whole stock and is picked as row 0.
    for (const Case& c : cases) {
        state.partsStore = {c.code};
        pickFromStock(0);
        dialogs.messages.clear();
        const std::string before = watched(state);
        EXPECT_FALSE(installFromStock(state, random, sound, dialogs)) << c.code;
        EXPECT_EQ(dialogs.messages, (Items{c.message})) << c.code;
        EXPECT_EQ(watched(state), before) << c.code;
    }
}

// An intake manifold or a chassis is not refused over a fitted one. It replaces it, and the old
// one is dropped, so the stock ends empty. Bonus draw 2 is used when the chassis, now row 0, is
// picked after the first fit, and the second pickFromStock queues one more.
TEST_F(PartsShopTest, AnIntakeOrAChassisFromTheStockGoesOverTheFittedOne) {
    state.partsStore = {"turbon imusarja", "60 mm alusta"};
    pickFromStock(0);
    bonusDraw(2);  // the first row again, afterwards
    ASSERT_TRUE(installFromStock(state, random, sound, dialogs));
    EXPECT_EQ(state.car.parts.intakeManifold, "turbon imusarja");
    pickFromStock(0);
    ASSERT_TRUE(installFromStock(state, random, sound, dialogs));
    EXPECT_EQ(state.car.chassis, "60 mm alusta");
    EXPECT_TRUE(state.partsStore.empty()) << "the fitted ones are thrown away";
    EXPECT_TRUE(dialogs.messages.empty());
}

// The camshaft slot is emptied so the cam can go on. A rims pick from the for-sale list comes
// first, to show that a later stock pick replaces it. The fit uses timing draw 0 and then bonus 1
// for picking the new row 0, a 5-v at 450. The two sounds both come from the fit, because the
// earlier ones were cleared. No money changes hands.
TEST_F(PartsShopTest, FittingFromTheStockTakesThePickedRowAndPicksTheFirstAfter) {
    state.car.parts.camshaft.clear();
    state.partsStore = {"5-v", "230 sports nokka", "5-v"};
    pickToBuy(PartCategory::rims, "13´-Aluvanteet");
    pickFromStock(1);
    sound.calls.clear();
    timingDraw(0);
    bonusDraw(1);
    ASSERT_TRUE(installFromStock(state, random, sound, dialogs));
    EXPECT_EQ(state.car.parts.camshaft, "230 sports nokka");
    EXPECT_EQ(state.adjustments.ignitionTiming, 0);
    EXPECT_EQ(state.partsStore, (Items{"5-v", "5-v"}));
    const PartsShopSelection& pick = state.partsShop;
    EXPECT_EQ(pick.selectedCategory, 0);
    EXPECT_EQ(pick.selection, "5-v");
    EXPECT_EQ(pick.stockIndex, 0);
    EXPECT_EQ(pick.price, 450);
    EXPECT_EQ(sound.calls, (Items{"play menu 2", "play menu 2"}));
    EXPECT_EQ(state.money, 10000);
}

// 255 slicks set both track marks to 90 and the rear pressure to 3. The tyre life stays at 4.
TEST_F(PartsShopTest, TyresFromTheStockSetTheTrackButNotTheTyreLife) {
    state.car.parts.tyres.clear();
    state.car.tyreLife = 4;
    state.partsStore = {"255 Slicksikumet"};
    pickFromStock(0);
    ASSERT_TRUE(installFromStock(state, random, sound, dialogs));
    EXPECT_EQ(state.car.parts.tyres, "255 Slicksikumet");
    EXPECT_EQ(state.strip.tyreMarks[0].width, 90);
    EXPECT_EQ(state.strip.tyreMarks[1].width, 90);
    EXPECT_EQ(state.car.tyreLife, 4);
    EXPECT_EQ(state.adjustments.rearTyrePressure, 3);
}

// Each row gives the accessory's message, whether it leaves the stock, and how to tell that it was
// fitted. The junk items report true without a check. They stay in the stock, and nothing above
// the pick line changes. When the item leaves, 4-v moves to row 0 and is picked with bonus 3.
TEST_F(PartsShopTest, AccessoriesFitAsTheirTableSays) {
    struct Case {
        const char* code;
        const char* message;
        bool leaves;
        std::function<bool(const Accessories&)> fitted;
    };
    const Case cases[] = {
        {"Paukkulaakerit",
         "Joku taas pisti sinua halvalla. Ei pakoputken paukkulaakereilla ole mitään virkaa!",
         false, [](const Accessories&) { return true; }},
        {"Kampikammion valo",
         "Mikäs hemmetin valo se tällanen on? Ei tätä kyllä mihinkään saa asennettua!", false,
         [](const Accessories&) { return true; }},
        {"Nopat ja kuuset", "Kylläpä tuli hieno ja haisee oikeen amis autolle", true,
         [](const Accessories& a) { return a.fuzzyDice; }},
        {"Kissanpentuja", "Ihan kivoja, mutta ei niitä konehuoneeseen voi laittaa!", false,
         [](const Accessories&) { return true; }},
        {"Tekomännät",
         "Nämä tekomännät ovat tehty muovista, niillä ei tee yksinkertaisesti yhtään mitään!",
         false, [](const Accessories&) { return true; }},
        {"Auto hi-fi laitteet", nullptr, true,
         [](const Accessories& a) { return a.stereo == "Auto hi-fi laitteet"; }},
        {"Ralli ratti & penkki",
         "Ralliratti ja kuppipenkit asennettu. Kyllä nyt kelpaa ajella näillä varusteilla.", true,
         [](const Accessories& a) { return a.rallyWheel; }},
        {"Sports mittaristo", "Uudet mittarit asennettu.", true,
         [](const Accessories& a) { return a.extraGauges; }},
    };
    for (const Case& c : cases) {
        state = testing::kadettCareer();
        state.partsStore = {c.code, "4-v"};
        pickFromStock(0);
        dialogs.messages.clear();
        // A full copy of the career, so watched() can be compared after the fit.
        const GameState before = state;
        bonusDraw(3);
        ASSERT_TRUE(installFromStock(state, random, sound, dialogs)) << c.code;
        EXPECT_EQ(dialogs.messages, (c.message != nullptr ? Items{c.message} : Items{})) << c.code;
        EXPECT_EQ(state.partsStore, (c.leaves ? Items{"4-v"} : Items{c.code, "4-v"})) << c.code;
        EXPECT_TRUE(c.fitted(state.accessories)) << c.code;
        if (!c.leaves) {
            // Only the text before the pick line is compared, because the pick is renewed after
            // every fit.
            EXPECT_EQ(watched(state).substr(0, watched(state).find("\npick")),
                      watched(before).substr(0, watched(before).find("\npick")))
                << c.code;
        }
        EXPECT_EQ(state.partsShop.stockIndex, 0) << c.code;
        EXPECT_EQ(state.partsShop.selection, c.leaves ? "4-v" : c.code) << c.code;
    }
}

// The code matches the factory rims already fitted. The fit succeeds, yet the item stays in the
// stock, nothing is said, and the slot keeps its rims.
TEST_F(PartsShopTest, ACodeThatIsNeitherPartNorAccessoryStaysInTheStock) {
    state.partsStore = {"13´-Festivalvanteet"};
    pickFromStock(0);
    bonusDraw(3);
    ASSERT_TRUE(installFromStock(state, random, sound, dialogs));
    EXPECT_EQ(state.partsStore, (Items{"13´-Festivalvanteet"}));
    EXPECT_EQ(state.car.parts.rimSize, "13´-Festivalvanteet");
    EXPECT_TRUE(dialogs.messages.empty());
}

// The cases follow the slot order, and the career carries over, so the stock grows in removal
// order. Turbo, cooler and rims are set to catalogue codes first, so that every slot holds a part
// the stock can keep. partSlot reads a slot by its category.
TEST_F(PartsShopTest, RemovingPutsACataloguePartInTheStockWithItsCategorysWords) {
    struct Case {
        PartCategory category;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {PartCategory::engines, "1.2s-4", "Moottori irroitettu ja lisätty osiin"},
        {PartCategory::heads, "vakio kansi", "Kansi irroitettu ja lisätty osiin"},
        {PartCategory::camshafts, "vakio nokka", "Nokka-akseli irroitettu ja lisätty osiin"},
        {PartCategory::carburettors, "35mm 1-k Solex",
         "Kaasutinjärjestelmä irroitettu ja lisätty osiin"},
        {PartCategory::gearboxes, "automaatti", "Vaihteistosi irroitettu ja lisätty osiin"},
        {PartCategory::rearAxles, "vakio perä", "Perä irroitettu ja lisätty osiin"},
        {PartCategory::turbos, "GM:n remmiahto", "Turbo irroitettu ja lisätty osiin"},
        {PartCategory::intercoolers, "Sports cooler", "Cooleri irroitettu ja lisätty osiin"},
        {PartCategory::exhaustManifolds, "vakio sarja", "Pakosarja irroitettu ja lisätty osiin"},
        {PartCategory::exhaustPipes, "vakio putkisto", "Putkisto irroitettu ja lisätty osiin"},
        {PartCategory::rims, "13´-Peltivanteet", "Vanteet irroitettu ja lisätty osiin"},
        {PartCategory::tyres, "vakio kumet", "Kumet pyöräytetty vanteilta ja lisätty osiin"},
        {PartCategory::intakeManifolds, "vakio imusarja", "Imusarja irroitettu ja lisätty osiin"},
        {PartCategory::chassis, "vakio alusta", "Alustasi irroitettu ja lisätty osiin"},
    };
    state.car.parts.turbo = "GM:n remmiahto";
    state.car.parts.intercooler = "Sports cooler";
    state.car.parts.rimSize = "13´-Peltivanteet";
    Items stored;
    for (const Case& c : cases) {
        ASSERT_EQ(partSlot(state, c.category), c.code);
        dialogs.messages.clear();
        EXPECT_TRUE(removePart(state, c.category, dialogs)) << c.code;
        EXPECT_EQ(partSlot(state, c.category), "") << c.code;
        EXPECT_EQ(dialogs.messages, (Items{c.message})) << c.code;
        stored.push_back(c.code);
        EXPECT_EQ(state.partsStore, stored) << c.code;
    }
    // Taking parts off leaves every machining option as it was.
    EXPECT_TRUE(state.machining.tasapaino.bought());
    EXPECT_TRUE(state.machining.lukko.bought());
    EXPECT_EQ(state.adjustments.ignitionTiming, 6);
    EXPECT_EQ(state.money, 10000);
}

// The Kadett's factory rims are not in the rims table. Removing them gives the usual message, yet
// the stock stays empty.
TEST_F(PartsShopTest, FactoryRimsOutsideTheTableAreThrownAwayOnRemoval) {
    ASSERT_EQ(state.car.parts.rimSize, "13´-Festivalvanteet");
    ASSERT_TRUE(removePart(state, PartCategory::rims, dialogs));
    EXPECT_EQ(state.car.parts.rimSize, "");
    EXPECT_TRUE(state.partsStore.empty());
    EXPECT_EQ(dialogs.messages, (Items{"Vanteet irroitettu ja lisätty osiin"}));
}

// A manifold code found in the pipe slot is cleared and kept nowhere.
TEST_F(PartsShopTest, APartOfAnotherCategoryInASlotIsThrownAway) {
    state.car.parts.exhaustPipe = "vakio sarja";  // a manifold where the pipe goes
    ASSERT_TRUE(removePart(state, PartCategory::exhaustPipes, dialogs));
    EXPECT_TRUE(state.partsStore.empty());
}

// A front-drive car refuses to give up a fitted axle. With its axle slot empty, the empty-slot
// message comes first instead.
TEST_F(PartsShopTest, RemovalRefusalsChangeNothing) {
    struct Case {
        const char* name;
        PartCategory category;
        std::function<void()> setUp;
        const char* message;
    };
    const Case cases[] = {
        {"empty slot", PartCategory::intercoolers, [] {}, "Ei ole mitään irroitettavaa"},
        {"empty chassis", PartCategory::chassis, [this] { state.car.chassis.clear(); },
         "Ei ole mitään irroitettavaa"},
        {"a front-drive car's axle", PartCategory::rearAxles,
         [this] { state.rearAxleChoiceEnabled = false; },
         "No eikai etuvetosten (perää) kukaan osta"},
        {"a front-drive car without an axle", PartCategory::rearAxles,
         [this] {
             state.rearAxleChoiceEnabled = false;
             state.car.parts.rearAxle.clear();
         },
         "Ei ole mitään irroitettavaa"},
    };
    for (const Case& c : cases) {
        state = testing::kadettCareer();
        c.setUp();
        dialogs.messages.clear();
        const std::string before = watched(state);
        EXPECT_FALSE(removePart(state, c.category, dialogs)) << c.name;
        EXPECT_EQ(dialogs.messages, (Items{c.message})) << c.name;
        EXPECT_EQ(watched(state), before) << c.name;
    }
}

// With automatic install, installPart fits the headers at once and sets headersFitted. Removing
// them clears the flag, after which a turbo from the stock is fitted, and the ahto machining is
// offered again.
TEST_F(PartsShopTest, RemovingTheHeadersLetsATurboOn) {
    state.automaticInstall = true;
    installPart(state, PartCategory::exhaustManifolds, "Ralli Peltisarja", random);
    ASSERT_TRUE(state.headersFitted);
    ASSERT_TRUE(removePart(state, PartCategory::exhaustManifolds, dialogs));
    EXPECT_FALSE(state.headersFitted);
    state.partsStore = {"Garret 1"};
    pickFromStock(0);
    EXPECT_TRUE(installFromStock(state, random, sound, dialogs));
    EXPECT_EQ(state.car.parts.turbo, "Garret 1");
    EXPECT_TRUE(state.machining.ahto.onOffer());
}

// With no stereo fitted, removal refuses and leaves the stock empty. A fitted set goes to the
// stock as its code and comes back on from there.
TEST_F(PartsShopTest, TheStereoComesOffIntoTheStockAndGoesBackOn) {
    EXPECT_FALSE(removeStereo(state, dialogs));
    EXPECT_EQ(dialogs.messages, (Items{"Ei ole stereoita!!"}));
    EXPECT_TRUE(state.partsStore.empty());

    state.accessories.stereo = "Auto hi-fi laitteet";
    dialogs.messages.clear();
    EXPECT_TRUE(removeStereo(state, dialogs));
    EXPECT_EQ(dialogs.messages, (Items{"Auto hi-fi laitteisto irroitettu ja lisätty osiin"}));
    EXPECT_EQ(state.accessories.stereo, "");
    EXPECT_EQ(state.partsStore, (Items{"Auto hi-fi laitteet"}));

    pickFromStock(0);
    ASSERT_TRUE(installFromStock(state, random, sound, dialogs));
    EXPECT_EQ(state.accessories.stereo, "Auto hi-fi laitteet");
    EXPECT_TRUE(state.partsStore.empty());
}

// Row 1 is sold at bonus k, the pay depending on code and k; Elokuva Renkaat, for one, pays 0.
// Bonus 3 is used to pick 2.0s-4 afterwards at 1000. Menu sound 4 is the sale and 2 is the new
// pick.
TEST_F(PartsShopTest, SellingPaysTheOfferedPriceAndSaysWhatAnAccessoryFetched) {
    struct Case {
        const char* code;
        int k;
        int price;
        const char* message;
    };
    const Case cases[] = {
        {"5-v Sports", 1, 750, nullptr},
        {"Elokuva Renkaat", 1, 0, nullptr},
        {"Paukkulaakerit", 1, 15, "Kukahan idiootti nämäkin oikeen osti??"},
        {"Kampikammion valo", 2, 10, "Saa nähdä kuka idiootti huomaa tulleensa kusetetuks??"},
        {"Nopat ja kuuset", 3, 5, "Miten joku viihtii maksaa tällasista??"},
        {"Kissanpentuja", 1, 10, "Myit juuri kissanpentusi pois."},
        {"Tekomännät", 2, 30, "Myit juuri muovimäntäsi eteenpäin. Vahinko kiertään."},
        {"Auto hi-fi laitteet", 1, 1050, "Kauppasit auto-hifi laitteistosi eteenpäin."},
        {"Ralli ratti & penkki", 3, 600, nullptr},
        {"Sports mittaristo", 2, 310, nullptr},
    };
    for (const Case& c : cases) {
        state = testing::kadettCareer();
        state.partsStore = {"2.0s-4", c.code};
        pickFromStock(1, c.k);
        dialogs.messages.clear();
        sound.calls.clear();
        bonusDraw(3);
        ASSERT_TRUE(sellStockPart(state, random, sound, dialogs)) << c.code;
        EXPECT_EQ(state.money, 10000 + c.price) << c.code;
        EXPECT_EQ(state.partsStore, (Items{"2.0s-4"})) << c.code;
        EXPECT_EQ(dialogs.messages, (c.message != nullptr ? Items{c.message} : Items{})) << c.code;
        EXPECT_EQ(sound.calls, (Items{"play menu 4", "play menu 2"})) << c.code;
        EXPECT_EQ(state.partsShop.selection, "2.0s-4") << c.code;
        EXPECT_EQ(state.partsShop.price, 1000) << c.code;
    }
}

// Selling spare gauges also clears the fitted gauges, while the rally wheel stays. The stock
// empties, so no draw is needed, and the pick becomes an empty name at 0.
TEST_F(PartsShopTest, SellingSpareGaugesTakesTheFittedOnesOffTheStrip) {
    state.accessories.extraGauges = true;
    state.accessories.rallyWheel = true;
    state.partsStore = {"Sports mittaristo"};
    pickFromStock(0);
    ASSERT_TRUE(sellStockPart(state, random, sound, dialogs));
    EXPECT_FALSE(state.accessories.extraGauges);
    EXPECT_TRUE(state.accessories.rallyWheel);
    EXPECT_TRUE(state.partsStore.empty());
    EXPECT_EQ(state.partsShop.selection, "");
    EXPECT_EQ(state.partsShop.price, 0);
}

// With nothing picked, only the sale's sound plays, and nothing else changes.
TEST_F(PartsShopTest, SellingWithNothingPickedChangesNothing) {
    state.partsStore = {"4-v"};
    const std::string before = watched(state);
    EXPECT_FALSE(sellStockPart(state, random, sound, dialogs));
    EXPECT_EQ(dialogs.messages, (Items{"Ei ole yhtään osaa valittuna"}));
    EXPECT_EQ(watched(state), before);
    EXPECT_EQ(sound.calls, (Items{"play menu 4"}));
}

// Messages are not cleared between calls, so both refusals are seen in order. Five ads still leave
// room, and a sixth blocks the listing.
TEST_F(PartsShopTest, ListingNeedsAPickAndARoomInTheMagazine) {
    state.partsStore = {"4-v"};
    EXPECT_FALSE(startListing(state, dialogs));
    pickFromStock(0);
    state.magazineAds = {{"a", "b", "c", "d", "e"}, 500};
    EXPECT_TRUE(startListing(state, dialogs));
    state.magazineAds.parts.push_back("f");
    EXPECT_FALSE(startListing(state, dialogs));
    EXPECT_EQ(dialogs.messages,
              (Items{"Ei ole yhtään osaa valittuna",
                     "Sinulla on lehdessä jo 6 ilmoitusta. Odota ensin että ne ostetaan.."}));
}

// The limit is 2P + r, where P is r plus a base, a fixed value, or r alone, depending on the code.
// For example, 1.0s-4 at r = 30 gives P = 130 and a limit of 2 × 130 + 30 = 290. Each code is
// tried one above its limit and then at it.
TEST_F(PartsShopTest, TheAskingPriceMayReachTwiceTheReferencePlusTheDrawButNoMore) {
    struct Case {
        const char* code;
        int r;      // the draw 30..79
        int limit;  // ⌊2P + r⌋ with P = r + base, the fixed value, or r alone
    };
    const Case cases[] = {
        {"1.0s-4", 30, 2 * (30 + 100) + 30},      {"1.0s-4", 79, 2 * (79 + 100) + 79},
        {"Garret 1", 55, 2 * (55 + 2000) + 55},   {"Elokuva Renkaat", 40, 2 * 0 + 40},
        {"Kissanpentuja", 79, 2 * 10 + 79},       {"Paukkulaakerit", 30, 2 * 15 + 30},
        {"Tekomännät", 50, 2 * 50 + 50},          {"Sports mittaristo", 31, 2 * (31 + 280) + 31},
        {"13´-Festivalvanteet", 60, 2 * 60 + 60},
    };
    for (const Case& c : cases) {
        for (const int asked : {c.limit + 1, c.limit}) {
            state = testing::kadettCareer();
            state.partsStore = {c.code, "4-v"};
            state.magazineAds = {{"5-v"}, 700};
            pickFromStock(0);
            dialogs.messages.clear();
            sound.calls.clear();
            const std::string before = watched(state);
            // rFor turns r into the draw that falls at r on the 30..79 scale.
            random.push(ScriptedRandom::rFor(c.r, 30, 79));
            const bool accepted = asked == c.limit;
            if (accepted) {
                bonusDraw(3);
            }
            EXPECT_EQ(listInMagazine(state, asked, random, sound, dialogs), accepted)
                << c.code << " " << asked;
            // A refused price uses only the r draw; an accepted one also uses the bonus for the
            // new pick.
            EXPECT_EQ(random.remaining(), 0u);
            if (!accepted) {
                EXPECT_EQ(dialogs.messages,
                          (Items{"Sinulla on aivan liian kova hinta, et saa koskaan myytyä "
                                 "osiasi"}))
                    << c.code;
                EXPECT_EQ(watched(state), before) << c.code;
                EXPECT_EQ(sound.calls, (Items{"play menu 2"}));
                continue;
            }
            EXPECT_TRUE(dialogs.messages.empty()) << c.code;
            EXPECT_EQ(state.magazineAds.parts, (Items{"5-v", c.code})) << c.code;
            EXPECT_EQ(state.magazineAds.total, 700 + c.limit) << c.code;
            EXPECT_EQ(state.partsStore, (Items{"4-v"})) << c.code;
            // The asking price goes onto the ad total, while the money stays; 4-v becomes the pick
            // at 200.
            EXPECT_EQ(state.money, 10000) << "paid only when the ad sells";
            EXPECT_EQ(state.partsShop.selection, "4-v") << c.code;
            EXPECT_EQ(state.partsShop.price, 200) << c.code;
        }
    }
}

}  // namespace
// An accessory of a kind already fitted is refused with its own message and leaves the state
// unchanged. The last part shows the swap: the stereo is taken off first, so two sets wait in the
// stock, one goes on and one stays.
TEST_F(PartsShopTest, AnAccessoryOfAKindTheCarHasIsNotFittedAndTheFittedOneStays) {
    struct Case {
        const char* code;
        std::function<void(Accessories&)> fit;
        const char* message;
    };
    const Case cases[] = {
        {"Auto hi-fi laitteet", [](Accessories& a) { a.stereo = "Auto hi-fi laitteet"; },
         "Autossa on jo hi-fi laitteet. Irroita ensin vanhat, jos haluat vaihtaa ne."},
        {"Ralli ratti & penkki", [](Accessories& a) { a.rallyWheel = true; },
         "Autossa on jo ralliratti ja kuppipenkit. Toisia ei mahdu."},
        {"Sports mittaristo", [](Accessories& a) { a.extraGauges = true; },
         "Autossa on jo sports mittaristo. Toista ei mahdu kojelautaan."},
        {"Nopat ja kuuset", [](Accessories& a) { a.fuzzyDice = true; },
         "Autossa roikkuu jo nopat ja kuuset. Ei sinne enempää mahdu."},
    };
    for (const Case& c : cases) {
        state = testing::kadettCareer();
        c.fit(state.accessories);
        state.partsStore = {"4-v", c.code};
        pickFromStock(1);
        dialogs.messages.clear();
        sound.calls.clear();
        const std::string before = watched(state);
        EXPECT_FALSE(installFromStock(state, random, sound, dialogs)) << c.code;
        EXPECT_EQ(dialogs.messages, (Items{c.message})) << c.code;
        EXPECT_EQ(watched(state), before) << c.code;
        EXPECT_EQ(sound.calls, (Items{"play menu 2"})) << c.code;
    }
    // The hi-fi set taken off first, the new one goes on and the old one waits in the stock.
    state = testing::kadettCareer();
    state.accessories.stereo = "Auto hi-fi laitteet";
    state.partsStore = {"Auto hi-fi laitteet"};
    ASSERT_TRUE(removeStereo(state, dialogs));
    // The removed set is added after the set already in the stock.
    ASSERT_EQ(state.partsStore, (Items{"Auto hi-fi laitteet", "Auto hi-fi laitteet"}));
    pickFromStock(0);
    bonusDraw(3);
    EXPECT_TRUE(installFromStock(state, random, sound, dialogs));
    EXPECT_EQ(state.accessories.stereo, "Auto hi-fi laitteet");
    EXPECT_EQ(state.partsStore, (Items{"Auto hi-fi laitteet"}));
}

// Prices outside 0..9999 are refused before any draw, whatever the code. At r = 30 both ends are
// accepted, and the ad total grows by exactly the price asked.
TEST_F(PartsShopTest, AnAskingPriceTheBoxCannotHoldIsRefusedByTheRules) {
    for (const int asked : {-1, -9999, 10000, 2'000'000'000}) {
        state = testing::kadettCareer();
        state.partsStore = {"Kisa TwinTurbo"};
        pickFromStock(0);
        dialogs.messages.clear();
        const std::string before = watched(state);
        EXPECT_FALSE(listInMagazine(state, asked, random, sound, dialogs)) << asked;
        EXPECT_EQ(dialogs.messages, (Items{"Pyydä osasta hintaa 0 - 9999 markkaa."})) << asked;
        EXPECT_EQ(watched(state), before) << asked;
        EXPECT_EQ(random.remaining(), 0u) << "nothing drawn for a price that is no price";
    }
    // The box's own ends are prices like any other.
    for (const int asked : {0, 9999}) {
        state = testing::kadettCareer();
        state.partsStore = {"Kisa TwinTurbo"};
        pickFromStock(0);
        random.push(ScriptedRandom::rFor(30, 30, 79));
        EXPECT_TRUE(listInMagazine(state, asked, random, sound, dialogs)) << asked;
        EXPECT_EQ(state.magazineAds.total, asked);
    }
}

}  // namespace vimmari
