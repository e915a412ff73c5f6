#include "intro/slideshow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_sound.h"
#include "support/scripted_random.h"

namespace vimmari::intro {
namespace {

using testing::RecordingSound;
using testing::ScriptedRandom;

// The slides as the intro shows them: picture and caption by slide number 1..33.
struct Expected {
    const char* picture;
    const char* caption;
};
const Expected kSlideTable[33] = {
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
};

// The second pass's names, leading blanks and all.
const char* const kNameTable[43] = {
    "    BMW",          "    Opel",     "  Mercedes Benz", "   Nissan",     "   Peugeot",
    "   Chevrolet",     "    Lada",     "   Ferrari",      "    Audi",      "   VolksWagen",
    "   Lamborghini",   "   MacLaren",  "   Talbot",       "   Mitsubishi", "   Toyota",
    "   Volvo",         "   Renault",   "    Ford",        "    Seat",      "   Mazda",
    "   Dodge",         "   Porche",    "   Honda",        "   Koni",       "  Motorsport",
    "  General Motors", "   Nismo",     "    RUF",         "   Garret",     "   Dellorto",
    "   Simons",        "   Funnycars", "   TopFuels",     "   Burnout",    "  Varttimaili",
    "   Cupkisat",      "   Tuning",    "   Historic",     "    NOS",       "   Sports",
    "   Racing",        "    GTI",      "   Getrac"};

// What one slide tick put up.
struct Shown {
    std::string picture;
    std::string caption;
    Place place;
    int interval;  // the slide clock's interval after the tick
    bool clockRunning;
};

// Runs one whole slide tick: the slide clock fires, then the fade clock until both fades are done.
// Gives the caption colours of every fade step, in order.
std::vector<Rgb> runTick(Slideshow& show, Random& random) {
    std::vector<Rgb> colours;
    show.slideClock();
    while (show.busy()) {
        show.fadeClock(random);
        colours.push_back(show.captionColour());
    }
    return colours;
}

TEST(SlideshowTest, WithoutAKeyTheShowRuns67TicksThroughBothPassesToTheFinalPicture) {
    Slideshow show;
    ScriptedRandom random;
    // The second pass draws one name a tick: the turn's tick and slides 2..33, 33 draws in all.
    // Draw names 1, 2, 3... in order so that every caption is told apart.
    for (int k = 1; k <= 33; ++k) {
        random.push(ScriptedRandom::rFor(k, 1, 43));
    }
    std::vector<Shown> shown;
    for (int i = 0; i < 80 && show.slideTimer().running; ++i) {
        runTick(show, random);
        shown.push_back({show.picture(), show.caption(), show.captionPlace(),
                         show.slideTimer().interval, show.slideTimer().running});
    }
    ASSERT_EQ(shown.size(), 67u);
    EXPECT_EQ(random.remaining(), 0u);

    // The first pass: every slide with its own caption; slide 1 has no picture and the caption
    // low on the screen, from slide 2 on at the top.
    for (int slide = 1; slide <= 33; ++slide) {
        const Shown& s = shown[static_cast<std::size_t>(slide - 1)];
        EXPECT_EQ(s.picture, kSlideTable[slide - 1].picture) << "slide " << slide;
        EXPECT_EQ(s.caption, kSlideTable[slide - 1].caption) << "slide " << slide;
        EXPECT_EQ(s.place, slide == 1 ? (Place{250, 300}) : (Place{250, 20})) << "slide " << slide;
    }
    // The turn keeps the last picture and shows the first random name.
    EXPECT_EQ(shown[33].picture, "anim/kuva24.jpg");
    EXPECT_EQ(shown[33].caption, kNameTable[0]);
    // The second pass starts again from slide 2; slide 1 and every own caption stay away.
    for (int slide = 2; slide <= 33; ++slide) {
        const Shown& s = shown[static_cast<std::size_t>(32 + slide)];
        EXPECT_EQ(s.picture, kSlideTable[slide - 1].picture) << "second pass, slide " << slide;
        EXPECT_EQ(s.caption, kNameTable[slide - 1]) << "second pass, slide " << slide;
        EXPECT_EQ(s.place, (Place{250, 20}));
    }
    // The final tick: the closing picture, the waiting caption, the slide clock stopped.
    EXPECT_EQ(shown[66].picture, "anim/loppu.jpg");
    EXPECT_EQ(shown[66].caption, "Paina välilyöntiä");
    EXPECT_FALSE(shown[66].clockRunning);
    EXPECT_EQ(show.passes(), 2);
    EXPECT_EQ(show.tag(), 35);

    // Nothing more happens without a key.
    show.slideClock();
    EXPECT_FALSE(show.busy());
    EXPECT_EQ(show.ticks(), 67);
    EXPECT_FALSE(show.startGame());
}

TEST(SlideshowTest, TheSlideClockWaits2000MsThen605MsShorteningBy2MsATick) {
    Slideshow show;
    ScriptedRandom random;
    EXPECT_TRUE(show.slideTimer().running);
    EXPECT_EQ(show.slideTimer().interval, 2000);
    EXPECT_FALSE(show.cornerTimer().running);
    for (int k = 0; k < 33; ++k) {
        random.push(0.5);
    }
    struct Case {
        int tick;
        int interval;
    };
    const Case cases[] = {{1, 605}, {2, 603}, {3, 601}, {33, 541}, {34, 539}, {66, 475}};
    int tick = 0;
    for (const Case& c : cases) {
        while (tick < c.tick) {
            const int startsBefore = show.slideTimer().starts;
            runTick(show, random);
            ++tick;
            // Every tick sets the clock anew, so the next slide is counted from this one.
            EXPECT_GT(show.slideTimer().starts, startsBefore) << "tick " << tick;
        }
        EXPECT_EQ(show.slideTimer().interval, c.interval) << "after tick " << c.tick;
    }
    // The corner clock runs from slide 2 on, once a second.
    EXPECT_TRUE(show.cornerTimer().running);
    EXPECT_EQ(show.cornerTimer().interval, 1000);
}

TEST(SlideshowTest, TheCaptionFadesFrom224ToBlackIn32StepsAndBackWithTheNewSlide) {
    Slideshow show;
    ScriptedRandom random;
    runTick(show, random);  // slide 1
    ASSERT_EQ(show.caption(), "Täydellinen kokemus");
    ASSERT_EQ(show.captionColour(), (Rgb{224, 224, 224}));

    show.slideClock();
    std::vector<Rgb> colours;
    std::vector<std::string> captions;
    while (show.busy()) {
        show.fadeClock(random);
        colours.push_back(show.captionColour());
        captions.push_back(show.caption());
    }
    ASSERT_EQ(colours.size(), 64u);
    for (int i = 0; i < 32; ++i) {
        const int out = 224 - 7 * (i + 1);
        EXPECT_EQ(colours[static_cast<std::size_t>(i)], (Rgb{out, out, out})) << "out step " << i;
        const int in = 7 * (i + 1);
        EXPECT_EQ(colours[static_cast<std::size_t>(32 + i)], (Rgb{in, in, in})) << "in step " << i;
    }
    // The old caption fades out; the new one is put up on black and fades in.
    EXPECT_EQ(captions[30], "Täydellinen kokemus");
    EXPECT_EQ(captions[31], "Lähtöviivalla");
    EXPECT_EQ(captions[63], "Lähtöviivalla");
    EXPECT_FALSE(show.fadeTimer().running);
}

TEST(SlideshowTest, AKeyDuringAFadeEndsTheShowAndTheGameStartsASecondLater) {
    Slideshow show;
    ScriptedRandom random;
    RecordingSound sound;
    show.startMusic(sound);
    runTick(show, random);
    runTick(show, random);
    show.slideClock();
    for (int i = 0; i < 10; ++i) {
        show.fadeClock(random);
    }
    ASSERT_TRUE(show.busy());
    ASSERT_EQ(show.captionColour(), (Rgb{154, 154, 154}));

    sound.calls.clear();
    show.key(sound);
    EXPECT_TRUE(show.keyPressed());
    EXPECT_FALSE(show.busy());
    EXPECT_EQ(show.picture(), "anim/loppu.jpg");
    EXPECT_EQ(show.caption(), "Paina Välilyöntiä");
    EXPECT_EQ(show.captionColour(), (Rgb{224, 224, 224}));
    EXPECT_FALSE(show.slideTimer().running);
    EXPECT_FALSE(show.cornerTimer().running);
    EXPECT_FALSE(show.fadeTimer().running);
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"stop module", "shutdown"}));
    EXPECT_TRUE(show.startTimer().running);
    EXPECT_EQ(show.startTimer().interval, 1000);
    EXPECT_FALSE(show.startGame());

    // Late ticks of any clock change nothing and draw nothing (the script is empty).
    show.slideClock();
    show.fadeClock(random);
    show.cornerClock(random);
    show.key(sound);
    show.musicEnded(sound);
    EXPECT_EQ(show.caption(), "Paina Välilyöntiä");
    EXPECT_EQ(sound.calls.size(), 2u);

    show.startDelayOver();
    EXPECT_TRUE(show.startGame());
    EXPECT_FALSE(show.startTimer().running);
}

