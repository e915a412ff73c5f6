/*
 * Tests the adjustment rules without any widgets. It covers the value tables behind the labels and
 * pictures, and the side picture drawn from clearance and rims. It also covers what opening and
 * closing do to clearance, boost and nitrous, the paid tips and inspection, each slider's sound
 * and setting, and the gauge boxes' click rules. Each test builds its own GameState, mostly from
 * carOwned, and passes in a RecordingSound and a RecordingDialogs. It then compares the state
 * fields, the recorded messages and the recorded sound lines. Several suites run over tables of
 * cases, and PrintTo gives each case its name in the output.
 */
#include "tuning/adjustments.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using Messages = std::vector<std::string>;

// The refusal that both changeBoost and openAdjustments give when the wastegate adjustment
// (machining.ahto) is not done.
constexpr const char* kNoWastegate = "Sinulla ei ole hukkaportin säätöä asennettuna";

// A car on the adjustable chassis, which openAdjustments leaves unlocked, with 1000 mk. Turbo,
// machining and adjustments stay at their defaults.
GameState carOwned() {
    GameState state;
    state.car.ownedCar = carByPicture("Picture1");
    state.car.carWeight = 1200;
    state.car.chassis = "Konin säädettävä";
    state.money = 1000;
    return state;
}

// ---- What the controls show

TEST(Adjustments, PressureLabelsAndTyrePictures) {
    // There are eight pressure positions, with the highest pressure at 0. Tyre pictures 1 to 3
    // cover them in bands of two, four and two.
    const char* labels[] = {"3,3", "3,0", "2,6", "2,3", "2,0", "1,6", "1,3", "1,0"};
    const int pictures[] = {1, 1, 2, 2, 2, 2, 3, 3};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pressureLabel(i), labels[i]) << i;
        EXPECT_EQ(tyrePicture(i), pictures[i]) << i;
    }
}

TEST(Adjustments, GearingMixtureAndBoostValues) {
    // finalDriveLabel runs from the longest gearing at 0 to the shortest at 4.
    const char* gearing[] = {"Tosi pitkä", "Pitkä", "Normaali", "Lyhyt", "Tosi lyhyt"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(finalDriveLabel(i), gearing[i]) << i;
    }
    const char* mixture[] = {"1/4", "2/4", "3/4", "4/4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mixtureLabel(i), mixture[i]) << i;
    }
    // The boost slider position indexes these bars, so position 5 is the 1.5 bar that warns on
    // closing.
    const double bars[] = {0.7, 0.8, 1, 1.2, 1.3, 1.5, 1.8, 2, 2.5, 3};
    for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(boostBar(i), bars[i]) << i;
    }
}

TEST(Adjustments, SpeedCaptionsAndTheRaceTimerInterval) {
    struct Row {
        const char* caption;
        int interval;
    };
    const Row rows[] = {{"386-486 50 Mhz", 1},
                        {"100-300 Mhz", 11},
                        {"300-600 Mhz", 40},
                        {"600-1000 Mhz", 150},
                        {"Yli 1000 Mhz", 400}};
    GameState state;
    // changeAnimation sets animationSetting, and the caption and the strip's timer interval are
    // read from that setting alone.
    for (int i = 0; i < 5; ++i) {
        changeAnimation(state, i);
        EXPECT_EQ(speedCaption(state.adjustments.animationSetting), rows[i].caption) << i;
        EXPECT_EQ(animationInterval(state.adjustments.animationSetting), rows[i].interval) << i;
    }
}

TEST(Adjustments, BoostMaximumByTurbo) {
    // Each turbo's highest allowed boost slider position. With no turbo it is 1, leaving positions
    // 0 and 1 (0.7 and 0.8 bar).
    const std::pair<const char*, int> rows[] = {
        {"", 1},
        {"Japanilainen pikkuturbo", 3},
        {"Saksalainen turbo", 4},
        {"Katepillarin turbo", 5},
        {"GM:n remmiahto", 5},
        {"Garret 1", 6},
        {"Twinturbo", 7},
        {"Garretin twinturbo", 8},
        {"Kisa TwinTurbo", 9},
    };
    for (const auto& [turbo, maximum] : rows) {
        EXPECT_EQ(boostMaximum(turbo), maximum) << turbo;
    }
}

