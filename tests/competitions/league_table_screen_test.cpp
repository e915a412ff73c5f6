/*
 * Drives the league table screen over a career state filled in by the fixture. The tests find its
 * labels and line edits by object name, click its buttons, and check the money, sounds, dialogs
 * and navigator calls that follow. The fixture fills both leagues before the screen is built and
 * calls showTable before show, so every test starts from a filled table. Tests that change the
 * state call showTable again to see the screen follow it.
 */
#include "competitions/league_table_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "cars/catalogue.h"
#include "support/screen_fixture.h"
#include "ui/picture_widgets.h"

namespace vimmari {
namespace {

class LeagueTableScreenTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    // The player's 3 points tie with two rivals, and one rival name starts with a lower-case
    // letter, so the expected order shows whether ties sort by text without regard to case.
    LeagueTableScreenTest() {
        state.teamName = "Vimmarit";
        state.league.division = "3";
        state.league.divisionRacesLeft = 4;
        state.league.divisionPoints = 3;
        state.league.divisionRivalPoints = {1, 4, 0, 3, 2, 6, 3, 0, 1};
        state.league.divisionRivalNames = {"A.Aho - Saab",  "B.Berg - Opel",  "C.Cedar - Fiat",
                                           "D.Dahl - Audi", "E.Eno - Lada",   "F.Fors - Ford",
                                           "x.Xylo - VW",   "H.Holm - Mazda", "I.Ilo - Volvo"};
        // The division rival's 233 and 6.3 are the numbers the rival information message must
        // show. The series rival has no car, so its picture box stays empty.
        state.league.nextDivisionRival = NextRival{carByPicture("Picture21"), 233, 6.3};
        state.series.seriesDivision = "0";
        state.series.seriesRacesLeft = 10;
        state.series.seriesRivalNames = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"};
        state.series.nextSeriesRival = NextRival{nullptr, 55, 3.5};
        screen = std::make_unique<LeagueTableScreen>(services);
        // Dividing kTwips by the pixel scale gives the screen its size in pixels.
        screen->resize(LeagueTableScreen::kTwips / ui::kTwipsPerPixel);
        screen->showTable();
        screen->show();
    }

