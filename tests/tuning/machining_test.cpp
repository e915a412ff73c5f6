/*
 * Tests the machining rules without any window. The option table is checked for captions,
 * tooltips, prices and the first year each option is shown. Buying passes each click to
 * buyMachiningOption and checks the money, the flags, the messages and whether the panel closes.
 * Opening lets the money decide first the nitrous box and then the panel, and one test follows
 * what a bought lightened body does to the figures. Each flag is a {done, available} pair. A click
 * acts only on an available option, except the air filter and the rev limiter, which toggle on
 * every click.
 */
#include "tuning/machining.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "support/recording_dialogs.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using Messages = std::vector<std::string>;

constexpr const char* kOnCredit = "Jouduit ostamaan velaksi";

// A six-cylinder car with every car-tied option on offer, in 1990 (everything shown).
GameState sixCylinderCar(int money) {
    GameState state;
    state.car.ownedCar = carByPicture("Picture1");
    state.car.carWeight = 1300;
    state.car.parts.engineCode = "2.5s-6";
    // Set directly: the prices read cylinderCount, and only opening the panel runs the model that
    // would work it out from the engine code.
    state.car.cylinderCount = 6;
    // 1990 is past every option's first year, so all of them are shown.
    state.calendar.year = 1990;
    state.money = money;
    for (int i = 0; i < kMachiningOptionCount; ++i) {
        machiningFlag(state.machining, static_cast<MachiningOption>(i)) = {false, true};
    }
    return state;
}

// ---- The options as the panel shows them (for a six-cylinder engine)

struct OptionRow {
    MachiningOption option;
    const char* control;
    const char* caption;
    const char* tooltip;
    int price;
    int shownFrom;
};

// Reports a failing row by its control name.
void PrintTo(const OptionRow& r, std::ostream* os) {
    *os << r.control;
}

class MachiningOptionRow : public ::testing::TestWithParam<OptionRow> {};

TEST_P(MachiningOptionRow, HasItsCaptionTooltipPriceAndYear) {
    const OptionRow& r = GetParam();
    // Money 0 is enough, since captions and prices depend on the cylinder count, not on the money.
    const GameState state = sixCylinderCar(0);
    const MachiningOptionInfo& info = machiningOptionInfo(r.option);
    EXPECT_EQ(info.control, r.control);
    EXPECT_EQ(machiningCaption(r.option, state), r.caption);
    EXPECT_EQ(info.tooltip, r.tooltip);
    EXPECT_EQ(machiningPrice(r.option, state), r.price);
    // A row marked 1960 must also be shown the year before, so 1960 means shown from the start.
    // Any other row must be hidden in the year before its first.
    EXPECT_EQ(machiningOptionShown(r.option, r.shownFrom - 1), r.shownFrom == 1960);
    EXPECT_TRUE(machiningOptionShown(r.option, r.shownFrom));
}

