#pragma once

// The caption's fades: the caption of the intro goes from its full light grey to the screen's
// background colour and back, 7 a step in each colour component.

#include <cstdint>

namespace vimmari::intro {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The caption's full colour, light grey.
inline constexpr Rgb kCaptionColour{224, 224, 224};
// How far a component moves in one step of a fade.
inline constexpr int kFadeStep = 7;

// A colour value packed as blue, green and red bytes from high to low, split into its
// components the way the fade always has: blue is divided by 65535, which gives the same byte.
Rgb splitColour(std::uint32_t colour);

// One step: every component that differs from its target moves kFadeStep towards it, never past
// it (a distance that is not a whole number of steps ends on the target).
Rgb fadeStep(Rgb current, Rgb target);

// The fade of the caption. `fadeTextOut` saves the caption box's text colour as the full colour
// and fades from it to the background; `fadeTextIn` fades from the current colour back to the
// saved full colour. Each `step` moves the colour once; the fade is over when it gives false.
class CaptionFade {
public:
    void fadeTextOut(Rgb background);
    void fadeTextIn();
    // One step of the fade under way; false when there was none left to take.
    bool step();

    bool fading() const { return fading_; }
    // The colour the caption is drawn in now (the caption box's text colour).
    Rgb colour() const { return current_; }
    // Ends a fade where it stands, the caption drawn in `colour` from now on.
    void stopAt(Rgb colour);

private:
    Rgb current_ = kCaptionColour;
    Rgb full_ = kCaptionColour;
    Rgb target_ = kCaptionColour;
    bool fading_ = false;
};

}  // namespace vimmari::intro
