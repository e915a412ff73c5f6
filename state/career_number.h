#pragma once

#include <algorithm>
#include <cstdint>

namespace vimmari {

// How far the career's money, debt, score and race counts may go either way. The saved game
// holds them within these bounds, and so does the career itself: whatever the game adds to them
// stops at the bound, so that every career it saves loads back, and every sum the races make of
// these numbers stays well inside the whole numbers.
inline constexpr std::int32_t kCareerNumberLimit = 1'000'000'000;

// A whole number of the career that stays within ±kCareerNumberLimit: set or changed beyond the
// bound, it stops at the bound. Reads as a plain std::int32_t everywhere else.
class CareerNumber {
public:
    constexpr CareerNumber(std::int64_t value = 0) : value_(bounded(value)) {}

    constexpr operator std::int32_t() const { return value_; }

    constexpr CareerNumber& operator+=(std::int64_t change) {
        value_ = bounded(std::int64_t{value_} + change);
        return *this;
    }
    constexpr CareerNumber& operator-=(std::int64_t change) {
        value_ = bounded(std::int64_t{value_} - change);
        return *this;
    }

private:
    static constexpr std::int32_t bounded(std::int64_t value) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(value, -kCareerNumberLimit, kCareerNumberLimit));
    }

    std::int32_t value_;
};

}  // namespace vimmari
