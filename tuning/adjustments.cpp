/*
 * Drives the car adjustments screen. Lookup functions turn slider positions into labels, bar
 * values and picture choices. Change handlers play a menu sound and store the new setting in
 * GameState's adjustments. openAdjustments runs on entry: it refuses without a car, lowers the
 * boost slider to what the fitted turbo allows, resets the nitrous inspection flag, and derives
 * both ground clearances from the sliders after a fixed-height chassis kit has forced them. The
 * paid actions deduct money only when the price is affordable, and clickGaugeBox keeps the gauge
 * checkboxes consistent with one another.
 */
#include "tuning/adjustments.h"

#include <algorithm>
#include <array>

#include "base/sound_effects.h"
#include "tuning/machining.h"

namespace vimmari {

namespace {

// The sliders' sounds: the pressures and the ignition click, the others tick.
constexpr int kSliderTick = 2;
// The click sound is for the ignition and the two tyre pressures; every other slider ticks.
constexpr int kSliderClick = 3;

void tick(const GameState& state, Sound& sound) {
    playEffect(sound, state.sound, SoundPlayer::Menu, kSliderTick);
}

void click(const GameState& state, Sound& sound) {
    playEffect(sound, state.sound, SoundPlayer::Menu, kSliderClick);
}

// An out-of-range index is clamped to the nearest end, so -1 gives the first entry and any index
// past the end gives the last. No slider position can read outside a table.
template <class T, std::size_t N>
const T& pick(const std::array<T, N>& table, int index) {
    return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

// Position 0 is the highest pressure label and position 7 the lowest.
constexpr std::array<std::string_view, kPressureSteps> kPressureLabels = {
    "3,3", "3,0", "2,6", "2,3", "2,0", "1,6", "1,3", "1,0"};

constexpr std::array<std::string_view, 5> kFinalDriveLabels = {"Tosi pitkä", "Pitkä", "Normaali",
                                                               "Lyhyt", "Tosi lyhyt"};

// Bar values by boost slider position; position 5 gives 1.5, the kHighBoost value.
constexpr std::array<double, 10> kBoostBars = {0.7, 0.8, 1, 1.2, 1.3, 1.5, 1.8, 2, 2.5, 3};

struct TurboBoost {
    std::string_view turbo;
    int maximum;
};
// The highest boost slider position each turbo allows, matched by exact name.
constexpr std::array<TurboBoost, 8> kBoostMaximum = {{
    {"Japanilainen pikkuturbo", 3},
    {"Saksalainen turbo", 4},
    {"Katepillarin turbo", 5},
    {"GM:n remmiahto", 5},
    {"Garret 1", 6},
    {"Twinturbo", 7},
    {"Garretin twinturbo", 8},
    {"Kisa TwinTurbo", 9},
}};
// Any turbo name missing from the table, including an empty one, allows only position 1.
constexpr int kBoostMaximumWithoutTurbo = 1;

constexpr std::array<std::string_view, 4> kMixtureLabels = {"1/4", "2/4", "3/4", "4/4"};

constexpr std::array<std::string_view, 5> kSpeedCaptions = {
    "386-486 50 Mhz", "100-300 Mhz", "300-600 Mhz", "600-1000 Mhz", "Yli 1000 Mhz"};

// The fixed-height kits and the slider position each holds.
struct ChassisKit {
    std::string_view chassis;
    int slider;
};
constexpr std::array<ChassisKit, 4> kFixedKits = {{
    {"vakio alusta", 10},
    {"40 mm alusta", 17},
    {"60 mm alusta", 22},
    {"80 mm alusta", 29},
}};
// This kit leaves both clearance sliders free instead of forcing them.
constexpr std::string_view kAdjustableKit = "Konin säädettävä";

constexpr std::array<std::string_view, 5> kAlloyRims = {
    "13´-Aluvanteet", "14´-Aluvanteet", "15´-Aluvanteet", "16´-Aluvanteet", "17´-Aluvanteet"};
constexpr std::array<std::string_view, 4> kCarbonRims = {"13´-Hiilikuitu", "14´-Hiilikuitu",
                                                         "15´-Hiilikuitu", "16´-Hiilikuitu"};

// slider + clearance = 31, so slider 10 gives clearance 21 and slider 29 gives 2.
constexpr int kClearanceSliderSum = 31;
// Compared for equality in closeAdjustments; this works because changeBoost stores the table entry
// unchanged.
constexpr double kHighBoost = 1.5;

// A chassis that is neither the adjustable kit nor a fixed kit leaves the sliders and
// clearanceLocked as they were.
void applyChassis(GameState& state) {
    const std::string& chassis = state.car.chassis;
    Adjustments& a = state.adjustments;
    if (chassis == kAdjustableKit) {
        state.clearanceLocked = false;
        return;
    }
    for (const ChassisKit& kit : kFixedKits) {
        if (chassis == kit.chassis) {
            a.clearanceSliderFront = kit.slider;
            a.clearanceSliderRear = kit.slider;
            state.clearanceLocked = true;
        }
    }
}

constexpr std::string_view kIgnitionTip =
    "Virranjakaja = Vasemmalle ennakkoon, Nostaa kierroksia, mutta vähentää vääntöä. Oikealle "
    "myöhäseen. Ei kierrä niin paljoa, mutta vääntö kasvaa";
constexpr std::string_view kChassisTip =
    "Äkäinen alusta = Hyvän pidon saamiseksi laske keula maihin, mutta jätä perälle varaa "
    "lähdössä tapahtuvalle väännölle, joka vääntää perän maihin. Pitkille matkoilla on hyvä "
    "käyttää alustaa joka on sopivan matala edestä ja takaa, se varmistaa tasaisen kyydin.";
constexpr std::string_view kBoostTip =
    "Ahtopaineet = Säädä itse mihin haluat, mutta omalla riskillä! Liian suuret paineet saattavat "
    "hajoittaa autosi. Mutta liian pienillä bar:eilla turbosi saattaa olla melko tehoton. Cooler "
    "ja takomännät auttavat kuitenkin tekniikkaa kestämään.";
constexpr std::string_view kNitrousTip =
    "Ilokaasusäädöissä kannattaa antaa seoksen olla pienellä. Suurella seoksella saatat pistää "
    "koko konehuoneen remonttiin. Suuttimella säädetään kuinka nopeaa ilokaasu kulutetaan.";
constexpr std::string_view kGearingTip =
    "Vaihdelaatikon välityssäätö : Välityssäädöillä säädetään laatikkosi hammasrattaistoa. Eli "
    "saat vaihdettua pyörästön pitkävälitteisiin tai lyhytvälitteisiin rattaistoihin.";

// Indexed by the HelpLabel value, so the enum's order must follow this array.
constexpr std::array<std::string_view, 4> kHelpMessages = {
    "Keulan maavara",
    "Perän maavara",
    "Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows xp:ssä.",
    "Mittaristosta voi valita Viisarimittarin=Analogi, Pykälämittarin=Digitaali sekä "
    "Vakiokierrokset=Ilman mittaria ja kaasunkäyttöä. Vakiokierroksia kannattaa käyttää niillä "
    "koneilla, joilla ei mittaristot toimi. Voit myös valita Vakiokierrokset ja jonku mittarin "
    "samaa aikaa taustalle. Huom! Vakiokierrokset sakottavat jonkuverran auton tehoja lähdössä, "
    "koska kaasu ei ole pohjassa",
};

}  // namespace

std::string_view pressureLabel(int position) {
    return pick(kPressureLabels, position);
}

// Positions 0–1 give picture 1, 2–5 give 2, and 6 or more give 3.
int tyrePicture(int position) {
    if (position <= 1) {
        return 1;
    }
    return position <= 5 ? 2 : 3;
}

std::string_view finalDriveLabel(int setting) {
    return pick(kFinalDriveLabels, setting);
}

double boostBar(int position) {
    return pick(kBoostBars, position);
}

// Returns a slider position, not a bar value.
int boostMaximum(std::string_view turbo) {
    for (const TurboBoost& row : kBoostMaximum) {
        if (row.turbo == turbo) {
            return row.maximum;
        }
    }
    return kBoostMaximumWithoutTurbo;
}

std::string_view mixtureLabel(int mixture) {
    return pick(kMixtureLabels, mixture);
}

std::string_view speedCaption(int setting) {
    return pick(kSpeedCaptions, setting);
}

int clearanceOf(int slider) {
    return kClearanceSliderSum - slider;
}

// For example, clearances 21 and 21 give korkeus 42 × 13 / 100 = 5. Rims found in neither list
// leave CarPicture's default wheels, and equal clearances leave its default body.
CarPicture carPicture(const GameState& state) {
    const Adjustments& a = state.adjustments;
    const int front = a.groundClearanceFront;
    const int rear = a.groundClearanceRear;
    CarPicture picture;
    // ⌊(front + rear) × 0.13⌋ in whole numbers, so that no sum lands one below on rounding.
    picture.korkeus = (front + rear) * 13 / 100;
    const std::string& rims = state.car.parts.rimSize;
    if (std::find(kAlloyRims.begin(), kAlloyRims.end(), rims) != kAlloyRims.end()) {
        picture.wheels = WheelSprite::alloy;
    } else if (std::find(kCarbonRims.begin(), kCarbonRims.end(), rims) != kCarbonRims.end()) {
        picture.wheels = WheelSprite::carbon;
    }
    // The smaller front clearance sits lower, so the nose points down.
    if (front < rear) {
        picture.body = BodySprite::noseDown;
    } else if (front > rear) {
        picture.body = BodySprite::noseUp;
    }
    return picture;
}

bool gearingEnabled(const GameState& state) {
    return state.machining.Välitys.bought();
}

bool nitrousControlsEnabled(const GameState& state) {
    return state.machining.ilokaasu.bought();
}

// Returns false without touching the state when no car is owned.
bool openAdjustments(GameState& state, Sound& sound, Dialogs& dialogs) {
    if (!state.car.owned()) {
        dialogs.message(kNoCarOwnedMessage);
        return false;
    }
    const int maximum = boostMaximum(state.car.parts.turbo);
    if (state.boostSlider > maximum) {
        // Going through changeBoost also plays the tick and recomputes the boost value, and may
        // show the ahto message.
        changeBoost(state, sound, dialogs, maximum);
    }
    // Opening puts an inspected system back to uninspected: the button is enabled again.
    state.adjustments.nitrousChecked = !nitrousControlsEnabled(state);
    // This must come before the clearances below, because a fixed kit overwrites both sliders
    // here.
    applyChassis(state);
    Adjustments& a = state.adjustments;
    a.groundClearanceFront = clearanceOf(a.clearanceSliderFront);
    a.groundClearanceRear = clearanceOf(a.clearanceSliderRear);
    return true;
}

void closeAdjustments(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // Only the 1.5 bar setting shows this message.
    if (state.adjustments.boost == kHighBoost) {
        dialogs.message(kHighBoostWarning);
    }
}

void changeIgnition(GameState& state, Sound& sound, int timing) {
    click(state, sound);
    state.adjustments.ignitionTiming = timing;
}

void changeClearanceFront(GameState& state, Sound& sound, int slider) {
    tick(state, sound);
    state.adjustments.clearanceSliderFront = slider;
    // Both the raw slider and its clearance are stored, so carPicture needs no recomputing.
    state.adjustments.groundClearanceFront = clearanceOf(slider);
}

void changeClearanceRear(GameState& state, Sound& sound, int slider) {
    tick(state, sound);
    state.adjustments.clearanceSliderRear = slider;
    state.adjustments.groundClearanceRear = clearanceOf(slider);
}

void changeRearPressure(GameState& state, Sound& sound, int position) {
    click(state, sound);
    state.adjustments.rearTyrePressure = position;
}

void changeFrontPressure(GameState& state, Sound& sound, int position) {
    click(state, sound);
    state.adjustments.frontTyrePressure = position;
}

void changeFinalDrive(GameState& state, Sound& sound, int setting) {
    tick(state, sound);
    state.adjustments.finalDriveSetting = setting;
}

// The boost is cleared first, so when ahto has not been bought the slider still moves but the
// boost stays 0 and a message is shown. Any position is clamped by pick.
void changeBoost(GameState& state, Sound& sound, Dialogs& dialogs, int position) {
    tick(state, sound);
    state.boostSlider = position;
    state.adjustments.boost = 0;
    if (!state.machining.ahto.bought()) {
        dialogs.message(kNoWastegateMessage);
        return;
    }
    state.adjustments.boost = boostBar(position);
}

void changeMixture(GameState& state, Sound& sound, int mixture) {
    tick(state, sound);
    state.adjustments.nitrousMixture = mixture;
}

void changeJet(GameState& state, Sound& sound, int jet) {
    tick(state, sound);
    state.adjustments.nitrousJet = jet;
}

void changeAnimation(GameState& state, int setting) {
    state.adjustments.animationSetting = setting;
}

bool inspectNitrous(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // The comparison is strict, so exactly the price is enough; on refusal the money is untouched.
    if (state.money < kInspectionPrice) {
        dialogs.message(kNoInspectionMoneyMessage);
        return false;
    }
    state.money -= kInspectionPrice;
    state.adjustments.nitrousChecked = true;
    return true;
}

bool buyAdjustmentTips(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Button);
    if (state.money < kTipsPrice) {
        dialogs.message(kNoTipMoneyMessage);
        return false;
    }
    state.money -= kTipsPrice;
    dialogs.message(kIgnitionTip);
    dialogs.message(kChassisTip);
    // The ignition and chassis tips always show; the boost tip needs a non-empty turbo name, and
    // the last two need their machining bought.
    if (!state.car.parts.turbo.empty()) {
        dialogs.message(kBoostTip);
    }
    if (nitrousControlsEnabled(state)) {
        dialogs.message(kNitrousTip);
    }
    if (gearingEnabled(state)) {
        dialogs.message(kGearingTip);
    }
    return true;
}

// Clicking one gauge clears the other gauge and constant revs only when that other gauge was on,
// so constant revs can stay on alongside a gauge. Turning constant revs on clears both gauges, and
// turning it off leaves them off. The Shown flags follow the last click: a gauge box shows its own
// gauge, and constant revs hides both.
void clickGaugeBox(Adjustments& a, GaugeBox box) {
    switch (box) {
        case GaugeBox::digital:
            a.digitalGauge = !a.digitalGauge;
            if (a.analogueGauge) {
                a.analogueGauge = false;
                a.constantRevs = false;
            }
            a.digitalGaugeShown = true;
            a.analogueGaugeShown = false;
            break;
        case GaugeBox::analogue:
            a.analogueGauge = !a.analogueGauge;
            if (a.digitalGauge) {
                a.digitalGauge = false;
                a.constantRevs = false;
            }
            a.analogueGaugeShown = true;
            a.digitalGaugeShown = false;
            break;
        case GaugeBox::constantRevs:
            a.constantRevs = !a.constantRevs;
            if (a.constantRevs) {
                a.digitalGauge = false;
                a.analogueGauge = false;
            }
            a.digitalGaugeShown = false;
            a.analogueGaugeShown = false;
            break;
    }
}

// Unlike pick there is no clamp, so the label must index one of the four messages.
std::string_view helpMessage(HelpLabel label) {
    return kHelpMessages[static_cast<std::size_t>(label)];
}

}  // namespace vimmari
