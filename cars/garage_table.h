#pragma once

// The garage's names and numbers of the vehicles. The name is also the garage file's name.

#include <string_view>

#include "state/car_model.h"

namespace vimmari {

struct GarageIdentity {
    int number = 0;
    std::string_view name;
};

// The number and name a car is stored under; number 0 when it has none. A vehicle with two rows
// (the motorcycle, `Picture66`) is stored under the later one.
GarageIdentity garageIdentity(const CarModel& car);

// The car of a garage number, as reading a garage file takes it; both rows of a vehicle with two
// give it. Nothing for a number without a car in the game.
const CarModel* carByGarageNumber(int number);

}  // namespace vimmari
