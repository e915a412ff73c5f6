/*
 * Derives a car's horsepower, gear ratio, grip and fuel consumption from its fitted parts,
 * machining options and adjustments. recalculatePerformance seeds a Figures accumulator from the
 * car weight, then runs fixed lookup tables in a set order. Each step adds horsepower, ratio
 * tenths, points or grip halves, and writeFigures turns the integers into the car's fields. The
 * order matters because some steps replace instead of add: the engine sets horsepower outright,
 * the tyres set grip, grip steps floor before adding, and the final drive floors the ratio.
 * Cylinder count, gear count and fuel-system kind are written into the car along the way.
 */
#include "tuning/performance.h"

#include <array>
#include <cmath>
#include <string_view>

#include "base/rounding.h"

namespace vimmari {
namespace {

// Every ratio change is a whole number of tenths and every grip change a whole number of halves.
// The run keeps them as integers so that the sums stay exact: in binary floating point a few 0.1
// steps drift, and the gearing step's ⌊ratio⌋ could then land one below the true value.
template <int kScale>
struct Fixed {
    int units = 0;
    // Rounds half away from zero at compile time: 0.3 tenths gives 3.5, truncated to 3, and −0.5
    // halves gives −1.5, truncated to −1.
    consteval Fixed(double x) : units(static_cast<int>(x * kScale + (x < 0 ? -0.5 : 0.5))) {}
};
using Tenths = Fixed<10>;
using Halves = Fixed<2>;

// "grip ⌊+x⌋": the fraction of grip is dropped before x is added. A row without one leaves grip
// alone, which is not the same as ⌊+0⌋.
struct GripStep {
    bool applies = false;
    int halves = 0;
};
// Example: gripFloorPlus(1.5) yields {true, 3}, that is, floor then add three halves.
consteval GripStep gripFloorPlus(double x) {
    return {true, Halves(x).units};
}
constexpr GripStep kNoGripStep{};

// Fields go in the order hp, ratio, points, grip, so a table entry {2} adds 2 hp and nothing else.
struct Effect {
    int hp = 0;
    Tenths ratio = 0.0;
    int points = 0;
    GripStep grip = kNoGripStep;
};

struct Figures {
    int hp = 0;
    int ratioTenths = 0;
    int gripHalves = 0;
    // Points start at 11, which alone gives a consumption of 0.24 × 11 = 2.64.
    int points = 11;
};

// Rounds toward minus infinity, unlike C++ division: floorDiv(−3, 2) is −2, where −3 / 2 is −1.
int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

void stepGrip(Figures& f, GripStep step) {
    if (step.applies) {
        // Example: 5 halves (2.5) with a step of +2 halves becomes floorDiv(5, 2) × 2 + 2 = 6,
        // that is, 3.0; −3 halves (−1.5) floors to −4 before the step.
        f.gripHalves = floorDiv(f.gripHalves, 2) * 2 + step.halves;
    }
}

void apply(Figures& f, const Effect& e) {
    f.hp += e.hp;
    f.ratioTenths += e.ratio.units;
    f.points += e.points;
    stepGrip(f, e.grip);
}

template <typename Row, std::size_t N>
const Row* lookUp(const std::array<Row, N>& table, std::string_view code) {
    for (const Row& row : table) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

struct PartRow {
    std::string_view code;
    Effect effect;
};

template <std::size_t N>
void applyPart(Figures& f, const std::array<PartRow, N>& table, std::string_view code) {
    // An empty or unknown code changes nothing.
    if (const PartRow* row = lookUp(table, code)) {
        apply(f, row->effect);
    }
}

// ---------------------------------------------------------------------------------------------
// The tables. Part rows are {code, {HP +, ratio +, points +}}.

struct EngineRow {
    std::string_view code;
    int hp;
    int cylinders;
    Tenths ratio;
    int points;
};

// An engine's horsepower is absolute and replaces the running total, while its ratio and points
// add.
constexpr std::array<EngineRow, 33> kEngines = {{
    {"1.0s-4", 45, 4, 0, 0},       {"1.2s-4", 50, 4, 0, 1},      {"1.3s-4", 55, 4, 0, 2},
    {"1.5s-4", 60, 4, 0, 3},       {"1.6s-4", 65, 4, 0.1, 4},    {"1.7s-4", 70, 4, 0.1, 5},
    {"1.8s-4", 75, 4, 0.1, 6},     {"2.0s-4", 85, 4, 0.2, 7},    {"2.0s-5", 95, 5, 0.2, 9},
    {"2.0s-6", 100, 6, 0.2, 11},   {"2.2s-4", 110, 4, 0.3, 8},   {"2.2s-6", 125, 6, 0.3, 12},
    {"2.3s-6", 130, 6, 0.3, 13},   {"2.5s-5", 145, 5, 0.4, 12},  {"2.5s-6", 150, 6, 0.4, 14},
    {"2.5v-6", 170, 6, 0.4, 15},   {"2.8s-6", 180, 6, 0.5, 17},  {"3.0s-6", 190, 6, 0.5, 19},
    {"3.0v-6", 200, 6, 0.5, 21},   {"3.5s-6", 230, 6, 0.6, 23},  {"3.5v-6", 240, 6, 0.6, 25},
    {"3.8s-6", 260, 6, 0.6, 27},   {"4.0v-6", 280, 6, 0.7, 29},  {"4.2v-6", 290, 6, 0.7, 30},
    {"4.6v-8", 320, 8, 0.7, 33},   {"5.0v-8", 350, 8, 0.8, 35},  {"5.5v-8", 370, 8, 0.8, 37},
    {"5.8v-8", 390, 8, 0.8, 39},   {"6.0v-8", 400, 8, 0.9, 41},  {"7.0v-10", 430, 10, 0.9, 45},
    {"8.0v-10", 460, 10, 0.9, 50}, {"10.0v-12", 500, 12, 1, 55}, {"10.5v-12", 550, 12, 1.1, 60},
}};

constexpr std::array<PartRow, 10> kHeads = {{
    {"vakio kansi", {0}},
    {"8-venttiilinen", {2}},
    {"10-venttiilinen", {4}},
    {"12-venttiilinen", {6}},
    {"16-v twincam", {9, 0, 2}},
    {"20-v twincam", {11, 0, 2}},
    {"24-v twincam", {13, 0, 2}},
    {"32-v twincam", {17, 0, 2}},
    {"40-v twincam", {25, 0.1, 3}},
    {"48-v twincam", {35, 0.1, 3}},
}};

constexpr std::array<PartRow, 9> kCamshafts = {{
    {"vakio nokka", {0, 0, 0}},
    {"180 nokka", {2, 0, 1}},
    {"200 nokka", {4, 0, 2}},
    {"230 sports nokka", {7, 0, 3}},
    {"260 sports nokka", {9, 0, 4}},
    {"290 ralli nokka", {12, 0, 5}},
    {"320 ralli nokka", {14, 0, 6}},
    {"350 ralli nokka", {25, 0, 7}},
    {"400 super nokka", {50, 0, 8}},
}};

// The carburettor also names the fuel-system family that the readiness test checks.
struct CarburettorRow {
    std::string_view code;
    Effect effect;
    std::string_view kind;
};

constexpr std::array<CarburettorRow, 19> kCarburettors = {{
    {"vakio kaasari", {0, 0, 0}, "vakio"},
    {"30mm 1-k Ping", {1, 0, 0}, "vakio"},
    {"35mm 1-k Solex", {2, 0, 1}, "vakio"},
    {"40mm 1-k Vajert", {4, 0, 2}, "vakio"},
    {"45mm 1-k Weber", {6, 0, 3}, "vakio"},
    {"50mm 1-k Dellorto", {8, 0, 4}, "vakio"},
    {"30mm/30mm 2-k Solex", {7, 0, 5}, "vakio"},
    {"35mm/35mm 2-k Solex", {9, 0, 6}, "vakio"},
    {"38mm/38mm 2-k Weber", {11, 0, 7}, "vakio"},
    {"35mm/45mm 2-k Vajert", {13, 0, 8}, "vakio"},
    {"40mm/40mm 2-k Dellorto", {15, 0, 9}, "vakio"},
    {"2x35mm Solexin tuplat", {16, 0, 13}, "tuplat"},
    {"2x45mm Weberin tuplat", {18, 0, 14}, "tuplat"},
    {"2x50mm Dellorton tuplat", {20, 0, 15}, "tuplat"},
    {"vakio ruisku", {15, 0, -1}, "ruisku"},
    {"1-piste ruisku", {18, 0, 0}, "ruisku"},
    {"2-piste ruisku", {20, 0, 0}, "ruisku"},
    {"4-piste ruisku", {22, 0, 1}, "ruisku"},
    {"Kisa viritys ruisku", {30, 0, 2}, "ruisku"},
}};

struct GearboxRow {
    std::string_view code;
    int gears;
    Effect effect;
};

// The gear count is written to the car; the effect adds as any other part does.
constexpr std::array<GearboxRow, 10> kGearboxes = {{
    {"vakio laatikko", 4, {0, 0, 1}},
    {"automaatti", 4, {0, 0, 5}},
    {"3-v", 3, {5, 0, 2}},
    {"4-v", 4, {0, 0.5, 0}},
    {"4-v Getrac", 4, {0, 1, 0}},
    {"5-v", 5, {0, 2, 0}},
    {"5-v Getrac", 5, {0, 3, 0}},
    {"5-v Sports", 5, {0, 4, 0}},
    {"6-v", 6, {0, 5, 0}},
    {"6-v Rally", 6, {0, 6, 0}},
}};

constexpr std::array<PartRow, 4> kRearAxles = {{
    {"vakio perä", {0}},
    {"pitkävälitteinen", {10, -1, 1}},
    {"lyhytvälitteinen", {0, 0.5, 0}},
    {"superlyhyt", {-10, 1, 0}},
}};

constexpr std::array<PartRow, 8> kTurbos = {{
    {"Japanilainen pikkuturbo", {10, 0, 3}},
    {"Saksalainen turbo", {20, 0, 7}},
    {"Katepillarin turbo", {30, 0, 10}},
    {"GM:n remmiahto", {50, 0, 13}},
    {"Garret 1", {60, 0, 16}},
    {"Twinturbo", {90, 0, 20}},
    {"Garretin twinturbo", {110, 0.1, 25}},
    {"Kisa TwinTurbo", {150, 0.1, 30}},
}};

constexpr std::array<PartRow, 6> kIntercoolers = {{
    {"Pieni cooler", {4}},
    {"Normaali cooler", {8}},
    {"Sports cooler", {12}},
    {"Iso cooler", {16}},
    {"Rally cooler", {20}},
    {"Tupla kisa Cooler", {35}},
}};

constexpr std::array<PartRow, 9> kExhaustPipes = {{
    {"vakio putkisto", {0, 0, 0}},
    {"3´ Walker putkisto", {1, 0, 0}},
    {"3.5´ Martelius putkisto", {2, 0, 0}},
    {"4´ Simons putkisto", {4, 0, 1}},
    {"4.5´ Remus putkisto", {6, 0, 2}},
    {"2.5´x2 Walker", {3, 0, 3}},
    {"3´x2 Martelius", {5, 0, 4}},
    {"3.5´x2 Simons", {7, 0, 5}},
    {"4´x2 Remus", {9, 0, 6}},
}};

// Some manifolds give more while a machining option is still on offer (or no longer is): the
// chip and the wastegate adjustment take over what the manifold alone was giving.
enum class While { always, sipsOnOffer, ahtoOnOffer, ahtoNotOnOffer };

struct ManifoldRow {
    std::string_view code;
    Effect effect;
    While condition;
    Effect extra;
};

constexpr std::array<ManifoldRow, 7> kExhaustManifolds = {{
    {"vakio sarja", {0}, While::always, {0}},
    {"Ruiskun pakosarja", {1}, While::sipsOnOffer, {4}},
    {"Turbon pakosarja", {1, 0, 1}, While::ahtoOnOffer, {3, 0, 1}},
    {"Amis Peltisarja", {0}, While::ahtoNotOnOffer, {3}},
    {"Tehdas Peltisarja", {0}, While::ahtoNotOnOffer, {6}},
    {"Sports Peltisarja", {0}, While::ahtoNotOnOffer, {9, 0, 1}},
    {"Ralli Peltisarja", {0}, While::ahtoNotOnOffer, {12, 0, 2}},
}};

// Rims not listed here (some shop cars come with bare "13´" rims) do nothing.
constexpr std::array<PartRow, 14> kRims = {{
    {"12´-Peltivanteet", {-10, 0.8}},
    {"13´-Peltivanteet", {-5, 0.3}},
    {"13´-Aluvanteet", {-2, 0.2}},
    {"14´-Peltivanteet", {0, 0}},
    {"14´-Aluvanteet", {1, 0}},
    {"15´-Peltivanteet", {2, -0.5}},
    {"15´-Aluvanteet", {2, -0.3}},
    {"16´-Aluvanteet", {3, -0.6}},
    {"17´-Aluvanteet", {5, -1}},
    {"12´-Hiilikuitu", {-10, 1}},
    {"13´-Hiilikuitu", {-1, 0.8}},
    {"14´-Hiilikuitu", {0, 0.5}},
    {"15´-Hiilikuitu", {7, 0.3}},
    {"16´-Hiilikuitu", {8, 0}},
}};

struct TyreRow {
    std::string_view code;
    Halves grip;
};

constexpr std::array<TyreRow, 18> kTyres = {{
    {"Elokuva Renkaat", -10},
    {"vakio kumet", -5},
    {"145 Normaalikumet", -4},
    {"145 Slicksikumet", -3},
    {"165 Normaalikumet", -2},
    {"165 Slicksikumet", -1},
    {"185 Normaalikumet", 0},
    {"185 Slicksikumet", 1},
    {"205 Normaalikumet", 2},
    {"205 Slicksikumet", 3},
    {"225 Normaalikumet", 4},
    {"225 Slicksikumet", 5},
    {"255 Normaalikumet", 6},
    {"255 Slicksikumet", 7},
    {"285 Slicksikumet", 8},
    {"285 Pehmeäseos", 9},
    {"305 Slicksikumet", 10},
    {"305 Pehmeäseos", 11},
}};

constexpr std::array<PartRow, 5> kIntakeManifolds = {{
    {"vakio imusarja", {0}},
    {"imusarja tuplille", {1}},
    {"turbon imusarja", {2}},
    {"ruiskun imusarja", {2}},
    {"ruiskuturbon imusarja", {4, 0, 2}},
}};

struct MachiningRow {
    // Pointer to the Machining member that the row tests, so a single loop can cover every option.
    MachiningFlag Machining::*option;
    Effect effect;
};

// Applied in this order; the differential's grip bonus is a step of its own, before the tyre life.
constexpr std::array<MachiningRow, 13> kMachining = {{
    {&Machining::tasapaino, {10}},
    {&Machining::venttiilit, {8, 0, 2}},
    {&Machining::avarrettu, {5, 0, 7}},
    {&Machining::laskettu, {4, 0, 1}},
    {&Machining::vauhtipyörä, {-8, 0.3}},
    {&Machining::kartaani, {-8, 0.3}},
    {&Machining::sips, {8, 0, 2}},
    {&Machining::rajoitin, {1}},
    {&Machining::lukko, {1, 0.3}},
    {&Machining::kori, {2, 1, -1, gripFloorPlus(-0.5)}},
    {&Machining::kytkin, {0, 0.2, 0, gripFloorPlus(1)}},
    {&Machining::putsari, {2}},
    {&Machining::männät, {2}},
}};

struct IgnitionRow {
    int from;
    int to;
    Effect effect;
};

// The ranges are inclusive and a setting of 0 matches no row, so it leaves the figures alone.
constexpr std::array<IgnitionRow, 8> kIgnition = {{
    {-6, -4, {-10, -0.3, 6}},
    {-3, -3, {-5, 0.4, 3}},
    {-2, -2, {0, 0.5, 2}},
    {-1, -1, {0, 0.3, 1}},
    {1, 1, {2}},
    {2, 2, {5, 0, 2}},
    {3, 3, {3, -0.2, 3}},
    {4, 6, {-5, -0.5, 6}},
}};

// HP is a sum that may end in a half; it is then rounded to the even neighbour.
struct PressureEffect {
    GripStep grip;
    double hp;
};

struct PressureRow {
    double bar;
    PressureEffect rear;
    PressureEffect front;
};

constexpr std::array<PressureRow, 8> kPressures = {{
    {1.0, {gripFloorPlus(2), -4}, {gripFloorPlus(2), -3}},
    {1.3, {gripFloorPlus(1.5), -3}, {gripFloorPlus(1.5), -2}},
    {1.6, {gripFloorPlus(1), -2}, {gripFloorPlus(1), -1}},
    {2.0, {kNoGripStep, 0}, {kNoGripStep, 0}},
    {2.3, {gripFloorPlus(-0.5), -0.5}, {gripFloorPlus(-0.5), 0.5}},
    {2.6, {gripFloorPlus(-1), 1}, {gripFloorPlus(-1), 1}},
    {3.0, {gripFloorPlus(-2), 2}, {gripFloorPlus(-2), 2}},
    {3.3, {gripFloorPlus(-3), 2.5}, {gripFloorPlus(-3), 2.5}},
}};

// Settings 0, 1, 3 and 4 drop the fraction of the ratio before shifting it; 2 does nothing.
struct FinalDriveRow {
    // wholeRatio shifts the floored ratio in whole units; hp adds to horsepower.
    int setting;
    int wholeRatio;
    int hp;
};

// Setting 2 has no row, which is what makes it do nothing.
constexpr std::array<FinalDriveRow, 4> kFinalDrives = {{
    {0, -2, 5},
    {1, -1, 1},
    {3, 1, -1},
    {4, 2, -5},
}};

struct BoostRow {
    double bar;
    Effect effect;
};

constexpr std::array<BoostRow, 9> kBoosts = {{
    {0.8, {1}},
    {1, {3, 0, 1}},
    {1.2, {6, 0, 3}},
    {1.3, {10, 0, 6}},
    {1.5, {13, 0, 10}},
    {1.8, {16, 0, 13}},
    {2, {20, 0, 16}},
    {2.5, {25, 0, 20}},
    {3, {30, 0, 25}},
}};

// Bar values come from sliders and files as decimals; a tolerance keeps 2.3 matching 2.3.
bool sameBar(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

// ---------------------------------------------------------------------------------------------
// The steps

int startRatioTenths(int carWeight) {
    // ⌊weight × 0.002⌋ is a whole division by 500; light cars get one more.
    const int whole = 5 - floorDiv(carWeight, 500) + (carWeight < 600 ? 1 : 0);
    // Example: 1200 kg gives 5 − 2 = 3, so 30 tenths; 550 kg gives 5 − 1 + 1 = 5, so 50 tenths.
    return whole * 10;
}

void applyEngine(Figures& f, OwnedCar& car) {
    const EngineRow* row = lookUp(kEngines, car.parts.engineCode);
    // An unknown engine leaves horsepower and the cylinder count untouched.
    if (row == nullptr) {
        return;
    }
    f.hp = row->hp;
    car.cylinderCount = row->cylinders;
    f.ratioTenths += row->ratio.units;
    f.points += row->points;
}

void applyGearbox(Figures& f, OwnedCar& car) {
    if (const GearboxRow* row = lookUp(kGearboxes, car.parts.gearbox)) {
        car.gearCount = row->gears;
        apply(f, row->effect);
    }
}

void applyExhaustManifold(Figures& f, std::string_view code, const Machining& machining) {
    // An empty manifold slot costs 5 hp and adds 10 points; lookUp then finds no row and the
    // function returns.
    if (code.empty()) {
        f.hp -= 5;
        f.points += 10;
    }
    const ManifoldRow* row = lookUp(kExhaustManifolds, code);
    if (row == nullptr) {
        return;
    }
    apply(f, row->effect);
    bool extra = false;
    switch (row->condition) {
        case While::always:
            break;
        case While::sipsOnOffer:
            extra = machining.sips.onOffer();
            break;
        case While::ahtoOnOffer:
            extra = machining.ahto.onOffer();
            break;
        case While::ahtoNotOnOffer:
            extra = !machining.ahto.onOffer();
            break;
    }
    // The extra effect adds on top of the base row, and only while the row's condition holds for
    // the current machining.
    if (extra) {
        apply(f, row->extra);
    }
}

// Grip starts from the tyres; a code not in the tyre table leaves it at 0.
void applyTyres(Figures& f, std::string_view code) {
    const TyreRow* row = lookUp(kTyres, code);
    // Grip is replaced here, so any grip step taken before this point is discarded; every grip
    // step in the run comes after it.
    f.gripHalves = row != nullptr ? row->grip.units : 0;
}

void applyGripBonuses(Figures& f, double tyreLife, const Machining& machining) {
    // The lock's bonus depends on bought() alone, apart from its own row in kMachining.
    if (machining.lukko.bought()) {
        stepGrip(f, gripFloorPlus(2));
    }
    // Tyre life from 3 to 7 inclusive triggers neither step.
    if (tyreLife > 7) {
        stepGrip(f, gripFloorPlus(0.5));
    }
    if (tyreLife < 3) {
        stepGrip(f, gripFloorPlus(-0.5));
    }
}

void applyMachining(Figures& f, const Machining& machining) {
    for (const MachiningRow& row : kMachining) {
        // Options count here only when bought; the manifold conditions above test onOffer instead.
        if ((machining.*row.option).bought()) {
            apply(f, row.effect);
        }
    }
}

void applyIgnition(Figures& f, int setting) {
    for (const IgnitionRow& row : kIgnition) {
        if (setting >= row.from && setting <= row.to) {
            apply(f, row.effect);
            return;
        }
    }
}

// Each rule is tested on its own, so equal clearances fire "lower than twice" and "lower than
// three times" as well as "equal".
void applyClearance(Figures& f, int front, int rear) {
    // Example: front = rear = 10 with 6 grip halves fires the "< 2×" and "< 3×" rules, giving
    // ratio +0.5, grip 6→8→11 halves, and +5 hp; the sum of 20 triggers neither sum rule.
    if (front > rear) {
        apply(f, {0, -0.1, 0, gripFloorPlus(-0.5)});
    }
    if (front > 2 * rear) {
        apply(f, {0, -0.2, 0, gripFloorPlus(-1)});
    }
    if (front > 3 * rear) {
        apply(f, {0, -0.3, 0, gripFloorPlus(-1.5)});
    }
    if (front < rear) {
        apply(f, {0, 0.1, 0, gripFloorPlus(0.5)});
    }
    if (front < 2 * rear) {
        apply(f, {0, 0.2, 0, gripFloorPlus(1)});
    }
    if (front < 3 * rear) {
        apply(f, {0, 0.3, 0, gripFloorPlus(1.5)});
    }
    if (front == rear) {
        f.hp += 5;
    }
    if (front + rear > 30) {
        apply(f, {0, -0.2, 0, gripFloorPlus(-0.5)});
    }
    if (front + rear < 10) {
        f.hp += 2;
    }
}

void applyPressure(Figures& f, const PressureEffect& effect) {
    stepGrip(f, effect.grip);
    // Example: 100 − 0.5 = 99.5 rounds to 100, and a later +0.5 gives 100.5, which rounds to 100
    // again.
    f.hp = roundEven(f.hp + effect.hp);
}

void applyPressures(Figures& f, const Adjustments& adjustments) {
    // A bar value with no row in kPressures matches nothing, so that tyre leaves grip and
    // horsepower alone.
    const double rearBar = tyrePressureBar(adjustments.rearTyrePressure);
    const double frontBar = tyrePressureBar(adjustments.frontTyrePressure);
    // The rear tyres are applied before the front; with bar values 0.3 or more apart, at most one
    // row matches each side.
    for (const PressureRow& row : kPressures) {
        if (sameBar(row.bar, rearBar)) {
            applyPressure(f, row.rear);
        }
    }
    for (const PressureRow& row : kPressures) {
        if (sameBar(row.bar, frontBar)) {
            applyPressure(f, row.front);
        }
    }
}

void applyFinalDrive(Figures& f, int setting) {
    for (const FinalDriveRow& row : kFinalDrives) {
        if (row.setting == setting) {
            // Example: 47 tenths at setting 0 becomes (4 − 2) × 10 = 20 tenths.
            f.ratioTenths = (floorDiv(f.ratioTenths, 10) + row.wholeRatio) * 10;
            f.hp += row.hp;
            return;
        }
    }
}

void applyBoost(Figures& f, double boost) {
    for (const BoostRow& row : kBoosts) {
        if (sameBar(row.bar, boost)) {
            apply(f, row.effect);
            return;
        }
    }
}

void writeFigures(const Figures& f, OwnedCar& car) {
    // Example: 40 points give a consumption of 9.6.
    car.fuelConsumption = 0.24 * f.points;
    // Below 1 the ratio becomes 0.8, not 1: a deliberately weak but usable figure.
    car.gearRatio = f.ratioTenths < 10 ? 0.8 : f.ratioTenths / 10.0;
    car.horsePower = f.hp < 35 ? 35 : f.hp;
    car.grip = f.gripHalves / 2.0;
    // Every figure, the car weight among them, is zeroed when the car is not owned.
    if (!car.owned()) {
        car.horsePower = 0;
        car.gearRatio = 0;
        car.fuelConsumption = 0;
        car.grip = 0;
        car.carWeight = 0;
    }
}

}  // namespace

void recalculatePerformance(GameState& state) {
    OwnedCar& car = state.car;
    const PartSlots& parts = car.parts;
    const Machining& machining = state.machining;
    const Adjustments& adjustments = state.adjustments;

    Figures f;
    // The ratio seed reads the weight before writeFigures can zero it.
    f.ratioTenths = startRatioTenths(car.carWeight);
    applyEngine(f, car);
    applyPart(f, kHeads, parts.cylinderHead);
    applyPart(f, kCamshafts, parts.camshaft);
    // Looked up once and kept, because the same row sets the fuel-system kind after the figures
    // are written.
    const CarburettorRow* carburettor = lookUp(kCarburettors, parts.carburettor);
    if (carburettor != nullptr) {
        apply(f, carburettor->effect);
    }
    applyGearbox(f, car);
    applyPart(f, kRearAxles, parts.rearAxle);
    applyPart(f, kTurbos, parts.turbo);
    applyPart(f, kIntercoolers, parts.intercooler);
    // An empty pipe slot costs 1 hp; the lookUp that follows finds no row for it.
    if (parts.exhaustPipe.empty()) {
        f.hp -= 1;
    }
    applyPart(f, kExhaustPipes, parts.exhaustPipe);
    applyExhaustManifold(f, parts.exhaustManifold, machining);
    applyPart(f, kRims, parts.rimSize);
    // Must precede the grip bonuses, machining, clearance and pressure steps, since it overwrites
    // grip.
    applyTyres(f, parts.tyres);
    applyPart(f, kIntakeManifolds, parts.intakeManifold);
    applyGripBonuses(f, car.tyreLife, machining);
    applyMachining(f, machining);
    applyIgnition(f, adjustments.ignitionTiming);
    applyClearance(f, adjustments.groundClearanceFront, adjustments.groundClearanceRear);
    applyPressures(f, adjustments);
    applyFinalDrive(f, adjustments.finalDriveSetting);
    applyBoost(f, adjustments.boost);
    writeFigures(f, car);
    // An empty or unknown carburettor slot keeps the family last seen.
    if (carburettor != nullptr) {
        car.fuelSystemKind = carburettor->kind;
    }
}

}  // namespace vimmari
