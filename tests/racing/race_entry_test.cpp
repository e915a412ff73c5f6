// The quarter-mile entry: its refusals, its draws in order, the sabotage.

#include "racing/race_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "racing/race_fixtures.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "tuning/performance.h"

namespace vimmari {
namespace {

using testing::car;
using testing::careerWith;
using testing::modelled;
using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::rFor;
using testing::ScriptedRandom;

// ---------------------------------------------------------------------------------------------
// The quarter-mile entry

// The draws of one entry, in the order it takes them; 0 where a draw is not made.
struct Draws {
    // The fields are listed in the order enter() queues them, and that order must match the order
    // enterQuarterMile draws in. With the defaults, no logo or sabotage draw is queued: five draws
    // in all.
    int backdrop = 1;       // 1..3
    int hare = 2;           // 1..15
    int sticker = 1;        // 1..2
    // Only set this alongside sticker 2. At 0, enter() queues nothing here, so a stray logo draw
    // would consume the player-marks value and shift every later draw by one.
    int logo = 0;           // 1..15, only after sticker 2
    int playerMarks = 1;    // 1..2, only without a locked differential
    int opponentMarks = 3;  // 1..4
    int sabotage = 0;       // 1..4, only with a sabotage pending
};

// The fixture holds one career on Picture1, a scripted random source, and recording sound and
// dialogs. A test can then enter the quarter-mile and check what was drawn, played, said and
// shown.
class QuarterMileEntry : public ::testing::Test {
protected:
    QuarterMileEntry() : state(careerWith("Picture1")) {}

    // Queues the draws, skipping those set to 0, and enters with no long race in front. It records
    // every screen the entry brings up, and afterwards requires the script to be used up exactly.
    EntryOutcome enter(const Draws& d = {}) {
        random.push(rFor(d.backdrop, 1, 3));
        random.push(rFor(d.hare, 1, 15));
        random.push(rFor(d.sticker, 1, 2));
        // A zero field means the entry is expected to make no such draw, so nothing is queued for
        // it.
        if (d.logo != 0) {
            random.push(rFor(d.logo, 1, 15));
        }
        if (d.playerMarks != 0) {
            random.push(rFor(d.playerMarks, 1, 2));
        }
        random.push(rFor(d.opponentMarks, 1, 4));
        if (d.sabotage != 0) {
            random.push(rFor(d.sabotage, 1, 4));
        }
        // The callback takes a snapshot at the moment the strip appears. Comparing it with the
        // final message count and lights flag shows the order of showing, messaging and starting
        // the lights.
        const EntryOutcome outcome =
            enterQuarterMile(state, random, sound, dialogs, false, [this](ScreenId id) {
                shown.push_back(id);
                messagesBeforeShown = dialogs.messages.size();
                lightsRunningWhenShown = state.strip.lightsRunning;
            });
        // Leftover draws mean the entry took a shorter path than the Draws described, for example
        // it skipped the player-marks draw.
        EXPECT_EQ(random.remaining(), 0u) << "draws left unused";
        return outcome;
    }

