/*
 * Turns a career into the scrambled bytes of its save file and back, and writes, reads and lists
 * those files in the game folder. A read checks the name, the extension, the size and every line
 * before any SavedGame is handed out, and each failure ends as one message for the player.
 */
#include "persistence/saved_game_file.h"

#include <algorithm>
#include <system_error>

#include "base/latin1.h"

#include "persistence/save_name.h"
#include "persistence/scrambled_text.h"

namespace vimmari {

namespace {

// Only the statuses with a cause of their own get their own wording; unreadable, and ok, share the
// general message after the switch.
std::string readFailure(ReadStatus status) {
    switch (status) {
        case ReadStatus::missing:
            return "tiedostoa ei löydy.";
        case ReadStatus::notRegular:
            return "se ei ole tavallinen tiedosto.";
        case ReadStatus::tooLarge:
            return "tiedosto on aivan liian suuri ollakseen Vimmarin tilanne.";
        case ReadStatus::unreadable:
        case ReadStatus::ok:
            break;
    }
    return "tiedostoa ei voitu lukea.";
}

}  // namespace

std::string savedGameBytes(const GameState& state) {
    return scrambledFile(savedGameLines(savedGameOf(state)));
}

SavedGameRead parseSavedGameBytes(std::string_view bytes) {
    std::size_t badLine = 0;
    // unscrambledLines gives no lines when the bytes are not text, and reports the offending line
    // through badLine as a notText fault.
    const auto lines = unscrambledLines(bytes, badLine);
    if (!lines) {
        return {std::nullopt, LineError{badLine, LineFault::notText, {}}};
    }
    return parseSavedGame(*lines);
}

bool writeSavedGameFile(const GameFolder& folder, std::string_view fileName, const GameState& state,
                        const AtomicWriteOptions& options) {
    // A refused name or an empty path gives false before anything is written, so the file already
    // on disk stays as it was.
    if (unsafeNameReason(fileName)) {
        return false;
    }
    const auto path = folder.game(fileName);
    return !path.empty() && writeFileAtomically(path, savedGameBytes(state), options);
}

SavedGameFile readSavedGameFile(const GameFolder& folder, std::string_view fileName,
                                ReadPurpose purpose) {
    // The prefix is built first, but an unsafe name returns its own reason without it; every later
    // failure adds its cause to the prefix, and success leaves problem empty.
    const std::string what = "Tilannetta \"" + std::string(fileName) + "\" " +
                             (purpose == ReadPurpose::load ? "ei avattu: " : "ei voi näyttää: ");
    if (const auto reason = unsafeNameReason(fileName)) {
        return {std::nullopt, *reason};
    }
    if (!hasSaveExtension(fileName)) {
        return {std::nullopt, what + "Vimmarin tilanteiden nimet päättyvät \".sav\"."};
    }
    const FileBytes file = readFileBytes(folder.game(fileName), kMaxSavedGameBytes);
    if (!file.ok()) {
        return {std::nullopt, what + readFailure(file.status)};
    }
    SavedGameRead read = parseSavedGameBytes(file.bytes);
    if (!read.game) {
        return {std::nullopt,
                what + "tiedosto on vioittunut, " + describeLineError(read.error) + "."};
    }
    return {std::move(read.game), {}};
}

std::vector<std::string> savedGameFiles(const GameFolder& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The loop stops at the first directory error and keeps the names gathered so far, so a folder
    // that cannot be opened gives an empty list.
    for (std::filesystem::directory_iterator it(folder.gameRoot(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind)) {
            continue;
        }
        std::string name = it->path().filename().string();
        if (hasSaveExtension(name) && !unsafeNameReason(name)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return finnishLess(a, b); });
    return names;
}

}  // namespace vimmari