using O = MachiningOption;
const OptionRow kOptionRows[] = {
    {O::tasapaino, "tasapaino", "Moottorin tasapainotus 2400",
     "Alakerran kevennys ja tasapainotus, parantaa moottorin suorituskylyä.", 2400, 1960},
    {O::avarrettu, "avarrettu", "Avarruta imu ja pako aukot 1500",
     "Työstössä avarretaan imu ja pako aukot parhaiden imu ja pakovirtausten saamiseksi. Lisää "
     "hevosvoimia.",
     1500, 1960},
    {O::venttiilit, "venttiilit", "Muotoile venttiilit 900",
     "Muotoilee venttiilit parhaiden mahdollisten virtausten saamiseksi, lisää hevosvoimia", 900,
     1960},
    {O::männät, "männät", "Asenna Takomännät 3000",
     "Parantaa moottorin kestävyyttä ja lisää hevosvoimia", 3000, 1960},
    {O::laskettu, "laskettu", "Laske kantta 500 mk",
     "Nostaa moottorin tehoa, mutta saattaa olla syypäänä kiinni leikkaamiselle.", 500, 1960},
    {O::putsari, "putsari", "Vapaavirta suodatin 700 mk",
     "Yleensä ruisku ja turbo moottoreihin asennettava vapaavirta tehofilter. Lisää hevosvoimia",
     700, 1960},
    {O::ahto, "ahto", "Hukkaportin säätö  900mk", "Mahdollistaa turbon ahtopaineiden säädön", 900,
     1978},
    {O::sips, "sips", "Asennuta super-Sips piiri 800 mk",
     "Vain ruiskumalleihin asennettava teholastu sarja.", 800, 1980},
    {O::lukko, "lukko", "Teetä lukkoperä 300 mk", "Takavetoisille tehty lukkoperä, parantaa pitoa.",
     300, 1960},
    {O::kartaani, "kartaani", "Kevennytä kartaani 500 mk", "Pienentää pyörivien osien massaa.", 500,
     1960},
    {O::kori, "kori", "Kevennytä koria 1500 mk",
     "Kaiken ylimääräisen riisuminen korista. Parantaa kiihtyvyyttä.", 1500, 1960},
    {O::kytkin, "kytkin", "Lisää tuplalevykytkin 900 mk", "Nopeamman lähdön saamiseksi.", 900,
     1960},
    {O::vauhtipyörä, "vauhtipyörä", "Kevennytä vauhtipyörä 300 mk",
     "Mahdollistaa kierrosten nopean oton, mutta vähentää moottorin vääntöä", 300, 1960},
    {O::rajoitin, "rajoitin", "Poista kierrosten rajoitin 50 mk",
     "Riskiviritys, joka mahdollistaa suurten kierrosten saamisen, mutta hajoittaa moottoria "
     "herkästi",
     50, 1960},
    {O::Välitys, "Välitys", "Vaihdelaatikon säätö 2000 mk", "", 2000, 1960},
    {O::ilokaasu, "ilokaasu", "Ilokaasujärjestelmä 15.000 mk",
     "Tuo hetkellisesti paljon teho, mutta on erittäin riskialtis.", 15000, 1985},
};
INSTANTIATE_TEST_SUITE_P(Machining, MachiningOptionRow, ::testing::ValuesIn(kOptionRows));

