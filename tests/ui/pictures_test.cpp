#include "ui/pictures.h"

#include <QLabel>

#include <gtest/gtest.h>

#include "career/new_game_screen.h"
#include "support/recording_dialogs.h"
#include "support/recording_navigator.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::TempFolder;

TEST(Pictures, MissingPictureIsEmptyAndNamedOnceOnStandardError) {
    TempFolder temp;
    const GameFolder folder(temp.path(), temp.path());
    ui::Pictures pictures(folder);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(pictures.get("kuvat/puuttuu.jpg").isNull());
    EXPECT_TRUE(pictures.get("kuvat/puuttuu.jpg").isNull());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "vimmari: picture missing or unreadable: kuvat/puuttuu.jpg\n");
}

TEST(Pictures, UnreadablePictureIsTreatedAsMissing) {
    TempFolder temp;
    temp.write("kuvat/rikki.jpg", "not a picture");
    const GameFolder folder(temp.path(), temp.path());
    ui::Pictures pictures(folder);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(pictures.get("kuvat/RIKKI.jpg").isNull());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "vimmari: picture missing or unreadable: kuvat/RIKKI.jpg\n");
}

TEST(Pictures, ScreensWorkWithoutAnyPicture) {
    TempFolder temp;
    const GameFolder folder(temp.path() / "assets", temp.path() / "game");
    ui::Pictures pictures(folder);
    GameState state;
    testing::ScriptedRandom random;
    testing::RecordingSound sound;
    testing::RecordingDialogs dialogs;
    testing::RecordingNavigator navigator;
    ::testing::internal::CaptureStderr();
    NewGameScreen screen(
        ui::Services(ui::Seams{state, random, sound, dialogs, folder, pictures}, navigator));
    screen.resize(800, 600);
    screen.show();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kuvat/sinitausta.jpg"), std::string::npos);
    EXPECT_FALSE(screen.hasBackground());
    EXPECT_EQ(screen.findChild<QLabel*>("Vuosiluku")->text(), "1980");
}

}  // namespace
}  // namespace vimmari
