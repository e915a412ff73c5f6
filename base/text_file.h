#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimmari {

// Line-based text files as the game keeps them: lines ended with CR LF, read back with CR LF or LF.

// The lines of a file, without their ends; nothing when the file cannot be read.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path);

// Writes the lines, each followed by CR LF, through a temporary file in the same folder that then
// replaces the old one, so a crash never leaves half a file. Gives false on any failure.
bool writeLinesAtomically(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Blanks and tabs removed from both ends.
std::string_view trimmed(std::string_view s);

}  // namespace vimmari
