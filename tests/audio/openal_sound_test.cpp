/*
 * Exercises OpenAlSound on OpenAL Soft's null device, through its per-slot calls for the menu and
 * race players: load, play once or looped, stop, free, set frequency and shut down. A fixture
 * writes three WAV files into a temporary folder that serves as both asset and game folder, then
 * builds the sound object over it without opening the device. Tests drive the slots in sequence
 * and read back hasSample, isSamplePlaying and samplePitch. Helpers list every slot, name a slot
 * in failure traces, split captured stderr into lines, and poll a condition while the mixer thread
 * catches up.
 */
#include "audio/openal_sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "audio_fixtures.h"

namespace vimmari {
namespace {

using namespace std::chrono_literals;

// One slot address; numbers are 1-based within each player.
struct Slot {
    SoundPlayer player;
    int number;
};

// Lists menu slots 1..kMenuSlots first, then race slots 1..kRaceSlots, so a loop over the result
// reaches every valid slot once.
std::vector<Slot> everySlot() {
    std::vector<Slot> slots;
    for (int i = 1; i <= kMenuSlots; ++i) {
        slots.push_back({SoundPlayer::Menu, i});
    }
    for (int i = 1; i <= kRaceSlots; ++i) {
        slots.push_back({SoundPlayer::Race, i});
    }
    return slots;
}

// Gives the trace label, for example "race 3".
std::string describe(const Slot& s) {
    return (s.player == SoundPlayer::Menu ? "menu " : "race ") + std::to_string(s.number);
}

// Splits on '\n' without keeping a trailing empty line: "a\n" gives {"a"} and "" gives {}, so one
// printed message compares equal to a one-element vector.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// Waits up to two seconds for `done` to hold, as OpenAL's mixer runs on a thread of its own.
template <typename Condition>
bool eventually(Condition done) {
    // 200 polls 10 ms apart, then one last check after the final sleep.
    for (int i = 0; i < 200; ++i) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

// On OpenAL Soft's null device, which mixes in real time without a sound card.
class OpenAlSoundTest : public ::testing::Test {
protected:
    // The body runs after the members are built, but the device only opens on initialise or on the
    // first load, so the null device is chosen in time.
    OpenAlSoundTest() {
        testing::useNullDevice();
        assets.write("äänet/ääni1.wav", testing::sineWav(22050, 441.0, 2205));   // 0.1 s
        // Same tone at half the rate of the first file, so pitch tests can tell the two sample
        // rates apart.
        assets.write("äänet/ääni2.wav", testing::sineWav(11025, 441.0, 11025));  // 1 s
        // An 8-bit stereo file at 8000 Hz, one second long (8000 bytes at 2 bytes a frame),
        // covering the one layout the sine files do not.
        testing::WavFields eight;
        eight.bitsPerSample = 8;
        eight.channels = 2;
        eight.sampleRate = 8000;
        eight.data.assign(8000, 0x90);
        assets.write("äänet/stereo8.wav", testing::makeWav(eight));
    }

    // Declared before folder and sound, which are built from it in this order.
    testing::TempFolder assets;
    GameFolder folder{assets.root(), assets.root()};
    OpenAlSound sound{folder, [] {}};
};

TEST_F(OpenAlSoundTest, EverySlotOfBothPlayersLoadsPlaysLoopsStopsAndFrees) {
    sound.initialise();
    ASSERT_TRUE(sound.isOpen());
    for (const Slot& s : everySlot()) {
        SCOPED_TRACE(describe(s));
        sound.loadSample(s.player, s.number, "äänet/ääni2.wav");
        ASSERT_TRUE(sound.hasSample(s.player, s.number));
        EXPECT_FALSE(sound.isSamplePlaying(s.player, s.number));

        // The 1 s sample is far from done when checked, so playing must be seen at once.
        sound.playSample(s.player, s.number, false);
        EXPECT_TRUE(sound.isSamplePlaying(s.player, s.number));
        sound.stopSample(s.player, s.number);
        EXPECT_FALSE(sound.isSamplePlaying(s.player, s.number));
        EXPECT_TRUE(sound.hasSample(s.player, s.number));

        sound.playSample(s.player, s.number, true);
        EXPECT_TRUE(sound.isSamplePlaying(s.player, s.number));
        sound.freeSample(s.player, s.number);
        EXPECT_FALSE(sound.hasSample(s.player, s.number));
        EXPECT_FALSE(sound.isSamplePlaying(s.player, s.number));

        // Freed means empty: play does nothing rather than reviving the old sound.
        sound.playSample(s.player, s.number, true);  // an empty slot stays quiet
        EXPECT_FALSE(sound.isSamplePlaying(s.player, s.number));
    }
}

TEST_F(OpenAlSoundTest, SlotsAreIndependent) {
    sound.loadSample(SoundPlayer::Menu, 3, "äänet/ääni2.wav");
    sound.loadSample(SoundPlayer::Race, 3, "äänet/ääni2.wav");
    sound.playSample(SoundPlayer::Menu, 3, true);
    sound.playSample(SoundPlayer::Race, 3, true);

    // Only the race slot 3 is touched; the menu slot with the same number must keep playing and
    // keep its sound.
    sound.stopSample(SoundPlayer::Race, 3);
    sound.freeSample(SoundPlayer::Race, 3);

    EXPECT_TRUE(sound.isSamplePlaying(SoundPlayer::Menu, 3));
    EXPECT_TRUE(sound.hasSample(SoundPlayer::Menu, 3));
    EXPECT_FALSE(sound.hasSample(SoundPlayer::Race, 3));
}

TEST_F(OpenAlSoundTest, ASoundPlayedOnceEndsAndALoopGoesOn) {
    sound.loadSample(SoundPlayer::Race, 1, "äänet/ääni1.wav");  // 0.1 s
    sound.loadSample(SoundPlayer::Race, 2, "äänet/ääni1.wav");
    sound.playSample(SoundPlayer::Race, 1, false);
    sound.playSample(SoundPlayer::Race, 2, true);

    // The 0.1 s one-shot should end well within the two-second wait.
    EXPECT_TRUE(eventually([&] { return !sound.isSamplePlaying(SoundPlayer::Race, 1); }));
    // Three times the sample's length, so a loop that stopped after one pass would show here.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(sound.isSamplePlaying(SoundPlayer::Race, 2));

    sound.playSample(SoundPlayer::Race, 1, false);  // and it plays again from the start
    EXPECT_TRUE(sound.isSamplePlaying(SoundPlayer::Race, 1));
}

// No initialise call: loading alone must open the device.
TEST_F(OpenAlSoundTest, LoadingBeforeInitialiseOpensTheDevice) {
    EXPECT_FALSE(sound.isOpen());
    sound.loadSample(SoundPlayer::Menu, 1, "äänet/stereo8.wav");
    EXPECT_TRUE(sound.isOpen());
    EXPECT_TRUE(sound.hasSample(SoundPlayer::Menu, 1));

    // Initialising an open device must not reset it or drop loaded sounds.
    sound.initialise();  // already open: the loaded sound stays
    EXPECT_TRUE(sound.hasSample(SoundPlayer::Menu, 1));
}

// Upper-case Ä and extension still find äänet/ääni1.wav, so case folding covers non-ASCII letters.
TEST_F(OpenAlSoundTest, FileNamesAreFoundWithoutRegardToCase) {
    sound.loadSample(SoundPlayer::Menu, 2, "ÄÄNET/Ääni1.WAV");
    EXPECT_TRUE(sound.hasSample(SoundPlayer::Menu, 2));
}

struct FrequencyCase {
    const char* file;
    int hz;
    float pitch;
};

TEST_F(OpenAlSoundTest, FrequencyIsTheRateOverTheSamplesOwnClampedForOpenAl) {
    // Pitch is hz divided by the sample's own rate, clamped to the slot's limits: 44100 / 22050 =
    // 2, 33075 / 11025 = 3, 12000 / 8000 = 1.5; zero, negative and huge rates land on the limits.
    const FrequencyCase cases[] = {
        {"äänet/ääni1.wav", 44100, 2.0f},  // 22050 Hz sample an octave up
        {"äänet/ääni1.wav", 11025, 0.5f},  // and an octave down
        {"äänet/ääni1.wav", 22050, 1.0f},
        {"äänet/ääni2.wav", 33075, 3.0f},  // 11025 Hz sample
        {"äänet/stereo8.wav", 12000, 1.5f},
        {"äänet/ääni1.wav", 0, SampleSlot::kMinPitch},
        {"äänet/ääni1.wav", -500, SampleSlot::kMinPitch},
        {"äänet/ääni1.wav", 100'000'000, SampleSlot::kMaxPitch},
    };
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.hz));
        // Reloading the same slot resets the pitch, so each case starts from 1.
        sound.loadSample(SoundPlayer::Race, 10, c.file);
        sound.setFrequency(SoundPlayer::Race, 10, c.hz);
        EXPECT_FLOAT_EQ(sound.samplePitch(SoundPlayer::Race, 10), c.pitch);
    }
}

