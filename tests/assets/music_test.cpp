// Checks the generated music modules the way the game plays them: through libopenmpt, once from
// start to end, at 44.1 kHz stereo.

#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

const char* const kSongs[] = {"tekno1", "tekno2", "teema", "punk",  "poppis", "ovela",
                              "metal",  "hamy",   "funk",  "hidas", "lyhyt",  "funk2"};

std::vector<char> readSong(const std::string& name) {
    std::ifstream in(std::string(VIMMARI_ASSET_DIR) + "/Musa/" + name + ".mo3", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What one full play-through sounds like.
struct Playback {
    double seconds = 0;
    double peak = 0;
    double quietestWindowRms = 1e9;  // over whole five-second windows
    double endRms = 0;               // the last 20 ms
};

Playback playThrough(openmpt::module& module) {
    constexpr std::size_t kWindow = 5 * kRate;
    constexpr std::size_t kEnd = kRate / 50;
    std::vector<float> block(2 * 1024);
    std::vector<float> tail;  // the latest frames, enough for kEnd
    Playback p;
    double windowSum = 0;
    std::size_t windowFrames = 0, total = 0;
    // The game stops a piece at its end and starts the next; never let a loop run away here.
    while (total < std::size_t(10 * 60 * kRate)) {
        const std::size_t got = module.read_interleaved_stereo(kRate, 1024, block.data());
        if (got == 0)
            break;
        total += got;
        for (std::size_t i = 0; i < 2 * got; ++i) {
            p.peak = std::max(p.peak, double(std::abs(block[i])));
            windowSum += double(block[i]) * block[i];
        }
        windowFrames += got;
        if (windowFrames >= kWindow) {
            p.quietestWindowRms =
                std::min(p.quietestWindowRms, std::sqrt(windowSum / (2.0 * windowFrames)));
            windowSum = 0;
            windowFrames = 0;
        }
        tail.insert(tail.end(), block.begin(), block.begin() + 2 * got);
        if (tail.size() > 4 * kEnd)
            tail.erase(tail.begin(), tail.end() - 2 * kEnd);
    }
    p.seconds = double(total) / kRate;
    const std::size_t n = std::min(tail.size(), 2 * kEnd);
    double endSum = 0;
    for (std::size_t i = tail.size() - n; i < tail.size(); ++i)
        endSum += double(tail[i]) * tail[i];
    p.endRms = n ? std::sqrt(endSum / n) : 0;
    return p;
}

class MusicModule : public testing::TestWithParam<const char*> {};

TEST_P(MusicModule, IsAnExtendedModuleOfOverAMinute) {
    const std::vector<char> bytes = readSong(GetParam());
    ASSERT_FALSE(bytes.empty()) << "missing Musa/" << GetParam() << ".mo3";
    openmpt::module module(bytes);
    EXPECT_EQ(module.get_metadata("type"), "xm");
    EXPECT_GE(module.get_duration_seconds(), 60.0);
    EXPECT_LE(module.get_duration_seconds(), 150.0);
}

TEST_P(MusicModule, PlaysOnceToItsEndAudiblyWithoutClippingOrAClick) {
    const std::vector<char> bytes = readSong(GetParam());
    ASSERT_FALSE(bytes.empty()) << "missing Musa/" << GetParam() << ".mo3";
    openmpt::module module(bytes);
    module.set_repeat_count(0);
    const double reported = module.get_duration_seconds();
    const Playback p = playThrough(module);

    // It stops by itself where libopenmpt says it does: no internal loop keeps it going.
    EXPECT_NEAR(p.seconds, reported, 1.0);
    // Never a long stretch of near silence, and never beyond full scale.
    EXPECT_GT(p.quietestWindowRms, 0.02);
    EXPECT_LT(p.peak, 0.98);
    // The last notes are released before the end, so starting over does not click. A song that
    // simply stops on its notes still sounds at 0.004 or more here.
    EXPECT_LT(p.endRms, 0.002);
}

INSTANTIATE_TEST_SUITE_P(Musa, MusicModule, testing::ValuesIn(kSongs),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST(MusicModules, EverySongIsItsOwn) {
    std::set<std::vector<char>> distinct;
    for (const char* name : kSongs)
        distinct.insert(readSong(name));
    EXPECT_EQ(distinct.size(), std::size(kSongs));
}

}  // namespace
