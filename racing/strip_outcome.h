#pragma once

// What the strip's ticks share: the race player's effects, the captions, and the three ways a
// race comes to its result (the finish, the opponent finishing first, the opponent's jump start).

#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/strip_state.h"

namespace vimmari {

struct GameState;

namespace strip {

// The race player's effects.
enum RaceEffect {
    kStartLamp = 1,
    kGreenLamps = 2,
    kLaunch = 3,
    kCrowd = 4,
    kSeizing = 5,
    kFlatTyre = 6,
    kBlowUp = 7,
    kBoostRelease = 8,
    kTurbo = 9,
    kEngine = 10,
    kBang = 11,
};

inline constexpr std::string_view kFalseStartCaption = "Varaslähtö";
inline constexpr std::string_view kOutOfCupCaption = "Tipahdit cupista";
inline constexpr std::string_view kThroughCaption = "Pääsit jatkoon";
inline constexpr std::string_view kLostCaption = "Hävisit kilpailun!";
inline constexpr std::string_view kLevelCaption = "Tasapeli";
inline constexpr std::string_view kLevelMessage = "Tasapeli, kumpikaan ei pisteille.";
inline constexpr std::string_view kOpponentFalseStartMessage =
    "Vastustaja otti varaslähdön! Korjasit koko potin";

// Effects of the race player, only while effects are on.
void play(GameState& state, Sound& sound, int effect);
void loop(GameState& state, Sound& sound, int effect);
void stop(GameState& state, Sound& sound, int effect);

void setCaption(StripRace& s, std::string_view text, CaptionColour colour);
void stopTimers(StripRace& s);

// The opponent jumped the start at the green light: the player takes the race.
void opponentFalseStart(GameState& state, Sound& sound, Dialogs& dialogs);
// The opponent crossed the line while the player still waited for the lights.
void lossEnding(GameState& state);
// The player crossed the line: the positions decide, then the result's figures and caption.
void finish(GameState& state, Random& random, Sound& sound, Dialogs& dialogs);

}  // namespace strip
}  // namespace vimmari
