#pragma once

// The opponents of the quarter-mile division league: nine rivals in each division, each with a
// body, a base horsepower and a base gear ratio.

#include <array>
#include <string_view>

#include "base/random.h"

namespace vimmari {

struct GameState;

// The nine rivals of each division, as they come to the strip.
struct DivisionRival {
    std::string_view body;  // catalogue picture
    int horsePower;
    double gearRatio;
};
const std::array<DivisionRival, 9>& divisionRivals(std::string_view division);

// Draws the opponent of the next league race (run when a quarter-mile race is closed).
void drawDivisionOpponent(GameState& state, Random& random);

}  // namespace vimmari
