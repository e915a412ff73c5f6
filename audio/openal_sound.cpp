/*
 * Implements the sound system on OpenAL, with 1-based sample slots for the menu and race players
 * and one ModuleStream for music. The device and context open lazily in ensureOpen(). After a
 * failure, openFailed_ stops retries until initialise() or shutdown() clears it. Sample calls on
 * an unknown slot, or while isOpen() is false, do nothing. A module is read even with no device,
 * and only playModule() needs one. shutdown() frees the music and the slots before destroying the
 * context.
 */
#include "audio/openal_sound.h"

#include <iostream>
#include <string>
#include <utility>

#include "audio/wav_file.h"

namespace vimmari {

namespace {

// For example, kind "sound", path "a.wav" and reason "file not found" print: vimmari: cannot use
// sound "a.wav": file not found.
void reportFile(std::string_view kind, std::string_view path, std::string_view reason) {
    std::cerr << "vimmari: cannot use " << kind << " \"" << path << "\": " << reason << '\n';
}

}  // namespace

// The music stream calls moduleStopped from its own thread when a module ends.
OpenAlSound::OpenAlSound(const GameFolder& folder, std::function<void()> moduleStopped)
    : folder_(folder), music_(std::move(moduleStopped)) {}

OpenAlSound::~OpenAlSound() {
    // Shutting down here releases every OpenAL object before the context goes.
    shutdown();
}

void OpenAlSound::initialise() {
    // Clearing the failure mark lets an explicit initialise() try the device again after an
    // earlier failure.
    openFailed_ = false;
    ensureOpen();
}

bool OpenAlSound::ensureOpen() {
    if (context_ != nullptr) {
        return true;
    }
    if (openFailed_) {
        return false;
    }
    // A null name asks for the default device. Each partial step is undone on failure, so the next
    // attempt starts from nothing.
    device_ = alcOpenDevice(nullptr);
    if (device_ != nullptr) {
        context_ = alcCreateContext(device_, nullptr);
        if (context_ != nullptr && alcMakeContextCurrent(context_) == ALC_TRUE) {
            return true;
        }
        if (context_ != nullptr) {
            alcDestroyContext(context_);
            context_ = nullptr;
        }
        alcCloseDevice(device_);
        device_ = nullptr;
    }
    openFailed_ = true;
    // reportedNoDevice_ is never reset, so the message appears at most once for the life of the
    // object.
    if (!reportedNoDevice_) {
        reportedNoDevice_ = true;
        std::cerr << "vimmari: no audio device could be opened; playing without sound\n";
    }
    return false;
}

SampleSlot* OpenAlSound::find(SoundPlayer player, int slot) {
    // The const lookup is reused; the cast only restores write access to this object's own slot.
    return const_cast<SampleSlot*>(std::as_const(*this).find(player, slot));
}

const SampleSlot* OpenAlSound::find(SoundPlayer player, int slot) const {
    // Slots are 1-based: slot 1 is element 0, and slot 0 or any slot above the player's count
    // gives null.
    if (player == SoundPlayer::Menu) {
        return slot >= 1 && slot <= kMenuSlots ? &menu_[static_cast<std::size_t>(slot - 1)]
                                               : nullptr;
    }
    return slot >= 1 && slot <= kRaceSlots ? &race_[static_cast<std::size_t>(slot - 1)] : nullptr;
}

void OpenAlSound::loadSample(SoundPlayer player, int slot, std::string_view path) {
    SampleSlot* s = find(player, slot);
    // Loading is the one sample call that opens the device, because the sound's buffer needs a
    // context.
    if (s == nullptr || !ensureOpen()) {
        return;
    }
    // The old sound is freed first, so a failed load leaves the slot empty.
    s->free();
    const std::filesystem::path file = folder_.asset(path);
    // asset() gives an empty path when the file cannot be found.
    if (file.empty()) {
        reportFile("sound", path, "file not found");
        return;
    }
    const WavResult wav = readWavFile(file);
    if (!wav.ok) {
        reportFile("sound", path, wav.error);
        return;
    }
    s->load(wav.sound);
}

void OpenAlSound::playSample(SoundPlayer player, int slot, bool loop) {
    // Playing, stopping, freeing and setting the frequency never open the device; they do nothing
    // until a load has opened it.
    if (SampleSlot* s = find(player, slot); s != nullptr && isOpen()) {
        s->play(loop);
    }
}

void OpenAlSound::stopSample(SoundPlayer player, int slot) {
    if (SampleSlot* s = find(player, slot); s != nullptr && isOpen()) {
        s->stop();
    }
}

void OpenAlSound::freeSample(SoundPlayer player, int slot) {
    if (SampleSlot* s = find(player, slot); s != nullptr && isOpen()) {
        s->free();
    }
}

void OpenAlSound::setFrequency(SoundPlayer player, int slot, int hz) {
    if (SampleSlot* s = find(player, slot); s != nullptr && isOpen()) {
        s->setFrequency(hz);
    }
}

bool OpenAlSound::hasSample(SoundPlayer player, int slot) const {
    const SampleSlot* s = find(player, slot);
    return s != nullptr && s->hasSound();
}

bool OpenAlSound::isSamplePlaying(SoundPlayer player, int slot) const {
    const SampleSlot* s = find(player, slot);
    return s != nullptr && isOpen() && s->isPlaying();
}

float OpenAlSound::samplePitch(SoundPlayer player, int slot) const {
    const SampleSlot* s = find(player, slot);
    // A missing slot reports the neutral pitch of 1.0.
    return s != nullptr ? s->pitch() : 1.0f;
}

void OpenAlSound::loadModule(std::string_view path) {
    // A module needs no device until it plays, so it is read even when there is none.
    const std::filesystem::path file = folder_.asset(path);
    // The same module again while it waits to be played is already what it would become: playing
    // always starts from the beginning. The new-game sequence asks for it on several ticks.
    if (!file.empty() && file == moduleFile_ && music_.isLoaded() && !music_.isPlaying()) {
        return;
    }
    // The remembered file is cleared first, so a failed load cannot make a later request for it be
    // skipped.
    moduleFile_.clear();
    // This reason is reported only when the file is missing; a failed load overwrites it with its
    // own reason.
    std::string error = "file not found";
    if (file.empty()) {
        music_.free();
    } else if (music_.load(file, error)) {
        moduleFile_ = file;
        return;
    }
    reportFile("music", path, error);
}

void OpenAlSound::playModule() {
    // Playing needs the device, which is opened here if no sample call has opened it yet.
    if (music_.isLoaded() && ensureOpen()) {
        music_.play();
    }
}

void OpenAlSound::stopModule() {
    music_.stop();
}

void OpenAlSound::freeModule() {
    moduleFile_.clear();
    music_.free();
}

void OpenAlSound::shutdown() {
    moduleFile_.clear();
    // The music is freed while the context still exists, as ModuleStream requires.
    music_.free();
    if (context_ != nullptr) {
        for (SampleSlot& s : menu_) {
            s.release();
        }
        for (SampleSlot& s : race_) {
            s.release();
        }
        // The slots are released while the context is still current. The context is then detached
        // before it is destroyed, and the device is closed last.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_ != nullptr) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
    // Clearing the failure mark lets the next sound call try to open a device again.
    openFailed_ = false;
}

}  // namespace vimmari
