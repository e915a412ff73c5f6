/*
 * Drives the sponsors screen through the real shell. The fixture gives a career with an owned car
 * in division 4 and shows the hub. Each test opens the screen through the hub's Command4 button,
 * then clicks, hovers and reads widgets by object name. The expectations tie the screen's widgets
 * to game state (money, fuel, nitrous, the sticker) and to what the hub and status panel show
 * afterwards.
 */
#include "economy/sponsors_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "support/shell_fixture.h"
#include "ui/picture_widgets.h"

namespace vimmari {
namespace {

using Messages = std::vector<std::string>;

// The hub with a car in division 4, its sponsor button ready.
class SponsorsScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    // State is set before the hub is shown, so the hub and any screen it opens see this car, its
    // parts and the 2220 fuel level.
    SponsorsScreenTest() {
        state.money = 4000;
        state.calendar = Calendar{1980, 3, 2};
        state.league.division = "4";
        const CarModel* uno = carByPicture("Picture1");
        state.car.ownedCar = uno;
        state.car.carWeight = uno->weight;
        state.car.parts = standardParts(*uno);
        state.fuelLevel = 2220;
        shell->show(ScreenId::hub);
    }

    ui::Screen* spon() { return shell->screen(ScreenId::sponsors); }
    template <class W>
    W* in(QWidget* root, const char* name) {
        // A missing widget is reported through a non-fatal expectation naming it, and the pointer
        // is returned as found.
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(QWidget* w) {
        // A real press and release at the widget's centre, unlike QAbstractButton::click. This
        // runs the mouse handlers of widgets that are not buttons, such as picture boxes and
        // "Bensa".
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    void openFromHub() {
        in<QAbstractButton>(hub(), "Command4")->click();
        ASSERT_TRUE(spon()->isVisible());
        // Messages from opening are dropped, so later expectations see only those from the test's
        // own steps.
        dialogs.messages.clear();
    }
};

// With no car the hub refuses to open the screen and shows its no-car message instead.
TEST_F(SponsorsScreenTest, WithoutACarTheHubSaysSo) {
    state.car.ownedCar = nullptr;
    in<QAbstractButton>(hub(), "Command4")->click();
    EXPECT_FALSE(spon()->isVisible());
    EXPECT_EQ(dialogs.messages, Messages{"Osta ensin auto.."});
}

TEST_F(SponsorsScreenTest, OpensWithItsCaptionsAndTheDivisionsLogos) {
    openFromHub();
    EXPECT_EQ(in<QLabel>(spon(), "otsikko")->text(), "      Sponsorit ja Sopimukset");
    // The caption carries the price of filling the tank from the fixture's fuel level of 2220.
    EXPECT_EQ(in<QPushButton>(spon(), "Tankkaa")->text(), "Tankki täyteet 308");
    EXPECT_TRUE(in<QPushButton>(spon(), "Bensasopimus")->text().startsWith("Tee Bensasopimus "));
    EXPECT_EQ(in<QPushButton>(spon(), "Command2")->text(), "Osta 5 x NOS = 1000");
    EXPECT_FALSE(in<QPushButton>(spon(), "Command2")->isEnabled());  // 1980
    EXPECT_EQ(in<QWidget>(spon(), "Bensa")->toolTip(), "Tankkaa litra kerralla");
    // Division 4 shows the always-offered logos and the lower-division ones (Picture53, Picture2).
    // The top-division logos and "yksi" stay hidden.
    for (const char* logo : {"Picture1", "Picture4", "Picture40", "Picture53", "Picture2"}) {
        EXPECT_TRUE(in<QWidget>(spon(), logo)->isVisible()) << logo;
    }
    for (const char* logo : {"Picture3", "Picture48", "Picture58", "yksi"}) {
        EXPECT_FALSE(in<QWidget>(spon(), logo)->isVisible()) << logo;
    }
    // With no sponsor yet, Command18 (accept) is on and Command17 (cancel) is off.
    EXPECT_TRUE(in<QPushButton>(spon(), "Command18")->isEnabled());
    EXPECT_FALSE(in<QPushButton>(spon(), "Command17")->isEnabled());
}

TEST_F(SponsorsScreenTest, ALogoIsChosenAcceptedAndCarriedOnTheHub) {
    openFromHub();
    const int hp = state.car.horsePower;
    // Scripts a draw of 3 out of 0..4, the random part of Finnair's offer.
    random.push(testing::ScriptedRandom::rFor(3, 0, 4));
    click(in<ui::PictureBox>(spon(), "Picture44"));
    EXPECT_EQ(in<QLineEdit>(spon(), "logo")->text(), "Finnair");
    // horsePower × 0.8 + 3 − 32, with the fraction the display shows in the locale's way.
    const int tenths = hp * 8 + 10 * (3 - 32);
    // For example, with 100 hp the sum is 800 − 290 = 510 tenths, which shows as "51" with no
    // fraction.
    QString expected = QString::number(tenths / 10);
    if (tenths % 10 != 0) {
        expected += QLocale::system().decimalPoint() + QString::number(tenths % 10);
    }
    EXPECT_EQ(in<QLineEdit>(spon(), "maksu")->text(), expected);
    EXPECT_TRUE(in<ui::PictureBox>(spon(), "Logokuva")->hasPicture());
    EXPECT_FALSE(in<QWidget>(hub(), "tarra")->isVisible());

    in<QPushButton>(spon(), "Command18")->click();
    EXPECT_EQ(dialogs.messages,
              Messages{"Sinulla on uusi tarra sponsori konepellissä. Maksu joka kisan "
                       "yhteydessä riippumatta voitosta."});
    // Accepting stores Finnair's sticker number, 4.
    EXPECT_EQ(state.sponsorSticker, 4);
    EXPECT_FALSE(in<QPushButton>(spon(), "Command18")->isEnabled());
    EXPECT_TRUE(in<QPushButton>(spon(), "Command17")->isEnabled());
    EXPECT_TRUE(in<ui::PictureBox>(hub(), "tarra")->isVisible());
    EXPECT_TRUE(in<ui::PictureBox>(hub(), "tarra")->hasPicture());

    // The status panel's box shows the contribution.
    in<QAbstractButton>(hub(), "Command7")->click();
    EXPECT_FALSE(spon()->isVisible());
    EXPECT_EQ(in<QLineEdit>(shell->screen(ScreenId::statusPanel), "Sponsori")->text(), expected);
}

TEST_F(SponsorsScreenTest, TheCancelShowsItsCostUnderTheMouseAndThenCharges) {
    // A sponsor is already in place before opening, so the cancel button is live.
    state.sponsorContribution = "50";
    state.sponsorSticker = 4;
    openFromHub();
    auto* peru = in<QPushButton>(spon(), "Command17");
    // The pointer is moved twice inside the button, so the button's hover preview runs before the
    // click.
    QTest::mouseMove(peru, QPoint(5, 5));
    QTest::mouseMove(peru, QPoint(8, 8));
    // In division 4, breaking costs 200. The preview shows that cost in the "maksu" box.
    EXPECT_EQ(in<QLineEdit>(spon(), "maksu")->text(), "200");
    EXPECT_EQ(in<QLineEdit>(spon(), "logo")->text(), "Peru sponsorisi");
    peru->click();
    EXPECT_EQ(
        dialogs.messages,
        Messages{"Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:200"});
    // The cost is taken at once, 4000 − 200, and the hub's money label follows.
    EXPECT_EQ(state.money, 3800);
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), "3800");
    EXPECT_FALSE(in<QWidget>(hub(), "tarra")->isVisible());
    EXPECT_EQ(in<QLineEdit>(spon(), "maksu")->text(), "0");
    EXPECT_EQ(in<QLineEdit>(spon(), "logo")->text(), "");
}

TEST_F(SponsorsScreenTest, TheTankFillsALitreAtAClickOrAllAtOnce) {
    openFromHub();
    click(in<QWidget>(spon(), "Bensa"));
    // One litre lowers fuelLevel by 48, from 2220 to 2172, and costs 7 marks. The fill-all price
    // drops by the same 7, from 308 to 301.
    EXPECT_EQ(state.fuelLevel, 2172);
    EXPECT_EQ(state.money, 3993);
    EXPECT_EQ(in<QPushButton>(spon(), "Tankkaa")->text(), "Tankki täyteet 301");
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), "3993");
    in<QPushButton>(spon(), "Tankkaa")->click();
    EXPECT_EQ(state.fuelLevel, 0);
    // Filling the rest charges exactly the price the caption showed: 3993 − 301 = 3692. It leaves
    // fuelLevel at 0 and the caption at 0.
    EXPECT_EQ(state.money, 3692);
    EXPECT_EQ(in<QPushButton>(spon(), "Tankkaa")->text(), "Tankki täyteet 0");
    // At fuelLevel 0 another litre is refused with a message, and nothing is charged.
    click(in<QWidget>(spon(), "Bensa"));
    EXPECT_EQ(dialogs.messages, Messages{"Ei mahdu enempää bensiiniä!"});
}

