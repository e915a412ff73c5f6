#pragma once

#include <string>

#include "base/random.h"
#include "base/sound.h"

namespace vimmari {

inline constexpr int kModuleCount = 12;

// The asset path of music module 1..12, such as "Musa/tekno1.mo3".
std::string moduleFile(int module);

// Reseeds the generator from the clock and draws a module 1..12.
int chooseModule(Random& random);

// When a module has played to its end, with music on: choose the next, free the old one and load
// the new. Gives true when the caller is to start the new module 150 ms later; false (and nothing
// done) with music off.
bool nextModuleAfterEnd(Sound& sound, Random& random, const SoundSettings& settings);

// Quitting the game: the module stopped and the player shut down with music on, then every effect
// slot freed with effects on.
void shutDownAudio(Sound& sound, const SoundSettings& settings);

}  // namespace vimmari
