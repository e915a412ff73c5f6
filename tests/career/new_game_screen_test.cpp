/*
 * Drives NewGameScreen through its child widgets, found by object name, and checks the effects on
 * the ScreenFixture fakes: game state, temp folder, navigator, sound, dialogs and scripted random
 * source. The screen is built only on the first screen() or get() call, so a test that writes
 * data/musiikki.dat first has it read as the switches' starting values. The tests cover defaults,
 * the difficulty label, the choice of decade by mouse, keyboard and Tab, the saved sound switches,
 * filtering of the name box, the info and intro buttons, loading into the hub, opening a saved
 * game and the restart of a finished module.
 */
#include "career/new_game_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "support/screen_fixture.h"
#include "support/typing.h"

namespace vimmari {
namespace {

class NewGameScreenTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    // Built lazily, so anything the screen reads when it is built must be set up before the first
    // call.
    NewGameScreen& screen() {
        if (!screen_) {
            screen_ = std::make_unique<NewGameScreen>(services);
            screen_->resize(800, 600);
            screen_->show();
        }
        return *screen_;
    }
    template <class W>
    W* get(const char* name) {
        // When no widget has the name, a failure naming it is recorded and the null pointer is
        // still returned.
        W* w = find<W>(&screen(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Declared in the derived class, screen_ is destroyed before the fixture's services that it
    // was built with.
    std::unique_ptr<NewGameScreen> screen_;
};

TEST_F(NewGameScreenTest, ControlsStartWithTheirDefaults) {
    EXPECT_EQ(get<QLineEdit>("Nimi")->text(), "Pelaaja");
    EXPECT_EQ(get<QLineEdit>("Nimi")->maxLength(), 22);
    EXPECT_EQ(get<QScrollBar>("Taso")->value(), 1);
    EXPECT_EQ(get<QScrollBar>("Taso")->maximum(), 2);
    EXPECT_EQ(get<QLabel>("Vaikeus")->text(), "Normaali");
    EXPECT_EQ(get<QLabel>("Vuosiluku")->text(), "1980");
    QListWidget* list = get<QListWidget>("Vuosilista");
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->item(0)->text(), "");
    EXPECT_EQ(list->item(6)->text(), "1990 - luku");
    EXPECT_EQ(get<QCheckBox>("Musiikit")->text(), "Peli musiikit");
    EXPECT_EQ(get<QCheckBox>("Tehosteet")->text(), "Äänitehosteet");
    EXPECT_EQ(get<QPushButton>("Command1")->text(), "Vidadu peli");
    EXPECT_EQ(get<QPushButton>("Command3")->text(), "Info");
    EXPECT_FALSE(get<QWidget>("Lataa")->isVisible());
}

TEST_F(NewGameScreenTest, DifficultyNameAndColourFollowTheScrollBar) {
    struct Case {
        int level;
        const char* name;
        QColor colour;
    };
    // The order 0, 2, 1 makes every setValue a real change from the default 1, so each one updates
    // the label.
    for (const Case& c : {Case{0, "Aloittelija", QColor(128, 255, 128)},
                          Case{2, "Ammattilainen", QColor(255, 128, 128)},
                          Case{1, "Normaali", QColor(255, 255, 128)}}) {
        get<QScrollBar>("Taso")->setValue(c.level);
        QLabel* vaikeus = get<QLabel>("Vaikeus");
        EXPECT_EQ(vaikeus->text(), c.name);
        EXPECT_EQ(vaikeus->palette().color(QPalette::Window), c.colour) << c.name;
    }
}

TEST_F(NewGameScreenTest, DecadeListSetsTheStartYear) {
    QListWidget* list = get<QListWidget>("Vuosilista");
    // Clicks the centre of the item's rectangle in viewport coordinates, as a user's click would
    // land.
    const auto click = [&](int row) {
        QListWidgetItem* item = list->item(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    };
    click(3);
    EXPECT_EQ(get<QLabel>("Vuosiluku")->text(), "1975");
    click(0);  // the empty first line
    EXPECT_EQ(get<QLabel>("Vuosiluku")->text(), "1990");
    click(1);
    EXPECT_EQ(get<QLabel>("Vuosiluku")->text(), "1960");
}

TEST_F(NewGameScreenTest, DecadeChosenWithTheKeyboardSetsTheYearToo) {
    QListWidget* list = get<QListWidget>("Vuosilista");
    list->setFocus();
    // Moving the current row alone sets the year, so the keys Down and Home work too; Home goes to
    // the empty row 0, which gives 1990.
    list->setCurrentRow(2);
    EXPECT_EQ(get<QLabel>("Vuosiluku")->text(), "1970");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(get<QLabel>("Vuosiluku")->text(), "1975");
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(get<QLabel>("Vuosiluku")->text(), "1990");
}

// A Tab from the name into the list only moves the focus: nothing is chosen, the year stays.
TEST_F(NewGameScreenTest, TabbingIntoTheDecadeListChoosesNothing) {
    QLineEdit* nimi = get<QLineEdit>("Nimi");
    QListWidget* list = get<QListWidget>("Vuosilista");
    // The window is made active so that focus and the simulated Tab key presses reach the focused
    // widget.
    QApplication::setActiveWindow(nimi->window());
    nimi->setFocus();
    // At most six Tabs; the loop stops as soon as the list holds the focus.
    for (int i = 0; i < 6 && QApplication::focusWidget() != list; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(get<QLabel>("Vuosiluku")->text(), "1980");
}

TEST_F(NewGameScreenTest, SwitchesComeFromTheFileAndEachClickRewritesIt) {
    // The first line is the music switch and the second the effects switch; each click writes both
    // lines again.
    temp.write("data/musiikki.dat", "0\r\n1\r\n");
    EXPECT_FALSE(get<QCheckBox>("Musiikit")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("Tehosteet")->isChecked());
    get<QCheckBox>("Tehosteet")->click();
    EXPECT_EQ(temp.read("data/musiikki.dat"), "0\r\n0\r\n");
    EXPECT_FALSE(state.sound.effects);
    get<QCheckBox>("Musiikit")->click();
    EXPECT_EQ(temp.read("data/musiikki.dat"), "1\r\n0\r\n");
    EXPECT_TRUE(state.sound.music);
}

TEST_F(NewGameScreenTest, SwitchesThatCannotBeWrittenSaySoOnceAndStillHold) {
    // A folder where the settings file should be: it cannot be written.
    std::filesystem::create_directories(temp.path() / "data" / "musiikki.dat");
    get<QCheckBox>("Musiikit")->click();
    EXPECT_FALSE(state.sound.music);
    get<QCheckBox>("Tehosteet")->click();
    get<QCheckBox>("Musiikit")->click();
    EXPECT_TRUE(state.sound.music);
    EXPECT_FALSE(state.sound.effects);
    // Three clicks failed to write, yet only one message is shown.
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Ääniasetuksia ei voitu tallentaa: asetustiedostoon ei voi "
                                       "kirjoittaa. Valinnat ovat voimassa, kunnes suljet "
                                       "pelin."});
}

TEST_F(NewGameScreenTest, TheNameBoxTakesOnlyWhatTheSavedGameCanKeep) {
    auto* nimi = get<QLineEdit>("Nimi");
    nimi->clear();
    nimi->setFocus();
    // Characters outside Latin-1 are dropped, not replaced: the spaces around them stay, which
    // leaves three spaces before ÿ.
    testing::typeText(nimi, QString::fromUtf8("Åke €uro 🚗 東京 ÿ"));
    EXPECT_EQ(nimi->text(), QString::fromUtf8("Åke uro   ÿ"));
    // A pasted name keeps its Latin-1 part, the cursor after what was put in.
    nimi->clear();
    nimi->insert(QString::fromUtf8("Kaa€hari"));
    EXPECT_EQ(nimi->text(), "Kaahari");
    // The cursor stands after the seven characters kept.
    EXPECT_EQ(nimi->cursorPosition(), 7);
}

TEST_F(NewGameScreenTest, InfoShowsTheDecadesAndDifficultyText) {
    get<QPushButton>("Command3")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& text = dialogs.messages[0];
    // rfind from position 0 is a starts-with test; the last check takes the final 32 characters.
    EXPECT_EQ(text.rfind("Aikakymmenet: 1950-luku, kaikki autot vanhoja museoautoja", 0), 0u);
    EXPECT_NE(text.find("viimeiset harppaukset.        Vaikeustaso: Vaikeustaso vaikuttaa"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 32), "tasoon ja muihin ominaisuuksiin.");
}

TEST_F(NewGameScreenTest, IntroAsksForTheIntroProgramAndChangesNothingHere) {
    QPushButton* intro = get<QPushButton>("Command4");
    EXPECT_EQ(intro->text(), "Intro");
    intro->click();
    EXPECT_EQ(navigator.intros, 1);
    // The game goes on as it was: no screen changes, nothing plays, nothing is asked.
    EXPECT_TRUE(navigator.shown.empty());
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(screen().loading().running);
}

TEST_F(NewGameScreenTest, NewCareerLoadsAndHandsOverToTheHub) {
    // One scripted value for each of the four module choices; the test later expects
    // Musa/hidas.mo3 to have been loaded.
    for (int i = 0; i < 4; ++i) {
        random.push(testing::ScriptedRandom::rFor(10, 1, 12));
    }
    get<QLineEdit>("Nimi")->setText("Testikuski");
    get<QScrollBar>("Taso")->setValue(0);
    QListWidget* list = get<QListWidget>("Vuosilista");
    // Row 2 is the 1970s, hence year 1970 below.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    get<QPushButton>("Command1")->click();
    EXPECT_TRUE(get<QWidget>("Lataa")->isVisible());
    EXPECT_EQ(get<QLabel>("text")->text(), "Aloitetaan lataus..");
    // Loading carries on after the click returns, so the test polls until the hub is shown.
    ASSERT_TRUE(waitFor([&] { return !navigator.shown.empty(); }));

    EXPECT_EQ(navigator.shown, std::vector<ScreenId>{ScreenId::hub});
    EXPECT_FALSE(get<QWidget>("Lataa")->isVisible());
    // The counter field shows 0 because the finished sequence resets its count.
    EXPECT_EQ(get<QLineEdit>("Lasku")->text(), "0");
    EXPECT_EQ(get<QLabel>("text")->text(), "Avataan Vimmari");
    EXPECT_EQ(state.teamName, "Testikuski");
    // In a fresh state the series names are empty, so the player name is taken from the team name.
    EXPECT_EQ(state.playerName, "Testikuski");
    EXPECT_EQ(state.calendar.year, 1970);
    EXPECT_EQ(state.difficulty, 0);
    EXPECT_EQ(state.money, 6000);
    EXPECT_EQ(state.league.divisionRivalNames[8].empty(), false);
    EXPECT_EQ(sound.calls.front(), "initialise");
    EXPECT_EQ(sound.calls.back(), "play module");
    EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "load module Musa/hidas.mo3"),
              sound.calls.end());
}

TEST_F(NewGameScreenTest, OpeningASavedGameAllowsOnlyLoadingAndStartsTheSound) {
    // A single draw picks the module, with a single clock seed.
    random.push(testing::ScriptedRandom::rFor(7, 1, 12));
    EXPECT_EQ(get<QPushButton>("Command2")->text(), "Avaa tilanne");
    get<QPushButton>("Command2")->click();
    EXPECT_EQ(navigator.shown, std::vector<ScreenId>{ScreenId::savedGames});
    EXPECT_FALSE(state.savedGames.saveEnabled);
    EXPECT_FALSE(state.savedGames.closeEnabled);
    EXPECT_EQ(random.clockSeeds, 1);
    ASSERT_GE(sound.calls.size(), 4u);
    EXPECT_EQ(sound.calls.front(), "initialise");
    // The effects are loaded and the click plays, then the chosen module starts.
    EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "play menu 1"), sound.calls.end());
    // The last two calls are the load of the chosen module and its start.
    const std::vector<std::string> music(sound.calls.end() - 2, sound.calls.end());
    EXPECT_EQ(music, (std::vector<std::string>{"load module Musa/metal.mo3", "play module"}));
}

