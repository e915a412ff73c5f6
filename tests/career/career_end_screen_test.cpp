// The end of a career through the window: the tenth trophy won on the hub, the end dialog and the
// hall of fame, continuing and quitting, the name box with its codes, and the table's window.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

#include "career/end_screen.h"
#include "career/status_panel_screen.h"
#include "competitions/knockout_screen_fixture.h"
#include "persistence/scrambled_text.h"
#include "persistence/top_ten.h"
#include "persistence/top_ten_screen.h"

namespace vimmari {
namespace {

constexpr const char* kNormalTextStart = "Onneksi olkoon erittäin paljon!! Olet läpäissyt";

// Fixture on the knockout screens: reaches the end, table and status screens through the shell,
// and reads the table both as shown and as stored on disk.
class CareerEndScreens : public testing::KnockoutScreens {
protected:
    EndScreen* loppu() { return shell->screen<EndScreen>(ScreenId::ending); }
    TopTenScreen* topten() { return shell->screen<TopTenScreen>(ScreenId::topTen); }
    StatusPanel* talli() { return shell->screen<StatusPanel>(ScreenId::statusPanel); }

    // Reads a table label by its object name, built from a prefix and a row number: "n" and 1 give
    // "n1" (a name), "p" and 10 give "p10" (a score).
    QString row(QWidget* table, const char* label, int n) {
        return in<QLabel>(table, (label + std::to_string(n)).c_str())->text();
    }

    // Every trophy but the cup's on the shelf, as a long career would have them.
    void nineTrophies() {
        // Marks each trophy but cuppokaali, so winning the cup is the only step left before every
        // trophy is won.
        for (int i = 0; i < kTrophyCount; ++i) {
            if (static_cast<Trophy>(i) != Trophy::cuppokaali) {
                state.trophies.flags[static_cast<std::size_t>(i)] = {true, true};
            }
        }
    }

    // Every trophy won at once, for tests that need the end to open on the hub's next refresh.
    void allTrophies() {
        for (TrophyFlag& f : state.trophies.flags) {
            f = {true, true};
        }
    }

    // The bad-line count is thrown away and an unreadable or missing file gives an empty vector,
    // so at() on it fails the test rather than reading past the end.
    std::vector<std::string> tableFile() {
        std::size_t bad = 0;
        return unscrambledLines(temp.read("Topten.dat"), bad).value_or(std::vector<std::string>{});
    }
};

TEST_F(CareerEndScreens, TheTenthTrophyEndsTheCareerWhichContinuesAndStaysInTheTableAfterARestart) {
    startCareer();
    nineTrophies();
    // The cup button must be shown for the refreshed hub to offer "Cuppi".
    state.cupButtonShown = true;
    hub()->refresh();
    click(hub(), "Cuppi");
    // Four won heats take the cup; the hub is back in view after the last one.
    for (int heat = 1; heat <= 4; ++heat) {
        driveHeat(true);
    }
    ASSERT_TRUE(hub()->isVisible());
    ASSERT_TRUE(state.trophies.allWon());
    // The career as it stands at the end: 500 + 67 / 5 rounded (13) + 4 for the money above
    // 10000 + 10 × (12 − 4) = 597.
    state.careerScore = 500;
    state.car.horsePower = 67;
    state.money = 30000;
    state.racesWon = 12;
    state.racesLost = 4;
    // Cleared so the check further down can prove that taking a place shows no message.
    dialogs.messages.clear();

    // The end is opened by the hub's refresh timer, not by the cup run itself, hence the wait; the
    // values set just above are the ones scored.
    ASSERT_TRUE(waitFor([&] { return loppu()->isVisible(); }));
    // While the end is up the hub is disabled and its timer stopped, so no further refresh ends
    // the career again.
    EXPECT_FALSE(hub()->isEnabled());
    EXPECT_FALSE(hub()->refreshTimer()->isActive());
    EXPECT_FALSE(talli()->isVisible());
    EXPECT_EQ(loppu()->windowTitle(), "Olet läpäissyt kaikki kilpailut");
    EXPECT_TRUE(
        in<QPlainTextEdit>(loppu(), "Lopputext")->toPlainText().startsWith(kNormalTextStart));
    EXPECT_EQ(in<QPushButton>(loppu(), "Command21")->text(), "Jatka pelaamista eri tasolla");
    EXPECT_EQ(in<QPushButton>(loppu(), "Command20")->text(), "Lopeta peli");
    // The codes file is written because the career ran on difficulty 1, as the step to 2 further
    // down shows.
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "KOODIT.txt"));

