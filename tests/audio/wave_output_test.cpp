#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio/openal_sound.h"
#include "audio_fixtures.h"

namespace vimmari {
namespace {

using namespace std::chrono_literals;

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// The first channel of what OpenAL Soft's wave-file device wrote, as floats in -1..1. The device
// writes 16-bit integers or 32-bit floats, in a plain or an extensible header.
struct Recording {
    int rate = 0;
    std::vector<float> samples;
};

Recording readRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
    Recording rec;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0) {
        ADD_FAILURE() << "the device wrote no WAVE file";
        return rec;
    }
    int tag = 0;
    int channels = 0;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = u32(b, at + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(&b[at], "fmt ", 4) == 0) {
            tag = u16(b, body);
            channels = u16(b, body + 2);
            rec.rate = static_cast<int>(u32(b, body + 4));
            bits = u16(b, body + 14);
            if (tag == 0xFFFE) {
                tag = u16(b, body + 24);
            }
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            const std::size_t frameBytes = static_cast<std::size_t>(channels * bits / 8);
            const std::size_t end = std::min(b.size(), body + size);
            for (std::size_t p = body; p + frameBytes <= end; p += frameBytes) {
                if (tag == 3 && bits == 32) {
                    float v;
                    std::memcpy(&v, &b[p], sizeof v);
                    rec.samples.push_back(v);
                } else if (tag == 1 && bits == 16) {
                    rec.samples.push_back(static_cast<std::int16_t>(u16(b, p)) / 32768.0f);
                } else {
                    ADD_FAILURE() << "unexpected output format " << tag << "/" << bits;
                    return rec;
                }
            }
        }
        at = body + size + (size & 1);
    }
    return rec;
}

// The frequency of the sound in [from, to), from the number of times it crosses zero.
double zeroCrossingFrequency(const Recording& rec, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((rec.samples[i - 1] < 0.0f) != (rec.samples[i] < 0.0f)) {
            ++crossings;
        }
    }
    return crossings / 2.0 / (static_cast<double>(to - from) / rec.rate);
}