TEST_F(OpenAlSoundTest, FrequencyIsKeptAcrossPlaysAndChangesWhilePlaying) {
    sound.loadSample(SoundPlayer::Race, 10, "äänet/ääni1.wav");
    // 33075 / 22050 gives 1.5, set before playing.
    sound.setFrequency(SoundPlayer::Race, 10, 33075);
    sound.playSample(SoundPlayer::Race, 10, true);
    EXPECT_FLOAT_EQ(sound.samplePitch(SoundPlayer::Race, 10), 1.5f);

    // A change while playing applies at once without stopping the sound.
    sound.setFrequency(SoundPlayer::Race, 10, 44100);
    EXPECT_TRUE(sound.isSamplePlaying(SoundPlayer::Race, 10));
    EXPECT_FLOAT_EQ(sound.samplePitch(SoundPlayer::Race, 10), 2.0f);

    sound.stopSample(SoundPlayer::Race, 10);
    // Stop and a fresh play keep the slot's pitch.
    sound.playSample(SoundPlayer::Race, 10, false);
    EXPECT_FLOAT_EQ(sound.samplePitch(SoundPlayer::Race, 10), 2.0f);
}

TEST_F(OpenAlSoundTest, ReloadingReplacesTheSoundStopsItAndResetsTheFrequency) {
    sound.loadSample(SoundPlayer::Race, 4, "äänet/ääni2.wav");
    // 22050 / 11025 gives pitch 2 before the reload.
    sound.setFrequency(SoundPlayer::Race, 4, 22050);
    sound.playSample(SoundPlayer::Race, 4, true);

    // Reloading over a playing slot must stop it and drop the old pitch.
    sound.loadSample(SoundPlayer::Race, 4, "äänet/ääni1.wav");

    EXPECT_TRUE(sound.hasSample(SoundPlayer::Race, 4));
    EXPECT_FALSE(sound.isSamplePlaying(SoundPlayer::Race, 4));
    EXPECT_FLOAT_EQ(sound.samplePitch(SoundPlayer::Race, 4), 1.0f);
    sound.playSample(SoundPlayer::Race, 4, true);
    EXPECT_TRUE(sound.isSamplePlaying(SoundPlayer::Race, 4));
}