    bool soundCalled(const std::string& call) const {
        return std::find(sound.calls.begin(), sound.calls.end(), call) != sound.calls.end();
    }
    // When the call is absent this yields calls.size(). An ordering check therefore only means
    // something after soundCalled has confirmed both calls.
    std::ptrdiff_t soundIndex(const std::string& call) const {
        return std::find(sound.calls.begin(), sound.calls.end(), call) - sound.calls.begin();
    }

    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
    // Each screen id the entry asked to show, in order. It stays empty when the entry is refused.
    std::vector<ScreenId> shown;
    std::size_t messagesBeforeShown = 0;
    bool lightsRunningWhenShown = false;
};

TEST_F(QuarterMileEntry, AWholeEntryPreparesTheStrip) {
    state.league.division = "3";
    state.league.nextDivisionRival = {car("Picture19"), 260, 6.6};
    state.money = 4000;
    state.sponsorContribution = "250";
    state.sponsorSticker = 5;
    state.car.tyreLife = 5.7;
    state.adjustments.nitrousMixture = 2;
    // A deliberately wrong figure: the checks below use modelled(state), so they only pass if the
    // entry recomputes the car's figures rather than trusting the stored ones.
    state.car.horsePower = 9999;  // stale figures
    const GameState fresh = modelled(state);
    ASSERT_LT(fresh.car.horsePower, 100);  // a small 4-cylinder: the moped sound

    // Sticker 2 brings the logo draw 7, which ends up as opponentLogo. Player marks 2 lights only
    // the first player mark, and opponent marks 4 lights both opponent marks.
    ASSERT_EQ(enter({.backdrop = 2,
                     .hare = 1,
                     .sticker = 2,
                     .logo = 7,
                     .playerMarks = 2,
                     .opponentMarks = 4}),
              EntryOutcome::started);
    const StripRace& s = state.strip;
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_EQ(s.background, 3);  // 2 + 1 in division "3"
    EXPECT_TRUE(s.hare.visible);
    EXPECT_FALSE(s.hareRunOver);

    // The opponent waiting on the strip and the player's fresh figures.
    EXPECT_EQ(s.opponentBody, car("Picture19"));
    EXPECT_EQ(s.opponentHp, 260);
    EXPECT_DOUBLE_EQ(s.opponentRatio, 6.6);
    EXPECT_EQ(state.car.horsePower, fresh.car.horsePower);
    EXPECT_EQ(s.playerHp, fresh.car.horsePower);
    EXPECT_DOUBLE_EQ(s.playerRatio, fresh.car.gearRatio);
    EXPECT_DOUBLE_EQ(s.playerGrip, fresh.car.grip);
    EXPECT_EQ(s.strain, fresh.car.horsePower * 3);  // difficulty 2: the plain sum
    EXPECT_EQ(s.revStep, 1);
    EXPECT_EQ(s.nitrousPush, 40);
    EXPECT_EQ(s.sabotage, 0);

    // The career's side of it.
    EXPECT_EQ(state.money, 4250);
    EXPECT_DOUBLE_EQ(state.car.tyreLife, 4);

    // The start line.
    EXPECT_EQ(s.stripRevs, 1);
    EXPECT_EQ(s.currentGear, 1);
    EXPECT_EQ(s.lightTicks, 0);
    EXPECT_DOUBLE_EQ(s.playerSpeed, 1);
    EXPECT_DOUBLE_EQ(s.opponentSpeed, 1);
    EXPECT_TRUE(s.lightsRunning);
    EXPECT_FALSE(s.runRunning);
    EXPECT_TRUE(s.boardShown);
    EXPECT_EQ(s.lamps, (std::array<Lamp, 3>{Lamp::musta, Lamp::musta, Lamp::musta}));
    EXPECT_DOUBLE_EQ(s.player.top, 0);
    EXPECT_DOUBLE_EQ(s.player.left, 240);
    EXPECT_DOUBLE_EQ(s.opponent.top, 0);
    EXPECT_DOUBLE_EQ(s.opponent.left, 1560);

    EXPECT_DOUBLE_EQ(s.player.width, kBodyWidth);
    EXPECT_DOUBLE_EQ(s.player.height, kBodyHeight);
    EXPECT_DOUBLE_EQ(s.opponent.width, kBodyWidth);
    EXPECT_DOUBLE_EQ(s.opponent.height, kBodyHeight);

    // Stickers at 27 % of the body's width and 60 % of its height.
    EXPECT_TRUE(s.opponentSticker.visible);
    EXPECT_EQ(s.opponentLogo, 7);
    // The body is 600 wide, so 27 % is 162, and 60 % of the height comes to 720. The tolerance of
    // 1 allows for rounding.
    EXPECT_NEAR(s.opponentSticker.left, 1560 + 162, 1);
    EXPECT_NEAR(s.opponentSticker.top, 720, 1);
    EXPECT_TRUE(s.playerSticker.visible);
    EXPECT_NEAR(s.playerSticker.left, 240 + 162, 1);
    EXPECT_NEAR(s.playerSticker.top, 720, 1);

    // Tyre marks: player draw 2 shows raita1 only, front drive at 500; the opponent's both, 90
    // wide for 260 hp; the second mark of each car by the body's right edge.
    EXPECT_TRUE(s.tyreMarks[0].visible);
    EXPECT_FALSE(s.tyreMarks[1].visible);
    EXPECT_DOUBLE_EQ(s.tyreMarks[0].top, 500);
    EXPECT_DOUBLE_EQ(s.tyreMarks[1].top, 500);
    EXPECT_TRUE(s.tyreMarks[2].visible);
    EXPECT_TRUE(s.tyreMarks[3].visible);
    EXPECT_DOUBLE_EQ(s.tyreMarks[2].width, 90);
    EXPECT_DOUBLE_EQ(s.tyreMarks[3].width, 90);
    // Opponent: 1560 + 600 − (90 + 25) = 2045. The second mark sits 25 in from the body's right
    // edge.
    EXPECT_DOUBLE_EQ(s.tyreMarks[3].left, 1560 + 600 - (90 + 25));
    EXPECT_DOUBLE_EQ(s.tyreMarks[1].width, 60);
    // The player's second mark keeps its width of 60 even though it is hidden; only its left is
    // placed.
    EXPECT_DOUBLE_EQ(s.tyreMarks[1].left, 240 + 600 - (60 + 25));
    for (const Box& mark : s.tyreMarks) {
        EXPECT_DOUBLE_EQ(mark.height, 0);
    }

    // The hub's click first, then the engine at the idle pitch; no turbo loop.
    ASSERT_FALSE(sound.calls.empty());
    // Refusals play the same click and nothing more (see QuarterMileRefusal), so it comes before
    // any check.
    EXPECT_EQ(sound.calls.front(), "play menu 1");
    EXPECT_TRUE(soundCalled("load race 10 äänet/mopo.wav"));
    EXPECT_TRUE(soundCalled("frequency race 10 11900"));
    EXPECT_TRUE(soundCalled("loop race 10"));
    EXPECT_LT(soundIndex("load race 10 äänet/mopo.wav"), soundIndex("loop race 10"));
    // Channel 9 is left silent because this car has no turbo.
    EXPECT_FALSE(soundCalled("loop race 9"));
}

TEST_F(QuarterMileEntry, WithEffectsOffNothingIsHeard) {
    state.sound.effects = false;
    // A turbo is fitted to show that even its loop stays silent with effects off.
    state.car.parts.turbo = "Garret 1";
    ASSERT_EQ(enter(), EntryOutcome::started);
    EXPECT_TRUE(sound.calls.empty());

    GameState noCar = careerWith("Picture1");
    noCar.sound.effects = false;
    noCar.car.ownedCar = nullptr;
    // With effects off, even the refusal's click is not played.
    EXPECT_EQ(enterQuarterMile(noCar, random, sound, dialogs), EntryOutcome::refused);
    EXPECT_TRUE(sound.calls.empty());
}

struct RefusalCase {
    const char* name;
    std::function<void(GameState&)> setUp;
    // Passed as enterQuarterMile's fifth argument: a long race in front makes the entry busy.
    bool longRaceShown;
    EntryOutcome outcome;
    std::vector<std::string> messages;
};

// The pairs of failures fix the order of the checks: empty tank first, then no car, then a race
// already running or a long race in front (busy, with no message), then the engine test. Every
// refusal must leave the career untouched and make no draw.
TEST(QuarterMileRefusal, InOrderAndWithoutChanges) {
    const auto emptyTank = [](GameState& s) { s.fuelLevel = kEmptyTank; };
    const auto noCar = [](GameState& s) { s.car.ownedCar = nullptr; };
    const auto racing = [](GameState& s) { s.strip.lightsRunning = true; };
    const auto noEngine = [](GameState& s) { s.car.parts.engineCode.clear(); };
    const std::string fuel = "Ei sinulla ole bensaa osallistua kisoihin!!";
    const std::string none = "Sinulla ei ole autoa...";
    const RefusalCase cases[] = {
        {"empty tank", emptyTank, false, EntryOutcome::refused, {fuel}},
        {"empty tank before the car tests",
         [&](GameState& s) { emptyTank(s), noEngine(s); },
         false,
         EntryOutcome::refused,
         {fuel}},
        {"empty tank before no car",
         [&](GameState& s) { emptyTank(s), noCar(s); },
         false,
         EntryOutcome::refused,
         {fuel}},
        {"no car", noCar, false, EntryOutcome::refused, {none}},
        {"no car before the running race",
         [&](GameState& s) { noCar(s), racing(s); },
         false,
         EntryOutcome::refused,
         {none}},
        {"lights running", racing, false, EntryOutcome::busy, {}},
        {"run running",
         [](GameState& s) { s.strip.runRunning = true; },
         false,
         EntryOutcome::busy,
         {}},
        {"long race in front", [](GameState&) {}, true, EntryOutcome::busy, {}},
        {"running race before the car tests",
         [&](GameState& s) { racing(s), noEngine(s); },
         false,
         EntryOutcome::busy,
         {}},
        {"car test", noEngine, false, EntryOutcome::refused, {"Sinulla ei ole moottoria.."}},
    };
    for (const RefusalCase& c : cases) {
        GameState state = careerWith("Picture1");
        state.money = 4000;
        state.sponsorContribution = "300";
        state.car.tyreLife = 6;
        // Values the entry would change, such as the sponsor money, tyre life, the sabotage flags
        // and the backdrop. If any of them still holds afterwards, the refusal happened before any
        // preparation.
        state.sabotagePending = true;
        state.sabotageButtonEnabled = false;
        state.strip.background = 5;
        c.setUp(state);
        ScriptedRandom random;  // any draw would throw
        RecordingSound sound;
        RecordingDialogs dialogs;
        EntryOutcome outcome{};
        EXPECT_NO_THROW(outcome = enterQuarterMile(state, random, sound, dialogs, c.longRaceShown))
            << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(dialogs.messages, c.messages) << c.name;
        // Each refusal still plays the hub's click, and nothing else.
        EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"}) << c.name;
        EXPECT_EQ(state.money, 4000) << c.name;
        EXPECT_DOUBLE_EQ(state.car.tyreLife, 6) << c.name;
        EXPECT_TRUE(state.sabotagePending) << c.name;
        EXPECT_FALSE(state.sabotageButtonEnabled) << c.name;
        EXPECT_EQ(state.strip.background, 5) << c.name;
    }
}

// The empty-tank refusal trips at kEmptyTank, but not one twip below it.
TEST_F(QuarterMileEntry, ATankJustShortOfEmptyStillRaces) {
    state.fuelLevel = kEmptyTank - 1;
    EXPECT_EQ(enter(), EntryOutcome::started);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(QuarterMileEntry, BackdropByDivision) {
    struct Case {
        const char* division;
        int draw;
        int background;
    };
    // Each division adds an offset to the 1..3 draw: 0 for "5", 1 for "4" and "3", 2 for "2", 3
    // for "1" and "Funny", 4 for "TopFuel". TopFuel with draw 3 gives 7, which is held at 6.
    const Case cases[] = {
        {"5", 1, 1},     {"5", 3, 3},       {"4", 1, 2},       {"3", 3, 4},
        {"2", 1, 3},     {"2", 3, 5},       {"1", 2, 5},       {"1", 3, 6},
        {"Funny", 1, 4}, {"TopFuel", 1, 5}, {"TopFuel", 3, 6},  // level 7 is still the sixth
                                                                // backdrop
    };
    for (const Case& c : cases) {
        state.league.division = c.division;
        ASSERT_EQ(enter({.backdrop = c.draw}), EntryOutcome::started);
        EXPECT_EQ(state.strip.background, c.background) << c.division << " " << c.draw;
        // Without this reset, the next entry would find the lights running and return busy.
        state.strip.lightsRunning = false;  // the race is over before the next entry
    }
}

// A hare draw of 15 hides the hare. A draw of 1 shows it again and clears the run-over flag
// carried from the last race.
TEST_F(QuarterMileEntry, HareOnlyOnOne) {
    ASSERT_EQ(enter({.hare = 15}), EntryOutcome::started);
    EXPECT_FALSE(state.strip.hare.visible);

    state.strip.lightsRunning = false;
    state.strip.hareRunOver = true;  // run over in the last race
    ASSERT_EQ(enter({.hare = 1}), EntryOutcome::started);
    EXPECT_TRUE(state.strip.hare.visible);
    EXPECT_FALSE(state.strip.hareRunOver);
}

// Sticker draw 1 hides the opponent's sticker, and a sponsorSticker of 0 hides the player's. Both
// were set beforehand, so the entry has to hide them actively.
TEST_F(QuarterMileEntry, OpponentWithoutStickerAndPlayerWithoutSponsor) {
    state.strip.opponentSticker.visible = true;  // left from the last race
    state.strip.playerSticker.visible = true;
    state.sponsorSticker = 0;
    ASSERT_EQ(enter({.sticker = 1}), EntryOutcome::started);
    EXPECT_FALSE(state.strip.opponentSticker.visible);
    EXPECT_FALSE(state.strip.playerSticker.visible);
}

TEST_F(QuarterMileEntry, OpponentMarkWidthByItsHorsepower) {
    // The width changes exactly at 110, 250 and 400 hp: below 110 it is 60, from 110 it is 75,
    // from 250 it is 90, and from 400 it is 100.
    const std::pair<int, double> cases[] = {{109, 60}, {110, 75}, {249, 75},
                                            {250, 90}, {399, 90}, {400, 100}};
    for (const auto& [hp, width] : cases) {
        state.league.nextDivisionRival.horsePower = hp;
        ASSERT_EQ(enter(), EntryOutcome::started);
        const StripRace& s = state.strip;
        EXPECT_DOUBLE_EQ(s.tyreMarks[2].width, width) << hp;
        EXPECT_DOUBLE_EQ(s.tyreMarks[3].width, width) << hp;
        EXPECT_DOUBLE_EQ(s.tyreMarks[3].left, 1560 + 600 - (width + 25)) << hp;
        state.strip.lightsRunning = false;
    }
}

TEST(QuarterMileMarks, ShownByDriveDifferentialAndDraws) {
    struct Case {
        const char* name;
        const char* picture;
        bool locked;
        int playerDraw;  // 0: not drawn
        int opponentDraw;
        std::array<bool, 4> shown;
        double playerTop;
    };
    // Player draw 1 shows only the second mark and draw 2 only the first. With lukko done, no
    // player draw is made and both show. Opponent draw 1 shows only the fourth mark, draw 2 only
    // the third, and 3 or 4 show both. The marks' top is 500 for Picture1 and 120 for Picture18.
    const Case cases[] = {
        {"front drive, draw 1", "Picture1", false, 1, 3, {false, true, true, true}, 500},
        {"front drive, draw 2", "Picture1", false, 2, 3, {true, false, true, true}, 500},
        {"rear drive, draw 1", "Picture18", false, 1, 4, {false, true, true, true}, 120},
        {"locked differential", "Picture18", true, 0, 3, {true, true, true, true}, 120},
        {"opponent draw 1", "Picture1", false, 2, 1, {true, false, false, true}, 500},
        {"opponent draw 2", "Picture1", false, 2, 2, {true, false, true, false}, 500},
    };
    for (const Case& c : cases) {
        GameState state = careerWith(c.picture);
        state.machining.lukko.done = c.locked;
        // Each mark left from the last race the other way round.
        for (std::size_t i = 0; i < 4; ++i) {
            // Each mark starts out inverted, so a pass proves the entry set every flag rather than
            // leaving it as it was.
            state.strip.tyreMarks[i].visible = !c.shown[i];
        }
        // Backdrop, hare, and sticker 1, which makes no logo draw, followed by the marks draws.
        ScriptedRandom random{rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2)};
        if (c.playerDraw != 0) {
            random.push(rFor(c.playerDraw, 1, 2));
        }
        random.push(rFor(c.opponentDraw, 1, 4));
        RecordingSound sound;
        RecordingDialogs dialogs;
        ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started) << c.name;
        EXPECT_EQ(random.remaining(), 0u) << c.name;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(state.strip.tyreMarks[i].visible, c.shown[i]) << c.name << " raita" << i + 1;
        }
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[0].top, c.playerTop) << c.name;
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[1].top, c.playerTop) << c.name;
    }
}

