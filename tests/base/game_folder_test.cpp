/*
 * Checks GameFolder's lookups in a temporary tree holding an asset folder, a game folder and a
 * file beside both. Asset lookups ignore case, accept leading slashes and backslashes, and refuse
 * names that climb out of the folder; game lookups match an existing name or build a new path
 * inside.
 */
#include "base/game_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::TempFolder;

class GameFolderTest : public ::testing::Test {
protected:
    // temp is declared first, so it exists before folder is built from its path; the files are
    // written afterwards, as lookups are only made later in the tests.
    GameFolderTest() : folder(temp.path() / "assets", temp.path() / "game") {
        temp.write("assets/data/divari5.div", "x");
        temp.write("assets/äänet/Kassa.wav", "x");
        temp.write("assets/kuvat/säädöt.jpg", "x");
        temp.write("game/Tallenne.sav", "x");
        // Lies outside both folders, as the target of the escape cases.
        temp.write("secret.txt", "x");
    }
    TempFolder temp;
    GameFolder folder;
};

TEST_F(GameFolderTest, FindsAssetsWithoutRegardToCase) {
    struct Case {
        const char* asked;
        const char* found;  // relative to the asset folder; empty = none
    };
    // A leading slash or backslashes are read as relative, case folding covers Ä and Ö, and a
    // missing file, a ".." escape or an empty name finds nothing.
    const Case cases[] = {
        {"data/Divari5.div", "data/divari5.div"},
        {"/data/DIVARI5.DIV", "data/divari5.div"},
        {"\\data\\divari5.div", "data/divari5.div"},
        {"ÄÄNET/kassa.wav", "äänet/Kassa.wav"},
        {"kuvat/SÄÄDÖT.JPG", "kuvat/säädöt.jpg"},
        {"kuvat/puuttuu.jpg", ""},
        {"../secret.txt", ""},
        {"data/../../secret.txt", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto found = folder.asset(c.asked);
        if (std::string(c.found).empty()) {
            EXPECT_TRUE(found.empty()) << c.asked;
        } else {
            EXPECT_EQ(found, temp.path() / "assets" / c.found) << c.asked;
        }
    }
}

TEST_F(GameFolderTest, GameFilesMatchAnExistingNameOrNameANewOneInside) {
    EXPECT_EQ(folder.game("tallenne.SAV"), temp.path() / "game/Tallenne.sav");
    // This file does not exist, yet a path inside the game folder is still given.
    EXPECT_EQ(folder.game("data/musiikki.dat"), temp.path() / "game/data/musiikki.dat");
    EXPECT_TRUE(folder.game("../secret.txt").empty());
    EXPECT_TRUE(folder.game("..").empty());
}

}  // namespace
}  // namespace vimmari
