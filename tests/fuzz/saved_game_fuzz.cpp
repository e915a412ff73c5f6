// The saved-game reader: any file in place of a saved game is either loaded whole into a career
// or refused, never a crash, and whatever loads is written back exactly as it was read.

#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "persistence/saved_game_file.h"
#include "persistence/saved_games.h"
#include "racing/division_rivals.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    vimmari::fuzz::defaultMaxLen(argc, argv, vimmari::kMaxSavedGameBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vimmari;
    fuzz::putFile("tilanne.sav", data, size);
    GameState state;
    fuzz::FixedRandom random;
    fuzz::NoDialogs dialogs;
    fuzz::NoSound sound;
    const bool loaded =
        loadGame(state, fuzz::folder(), "tilanne.sav", "esikatseltu", random, dialogs, sound);
    const SavedGameRead read =
        parseSavedGameBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (loaded != read.game.has_value()) {
        std::abort();
    }
    if (read.game) {
        // What was read writes back to lines that read the same.
        const auto lines = savedGameLines(*read.game);
        const SavedGameRead again = parseSavedGame(lines);
        if (!again.game || savedGameLines(*again.game) != lines) {
            std::abort();
        }
        // And the loaded career saves to a file that loads.
        if (!parseSavedGameBytes(savedGameBytes(state)).game) {
            std::abort();
        }
        // The race after it draws its opponent from the loaded points and level.
        drawDivisionOpponent(state, random);
    }
    return 0;
}
