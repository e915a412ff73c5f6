// The long race's entry from the hub: its refusals in order, the race it sets up, and the strain.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "racing/long_race.h"
#include "racing/race_fixtures.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::car;
using testing::careerWith;
using testing::RecordingDialogs;
using testing::rFor;
using testing::ScriptedRandom;

// The fixture starts from a career with the Picture1 car, in week 3 of month 6 of 1985, with 1000
// in cash. The opponent of the next series race is already drawn, so the entry's only draws are
// for the sticker.
class LongRaceEntryTest : public ::testing::Test {
protected:
    LongRaceEntryTest() : state(careerWith("Picture1")) {
        state.teamName = "Testitalli";
        state.calendar = {1985, 6, 3};
        state.money = 1000;
        // The contribution is text. The started race expects 1150 in cash, so only 150 of "150.7"
        // is paid.
        state.sponsorContribution = "150.7";
        // The entry copies this body, 77 hp and 4.3 pull into the race as its opponent.
        state.series.nextSeriesRival = {car("Picture4"), 77, 4.3};
    }

    // enter() forwards the fixture's state, random and dialogs, and it records each screen the
    // entry asks to show, so a test can check that a refusal shows none.
    LongRaceEntry enter(bool screenShown = false) {
        return enterLongRace(state, random, dialogs, screenShown,
                             [this](ScreenId id) { shown.push_back(id); });
    }

    GameState state;
    ScriptedRandom random;
    RecordingDialogs dialogs;
    std::vector<ScreenId> shown;
};

// A refusal tells why and changes nothing: no weeks pass, no sponsor money comes, no screen.
TEST_F(LongRaceEntryTest, RefusalsComeInTheirOrder) {
    // Each case gives a label, a change to a valid career, the outcome it expects and the single
    // message it expects.
    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
        LongRaceEntry outcome;
        const char* message;  // empty: none
    };
    // Each case breaks more than one rule, and the expected outcome belongs to the check that
    // comes first. No car beats a running race and an empty tank; a running race beats an empty
    // tank, with no message; an empty tank beats a missing engine.
    const Case cases[] = {
        // No car comes before everything, even a race still running.
        {"no car, empty tank, a race on",
         [](GameState& s) {
             s.car.ownedCar = nullptr;
             s.fuelLevel = kEmptyTank;
             s.longRace.runRunning = true;
         },
         LongRaceEntry::refused, "Sinulla ei ole autoa..."},
        {"a race still running", [](GameState& s) { s.longRace.lightsRunning = true; },
         LongRaceEntry::showAgain, ""},
        {"running, with an empty tank",
         [](GameState& s) {
             s.longRace.runRunning = true;
             s.fuelLevel = kEmptyTank;
         },
         LongRaceEntry::showAgain, ""},
        {"an empty tank before the car's tests",
         [](GameState& s) {
             s.fuelLevel = kEmptyTank;
             s.car.parts.engineCode.clear();
         },
         LongRaceEntry::refused, "Ei sinulla ole bensaa osallistua kisoihin!!"},
        {"no engine", [](GameState& s) { s.car.parts.engineCode.clear(); }, LongRaceEntry::refused,
         "Sinulla ei ole moottoria.."},
        {"a Top Fuel car",
         [](GameState& s) {
             // Only the car, its machining and the rear-axle flag are taken from a Top Fuel
             // career, so the rest of the valid base stays as it was.
             const GameState topFuel = careerWith("Picture36");
             s.car = topFuel.car;
             s.machining = topFuel.machining;
             s.rearAxleChoiceEnabled = topFuel.rearAxleChoiceEnabled;
         },
         LongRaceEntry::refused,
         "Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa"},
    };
    for (const Case& c : cases) {
        // The base is rebuilt for every case instead of taken from the fixture, so a change made
        // by one case cannot carry into the next.
        GameState before = careerWith("Picture1");
        before.calendar = {1985, 6, 3};
        before.money = 1000;
        before.sponsorContribution = "150.7";
        c.change(before);
        // `before` is kept so that the lamp ticks after the entry can be compared with the ticks
        // it started with.
        state = before;
        dialogs.messages.clear();
        shown.clear();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(enter(), c.outcome);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
        }
        EXPECT_TRUE(shown.empty());
        // The week, the money and the lamp ticks show that a refusal neither passes time, pays the
        // sponsor nor resets the race.
        EXPECT_EQ(state.calendar.week, 3);
        EXPECT_EQ(state.money, 1000);
        EXPECT_EQ(state.longRace.lightTicks, before.longRace.lightTicks);
    }
}

