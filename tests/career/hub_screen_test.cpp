/*
 * Drives the hub screen through the shell fixture's Qt widgets and checks what the player sees and
 * hears, starting from 4000 money on the second day of the third month of 1980. The fixture's
 * constructor shows the hub, and get looks a named widget up among the status panel, the league
 * table and the hub, in that order, skipping screens not yet built. Sound and dialogs are
 * recording doubles: tests read the strings sound collects and the questions and messages dialogs
 * keeps, and queue answers before a click to steer the quit question. Between them the tests cover
 * the menu column, the refresh, hover, the two panels the menu opens, and quitting.
 */
#include "career/hub_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "cars/catalogue.h"
#include "support/shell_fixture.h"
#include "ui/picture_widgets.h"

namespace vimmari {
namespace {

// The hub in front of the whole window, with the panels its menu opens.
class HubScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    // Money and date go into the state before the hub is shown, so the first display of the hub
    // already carries them.
    HubScreenTest() {
        state.money = 4000;
        state.calendar = Calendar{1980, 3, 2};
        shell->show(ScreenId::hub);
    }
    // A control of the hub or of a panel the hub opened.
    template <class W>
    W* get(const char* name) {
        // The first screen that matches wins, so a name present in a panel is found there before
        // the hub is searched. A panel's controls can be found only once the panel has been built,
        // which is why several tests click Command7 before reading status-panel widgets.
        for (ScreenId id : {ScreenId::statusPanel, ScreenId::leagueTable, ScreenId::hub}) {
            if (shell->isBuilt(id)) {
                if (W* w = find<W>(shell->screen(id), name)) {
                    return w;
                }
                // The name may also be that of a screen itself, as with the panels looked up by
                // name in these tests; qobject_cast then gives nullptr if the screen is not a W.
                if (shell->screen(id)->objectName() == QString::fromUtf8(name)) {
                    return qobject_cast<W*>(shell->screen(id));
                }
            }
        }
        // Records a non-fatal failure that names the missing widget, so the test carries on and
        // reports every lookup that fails.
        ADD_FAILURE() << name;
        return nullptr;
    }
    int hoverEffects() const {
        // Counts every recorded hover effect since sound.calls was last cleared, so the hover test
        // clears the list before each stretch it counts.
        return static_cast<int>(std::count(sound.calls.begin(), sound.calls.end(), "play menu 5"));
    }
};

// The menu column, top to bottom, with each button's tool tip.
constexpr std::pair<const char*, const char*> kMenuColumn[] = {
    {"Command22", "Avaa, tallenna, uusi tilanne."},
    {"Command1", "Paikallinen autoliike."},
    {"Command2", "Tilaa uutta tekniikkaa autoosi"},
    {"Command3", "Työstä tekniikkasi loppuun"},
    {"Command26", "Säädätä autosi parhaaseen iskuun"},
    {"Command4", "Sponsoreiden sopimukset"},
    {"Command7", "Tilanne katsaus tallin puolelle."},
    {"Command12", "Pistetilasto kauden kisoista"},
    {"Command29", "Vimmarikisojen pitkäveto"},
    {"Command19", "Divadozerirodav. Hinta 10"},
    {"command", "Eri luokkien osakilpailut"},
    {"Command23", "Pitkän matkan kilpailu"},
    {"Command5", "Varttimailin kilpailu"},
    {"Cuppi", "Viimekauden voittajien cup"},
};

// The date reads day, month, year with four blanks between them, as the expected "2    3    1980"
// shows for the fixture's calendar.
TEST_F(HubScreenTest, ShowsMoneyAndDateAndTheMenuColumnInItsOrder) {
    EXPECT_EQ(get<QLabel>("Rahatilanne")->text(), "4000");
    EXPECT_EQ(get<QLabel>("Päivämäärä")->text(), "2    3    1980");
    EXPECT_TRUE(get<QWidget>("Lopeta")->isVisible());
    // The buttons of the career's activities are shown; the cup's waits for a season won.
    for (const char* shown :
         {"Command22", "Command1", "Command2", "Command3", "Command26", "Command4", "Command7",
          "Command12", "Command29", "Command19", "command", "Command23", "Command5"}) {
        EXPECT_TRUE(get<QWidget>(shown)->isVisible()) << shown;
    }
    EXPECT_TRUE(get<QWidget>("Visa")->isVisible());
    EXPECT_EQ(get<QWidget>("Visa")->toolTip(), "Vieraile koronkiskurilla");
    // The fixture leaves cupButtonShown unset, so the cup button stays hidden while the thirteen
    // buttons above are shown.
    EXPECT_FALSE(get<QWidget>("Cuppi")->isVisible());
    // The shown buttons keep the column's order, evenly spaced without gaps.
    std::vector<int> tops;
    // Every tool tip is checked, the hidden cup button's included, but only visible buttons add
    // their top edge.
    for (const auto& [name, tooltip] : kMenuColumn) {
        QWidget* button = get<QWidget>(name);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(tooltip)) << name;
        if (button->isVisible()) {
            tops.push_back(button->y());
        }
    }
    // At least three tops are needed: the first gap sets the spacing that each later gap is
    // measured against.
    ASSERT_GE(tops.size(), 3u);
    // For tops 10, 40 and 70 the first gap is 30; the gap at index 2 is also 30 and passes, while
    // 69 or 71 would still pass within the allowed 1 pixel. The strictly-greater check keeps the
    // order top to bottom.
    for (std::size_t i = 2; i < tops.size(); ++i) {
        EXPECT_GT(tops[i - 1], tops[i - 2]);
        EXPECT_NEAR(tops[i] - tops[i - 1], tops[1] - tops[0], 1) << i;
    }
}

