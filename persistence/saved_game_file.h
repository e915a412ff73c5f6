#pragma once

// Saved games on disk: the scrambled file of a career, written atomically in the game folder, and
// read back whole or not at all.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_folder.h"
#include "base/text_file.h"
#include "persistence/saved_game.h"

namespace vimmari {

// A career's file is a few kilobytes; a larger file is not a saved game.
inline constexpr std::size_t kMaxSavedGameBytes = 256 * 1024;

// The bytes of the career's saved game: the plain layout, scrambled.
std::string savedGameBytes(const GameState& state);

// A saved game from the bytes of its file: unscrambled, checked line by line and read whole.
SavedGameRead parseSavedGameBytes(std::string_view bytes);

// Writes the career to the named file of the game folder (the name checked with
// unsafeNameReason first), replacing a file of that name whole or not at all.
bool writeSavedGameFile(const GameFolder& folder, std::string_view fileName, const GameState& state,
                        const AtomicWriteOptions& options = {});

// A saved game read from the named file of the game folder, or why not: the message names the
// file after the given beginning ("Tilannetta "x.sav" ei avattu: ...").
struct SavedGameFile {
    std::optional<SavedGame> game;
    std::string problem;
};
enum class ReadPurpose { load, preview };
SavedGameFile readSavedGameFile(const GameFolder& folder, std::string_view fileName,
                                ReadPurpose purpose);

// The saved games of the game folder: the names that end in ".sav" in any letter case, sorted.
std::vector<std::string> savedGameFiles(const GameFolder& folder);

}  // namespace vimmari
