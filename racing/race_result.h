#pragma once

// Closing the result of a quarter-mile race: the calendar moves on two weeks, the tyres lose a
// little pressure, the garage has its small events, and the league takes the result.

#include <string_view>

#include "audio/sound.h"
#include "core/dialogs.h"
#include "core/game_folder.h"
#include "core/random.h"

namespace vimmari {

struct GameState;

// The result panel's "Sulje": everything after the race up to the next opponent. The strip is
// then to be hidden and the hub shown.
void closeRaceResult(GameState& state, Random& random, Sound& sound, Dialogs& dialogs,
                     const GameFolder& folder);

inline constexpr std::string_view kStereoStolenMessage =
    "Auto hi-fi laitteistosi oli varastettu yön aikana, eikä sinulla ollut varkaus vakuutusta!!";
inline constexpr std::string_view kAdsSoldMessage =
    "Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : ";

}  // namespace vimmari
