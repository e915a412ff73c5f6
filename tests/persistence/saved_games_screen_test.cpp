/*
 * Drives the saved-games screen through its widgets as a player would, using ShellFixture's shell,
 * game state, recording dialogs, scripted random source, sound recorder and folder. The screen
 * opens either from the new-game screen, where only loading and abandoning are enabled, or from
 * the hub's Command22, which also enables saving and closing. Files are written straight to the
 * folder or through Command1, and picking a list row by mouse or arrow key fills the preview
 * labels. The tests then load (Command2), delete (Command5) or abandon (Command4), checking the
 * labels, the list, the files on disk and the state after each step.
 */
#include "persistence/saved_games_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "career/status_panel_screen.h"
#include "cars/catalogue.h"
#include "persistence/saved_game_file.h"
#include "support/played_career.h"
#include "support/shell_fixture.h"

namespace vimmari {
namespace {

class SavedGamesScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    // The screen is fetched from the shell on every call, so helpers always act on the instance
    // the shell holds.
    SavedGamesScreen* tilanteet() { return shell->screen<SavedGamesScreen>(ScreenId::savedGames); }
    template <class W>
    W* control(const char* name) {
        W* w = find<W>(tilanteet(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* label) { return control<QLabel>(label)->text(); }
    QListWidget* list() { return control<QListWidget>("File1"); }
    // Clicks the centre of the row's rectangle in the list's viewport, so the choice goes through
    // the same mouse path as a player's click instead of setting the current row directly.
    void clickRow(int row) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(row)).center());
    }
    void saveFile(const char* name, const GameState& career) {
        ASSERT_TRUE(writeSavedGameFile(folder, name, career));
    }
    // A career running on the hub, the saved games opened from its menu.
    void openFromHub() {
        state = testing::playedCareer();
        // Horse power is set to -1 so a test can see it worked out afresh when the screen opens.
        state.car.horsePower = -1;
        state.sound = SoundSettings{false, true};
        shell->show(ScreenId::hub);
        // Command22 on the hub is the menu entry that opens the saved games.
        QTest::mouseClick(hub()->findChild<QWidget*>("Command22"), Qt::LeftButton);
        ASSERT_TRUE(tilanteet()->isVisible());
    }
};

TEST_F(SavedGamesScreenTest, FromTheNewGameScreenACareerCanOnlyBeLoaded) {
    GameState saved = testing::playedCareer();
    saveFile("Kesä.sav", saved);
    state.sound = SoundSettings{false, false};
    alku()->findChild<QPushButton*>("Command2")->click();
    ASSERT_TRUE(tilanteet()->isVisible());
    // The new-game screen stays visible beneath the saved-games screen.
    EXPECT_TRUE(alku()->isVisible());
    EXPECT_EQ(tilanteet()->windowTitle(), "Tilanteet");
    EXPECT_FALSE(control<QPushButton>("Command1")->isEnabled());  // Tallenna tilanne
    EXPECT_FALSE(control<QPushButton>("Command3")->isEnabled());  // Sulje
    EXPECT_TRUE(control<QPushButton>("Command2")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("Command4")->isEnabled());
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), "Kesä.sav");

    // Clicking the row previews the file: the name box, team, money, division and car picture all
    // come from it.
    clickRow(0);
    EXPECT_EQ(control<QLineEdit>("savenimi")->text(), "Kesä.sav");
    EXPECT_EQ(text("nimesi"), "Äkäslompolon Ässät");
    EXPECT_EQ(text("rahasi"), "123456");
    EXPECT_EQ(text("divariz"), "Funny");
    EXPECT_TRUE(control<ui::PictureBox>("car")->hasPicture());

    // The load draws from the scripted random source, so two values are queued before Command2.
    random.push(0.5);
    random.push(0.5);
    control<QPushButton>("Command2")->click();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Tilanne avattu"});
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_FALSE(alku()->isVisible());
    EXPECT_FALSE(tilanteet()->isVisible());
    // After the load the hub is in front and the other two screens are hidden. Money and car come
    // from the file, and the hub's money label is refreshed.
    EXPECT_EQ(shell->front(), ScreenId::hub);
    EXPECT_EQ(state.money, 123456);
    EXPECT_EQ(state.car.ownedCar, carByNumber(11));
    EXPECT_EQ(hub()->findChild<QLabel*>("Rahatilanne")->text(), "123456");
}

