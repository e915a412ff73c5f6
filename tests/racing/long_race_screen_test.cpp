/*
 * Drives the long-race screen through the whole window: a career is started from the start screen,
 * a car is optionally bought in the shop, and the race is entered from the hub. After that the
 * tests call the screen's light and run ticks themselves, send key events to the road, and read
 * the result panel, hub, league table, magazine and painted images. Every call that may draw goes
 * through scripted(), which queues that call's own draws and drains whatever is left, so one
 * call's leftovers never reach the next. Most tests follow the order startCareer, enterRace,
 * lightTicks, a Space press, then run ticks.
 */
#include "racing/long_race_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "competitions/league_table_screen.h"
#include "racing/long_race.h"
#include "racing/long_race_result_screen.h"
#include "racing/long_race_scene_screen.h"
#include "racing/series_rivals.h"
#include "racing/strip_result_screen.h"
#include "support/shell_fixture.h"
#include "ui/display_text.h"

namespace vimmari {
namespace {

// A draw that takes no branch of the long race: no breakdown, no sticker, no false-start news.
constexpr double kQuiet = 0.9;

// The whole window with a career that owns a Fiat Uno, on the hub. Once a race is on, the tests
// deliver the timers' ticks themselves and never run the event loop, so every draw is scripted.
class LongRaceScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    // Finds the child of type W with this object name under root. If there is none it adds a
    // non-fatal failure naming it and returns the pointer as found.
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The long-race screen as the shell holds it; the result panel and every figure below are
    // reached through it.
    LongRaceScreen* pitka() { return shell->screen<LongRaceScreen>(ScreenId::longRace); }
    LongRaceResultScreen* tulos() { return pitka()->result(); }
    QString figure(const char* name) { return in<QLineEdit>(tulos(), name)->text(); }

    // With music off in both the state and the start screen's checkbox, types a name, clicks start
    // and waits for the hub. A fatal assertion here ends only this helper, not the calling test.
    void startCareer(bool buyCar) {
        state.sound.music = false;
        in<QCheckBox>(alku(), "Musiikit")->setChecked(false);
        in<QLineEdit>(alku(), "Nimi")->setText("Kaahari");
        in<QPushButton>(alku(), "Command1")->click();
        ASSERT_TRUE(waitFor([&] { return hub()->isVisible(); }));
        // Buying hovers and then clicks the shop's first picture before the buy button, and the
        // test stops unless a car is owned afterwards.
        if (buyCar) {
            in<QAbstractButton>(hub(), "Command1")->click();
            auto* uno = in<ui::PictureBox>(shop(), "Picture1");
            uno->hovered();
            uno->clicked();
            in<QPushButton>(shop(), "Command6")->click();
            ASSERT_NE(state.car.ownedCar, nullptr);
        }
        // Cleared so that a test's dialog checks see only the messages its own actions raised.
        dialogs.messages.clear();
    }

    // Runs one call with the given draws first and quiet ones after; what the call did not use is
    // dropped, so the next call starts from its own script.
    template <class F>
    void scripted(F&& call, std::initializer_list<double> first = {}) {
        for (double r : first) {
            random.push(r);
        }
        // Forty quiet draws cover whatever the call draws beyond the given ones; with kQuiet each
        // of them takes no branch.
        for (int i = 0; i < 40; ++i) {
            random.push(kQuiet);
        }
        call();
        // Drains the unused draws so the next scripted call starts from an empty queue.
        while (random.remaining() > 0) {
            random.next();
        }
    }
    void enterRace() {
        // The first draw is the same rFor(1, 1, 2) that LongRaceFixture uses when it enters a
        // race.
        scripted([&] { in<QAbstractButton>(hub(), "Command23")->click(); },
                 {testing::ScriptedRandom::rFor(1, 1, 2)});
    }
    void lightTicks(int n) {
        for (int i = 0; i < n; ++i) {
            pitka()->lightTick();
        }
    }
    // The press carries no text and is marked as autorepeat only when asked. It goes straight to
    // the road widget, whatever has focus.
    void key(Qt::Key k, bool repeat = false) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(), repeat);
        scripted([&] { QApplication::sendEvent(pitka()->road(), &press); });
    }
    // Each tick gets a fresh script. The 20000 cap stops the loop even if the result never shows,
    // and the count is returned for the caller to check.
    int runToResult() {
        int ticks = 0;
        while (!state.longRace.resultShown && ticks < 20000) {
            scripted([&] { pitka()->runTick(); });
            ++ticks;
        }
        return ticks;
    }
    QImage grab() { return pitka()->grab().toImage(); }
    // Converts twip coordinates to pixels by dividing by kTwipsPerPixel and truncating toward
    // zero.
    static QColor at(const QImage& image, double left, double top) {
        return image.pixelColor(static_cast<int>(left / ui::kTwipsPerPixel),
                                static_cast<int>(top / ui::kTwipsPerPixel));
    }
};

