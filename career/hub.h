#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/screen_id.h"
#include "base/sound.h"
#include "state/game_state.h"

namespace vimmari {

// The hub's menu column, top to bottom.
enum class MenuButton {
    Command22,
    Command1,
    Command2,
    Command3,
    Command26,
    Command4,
    Command7,
    Command12,
    Command29,
    Command19,
    command,
    Command23,
    Command5,
    Cuppi,
};
inline constexpr int kMenuButtonCount = 14;

struct MenuButtonInfo {
    std::string_view objectName;
    std::string_view tooltip;
    std::string_view picture;  // the pictures are <picture>1 (normal) and <picture>2 (highlighted)
    ScreenId opens;
    bool inGame;  // the screen it opens is in the game; until then the button is not shown
};
const MenuButtonInfo& menuButtonInfo(MenuButton button);

// Whether the hub shows the button now: its screen is in the game, and the cup's button only
// after a season won (or a code) has put it there.
bool menuButtonShown(MenuButton button, const GameState& state);
// Whether the shown button can be clicked.
bool menuButtonEnabled(MenuButton button, const GameState& state);

// Which hover pictures the hub shows. The quit button and the loan-shark card highlight on their
// own; a menu button's hover resets the rest of the column.
struct HubHover {
    std::array<bool, kMenuButtonCount> menu{};
    bool lopeta = false;
    bool visa = false;
};

// The mouse over a menu button: the rest of the column goes back to normal; the button lights up.
// Gives true when it was not lit already, which is when the hover effect plays.
bool hoverMenuButton(HubHover& hover, MenuButton button);
// The same for the quit button and the card, which leave the column as it is.
bool hoverLopeta(HubHover& hover);
bool hoverVisa(HubHover& hover);
// The mouse over the bare hub: everything back to normal.
void hoverBareHub(HubHover& hover);

// The menu opens the saved games with every button on: saving and closing too.
void openSavedGamesFromHub(GameState& state);

// The displays the hub's refresh keeps in step with the career.
std::string moneyText(const GameState& state);
std::string dateText(const Calendar& calendar);  // "week    month    year"

inline constexpr std::string_view kTrophyShelfMessage =
    "Kun kaikki 9 pokaalia on voitettu pääsee pelin läpi.";

// The quit question. Gives true when the player answered Yes; the audio is then shut down as the
// switches say and the program is to end without saving. No changes nothing.
bool confirmQuit(Dialogs& dialogs, Sound& sound, const SoundSettings& settings);

}  // namespace vimmari
