/*
 * Checks the random helpers: uniform(a, b) derived from a single draw, the ScriptedRandom double
 * that replays given draws, the SeededRandom generator, and the two rounding functions.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include "base/rounding.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::ScriptedRandom;

struct UniformCase {
    double r;
    int a;
    int b;
    int expected;
};

TEST(RandomUniform, IsIntOfNTimesRPlusA) {
    // uniform is int(n*r + a) with n = b - a + 1: r 0.2 on 0..6 gives int(1.4) = 1, and r 0.55 on
    // -5..4 gives int(5.5 - 5) = 0.
    const UniformCase cases[] = {
        {0.0, 1, 12, 1},  {0.999999, 1, 12, 12}, {0.5, 1, 12, 7},  {1.0 / 12, 1, 12, 2},
        {0.0, -5, 4, -5}, {0.999, -5, 4, 4},     {0.55, -5, 4, 0}, {0.49, 1, 1, 1},
        {0.2, 0, 6, 1},   {0.7, 1, 9, 7},
    };
    for (const UniformCase& c : cases) {
        ScriptedRandom random{c.r};
        EXPECT_EQ(random.uniform(c.a, c.b), c.expected) << c.r << " " << c.a << ".." << c.b;
    }
}

TEST(RandomUniform, RForHitsTheWantedValue) {
    for (int v = -5; v <= 4; ++v) {
        ScriptedRandom random{ScriptedRandom::rFor(v, -5, 4)};
        EXPECT_EQ(random.uniform(-5, 4), v);
    }
}

TEST(ScriptedRandomDouble, RunningOutFailsLoudly) {
    ScriptedRandom random{0.25};
    EXPECT_DOUBLE_EQ(random.next(), 0.25);
    // Drawing past the scripted values throws logic_error instead of returning a made-up number.
    EXPECT_THROW(random.next(), std::logic_error);
}

TEST(SeededRandom, SameSeedSameDrawsAndAlwaysBelowOne) {
    // Generators with the same seed must give the same sequence of next() and uniform(), so b
    // repeats every call made on a.
    SeededRandom a(42);
    SeededRandom b(42);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        const double r = a.next();
        ASSERT_EQ(r, b.next());
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // Values near both ends over ten thousand draws show the range is covered, not just
        // bounded.
        sawLow = sawLow || r < 0.01;
        sawHigh = sawHigh || r > 0.99;
        const int u = a.uniform(1, 12);
        b.uniform(1, 12);
        ASSERT_GE(u, 1);
        ASSERT_LE(u, 12);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(Rounding, RoundEvenSendsHalvesToTheEvenNeighbour) {
    // Halves go to the even neighbour, 100.5 to 100 and 101.5 to 102, -0.5 to 0; other values
    // round to the nearest.
    const std::pair<double, int> cases[] = {{2.5, 2},     {3.5, 4},     {100.5, 100}, {101.5, 102},
                                            {102.5, 102}, {103.5, 104}, {-0.5, 0},    {-1.5, -2},
                                            {2.4, 2},     {2.6, 3},     {7.0, 7}};
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(roundEven(x), expected) << x;
    }
}

TEST(Rounding, IntRoundsDown) {
    // intFloor rounds toward minus infinity, so -0.5 gives -1 where truncation would give 0.
    EXPECT_EQ(intFloor(3.7), 3);
    EXPECT_EQ(intFloor(-0.5), -1);
    EXPECT_EQ(intFloor(-3.0), -3);
}

}  // namespace
}  // namespace vimmari
