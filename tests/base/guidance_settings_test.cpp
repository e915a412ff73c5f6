/*
 * Tests reading and writing the guidance settings file data/opastus.dat in the game folder: line
 * one holds readyMoment as 0 or 1, line two the launch count. Any line that is missing or not one
 * the game writes takes its default, true and 0, and writing puts both lines with CRLF endings.
 */
#include "base/guidance_settings.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::TempFolder;

// File contents and the two values expected from them.
struct FileCase {
    const char* bytes;
    bool readyMoment;
    int launches;
};

class GuidanceFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(GuidanceFile, ReadsEachLineOrFallsBackToItsDefault) {
    TempFolder temp;
    // Only the game folder gets the file; the asset folder is never created.
    temp.write("game/data/opastus.dat", GetParam().bytes);
    const GameFolder folder(temp.path() / "assets", temp.path() / "game");
    const GuidanceSettings s = readGuidanceSettings(folder);
    EXPECT_EQ(s.readyMoment, GetParam().readyMoment) << GetParam().bytes;
    EXPECT_EQ(s.launches, GetParam().launches) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, GuidanceFile,
    ::testing::Values(FileCase{"1\r\n0\r\n", true, 0}, FileCase{"0\r\n2\r\n", false, 2},
                      FileCase{"0\n3\n", false, 3}, FileCase{" 0 \r\n 1 \r\n", false, 1},
                      FileCase{"1\r\n3\r\nroskaa\r\n", true, 3},
                      // A line the game does not write is that line's default.
                      FileCase{"", true, 0}, FileCase{"0\r\n", false, 0},
                      FileCase{"kyllä\r\n2\r\n", true, 2}, FileCase{"0\r\n4\r\n", false, 0},
                      FileCase{"0\r\n-1\r\n", false, 0}, FileCase{"0\r\n12\r\n", false, 0},
                      FileCase{"\x01\xff\xfe", true, 0}));

TEST(GuidanceSettings, AMissingFileGivesTheReadyMomentAndNoLaunches) {
    TempFolder temp;
    // No file at all gives the same defaults as an empty one.
    const GameFolder folder(temp.path(), temp.path());
    const GuidanceSettings s = readGuidanceSettings(folder);
    EXPECT_TRUE(s.readyMoment);
    EXPECT_EQ(s.launches, 0);
}

TEST(GuidanceSettings, WritesBothLinesAndReadsThemBack) {
    TempFolder temp;
    const GameFolder folder(temp.path() / "assets", temp.path() / "game");
    ASSERT_TRUE(writeGuidanceSettings(folder, GuidanceSettings{false, 2}));
    EXPECT_EQ(temp.read("game/data/opastus.dat"), "0\r\n2\r\n");
    // A second write replaces the file's contents rather than adding to them.
    ASSERT_TRUE(writeGuidanceSettings(folder, GuidanceSettings{true, 3}));
    EXPECT_EQ(temp.read("game/data/opastus.dat"), "1\r\n3\r\n");
    const GuidanceSettings back = readGuidanceSettings(folder);
    EXPECT_TRUE(back.readyMoment);
    EXPECT_EQ(back.launches, 3);
}

TEST(GuidanceSettings, AFolderThatCannotBeWrittenIsAFailure) {
    TempFolder temp;
    // The game folder is a file: nothing can be written below it.
    temp.write("game", "x");
    const GameFolder folder(temp.path() / "assets", temp.path() / "game");
    EXPECT_FALSE(writeGuidanceSettings(folder, GuidanceSettings{}));
}

}  // namespace
}  // namespace vimmari
