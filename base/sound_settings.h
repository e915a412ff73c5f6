#pragma once

#include <cstddef>
#include <string_view>

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/sound.h"

namespace vimmari {

// The settings file of the new-game screen's two check boxes: two lines, music then effects,
// each 1 (on) or 0 (off).
inline constexpr const char* kSoundSettingsFile = "data/musiikki.dat";
// The most of the file read: its two lines are a few bytes; the rest is never looked at.
inline constexpr std::size_t kSoundSettingsReadBound = 256;

// Reads the settings file. A missing, short or malformed file gives the defaults: both on.
SoundSettings readSoundSettings(const GameFolder& folder);

// Writes both values, replacing the file atomically (creating data/ when needed). Gives false
// when the file cannot be written; the settings then live only for this run.
bool writeSoundSettings(const GameFolder& folder, const SoundSettings& settings);

inline constexpr std::string_view kSoundSettingsUnwritableMessage =
    "Ääniasetuksia ei voitu tallentaa: asetustiedostoon ei voi kirjoittaa. Valinnat ovat "
    "voimassa, kunnes suljet pelin.";

// A click on either switch: both written to the file. When the file cannot be written the
// switches hold for this run only, and the player is told so, once a run: `told` remembers it.
void storeSoundSettings(const GameFolder& folder, const SoundSettings& settings, Dialogs& dialogs,
                        bool& told);

// Makes the game folder and writes the settings file with both switches on when it is missing;
// clears away the temporary files of writes that an earlier run did not finish.
void prepareGameFolder(const GameFolder& folder);

}  // namespace vimmari
