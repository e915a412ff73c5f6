#pragma once

// Writing finished sounds as the game loads them: RIFF WAVE, 16-bit signed PCM, mono, 22050 Hz.

#include <QString>

#include <cstdint>
#include <vector>

#include "tools/make_assets/sounds_synth.h"

namespace make_assets::sound {

// The level every sound is scaled to: about -1 dBFS, leaving headroom so nothing clips.
constexpr double kPeakLevel = 0.891;

// Scales `s` to kPeakLevel and rounds it to 16-bit samples.
std::vector<std::int16_t> toPcm(const Samples& s);

// The complete file: the 44-byte header followed by the little-endian samples.
std::vector<char> wavBytes(const std::vector<std::int16_t>& pcm);

// Writes `s` to `path`; throws std::runtime_error when the file cannot be written.
void writeWav(const QString& path, const Samples& s);

}  // namespace make_assets::sound
