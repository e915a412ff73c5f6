#include "base/random.h"

#include <chrono>
#include <cmath>

namespace vimmari {

int Random::uniform(int a, int b) {
    const int n = b - a + 1;
    return static_cast<int>(std::floor(n * next())) + a;
}

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

double SeededRandom::next() {
    // 53 random bits give every double in [0, 1) that a step of 2^-53 can reach; never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void SeededRandom::seed(std::uint64_t seed) {
    engine_.seed(seed);
}

void SeededRandom::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace vimmari