double rms(const Recording& rec, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += rec.samples[i] * rec.samples[i];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

// OpenAL Soft reads its configuration once per process, when the first device is opened; CTest
// runs each test in a process of its own, so this one can point it at a file instead of a card.
TEST(WaveFileDevice, TheEngineLoopIsHeardAndFollowsTheFrequency) {
    if (testing::openAlConfigured()) {
        GTEST_SKIP() << "OpenAL is already set up in this process; run this test on its own";
    }
    testing::TempFolder temp;
    const std::filesystem::path out = temp.root() / "out.wav";
    {
        std::ofstream conf(temp.root() / "alsoft.conf");
        conf << "[general]\ndrivers=wave\n[wave]\nfile=" << out.string() << "\n";
    }
    ::unsetenv("ALSOFT_DRIVERS");
    ::setenv("ALSOFT_CONF", (temp.root() / "alsoft.conf").c_str(), 1);
    // 441 Hz at 22050 Hz is 50 samples a cycle: 0.2 s holds 88 whole cycles and loops cleanly.
    temp.write("äänet/moottori.wav", testing::sineWav(22050, 441.0, 4400));

    {
        OpenAlSound sound(GameFolder(temp.root(), temp.root()), [] {});
        sound.initialise();
        ASSERT_TRUE(sound.isOpen());
        sound.loadSample(SoundPlayer::Race, 10, "äänet/moottori.wav");
        sound.playSample(SoundPlayer::Race, 10, true);
        std::this_thread::sleep_for(500ms);
        sound.setFrequency(SoundPlayer::Race, 10, 44100);
        std::this_thread::sleep_for(500ms);
        sound.shutdown();  // closing the device completes the file's header
    }

    const Recording rec = readRecording(out);
    ASSERT_GT(rec.rate, 0);
    std::size_t first = 0;
    while (first < rec.samples.size() && std::fabs(rec.samples[first]) < 0.01f) {
        ++first;
    }
    std::size_t last = rec.samples.size();
    while (last > first && std::fabs(rec.samples[last - 1]) < 0.01f) {
        --last;
    }
    const auto seconds = [&](double s) { return static_cast<std::size_t>(s * rec.rate); };
    ASSERT_GT(last - first, seconds(0.8)) << "the loop was not heard for the time it played";

    // Keep clear of the start, the change of frequency halfway and the end.
    const std::size_t before = first + seconds(0.1);
    const std::size_t beforeEnd = first + seconds(0.35);
    const std::size_t after = last - seconds(0.35);
    const std::size_t afterEnd = last - seconds(0.1);
    EXPECT_NEAR(zeroCrossingFrequency(rec, before, beforeEnd), 441.0, 441.0 * 0.03);
    EXPECT_NEAR(zeroCrossingFrequency(rec, after, afterEnd), 882.0, 882.0 * 0.03);
    EXPECT_GT(rms(rec, before, beforeEnd), 0.1);
    EXPECT_GT(rms(rec, after, afterEnd), 0.1);
}

// The engine sound of a four-cylinder car, as the generated asset holds it, raised from idle to
// mid revs the way the strip raises it: its zero crossings, a measure of all its pitches at once,
// rise with the playback rate.
TEST(WaveFileDevice, TheGeneratedEngineSoundRisesWithTheRevs) {
    if (testing::openAlConfigured()) {
        GTEST_SKIP() << "OpenAL is already set up in this process; run this test on its own";
    }
    testing::TempFolder temp;
    const std::filesystem::path out = temp.root() / "out.wav";
    {
        std::ofstream conf(temp.root() / "alsoft.conf");
        conf << "[general]\ndrivers=wave\n[wave]\nfile=" << out.string() << "\n";
    }
    ::unsetenv("ALSOFT_DRIVERS");
    ::setenv("ALSOFT_CONF", (temp.root() / "alsoft.conf").c_str(), 1);
    const GameFolder assets(VIMMARI_ASSET_DIR, temp.root());
    ASSERT_FALSE(assets.asset("äänet/s4.wav").empty());

    // Revs 1 and 5 at the strip's rate of revs × 1900 + 10000 Hz.
    constexpr int kIdle = 1 * 1900 + 10000;
    constexpr int kRevved = 5 * 1900 + 10000;
    {
        OpenAlSound sound(assets, [] {});
        sound.initialise();
        ASSERT_TRUE(sound.isOpen());
        sound.loadSample(SoundPlayer::Race, 10, "äänet/s4.wav");
        sound.setFrequency(SoundPlayer::Race, 10, kIdle);
        sound.playSample(SoundPlayer::Race, 10, true);
        std::this_thread::sleep_for(1200ms);
        sound.setFrequency(SoundPlayer::Race, 10, kRevved);
        std::this_thread::sleep_for(1200ms);
        sound.shutdown();
    }

    const Recording rec = readRecording(out);
    ASSERT_GT(rec.rate, 0);
    const auto seconds = [&](double s) { return static_cast<std::size_t>(s * rec.rate); };
    ASSERT_GT(rec.samples.size(), seconds(2.2));
    std::size_t first = 0;
    while (first < rec.samples.size() && std::fabs(rec.samples[first]) < 0.01f) {
        ++first;
    }
    // Each window spans a whole loop of the sound or more, so both hear the same material.
    const std::size_t idleFrom = first + seconds(0.1);
    const std::size_t idleTo = first + seconds(1.1);
    const std::size_t revvedFrom = first + seconds(1.3);
    const std::size_t revvedTo = first + seconds(2.2);
    const double idle = zeroCrossingFrequency(rec, idleFrom, idleTo);
    const double revved = zeroCrossingFrequency(rec, revvedFrom, revvedTo);
    EXPECT_GT(rms(rec, idleFrom, idleTo), 0.02) << "the engine was not heard";
    EXPECT_GT(rms(rec, revvedFrom, revvedTo), 0.02) << "the engine was not heard";
    EXPECT_NEAR(revved / idle, static_cast<double>(kRevved) / kIdle, 0.1);
}

}  // namespace
}  // namespace vimmari
