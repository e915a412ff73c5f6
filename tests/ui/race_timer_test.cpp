#include "ui/race_timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace ui {
namespace {

// A race's rules as a timer sees them: whether they run, their interval, and a count of ticks.
struct FakeRace {
    bool running = true;
    int interval = 1;
    int ticks = 0;
    int timeouts = 0;
    int slowAfterMs = 0;  // each timeout's screen work takes this long
    std::function<void()> onTick;

    RaceTimer::Rules rules() {
        return {[this] { return running; }, [this] { return interval; },
                [this] {
                    ++ticks;
                    if (onTick) {
                        onTick();
                    }
                },
                [this] {
                    ++timeouts;
                    if (slowAfterMs > 0) {
                        QThread::msleep(static_cast<unsigned long>(slowAfterMs));
                    }
                }};
    }
};

void runFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Timeouts that come late, because every frame of the screen takes 6 ms, still deliver the ticks
// the 1 ms interval owes: several to a timeout, and never more than the clock owes.
TEST(RaceTimer, LateTimeoutsDeliverTheTicksTheIntervalOwes) {
    FakeRace race;
    race.slowAfterMs = 6;
    RaceTimer timer("Timer1", race.rules(), nullptr);
    QElapsedTimer clock;
    clock.start();
    timer.follow();
    EXPECT_TRUE(timer.timer()->isActive());
    EXPECT_EQ(timer.timer()->interval(), 1);
    EXPECT_EQ(timer.timer()->timerType(), Qt::PreciseTimer);
    runFor(300);
    timer.timer()->stop();
    const qint64 elapsed = clock.elapsed();
    EXPECT_GT(race.ticks, 3 * race.timeouts) << race.ticks << " ticks in " << race.timeouts;
    EXPECT_LE(race.ticks, elapsed + 1);
}

// A start with a hold delivers nothing until the hold has run out, then ticks at the interval.
TEST(RaceTimer, AHeldStartWaitsBeforeItsFirstTick) {
    FakeRace race;
    race.interval = 10;
    qint64 firstTick = -1;
    QElapsedTimer clock;
    race.onTick = [&] {
        if (firstTick < 0) {
            firstTick = clock.elapsed();
        }
    };
    RaceTimer timer("Timer2", race.rules(), nullptr);
    timer.holdNextStart(300);
    clock.start();
    timer.follow();
    EXPECT_TRUE(timer.timer()->isActive());
    EXPECT_TRUE(timer.holding());
    EXPECT_EQ(timer.timer()->interval(), 10);
    runFor(200);
    EXPECT_EQ(race.ticks, 0);
    EXPECT_TRUE(timer.holding());
    runFor(300);
    EXPECT_FALSE(timer.holding());
    EXPECT_GE(firstTick, 300);
    EXPECT_GT(race.ticks, 0);
    // A hold is the start's only: the next start without one ticks at once.
    timer.timer()->stop();
    race.ticks = 0;
    timer.follow();
    EXPECT_FALSE(timer.holding());
    runFor(50);
    EXPECT_GT(race.ticks, 0);
}

// A tick that changes the interval ends the timeout's ticks: the rest are owed at the new interval
// once the screen follows; a race that stops stops its timer.
TEST(RaceTimer, TheTicksStopWhereTheIntervalChangesOrTheRaceStops) {
    FakeRace race;
    RaceTimer* timer = nullptr;
    race.onTick = [&] {
        if (race.ticks == 3) {
            race.interval = 40;
        }
    };
    RaceTimer::Rules rules = race.rules();
    rules.after = [&] { timer->follow(); };
    RaceTimer owned("Timer1", rules, nullptr);
    timer = &owned;
    owned.follow();
    QThread::msleep(15);  // fifteen ticks owed by the first timeout
    runFor(5);
    EXPECT_EQ(race.ticks, 3);
    EXPECT_EQ(owned.timer()->interval(), 40);
    race.running = false;
    owned.follow();
    EXPECT_FALSE(owned.timer()->isActive());
}

}  // namespace
}  // namespace ui
