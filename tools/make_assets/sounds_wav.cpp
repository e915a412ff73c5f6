/*
 * Turns a synthesised sound into a mono 16-bit PCM WAV file. toPcm scales a copy of the samples to
 * kPeakLevel and rounds them to integers. wavBytes wraps those integers in the RIFF header.
 * writeWav chains the two and stores the bytes through QSaveFile.
 */
#include "tools/make_assets/sounds_wav.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace make_assets::sound {

namespace {

// Low byte first, as RIFF requires; the value arrives as 32 bits but only its low 16 are written.
void putU16(std::vector<char>& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void putU32(std::vector<char>& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

// Copies exactly four characters and no terminating zero, so `id` must hold at least four.
void putId(std::vector<char>& out, const char* id) {
    out.insert(out.end(), id, id + 4);
}

}  // namespace

std::vector<std::int16_t> toPcm(const Samples& s) {
    // Works on a copy so the caller's samples keep their level.
    Samples scaled = s;
    normalise(scaled, kPeakLevel);
    std::vector<std::int16_t> pcm(scaled.size());
    std::transform(scaled.begin(), scaled.end(), pcm.begin(), [](double x) {
        // The clamp keeps any overshoot from wrapping in the cast; e.g. 0.891 becomes
        // lround(29195.4) = 29195.
        return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
    });
    return pcm;
}

std::vector<char> wavBytes(const std::vector<std::int16_t>& pcm) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * kBytesPerSample);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putId(out, "RIFF");
    // Counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the data
    // chunk header make 36, plus the samples.
    putU32(out, 36 + dataBytes);
    putId(out, "WAVE");
    putId(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, kChannels);
    putU32(out, kSampleRate);
    putU32(out, kSampleRate * kChannels * kBytesPerSample);
    putU16(out, kChannels * kBytesPerSample);
    putU16(out, 16);
    putId(out, "data");
    putU32(out, dataBytes);
    for (const std::int16_t v : pcm) {
        // The unsigned cast keeps the two's-complement bits, so -1 is written as FF FF.
        putU16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

void writeWav(const QString& path, const Samples& s) {
    const std::vector<char> bytes = wavBytes(toPcm(s));
    QSaveFile file(path);
    // An open failure, a short write or a failed commit all throw. QSaveFile replaces `path` only
    // on commit, so after a failure any earlier file stays as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace make_assets::sound
