// The preview of a saved game: any file shows a preview or says why not, never a crash.

#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "persistence/saved_game_file.h"
#include "persistence/saved_games.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    vimmari::fuzz::defaultMaxLen(argc, argv, vimmari::kMaxSavedGameBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vimmari;
    fuzz::putFile("esikatselu.sav", data, size);
    GameState state;
    fuzz::NoDialogs dialogs;
    fuzz::NoSound sound;
    const SavePreview preview =
        previewSave(state, fuzz::folder(), "esikatselu.sav", dialogs, sound);
    // A refused file shows nothing and says why; a shown one says nothing.
    if (!preview.teamName.empty() && !dialogs.last.empty()) {
        std::abort();
    }
    if (!preview.teamName.empty() && state.playerName != preview.teamName) {
        std::abort();
    }
    return 0;
}