// Only the opponent's marks are sized by horsepower; the player's are as wide as the tyres the
// parts shop fitted (60 for stock tyres, 90 for 225 slicks) and the entry leaves them so.
TEST(QuarterMileMarks, PlayerMarksKeepTheTyresWidth) {
    struct Case {
        const char* picture;
        const char* tyres;
        double width;
    };
    const Case cases[] = {{"Picture91", "vakio kumet", 60}, {"Picture1", "225 Slicksikumet", 90}};
    for (const Case& c : cases) {
        GameState state = careerWith(c.picture);
        state.car.parts.tyres = c.tyres;
        // The marks are preset to the tyres' width. The entry must keep that width and place the
        // second mark by it.
        state.strip.tyreMarks[0].width = c.width;
        state.strip.tyreMarks[1].width = c.width;
        ScriptedRandom random{rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2), rFor(1, 1, 2),
                              rFor(3, 1, 4)};
        RecordingSound sound;
        RecordingDialogs dialogs;
        ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started);
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[0].width, c.width) << c.picture;
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[1].width, c.width) << c.picture;
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[1].left, 240 + 600 - (c.width + 25)) << c.picture;
    }
}

TEST_F(QuarterMileEntry, NitrousPushByMixture) {
    // Mixtures 0 to 3 give pushes of 10, 25, 40 and 60. Mixture 2, which
    // AWholeEntryPreparesTheStrip uses, gives 40.
    const int pushes[] = {10, 25, 40, 60};
    for (int mixture = 0; mixture < 4; ++mixture) {
        state.adjustments.nitrousMixture = mixture;
        ASSERT_EQ(enter(), EntryOutcome::started);
        EXPECT_EQ(state.strip.nitrousPush, pushes[mixture]) << mixture;
        state.strip.lightsRunning = false;
    }
}

