#pragma once

#include <cmath>

namespace vimmari {

// Int(x): rounds down, towards minus infinity.
inline int intFloor(double x) {
    return static_cast<int>(std::floor(x));
}

// Rounds to the nearest integer with halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int roundEven(double x) {
    const double lower = std::floor(x);
    const double fraction = x - lower;
    int result = static_cast<int>(lower);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}

}  // namespace vimmari
