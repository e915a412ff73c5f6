/*
 * Drives the whole game window through a new career: the loading screen's start button leads to
 * the hub, the hub to the car shop, the shop's rumour button to the magazine, and the hub to the
 * league table. The fixture builds one WindowScreen on an 800 × 600 panel. Names repeat across
 * screens, so each control is reached through whichever screen is in front. Every test first calls
 * startCareer, which waits until the hub shows.
 */
#include "core/window_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "cars/car_shop_screen.h"
#include "cars/catalogue.h"
#include "core/hub_screen.h"
#include "core/new_game_screen.h"
#include "support/screen_fixture.h"
#include "tuning/magazine_screen.h"

namespace vimmari {
namespace {

class WindowScreenTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    WindowScreenTest() : surface(ui::kSurfaceTwips) {
        surface.resize(800, 600);
        screens = new WindowScreen(services, &surface);
        surface.show();
    }
    // Screens share object names (each has its own "Command1"), so a control is looked up in the
    // screen in front.
    QWidget* front() const {
        // The magazine is checked first because it opens over the shop, and both are then visible.
        // When no screen is visible, the loading screen is returned.
        for (QWidget* w : std::initializer_list<QWidget*>{screens->magazine(), screens->shop(),
                                                          screens->hub(), screens->alku()}) {
            if (w->isVisible()) {
                return w;
            }
        }
        return screens->alku();
    }
    template <class W>
    W* get(const char* name) {
        W* w = find<W>(front(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void hover(const char* name) {
        QWidget* w = get<QWidget>(name);
        QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
    }
    void click(const char* name) {
        QWidget* w = get<QWidget>(name);
        // The pointer is moved onto the control before the click, at the same centre point.
        QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // A new career through the loading screen, without music.
    void startCareer() {
        // Music is switched off both in the state and on the loading screen's check box before the
        // career starts.
        state.sound.music = false;
        get<QCheckBox>("Musiikit")->setChecked(false);
        get<QLineEdit>("Nimi")->setText("Kaahari");
        get<QPushButton>("Command1")->click();
        // Starting is not immediate, so the helper waits until the hub becomes visible.
        ASSERT_TRUE(waitFor([&] { return screens->hub()->isVisible(); }));
    }

    ui::Panel surface;
    WindowScreen* screens;
};

TEST_F(WindowScreenTest, ANewCareerBuysACarAndSeesItOnTheHub) {
    startCareer();
    // A new career starts with 4000, enough for the 3000 of the first car, which leaves the 1000
    // checked on the hub's money label below.
    ASSERT_EQ(state.money, 4000);
    click("Command1");
    EXPECT_FALSE(screens->hub()->isVisible());
    ASSERT_TRUE(screens->shop()->isVisible());
    EXPECT_TRUE(screens->shop()->hasBackground());

    click("Picture1");  // Fiat Uno, 3000 mk
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Kaupat tehty..."});
    EXPECT_EQ(state.car.ownedCar, nullptr);  // not before the shop is closed
    click("Command6");
    EXPECT_FALSE(screens->shop()->isVisible());
    ASSERT_TRUE(screens->hub()->isVisible());
    EXPECT_EQ(get<QLabel>("Rahatilanne")->text(), "1000");

    const CarModel* uno = carByPicture("Picture1");
    EXPECT_EQ(state.car.ownedCar, uno);
    EXPECT_EQ(state.car.chassis, "vakio alusta");
    // Command7 on the hub fills the car view with its picture and the weight of the model bought.
    click("Command7");
    EXPECT_TRUE(get<ui::PictureBox>("auto")->hasPicture());
    EXPECT_EQ(get<QLineEdit>("Paino")->text(), QString::number(uno->weight));
    EXPECT_GT(state.car.horsePower, 0);
}

TEST_F(WindowScreenTest, TheSaleRumourOpensTheMagazineOverTheShop) {
    startCareer();
    click("Command1");
    click("Picture1");
    state.car.horsePower = 60;
    hover("Command19");
    // Two draws are queued for the rumour button: 0.0, then a scripted value that yields 1 out of
    // the range 1 to 5.
    random.push(0.0);
    random.push(testing::ScriptedRandom::rFor(1, 1, 5));
    click("Command19");
    MagazineScreen* lehti = screens->magazine();
    ASSERT_TRUE(lehti->isVisible());
    EXPECT_TRUE(screens->shop()->isVisible());
    EXPECT_EQ(lehti->windowTitle(), "Lehti");
    auto* text1 = find<QPlainTextEdit>(lehti, "Text1");
    ASSERT_NE(text1, nullptr);
    EXPECT_TRUE(text1->isReadOnly());
    EXPECT_TRUE(text1->toPlainText().startsWith("Kaahari vaihtamassa valmistajaa."));

    // Earlier sounds are cleared, so closing the magazine is seen to play exactly one menu sound.
    sound.calls.clear();
    find<QPushButton>(lehti, "Command1")->click();
    EXPECT_FALSE(lehti->isVisible());
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_TRUE(screens->shop()->isVisible());
}

TEST_F(WindowScreenTest, TheLeagueTableOpensFromTheHub) {
    startCareer();
    click("Command12");
    QWidget* table = get<QWidget>("Taulukko");
    ASSERT_TRUE(table->isVisible());
    // A new career is in division 5.
    EXPECT_EQ(get<QLineEdit>("divisioona")->text(), "5");
    EXPECT_TRUE(get<ui::PictureBox>("vastus")->hasPicture());
}

}  // namespace
}  // namespace vimmari
