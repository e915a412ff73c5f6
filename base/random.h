#pragma once

#include <cstdint>
#include <random>

namespace vimmari {

// The source of every random draw in the rules. Tests script the values so that a test reaches
// exactly the branch it names.
class Random {
public:
    virtual ~Random() = default;

    // A fresh r in [0, 1).
    virtual double next() = 0;

    // A uniform integer a..b drawn as Int(n × r) + a with n = b − a + 1.
    int uniform(int a, int b);

    // Starts a fresh sequence from the wall clock, as the game does when it chooses a music
    // module. A scripted source only notes the call.
    virtual void seedFromClock() = 0;
};

// The game's own generator.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 0);

    double next() override;

    void seed(std::uint64_t seed);
    void seedFromClock() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace vimmari