TEST(Machining, WithoutAnEngineTheCylinderPricedOptionsCostNothing) {
    GameState state = sixCylinderCar(500);
    state.car.parts.engineCode.clear();
    state.car.cylinderCount = 0;  // no engine was ever fitted
    // A per-cylinder price times zero cylinders: every such caption reads 0.
    EXPECT_EQ(machiningCaption(O::tasapaino, state), "Moottorin tasapainotus 0");
    EXPECT_EQ(machiningCaption(O::avarrettu, state), "Avarruta imu ja pako aukot 0");
    EXPECT_EQ(machiningCaption(O::venttiilit, state), "Muotoile venttiilit 0");
    EXPECT_EQ(machiningCaption(O::männät, state), "Asenna Takomännät 0");

    RecordingDialogs dialogs;
    const MachiningPurchase p = buyMachiningOption(state, O::männät, dialogs);
    // A zero price still counts as a charge and marks the option done. 500 − 0 leaves the money as
    // it was, so no credit message appears.
    EXPECT_TRUE(p.charged);
    EXPECT_FALSE(p.closePanel);
    EXPECT_EQ(state.money, 500);
    EXPECT_TRUE(state.machining.männät.done);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(Machining, CylinderPricesFollowTheEngineAtTheMomentOfBuying) {
    GameState state = sixCylinderCar(10000);
    state.car.cylinderCount = 8;
    RecordingDialogs dialogs;
    buyMachiningOption(state, O::venttiilit, dialogs);
    // The price comes from cylinderCount at the click, not from the engine code: 150 × 8 = 1200 is
    // taken, and the port caption reads 250 × 8 = 2000.
    EXPECT_EQ(state.money, 10000 - 150 * 8);
    EXPECT_EQ(machiningCaption(O::avarrettu, state), "Avarruta imu ja pako aukot 2000");
}

// ---- Buying

struct BuyCase {
    const char* name;
    // Optional change to the fresh state before the clicks; left empty when the fixture is enough.
    std::function<void(GameState&)> before;
    // Clicked in order on one state; only the last click's result is compared.
    std::vector<MachiningOption> clicks;
    int money;  // before the clicks
    int moneyAfter;
    bool closed;  // the last click closed the panel
    Messages messages;
    std::function<void(const GameState&)> check;
};

void PrintTo(const BuyCase& c, std::ostream* os) {
    *os << c.name;
}

class MachiningPurchaseCase : public ::testing::TestWithParam<BuyCase> {};

TEST_P(MachiningPurchaseCase, ChargesAndSetsTheOption) {
    const BuyCase& c = GetParam();
    GameState state = sixCylinderCar(c.money);
    if (c.before) {
        c.before(state);
    }
    RecordingDialogs dialogs;
    // Every case has at least one click, so this default value is always overwritten.
    MachiningPurchase last;
    for (MachiningOption o : c.clicks) {
        last = buyMachiningOption(state, o, dialogs);
    }
    EXPECT_EQ(state.money, c.moneyAfter);
    EXPECT_EQ(last.closePanel, c.closed);
    EXPECT_EQ(dialogs.messages, c.messages);
    c.check(state);
}

void bought(const MachiningFlag& f) {
    EXPECT_TRUE(f.done);
    // A bought ordinary option ends done and no longer available, and the unavailability is what
    // stops a second click from charging again.
    EXPECT_FALSE(f.available) << "a bought option is disabled";
}

// Paying exactly the price leaves 0 and is no shortage: the credit message and the closing come
// only when the money goes below zero. The air filter twice on 1000 runs 1000 → 300 → −400, and
// only the second click tells.
const BuyCase kBuyCases[] = {
    {"balancing a six with 1000 mk goes on credit",
     {},
     {O::tasapaino},
     1000,
     -1400,
     true,
     {kOnCredit},
     [](const GameState& s) { bought(s.machining.tasapaino); }},
    {"exactly the price is no shortage",
     {},
     {O::tasapaino},
     2400,
     0,
     false,
     {},
     [](const GameState& s) { bought(s.machining.tasapaino); }},
    {"the air filter twice costs 1400 and ends unticked",
     {},
     {O::putsari, O::putsari},
     2000,
     600,
     false,
     {},
     [](const GameState& s) { EXPECT_FALSE(s.machining.putsari.done); }},
    {"the air filter on credit has its own message",
     {},
     {O::putsari, O::putsari},
     1000,
     -400,
     true,
     {"Rahat loppu."},
     [](const GameState& s) { EXPECT_FALSE(s.machining.putsari.done); }},
    {"the air filter answers although marked unavailable",
     [](GameState& s) {
         // Marked unavailable, yet the air filter still charges 700 and ticks: 1000 → 300.
         s.machining.putsari = {false, false};
     },
     {O::putsari},
     1000,
     300,
     false,
     {},
     [](const GameState& s) { EXPECT_TRUE(s.machining.putsari.done); }},
    {"the rev limiter on credit, and after a car sale marked it unavailable",
     [](GameState& s) {
         // 40 − 50 = −10. The limiter has its own credit message, still closes the panel and
         // ignores the unavailable flag.
         s.machining.rajoitin = {false, false};
     },
     {O::rajoitin},
     40,
     -10,
     true,
     {"Hah, jo on huonosti raha-asiat jos 50 joutuu ottaan velaksi"},
     [](const GameState& s) { EXPECT_TRUE(s.machining.rajoitin.done); }},
    {"unticking the rev limiter charges again",
     [](GameState& s) {
         // Already ticked: the click unticks it and still takes 50, so 100 → 50.
         s.machining.rajoitin = {true, false};
     },
     {O::rajoitin},
     100,
     50,
     false,
     {},
     [](const GameState& s) { EXPECT_FALSE(s.machining.rajoitin.done); }},
    {"the lightened body takes 200 kg off",
     {},
     {O::kori},
     1500,
     0,
     false,
     {},
     [](const GameState& s) {
         bought(s.machining.kori);
         // 1300 − 200 kg.
         EXPECT_EQ(s.car.carWeight, 1100);
     }},
    {"the nitrous system disables the inspection",
     [](GameState& s) { s.adjustments.nitrousChecked = false; },
     {O::ilokaasu},
     15000,
     0,
     false,
     {},
     [](const GameState& s) {
         bought(s.machining.ilokaasu);
         // nitrousChecked is reset beforehand so that the purchase setting it shows.
         EXPECT_TRUE(s.adjustments.nitrousChecked);
     }},
    {"an option not on offer does not answer",
     [](GameState& s) {
         // Not available: no charge and no change, and the 5000 stays.
         s.machining.ahto = {false, false};
     },
     {O::ahto},
     5000,
     5000,
     false,
     {},
     [](const GameState& s) { EXPECT_FALSE(s.machining.ahto.done); }},
    {"a bought option does not answer",
     [](GameState& s) {
         // Done and not available: ignored like any unavailable option.
         s.machining.kytkin = {true, false};
     },
     {O::kytkin},
     5000,
     5000,
     false,
     {},
     [](const GameState& s) { bought(s.machining.kytkin); }},
    {"forged pistons can be bought again once a new engine puts them on offer",
     [](GameState& s) {
         // Offered again: the first click charges 3000 and makes it unavailable, so the second
         // does nothing and 3000 remains.
         s.machining.männät = {false, true};
     },
     {O::männät, O::männät},
     6000,
     3000,
     false,
     {},
     [](const GameState& s) { bought(s.machining.männät); }},
    {"the wastegate adjustment again after a new turbo",
     [](GameState& s) {
         // Available with done false: 900 is charged, leaving exactly 0 and no credit message.
         s.machining.ahto = {false, true};
     },
     {O::ahto},
     900,
     0,
     false,
     {},
     [](const GameState& s) { bought(s.machining.ahto); }},
    {"a bought nitrous system enabled again by the money charges again",
     [](GameState& s) {
         // Done but available: availability alone decides, so 15000 is charged again, 20000 →
         // 5000.
         s.machining.ilokaasu = {true, true};
     },
     {O::ilokaasu},
     20000,
     5000,
     false,
     {},
     [](const GameState& s) { bought(s.machining.ilokaasu); }},
};
INSTANTIATE_TEST_SUITE_P(Machining, MachiningPurchaseCase, ::testing::ValuesIn(kBuyCases));

// ---- Opening

TEST(Machining, OpeningWithoutACarRefusesBeforeAnythingElse) {
    // No car, though the money is far above both thresholds.
    GameState state;
    state.money = 20000;
    state.machining.ilokaasu.available = false;
    RecordingDialogs dialogs;
    EXPECT_FALSE(openMachining(state, dialogs));
    EXPECT_EQ(dialogs.messages, Messages{"Sinulla ei ole autoa..."});
    // Stays false although 20000 would make it clickable: the missing car is refused before the
    // nitrous box is worked out.
    EXPECT_FALSE(state.machining.ilokaasu.available);
}

struct OpenCase {
    int money;
    bool nitrousBought;
    bool opens;
    bool nitrousClickable;
};

class MachiningOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(MachiningOpening, TheMoneyDecidesTheNitrousBoxThenThePanel) {
    const OpenCase& c = GetParam();
    GameState state = sixCylinderCar(c.money);
    // available starts as the opposite of the expected result, so the checks prove that
    // openMachining writes it.
    state.machining.ilokaasu = {c.nitrousBought, !c.nitrousClickable};
    // −1 stays only if the opening is refused; a successful opening works the figures out.
    state.car.horsePower = -1;  // not worked out
    RecordingDialogs dialogs;
    EXPECT_EQ(openMachining(state, dialogs), c.opens);
    // Clickable from 10000 up, whether or not the system was already bought.
    EXPECT_EQ(state.machining.ilokaasu.available, c.nitrousClickable);
    EXPECT_EQ(state.machining.ilokaasu.done, c.nitrousBought);
    EXPECT_EQ(machiningOptionClickable(O::ilokaasu, state.machining), c.nitrousClickable);
    if (c.opens) {
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_GT(state.car.horsePower, 0) << "the figures are worked out";
    } else {
        EXPECT_EQ(dialogs.messages, Messages{"Ei ole varaa.."});
        EXPECT_EQ(state.car.horsePower, -1);
    }
}

// The panel opens from 50 up. In the 49 case availability starts true and ends false, so the
// nitrous box is set from the money even before the refusal.
INSTANTIATE_TEST_SUITE_P(
    Machining, MachiningOpening,
    ::testing::Values(OpenCase{9999, false, true, false}, OpenCase{10000, false, true, true},
                      OpenCase{10000, true, true, true}, OpenCase{9999, true, true, false},
                      OpenCase{50, false, true, false}, OpenCase{49, false, false, false}));

// ---- What a bought option does to the figures

TEST(Machining, TheLightenedBodyShowsInTheNextFigures) {
    // 1600 kg, "2.0s-4", stock pipe and manifold, "185 Normaalikumet", tyre life 5, both tyres at
    // 2.0 bar, clearances 10/10: HP 85 + 5 = 90; ratio 5 - 3 + 0.2 + 0.5 = 2.7; grip 2.5.
    GameState state = sixCylinderCar(2000);
    state.car.carWeight = 1600;
    state.car.tyreLife = 5;
    // Emptied parts, so only the slots filled below feed the figures.
    state.car.parts = PartSlots{};
    state.car.parts.engineCode = "2.0s-4";
    state.car.parts.exhaustPipe = "vakio putkisto";
    state.car.parts.exhaustManifold = "vakio sarja";
    state.car.parts.tyres = "185 Normaalikumet";
    // Resets every option flag; kori is then put on offer explicitly.
    state.machining = Machining{};
    state.machining.kori.available = true;
    state.adjustments.rearTyrePressure = 4;
    state.adjustments.frontTyrePressure = 4;
    state.adjustments.groundClearanceFront = 10;
    state.adjustments.groundClearanceRear = 10;
    RecordingDialogs dialogs;
    // 2000 is above the opening threshold, and opening works out the figures.
    ASSERT_TRUE(openMachining(state, dialogs));
    EXPECT_EQ(state.car.horsePower, 90);
    EXPECT_DOUBLE_EQ(state.car.gearRatio, 2.7);
    EXPECT_DOUBLE_EQ(state.car.grip, 2.5);

    // 2000 − 1500 leaves 500, still enough to reopen; the figures change only when the next
    // opening recomputes them.
    buyMachiningOption(state, O::kori, dialogs);
    ASSERT_TRUE(openMachining(state, dialogs));
    // 1400 kg starts the ratio one higher; the body adds HP 2, ratio 1 and grip ⌊-0.5⌋ after the
    // tyres' 0: grip -0.5, then the clearance steps ⌊+1⌋ and ⌊+1.5⌋ give 0.5 and 1.5.
    EXPECT_EQ(state.car.carWeight, 1400);
    EXPECT_EQ(state.car.horsePower, 92);
    EXPECT_DOUBLE_EQ(state.car.gearRatio, 4.7);
    EXPECT_DOUBLE_EQ(state.car.grip, 1.5);
}

}  // namespace
}  // namespace vimmari