// ---- The side picture

struct PictureCase {
    // front and rear are ground clearances, not slider positions. expected gives korkeus, the
    // wheel sprite and the body sprite.
    int front;
    int rear;
    const char* rims;
    CarPicture expected;
};

class AdjustmentsPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(AdjustmentsPicture, HeightWheelsAndBody) {
    const PictureCase& c = GetParam();
    GameState state = carOwned();
    state.adjustments.groundClearanceFront = c.front;
    state.adjustments.groundClearanceRear = c.rear;
    state.car.parts.rimSize = c.rims;
    const CarPicture p = carPicture(state);
    EXPECT_EQ(p.korkeus, c.expected.korkeus);
    EXPECT_EQ(p.wheels, c.expected.wheels);
    EXPECT_EQ(p.body, c.expected.body);
}

using W = WheelSprite;
using B = BodySprite;
// Equal clearances give the level body, a lower front gives nose-down (9/10) and a lower rear
// gives nose-up (10/9). In every row korkeus is the front clearance divided by four and rounded
// down: 21 → 5, 30 → 7, 2 → 0. Alloy rims give the alloy sprite and carbon rims the carbon one,
// except the 12´ row. Steel, bare and empty rim names give the steel sprite.
INSTANTIATE_TEST_SUITE_P(
    Adjustments, AdjustmentsPicture,
    ::testing::Values(PictureCase{21, 21, "13´-Aluvanteet", {5, W::alloy, B::level}},
                      PictureCase{9, 10, "17´-Aluvanteet", {2, W::alloy, B::noseDown}},
                      PictureCase{10, 9, "13´-Hiilikuitu", {2, W::carbon, B::noseUp}},
                      PictureCase{30, 30, "16´-Hiilikuitu", {7, W::carbon, B::level}},
                      PictureCase{2, 2, "12´-Hiilikuitu", {0, W::steel, B::level}},
                      PictureCase{14, 15, "14´-Peltivanteet", {3, W::steel, B::noseDown}},
                      PictureCase{1, 6, "13´", {0, W::steel, B::noseDown}},
                      PictureCase{23, 23, "", {5, W::steel, B::level}}));

// ---- Opening

