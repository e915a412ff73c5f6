#pragma once

// The long race: 1000 m of road scrolling past two cars that steer, touch and push each other,
// as a fixed-step tick model. The screen calls longRaceLightTick while the start lamps run (its
// second timer, about 710 ms a step, then the animation interval after green), longRaceRunTick
// after the launch (its first timer, whose interval the run sets by the speed), and the key and
// abort handlers; each call changes GameState::longRace and the career, and the screen paints
// what it finds there. Distances are in twips, speeds in twips per tick.

#include <cstdint>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/screen_id.h"
#include "state/long_race_state.h"

namespace vimmari {

struct GameState;

// What the hub's long-race button did.
enum class LongRaceEntry {
    refused,       // a message told why; nothing else changed
    showAgain,     // a race is still running: its screen comes back as it is
    alreadyShown,  // the screen is in front: nothing happened
    started,       // the race is set up, its screen shown, the lamps wait for their first tick
};

// The hub's "Pitkän matkan kilpailu": the refusals (no car, an empty tank, the readiness test with
// the long race's own Top Fuel ban), then the set-up of the race. `screenShown` tells whether the
// long-race screen is in front. Once the car is found ready, `show` brings the screen to the
// front (the hub hides).
LongRaceEntry enterLongRace(GameState& state, Random& random, Dialogs& dialogs, bool screenShown,
                            const ShowScreen& show = {});

// The race strain of the owned car, by its horsepower, machining, boost and the difficulty.
int longRaceStrain(const GameState& state);

// The light tick at which the lamps turn green, and the light timer's interval until then.
inline constexpr int kLongRaceGreenTick = 4;
int longRaceLightInterval(int animationSetting);

// One tick of the start lamps: red, red, red, then green; after green the waiting opponent drives
// off and the player's reaction is counted.
void longRaceLightTick(GameState& state);

enum class LongRaceKey { Left, Right, Space, Ctrl };

// A key on the road: steering, the launch (or a false start before green) and the nitrous.
// Ignored once the result is shown.
void longRaceKeyDown(GameState& state, LongRaceKey key, Random& random, Dialogs& dialogs);

// One tick of the run after the launch, up to the finish when the distance has run out.
void longRaceRunTick(GameState& state, Random& random);

// "Keskeytä": the race stops where it is and counts for nothing.
void abortLongRace(GameState& state);

// The road frame's step and the run timer's interval at a speed, with the animation interval s.
struct RoadPace {
    int frameStep;
    int interval;  // ms, at least 1
};
RoadPace roadPace(Exact vauhti1, int animationInterval);

// The top speed in km/h that a speed shows: Int(factor × speed), the factor by speed band.
int shownTopSpeed(Exact vauhti1);

// The ten ads of the passing board, 1..10, with their colours; 0 is the empty board.
struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};
struct BoardAd {
    std::string_view text;
    Rgb textColour;
    Rgb background;
};
BoardAd boardAd(int ad);

inline constexpr std::string_view kLongRaceCaption = "Pitkän matkan kilpailu";
inline constexpr std::string_view kLongFalseStartCaption = "Varaslähtö!";
inline constexpr std::string_view kLongLostCaption = "Hävisit kilpailun!";
inline constexpr std::string_view kLongAbortCaption = "Keskeytit kilpailun";
inline constexpr std::string_view kLongLostMessage = "Hävisit.";

}  // namespace vimmari