// With the race screen already in front, the entry returns alreadyShown. No message is shown, no
// screen is asked for and no week passes.
TEST_F(LongRaceEntryTest, WithTheScreenInFrontTheEntryEndsSilently) {
    EXPECT_EQ(enter(true), LongRaceEntry::alreadyShown);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(state.calendar.week, 3);
}

// Every figure of the last race goes; only the records stay.
TEST_F(LongRaceEntryTest, TheEntrySetsUpTheWholeRace) {
    // Every field gets a value that differs from its start value, so the reset of each field can
    // be seen. The records are the one exception.
    LongRace& r = state.longRace;
    r.lightTicks = 9;
    r.lamps = {Lamp::vihree, Lamp::vihree, Lamp::vihree};
    r.lampsShown = false;
    r.boardTop = Exact::of(-57.3);
    r.boardAd = 7;
    r.matka = -4;
    r.player = {1200, 555};
    r.opponent = {30, Exact::of(9000.25)};
    r.frame = 6;
    r.abortShown = true;
    r.resultShown = true;
    r.problems = {"Nokka-akseli"};
    r.huippunopeus = 140;
    r.loppuaika = 300;
    r.timesUnknown = true;
    r.reaction = 1.3;
    r.prize = 800;
    r.caption = "Hävisit kilpailun!";
    r.captionColour = CaptionColour::red;
    r.nitrousLeft = 100;
    r.nitrousShown = true;
    r.steer = 22;
    r.vauhti1 = Exact::of(300.5);
    r.vauhti2 = 250;
    r.pressArticle = "vanha";
    r.records = {310, 160};
    state.strip.quarterMileTime = 14.3;
    state.strip.elapsedTicks = 20;
    state.strip.topSpeed = 130;
    state.strip.prize = 300;
    state.adjustments.nitrousMixture = 2;
    state.adjustments.animationSetting = 3;  // 150 ms
    state.sponsorSticker = 4;

    // Drawing 2 of 1..2 gives the opponent a sticker, and that takes a second draw, 11 of 1..15,
    // for the logo. Drawing 1 takes no second draw, as the next test shows.
    random.push(rFor(2, 1, 2));
    random.push(rFor(11, 1, 15));
    ASSERT_EQ(enter(), LongRaceEntry::started);
    // Nothing is left of the script, so the entry took exactly these two draws.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(shown, std::vector<ScreenId>{ScreenId::longRace});

    // Two weeks pass, the sponsor pays.
    EXPECT_EQ(state.calendar.week, 1);
    // Week 3 plus two weeks comes out as week 1 of month 7, so the calendar goes to the next month
    // after week 4.
    EXPECT_EQ(state.calendar.month, 7);
    EXPECT_EQ(state.money, 1150);
    // The strip's last time, ticks, top speed and prize are cleared by this entry too.
    EXPECT_EQ(state.strip.quarterMileTime, 0);
    EXPECT_EQ(state.strip.elapsedTicks, 0);
    EXPECT_EQ(state.strip.topSpeed, 0);
    EXPECT_EQ(state.strip.prize, 0);

    EXPECT_EQ(r.lightTicks, 0);
    EXPECT_EQ(r.lamps, (std::array<Lamp, 3>{Lamp::musta, Lamp::musta, Lamp::musta}));
    EXPECT_TRUE(r.lampsShown);
    // Any leftover board position, here -57.3, is replaced by the start value 1200.
    EXPECT_EQ(r.boardTop, 1200);
    EXPECT_EQ(r.boardAd, 0);
    EXPECT_EQ(r.matka, 1000);
    // Both cars start on the same row, 360 down, and 1200 apart across.
    EXPECT_EQ(r.player.left, 360);
    EXPECT_EQ(r.player.top, 360);
    EXPECT_EQ(r.opponent.left, 1560);
    EXPECT_EQ(r.opponent.top, 360);
    EXPECT_EQ(r.frame, 1);
    EXPECT_FALSE(r.abortShown);
    EXPECT_FALSE(r.resultShown);
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(r.huippunopeus, 0);
    EXPECT_EQ(r.loppuaika, 0);
    EXPECT_FALSE(r.timesUnknown);
    EXPECT_DOUBLE_EQ(r.reaction, 0);
    EXPECT_EQ(r.prize, 0);
    EXPECT_EQ(r.caption, "Kumpi voittaa kilpailun??");
    EXPECT_EQ(r.captionColour, CaptionColour::plain);
    // 900 nitrous is left at the start. A push of 40 follows from mixture 2, as the mixture table
    // further down shows.
    EXPECT_EQ(r.nitrousLeft, 900);
    EXPECT_FALSE(r.nitrousShown);
    EXPECT_EQ(r.nitrousPush, 40);
    EXPECT_EQ(r.steer, 0);
    EXPECT_EQ(r.vauhti1, 0);
    EXPECT_EQ(r.vauhti2, 0);
    EXPECT_TRUE(r.pressArticle.empty());
    // The record time and speed survive the reset.
    EXPECT_EQ(r.records.recordTime, 310);
    EXPECT_EQ(r.records.recordSpeed, 160);

    // The two cars: the player's figures from the performance model, the opponent waiting from
    // the last draw.
    EXPECT_EQ(r.hp, state.car.horsePower);
    EXPECT_GT(r.hp, 0);
    EXPECT_DOUBLE_EQ(r.playerPull, state.car.gearRatio);
    EXPECT_EQ(r.opponentBody, car("Picture4"));
    EXPECT_EQ(r.hp2, 77);
    EXPECT_DOUBLE_EQ(r.opponentPull, 4.3);
    // The strain comes from longRaceStrain, which its own test weighs case by case.
    EXPECT_EQ(r.strain, longRaceStrain(state));
    // 1200 kg divided by 100 gives 12 off the base of 40.
    EXPECT_EQ(r.steerRate, 40 - 12);  // 1200 kg

    // The stickers: logo 11 on the opponent, the sponsor's on the player, each 0.27 of the car's
    // width in (a car 420 wide in the middle of its 570) and 0.6 of its length down, at the
    // strip's 280 x 186 for a 600-wide car made 420 wide.
    EXPECT_EQ(r.opponentLogo, 11);
    EXPECT_TRUE(r.opponentSticker.visible);
    // A car 420 wide centred in 570 starts 75 in, so the sticker sits at 75 + 113.4 = 188.4, and
    // 0.6 of 840 is 504 down. The strip's 280 x 186, scaled by 420/600 = 0.7, gives 196 x 130.2.
    EXPECT_DOUBLE_EQ(r.opponentSticker.left, 75 + 0.27 * 420);
    EXPECT_DOUBLE_EQ(r.opponentSticker.top, 0.6 * 840);
    EXPECT_DOUBLE_EQ(r.opponentSticker.width, 196);
    EXPECT_DOUBLE_EQ(r.opponentSticker.height, 130.2);
    EXPECT_TRUE(r.playerSticker.visible);
    EXPECT_DOUBLE_EQ(r.playerSticker.left, 75 + 0.27 * 420);

    // The lamps wait at 600 + 10 x 150 ms; the run has not started.
    EXPECT_TRUE(r.lightsRunning);
    EXPECT_FALSE(r.runRunning);
    // Animation setting 3 steps at 150 ms, so the lamps wait 600 + 10 × 150 = 2100 ms.
    EXPECT_EQ(r.lightInterval, 2100);
}

