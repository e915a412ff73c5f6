/*
 * Runs the intro as a model with no widgets: its timers are plain Clock values that the screen
 * follows, and each slide tick is split into a fade out, the change of slide, and a fade in.
 * slideClock begins a tick; fadeClock steps the fade, calls applySlideTick at the end of the fade
 * out, and at the end of the fade in starts any tick that arrived meanwhile. The slides run
 * through twice, the second time with random names as captions, and then the waiting caption
 * stays. A key stops every clock, and after kStartDelay, startDelayOver sets startGame.
 */
#include "intro/slideshow.h"

namespace vimmari::intro {

const std::array<Slide, 33> kSlides{{
    {"", "Täydellinen kokemus"},
    {"anim/alku.jpg", "Lähtöviivalla"},
    {"anim/alku2.jpg", "Reaktioaika 0,5 sek"},
    {"anim/alku1.jpg", "Varttimaili 9 sek"},
    {"anim/alku3.jpg", "    Osta autoja"},
    {"anim/alku4.jpg", "Vaihda tekniikka"},
    {"anim/alku5.jpg", "Työstä moottori"},
    {"anim/alku6.jpg", "Säädätä alusta"},
    {"anim/kuva1.jpg", "Voita kisoja"},
    {"anim/kuva2.jpg", "Tunne ajonautinto"},
    {"anim/kuva3.jpg", "Uutta tekniikkaa"},
    {"anim/kuva4.jpg", "Voita osakilpailuja"},
    {"anim/kuva5.jpg", "Kevennä koria"},
    {"anim/kuva6.jpg", "Voita autoja"},
    {"anim/kuva7.jpg", "Viritä loppuun"},
    {"anim/kuva8.jpg", "Tunne voima"},
    {"anim/kuva9.jpg", "Voita tekniikkaa"},
    {"anim/kuva10.jpg", "Voita työstöjä"},
    {"anim/kuva11.jpg", "Koe uudet autot"},
    {"anim/kuva12.jpg", "Tunne kiihtyvyys"},
    {"anim/kuva13.jpg", "Voita Cupkisat"},
    {"anim/kuva14.jpg", "Koe Jenkkiautot"},
    {"anim/kuva15.jpg", "Näe uudet osat"},
    {"anim/kuva16.jpg", "Tunne lisälaitteet"},
    {"anim/kuva17.jpg", "Parhaat menestyvät"},
    {"anim/kuva18.jpg", "Satoja työtunteja"},
    {"anim/kuva19.jpg", "Kierrä maailmaa"},
    {"anim/kuva20.jpg", "Armotonta kilpailua"},
    {"anim/kuva21.jpg", "Tule Suomenmestariksi"},
    {"anim/kuva23.jpg", "Voita Funnycarit"},
    {"anim/kuva25.jpg", "Tunne moottorin voima"},
    {"anim/kuva22.jpg", "Voita TopFuelit"},
    {"anim/kuva24.jpg", "Ole voittamaton"},
}};

const std::array<std::string_view, 43> kSecondPassNames{
    "    BMW",          "    Opel",     "  Mercedes Benz", "   Nissan",     "   Peugeot",
    "   Chevrolet",     "    Lada",     "   Ferrari",      "    Audi",      "   VolksWagen",
    "   Lamborghini",   "   MacLaren",  "   Talbot",       "   Mitsubishi", "   Toyota",
    "   Volvo",         "   Renault",   "    Ford",        "    Seat",      "   Mazda",
    "   Dodge",         "   Porche",    "   Honda",        "   Koni",       "  Motorsport",
    "  General Motors", "   Nismo",     "    RUF",         "   Garret",     "   Dellorto",
    "   Simons",        "   Funnycars", "   TopFuels",     "   Burnout",    "  Varttimaili",
    "   Cupkisat",      "   Tuning",    "   Historic",     "    NOS",       "   Sports",
    "   Racing",        "    GTI",      "   Getrac"};

namespace {

// The screen's background is black; the fade out ends on it.
constexpr std::uint32_t kBackground = 0;
// tag_ values 1 to 33 show kSlides entries, 34 ends a pass, and any higher value is the final
// wait.
constexpr int kLastSlide = 33;
constexpr int kTurn = kLastSlide + 1;

}  // namespace

std::string cornerPicture(int number) {
    return "anim/pikku" + std::to_string(number) + ".jpg";
}

Slideshow::Slideshow() {
    slideTimer_.start(kFirstSlideInterval);
}

// musicStarted_ is set here so that key() knows the sound system has to be stopped and shut down.
void Slideshow::startMusic(Sound& sound) {
    musicStarted_ = true;
    sound.initialise();
    sound.freeModule();
    sound.loadModule(kMusic);
    sound.playModule();
}

// Plays the tune in a loop by loading it again, unless a key has already ended the show.
void Slideshow::musicEnded(Sound& sound) {
    if (keyPressed_) {
        return;
    }
    sound.freeModule();
    sound.loadModule(kMusic);
    sound.playModule();
}

// A tick that comes during a fade is kept as one waiting tick; further ticks in the meantime are
// not added.
void Slideshow::slideClock() {
    if (keyPressed_ || !slideTimer_.running) {
        return;
    }
    if (phase_ != Phase::idle) {
        tickWaiting_ = true;
        return;
    }
    beginSlideTick();
}

// Each tick shortens the slide interval by kIntervalShortening, so the slides speed up as the show
// goes on.
void Slideshow::beginSlideTick() {
    ++ticks_;
    // A new interval restarts the clock from now.
    slideTimer_.start(slideTimer_.interval - kIntervalShortening);
    fade_.fadeTextOut(splitColour(kBackground));
    phase_ = Phase::fadingOut;
    fadeTimer_.start(kFadeStepInterval);
}

// In the idle phase a timeout is left over from a stopped fade, so the timer is simply stopped.
void Slideshow::fadeClock(Random& random) {
    if (phase_ == Phase::idle) {
        fadeTimer_.stop();
        return;
    }
    fade_.step();
    if (fade_.fading()) {
        return;
    }
    if (phase_ == Phase::fadingOut) {
        applySlideTick(random);
        fade_.fadeTextIn();
        phase_ = Phase::fadingIn;
        return;
    }
    phase_ = Phase::idle;
    fadeTimer_.stop();
    if (tickWaiting_) {
        tickWaiting_ = false;
        beginSlideTick();
    }
}

// Gives the picture of the slide that comes after the one now shown, so it can be fetched ahead.
// On the last slide, the first pass gives the picture the show returns to, and the second pass
// gives the final picture.
std::string_view Slideshow::nextPicture() const {
    if (keyPressed_ || !slideTimer_.running) {
        return {};
    }
    if (tag_ >= 1 && tag_ < kLastSlide) {
        return kSlides[static_cast<std::size_t>(tag_)].picture;
    }
    return tag_ == kLastSlide ? (passes_ == 0 ? kSlides[1].picture : kFinalPicture)
                              : std::string_view();
}

void Slideshow::applySlideTick(Random& random) {
    ++slidesUp_;
    ++tag_;
    // The first slide of the first pass switches the clock from kFirstSlideInterval to the regular
    // kSlideInterval.
    if (tag_ == 1 && passes_ == 0) {
        slideTimer_.start(kSlideInterval);
    }
    if (tag_ >= 1 && tag_ <= kLastSlide) {
        const Slide& slide = kSlides[static_cast<std::size_t>(tag_ - 1)];
        // A slide with no picture leaves the previous picture up.
        if (!slide.picture.empty()) {
            picture_ = slide.picture;
        }
        caption_ = slide.caption;
        if (tag_ == 2) {
            cornerTimer_.start(kCornerInterval);
            captionPlace_ = kCaptionPlace;
        }
    }
    // After the second pass, tag_ goes past kTurn: the waiting caption and the final picture stay,
    // and the slide clock stops.
    if (tag_ == kTurn) {
        ++passes_;
        tag_ = passes_ == 2 ? kTurn + 1 : 1;
    }
    if (tag_ > kTurn) {
        caption_ = kWaitingCaption;
        picture_ = kFinalPicture;
        slideTimer_.stop();
        tickWaiting_ = false;
    }
    // Any caption except the waiting one hides the corner picture; on the second pass the caption
    // is replaced by a random name.
    if (caption_ != kWaitingCaption) {
        cornerShown_ = false;
        if (passes_ != 0) {
            caption_ = kSecondPassNames[static_cast<std::size_t>(
                random.uniform(1, static_cast<int>(kSecondPassNames.size())) - 1)];
        }
    }
}

void Slideshow::cornerClock(Random& random) {
    if (keyPressed_ || !cornerTimer_.running) {
        return;
    }
    // When no corner picture is up, a draw of 1 in 8 shows one at a random corner with a random
    // number. When one is up, draws of 4 to 8 hide it and other draws leave it.
    const int r = random.uniform(1, 8);
    if (!cornerShown_ && r == 1) {
        cornerPlace_ = kCorners[static_cast<std::size_t>(random.uniform(1, 4) - 1)];
        cornerShown_ = true;
        cornerPicture_ = intro::cornerPicture(random.uniform(1, kCornerPictureCount));
    } else if (r > 3) {
        cornerShown_ = false;
    }
}

// Only the first key counts: it stops every clock and any fade, shows the final picture with the
// key caption, and starts the start delay.
void Slideshow::key(Sound& sound) {
    if (keyPressed_) {
        return;
    }
    keyPressed_ = true;
    picture_ = kFinalPicture;
    slideTimer_.stop();
    cornerTimer_.stop();
    fadeTimer_.stop();
    phase_ = Phase::idle;
    tickWaiting_ = false;
    caption_ = kKeyCaption;
    // The caption is shown whole, wherever its fade stood.
    fade_.stopAt(kCaptionColour);
    // A tune never started needs no stopping (nor its sound system loaded to be stopped).
    if (musicStarted_) {
        sound.stopModule();
        sound.shutdown();
    }
    startTimer_.start(kStartDelay);
}

// Does nothing without a key. startGame_ stays set once it is set, and the screen asks for the
// game only once.
void Slideshow::startDelayOver() {
    if (!keyPressed_) {
        return;
    }
    startTimer_.stop();
    startGame_ = true;
}

}  // namespace vimmari::intro