// The rev step is 1 up to 200 hp, 2 up to 600 hp and 3 above that. Doing all four head jobs adds
// one more, giving 2 on the small car and 4 at 601 hp. Three of the four add nothing.
TEST(QuarterMileRevStep, ByHorsepowerAndTheHeadWork) {
    const auto allFour = [](GameState& s) {
        s.machining.laskettu.done = s.machining.avarrettu.done = true;
        s.machining.venttiilit.done = s.machining.vauhtipyörä.done = true;
    };
    // Tunings of the Shelby that the performance model puts exactly on the limits.
    const auto shelby = [](const char* engine, const char* turbo, int ignition, int rear,
                           int front) {
        // The returned setup replaces the whole state with a fresh Picture91 career, discarding
        // the Picture1 career made in the loop.
        return [=](GameState& s) {
            s = careerWith("Picture91");
            s.car.parts.engineCode = engine;
            s.car.parts.cylinderHead = "vakio kansi";
            s.car.parts.turbo = turbo;
            s.adjustments.ignitionTiming = ignition;
            s.adjustments.rearTyrePressure = rear;
            s.adjustments.frontTyrePressure = front;
        };
    };
    struct Case {
        const char* name;
        std::function<void(GameState&)> setUp;
        // An hp of 0 skips the model check. Those cases rely on the head work alone.
        int hp;  // what the model gives, checked first
        int revStep;
    };
    const Case cases[] = {
        {"200 hp", shelby("2.5v-6", "", -3, 0, 3), 200, 1},
        {"201 hp", shelby("2.5v-6", "", -3, 0, 2), 201, 2},
        {"600 hp", shelby("7.0v-10", "Kisa TwinTurbo", -6, 3, 6), 600, 2},
        {"601 hp", shelby("7.0v-10", "Kisa TwinTurbo", -6, 2, 7), 601, 3},
        {"small car, all four head jobs", allFour, 0, 2},
        {"small car, three of them",
         [&](GameState& s) {
             allFour(s);
             s.machining.vauhtipyörä.done = false;
         },
         0, 1},
        {"601 hp and all four",
         [&](GameState& s) {
             // Order matters: the Shelby setup replaces the state, so the head jobs have to be
             // applied after it.
             shelby("7.0v-10", "Kisa TwinTurbo", -6, 2, 7)(s);
             allFour(s);
         },
         0, 4},
    };
    for (const Case& c : cases) {
        GameState state = careerWith("Picture1");
        c.setUp(state);
        // The horsepower is checked first, so a shift in the performance model shows up as a wrong
        // hp rather than a wrong rev step.
        if (c.hp != 0) {
            ASSERT_EQ(modelled(state).car.horsePower, c.hp) << c.name;
        }
        ScriptedRandom random{rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2), rFor(1, 1, 2),
                              rFor(3, 1, 4)};
        RecordingSound sound;
        RecordingDialogs dialogs;
        ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started) << c.name;
        EXPECT_EQ(state.strip.revStep, c.revStep) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Sabotage

