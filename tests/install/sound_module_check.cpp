// Usage: sound_module_check BIN_FOLDER
// Checks that the programs in BIN_FOLDER find their sound module as they look for it (beside
// bin/, in lib/vimmari/), that it matches its check file, loads and plays the intro's tune.

#include <cstdio>
#include <filesystem>

#include "app/deferred_sound.h"
#include "base/game_folder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_module_check BIN_FOLDER\n");
        return 2;
    }
    const std::filesystem::path bin(argv[1]);
    const std::filesystem::path module = vimmari::soundModuleBeside(bin);
    if (const std::string problem = vimmari::soundModuleProblem(module); !problem.empty()) {
        std::fprintf(stderr, "sound_module_check: %s\n", problem.c_str());
        return 1;
    }
    const vimmari::GameFolder folder(bin / ".." / "share" / "vimmari", bin);
    vimmari::DeferredSound sound(module, folder, [] {});
    sound.initialise();
    if (!sound.loaded()) {
        return 1;
    }
    sound.loadModule("Musa/hidas.mo3");
    sound.playModule();
    sound.stopModule();
    sound.shutdown();
    std::printf("sound module loaded: %s\n", module.c_str());
    return 0;
}
