#pragma once

// The garage of the status panel: the car in use driven in (written to its garage file, leaving
// the player without a car) and a stored car driven out (read back, its file deleted).

#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "base/text_file.h"
#include "state/game_state.h"

namespace vimmari {

inline constexpr std::string_view kDrivenInMessage = "Auto ajettu talliin";
inline constexpr std::string_view kDrivenOutMessage = "Auto ajettu tallista";
inline constexpr std::string_view kNothingToDriveMessage = "Ei ole mitään mitä ajaa!";
inline constexpr std::string_view kGarageFirstMessage = "Aja ensin käytössä oleva autosi talliin..";
inline constexpr std::string_view kNoneChosenMessage = "Et ole valinnut yhtään autoa tallistasi";

// The garage files of the game folder: names ending in ".tal" in any letter case, sorted.
std::vector<std::string> garageFiles(const GameFolder& folder);

// The file a car of the garage name goes to: "<name>.tal", or while that holds another car,
// "<name> 2.tal", "<name> 3.tal" and so on, so that no stored car is ever written over.
std::string freeGarageFileName(const GameFolder& folder, std::string_view garageName);

// "Aja talliin": the car in use written to its garage file, then taken from the player: no car,
// the part slots emptied (the intercooler and the chassis kit stay), the clearances back to 20,
// the suspension to 10, the ignition drawn anew (-5..4), the car's machining options unticked and
// off offer (the air filter and the pistons stay as they are, and so do the gearbox adjustment and
// the nitrous system, which are not the car's), the rear-axle choice on, the tank empty, the
// shop's copy and the parts store emptied. Gives the file name written, empty on a refusal (told
// to the player; nothing changes). The caller then works the figures out again and says
// kDrivenInMessage.
std::string driveIntoGarage(GameState& state, const GameFolder& folder, Random& random,
                            Dialogs& dialogs, const AtomicWriteOptions& write = {});

// "Ulos tallista": the selected file read whole, deleted, and its car put in use with everything
// the file holds, the rev limiter on offer and the shop showing the same car. Gives true when
// driven out; a refusal (a car in use, nothing chosen, a file that cannot be read whole or
// deleted) is told to the player and changes nothing. The caller then works the figures out
// again and says kDrivenOutMessage.
bool driveOutOfGarage(GameState& state, const GameFolder& folder, std::string_view selected,
                      Dialogs& dialogs);

}  // namespace vimmari
