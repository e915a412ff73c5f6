/*
 * Checks the two-line settings file for music and effects: reading it with a fallback to both on,
 * writing it with CRLF lines, and preparing the game folder at start, which creates the file when
 * absent and removes temporary files that killed writes left. Each test works in a fresh
 * TempFolder; GameFolder takes an assets path and a game path, and the file lies under data in the
 * game path.
 */
#include "base/sound_settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::TempFolder;

struct FileCase {
    const char* bytes;
    bool music;
    bool effects;
};

class SoundSettingsFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(SoundSettingsFile, ReadsTheTwoSwitchesOrFallsBackToBothOn) {
    TempFolder temp;
    temp.write("game/data/musiikki.dat", GetParam().bytes);
    const GameFolder folder(temp.path() / "assets", temp.path() / "game");
    const SoundSettings s = readSoundSettings(folder);
    EXPECT_EQ(s.music, GetParam().music);
    EXPECT_EQ(s.effects, GetParam().effects);
}

// Line one is music and line two effects, each 0 or 1 with spaces allowed around it, ending in
// CRLF or LF, the last line needing no end. A missing second line, any other value, empty lines or
// binary bytes make the whole file fall back to both on, not only the bad line.
INSTANTIATE_TEST_SUITE_P(
    Files, SoundSettingsFile,
    ::testing::Values(FileCase{"0\r\n1\r\n", false, true},
                      // Only the first two lines count, however much follows.
                      FileCase{"0\r\n1\r\nroskaa\r\n", false, true},
                      FileCase{"1\r\n0\r\n", true, false}, FileCase{"0\n0\n", false, false},
                      FileCase{" 0 \r\n 0\r\n", false, false}, FileCase{"0\r\n0", false, false},
                      // Malformed: the defaults, both on.
                      FileCase{"", true, true}, FileCase{"0\r\n", true, true},
                      FileCase{"0\r\nkyllä\r\n", true, true}, FileCase{"2\r\n0\r\n", true, true},
                      FileCase{"\r\n\r\n", true, true}, FileCase{"\x01\xff\xfe", true, true}));

TEST(SoundSettings, MissingFileGivesBothOn) {
    TempFolder temp;
    // Both paths point at an empty folder, so there is no settings file to read.
    const GameFolder folder(temp.path(), temp.path());
    const SoundSettings s = readSoundSettings(folder);
    EXPECT_TRUE(s.music);
    EXPECT_TRUE(s.effects);
}

TEST(SoundSettings, WritesBothLinesAndReadsThemBack) {
    TempFolder temp;
    const GameFolder folder(temp.path() / "assets", temp.path() / "game");
    ASSERT_TRUE(writeSoundSettings(folder, SoundSettings{false, true}));
    // Each write replaces the whole file, music on the first CRLF line and effects on the second.
    EXPECT_EQ(temp.read("game/data/musiikki.dat"), "0\r\n1\r\n");
    ASSERT_TRUE(writeSoundSettings(folder, SoundSettings{true, false}));
    EXPECT_EQ(temp.read("game/data/musiikki.dat"), "1\r\n0\r\n");
    const SoundSettings back = readSoundSettings(folder);
    EXPECT_TRUE(back.music);
    EXPECT_FALSE(back.effects);
    // Nothing but the file itself is left in the folder.
    int entries = 0;
    // Counting entries shows the write left no temporary file beside the result.
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(temp.path() / "game/data")) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(SoundSettings, FirstStartCreatesTheFolderAndTheFileWithBothOn) {
    TempFolder temp;
    const GameFolder folder(temp.path() / "assets", temp.path() / "uusi" / "vimmari");
    // The game folder and its data folder do not exist yet; preparing creates both as well as the
    // file.
    prepareGameFolder(folder);
    EXPECT_EQ(temp.read("uusi/vimmari/data/musiikki.dat"), "1\r\n1\r\n");

    writeSoundSettings(folder, SoundSettings{false, false});
    prepareGameFolder(folder);  // an existing file is left as it is
    EXPECT_EQ(temp.read("uusi/vimmari/data/musiikki.dat"), "0\r\n0\r\n");
}

TEST(SoundSettings, TheStartClearsAwayWhatAKilledSaveLeftAndNothingElse) {
    TempFolder temp;
    // A killed save's temporary file whose process number now belongs to a running program
    // (this test's parent), and a killed settings write's.
    const std::string killedSave = ".ura.sav.vimmari-" + std::to_string(::getppid()) + "-0.tmp";
    temp.write(killedSave, "kesken jäänyt");
    // Temporaries inside the data subfolder are cleared as well.
    temp.write("data/.musiikki.dat.vimmari-999999999-4.tmp", "kesken jäänyt");
    temp.write("ura.sav", "ehjä");
    // The player's own notes only look like temporary files.
    temp.write("muistiinpanot.tmp12", "omat");
    temp.write("ura.sav.tmp999999999", "omat");
    prepareGameFolder(GameFolder(temp.path(), temp.path()));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / killedSave));
    EXPECT_FALSE(
        std::filesystem::exists(temp.path() / "data" / ".musiikki.dat.vimmari-999999999-4.tmp"));
    EXPECT_EQ(temp.read("ura.sav"), "ehjä");
    EXPECT_EQ(temp.read("muistiinpanot.tmp12"), "omat");
    EXPECT_EQ(temp.read("ura.sav.tmp999999999"), "omat");
}

TEST(SoundSettings, UnwritableFolderIsReportedNotThrown) {
    TempFolder temp;
    // A plain file stands where the game folder would be, so nothing can be created below it: the
    // write reports false and preparing must not throw.
    temp.write("game", "a file where the folder should be");
    const GameFolder folder(temp.path(), temp.path() / "game");
    EXPECT_FALSE(writeSoundSettings(folder, SoundSettings{}));
    prepareGameFolder(folder);  // does not throw
}

}  // namespace
}  // namespace vimmari
