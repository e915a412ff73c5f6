/*
 * Moves each colour component of the caption a fixed step towards a target and keeps the state of
 * the caption's fade between fade out and fade in.
 */
#include "intro/fade_effect.h"

namespace vimmari::intro {

Rgb splitColour(std::uint32_t colour) {
    return Rgb{static_cast<int>(colour & 255u), static_cast<int>((colour & 65280u) / 256u),
               static_cast<int>((colour & 16711680u) / 65535u)};
}

namespace {

// Stops on the target: going from 220 towards 0, the steps run 213, 206, ... 10, 3, and then 0
// rather than -4.
int towards(int value, int target) {
    if (value < target) {
        return value + kFadeStep < target ? value + kFadeStep : target;
    }
    if (value > target) {
        return value - kFadeStep > target ? value - kFadeStep : target;
    }
    return value;
}

}  // namespace

Rgb fadeStep(Rgb current, Rgb target) {
    return Rgb{towards(current.r, target.r), towards(current.g, target.g),
               towards(current.b, target.b)};
}

void CaptionFade::fadeTextOut(Rgb background) {
    full_ = current_;
    target_ = background;
    fading_ = true;
}

void CaptionFade::fadeTextIn() {
    target_ = full_;
    fading_ = true;
}

// Gives false both when no fade is running and when the colour is already at its target. The step
// that reaches the target ends the fade but still gives true.
bool CaptionFade::step() {
    if (!fading_) {
        return false;
    }
    if (current_ == target_) {
        fading_ = false;
        return false;
    }
    current_ = fadeStep(current_, target_);
    if (current_ == target_) {
        fading_ = false;
    }
    return true;
}

void CaptionFade::stopAt(Rgb colour) {
    current_ = colour;
    fading_ = false;
}

}  // namespace vimmari::intro
