/*
 * Builds the inputs the audio tests feed to the sound code: byte-exact WAV files, a tiny
 * ProTracker module, and a private temporary folder to write them into. The WAV writer lays out
 * the little-endian header field by field, while the module builder fills a zeroed buffer in place
 * with big-endian header words and packed pattern cells. A process-wide flag records whether a
 * test has pointed OpenAL Soft at its null driver, so a later test in the same process can tell it
 * is too late to choose another.
 */
#include "audio_fixtures.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

#include <gtest/gtest.h>

namespace vimmari::testing {

namespace {

void putU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Low half first, so the 32-bit value comes out little-endian as RIFF requires.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

void putText(std::vector<std::uint8_t>& out, std::string_view text) {
    // One byte at a time: GCC 12 mistakes a range insert into an empty vector for an overflow.
    for (const char c : text) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

// Overwrites two bytes already in `out`, high byte first, because the ProTracker header words are
// big-endian.
void putBigU16(std::vector<std::uint8_t>& out, std::size_t at, unsigned v) {
    out[at] = static_cast<std::uint8_t>(v >> 8);
    out[at + 1] = static_cast<std::uint8_t>(v & 0xFF);
}

bool configured = false;

}  // namespace

void useNullDevice() {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    configured = true;
}

bool openAlConfigured() {
    return configured;
}

TempFolder::TempFolder() {
    // Shared by every folder in the process, so two folders made within one test still get
    // different names.
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        "vimmari_audio_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    if (info != nullptr) {
        name += std::string("_") + info->test_suite_name() + "_" + info->name();
    }
    // Suite names of instantiated parameterised tests contain '/', which would otherwise split the
    // name into nested folders.
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    root_ = std::filesystem::temp_directory_path() / name;
    // Clears anything left behind by an earlier process that had the same id.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::filesystem::path TempFolder::write(std::string_view relative,
                                        const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path file = root_ / std::filesystem::path(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::vector<std::uint8_t> makeWav(const WavFields& f) {
    const std::uint16_t align = f.blockAlign != 0
                                    ? f.blockAlign
                                    : static_cast<std::uint16_t>(f.channels * f.bitsPerSample / 8);
    std::vector<std::uint8_t> out;
    putText(out, "RIFF");
    // Counts everything after the first eight bytes: WAVE, the fmt chunk header, its 16 bytes of
    // fields and the data chunk header; 100 data bytes give 136, in a 144-byte file.
    putU32(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + f.data.size()));
    putText(out, "WAVE");
    putText(out, "fmt ");
    putU32(out, 16);
    putU16(out, f.formatTag);
    putU16(out, f.channels);
    putU32(out, f.sampleRate);
    putU32(out, f.sampleRate * align);
    putU16(out, align);
    putU16(out, f.bitsPerSample);
    putText(out, "data");
    putU32(out, static_cast<std::uint32_t>(f.data.size()));
    out.insert(out.end(), f.data.begin(), f.data.end());
    return out;
}

std::vector<std::uint8_t> sineWav(int sampleRate, double hz, int frames) {
    WavFields f;
    f.sampleRate = static_cast<std::uint32_t>(sampleRate);
    for (int i = 0; i < frames; ++i) {
        const double v = 0.8 * std::sin(2.0 * std::numbers::pi * hz * i / sampleRate);
        // The signed sample is written as its two's-complement bit pattern, so -26213 goes out as
        // 39323.
        putU16(f.data, static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767.0)));
    }
    return makeWav(f);
}

std::vector<std::uint8_t> makeMod(int rows) {
    // Byte offsets of the layout: 20 bytes of title, then 31 sample headers of 30 bytes each, the
    // song length at 950 and the pattern data from 1084.
    constexpr std::size_t kSampleHeaders = 20;
    constexpr std::size_t kSongLength = 950;
    constexpr std::size_t kPatternStart = 1084;
    constexpr unsigned kSampleWords = 512;
    // One pattern follows the header: 64 rows of four channels of four bytes, all zero until cells
    // are filled.
    std::vector<std::uint8_t> mod(kPatternStart + 64 * 4 * 4, 0);
    const std::string title = "testikappale";
    std::copy(title.begin(), title.end(), mod.begin());

    // Sample 1: a looped square wave at full volume.
    putBigU16(mod, kSampleHeaders + 22, kSampleWords);
    // Within sample 1's header the length in words sits at +22, the volume at +25, the loop start
    // at +26 and the loop length at +28, so the loop covers all 1024 sample bytes.
    mod[kSampleHeaders + 25] = 64;
    putBigU16(mod, kSampleHeaders + 26, 0);
    putBigU16(mod, kSampleHeaders + 28, kSampleWords);
    for (std::size_t i = 1; i < 31; ++i) {
        putBigU16(mod, kSampleHeaders + i * 30 + 28, 1);  // the empty samples do not loop
    }
    mod[kSongLength] = 1;
    mod[kSongLength + 1] = 0x7F;
    // The order table stays all zero: the song is pattern 0, once.
    std::copy_n("M.K.", 4, mod.begin() + 1080);

    auto cell = [&](int row, int channel, unsigned sample, unsigned period, unsigned effect,
                    unsigned param) {
        // Rows are 16 bytes apart and channels four, so row 24 of channel 2 starts at 1084 + 384 +
        // 8 = 1476.
        const std::size_t at = kPatternStart + static_cast<std::size_t>(row * 16 + channel * 4);
        mod[at] = static_cast<std::uint8_t>((sample & 0xF0) | (period >> 8));
        mod[at + 1] = static_cast<std::uint8_t>(period & 0xFF);
        mod[at + 2] = static_cast<std::uint8_t>(((sample & 0x0F) << 4) | effect);
        mod[at + 3] = static_cast<std::uint8_t>(param);
    };
    cell(0, 0, 1, 428, 0, 0);         // C-2 on sample 1
    cell(0, 1, 0, 0, 0xF, 1);         // one tick a row: 20 ms at 125 BPM
    // The break on the last row ends the song after `rows` rows, so `rows` must lie between 1 and
    // 64 to land inside the pattern; 25 rows at 20 ms last 0.5 s.
    cell(rows - 1, 2, 0, 0, 0xD, 0);  // break to the next order, which does not exist

    // The 1024 sample bytes declared above: runs of 16 bytes alternate between 0x60 and 0xA0, a
    // square wave with a 32-byte period.
    for (unsigned i = 0; i < kSampleWords * 2; ++i) {
        mod.push_back(static_cast<std::uint8_t>((i / 16) % 2 == 0 ? 0x60 : 0xA0));
    }
    return mod;
}

}  // namespace vimmari::testing
