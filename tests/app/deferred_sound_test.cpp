/*
 * Checks that the sound module is loaded only when the first sound is asked for, and that a module
 * that cannot be used leaves the game silent. A missing file, a copy cut short, a copy with one
 * changed byte and a copy without its ".check" file each give exactly one "vimmari: no sound: "
 * line on standard error, and loaded() stays false. copyOfTheModule puts the built module and its
 * check file into the test's own folder, so a test can damage the copy and leave the build alone.
 * firstSound starts capturing standard error before initialise, so the refusal written while
 * loading ends up in the string it returns.
 */
#include "app/deferred_sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/sound_effects.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::TempFolder;

TEST(DeferredSound, LoadsTheModuleWithTheFirstSoundAndNotBefore) {
    TempFolder temp;
    const GameFolder folder(VIMMARI_ASSET_DIR, temp.path());
    DeferredSound sound(VIMMARI_SOUND_MODULE, folder, [] {});
    // Constructing the object does not load anything: loaded() stays false until initialise.
    EXPECT_FALSE(sound.loaded());
    sound.shutdown();  // nothing to shut down: still not loaded
    EXPECT_FALSE(sound.loaded());
    sound.initialise();
    EXPECT_TRUE(sound.loaded());
    // Once loaded, these calls on Menu slot 1 run against the real module; the test only needs
    // them to return without failing.
    sound.loadSample(SoundPlayer::Menu, 1, "äänet/Kassa.wav");
    sound.playSample(SoundPlayer::Menu, 1, false);
    sound.stopSample(SoundPlayer::Menu, 1);
    sound.freeSample(SoundPlayer::Menu, 1);
    sound.shutdown();
}

TEST(DeferredSound, AMissingModuleLeavesTheGameSilentWithOneLine) {
    TempFolder temp;
    const GameFolder folder(temp.path(), temp.path());
    // The module path names a file that does not exist in the empty temp folder, and the
    // GameFolder points at the same empty folder, so neither the module nor any asset can be
    // found.
    DeferredSound sound(temp.path() / "lib" / "puuttuu.so", folder, [] {});
    ::testing::internal::CaptureStderr();
    sound.initialise();
    sound.loadModule("Musa/funk.mo3");
    sound.playModule();
    sound.setFrequency(SoundPlayer::Race, 2, 11025);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound.loaded());
    // rfind from position 0 checks that the captured text starts with the prefix. The find from
    // position 1 on the next line checks that the prefix appears only once, so the four calls
    // together write a single line, not one line each.
    EXPECT_EQ(err.rfind("vimmari: no sound: ", 0), 0u) << err;
    EXPECT_EQ(err.find("vimmari: no sound: ", 1), std::string::npos) << err;
}

// A copy of the built module with its check file in a folder of the test's own.
std::filesystem::path copyOfTheModule(const TempFolder& temp) {
    // The check file sits beside the built module, with the module's name plus ".check"; the copy
    // keeps that pairing so the copied module can find its own check file.
    const std::filesystem::path built(VIMMARI_SOUND_MODULE);
    const std::filesystem::path copy = temp.path() / "lib" / built.filename();
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(built, copy);
    std::filesystem::copy_file(built.string() + ".check", copy.string() + ".check");
    return copy;
}

// Runs the first sound with the module and gives what it wrote on standard error.
std::string firstSound(DeferredSound& sound) {
    ::testing::internal::CaptureStderr();
    // A refusal is written during the first sound, so an empty return means the module was
    // accepted without any message.
    sound.initialise();
    sound.loadSample(SoundPlayer::Menu, 1, "äänet/Kassa.wav");
    sound.playSample(SoundPlayer::Menu, 1, false);
    sound.loadModule("Musa/funk.mo3");
    sound.playModule();
    return ::testing::internal::GetCapturedStderr();
}

TEST(DeferredSound, AnIntactCopyOfTheModuleLoads) {
    TempFolder temp;
    const GameFolder folder(VIMMARI_ASSET_DIR, temp.path());
    const auto module = copyOfTheModule(temp);
    // An intact copy has nothing to report: the check gives an empty string.
    EXPECT_EQ(soundModuleProblem(module), "");
    DeferredSound sound(module, folder, [] {});
    EXPECT_EQ(firstSound(sound), "");
    EXPECT_TRUE(sound.loaded());
    sound.stopModule();
    sound.shutdown();
}

// Loading a module cut short ends the program with a bus error; this one is never loaded.
TEST(DeferredSound, AModuleCutShortIsRefusedAndTheGameRunsSilent) {
    TempFolder temp;
    const GameFolder folder(VIMMARI_ASSET_DIR, temp.path());
    const auto module = copyOfTheModule(temp);
    // Halving the file turns, for example, 200000 bytes into 100000, and the message gives the cut
    // size first and the whole size second.
    const auto whole = std::filesystem::file_size(module);
    std::filesystem::resize_file(module, whole / 2);
    DeferredSound sound(module, folder, [] {});
    const std::string err = firstSound(sound);
    EXPECT_FALSE(sound.loaded());
    EXPECT_EQ(err, "vimmari: no sound: " + module.string() +
                       " is damaged: " + std::to_string(whole / 2) + " bytes instead of " +
                       std::to_string(whole) + "\n");
}

TEST(DeferredSound, AModuleWithAChangedByteIsRefused) {
    TempFolder temp;
    const GameFolder folder(VIMMARI_ASSET_DIR, temp.path());
    const auto module = copyOfTheModule(temp);
    {
        // One byte a third of the way in, every bit turned over: the size stays the same.
        const auto at = static_cast<std::streamoff>(std::filesystem::file_size(module) / 3);
        std::fstream file(module, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(at);
        const char byte = static_cast<char>(file.get());
        file.seekp(at);
        // Writing ~byte turns over all eight bits. The stream is closed when the block ends,
        // before DeferredSound opens the file.
        file.put(static_cast<char>(~byte));
    }
    DeferredSound sound(module, folder, [] {});
    // The size is unchanged, so only the checksum can tell this copy apart, and the message says
    // so.
    EXPECT_EQ(firstSound(sound),
              "vimmari: no sound: " + module.string() + " is damaged: its checksum differs\n");
    EXPECT_FALSE(sound.loaded());
}

TEST(DeferredSound, AModuleWithoutItsCheckFileIsRefused) {
    TempFolder temp;
    const GameFolder folder(VIMMARI_ASSET_DIR, temp.path());
    const auto module = copyOfTheModule(temp);
    // Only the check file is removed and the module itself stays whole; it is refused all the
    // same, and the message names the check file's path.
    std::filesystem::remove(module.string() + ".check");
    DeferredSound sound(module, folder, [] {});
    EXPECT_EQ(firstSound(sound),
              "vimmari: no sound: " + module.string() + ".check: missing or unreadable\n");
    EXPECT_FALSE(sound.loaded());
}

TEST(DeferredSound, TheModuleSitsBesideTheProgramsFolder) {
    // The relative part is appended to the given folder without normalising it, so the ".." stays
    // in the result.
    EXPECT_EQ(soundModuleBeside("/usr/games/bin"),
              std::filesystem::path("/usr/games/bin/../lib/vimmari/libvimmari-sound.so"));
}

}  // namespace
}  // namespace vimmari
