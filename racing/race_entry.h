#pragma once

// Entering a race: the readiness test of the owned car, the quarter-mile entry that prepares the
// strip, and the opponents of the division league.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/screen_id.h"
#include "base/sound.h"
#include "racing/division_rivals.h"
#include "state/car_model.h"

namespace vimmari {

struct GameState;

// The readiness test of the owned car: the first failing test's message, or nothing when the car
// may race. Between its two tables it runs the performance model, so the figures are fresh
// afterwards. The long race also refuses the Top Fuel cars.
std::optional<std::string_view> checkCarReady(GameState& state, bool forLongRace);

// The two halves of the readiness test that the knockout entries also use on their own: the chain
// of essential parts (the first missing one's message), and whether the head suits the engine's
// cylinders as the figures last counted them.
std::optional<std::string_view> missingEssentialPart(const GameState& state);
std::optional<std::string_view> headMismatch(const GameState& state);

// What the quarter-mile entry did.
enum class EntryOutcome {
    refused,  // a message told why; nothing else changed
    busy,     // a race is already on; nothing happened
    started,  // the strip is prepared and shown, the lights wait for their first tick
};

// The hub's quarter-mile button: the 24 steps of the entry, from the click sound to the
// sabotage. Once the car is found ready, `show` brings the strip to the front (the hub hides), so
// that the later messages appear over the strip. `longRaceShown` tells whether the long-race
// screen is in front.
EntryOutcome enterQuarterMile(GameState& state, Random& random, Sound& sound, Dialogs& dialogs,
                              bool longRaceShown = false, const ShowScreen& show = {});

// The common preparation of the strip for any race: resets the screen's state, the opponent and
// its figures, the strain, the nitrous push, the timers (the light sequence runs) and the lamps.
// The callers then add their own steps (backdrop, hare, stickers, tyre marks...).
void prepareStrip(GameState& state, const CarModel* opponentBody, int opponentHp,
                  double opponentRatio, int strain);

// The race strain of the owned car (breakdown pressure), by its horsepower, machining, boost,
// nitrous inspection and the difficulty. The knockout brackets leave the uninspected nitrous out.
int raceStrain(const GameState& state, bool nitrousSafety = true);

// How fast the throttle raises the revs for a car of the horsepower: 1, 2 above 200, 3 above 600,
// one more with the head, ports, valves and flywheel all machined.
int revStepFor(const GameState& state, int horsePower);

// The engine sound file by cylinders and exhaust, such as "äänet/s4putkisto.wav".
std::string engineSoundFile(const GameState& state);
// Loads the engine into the race player's slot 10 and starts it looping at the idle pitch, and
// the turbo loop when a turbo is fitted; only while effects are on.
void startEngineSound(const GameState& state, Sound& sound);

// The opponent's sticker (1 in 2 carries one of the 15 logos) and the tyre marks of both cars,
// drawn in this order.
void drawOpponentSticker(GameState& state, Random& random);
void drawTyreMarks(GameState& state, Random& random);
// Gauges and places the tyre marks of both cars by the opponent's horsepower and the drive,
// without a draw.
void placeTyreMarks(GameState& state);
// The opponent's sticker with one of the fifteen logos; 0 takes it off.
void placeOpponentSticker(GameState& state, int logo);
// The player's sponsor sticker on the body.
void placePlayerSticker(GameState& state);

// The picture of one of the fifteen logos an opponent may carry, 1..15.
std::string_view opponentLogoPicture(int logo);
// The sponsor sticker pictures of the career, 1..26 as the saved game numbers them.
std::string_view stickerPicture(int sticker);

inline constexpr std::string_view kNoFuelMessage = "Ei sinulla ole bensaa osallistua kisoihin!!";
inline constexpr std::string_view kNoCarMessage = "Sinulla ei ole autoa...";
inline constexpr std::string_view kSabotageCaughtMessage =
    "Jäit sabotoinnista kiinni. Menetit edelliset pisteesi, ja tämän kisan jälkeen "
    "moottorisi.Lisäksi sait 2000 mk sakot!!";

}  // namespace vimmari
