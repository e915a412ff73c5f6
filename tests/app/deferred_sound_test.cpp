#include "app/deferred_sound.h"

#include <gtest/gtest.h>

#include "base/sound_effects.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::TempFolder;

TEST(DeferredSound, LoadsTheModuleWithTheFirstSoundAndNotBefore) {
    TempFolder temp;
    const GameFolder folder(VIMMARI_ASSET_DIR, temp.path());
    DeferredSound sound(VIMMARI_SOUND_MODULE, folder, [] {});
    EXPECT_FALSE(sound.loaded());
    sound.shutdown();  // nothing to shut down: still not loaded
    EXPECT_FALSE(sound.loaded());
    sound.initialise();
    EXPECT_TRUE(sound.loaded());
    sound.loadSample(SoundPlayer::Menu, 1, "äänet/Kassa.wav");
    sound.playSample(SoundPlayer::Menu, 1, false);
    sound.stopSample(SoundPlayer::Menu, 1);
    sound.freeSample(SoundPlayer::Menu, 1);
    sound.shutdown();
}

TEST(DeferredSound, AMissingModuleLeavesTheGameSilentWithOneLine) {
    TempFolder temp;
    const GameFolder folder(temp.path(), temp.path());
    DeferredSound sound(temp.path() / "lib" / "puuttuu.so", folder, [] {});
    ::testing::internal::CaptureStderr();
    sound.initialise();
    sound.loadModule("Musa/funk.mo3");
    sound.playModule();
    sound.setFrequency(SoundPlayer::Race, 2, 11025);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound.loaded());
    EXPECT_EQ(err.rfind("vimmari: no sound: ", 0), 0u) << err;
    EXPECT_EQ(err.find("vimmari: no sound: ", 1), std::string::npos) << err;
}

TEST(DeferredSound, TheModuleSitsBesideTheProgramsFolder) {
    EXPECT_EQ(soundModuleBeside("/usr/games/bin"),
              std::filesystem::path("/usr/games/bin/../lib/vimmari/libvimmari-sound.so"));
}

}  // namespace
}  // namespace vimmari
