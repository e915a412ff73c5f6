#pragma once

// An in-memory FastTracker 2 extended module and its encoder. The music is written in this format
// because every module player the game may use reads it, and it carries 16-bit samples, volume
// envelopes and enough channels for a full band.

#include <cstdint>
#include <string>
#include <vector>

namespace make_assets::xm {

inline constexpr std::uint8_t kKeyOff = 97;  // the note value that releases the playing note

// Effect numbers as the tracker shows them.
inline constexpr std::uint8_t kFxVibrato = 0x4;
inline constexpr std::uint8_t kFxSpeed = 0xF;  // below 0x20 ticks per row, else tempo

struct Cell {
    std::uint8_t note = 0;        // 1 = C-0 ... 96 = B-7, kKeyOff, 0 = nothing
    std::uint8_t instrument = 0;  // 1-based, 0 = nothing
    std::uint8_t volume = 0;      // volume column byte: 0x10 + 0..64 sets the volume
    std::uint8_t effect = 0;
    std::uint8_t param = 0;

    bool operator==(const Cell&) const = default;
};

struct Pattern {
    int rows = 64;
    int channels = 0;
    std::vector<Cell> cells;  // row-major

    bool operator==(const Pattern&) const = default;
};

struct EnvelopePoint {
    std::uint16_t tick;
    std::uint8_t level;  // 0..64
};

struct Envelope {
    std::vector<EnvelopePoint> points;  // empty = the envelope is off; at most 12
    int sustain = -1;                   // point index held until the key-off, -1 = none
};

struct Sample {
    std::string name;
    std::vector<std::int16_t> data;
    std::uint32_t loopStart = 0;
    std::uint32_t loopLength = 0;  // 0 = plays once
    std::uint8_t volume = 64;
    std::int8_t finetune = 0;      // 1/128 semitone
    std::int8_t relativeNote = 0;  // semitones relative to C-4 at 8363 Hz
    std::uint8_t panning = 128;
};

struct Instrument {
    std::string name;
    Sample sample;
    Envelope volume;
    std::uint16_t fadeout = 0;  // per tick after the key-off, 0..0xFFF
};

struct Module {
    std::string name;
    int channels = 8;
    int speed = 6;  // ticks per row
    int tempo = 125;
    std::vector<std::uint8_t> order;
    std::vector<Pattern> patterns;
    std::vector<Instrument> instruments;
};

// Sets the sample's relative note and finetune so that note C-4 plays `waveHz` as middle C, given
// that the data was rendered at `rate`.
void tuneSample(Sample& sample, double rate, double waveHz);

// The module file's bytes. Throws std::runtime_error when the module cannot be expressed.
std::vector<std::uint8_t> encode(const Module& module);

}  // namespace make_assets::xm
