// Checks of the generated sound effects (äänet/*.wav) and rival-name files (data/*.div).

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kAssets(VIMMARI_ASSET_DIR);
constexpr int kRate = 22050;

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t u32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8) |
           (static_cast<std::uint8_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24);
}

std::uint16_t u16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

struct Wav {
    std::string problem;  // empty when the file is a well-formed 16-bit mono 22050 Hz PCM file
    std::vector<std::int16_t> samples;
};

// Reads a file that must have exactly the plain 44-byte header the game's sounds are written
// with, and a data chunk that runs to the end of the file.
Wav readWav(const std::filesystem::path& file) {
    Wav wav;
    const std::string b = readBytes(file);
    if (b.size() < 44) {
        wav.problem = "shorter than a header";
    } else if (b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 ||
               b.compare(36, 4, "data") != 0) {
        wav.problem = "not a plain RIFF WAVE layout";
    } else if (u32(b, 4) != b.size() - 8) {
        wav.problem = "RIFF size does not match the file";
    } else if (u32(b, 16) != 16 || u16(b, 20) != 1 || u16(b, 22) != 1 || u32(b, 24) != kRate ||
               u32(b, 28) != 2 * kRate || u16(b, 32) != 2 || u16(b, 34) != 16) {
        wav.problem = "not 16-bit mono PCM at 22050 Hz";
    } else if (u32(b, 40) != b.size() - 44 || u32(b, 40) % 2 != 0) {
        wav.problem = "data size does not match the file";
    }
    if (!wav.problem.empty()) {
        return wav;
    }
    for (std::size_t at = 44; at + 1 < b.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(u16(b, at)));
    }
    return wav;
}

struct SoundCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

// Each one-shot is as long as the effect it makes.
const SoundCase kOneShots[] = {
    {"ääni1", 0.03, 0.1},   {"ääni2", 0.03, 0.12},  {"ääni3", 0.2, 0.8}, {"Kassa", 0.4, 0.9},
    {"selaus", 0.02, 0.08}, {"valo1", 0.1, 0.3},    {"valo2", 0.3, 0.7}, {"burnout2", 1.0, 2.0},
    {"yleisö", 2.0, 4.0},   {"räjähdys", 1.0, 2.0}, {"ahto", 0.4, 0.8},  {"paukku", 0.15, 0.5},
};

// The loops are played at the engine's pitch, over and over: half a second to a second each.
const SoundCase kLoops[] = {
    {"leikkaa", 0.5, 1.0}, {"tyhjäkumi", 0.5, 1.0},  {"turbo", 0.5, 1.0}, {"mopo", 0.5, 1.0},
    {"s4", 0.5, 1.0},      {"s4putkisto", 0.5, 1.0}, {"s6", 0.5, 1.0},    {"v6putkisto", 0.5, 1.0},
    {"v6", 0.5, 1.0},      {"v8", 0.5, 1.0},
};

class GeneratedSound : public testing::TestWithParam<SoundCase> {
protected:
    void SetUp() override {
        const std::filesystem::path file =
            kAssets / "äänet" / (std::string(GetParam().name) + ".wav");
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
        wav_ = readWav(file);
        ASSERT_EQ(wav_.problem, "") << file;
        ASSERT_FALSE(wav_.samples.empty()) << file;
    }

    int peak() const {
        int largest = 0;
        for (const std::int16_t s : wav_.samples) {
            largest = std::max(largest, std::abs(static_cast<int>(s)));
        }
        return largest;
    }

    Wav wav_;
};

class GeneratedOneShot : public GeneratedSound {};
class GeneratedLoop : public GeneratedSound {};

TEST_P(GeneratedSound, LastsAsLongAsItsEffect) {
    const double seconds = static_cast<double>(wav_.samples.size()) / kRate;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(GeneratedSound, IsNormalisedBelowFullScale) {
    // Full scale would mean clipping; far below about -1 dBFS would mean a missed normalisation.
    EXPECT_LT(peak(), 32767);
    EXPECT_GT(peak(), 26000);
}

TEST_P(GeneratedOneShot, StartsAndEndsInSilence) {
    // An attack may be sharp, but it must rise from silence; the tail must have died away over
    // the whole last millisecond, not just at the final sample.
    constexpr int kNearSilence = 330;  // 1 % of full scale
    const std::vector<std::int16_t>& s = wav_.samples;
    EXPECT_LE(std::abs(s.front()), kNearSilence);
    const auto tail = std::max_element(s.end() - kRate / 1000, s.end(),
                                       [](int a, int b) { return std::abs(a) < std::abs(b); });
    EXPECT_LE(std::abs(*tail), kNearSilence);
}

TEST_P(GeneratedLoop, JumpsNoFurtherFromLastToFirstThanAnywhereInside) {
    const std::vector<std::int16_t>& s = wav_.samples;
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    }
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

TEST_P(GeneratedLoop, BendsNoSharperAtTheSeamThanAroundIt) {
    // A loop cut short of a whole period leaves a kink: a second difference at the seam larger
    // than any in the 10 ms on either side. A noisy loop cut wrongly often passes the plain step
    // test above; this one catches most such cuts.
    const std::vector<std::int16_t>& s = wav_.samples;
    const long n = static_cast<long>(s.size());
    auto at = [&](long i) {
        return static_cast<long>(s[static_cast<std::size_t>((i % n + n) % n)]);
    };
    auto bend = [&](long i) { return std::abs(at(i + 1) - 2 * at(i) + at(i - 1)); };
    long around = 0;
    for (long i = 1; i < kRate / 100; ++i) {
        around = std::max({around, bend(i), bend(-1 - i)});
    }
    EXPECT_LE(std::max(bend(-1), bend(0)), around);
}

std::string caseName(const testing::TestParamInfo<SoundCase>& info) {
    // Test names must be plain ASCII: ä and ö become a and o.
    std::string name;
    const std::string utf8 = info.param.name;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC3 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            name += next == 0xA4 ? 'a' : next == 0xB6 ? 'o' : '_';
        } else {
            name += std::isalnum(c) ? static_cast<char>(c) : '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(OneShots, GeneratedSound, testing::ValuesIn(kOneShots), caseName);
INSTANTIATE_TEST_SUITE_P(Loops, GeneratedSound, testing::ValuesIn(kLoops), caseName);
INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedOneShot, testing::ValuesIn(kOneShots), caseName);
INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedLoop, testing::ValuesIn(kLoops), caseName);

TEST(RivalNames, SevenFilesOfNineDistinctNamesEndedWithCrLf) {
    const char* files[] = {"divari1.div", "divari2.div", "divari3.div", "divari4.div",
                           "divari5.div", "funny.div",   "topfuel.div"};
    // An initial, a dot, a surname, " - " and a team.
    const QRegularExpression style(QStringLiteral("^\\p{Lu}\\.\\p{Lu}\\S+ - \\S.*\\S$"));
    std::set<std::string> all;
    for (const char* name : files) {
        SCOPED_TRACE(name);
        const std::string text = readBytes(kAssets / "data" / name);
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            ASSERT_NE(end, std::string::npos) << "a line not ended with CR LF";
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        ASSERT_EQ(lines.size(), 9u);
        for (const std::string& line : lines) {
            const QString rival = QString::fromUtf8(line);
            EXPECT_TRUE(style.match(rival).hasMatch()) << line;
            EXPECT_LE(rival.size(), 30) << line;
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
            EXPECT_TRUE(all.insert(line).second) << "used twice: " << line;
        }
    }
    EXPECT_EQ(all.size(), 63u);
}

}  // namespace
