/*
 * Drives the knockout bracket screen through the shell as a player would. The hub's Cuppi button
 * opens the cup table, the table's command button runs a heat on the strip, and finishing the heat
 * brings the table back with the next round filled in. Every test shows Cuppi the same way: it
 * sets state.cupButtonShown and then calls hub()->refresh(). The first test checks that the button
 * stays hidden before that. The other tests follow each way out of the cup: a won cup, breaking
 * off, a lost heat and a refused car, plus the sponsor screen and the magazine reached on the way.
 */
#include "competitions/bracket_screen.h"

#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include "cars/catalogue.h"
#include "competitions/knockout_screen_fixture.h"
#include "tuning/magazine_screen.h"
#include "ui/picture_widgets.h"

namespace vimmari {
namespace {

using testing::KnockoutScreens;

// Adds nothing to KnockoutScreens and only names the suite.
class BracketScreenTest : public KnockoutScreens {};

// Slots 1 to 16 hold the first round, and each won heat copies the winners into the next block: 17
// onwards after the first heat, 25 onwards after the second. The calendar moves one week per heat
// and wraps after four, so week 4 becomes 1 and week 2 becomes 3.
TEST_F(BracketScreenTest, FromTheHubIntoTheCupAHeatOnTheStripAndBackForTheNext) {
    startCareer();
    // Before the flag is set and the hub refreshed, the cup button is hidden.
    EXPECT_FALSE(in<QWidget>(hub(), "Cuppi")->isVisible());
    state.cupButtonShown = true;
    hub()->refresh();
    auto* cuppi = in<QAbstractButton>(hub(), "Cuppi");
    ASSERT_TRUE(cuppi->isVisible());
    EXPECT_EQ(cuppi->toolTip(), "Viimekauden voittajien cup");

    click(hub(), "Cuppi");
    ASSERT_TRUE(cup()->isVisible());
    EXPECT_FALSE(hub()->isVisible());
    // The window title recorded for the bracket screen is the cup's caption.
    EXPECT_EQ(titles->last().at(0).toString(), "VimmariCup sijoitustaulukko");
    EXPECT_EQ(slot(1), "Kaahari");
    EXPECT_FALSE(slot(2).isEmpty());
    // The second round is still empty; slot 17 is its first seat.
    EXPECT_EQ(slot(17), "");
    EXPECT_EQ(in<QLabel>(cup(), "Label32")->text(), "Vimmari erä");
    EXPECT_EQ(in<QLabel>(cup(), "ajo")->text(), "1");
    // The horsepower field shows the figure fixed when the cup was entered.
    EXPECT_EQ(in<QLineEdit>(cup(), "hp")->text(), QString::number(state.bracket.entryHorsePower));
    EXPECT_EQ(in<QWidget>(cup(), "palkinto")->toolTip(), "Voittona 10.000 rahaa ja cuppokaali");
    EXPECT_EQ(in<QPushButton>(cup(), "commandbox")->text(), "Seuraava kisa");
    EXPECT_EQ(in<QPushButton>(cup(), "Command1")->text(), "Keskeytä");
    EXPECT_EQ(in<QPushButton>(cup(), "Command2")->text(), "Info");

    const Calendar before = state.calendar;
    // The command button starts the next heat. It hides the table, shows the strip with its start
    // lights running and advances the calendar by one week.
    click(cup(), "commandbox");
    ASSERT_TRUE(strip()->isVisible());
    EXPECT_FALSE(cup()->isVisible());
    EXPECT_TRUE(strip()->lightTimer()->isActive());
    EXPECT_TRUE(state.strip.cupHeat);
    EXPECT_EQ(state.strip.playerHp, state.bracket.entryHorsePower);
    EXPECT_EQ(state.calendar.week, before.week % 4 + 1);

    // A won heat returns to the table rather than the hub, with the player moved into slot 17 and
    // the rest of the second round drawn.
    finishHeat(true);
    ASSERT_TRUE(cup()->isVisible());
    EXPECT_FALSE(strip()->isVisible());
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_EQ(slot(17), "Kaahari");
    EXPECT_FALSE(slot(18).isEmpty());
    // Slot 25 belongs to the third round and stays empty until the second heat is won.
    EXPECT_EQ(slot(25), "");
    EXPECT_EQ(in<QLabel>(cup(), "ajo")->text(), "2");

    click(cup(), "commandbox");
    ASSERT_TRUE(strip()->isVisible());
    // The heat number shown in the ajo label and bracketHeat agree at 2.
    EXPECT_EQ(state.bracket.bracketHeat, 2);
    // The second heat draws from the open table's rows 10..32: r = 0.3 gives row 16, the Celica
    // with 180 horsepower and ratio 4.6 ("Normaali" adds nothing).
    EXPECT_EQ(state.strip.opponentBody, carByPicture("Picture80"));
    EXPECT_EQ(state.strip.opponentHp, 180);
    EXPECT_DOUBLE_EQ(state.strip.opponentRatio, 4.6);
    EXPECT_TRUE(state.strip.lightsRunning);
}

// Four won heats take the player from slot 1 to the champion's slot 31. The last heat returns to
// the hub rather than the table, pays the prize and opens the magazine with the cup's article.
TEST_F(BracketScreenTest, AWonCupEndsOnTheHubWithTheTrophyAndTheMagazine) {
    startCareer();
    state.cupButtonShown = true;
    hub()->refresh();
    click(hub(), "Cuppi");
    for (int heat = 1; heat <= 4; ++heat) {
        driveHeat(true);
    }
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_FALSE(cup()->isVisible());
    EXPECT_EQ(dialogs.messages.back(),
              "Onneksi olkoon, voitit koko cup:in, Voittosumma : 10.000 ja cup pokaali.");
    EXPECT_EQ(state.money, 30000);
    EXPECT_TRUE(state.trophies[Trophy::cuppokaali].shown);
    // A finished cup spends the invitation, so the hub hides Cuppi again.
    EXPECT_FALSE(in<QWidget>(hub(), "Cuppi")->isVisible());
    ASSERT_TRUE(magazine()->isVisible());
    EXPECT_TRUE(find<QPlainTextEdit>(magazine(), "Text1")
                    ->toPlainText()
                    .startsWith("Loistavaa menestystä cup kisoissa. Kaahari voitti"));
    // Label31 shows the champion; findChild reaches it while the cup screen is hidden.
    EXPECT_EQ(cup()->findChild<QLabel*>("Label31")->text(), "Kaahari");
}

// Info shows the competition's help without leaving the table. Keskeytä ends the cup with a
// message, returns to the hub and clears bracket.inPlay.
TEST_F(BracketScreenTest, BreakingOffGoesBackToTheHubAndSpendsTheInvitation) {
    startCareer();
    state.cupButtonShown = true;
    hub()->refresh();
    click(hub(), "Cuppi");
    driveHeat(true);
    ASSERT_TRUE(cup()->isVisible());
    click(cup(), "Command2");
    EXPECT_EQ(dialogs.messages.back().substr(0, 40),
              std::string("Vimmari Cup:issa osallistuu kaikki divis"));
    click(cup(), "Command1");
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_FALSE(cup()->isVisible());
    EXPECT_EQ(dialogs.messages.back(), "Keskeytit Cup:in, parempaa onnea ensikerralle.");
    EXPECT_FALSE(in<QWidget>(hub(), "Cuppi")->isVisible());
    EXPECT_FALSE(state.bracket.inPlay);
}

// A lost heat goes straight to the hub: the message count taken before the heat is unchanged after
// it.
TEST_F(BracketScreenTest, AHeatLostSendsThePlayerHomeWithoutAWord) {
    startCareer();
    state.cupButtonShown = true;
    hub()->refresh();
    click(hub(), "Cuppi");
    const std::size_t messages = dialogs.messages.size();
    driveHeat(false);
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_FALSE(cup()->isVisible());
    EXPECT_EQ(dialogs.messages.size(), messages);
    EXPECT_FALSE(in<QWidget>(hub(), "Cuppi")->isVisible());
}

// With the tyres removed, the entry is refused with a message and the hub stays up.
TEST_F(BracketScreenTest, AnUnreadyCarStaysOnTheHub) {
    startCareer();
    state.cupButtonShown = true;
    hub()->refresh();
    state.car.parts.tyres.clear();
    click(hub(), "Cuppi");
    EXPECT_TRUE(hub()->isVisible());
    // The bracket screen may never have been built when the entry is refused, so its visibility is
    // asked only after isBuilt.
    EXPECT_FALSE(shell->isBuilt(ScreenId::bracket) && cup()->isVisible());
    EXPECT_EQ(dialogs.messages.back(),
              "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!");
    EXPECT_FALSE(state.bracket.inPlay);
}

// The sponsor screen keeps its fields while closed. Opening it from the cup's refuelling button
// therefore shows the logo and offer picked earlier from the hub, and its accept and refuel
// buttons still work.
TEST_F(BracketScreenTest, RefuellingBetweenHeatsShowsTheSponsorScreenAsItWasLeft) {
    startCareer();
    state.fuelLevel = 1000;
    // The sponsor screen opened from the hub, a logo picked and its offer shown, then closed.
    click(hub(), "Command4");
    auto* spon = shell->screen(ScreenId::sponsors);
    ASSERT_TRUE(spon->isVisible());
    scripted([&] { emit in<ui::PictureBox>(spon, "Picture4")->clicked(); });
    const QString offer = in<QLineEdit>(spon, "maksu")->text();
    ASSERT_EQ(in<QLineEdit>(spon, "logo")->text(), "ELF");
    click(spon, "Command16");
    ASSERT_FALSE(spon->isVisible());

    state.cupButtonShown = true;
    hub()->refresh();
    click(hub(), "Cuppi");
    ASSERT_TRUE(cup()->isVisible());
    // Cleared so that only the sounds of the next click are counted.
    sound.calls.clear();
    click(cup(), "Command3");  // Tankkaa
    // The sponsor screen opens over the cup, which stays visible underneath.
    ASSERT_TRUE(spon->isVisible());
    EXPECT_TRUE(cup()->isVisible());
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"}) << "one click, the bracket's";
    EXPECT_EQ(in<QLineEdit>(spon, "logo")->text(), "ELF");
    EXPECT_EQ(in<QLineEdit>(spon, "maksu")->text(), offer);
    // The pick is still there to accept.
    click(spon, "Command18");
    EXPECT_EQ(state.sponsorSticker, 15);  // ELF, `Picture4`, is sticker 15
    EXPECT_NE(state.sponsorContribution, "0");
    // And the tank fills between the heats.
    click(spon, "Tankkaa");
    // Refuelling takes fuelLevel from the 1000 set at the start down to 0.
    EXPECT_EQ(state.fuelLevel, 0);
    click(spon, "Command16");
    // Closing the sponsor screen leaves the cup table showing.
    EXPECT_TRUE(cup()->isVisible());
}

// News held by the magazine survives the cup: after a lost heat, the magazine reopens on the hub
// with the same text.
TEST_F(BracketScreenTest, ALostHeatOpensTheMagazineWithTheNewsItHolds) {
    startCareer();
    shell->news("Kaahari nähtiin tankkaamassa.");
    ASSERT_TRUE(magazine()->isVisible());
    click(magazine(), "Command1");
    ASSERT_FALSE(magazine()->isVisible());
    state.cupButtonShown = true;
    hub()->refresh();
    click(hub(), "Cuppi");
    driveHeat(false);
    ASSERT_TRUE(hub()->isVisible());
    ASSERT_TRUE(magazine()->isVisible());
    EXPECT_EQ(find<QPlainTextEdit>(magazine(), "Text1")->toPlainText(),
              "Kaahari nähtiin tankkaamassa.");
}

// Without news, a lost heat shows no magazine. isBuilt guards the check because the magazine
// screen may never have been created.
TEST_F(BracketScreenTest, ALostHeatWithoutNewsOpensNoMagazine) {
    startCareer();
    state.cupButtonShown = true;
    hub()->refresh();
    click(hub(), "Cuppi");
    driveHeat(false);
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_FALSE(shell->isBuilt(ScreenId::magazine) && magazine()->isVisible());
}

// A contribution of 16.4 is doubled to 32.8 for the cup and shown with the system locale's decimal
// point, while the money gains only the whole 32.
TEST_F(BracketScreenTest, ACupSponsorsFractionShowsInTheMessage) {
    startCareer();
    state.sponsorContribution = "16.4";
    state.cupButtonShown = true;
    hub()->refresh();
    const CareerNumber money = state.money;
    click(hub(), "Cuppi");
    ASSERT_TRUE(cup()->isVisible());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.front(), "Sponsori avustaa sinua cup osallistumisesta summalla:32" +
                                            QLocale::system().decimalPoint().toStdString() + "8");
    EXPECT_EQ(state.money, money + 32);
}

}  // namespace
}  // namespace vimmari
