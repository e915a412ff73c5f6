// The coupon in the road of a quarter-mile race: the entry asks for a fresh coupon, and closing
// the result settles a handed-in one before any other draw of the close.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/game_folder.h"
#include "competitions/race_close.h"
#include "economy/betting.h"
#include "racing/long_race.h"
#include "racing/race_entry.h"
#include "racing/race_fixtures.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::careerWith;
using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::rFor;
using testing::ScriptedRandom;
using testing::TempFolder;

class CouponAndRace : public ::testing::Test {
protected:
    CouponAndRace()
        : folder(temp.path() / "assets", temp.path() / "game"), state(careerWith("Picture1")) {
        state.money = 5000;
        state.league.divisionRacesLeft = 5;
        // Ten places of Picture1 at odds 2.00.
        for (int place = 0; place < kCouponCars; ++place) {
            random.push(rFor(1, 1, 36));
            random.push(rFor(200, 195, 594));
        }
        openCoupon(state, random, sound);
        for (int place : {0, 2, 4}) {
            pickCar(state.coupon, place);
        }
    }

    // A quarter-mile race entered and at its result, with the draws of the entry.
    void race() {
        for (double r :
             {rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2), rFor(1, 1, 2), rFor(3, 1, 4)}) {
            random.push(r);
        }
        ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started);
        state.strip.lightsRunning = false;
        state.strip.resultShown = true;
        state.strip.player.top = 8600;
        state.strip.opponent.top = 7000;
    }

    // The close's own draws after the coupon's: tyre drift, garage event, nine rivals, next rival.
    void scriptClose() {
        random.push(rFor(9, 1, 9));
        random.push(rFor(15, 1, 15));
        for (int k = 0; k < kRivalCount; ++k) {
            random.push(0.0);
        }
        random.push(rFor(1, 1, 9));
    }

    TempFolder temp;
    GameFolder folder;
    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

TEST_F(CouponAndRace, AHandedInCouponIsSettledFirstThingWhenTheResultIsClosed) {
    ASSERT_TRUE(handInCoupon(state, sound, dialogs));
    race();
    // A handed-in coupon is not drawn any more; the entry leaves it waiting.
    EXPECT_TRUE(state.coupon.handedIn);
    const int before = state.money;
    // Each pair: A, B, r, r' — car 1 wins all three.
    for (int pair = 0; pair < 3; ++pair) {
        for (double r : {rFor(0, 0, 6), rFor(0, 0, 6), 0.1, 0.9}) {
            random.push(r);
        }
    }
    scriptClose();
    std::vector<ScreenId> shown;
    std::size_t messagesWhenHubShown = 0;
    closeRaceResult(state, random, sound, dialogs, folder, [&](ScreenId id) {
        shown.push_back(id);
        if (id == ScreenId::hub) {
            messagesWhenHubShown = dialogs.messages.size();
        }
    });
    EXPECT_EQ(random.remaining(), 0u);
    // The pairs show over the strip one by one; the win is told before the hub comes back.
    EXPECT_EQ(shown, (std::vector<ScreenId>{ScreenId::betting, ScreenId::betting, ScreenId::betting,
                                            ScreenId::hub}));
    ASSERT_EQ(messagesWhenHubShown, 1u);
    // 2.00 + 2.00 + 2.00 times the stake of 100.
    EXPECT_EQ(dialogs.messages[0], "Sait koko veikkausrivisi oikein!! Voitit juuri:600");
    EXPECT_EQ(state.money, before + 600);
    EXPECT_FALSE(state.coupon.handedIn);
}

TEST_F(CouponAndRace, ACouponNotHandedInIsDrawnAfreshAfterTheRace) {
    race();
    EXPECT_FALSE(state.coupon.drawn);
    scriptClose();
    closeRaceResult(state, random, sound, dialogs, folder, {});
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(state.coupon.picks, (std::array<int, kCouponPairs>{}));
    EXPECT_EQ(state.coupon.voitto, 0);
    // The next opening draws new cars and odds.
    for (int place = 0; place < kCouponCars; ++place) {
        random.push(rFor(36, 1, 36));
        random.push(rFor(239, 20, 239));
    }
    openCoupon(state, random, sound);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(state.coupon.oddsHundredths[0], 239);
}

TEST_F(CouponAndRace, TheLongRaceSettlesTheCouponToo) {
    ASSERT_TRUE(handInCoupon(state, sound, dialogs));
    state.series.seriesDivision = "4";
    state.series.seriesRacesLeft = 5;
    random.push(rFor(1, 1, 2));  // the opponent carries no sticker
    ASSERT_EQ(enterLongRace(state, random, dialogs, false), LongRaceEntry::started);
    EXPECT_TRUE(state.coupon.handedIn);
    state.longRace.lightsRunning = false;
    state.longRace.resultShown = true;
    const int before = state.money;
    // Car 2 wins the first pair against the pick of car 1.
    for (double r : {rFor(0, 0, 6), rFor(0, 0, 6), 0.9, 0.1}) {
        random.push(r);
    }
    for (int pair = 1; pair < 3; ++pair) {
        for (double r : {rFor(0, 0, 6), rFor(0, 0, 6), 0.1, 0.9}) {
            random.push(r);
        }
    }
    for (int k = 0; k < kRivalCount; ++k) {
        random.push(0.0);
    }
    random.push(rFor(1, 1, 9));
    std::vector<ScreenId> shown;
    closeLongRaceResult(state, random, sound, dialogs, [&](ScreenId id) { shown.push_back(id); });
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(shown, (std::vector<ScreenId>{ScreenId::betting, ScreenId::betting, ScreenId::betting,
                                            ScreenId::hub}));
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Veikkauksesi ei tärpännyt. Onnea ensikerralle."});
    EXPECT_EQ(state.money, before);
    EXPECT_FALSE(state.coupon.handedIn);
    EXPECT_EQ(state.coupon.pickColours[0], PickColour::red);
}

TEST_F(CouponAndRace, TheLongRaceEntryAsksForAFreshCoupon) {
    random.push(rFor(1, 1, 2));
    ASSERT_EQ(enterLongRace(state, random, dialogs, false), LongRaceEntry::started);
    EXPECT_FALSE(state.coupon.drawn);
}

}  // namespace
}  // namespace vimmari
