/*
 * Tests parseWav and readWavFile on WAV bytes built in memory: makeWav lays out a file from
 * WavFields and helpers alter it by changing a field, cutting it short, overwriting a chunk id or
 * shortening the format chunk. Good files of every supported channel and bit layout must keep
 * their format and samples; unknown chunks and extensible headers are accepted, and a trailing
 * partial frame is dropped. Each broken file must be refused with its exact reason and no sound
 * data.
 */
#include "audio/wav_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_fixtures.h"

namespace vimmari {
namespace {

using testing::makeWav;
using testing::WavFields;

// Narrows each int to a byte, so test data can be written as plain numbers.
std::vector<std::uint8_t> bytesOf(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

// Appends the characters only, with no terminator, as chunk ids need.
void append(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

struct GoodCase {
    const char* name;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
};

class WavFormats : public ::testing::TestWithParam<GoodCase> {};

// The same 8 data bytes for every layout: Mono8 gives 8 frames, Stereo8 and Mono16 give 4,
// Stereo16 gives 2.
TEST_P(WavFormats, KeepsTheFormatAndTheSamples) {
    const GoodCase& c = GetParam();
    WavFields f;
    f.channels = c.channels;
    f.sampleRate = c.rate;
    f.bitsPerSample = c.bits;
    f.data = bytesOf({0x00, 0x80, 0xFF, 0x01, 0x7F, 0x10, 0x20, 0x30});

    const WavResult r = parseWav(makeWav(f));

    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.sound.channels, c.channels);
    EXPECT_EQ(r.sound.sampleRate, static_cast<int>(c.rate));
    EXPECT_EQ(r.sound.bitsPerSample, c.bits);
    EXPECT_EQ(r.sound.data, f.data);  // little-endian host: 16-bit data stays as stored
    EXPECT_EQ(r.sound.frames(), 8u / (c.channels * c.bits / 8));
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, WavFormats,
                         ::testing::Values(GoodCase{"Mono8", 1, 11025, 8},
                                           GoodCase{"Stereo8", 2, 8000, 8},
                                           GoodCase{"Mono16", 1, 22050, 16},
                                           GoodCase{"Stereo16", 2, 44100, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavFile, SkipsUnknownChunksIncludingTheirPadByte) {
    WavFields f;
    f.data = bytesOf({1, 2, 3, 4});
    // Bytes 0..11 of this file are the RIFF id, size and WAVE id; the chunk goes in right after
    // them.
    std::vector<std::uint8_t> wav = makeWav(f);
    // An odd-sized LIST chunk between the header and "fmt ": 3 bytes and a pad byte.
    std::vector<std::uint8_t> list;
    append(list, "LIST");
    // Size 3, body "abc", then the pad byte that keeps the next chunk on an even offset; skipping
    // 3 bytes instead of 4 would misread "fmt ".
    list.insert(list.end(), {3, 0, 0, 0, 'a', 'b', 'c', 0});
    wav.insert(wav.begin() + 12, list.begin(), list.end());

    const WavResult r = parseWav(wav);

    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.sound.data, f.data);
}

TEST(WavFile, AcceptsExtensibleHeaderWithPcmSubformat) {
    std::vector<std::uint8_t> wav;
    append(wav, "RIFF");
    wav.insert(wav.end(), {0, 0, 0, 0});
    append(wav, "WAVE");
    append(wav, "fmt ");
    // 40-byte format: extensible tag, mono, 22050 Hz, 16-bit, then the PCM sub-format GUID.
    wav.insert(wav.end(), {40, 0, 0, 0,  0xFE, 0xFF, 1,    0,  0x22, 0x56, 0, 0,    0x44, 0xAC, 0,
                           0,  2, 0, 16, 0,    22,   0,    16, 0,    4,    0, 0,    0,    1,    0,
                           0,  0, 0, 0,  0x10, 0,    0x80, 0,  0,    0xAA, 0, 0x38, 0x9B, 0x71});
    append(wav, "data");
    // Size 2 and two bytes: one mono 16-bit frame, expected back unchanged.
    wav.insert(wav.end(), {2, 0, 0, 0, 0x34, 0x12});

    const WavResult r = parseWav(wav);

    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.sound.sampleRate, 22050);
    EXPECT_EQ(r.sound.data, bytesOf({0x34, 0x12}));
}

TEST(WavFile, DropsATrailingPartialFrame) {
    WavFields f;
    f.channels = 2;
    // The default sample size with two channels gives the 4-byte frame the comment counts; 7 bytes
    // hold one whole frame.
    f.data = bytesOf({1, 2, 3, 4, 5, 6, 7});  // one whole 4-byte frame and 3 stray bytes

    const WavResult r = parseWav(makeWav(f));

    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.sound.data, bytesOf({1, 2, 3, 4}));
}

struct BadCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
};

// Starts from a valid file with 4 data bytes and applies one change; captureless lambdas convert
// to this function pointer.
std::vector<std::uint8_t> variant(void (*change)(WavFields&)) {
    WavFields f;
    f.data = bytesOf({1, 2, 3, 4});
    change(f);
    return makeWav(f);
}

// Keeps only the first keep bytes of the valid file.
std::vector<std::uint8_t> cut(std::size_t keep) {
    std::vector<std::uint8_t> wav = variant([](WavFields&) {});
    wav.resize(keep);
    return wav;
}

// Overwrites the 4-byte chunk id at offset at, leaving the sizes as they were.
std::vector<std::uint8_t> withChunkId(std::size_t at, const char* id) {
    std::vector<std::uint8_t> wav = variant([](WavFields&) {});
    std::copy_n(id, 4, wav.begin() + static_cast<std::ptrdiff_t>(at));
    return wav;
}

std::vector<std::uint8_t> withShortFormat() {
    // The format chunk ends before the bits-per-sample field.
    std::vector<std::uint8_t> wav = variant([](WavFields&) {});
    // Removes the 2-byte bits field at offsets 34..35 and lowers the format size byte at 16 from
    // 16 to 14, so the chunk stays well formed but short.
    wav.erase(wav.begin() + 34, wav.begin() + 36);
    wav[16] = 14;
    return wav;
}

// Lets gtest print a case by its name instead of dumping the byte vector.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenWav : public ::testing::TestWithParam<BadCase> {};

TEST_P(BrokenWav, IsRefusedWithTheReason) {
    const WavResult r = parseWav(GetParam().bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, GetParam().error);
    // A refused file must also leave no sound data behind.
    EXPECT_TRUE(r.sound.data.empty());
}

// Offsets assume the plain 44-byte layout: RIFF header 0..11, "fmt " header 12..19, format body
// 20..35, data header 36..43, data from 44. So cut(10) ends in the RIFF header, cut(30) in the
// format body, cut(36) just before the data chunk and cut(46) in the 4 data bytes; a single byte
// is less than a frame and counts as no data.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenWav,
    ::testing::Values(
        BadCase{"Empty", {}, "not a RIFF WAVE file"},
        BadCase{"CutInsideRiffHeader", cut(10), "not a RIFF WAVE file"},
        BadCase{"NotRiff", withChunkId(0, "RIFX"), "not a RIFF WAVE file"},
        BadCase{"NotWave", withChunkId(8, "AVI "), "not a RIFF WAVE file"},
        BadCase{"CutInsideFormatChunk", cut(30), "truncated chunk"},
        BadCase{"CutInsideData", cut(46), "truncated chunk"},
        BadCase{"CutBeforeData", cut(36), "no data chunk"},
        BadCase{"NoFormatChunk", withChunkId(12, "junk"), "no format chunk"},
        BadCase{"FormatTooShort", withShortFormat(), "format chunk too short"},
        BadCase{"FloatFormat", variant([](WavFields& f) { f.formatTag = 3; }),
                "not PCM (format 3)"},
        BadCase{"AdpcmFormat", variant([](WavFields& f) { f.formatTag = 2; }),
                "not PCM (format 2)"},
        BadCase{"ThreeChannels", variant([](WavFields& f) { f.channels = 3; }),
                "unsupported channel count 3"},
        BadCase{"NoChannels", variant([](WavFields& f) { f.channels = 0; }),
                "unsupported channel count 0"},
        BadCase{"TwentyFourBits", variant([](WavFields& f) { f.bitsPerSample = 24; }),
                "unsupported sample size 24 bits"},
        BadCase{"ZeroRate", variant([](WavFields& f) { f.sampleRate = 0; }), "bad sample rate 0"},
        BadCase{"WrongBlockAlign", variant([](WavFields& f) { f.blockAlign = 4; }),
                "bad block alignment"},
        BadCase{"EmptyData", variant([](WavFields& f) { f.data.clear(); }), "no sound data"},
        BadCase{"OnlyPartOfAFrame", variant([](WavFields& f) { f.data = bytesOf({1}); }),
                "no sound data"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavFile, MissingFileIsRefused) {
    // A path that cannot be opened gives a fixed reason rather than a parse error.
    const WavResult r = readWavFile("/nonexistent/folder/ääni1.wav");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "cannot read file");
}

TEST(WavFile, ReadsAFileFromDisk) {
    testing::TempFolder folder;
    const auto file = folder.write("äänet/ääni1.wav", testing::sineWav(22050, 441.0, 100));

    const WavResult r = readWavFile(file);

    ASSERT_TRUE(r.ok) << r.error;
    // 100 frames were written, so the file on disk parses like the bytes in memory.
    EXPECT_EQ(r.sound.frames(), 100u);
}

}  // namespace
}  // namespace vimmari
