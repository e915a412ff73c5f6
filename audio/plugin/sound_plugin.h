#pragma once

// The one entry of the sound module (libvimmari-sound.so): a new sound system on OpenAL Soft and
// libopenmpt, owned by the caller. `moduleStopped` is called from the music thread when a module
// ends.

#include <functional>

#include "base/game_folder.h"
#include "base/sound.h"

inline constexpr const char* kSoundPluginEntry = "vimmari_create_sound";
using CreateSound = vimmari::Sound* (*)(const vimmari::GameFolder&, std::function<void()>);
