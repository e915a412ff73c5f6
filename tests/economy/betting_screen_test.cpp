/*
 * Drives the betting coupon screen from the hub: opening it with scripted draws, picking cars,
 * moving the stake, handing the coupon in, cancelling, and settling it pair by pair. The fixture
 * starts a division 5 career with 4000 money on the hub, and openCoupon queues exactly the twenty
 * draws that fill the ten places. settleCoupon is given a callback that shows each decided pair
 * through the shell, so the tests can read the coupon's mask and colours after every pair.
 */
#include "economy/betting_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shell_fixture.h"
#include "ui/picture_widgets.h"
#include "ui/vb_color.h"

namespace vimmari {
namespace {

using Messages = std::vector<std::string>;
using testing::ScriptedRandom;

// The hub of a career in division 5, the coupon's button ready.
class BettingScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    BettingScreenTest() {
        state.money = 4000;
        state.calendar = Calendar{1980, 3, 2};
        state.league.division = "5";
        shell->show(ScreenId::hub);
    }

    BettingScreen* veikkaus() { return shell->screen<BettingScreen>(ScreenId::betting); }
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) {
        QWidget* w = in<QWidget>(veikkaus(), name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // Opens a fresh coupon whose ten places are car n of the table at 2.00, and 4.00 in place 2.
    void openCoupon() {
        for (int place = 0; place < kCouponCars; ++place) {
            // Each place first draws car 1 out of 36, then its odds within car 1's band of 195 to
            // 594 hundredths. The second place, shown on label k2, gets 400, and every other place
            // gets 200.
            random.push(ScriptedRandom::rFor(1, 1, 36));
            random.push(ScriptedRandom::rFor(place == 1 ? 400 : 200, 195, 594));
        }
        in<QAbstractButton>(hub(), "Command29")->click();
        // No draw is left over, so opening used exactly two per place.
        ASSERT_EQ(random.remaining(), 0u);
        ASSERT_TRUE(veikkaus()->isVisible());
    }
    QString pickStyle(const char* name) { return in<QLabel>(veikkaus(), name)->styleSheet(); }
};

TEST_F(BettingScreenTest, ACouponIsDrawnPickedStakedAndHandedIn) {
    openCoupon();
    EXPECT_EQ(in<QLabel>(veikkaus(), "otsikko")->text(), "Veikkaus kuponki");
    EXPECT_TRUE(in<ui::PictureBox>(veikkaus(), "Picture1")->hasPicture());
    EXPECT_EQ(in<QLabel>(veikkaus(), "k2")->text(), QLocale::system().toString(4.0, 'f', 2));
    EXPECT_EQ(in<QLineEdit>(veikkaus(), "Veto")->text(), "100");
    EXPECT_TRUE(pickStyle("veto1").contains(ui::bgrColor(0xFFC0C0).name()));

    // Picture2 is car 2 of pair 1 at 4.00. Picture3 is car 1 of pair 2 and Picture6 car 2 of pair
    // 3, both at 2.00. Each pair's label shows the number of the car picked.
    click("Picture2");
    click("Picture3");
    click("Picture6");
    EXPECT_EQ(in<QLabel>(veikkaus(), "veto1")->text(), "2");
    EXPECT_EQ(in<QLabel>(veikkaus(), "veto2")->text(), "1");
    EXPECT_EQ(in<QLabel>(veikkaus(), "veto3")->text(), "2");
    EXPECT_EQ(in<QLineEdit>(veikkaus(), "voitto")->text(), "800");  // ⌊⌊4⌋ + 2⌋ + 2 = 8
    // A click on a pick's label clears it, leaving two picks, fewer than hand-in accepts.
    click("veto3");
    EXPECT_EQ(in<QLabel>(veikkaus(), "veto3")->text(), "");
    in<QPushButton>(veikkaus(), "Command1")->click();
    EXPECT_EQ(dialogs.messages, Messages{"Täytyy olla vähintään 3 veikkausta kupongissa"});
    click("Picture5");
    // Command3 raises the stake by 50, and the win follows: 8 × 150 = 1200.
    in<QPushButton>(veikkaus(), "Command3")->click();
    EXPECT_EQ(in<QLineEdit>(veikkaus(), "Veto")->text(), "150");
    EXPECT_EQ(in<QLineEdit>(veikkaus(), "voitto")->text(), "1200");

    in<QPushButton>(veikkaus(), "Command1")->click();
    EXPECT_FALSE(veikkaus()->isVisible());
    // Handing in takes the 150 stake from the 4000.
    EXPECT_EQ(state.money, 3850);
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), "3850");
    EXPECT_FALSE(in<QWidget>(hub(), "Command29")->isEnabled());
}