TEST_F(LongRaceScreenTest, ARaceFromTheHubRunsToItsResultAndTheSeriesMovesOn) {
    startCareer(true);
    // Taken before entering, so the calendar checks below can show that entering moved it on two
    // weeks.
    const Calendar before = state.calendar;
    ASSERT_TRUE(in<QAbstractButton>(hub(), "Command23")->isVisible());
    EXPECT_EQ(in<QAbstractButton>(hub(), "Command23")->toolTip(), "Pitkän matkan kilpailu");
    enterRace();
    ASSERT_TRUE(pitka()->isVisible());
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_EQ(pitka()->objectName(), "pitkä");
    EXPECT_EQ(titles->last().at(0).toString(), "Pitkän matkan kilpailu");
    EXPECT_EQ(pitka()->road()->objectName(), "tie");
    EXPECT_EQ(surface.focusWidget(), pitka()->road());
    EXPECT_TRUE(pitka()->lightTimer()->isActive());
    // The lights run on a 710 ms precise timer until they are done.
    EXPECT_EQ(pitka()->lightTimer()->interval(), 710);
    EXPECT_EQ(pitka()->lightTimer()->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(pitka()->runTimer()->isActive());
    EXPECT_EQ(in<QLabel>(pitka(), "matka")->text(), "1000");
    EXPECT_EQ(in<QLabel>(pitka(), "hp")->text(), QString::number(state.car.horsePower));
    EXPECT_EQ(in<QLabel>(pitka(), "hp2")->text(), "55");  // the new career's first opponent
    EXPECT_EQ(in<QLabel>(pitka(), "vauhti1")->text(), "0");
    Calendar expected = before;
    expected.advanceWeeks(2);
    EXPECT_EQ(state.calendar.week, expected.week);
    EXPECT_EQ(state.calendar.month, expected.month);

    // Four light ticks turn the first lamp green and drop the light interval to 11, the value
    // roadPace is then fed with.
    lightTicks(4);
    EXPECT_EQ(state.longRace.lamps[0], Lamp::vihree);
    EXPECT_EQ(pitka()->lightTimer()->interval(), 11);
    key(Qt::Key_Space);
    EXPECT_FALSE(pitka()->lightTimer()->isActive());
    ASSERT_TRUE(pitka()->runTimer()->isActive());
    // 44 is the run timer's interval before any tick has set it from the speed.
    EXPECT_EQ(pitka()->runTimer()->interval(), 44);
    scripted([&] { pitka()->runTick(); });
    EXPECT_EQ(pitka()->runTimer()->interval(), 34);  // below 100: Int(3.1 x 11)

    // More than 100 ticks shows the race actually ran on rather than ending at once.
    ASSERT_GT(runToResult(), 100);
    EXPECT_FALSE(pitka()->runTimer()->isActive());
    ASSERT_TRUE(tulos()->isVisible());
    EXPECT_EQ(surface.focusWidget(), tulos()->closeButton());
    EXPECT_EQ(tulos()->closeButton()->text(), "Sulje");
    const LongRace& r = state.longRace;
    const QString caption = in<QLabel>(tulos(), "Voittaja")->text();
    // The outcome depends on the race itself, so both branches are checked; a win here pays 200.
    if (r.prize > 0) {
        EXPECT_EQ(caption, "Voittaja : Kaahari");
        EXPECT_EQ(figure("palkinto"), "200");
    } else {
        EXPECT_EQ(caption, "Hävisit kilpailun!");
        EXPECT_EQ(figure("palkinto"), "0");
    }
    EXPECT_EQ(state.racesWon + state.racesLost, 1);
    EXPECT_EQ(figure("Loppuaika"), QString::number(r.loppuaika));
    EXPECT_EQ(figure("Huippunopeus"), QString::number(r.huippunopeus));
    // On a first race the records simply take this race's own time and top speed.
    EXPECT_EQ(figure("Ennätysaika"), figure("Loppuaika"));
    EXPECT_EQ(figure("Ennätysnopeus"), figure("Huippunopeus"));
    EXPECT_EQ(in<QLabel>(pitka(), "matka")->text(), "0");
    EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, 9);
    const int money = state.money;

    // Closing the result draws. Nine quiet draws come first, and the tenth, rFor(7, 1, 9), makes
    // Picture7 the next rival.
    scripted([&] { tulos()->closeButton()->click(); },
             {kQuiet, kQuiet, kQuiet, kQuiet, kQuiet, kQuiet, kQuiet, kQuiet, kQuiet,
              testing::ScriptedRandom::rFor(7, 1, 9)});
    EXPECT_FALSE(pitka()->isVisible());
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), QString::number(money));
    // The series moved on: every rival gained a point, and the next opponent is rival 7 of "4".
    EXPECT_EQ(state.series.seriesRivalPoints, (std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(state.series.nextSeriesRival.car, carByPicture("Picture7"));

    // The league table shows it, with the series' races left.
    in<QAbstractButton>(hub(), "Command12")->click();
    auto* table = shell->screen<LeagueTableScreen>(ScreenId::leagueTable);
    ASSERT_TRUE(table->isVisible());
    // The league table's race count matches seriesRacesLeft after the race.
    EXPECT_EQ(in<QLineEdit>(table, "aikat")->text(), "9");
    const auto* vastus2 = in<ui::PictureBox>(table, "Vastus2");
    EXPECT_EQ(vastus2->picture().cacheKey(),
              pictures.get(ui::carPictureFile(*carByPicture("Picture7"))).cacheKey());
}

// Entering without a car only raises the message: the hub stays up and the lights never start.
TEST_F(LongRaceScreenTest, WithoutACarTheHubStaysWithTheReason) {
    startCareer(false);
    scripted([&] { in<QAbstractButton>(hub(), "Command23")->click(); });
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Sinulla ei ole autoa..."});
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_FALSE(pitka()->isVisible());
    EXPECT_FALSE(pitka()->lightTimer()->isActive());
}

// Each press moves the player 3 and sets steer to plus or minus the rate. Right then Left twice
// gives +3 - 3 - 3 = -3 from the start, so the held (autorepeat) press steers as well.
TEST_F(LongRaceScreenTest, TheArrowsSteerAndAHeldArrowKeepsSteering) {
    startCareer(true);
    enterRace();
    const int rate = state.longRace.steerRate;
    ASSERT_GT(rate, 0);
    key(Qt::Key_Right);
    EXPECT_EQ(state.longRace.player.left, kLongPlayerStartLeft + 3);
    EXPECT_EQ(state.longRace.steer, rate);
    key(Qt::Key_Left);
    key(Qt::Key_Left, true);
    EXPECT_EQ(state.longRace.player.left, kLongPlayerStartLeft - 3);
    EXPECT_EQ(state.longRace.steer, -rate);
}

TEST_F(LongRaceScreenTest, ABreakdownOffersTheAbortWhichLeavesTimeAndSpeedUnknown) {
    startCareer(true);
    enterRace();
    lightTicks(4);
    key(Qt::Key_Space);
    scripted([&] { pitka()->runTick(); });
    auto* keskeyta = in<QPushButton>(pitka(), "Keskeytä");
    // After one ordinary tick nothing has broken, so the abort button is still hidden.
    EXPECT_FALSE(keskeyta->isVisible());
    // With these two draws the tick breaks part 2, whose problem text is checked in the list
    // below, and the abort button appears.
    scripted([&] { pitka()->runTick(); }, {0.0, testing::ScriptedRandom::rFor(2, 1, 7)});
    ASSERT_TRUE(keskeyta->isVisible());
    keskeyta->click();
    EXPECT_FALSE(pitka()->runTimer()->isActive());
    ASSERT_TRUE(tulos()->isVisible());
    EXPECT_FALSE(keskeyta->isVisible());
    EXPECT_EQ(in<QLabel>(tulos(), "Voittaja")->text(), "Keskeytit kilpailun");
    // An aborted race shows "?" for time and top speed and pays nothing, while the record fields
    // still show figures.
    EXPECT_EQ(figure("Loppuaika"), "?");
    EXPECT_EQ(figure("Huippunopeus"), "?");
    EXPECT_EQ(figure("palkinto"), "0");
    EXPECT_EQ(figure("Ennätysaika"), "400");
    EXPECT_EQ(figure("Ennätysnopeus"), "0");
    auto* rikki = in<QListWidget>(tulos(), "Rikki");
    ASSERT_EQ(rikki->count(), 1);
    EXPECT_EQ(rikki->item(0)->text(), "Kierrätit kantesi");
}

// Space after only two light ticks is a false start. The scripted rFor(1, 1, 5) draw lets the
// article reach the magazine, and the article is emptied from the state once shown.
TEST_F(LongRaceScreenTest, AFalseStartMayReachTheMagazine) {
    startCareer(true);
    enterRace();
    lightTicks(2);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    scripted([&] { QApplication::sendEvent(pitka()->road(), &press); },
             {testing::ScriptedRandom::rFor(1, 1, 5)});
    ASSERT_TRUE(tulos()->isVisible());
    EXPECT_EQ(in<QLabel>(tulos(), "Voittaja")->text(), "Varaslähtö!");
    ASSERT_TRUE(magazine()->isVisible());
    EXPECT_TRUE(find<QPlainTextEdit>(magazine(), "Text1")
                    ->toPlainText()
                    .startsWith("Aivan käsittämätöntä sanoo pitkänmatkan kisan katsojat."));
    EXPECT_TRUE(state.longRace.pressArticle.empty());
}

TEST_F(LongRaceScreenTest, TheResultPanelPrintsEveryLabelLetterForLetter) {
    std::vector<QString> texts;
    // The panel is read without any race, so the labels are fixed texts; the spacing inside them
    // is compared exactly.
    for (const QLabel* l : tulos()->findChildren<QLabel*>()) {
        texts.push_back(l->text());
    }
    for (const char* label :
         {"Kilpailun lopputulos", "Pitkänkisan aika:          sek",
          "Palkintosumma :", "Reaktio aika  :         sek", "Huippunopeus :          km/h",
          "Ennätys aika :           sek", "Ennätysnopeus:        km/h", "Ongelmat:"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(label)), texts.end())
            << label;
    }
    EXPECT_EQ(tulos()->closeButton()->objectName(), "Command1");
}

