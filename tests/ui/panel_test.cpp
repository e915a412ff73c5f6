/*
 * Tests how a panel lays out children given in twips, scales their geometry and fonts with its own
 * width, paints a colour or picture behind them, and keeps a named background only while it is
 * shown. It also tests how the main window fits its surface into the window and toggles full
 * screen. Each test builds its widgets directly and reads back geometry, font pixel sizes or
 * grabbed pixels.
 */
#include "ui/panel.h"

#include <QImage>
#include <QLabel>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "ui/main_window.h"
#include "ui/pictures.h"

namespace ui {
namespace {

TEST(Panel, PlacesChildrenInTwipsAndScalesThemWithItsWidth) {
    Panel panel(kSurfaceTwips);
    // The third argument is a font size, and the expected pixel sizes fit points × 4/3 × width /
    // 800, rounded: 10 at 800 wide is 13.3, so 13; at 1600 it is 26.7, so 27; at 400 it is 6.7, so
    // 7.
    auto* label = panel.place(new QLabel("x"), QRect(1500, 1500, 3000, 750), 10);
    // The inner panel spans 3000 of its own twips over 3000 of the outer's, so it scales like the
    // outer one. The deep label's geometry, relative to the inner panel, follows the same ratio.
    auto* inner = panel.place(new Panel(QSize(3000, 3000)), QRect(6000, 3000, 3000, 3000));
    auto* deep = inner->place(new QLabel("y"), QRect(1500, 0, 1500, 1500));
    panel.show();

    struct Case {
        QSize window;
        QRect label;
        int fontPixels;
        QRect deep;
    };
    // At 800 wide the expectations give 15 twips per pixel, so 1500 twips become 100 pixels, and
    // each doubling of the width doubles every rectangle.
    for (const Case& c : {Case{{800, 600}, {100, 100, 200, 50}, 13, {100, 0, 100, 100}},
                          Case{{1600, 1200}, {200, 200, 400, 100}, 27, {200, 0, 200, 200}},
                          Case{{400, 300}, {50, 50, 100, 25}, 7, {50, 0, 50, 50}}}) {
        panel.resize(c.window);
        EXPECT_EQ(label->geometry(), c.label) << c.window.width();
        EXPECT_EQ(label->font().pixelSize(), c.fontPixels) << c.window.width();
        EXPECT_EQ(deep->geometry(), c.deep) << c.window.width();
    }
    // This runs after the loop, so the panel is still 400 wide: 1200 twips at 30 twips per pixel
    // give 40 pixels, while placeOf keeps the twips as given.
    panel.setPlace(label, QRect(0, 0, 1200, 1200));
    EXPECT_EQ(label->geometry(), QRect(0, 0, 40, 40));
    EXPECT_EQ(panel.placeOf(label), QRect(0, 0, 1200, 1200));
}

TEST(Panel, ControlsPlacedBeforeTheFirstShowingTakeTheirFontsAtTheShownSize) {
    Panel panel(kSurfaceTwips);
    auto* early = panel.place(new QLabel("x"), QRect(1500, 1500, 3000, 750), 10);
    // The panel is resized before its first show, so the early label's font takes the 800-wide
    // size only once the panel is shown.
    panel.resize(800, 600);
    panel.show();
    EXPECT_EQ(early->font().pixelSize(), 13);
    // Placed while the panel shows: the font at once.
    auto* late = panel.place(new QLabel("y"), QRect(0, 0, 3000, 750), 20);
    EXPECT_EQ(late->font().pixelSize(), 27);
    // Hidden, resized and shown again: every font follows.
    panel.hide();
    panel.resize(1600, 1200);
    panel.show();
    EXPECT_EQ(early->font().pixelSize(), 27);
    // 20 points at 1600 wide give 20 × 4/3 × 2 = 53.3, so 53.
    EXPECT_EQ(late->font().pixelSize(), 53);
}

TEST(Panel, AnOpaqueColourPaintsTheWholePanelAndAPictureCoversIt) {
    Panel panel(kSurfaceTwips);
    panel.resize(40, 30);
    panel.setBackgroundColor(QColor(0, 0, 96));
    // A fully opaque colour lets the panel claim opaque painting; the translucent colour at the
    // end takes that claim back.
    EXPECT_TRUE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(panel.grab().toImage().pixelColor(5, 5), QColor(0, 0, 96));
    QPixmap picture(40, 30);
    picture.fill(QColor(200, 10, 10));
    panel.setBackground(picture);
    EXPECT_EQ(panel.grab().toImage().pixelColor(5, 5), QColor(200, 10, 10));
    panel.setBackgroundColor(QColor(0, 0, 0, 100));
    EXPECT_FALSE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
}

// A background named from the game's pictures is held while the panel is shown and let go when it
// is hidden; shown again, it is read again and painted.
TEST(Panel, ANamedBackgroundIsHeldOnlyWhileThePanelIsShown) {
    vimmari::testing::TempFolder temp;
    std::filesystem::create_directories(temp.path() / "kuvat");
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(QColor(200, 10, 10));
    ASSERT_TRUE(red.save(QString::fromStdString((temp.path() / "kuvat/tausta.png").string())));
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(QColor(10, 200, 10));
    ASSERT_TRUE(green.save(QString::fromStdString((temp.path() / "kuvat/muu.png").string())));
    const vimmari::GameFolder folder(temp.path(), temp.path());
    // A budget of 0 keeps no picture that nothing holds, so the next get pushes the unheld
    // background out.
    Pictures pictures(folder, 0);
    Panel panel(kSurfaceTwips);
    panel.resize(40, 30);
    panel.setBackground(pictures, "kuvat/tausta.png");
    // Naming a background only records it; the picture is read when the panel is shown.
    EXPECT_FALSE(panel.holdsBackground());
    EXPECT_TRUE(panel.hasBackground());
    panel.show();
    EXPECT_TRUE(panel.holdsBackground());
    EXPECT_EQ(panel.grab().toImage().pixelColor(5, 5), QColor(200, 10, 10));
    panel.hide();
    EXPECT_FALSE(panel.holdsBackground());
    // Another picture pushes the file out of the pictures kept; the panel reads it again.
    EXPECT_EQ(pictures.get("kuvat/muu.png").toImage().pixelColor(1, 1), QColor(10, 200, 10));
    EXPECT_FALSE(pictures.isLoaded("kuvat/tausta.png"));
    panel.show();
    EXPECT_TRUE(panel.holdsBackground());
    EXPECT_EQ(panel.grab().toImage().pixelColor(5, 5), QColor(200, 10, 10));
    // A picture of its own stays with the panel, shown or not.
    QPixmap own(40, 30);
    own.fill(QColor(0, 0, 200));
    panel.setBackground(own);
    panel.hide();
    // The panel's own pixmap is not let go on hiding, unlike the named one.
    EXPECT_TRUE(panel.holdsBackground());
}

TEST(MainWindow, SurfaceKeepsItsProportionsCentredInTheWindow) {
    MainWindow window;
    window.show();
    struct Case {
        QSize window;
        QRect surface;
    };
    // The surface keeps a 4:3 shape. 1920 × 1080 gives 1440 × 1080 at x = (1920 − 1440) / 2 = 240,
    // and 1280 × 1024 gives 1280 × 960 at y = 32; 800 × 600 already fits.
    for (const Case& c :
         {Case{{1920, 1080}, {240, 0, 1440, 1080}}, Case{{1280, 1024}, {0, 32, 1280, 960}},
          Case{{800, 600}, {0, 0, 800, 600}}}) {
        window.resize(c.window);
        EXPECT_EQ(window.surface()->geometry(), c.surface) << c.window.width();
    }
}

TEST(MainWindow, F11TogglesFullScreen) {
    MainWindow window;
    window.show();
    // This is called directly rather than through a key press; the second call returns the window
    // to its windowed state.
    window.toggleFullScreen();
    EXPECT_TRUE(window.isFullScreen());
    window.toggleFullScreen();
    EXPECT_FALSE(window.isFullScreen());
}

}  // namespace
}  // namespace ui
