// The race the test drive drives and the race the strip screen runs are one race: for the same
// draws and the same keys, every tick of the screen equals the headless run's.

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "racing/race_fixtures.h"
#include "racing/strip_driver.h"
#include "racing/strip_screen.h"
#include "support/screen_fixture.h"

namespace vimmari {
namespace {

// What a tick leaves on the strip, compared field by field.
struct TickView {
    int lightTicks;
    int revs;
    double playerTop;
    double playerSpeed;
    double opponentTop;
    double opponentSpeed;
    double grip;
    int hp;
    int strain;
    double fuel;
    int elapsed;
    int gear;
    std::size_t problems;
    bool opponentStarted;
    bool resultShown;

    auto tie() const {
        return std::tie(lightTicks, revs, playerTop, playerSpeed, opponentTop, opponentSpeed, grip,
                        hp, strain, fuel, elapsed, gear, problems, opponentStarted, resultShown);
    }
    bool operator==(const TickView& o) const { return tie() == o.tie(); }
};

TickView view(const GameState& state) {
    const StripRace& s = state.strip;
    return {s.lightTicks,    s.stripRevs,   s.player.top,      s.playerSpeed,     s.opponent.top,
            s.opponentSpeed, s.playerGrip,  s.playerHp,        s.strain,          state.fuelLevel,
            s.elapsedTicks,  s.currentGear, s.problems.size(), s.opponentStarted, s.resultShown};
}

struct Case {
    const char* name;
    std::uint64_t seed;
    int opponentHp;
    bool effects;
    bool nitrous;
};

class StripDriverScreenTest : public ::testing::TestWithParam<Case>, public testing::ScreenFixture {
protected:
    // The career: a Fiat Uno with a five-speed box, gathering a twip a tick.
    GameState career(const Case& c) const {
        GameState s = testing::careerWith("Picture1");
        s.teamName = "Koeajaja";
        s.car.parts.gearbox = "5-v";
        s.league.nextDivisionRival.horsePower = c.opponentHp;
        s.sound.effects = c.effects;
        if (c.nitrous) {
            s.machining.ilokaasu.done = true;
            s.nitrousCharges = "3";
        }
        return s;
    }

    void key(QWidget* road, QEvent::Type type, Qt::Key k) {
        QKeyEvent event(type, k, Qt::NoModifier);
        QApplication::sendEvent(road, &event);
    }
};

// The screen gets its keys as the keyboard gives them (the throttle pressed and let go, Space,
// Ctrl, the abort button clicked) and its ticks one by one; the headless run gets the driver's.
TEST_P(StripDriverScreenTest, TheHeadlessRunEqualsTheScreensRunTickForTick) {
    const Case c = GetParam();
    const DriverModel model;

    // The headless run, with the driver aborting a lost race as a player would.
    GameState headless = career(c);
    SeededRandom race(c.seed);
    SeededRandom driver(c.seed + 99);
    SilentSound silentSound;
    SilentDialogs silentDialogs;
    std::vector<TickView> expected;
    DriveSettings settings;
    settings.stopWhenDecided = false;
    settings.abortWhenLost = true;
    settings.observer = [&](const GameState& s) { expected.push_back(view(s)); };
    const StripRunOutcome run = driveQuarterMile(
        headless, DrivenRaceSeams{race, driver, silentSound, silentDialogs}, settings);
    ASSERT_NE(run.result, RunResult::refused);

    // The screen: the same draws, in the same order.
    state = career(c);
    SeededRandom draws(c.seed);
    for (int i = 0; i < 200000; ++i) {
        random.push(draws.next());
    }
    SeededRandom reactions(c.seed + 99);
    const DriverPlan plan{launchTickFor(drawReaction(model, reactions),
                                        animationInterval(state.adjustments.animationSetting)),
                          model.fireNitrous};
    StripScreen tie(services);
    ASSERT_TRUE(tie.open());
    QWidget* road = tie.road();
    auto* abort = tie.findChild<QPushButton*>("Keskeytä");
    ASSERT_NE(abort, nullptr);
    std::vector<TickView> seen;
    bool held = false;
    while (state.strip.lightsRunning) {
        const bool hold =
            holdThrottle(state.strip.stripRevs, state.strip.revStep, revCeiling(state), held);
        if (hold && !held)
            key(road, QEvent::KeyPress, Qt::Key_Up);
        if (!hold && held)
            key(road, QEvent::KeyRelease, Qt::Key_Up);
        held = hold;
        tie.lightTick();
        if (state.strip.lightsRunning && state.strip.lightTicks >= plan.launchTick) {
            key(road, QEvent::KeyRelease, Qt::Key_Up);
            held = false;
            key(road, QEvent::KeyPress, Qt::Key_Space);
            key(road, QEvent::KeyPress, Qt::Key_Control);
        }
        seen.push_back(view(state));
    }
    while (state.strip.runRunning) {
        tie.runTick();
        seen.push_back(view(state));
        if (driverAborts(state)) {
            ASSERT_TRUE(abort->isVisible());
            abort->click();
            seen.push_back(view(state));
        }
    }

    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        ASSERT_TRUE(seen[i] == expected[i]) << "tick " << i;
    }
    EXPECT_EQ(state.money, headless.money);
    EXPECT_EQ(state.racesWon, headless.racesWon);
    EXPECT_EQ(state.racesLost, headless.racesLost);
    EXPECT_EQ(state.strip.caption, headless.strip.caption);
    EXPECT_EQ(state.strip.quarterMileTime, headless.strip.quarterMileTime);
    EXPECT_EQ(state.strip.topSpeed, headless.strip.topSpeed);
    EXPECT_EQ(state.strip.problems, headless.strip.problems);
    EXPECT_EQ(state.strip.timesUnknown, headless.strip.timesUnknown);
    EXPECT_EQ(state.nitrousCharges, headless.nitrousCharges);
    EXPECT_EQ(state.car.parts.engineCode, headless.car.parts.engineCode);
}

// A won race, a lost and aborted one, the sounds' draws of the revs and gears, the nitrous.
INSTANTIATE_TEST_SUITE_P(Races, StripDriverScreenTest,
                         ::testing::Values(Case{"won", 3, 48, false, false},
                                           Case{"lost", 5, 90, false, false},
                                           Case{"gears", 8, 55, true, false},
                                           Case{"nitrous", 13, 60, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vimmari