    ASSERT_TRUE(topten()->isVisible());
    // 597 beats every default row, so it takes row 1, the defaults move one down and the old row
    // ten (10) drops out, leaving 20 last.
    EXPECT_EQ(row(topten(), "n", 1), "Kaahari");
    EXPECT_EQ(row(topten(), "p", 1), "597");
    EXPECT_EQ(row(topten(), "n", 2), "Ei nimeä");
    EXPECT_EQ(row(topten(), "p", 10), "20");
    EXPECT_EQ(in<QLabel>(topten(), "Nimesi")->text(), "Kaahari");
    EXPECT_EQ(in<QLabel>(topten(), "Pisteesi")->text(), "597");
    EXPECT_TRUE(dialogs.messages.empty());
    // The entry is already on disk before the table is ever closed.
    EXPECT_EQ(tableFile().at(0), "Kaahari");

    // Continuing shows one message, hides the end, enables the hub and restarts its 100 ms timer;
    // the level goes from 1 to 2, money resets to 3000, one completed level is counted, the score
    // stays and trophies and owned car are cleared.
    in<QPushButton>(loppu(), "Command21")->click();
    EXPECT_EQ(dialogs.messages.back(),
              "Peli alkoi muuten alusta, mutta menestyksesi ja keräämäsi pisteet jäävät muistiin");
    EXPECT_FALSE(loppu()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_TRUE(hub()->isEnabled());
    EXPECT_TRUE(hub()->refreshTimer()->isActive());
    EXPECT_EQ(hub()->refreshTimer()->interval(), 100);
    EXPECT_EQ(state.difficulty, 2);
    EXPECT_EQ(state.money, 3000);
    EXPECT_EQ(state.completedLevels, 1);
    EXPECT_EQ(state.careerScore, 597);
    EXPECT_FALSE(state.trophies.allWon());
    EXPECT_EQ(state.car.ownedCar, nullptr);
    // The next refresh does not end the fresh career.
    QTest::qWait(250);
    EXPECT_FALSE(loppu()->isVisible());

    // The program is started again on the same game folder, and a new career's status panel
    // opens the table.
    GameState again;
    testing::ScriptedRandom random2;
    // The scripted random source is filled with 20 values for whatever the new career draws when
    // it starts.
    for (int i = 0; i < 20; ++i) {
        random2.push(0.3);
    }
    testing::RecordingSound sound2;
    testing::RecordingDialogs dialogs2;
    ui::Pictures pictures2(folder);
    const ui::Seams seams2{again, random2, sound2, dialogs2, folder, pictures2};
    ui::Panel surface2(ui::kSurfaceTwips);
    surface2.resize(800, 600);
    Shell* shell2 = new Shell(seams2, &surface2);
    shell2->start();
    surface2.show();
    auto* alku2 = shell2->screen(ScreenId::newGame);
    in<QPushButton>(alku2, "Command1")->click();
    auto* hub2 = shell2->screen(ScreenId::hub);
    ASSERT_TRUE(waitFor([&] { return hub2->isVisible(); }));
    in<QAbstractButton>(hub2, "Command7")->click();
    auto* talli2 = shell2->screen(ScreenId::statusPanel);
    ASSERT_TRUE(talli2->isVisible());
    EXPECT_EQ(in<QPushButton>(talli2, "Command17")->text(), "Top 10 Pisteet");
    in<QPushButton>(talli2, "Command17")->click();
    auto* table2 = shell2->screen(ScreenId::topTen);
    ASSERT_TRUE(table2->isVisible());
    EXPECT_EQ(table2->windowTitle(), "Kunniataulukko Top 10 Kuljettajat");
    EXPECT_EQ(row(table2, "n", 1), "Kaahari");
    EXPECT_EQ(row(table2, "p", 1), "597");
    // The new career has scored nothing, so its own score shows 0 and its name is blank, while row
    // 1 still holds the stored entry.
    EXPECT_EQ(in<QLabel>(table2, "Pisteesi")->text(), "0");
    EXPECT_EQ(in<QLabel>(table2, "Nimesi")->text(), "");
}

TEST_F(CareerEndScreens, QuittingFromTheEndAsksFirstAndEndsWithoutTheCredits) {
    startCareer();
    allTrophies();
    state.careerScore = 150;
    // Spies tell the end-of-game signal apart from the plain quit signal.
    QSignalSpy ended(shell, &Shell::endConfirmed);
    QSignalSpy quit(shell, &Shell::quitConfirmed);
    ASSERT_TRUE(waitFor([&] { return loppu()->isVisible(); }));
    // The entry is on the disk already, whatever the player does next.
    EXPECT_EQ(tableFile().at(0), "Kaahari");

    sound.calls.clear();
    // With no answer queued, the question is shown once and the end stays open without any signal.
    in<QPushButton>(loppu(), "Command20")->click();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Menetät kaiken, oletko täysin varma?");
    EXPECT_EQ(dialogs.questions[0].title, "Sulje Vimmari 1.5");
    EXPECT_TRUE(loppu()->isVisible());
    EXPECT_EQ(ended.count(), 0);

    // With Yes, Command20 emits endConfirmed once and never quitConfirmed.
    dialogs.answers.push_back(Answer::Yes);
    in<QPushButton>(loppu(), "Command20")->click();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(quit.count(), 0);
}

TEST_F(CareerEndScreens, TheNameBoxTakesCodesAsTheyArriveAndNotAtTheHardestLevelsKeyByKey) {
    startCareer();
    // Difficulty 2 is the level at which typed codes are refused.
    state.difficulty = 2;
    in<QAbstractButton>(hub(), "Command7")->click();
    auto* kuski = in<QLineEdit>(talli(), "Kuski");
    kuski->clear();
    state.teamName.clear();
    // Typed key by key, the box shows one message, keeps only the letters after "Vimmari" and
    // leaves money at its starting 20000 with the cheater label hidden.
    QTest::keyClicks(kuski, "Vimmarikassat");
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Vaikeimmalla tasolla eivät huijaukset toimi"});
    EXPECT_EQ(kuski->text(), "kassat");
    EXPECT_EQ(state.teamName, "kassat");
    EXPECT_EQ(state.money, 20000);
    EXPECT_FALSE(in<QLabel>(talli(), "Huijari")->isVisible());

    // Pasted whole, the code arrives in one change.
    kuski->selectAll();
    QGuiApplication::clipboard()->setText("Vimmarikassat");
    QTest::keySequence(kuski, QKeySequence::Paste);
    // Even at difficulty 2 the pasted code takes effect: money becomes 100000, Huijari appears and
    // the hub's money label follows.
    EXPECT_EQ(state.teamName, "Vimmarikassat");
    EXPECT_EQ(state.money, 100000);
    EXPECT_TRUE(in<QLabel>(talli(), "Huijari")->isVisible());
    EXPECT_EQ(dialogs.messages.back(), "Vimmariajojen toiminta kassa nostettu...");
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), "100000");
}

