/*
 * Does the race's own part of closing a quarter-mile result. It stops the looping samples, plays
 * the click and resets the result fields. It then makes two random draws: one that may let a tyre
 * pressure drift, and one for the garage's stereo theft or ad sale.
 */
#include "racing/race_result.h"

#include <string>

#include "base/sound_effects.h"
#include "state/game_state.h"
#include "tuning/magazine.h"

namespace vimmari {

namespace {

// Pressure steps count downward, so a higher step is a lower pressure and drifting adds one,
// stopping at this last step.
constexpr int kLowestPressure = kPressureSteps - 1;  // 1.0 bar

// The sample slots of the race player that loop until they are stopped.
constexpr int kLoopingSlots[] = {10, 5, 6, 9};

}  // namespace

void clearRaceResult(GameState& state, Sound& sound) {
    if (state.sound.effects) {
        for (int slot : kLoopingSlots)
            sound.stopSample(SoundPlayer::Race, slot);
    }
    playEffect(sound, state.sound, MenuEffect::Button);
    StripRace& s = state.strip;
    s.resultShown = false;
    s.elapsedTicks = 0;
    s.quarterMileTime = 0;
    s.timesUnknown = false;
}

void driftTyrePressures(Adjustments& adjustments, Random& random) {
    // Draws 3..9 leave both pressures alone, so each tyre drifts on 1 close in 9.
    const int k = random.uniform(1, 9);
    if (k == 1 && adjustments.frontTyrePressure < kLowestPressure) {
        adjustments.frontTyrePressure += 1;
    }
    if (k == 2 && adjustments.rearTyrePressure < kLowestPressure) {
        adjustments.rearTyrePressure += 1;
    }
}

void garageEvents(GameState& state, Random& random, Dialogs& dialogs) {
    // Draws 3..15 bring no event.
    const int k = random.uniform(1, 15);
    if (k == 1 && !state.accessories.stereo.empty()) {
        dialogs.message(kStereoStolenMessage);
        state.accessories.stereo.clear();
    }
    if (k == 2) {
        sellOwnAds(state, dialogs);
    }
}

}  // namespace vimmari
