/*
 * Exercises the music side of OpenAlSound on OpenAL Soft's null device, checking when the
 * end-of-module callback fires and how many times. Each test gets a fresh fixture that writes
 * three files into a temporary folder and hands OpenAlSound a callback that bumps a StopCounter.
 * Tests wait on that counter with a time limit, then sleep a little longer so that any extra
 * report would have time to show up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "audio/openal_sound.h"
#include "audio_fixtures.h"

namespace vimmari {
namespace {

using namespace std::chrono_literals;

// Counts the end-of-module calls, which arrive on the streaming thread.
class StopCounter {
public:
    void operator()() {
        {
            std::lock_guard lock(mutex_);
            ++count_;
        }
        // Notified after the lock is released, so a woken waiter does not block straight away on
        // the mutex.
        changed_.notify_all();
    }

    int count() const {
        std::lock_guard lock(mutex_);
        return count_;
    }

    // Returns false if `count` reports have not arrived within `limit`; the predicate also guards
    // against spurious wake-ups.
    bool waitFor(int count, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return count_ >= count; });
    }

private:
    // Mutable so the const count() can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

// Music on OpenAL Soft's null device. The test module lasts 0.5 s; the file name ends in .mo3,
// as the game's do, though the content is a ProTracker module.
class ModuleTest : public ::testing::Test {
protected:
    ModuleTest() {
        testing::useNullDevice();
        // 25 rows of 20 ms each make the half-second module.
        assets.write("Musa/lyhyt.mo3", testing::makeMod(25));
        assets.write("Musa/pitka.mo3", testing::makeMod(64));  // 1.28 s
        // A file that is not music, for the load-failure test.
        assets.write("Musa/roska.mo3", std::vector<std::uint8_t>(2000, 0x42));
    }

    // Declared in this order because each member is built from the one before; destruction runs
    // the other way, so the sound and its streaming thread go before the counter its callback
    // touches.
    testing::TempFolder assets;
    GameFolder folder{assets.root(), assets.root()};
    StopCounter stops;
    OpenAlSound sound{folder, [this] { stops(); }};
};

TEST_F(ModuleTest, PlayingToTheEndStopsTheStreamAndReportsItOnce) {
    sound.initialise();
    sound.loadModule("Musa/lyhyt.mo3");
    ASSERT_TRUE(sound.hasModule());

    const auto start = std::chrono::steady_clock::now();
    sound.playModule();
    EXPECT_TRUE(sound.isModulePlaying());

    ASSERT_TRUE(stops.waitFor(1, 5s));
    // Reported after the half second has been heard, not when the decoder ran out.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 400ms);
    EXPECT_FALSE(sound.isModulePlaying());
    // Long enough for a duplicate report to arrive if one were sent.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(stops.count(), 1);
    EXPECT_TRUE(sound.hasModule());

    sound.playModule();  // a module that has ended plays again from its start
    EXPECT_TRUE(sound.isModulePlaying());
    ASSERT_TRUE(stops.waitFor(2, 5s));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(stops.count(), 2);
}

TEST_F(ModuleTest, StoppingOrFreeingDoesNotReportAnEnd) {
    sound.loadModule("Musa/lyhyt.mo3");
    sound.playModule();  // opens the device on the way
    std::this_thread::sleep_for(100ms);
    sound.stopModule();
    EXPECT_FALSE(sound.isModulePlaying());
    EXPECT_TRUE(sound.hasModule());

    sound.playModule();
    std::this_thread::sleep_for(100ms);
    sound.freeModule();
    EXPECT_FALSE(sound.hasModule());

    // Well past the 0.5 s the module lasts, so an end report from either play would have arrived
    // by now.
    std::this_thread::sleep_for(800ms);
    EXPECT_EQ(stops.count(), 0);
    sound.playModule();  // nothing loaded: nothing happens
    EXPECT_FALSE(sound.isModulePlaying());
}

TEST_F(ModuleTest, PlayingAgainRestartsAndReportsOnlyTheEndOfTheLastPlay) {
    sound.loadModule("Musa/lyhyt.mo3");
    sound.playModule();
    std::this_thread::sleep_for(300ms);
    const auto restart = std::chrono::steady_clock::now();
    sound.playModule();

    ASSERT_TRUE(stops.waitFor(1, 5s));
    // The first play would have ended about 200 ms after the restart; a report only at 400 ms or
    // later shows it came from the second play.
    EXPECT_GE(std::chrono::steady_clock::now() - restart, 400ms);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(stops.count(), 1);
}

TEST_F(ModuleTest, LoadingAnotherModuleReplacesThePlayingOne) {
    sound.loadModule("Musa/lyhyt.mo3");
    sound.playModule();

    sound.loadModule("Musa/pitka.mo3");
    EXPECT_FALSE(sound.isModulePlaying());
    std::this_thread::sleep_for(700ms);  // the short one would have ended by now
    EXPECT_EQ(stops.count(), 0);

    sound.playModule();
    std::this_thread::sleep_for(700ms);
    // 700 ms into the 1.28 s module, so it is still sounding.
    EXPECT_TRUE(sound.isModulePlaying());  // the long one has not
    ASSERT_TRUE(stops.waitFor(1, 5s));
}

TEST_F(ModuleTest, AFileThatIsNotMusicLeavesNoModuleAndIsNamedOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"Musa/roska.mo3",
         "vimmari: cannot use music \"Musa/roska.mo3\": not a music module libopenmpt can read"},
        {"Musa/puuttuu.mo3", "vimmari: cannot use music \"Musa/puuttuu.mo3\": file not found"},
    };
    sound.initialise();
    for (const auto& [path, line] : cases) {
        SCOPED_TRACE(path);
        // Loads a good module first, so the test sees the failed load drop it rather than merely
        // fail to add one.
        sound.loadModule("Musa/lyhyt.mo3");
        ::testing::internal::CaptureStderr();
        sound.loadModule(path);
        // Compared whole, so a second line about the same file would fail the test.
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(err, std::string(line) + "\n");
        EXPECT_FALSE(sound.hasModule());
        sound.playModule();
        EXPECT_FALSE(sound.isModulePlaying());
    }
}

TEST_F(ModuleTest, ShutdownStopsTheMusicSilentlyAndTheSystemOpensAgain) {
    sound.loadModule("Musa/lyhyt.mo3");
    sound.playModule();
    sound.shutdown();
    EXPECT_FALSE(sound.hasModule());
    EXPECT_FALSE(sound.isOpen());

    // The same object opens again after shutdown, and its end report still arrives exactly once.
    sound.initialise();
    sound.loadModule("Musa/lyhyt.mo3");
    sound.playModule();
    ASSERT_TRUE(stops.waitFor(1, 5s));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(stops.count(), 1);
}

}  // namespace
}  // namespace vimmari