// A held arrow's repeats and any other key leave the result where it is; a fresh Return, Enter or
// Space closes it.
TEST_F(LongRaceScreenTest, TheResultClosesFromTheKeyboardWhateverCameBefore) {
    startCareer(true);
    for (Qt::Key closing : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Each closing key gets its own race, entered again from the hub that the previous close
        // returned to.
        enterRace();
        ASSERT_TRUE(pitka()->isVisible());
        lightTicks(2);
        key(Qt::Key_Space);  // a false start ends the race at once
        ASSERT_TRUE(tulos()->isVisible());
        // The key that ended the race is let go, and the result's first moments pass.
        QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
        // Keys go to whatever has focus, which the result gives to its close button. The wait lets
        // the panel's kDeafMs pass before the ignored keys arrive.
        QApplication::sendEvent(QApplication::focusWidget(), &spaceUp);
        QTest::qWait(ui::ResultPanel::kDeafMs);
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab}) {
            // Only Right is sent as an autorepeat; the other keys are fresh presses that still
            // must not close the result.
            QKeyEvent repeat(QEvent::KeyPress, k, Qt::NoModifier, QString(), k == Qt::Key_Right);
            QApplication::sendEvent(QApplication::focusWidget(), &repeat);
            QKeyEvent letGo(QEvent::KeyRelease, k, Qt::NoModifier, QString(), k == Qt::Key_Right);
            QApplication::sendEvent(QApplication::focusWidget(), &letGo);
        }
        QKeyEvent repeatedSpace(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeatedSpace);
        ASSERT_TRUE(tulos()->isVisible()) << "a held key closed the result";
        EXPECT_EQ(QApplication::focusWidget(), tulos()->closeButton());
        QKeyEvent press(QEvent::KeyPress, closing, Qt::NoModifier);
        scripted([&] { QApplication::sendEvent(QApplication::focusWidget(), &press); });
        QKeyEvent closingUp(QEvent::KeyRelease, closing, Qt::NoModifier);
        // After the close, focus may have moved elsewhere or be gone, so the release goes only to
        // a widget that exists.
        if (QWidget* focus = QApplication::focusWidget()) {
            QApplication::sendEvent(focus, &closingUp);
        }
        EXPECT_FALSE(pitka()->isVisible()) << closing;
        EXPECT_TRUE(hub()->isVisible()) << closing;
    }
}