class Sabotage : public QuarterMileEntry {
protected:
    // The rival has 125 hp. The sabotage is pending but its button is disabled, so the entry is
    // seen re-enabling it.
    Sabotage() {
        state.money = 4000;
        state.league.divisionPoints = 4;
        state.league.nextDivisionRival = {car("Picture8"), 125, 3.5};
        state.sabotagePending = true;
        state.sabotageButtonEnabled = false;
    }

    // Every sabotage draw cuts the opponent to 30 % of 125, which is 37. It also takes 0.2 off the
    // player's ratio, sets the strip's sabotage to 50 and re-enables the button.
    void expectOpponentWeakened(double ratio) {
        EXPECT_EQ(state.strip.opponentHp, 37);  // Int(125 x 0.3)
        EXPECT_NEAR(state.strip.playerRatio, ratio - 0.2, 1e-9);
        EXPECT_EQ(state.strip.sabotage, 50);
        EXPECT_TRUE(state.sabotageButtonEnabled);
        // The marks were drawn for the opponent before the sabotage: 125 hp.
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[3].width, 75);
    }
};

TEST_F(Sabotage, CaughtCostsMoneyPointsAndTheEngine) {
    const GameState fresh = modelled(state);
    // Sabotage draw 1 means caught: a 2000 fine leaves 2000 of the 4000, the engine code is
    // cleared and the division points go to 0, on top of the weakening.
    ASSERT_EQ(enter({.sabotage = 1}), EntryOutcome::started);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Jäit sabotoinnista kiinni. Menetit edelliset "
                                       "pisteesi, ja tämän kisan jälkeen moottorisi.Lisäksi "
                                       "sait 2000 mk sakot!!"});
    EXPECT_EQ(state.money, 2000);
    EXPECT_EQ(state.car.parts.engineCode, "");
    EXPECT_EQ(state.league.divisionPoints, 0);
    // The race still runs, on the horsepower set before the engine went.
    EXPECT_TRUE(state.strip.lightsRunning);
    EXPECT_EQ(state.strip.playerHp, fresh.car.horsePower);
    expectOpponentWeakened(fresh.car.gearRatio);
}

