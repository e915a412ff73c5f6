/*
 * Tests the car shop's rules on a bare GameState, without widgets. hoverCar and hoverSaleOffer
 * fill ShopLabels, and buyCar charges the labelled price and loads the car into state.shop.
 * closeCarShop carries the shop's car and its machining over to the hub, and sellCar pays the
 * labelled offer and strips the car. Dialogs and sound are recording doubles, and ScriptedRandom
 * hands out queued values in order; a sale takes two of them, first for the ignition timing, then
 * a draw from 1 to 5 that picks the press article. Other cases cover the body-price question for
 * cars missing main parts, the hi-fi bonus, header sets and the injection chip.
 */
#include "cars/car_shop.h"

#include <gtest/gtest.h>

#include "cars/catalogue.h"
#include "cars/part_orders.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "tuning/parts_shop.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;

// Looks up a catalogue model by its shop picture name; a name that isn't found records a failure
// with that name.
const CarModel& car(std::string_view picture) {
    const CarModel* c = carByPicture(picture);
    EXPECT_NE(c, nullptr) << picture;
    return *c;
}

class CarShopTest : public ::testing::Test {
protected:
    // The team name appears in the sale articles the press writes.
    CarShopTest() { state.teamName = "Kaasujalka"; }

    // Hovers the car and clicks it, as the player does.
    bool buy(std::string_view picture) {
        // The hover comes first because buyCar charges labels.maksaa, the price the hover put
        // there.
        hoverCar(labels, car(picture));
        return buyCar(state, labels, car(picture), dialogs);
    }

    // A car bought and brought to the hub, with its performance figures as given.
    void own(std::string_view picture, int horsePower) {
        // Money is set high enough for any car. The recorders are emptied after closing the shop,
        // so a test sees only its own messages and sounds.
        state.money = 1'000'000;
        ASSERT_TRUE(buy(picture));
        closeCarShop(state, sound);
        // Horsepower is set after the shop is closed, so a later sale offer uses the figure given
        // here.
        state.car.horsePower = horsePower;
        dialogs.messages.clear();
        sound.calls.clear();
    }

    GameState state;
    ShopLabels labels;
    RecordingDialogs dialogs;
    RecordingSound sound;
    ScriptedRandom random;
};

TEST_F(CarShopTest, HoverShowsNameAndPrice) {
    hoverCar(labels, car("Picture3"));
    EXPECT_EQ(labels.text1, "Volkswagen kupla 1.0l");
    EXPECT_EQ(labels.maksaa, 1000);
}

TEST_F(CarShopTest, BuyingTakesTheLabelledPriceAndFitsTheStandardCar) {
    state.money = 4000;
    ASSERT_TRUE(buy("Picture3"));
    const CarModel& kupla = car("Picture3");
    EXPECT_EQ(state.money, 3000);
    EXPECT_EQ(state.shop.car, &kupla);
    EXPECT_EQ(state.shop.weight, kupla.weight);
    EXPECT_EQ(state.car.parts, standardParts(kupla));
    EXPECT_EQ(state.shop.partsOffered.engines, fitList(kupla, FitKind::engines));
    EXPECT_EQ(state.shop.partsOffered.intercoolers, fitList(kupla, FitKind::intercoolers));
    EXPECT_EQ(state.shop.rearAxleChoiceEnabled, kupla.hasRearAxleChoice);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Kaupat tehty..."});
    // The hub keeps its car until the shop is closed.
    EXPECT_EQ(state.car.ownedCar, nullptr);
}

TEST_F(CarShopTest, BuyingSetsTheMachiningOfTheNewCar) {
    state.money = 1'000'000;
    // The earlier car's putsari tick is set so the purchase can be seen to clear it while keeping
    // it available.
    state.shop.machining.putsari = {true, true};
    state.shop.machining.tasapaino = {true, false};

    ASSERT_TRUE(buy("Picture91"));  // Shelby, rear drive
    const Machining& m = state.shop.machining;
    EXPECT_TRUE(m.tasapaino.onOffer());
    EXPECT_TRUE(m.lukko.onOffer());
    EXPECT_TRUE(m.kartaani.onOffer());
    // sips is not available because the Shelby's standard fuel system is a carburettor, not an
    // injection; see the chip cases below.
    EXPECT_FALSE(m.sips.available);
    EXPECT_FALSE(m.putsari.done);
    EXPECT_TRUE(m.putsari.available);  // only unticked

    // Buying a front-drive car takes lukko and kartaani off offer again.
    ASSERT_TRUE(buy("Picture1"));  // Fiat Uno, front drive
    EXPECT_FALSE(state.shop.machining.lukko.available);
    EXPECT_FALSE(state.shop.machining.kartaani.available);
}