TEST(SlideshowTest, AKeyOnTheWaitingPictureSetsTheCapitalisedCaption) {
    Slideshow show;
    ScriptedRandom random;
    RecordingSound sound;
    for (int k = 0; k < 33; ++k) {
        random.push(0.0);
    }
    while (show.slideTimer().running) {
        runTick(show, random);
    }
    ASSERT_EQ(show.caption(), "Paina välilyöntiä");
    show.key(sound);
    EXPECT_EQ(show.caption(), "Paina Välilyöntiä");
    EXPECT_EQ(show.picture(), "anim/loppu.jpg");
}

TEST(SlideshowTest, AKeyBeforeTheFirstSlideStillStartsTheGame) {
    Slideshow show;
    RecordingSound sound;
    show.key(sound);
    EXPECT_EQ(show.ticks(), 0);
    EXPECT_EQ(show.picture(), "anim/loppu.jpg");
    // Before the tune started there is nothing to stop.
    EXPECT_TRUE(sound.calls.empty());
    show.startDelayOver();
    EXPECT_TRUE(show.startGame());
}

TEST(SlideshowTest, ASlideTickThatComesDuringAFadeRunsOnceTheFadeIsDone) {
    Slideshow show;
    ScriptedRandom random;
    show.slideClock();
    show.fadeClock(random);
    show.slideClock();  // late: the first tick is still fading
    show.slideClock();  // and again: one waiting tick, as a timer's ticks do not pile up
    EXPECT_EQ(show.ticks(), 1);
    for (int i = 0; i < 63; ++i) {
        show.fadeClock(random);
    }
    EXPECT_EQ(show.ticks(), 2);
    EXPECT_TRUE(show.busy());
    while (show.busy()) {
        show.fadeClock(random);
    }
    EXPECT_EQ(show.ticks(), 2);
    EXPECT_EQ(show.caption(), "Lähtöviivalla");
}

