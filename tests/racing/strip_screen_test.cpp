#include "racing/strip_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "career/hub_screen.h"
#include "career/new_game_screen.h"
#include "cars/car_shop_screen.h"
#include "cars/catalogue.h"
#include "history/run_history.h"
#include "racing/long_race_result_screen.h"
#include "racing/long_race_screen.h"
#include "racing/race_entry.h"
#include "racing/strip_race.h"
#include "racing/strip_result_screen.h"
#include "racing/time_slip.h"
#include "racing/time_slip_screen.h"
#include "support/shell_fixture.h"
#include "tuning/magazine_screen.h"

namespace vimmari {
namespace {

// A draw that takes no branch of the strip: no launch or jump of the opponent, no breakdown, the
// highest top-speed spread and, with oil on the strip, the winner's press article.
constexpr double kQuiet = 0.9;

// The whole window with a career that owns a Fiat Uno, on the hub. Once a race is on, the tests
// deliver the timers' ticks themselves and never run the event loop, so every random draw is
// scripted.
class StripScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    StripScreen* tie() { return strip(); }
    StripResultScreen* tulos() { return tie()->result(); }
    QString figure(const char* name) { return in<QLineEdit>(tulos(), name)->text(); }

    void startCareer(bool buyCar) {
        state.sound.music = false;
        in<QCheckBox>(alku(), "Musiikit")->setChecked(false);
        in<QLineEdit>(alku(), "Nimi")->setText("Kaahari");
        in<QPushButton>(alku(), "Command1")->click();
        ASSERT_TRUE(waitFor([&] { return hub()->isVisible(); }));
        if (buyCar) {
            in<QAbstractButton>(hub(), "Command1")->click();
            auto* uno = in<ui::PictureBox>(shop(), "Picture1");
            uno->hovered();  // the shop prices the car under the mouse
            uno->clicked();
            in<QPushButton>(shop(), "Command6")->click();
            ASSERT_NE(state.car.ownedCar, nullptr);
        }
        // The race's sounds add draws of their own; the tests script the race without them.
        state.sound.effects = false;
        dialogs.messages.clear();
    }

