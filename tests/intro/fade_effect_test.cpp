/*
 * Tests the intro caption's colour arithmetic. A colour splits with red in its low byte and blue
 * in its third, and bits above 24 are dropped. A step moves each component 7 towards its target
 * without passing it. A fade ends even when the distance is not a multiple of 7, and a fade-in
 * returns to the colour the fade-out began from.
 */
#include "intro/fade_effect.h"

#include <gtest/gtest.h>

namespace vimmari::intro {
namespace {

TEST(FadeEffectTest, ABackgroundColourSplitsIntoRedGreenAndBlue) {
    struct Case {
        std::uint32_t colour;
        Rgb rgb;
    };
    const Case cases[] = {{0x000000, {0, 0, 0}},   {0xFFFFFF, {255, 255, 255}},
                          {0x0000FF, {255, 0, 0}}, {0x00FF00, {0, 255, 0}},
                          {0xFF0000, {0, 0, 255}}, {0x804020, {32, 64, 128}},
                          {0x8000000F, {15, 0, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(splitColour(c.colour), c.rgb) << std::hex << c.colour;
    }
}

TEST(FadeEffectTest, AStepMovesEachDifferingComponent7TowardsItsTargetAndNeverPastIt) {
    struct Case {
        Rgb from;
        Rgb to;
        Rgb step;
    };
    // {7, 100, 3} to {0, 100, 10}: 7 − 7 lands on 0, 100 stays, 3 + 7 lands on 10; {10, 50, 200}
    // gives 3, 57 and 193.
    const Case cases[] = {{{224, 224, 224}, {0, 0, 0}, {217, 217, 217}},
                          {{0, 0, 0}, {224, 224, 224}, {7, 7, 7}},
                          {{7, 100, 3}, {0, 100, 10}, {0, 100, 10}},
                          {{10, 50, 200}, {0, 60, 180}, {3, 57, 193}}};
    for (const Case& c : cases) {
        EXPECT_EQ(fadeStep(c.from, c.to), c.step);
    }
}

TEST(FadeEffectTest, AFadeToAColourNotAWholeNumberOfStepsAwayStillEnds) {
    CaptionFade fade;
    fade.fadeTextOut(Rgb{10, 20, 30});
    int steps = 0;
    while (fade.step()) {
        ++steps;
        ASSERT_LT(steps, 100);
    }
    // 224 - 10 = 214 is 30.6 steps of 7.
    EXPECT_EQ(steps, 31);
    EXPECT_EQ(fade.colour(), (Rgb{10, 20, 30}));
    fade.fadeTextIn();
    while (fade.step()) {
    }
    EXPECT_EQ(fade.colour(), (Rgb{224, 224, 224}));
}

TEST(FadeEffectTest, AFadeOutSavesTheColourItStartsFromForTheFadeIn) {
    CaptionFade fade;
    fade.stopAt(Rgb{100, 110, 120});
    fade.fadeTextOut(Rgb{0, 0, 0});
    while (fade.step()) {
    }
    fade.fadeTextIn();
    while (fade.step()) {
    }
    EXPECT_EQ(fade.colour(), (Rgb{100, 110, 120}));
}

}  // namespace
}  // namespace vimmari::intro