TEST(SlideshowTest, TheSecondPassDrawsEachNameUniformlyFromTheWholeList) {
    // Every name can come up: the draw is Int(43 × r) + 1 into the list as it stands.
    for (int k : {1, 2, 22, 42, 43}) {
        Slideshow show;
        ScriptedRandom random;
        for (int i = 0; i < 33; ++i) {
            runTick(show, random);
        }
        random.push(ScriptedRandom::rFor(k, 1, 43));
        runTick(show, random);
        EXPECT_EQ(show.caption(), kNameTable[k - 1]) << k;
    }
}

TEST(SlideshowTest, TheSecondPassNamesAreTheList) {
    ASSERT_EQ(kSecondPassNames.size(), 43u);
    for (std::size_t i = 0; i < 43; ++i) {
        EXPECT_EQ(kSecondPassNames[i], kNameTable[i]) << i;
    }
}

TEST(SlideshowTest, TheCornerPicturePopsUpOnADrawOf1AndGoesOnADrawAbove3) {
    struct Case {
        bool shownBefore;
        int r;
        bool shownAfter;
    };
    const Case cases[] = {{false, 1, true}, {false, 2, false}, {false, 4, false}, {true, 1, true},
                          {true, 2, true},  {true, 3, true},   {true, 4, false},  {true, 8, false}};
    for (const Case& c : cases) {
        Slideshow show;
        ScriptedRandom random;
        runTick(show, random);
        runTick(show, random);  // slide 2 starts the corner clock
        if (c.shownBefore) {
            random.push(ScriptedRandom::rFor(1, 1, 8));
            random.push(ScriptedRandom::rFor(2, 1, 4));
            random.push(ScriptedRandom::rFor(5, 1, 28));
            show.cornerClock(random);
            ASSERT_TRUE(show.cornerShown());
        }
        random.push(ScriptedRandom::rFor(c.r, 1, 8));
        // Only a new picture draws its corner and its number.
        const bool popsUp = !c.shownBefore && c.shownAfter;
        if (popsUp) {
            random.push(0.0);
            random.push(0.0);
        }
        show.cornerClock(random);
        EXPECT_EQ(show.cornerShown(), c.shownAfter) << c.shownBefore << " r=" << c.r;
        EXPECT_EQ(random.remaining(), 0u) << c.shownBefore << " r=" << c.r;
    }
}

