#pragma once

// The car's set-up on the adjustments screen: ignition, ground clearance, tyre pressures, gearing,
// boost, the nitrous mixture and jet, the race screen's gauges and animation speed; opening and
// closing the screen, the nitrous inspection and the paid tips.

#include <string_view>

#include "base/dialogs.h"
#include "base/sound.h"
#include "state/game_state.h"

namespace vimmari {

// ---- What the controls show

// The tyre pressure label of a slider position 0..7: "3,3" down to "1,0" (bar).
std::string_view pressureLabel(int position);
// The tyre picture beside a pressure label: 1 for 3.3 and 3.0 bar, 2 for 2.6 down to 1.6, 3 for
// 1.3 and 1.0.
int tyrePicture(int position);
// "Tosi pitkä", "Pitkä", "Normaali", "Lyhyt", "Tosi lyhyt".
std::string_view finalDriveLabel(int setting);
// The bar value of a boost slider position 0..9.
double boostBar(int position);
// The top boost slider position the fitted turbo allows (1 without a turbo).
int boostMaximum(std::string_view turbo);
// "1/4" .. "4/4".
std::string_view mixtureLabel(int mixture);
// The speed slider's caption, by processor class.
std::string_view speedCaption(int setting);
// The clearance shown by a clearance slider position.
int clearanceOf(int slider);

// The side picture of the car: the body stands Korkeus pixels higher the more clearance it has;
// the wheels by the rims, the body by the front clearance against the rear.
enum class WheelSprite { alloy, steel, carbon };
enum class BodySprite { level, noseDown, noseUp };
struct CarPicture {
    int korkeus = 0;
    WheelSprite wheels = WheelSprite::steel;
    BodySprite body = BodySprite::level;
};
CarPicture carPicture(const GameState& state);
// Where the two sprites (200 × 200 pixels each) are drawn on the picture, in its pixels.
inline constexpr int kWheelLeft = 20;
inline constexpr int kWheelTop = 65;
inline constexpr int kBodyLeft = 13;
inline constexpr int kBodyTop = 53;  // less Korkeus
inline constexpr int kSpriteSize = 200;

// Whether the gearing slider moves: only with the gearbox adjustment bought.
bool gearingEnabled(const GameState& state);
// Whether the nitrous mixture, jet and inspection are offered: only with the system bought.
bool nitrousControlsEnabled(const GameState& state);

// ---- Opening and closing

// The hub's adjustments button, after its click sound: no car refuses with a message. Otherwise
// the boost maximum is set by the turbo (a slider above it moves down, as a boost change), the
// nitrous system counts as uninspected when bought, the chassis kit sets and locks the clearance
// sliders, and the clearance labels follow the sliders. Gives whether the screen opens.
bool openAdjustments(GameState& state, Sound& sound, Dialogs& dialogs);

// "Sulje": the warning about 1.5 bar of boost.
void closeAdjustments(GameState& state, Sound& sound, Dialogs& dialogs);

// ---- The sliders (each with its own sound)

void changeIgnition(GameState& state, Sound& sound, int timing);
void changeClearanceFront(GameState& state, Sound& sound, int slider);
void changeClearanceRear(GameState& state, Sound& sound, int slider);
void changeRearPressure(GameState& state, Sound& sound, int position);
void changeFrontPressure(GameState& state, Sound& sound, int position);
void changeFinalDrive(GameState& state, Sound& sound, int setting);
// The boost is refused without the wastegate adjustment: the label stays 0.
void changeBoost(GameState& state, Sound& sound, Dialogs& dialogs, int position);
void changeMixture(GameState& state, Sound& sound, int mixture);
void changeJet(GameState& state, Sound& sound, int jet);
void changeAnimation(GameState& state, int setting);

// ---- The buttons

// "Tarkastuta järjestelmä 100 mk". Gives whether it was paid.
bool inspectNitrous(GameState& state, Sound& sound, Dialogs& dialogs);
// "Info 5 mk": the tips that apply to the car, one message after another. Gives whether it was
// paid.
bool buyAdjustmentTips(GameState& state, Sound& sound, Dialogs& dialogs);

// The three gauge boxes. A click flips its box and applies its rule, whether it ticked or
// unticked it; a box unticked by a rule does not run its own.
enum class GaugeBox { digital, analogue, constantRevs };
void clickGaugeBox(Adjustments& adjustments, GaugeBox box);

// The help labels and their messages.
enum class HelpLabel { maavara1, maavara2, teksti, Label9 };
std::string_view helpMessage(HelpLabel label);

inline constexpr std::string_view kNoWastegateMessage =
    "Sinulla ei ole hukkaportin säätöä asennettuna";
inline constexpr std::string_view kHighBoostWarning =
    "1.5 Ahtopaineet saattavat hajoittaa tekniikkasi herkästi";
inline constexpr std::string_view kNoInspectionMoneyMessage = "Ei ole varaa tarkistuksiin";
inline constexpr std::string_view kNoTipMoneyMessage =
    "No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!";
inline constexpr int kInspectionPrice = 100;
inline constexpr int kTipsPrice = 5;

}  // namespace vimmari