TEST_F(SponsorsScreenTest, TheContractAndTheNitrous) {
    // 1986 is past the year from which nitrous is sold, so Command2 is live.
    state.calendar.year = 1986;
    state.nitrousCharges = "3";
    openFromHub();
    EXPECT_EQ(in<QLabel>(spon(), "NOS")->text(), "3");
    in<QPushButton>(spon(), "Command2")->click();
    // One pack adds five charges, 3 to 8, for the 1000 marks its caption names.
    EXPECT_EQ(in<QLabel>(spon(), "NOS")->text(), "8");
    EXPECT_EQ(state.money, 3000);

    auto* contract = in<QPushButton>(spon(), "Bensasopimus");
    contract->click();
    EXPECT_FALSE(contract->isEnabled());
    EXPECT_FALSE(state.fuelContractAvailable);
    // The contract price is read back from the money spent, since the test does not set it.
    const int paid = 3000 - state.money;
    EXPECT_EQ(contract->text(), "Tee Bensasopimus " + QString::number(paid));
    // Opened again, the button stays off and names the list price.
    in<QPushButton>(spon(), "Command16")->click();
    EXPECT_FALSE(spon()->isVisible());
    openFromHub();
    EXPECT_FALSE(in<QPushButton>(spon(), "Bensasopimus")->isEnabled());
}

}  // namespace
}  // namespace vimmari