    // Looks up a child widget by object name and records a failure naming it when it is absent, in
    // which case the returned pointer is null.
    template <class W>
    W* get(const char* name) {
        W* w = find<W>(screen.get(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Reads the ten labels prefix1 to prefix10, top row first.
    QStringList column(const char* prefix) {
        QStringList texts;
        for (int i = 1; i <= 10; ++i) {
            texts << get<QLabel>((std::string(prefix) + std::to_string(i)).c_str())->text();
        }
        return texts;
    }

    // Keeps only the texts of labels whose "player" property is true, so a test can check that
    // exactly the player's row is lit.
    QStringList highlighted(const char* prefix) {
        QStringList texts;
        for (int i = 1; i <= 10; ++i) {
            auto* label = get<QLabel>((std::string(prefix) + std::to_string(i)).c_str());
            if (label->property("player").toBool()) {
                texts << label->text();
            }
        }
        return texts;
    }

    // Counts the button sound, which each click on the screen's buttons plays in these tests,
    // whether the action is refused or not.
    int buttonEffects() const {
        return static_cast<int>(std::count(sound.calls.begin(), sound.calls.end(), "play menu 1"));
    }

    std::unique_ptr<LeagueTableScreen> screen;
};

TEST_F(LeagueTableScreenTest, ShowsBothLeaguesWithThePlayersLineLit) {
    EXPECT_EQ(get<QLineEdit>("divisioona")->text(), "3");
    EXPECT_EQ(get<QLineEdit>("divisioona")->toolTip(), "Mihin divisioonaan taulukko kuuluu");
    EXPECT_EQ(get<QLineEdit>("aika")->text(), "4");
    EXPECT_EQ(get<QLineEdit>("aika")->toolTip(), "Kuinka monta ajoa on vielä tällä kaudella");
    EXPECT_EQ(get<QLineEdit>("divisioonat")->text(), "0");
    EXPECT_EQ(get<QLineEdit>("aikat")->text(), "10");

    // Worked order: 6 and 4 come first. The three 3-point entries "x.Xylo", "Vimmarit" and
    // "D.Dahl" then sort descending by text without case (x, then v, then d), followed by the 2,
    // the two 1s and the two 0s in the same way.
    EXPECT_EQ(
        column("Paikka"),
        (QStringList{"6 - F.Fors - Ford", "4 - B.Berg - Opel", "3 - x.Xylo - VW", "3 - Vimmarit",
                     "3 - D.Dahl - Audi", "2 - E.Eno - Lada", "1 - I.Ilo - Volvo",
                     "1 - A.Aho - Saab", "0 - H.Holm - Mazda", "0 - C.Cedar - Fiat"}));
    EXPECT_EQ(highlighted("Paikka"), QStringList{"3 - Vimmarit"});
    // No series points are set, so all ten entries are 0 and sort by text alone, descending: the
    // player's name first, then S9 down to S1.
    EXPECT_EQ(column("Taikka"), (QStringList{"0 - Vimmarit", "0 - S9", "0 - S8", "0 - S7", "0 - S6",
                                             "0 - S5", "0 - S4", "0 - S3", "0 - S2", "0 - S1"}));
    EXPECT_EQ(highlighted("Taikka"), QStringList{"0 - Vimmarit"});

    EXPECT_TRUE(get<ui::PictureBox>("vastus")->hasPicture());
    EXPECT_FALSE(get<ui::PictureBox>("Vastus2")->hasPicture());
    EXPECT_EQ(get<QPushButton>("Command16")->text(), "Tiedot 50");
    EXPECT_EQ(get<QPushButton>("Sabo")->text(), "Sabotoi 300");
    EXPECT_EQ(get<QPushButton>("Command13")->text(), "Sulje");
    EXPECT_TRUE(get<QPushButton>("Sabo")->isEnabled());
    QStringList captions;
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        captions << label->text();
    }
    EXPECT_TRUE(captions.contains("Divisioona                 Ajoja"));
    EXPECT_TRUE(captions.contains("1000m sarja              ajoja"));
    EXPECT_TRUE(captions.contains("Seuraava vastus"));
}

// After the state changes, a second showTable must redraw both tables, the races left, the rival
// pictures and the sabotage button.
TEST_F(LeagueTableScreenTest, ShowingAgainFollowsTheCareer) {
    state.league.divisionPoints = 7;
    state.series.seriesPoints = 1;
    state.series.seriesRacesLeft = 9;
    state.league.nextDivisionRival.car = nullptr;
    state.series.nextSeriesRival.car = carByPicture("Picture2");
    state.sabotageButtonEnabled = false;
    screen->showTable();
    // With 7 points the player now leads the division, above F.Fors on 6.
    EXPECT_EQ(get<QLabel>("Paikka1")->text(), "7 - Vimmarit");
    EXPECT_EQ(highlighted("Paikka"), QStringList{"7 - Vimmarit"});
    EXPECT_EQ(highlighted("Taikka"), QStringList{"1 - Vimmarit"});
    EXPECT_EQ(get<QLineEdit>("aikat")->text(), "9");
    EXPECT_FALSE(get<ui::PictureBox>("vastus")->hasPicture());
    EXPECT_TRUE(get<ui::PictureBox>("Vastus2")->hasPicture());
    EXPECT_FALSE(get<QPushButton>("Sabo")->isEnabled());
}

TEST_F(LeagueTableScreenTest, RivalInformationIsSoldForFifty) {
    // The expected message is built with the first character of the system decimal point, so the
    // test holds in any locale.
    const QString point = QLocale::system().decimalPoint();
    state.money = 99;
    // The 99 covers the 50 fee. Money drops to 49, one navigator change is made, and the message
    // shows both rivals' horsepower and gear ratios.
    get<QPushButton>("Command16")->click();
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_EQ(state.money, 49);
    EXPECT_EQ(navigator.changes, 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(QString::fromStdString(dialogs.messages[0]),
              "Lyhyen matkan auton : hevosvoimat :233 - välityssuhde :6" + point.left(1) +
                  "3                Pitkänmatkan auton : 55 - välityssuhde :3" + point.left(1) +
                  "5");

    // With 49 left the second click is refused: money and navigator changes stay as they were, yet
    // the sound still plays.
    get<QPushButton>("Command16")->click();
    EXPECT_EQ(buttonEffects(), 2);
    EXPECT_EQ(state.money, 49);
    EXPECT_EQ(navigator.changes, 1);
    EXPECT_EQ(dialogs.messages.back(), "Ei ole varaa..");
}

// Three attempts. Below 300 the purchase is refused without a question. With 500, the terms are
// asked and No leaves everything unchanged. Yes takes 300, marks the sabotage pending, disables
// the button and makes one navigator change.
TEST_F(LeagueTableScreenTest, SabotageIsRefusedDeclinedAndBoughtWithTheButtonOff) {
    auto* sabo = get<QPushButton>("Sabo");
    state.money = 299;
    sabo->click();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Ei sinulla ole varaa"});
    EXPECT_TRUE(dialogs.questions.empty());

    state.money = 500;
    dialogs.answers = {Answer::No};
    sabo->click();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text,
              "Seuraavan vastustajan sabotointi maksaa 300. Kiinnijäämisestä ja "
              "epäonnistumisesta on omat riskinsä.");
    EXPECT_EQ(dialogs.questions[0].title, "Sabotoinnin ehdot");
    EXPECT_EQ(state.money, 500);
    EXPECT_TRUE(sabo->isEnabled());
    EXPECT_EQ(navigator.changes, 0);

    dialogs.answers = {Answer::Yes};
    sabo->click();
    EXPECT_EQ(state.money, 200);
    EXPECT_TRUE(state.sabotagePending);
    EXPECT_FALSE(sabo->isEnabled());
    EXPECT_EQ(navigator.changes, 1);
    EXPECT_EQ(buttonEffects(), 3);
}

// Close plays the sound and asks the navigator to close this screen's id.
TEST_F(LeagueTableScreenTest, CloseClosesThePanel) {
    get<QPushButton>("Command13")->click();
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_EQ(navigator.closed, std::vector<ScreenId>{ScreenId::leagueTable});
}

}  // namespace
}  // namespace vimmari
