/*
 * Drives the loan-shark panel through the real widgets of the shell: the hub's "Visa" card opens
 * it, and its buttons change the game state. The fixture's state, sound record and scripted random
 * are shared with the screens, so a click can be checked both in state.money and loanDebt and in
 * the labels of the hub and the panel. Taking one loan disables all three loan buttons until
 * loanDebt returns to 0. Leaving the panel consumes one scripted draw, and a draw of 1 opens the
 * magazine with a rumour naming the team.
 */
#include "economy/loan_shark_screen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shell_fixture.h"
#include "tuning/magazine_screen.h"

namespace vimmari {
namespace {

using testing::ScriptedRandom;

class LoanSharkScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    // The team name is set here because the rumour text names it, and the hub is shown so that its
    // "Visa" card can be clicked.
    LoanSharkScreenTest() {
        state.money = 700;
        state.teamName = "Kaahari";
        shell->show(ScreenId::hub);
    }

    ui::Screen* kiskuri() { return shell->screen(ScreenId::loanShark); }
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clearing the sound record first means the check after a visit sees only the panel's own
    // "play menu 2".
    void visit() {
        sound.calls.clear();
        in<QAbstractButton>(hub(), "Visa")->click();
        ASSERT_TRUE(kiskuri()->isVisible());
    }
};

TEST_F(LoanSharkScreenTest, TheCardOpensThePanelWithItsOffer) {
    visit();
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 2"});
    EXPECT_EQ(in<QLabel>(kiskuri(), "otsikko")->text(), "    Lainaa koronkiskurilta rahaa");
    auto* offer = in<QLabel>(kiskuri(), "Label13");
    EXPECT_EQ(offer->toolTip(), "Eri lainavaihtoehdot");
    // SkipEmptyParts drops the blank lines between the three offers, so only the ten text lines
    // are compared.
    const QStringList lines = offer->text().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"Käteistä : 3000", "Maksuaika 1 kausi", "Takaisinmaksu : 4000",
                                  "Käteistä : 5000", "Maksuaika 1 kausi", "Takaisinmaksu : 6000",
                                  "Käteistä 8000", "Maksuaika 1 kausi", "Takaisinmaksu : 9000",
                                  "Lainasi :"}));
    EXPECT_EQ(in<QLabel>(kiskuri(), "Laina")->text(), "0");
    for (const char* loan : {"laina1", "laina2", "laina3"}) {
        EXPECT_EQ(in<QPushButton>(kiskuri(), loan)->text(), "Lainaa");
        EXPECT_TRUE(in<QPushButton>(kiskuri(), loan)->isEnabled()) << loan;
    }
    EXPECT_EQ(in<QPushButton>(kiskuri(), "Command37")->text(), "Poistu");
}

// childAt at the centre and at corners inset by 3 pixels must return the card itself, which shows
// that no sibling widget covers it.
TEST_F(LoanSharkScreenTest, TheCardTakesTheClicksWhereItIsDrawn) {
    auto* visa = in<QWidget>(hub(), "Visa");
    for (const QPoint& p : {visa->geometry().center(), visa->geometry().topLeft() + QPoint(3, 3),
                            visa->geometry().bottomRight() - QPoint(3, 3)}) {
        EXPECT_EQ(hub()->childAt(p), visa) << p.x() << "," << p.y();
    }
}

TEST_F(LoanSharkScreenTest, ALoanPaysOutAndShutsTheOthersUntilTheDebtIsPaid) {
    visit();
    // "laina2" pays 5000 on top of 700, and the hub's money label shows the new 5700 straight
    // away.
    in<QPushButton>(kiskuri(), "laina2")->click();
    EXPECT_EQ(state.money, 5700);
    EXPECT_EQ(state.loanDebt, 6000);
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), "5700");
    EXPECT_EQ(in<QLabel>(kiskuri(), "Laina")->text(), "6000");
    for (const char* loan : {"laina1", "laina2", "laina3"}) {
        EXPECT_FALSE(in<QPushButton>(kiskuri(), loan)->isEnabled()) << loan;
    }
    // A draw of 2 out of 1–4 is not the rumour draw, so leaving shows no magazine; the check also
    // passes if the magazine screen was never built.
    random.push(ScriptedRandom::rFor(2, 1, 4));
    in<QPushButton>(kiskuri(), "Command37")->click();
    EXPECT_FALSE(kiskuri()->isVisible());
    EXPECT_FALSE(shell->isBuilt(ScreenId::magazine) &&
                 shell->screen(ScreenId::magazine)->isVisible());

    visit();
    EXPECT_EQ(in<QLabel>(kiskuri(), "Laina")->text(), "6000");
    EXPECT_FALSE(in<QPushButton>(kiskuri(), "laina1")->isEnabled());
    // After the season's collection the next visit lends again.
    state.loanDebt = 0;
    visit();
    EXPECT_EQ(in<QLabel>(kiskuri(), "Laina")->text(), "0");
    EXPECT_TRUE(in<QPushButton>(kiskuri(), "laina3")->isEnabled());
}

TEST_F(LoanSharkScreenTest, LeavingMayStartARumourInTheMagazine) {
    visit();
    // A draw of 1 is the one case that makes leaving open the magazine, with the rumour text
    // starting with the team name "Kaahari".
    random.push(ScriptedRandom::rFor(1, 1, 4));
    in<QPushButton>(kiskuri(), "Command37")->click();
    EXPECT_FALSE(kiskuri()->isVisible());
    auto* lehti = shell->screen<MagazineScreen>(ScreenId::magazine);
    ASSERT_TRUE(lehti->isVisible());
    EXPECT_TRUE(in<QPlainTextEdit>(lehti, "Text1")
                    ->toPlainText()
                    .startsWith("Taas on huhuja liikkeellä että Kaahari olisi vararikossa. "));
}

}  // namespace
}  // namespace vimmari