// The winner's caption with the longest team name fits the result panel at every size.
TEST_F(LongRaceScreenTest, TheLongestWinnerCaptionShowsWhole) {
    // A name of the maximum length in a wide letter is the hardest caption to fit.
    state.teamName = std::string(kTeamNameMaxLength, 'W');
    state.longRace.caption = "Voittaja : " + state.teamName;
    for (QSize window : {QSize(800, 600), QSize(1280, 960), QSize(1440, 1080)}) {
        surface.resize(window);
        // showResult refills the panel from the state at each size before the caption's text width
        // is measured against its content rectangle.
        tulos()->showResult();
        tulos()->show();
        auto* caption = in<QLabel>(tulos(), "Voittaja");
        EXPECT_EQ(caption->text().toStdString(), state.longRace.caption);
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()),
                  caption->contentsRect().width())
            << window.width();
    }
}

// The board's face shows the ad's background, and the bodies stand where their boxes say.
TEST_F(LongRaceScreenTest, TheBoardAndTheBodiesArePaintedWhereTheRaceHasThem) {
    startCareer(true);
    enterRace();
    LongRace& r = state.longRace;
    r.boardAd = 7;  // "Esso", white on red
    r.boardTop = 3000;
    const QImage esso = grab();
    // A point of the face near its left edge, clear of the text.
    const QColor face = at(esso, kBoardTwips.left() + 200, 3000 + 300);
    EXPECT_GT(face.red(), 200) << face.name().toStdString();
    EXPECT_LT(face.green(), 60) << face.name().toStdString();
    r.boardAd = 9;  // "Finnair", white on blue
    const QColor blue = at(grab(), kBoardTwips.left() + 200, 3000 + 300);
    EXPECT_GT(blue.blue(), 200) << blue.name().toStdString();

    // The centre of the player's body across: the lanes' left edge plus the player's left plus
    // half the body width.
    const double centreX = kLanesLeft + r.player.left + kLongBodyWidth / 2.0;
    const QImage high = grab();
    r.player.top = 5000;
    const QImage low = grab();
    // Moving the body from 360 to 5000 changes the pixel at both spots, so it is drawn where its
    // box says, and only there.
    EXPECT_NE(at(high, centreX, 360 + 400), at(low, centreX, 360 + 400));
    EXPECT_NE(at(high, centreX, 5000 + 400), at(low, centreX, 5000 + 400));
}