TEST_F(SavedGamesScreenTest, FromTheHubEveryButtonWorksAndTheFiguresAreFresh) {
    state.savedGames = SavedGamesButtons{false, false};
    openFromHub();
    EXPECT_TRUE(control<QPushButton>("Command1")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("Command3")->isEnabled());
    EXPECT_GT(state.car.horsePower, 0) << "the figures are worked out when the screen opens";

    // The name is typed without an extension. Saving appends ".sav" and shows the full name in
    // both the box and the list.
    control<QLineEdit>("savenimi")->setText("Syksy");
    control<QPushButton>("Command1")->click();
    EXPECT_EQ(dialogs.messages.back(), "Tilanne talletettu");
    EXPECT_EQ(control<QLineEdit>("savenimi")->text(), "Syksy.sav");
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), "Syksy.sav");
    const auto back = readSavedGameFile(folder, "Syksy.sav", ReadPurpose::load);
    ASSERT_TRUE(back.game);
    // The file holds the horse power worked out on opening, so it equals the figure in state.
    EXPECT_EQ(back.game->horsePower, state.car.horsePower);

    control<QPushButton>("Command3")->click();  // Sulje
    EXPECT_FALSE(tilanteet()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
}

TEST_F(SavedGamesScreenTest, LoadingWithoutAPreviewIsRefused) {
    saveFile("ura.sav", testing::playedCareer());
    openFromHub();
    // Typing a name does not preview it. Without a preview the load is refused, money stays as it
    // was and the screen stays open.
    control<QLineEdit>("savenimi")->setText("ura.sav");
    const int money = state.money;
    control<QPushButton>("Command2")->click();
    EXPECT_EQ(dialogs.messages.back(), "Ei ole valittuna mitään!");
    EXPECT_EQ(state.money, money);
    EXPECT_TRUE(tilanteet()->isVisible());
}

TEST_F(SavedGamesScreenTest, DeletingEmptiesThePreviewAndTheBox) {
    saveFile("pois.sav", testing::playedCareer());
    openFromHub();
    clickRow(0);
    ASSERT_EQ(text("nimesi"), "Äkäslompolon Ässät");
    // Deleting resets the number labels to "0" while the text labels and name box go empty, and
    // the file is removed from the folder.
    control<QPushButton>("Command5")->click();
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(control<QLineEdit>("savenimi")->text(), "");
    EXPECT_EQ(text("nimesi"), "");
    EXPECT_EQ(text("divariz"), "");
    EXPECT_EQ(text("rahasi"), "0");
    EXPECT_EQ(text("hpsi"), "0");
    EXPECT_FALSE(control<ui::PictureBox>("car")->hasPicture());
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "pois.sav"));
}

TEST_F(SavedGamesScreenTest, AChoiceWithTheKeysPreviewsOnce) {
    GameState a = testing::playedCareer();
    saveFile("a.sav", a);
    a.money = 42;
    saveFile("b.sav", a);
    openFromHub();
    clickRow(0);
    // Sound calls are cleared after the click so that only the key press's sounds are counted.
    sound.calls.clear();
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(control<QLineEdit>("savenimi")->text(), "b.sav");
    EXPECT_EQ(text("rahasi"), "42");
    // Rows list a.sav then b.sav. One "play menu 2" shows that the Down key previews b.sav exactly
    // once.
    EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(), "play menu 2"), 1);
}

