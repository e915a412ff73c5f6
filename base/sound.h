#pragma once

#include <string_view>

namespace vimmari {

// The two sample players: the menu player (slots 1..5) for the screens' effects, and the race
// player (slots 1..11) of the race screens.
enum class SoundPlayer { Menu, Race };

inline constexpr int kMenuSlots = 5;
inline constexpr int kRaceSlots = 11;

// The player's two switches of the new-game screen, kept in the settings file.
struct SoundSettings {
    bool music = true;    // "Peli musiikit"
    bool effects = true;  // "Äänitehosteet"
};

// What the rules ask of the sound system. The rules decide when a sound is wanted (and honour
// the player's music and effects switches); an implementation simply plays what it is asked to.
// Paths are relative to the asset folder, such as "äänet/ääni1.wav" or "Musa/funk.mo3".
class Sound {
public:
    virtual ~Sound() = default;

    virtual void initialise() = 0;
    virtual void loadSample(SoundPlayer player, int slot, std::string_view path) = 0;
    virtual void playSample(SoundPlayer player, int slot, bool loop) = 0;
    virtual void stopSample(SoundPlayer player, int slot) = 0;
    virtual void freeSample(SoundPlayer player, int slot) = 0;
    // The playback rate of a slot in Hz; a sample recorded at rate R sounds R/Hz lower or higher.
    virtual void setFrequency(SoundPlayer player, int slot, int hz) = 0;

    virtual void loadModule(std::string_view path) = 0;
    virtual void playModule() = 0;
    virtual void stopModule() = 0;
    virtual void freeModule() = 0;
    virtual void shutdown() = 0;
};

}  // namespace vimmari