TEST(Adjustments, OpeningWithoutACarRefuses) {
    // A new GameState has no car, so opening fails with a message.
    GameState state;
    RecordingSound sound;
    RecordingDialogs dialogs;
    EXPECT_FALSE(openAdjustments(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, Messages{"Sinulla ei ole autoa..."});
}

// One chassis case: the lock before opening, and the slider positions, lock and clearance labels
// that opening must leave.
struct ChassisCase {
    const char* chassis;
    bool lockedBefore;
    int slider;  // both sliders after opening
    bool locked;
    int clearance;  // both labels after opening
};

class AdjustmentsChassis : public ::testing::TestWithParam<ChassisCase> {};

TEST_P(AdjustmentsChassis, SetsAndLocksTheClearance) {
    const ChassisCase& c = GetParam();
    GameState state = carOwned();
    state.car.chassis = c.chassis;
    state.clearanceLocked = c.lockedBefore;
    // The sliders at 5 and labels at 20 do not agree with 31 − 5, so each case shows whether
    // opening rewrote the sliders, the labels or both.
    state.adjustments.clearanceSliderFront = 5;
    state.adjustments.clearanceSliderRear = 5;
    // Labels as a car sale leaves them: they follow the sliders only when the screen opens.
    state.adjustments.groundClearanceFront = 20;
    state.adjustments.groundClearanceRear = 20;
    RecordingSound sound;
    RecordingDialogs dialogs;
    ASSERT_TRUE(openAdjustments(state, sound, dialogs));
    const Adjustments& a = state.adjustments;
    EXPECT_EQ(a.clearanceSliderFront, c.slider);
    EXPECT_EQ(a.clearanceSliderRear, c.slider);
    EXPECT_EQ(state.clearanceLocked, c.locked);
    EXPECT_EQ(a.groundClearanceFront, c.clearance);
    EXPECT_EQ(a.groundClearanceRear, c.clearance);
}

// Each lowering kit sets and locks both sliders: standard 10 → clearance 21, 40 mm 17 → 14, 60 mm
// 22 → 9, 80 mm 29 → 2. The adjustable chassis unlocks them and keeps the sliders at 5, giving 31
// − 5 = 26. With no chassis the lock stays as it was, and the labels still follow the sliders.
INSTANTIATE_TEST_SUITE_P(Adjustments, AdjustmentsChassis,
                         ::testing::Values(ChassisCase{"vakio alusta", false, 10, true, 21},
                                           ChassisCase{"40 mm alusta", false, 17, true, 14},
                                           ChassisCase{"60 mm alusta", false, 22, true, 9},
                                           ChassisCase{"80 mm alusta", false, 29, true, 2},
                                           ChassisCase{"Konin säädettävä", true, 5, false, 26},
                                           ChassisCase{"", true, 5, true, 26},
                                           ChassisCase{"", false, 5, false, 26}));

TEST(Adjustments, RemovingALoweringKitLeavesTheSlidersLockedAtItsSetting) {
    // Opening with a kit locks the sliders at 22. Opening again after the kit is removed keeps
    // that lock and the kit's clearance.
    GameState state = carOwned();
    state.car.chassis = "60 mm alusta";
    RecordingSound sound;
    RecordingDialogs dialogs;
    openAdjustments(state, sound, dialogs);
    state.car.chassis.clear();
    openAdjustments(state, sound, dialogs);
    EXPECT_TRUE(state.clearanceLocked);
    EXPECT_EQ(state.adjustments.clearanceSliderFront, 22);
    EXPECT_EQ(state.adjustments.groundClearanceRear, 9);
}

TEST(Adjustments, ClearanceSlidersSetTheirLabels) {
    // Setting a slider writes both the slider and its label: 31 − 22 = 9 at the front and 31 − 1 =
    // 30 at the rear. The lower front tips the body nose down.
    GameState state = carOwned();
    RecordingSound sound;
    changeClearanceFront(state, sound, 22);
    changeClearanceRear(state, sound, 1);
    EXPECT_EQ(state.adjustments.groundClearanceFront, 9);
    EXPECT_EQ(state.adjustments.groundClearanceRear, 30);
    EXPECT_EQ(state.adjustments.clearanceSliderFront, 22);
    EXPECT_EQ(state.adjustments.clearanceSliderRear, 1);
    EXPECT_EQ(carPicture(state).body, BodySprite::noseDown);
}

// ---- Boost

TEST(Adjustments, WithoutATurboTheWastegateAllowsOnlyThePositionsOfOneStep) {
    // With no turbo but the wastegate adjustment done, positions 0 and 1 give 0.7 and 0.8 bar
    // without a message.
    GameState state = carOwned();
    state.machining.ahto = {true, false};
    RecordingSound sound;
    RecordingDialogs dialogs;
    changeBoost(state, sound, dialogs, 0);
    EXPECT_DOUBLE_EQ(state.adjustments.boost, 0.7);
    changeBoost(state, sound, dialogs, 1);
    EXPECT_DOUBLE_EQ(state.adjustments.boost, 0.8);
    EXPECT_EQ(boostMaximum(state.car.parts.turbo), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(Adjustments, WithoutTheWastegateAdjustmentTheBoostStaysZero) {
    // With the wastegate adjustment not done, the move is refused and boost falls to 0, though the
    // recorded slider position keeps the 5 asked for.
    GameState state = carOwned();
    state.car.parts.turbo = "Garret 1";
    state.machining.ahto = {false, true};
    state.adjustments.boost = 1.2;  // set before a new turbo un-bought the wastegate adjustment
    RecordingSound sound;
    RecordingDialogs dialogs;
    changeBoost(state, sound, dialogs, 5);
    EXPECT_EQ(dialogs.messages, Messages{kNoWastegate});
    EXPECT_EQ(state.adjustments.boost, 0);
    EXPECT_EQ(state.boostSlider, 5) << "the slider stays where it was put";
}

// A case for a turbo whose maximum is below the saved slider position: slider and boost before and
// after opening, and the messages.
struct ShrinkCase {
    const char* name;
    bool wastegateBought;
    int sliderBefore;
    int sliderAfter;
    double boostAfter;
    Messages messages;
};

// Gives each parameter its name in the test output.
void PrintTo(const ShrinkCase& c, std::ostream* os) {
    *os << c.name;
}

class AdjustmentsSmallerTurbo : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(AdjustmentsSmallerTurbo, OpeningMovesTheBoostSliderDownAsAChange) {
    const ShrinkCase& c = GetParam();
    GameState state = carOwned();
    state.car.parts.turbo = "Saksalainen turbo";  // maximum 4
    state.machining.ahto = {c.wastegateBought, !c.wastegateBought};
    state.boostSlider = c.sliderBefore;
    state.adjustments.boost = boostBar(c.sliderBefore);
    RecordingSound sound;
    RecordingDialogs dialogs;
    ASSERT_TRUE(openAdjustments(state, sound, dialogs));
    EXPECT_EQ(state.boostSlider, c.sliderAfter);
    EXPECT_DOUBLE_EQ(state.adjustments.boost, c.boostAfter);
    EXPECT_EQ(dialogs.messages, c.messages);
}

// Slider 7, above the maximum of 4, is moved to 4 as a change. If the wastegate adjustment is
// still done, that gives boostBar(4) = 1.3 bar; if not, boost becomes 0 with the refusal. A slider
// at or below 4 is not moved, so no refusal comes even without the adjustment, and boost keeps the
// bar of that position.
INSTANTIATE_TEST_SUITE_P(
    Adjustments, AdjustmentsSmallerTurbo,
    ::testing::Values(
        ShrinkCase{"new turbo, wastegate to buy again", false, 7, 4, 0, {kNoWastegate}},
        ShrinkCase{"wastegate still bought", true, 7, 4, 1.3, {}},
        ShrinkCase{"slider at the maximum stays", false, 4, 4, 1.3, {}},
        ShrinkCase{"slider below the maximum stays", true, 2, 2, 1, {}}));

TEST(Adjustments, ClosingWarnsAboutOnePointFiveBarOnly) {
    // This turbo allows up to 9, so every position listed is taken. Only position 5, 1.5 bar,
    // warns on closing, and closing ends with the "play menu 1" sound in each case.
    for (const auto& [position, warned] :
         std::vector<std::pair<int, bool>>{{4, false}, {5, true}, {6, false}}) {
        GameState state = carOwned();
        state.car.parts.turbo = "Kisa TwinTurbo";
        state.machining.ahto = {true, false};
        RecordingSound sound;
        RecordingDialogs dialogs;
        changeBoost(state, sound, dialogs, position);
        closeAdjustments(state, sound, dialogs);
        EXPECT_EQ(dialogs.messages,
                  warned ? Messages{"1.5 Ahtopaineet saattavat hajoittaa tekniikkasi herkästi"}
                         : Messages{})
            << position;
        EXPECT_EQ(sound.calls.back(), "play menu 1");
    }
}

// ---- Nitrous

TEST(Adjustments, OpeningPutsABoughtSystemBackToUninspected) {
    // Opening with the system bought marks it uninspected and enables the controls. The inspection
    // takes exactly 100 mk from 100, and opening again undoes the inspection.
    GameState state = carOwned();
    state.machining.ilokaasu = {true, false};
    RecordingSound sound;
    RecordingDialogs dialogs;
    ASSERT_TRUE(openAdjustments(state, sound, dialogs));
    EXPECT_TRUE(nitrousControlsEnabled(state));
    EXPECT_FALSE(state.adjustments.nitrousChecked);

    state.money = 100;
    EXPECT_TRUE(inspectNitrous(state, sound, dialogs));
    EXPECT_EQ(state.money, 0);
    EXPECT_TRUE(state.adjustments.nitrousChecked);

    ASSERT_TRUE(openAdjustments(state, sound, dialogs));
    EXPECT_FALSE(state.adjustments.nitrousChecked) << "clickable again after reopening";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(Adjustments, WithoutTheSystemTheInspectionButtonIsDisabled) {
    // Without the system, opening marks it as inspected, which leaves the inspection button
    // disabled.
    GameState state = carOwned();
    state.adjustments.nitrousChecked = false;
    RecordingSound sound;
    RecordingDialogs dialogs;
    ASSERT_TRUE(openAdjustments(state, sound, dialogs));
    EXPECT_FALSE(nitrousControlsEnabled(state));
    EXPECT_TRUE(state.adjustments.nitrousChecked);
}

TEST(Adjustments, InspectionRefusedUnderOneHundred) {
    // 99 mk is one short of the 100 mk fee, so nothing is charged or marked, and the refusal comes
    // with the "play menu 1" sound.
    GameState state = carOwned();
    state.money = 99;
    RecordingSound sound;
    RecordingDialogs dialogs;
    EXPECT_FALSE(inspectNitrous(state, sound, dialogs));
    EXPECT_EQ(state.money, 99);
    EXPECT_FALSE(state.adjustments.nitrousChecked);
    EXPECT_EQ(dialogs.messages, Messages{"Ei ole varaa tarkistuksiin"});
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
}

// ---- The tips

constexpr const char* kIgnitionTip =
    "Virranjakaja = Vasemmalle ennakkoon, Nostaa kierroksia, mutta vähentää vääntöä. Oikealle "
    "myöhäseen. Ei kierrä niin paljoa, mutta vääntö kasvaa";
constexpr const char* kChassisTip =
    "Äkäinen alusta = Hyvän pidon saamiseksi laske keula maihin, mutta jätä perälle varaa "
    "lähdössä tapahtuvalle väännölle, joka vääntää perän maihin. Pitkille matkoilla on hyvä "
    "käyttää alustaa joka on sopivan matala edestä ja takaa, se varmistaa tasaisen kyydin.";
constexpr const char* kBoostTip =
    "Ahtopaineet = Säädä itse mihin haluat, mutta omalla riskillä! Liian suuret paineet saattavat "
    "hajoittaa autosi. Mutta liian pienillä bar:eilla turbosi saattaa olla melko tehoton. Cooler "
    "ja takomännät auttavat kuitenkin tekniikkaa kestämään.";
constexpr const char* kNitrousTip =
    "Ilokaasusäädöissä kannattaa antaa seoksen olla pienellä. Suurella seoksella saatat pistää "
    "koko konehuoneen remonttiin. Suuttimella säädetään kuinka nopeaa ilokaasu kulutetaan.";
constexpr const char* kGearingTip =
    "Vaihdelaatikon välityssäätö : Välityssäädöillä säädetään laatikkosi hammasrattaistoa. Eli "
    "saat vaihdettua pyörästön pitkävälitteisiin tai lyhytvälitteisiin rattaistoihin.";

// car changes the state before the purchase. A moneyAfter equal to money means the purchase was
// refused.
struct TipsCase {
    const char* name;
    int money;
    std::function<void(GameState&)> car;
    int moneyAfter;
    Messages messages;
};

void PrintTo(const TipsCase& c, std::ostream* os) {
    *os << c.name;
}

class AdjustmentsTips : public ::testing::TestWithParam<TipsCase> {};

TEST_P(AdjustmentsTips, ChargeFiveAndTellWhatApplies) {
    const TipsCase& c = GetParam();
    GameState state = carOwned();
    state.money = c.money;
    c.car(state);
    RecordingSound sound;
    RecordingDialogs dialogs;
    // buyAdjustmentTips reports whether it charged, which these cases read as the money changing.
    EXPECT_EQ(buyAdjustmentTips(state, sound, dialogs), c.money != c.moneyAfter);
    EXPECT_EQ(state.money, c.moneyAfter);
    EXPECT_EQ(dialogs.messages, c.messages);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
}

// The ignition and chassis tips come in every paid case. The boost tip follows a fitted turbo, and
// the nitrous and gearing tips follow their machining flag's done field. Under 5 mk nothing is
// charged and only the refusal is shown.
INSTANTIATE_TEST_SUITE_P(
    Adjustments, AdjustmentsTips,
    ::testing::Values(
        TipsCase{"exactly 5 mk, a plain car", 5, [](GameState&) {}, 0, {kIgnitionTip, kChassisTip}},
        TipsCase{"4 mk",
                 4,
                 [](GameState&) {},
                 4,
                 {"No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!"}},
        TipsCase{"turbo, nitrous and gearing",
                 100,
                 [](GameState& s) {
                     s.car.parts.turbo = "Twinturbo";
                     s.machining.ilokaasu.done = true;
                     s.machining.Välitys.done = true;
                 },
                 95,
                 {kIgnitionTip, kChassisTip, kBoostTip, kNitrousTip, kGearingTip}},
        TipsCase{"gearing only",
                 10,
                 [](GameState& s) { s.machining.Välitys.done = true; },
                 5,
                 {kIgnitionTip, kChassisTip, kGearingTip}}));

// ---- Sliders' sounds

TEST(Adjustments, EachSliderPlaysItsOwnSound) {
    struct Row {
        const char* name;
        std::function<void(GameState&, Sound&, Dialogs&)> change;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> tick{"play menu 2"};
    const std::vector<std::string> click{"play menu 3"};
    // Ignition and both pressures click ("play menu 3"); clearance, gearing, boost, mixture and
    // jet tick ("play menu 2"). changeAnimation takes no Sound at all.
    const Row rows[] = {
        {"ignition", [](GameState& s, Sound& so, Dialogs&) { changeIgnition(s, so, -3); }, click},
        {"rear pressure", [](GameState& s, Sound& so, Dialogs&) { changeRearPressure(s, so, 6); },
         click},
        {"front pressure", [](GameState& s, Sound& so, Dialogs&) { changeFrontPressure(s, so, 1); },
         click},
        {"front clearance",
         [](GameState& s, Sound& so, Dialogs&) { changeClearanceFront(s, so, 3); }, tick},
        {"rear clearance", [](GameState& s, Sound& so, Dialogs&) { changeClearanceRear(s, so, 3); },
         tick},
        {"gearing", [](GameState& s, Sound& so, Dialogs&) { changeFinalDrive(s, so, 4); }, tick},
        {"boost", [](GameState& s, Sound& so, Dialogs& d) { changeBoost(s, so, d, 1); }, tick},
        {"mixture", [](GameState& s, Sound& so, Dialogs&) { changeMixture(s, so, 3); }, tick},
        {"jet", [](GameState& s, Sound& so, Dialogs&) { changeJet(s, so, 5); }, tick},
        {"speed", [](GameState& s, Sound&, Dialogs&) { changeAnimation(s, 0); }, {}},
    };
    for (const Row& r : rows) {
        GameState state = carOwned();
        // The wastegate adjustment is done, so the boost row is not refused.
        state.machining.ahto.done = true;
        RecordingSound sound;
        RecordingDialogs dialogs;
        r.change(state, sound, dialogs);
        EXPECT_EQ(sound.calls, r.calls) << r.name;
    }
    // With effects off, the same slider records no sound call.
    GameState quiet = carOwned();
    quiet.sound.effects = false;
    RecordingSound sound;
    changeIgnition(quiet, sound, 2);
    EXPECT_TRUE(sound.calls.empty()) << "only while effects are on";
}

TEST(Adjustments, SlidersSetTheirSettings) {
    // Each change writes the position as given, including the extremes: ignition −6, pressures 7
    // and 0, gearing 4, mixture 3, jet 0, speed 4.
    GameState state = carOwned();
    RecordingSound sound;
    changeIgnition(state, sound, -6);
    changeRearPressure(state, sound, 7);
    changeFrontPressure(state, sound, 0);
    changeFinalDrive(state, sound, 4);
    changeMixture(state, sound, 3);
    changeJet(state, sound, 0);
    changeAnimation(state, 4);
    const Adjustments& a = state.adjustments;
    EXPECT_EQ(a.ignitionTiming, -6);
    EXPECT_EQ(a.rearTyrePressure, 7);
    EXPECT_EQ(a.frontTyrePressure, 0);
    EXPECT_EQ(a.finalDriveSetting, 4);
    EXPECT_EQ(a.nitrousMixture, 3);
    EXPECT_EQ(a.nitrousJet, 0);
    EXPECT_EQ(a.animationSetting, 4);
}

// ---- The gauge boxes, as click sequences

struct Gauges {
    // The three boxes' ticks, plus whether the digital and analogue gauges are shown, which need
    // not match the ticks.
    bool digital;
    bool analogue;
    bool constant;
    bool digitalShown;
    bool analogueShown;
};

struct GaugeCase {
    const char* name;
    Gauges before;
    std::vector<GaugeBox> clicks;
    Gauges after;
};

void PrintTo(const GaugeCase& c, std::ostream* os) {
    *os << c.name;
}

class AdjustmentsGauges : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(AdjustmentsGauges, FollowTheirClickRules) {
    const GaugeCase& c = GetParam();
    Adjustments a;
    a.digitalGauge = c.before.digital;
    a.analogueGauge = c.before.analogue;
    a.constantRevs = c.before.constant;
    a.digitalGaugeShown = c.before.digitalShown;
    a.analogueGaugeShown = c.before.analogueShown;
    // clickGaugeBox works on Adjustments alone, and the clicks are applied in order to the
    // starting state.
    for (GaugeBox box : c.clicks) {
        clickGaugeBox(a, box);
    }
    EXPECT_EQ(a.digitalGauge, c.after.digital);
    EXPECT_EQ(a.analogueGauge, c.after.analogue);
    EXPECT_EQ(a.constantRevs, c.after.constant);
    EXPECT_EQ(a.digitalGaugeShown, c.after.digitalShown);
    EXPECT_EQ(a.analogueGaugeShown, c.after.analogueShown);
}

using G = GaugeBox;
// Ticking a gauge unticks the other and shows only the ticked one. Constant revs is cleared too
// when the other gauge had been ticked, but not in the last row, where analogue was already
// unticked. Unticking a gauge still marks it shown. Constant revs, whether turned on or off, hides
// both gauges, and turning it on unticks them.
INSTANTIATE_TEST_SUITE_P(
    Adjustments, AdjustmentsGauges,
    ::testing::Values(GaugeCase{"analogue over digital",
                                {true, false, false, true, false},
                                {G::analogue},
                                {false, true, false, false, true}},
                      GaugeCase{"digital over analogue and constant revs",
                                {false, true, true, false, true},
                                {G::digital},
                                {true, false, false, true, false}},
                      GaugeCase{"analogue over digital clears constant revs",
                                {true, false, true, true, false},
                                {G::analogue},
                                {false, true, false, false, true}},
                      GaugeCase{"unticking digital keeps constant revs and shows the digital gauge",
                                {true, false, true, false, false},
                                {G::digital},
                                {false, false, true, true, false}},
                      GaugeCase{"constant revs unticks both and hides both",
                                {true, false, false, true, false},
                                {G::constantRevs},
                                {false, false, true, false, false}},
                      GaugeCase{"constant revs off again still hides both",
                                {true, false, false, true, false},
                                {G::constantRevs, G::constantRevs},
                                {false, false, false, false, false}},
                      GaugeCase{"analogue twice leaves it unticked but shown",
                                {false, false, false, false, false},
                                {G::analogue, G::analogue},
                                {false, false, false, false, true}},
                      GaugeCase{"constant revs then digital",
                                {false, true, false, false, true},
                                {G::constantRevs, G::digital},
                                {true, false, true, true, false}}));

TEST(Adjustments, HelpLabels) {
    // Each help label maps to its own text. Label9's is the long one that the screen test checks
    // only by its start.
    EXPECT_EQ(helpMessage(HelpLabel::maavara1), "Keulan maavara");
    EXPECT_EQ(helpMessage(HelpLabel::maavara2), "Perän maavara");
    EXPECT_EQ(helpMessage(HelpLabel::teksti),
              "Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows xp:ssä.");
    EXPECT_EQ(helpMessage(HelpLabel::Label9),
              "Mittaristosta voi valita Viisarimittarin=Analogi, Pykälämittarin=Digitaali sekä "
              "Vakiokierrokset=Ilman mittaria ja kaasunkäyttöä. Vakiokierroksia kannattaa käyttää "
              "niillä koneilla, joilla ei mittaristot toimi. Voit myös valita Vakiokierrokset ja "
              "jonku mittarin samaa aikaa taustalle. Huom! Vakiokierrokset sakottavat jonkuverran "
              "auton tehoja lähdössä, koska kaasu ei ole pohjassa");
}

}  // namespace
}  // namespace vimmari