TEST_F(SavedGamesScreenTest, AbandoningReturnsToTheNewGameScreenOnlyOnYes) {
    openFromHub();
    // No answer is queued, so the question gets no and both screens stay. The second click, with
    // Yes queued, asks the second question.
    control<QPushButton>("Command4")->click();
    EXPECT_TRUE(tilanteet()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    dialogs.answers.push_back(Answer::Yes);
    control<QPushButton>("Command4")->click();
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_TRUE(alku()->isVisible());
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_FALSE(tilanteet()->isVisible());
    // Back on the new-game screen, its Lataa widget is hidden.
    EXPECT_FALSE(alku()->findChild<QWidget*>("Lataa")->isVisible());
}

TEST_F(SavedGamesScreenTest, KeysGoToTheNameBoxNotToAClosedPanel) {
    openFromHub();
    // The status panel is shown with its Kuski box focused, then the saved-games screen is brought
    // back.
    shell->show(ScreenId::statusPanel);
    auto* kuski = shell->screen(ScreenId::statusPanel)->findChild<QLineEdit*>("Kuski");
    kuski->setFocus();
    QApplication::processEvents();
    shell->show(ScreenId::savedGames);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Keys go to whichever widget holds focus. They must land in savenimi, and the team name in
    // state must stay unchanged.
    QTest::keyClicks(QApplication::focusWidget(), "Talvi");
    EXPECT_EQ(control<QLineEdit>("savenimi")->text(), "Talvi");
    EXPECT_EQ(state.teamName, "Äkäslompolon Ässät");
}

TEST_F(SavedGamesScreenTest, ANameOfFifteenCharactersSavesLoadsAndDeletes) {
    openFromHub();
    auto* box = control<QLineEdit>("savenimi");
    box->setFocus();
    // The sixteenth character does not go in.
    QTest::keyClicks(box, "Mestaruuskausi9x");
    ASSERT_EQ(box->text(), "Mestaruuskausi9");
    control<QPushButton>("Command1")->click();
    EXPECT_EQ(dialogs.messages.back(), "Tilanne talletettu");
    // The box shows the file's whole name, longer than typing allows.
    EXPECT_EQ(box->text(), "Mestaruuskausi9.sav");
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), "Mestaruuskausi9.sav");

    // Another career is played meanwhile; the saved one comes back.
    const CareerNumber savedMoney = state.money;
    // Money is changed and the box cleared, so both must come back from the row click and the
    // load.
    state.money = 5;
    box->clear();
    clickRow(0);
    EXPECT_EQ(box->text(), "Mestaruuskausi9.sav");
    random.push(0.5);
    random.push(0.5);
    control<QPushButton>("Command2")->click();
    EXPECT_EQ(dialogs.messages.back(), "Tilanne avattu");
    EXPECT_EQ(state.money, savedMoney);

    // The screen is opened again from the hub for the delete.
    QTest::mouseClick(hub()->findChild<QWidget*>("Command22"), Qt::LeftButton);
    ASSERT_TRUE(tilanteet()->isVisible());
    clickRow(0);
    control<QPushButton>("Command5")->click();
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "Mestaruuskausi9.sav"));
    EXPECT_EQ(list()->count(), 0);
    // The box takes fifteen typed characters again, no more.
    box->setFocus();
    QTest::keyClicks(box, "Kevatkausi12345x");
    EXPECT_EQ(box->text(), "Kevatkausi12345");
}

TEST_F(SavedGamesScreenTest, ALongNameShortenedInTheBoxTypesNoFurtherThanFifteen) {
    saveFile("Mestaruuskausi9.sav", testing::playedCareer());
    openFromHub();
    clickRow(0);
    auto* box = control<QLineEdit>("savenimi");
    box->setFocus();
    // The cursor goes to the end of "Mestaruuskausi9.sav", 19 characters.
    box->end(false);
    for (int i = 0; i < 6; ++i) {
        // Six backspaces leave 13 characters. Of "ixyz" only two more fit under the
        // fifteen-character limit, giving "Mestaruuskausix".
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    ASSERT_EQ(box->text(), "Mestaruuskaus");
    QTest::keyClicks(box, "ixyz");
    EXPECT_EQ(box->text(), "Mestaruuskausix");
}

}  // namespace
}  // namespace vimmari
