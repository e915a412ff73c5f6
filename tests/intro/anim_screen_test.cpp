#include "intro/anim_screen.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/screen_fixture.h"

namespace vimmari {
namespace {

// Always the same draw: corner pictures stay away (r = 8) and every name is the last one.
class SteadyRandom final : public Random {
public:
    double next() override { return 0.99; }
    void seedFromClock() override {}
};

class AnimScreenTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    AnimScreen& screen(double speed) {
        anim_ = std::make_unique<AnimScreen>(pictures, sound, steady_, speed);
        anim_->resize(800, 600);
        anim_->show();
        anim_->start();
        return *anim_;
    }
    template <class W>
    W* get(const char* name) {
        W* w = find<W>(anim_.get(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    SteadyRandom steady_;
    std::unique_ptr<AnimScreen> anim_;
};

TEST_F(AnimScreenTest, TheShowStartsBlackWithTheSlowTuneAndTheSlideClockAt2000Ms) {
    AnimScreen& anim = screen(1);
    EXPECT_EQ(anim.objectName(), "Anim");
    EXPECT_FALSE(get<ui::PictureBox>("Kuva")->hasPicture());
    EXPECT_FALSE(get<ui::PictureBox>("Kuva2")->isVisible());
    EXPECT_FALSE(get<QLabel>("Text1")->isVisible());
    QTimer* timer1 = get<QTimer>("Timer1");
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 2000);
    EXPECT_FALSE(get<QTimer>("Timer3")->isActive());
    // The first frame is the black screen; the tune comes right after it.
    const QImage frame = anim.grab().toImage();
    EXPECT_EQ(frame.pixelColor(400, 300), QColor(Qt::black));
    ASSERT_TRUE(waitFor([&] { return !sound.calls.empty(); }));
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"initialise", "free module",
                                                     "load module Musa/hidas.mo3", "play module"}));
}

TEST_F(AnimScreenTest, AtHighSpeedTheShowRunsToTheFinalPictureAndWaits) {
    AnimScreen& anim = screen(200);
    QSignalSpy slides(&anim, &AnimScreen::slideShown);
    ASSERT_TRUE(waitFor([&] { return anim.show().ticks() == 67 && !anim.show().busy(); }, 30000));
    EXPECT_EQ(slides.count(), 67);
    EXPECT_EQ(slides.at(0).at(2).toString(), "Täydellinen kokemus");
    EXPECT_EQ(slides.at(1).at(1).toString(), "anim/alku.jpg");
    EXPECT_EQ(slides.at(40).at(2).toString(), "   Getrac");
    EXPECT_EQ(slides.at(66).at(1).toString(), "anim/loppu.jpg");
    EXPECT_EQ(get<QLabel>("Text1")->text(), "Paina välilyöntiä");
    EXPECT_TRUE(get<ui::PictureBox>("Kuva")->hasPicture());
    EXPECT_FALSE(get<QTimer>("Timer1")->isActive());
    // The corner clock goes on while the show waits.
    EXPECT_TRUE(get<QTimer>("Timer3")->isActive());
    QTest::qWait(100);
    EXPECT_EQ(anim.show().ticks(), 67);
}

TEST_F(AnimScreenTest, AKeyDuringAFadeEndsTheShowAndStartsTheGameASecondLater) {
    AnimScreen& anim = screen(4);
    QSignalSpy start(&anim, &AnimScreen::startGame);
    ASSERT_TRUE(waitFor([&] { return anim.show().ticks() == 2 && anim.show().busy(); }));
    QTest::keyClick(&anim, Qt::Key_A);
    EXPECT_TRUE(anim.show().keyPressed());
    EXPECT_EQ(get<QLabel>("Text1")->text(), "Paina Välilyöntiä");
    EXPECT_TRUE(get<ui::PictureBox>("Kuva")->hasPicture());
    EXPECT_FALSE(get<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(get<QTimer>("Timer3")->isActive());
    EXPECT_EQ(sound.calls.back(), "shutdown");
    EXPECT_EQ(start.count(), 0);
    // A second at the show's own pace is a quarter of one at four times the speed.
    ASSERT_TRUE(start.wait(2000));
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(anim.show().ticks(), 2);
}

TEST_F(AnimScreenTest, AShiftAloneIsNoKeyPress) {
    AnimScreen& anim = screen(1);
    QTest::keyClick(&anim, Qt::Key_Shift);
    EXPECT_FALSE(anim.show().keyPressed());
    QTest::keyClick(&anim, Qt::Key_Space);
    EXPECT_TRUE(anim.show().keyPressed());
}

TEST_F(AnimScreenTest, TheCaptionIsDrawnInItsColourAtItsPlace) {
    // At the real pace the next slide is 605 ms away once the first is up, long enough for the
    // clock to be held before it ticks again on a loaded machine.
    AnimScreen& anim = screen(1);
    // The first slide is up: the slide clock is held so that its caption fades in and stays.
    ASSERT_TRUE(waitFor([&] { return anim.show().slidesUp() == 1; }));
    get<QTimer>("Timer1")->stop();
    ASSERT_TRUE(waitFor([&] { return !anim.show().busy(); }));
    ASSERT_EQ(anim.show().caption(), "Täydellinen kokemus");
    // The first caption stands on black at (250, 300) of the 800 × 600 surface, light grey.
    const QImage frame = anim.grab().toImage();
    int grey = 0;
    for (int y = 300; y < 340; ++y) {
        for (int x = 250; x < 500; ++x) {
            grey += frame.pixelColor(x, y) == QColor(224, 224, 224) ? 1 : 0;
        }
    }
    EXPECT_GT(grey, 100);
}

}  // namespace
}  // namespace vimmari