    // Runs one call of the rules with the given draws first and quiet ones after; what the call
    // did not use is dropped, so the next call starts from its own script.
    template <class F>
    void scripted(F&& call, std::initializer_list<double> first = {}) {
        for (double r : first) {
            random.push(r);
        }
        for (int i = 0; i < 40; ++i) {
            random.push(kQuiet);
        }
        call();
        while (random.remaining() > 0) {
            random.next();
        }
    }
    void enterRace() {
        scripted([&] { in<QAbstractButton>(hub(), "Command5")->click(); });
    }
    void lightTicks(int n) {
        for (int i = 0; i < n; ++i) {
            scripted([&] { tie()->lightTick(); });
        }
    }
    void key(Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        scripted([&] { QApplication::sendEvent(tie()->road(), &press); });
    }
    // Run ticks until the result shows; gives how many it took.
    int runToResult() {
        int ticks = 0;
        while (!state.strip.resultShown && ticks < 20000) {
            scripted([&] { tie()->runTick(); });
            ++ticks;
        }
        return ticks;
    }
    QImage grab() { return tie()->grab().toImage(); }
    // The pixel at a point of the surface given in twips.
    static QColor at(const QImage& image, double left, double top) {
        return image.pixelColor(static_cast<int>(left / ui::kTwipsPerPixel),
                                static_cast<int>(top / ui::kTwipsPerPixel));
    }
};

TEST_F(StripScreenTest, ARaceFromTheHubRunsToItsResultAndBack) {
    startCareer(true);
    const Calendar before = state.calendar;
    enterRace();
    ASSERT_TRUE(tie()->isVisible());
    EXPECT_FALSE(hub()->isVisible());
    EXPECT_EQ(titles->last().at(0).toString(), "Vimmari Suora");
    EXPECT_EQ(tie()->objectName(), "tie");
    EXPECT_EQ(surface.focusWidget(), tie()->road());
    EXPECT_EQ(tie()->road()->objectName(), "katu");
    EXPECT_TRUE(tie()->lightTimer()->isActive());
    EXPECT_EQ(tie()->lightTimer()->interval(), 11);
    EXPECT_EQ(tie()->lightTimer()->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(tie()->runTimer()->isActive());

    lightTicks(60);
    EXPECT_EQ(state.strip.lamps[2], Lamp::punanen);
    // The throttle: each press raises the revs by a step.
    const int revs = state.strip.stripRevs;
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(state.strip.stripRevs, revs + 2 * state.strip.revStep);
    lightTicks(5);
    ASSERT_EQ(state.strip.lightTicks, 65);
    key(Qt::Key_Space);  // a legal launch before the green lamps
    EXPECT_FALSE(tie()->lightTimer()->isActive());
    EXPECT_TRUE(tie()->runTimer()->isActive());
    EXPECT_EQ(tie()->runTimer()->interval(), 11);
    EXPECT_FALSE(state.strip.boardShown);

    // A stock Uno launched at low revs crawls down the strip; the figures follow the ticks taken.
    ASSERT_GT(runToResult(), 10);
    EXPECT_FALSE(tie()->runTimer()->isActive());
    ASSERT_TRUE(tulos()->isVisible());
    EXPECT_EQ(in<QLabel>(tulos(), "Voittaja")->text(), "Voittaja : Kaahari");
    EXPECT_EQ(in<QLabel>(tulos(), "Label1")->text(), "Kilpailun lopputulos");
    EXPECT_EQ(surface.focusWidget(), tulos()->closeButton());
    EXPECT_EQ(tulos()->closeButton()->objectName(), "Command1");
    EXPECT_EQ(tulos()->closeButton()->text(), "Sulje");
    const QLocale locale = QLocale::system();
    EXPECT_EQ(figure("Reaktio"), locale.toString(0.65));
    EXPECT_EQ(figure("Loppuaika"), resultFigure(state.strip.elapsedTicks * 0.65 + 0.65));
    EXPECT_EQ(figure("palkinto"), "100");
    EXPECT_EQ(figure("Huippunopeus"), QString::number(state.strip.topSpeed));
    EXPECT_EQ(figure("Ennätysaika"), resultFigure(state.strip.recordTime));
    EXPECT_EQ(figure("Ennätysnopeus"), figure("Huippunopeus"));
    // The long crawl emptied the tank, which offered the abort until the line.
    auto* rikki = in<QListWidget>(tulos(), "Rikki");
    ASSERT_EQ(rikki->count(), 1);
    EXPECT_EQ(rikki->item(0)->text(), "Bensa loppui");
    EXPECT_FALSE(in<QPushButton>(tie(), "Keskeytä")->isVisible());
    EXPECT_EQ(state.money, 1100);

    scripted([&] { tulos()->closeButton()->click(); });
    EXPECT_FALSE(tie()->isVisible());
    ASSERT_TRUE(hub()->isVisible());
    EXPECT_EQ(titles->last().at(0).toString(), hub()->windowTitle());
    Calendar expected = before;
    expected.advanceWeeks(2);
    EXPECT_EQ(state.calendar.week, expected.week);
    EXPECT_EQ(state.calendar.month, expected.month);
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), "1100");
    // The league moved on: a race less this season, the point won, and the next opponent drawn
    // from division 5's table.
    EXPECT_DOUBLE_EQ(state.league.divisionRacesLeft, 9);
    EXPECT_EQ(state.league.divisionPoints, 1);
    const NextRival& next = state.league.nextDivisionRival;
    const auto& rivals = divisionRivals("5");
    EXPECT_TRUE(std::any_of(rivals.begin(), rivals.end(), [&](const DivisionRival& r) {
        return next.car == carByPicture(r.body);
    }));
}

TEST_F(StripScreenTest, AHeldThrottleRaisesTheRevsEveryTickUntilItIsLetGo) {
    startCareer(true);
    enterRace();
    lightTicks(3);
    state.strip.stripRevs = 5;
    const int step = state.strip.revStep;
    key(Qt::Key_Up);
    EXPECT_EQ(state.strip.stripRevs, 5 + step);
    // The keyboard's own repeats are left out; the ticks press the held key.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(tie()->road(), &repeat);
    EXPECT_EQ(state.strip.stripRevs, 5 + step);
    lightTicks(4);
    EXPECT_EQ(state.strip.stripRevs, 5 + 5 * step);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(tie()->road(), &release);
    lightTicks(2);
    EXPECT_EQ(state.strip.stripRevs, 5 + 3 * step);
}

