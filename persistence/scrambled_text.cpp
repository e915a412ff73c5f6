/*
 * Turns text lines into the scrambled bytes of the saved-game and hall-of-fame files and back.
 * scrambleLine shifts each byte up by kScrambleOffset, wrapping the top codes down to kWrapBase,
 * and unscrambleLine undoes it, refusing any byte outside the two ranges it knows; the file
 * functions add and split the CR LF line ends and convert between UTF-8 and Latin-1 around them.
 */
#include "persistence/scrambled_text.h"

#include <cstdint>

#include "base/latin1.h"
#include "base/text_file.h"

namespace vimmari {

namespace {

constexpr unsigned kWrapBase = 14;  // where the codes that pass 255 land: after CR (13)
// With an offset of 11 this is 245: codes 245 to 255 wrap to 14 to 24.
constexpr unsigned kFirstWrapped = 256 - kScrambleOffset;
constexpr unsigned kFirstPrintable = 32;
// The wrapped range 14..24 must end before 43, where shifted printable codes begin, so the two
// ranges never overlap and unscrambling can tell them apart.
static_assert(kWrapBase + kScrambleOffset <= kFirstPrintable + kScrambleOffset,
              "the wrapped codes stay below the shifted printable ones");

}  // namespace

std::string scrambleLine(std::string_view latin1) {
    std::string out(latin1.size(), '\0');
    for (std::size_t i = 0; i < latin1.size(); ++i) {
        const unsigned c = static_cast<unsigned char>(latin1[i]);
        // For example 'A' (65) becomes 76, and 'ÿ' (255) becomes 255 - 245 + 14 = 24.
        const unsigned s = c >= kFirstWrapped ? c - kFirstWrapped + kWrapBase : c + kScrambleOffset;
        out[i] = static_cast<char>(s);
    }
    return out;
}

std::optional<std::string> unscrambleLine(std::string_view scrambled) {
    std::string out(scrambled.size(), '\0');
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        const unsigned s = static_cast<unsigned char>(scrambled[i]);
        unsigned c = 0;
        // Only bytes 14..24 and 43..255 are accepted; 0..13 and 25..42 are refused, since no
        // printable or wrapped code scrambles to them.
        if (s >= kWrapBase && s < kWrapBase + kScrambleOffset) {
            c = s - kWrapBase + kFirstWrapped;
        } else if (s >= kFirstPrintable + kScrambleOffset) {
            c = s - kScrambleOffset;
        } else {
            return std::nullopt;
        }
        out[i] = static_cast<char>(c);
    }
    return out;
}

std::string scrambledFile(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += scrambleLine(toLatin1(line));
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<std::vector<std::string>> unscrambledLines(std::string_view bytes,
                                                         std::size_t& badLine,
                                                         std::size_t maxLines) {
    // Reset first, so that 0 means no bad line after a success.
    badLine = 0;
    std::vector<std::string> lines = splitLines(bytes);
    // Truncating before unscrambling keeps a huge file from being decoded past the lines the
    // caller wants.
    if (lines.size() > maxLines) {
        lines.resize(maxLines);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto plain = unscrambleLine(lines[i]);
        if (!plain || !isLatin1Text(*plain)) {
            // Line numbers count from 1, after any truncation to maxLines.
            badLine = i + 1;
            return std::nullopt;
        }
        lines[i] = fromLatin1(*plain);
    }
    return lines;
}

}  // namespace vimmari
