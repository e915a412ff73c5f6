#pragma once

#include "state/game_state.h"

namespace vimmari {

// Rewrites the owned car's figures (horsePower, gearRatio, grip, fuelConsumption, cylinderCount,
// gearCount, fuelSystemKind) from its weight, fitted parts, bought machining and adjustments.
// Deterministic: no randomness, no money. With no car owned the figures and the weight are 0.
void recalculatePerformance(GameState& state);

}  // namespace vimmari
