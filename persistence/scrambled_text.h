#pragma once

// The scrambled text of the saved games and the hall of fame: every character of every line
// shifted up by one fixed offset, the line ends (CR LF) left as they are.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimmari {

// Each character's 8-bit code rises by this much. The codes that would pass 255 (õ to ÿ) go
// round to 14 and up: past NUL, LF and CR, so that a scrambled line never holds a byte that
// breaks the file into lines.
inline constexpr int kScrambleOffset = 11;

// One Latin-1 line scrambled.
std::string scrambleLine(std::string_view latin1);

// One scrambled line back to Latin-1; nothing when a byte could not have come from scrambling
// text.
std::optional<std::string> unscrambleLine(std::string_view scrambled);

// The bytes of a scrambled file of the UTF-8 lines: each line in Latin-1 (a character it lacks
// becomes "?"), scrambled, and ended with CR LF.
std::string scrambledFile(const std::vector<std::string>& lines);

// The lines of a scrambled file, in UTF-8. Gives the 1-based number of the first line that is not
// text once unscrambled (a control character, or a byte scrambling never makes) in `badLine`.
// Only the first `maxLines` lines are unscrambled.
std::optional<std::vector<std::string>> unscrambledLines(std::string_view bytes,
                                                         std::size_t& badLine,
                                                         std::size_t maxLines = SIZE_MAX);

}  // namespace vimmari
