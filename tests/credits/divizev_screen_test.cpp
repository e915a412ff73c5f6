/*
 * Runs the credits window on a real timer against a 1200 × 900 pixel area and checks how it maps
 * the credits' twips onto its geometry and labels. The fixture builds the screen from the
 * Loppu.jpg picture, the area and a speed factor, then starts it and keeps it alive for the test.
 * Tests pass speeds of 1, 10 or 100 and wait on the credits' own state. A key press or a click on
 * the window ends the run through the ended signal.
 */
#include "credits/divizev_screen.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "support/screen_fixture.h"

namespace vimmari {
namespace {

class DivizevScreenTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    DivizevScreen& screen(double speed) {
        credits_ = std::make_unique<DivizevScreen>(pictures.get("Loppu.jpg"), kArea, speed, false);
        credits_->start();
        return *credits_;
    }
    QLabel* label(const char* name) { return find<QLabel>(credits_.get(), name); }

    // A screen of 1200 × 900 pixels: 10 twips a pixel.
    const QRect kArea{100, 50, 1200, 900};
    std::unique_ptr<DivizevScreen> credits_;
};

TEST_F(DivizevScreenTest, TheWindowHasNoBorderAndNoTaskBarEntry) {
    DivizevScreen& credits = screen(1);
    EXPECT_EQ(credits.objectName(), "Divizev");
    EXPECT_TRUE(credits.windowFlags() & Qt::FramelessWindowHint);
    // A tool window has no entry in the task bar.
    EXPECT_EQ(credits.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

TEST_F(DivizevScreenTest, TheWindowOpensFromTheMiddleAndRunsToItsEndByItself) {
    DivizevScreen& credits = screen(100);
    QSignalSpy ended(&credits, &DivizevScreen::ended);
    // While it opens the window is as high as the credits say, centred on the middle.
    ASSERT_TRUE(waitFor([&] { return credits.credits().height() > 0; }));
    // The first height seen may already be the maximized one; in that case only the later checks
    // apply.
    if (!credits.credits().maximized()) {
        // Twips are divided by 10 to get pixels, and the result is offset from the area's top at
        // 50.
        const int top = credits.credits().top() / 10;
        const int bottom = (credits.credits().top() + credits.credits().height()) / 10;
        EXPECT_EQ(credits.geometry(), QRect(100, 50 + top, 1200, bottom - top));
        // The credits' top is 4500 − 100t and its bottom 4500 + 100t twips, so in pixels they
        // always add up to 900.
        EXPECT_EQ(top + bottom, 900) << "symmetric about the middle";
    }
    ASSERT_TRUE(waitFor([&] { return credits.credits().lineCount() == 14; }, 10000));
    EXPECT_EQ(credits.geometry(), kArea);
    EXPECT_EQ(label("Text")->text(), "Kiihdyttävin terveisin, Vimmarin tekijät");
    EXPECT_EQ(label("text2")->text(), label("Text")->text());
    // The shadow lies 40 twips (4 pixels here) left of the line and below it.
    EXPECT_EQ(label("text2")->geometry().topLeft(),
              label("Text")->geometry().topLeft() + QPoint(-4, 4));
    // After the fourteenth line, one more tick ends the run and raises the count to 15.
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(credits.credits().lineCount(), 15);
}

TEST_F(DivizevScreenTest, AKeyWhileTheWindowOpensEndsItWithNoLineShown) {
    DivizevScreen& credits = screen(1);
    QSignalSpy ended(&credits, &DivizevScreen::ended);
    ASSERT_TRUE(waitFor([&] { return credits.credits().height() >= 1000; }));
    ASSERT_FALSE(credits.credits().maximized());
    QTest::keyClick(&credits, Qt::Key_Escape);
    // The key ends the run at once, within the keyClick call.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(label("Text")->text(), "");
    EXPECT_FALSE(credits.findChild<QTimer*>("Timer1")->isActive());
}

TEST_F(DivizevScreenTest, AClickOnALineEndsIt) {
    DivizevScreen& credits = screen(10);
    QSignalSpy ended(&credits, &DivizevScreen::ended);
    ASSERT_TRUE(waitFor([&] { return credits.credits().lineCount() == 2; }, 5000));
    // The point is the middle of the 1200 × 900 window.
    QTest::mouseClick(&credits, Qt::LeftButton, {}, QPoint(600, 450));
    EXPECT_EQ(ended.count(), 1);
    // The click stops the run before a third line comes.
    EXPECT_EQ(credits.credits().lineCount(), 2);
}

}  // namespace
}  // namespace vimmari
