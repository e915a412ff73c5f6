#pragma once

// Engine machining: the sixteen one-off options of the hub's machining panel, their prices and
// captions, opening the panel and buying an option (on credit when the money does not reach).

#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "state/game_state.h"

namespace vimmari {

// The options in the panel's order.
enum class MachiningOption {
    tasapaino,
    avarrettu,
    venttiilit,
    männät,
    laskettu,
    putsari,
    ahto,
    sips,
    lukko,
    kartaani,
    kori,
    kytkin,
    vauhtipyörä,
    rajoitin,
    Välitys,
    ilokaasu,
};
inline constexpr int kMachiningOptionCount = 16;

struct MachiningOptionInfo {
    std::string_view control;  // the check box's name
    // The caption. A cylinder-priced option's caption is this text followed by its price.
    std::string_view caption;
    std::string_view tooltip;  // empty: none
    int price;                 // mk, or mk a cylinder
    bool perCylinder;
    int shownFrom;  // the first year the option is shown at all; 0 = always
    std::string_view shortageMessage;
};
const MachiningOptionInfo& machiningOptionInfo(MachiningOption option);

MachiningFlag& machiningFlag(Machining& machining, MachiningOption option);
const MachiningFlag& machiningFlag(const Machining& machining, MachiningOption option);

// The price now: the four cylinder-priced options by the engine's cylinder count (0 while no
// engine was ever fitted).
int machiningPrice(MachiningOption option, const GameState& state);
// The caption as the opened panel shows it.
std::string machiningCaption(MachiningOption option, const GameState& state);
// Whether the option is shown at all in the career's year.
bool machiningOptionShown(MachiningOption option, int year);
// Whether its box answers a click: the air filter and the rev limiter always do, whatever the
// saved availability says; the others while they are enabled.
bool machiningOptionClickable(MachiningOption option, const Machining& machining);

// The hub's machining button, after its click sound: no car refuses; the nitrous system is
// enabled by the money; under 50 mk refuses; the car's figures are worked out. Gives whether the
// panel opens.
bool openMachining(GameState& state, Dialogs& dialogs);

struct MachiningPurchase {
    bool charged = false;
    bool closePanel = false;  // bought on credit: the panel closes after the message
};

// A click on an option. A box that does not answer clicks changes nothing. The price is taken
// even when the money does not reach (the player buys on credit, after the shortage message).
MachiningPurchase buyMachiningOption(GameState& state, MachiningOption option, Dialogs& dialogs);
// What the click does once the box answers it, also when the program ticks a box whose click
// buys (the nitrous system and the gearbox adjustment react to the tick itself).
MachiningPurchase chargeMachiningOption(GameState& state, MachiningOption option, Dialogs& dialogs);

inline constexpr std::string_view kNoCarOwnedMessage = "Sinulla ei ole autoa...";
inline constexpr std::string_view kMachiningNoMoneyMessage = "Ei ole varaa..";
inline constexpr int kMachiningOpenMinimum = 50;
inline constexpr int kNitrousEnableAbove = 9999;
inline constexpr int kLightenedBodyKg = 200;

}  // namespace vimmari
