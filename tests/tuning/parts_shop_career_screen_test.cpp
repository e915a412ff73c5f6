// A career through the parts shop from the hub: the cheapest car loses on its stock parts, and
// wins the same race once tyres, an engine and a gearbox from the shop are on.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "career/status_panel_screen.h"
#include "cars/catalogue.h"
#include "racing/strip_result_screen.h"
#include "support/shell_fixture.h"
#include "tuning/parts_shop_screen.h"

namespace vimmari {
namespace {

using testing::ScriptedRandom;

// A draw that takes no branch: no breakdown, no start of the opponent, no fault of its.
constexpr double kQuiet = 0.9;

class PartsShopCareerTest : public ::testing::Test, public testing::ShellFixture {
protected:
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    PartsShopScreen* tekniikka() { return shell->screen<PartsShopScreen>(ScreenId::partsShop); }
    StatusPanel* talli() { return shell->screen<StatusPanel>(ScreenId::statusPanel); }

    // Runs one call of the rules with the given draws first and quiet ones after; what the call
    // did not use is dropped.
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

    // A new career on "Normaali" in 1980 with the cheapest car of the shop, the Suzuki.
    void startCareer() {
        state.sound.music = false;
        in<QCheckBox>(alku(), "Musiikit")->setChecked(false);
        in<QLineEdit>(alku(), "Nimi")->setText("Kaahari");
        in<QPushButton>(alku(), "Command1")->click();
        ASSERT_TRUE(waitFor([&] { return hub()->isVisible(); }));
        ASSERT_EQ(state.difficulty, 1);
        in<QAbstractButton>(hub(), "Command1")->click();
        auto* suzuki = in<ui::PictureBox>(shop(), "Picture42");
        suzuki->hovered();
        suzuki->clicked();
        in<QPushButton>(shop(), "Command6")->click();
        ASSERT_EQ(state.car.ownedCar, carByPicture("Picture42"));
        ASSERT_EQ(state.money, 3350);
        state.sound.effects = false;  // the race's sounds would add draws of their own
        dialogs.messages.clear();
    }

    // The quarter-mile race against the first opponent of a career, launched from revs 23 before
    // the green; the opponent leaves on the first tick of the run. Gives whether it was won.
    bool race() {
        state.fuelLevel = 0;  // a full tank, as the sponsors' pump would give
        state.league.nextDivisionRival = NextRival{carByNumber(15), 48, 4};
        const int won = state.racesWon;
        scripted([&] { in<QAbstractButton>(hub(), "Command5")->click(); });
        while (state.strip.lightTicks < 65) {
            scripted([&] { strip()->lightTick(); });
        }
        for (int i = 0; i < 24; ++i) {
            key(Qt::Key_Up);
        }
        EXPECT_EQ(state.strip.stripRevs, 23);
        key(Qt::Key_Space);
        scripted([&] { strip()->runTick(); }, {kQuiet, ScriptedRandom::rFor(1, 1, 8), kQuiet});
        for (int ticks = 0; !state.strip.resultShown && ticks < 20000; ++ticks) {
            scripted([&] { strip()->runTick(); });
        }
        scripted([&] { strip()->result()->closeButton()->click(); });
        EXPECT_TRUE(hub()->isVisible());
        return state.racesWon > won;
    }
    void key(Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        scripted([&] { QApplication::sendEvent(strip()->road(), &press); });
    }

    void pick(const char* list, const char* code) {
        auto* combo = in<QComboBox>(tekniikka(), list);
        const int i = combo->findText(QString::fromUtf8(code));
        ASSERT_GE(i, 0) << code;
        emit combo->activated(i);
    }
    void buy(std::initializer_list<double> draws) {
        scripted([&] { in<QPushButton>(tekniikka(), "Command10")->click(); }, draws);
    }
    QString horsePower() {
        in<QAbstractButton>(hub(), "Command7")->click();
        return in<QLineEdit>(talli(), "HPp")->text();
    }
};

TEST_F(PartsShopCareerTest, PartsFromTheStartingMoneyWinTheRaceTheStockCarLost) {
    startCareer();
    EXPECT_EQ(horsePower(), "50");
    EXPECT_FALSE(race()) << "on its stock parts the Suzuki never gathers speed: it crawls";
    EXPECT_EQ(state.car.parts.camshaft, "vakio nokka") << "nothing broke";

    in<QAbstractButton>(hub(), "Command2")->click();
    ASSERT_TRUE(tekniikka()->isVisible());
    in<QCheckBox>(tekniikka(), "automaatti")->click();
    const double timing0 = ScriptedRandom::rFor(0, -5, 4);
    const double pressure3 = ScriptedRandom::rFor(3, 0, 6);  // 2.3 bar, as before
    pick("Combo12", "225 Slicksikumet");
    buy({pressure3, pressure3});
    pick("Combo1", "1.6s-4");
    buy({timing0});
    pick("Combo5", "5-v");
    buy({});
    EXPECT_EQ(state.money, 3350 - 800 - 700 - 800);
    EXPECT_EQ(in<QLabel>(tekniikka(), "kumetp")->text(), "225 Slicksikumet");
    EXPECT_EQ(in<QLabel>(tekniikka(), "Moottorip")->text(), "1.6s-4");
    EXPECT_EQ(in<QLabel>(tekniikka(), "lootap")->text(), "5-v");
    EXPECT_EQ(state.partsStore,
              (std::vector<std::string>{"vakio kumet", "1.0s-4", "vakio laatikko"}));
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), "1050");
    scripted([&] { in<QPushButton>(tekniikka(), "Command9")->click(); },
             {ScriptedRandom::rFor(2, 1, 7)});
    EXPECT_FALSE(tekniikka()->isVisible());

    EXPECT_EQ(horsePower(), "70");
    EXPECT_TRUE(race()) << "the same opponent, the same draws";
    EXPECT_EQ(state.money, 1050 + 100);
}

}  // namespace
}  // namespace vimmari
