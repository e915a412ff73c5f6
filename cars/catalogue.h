#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/car_model.h"
#include "state/game_state.h"

namespace vimmari {

// The 106 vehicles of the game in catalogue order, built once from the fixed data.
std::span<const CarModel> catalogue();

// Lookups; an unknown name or number gives no car (nullptr), never a crash. Picture names are
// compared exactly. A number answers to the car that carries it either as its catalogue number
// or as its older alias (the motorcycle answers to 1 and 99, `Picture66` to 54 and 68).
const CarModel* carByPicture(std::string_view pictureControl);
const CarModel* carByNumber(int catalogueNumber);

// The number a saved game stores for the car: the later one where a car has two.
int saveNumber(const CarModel& car);

// The thirteen part-slot values a car comes with.
const PartSlots& standardParts(const CarModel& car);

// The parts of one kind that the parts shop offers for the car, in the master order of the kind.
const std::vector<std::string>& fitList(const CarModel& car, FitKind kind);

// The machining options as they stand right after the car is bought: nothing ticked; balancing,
// valves, porting, head, flywheel, clutch, rev limiter and body on offer; the injection chip only
// for a car that comes with an injection; the differential and the propeller shaft on offer for
// rear-drive cars only; the wastegate as the car allows. The air filter and the pistons are only
// unticked: their availability stays as it was. The gearbox adjustment and the nitrous system are
// not tied to the car and are left alone.
void applyPurchaseMachining(Machining& machining, const CarModel& car);

}  // namespace vimmari