// The strip is in front before the sabotage is drawn, so that being caught is told over the race
// it spoils; the strip shows before its lights are set going.
TEST_F(Sabotage, TheStripShowsBeforeTheCaughtMessage) {
    ASSERT_EQ(enter({.sabotage = 1}), EntryOutcome::started);
    // The strip is asked for exactly once. At that moment there are no messages yet and the lights
    // are not yet running.
    EXPECT_EQ(shown, std::vector<ScreenId>{ScreenId::strip});
    EXPECT_EQ(messagesBeforeShown, 0u);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_FALSE(lightsRunningWhenShown);
}

TEST_F(QuarterMileEntry, RefusedEntriesShowNoStrip) {
    state.fuelLevel = kEmptyTank;
    // A refusal never calls the show callback.
    EXPECT_EQ(enterQuarterMile(state, random, sound, dialogs, false,
                               [this](ScreenId id) { shown.push_back(id); }),
              EntryOutcome::refused);
    EXPECT_TRUE(shown.empty());
}

// The revving bang waits for eight idle light ticks, counted by the strip itself and reset only
// by the throttle: a new race does not reset the count.
TEST_F(QuarterMileEntry, TheIdleCountOutlivesTheEntry) {
    state.strip.idleTicks = 9;
    ASSERT_EQ(enter(), EntryOutcome::started);
    // The entry leaves a count of 9 as it found it.
    EXPECT_EQ(state.strip.idleTicks, 9);
}

