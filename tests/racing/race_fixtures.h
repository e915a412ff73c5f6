#pragma once

// Careers with a car ready to race, for the race rules' tests.

#include <gtest/gtest.h>

#include <string_view>

#include "cars/catalogue.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "tuning/performance.h"

namespace vimmari::testing {

inline double rFor(int value, int a, int b) {
    return ScriptedRandom::rFor(value, a, b);
}

inline const CarModel* car(std::string_view picture) {
    const CarModel* c = carByPicture(picture);
    EXPECT_NE(c, nullptr) << picture;
    return c;
}

// A career that owns the car as the shop sells it, with a rear axle added where the car has the
// choice, a full tank and an inspected nitrous system (so the strain is the plain sum).
inline GameState careerWith(std::string_view picture) {
    GameState state;
    const CarModel* c = car(picture);
    state.car.ownedCar = c;
    state.car.carWeight = c->weight;
    state.car.parts = standardParts(*c);
    state.rearAxleChoiceEnabled = c->hasRearAxleChoice;
    if (c->hasRearAxleChoice && state.car.parts.rearAxle.empty()) {
        state.car.parts.rearAxle = "vakio perä";
    }
    applyPurchaseMachining(state.machining, *c);
    state.fuelLevel = 0;
    state.difficulty = 2;
    state.adjustments.nitrousChecked = true;
    state.league.division = "5";
    state.league.nextDivisionRival = {car("Picture2"), 48, 4.0};
    // A new career makes the player's marks 60 wide.
    state.strip.tyreMarks[0].width = 60;
    state.strip.tyreMarks[1].width = 60;
    return state;
}

// The figures the performance model gives the car as it stands.
inline GameState modelled(const GameState& state) {
    GameState copy = state;
    recalculatePerformance(copy);
    return copy;
}

}  // namespace vimmari::testing