// Opening the status panel first builds it, so HPp can be found; the state is then changed behind
// the widgets' back.
TEST_F(HubScreenTest, RefreshFollowsTheCareer) {
    get<ui::PictureButton>("Command7")->click();
    state.money = -35;
    state.calendar.advanceWeeks(2);
    state.car.horsePower = 123;
    // The money label is polled for up to 2000 ms, since changing the state does not repaint
    // anything by itself. Once it shows -35, the date and horsepower are read from the same
    // refresh.
    ASSERT_TRUE(waitFor([&] { return get<QLabel>("Rahatilanne")->text() == "-35"; }, 2000));
    EXPECT_EQ(get<QLabel>("Päivämäärä")->text(), "4    3    1980");
    EXPECT_EQ(get<QLineEdit>("HPp")->text(), "123");
}

TEST_F(HubScreenTest, HoverLightsTheButtonAndPlaysTheEffectOncePerEntry) {
    // The pointer starts over the bare hub, wherever an earlier test left it.
    QTest::mouseMove(hub(), QPoint(400, 590));
    sound.calls.clear();
    auto* command7 = get<ui::PictureButton>("Command7");
    auto* lopeta = get<ui::PictureButton>("Lopeta");
    // Two moves inside the same button make one entry, so exactly one effect is recorded.
    QTest::mouseMove(command7, QPoint(5, 5));
    QTest::mouseMove(command7, QPoint(8, 6));
    EXPECT_TRUE(command7->isHighlighted());
    EXPECT_EQ(hoverEffects(), 1);
    // On to the next button: it lights up with one effect and the first goes out.
    auto* command12 = get<ui::PictureButton>("Command12");
    QTest::mouseMove(command12, QPoint(5, 5));
    QTest::mouseMove(command12, QPoint(9, 9));
    EXPECT_TRUE(command12->isHighlighted());
    EXPECT_FALSE(command7->isHighlighted());
    EXPECT_EQ(hoverEffects(), 2);
    // Back on Command7 after Command12, it counts as a new entry and the count goes to 3.
    QTest::mouseMove(command7, QPoint(5, 5));
    EXPECT_EQ(hoverEffects(), 3);
    sound.calls.clear();
    // The quit button has its own highlight and effect; it does not reset the column, so Command7
    // stays lit.
    QTest::mouseMove(lopeta, QPoint(5, 5));
    EXPECT_TRUE(lopeta->isHighlighted());
    EXPECT_TRUE(command7->isHighlighted());  // the quit button leaves the column alone
    EXPECT_EQ(hoverEffects(), 1);
    // The bare hub clears the column and the quit button alike, so re-entering Command7 plays the
    // effect again.
    QTest::mouseMove(hub(), QPoint(400, 590));  // the bare hub
    EXPECT_FALSE(command7->isHighlighted());
    EXPECT_FALSE(lopeta->isHighlighted());
    QTest::mouseMove(command7, QPoint(5, 5));
    EXPECT_EQ(hoverEffects(), 2);
}

// The status panel and the league table each hide the other when opened, whichever one was opened
// first.
TEST_F(HubScreenTest, EachMenuPanelHidesTheOther) {
    get<ui::PictureButton>("Command7")->click();
    ASSERT_TRUE(get<QWidget>("talli2")->isVisible());
    get<ui::PictureButton>("Command12")->click();
    // Opening a panel from the menu records "play menu 1" as its last sound call.
    EXPECT_EQ(sound.calls.back(), "play menu 1");
    EXPECT_FALSE(get<QWidget>("talli2")->isVisible());
    EXPECT_TRUE(get<QWidget>("Taulukko")->isVisible());
    get<ui::PictureButton>("Command7")->click();
    EXPECT_FALSE(get<QWidget>("Taulukko")->isVisible());
    EXPECT_TRUE(get<QWidget>("talli2")->isVisible());
}

