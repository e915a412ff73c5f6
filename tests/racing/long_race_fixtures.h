#pragma once

// A long race set up from the hub's entry, with figures a test chooses, and a random source that
// answers 0.5 unless the test has queued the next draws.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "base/random.h"
#include "racing/long_race.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/scripted_random.h"

#include "racing/race_fixtures.h"

namespace vimmari::testing {

// 0.5 for every draw that nobody queued: no breakdown, part 4, the board back at 35001 with the
// ad "Neste", a nudge of -3 from behind. Counts the draws, so that a test sees how many a tick
// took.
class SteadyRandom final : public Random {
public:
    void then(std::initializer_list<double> values) { queue_.insert(queue_.end(), values); }
    std::size_t queued() const { return queue_.size(); }

    double next() override {
        ++draws;
        if (queue_.empty()) {
            return 0.5;
        }
        const double r = queue_.front();
        queue_.pop_front();
        return r;
    }
    void seedFromClock() override {}

    int draws = 0;

private:
    std::deque<double> queue_;
};

// A career whose Mosse has just entered a long race of level "4" at difficulty 1, with no
// sticker on the opponent, and the race's figures made round: the player 100 hp with a pull of
// 4 (a speed step of 4, up to 200), strain 300; the opponent 60 hp with a pull of 3.6 (steps of
// 3 while it waits, 4 once running, up to 120); a steering rate of 30.
class LongRaceFixture : public ::testing::Test {
protected:
    LongRaceFixture() { enter(); }

    // The career and its race as the fixture sets them up; a test may start again with it.
    void enter() {
        state = careerWith("Picture2");
        state.teamName = "Testitalli";
        state.difficulty = 1;
        state.money = 0;
        state.series.seriesDivision = "4";
        state.series.nextSeriesRival = {car("Picture2"), 60, 3.6};
        state.car.tyreLife = 5;
        random.then({ScriptedRandom::rFor(1, 1, 2)});
        EXPECT_EQ(enterLongRace(state, random, dialogs, false), LongRaceEntry::started);
        EXPECT_TRUE(dialogs.messages.empty());
        LongRace& r = state.longRace;
        r.hp = 100;
        r.playerPull = 4.0;
        r.strain = 300;
        r.steerRate = 30;
        state.car.carWeight = 1000;
        state.car.fuelConsumption = 0;
        state.money = 0;
        random.draws = 0;
    }

    LongRace& race() { return state.longRace; }

    void lightTicks(int n) {
        for (int i = 0; i < n; ++i) {
            longRaceLightTick(state);
        }
    }
    void key(LongRaceKey k) { longRaceKeyDown(state, k, random, dialogs); }
    void runTick() { longRaceRunTick(state, random); }
    // Run ticks until the result shows; gives how many it took.
    int runToResult() {
        int ticks = 0;
        while (!race().resultShown && ticks < 5000) {
            runTick();
            ++ticks;
        }
        return ticks;
    }

    GameState state;
    SteadyRandom random;
    RecordingDialogs dialogs;
};

}  // namespace vimmari::testing
