/*
 * Maps the two players' effect slots to their wave files and loads, plays and frees them, each
 * step doing nothing while the effects switch is off. The slot tables are indexed by slot − 1.
 */
#include "base/sound_effects.h"

#include <array>
#include <string_view>

namespace vimmari {

namespace {

// The order follows MenuEffect, whose value is the slot: Money, 4, plays "Kassa".
constexpr std::array<std::string_view, kMenuSlots> kMenuFiles = {"ääni1", "ääni2", "ääni3", "Kassa",
                                                                 "selaus"};
constexpr std::array<std::string_view, kRaceSlots> kRaceFiles = {
    "valo1",    "valo2", "burnout2", "yleisö", "leikkaa", "tyhjäkumi",
    "räjähdys", "ahto",  "turbo",    "",       "paukku"};

}  // namespace

std::string effectFile(SoundPlayer player, int slot) {
    const bool menu = player == SoundPlayer::Menu;
    const int slots = menu ? kMenuSlots : kRaceSlots;
    // A slot outside 1..5 for the menu player or 1..11 for the race player gives an empty path.
    if (slot < 1 || slot > slots) {
        return {};
    }
    const std::string_view name = menu ? kMenuFiles[static_cast<std::size_t>(slot - 1)]
                                       : kRaceFiles[static_cast<std::size_t>(slot - 1)];
    if (name.empty()) {
        return {};
    }
    return "äänet/" + std::string(name) + ".wav";
}

void loadEffects(Sound& sound, const SoundSettings& settings) {
    if (!settings.effects) {
        return;
    }
    for (const SoundPlayer player : {SoundPlayer::Menu, SoundPlayer::Race}) {
        const int slots = player == SoundPlayer::Menu ? kMenuSlots : kRaceSlots;
        for (int slot = 1; slot <= slots; ++slot) {
            const std::string file = effectFile(player, slot);
            // The engine slot's empty path is skipped, so no load is asked for that slot.
            if (!file.empty()) {
                sound.loadSample(player, slot, file);
            }
        }
    }
}

void playEffect(Sound& sound, const SoundSettings& settings, SoundPlayer player, int slot) {
    if (settings.effects) {
        sound.playSample(player, slot, false);
    }
}

void playEffect(Sound& sound, const SoundSettings& settings, MenuEffect effect) {
    // The enumerator's value is the menu slot, so ListChoice plays slot 2.
    playEffect(sound, settings, SoundPlayer::Menu, static_cast<int>(effect));
}

void freeEffects(Sound& sound, const SoundSettings& settings) {
    if (!settings.effects) {
        return;
    }
    // Unlike loading, freeing covers every slot, the engine slot included.
    for (int slot = 1; slot <= kMenuSlots; ++slot) {
        sound.freeSample(SoundPlayer::Menu, slot);
    }
    for (int slot = 1; slot <= kRaceSlots; ++slot) {
        sound.freeSample(SoundPlayer::Race, slot);
    }
}

}  // namespace vimmari