TEST_F(StripScreenTest, TheResultPanelPrintsEveryLabelLetterForLetter) {
    std::vector<QString> texts;
    for (const QLabel* l : tulos()->findChildren<QLabel*>()) {
        texts.push_back(l->text());
    }
    for (const char* label :
         {"Varttimailin aika:           sek", "Palkintosumma :", "Reaktio aika  :         sek",
          "Huippunopeus :          km/h", "Ennätys aika :           sek",
          "Ennätysnopeus:        km/h", "Ongelmat:"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(label)), texts.end())
            << label;
    }
    // Each value box sits inside its label's row, over the blank run and clear of the words.
    tulos()->resize(600, 560);
    tulos()->show();
    tulos()->showResult();
    const auto* loppuaika = in<QLineEdit>(tulos(), "Loppuaika");
    const QLabel* label = nullptr;
    for (const QLabel* l : tulos()->findChildren<QLabel*>()) {
        if (l->text().startsWith("Varttimailin")) {
            label = l;
        }
    }
    ASSERT_NE(label, nullptr);
    const QFontMetrics fm(loppuaika->font());
    EXPECT_GE(loppuaika->x(), label->x() + fm.horizontalAdvance("Varttimailin aika:"));
    EXPECT_LE(loppuaika->geometry().right(),
              label->x() + fm.horizontalAdvance("Varttimailin aika:           "));
    EXPECT_EQ(loppuaika->y(), label->y());
}

TEST_F(StripScreenTest, SpaceBeforeTick65IsAFalseStart) {
    startCareer(true);
    const double racesLeft = state.league.divisionRacesLeft;
    enterRace();
    lightTicks(64);
    key(Qt::Key_Space);
    EXPECT_FALSE(tie()->lightTimer()->isActive());
    EXPECT_FALSE(tie()->runTimer()->isActive());
    ASSERT_TRUE(tulos()->isVisible());
    EXPECT_EQ(in<QLabel>(tulos(), "Voittaja")->text(), "Varaslähtö");
    EXPECT_EQ(state.league.divisionRacesLeft, racesLeft - 1);
    EXPECT_EQ(surface.focusWidget(), tulos()->closeButton());
}

TEST_F(StripScreenTest, ABreakdownOffersTheAbortWhichLeavesTimeAndSpeedUnknown) {
    startCareer(true);
    enterRace();
    lightTicks(70);
    key(Qt::Key_Space);
    scripted([&] { tie()->runTick(); });
    auto* keskeyta = in<QPushButton>(tie(), "Keskeytä");
    EXPECT_FALSE(keskeyta->isVisible());
    // B below 1 breaks the part that P names: 1 is the engine.
    scripted([&] { tie()->runTick(); }, {0.0, testing::ScriptedRandom::rFor(1, 1, 8)});
    ASSERT_TRUE(keskeyta->isVisible());
    EXPECT_EQ(keskeyta->text(), "Keskeytä");
    keskeyta->click();
    EXPECT_FALSE(tie()->runTimer()->isActive());
    ASSERT_TRUE(tulos()->isVisible());
    EXPECT_FALSE(keskeyta->isVisible());
    EXPECT_EQ(figure("Loppuaika"), "?");
    EXPECT_EQ(figure("Huippunopeus"), "?");
    EXPECT_EQ(figure("palkinto"), "0");
    // An aborted race keeps the caption it started with.
    EXPECT_EQ(in<QLabel>(tulos(), "Voittaja")->text(), "Kumpi voittaa kilpailun??");
    auto* rikki = in<QListWidget>(tulos(), "Rikki");
    ASSERT_EQ(rikki->count(), 1);
    EXPECT_EQ(rikki->item(0)->text(), "Alakerta");
}

TEST_F(StripScreenTest, OilOnTheStripSendsTheWinnersArticleToTheMagazine) {
    startCareer(true);
    enterRace();
    lightTicks(65);
    key(Qt::Key_Space);
    // O below 1: the opponent breaks down and leaves its oil on the strip.
    scripted([&] { tie()->runTick(); }, {kQuiet, kQuiet, 0.0});
    ASSERT_TRUE(state.strip.oilSpill.visible);
    runToResult();
    ASSERT_TRUE(magazine()->isVisible());
    EXPECT_TRUE(find<QPlainTextEdit>(magazine(), "Text1")
                    ->toPlainText()
                    .startsWith("Kaahari säälipistein voittoon"));
    EXPECT_TRUE(state.strip.pressArticle.empty());
    EXPECT_TRUE(tulos()->isVisible());
}

TEST_F(StripScreenTest, TheFuzzyDiceGoOutOfTheWindowOnAClick) {
    startCareer(true);
    state.accessories.fuzzyDice = true;
    enterRace();
    auto* nopat = in<ui::PictureBox>(tie(), "Nopat");
    ASSERT_TRUE(nopat->isVisible());
    EXPECT_TRUE(nopat->hasPicture());
    nopat->clicked();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{std::string(kFuzzyDiceMessage)});
    EXPECT_FALSE(nopat->isVisible());
    EXPECT_EQ(surface.focusWidget(), tie()->road());
}

