/*
 * Resolves relative names below the asset and game roots one component at a time. An exact match
 * is taken when it exists; otherwise the directory is scanned for a name equal after case folding.
 * splitRelative turns both kinds of separator into components and refuses "." and ".."; a leading
 * separator only makes an empty component, which is dropped. asset() gives only existing paths,
 * while game() falls back to joining the components onto the game root so that a new file can be
 * written there. defaultGameFolder picks the writable root from the environment.
 */
#include "base/game_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace vimmari {

namespace {

// Lower-cases ASCII letters and the Finnish and Swedish letters Å, Ä and Ö (UTF-8), which are
// the only non-ASCII letters in the game's file names.
std::string foldCase(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            if (d == 0x84 || d == 0x85 || d == 0x96) {  // Ä Å Ö -> ä å ö
                d = static_cast<unsigned char>(d + 0x20);
            }
            out.push_back(static_cast<char>(c));
            out.push_back(static_cast<char>(d));
            ++i;
        } else {
            // Other bytes, including those of other multi-byte sequences, pass unchanged, so any
            // other letter matches only in its exact case.
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

// Splits on '/' and '\'; empty components are dropped. Gives false for "." or "..".
bool splitRelative(std::string_view relative, std::vector<std::string>& parts) {
    std::string current;
    // Moves the gathered name into parts. An empty name, from "//" or from a leading or trailing
    // separator, is dropped here.
    auto flush = [&]() {
        if (!current.empty()) {
            parts.push_back(std::move(current));
            current.clear();
        }
    };
    for (const char c : relative) {
        if (c == '/' || c == '\\') {
            flush();
        } else {
            current.push_back(c);
        }
    }
    flush();
    // Checked after splitting, so a name such as "a/../b" is refused whole rather than walked part
    // way.
    for (const auto& p : parts) {
        if (p == "." || p == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

GameFolder::GameFolder(std::filesystem::path assets, std::filesystem::path game)
    : assets_(std::move(assets)), game_(std::move(game)) {}

std::filesystem::path findWithoutCase(const std::filesystem::path& root,
                                      std::string_view relative) {
    std::vector<std::string> parts;
    // There is nothing to find when the name has no components (such as "" or "/") or holds "." or
    // "..".
    if (!splitRelative(relative, parts) || parts.empty()) {
        return {};
    }
    std::filesystem::path current = root;
    std::error_code ec;
    for (const auto& part : parts) {
        const std::filesystem::path exact = current / std::filesystem::path(part);
        // The exact name is tried first, which saves a directory scan in the common case; an error
        // from exists counts as not found.
        if (std::filesystem::exists(exact, ec)) {
            current = exact;
            continue;
        }
        const std::string wanted = foldCase(part);
        std::filesystem::path found;
        // When two names differ only in case, the first one in the directory's own order is taken.
        // An error opening or stepping through the directory ends the scan with nothing found.
        for (std::filesystem::directory_iterator it(current, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (foldCase(it->path().filename().string()) == wanted) {
                found = it->path();
                break;
            }
        }
        if (found.empty()) {
            return {};
        }
        current = found;
    }
    return current;
}

std::filesystem::path GameFolder::asset(std::string_view relative) const {
    return findWithoutCase(assets_, relative);
}

std::filesystem::path GameFolder::game(std::string_view relative) const {
    std::vector<std::string> parts;
    if (!splitRelative(relative, parts) || parts.empty()) {
        return {};
    }
    // An existing file spelled in another case is reused, so the game overwrites it rather than
    // writing a second copy.
    if (auto existing = findWithoutCase(game_, relative); !existing.empty()) {
        return existing;
    }
    // Otherwise the components are joined as written, keeping their case; missing parent folders
    // are not created here.
    std::filesystem::path out = game_;
    for (const auto& p : parts) {
        out /= std::filesystem::path(p);
    }
    return out;
}

std::filesystem::path defaultGameFolder() {
    // XDG_DATA_HOME counts only when it is an absolute path and HOME only when it is non-empty;
    // with neither, the current directory is used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "vimmari";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "vimmari";
    }
    return std::filesystem::current_path() / "vimmari";
}

}  // namespace vimmari
