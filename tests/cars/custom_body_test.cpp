/*
 * Tests the car editor and how its car moves through the shop. Star ratings and weight set a
 * price. Adding the editor's picture puts an offer with a price tag in the shop, hovering and then
 * buying puts the car in the shop slot, and closing the shop hands it to the player. Every
 * purchase here hovers first, because buyEditedCar is given the labels that the hover fills.
 * Selling goes by the offer's tag rather than the editor's current price, painting changes only
 * the owned car's body, and the edited car has its own save number and garage row.
 */
#include "cars/custom_body.h"

#include <gtest/gtest.h>

#include "cars/catalogue.h"
#include "cars/garage_table.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;

// Builds a 2-by-4 picture filled with one colour (8 pixels) and tagged with the given serial; each
// call allocates a new picture.
Body bodyOf(std::uint32_t colour, std::uint64_t serial) {
    auto b = std::make_shared<BodyPicture>();
    b->width = 2;
    b->height = 4;
    b->pixels.assign(8, colour);
    b->serial = serial;
    return b;
}

// The price table of the car editor, mk for one to five stars.
constexpr int kTable[6][5] = {
    {500, 3000, 5000, 10000, 25000},  // engine
    {500, 2000, 3000, 5000, 10000},   // head
    {500, 2000, 5000, 7000, 10000},   // carburettor
    {500, 2000, 5000, 10000, 20000},  // gearbox
    {500, 3000, 5000, 10000, 20000},  // turbo
    {500, 3000, 5000, 10000, 20000},  // intercooler
};

// Price is the six groups' table entries plus 6000, less twice the weight. With every group at one
// star the entries sum to 6 × 500 = 3000, so 1000 kg gives 3000 + 6000 − 2000 = 7000.
TEST(EditedCarPrice, IsTheGroupsPricesPlus6000LessTwiceTheWeight) {
    struct Case {
        std::array<int, 6> stars;
        int weight;
        std::int32_t price;
    };
    // At five stars the rows sum to 105000, giving 105000 + 6000 − 2000 = 109000. The mixed case's
    // trailing 2000 is 6000 − 2 × 2000.
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1}, 1000, 7000},
        {{1, 1, 1, 1, 1, 1}, 3000, 3000},  // the weight adds nothing
        {{1, 1, 1, 1, 1, 1}, 800, 7400},   // the weight adds 4400
        {{5, 5, 5, 5, 5, 5}, 1000, 109000},
        {{2, 3, 4, 5, 1, 2}, 2000, 3000 + 3000 + 7000 + 20000 + 500 + 3000 + 2000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editedCarPrice(c.stars, c.weight), c.price) << c.weight;
    }
}

// With the other five groups at one star and 1000 kg the price is 7000, so raising group g swaps
// its 500 for kTable[g][stars − 1]. For example, the engine at five stars gives 7000 − 500 + 25000
// = 31500.
TEST(EditedCarPrice, EachGroupAddsItsRowOfTheTable) {
    for (int g = 0; g < 6; ++g) {
        for (int stars = 1; stars <= 5; ++stars) {
            std::array<int, 6> rating{1, 1, 1, 1, 1, 1};
            rating[static_cast<std::size_t>(g)] = stars;
            EXPECT_EQ(editedCarPrice(rating, 1000), 7000 - 500 + kTable[g][stars - 1])
                << g << " " << stars;
        }
    }
}

// A fresh editor shows one star per group, front drive and 1000 kg, yet its price is 0 rather than
// the 7000 those settings would cost; it stays 0 until a star or weight change prices it.
TEST(CarEditor, StartsUnpricedAtOneStarFrontDriveAnd1000Kg) {
    const CarEditor e;
    for (int stars : e.stars) {
        EXPECT_EQ(starsText(stars), "*");
    }
    EXPECT_EQ(driveText(e), "Etu");
    EXPECT_EQ(e.weight, 1000);
    EXPECT_EQ(e.price, 0);
    EXPECT_EQ(e.picture, nullptr);
}

