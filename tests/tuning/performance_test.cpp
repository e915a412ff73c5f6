#include "tuning/performance.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "cars/catalogue.h"

namespace vimmari {
namespace {

// Slider positions of the tyre pressures (0 = 3.3 bar .. 7 = 1.0 bar).
constexpr int k33 = 0;
constexpr int k30 = 1;
constexpr int k23 = 3;
constexpr int k20 = 4;
constexpr int k16 = 5;
constexpr int k10 = 7;

struct Figures {
    int hp;
    double ratio;
    double grip;
    double fuel;
};

Figures figuresOf(const GameState& state) {
    return {state.car.horsePower, state.car.gearRatio, state.car.grip, state.car.fuelConsumption};
}

// A quiet test car: 1300 kg, a "2.0s-4" engine, stock pipe and manifold, "185 Normaalikumet"
// (grip 0), tyre life 5 (no tyre-life step), both pressures 2.0 bar (no pressure step) and
// clearances 10/10, which fire only the equal-clearance rules (ratio +0.5, grip ⌊+1⌋ then ⌊+1.5⌋,
// HP +5). It comes out at HP 85 + 5 = 90, ratio 5 - 2 + 0.2 + 0.5 = 3.7, grip 2.5 and
// 11 + 7 = 18 points.
GameState quietCar() {
    GameState state;
    state.car.ownedCar = carByPicture("Picture1");
    state.car.carWeight = 1300;
    state.car.tyreLife = 5;
    PartSlots& parts = state.car.parts;
    parts.engineCode = "2.0s-4";
    parts.exhaustPipe = "vakio putkisto";
    parts.exhaustManifold = "vakio sarja";
    parts.tyres = "185 Normaalikumet";
    state.adjustments.rearTyrePressure = k20;
    state.adjustments.frontTyrePressure = k20;
    state.adjustments.groundClearanceFront = 10;
    state.adjustments.groundClearanceRear = 10;
    return state;
}

struct Case {
    const char* name;
    std::function<void(GameState&)> change;
    Figures expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PerformanceCase : public testing::TestWithParam<Case> {};

TEST_P(PerformanceCase, GivesTheWorkedOutFigures) {
    const Case& c = GetParam();
    GameState state = quietCar();
    c.change(state);
    recalculatePerformance(state);
    EXPECT_EQ(state.car.horsePower, c.expected.hp);
    EXPECT_DOUBLE_EQ(state.car.gearRatio, c.expected.ratio);
    EXPECT_DOUBLE_EQ(state.car.grip, c.expected.grip);
    EXPECT_NEAR(state.car.fuelConsumption, c.expected.fuel, 1e-9);
}

const Case kCases[] = {
    {"quiet car", [](GameState&) {}, {90, 3.7, 2.5, 18 * 0.24}},

    // Weight: 5 - ⌊weight / 500⌋, one more below 600 kg.
    {"550 kg", [](GameState& s) { s.car.carWeight = 550; }, {90, 5.7, 2.5, 18 * 0.24}},
    {"499 kg", [](GameState& s) { s.car.carWeight = 499; }, {90, 6.7, 2.5, 18 * 0.24}},
    {"599 kg", [](GameState& s) { s.car.carWeight = 599; }, {90, 5.7, 2.5, 18 * 0.24}},
    {"600 kg", [](GameState& s) { s.car.carWeight = 600; }, {90, 4.7, 2.5, 18 * 0.24}},
    {"999 kg", [](GameState& s) { s.car.carWeight = 999; }, {90, 4.7, 2.5, 18 * 0.24}},
    {"1000 kg", [](GameState& s) { s.car.carWeight = 1000; }, {90, 3.7, 2.5, 18 * 0.24}},
    // 0 + 0.2 + 0.5 = 0.7 is below 1 and becomes exactly 0.8.
    {"2500 kg", [](GameState& s) { s.car.carWeight = 2500; }, {90, 0.8, 2.5, 18 * 0.24}},
    // 1 + 0.2 + 0.5 = 1.7 stays.
    {"2499 kg", [](GameState& s) { s.car.carWeight = 2499; }, {90, 1.7, 2.5, 18 * 0.24}},
    // Heavy car, long axle, longest gearing: ⌊3.7 - 1⌋ - 2 = 0, so 0.8.
    {"ratio driven below 1",
     [](GameState& s) {
         s.car.parts.rearAxle = "pitkävälitteinen";
         s.adjustments.finalDriveSetting = 0;
     },
     {105, 0.8, 2.5, 19 * 0.24}},

    // Empty slots.
    {"no exhaust pipe", [](GameState& s) { s.car.parts.exhaustPipe.clear(); },
     {89, 3.7, 2.5, 18 * 0.24}},
    {"no exhaust manifold", [](GameState& s) { s.car.parts.exhaustManifold.clear(); },
     {85, 3.7, 2.5, 28 * 0.24}},
    // An unknown engine leaves HP at 0: 0 + 5 is raised to 35.
    {"no engine", [](GameState& s) { s.car.parts.engineCode.clear(); },
     {35, 3.5, 2.5, 11 * 0.24}},
    {"unknown tyres", [](GameState& s) { s.car.parts.tyres = "50'-Traktorinrenkaat"; },
     {90, 3.7, 2.5, 18 * 0.24}},
    {"unlisted stock rims", [](GameState& s) { s.car.parts.rimSize = "13´-LadaSportit"; },
     {90, 3.7, 2.5, 18 * 0.24}},
    // Every slot empty, stock adjustments (clearance 20/20, pressures 2.3/2.3, tyre life 10):
    // HP -1 - 5 + 5 = -1, -1.5 to even is -2 twice, raised to 35. Ratio 3 + 0.2 + 0.3 - 0.2.
    // Grip 0, ⌊+0.5⌋ 0.5, ⌊+1⌋ 1, ⌊+1.5⌋ 2.5, ⌊-0.5⌋ 1.5, ⌊-0.5⌋ 0.5, ⌊-0.5⌋ -0.5.
    {"every slot empty",
     [](GameState& s) {
         s.car.parts = PartSlots{};
         s.car.tyreLife = 10;
         s.adjustments = Adjustments{};
     },
     {35, 3.3, -0.5, 21 * 0.24}},

    // Grip ⌊+x⌋ drops the fraction first. Tyres 5, tyre life 10: 5.5, clutch ⌊+1⌋ 6, then the
    // clearance steps 7 and 8.5 (added up without dropping fractions it would be 9).
    {"grip steps drop the fraction",
     [](GameState& s) {
         s.car.parts.tyres = "225 Slicksikumet";
         s.car.tyreLife = 10;
         s.machining.kytkin.done = true;
     },
     {90, 3.9, 8.5, 18 * 0.24}},
    // Tyres -5, worn tyres ⌊-0.5⌋ -5.5, clutch ⌊+1⌋ -5, clearance -4 and -2.5.
    {"negative grip",
     [](GameState& s) {
         s.car.parts.tyres = "vakio kumet";
         s.car.tyreLife = 2;
         s.machining.kytkin.done = true;
     },
     {90, 3.9, -2.5, 18 * 0.24}},
    {"tyre life 7 and 3 do nothing", [](GameState& s) { s.car.tyreLife = 7; },
     {90, 3.7, 2.5, 18 * 0.24}},
    {"tyre life 3", [](GameState& s) { s.car.tyreLife = 3; }, {90, 3.7, 2.5, 18 * 0.24}},
    // Differential: grip ⌊+2⌋ before the tyre life, then ratio +0.3 and HP +1 with the machining.
    {"locking differential", [](GameState& s) { s.machining.lukko.done = true; },
     {91, 4.0, 4.5, 18 * 0.24}},
    // On offer is not bought.
    {"differential on offer only", [](GameState& s) { s.machining.lukko.available = true; },
     {90, 3.7, 2.5, 18 * 0.24}},
    // Body: grip 0 ⌊-0.5⌋ -0.5, then the clearance ⌊+1⌋ 0 and 1.5.
    {"lightened body", [](GameState& s) { s.machining.kori.done = true; },
     {92, 4.7, 1.5, 17 * 0.24}},
    {"all the engine work",
     [](GameState& s) {
         Machining& m = s.machining;
         m.tasapaino.done = m.venttiilit.done = m.avarrettu.done = m.laskettu.done = true;
         m.vauhtipyörä.done = m.kartaani.done = m.sips.done = m.rajoitin.done = true;
         m.putsari.done = m.männät.done = true;
     },
     {90 + 10 + 8 + 5 + 4 - 8 - 8 + 8 + 1 + 2 + 2, 4.3, 2.5, (18 + 2 + 7 + 1 + 2) * 0.24}},
    // Ahto and the two options that are not tied to the car do nothing by themselves.
    {"wastegate, gearbox work and nitrous",
     [](GameState& s) {
         s.machining.ahto.done = s.machining.Välitys.done = s.machining.ilokaasu.done = true;
     },
     {90, 3.7, 2.5, 18 * 0.24}},

    // Ground clearance, each rule on its own.
    {"front 9 below rear 10",
     [](GameState& s) { s.adjustments.groundClearanceFront = 9; },
     {85, 3.8, 2.5, 18 * 0.24}},
    {"equal 20 and 20",
     [](GameState& s) {
         s.adjustments.groundClearanceFront = 20;
         s.adjustments.groundClearanceRear = 20;
     },
     {90, 3.5, 1.5, 18 * 0.24}},
    {"equal 21 and 21",
     [](GameState& s) {
         s.adjustments.groundClearanceFront = 21;
         s.adjustments.groundClearanceRear = 21;
     },
     {90, 3.5, 1.5, 18 * 0.24}},
    {"equal 2 and 2",
     [](GameState& s) {
         s.adjustments.groundClearanceFront = 2;
         s.adjustments.groundClearanceRear = 2;
     },
     {92, 3.7, 2.5, 18 * 0.24}},
    // F > R and F > 2R but F < 3R, and F + R > 30: grip -0.5, -2, -0.5, -1.5.
    {"front 21 rear 10",
     [](GameState& s) { s.adjustments.groundClearanceFront = 21; },
     {85, 3.0, -1.5, 18 * 0.24}},
    // Front more than three times the rear: grip -0.5, -2, -3.5, -4.5.
    {"front 30 rear 9",
     [](GameState& s) {
         s.adjustments.groundClearanceFront = 30;
         s.adjustments.groundClearanceRear = 9;
     },
     {85, 2.4, -4.5, 18 * 0.24}},
    // F = 2R: only F > R of the high rules, and F < 3R.
    {"front 20 rear 10",
     [](GameState& s) { s.adjustments.groundClearanceFront = 20; },
     {85, 3.4, 0.5, 18 * 0.24}},

    // Tyre pressures. HP 90 is even; the clearance 9/10 car has the odd 85.
    {"front 2.3 on even", [](GameState& s) { s.adjustments.frontTyrePressure = k23; },
     {90, 3.7, 1.5, 18 * 0.24}},
    {"rear 2.3 on even", [](GameState& s) { s.adjustments.rearTyrePressure = k23; },
     {90, 3.7, 1.5, 18 * 0.24}},
    {"front 2.3 on odd",
     [](GameState& s) {
         s.adjustments.groundClearanceFront = 9;
         s.adjustments.frontTyrePressure = k23;
     },
     {86, 3.8, 1.5, 18 * 0.24}},
    {"rear 2.3 on odd",
     [](GameState& s) {
         s.adjustments.groundClearanceFront = 9;
         s.adjustments.rearTyrePressure = k23;
     },
     {84, 3.8, 1.5, 18 * 0.24}},
    {"rear 3.3 on even", [](GameState& s) { s.adjustments.rearTyrePressure = k33; },
     {92, 3.7, -1, 18 * 0.24}},
    {"front 3.3 on odd",
     [](GameState& s) {
         s.adjustments.groundClearanceFront = 9;
         s.adjustments.frontTyrePressure = k33;
     },
     {88, 3.8, -1, 18 * 0.24}},
    // Rear, then front: 2.5 ⌊+2⌋ 4 ⌊+1⌋ 5.
    {"rear 1.0 front 1.6",
     [](GameState& s) {
         s.adjustments.rearTyrePressure = k10;
         s.adjustments.frontTyrePressure = k16;
     },
     {85, 3.7, 5, 18 * 0.24}},
    {"front 1.0 rear 3.0",
     [](GameState& s) {
         s.adjustments.rearTyrePressure = k30;
         s.adjustments.frontTyrePressure = k10;
     },
     {89, 3.7, 2, 18 * 0.24}},

    // Gearing drops the fraction of the ratio.
    {"gearing 0", [](GameState& s) { s.adjustments.finalDriveSetting = 0; },
     {95, 1, 2.5, 18 * 0.24}},
    {"gearing 1", [](GameState& s) { s.adjustments.finalDriveSetting = 1; },
     {91, 2, 2.5, 18 * 0.24}},
    {"gearing 3", [](GameState& s) { s.adjustments.finalDriveSetting = 3; },
     {89, 4, 2.5, 18 * 0.24}},
    {"gearing 4", [](GameState& s) { s.adjustments.finalDriveSetting = 4; },
     {85, 5, 2.5, 18 * 0.24}},

    // Ignition.
    {"ignition -5", [](GameState& s) { s.adjustments.ignitionTiming = -5; },
     {80, 3.4, 2.5, 24 * 0.24}},
    {"ignition -3", [](GameState& s) { s.adjustments.ignitionTiming = -3; },
     {85, 4.1, 2.5, 21 * 0.24}},
    {"ignition -1", [](GameState& s) { s.adjustments.ignitionTiming = -1; },
     {90, 4.0, 2.5, 19 * 0.24}},
    {"ignition 2", [](GameState& s) { s.adjustments.ignitionTiming = 2; },
     {95, 3.7, 2.5, 20 * 0.24}},
    {"ignition 3", [](GameState& s) { s.adjustments.ignitionTiming = 3; },
     {93, 3.5, 2.5, 21 * 0.24}},
    {"ignition 6", [](GameState& s) { s.adjustments.ignitionTiming = 6; },
     {85, 3.2, 2.5, 24 * 0.24}},

    // Boost.
    {"boost 0.7", [](GameState& s) { s.adjustments.boost = 0.7; }, {90, 3.7, 2.5, 18 * 0.24}},
    {"boost 0.8", [](GameState& s) { s.adjustments.boost = 0.8; }, {91, 3.7, 2.5, 18 * 0.24}},
    {"boost 1.3", [](GameState& s) { s.adjustments.boost = 1.3; },
     {100, 3.7, 2.5, 24 * 0.24}},
    {"boost 3", [](GameState& s) { s.adjustments.boost = 3; }, {120, 3.7, 2.5, 43 * 0.24}},

    // Exhaust manifolds that depend on the chip and the wastegate adjustment.
    {"injection manifold, chip on offer",
     [](GameState& s) {
         s.car.parts.exhaustManifold = "Ruiskun pakosarja";
         s.machining.sips.available = true;
     },
     {95, 3.7, 2.5, 18 * 0.24}},
    {"injection manifold, chip bought",
     [](GameState& s) {
         s.car.parts.exhaustManifold = "Ruiskun pakosarja";
         s.machining.sips.available = true;
         s.machining.sips.done = true;
     },
     {99, 3.7, 2.5, 20 * 0.24}},
    {"turbo manifold, wastegate on offer",
     [](GameState& s) {
         s.car.parts.exhaustManifold = "Turbon pakosarja";
         s.machining.ahto.available = true;
     },
     {94, 3.7, 2.5, 20 * 0.24}},
    {"turbo manifold, no wastegate",
     [](GameState& s) { s.car.parts.exhaustManifold = "Turbon pakosarja"; },
     {91, 3.7, 2.5, 19 * 0.24}},
    {"sheet manifold without a turbo",
     [](GameState& s) { s.car.parts.exhaustManifold = "Amis Peltisarja"; },
     {93, 3.7, 2.5, 18 * 0.24}},
    {"sheet manifold, wastegate on offer",
     [](GameState& s) {
         s.car.parts.exhaustManifold = "Amis Peltisarja";
         s.machining.ahto.available = true;
     },
     {90, 3.7, 2.5, 18 * 0.24}},
    {"sheet manifold, wastegate bought",
     [](GameState& s) {
         s.car.parts.exhaustManifold = "Amis Peltisarja";
         s.machining.ahto.available = true;
         s.machining.ahto.done = true;
     },
     {93, 3.7, 2.5, 18 * 0.24}},
    {"rally sheet manifold",
     [](GameState& s) { s.car.parts.exhaustManifold = "Ralli Peltisarja"; },
     {102, 3.7, 2.5, 20 * 0.24}},

    // A few rows of the part tables, with their ´ inch marks.
    {"pipe 4.5´ Remus", [](GameState& s) { s.car.parts.exhaustPipe = "4.5´ Remus putkisto"; },
     {96, 3.7, 2.5, 20 * 0.24}},
    {"rims 17´ alloy", [](GameState& s) { s.car.parts.rimSize = "17´-Aluvanteet"; },
     {95, 2.7, 2.5, 18 * 0.24}},
    {"rims 12´ carbon", [](GameState& s) { s.car.parts.rimSize = "12´-Hiilikuitu"; },
     {80, 4.7, 2.5, 18 * 0.24}},
    {"axle superlyhyt", [](GameState& s) { s.car.parts.rearAxle = "superlyhyt"; },
     {80, 4.7, 2.5, 18 * 0.24}},
    {"48-valve head", [](GameState& s) { s.car.parts.cylinderHead = "48-v twincam"; },
     {125, 3.8, 2.5, 21 * 0.24}},
    {"super camshaft", [](GameState& s) { s.car.parts.camshaft = "400 super nokka"; },
     {140, 3.7, 2.5, 26 * 0.24}},
    {"stock injection", [](GameState& s) { s.car.parts.carburettor = "vakio ruisku"; },
     {105, 3.7, 2.5, 17 * 0.24}},
    {"race twin turbo and cooler",
     [](GameState& s) {
         s.car.parts.turbo = "Kisa TwinTurbo";
         s.car.parts.intercooler = "Tupla kisa Cooler";
     },
     {275, 3.8, 2.5, 48 * 0.24}},
    {"injection-turbo intake",
     [](GameState& s) { s.car.parts.intakeManifold = "ruiskuturbon imusarja"; },
     {94, 3.7, 2.5, 20 * 0.24}},
    {"automatic", [](GameState& s) { s.car.parts.gearbox = "automaatti"; },
     {90, 3.7, 2.5, 23 * 0.24}},
    {"6-v Rally", [](GameState& s) { s.car.parts.gearbox = "6-v Rally"; },
     {90, 9.7, 2.5, 18 * 0.24}},
    {"biggest engine", [](GameState& s) { s.car.parts.engineCode = "10.5v-12"; },
     {555, 4.6, 2.5, 71 * 0.24}},
    {"movie tyres", [](GameState& s) { s.car.parts.tyres = "Elokuva Renkaat"; },
     {90, 3.7, -7.5, 18 * 0.24}},
    {"305 soft compound", [](GameState& s) { s.car.parts.tyres = "305 Pehmeäseos"; },
     {90, 3.7, 13.5, 18 * 0.24}},
};

INSTANTIATE_TEST_SUITE_P(Performance, PerformanceCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// ---------------------------------------------------------------------------------------------

TEST(Performance, CountsAndKindsComeFromTheParts) {
    struct Row {
        const char* engine;
        const char* gearbox;
        const char* carburettor;
        int cylinders;
        int gears;
        const char* kind;
    };
    const Row rows[] = {
        {"1.0s-4", "3-v", "vakio kaasari", 4, 3, "vakio"},
        {"2.5s-5", "5-v Sports", "40mm/40mm 2-k Dellorto", 5, 5, "vakio"},
        {"3.8s-6", "6-v", "2x45mm Weberin tuplat", 6, 6, "tuplat"},
        {"5.8v-8", "4-v Getrac", "1-piste ruisku", 8, 4, "ruisku"},
        {"8.0v-10", "vakio laatikko", "50mm 1-k Dellorto", 10, 4, "vakio"},
        {"10.0v-12", "6-v Rally", "Kisa viritys ruisku", 12, 6, "ruisku"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.engine);
        GameState state = quietCar();
        state.car.parts.engineCode = row.engine;
        state.car.parts.gearbox = row.gearbox;
        state.car.parts.carburettor = row.carburettor;
        recalculatePerformance(state);
        EXPECT_EQ(state.car.cylinderCount, row.cylinders);
        EXPECT_EQ(state.car.gearCount, row.gears);
        EXPECT_EQ(state.car.fuelSystemKind, row.kind);
    }
}

TEST(Performance, EmptySlotsKeepTheLastCountsAndKind) {
    GameState state = quietCar();
    state.car.parts.gearbox = "5-v";
    state.car.parts.carburettor = "2x35mm Solexin tuplat";
    recalculatePerformance(state);
    ASSERT_EQ(state.car.cylinderCount, 4);

    state.car.parts.engineCode.clear();
    state.car.parts.gearbox.clear();
    state.car.parts.carburettor = "Tuntematon kaasari";
    recalculatePerformance(state);
    EXPECT_EQ(state.car.cylinderCount, 4);
    EXPECT_EQ(state.car.gearCount, 5);
    EXPECT_EQ(state.car.fuelSystemKind, "tuplat");
}

TEST(Performance, NoCarZeroesTheFiguresAndTheWeight) {
    GameState state = quietCar();
    state.car.parts.turbo = "Twinturbo";
    state.car.ownedCar = nullptr;
    state.car.parts.gearbox = "6-v";
    state.car.parts.carburettor = "vakio ruisku";
    recalculatePerformance(state);
    EXPECT_EQ(state.car.horsePower, 0);
    EXPECT_EQ(state.car.gearRatio, 0);
    EXPECT_EQ(state.car.grip, 0);
    EXPECT_EQ(state.car.fuelConsumption, 0);
    EXPECT_EQ(state.car.carWeight, 0);
    // The counts and the kind still follow the slots.
    EXPECT_EQ(state.car.cylinderCount, 4);
    EXPECT_EQ(state.car.gearCount, 6);
    EXPECT_EQ(state.car.fuelSystemKind, "ruisku");
}

TEST(Performance, OwnedCarKeepsItsWeightAndTheRunRepeats) {
    GameState state = quietCar();
    recalculatePerformance(state);
    const Figures first = figuresOf(state);
    recalculatePerformance(state);
    EXPECT_EQ(state.car.carWeight, 1300);
    EXPECT_EQ(state.car.horsePower, first.hp);
    EXPECT_EQ(state.car.gearRatio, first.ratio);
    EXPECT_EQ(state.car.grip, first.grip);
}

// ---------------------------------------------------------------------------------------------
// Whole cars from the catalogue, worked out by hand from the tables: the running value of each
// figure is written down step by step in the order of the model (weight, engine, head, camshaft,
// carburettor, gearbox, axle, turbo, intercooler, pipe, manifold, rims, tyres, intake, grip
// bonuses, machining, ignition, clearance, pressures rear then front, gearing, boost).

GameState stockCar(const char* picture, const char* tyres) {
    GameState state;
    const CarModel* model = carByPicture(picture);
    state.car.ownedCar = model;
    state.car.carWeight = model->weight;
    state.car.parts = standardParts(*model);
    state.car.parts.tyres = tyres;
    return state;
}

void expectFigures(const GameState& state, Figures expected, int cylinders, int gears,
                   const char* kind) {
    EXPECT_EQ(state.car.horsePower, expected.hp);
    EXPECT_DOUBLE_EQ(state.car.gearRatio, expected.ratio);
    EXPECT_DOUBLE_EQ(state.car.grip, expected.grip);
    EXPECT_NEAR(state.car.fuelConsumption, expected.fuel, 1e-9);
    EXPECT_EQ(state.car.cylinderCount, cylinders);
    EXPECT_EQ(state.car.gearCount, gears);
    EXPECT_EQ(state.car.fuelSystemKind, kind);
}

TEST(Performance, StockFiatUno) {
    // 1200 kg, stock set-up (clearance 20/20, 2.3 bar, tyre life 10).
    // HP: 55 +15 (injection) +2 (intake) = 72, +5 equal clearance = 77, 76.5 -> 76, 76.5 -> 76.
    // Ratio: 3 +0.5 (4-v) = 3.5, clearance +0.2 +0.3 -0.2 = 3.8.
    // Grip: -5, -4.5, -4, -2.5, -3.5, pressures -4.5, -5.5.
    // Points: 11 +2 -1 = 12.
    GameState state = stockCar("Picture1", "vakio kumet");
    recalculatePerformance(state);
    expectFigures(state, {76, 3.8, -5.5, 12 * 0.24}, 4, 4, "ruisku");
}

TEST(Performance, ShelbyWithBalancingAndDifferential) {
    // 1600 kg, tyre life 5, ignition 2, rear 1.6 bar, front 2.0 bar, gearing 3.
    // HP: 400 +9 (head) +16 (twin carbs) +9 (pipe) +2 (rims) +1 (intake) = 437, +10 balancing
    //     +1 differential = 448, +5 ignition = 453, +5 clearance = 458, -2 rear = 456, -1 = 455.
    // Ratio: 2 +0.9 = 2.9, +2 (5-v) = 4.9, -0.3 (rims) = 4.6, +0.3 differential = 4.9,
    //     clearance +0.2 +0.3 -0.2 = 5.2, gearing ⌊5.2⌋ + 1 = 6.
    // Grip: 5, differential ⌊+2⌋ 7, clearance 8, 9.5, 8.5, rear 1.6 ⌊+1⌋ 9.
    // Points: 11 +41 +2 +13 +6 +2 (ignition) = 75.
    GameState state = stockCar("Picture91", "225 Slicksikumet");
    state.car.tyreLife = 5;
    state.machining.tasapaino.done = true;
    state.machining.lukko.done = true;
    state.adjustments.ignitionTiming = 2;
    state.adjustments.rearTyrePressure = k16;
    state.adjustments.frontTyrePressure = k20;
    state.adjustments.finalDriveSetting = 3;
    recalculatePerformance(state);
    expectFigures(state, {455, 6, 9, 75 * 0.24}, 8, 5, "tuplat");
}

TEST(Performance, TunedMercedesTurbo) {
    // 1500 kg, turbo manifold with the wastegate on offer, tyre life 2, chip and body bought,
    // ignition -2, clearance 5/12, rear 3.3 bar, front 3.0 bar, gearing 0, boost 1.5.
    // HP: 145 +4 (head) +12 (cam) +15 (injection) +60 (Garret) +16 (cooler) +3 (pipe)
    //     +1 +3 (manifold) +3 (rims) +2 (intake) = 264, +8 chip +2 body = 274,
    //     274 + 2.5 -> 276 (even), +2 = 278, +5 gearing = 283, +13 boost = 296.
    // Ratio: 2 +0.4 = 2.4, +2 = 4.4, -0.6 (rims) = 3.8, +1 body = 4.8, +0.5 ignition = 5.3,
    //     clearance +0.1 +0.2 +0.3 = 5.9, gearing ⌊5.9⌋ - 2 = 3.
    // Grip: 7, worn ⌊-0.5⌋ 6.5, body ⌊-0.5⌋ 5.5, clearance 5.5, 6, 7.5, rear 3.3 ⌊-3⌋ 4,
    //     front 3.0 ⌊-2⌋ 2.
    // Points: 11 +12 +5 -1 +16 +3 +1 +1 +2 (chip) -1 (body) +2 (ignition) +10 (boost) = 61.
    GameState state = stockCar("Picture38", "255 Slicksikumet");
    state.car.parts.exhaustManifold = "Turbon pakosarja";
    state.car.parts.intercooler = "Iso cooler";
    state.car.parts.camshaft = "290 ralli nokka";
    state.car.tyreLife = 2;
    state.machining.ahto.available = true;
    state.machining.sips.available = true;
    state.machining.sips.done = true;
    state.machining.kori.done = true;
    state.adjustments.ignitionTiming = -2;
    state.adjustments.groundClearanceFront = 5;
    state.adjustments.groundClearanceRear = 12;
    state.adjustments.rearTyrePressure = k33;
    state.adjustments.frontTyrePressure = k30;
    state.adjustments.finalDriveSetting = 0;
    state.adjustments.boost = 1.5;
    recalculatePerformance(state);
    expectFigures(state, {296, 3, 2, 61 * 0.24}, 5, 5, "ruisku");
}

TEST(Performance, LightMotorcycleOnA80mmChassis) {
    // 300 kg: ratio 5 - 0 + 1 = 6. Clearance 2/2, everything else stock.
    // HP: 45 +2 (carburettor) = 47, +5 equal +2 low = 54, 53.5 -> 54, 54.5 -> 54.
    // Ratio: 6 +0.2 +0.3 = 6.5. The motorcycle's own rims are not in the rim table.
    // Grip: -4, tyre life ⌊+0.5⌋ -3.5, clearance -3, -1.5, pressures -2.5, -3.5.
    // Points: 11 +1 (carburettor) +1 (stock gearbox) = 13.
    GameState state = stockCar("Mopo", "145 Normaalikumet");
    state.adjustments.groundClearanceFront = 2;
    state.adjustments.groundClearanceRear = 2;
    recalculatePerformance(state);
    expectFigures(state, {54, 6.5, -3.5, 13 * 0.24}, 4, 4, "vakio");
}

}  // namespace
}  // namespace vimmari