TEST_F(StripScreenTest, WithoutACarTheHubStaysWithTheReason) {
    startCareer(false);
    scripted([&] { in<QAbstractButton>(hub(), "Command5")->click(); });
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Sinulla ei ole autoa..."});
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_FALSE(tie()->isVisible());
    EXPECT_FALSE(tie()->lightTimer()->isActive());
}

TEST_F(StripScreenTest, TheLightTimerTicksOnItsOwnAndTheLampsTurnRed) {
    startCareer(true);
    enterRace();
    for (int i = 0; i < 2000; ++i) {
        random.push(kQuiet);
    }
    ASSERT_TRUE(waitFor([&] { return state.strip.lightTicks >= 25; }, 3000));
    tie()->lightTimer()->stop();
    const QImage image = grab();
    // The first lamp stands 300 twips into the board, the second 1350.
    const QColor first = at(image, 600 + 300 + 450, 1200 + 300 + 450);
    const QColor second = at(image, 600 + 1350 + 450, 1200 + 300 + 450);
    EXPECT_GT(first.red(), first.green() + 80) << first.name().toStdString();
    EXPECT_LT(second.value(), 110) << second.name().toStdString();
}

TEST_F(StripScreenTest, TheBodiesArePaintedWhereTheirBoxesSay) {
    startCareer(true);
    enterRace();
    lightTicks(30);
    const auto bodyCentre = [](const Box& b) {
        return QPointF(4800 + b.left + kBodyWidth / 2, b.top + kBodyHeight / 2);
    };
    state.strip.player.top = 3000;
    const QPointF high = bodyCentre(state.strip.player);
    const QImage before = grab();
    state.strip.player.top = 6000;
    const QPointF low = bodyCentre(state.strip.player);
    const QImage after = grab();
    EXPECT_NE(at(before, high.x(), high.y()), at(after, high.x(), high.y()));
    EXPECT_NE(at(before, low.x(), low.y()), at(after, low.x(), low.y()));
    // Nothing of the body is left outside its box: just above the box is road in both.
    EXPECT_EQ(at(before, high.x(), 3000 - 60), at(after, high.x(), 3000 - 60));
}

}  // namespace
}  // namespace vimmari

namespace vimmari {
namespace {

// After a race in which the throttle was held, the held key's repeats and any arrow pressed on
// the result leave it where it is; a fresh Return, Enter or Space closes it.
TEST_F(StripScreenTest, TheResultClosesFromTheKeyboardWhateverCameBefore) {
    startCareer(true);
    for (Qt::Key closing : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        state.fuelLevel = 0;
        enterRace();
        ASSERT_TRUE(tie()->isVisible());
        lightTicks(65);
        key(Qt::Key_Space);
        ASSERT_GT(runToResult(), 0);
        ASSERT_TRUE(tulos()->isVisible());
        // The key that ended the race is let go, and the result's first moments pass.
        QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(QApplication::focusWidget(), &spaceUp);
        QTest::qWait(ui::ResultPanel::kDeafMs);
        for (Qt::Key k : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Tab}) {
            QKeyEvent repeat(QEvent::KeyPress, k, Qt::NoModifier, QString(), k == Qt::Key_Up);
            QApplication::sendEvent(QApplication::focusWidget(), &repeat);
            QKeyEvent letGo(QEvent::KeyRelease, k, Qt::NoModifier, QString(), k == Qt::Key_Up);
            QApplication::sendEvent(QApplication::focusWidget(), &letGo);
        }
        QKeyEvent repeatedSpace(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeatedSpace);
        ASSERT_TRUE(tulos()->isVisible()) << "a held key closed the result";
        EXPECT_EQ(QApplication::focusWidget(), tulos()->closeButton());
        QKeyEvent press(QEvent::KeyPress, closing, Qt::NoModifier);
        scripted([&] { QApplication::sendEvent(QApplication::focusWidget(), &press); });
        QKeyEvent closingUp(QEvent::KeyRelease, closing, Qt::NoModifier);
        if (QWidget* focus = QApplication::focusWidget()) {
            QApplication::sendEvent(focus, &closingUp);
        }
        EXPECT_FALSE(tie()->isVisible()) << closing;
        EXPECT_TRUE(hub()->isVisible()) << closing;
    }
}

// The winner's caption with the longest team name fits the result panel at every size.
TEST_F(StripScreenTest, TheLongestWinnerCaptionShowsWhole) {
    state.teamName = std::string(kTeamNameMaxLength, 'W');
    state.strip.caption = "Voittaja : " + state.teamName;
    for (QSize window : {QSize(800, 600), QSize(1280, 960), QSize(1440, 1080)}) {
        surface.resize(window);
        tulos()->showResult();
        tulos()->show();
        auto* caption = in<QLabel>(tulos(), "Voittaja");
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()),
                  caption->contentsRect().width())
            << window.width();
    }
}

