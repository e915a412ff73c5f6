#pragma once

#include <AL/alc.h>

#include <array>
#include <functional>
#include <string_view>

#include "audio/module_stream.h"
#include "audio/sample_slot.h"
#include "base/game_folder.h"
#include "base/sound.h"

namespace vimmari {

// The sound system on OpenAL Soft (samples) and libopenmpt (music).
//
// The device is opened by initialise() or, when that has not been called, by the first call that
// needs it. When there is no usable device the game runs silently: one line goes to stderr and
// every call is a cheap no-op from then on (initialise() tries again). A sound file that is
// missing or unreadable leaves its slot empty and is named in one line on stderr.
//
// All calls come from one thread. `moduleStopped` is called once each time a module has played
// to its end, from the music's streaming thread, never from stopModule() or freeModule(); the
// program must bring that news to its own thread (a queued signal, say) and must neither call
// this object from inside the callback nor make it wait for the user-interface thread, which may
// itself be waiting in stopModule() for the streaming thread to finish. Only one instance should be
// open at a time, as OpenAL has one current context per process.
class OpenAlSound final : public Sound {
public:
    OpenAlSound(const GameFolder& folder, std::function<void()> moduleStopped);
    ~OpenAlSound() override;
    OpenAlSound(const OpenAlSound&) = delete;
    OpenAlSound& operator=(const OpenAlSound&) = delete;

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

    // What is going on, for tests and diagnostics. Slots out of range read as empty.
    bool isOpen() const { return context_ != nullptr; }
    bool hasSample(SoundPlayer player, int slot) const;
    bool isSamplePlaying(SoundPlayer player, int slot) const;
    float samplePitch(SoundPlayer player, int slot) const;
    bool hasModule() const { return music_.isLoaded(); }
    bool isModulePlaying() const { return music_.isPlaying(); }

private:
    // Opens the device unless it is open or opening it has already failed; true when open.
    bool ensureOpen();
    // The slot's state, or nullptr for a slot number the player does not have.
    SampleSlot* find(SoundPlayer player, int slot);
    const SampleSlot* find(SoundPlayer player, int slot) const;

    GameFolder folder_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool openFailed_ = false;
    bool reportedNoDevice_ = false;
    std::array<SampleSlot, kMenuSlots> menu_;
    std::array<SampleSlot, kRaceSlots> race_;
    ModuleStream music_;
    std::filesystem::path moduleFile_;  // the file of the loaded module
};

}  // namespace vimmari