// Each addStar raises the group by one star and reprices. Clicks 0 to 3 give two to five stars,
// and click 4 wraps to one, so the expected price returns to 7000 − 500 + 500 = 7000.
TEST(CarEditor, FourClicksGiveFiveStarsAndTheFifthGoesBackToOne) {
    for (int g = 0; g < 6; ++g) {
        const auto group = static_cast<RatedGroup>(g);
        CarEditor e;
        const std::string texts[] = {"**", "***", "****", "*****", "*"};
        for (int click = 0; click < 5; ++click) {
            addStar(e, group);
            EXPECT_EQ(starsText(e.stars[static_cast<std::size_t>(g)]), texts[click]) << g;
            // Maps the click index to the star count the group should now hold.
            const int stars = click < 4 ? click + 2 : 1;
            EXPECT_EQ(e.price, 7000 - 500 + kTable[g][stars - 1]) << g << " click " << click;
        }
        // The other groups are untouched.
        for (int other = 0; other < 6; ++other) {
            if (other != g) {
                EXPECT_EQ(e.stars[static_cast<std::size_t>(other)], 1);
            }
        }
    }
}

// Each addWeight adds 100 kg and reprices: 1100 kg gives 9000 − 2200 = 6800 and 3000 kg gives
// 3000. The step past 3000 wraps to 800 kg, the lightest and dearest at 7400.
TEST(CarEditor, WeightGoesUpBy100AndWrapsFrom3000To800) {
    CarEditor e;
    addWeight(e);
    EXPECT_EQ(e.weight, 1100);
    EXPECT_EQ(e.price, 6800);
    // Set directly to reach the top of the range without twenty calls.
    e.weight = 2900;
    addWeight(e);
    EXPECT_EQ(e.weight, 3000);
    EXPECT_EQ(e.price, 3000);
    addWeight(e);
    EXPECT_EQ(e.weight, 800);
    EXPECT_EQ(e.price, 7400);
    // After the wrap the ordinary 100 kg step resumes from 800.
    addWeight(e);
    EXPECT_EQ(e.weight, 900);
}

// Toggling the drive never prices the car. After the turbo star sets 7000 − 500 + 3000 = 9500,
// toggling back keeps that price.
TEST(CarEditor, TheDriveTogglesAndLeavesThePriceAlone) {
    CarEditor e;
    toggleDrive(e);
    EXPECT_EQ(driveText(e), "Taka");
    EXPECT_EQ(e.price, 0);  // still unpriced
    addStar(e, RatedGroup::turbo);
    toggleDrive(e);
    EXPECT_EQ(driveText(e), "Etu");
    EXPECT_EQ(e.price, 9500);
}

// Gives each test a team with 50000 money; offer() and buy() wrap the add-to-shop and
// hover-then-buy sequences that most tests repeat.
class EditedCarShopTest : public ::testing::Test {
protected:
    EditedCarShopTest() {
        state.teamName = "Maalari";
        state.money = 50000;
    }

    // The editor's picture added to the shop, as "Lisää auto myyntilistalle" does.
    void offer(Body picture) {
        pickEditorPicture(state.carEditor, std::move(picture), "oma.bmp");
        addEditedCarToShop(state, dialogs);
        // Cleared so that later assertions see only the messages from the purchase.
        dialogs.messages.clear();
    }
    bool buy() {
        // Hovering comes first because buyEditedCar is handed the labels the hover fills,
        // including the price shown.
        hoverEditedCar(labels, state);
        return buyEditedCar(state, labels, dialogs);
    }

    GameState state;
    ShopLabels labels;
    RecordingDialogs dialogs;
    RecordingSound sound;
    ScriptedRandom random;
};

// The tag is the editor's price at the moment of adding: one engine star makes 7000 − 500 + 3000 =
// 9500.
TEST_F(EditedCarShopTest, AddingPutsThePictureAndTheShownPriceInTheShop) {
    const Body paint = bodyOf(0xff112233, 1);
    pickEditorPicture(state.carEditor, paint, "oma.bmp");
    addStar(state.carEditor, RatedGroup::engine);
    addEditedCarToShop(state, dialogs);
    EXPECT_EQ(state.editedOffer.picture, paint);
    EXPECT_EQ(state.editedOffer.tag, 9500);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Auto lisätty myyntilistalle"});
}

// An unpriced editor puts a tag of 0 in the shop, and the hover shows 0 too.
TEST_F(EditedCarShopTest, AnUntouchedEditorOffersTheCarAtPriceZero) {
    offer(bodyOf(0xff112233, 1));
    EXPECT_EQ(state.editedOffer.tag, 0);
    hoverEditedCar(labels, state);
    EXPECT_EQ(labels.text1, "Oma editoitu auto");
    EXPECT_EQ(labels.maksaa, 0);
}

