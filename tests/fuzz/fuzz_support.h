#pragma once

// What the readers' fuzz targets share: a game folder of their own, and seams that do nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "base/sound.h"
#include "base/text_file.h"
#include "racing/strip_driver.h"

namespace vimmari::fuzz {

// A game folder made once for the process: in memory (/dev/shm) where there is one, since every
// input is written to it, otherwise below the temporary folder.
inline const GameFolder& folder() {
    static const GameFolder kFolder = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        const auto root = base / ("vimmari-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "data");
        return GameFolder(root, root);
    }();
    // Removed with everything in it when the process ends.
    static const struct Cleanup {
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(kFolder.gameRoot(), ec);
        }
    } kCleanup;
    return kFolder;
}

// The input as a file of the game folder, as the game would find it. Written plainly, without the
// atomic writer's flush to the disk, which would slow the fuzzing a hundredfold.
inline void putFile(std::string_view name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(folder().gameRoot() / std::filesystem::path(std::string(name)),
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::abort();
    }
}

// The game's own silent seams: dialogs that remember the last message and answer No, a sound
// system that plays nothing.
using NoDialogs = SilentDialogs;
using NoSound = SilentSound;

// libFuzzer reads its flags after calling a target's LLVMFuzzerInitialize, so a target sets its
// length there: -max_len one byte past its reader's own bound, so that the refusal of a longer
// file is tried as well as every length the reader takes, and -len_control=0, so that inputs may
// grow to it from the start instead of creeping up from a few bytes over hours. A flag given on
// the command line wins.
inline void defaultMaxLen(int* argc, char*** argv, std::size_t readerBound) {
    static std::vector<std::string> flags;
    static std::vector<char*> args;
    const auto given = [&](std::string_view name) {
        for (int i = 1; i < *argc; ++i) {
            if (std::string_view((*argv)[i]).rfind(name, 0) == 0) {
                return true;
            }
        }
        return false;
    };
    flags.clear();
    if (!given("-max_len=")) {
        flags.push_back("-max_len=" + std::to_string(readerBound + 1));
    }
    if (!given("-len_control=")) {
        flags.push_back("-len_control=0");
    }
    args.assign(*argv, *argv + *argc);
    for (std::string& flag : flags) {
        args.push_back(flag.data());
    }
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

// Draws that repeat for the same input.
class FixedRandom final : public Random {
public:
    double next() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    void seedFromClock() override {}

private:
    std::uint64_t state_ = 1;
};

}  // namespace vimmari::fuzz
