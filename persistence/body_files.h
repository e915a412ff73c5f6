#pragma once

// The files of car bodies: the bitmaps the player paints, in the folder "korit" of the game
// folder, and the picture of a stored car's paint beside its saved game or garage file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "state/car_body.h"
#include "state/game_state.h"

namespace vimmari {

inline constexpr std::string_view kBodyFolder = "korit";
// The editing panel's name box before the player writes in it.
inline constexpr std::string_view kBodyNameBoxText = "Kirjoita tähän nimi";

// The name an export writes: the box's text with ".bmp" appended, however many it has already
// ("auto.bmp" gives "auto.bmp.bmp").
std::string bodyFileName(std::string_view boxText);

// Why a name cannot be a bitmap of the body folder, as the message to the player; nothing when it
// can. The saved games' rule: a plain name in the folder and nowhere else.
std::optional<std::string> unsafeBodyNameReason(std::string_view fileName);

// The bitmaps of the body folder: plain files whose names end in ".bmp" in any letter case,
// sorted. Nothing when there is no folder yet.
std::vector<std::string> bodyFiles(const GameFolder& folder);

// The path of a bitmap of the body folder, and the folder made when it is not there yet (false
// when it cannot be).
std::filesystem::path bodyFilePath(const GameFolder& folder, std::string_view fileName);
bool makeBodyFolder(const GameFolder& folder);

// The picture of a stored car's paint: the saved game's or garage file's whole name with ".bmp"
// ("ura.sav.bmp", "Kupla.tal.bmp"), beside it in the game folder. Removing it is quiet: there may
// be none.
std::string sidePictureName(std::string_view fileName);
std::filesystem::path sidePicturePath(const GameFolder& folder, std::string_view fileName);
void removeSidePicture(const GameFolder& folder, std::string_view fileName);

// The player's message for a bitmap that could not be read, or written.
std::string bodyReadProblem(std::string_view fileName, BodyReadStatus status);
std::string bodyWriteProblem(std::string_view fileName);
std::string paintNotStoredMessage(std::string_view sidePicture);

// The screens read and write the pictures (with the picture library); the rules say which file,
// in what order, and what the player is told.
using ReadBody = std::function<BodyRead(const std::filesystem::path&)>;
using WriteBody = std::function<bool(const std::filesystem::path&, const BodyPicture&)>;

// A file clicked in a list of the body folder: its picture, or none after the message why
// (nothing changes then).
Body pickBodyFile(const GameFolder& folder, std::string_view fileName, const ReadBody& read,
                  Dialogs& dialogs);

// "Tee .bpm tiedosto": ".bmp" appended to the name box's text, and the owned car's picture as the
// hub shows it (`shown`, asked for only then) written under that name in the body folder. Gives
// the box's new text; nothing after a message when there is no car, the name is not a plain one
// or the file cannot be written (the box and every file stay as they were).
std::optional<std::string> exportBody(const GameState& state, const GameFolder& folder,
                                      std::string_view boxText, const std::function<Body()>& shown,
                                      const WriteBody& write, Dialogs& dialogs);

// After the file `fileName` was written for the owned car (a save, a drive into the garage,
// which takes the car: `paint` is the paint it had): the paint as the picture beside the file, or
// no picture there when the car has no paint. A picture that cannot be written is told; the file
// itself stands.
void storePaint(const Body& paint, const GameFolder& folder, std::string_view fileName,
                const WriteBody& write, Dialogs& dialogs);

// After the owned car came from the file `fileName` (a saved game loaded, a car driven out of the
// garage): its paint from the picture beside the file. A picture that is there but cannot be read,
// or an edited car's picture that is missing, leaves the car's own picture, and the player is told
// that only the paint is lost.
void restorePaint(GameState& state, const GameFolder& folder, std::string_view fileName,
                  const ReadBody& read, Dialogs& dialogs);

}  // namespace vimmari
