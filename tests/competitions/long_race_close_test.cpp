// Closing the long race's result: the click, the hub back, the series step and the next series
// opponent, in that order.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "competitions/league.h"
#include "competitions/race_close.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;

using Points = std::array<int, kRivalCount>;

// Nine series draws that give the rivals different gains, so a shifted order shows.
constexpr std::array<double, kRivalCount> kSeriesDraws = {0.9, 0.1, 0.7, 0.3, 0.99,
                                                          0.0, 0.5, 0.2, 0.8};

// A long race of level "3" has just ended in a win, its result shown, mid-season.
class CloseLongRaceResult : public ::testing::Test {
protected:
    CloseLongRaceResult() {
        state.difficulty = 1;
        state.money = 4400;
        state.calendar = {1985, 6, 1};
        state.series.seriesDivision = "3";
        state.series.seriesRacesLeft = 5;
        state.series.seriesPoints = 3;
        state.series.seriesRivalPoints = {1, 2, 3, 0, 1, 2, 3, 1, 2};
        state.league.divisionRivalPoints = {4, 0, 0, 0, 0, 0, 0, 0, 2};
        LongRace& r = state.longRace;
        r.resultShown = true;
        r.lightsRunning = true;  // a light tick may not have stopped them yet
        r.prize = 400;
        r.loppuaika = 230;
        r.caption = "Voittaja : Kaasujalka";
    }

    // The draws of one close: the series' nine, then the next rival k.
    void script(int rival) {
        for (double r : kSeriesDraws) {
            random.push(r);
        }
        random.push(ScriptedRandom::rFor(rival, 1, 9));
    }

    void close() {
        const ScreenId next =
            closeLongRaceResult(state, random, sound, dialogs, [this](ScreenId id) {
                shown.push_back(id);
                messagesBeforeShown = dialogs.messages.size();
                pointsWhenShown = state.series.seriesRivalPoints;
            });
        EXPECT_EQ(next, ScreenId::hub);
        EXPECT_EQ(random.remaining(), 0u) << "draws left unused";
    }

    Points pointsAfterSeriesStep() const {
        Points points = state.series.seriesRivalPoints;
        ScriptedRandom series;
        for (double r : kSeriesDraws) {
            series.push(r);
        }
        addRivalPoints(points, state.series.seriesRacesLeft, series);
        return points;
    }

    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
    std::vector<ScreenId> shown;
    std::size_t messagesBeforeShown = 0;
    Points pointsWhenShown{};
};

TEST_F(CloseLongRaceResult, ClicksStopsTheRaceAndHidesThePanel) {
    script(5);
    close();
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_FALSE(state.longRace.racing());
    EXPECT_FALSE(state.longRace.resultShown);
    // The entry took the two weeks; the close takes none, and nothing of the quarter mile's
    // garage events or tyre drift.
    EXPECT_EQ(state.calendar.week, 1);
    EXPECT_EQ(state.calendar.month, 6);
    EXPECT_EQ(state.adjustments.frontTyrePressure, GameState{}.adjustments.frontTyrePressure);
}

TEST_F(CloseLongRaceResult, SilentWithEffectsOff) {
    state.sound.effects = false;
    script(5);
    close();
    EXPECT_TRUE(sound.calls.empty());
}

// The hub is back before the series step, so that a season's messages appear over it.
TEST_F(CloseLongRaceResult, TheHubComesBackBeforeTheSeriesStep) {
    const Points start = state.series.seriesRivalPoints;
    state.series.seriesRacesLeft = 0;
    script(5);
    close();
    EXPECT_EQ(shown, std::vector<ScreenId>{ScreenId::hub});
    EXPECT_EQ(messagesBeforeShown, 0u);
    EXPECT_EQ(pointsWhenShown, start);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The series moves on and the next opponent comes from the level's row k, with the quarter-mile
// rival k's points: level "3", rival 1 is Picture10 with 140 hp and a pull of 5.6.
TEST_F(CloseLongRaceResult, TheSeriesStepThenTheNextOpponent) {
    const Points after = pointsAfterSeriesStep();
    ASSERT_NE(after, state.series.seriesRivalPoints);
    script(1);
    close();
    EXPECT_EQ(state.series.seriesRivalPoints, after);
    const NextRival& next = state.series.nextSeriesRival;
    EXPECT_EQ(next.car, carByPicture("Picture10"));
    EXPECT_EQ(next.horsePower, 140 + 4 + 5);
    EXPECT_NEAR(next.gearRatio, 6.6, 1e-9);
    // The finish settled the race; the close leaves the counters alone.
    EXPECT_EQ(state.series.seriesPoints, 3);
    EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, 5);
    EXPECT_EQ(state.money, 4400);
    EXPECT_EQ(state.racesWon, 0);
}

// A season won on "3" promotes the player before the draw: the next opponent is of level "2".
TEST_F(CloseLongRaceResult, APromotionDrawsTheNextOpponentFromTheNewLevel) {
    state.series.seriesRacesLeft = 0;
    state.series.seriesPoints = 10;
    script(9);
    close();
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Nousit Divisioonassasi!! Kannustusta 2000 mk"});
    EXPECT_EQ(state.series.seriesDivision, "2");
    EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, 10);
    EXPECT_EQ(state.money, 6400);
    const NextRival& next = state.series.nextSeriesRival;
    EXPECT_EQ(next.car, carByPicture("Picture27"));
    EXPECT_EQ(next.horsePower, 380 + 2 + 5);
    EXPECT_NEAR(next.gearRatio, 12.0, 1e-9);
}

// Relegated from "4", the player races on "5", against its own opponents.
TEST_F(CloseLongRaceResult, ARelegationFromTheFourthDrawsFromTheLevelBelow) {
    state.series.seriesDivision = "4";
    state.series.seriesRacesLeft = 0;
    state.series.seriesPoints = 0;
    state.series.seriesRivalPoints = {3, 3, 3, 3, 3, 3, 3, 3, 3};
    script(2);
    close();
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Tipahdit alempaan Divisioonaan.Menetit sponsorisi.."});
    EXPECT_EQ(state.series.seriesDivision, "5");
    EXPECT_EQ(state.series.seriesRivalNames[0], "V.Huono - Mopo team");
    const NextRival& next = state.series.nextSeriesRival;
    EXPECT_EQ(next.car, carByPicture("Mopo"));
    EXPECT_EQ(next.horsePower, 38 + 0 + 5);
    EXPECT_NEAR(next.gearRatio, 3.2, 1e-9);
}

// An aborted race has counted nothing, yet its close runs the series step and draws anew.
TEST_F(CloseLongRaceResult, AnAbortedRaceStillMovesTheSeriesOn) {
    state.longRace.timesUnknown = true;
    state.longRace.prize = 0;
    state.longRace.caption = "Keskeytit kilpailun";
    const Points after = pointsAfterSeriesStep();
    script(4);
    close();
    EXPECT_EQ(state.series.seriesRivalPoints, after);
    EXPECT_EQ(state.series.nextSeriesRival.car, carByPicture("Picture13"));
}

}  // namespace
}  // namespace vimmari
