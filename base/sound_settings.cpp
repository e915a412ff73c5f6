#include "base/sound_settings.h"

#include <system_error>

#include "base/text_file.h"

namespace vimmari {

namespace {

// A switch is written as 1 or 0; anything else makes the file unusable.
bool parseSwitch(std::string_view text, bool& value) {
    const std::string_view t = trimmed(text);
    if (t == "1") {
        value = true;
        return true;
    }
    if (t == "0") {
        value = false;
        return true;
    }
    return false;
}

}  // namespace

SoundSettings readSoundSettings(const GameFolder& folder) {
    const SoundSettings defaults;
    const auto path = folder.game(kSoundSettingsFile);
    // Two short lines are all the file holds; a larger file is read no further than they need.
    const auto lines = readFirstLines(path, 2, kSoundSettingsReadBound);
    if (!lines || lines->size() < 2) {
        return defaults;
    }
    SoundSettings read;
    if (!parseSwitch((*lines)[0], read.music) || !parseSwitch((*lines)[1], read.effects)) {
        return defaults;
    }
    return read;
}

bool writeSoundSettings(const GameFolder& folder, const SoundSettings& settings) {
    return writeLinesAtomically(folder.game(kSoundSettingsFile),
                                {settings.music ? "1" : "0", settings.effects ? "1" : "0"});
}

void storeSoundSettings(const GameFolder& folder, const SoundSettings& settings, Dialogs& dialogs,
                        bool& told) {
    if (!writeSoundSettings(folder, settings) && !told) {
        told = true;
        dialogs.message(kSoundSettingsUnwritableMessage);
    }
}

void prepareGameFolder(const GameFolder& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder.gameRoot() / "data", ec);
    // A save killed part-way in an earlier run left its temporary file behind.
    removeStaleTemporaries(folder.gameRoot());
    removeStaleTemporaries(folder.gameRoot() / "data");
    if (!std::filesystem::exists(folder.game(kSoundSettingsFile), ec)) {
        writeSoundSettings(folder, SoundSettings{});
    }
}

}  // namespace vimmari
