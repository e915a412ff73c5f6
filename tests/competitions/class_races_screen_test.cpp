/*
 * Drives the class-races screen through the shared knockout-screen fixture, checking the path from
 * the hub to the class screen, into the bracket screen and back, and out to the world map. Each
 * test starts a career and then clicks named widgets. Effects are read back from the shared game
 * state, the recorded dialog messages and sounds, and the bracket titles. The class figures
 * asserted on screen must match the fee and limit table that the class-races unit tests check.
 */
#include "competitions/class_races_screen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "competitions/knockout_screen_fixture.h"

namespace vimmari {
namespace {

using testing::KnockoutScreens;

class ClassRacesScreenTest : public KnockoutScreens {
protected:
    // Looks up a button by object name on the class screen; a wrong name fails inside the
    // fixture's lookup rather than returning a usable widget.
    QPushButton* button(const char* name) { return in<QPushButton>(osa(), name); }
    QString text(const char* name) { return in<QLabel>(osa(), name)->text(); }
    // The five class trophies won: the world map is open, every flag on it.
    void winEveryClassTrophy() {
        // The five classes, and only these, are marked won; any other trophy in the state is left
        // alone.
        for (Trophy t : {Trophy::Pikkupokaali, Trophy::Tunepokaali, Trophy::Historicpokaali,
                         Trophy::Etupokaali, Trophy::Takapokaali}) {
            state.trophies[t] = {true, true};
        }
        // Every entry in the world-cup flag list gets the same value, so a test that hides one
        // flag must overwrite it afterwards, as the map test does for USA.
        for (WorldCupFlag& f : state.worldCup.flags) {
            f = {true, "0"};
        }
    }
};

TEST_F(ClassRacesScreenTest, APlayerWinsAClassTrophyFromTheHub) {
    startCareer();
    auto* command = in<QAbstractButton>(hub(), "command");
    ASSERT_TRUE(command->isVisible());
    EXPECT_EQ(command->toolTip(), "Eri luokkien osakilpailut");
    click(hub(), "command");
    ASSERT_TRUE(osa()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    // Before any class is picked, the rules box is empty and entry is disabled, so "Osallistu"
    // needs a class choice first.
    EXPECT_EQ(in<QPlainTextEdit>(osa(), "Text1")->toPlainText(), "");
    EXPECT_FALSE(button("Osallistu")->isEnabled());
    EXPECT_FALSE(button("Command7")->isEnabled());
    EXPECT_EQ(button("Command7")->text(), "Maailma cup");
    EXPECT_EQ(button("Command4")->text(), "Etuvetoiset");

    // The Uno is no rear-drive car.
    click(osa(), "Command5");
    // A class whose car rule fails shows its rejection text and leaves entry disabled, unlike an
    // over-limit car in the next test.
    EXPECT_EQ(dialogs.messages.back(),
              "Autosi on etuvetoinen, Funny Car tai Top Fuel. Luokka on tarkoitettu "
              "takavetoisille normaalikorisille autoille.");
    EXPECT_FALSE(button("Osallistu")->isEnabled());

    click(osa(), "Command4");
    EXPECT_TRUE(in<QPlainTextEdit>(osa(), "Text1")
                    ->toPlainText()
                    .startsWith("Etuvetoisten luokassa on etuveto rajoitus"));
    // Fee and limit come from the same class table the unit tests check, 700 and 200 for front
    // drive.
    EXPECT_EQ(text("Maksaa"), "700");
    EXPECT_EQ(text("HPRaja"), "200");
    ASSERT_TRUE(button("Osallistu")->isEnabled());
    click(osa(), "Osallistu");
    ASSERT_TRUE(cup()->isVisible());
    EXPECT_FALSE(osa()->isVisible());
    EXPECT_FALSE(hub()->isVisible());
    // The career starts with 20000, so paying the 700 fee leaves 19300.
    EXPECT_EQ(state.money, 19300);
    EXPECT_EQ(titles->last().at(0).toString(), "Etuvetoisten luokan sijoitustaulukko");

    // Each winning heat call advances the bracket; after the last one, control returns to the hub
    // with the prize paid.
    for (int heat = 1; heat <= 4; ++heat) {
        driveHeat(true);
    }
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_EQ(dialogs.messages.back(),
              "Onneksi olkoon, voitit etuvetoisten luokan. Voittosumma : 7000");
    // 19300 plus the 7000 prize gives 26300.
    EXPECT_EQ(state.money, 26300);
    EXPECT_TRUE(state.trophies[Trophy::Etupokaali].won);

    // The trophy stands on the shelf, and the class is closed.
    click(hub(), "Command7");
    ASSERT_TRUE(shell->screen(ScreenId::statusPanel)->isVisible());
    EXPECT_TRUE(in<QWidget>(shell->screen(ScreenId::statusPanel), "Etupokaali")->isVisible());
    // Reopening the class screen shows the won class closed, the others still open, and only the
    // won trophy on display.
    click(hub(), "command");
    EXPECT_FALSE(button("Command4")->isEnabled());
    EXPECT_TRUE(button("Command1")->isEnabled());
    EXPECT_TRUE(in<QWidget>(osa(), "Etupokaali")->isVisible());
    EXPECT_FALSE(in<QWidget>(osa(), "Pikkupokaali")->isVisible());
}

TEST_F(ClassRacesScreenTest, OverTheLimitIsRefusedByTheEntryNotByTheChoice) {
    startCareer();
    click(hub(), "command");
    // 201 is one over the 200 limit of the small-car class, yet picking that class still enables
    // entry; the refusal comes only at "Osallistu", and no fee is taken.
    state.car.horsePower = 201;
    click(osa(), "Command1");
    ASSERT_TRUE(button("Osallistu")->isEnabled());
    click(osa(), "Osallistu");
    EXPECT_EQ(dialogs.messages.back(), "Autosi hevosvoimat ylittävät sallitun rajan");
    EXPECT_TRUE(osa()->isVisible());
    EXPECT_EQ(state.money, 20000);
    click(osa(), "Command8");
    EXPECT_TRUE(dialogs.messages.back().starts_with("Osakilpailut eivät tuo sinulle pisteitä."));
    click(osa(), "Command6");
    EXPECT_FALSE(osa()->isVisible());
}

TEST_F(ClassRacesScreenTest, FiveTrophiesOpenTheWorldMap) {
    startCareer();
    winEveryClassTrophy();
    state.worldCup[WorldCupPicture::USA] = {false, "1"};
    click(hub(), "command");
    for (const char* b : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
        EXPECT_FALSE(button(b)->isEnabled()) << b;
    }
    ASSERT_TRUE(button("Command7")->isEnabled());
    // Opening the map from the class screen moves the calendar on, so the week must differ from
    // the copy taken here.
    const Calendar before = state.calendar;
    click(osa(), "Command7");
    ASSERT_TRUE(maailma()->isVisible());
    EXPECT_NE(state.calendar.week, before.week);
    auto* nimi = in<QLabel>(maailma(), "Nimi");
    EXPECT_EQ(nimi->text(), "Valitse osallistumis maa");
    // USA was overwritten with a false first field after the trophies were won, so its flag is
    // hidden while Kanada, left as set, is shown.
    EXPECT_FALSE(maailma()->flag(WorldCupPicture::USA)->isVisible());
    EXPECT_TRUE(maailma()->flag(WorldCupPicture::Kanada)->isVisible());
    EXPECT_FALSE(maailma()->flag(WorldCupPicture::Maailmacup)->isVisible());
    auto* lippu = in<QWidget>(maailma(), "Lippu");
    EXPECT_FALSE(lippu->isVisible());

    // Hovering a country shows its race name, limit and fee, and reveals the flag picture that
    // stays hidden until something is pointed at.
    emit maailma()->flag(WorldCupPicture::Saksa)->hovered();
    EXPECT_EQ(nimi->text(), "Saksan osakilpailu");
    EXPECT_EQ(in<QLabel>(maailma(), "HPRaja")->text(), "350");
    EXPECT_EQ(in<QLabel>(maailma(), "Maksaa")->text(), "1000");
    EXPECT_TRUE(lippu->isVisible());

    // Entered from the map: the fee, and the bracket of Germany.
    scripted([&] { emit maailma()->flag(WorldCupPicture::Saksa)->clicked(); });
    ASSERT_TRUE(cup()->isVisible());
    EXPECT_FALSE(maailma()->isVisible());
    EXPECT_EQ(state.money, 19000);
    EXPECT_EQ(titles->last().at(0).toString(), "Saksan osakilpailun sijoitustaulukko");
}

TEST_F(ClassRacesScreenTest, TheMapPointsAndClosesBackToTheClassScreenAsItWasLeft) {
    startCareer();
    winEveryClassTrophy();
    click(hub(), "command");
    // A completed career enables the five class buttons again, the trophies still won: a class
    // can be picked while the map is open to the player.
    button("Command1")->setEnabled(true);
    click(osa(), "Command1");
    const QString rules = in<QPlainTextEdit>(osa(), "Text1")->toPlainText();
    ASSERT_TRUE(rules.startsWith("Pikkuautojen luokassa"));
    ASSERT_EQ(text("Maksaa"), "500");
    ASSERT_TRUE(button("Osallistu")->isEnabled());

    click(osa(), "Command7");
    ASSERT_TRUE(maailma()->isVisible());
    // Pointing: a flag shows its race and its flag; the championship its race but not its flag;
    // the map's own background neither.
    auto* nimi = in<QLabel>(maailma(), "Nimi");
    auto* lippu = in<ui::PictureBox>(maailma(), "Lippu");
    emit maailma()->flag(WorldCupPicture::Venäjä)->hovered();
    EXPECT_EQ(nimi->text(), "Venäjän osakilpailu");
    EXPECT_EQ(in<QLabel>(maailma(), "HPRaja")->text(), "150");
    EXPECT_EQ(in<QLabel>(maailma(), "Maksaa")->text(), "300");
    EXPECT_TRUE(lippu->isVisible());
    // The cache key identifies the Russian flag picture, so it can be compared after the
    // championship is hovered.
    const qint64 russia = lippu->picture().cacheKey();
    emit maailma()->flag(WorldCupPicture::Maailmacup)->hovered();
    EXPECT_EQ(nimi->text(), "Maailmanmestaruus cup");
    EXPECT_EQ(in<QLabel>(maailma(), "HPRaja")->text(), "800");
    EXPECT_EQ(in<QLabel>(maailma(), "Maksaa")->text(), "5000");
    EXPECT_TRUE(lippu->isVisible());
    // Hovering the championship updates the texts but keeps the previous flag picture, so the key
    // is unchanged.
    EXPECT_EQ(lippu->picture().cacheKey(), russia);
    // A move over an empty point of the map, with no flag under it, resets the prompt and hides
    // the flag.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(maailma(), &move);
    EXPECT_EQ(nimi->text(), "Valitse osallistumis maa");
    EXPECT_FALSE(lippu->isVisible());

    // Sounds are cleared so that only the close action's single sound is compared.
    sound.calls.clear();
    // The calendar is copied after the map is already open, so the check below shows that closing
    // it takes no week.
    const Calendar before = state.calendar;
    click(maailma(), "Command1");  // Sulje
    EXPECT_FALSE(maailma()->isVisible());
    ASSERT_TRUE(osa()->isVisible());
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    // The class screen keeps the rules, fee, limit and entry state it had when the map was opened.
    EXPECT_EQ(in<QPlainTextEdit>(osa(), "Text1")->toPlainText(), rules);
    EXPECT_EQ(text("Maksaa"), "500");
    EXPECT_EQ(text("HPRaja"), "200");
    EXPECT_TRUE(button("Osallistu")->isEnabled());
    EXPECT_EQ(state.calendar.week, before.week);
    // The class picked before the map is the one entered.
    click(osa(), "Osallistu");
    ASSERT_TRUE(cup()->isVisible());
    EXPECT_EQ(titles->last().at(0).toString(), "Pikkuautojen sijoitustaulukko");
}

}  // namespace
}  // namespace vimmari