TEST_F(CarShopTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        std::int32_t money;
        std::vector<std::string> store;
        const char* message;
    };
    // Each case runs on its own fresh state. In the third case both refusals apply and only the
    // money message appears, so money is checked before the store.
    const Case cases[] = {
        {"one mark short", 999, {}, "Ei ole varaa.."},
        {"spare parts in store", 5000, {"Iso cooler"}, "Myy ensin pois käytetyt osat varastostasi"},
        {"both: money is told first", 10, {"Iso cooler"}, "Ei ole varaa.."},
    };
    for (const Case& c : cases) {
        GameState s;
        s.money = c.money;
        s.partsStore = c.store;
        // A known engine code shows that a refused purchase leaves the parts untouched.
        s.car.parts.engineCode = "1.0s-4";
        RecordingDialogs d;
        ShopLabels l;
        hoverCar(l, car("Picture3"));
        EXPECT_FALSE(buyCar(s, l, car("Picture3"), d)) << c.name;
        EXPECT_EQ(d.messages, std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(s.money, c.money) << c.name;
        EXPECT_EQ(s.shop.car, nullptr) << c.name;
        EXPECT_EQ(s.car.parts.engineCode, "1.0s-4") << c.name;
    }
}

TEST_F(CarShopTest, ExactlyTheMoneyIsEnough) {
    state.money = 1000;
    // The price may use up all the money: 1000 against a price of 1000 leaves 0.
    EXPECT_TRUE(buy("Picture3"));
    EXPECT_EQ(state.money, 0);
}

TEST_F(CarShopTest, TheMotorcycleComesWithAWarning) {
    state.money = 10000;
    ASSERT_TRUE(buy("Mopo"));
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{
                  "Kaupat tehty...",
                  "Tällä vehkeellä sitte sponsorit ja mustatraidat on missä sattuu..."}));
}

TEST_F(CarShopTest, ASecondPurchaseInOneVisitDiscardsTheFirst) {
    state.money = 100000;
    ASSERT_TRUE(buy("Picture3"));
    ASSERT_TRUE(buy("Picture91"));
    // The first car's 1000 is not refunded when a second car replaces it in the same visit; only
    // the last car reaches the hub.
    EXPECT_EQ(state.money, 100000 - 1000 - car("Picture91").price);
    EXPECT_TRUE(closeCarShop(state, sound));
    EXPECT_EQ(state.car.ownedCar, &car("Picture91"));
    EXPECT_EQ(state.car.parts, standardParts(car("Picture91")));
    EXPECT_EQ(state.car.carWeight, car("Picture91").weight);
}

TEST_F(CarShopTest, ClosingBringsTheNewCarToTheHub) {
    state.money = 100000;
    // The hub starts with a non-standard chassis and its own machining flags, to show which ones
    // closing replaces and which it keeps.
    state.car.chassis = "60 mm alusta";
    state.machining.putsari = {false, true};
    state.machining.Välitys = {true, true};
    state.shop.machining.putsari = {true, false};
    ASSERT_TRUE(buy("Picture18"));  // rear drive with the rear-axle choice
    const CarModel& honda = car("Picture18");

    EXPECT_TRUE(closeCarShop(state, sound));
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_EQ(state.car.ownedCar, &honda);
    EXPECT_EQ(state.car.carWeight, honda.weight);
    EXPECT_EQ(state.car.chassis, "vakio alusta");
    EXPECT_TRUE(state.machining.lukko.onOffer());
    EXPECT_FALSE(state.machining.putsari.done);      // the shop's tick
    EXPECT_TRUE(state.machining.putsari.available);  // the hub's own availability
    EXPECT_TRUE(state.machining.Välitys.done);       // not the car's
    EXPECT_EQ(state.rearAxleChoiceEnabled, honda.hasRearAxleChoice);
    EXPECT_EQ(state.partsOffered.engines, fitList(honda, FitKind::engines));
    EXPECT_EQ(state.partsOffered.gearboxes, fitList(honda, FitKind::gearboxes));
}