// The hover shows the editor's live price: a weight step after adding shows 6800 while the stored
// tag stays 0.
TEST_F(EditedCarShopTest, TheHoverShowsTheEditorsPriceNotTheTag) {
    offer(bodyOf(0xff112233, 1));
    addWeight(state.carEditor);  // 6800 after the car was added at 0
    hoverEditedCar(labels, state);
    EXPECT_EQ(labels.maksaa, 6800);
    EXPECT_EQ(state.editedOffer.tag, 0);
}

// Without a picked file the offer has no picture, so the purchase fails and money, the shop slot
// and the parts stay as they were.
TEST_F(EditedCarShopTest, WithoutAPictureThePurchaseIsRefused) {
    addEditedCarToShop(state, dialogs);  // no file picked
    dialogs.messages.clear();
    // Copy taken before buying so the refusal can be checked field by field.
    const GameState before = state;
    EXPECT_FALSE(buy());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Et ole valinnut editoitua autoa"});
    EXPECT_EQ(state.money, before.money);
    EXPECT_EQ(state.shop.car, nullptr);
    EXPECT_EQ(state.car.parts, before.car.parts);
}

// The shown price is 6800 after one weight step. One short is refused, while exactly the price is
// accepted and spends the money down to 0.
TEST_F(EditedCarShopTest, WithoutTheMoneyThePurchaseIsRefused) {
    offer(bodyOf(0xff112233, 1));
    addWeight(state.carEditor);
    state.money = 6799;
    EXPECT_FALSE(buy());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Ei ole varaa.."});
    EXPECT_EQ(state.money, 6799);
    EXPECT_EQ(state.shop.car, nullptr);
    state.money = 6800;
    EXPECT_TRUE(buy());
    EXPECT_EQ(state.money, 0);
}

