/*
 * Tests the picture cache: missing or unreadable files give a null pixmap and one standard-error
 * line per name, and a picture read ahead is the one get returns. A byte budget lets go of the
 * pictures used longest ago, but not of painted bodies or missing entries. A screen still shows
 * with no pictures at all. Standard error is captured around each run so the exact number of
 * reports can be checked.
 */
#include "ui/pictures.h"

#include <QImage>
#include <QLabel>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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
    // The second get finds the remembered miss, which is why the captured text holds only one
    // line.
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
    // The report names the key as it was asked for, in its own letter case.
    EXPECT_TRUE(pictures.get("kuvat/RIKKI.jpg").isNull());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "vimmari: picture missing or unreadable: kuvat/RIKKI.jpg\n");
}

TEST(Pictures, APictureReadAheadIsTheOneGetGives) {
    TempFolder temp;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    std::filesystem::create_directories(temp.path() / "kuvat");
    ASSERT_TRUE(image.save(QString::fromStdString((temp.path() / "kuvat/vihrea.png").string())));
    const GameFolder folder(temp.path(), temp.path());
    ui::Pictures pictures(folder);
    pictures.prefetch("kuvat/vihrea.png");
    // A second read-ahead of the same name must not cause a second report or change what get
    // returns.
    pictures.prefetch("kuvat/vihrea.png");
    // A picture read ahead does not count as loaded until get takes it.
    EXPECT_FALSE(pictures.isLoaded("kuvat/vihrea.png"));
    const QPixmap read = pictures.get("kuvat/vihrea.png");
    ASSERT_EQ(read.size(), QSize(8, 6));
    EXPECT_EQ(read.toImage().pixelColor(3, 3), QColor(10, 200, 30));
    EXPECT_TRUE(pictures.isLoaded("kuvat/vihrea.png"));
    // A missing picture read ahead is reported once, when it is wanted.
    ::testing::internal::CaptureStderr();
    // Reading ahead a missing file reports nothing by itself; the single line comes from the first
    // get.
    pictures.prefetch("kuvat/puuttuu.png");
    EXPECT_TRUE(pictures.get("kuvat/puuttuu.png").isNull());
    EXPECT_TRUE(pictures.get("kuvat/puuttuu.png").isNull());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "vimmari: picture missing or unreadable: kuvat/puuttuu.png\n");
    // One read ahead and never wanted is let go with the cache.
    pictures.prefetch("kuvat/vihrea2.png");
}

// Past its budget the cache lets go of the picture used longest ago, never of a painted body (it
// cannot be read again) nor of a missing picture (reported once); one let go is read again.
TEST(Pictures, PastItsBudgetThePictureUsedLongestAgoIsLetGo) {
    TempFolder temp;
    std::filesystem::create_directories(temp.path() / "kuvat");
    const std::vector<std::pair<std::string, QColor>> files = {
        {"kuvat/a.png", QColor(200, 0, 0)},
        {"kuvat/b.png", QColor(0, 200, 0)},
        {"kuvat/c.png", QColor(0, 0, 200)},
        {"kuvat/d.png", QColor(200, 200, 0)},
    };
    for (const auto& [name, colour] : files) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString((temp.path() / name).string())));
    }
    const GameFolder folder(temp.path(), temp.path());
    // Room for two pictures of 100 × 100 at 32 bits, not three.
    ui::Pictures pictures(folder, 100000);
    ::testing::internal::CaptureStderr();
    pictures.get("kuvat/a.png");
    pictures.get("kuvat/puuttuu.png");
    pictures.get("kuvat/b.png");
    // Reading a again leaves b as the one used longest ago, so c's arrival lets b go.
    pictures.get("kuvat/a.png");
    pictures.get("kuvat/c.png");
    EXPECT_TRUE(pictures.isLoaded("kuvat/a.png"));
    EXPECT_FALSE(pictures.isLoaded("kuvat/b.png"));
    EXPECT_TRUE(pictures.isLoaded("kuvat/c.png"));
    // Only a and c are counted; the missing entry adds no bytes.
    EXPECT_EQ(pictures.keptBytes(), 80000u);

    BodyPicture body;
    body.width = 100;
    body.height = 100;
    body.pixels.assign(100 * 100, 0xff336699u);
    body.serial = 77;
    // The returned key names the body in the cache. The body's 40000 bytes count toward the
    // budget, but it is not let go.
    const std::string bodyKey = pictures.addBody(body);
    // With the body kept, d fits only once both a and c are let go, leaving the body and d at
    // 80000 bytes.
    pictures.get("kuvat/d.png");
    EXPECT_TRUE(pictures.isLoaded(bodyKey));
    EXPECT_TRUE(pictures.isLoaded("kuvat/d.png"));
    EXPECT_FALSE(pictures.isLoaded("kuvat/a.png"));
    EXPECT_FALSE(pictures.isLoaded("kuvat/c.png"));
    // 0xff336699 is an opaque ARGB pixel, read back unchanged from the body's pixels.
    EXPECT_EQ(pictures.get(bodyKey).toImage().pixel(5, 5), 0xff336699u);

    // Read again, with its own picture.
    EXPECT_EQ(pictures.get("kuvat/b.png").toImage().pixelColor(5, 5), QColor(0, 200, 0));
    // The missing entry outlived the evictions, so no second report appears.
    EXPECT_TRUE(pictures.get("kuvat/puuttuu.png").isNull());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "vimmari: picture missing or unreadable: kuvat/puuttuu.png\n");
}

TEST(Pictures, ScreensWorkWithoutAnyPicture) {
    TempFolder temp;
    // Neither the assets folder nor the game folder exists, so every picture the screen asks for
    // is missing.
    const GameFolder folder(temp.path() / "assets", temp.path() / "game");
    ui::Pictures pictures(folder);
    GameState state;
    testing::ScriptedRandom random;
    testing::RecordingSound sound;
    testing::RecordingDialogs dialogs;
    testing::RecordingNavigator navigator;
    ::testing::internal::CaptureStderr();
    // Services is built from the seams plus the navigator; apart from the pictures, all of them
    // are recording or scripted test doubles.
    NewGameScreen screen(
        ui::Services(ui::Seams{state, random, sound, dialogs, folder, pictures}, navigator));
    screen.resize(800, 600);
    screen.show();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The screen's background name appears in the report, yet the screen still shows and its year
    // label is still filled in.
    EXPECT_NE(err.find("kuvat/sinitausta.jpg"), std::string::npos);
    EXPECT_FALSE(screen.hasBackground());
    EXPECT_EQ(screen.findChild<QLabel*>("Vuosiluku")->text(), "1980");
}

}  // namespace
}  // namespace vimmari
