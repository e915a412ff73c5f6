#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "base/random.h"

namespace vimmari::testing {

// Hands out the r values a test scripts, in order. Running out is a test failure, not a guess.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

    void push(double r) { values_.push_back(r); }
    std::size_t remaining() const { return values_.size(); }

    double next() override {
        if (values_.empty()) {
            throw std::logic_error("ScriptedRandom: no scripted value left");
        }
        const double r = values_.front();
        values_.pop_front();
        return r;
    }

    void seedFromClock() override { ++clockSeeds; }

    // How many times the rules reseeded from the clock.
    int clockSeeds = 0;

    // The r that makes uniform(a, b) give `value`: the middle of its band.
    static double rFor(int value, int a, int b) {
        const int n = b - a + 1;
        return (value - a + 0.5) / n;
    }

private:
    std::deque<double> values_;
};

}  // namespace vimmari::testing