// A draw of 1 hides the opponent's sticker even though it was left visible. With sponsor sticker
// 0, the player gets none either.
TEST_F(LongRaceEntryTest, NoStickerOnOneAndNoneForThePlayerWithoutASponsor) {
    state.sponsorSticker = 0;
    state.longRace.opponentSticker.visible = true;
    random.push(rFor(1, 1, 2));
    ASSERT_EQ(enter(), LongRaceEntry::started);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_FALSE(state.longRace.opponentSticker.visible);
    EXPECT_FALSE(state.longRace.playerSticker.visible);
}

// Each lamp interval is 600 plus ten steps of its setting: 1, 11, 40 and 400 ms for settings 0, 1,
// 2 and 4. The mixtures 0 to 3 push 10, 25, 40 and 60.
TEST_F(LongRaceEntryTest, TheNitrousPushAndTheLampsIntervalFollowTheAdjustments) {
    struct Case {
        int mixture;
        int animation;
        int push;
        int interval;
    };
    for (const Case c :
         {Case{0, 0, 10, 610}, Case{1, 1, 25, 710}, Case{2, 2, 40, 1000}, Case{3, 4, 60, 4600}}) {
        // A started race leaves its lights running, and a running race would turn the next entry
        // into showAgain, so the race is reset in each round.
        state.longRace = {};
        state.fuelLevel = 0;
        state.adjustments.nitrousMixture = c.mixture;
        state.adjustments.animationSetting = c.animation;
        random.push(rFor(1, 1, 2));
        ASSERT_EQ(enter(), LongRaceEntry::started);
        EXPECT_EQ(state.longRace.nitrousPush, c.push) << c.mixture;
        EXPECT_EQ(state.longRace.lightInterval, c.interval) << c.animation;
    }
}

