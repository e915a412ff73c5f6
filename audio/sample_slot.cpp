/*
 * Drives one OpenAL source and one buffer per slot. load() clears any old sound, creates the
 * source once and keeps it for the slot's life, then fills a fresh buffer and attaches it; play,
 * stop, setFrequency and the queries act on that pair. OpenAL reports errors through a flag that
 * stays set until read, so each step clears it first and checks it right after. free() drops only
 * the buffer and release() drops the source as well, which must happen before the context is
 * destroyed.
 */
#include "audio/sample_slot.h"

#include <algorithm>

namespace vimmari {

namespace {

// Picks the OpenAL format from the channel count and sample size. Anything other than 2 channels
// is taken as mono, and anything other than 8 bits as 16; parseWav only lets through 1 or 2
// channels and 8 or 16 bits.
ALenum formatOf(const PcmSound& sound) {
    if (sound.channels == 2) {
        return sound.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    }
    return sound.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
}

// Reads and clears OpenAL's error flag, so each check sees only the errors raised since the
// previous one.
bool failed() {
    return alGetError() != AL_NO_ERROR;
}

}  // namespace

bool SampleSlot::load(const PcmSound& sound) {
    free();
    // An empty sound or a rate of zero or less is refused before any OpenAL object is made; the
    // slot stays empty from the free() above.
    if (sound.data.empty() || sound.sampleRate <= 0) {
        return false;
    }
    alGetError();  // forget errors left by earlier calls
    // The source survives free() and is made only on the first load, so reloading a slot swaps
    // only its buffer.
    if (source_ == 0) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (failed()) {
            return false;
        }
        source_ = source;
        // The game's sounds are not placed in space: keep them at the listener.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (failed()) {
        return false;
    }
    alBufferData(buffer, formatOf(sound), sound.data.data(),
                 static_cast<ALsizei>(sound.data.size()), sound.sampleRate);
    if (!failed()) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    }
    // Reached with an error from either alBufferData or the attach. The unattached buffer is
    // deleted and the error cleared so it does not show up in the next check.
    if (failed()) {
        alDeleteBuffers(1, &buffer);
        alGetError();
        return false;
    }
    buffer_ = buffer;
    sampleRate_ = sound.sampleRate;
    // A new sound plays at its own rate until setFrequency is called again.
    alSourcef(source_, AL_PITCH, 1.0f);
    return true;
}

void SampleSlot::play(bool loop) {
    if (buffer_ == 0) {
        return;
    }
    // Stopping and rewinding first puts the source back at the sound's start before the looping
    // flag is set and play begins.
    alSourceStop(source_);
    alSourceRewind(source_);
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source_);
}

void SampleSlot::stop() {
    if (source_ != 0) {
        alSourceStop(source_);
    }
}

void SampleSlot::free() {
    if (source_ != 0) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);  // a buffer still attached cannot be deleted
    }
    if (buffer_ != 0) {
        alDeleteBuffers(1, &buffer_);
        buffer_ = 0;
    }
    sampleRate_ = 0;
}

void SampleSlot::release() {
    free();
    if (source_ != 0) {
        alDeleteSources(1, &source_);
        source_ = 0;
    }
}

void SampleSlot::setFrequency(int hz) {
    if (buffer_ == 0) {
        return;
    }
    // The pitch is the wanted rate over the sound's own, so 11025 Hz on a 22050 Hz sound gives
    // 0.5. sampleRate_ is above zero whenever buffer_ is set, because load checked it.
    const float pitch = static_cast<float>(hz) / static_cast<float>(sampleRate_);
    alSourcef(source_, AL_PITCH, std::clamp(pitch, kMinPitch, kMaxPitch));
}

float SampleSlot::pitch() const {
    ALfloat pitch = 1.0f;
    if (buffer_ != 0) {
        alGetSourcef(source_, AL_PITCH, &pitch);
    }
    return pitch;
}

bool SampleSlot::isPlaying() const {
    if (source_ == 0) {
        return false;
    }
    // A query that fails leaves state at AL_STOPPED, so the slot reads as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace vimmari