TEST_F(CarShopTest, ClosingWithTheSameCarLeavesTheHubAlone) {
    own("Picture3", 40);
    state.car.chassis = "40 mm alusta";
    state.car.carWeight = 777;
    state.partsOffered.engines.clear();
    // Closing returns false when the hub already has the shop's car, and then touches none of the
    // hub's chassis, weight or fit lists.
    EXPECT_FALSE(closeCarShop(state, sound));
    EXPECT_EQ(state.car.chassis, "40 mm alusta");
    EXPECT_EQ(state.car.carWeight, 777);
    EXPECT_TRUE(state.partsOffered.engines.empty());
}

TEST_F(CarShopTest, SaleOffers) {
    struct Case {
        const char* name;
        const char* picture;  // nullptr = no car
        int horsePower;
        bool missingPart;
        const char* text;
        std::int32_t price;
    };
    // In the rows that add horsepower, the second term is twice the horsepower: 700 gives 1400 and
    // 100 gives 200. Missing tyres take the Kupla's offer from 750 to -50.
    const Case cases[] = {
        {"no car, the price stays", nullptr, 0, false, "Ei ole autoa...", 1234},
        {"complete Kupla at 150 hp", "Picture3", 150, false, "Kupla", 750},
        {"Kupla without its tyres", "Picture3", 150, true, "Kupla", -50},
        {"the motorcycle, the price stays", "Mopo", 120, false,
         "Tämä on autokauppa, ei pyöräkauppa!!", 1234},
        {"a race car the buyer has no value for: half its price", "Picture32", 700, false,
         "FunnyCar 7.0l", 50000 + 1400},
        {"a late model without a value", "Picture99", 100, false, "Saab 900 2.0", 3500 + 200},
        {"the car numbered 54 and 68", "Picture66", 0, false, "Dodge", 30000},
    };
    for (const Case& c : cases) {
        GameState s;
        if (c.picture != nullptr) {
            s.shop.car = &car(c.picture);
            s.car.parts = standardParts(car(c.picture));
        }
        s.car.horsePower = c.horsePower;
        if (c.missingPart) {
            s.car.parts.tyres.clear();
        }
        // The labels start at 1234, so cases in which the offer is not changed can be told apart.
        ShopLabels l{"", 1234};
        hoverSaleOffer(l, s);
        EXPECT_EQ(l.text1, c.text) << c.name;
        EXPECT_EQ(l.maksaa, c.price) << c.name;
    }
}

TEST_F(CarShopTest, EachMainPartCountsAndTheOthersDoNot) {
    const PartSlots whole = standardParts(car("Picture91"));
    EXPECT_FALSE(mainPartMissing(whole));
    // Walks the slots through member pointers. Clearing any one of the ten main slots makes the
    // car incomplete; clearing one of the three others does not.
    for (std::string PartSlots::*slot :
         {&PartSlots::engineCode, &PartSlots::cylinderHead, &PartSlots::camshaft,
          &PartSlots::carburettor, &PartSlots::gearbox, &PartSlots::exhaustManifold,
          &PartSlots::intakeManifold, &PartSlots::exhaustPipe, &PartSlots::rimSize,
          &PartSlots::tyres}) {
        PartSlots p = whole;
        (p.*slot).clear();
        EXPECT_TRUE(mainPartMissing(p));
    }
    for (std::string PartSlots::*slot :
         {&PartSlots::rearAxle, &PartSlots::turbo, &PartSlots::intercooler}) {
        PartSlots p = whole;
        (p.*slot).clear();
        EXPECT_FALSE(mainPartMissing(p));
    }
}

