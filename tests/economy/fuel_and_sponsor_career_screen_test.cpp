// A new career played from the hub: race until the tank is empty, fill it at the sponsor screen,
// race on; take a sponsor and see it paid at the next entry.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/rounding.h"
#include "economy/fuel.h"
#include "economy/sponsors.h"
#include "racing/strip_result_screen.h"
#include "support/shell_fixture.h"
#include "ui/picture_widgets.h"

namespace vimmari {
namespace {

using testing::ScriptedRandom;

// A draw that takes no branch of the strip: no launch or jump of the opponent, no breakdown.
constexpr double kQuiet = 0.9;

class FuelAndSponsorCareer : public ::testing::Test, public testing::ShellFixture {
protected:
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    ui::Screen* spon() { return shell->screen(ScreenId::sponsors); }

    void startCareer() {
        state.sound.music = false;
        in<QCheckBox>(alku(), "Musiikit")->setChecked(false);
        in<QLineEdit>(alku(), "Nimi")->setText("Kaahari");
        in<QPushButton>(alku(), "Command1")->click();
        ASSERT_TRUE(waitFor([&] { return hub()->isVisible(); }));
        in<QAbstractButton>(hub(), "Command1")->click();
        auto* uno = in<ui::PictureBox>(shop(), "Picture1");
        uno->hovered();
        uno->clicked();
        in<QPushButton>(shop(), "Command6")->click();
        ASSERT_NE(state.car.ownedCar, nullptr);
        state.sound.effects = false;
        dialogs.messages.clear();
    }

    // One call of the rules with the given draws first and quiet ones after.
    template <class F>
    void scripted(F&& call, std::initializer_list<double> first = {}) {
        for (double r : first) {
            random.push(r);
        }
        for (int i = 0; i < 40; ++i) {
            random.push(kQuiet);
        }
        call();
        while (random.remaining() > 0) {
            random.next();
        }
    }

    // A quarter-mile race from the hub's button to its closed result.
    void race() {
        scripted([&] { in<QAbstractButton>(hub(), "Command5")->click(); });
        ASSERT_TRUE(strip()->isVisible());
        for (int i = 0; i < 65; ++i) {
            scripted([&] { strip()->lightTick(); });
        }
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        scripted([&] { QApplication::sendEvent(strip()->road(), &space); });
        for (int ticks = 0; !state.strip.resultShown && ticks < 20000; ++ticks) {
            scripted([&] { strip()->runTick(); });
        }
        ASSERT_TRUE(state.strip.resultShown);
        scripted([&] { strip()->result()->closeButton()->click(); });
        ASSERT_TRUE(hub()->isVisible());
    }
};

TEST_F(FuelAndSponsorCareer, AnEmptyTankIsFilledAtTheSponsorsAndTheSponsorPaysAtTheNextEntry) {
    startCareer();
    int races = 0;
    while (state.fuelLevel < kEmptyTank && races < 10) {
        race();
        ++races;
    }
    ASSERT_GE(state.fuelLevel, kEmptyTank) << "the tank never ran dry";

    // Empty: the entry refuses and the hub stays.
    in<QAbstractButton>(hub(), "Command5")->click();
    EXPECT_EQ(dialogs.messages.back(), "Ei sinulla ole bensaa osallistua kisoihin!!");
    EXPECT_FALSE(strip()->isVisible());

    in<QAbstractButton>(hub(), "Command4")->click();
    ASSERT_TRUE(spon()->isVisible());
    const int litres = litresToFill(state.fuelLevel);
    const int money = state.money;
    in<QPushButton>(spon(), "Tankkaa")->click();
    EXPECT_EQ(state.fuelLevel, 0);
    EXPECT_EQ(state.money, money - 7 * litres);

    // A sponsor: the offer is shown, accepted, and paid at the next entry.
    random.push(ScriptedRandom::rFor(4, 0, 4));
    auto* elf = in<QWidget>(spon(), "Picture4");
    QTest::mouseClick(elf, Qt::LeftButton, {}, QPoint(elf->width() / 2, elf->height() / 2));
    in<QPushButton>(spon(), "Command18")->click();
    in<QPushButton>(spon(), "Command16")->click();
    EXPECT_FALSE(spon()->isVisible());
    const int contribution = sponsorPayment(state);
    ASSERT_GT(contribution, 0);
    ASSERT_EQ(contribution, intFloor((state.car.horsePower * 8 + 10 * (4 - 40)) / 10.0));
    const int beforeEntry = state.money;
    scripted([&] { in<QAbstractButton>(hub(), "Command5")->click(); });
    ASSERT_TRUE(strip()->isVisible());
    EXPECT_EQ(state.money, beforeEntry + contribution);
    EXPECT_TRUE(state.strip.playerSticker.visible);
}

}  // namespace
}  // namespace vimmari
