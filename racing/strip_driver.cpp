/*
 * Drives a quarter-mile race without a screen by calling the strip race's own entry, light-tick,
 * key and run-tick steps in the order the screen would, with a modelled driver pressing keys
 * between them. Before each light tick the driver holds or lets go of the throttle under a rev
 * ceiling; after it, once the planned launch tick has come, the driver launches and fires the
 * nitrous. The run loop then ticks until the race ends, is aborted or is stopped early, sampling
 * speeds and fuel. The outcome is read back from the state and from the change in the win count.
 */
#include "racing/strip_driver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/rounding.h"
#include "racing/race_entry.h"
#include "state/game_state.h"

namespace vimmari {

namespace {

constexpr int kGreenTick = 80;
// launchTickFor never returns a tick below this one, whatever the reaction.
constexpr int kFirstLegalLaunchTick = 65;
constexpr int kSpeedSampleTick = 40;

bool brokeDown(const StripRace& s) {
    // Every problem of the run but the two the finish adds is a part that broke.
    return std::any_of(s.problems.begin(), s.problems.end(), [](const std::string& p) {
        return p != "Kumet räjähtivät" && p != "Bensa loppui";
    });
}

// The time the run would have shown, for a run stopped once the opponent was out of reach: the
// ticks so far and the rest of the strip at the speed the car has now.
double estimatedTime(const StripRace& s) {
    // Example: 300 units left at speed 40 take ceil(7.5) = 8 more ticks. After 100 ticks and a
    // 0.20 s reaction this gives 108 × 0.65 + 0.20 = 70.4.
    const double rest = std::max(0.0, kFinishTop - s.player.top);
    // A speed that floors to 0 counts as 1, so a standing car still gets a finite estimate.
    const double speed = std::max(1, decimalFloor(s.playerSpeed));
    return (s.elapsedTicks + std::ceil(rest / speed)) * 0.65 + s.reaction;
}

// A breakdown needs a draw below the strain's threefold; no draw reaches this far below zero.
constexpr int kNoStrain = -1000000;

void liftFigures(StripRace& s, const FigureLift& lift) {
    s.playerRatio += lift.ratio;
    // Example: 200 hp with a factor of 1.15 becomes 230.
    s.playerHp = decimalFloor(s.playerHp * lift.hpFactor);
    s.playerGrip += lift.grip;
    if (lift.noBreakdowns)
        s.strain = kNoStrain;
}

}  // namespace

int launchTickFor(double reactionSeconds, int intervalMs) {
    // Example: 0.20 s at 25 ms a tick gives 8 ticks, so the launch follows tick 88. An interval of
    // 0 or less counts as 1 ms.
    const int ticks = intFloor(reactionSeconds * 1000.0 / std::max(1, intervalMs));
    return std::max(kFirstLegalLaunchTick, kGreenTick + ticks);
}

double drawReaction(const DriverModel& model, Random& random) {
    // Box and Muller: two uniform draws make one draw of the normal spread.
    const double u1 = 1.0 - random.next();
    const double u2 = random.next();
    const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    // With the default model, a normal draw of -2.5 gives 0.20 - 0.10 = 0.10, which is raised to
    // 0.12.
    return std::max(model.fastestReaction, model.reactionMean + model.reactionSpread * normal);
}

int revCeiling(const GameState& state) {
    const Adjustments& a = state.adjustments;
    if (a.constantRevs)
        return 0;
    if (a.digitalGaugeShown)
        return state.machining.rajoitin.done ? 28 : 27;
    return 24;
}

bool holdThrottle(int revs, int revStep, int ceiling, bool held) {
    // Example: with revs 20, step 2 and ceiling 24, a key already down is held (20 + 4 = 24), but
    // a key that is up is not pressed (20 + 6 = 26).
    const int presses = held ? 2 : 3;
    return ceiling > 0 && revs + presses * revStep <= ceiling;
}

void driveBeforeLightTick(GameState& state, StripKeyboard& keyboard, Sound& sound) {
    const StripRace& s = state.strip;
    const bool hold =
        holdThrottle(s.stripRevs, s.revStep, revCeiling(state), keyboard.throttleHeld);
    // Up is pressed only on the tick the hold starts; a key already down is left as it is.
    if (hold && !keyboard.throttleHeld) {
        pressStripKey(state, keyboard, StripKey::Up, sound);
    } else if (!hold) {
        releaseThrottle(keyboard);
    }
}

void driveAfterLightTick(GameState& state, StripKeyboard& keyboard, const DriverPlan& plan,
                         Sound& sound) {
    const StripRace& s = state.strip;
    // Nothing happens until the lights run and the planned tick has been reached.
    if (!s.lightsRunning || s.lightTicks < plan.launchTick)
        return;
    releaseThrottle(keyboard);
    pressStripKey(state, keyboard, StripKey::Space, sound);
    if (plan.fireNitrous)
        pressStripKey(state, keyboard, StripKey::Ctrl, sound);
}

bool driverAborts(const GameState& state) {
    const StripRace& s = state.strip;
    return s.runRunning && s.abortShown && opponentOutOfReach(state);
}

StripRunOutcome driveQuarterMile(GameState& state, const DrivenRaceSeams& seams,
                                 const DriveSettings& settings) {
    const DriverModel& model = settings.driver;
    const StripTickObserver& observer = settings.observer;
    StripRunOutcome out;
    const double fuelBefore = state.fuelLevel;
    const std::int32_t wonBefore = state.racesWon;
    // Cleared so that a refusal carries only this entry's message.
    seams.dialogs.last.clear();
    const EntryOutcome entry =
        enterQuarterMile(state, seams.race, seams.sound, seams.dialogs, false, {});
    if (entry != EntryOutcome::started) {
        out.refusal = seams.dialogs.last;
        return out;
    }
    StripRace& s = state.strip;
    if (settings.lift.any())
        liftFigures(s, settings.lift);
    // The reaction comes from the driver's own random source, so the race's draws stay those the
    // screen would make.
    const DriverPlan plan{launchTickFor(drawReaction(model, seams.driver),
                                        animationInterval(state.adjustments.animationSetting)),
                          model.fireNitrous};
    StripKeyboard keyboard;
    // The tank only empties during a race; a fuel contract fills it at the finish.
    double fuelSeen = fuelBefore;
    while (s.lightsRunning) {
        driveBeforeLightTick(state, keyboard, seams.sound);
        lightStep(state, keyboard, seams.race, seams.sound, seams.dialogs);
        fuelSeen = std::max(fuelSeen, state.fuelLevel);
        driveAfterLightTick(state, keyboard, plan, seams.sound);
        if (observer)
            observer(state);
    }
    const bool launched = s.runRunning;
    out.launchRevs = s.stripRevs;
    out.launchRatio = s.playerRatio;
    out.launchGrip = s.playerGrip;
    out.playerHp = s.playerHp;
    out.strain = s.strain;
    out.pull = playerPull(s);
    while (s.runRunning) {
        runTick(state, seams.race, seams.sound, seams.dialogs);
        ++out.runTicks;
        // The tick that shows the result is left out, since finish may empty the tank or leave it
        // filled by a contract.
        if (s.runRunning || !s.resultShown)
            fuelSeen = std::max(fuelSeen, state.fuelLevel);
        if (observer)
            observer(state);
        if (out.runTicks == kSpeedSampleTick / 2)
            out.speedAt20 = s.playerSpeed;
        if (out.runTicks == kSpeedSampleTick)
            out.speedAt40 = s.playerSpeed;
        // The abort check comes before the early stop, so a lost race with the abort button shown
        // counts as aborted.
        if (settings.abortWhenLost && driverAborts(state)) {
            abortRace(state);
            out.aborted = true;
            if (observer)
                observer(state);
            break;
        }
        if (s.runRunning && ((settings.stopWhenDecided && opponentOutOfReach(state)) ||
                             out.runTicks >= kMostRunTicks)) {
            out.decidedEarly = true;
            break;
        }
    }
    if (out.runTicks < kSpeedSampleTick / 2)
        out.speedAt20 = s.playerSpeed;
    if (out.runTicks < kSpeedSampleTick)
        out.speedAt40 = s.playerSpeed;

    out.reaction = s.reaction;
    out.brokeDown = brokeDown(s);
    out.fuelUsed = std::max(0.0, std::max(fuelSeen, state.fuelLevel) - fuelBefore);
    const bool won = state.racesWon > wonBefore;
    // A win counted although the run never started is recorded as the opponent's false start.
    out.falseStart = won && !launched;
    out.finished = launched && s.resultShown && !out.decidedEarly && !out.aborted;
    if (won) {
        out.result = RunResult::won;
    } else if (out.finished && !(s.opponent.top > s.player.top)) {
        out.result = RunResult::level;
    } else {
        out.result = RunResult::lost;
    }
    // Stopped runs get an estimated time and no top speed; any other unfinished run keeps 0 for
    // both.
    if (out.decidedEarly || out.aborted) {
        out.quarterMileTime = estimatedTime(s);
    } else if (out.finished) {
        out.quarterMileTime = s.quarterMileTime;
        out.topSpeed = s.topSpeed;
    }
    return out;
}

}  // namespace vimmari