TEST_F(CarShopTest, SellingACompleteCarPaysTheOfferAndTakesEverythingWithIt) {
    own("Picture3", 150);
    state.money = 100;
    state.car.parts.intercooler = "Pieni cooler";
    state.car.chassis = "vakio alusta";
    state.sponsorSticker = 7;
    state.sponsorContribution = "300";
    state.accessories = Accessories{true, true, true, ""};
    state.adjustments.groundClearanceFront = 5;
    state.adjustments.clearanceSliderRear = 26;
    state.shop.machining.tasapaino = {true, true};
    state.shop.machining.männät = {true, true};
    state.shop.rearAxleChoiceEnabled = false;
    // The ignition value is chosen so the draw from -5 to 4 comes out -5, which the timing check
    // below confirms. The draw from 1 to 5 comes out 3, which writes no article.
    random.push(ScriptedRandom::rFor(-5, -5, 4));  // ignition
    random.push(ScriptedRandom::rFor(3, 1, 5));    // no article

    hoverSaleOffer(labels, state);
    const SaleOutcome sale = sellCar(state, labels, random, dialogs, sound);
    EXPECT_TRUE(sale.sold);
    EXPECT_TRUE(sale.article.empty());
    // The labelled Kupla offer of 750 is added to the 100 held: 850.
    EXPECT_EQ(state.money, 850);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Myit juuri autosi..."});
    EXPECT_TRUE(dialogs.questions.empty());

    EXPECT_EQ(state.shop.car, nullptr);
    EXPECT_EQ(state.shop.weight, 0);
    EXPECT_EQ(state.car.parts, PartSlots{});
    EXPECT_TRUE(state.car.chassis.empty());
    EXPECT_EQ(state.sponsorSticker, 0);
    EXPECT_EQ(state.sponsorContribution, "300");
    EXPECT_FALSE(state.accessories.extraGauges);
    EXPECT_FALSE(state.accessories.rallyWheel);
    EXPECT_FALSE(state.accessories.fuzzyDice);
    // Clearances return to 20 and the sliders to 10, whatever they held before the sale.
    EXPECT_EQ(state.adjustments.groundClearanceFront, 20);
    EXPECT_EQ(state.adjustments.groundClearanceRear, 20);
    EXPECT_EQ(state.adjustments.clearanceSliderFront, 10);
    EXPECT_EQ(state.adjustments.clearanceSliderRear, 10);
    EXPECT_EQ(state.adjustments.ignitionTiming, -5);
    EXPECT_EQ(state.shop.machining.tasapaino.done, false);
    // tasapaino loses both flags, while männät keeps its availability and loses only its tick.
    EXPECT_EQ(state.shop.machining.tasapaino.available, false);
    EXPECT_EQ(state.shop.machining.männät.done, false);
    EXPECT_EQ(state.shop.machining.männät.available, true);
    EXPECT_TRUE(state.shop.rearAxleChoiceEnabled);
    // Both queued values are consumed, one for the timing and one for the article.
    EXPECT_EQ(random.remaining(), 0u);
    // The hub still shows the car until the shop is closed.
    EXPECT_EQ(state.car.ownedCar, &car("Picture3"));
}

TEST_F(CarShopTest, ABuyerForACarWithMissingPartsOffersTheBodyPrice) {
    own("Picture3", 150);
    state.car.parts.tyres.clear();
    state.money = 1000;
    hoverSaleOffer(labels, state);
    ASSERT_EQ(labels.maksaa, -50);

    // Declining the buyer's body price leaves the money, the car and the label as they were.
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(sellCar(state, labels, random, dialogs, sound).sold);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text,
              "Autosta puuttuu osia valittaa ostaja, mutta ostan korin hintaan:-35, suostutko?");
    EXPECT_EQ(dialogs.questions[0].title, "Valittava autonostaja");
    EXPECT_EQ(state.money, 1000);
    EXPECT_EQ(state.shop.car, &car("Picture3"));
    EXPECT_EQ(labels.maksaa, -50);

    // Accepting a negative body price costs money.
    dialogs.answers = {Answer::Yes};
    random.push(0.0);
    random.push(ScriptedRandom::rFor(5, 1, 5));
    EXPECT_TRUE(sellCar(state, labels, random, dialogs, sound).sold);
    // Accepting pays -35, so 1000 falls to 965, and the label is left at the body price.
    EXPECT_EQ(state.money, 965);
    EXPECT_EQ(labels.maksaa, -35);
    EXPECT_EQ(state.shop.car, nullptr);
}

TEST_F(CarShopTest, BodyPriceRoundsTheBuyersCutDown) {
    own("Picture91", 100);  // Shelby: 60000 + 200
    state.car.parts.engineCode.clear();
    state.money = 0;
    hoverSaleOffer(labels, state);
    // Without an engine, the Shelby's complete offer of 60200 drops to 59500.
    ASSERT_EQ(labels.maksaa, 59500);
    labels.maksaa = 755;  // 755 × 0.3 = 226.5: the buyer keeps 226
    dialogs.answers = {Answer::Yes};
    random.push(0.0);
    random.push(0.9);
    sellCar(state, labels, random, dialogs, sound);
    // 755 less the 226 the buyer keeps gives the 529 that is asked and paid.
    EXPECT_EQ(dialogs.questions.at(0).text,
              "Autosta puuttuu osia valittaa ostaja, mutta ostan korin hintaan:529, suostutko?");
    EXPECT_EQ(state.money, 529);
}