// ---- the time slip and the run history

// Every control of a result panel but the slip's button, and where it lies.
std::vector<QWidget*> othersOf(QWidget* panel, QWidget* except) {
    std::vector<QWidget*> others;
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != except && !w->isHidden() && w->objectName() != "reuna" &&
            w->objectName() != "kortti" && w->objectName() != "otsikkotausta") {
            others.push_back(w);
        }
    }
    return others;
}

TEST_F(StripScreenTest, TheQuarterMileResultOffersTheSlipWithoutCoveringAControl) {
    startCareer(true);
    enterRace();
    lightTicks(65);
    key(Qt::Key_Space);
    ASSERT_GT(runToResult(), 0);
    for (QSize window : {QSize(800, 600), QSize(1280, 960)}) {
        surface.resize(window);
        auto* button = in<QPushButton>(tulos(), "Aikakortti");
        ASSERT_TRUE(button->isVisible());
        EXPECT_EQ(button->text(), "Aikakortti");
        for (QWidget* other : othersOf(tulos(), button)) {
            EXPECT_FALSE(other->geometry().intersects(button->geometry()))
                << other->objectName().toStdString();
        }
        EXPECT_TRUE(tulos()->rect().contains(button->geometry()));
    }
    // The long race's panel is the same panel without the slip.
    auto* longRace = shell->screen<LongRaceScreen>(ScreenId::longRace);
    EXPECT_EQ(longRace->result()->findChild<QPushButton*>("Aikakortti"), nullptr);
}

TEST_F(StripScreenTest, TheSlipShowsBesideTheResultWithTheRunsOwnFigures) {
    startCareer(true);
    enterRace();
    lightTicks(70);
    key(Qt::Key_Space);
    ASSERT_GT(runToResult(), 0);
    TimeSlipCard* card = tie()->slip();
    EXPECT_FALSE(card->isVisible());
    auto* button = in<QPushButton>(tulos(), "Aikakortti");
    button->click();
    ASSERT_TRUE(card->isVisible());
    EXPECT_FALSE(card->geometry().intersects(tulos()->geometry()));
    EXPECT_EQ(surface.focusWidget(), tulos()->closeButton());

    // The 1/4 mile and its speed are the panel's; the reaction is the launch at tick 70.
    const QString time = slipSeconds({true, state.strip.quarterMileTime, 0});
    const QString speed = QString::number(state.strip.topSpeed);
    const QStringList& lines = card->lines();
    auto line = [&](const QString& label) {
        for (const QString& l : lines) {
            if (l.startsWith(label)) {
                return l;
            }
        }
        return QString();
    };
    EXPECT_EQ(line("Reaktio").split(' ', Qt::SkipEmptyParts).at(1), slipSeconds({true, 0.70, 0}));
    EXPECT_EQ(line("1/4 maili").split(' ', Qt::SkipEmptyParts).at(2), time);
    const QStringList quarterLines = lines.filter("km/h");
    ASSERT_EQ(quarterLines.size(), 2);
    EXPECT_EQ(quarterLines.at(1).split(' ', Qt::SkipEmptyParts).at(1), speed);
    EXPECT_TRUE(lines.contains(QStringLiteral("SINÄ: Kaahari")));
    EXPECT_EQ(lines.last().trimmed(), "VOITTAJA: SINÄ");
    EXPECT_EQ(card->markedColumn(), 1);

    button->click();
    EXPECT_FALSE(card->isVisible());
    button->click();
    scripted([&] { tulos()->closeButton()->click(); });
    EXPECT_FALSE(card->isVisible());
    // The next race starts with the slip out of sight.
    state.fuelLevel = 0;
    enterRace();
    lightTicks(64);
    key(Qt::Key_Space);
    ASSERT_TRUE(tulos()->isVisible());
    EXPECT_FALSE(in<QPushButton>(tulos(), "Aikakortti")->isChecked());
    EXPECT_FALSE(card->isVisible());
}

