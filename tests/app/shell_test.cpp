/*
 * Drives the whole Shell the way a player would: controls are found by object name in the screen
 * in front and clicked with simulated mouse events. The fixture supplies the shell, the game
 * state, scripted dialogs and random numbers, a sound recorder and the picture store. The tests
 * follow a career from the loading screen to the hub, the car shop, the magazine, the league table
 * and the status panel, and check the state and the signals the shell gives the program.
 */
#include "app/shell.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "career/hub_screen.h"
#include "career/new_game_screen.h"
#include "cars/car_shop_screen.h"
#include "cars/catalogue.h"
#include "support/shell_fixture.h"
#include "tuning/magazine_screen.h"

namespace vimmari {
namespace {

// ShellFixture supplies shell, state, dialogs, sound, random, pictures, find and the screen
// getters that the tests use.
class ShellTest : public ::testing::Test, public testing::ShellFixture {
protected:
    // Screens share object names (each has its own "Command1"), so a control is looked up in the
    // screen in front.
    QWidget* front() {
        // Panels opened over other screens are checked before the car shop, and the car shop
        // before the hub, so the first visible screen in this list is the one in front; when none
        // is visible, the loading screen alku is.
        for (ScreenId id : {ScreenId::magazine, ScreenId::statusPanel, ScreenId::leagueTable,
                            ScreenId::carShop, ScreenId::hub}) {
            // Only built screens are asked whether they are visible.
            if (shell->isBuilt(id) && shell->screen(id)->isVisible()) {
                return shell->screen(id);
            }
        }
        return alku();
    }
    template <class W>
    W* get(const char* name) {
        W* w = find<W>(front(), name);
        // A missing control records its name as a failure and lets the test go on; the null is
        // returned as found.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void hover(const char* name) {
        QWidget* w = get<QWidget>(name);
        // The pointer is moved to the control's centre, so hover handlers run; the sale rumour
        // test hovers Command19 before clicking it.
        QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
    }
    void click(const char* name) {
        QWidget* w = get<QWidget>(name);
        // click moves the pointer first, so the control is hovered before it is pressed, as with a
        // real mouse.
        QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // A new career through the loading screen, without music.
    void startCareer() {
        // Music is turned off both in the state and in the loading screen's "Musiikit" box.
        state.sound.music = false;
        get<QCheckBox>("Musiikit")->setChecked(false);
        get<QLineEdit>("Nimi")->setText("Kaahari");
        get<QPushButton>("Command1")->click();
        // The hub appears only after loading, so waitFor polls for it, and ASSERT stops the test
        // if the hub never shows.
        ASSERT_TRUE(waitFor([&] { return hub()->isVisible(); }));
    }
};

TEST_F(ShellTest, ANewCareerBuysACarAndSeesItOnTheHub) {
    startCareer();
    // A new career starts with 4000 mk; the Uno at 3000 leaves 1000, which the hub shows in
    // Rahatilanne.
    ASSERT_EQ(state.money, 4000);
    click("Command1");
    EXPECT_FALSE(hub()->isVisible());
    ASSERT_TRUE(shop()->isVisible());
    EXPECT_TRUE(shop()->hasBackground());

    click("Picture1");  // Fiat Uno, 3000 mk
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Kaupat tehty..."});
    // The purchase shows its message at once, but ownedCar is set only when Command6 closes the
    // shop.
    EXPECT_EQ(state.car.ownedCar, nullptr);  // not before the shop is closed
    click("Command6");
    EXPECT_FALSE(shop()->isVisible());
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_EQ(get<QLabel>("Rahatilanne")->text(), "1000");

    const CarModel* uno = carByPicture("Picture1");
    EXPECT_EQ(state.car.ownedCar, uno);
    EXPECT_EQ(state.car.chassis, "vakio alusta");
    // Command7 on the hub opens the status panel, whose "auto" picture and "Paino" field show the
    // bought car.
    click("Command7");
    EXPECT_TRUE(get<ui::PictureBox>("auto")->hasPicture());
    EXPECT_EQ(get<QLineEdit>("Paino")->text(), QString::number(uno->weight));
    EXPECT_GT(state.car.horsePower, 0);
}

// The program starts the intro and the credits: the shell tells it when.
// Each screen the loading stage gives a background shows that picture, also one that draws a
// picture of its own over it (the cup's bracket board), and shows it again after being hidden.
TEST_F(ShellTest, EachScreenShowsTheBackgroundTheLoadingStageGivesIt) {
    // Each screen is paired with the background file, under the asset folder, that the loading
    // stage gives it.
    const std::vector<std::pair<ScreenId, std::string>> given = {
        {ScreenId::hub, "kuvat/tausta.jpg"},         {ScreenId::carShop, "kuvat/asfaltti.jpg"},
        {ScreenId::bracket, "kuvat/sinitausta.jpg"}, {ScreenId::worldMap, "kuvat/maailma.jpg"},
        {ScreenId::savedGames, "kuvat/tilanne.jpg"}, {ScreenId::sponsors, "kuvat/spontausta.jpg"},
        {ScreenId::classRaces, "kuvat/ruutulippu.jpg"},
        {ScreenId::machining, "kuvat/konehuone.jpg"},
        {ScreenId::adjustments, "kuvat/säädöt.jpg"},  {ScreenId::magazine, "kuvat/lehti.jpg"},
        {ScreenId::betting, "kuvat/punatausta.jpg"},  {ScreenId::statusPanel, "kuvat/tallitausta.jpg"},
        {ScreenId::partsShop, "kuvat/tekniikka.jpg"}, {ScreenId::leagueTable, "kuvat/taulukko.jpg"},
    };
    for (const auto& [id, file] : given) {
        ui::Screen* screen = shell->screen(id);
        // The expected picture comes from the fixture's picture store and is compared pixel for
        // pixel as a QImage.
        const QImage expected = pictures.get(file).toImage();
        ASSERT_FALSE(expected.isNull()) << file;
        EXPECT_EQ(screen->background().toImage(), expected) << file;
        screen->show();
        // holdsBackground follows visibility: it is true once the screen is shown and false once
        // it is hidden, while background() gives the same picture in both states.
        EXPECT_TRUE(screen->holdsBackground()) << file;
        screen->hide();
        EXPECT_FALSE(screen->holdsBackground()) << file;
        EXPECT_EQ(screen->background().toImage(), expected) << file;
    }
}

TEST_F(ShellTest, IntroAsksTheProgramForTheIntroAndTheGameStaysOnItsFirstScreen) {
    // The spies count each signal; on the loading screen Command4 emits introAsked and not
    // quitConfirmed.
    QSignalSpy intro(shell, &Shell::introAsked);
    QSignalSpy quit(shell, &Shell::quitConfirmed);
    click("Command4");
    EXPECT_EQ(intro.count(), 1);
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(alku()->isVisible());
}

TEST_F(ShellTest, QuittingFromTheHubAsksTheProgramForTheCreditsOnlyOnYes) {
    startCareer();
    QSignalSpy quit(shell, &Shell::quitConfirmed);
    click("Lopeta");
    // With no scripted answer, the first click asks the question and does not confirm. The second
    // click has Yes queued and emits quitConfirmed once.
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Menetät kaiken, oletko täysin varma?");
    EXPECT_EQ(quit.count(), 0);
    dialogs.answers.push_back(Answer::Yes);
    click("Lopeta");
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(ShellTest, TheSaleRumourOpensTheMagazineOverTheShop) {
    startCareer();
    click("Command1");
    click("Picture1");
    state.car.horsePower = 60;
    hover("Command19");
    random.push(0.0);
    random.push(testing::ScriptedRandom::rFor(1, 1, 5));
    click("Command19");
    MagazineScreen* lehti = magazine();
    ASSERT_TRUE(lehti->isVisible());
    EXPECT_TRUE(shop()->isVisible());
    EXPECT_EQ(lehti->windowTitle(), "Lehti");
    auto* text1 = find<QPlainTextEdit>(lehti, "Text1");
    ASSERT_NE(text1, nullptr);
    EXPECT_TRUE(text1->isReadOnly());
    EXPECT_TRUE(text1->toPlainText().startsWith("Kaahari vaihtamassa valmistajaa."));

    // Clearing the recorded calls first leaves only what closing the magazine plays: menu sample
    // 1, once.
    sound.calls.clear();
    find<QPushButton>(lehti, "Command1")->click();
    EXPECT_FALSE(lehti->isVisible());
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_TRUE(shop()->isVisible());
}

TEST_F(ShellTest, TheLeagueTableOpensFromTheHub) {
    startCareer();
    click("Command12");
    QWidget* table = front();
    EXPECT_EQ(table->objectName(), "Taulukko");
    ASSERT_TRUE(table->isVisible());
    // A new career starts in division 5.
    EXPECT_EQ(get<QLineEdit>("divisioona")->text(), "5");
    EXPECT_TRUE(get<ui::PictureBox>("vastus")->hasPicture());
}

TEST_F(ShellTest, APanelThatRefusesToOpenLeavesTheOpenPanelsAsTheyWere) {
    startCareer();
    click("Command12");
    QWidget* table = shell->screen(ScreenId::leagueTable);
    ASSERT_TRUE(table->isVisible());
    // Controls are looked up on the hub itself rather than through front(), because the league
    // table is in front and has controls of its own.
    const auto menu = [this](const char* name) {
        QWidget* w = hub()->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    };
    // Without a car the sponsors refuse: the league table stays open in front of the hub.
    menu("Command4");
    EXPECT_EQ(dialogs.messages.back(), "Osta ensin auto..");
    EXPECT_FALSE(shell->screen(ScreenId::sponsors)->isVisible());
    EXPECT_TRUE(table->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    // A panel that opens closes the others.
    menu("Command7");
    // Opening the status panel hides the league table.
    EXPECT_TRUE(shell->screen(ScreenId::statusPanel)->isVisible());
    EXPECT_FALSE(table->isVisible());
}

}  // namespace
}  // namespace vimmari
