#pragma once

// The intro's slideshow: the slides with their captions, twice through, the names of the second
// pass, the corner pictures, the clocks that drive them, and the key that ends the show and
// starts the game. Everything the screen shows and every clock it runs is decided here; the
// screen only paints and keeps its timers in step with the clocks below.

#include <array>
#include <string>
#include <string_view>

#include "base/random.h"
#include "base/sound.h"
#include "intro/fade_effect.h"

namespace vimmari::intro {

// One slide: its picture below the asset folder (none for the first) and its caption.
struct Slide {
    std::string_view picture;
    std::string_view caption;
};

// The slides by their number 1..33 (index 0 is slide 1).
extern const std::array<Slide, 33> kSlides;
// The second pass's captions, one drawn at random for each of its slides.
extern const std::array<std::string_view, 43> kSecondPassNames;

inline constexpr std::string_view kFinalPicture = "anim/loppu.jpg";
inline constexpr std::string_view kWaitingCaption = "Paina välilyöntiä";
inline constexpr std::string_view kKeyCaption = "Paina Välilyöntiä";
inline constexpr std::string_view kMusic = "Musa/hidas.mo3";
inline constexpr int kCornerPictureCount = 28;
// The corner picture numbered 1..28.
std::string cornerPicture(int number);

// A place on the screen: the caption's in pixels of the 800 × 600 drawing surface, the corner
// picture's in twips of the 12000 × 9000 screen.
struct Place {
    int x = 0;
    int y = 0;
    friend bool operator==(const Place&, const Place&) = default;
};
inline constexpr Place kFirstCaptionPlace{250, 300};
inline constexpr Place kCaptionPlace{250, 20};
inline constexpr std::array<Place, 4> kCorners{Place{1200, 850}, Place{8760, 850},
                                               Place{8760, 6100}, Place{1200, 6100}};

// The clocks, in milliseconds.
inline constexpr int kFirstSlideInterval = 2000;
inline constexpr int kSlideInterval = 605;
inline constexpr int kIntervalShortening = 2;
inline constexpr int kCornerInterval = 1000;
inline constexpr int kStartDelay = 1000;
// A fade step is let through once the screen has had time to show the one before: 32 steps a
// fade, so a fade out and in together stay shorter than the quickest slide.
inline constexpr int kFadeStepInterval = 6;

// A clock of the show as the screen must run it: each new `starts` count (re)starts the timer
// with `interval`; `running` false stops it.
struct Clock {
    bool running = false;
    int interval = 0;
    int starts = 0;

    void start(int ms) {
        running = true;
        interval = ms;
        ++starts;
    }
    void stop() { running = false; }
};

class Slideshow {
public:
    Slideshow();

    // The screen is loaded: the slow tune starts.
    void startMusic(Sound& sound);
    // The tune came to its end: while the show runs it starts again from the top.
    void musicEnded(Sound& sound);

    // The clocks' ticks and the key.
    void slideClock();
    void fadeClock(Random& random);
    void cornerClock(Random& random);
    void key(Sound& sound);
    // The wait after the key is over: the game is to be started and the intro ended.
    void startDelayOver();

    // What the screen shows.
    const std::string& picture() const { return picture_; }
    const std::string& caption() const { return caption_; }
    Place captionPlace() const { return captionPlace_; }
    Rgb captionColour() const { return fade_.colour(); }
    bool cornerShown() const { return cornerShown_; }
    Place cornerPlace() const { return cornerPlace_; }
    const std::string& cornerPicture() const { return cornerPicture_; }

    // The timers the screen runs.
    const Clock& slideTimer() const { return slideTimer_; }
    const Clock& cornerTimer() const { return cornerTimer_; }
    const Clock& fadeTimer() const { return fadeTimer_; }
    const Clock& startTimer() const { return startTimer_; }

    // The slide clock's tag (the slide shown) and the corner clock's tag (the passes ended).
    int tag() const { return tag_; }
    int passes() const { return passes_; }
    // Slide ticks begun so far, and those whose slide is up (its caption fading in or shown).
    int ticks() const { return ticks_; }
    int slidesUp() const { return slidesUp_; }
    // The picture the next slide tick will put up, if it puts one up: read it ahead.
    std::string_view nextPicture() const;
    // Whether a slide tick is under way (its fades are running).
    bool busy() const { return phase_ != Phase::idle; }
    // A key was pressed: the show is over and the game is about to start.
    bool keyPressed() const { return keyPressed_; }
    // The wait is over: the game is to be started now.
    bool startGame() const { return startGame_; }

private:
    enum class Phase { idle, fadingOut, fadingIn };

    void beginSlideTick();
    void applySlideTick(Random& random);

    std::string picture_;
    std::string caption_;
    Place captionPlace_ = kFirstCaptionPlace;
    CaptionFade fade_;
    bool cornerShown_ = false;
    Place cornerPlace_{};
    std::string cornerPicture_;

    Clock slideTimer_;
    Clock cornerTimer_;
    Clock fadeTimer_;
    Clock startTimer_;

    int tag_ = 0;
    int passes_ = 0;
    int ticks_ = 0;
    int slidesUp_ = 0;
    Phase phase_ = Phase::idle;
    // A tick of the slide clock that came while the previous one was still fading: it runs as
    // soon as that one is done, as a timer's tick waits for the handler before it.
    bool tickWaiting_ = false;
    bool keyPressed_ = false;
    bool startGame_ = false;
    bool musicStarted_ = false;
};

}  // namespace vimmari::intro