TEST_F(CarShopTest, AHiFiCarEarnsAnExtra1500) {
    // Runs once for a complete car and once for a car missing its camshaft, buying afresh through
    // own each time.
    for (const bool missingPart : {false, true}) {
        own("Picture3", 150);
        if (missingPart) {
            state.car.parts.camshaft.clear();
            dialogs.answers = {Answer::Yes};
        }
        state.money = 0;
        state.accessories.stereo = "Auto hi-fi laitteet";
        random.push(0.0);
        random.push(0.9);
        hoverSaleOffer(labels, state);
        ASSERT_TRUE(sellCar(state, labels, random, dialogs, sound).sold);
        EXPECT_EQ(dialogs.messages,
                  (std::vector<std::string>{
                      "Jaa, tuo on oikeen hi-fi auto. Jos kerran stereot tulee kaupan päälle, "
                      "niin maksan 1500 lisää auton hintaan.",
                      "Myit juuri autosi..."}));
        // The 1500 is added to the 750 offer, or to the -35 body price once the missing part
        // brings up the question.
        EXPECT_EQ(state.money, missingPart ? 1500 - 35 : 1500 + 750);
        EXPECT_TRUE(state.accessories.stereo.empty());
    }
}

TEST_F(CarShopTest, WithNoCarThereIsNothingToSell) {
    labels.maksaa = 5000;
    const SaleOutcome sale = sellCar(state, labels, random, dialogs, sound);
    EXPECT_FALSE(sale.sold);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Sinulla ei ole autoa.."});
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    // The 5000 on the label is not paid out.
    EXPECT_EQ(state.money, 4000);
}

TEST_F(CarShopTest, ThePressWritesAboutTwoSalesInFive) {
    const std::string first = saleArticle(1, "Kaasujalka");
    EXPECT_EQ(
        first,
        "Kaasujalka vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun Kaasujalka nähtiin "
        "paikallisessa autoliikkeessä myyvän autoansa. Seuraavaa merkkivalintaa odotellaankin "
        "jo innoissaan.");
    EXPECT_EQ(saleArticle(2, "Kaasujalka"),
              "Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan auto jolla "
              "ajaa Kaasujalka. Seuraavasta autovalinnastakin on liikkunut huhuja, mutta mitään "
              "varmaa ei ole tiedossa.");
    // Only draws 1 and 2 of the five produce an article, and both articles name the team.
    for (int draw : {3, 4, 5}) {
        EXPECT_TRUE(saleArticle(draw, "Kaasujalka").empty());
    }

    own("Picture3", 10);
    random.push(0.0);
    // A draw of 1 in the sale returns the first article in the outcome.
    random.push(ScriptedRandom::rFor(1, 1, 5));
    hoverSaleOffer(labels, state);
    EXPECT_EQ(sellCar(state, labels, random, dialogs, sound).article, first);
}

TEST_F(CarShopTest, SellingAndClosingLeavesTheHubWithoutACar) {
    own("Picture91", 200);
    state.partsOffered.engines = {"kept"};
    state.shop.partsOffered.engines = {"kept"};
    random.push(0.5);
    random.push(0.9);
    hoverSaleOffer(labels, state);
    ASSERT_TRUE(sellCar(state, labels, random, dialogs, sound).sold);
    EXPECT_TRUE(closeCarShop(state, sound));
    EXPECT_EQ(state.car.ownedCar, nullptr);
    EXPECT_EQ(state.car.carWeight, 0);
    EXPECT_EQ(state.car.parts, PartSlots{});
    EXPECT_FALSE(state.machining.tasapaino.available);
    EXPECT_TRUE(state.rearAxleChoiceEnabled);
    // The buyer leaves the fit lists of the sold car behind, and the hub keeps a standard chassis.
    EXPECT_EQ(state.partsOffered.engines, std::vector<std::string>{"kept"});
    EXPECT_EQ(state.car.chassis, "vakio alusta");
}