TEST_F(BettingScreenTest, TheNextResultShowsThePairsDecidedAndPays) {
    // With no pause between pairs, the settlement runs straight through.
    veikkaus()->setPairPause(0);
    openCoupon();
    for (const char* car : {"Picture2", "Picture3", "Picture5"}) {
        click(car);
    }
    in<QPushButton>(veikkaus(), "Command1")->click();
    ASSERT_TRUE(state.coupon.handedIn);

    // Pair 1: car 2 wins; pair 2: car 1 wins; pair 3: car 1 wins. Every pick right.
    for (const auto& [r1, r2] : {std::pair{0.9, 0.1}, {0.1, 0.9}, {0.1, 0.9}}) {
        random.push(ScriptedRandom::rFor(0, 0, 6));
        random.push(ScriptedRandom::rFor(0, 0, 6));
        random.push(r1);
        random.push(r2);
    }
    // Shown over the screen in front, cut at the pairs' edge at the coupon's own scale.
    const int fullWidth = veikkaus()->width();
    std::vector<int> shownWidths;
    settleCoupon(state, random, dialogs, [&](ScreenId id) {
        shell->show(id);
        // The width of the mask's bounding box is recorded each time a pair is shown.
        shownWidths.push_back(veikkaus()->mask().boundingRect().width());
    });
    ASSERT_EQ(shownWidths.size(), 3u);
    EXPECT_EQ(veikkaus()->width(), fullWidth);
    // The first shown pair already cuts the coupon to 6600 of its 8900 twips, scaled to pixels.
    // The tolerance of 2 pixels allows for rounding.
    EXPECT_NEAR(shownWidths[0], fullWidth * 6600 / 8900, 2);
    // The stake column is cut off.
    EXPECT_FALSE(veikkaus()->mask().intersects(in<QWidget>(veikkaus(), "Command1")->geometry()));
    // The losers are hidden: car 1 of pair 1 and car 2 of pair 2.
    EXPECT_FALSE(in<QWidget>(veikkaus(), "Picture1")->isVisible());
    EXPECT_TRUE(in<QWidget>(veikkaus(), "Picture2")->isVisible());
    EXPECT_FALSE(in<QWidget>(veikkaus(), "Picture4")->isVisible());
    EXPECT_TRUE(pickStyle("veto1").contains(ui::bgrColor(0xC000).name()));
    EXPECT_TRUE(pickStyle("veto3").contains(ui::bgrColor(0xC000).name()));
    EXPECT_EQ(dialogs.messages, Messages{"Sait koko veikkausrivisi oikein!! Voitit juuri:800"});
    // The 100 stake was taken at hand-in, and the 800 win is paid on top.
    EXPECT_EQ(state.money, 3900 + 800);

    shell->show(ScreenId::hub);
    EXPECT_FALSE(veikkaus()->isVisible());
    EXPECT_TRUE(in<QWidget>(hub(), "Command29")->isEnabled());
    // The next coupon is drawn whole again.
    openCoupon();
    // An empty mask means the fresh coupon is shown uncut.
    EXPECT_TRUE(veikkaus()->mask().isEmpty());
}

TEST_F(BettingScreenTest, AWrongPickTurnsRedAndPaysNothing) {
    veikkaus()->setPairPause(0);
    openCoupon();
    for (const char* car : {"Picture1", "Picture3", "Picture5"}) {
        click(car);
    }
    in<QPushButton>(veikkaus(), "Command1")->click();
    for (const auto& [r1, r2] : {std::pair{0.9, 0.1}, {0.1, 0.9}, {0.1, 0.9}}) {
        random.push(ScriptedRandom::rFor(0, 0, 6));
        random.push(ScriptedRandom::rFor(0, 0, 6));
        random.push(r1);
        random.push(r2);
    }
    settleCoupon(state, random, dialogs, [&](ScreenId id) { shell->show(id); });
    // Car 1 was picked in pair 1, but car 2 wins it, so the first label takes the wrong-pick
    // colour and nothing is paid.
    EXPECT_TRUE(pickStyle("veto1").contains(ui::bgrColor(192).name()));
    EXPECT_EQ(dialogs.messages, Messages{"Veikkauksesi ei tärpännyt. Onnea ensikerralle."});
    EXPECT_EQ(state.money, 3900);
}

TEST_F(BettingScreenTest, CancellingKeepsTheCouponForTheNextOpening) {
    openCoupon();
    click("Picture2");
    // Command4 closes the screen without handing in; the pick stays on the coupon.
    in<QPushButton>(veikkaus(), "Command4")->click();
    EXPECT_FALSE(veikkaus()->isVisible());
    in<QAbstractButton>(hub(), "Command29")->click();  // no draws: the same coupon
    EXPECT_TRUE(veikkaus()->isVisible());
    EXPECT_EQ(in<QLabel>(veikkaus(), "veto1")->text(), "2");
    EXPECT_EQ(in<QLabel>(veikkaus(), "k2")->text(), QLocale::system().toString(4.0, 'f', 2));
    // Command5 shows the coupon's rules as a single message.
    in<QPushButton>(veikkaus(), "Command5")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].starts_with("Sinun täytyy valita vähintään 3"));
}

}  // namespace
}  // namespace vimmari
