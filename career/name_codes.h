#pragma once

// The driver's name box `Kuski` of the status panel and the codes it takes: a few exact names
// change the career at once, tell the player what they did and mark the player as a cheater.

#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/screen_id.h"
#include "state/game_state.h"

namespace vimmari {

inline constexpr std::string_view kNameBoxTooltip = "Sinun ja tallisi nimet";
inline constexpr std::string_view kCheatedLabel = "Olet käyttänyt huijauksia!";
inline constexpr std::string_view kHardestLevelMessage =
    "Vaikeimmalla tasolla eivät huijaukset toimi";

// Runs on every change of the box's text, which is `teamName`: the player's key presses and
// pastes, and the program's own changes (a new career, a loaded game, the cheater's mark).
// "Vimmari" itself at the two hardest levels is refused with a message and empties the box; a
// code changes the career, opens its screen through `open` and tells what it did. Gives true when
// the name was a code or was emptied.
bool onNameChanged(GameState& state, Dialogs& dialogs, const ShowScreen& open);

// Sets the name as a change of the box's text: onNameChanged runs only when it differs.
void setTeamName(GameState& state, const std::string& name, Dialogs& dialogs,
                 const ShowScreen& open);

}  // namespace vimmari
