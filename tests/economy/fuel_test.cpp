// The tank: a litre at a time, a full tank, the fuel contract and the nitrous packs.

#include "economy/fuel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/sponsors.h"
#include "racing/race_fixtures.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"

namespace vimmari {
namespace {

using testing::careerWith;
using testing::RecordingDialogs;
using testing::RecordingSound;

using Messages = std::vector<std::string>;

// Each test starts from a career with the car from "Picture1", 5000 money, the calendar at 1990
// and the gauge at 2220.
class Tank : public ::testing::Test {
protected:
    Tank() : state(careerWith("Picture1")) {
        state.money = 5000;
        // 2220 is the level that tankEmpty counts as empty, and litresToFill turns it into 44
        // litres, so a full tank costs 44 × 7 = 308.
        state.fuelLevel = 2220;
        state.calendar.year = 1990;
    }

    // The screen as its opening leaves it, with the car's figures set after the opening's model.
    void open(int horsePower = 100, double consumption = 4.08) {
        ASSERT_TRUE(openSponsors(state, sound, dialogs));
        state.car.horsePower = horsePower;
        state.car.fuelConsumption = consumption;
        // The opening's own messages and sounds are dropped, so each test checks only what its own
        // call records.
        dialogs.messages.clear();
        sound.calls.clear();
    }

