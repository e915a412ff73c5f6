#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace vimmari {

// Uncompressed sound as OpenAL takes it: 8-bit samples are unsigned (silence at 128), 16-bit
// samples are signed and stored in the machine's own byte order; stereo frames are interleaved
// left, right.
struct PcmSound {
    int sampleRate = 0;
    int channels = 0;       // 1 or 2
    int bitsPerSample = 0;  // 8 or 16
    std::vector<std::uint8_t> data;

    int frameBytes() const { return channels * bitsPerSample / 8; }
    std::size_t frames() const { return frameBytes() > 0 ? data.size() / frameBytes() : 0; }
};

// The outcome of reading a sound file: the sound, or a short English reason it was refused.
struct WavResult {
    bool ok = false;
    PcmSound sound;
    std::string error;
};

// Reads a RIFF WAVE file holding PCM sound (8-bit unsigned or 16-bit signed, mono or stereo, any
// rate). Chunks other than "fmt " and "data" are skipped. Anything malformed or cut short is
// refused with a reason rather than guessed at; a trailing partial frame is dropped.
WavResult parseWav(std::span<const std::uint8_t> bytes);
WavResult readWavFile(const std::filesystem::path& file);

}  // namespace vimmari
