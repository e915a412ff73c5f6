#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "audio/openal_sound.h"
#include "audio_fixtures.h"

namespace vimmari {
namespace {

// OpenAL Soft reads its driver list once per process, when the first device is opened; CTest
// runs each test in a process of its own, so this one sees only a driver that does not exist.
TEST(NoAudioDevice, EveryCallIsASilentNoOpAfterOneLine) {
    if (testing::openAlConfigured()) {
        GTEST_SKIP() << "OpenAL is already set up in this process; run this test on its own";
    }
    ::setenv("ALSOFT_DRIVERS", "nonexistent", 1);
    testing::TempFolder assets;
    assets.write("äänet/ääni1.wav", testing::sineWav(22050, 441.0, 2205));
    assets.write("Musa/lyhyt.mo3", testing::makeMod(5));
    int stops = 0;
    {
        OpenAlSound sound(GameFolder(assets.root(), assets.root()), [&] { ++stops; });

        ::testing::internal::CaptureStderr();
        sound.loadSample(SoundPlayer::Race, 1, "äänet/ääni1.wav");  // tries to open lazily
        sound.initialise();
        sound.initialise();
        for (SoundPlayer player : {SoundPlayer::Menu, SoundPlayer::Race}) {
            for (int slot = 1; slot <= kMenuSlots; ++slot) {
                sound.loadSample(player, slot, "äänet/ääni1.wav");
                sound.loadSample(player, slot, "äänet/puuttuu.wav");
                sound.setFrequency(player, slot, 44100);
                sound.playSample(player, slot, true);
                sound.stopSample(player, slot);
                sound.freeSample(player, slot);
                EXPECT_FALSE(sound.hasSample(player, slot));
                EXPECT_FALSE(sound.isSamplePlaying(player, slot));
            }
        }
        sound.loadModule("Musa/lyhyt.mo3");
        sound.playModule();
        EXPECT_FALSE(sound.isModulePlaying());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sound.stopModule();
        sound.freeModule();
        sound.shutdown();
        sound.initialise();
        EXPECT_FALSE(sound.isOpen());
        const std::string err = ::testing::internal::GetCapturedStderr();

        // OpenAL Soft may add its own complaints; ours is a single line.
        const std::string ours =
            "vimmari: no audio device could be opened; playing without sound\n";
        EXPECT_NE(err.find(ours), std::string::npos) << err;
        EXPECT_EQ(err.find("vimmari:"), err.rfind("vimmari:")) << err;
    }
    EXPECT_EQ(stops, 0);
}

}  // namespace
}  // namespace vimmari