TEST_F(CarShopTest, AHeaderSetGoesWithTheCarSoldOrReplaced) {
    // Sold: the next car may take a turbo.
    own("Picture3", 150);
    // The fitted header set is recorded as headersFitted, and selling the car clears it.
    state.car.parts.exhaustManifold = "Sports Peltisarja";
    state.headersFitted = true;
    random.push(0.5);
    random.push(ScriptedRandom::rFor(3, 1, 5));
    hoverSaleOffer(labels, state);
    ASSERT_TRUE(sellCar(state, labels, random, dialogs, sound).sold);
    EXPECT_FALSE(state.headersFitted);
    closeCarShop(state, sound);

    state.money = 1'000'000;
    ASSERT_TRUE(buy("Picture91"));
    closeCarShop(state, sound);
    state.partsStore = {"Garret 1"};
    random.push(0.5);
    // Selects store slot 0, the "Garret 1", for installing.
    pickStock(state, 0, random, sound);
    // The new car's turbo slot is emptied, so the install must place the stored turbo.
    state.car.parts.turbo.clear();
    dialogs.messages.clear();
    EXPECT_TRUE(installFromStock(state, random, sound, dialogs));
    EXPECT_EQ(state.car.parts.turbo, "Garret 1");
    // No message at all means the turbo was fitted without a refusal; on failure the first message
    // is printed.
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();

    // Replaced by a purchase: the new car's parts are its own.
    state.headersFitted = true;
    state.partsStore.clear();
    ASSERT_TRUE(buy("Picture3"));
    EXPECT_FALSE(state.headersFitted);
}

// The standard fuel system of some catalogue cars, from the catalogue's table: a car that comes
// with an injection puts the injection chip on offer.
struct ChipCase {
    const char* picture;
    const char* fuelSystem;
    // Whether the purchase should leave sips available.
    bool chipOnOffer;
};

class InjectionChipOnPurchase : public CarShopTest,
                                public ::testing::WithParamInterface<ChipCase> {};

TEST_P(InjectionChipOnPurchase, IsOnOfferForAFactoryInjection) {
    state.money = 1'000'000;
    // The chip flags start opposite to the expected outcome, so a matching result shows that the
    // purchase set them.
    state.shop.machining.sips = {true, !GetParam().chipOnOffer};  // the earlier car's chip
    ASSERT_TRUE(buy(GetParam().picture));
    // Guards the table: the standard fuel system must match the catalogue before the chip is
    // judged.
    ASSERT_EQ(state.car.parts.carburettor, GetParam().fuelSystem);
    EXPECT_FALSE(state.shop.machining.sips.done);
    EXPECT_EQ(state.shop.machining.sips.available, GetParam().chipOnOffer);
    closeCarShop(state, sound);
    // After closing, the hub's chip offer follows the new car.
    EXPECT_EQ(state.machining.sips.onOffer(), GetParam().chipOnOffer);
}

INSTANTIATE_TEST_SUITE_P(Cars, InjectionChipOnPurchase,
                         ::testing::Values(ChipCase{"Picture38", "vakio ruisku", true},
                                           ChipCase{"Picture1", "vakio ruisku", true},
                                           ChipCase{"Picture77", "1-piste ruisku", true},
                                           ChipCase{"Picture87", "2-piste ruisku", true},
                                           ChipCase{"Picture2", "vakio kaasari", false},
                                           ChipCase{"Picture91", "2x35mm Solexin tuplat", false},
                                           ChipCase{"Picture8", "35mm 1-k Solex", false}));

TEST(InjectionSystems, AreTheFiveInjectionsOnly) {
    for (const char* code : {"vakio ruisku", "1-piste ruisku", "2-piste ruisku", "4-piste ruisku",
                             "Kisa viritys ruisku"}) {
        EXPECT_TRUE(isInjectionSystem(code)) << code;
    }
    // Only the five exact codes count: a different capital letter, a bare "ruisku" and an empty
    // code are all rejected.
    for (const char* code : {"vakio kaasari", "2x50mm Dellorton tuplat", "40mm/40mm 2-k Dellorto",
                             "ruisku", "Vakio ruisku", ""}) {
        EXPECT_FALSE(isInjectionSystem(code)) << code;
    }
}

}  // namespace
}  // namespace vimmari
