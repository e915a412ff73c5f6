#pragma once

// The names of saved games: the name the save box makes of what the player typed, and the check
// that keeps every name a plain file name in the game folder.

#include <optional>
#include <string>
#include <string_view>

namespace vimmari {

inline constexpr int kSaveNameBoxLength = 15;

// The save box's own rule: a text of more than 4 characters is cut at its first "." (kept whole
// when it has none), a shorter one is kept whole even with a "." in it; ".sav" is appended.
// "Kesä" gives "Kesä.sav", "a.b" "a.b.sav", "Kesäloma" "Kesäloma.sav", "Kesäloma.sav" itself.
std::string saveFileName(std::string_view boxText);

// Why a file name cannot be used, as the message to the player; nothing when it is a plain name
// of a file in the game folder. Refused: no name before the extension, a path separator, a drive
// letter, "..", a leading ".", control characters, the characters * ? " < > |, and the device
// names that some systems reserve (CON, PRN, AUX, NUL, COM1..9, LPT1..9).
std::optional<std::string> unsafeNameReason(std::string_view fileName);

// The same rule for names of other files the player names: how its refusals speak of them.
struct NameWords {
    std::string_view extension;     // ".sav": a name that is only this was an empty box
    std::string_view emptyMessage;  // "Kirjoita ensin tilanteelle nimi."
    std::string_view folderNote;    // "tilanteet ovat aina Vimmarin omassa kansiossa"
};
std::optional<std::string> unsafeNameReason(std::string_view fileName, const NameWords& words);

// Whether the name ends in ".sav", in any letter case.
bool hasSaveExtension(std::string_view fileName);

}  // namespace vimmari
