#pragma once

#include <bitset>

#include "state/car_model.h"
#include "state/game_state.h"

namespace vimmari {

// The cars the shop shows when a fresh program starts: those that the shop's rules never hide.
std::bitset<kCatalogueSize> initialShopShown();

// Whether the shop shows the car as it stands, before its rules run again.
bool shownInShop(const GameState& state, const CarModel& car);

// Whether the car shop shows the car when opened now. The shop's rules run in a fixed order
// (unlocks by trophies and progress, the reset of the year-ruled cars, the five classics, the
// year thresholds); a car that none of them touches keeps the state it had.
bool isShownInShop(const CarModel& car, const GameState& state);

// Runs the rules for every car and keeps the result, as opening the shop does.
void updateShopVisibility(GameState& state);

// A car unlocked for good by a name code or by completing a career.
void unlockInShop(GameState& state, const CarModel& car);

}  // namespace vimmari