TEST_F(OpenAlSoundTest, FreeingForgetsTheFrequency) {
    sound.loadSample(SoundPlayer::Menu, 5, "äänet/ääni1.wav");
    sound.setFrequency(SoundPlayer::Menu, 5, 44100);
    sound.freeSample(SoundPlayer::Menu, 5);
    // The slot is empty, so this rate is not stored for a later load.
    sound.setFrequency(SoundPlayer::Menu, 5, 11025);  // nothing to apply it to

    EXPECT_FLOAT_EQ(sound.samplePitch(SoundPlayer::Menu, 5), 1.0f);
    sound.loadSample(SoundPlayer::Menu, 5, "äänet/ääni1.wav");
    EXPECT_FLOAT_EQ(sound.samplePitch(SoundPlayer::Menu, 5), 1.0f);
}

struct BadFile {
    const char* path;
    // Each case's line is the exact stderr output expected, one line only.
    std::vector<std::uint8_t> bytes;  // empty: the file is not written at all
    const char* line;
};

TEST_F(OpenAlSoundTest, AFileThatCannotBeUsedEmptiesTheSlotAndIsNamedOnce) {
    testing::WavFields floatFormat;
    floatFormat.formatTag = 3;
    floatFormat.bitsPerSample = 16;
    floatFormat.data.assign(100, 0);
    // 100 frames, cut to 24 bytes: the file ends just inside the format chunk, which gives the
    // truncated-chunk reason.
    std::vector<std::uint8_t> truncated = testing::sineWav(22050, 441.0, 100);
    truncated.resize(24);
    const BadFile cases[] = {
        {"äänet/puuttuu.wav",
         {},
         "vimmari: cannot use sound \"äänet/puuttuu.wav\": file not found"},
        {"äänet/katkennut.wav", truncated,
         "vimmari: cannot use sound \"äänet/katkennut.wav\": truncated chunk"},
        {"äänet/liukuluku.wav", testing::makeWav(floatFormat),
         "vimmari: cannot use sound \"äänet/liukuluku.wav\": not PCM (format 3)"},
    };
    // Each case reuses race slot 7, loaded and looping beforehand, so a failing load must also
    // stop and empty a slot that was in use.
    sound.initialise();
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.path);
        if (!c.bytes.empty()) {
            assets.write(c.path, c.bytes);
        }
        sound.loadSample(SoundPlayer::Race, 7, "äänet/ääni1.wav");
        sound.playSample(SoundPlayer::Race, 7, true);

        ::testing::internal::CaptureStderr();
        sound.loadSample(SoundPlayer::Race, 7, c.path);
        // Only the failing load's output is captured; the good load above must not add lines.
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(linesOf(err), std::vector<std::string>{c.line});
        EXPECT_FALSE(sound.hasSample(SoundPlayer::Race, 7));
        EXPECT_FALSE(sound.isSamplePlaying(SoundPlayer::Race, 7));
        // After the failure, play and setFrequency must leave the slot quiet.
        sound.playSample(SoundPlayer::Race, 7, false);
        sound.setFrequency(SoundPlayer::Race, 7, 44100);
        EXPECT_FALSE(sound.isSamplePlaying(SoundPlayer::Race, 7));
    }
}

