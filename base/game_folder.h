#pragma once

#include <filesystem>
#include <string_view>

namespace vimmari {

// Where the game's files live: the read-only asset folder (pictures, sounds, music, rival names)
// and the writable game folder (settings, saved games, the hall of fame). Paths in the rules are
// written relative to either folder with '/' or '\' as separators, such as "kuvat/tausta.jpg" or
// "\Musa\funk.mo3"; each name is found without regard to letter case, and nothing outside the
// folder is ever reached.
class GameFolder {
public:
    GameFolder(std::filesystem::path assets, std::filesystem::path game);

    const std::filesystem::path& assetRoot() const { return assets_; }
    const std::filesystem::path& gameRoot() const { return game_; }

    // The existing asset file for the relative name, or an empty path when there is none.
    std::filesystem::path asset(std::string_view relative) const;

    // The game-folder file for the relative name: an existing file whose name matches without
    // regard to case, otherwise the path where it is to be written.
    std::filesystem::path game(std::string_view relative) const;

private:
    std::filesystem::path assets_;
    std::filesystem::path game_;
};

// Finds `relative` below `root`, one path component at a time, matching each without regard to
// (ASCII and Finnish) letter case. "." and ".." components and absolute names are refused. Gives
// the path of the existing entry, or an empty path.
std::filesystem::path findWithoutCase(const std::filesystem::path& root, std::string_view relative);

// The default writable folder: $XDG_DATA_HOME/vimmari, else ~/.local/share/vimmari.
std::filesystem::path defaultGameFolder();

}  // namespace vimmari
