#pragma once

#include <array>
#include <span>
#include <string_view>

#include "state/car_model.h"

namespace vimmari {

// One vehicle as the catalogue writes it down; catalogue.cpp turns it into a CarModel.
struct CarRow {
    int number;  // 101..108 for the cars that had none, so that they survive saving
    int alias;   // an older number that still names the car; 0 = none
    std::string_view picture;
    std::string_view name;
    int price;
    int weight;
    // engine, fuel system, gearbox, head, intake manifold, exhaust manifold, exhaust pipe,
    // rear axle, rims, turbo; camshaft, tyres and intercooler are the same for every car
    std::array<std::string_view, 10> parts;
    Drive drive;
    bool rearAxleChoice;
    bool wastegateOption;
    unsigned shown;
    // engines, heads, fuel systems, gearboxes, turbos, intercoolers
    std::array<std::string_view, kFitKindCount> fits;
};

std::span<const CarRow> carRows();

}  // namespace vimmari
