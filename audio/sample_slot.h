#pragma once

#include <AL/al.h>

#include "audio/wav_file.h"

namespace vimmari {

// One numbered slot of a sample player: an OpenAL source with the buffer of the sound loaded
// into it. Every call needs the player's context to be current; a failing OpenAL call leaves the
// slot empty instead of reporting, as the game simply goes without that sound.
class SampleSlot {
public:
    SampleSlot() = default;
    SampleSlot(const SampleSlot&) = delete;
    SampleSlot& operator=(const SampleSlot&) = delete;

    // Replaces the slot's sound (stopping it first) and resets its rate to the sound's own.
    // Gives false, with the slot empty, when OpenAL refuses the sound.
    bool load(const PcmSound& sound);
    // Starts the sound from the beginning, once or over and over.
    void play(bool loop);
    void stop();
    // Releases the sound's buffer; the slot is empty until the next load.
    void free();
    // Releases the source too, as is needed before the context is destroyed.
    void release();
    // Plays the sound at `hz` samples a second; kept until the next load or free.
    void setFrequency(int hz);

    bool hasSound() const { return buffer_ != 0; }
    bool isPlaying() const;
    // The pitch the source has in OpenAL: the requested rate over the sound's own, 1 when empty.
    float pitch() const;

    // OpenAL Soft's resampler steps at most 255 samples per output sample and the pitch must stay
    // above zero.
    static constexpr float kMinPitch = 1.0f / 1024.0f;
    static constexpr float kMaxPitch = 255.0f;

private:
    ALuint source_ = 0;
    ALuint buffer_ = 0;
    int sampleRate_ = 0;
};

}  // namespace vimmari
