#pragma once

// The opponents of the 1000 m series: nine rivals on each level, each with a body, a base
// horsepower and a base pull, and the prize of a won long race on each level.

#include <array>
#include <string_view>

#include "base/random.h"

namespace vimmari {

struct GameState;

struct SeriesRival {
    std::string_view body;  // catalogue picture
    int horsePower;
    double pull;
};

// The nine rivals of a level: "4" up to "0"; "5", the level below "4" reached only by relegation,
// races the mopeds and karts whose names the series gives it.
const std::array<SeriesRival, 9>& seriesRivals(std::string_view level);

// The prize of a won long race on a level: "4" 200 mk up to "0" 2000 mk, and 100 mk on "5".
int seriesPrize(std::string_view level);

// Draws the opponent of the next long race (run when a long race is closed, after the series
// step): rival k of the level, with the quarter-mile rival k's points and the difficulty added.
void drawSeriesOpponent(GameState& state, Random& random);

}  // namespace vimmari
