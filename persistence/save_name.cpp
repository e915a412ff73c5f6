/*
 * Turns what the player typed in the save box into a file name, and decides whether a file name
 * may be used, giving any refusal as a Finnish message. The two-argument unsafeNameReason holds
 * the whole rule. The one-argument form supplies the saved-game wording, and other callers pass
 * their own extension and texts through NameWords. Checks run in a fixed order, so a name gets the
 * message of the first rule it breaks. Letter case is folded for ASCII only.
 */
#include "persistence/save_name.h"

#include <array>

namespace vimmari {

namespace {

// The number of characters (not bytes) of a UTF-8 text.
std::size_t characters(std::string_view utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "Kesä" is 5 bytes but 4
    // characters.
    std::size_t n = 0;
    for (const char c : utf8) {
        n += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    }
    return n;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Compares the stem case-blindly: "Con" and "lpt7" are reserved, but "console" and "com0" are not.
bool reservedDevice(std::string_view stem) {
    static constexpr std::array<std::string_view, 4> kPlain = {"con", "prn", "aux", "nul"};
    for (const auto name : kPlain) {
        if (equalsIgnoringCase(stem, name)) {
            return true;
        }
    }
    return stem.size() == 4 &&
           (equalsIgnoringCase(stem.substr(0, 3), "com") ||
            equalsIgnoringCase(stem.substr(0, 3), "lpt")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::string saveFileName(std::string_view boxText) {
    std::string_view name = boxText;
    // Counted in characters, so "Kesä.x" (6) is cut to "Kesä.sav", while "a.b" (3) keeps its dot
    // and gives "a.b.sav".
    if (characters(boxText) > 4) {
        name = boxText.substr(0, boxText.find('.'));
    }
    return std::string(name) + ".sav";
}

std::optional<std::string> unsafeNameReason(std::string_view fileName) {
    static constexpr NameWords kSaveWords = {".sav", "Kirjoita ensin tilanteelle nimi.",
                                             "tilanteet ovat aina Vimmarin omassa kansiossa"};
    return unsafeNameReason(fileName, kSaveWords);
}

std::optional<std::string> unsafeNameReason(std::string_view fileName, const NameWords& words) {
    const std::string shown = "\"" + std::string(fileName) + "\"";
    // Everything before the first '.', or the whole name when it has none. It is empty when the
    // name starts with '.', and such a name is refused later by the leading-dot check.
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    // Nothing, or only blanks, before the extension: the box was empty.
    if (fileName.empty() || equalsIgnoringCase(fileName, words.extension) ||
        (!stem.empty() && stem.find_first_not_of(' ') == std::string_view::npos)) {
        return std::string(words.emptyMessage);
    }
    // Control characters are tested before separators, so a name with both gets this message.
    for (const char c : fileName) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            return std::string("Nimessä on ohjausmerkki, jota ei voi käyttää tiedoston nimessä.");
        }
    }
    for (const char c : std::string_view("/\\")) {
        if (fileName.find(c) != std::string_view::npos) {
            return "Nimessä " + shown + " on merkki \"" + std::string(1, c) +
                   "\", joka erottaa kansiot: " + std::string(words.folderNote) + ".";
        }
    }
    // Tested before the general ':' check, so "C:x.sav" gets the drive-letter message rather than
    // the bad-character one.
    if (fileName.size() >= 2 && fileName[1] == ':') {
        return "Nimi " + shown + " alkaa levyaseman tunnuksella: anna pelkkä nimi.";
    }
    for (const char c : std::string_view(":*?\"<>|")) {
        if (fileName.find(c) != std::string_view::npos) {
            return "Nimessä " + shown + " on merkki \"" + std::string(1, c) +
                   "\", joka ei käy tiedoston nimeen.";
        }
    }
    if (fileName.find("..") != std::string_view::npos) {
        return "Nimessä " + shown + " ei voi olla kahta pistettä peräkkäin.";
    }
    // front() is safe here because an empty name was refused at the start.
    if (fileName.front() == '.') {
        return "Nimi " + shown + " ei voi alkaa pisteellä.";
    }
    // "com3.sav" has the stem "com3" and is refused; "com3x.sav" passes.
    if (reservedDevice(stem)) {
        return "Nimi \"" + std::string(stem) +
               "\" on varattu laitteen nimeksi: valitse toinen nimi.";
    }
    return std::nullopt;
}

bool hasSaveExtension(std::string_view fileName) {
    // ".sav" alone also counts, being exactly four characters.
    return fileName.size() >= 4 && equalsIgnoringCase(fileName.substr(fileName.size() - 4), ".sav");
}

}  // namespace vimmari
