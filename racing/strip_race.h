#pragma once

// The quarter-mile strip: one race between the player's car and one opponent, seen from above,
// as a fixed-step tick model. The screen calls lightTick while the start lights run (its second
// timer), runTick after the launch (its first timer), and the key and abort handlers; each call
// changes GameState::strip and the career, and the screen paints what it finds there. Distances
// are in twips of the strip, speeds in twips per tick.

#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/strip_state.h"

namespace vimmari {

struct GameState;

// The light tick at which the lamps turn green.
inline constexpr int kStripGreenTick = 80;

// The keys of the strip.
enum class StripKey { Space, Up, Ctrl };

// One tick of the start-light sequence.
void lightTick(GameState& state, Random& random, Sound& sound, Dialogs& dialogs);

// A key pressed on the strip while a race is on; other times keys do nothing.
void stripKeyDown(GameState& state, StripKey key, Sound& sound);

// The strip's keyboard as a player's hands work it: keys go down between ticks, and the throttle
// stays held down across ticks until it is let go. The strip screen and the test drive's driver
// both play the race through it.
struct StripKeyboard {
    bool throttleHeld = false;
};
// A key goes down: its own press, and the throttle is held from then on.
void pressStripKey(GameState& state, StripKeyboard& keyboard, StripKey key, Sound& sound);
inline void releaseThrottle(StripKeyboard& keyboard) {
    keyboard.throttleHeld = false;
}
// One tick of the light sequence under the keyboard: a held throttle presses twice before the
// tick, once more than the tick lets the revs fall, so the revs climb while it is held and drop
// when it is let go.
void lightStep(GameState& state, const StripKeyboard& keyboard, Random& random, Sound& sound,
               Dialogs& dialogs);

// One tick of the run after the launch. Dialogs are not needed by the run itself; the finish may
// tell of a level result.
void runTick(GameState& state, Random& random, Sound& sound, Dialogs& dialogs);

// What the player's car adds to its speed each run tick below its ceiling, before the launch
// grip's push: its gear ratio as the launch left it times a two-hundredth of its horsepower. The
// speed keeps only its whole twips from tick to tick, so a car whose pull is under one gathers no
// speed at all.
double playerPull(const StripRace& s);

// The furthest the player's car can move down the strip in one run tick from now on: its speed
// grows no further than one step past its ceiling, its horsepower never rises above where it is
// (or the 30 a breakdown leaves), and the nitrous pushes while it burns.
double furthestPlayerStep(const GameState& state);
// Whether the run is lost whatever the later draws bring: the opponent is further past the line
// than the player's car can be in the tick that takes it over the line.
bool opponentOutOfReach(const GameState& state);

// The abort button: the race stops where it is, without a result of its own.
void abortRace(GameState& state);

// The fuzzy dice thrown out of the window.
inline constexpr std::string_view kFuzzyDiceMessage =
    "Heitit karvanopat ja Wunderbaumit pihalle!! Eipä noitten takaa oikeen mitään nähnykkään...";
void throwFuzzyDice(GameState& state, Dialogs& dialogs);

// The end point of the analogue rev needle for revs 0..28.
NeedleEnd needleEnd(int revs);
// The width of the digital gauge's bar for revs 0..28.
int digitalBarWidth(int revs);
// Top speed in km/h of a final speed, before the random part: Int(factor × speed).
int topSpeedOf(double speed);
// The prize of a won league race in a division.
int divisionPrize(std::string_view division);

}  // namespace vimmari
