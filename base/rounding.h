#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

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

// The game's figures are decimals (a gear ratio of 6.3, a factor of 0.7), and binary doubles land
// a hair off their products: 670 × 0.7 gives 468.99999999999994. A rounding or a comparison on an
// exact decimal boundary must see the decimal value, so these snap a computed figure to the nearest
// billionth first. Random draws are not decimals and are never snapped.
inline double decimalValue(double x) {
    return std::nearbyint(x * 1e9) / 1e9;
}
inline int decimalFloor(double x) {
    return intFloor(decimalValue(x));
}
inline int decimalRoundEven(double x) {
    return roundEven(decimalValue(x));
}
inline bool decimalLess(double a, double b) {
    return decimalValue(a) < decimalValue(b);
}

// Int() of a number the career holds as text (sponsor money, nitrous charges); 0 when the text
// is not a number.
inline int wholeNumber(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return ec == std::errc{} ? intFloor(value) : 0;
}

}  // namespace vimmari