TEST_F(Sabotage, NotCaughtWeakensTheOpponentAlone) {
    // The flags and the lights are restored for each draw, since every entry uses them up.
    for (int draw = 2; draw <= 4; ++draw) {
        state.strip.lightsRunning = false;
        state.sabotagePending = true;
        state.sabotageButtonEnabled = false;
        // The ratio is read before entering, because a later modelled() call could include changes
        // the entry made.
        const double ratio = modelled(state).car.gearRatio;
        ASSERT_EQ(enter({.sabotage = draw}), EntryOutcome::started);
        EXPECT_TRUE(dialogs.messages.empty()) << draw;
        EXPECT_EQ(state.money, 4000) << draw;
        // Draws 2 to 4 leave Picture1's stock engine in place.
        EXPECT_EQ(state.car.parts.engineCode, "1.3s-4") << draw;
        EXPECT_EQ(state.league.divisionPoints, 4) << draw;
        expectOpponentWeakened(ratio);
    }
}

TEST_F(QuarterMileEntry, NoSabotagePendingDrawsNothing) {
    state.sabotagePending = false;
    // A nonzero leftover from the last race: the entry must reset it to 0 even though it makes no
    // sabotage draw.
    state.strip.sabotage = 2050;  // the last race's
    state.league.nextDivisionRival.horsePower = 125;
    ASSERT_EQ(enter(), EntryOutcome::started);  // no sabotage draw scripted
    EXPECT_EQ(state.strip.sabotage, 0);
    EXPECT_EQ(state.strip.opponentHp, 125);
    // The player's ratio is the model's own, without the 0.2 a sabotage takes off.
    EXPECT_NEAR(state.strip.playerRatio, modelled(state).car.gearRatio, 1e-9);
}

}  // namespace
}  // namespace vimmari
