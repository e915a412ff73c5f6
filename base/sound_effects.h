#pragma once

#include <string>

#include "base/sound.h"

namespace vimmari {

// The menu player's effects by slot.
enum class MenuEffect { Button = 1, ListChoice = 2, ClassChoice = 3, Money = 4, Hover = 5 };

// The race player's slot of the engine loop, loaded for each race.
inline constexpr int kEngineSlot = 10;

// The asset path of the effect file in a slot, such as "äänet/ääni1.wav"; empty for the race
// player's engine slot, which each race fills itself.
std::string effectFile(SoundPlayer player, int slot);

// Loads every effect of both players into its slot, in slot order, when effects are on.
void loadEffects(Sound& sound, const SoundSettings& settings);

// Plays an effect once, only while effects are on.
void playEffect(Sound& sound, const SoundSettings& settings, SoundPlayer player, int slot);
void playEffect(Sound& sound, const SoundSettings& settings, MenuEffect effect);

// Frees every slot of both players, when effects are on.
void freeEffects(Sound& sound, const SoundSettings& settings);

}  // namespace vimmari
