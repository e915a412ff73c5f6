#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "state/car_model.h"

namespace vimmari {

// The master order of each kind of part; a car's fit list keeps this order.
std::span<const std::string_view> masterOrder(FitKind kind);

// Whether the fuel system is one of the five injection systems.
bool isInjectionSystem(std::string_view code);

// Expands a fit list written in the catalogue's shorthand ("A … B", "A … B without C, D", or
// "A, B, C") over the master order of its kind. A name that is not in the master order, or a run
// that ends before it starts, is a fault in the data and throws std::invalid_argument.
std::vector<std::string> expandFitList(FitKind kind, std::string_view shorthand);

}  // namespace vimmari
