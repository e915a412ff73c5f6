#pragma once

// The steps of closing a quarter-mile result that belong to the race itself: the race's sounds
// stop and its panel clears, the tyres lose a little pressure, and the garage has its small
// events. The whole close, with the competitions' steps between them, is closeRaceResult.

#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"

namespace vimmari {

struct Adjustments;
struct GameState;

// The looping race sounds stop and the click plays (with effects on); the result panel is hidden
// and its time cleared.
void clearRaceResult(GameState& state, Sound& sound);

// One draw 1..9: on 1 the front pressure slider, on 2 the rear, moves one step lower (1.0 bar is
// the limit).
void driftTyrePressures(Adjustments& adjustments, Random& random);

// One draw 1..15: on 1 a fitted stereo is stolen, on 2 the player's magazine ads are sold.
void garageEvents(GameState& state, Random& random, Dialogs& dialogs);

inline constexpr std::string_view kStereoStolenMessage =
    "Auto hi-fi laitteistosi oli varastettu yön aikana, eikä sinulla ollut varkaus vakuutusta!!";

}  // namespace vimmari
