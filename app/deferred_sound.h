#pragma once

// The game's sound system, loaded from its module (libvimmari-sound.so) when the game first asks
// for a sound: the audio libraries stay out of the program's start. A module that cannot be loaded
// leaves the game silent, with one line on standard error. So does a module that does not match
// the size and checksum the build wrote beside it (libvimmari-sound.so.check): loading a file cut
// short would end the program with a bus error.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/game_folder.h"
#include "base/sound.h"

namespace vimmari {

class DeferredSound final : public Sound {
public:
    DeferredSound(std::filesystem::path module, const GameFolder& folder,
                  std::function<void()> moduleStopped);
    ~DeferredSound() override;
    DeferredSound(const DeferredSound&) = delete;
    DeferredSound& operator=(const DeferredSound&) = delete;

    // Whether the module has been loaded (false before the first sound, and when it failed).
    bool loaded() const { return real_ != nullptr; }

    void initialise() override;
    void loadSample(SoundPlayer player, int slot, std::string_view path) override;
    void playSample(SoundPlayer player, int slot, bool loop) override;
    void stopSample(SoundPlayer player, int slot) override;
    void freeSample(SoundPlayer player, int slot) override;
    void setFrequency(SoundPlayer player, int slot, int hz) override;
    void loadModule(std::string_view path) override;
    void playModule() override;
    void stopModule() override;
    void freeModule() override;
    void shutdown() override;

private:
    // The loaded sound system; nothing once loading has failed.
    Sound* real();

    std::filesystem::path module_;
    const GameFolder& folder_;
    std::function<void()> moduleStopped_;
    std::unique_ptr<Sound> real_;
    bool tried_ = false;
};

// Where the module sits: lib/vimmari/ beside the programs' bin/, as built and as installed.
std::filesystem::path soundModuleBeside(const std::filesystem::path& programFolder);

// Why the module may not be loaded: it is missing, it has no check file, or its size or checksum
// differs from the check file's. Empty when it matches.
std::string soundModuleProblem(const std::filesystem::path& module);

}  // namespace vimmari