TEST_F(CareerEndScreens, ACodeOpensItsScreenFromTheNameBox) {
    startCareer();
    in<QAbstractButton>(hub(), "Command7")->click();
    auto* kuski = in<QLineEdit>(talli(), "Kuski");
    kuski->selectAll();
    // Pasting "Vimmarivaunut" opens the shop with Picture35 shown and a message.
    QGuiApplication::clipboard()->setText("Vimmarivaunut");
    QTest::keySequence(kuski, QKeySequence::Paste);
    ASSERT_TRUE(shop()->isVisible());
    EXPECT_TRUE(in<QWidget>(shop(), "Picture35")->isVisible());
    EXPECT_EQ(dialogs.messages.back(), "Vimmariautot lisätty listaan..");
}

TEST_F(CareerEndScreens, TheNameBoxTakesTwentyTwoCharactersAndShowsACheatersMarkWhole) {
    startCareer();
    in<QAbstractButton>(hub(), "Command7")->click();
    auto* kuski = in<QLineEdit>(talli(), "Kuski");
    kuski->clear();
    // Typing stops at 22 characters: "Kaaharin Kiihdytystall" is 8 + 1 + 13, so " Oy" and the last
    // "i" are dropped.
    QTest::keyClicks(kuski, "Kaaharin Kiihdytystalli Oy");
    EXPECT_EQ(state.teamName, "Kaaharin Kiihdytystall");

    // A stored name with the " *" mark is 24 characters, and the box shows it whole when the panel
    // opens.
    state.teamName = "Kaaharin Kiihdytystall *";
    in<QAbstractButton>(hub(), "Command7")->click();
    EXPECT_EQ(kuski->text(), "Kaaharin Kiihdytystall *");
    kuski->end(false);
    // After a backspace the name is 23 characters; of "xy" only x fits, so the box allows 24 while
    // this name is loaded.
    QTest::keyClick(kuski, Qt::Key_Backspace);
    EXPECT_EQ(state.teamName, "Kaaharin Kiihdytystall ");
    QTest::keyClicks(kuski, "xy");
    EXPECT_EQ(state.teamName, "Kaaharin Kiihdytystall x");
    // A name the player types is back to at most 22 characters.
    state.teamName = "Kaahari";
    in<QAbstractButton>(hub(), "Command7")->click();
    kuski->end(false);
    // "Kaahari" (7) plus the first 15 typed characters makes 22.
    QTest::keyClicks(kuski, " ja Kiihdytystalli Oy");
    EXPECT_EQ(state.teamName, "Kaahari ja Kiihdytysta");
}

