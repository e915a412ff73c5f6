#include "ui/panel.h"

#include <QLabel>

#include <gtest/gtest.h>

#include "ui/main_window.h"

namespace ui {
namespace {

TEST(Panel, PlacesChildrenInTwipsAndScalesThemWithItsWidth) {
    Panel panel(kSurfaceTwips);
    auto* label = panel.place(new QLabel("x"), QRect(1500, 1500, 3000, 750), 10);
    auto* inner = panel.place(new Panel(QSize(3000, 3000)), QRect(6000, 3000, 3000, 3000));
    auto* deep = inner->place(new QLabel("y"), QRect(1500, 0, 1500, 1500));
    panel.show();

    struct Case {
        QSize window;
        QRect label;
        int fontPixels;
        QRect deep;
    };
    for (const Case& c : {Case{{800, 600}, {100, 100, 200, 50}, 13, {100, 0, 100, 100}},
                          Case{{1600, 1200}, {200, 200, 400, 100}, 27, {200, 0, 200, 200}},
                          Case{{400, 300}, {50, 50, 100, 25}, 7, {50, 0, 50, 50}}}) {
        panel.resize(c.window);
        EXPECT_EQ(label->geometry(), c.label) << c.window.width();
        EXPECT_EQ(label->font().pixelSize(), c.fontPixels) << c.window.width();
        EXPECT_EQ(deep->geometry(), c.deep) << c.window.width();
    }
    panel.setPlace(label, QRect(0, 0, 1200, 1200));
    EXPECT_EQ(label->geometry(), QRect(0, 0, 40, 40));
    EXPECT_EQ(panel.placeOf(label), QRect(0, 0, 1200, 1200));
}

TEST(Panel, ControlsPlacedBeforeTheFirstShowingTakeTheirFontsAtTheShownSize) {
    Panel panel(kSurfaceTwips);
    auto* early = panel.place(new QLabel("x"), QRect(1500, 1500, 3000, 750), 10);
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
    EXPECT_EQ(late->font().pixelSize(), 53);
}

TEST(Panel, AnOpaqueColourPaintsTheWholePanelAndAPictureCoversIt) {
    Panel panel(kSurfaceTwips);
    panel.resize(40, 30);
    panel.setBackgroundColor(QColor(0, 0, 96));
    EXPECT_TRUE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(panel.grab().toImage().pixelColor(5, 5), QColor(0, 0, 96));
    QPixmap picture(40, 30);
    picture.fill(QColor(200, 10, 10));
    panel.setBackground(picture);
    EXPECT_EQ(panel.grab().toImage().pixelColor(5, 5), QColor(200, 10, 10));
    panel.setBackgroundColor(QColor(0, 0, 0, 100));
    EXPECT_FALSE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(MainWindow, SurfaceKeepsItsProportionsCentredInTheWindow) {
    MainWindow window;
    window.show();
    struct Case {
        QSize window;
        QRect surface;
    };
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
    window.toggleFullScreen();
    EXPECT_TRUE(window.isFullScreen());
    window.toggleFullScreen();
    EXPECT_FALSE(window.isFullScreen());
}

}  // namespace
}  // namespace ui