TEST(SlideshowTest, TheCornerPictureTakesADrawnCornerAndADrawnPicture) {
    struct Case {
        int corner;
        Place place;
        int picture;
        const char* file;
    };
    const Case cases[] = {{1, {1200, 850}, 1, "anim/pikku1.jpg"},
                          {2, {8760, 850}, 28, "anim/pikku28.jpg"},
                          {3, {8760, 6100}, 14, "anim/pikku14.jpg"},
                          {4, {1200, 6100}, 2, "anim/pikku2.jpg"}};
    for (const Case& c : cases) {
        Slideshow show;
        ScriptedRandom random;
        runTick(show, random);
        runTick(show, random);
        random.push(ScriptedRandom::rFor(1, 1, 8));
        random.push(ScriptedRandom::rFor(c.corner, 1, 4));
        random.push(ScriptedRandom::rFor(c.picture, 1, 28));
        show.cornerClock(random);
        EXPECT_EQ(show.cornerPlace(), c.place) << c.corner;
        EXPECT_EQ(show.cornerPicture(), c.file);
    }
}

TEST(SlideshowTest, EverySlideTickHidesTheCornerPictureButTheFinalOne) {
    Slideshow show;
    ScriptedRandom random;
    const auto popUp = [&] {
        random.push(0.0);
        random.push(0.0);
        random.push(0.0);
        show.cornerClock(random);
        ASSERT_TRUE(show.cornerShown());
    };
    runTick(show, random);
    runTick(show, random);
    popUp();
    runTick(show, random);
    EXPECT_FALSE(show.cornerShown());
    while (show.ticks() < 66) {
        if (show.ticks() >= 33) {
            random.push(0.5);  // the second pass's name
        }
        runTick(show, random);
    }
    popUp();
    runTick(show, random);
    ASSERT_EQ(show.caption(), "Paina välilyöntiä");
    EXPECT_TRUE(show.cornerShown());
    // The corner clock goes on while the show waits for its key.
    EXPECT_TRUE(show.cornerTimer().running);
}

TEST(SlideshowTest, TheSlowTuneStartsWithTheScreenAndStartsAgainAtItsEnd) {
    Slideshow show;
    RecordingSound sound;
    show.startMusic(sound);
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"initialise", "free module",
                                                     "load module Musa/hidas.mo3", "play module"}));
    sound.calls.clear();
    show.musicEnded(sound);
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"free module", "load module Musa/hidas.mo3",
                                                     "play module"}));
}

}  // namespace
}  // namespace vimmari::intro