// The fit lists of the edited car, tier by tier, as the shop's table gives them.
const std::vector<std::vector<std::string>> kEngineTiers = {
    {"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4"},
    {"1.8s-4", "2.0s-4", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6"},
    {"2.8s-6", "3.0s-6", "3.5s-6", "3.8s-6", "2.5v-6"},
    {"3.0v-6", "3.5v-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8"},
    {"5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12"}};
const std::vector<std::vector<std::string>> kHeadTiers = {{"vakio kansi"},
                                                          {"8-venttiilinen", "12-venttiilinen"},
                                                          {"16-v twincam", "20-v twincam"},
                                                          {"24-v twincam", "32-v twincam"},
                                                          {"40-v twincam", "48-v twincam"}};
const std::vector<std::vector<std::string>> kFuelTiers = {
    {"vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto"},
    {"30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber"},
    {"35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat"},
    {"2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku"},
    {"1-piste ruisku", "2-piste ruisku", "4-piste ruisku"}};
const std::vector<std::vector<std::string>> kGearboxTiers = {
    {"vakio laatikko", "automaatti", "3-v", "4-v"},
    {"4-v Getrac", "5-v"},
    {"5-v Getrac", "5-v Sports"},
    {"6-v"},
    {"6-v Rally"}};
const std::vector<std::vector<std::string>> kTurboTiers = {
    {"Japanilainen pikkuturbo"},
    {"Saksalainen turbo", "Katepillarin turbo"},
    {"GM:n remmiahto"},
    {"Garret 1", "Twinturbo"},
    {"Garretin twinturbo"}};
const std::vector<std::vector<std::string>> kCoolerTiers = {{"Pieni cooler", "Normaali cooler"},
                                                            {"Sports cooler"},
                                                            {"Iso cooler"},
                                                            {"Rally cooler"},
                                                            {"Tupla kisa Cooler"}};

// Concatenates the first stars tiers in order; stars must be 1 to 5, since each table has five
// tiers. For example, upTo(kHeadTiers, 2) yields three names: tier 1's one and tier 2's two.
std::vector<std::string> upTo(const std::vector<std::vector<std::string>>& tiers, int stars) {
    std::vector<std::string> out;
    for (int t = 0; t < stars; ++t) {
        out.insert(out.end(), tiers[static_cast<std::size_t>(t)].begin(),
                   tiers[static_cast<std::size_t>(t)].end());
    }
    return out;
}

// The rating index order is engine, head, fuel system, gearbox, turbo, intercooler, matching the
// six lists compared below. The ratings give groups different counts, so a list built from the
// wrong group's stars would mismatch.
TEST(EditedFitLists, EachStarOpensOneMoreTier) {
    const std::array<std::array<int, 6>, 5> ratings = {{{1, 1, 1, 1, 1, 1},
                                                        {2, 3, 4, 5, 1, 2},
                                                        {5, 4, 3, 2, 5, 1},
                                                        {3, 5, 1, 4, 2, 5},
                                                        {5, 5, 5, 5, 5, 5}}};
    for (const auto& r : ratings) {
        const PartsOffered lists = editedFitLists(r);
        EXPECT_EQ(lists.engines, upTo(kEngineTiers, r[0]));
        EXPECT_EQ(lists.heads, upTo(kHeadTiers, r[1]));
        EXPECT_EQ(lists.fuelSystems, upTo(kFuelTiers, r[2]));
        EXPECT_EQ(lists.gearboxes, upTo(kGearboxTiers, r[3]));
        EXPECT_EQ(lists.turbos, upTo(kTurboTiers, r[4]));
        EXPECT_EQ(lists.intercoolers, upTo(kCoolerTiers, r[5]));
    }
}

// Runs once for front and once for rear drive; the drive decides the rear axle part, two machining
// flags and the rear-axle choice.
TEST_F(EditedCarShopTest, BuyingGivesTheEditorsCarWithItsStockPartsAndLists) {
    struct Case {
        bool rearDrive;
        const char* rearAxle;
    };
    for (const Case c : {Case{false, ""}, Case{true, "vakio perä"}}) {
        GameState s;
        s.money = 20000;
        // The boxes that the edited car's purchase does not name keep their offer.
        Machining& m = s.shop.machining;
        m.tasapaino = {true, true};
        m.venttiilit = {true, false};
        m.avarrettu = {false, true};
        m.laskettu = {true, true};
        m.vauhtipyörä = {false, false};
        m.rajoitin = {true, true};
        m.kori = {true, false};
        m.kytkin = {true, true};
        m.putsari = {true, true};
        m.männät = {true, false};
        m.kartaani = {true, !c.rearDrive};
        m.lukko = {true, !c.rearDrive};
        m.ahto = {true, true};
        m.sips = {true, true};
        s.shop.rearAxleChoiceEnabled = !c.rearDrive;
        s.partsStore = {"Iso cooler"};  // spare parts do not stop this purchase
        const Body paint = bodyOf(0xff00ff00, 7);
        pickEditorPicture(s.carEditor, paint, "vihrea.bmp");
        // These settings fix both the price paid and the tier lists checked below: engine 2 stars,
        // gearbox 3, the other groups 1, and 1100 kg.
        addStar(s.carEditor, RatedGroup::engine);
        addStar(s.carEditor, RatedGroup::gearbox);
        addStar(s.carEditor, RatedGroup::gearbox);
        addWeight(s.carEditor);
        if (c.rearDrive) {
            toggleDrive(s.carEditor);
        }
        RecordingDialogs d;
        addEditedCarToShop(s, d);
        d.messages.clear();
        ShopLabels l;
        hoverEditedCar(l, s);
        // ASSERT stops this case if the purchase is refused, since every later check assumes the
        // car was bought.
        ASSERT_TRUE(buyEditedCar(s, l, d));

        // 3000 + 500 + 500 + 5000 + 500 + 500 + 6000 - 2200
        EXPECT_EQ(s.money, 20000 - 13800);
        EXPECT_EQ(s.shop.car, &editedCar());
        EXPECT_EQ(s.shop.body, paint);
        EXPECT_EQ(s.shop.weight, 1100);
        // The bought car carries a fixed set of stock parts; only the rear axle depends on the
        // drive, left empty for front drive.
        PartSlots stock;
        stock.engineCode = "1.2s-4";
        stock.carburettor = "35mm 1-k Solex";
        stock.gearbox = "vakio laatikko";
        stock.cylinderHead = "vakio kansi";
        stock.camshaft = "vakio nokka";
        stock.intakeManifold = "vakio imusarja";
        stock.exhaustManifold = "vakio sarja";
        stock.exhaustPipe = "vakio putkisto";
        stock.rearAxle = c.rearAxle;
        stock.tyres = "vakio kumet";
        stock.rimSize = "13´-Peltivanteet";
        EXPECT_EQ(s.car.parts, stock);
        // Rear drive makes kartaani, lukko and the rear-axle choice available and front drive
        // withholds them; ahto and sips are withheld either way.
        EXPECT_EQ(m.kartaani.available, c.rearDrive);
        EXPECT_EQ(m.lukko.available, c.rearDrive);
        EXPECT_FALSE(m.ahto.available);
        EXPECT_FALSE(m.sips.available);
        EXPECT_EQ(s.shop.rearAxleChoiceEnabled, c.rearDrive);
        for (const MachiningFlag* f :
             {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
              &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.ahto, &m.kytkin, &m.putsari, &m.männät}) {
            EXPECT_FALSE(f->done);
        }
        EXPECT_TRUE(m.tasapaino.available);
        EXPECT_FALSE(m.venttiilit.available);
        EXPECT_TRUE(m.avarrettu.available);
        EXPECT_FALSE(m.vauhtipyörä.available);
        EXPECT_FALSE(m.kori.available);
        EXPECT_TRUE(m.putsari.available);
        EXPECT_FALSE(m.männät.available);
        EXPECT_EQ(s.partsStore, std::vector<std::string>{"Iso cooler"});
        EXPECT_EQ(d.messages, std::vector<std::string>{"Kaupat tehty..."});
        // The offered lists follow the editor's stars: 2 for the engine, 3 for the gearbox and 1
        // elsewhere.
        const PartsOffered& o = s.shop.partsOffered;
        EXPECT_EQ(o.engines, upTo(kEngineTiers, 2));
        EXPECT_EQ(o.heads, upTo(kHeadTiers, 1));
        EXPECT_EQ(o.fuelSystems, upTo(kFuelTiers, 1));
        EXPECT_EQ(o.gearboxes, upTo(kGearboxTiers, 3));
        EXPECT_EQ(o.turbos, upTo(kTurboTiers, 1));
        EXPECT_EQ(o.intercoolers, upTo(kCoolerTiers, 1));
        // The hub is not touched until the shop closes.
        EXPECT_EQ(s.car.ownedCar, nullptr);
    }
}

// Closing the shop copies the shop's car, body and weight into the player's car and resets the
// chassis to stock. The offered parts come with it, here the one-star engine tier.
TEST_F(EditedCarShopTest, ClosingTheShopBringsTheEditedCarToTheHub) {
    const Body paint = bodyOf(0xff0000ff, 3);
    offer(paint);
    addWeight(state.carEditor);
    ASSERT_TRUE(buy());
    // A non-stock chassis is set so that the reset on closing shows.
    state.car.chassis = "Urheilualusta";
    EXPECT_TRUE(closeCarShop(state, sound));
    EXPECT_EQ(state.car.ownedCar, &editedCar());
    EXPECT_EQ(state.car.body, paint);
    EXPECT_EQ(state.car.carWeight, 1100);
    EXPECT_EQ(state.car.chassis, "vakio alusta");
    EXPECT_EQ(state.partsOffered.engines, upTo(kEngineTiers, 1));
    // The same car again in another paint is another car.
    const Body other = bodyOf(0xffff0000, 4);
    // Buying and closing again with a new body makes closeCarShop report a change although the
    // model is the same.
    offer(other);
    ASSERT_TRUE(buy());
    EXPECT_TRUE(closeCarShop(state, sound));
    EXPECT_EQ(state.car.body, other);
}

// The offer is the tag × 0.8 rounded down plus 2 per horsepower: 150 hp adds 300, so a 7000 tag
// gives 5600 + 300. A missing exhaust pipe drops that bonus and takes 500 off: 5600 − 500 = 5100.
TEST_F(EditedCarShopTest, TheSaleOfferIsEightyPercentOfTheTagPlusTheHorsepower) {
    struct Case {
        std::int32_t tag;
        bool partMissing;
        std::int32_t offer;
    };
    const Case cases[] = {
        {7000, false, 5600 + 300},
        {9999, false, 7999 + 300},  // 7999.2 rounds down
        {0, false, 300},
        {7000, true, 5600 - 500},
    };
    for (const Case& c : cases) {
        // Each case buys and closes afresh, with money high enough that the purchase always
        // succeeds; the rest of the state carries over between cases.
        offer(bodyOf(0xff112233, 1));
        state.money = 1'000'000;
        ASSERT_TRUE(buy());
        closeCarShop(state, sound);
        state.car.horsePower = 150;
        // The tag is overwritten after the purchase, so the offer follows the case's tag.
        state.editedOffer.tag = c.tag;
        // The editor's price has moved on since; the buyer goes by the tag.
        addStar(state.carEditor, RatedGroup::turbo);
        if (c.partMissing) {
            state.car.parts.exhaustPipe.clear();
        }
        hoverSaleOffer(labels, state);
        EXPECT_EQ(labels.text1, "Editoitu auto");
        EXPECT_EQ(labels.maksaa, c.offer) << c.tag;
    }
}

// An 8500 tag and 100 hp give 8500 × 0.8 + 2 × 100 = 7000 paid.
TEST_F(EditedCarShopTest, SellingTheEditedCarPaysTheOfferAndTakesItsPaint) {
    offer(bodyOf(0xff112233, 1));
    addStar(state.carEditor, RatedGroup::head);  // 8500 in the editor
    state.editedOffer.tag = 8500;
    ASSERT_TRUE(buy());
    closeCarShop(state, sound);
    state.car.horsePower = 100;
    const std::int32_t money = state.money;
    hoverSaleOffer(labels, state);
    random.push(0.9);  // ignition
    random.push(0.9);  // no article
    EXPECT_TRUE(sellCar(state, labels, random, dialogs, sound).sold);
    EXPECT_EQ(state.money, money + 6800 + 200);
    // The sale clears the shop slot, so closing the shop afterwards leaves the player without a
    // car or body.
    EXPECT_EQ(state.shop.car, nullptr);
    EXPECT_EQ(state.shop.body, nullptr);
    closeCarShop(state, sound);
    EXPECT_EQ(state.car.ownedCar, nullptr);
    EXPECT_EQ(state.car.body, nullptr);
    // The offer stays in the shop.
    EXPECT_NE(state.editedOffer.picture, nullptr);
}

// Buys a catalogue car, marks one machining job done, then paints it. Only the body changes, with
// no dialog, and closing the shop returns false while keeping the done flag and chassis.
TEST_F(EditedCarShopTest, PaintOnTheOwnedCarChangesNothingElse) {
    state.money = 10000;
    hoverCar(labels, *carByPicture("Picture3"));
    ASSERT_TRUE(buyCar(state, labels, *carByPicture("Picture3"), dialogs));
    closeCarShop(state, sound);
    state.machining.tasapaino.done = true;
    dialogs.messages.clear();
    const GameState before = state;
    const Body paint = bodyOf(0xff445566, 9);
    ASSERT_TRUE(paintOwnedCar(state, paint, dialogs));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(state.car.ownedCar, before.car.ownedCar);
    EXPECT_EQ(state.car.body, paint);
    EXPECT_EQ(state.car.parts, before.car.parts);
    EXPECT_EQ(state.car.carWeight, before.car.carWeight);
    EXPECT_EQ(state.money, before.money);
    // Visiting the shop does not take the painted car for another one.
    EXPECT_FALSE(closeCarShop(state, sound));
    EXPECT_TRUE(state.machining.tasapaino.done);
    EXPECT_EQ(state.car.chassis, before.car.chassis);
    EXPECT_EQ(state.car.body, paint);
}

// The owned car is checked before the picture: with neither, the no-car message comes, and with a
// car but a null body, the pick-a-body message comes. The body stays null both times.
TEST_F(EditedCarShopTest, PaintNeedsACarAndAPicture) {
    EXPECT_FALSE(paintOwnedCar(state, bodyOf(0xff445566, 9), dialogs));
    EXPECT_EQ(dialogs.messages.back(), "Sinulla ei ole autoa, jolle korin voisi vaihtaa.");
    EXPECT_EQ(state.car.body, nullptr);
    state.car.ownedCar = carByPicture("Picture3");
    EXPECT_FALSE(paintOwnedCar(state, nullptr, dialogs));
    EXPECT_EQ(dialogs.messages.back(), "Valitse ensin kori listasta.");
    EXPECT_EQ(state.car.body, nullptr);
}

// The edited car saves as number 109 and sits in the garage table as row 76. Every catalogue car
// round-trips through its save number and none is the edited car, while 0 and 110 resolve to
// nothing.
TEST(EditedCarIdentity, HasANumberAndAGarageRowOfItsOwn) {
    EXPECT_EQ(carBySaveNumber(109), &editedCar());
    EXPECT_EQ(carSaveNumber(editedCar()), 109);
    for (const CarModel& car : catalogue()) {
        EXPECT_EQ(carBySaveNumber(saveNumber(car)), &car) << car.pictureControl;
        EXPECT_NE(&car, &editedCar());
    }
    EXPECT_EQ(carBySaveNumber(110), nullptr);
    EXPECT_EQ(carBySaveNumber(0), nullptr);
    const GarageIdentity id = garageIdentity(editedCar());
    EXPECT_EQ(id.number, 76);
    EXPECT_EQ(id.name, "Editoitu");
    EXPECT_EQ(carByGarageNumber(76), &editedCar());
}

}  // namespace
}  // namespace vimmari