// 40 less a hundredth of the weight: a car of 4000 kg or more steers not at all.
TEST_F(LongRaceEntryTest, TheSteeringRateFallsWithTheWeight) {
    // Integer division of the weight: 1299 gives 12, so the rate is 28. The rate is not floored,
    // so 4500 kg gives -5.
    struct Case {
        int weight;
        int rate;
    };
    for (const Case c : {Case{300, 37}, Case{1000, 30}, Case{1299, 28}, Case{3999, 1},
                         Case{4000, 0}, Case{4500, -5}}) {
        state.longRace = {};
        state.car.carWeight = c.weight;
        random.push(rFor(1, 1, 2));
        ASSERT_EQ(enter(), LongRaceEntry::started);
        EXPECT_EQ(state.longRace.steerRate, c.rate) << c.weight;
    }
}

// One strain case: the horsepower, any further change to the career, and the strain it should come
// to.
struct StrainCase {
    const char* name;
    int hp;
    std::function<void(GameState&)> change;
    int strain;
};

// The long race weighs the same work as the strip but by its own amounts, and knows neither the
// boost above 1.5 bar nor an uninspected nitrous.
TEST(LongRaceStrain, AddsSubtractsThenTheDifficulty) {
    const auto none = [](GameState&) {};
    // boost(bar) returns a change that sets only the boost pressure, so one case can be written
    // per pressure.
    const auto boost = [](double bar) { return [=](GameState& s) { s.adjustments.boost = bar; }; };
    const auto pistons = [](GameState& s) { s.machining.männät.done = true; };
    const auto cooler = [](GameState& s) { s.car.parts.intercooler = "Pieni cooler"; };
    // 100 hp gives 300. The limiter adds 150, the lock 30, the skimmed head 60 and the porting 50,
    // but only when the work is done. Boost adds 15, 50, 100, 200 or 400 up to 1.5 bar, and above
    // 1.5 it adds nothing. The pistons take off 100 only above 100: 102 falls to 2, while 0 + 50 +
    // 50 stays 100. The cooler takes off 30 at 21 but leaves 18 and 20 alone. Difficulty 0 halves
    // the total at the end, by integer division, so 453 becomes 226.
    const StrainCase cases[] = {
        {"three times the horsepower", 100, none, 300},
        {"rev limiter removed", 100, [](GameState& s) { s.machining.rajoitin.done = true; }, 450},
        {"locked differential", 100, [](GameState& s) { s.machining.lukko.done = true; }, 330},
        {"skimmed head", 100, [](GameState& s) { s.machining.laskettu.done = true; }, 360},
        {"ported", 100, [](GameState& s) { s.machining.avarrettu.done = true; }, 350},
        {"on offer is not bought", 100,
         [](GameState& s) { s.machining.rajoitin.available = s.machining.lukko.available = true; },
         300},
        {"boost 0.8", 100, boost(0.8), 315},
        {"boost 1", 100, boost(1), 350},
        {"boost 1.2", 100, boost(1.2), 400},
        {"boost 1.3", 100, boost(1.3), 500},
        {"boost 1.5", 100, boost(1.5), 700},
        {"boost 1.8", 100, boost(1.8), 300},
        {"boost 3", 100, boost(3), 300},
        {"nitrous uninspected", 100, [](GameState& s) { s.adjustments.nitrousChecked = false; },
         300},
        {"pistons on 102", 34, pistons, 2},
        {"pistons on exactly 100", 0,
         [&](GameState& s) {
             pistons(s);
             s.adjustments.boost = 1;
             s.machining.avarrettu.done = true;
         },
         100},
        {"cooler on 21", 7, cooler, -9},
        {"cooler on 18", 6, cooler, 18},
        {"pistons then cooler", 40, [&](GameState& s) { pistons(s), cooler(s); }, 20},
        {"difficulty 1 adds 200 last", 10, [](GameState& s) { s.difficulty = 1; }, 230},
        {"difficulty 0 halves after everything", 101,
         [](GameState& s) {
             s.machining.rajoitin.done = true;
             s.difficulty = 0;
         },
         226},  // (303 + 150) / 2
        {"difficulty 3 is plain", 100, [](GameState& s) { s.difficulty = 3; }, 300},
    };
    for (const StrainCase& c : cases) {
        // A fresh career for each case keeps one case's changes out of the next.
        GameState state = careerWith("Picture1");
        state.car.horsePower = c.hp;
        c.change(state);
        EXPECT_EQ(longRaceStrain(state), c.strain) << c.name;
    }
}

}  // namespace
}  // namespace vimmari
