// The sound system as a module that the game loads when it first makes a sound, so that OpenAL,
// libopenmpt and the libraries under them are not loaded before the game's first screen.

#include <functional>
#include <memory>

#include "audio/openal_sound.h"
#include "audio/plugin/sound_plugin.h"

extern "C" __attribute__((visibility("default"))) vimmari::Sound* vimmari_create_sound(
    const vimmari::GameFolder& folder, std::function<void()> moduleStopped) {
    return new vimmari::OpenAlSound(folder, std::move(moduleStopped));
}
