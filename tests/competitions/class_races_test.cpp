/*
 * Unit tests for the class-race rules: the five-row class table with fees, limits, rejection texts
 * and trophies, which car bodies each class accepts, when classes close and the world cup opens,
 * and the checks and effects of entering. Tests build careers through the racing fixtures and pass
 * in recording sound and dialog objects plus scripted random draws. This lets them assert the
 * exact messages, the sound cue, money, calendar week and bracket state after each call. The
 * refusal cases pin the order in which entry checks run, and that a refused entry changes nothing.
 */
#include "competitions/class_races.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../racing/race_fixtures.h"
#include "competitions/bracket.h"
#include "competitions/bracket_names.h"

namespace vimmari {
namespace {

using testing::careerWith;
using testing::modelled;
using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;

// Shared by the two refusal cases whose horsepower is one over the class limit.
constexpr const char* kOverLimit = "Autosi hevosvoimat ylittävät sallitun rajan";

// The classes as the class screen offers them.
struct ClassRow {
    BracketKind kind;
    const char* button;
    const char* caption;
    int fee;
    int limit;
    const char* rejection;
    Trophy trophy;
};

const ClassRow kClasses[] = {
    {BracketKind::smallCars, "Command1", "Pikkuautojen luokka", 500, 200,
     "Autosi on liian suurikokoinen kyseiseen luokkaan", Trophy::Pikkupokaali},
    {BracketKind::naturallyAspirated, "Command2", "Vapaasti hengittävät", 1000, 600,
     "Sinulla on turbo asennettuna, Tämä on vapaasti hengittävä luokka!!", Trophy::Tunepokaali},
    {BracketKind::historic, "Command3", "Historic luokka", 700, 300,
     "Autosi on liian uusi luokkaan", Trophy::Historicpokaali},
    {BracketKind::frontDrive, "Command4", "Etuvetoiset", 700, 200,
     "Autosi on takavetoinen! Tämä on etuvetoisten luokka.", Trophy::Etupokaali},
    {BracketKind::rearDrive, "Command5", "Takavetoiset", 700, 300,
     "Autosi on etuvetoinen, Funny Car tai Top Fuel. Luokka on tarkoitettu takavetoisille "
     "normaalikorisille autoille.",
     Trophy::Takapokaali},
};

TEST(RaceClasses, FeesLimitsAndPrizesOfEachClass) {
    // Exactly five classes; the cup kind has no row and raceClass gives nullptr for it.
    const auto classes = raceClasses();
    ASSERT_EQ(classes.size(), 5u);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const ClassRow& want = kClasses[i];
        const RaceClass& c = classes[i];
        EXPECT_EQ(c.kind, want.kind) << want.caption;
        EXPECT_EQ(c.button, want.button) << want.caption;
        EXPECT_EQ(c.caption, want.caption);
        EXPECT_EQ(c.fee, want.fee) << want.caption;
        EXPECT_EQ(c.horsePowerLimit, want.limit) << want.caption;
        EXPECT_EQ(c.rejection, want.rejection) << want.caption;
        EXPECT_EQ(c.trophy, want.trophy) << want.caption;
        // raceClass must hand back the address of the same element that raceClasses holds, not an
        // equal copy.
        EXPECT_EQ(raceClass(want.kind), &c);
    }
    EXPECT_EQ(raceClass(BracketKind::cup), nullptr);
    // Two of the rules texts, letter for letter: the blanks after "koreilta." are two.
    EXPECT_EQ(raceClass(BracketKind::frontDrive)->rules,
              "Etuvetoisten luokassa on etuveto rajoitus, alle 200 hp:n raja sekä kielto top-fuel "
              "sekä funnycar koreilta.  Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan "
              "osallistuminen maksaa 700 ja voittopalkintona on 7000");
    EXPECT_EQ(raceClass(BracketKind::naturallyAspirated)->rules,
              "Vapaasti hengittävien luokassa kisaillaan ilman turboahtimia, luokassa on 600 "
              "hevosvoiman rajoitus. Sarjaan kuuluu 5 tipautus ajoa. Luokkaan osallistuminen "
              "maksaa 1000 ja voittopalkintona on 10.000. Voit osallistua kaikilla automalleilla");
}

TEST(RaceClasses, WhichCarsEachClassTakes) {
    struct Case {
        BracketKind kind;
        const char* picture;
        bool turbo;
        bool fits;
    };
    const Case cases[] = {
        {BracketKind::smallCars, "Picture42", false, true},
        {BracketKind::smallCars, "Picture47", false, true},
        {BracketKind::smallCars, "Picture12", false, false},
        {BracketKind::smallCars, "Picture45", false, false},
        // Any body without a turbo, a funny car too; any body with one is out.
        {BracketKind::naturallyAspirated, "Picture36", false, true},
        {BracketKind::naturallyAspirated, "Picture1", false, true},
        {BracketKind::naturallyAspirated, "Picture1", true, false},
        {BracketKind::historic, "Picture45", false, true},
        {BracketKind::historic, "Picture56", false, true},
        {BracketKind::historic, "Picture1", false, false},
        {BracketKind::frontDrive, "Picture94", false, true},
        {BracketKind::frontDrive, "Picture81", false, true},
        {BracketKind::frontDrive, "Picture12", false, false},
        {BracketKind::rearDrive, "Picture45", false, true},
        {BracketKind::rearDrive, "Picture95", false, true},
        {BracketKind::rearDrive, "Picture1", false, false},
        {BracketKind::rearDrive, "Picture36", false, false},
    };
    // Each case starts from a fresh career with the given body, and fitting a turbo is signalled
    // by a non-empty turbo part name.
    for (const Case& c : cases) {
        GameState state = careerWith(c.picture);
        state.car.parts.turbo = c.turbo ? "Garret 1" : "";
        RecordingSound sound;
        RecordingDialogs dialogs;
        EXPECT_EQ(selectClass(state, c.kind, sound, dialogs), c.fits) << c.picture;
        // The selection sound plays whether the car fits or not; only the message differs.
        EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 3"});
        if (c.fits) {
            EXPECT_TRUE(dialogs.messages.empty()) << c.picture;
        } else {
            // A rejected car produces exactly one dialog, the class's own rejection text.
            EXPECT_EQ(dialogs.messages,
                      std::vector<std::string>{std::string(raceClass(c.kind)->rejection)})
                << c.picture;
        }
    }
    // Without a car only the class that asks for no body lets the player on.
    GameState none;
    EXPECT_FALSE(carFitsClass(none, BracketKind::historic));
    EXPECT_TRUE(carFitsClass(none, BracketKind::naturallyAspirated));
}

TEST(RaceClasses, AWonClassIsClosedAndTheWorldCupNeedsAllFive) {
    GameState state;
    // A default state has all five classes open and the world cup closed.
    for (const ClassRow& c : kClasses) {
        EXPECT_TRUE(classOpen(state, c.kind));
    }
    EXPECT_FALSE(worldCupOffered(state));
    // Winning the first four trophies one at a time closes each class in turn, but the world cup
    // stays closed until the fifth.
    for (std::size_t i = 0; i < 4; ++i) {
        state.trophies[kClasses[i].trophy].won = true;
        EXPECT_FALSE(classOpen(state, kClasses[i].kind));
        EXPECT_FALSE(worldCupOffered(state)) << i;
    }
    EXPECT_TRUE(classOpen(state, BracketKind::rearDrive));
    state.trophies[Trophy::Takapokaali].won = true;
    EXPECT_TRUE(worldCupOffered(state));
    // The cup kind is never open as a class, even with all five trophies won.
    EXPECT_FALSE(classOpen(state, BracketKind::cup));
}

// A Fiat Uno with everything fitted, whose figures the class screen's opening worked out.
class ClassEntry : public ::testing::Test {
protected:
    // Money is set to 800 so that the 700 front-drive fee leaves 100, while the 1000 fee of the
    // naturally-aspirated class is out of reach. The calendar starts at week 2.
    ClassEntry() : state(careerWith("Picture1")) {
        state.money = 800;
        state.calendar = {1982, 5, 2};
        state.cupButtonShown = true;
        openClassRaces(state);
    }