    GameState state;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

// The level is cut to whole units before it is scaled: 2249.9 becomes 2249, and 2249 × 0.02 =
// 44.98 gives 44, while 2250 gives exactly 45.
TEST(LitresToFill, CountsWholeLitresOfTheEmptyPart) {
    struct Case {
        double level;
        int litres;
    };
    // Int(Int(level) × 0.02): 48 units make a litre of gauge but 50 a litre of price.
    const Case cases[] = {{0, 0},   {47, 0},    {49.9, 0},    {50, 1},
                          {100, 2}, {2220, 44}, {2249.9, 44}, {2250, 45}};
    for (const Case& c : cases) {
        EXPECT_EQ(litresToFill(c.level), c.litres) << c.level;
        // The button caption prices the fill at 7 per litre, so 2220 reads "308" and anything
        // under 50 reads "0".
        EXPECT_EQ(tankkaaCaption(c.level), "Tankki täyteet " + std::to_string(7 * c.litres));
    }
}

// Starting from 2220, the plain fill charges 308; with the sticker from "Picture40" the test
// expects a charge of 176 and the sponsor's message.
TEST_F(Tank, AFullTankFromEmptyCosts308AndHalfWithTheNesteSticker) {
    open();
    EXPECT_EQ(state.sponsorScreen.tankkaaCaption, "Tankki täyteet 308");
    ASSERT_TRUE(fillTank(state, sound, dialogs));
    EXPECT_EQ(state.money, 5000 - 308);
    EXPECT_EQ(state.fuelLevel, 0);
    EXPECT_EQ(state.sponsorScreen.tankkaaCaption, "Tankki täyteet 0");
    EXPECT_TRUE(dialogs.messages.empty());
    // A bought fill records one "play menu 4" sound and sets the caption to the now-empty part,
    // which is "0".
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 4"});

    state.fuelLevel = 2220;
    state.money = 5000;
    state.sponsorSticker = stickerNumber("Picture40");
    ASSERT_TRUE(fillTank(state, sound, dialogs));
    EXPECT_EQ(state.money, 5000 - 176);
    EXPECT_EQ(state.fuelLevel, 0);
    EXPECT_EQ(dialogs.messages, Messages{"Sponsorisi kustansi puolet bensanhinnasta."});
}

// 307 is one short of the ordinary 308, since 2220.5 cuts to 2220 and gives 44 litres, so the
// refusal leaves money, level and caption exactly as they were.
TEST_F(Tank, AFullTankIsRefusedBelowItsOrdinaryPrice) {
    open();
    // The test asks for the ordinary price even where the sticker halves it.
    state.sponsorSticker = stickerNumber("Picture40");
    state.money = 307;
    state.fuelLevel = 2220.5;
    EXPECT_FALSE(fillTank(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages,
              Messages{"Ei ole varaa tankata täyttä tankkia, mutta voit tankata litran kerrallaan "
                       "painamalla tankkiin."});
    EXPECT_EQ(state.money, 307);
    EXPECT_EQ(state.fuelLevel, 2220.5);
    EXPECT_EQ(state.sponsorScreen.tankkaaCaption, "Tankki täyteet 308");
}

// One litre moves the gauge down by 48 units and costs 7.
TEST_F(Tank, ALitreAtATime) {
    open();
    struct Case {
        int money;
        double level;
        bool bought;
        double levelAfter;
        const char* message;
    };
    // Level 48 is the smallest that still takes a litre and drops to 0, while 47 has no room.
    // 1000.7 is cut to 1000 before the 48 is taken off, leaving 952. Money 7 is exactly enough and
    // 6 is not, and the last case shows that money is checked before room.
    const Case cases[] = {
        {100, 48, true, 0, nullptr},
        {100, 47, false, 47, "Ei mahdu enempää bensiiniä!"},
        {100, 1000.7, true, 952, nullptr},  // the level is cut to whole units first
        {7, 2220, true, 2172, nullptr},
        {6, 2220, false, 2220, "Ei ole varaa tankata"},
        {6, 47, false, 47, "Ei ole varaa tankata"},  // money is asked first
    };
    for (const Case& c : cases) {
        state.money = c.money;
        state.fuelLevel = c.level;
        dialogs.messages.clear();
        sound.calls.clear();
        // The caption is kept from before the call, to show that a refused litre leaves it
        // untouched.
        const std::string caption = state.sponsorScreen.tankkaaCaption;
        EXPECT_EQ(buyLitre(state, sound, dialogs), c.bought) << c.money << " " << c.level;
        EXPECT_EQ(state.fuelLevel, c.levelAfter);
        EXPECT_EQ(state.money, c.bought ? c.money - 7 : c.money);
        EXPECT_EQ(dialogs.messages, c.message ? Messages{c.message} : Messages{});
        // "play menu 3" is played on every call, whether the litre is bought or refused.
        EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 3"});
        EXPECT_EQ(state.sponsorScreen.tankkaaCaption,
                  c.bought ? tankkaaCaption(c.levelAfter) : caption);
    }
}

// Reading the cases back, the listed figure steps by 150 per division (m from 40 up to 70), while
// the price steps by 60 (n from 2 up to 14). Division "1" buys at n = 10 and TopFuel at n = 14,
// which matches the contractPrice tests below.
TEST_F(Tank, TheContractIsListedAtOneMultiplierAndBoughtAtAnother) {
    struct Case {
        const char* division;
        int listed;  // 1000 + Int(100 × 0.3 × m + 4.08)
        int price;   // 1000 + Int(100 × 0.3 × n + 4.08)
    };
    const Case cases[] = {{"5", 2204, 1064},      {"4", 2354, 1124}, {"3", 2504, 1184},
                          {"2", 2654, 1244},      {"1", 2804, 1304}, {"Funny", 2954, 1364},
                          {"TopFuel", 3104, 1424}};
    for (const Case& c : cases) {
        state.league.division = c.division;
        // Availability and money are reset for each case, because a purchase clears
        // fuelContractAvailable and spends money.
        state.fuelContractAvailable = true;
        state.money = 5000;
        state.car.horsePower = 100;
        state.car.fuelConsumption = 4.08;
        showFuelCaptions(state);
        EXPECT_EQ(state.sponsorScreen.bensasopimusCaption,
                  "Tee Bensasopimus " + std::to_string(c.listed))
            << c.division;
        dialogs.messages.clear();
        ASSERT_TRUE(buyFuelContract(state, sound, dialogs)) << c.division;
        EXPECT_EQ(state.money, 5000 - c.price) << c.division;
        EXPECT_FALSE(state.fuelContractAvailable);
        // After buying, the caption shows the price that was actually paid, not the listed figure.
        EXPECT_EQ(state.sponsorScreen.bensasopimusCaption,
                  "Tee Bensasopimus " + std::to_string(c.price));
        EXPECT_EQ(dialogs.messages,
                  Messages{"Muista että bensasopimus on niin kauan voimassa, kunnes tipahdat "
                           "divisioonasta."});
    }
}

TEST_F(Tank, TheContractPriceIsExactOnAWholeMark) {
    // 101 × 0.3 × 10 is 303 exactly, not a hair below it.
    state.league.division = "1";
    state.car.horsePower = 101;
    state.car.fuelConsumption = 0;
    EXPECT_EQ(contractPrice(state, 10), 1303);
    // The 4.08 is built as a double product. 110 × 0.3 × 14 is 462, and Int(462 + 4.08) adds 4
    // more, giving 1466.
    state.car.fuelConsumption = 0.24 * 17;  // 4.08
    state.car.horsePower = 110;
    EXPECT_EQ(contractPrice(state, 14), 1000 + 462 + 4);
}

// 700 × 0.3 × 14 = 2940, and Int(2940 + 9.6) = 2949, so the price is 3949. One mark short is
// refused with money and availability untouched, while the exact sum leaves money at 0.
TEST_F(Tank, TheContractNeedsItsWholePriceAndNeverPaysThePlayer) {
    open(700, 9.6);
    state.league.division = "TopFuel";
    const int price = 1000 + 2940 + 9;  // Int(700 × 0.3 × 14 + 9.6)
    state.money = price - 1;
    EXPECT_FALSE(buyFuelContract(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, Messages{"Ei ole varaa sopimuksiin"});
    EXPECT_EQ(state.money, price - 1);
    EXPECT_TRUE(state.fuelContractAvailable);

    state.money = price;
    ASSERT_TRUE(buyFuelContract(state, sound, dialogs));
    EXPECT_EQ(state.money, 0);
    // Bought once; the button stays off until a division is dropped.
    state.money = 9000;
    EXPECT_FALSE(buyFuelContract(state, sound, dialogs));
    EXPECT_EQ(state.money, 9000);
}

// Charges are held as text. A pack costs 1000 here, taking "2" to "7". The second call is refused
// at 0 money, yet still plays "play menu 4".
TEST_F(Tank, NitrousComesInPacksOfFive) {
    open();
    state.nitrousCharges = "2";
    state.money = 1000;
    ASSERT_TRUE(buyNitrous(state, sound, dialogs));
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(state.nitrousCharges, "7");
    EXPECT_FALSE(buyNitrous(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, Messages{"Ei sinulla ole varaa kaasuihin"});
    EXPECT_EQ(state.nitrousCharges, "7");
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"play menu 4", "play menu 4"}));
}

TEST_F(Tank, NoNitrousBefore1985) {
    // The year is set before open() and falls below 1985, so the buy is refused with money and the
    // default "0" charges left untouched.
    state.calendar.year = 1984;
    open();
    EXPECT_FALSE(buyNitrous(state, sound, dialogs));
    EXPECT_EQ(state.money, 5000);
    EXPECT_EQ(state.nitrousCharges, "0");
}

// The threshold is inclusive: 2220.0 is empty, but 2219.9 still counts as fuel.
TEST(EmptyTank, IsTheGaugeAt2220OrMore) {
    GameState state;
    for (const auto& [level, empty] :
         {std::pair{0.0, false}, {2219.9, false}, {2220.0, true}, {2300.0, true}}) {
        state.fuelLevel = level;
        EXPECT_EQ(tankEmpty(state), empty) << level;
    }
}

}  // namespace
}  // namespace vimmari
