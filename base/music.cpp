/*
 * Names the twelve music modules and drives their play: a module number 1..12 is drawn and turned
 * into an asset path, and the end-of-module and quit flows call the sound system in a fixed order
 * under the music switch.
 */
#include "base/music.h"

#include <array>
#include <string_view>

#include "base/sound_effects.h"

namespace vimmari {

namespace {

constexpr std::array<std::string_view, kModuleCount> kModules = {
    "tekno1", "tekno2", "teema", "punk",  "poppis", "ovela",
    "metal",  "hamy",   "funk",  "hidas", "lyhyt",  "funk2"};

}  // namespace

std::string moduleFile(int module) {
    if (module < 1 || module > kModuleCount) {
        return {};
    }
    return "Musa/" + std::string(kModules[static_cast<std::size_t>(module - 1)]) + ".mo3";
}

int chooseModule(Random& random) {
    random.seedFromClock();
    // floor(12 × r) + 1 over r in [0, 1) gives 1..12; r = 0.99 gives floor(11.88) + 1 = 12,
    // "funk2".
    return random.uniform(1, kModuleCount);
}

bool nextModuleAfterEnd(Sound& sound, Random& random, const SoundSettings& settings) {
    if (!settings.music) {
        return false;
    }
    const int next = chooseModule(random);
    sound.freeModule();
    sound.loadModule(moduleFile(next));
    return true;
}

void shutDownAudio(Sound& sound, const SoundSettings& settings) {
    if (settings.music) {
        sound.stopModule();
        sound.shutdown();
    }
    freeEffects(sound, settings);
}

}  // namespace vimmari