// The road's frames and the landscape are kept scaled by the scene alone: their files are not kept
// read beside them, and each frame still paints the road.
TEST_F(LongRaceScreenTest, TheRoadsFramesAreKeptOnlyAtTheRoadsSize) {
    startCareer(true);
    enterRace();
    LongRace& r = state.longRace;
    std::vector<QImage> frames;
    // All nine frames are painted. None of their files, nor the landscape's, is kept loaded in the
    // picture cache afterwards.
    for (int frame = 1; frame <= 9; ++frame) {
        r.frame = frame;
        frames.push_back(grab());
        EXPECT_FALSE(pictures.isLoaded("kuvat/pitkä/t" + std::to_string(frame) + ".jpg")) << frame;
    }
    EXPECT_FALSE(pictures.isLoaded("kuvat/pitkä/maisema.jpg"));
    EXPECT_NE(frames[0], frames[1]);
    // Painted again from what the scene kept, the same.
    r.frame = 1;
    // Frame 1 painted again from what the scene kept matches its first grab exactly.
    EXPECT_EQ(grab(), frames[0]);
}

TEST_F(LongRaceScreenTest, TheResultShowsTheClassScreensPictureBehindItsFigures) {
    // Both result panels, the long race's and the strip race's, use the class-races screen's
    // background image.
    const QImage classPicture = shell->screen(ScreenId::classRaces)->background().toImage();
    ASSERT_FALSE(classPicture.isNull());
    EXPECT_EQ(tulos()->background().toImage(), classPicture);
    EXPECT_EQ(strip()->result()->background().toImage(), classPicture);
}

}  // namespace
}  // namespace vimmari
