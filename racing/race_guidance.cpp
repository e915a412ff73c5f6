/*
 * Saves the guidance choices and turns an animation setting into readable times. The launch count
 * stops at kHintLaunches, which ends the strip's key hint. The ready-moment choice is written to
 * the guidance file as soon as it changes, and a failed write is reported once per run. Each lamp
 * time is a green tick count multiplied by the tick interval of the setting.
 */
#include "racing/race_guidance.h"

#include <algorithm>

#include "base/guidance_settings.h"
#include "racing/long_race.h"
#include "racing/strip_race.h"
#include "state/game_state.h"

namespace vimmari {

namespace {

// Milliseconds as seconds with at most two decimals, without trailing zeros: "0,88", "12".
std::string seconds(int ms, char separator) {
    // Rounds to the nearest hundredth: 876 ms gives (876 + 5) / 10 = 88 hundredths, written "0,88
    // s", and 12000 ms gives 1200, written "12 s".
    const int hundredths = (ms + 5) / 10;
    std::string text = std::to_string(hundredths / 100);
    const int fraction = hundredths % 100;
    if (fraction != 0) {
        text += separator;
        text += static_cast<char>('0' + fraction / 10);
        // A zero last decimal is dropped, so 900 ms gives 90 hundredths and the text "0,9 s".
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text + " s";
}

}  // namespace

bool firstRaceHintShown(const GameState& state) {
    return state.guidance.launches < kHintLaunches;
}

void countLaunch(GameState& state, const GameFolder& folder) {
    // Once the hint is gone the count stays where it is, and the file is not written again.
    if (state.guidance.launches >= kHintLaunches) {
        return;
    }
    state.guidance.launches += 1;
    writeGuidanceSettings(folder, state.guidance);
}

void setReadyMoment(GameState& state, const GameFolder& folder, Dialogs& dialogs, bool on) {
    state.guidance.readyMoment = on;
    // The choice stays in the state even when the write fails, and guidanceNotSavedTold keeps the
    // message to one per run.
    if (!writeGuidanceSettings(folder, state.guidance) && !state.guidanceNotSavedTold) {
        state.guidanceNotSavedTold = true;
        dialogs.message(kGuidanceNotSavedMessage);
    }
}

int stripLampsToGreenMs(int animationSetting) {
    return kStripGreenTick * animationInterval(animationSetting);
}

int longRaceLampsToGreenMs(int animationSetting) {
    return kLongRaceGreenTick * longRaceLightInterval(animationSetting);
}

std::string paceText(int animationSetting) {
    return "Tahti " + std::to_string(animationInterval(animationSetting)) + " ms";
}

std::string lampsText(int animationSetting, char decimalSeparator) {
    return "Valot vihreälle " + seconds(stripLampsToGreenMs(animationSetting), decimalSeparator);
}

std::string lampsBothText(int animationSetting, char decimalSeparator) {
    return "Valot vihreälle: varttimaililla " +
           seconds(stripLampsToGreenMs(animationSetting), decimalSeparator) +
           ", pitkällä matkalla " +
           seconds(longRaceLampsToGreenMs(animationSetting), decimalSeparator) + ".";
}

}  // namespace vimmari
