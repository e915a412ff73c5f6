#pragma once

// What holds a car back, in plain Finnish: the test drive is run again with one of the car's
// race figures lifted at a time (gearing, grip, horsepower, strain) and the lift that helps most
// names the figure; the kinds of changes that lift that figure follow.

#include <string>

#include "racing/test_drive.h"

namespace vimmari {

struct GameState;

enum class HoldingFigure {
    none,        // the car wins four races of five or more
    notReady,    // the car cannot enter a race at all
    gearing,     // the launch gearing: too little to gather speed, or less than the opponent's
    grip,        // the tyres spin at the launch
    horsePower,  // too little power, or too low a top speed
    strain,      // too many runs end in a breakdown
    launchRevs,  // the constant revs hold the launch revs low
};

struct Diagnosis {
    HoldingFigure figure = HoldingFigure::none;
    bool gathersSpeed = true;
    // The smallest gear ratio with which the car would gather speed, when it does not; 0 when
    // no lift of a few steps is enough.
    int neededRatio = 0;
    std::string text;
};

// A car gathers speed when it runs clearly faster 40 ticks after the launch than 20 ticks after.
bool gathersSpeed(const TestDriveResult& drive);

// The diagnosis of the career's car as the test drive `now` found it. It drives `start` (a
// testDriveCopy) again with lifted figures: `options` gives the runs and the seed of each.
Diagnosis diagnose(const GameState& start, const TestDriveResult& now,
                   const TestDriveOptions& options);

// The kinds of change that lift a figure, as a sentence.
std::string_view whatLifts(HoldingFigure figure);

}  // namespace vimmari