// The run goes into the history once its result is closed, not while it shows; false starts and
// aborted runs too, each with what it reached.
TEST_F(StripScreenTest, EveryRunIsStoredOnceItsResultIsClosed) {
    startCareer(true);
    history::RunHistory store(temp.path() / "ajohistoria.sqlite");
    const int car = state.car.ownedCar->catalogueNumber;

    enterRace();
    const Calendar raced = state.calendar;
    const int hp = state.strip.playerHp;
    lightTicks(70);
    key(Qt::Key_Space);
    ASSERT_GT(runToResult(), 0);
    const TimeSlip slip = timeSlip(state.strip);
    const double official = state.strip.quarterMileTime;  // the panel's, before the close clears it
    EXPECT_TRUE(store.runs("Kaahari", car).empty());
    scripted([&] { tulos()->closeButton()->click(); });
    EXPECT_TRUE(store.runs("Kaahari", car).empty()) << "written before the close had finished";
    ASSERT_TRUE(waitFor([&] { return !store.runs("Kaahari", car).empty(); }));
    auto runs = store.runs("Kaahari", car);
    ASSERT_EQ(runs.size(), 1u);
    const RunRecord& run = runs[0].run;
    EXPECT_EQ(run.date.week, raced.week);
    EXPECT_EQ(run.date.month, raced.month);
    EXPECT_EQ(run.date.year, raced.year);
    EXPECT_EQ(run.race, "Divisioona 5");
    EXPECT_EQ(run.setup.car, std::string(state.car.ownedCar->displayName));
    EXPECT_EQ(run.setup.horsePower, hp);
    EXPECT_EQ(run.caption, "Voittaja : Kaahari");
    EXPECT_EQ(run.prize, 100);
    EXPECT_EQ(run.slip.end, RaceEnd::finished);
    EXPECT_EQ(run.slip.winner, SlipWinner::player);
    for (int m = 0; m < kSlipMarkCount; ++m) {
        EXPECT_EQ(run.slip.player.marks[m].reached, slip.player.marks[m].reached) << m;
        EXPECT_DOUBLE_EQ(run.slip.player.marks[m].seconds, slip.player.marks[m].seconds) << m;
        EXPECT_EQ(run.slip.player.marks[m].kmh, slip.player.marks[m].kmh) << m;
    }
    EXPECT_DOUBLE_EQ(run.slip.player.marks[kQuarterMile].seconds, official);

    // A false start, then an aborted run.
    state.fuelLevel = 0;
    enterRace();
    lightTicks(30);
    key(Qt::Key_Space);
    scripted([&] { tulos()->closeButton()->click(); });
    state.fuelLevel = 0;
    enterRace();
    lightTicks(70);
    key(Qt::Key_Space);
    scripted([&] { tie()->runTick(); }, {0.0, testing::ScriptedRandom::rFor(1, 1, 8)});
    in<QPushButton>(tie(), "Keskeytä")->click();
    scripted([&] { tulos()->closeButton()->click(); });
    ASSERT_TRUE(waitFor([&] { return store.runs("Kaahari", 0).size() == 3; }));
    runs = store.runs("Kaahari", 0);
    EXPECT_EQ(runs[1].run.slip.end, RaceEnd::falseStart);
    EXPECT_DOUBLE_EQ(runs[1].run.slip.player.reaction, 0.30);
    EXPECT_EQ(runs[0].run.slip.end, RaceEnd::aborted);
    EXPECT_FALSE(runs[0].run.slip.player.marks[kSixtyFeet].reached);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StripScreenTest, ADamagedHistoryIsKeptAsideAndTheRunStoredInANewOne) {
    startCareer(true);
    temp.write("ajohistoria.sqlite", "rikki");
    enterRace();
    lightTicks(64);
    key(Qt::Key_Space);
    scripted([&] { tulos()->closeButton()->click(); });
    ASSERT_TRUE(waitFor([&] { return !dialogs.messages.empty(); }));
    EXPECT_EQ(dialogs.messages.back(),
              "Ajohistoria oli vioittunut, joten se aloitettiin alusta. Vanha tiedosto on "
              "tallessa nimellä ajohistoria.sqlite.vioittunut.");
    EXPECT_EQ(temp.read("ajohistoria.sqlite.vioittunut"), "rikki");
    history::RunHistory store(temp.path() / "ajohistoria.sqlite");
    EXPECT_EQ(store.runs("Kaahari", 0).size(), 1u);
}

}  // namespace
}  // namespace vimmari