TEST_F(NewGameScreenTest, OpeningASavedGameWithMusicOffStartsNoModule) {
    temp.write("data/musiikki.dat", "0\r\n0\r\n");
    get<QPushButton>("Command2")->click();  // no scripted draw: a draw would fail the test
    EXPECT_EQ(navigator.shown, std::vector<ScreenId>{ScreenId::savedGames});
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_EQ(random.clockSeeds, 0);
}

TEST_F(NewGameScreenTest, EndOfModuleStartsTheNextOneLater) {
    random.push(testing::ScriptedRandom::rFor(2, 1, 12));
    // The old module is freed and the next one loaded at once; it starts playing only later.
    screen().onModuleStopped();
    EXPECT_EQ(sound.calls,
              (std::vector<std::string>{"free module", "load module Musa/tekno2.mo3"}));
    ASSERT_TRUE(waitFor([&] { return sound.calls.size() == 3; }));
    EXPECT_EQ(sound.calls.back(), "play module");
    // Once: the timer does not start it again.
    waitFor([] { return false; }, 400);
    EXPECT_EQ(sound.calls.size(), 3u);
}

TEST_F(NewGameScreenTest, EndOfModuleWithMusicOffDoesNothing) {
    temp.write("data/musiikki.dat", "0\r\n1\r\n");
    screen().onModuleStopped();  // no scripted draw: a draw would fail the test
    // Waits long enough for a delayed start to appear had there been one.
    waitFor([] { return false; }, 300);
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_EQ(random.clockSeeds, 0);
}

}  // namespace
}  // namespace vimmari