TEST_F(HubScreenTest, StatusPanelShowsTheCareer) {
    state.teamName = "Kuski & Talli";
    state.difficulty = 2;
    state.sponsorContribution = "150";
    state.cheated = true;
    state.successLog = {"Alku,Divisioona 5", "SM Divari voitto"};
    state.trophies[Trophy::smpokaali].won = true;
    // MMPokaali is marked won but must stay hidden, which shows the panel does not simply show
    // every won trophy.
    state.trophies[Trophy::MMPokaali].won = true;  // not among the ones this button brings out
    get<ui::PictureButton>("Command7")->click();
    EXPECT_EQ(sound.calls.back(), "play menu 1");
    ASSERT_TRUE(get<QWidget>("talli2")->isVisible());
    EXPECT_EQ(get<QLineEdit>("Kuski")->text(), "Kuski & Talli");
    EXPECT_EQ(get<QLineEdit>("Kuski")->toolTip(), "Sinun ja tallisi nimet");
    // Difficulty 2 is expected to show as the label "Ammattilainen".
    EXPECT_EQ(get<QLabel>("Taso")->text(), "Ammattilainen");
    EXPECT_EQ(get<QLineEdit>("Sponsori")->text(), "150");
    // No car is owned here, so the horsepower box reads 0 and the car picture below stays hidden.
    EXPECT_EQ(get<QLineEdit>("HPp")->text(), "0");
    EXPECT_TRUE(get<QLabel>("Huijari")->isVisible());
    EXPECT_EQ(get<QLabel>("Huijari")->text(), "Olet käyttänyt huijauksia!");
    EXPECT_TRUE(get<QWidget>("smpokaali")->isVisible());
    EXPECT_EQ(get<QWidget>("smpokaali")->toolTip(), "SM Voitto pokaali");
    EXPECT_FALSE(get<QWidget>("MMPokaali")->isVisible());
    EXPECT_FALSE(get<QWidget>("auto")->isVisible());
    // Two success-log entries give two rows in the list.
    EXPECT_EQ(get<QListWidget>("kirja")->count(), 2);

    // Typing into the name box writes straight through to state.teamName, one key at a time.
    QTest::keyClicks(get<QLineEdit>("Kuski"), "!");
    EXPECT_EQ(state.teamName, "Kuski & Talli!");

    // Command8 is the panel's own close button.
    get<QPushButton>("Command8")->click();
    EXPECT_FALSE(get<QWidget>("talli2")->isVisible());
}

// A car is given with its standard parts and weight, but its horsepower is left unset.
TEST_F(HubScreenTest, StatusPanelRunsThePerformanceModelForTheOwnedCar) {
    const CarModel* car = carByPicture("Picture38");
    ASSERT_NE(car, nullptr);
    state.car.ownedCar = car;
    state.car.parts = standardParts(*car);
    state.car.carWeight = car->weight;
    get<ui::PictureButton>("Command7")->click();
    // Opening the panel works the horsepower out from the car; the panel then shows the computed
    // value and the weight.
    EXPECT_GT(state.car.horsePower, 0);
    EXPECT_EQ(get<QLineEdit>("HPp")->text(), QString::number(state.car.horsePower));
    EXPECT_EQ(get<QLineEdit>("Paino")->text(), QString::number(state.car.carWeight));
    EXPECT_TRUE(get<QWidget>("auto")->isVisible());
    EXPECT_TRUE(get<ui::PictureBox>("auto")->hasPicture());
}

TEST_F(HubScreenTest, TrophyShelfLabelTellsHowToWin) {
    get<ui::PictureButton>("Command7")->click();
    auto* label8 = get<QLabel>("Label8");
    EXPECT_EQ(label8->text(), "Voittopokaalit Hyllyssä");
    // Clicking the shelf label shows exactly one message through the dialogs double.
    QTest::mouseClick(label8, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Kun kaikki 9 pokaalia on voitettu pääsee pelin läpi.");
}

// No answer is queued here; the test relies on the recording dialogs treating that as a refusal.
TEST_F(HubScreenTest, QuitAnsweredNoChangesNothing) {
    QSignalSpy quit(shell, &Shell::quitConfirmed);
    sound.calls.clear();
    get<ui::PictureButton>("Lopeta")->click();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Menetät kaiken, oletko täysin varma?");
    EXPECT_EQ(dialogs.questions[0].title, "Sulje Vimmari");
    EXPECT_EQ(quit.count(), 0);
    // A refusal leaves the audio untouched and the hub on screen, and quitConfirmed is not
    // emitted.
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_TRUE(hub()->isVisible());
}

TEST_F(HubScreenTest, QuitAnsweredYesShutsTheAudioDownAndEnds) {
    QSignalSpy quit(shell, &Shell::quitConfirmed);
    // A queued Yes makes the confirmation go through.
    dialogs.answers.push_back(Answer::Yes);
    sound.calls.clear();
    get<ui::PictureButton>("Lopeta")->click();
    EXPECT_EQ(quit.count(), 1);
    ASSERT_FALSE(sound.calls.empty());
    // The music module is stopped and the audio shut down first, and releasing effect 11 comes
    // last, as in the settings-driven cases of the logic tests.
    EXPECT_EQ(sound.calls[0], "stop module");
    EXPECT_EQ(sound.calls[1], "shutdown");
    EXPECT_EQ(sound.calls.back(), "free race 11");
}

}  // namespace
}  // namespace vimmari