    // Queues 32 zero draws on the fixture's random source before each entry; a nullopt kind asks
    // for entry with no class chosen.
    bool enter(std::optional<BracketKind> kind) {
        for (int k = 0; k < 32; ++k) {
            random.push(0.0);  // "Kari" every time, no sticker
        }
        return enterClass(state, kind, random, sound, dialogs);
    }

    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

TEST_F(ClassEntry, PaysTheFeeTakesAWeekAndEntersTheBracket) {
    // The fixture's horsepower must already equal the modelled figure, so the limit check sees the
    // car's real value.
    ASSERT_EQ(state.car.horsePower, modelled(state).car.horsePower);
    ASSERT_TRUE(enter(BracketKind::frontDrive));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_EQ(state.money, 100);
    // Entry takes a week, from 2 to 3.
    EXPECT_EQ(state.calendar.week, 3);
    EXPECT_TRUE(state.bracket.inPlay);
    EXPECT_EQ(state.bracket.kind, BracketKind::frontDrive);
    EXPECT_EQ(state.bracket.bracketHeat, 1);
    // Slot 2 holds the opponent name built from zero draws: the fixed first name plus the first
    // surname of the class's table.
    EXPECT_EQ(state.bracket.slot(2),
              "Kari " + std::string(bracketNameTables(BracketKind::frontDrive).surnames[0]));
    EXPECT_FALSE(state.bracket.playerSticker);
    // The cup's invitation is still there until this bracket ends.
    EXPECT_TRUE(state.cupButtonShown);
}

TEST_F(ClassEntry, RefusalsInTheirOrderChargeNothing) {
    struct Case {
        const char* what;
        std::optional<BracketKind> kind;
        void (*spoil)(GameState&);
        const char* message;
    };
    // Where a case has two faults, the message names the one checked first: fuel before fee, fee
    // before limit, and limit before parts. Horsepower 601 would break the 600 limit, but 800
    // cannot pay the 1000 fee.
    const Case cases[] = {
        {"empty tank before the fee", BracketKind::naturallyAspirated,
         [](GameState& s) { s.fuelLevel = kEmptyTank; },
         "Ei sinulla ole bensaa osallistua kisoihin!!"},
        {"fee before the limit", BracketKind::naturallyAspirated,
         [](GameState& s) { s.car.horsePower = 601; }, "Ei ole varaa osallistus!!"},
        {"limit on the figure as it stood", BracketKind::smallCars,
         [](GameState& s) { s.car.horsePower = 201; }, kOverLimit},
        {"limit before the parts", BracketKind::frontDrive,
         [](GameState& s) {
             s.car.horsePower = 201;
             s.car.parts.gearbox.clear();
         },
         kOverLimit},
        {"no class chosen", std::nullopt, [](GameState&) {}, "Valitse ensin luokka"},
        {"a missing part", BracketKind::smallCars,
         [](GameState& s) { s.car.parts.gearbox.clear(); }, "Ei sinulla ole laatikkoa.."},
        {"an intake that does not fit", BracketKind::smallCars,
         [](GameState& s) { s.car.parts.intakeManifold = "imusarja tuplille"; },
         "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva."},
    };
    for (const Case& c : cases) {
        // Each case spoils its own copy of the opened state, so every case starts from the same
        // money and week.
        GameState s = state;
        c.spoil(s);
        RecordingDialogs d;
        ScriptedRandom r;
        EXPECT_FALSE(enterClass(s, c.kind, r, sound, d)) << c.what;
        EXPECT_EQ(d.messages, std::vector<std::string>{c.message}) << c.what;
        // A refusal charges nothing and takes no time: money stays 800, the week stays 2, and no
        // bracket is in play.
        EXPECT_EQ(s.money, 800) << c.what;
        EXPECT_EQ(s.calendar.week, 2) << c.what;
        EXPECT_FALSE(s.bracket.inPlay) << c.what;
    }
}

TEST(ClassEntryLimit, TheLimitTestsTheFigureBeforeItIsWorkedOutAgain) {
    // A Shelby has some 440 horsepower, but its figures still show 300 from an earlier set-up:
    // the historic class lets it in at its limit, and the bracket takes the real figure that the
    // entry then works out. (The other way round, a figure shown above the limit is refused
    // whatever the car really has; see the refusals above.)
    GameState state = careerWith("Picture91");
    // The modelled figure is what the entry works out; it must be above 300 for the test to show
    // that the stored 300 is what the limit check read.
    const int real = modelled(state).car.horsePower;
    ASSERT_GT(real, 300);
    state.money = 5000;
    state.car.horsePower = 300;
    ScriptedRandom random;
    for (int k = 0; k < 32; ++k) {
        random.push(0.0);
    }
    RecordingSound sound;
    RecordingDialogs dialogs;
    ASSERT_TRUE(enterClass(state, BracketKind::historic, random, sound, dialogs));
    EXPECT_TRUE(dialogs.messages.empty());
    // The bracket records the recomputed figure, not the 300 that passed the limit.
    EXPECT_EQ(state.bracket.entryHorsePower, real);
}

TEST(RaceClassInfo, TheHelpSaysTheClassesGiveNoPoints) {
    GameState state;
    RecordingSound sound;
    RecordingDialogs dialogs;
    // The info help plays its own sound cue and shows one fixed message, with no state needed.
    showClassInfo(state, sound, dialogs);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 2"});
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{
                  "Osakilpailut eivät tuo sinulle pisteitä. Maailma cup:in aukaisemiseksi on "
                  "sinun voitettava kaikki muut osakilpailut. Pelin läpi pääsemiseksi on kaikki "
                  "osakilpailut voitettava."});
}

}  // namespace
}  // namespace vimmari
