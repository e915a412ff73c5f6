#pragma once

// The long race's whole-number arithmetic: Int() of products of the race's decimals, exact.

#include <cmath>
#include <cstdint>

namespace vimmari::long_race {

// a / b rounded down, for any signs.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Int(n × num / den) of a whole number.
constexpr int floorTimes(int n, int num, int den) {
    return static_cast<int>(floorDiv(std::int64_t{n} * num, den));
}

// Int(x × num / den) of a decimal with at most four places (a gear ratio, a pull, a consumption):
// taken as its ten-thousandths, so that 2.5 × 1.2 is 3 and not 2.
inline int decimalFloorTimes(double x, int num, int den) {
    const std::int64_t tenThousandths = std::llround(x * 10000);
    return static_cast<int>(floorDiv(tenThousandths * num, std::int64_t{den} * 10000));
}

}  // namespace vimmari::long_race