TEST_F(CareerEndScreens, TheStatusPanelShowsTheWinsAndLossesTheTableCounts) {
    startCareer();
    state.racesWon = 12;
    state.racesLost = 4;
    in<QAbstractButton>(hub(), "Command7")->click();
    // The panel shows racesWon and racesLost, the same counts the scoring weighs.
    EXPECT_EQ(in<QLineEdit>(talli(), "voitto")->text(), "12");
    EXPECT_EQ(in<QLineEdit>(talli(), "tappio")->text(), "4");
}

TEST_F(CareerEndScreens, TheTableIsEmptiedOnYesAndWrittenAtEveryClose) {
    startCareer();
    in<QAbstractButton>(hub(), "Command7")->click();
    // Command17 hides the panel and opens the table; with no Topten.dat it shows the default rows,
    // 100 down to 10 in steps of 10, and an own score of 0.
    in<QPushButton>(talli(), "Command17")->click();
    ASSERT_TRUE(topten()->isVisible());
    EXPECT_FALSE(talli()->isVisible());
    EXPECT_EQ(row(topten(), "n", 1), "Ei nimeä");
    EXPECT_EQ(row(topten(), "p", 1), "100");
    EXPECT_EQ(row(topten(), "p", 10), "10");
    EXPECT_EQ(in<QLabel>(topten(), "Pisteesi")->text(), "0");

    // With no answer queued the first Command2 leaves the rows as they are; with Yes every name
    // and score is blanked and the file is deleted.
    in<QPushButton>(topten(), "Command2")->click();
    EXPECT_EQ(row(topten(), "n", 1), "Ei nimeä");
    dialogs.answers.push_back(Answer::Yes);
    in<QPushButton>(topten(), "Command2")->click();
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(row(topten(), "n", n), "");
        EXPECT_EQ(row(topten(), "p", n), "");
    }
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "Topten.dat"));

    sound.calls.clear();
    // Closing with Command1 plays the menu sound and writes the blanked table back as 20 empty
    // lines.
    in<QPushButton>(topten(), "Command1")->click();
    EXPECT_FALSE(topten()->isVisible());
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_EQ(tableFile(), std::vector<std::string>(20, ""));

    // Put out of sight by the hub's menu, the table is written as a close writes it.
    std::filesystem::remove(temp.path() / "Topten.dat");
    in<QAbstractButton>(hub(), "Command7")->click();
    in<QPushButton>(talli(), "Command17")->click();
    ASSERT_TRUE(topten()->isVisible());
    // Command12 on the hub hides the table; after the remove it showed the defaults again, so
    // index 10, the first of the ten scores, is 100.
    in<QAbstractButton>(hub(), "Command12")->click();
    EXPECT_FALSE(topten()->isVisible());
    EXPECT_EQ(tableFile().at(10), "100");
}

}  // namespace
}  // namespace vimmari