TEST_F(OpenAlSoundTest, SlotNumbersOutsideThePlayersAreIgnored) {
    // Slot 0, one past each player's count, and a negative number are all outside the 1-based
    // range.
    const Slot outside[] = {{SoundPlayer::Menu, 0},
                            {SoundPlayer::Menu, kMenuSlots + 1},
                            {SoundPlayer::Race, 0},
                            {SoundPlayer::Race, kRaceSlots + 1},
                            {SoundPlayer::Race, -1}};
    for (const Slot& s : outside) {
        SCOPED_TRACE(describe(s));
        sound.loadSample(s.player, s.number, "äänet/ääni1.wav");
        sound.setFrequency(s.player, s.number, 44100);
        sound.playSample(s.player, s.number, true);
        sound.stopSample(s.player, s.number);
        sound.freeSample(s.player, s.number);
        // Every call above must have done nothing, including the load.
        EXPECT_FALSE(sound.hasSample(s.player, s.number));
    }
}

TEST_F(OpenAlSoundTest, ShutdownEmptiesEverythingAndInitialiseOpensAgain) {
    sound.initialise();
    sound.loadSample(SoundPlayer::Menu, 1, "äänet/ääni1.wav");
    sound.loadSample(SoundPlayer::Race, 11, "äänet/ääni2.wav");
    sound.playSample(SoundPlayer::Race, 11, true);

    // Shutdown closes the device and frees every slot, even a looping one.
    sound.shutdown();
    EXPECT_FALSE(sound.isOpen());
    EXPECT_FALSE(sound.hasSample(SoundPlayer::Menu, 1));
    EXPECT_FALSE(sound.hasSample(SoundPlayer::Race, 11));
    sound.shutdown();  // twice is harmless

    // A later initialise opens a fresh device on which slots load and play again.
    sound.initialise();
    ASSERT_TRUE(sound.isOpen());
    sound.loadSample(SoundPlayer::Race, 11, "äänet/ääni2.wav");
    sound.playSample(SoundPlayer::Race, 11, true);
    EXPECT_TRUE(sound.isSamplePlaying(SoundPlayer::Race, 11));
}

}  // namespace
}  // namespace vimmari
