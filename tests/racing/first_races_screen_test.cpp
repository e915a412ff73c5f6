// A new player's first races, played on the whole window: the ready moment before the lamps, the
// keys of the race that must not close its result, the power lost to an empty tank and named by
// the abort, and the key hint of the first launches.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "base/guidance_settings.h"
#include "racing/long_race.h"
#include "racing/long_race_result_screen.h"
#include "racing/long_race_screen.h"
#include "racing/race_guidance.h"
#include "racing/strip_race.h"
#include "racing/strip_result_screen.h"
#include "racing/strip_scene_screen.h"
#include "support/shell_fixture.h"

namespace vimmari {
namespace {

// A draw that takes no branch of either race: no opponent's start or jump, no breakdown, no
// sticker, no news.
constexpr double kQuiet = 0.9;

class FirstRacesTest : public ::testing::Test, public testing::ShellFixture {
protected:
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    StripScreen* tie() { return strip(); }
    LongRaceScreen* pitka() { return shell->screen<LongRaceScreen>(ScreenId::longRace); }
    QLabel* valmiina(QWidget* race) { return in<QLabel>(race, "valmiina"); }
    QLabel* vihje() { return in<QLabel>(tie(), "vihje"); }

    // A new career on the level the player picks, with the Fiat Uno bought.
    void startCareer(int level = 1) {
        state.sound.music = false;
        in<QCheckBox>(alku(), "Musiikit")->setChecked(false);
        in<QLineEdit>(alku(), "Nimi")->setText("Kaahari");
        in<QScrollBar>(alku(), "Taso")->setValue(level);
        in<QPushButton>(alku(), "Command1")->click();
        ASSERT_TRUE(waitFor([&] { return hub()->isVisible(); }));
        in<QAbstractButton>(hub(), "Command1")->click();
        auto* uno = in<ui::PictureBox>(shop(), "Picture1");
        uno->hovered();
        uno->clicked();
        in<QPushButton>(shop(), "Command6")->click();
        ASSERT_NE(state.car.ownedCar, nullptr);
        // The race's sounds add draws of their own; the races are scripted without them.
        state.sound.effects = false;
        dialogs.messages.clear();
    }

    // Quiet draws for whatever the next calls take; `drain` drops what they left.
    void quiet(int n = 40) {
        for (int i = 0; i < n; ++i) {
            random.push(kQuiet);
        }
    }
    void drain() {
        while (random.remaining() > 0) {
            random.next();
        }
    }
    void enterStrip() {
        quiet();
        in<QAbstractButton>(hub(), "Command5")->click();
        drain();
    }
    void enterLongRace() {
        random.push(testing::ScriptedRandom::rFor(1, 1, 2));
        quiet();
        in<QAbstractButton>(hub(), "Command23")->click();
        drain();
    }
    // A key goes where the keyboard's focus is, as the player's keys do (the hub takes none).
    static void send(QEvent::Type type, Qt::Key k) {
        QKeyEvent e(type, k, Qt::NoModifier, k == Qt::Key_Space ? " " : QString());
        if (QWidget* focus = QApplication::focusWidget()) {
            QApplication::sendEvent(focus, &e);
        }
    }
    void press(Qt::Key k) {
        quiet();
        send(QEvent::KeyPress, k);
        drain();
    }
    void release(Qt::Key k) { send(QEvent::KeyRelease, k); }
    void tap(Qt::Key k) {
        press(k);
        release(k);
    }
    void stripLightTicks(int n) {
        for (int i = 0; i < n; ++i) {
            quiet();
            tie()->lightTick();
            drain();
        }
    }
};

// ---- the ready moment

// The strip appears with its lamps dark and "Valmiina" in the middle; the first light tick comes
// only after the moment, and then the sign goes. Without the moment the lamps start at once.
TEST_F(FirstRacesTest, TheStripWaitsAReadyMomentBeforeItsFirstLightTick) {
    startCareer();
    for (const bool ready : {true, false}) {
        state.guidance.readyMoment = ready;
        state.fuelLevel = 0;
        enterStrip();
        ASSERT_TRUE(tie()->isVisible());
        EXPECT_TRUE(tie()->lightTimer()->isActive());
        EXPECT_EQ(tie()->lightTimer()->interval(), 11);
        EXPECT_EQ(valmiina(tie())->isVisible(), ready);
        EXPECT_EQ(valmiina(tie())->text(), "Valmiina");
        quiet(4000);
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(waitFor([&] { return state.strip.lightTicks > 0; }, 4000));
        const qint64 firstTick = clock.elapsed();
        if (ready) {
            EXPECT_GE(firstTick, kReadyMomentMs - 50);
        } else {
            EXPECT_LT(firstTick, 500);
        }
        EXPECT_FALSE(valmiina(tie())->isVisible());
        // The lamps then run at their own pace: the first red at the 20th tick.
        ASSERT_TRUE(waitFor([&] { return state.strip.lamps[0] == Lamp::punanen; }, 3000));
        tie()->lightTimer()->stop();
        drain();
        // A false start ends the race; its result closes with the mouse.
        state.strip.lightsRunning = false;
        state.strip.resultShown = true;
        tie()->lightTick();
        quiet(200);
        tie()->result()->closeButton()->click();
        drain();
        ASSERT_TRUE(hub()->isVisible());
    }
}

TEST_F(FirstRacesTest, TheLongRaceWaitsTheSameReadyMoment) {
    startCareer();
    state.adjustments.animationSetting = 0;  // the lamps' 610 ms steps, the shortest
    enterLongRace();
    ASSERT_TRUE(pitka()->isVisible());
    EXPECT_TRUE(valmiina(pitka())->isVisible());
    EXPECT_EQ(pitka()->lightTimer()->interval(), 610);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitFor([&] { return state.longRace.lightTicks > 0; }, 5000));
    EXPECT_GE(clock.elapsed(), kReadyMomentMs - 50);
    EXPECT_EQ(state.longRace.lamps[0], Lamp::punanen);
    EXPECT_FALSE(valmiina(pitka())->isVisible());
}

// The adjustments' box switches the moment off for good: the file keeps the choice.
TEST_F(FirstRacesTest, TheAdjustmentsSwitchTheReadyMomentOffAndTheFileKeepsIt) {
    startCareer();
    in<QAbstractButton>(hub(), "Command26")->click();
    auto* box = in<QCheckBox>(shell->screen(ScreenId::adjustments), "valmiinahetki");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->text(), "Valmiina-hetki");
    box->click();
    EXPECT_FALSE(state.guidance.readyMoment);
    EXPECT_EQ(temp.read("data/opastus.dat"), "0\r\n0\r\n");
    EXPECT_FALSE(readGuidanceSettings(folder).readyMoment);
    enterStrip();
    EXPECT_FALSE(valmiina(tie())->isVisible());
}

// ---- the keys of the race and the result

// The Space of a false start is still down when the result appears: nothing closes it until that
// key is let go, and nothing in its first moments; then a fresh press does.
TEST_F(FirstRacesTest, TheKeyThatEndedTheRaceDoesNotCloseItsResult) {
    startCareer();
    enterStrip();
    stripLightTicks(30);
    press(Qt::Key_Space);  // too early: a false start, the key still held
    auto* tulos = tie()->result();
    ASSERT_TRUE(tulos->isVisible());
    EXPECT_EQ(in<QLabel>(tulos, "Voittaja")->text(), "Varaslähtö");
    EXPECT_EQ(QApplication::focusWidget(), tulos->closeButton());
    press(Qt::Key_Return);
    EXPECT_TRUE(tulos->isVisible()) << "a key in the first moments closed the result";
    QTest::qWait(ui::ResultPanel::kDeafMs + 50);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    press(Qt::Key_Return);
    press(Qt::Key_Enter);
    EXPECT_TRUE(tulos->isVisible()) << "a key closed the result while Space was still down";
    release(Qt::Key_Space);
    release(Qt::Key_Return);
    release(Qt::Key_Enter);
    quiet(200);
    tap(Qt::Key_Space);
    drain();
    EXPECT_FALSE(tie()->isVisible());
    EXPECT_TRUE(hub()->isVisible());
}

// The throttle held while the opponent crosses the line: the result waits for Up to be let go,
// whatever else is pressed.
TEST_F(FirstRacesTest, AHeldThrottleKeepsTheResultOpenUntilItIsLetGo) {
    startCareer();
    enterStrip();
    stripLightTicks(80);
    press(Qt::Key_Up);
    StripRace& s = state.strip;
    s.opponentStarted = true;
    s.opponent.top = kOpponentWinTop - 5;
    s.opponentSpeed = 40;
    stripLightTicks(1);
    auto* tulos = tie()->result();
    ASSERT_TRUE(tulos->isVisible());
    EXPECT_EQ(in<QLabel>(tulos, "Voittaja")->text(), "Hävisit kilpailun!");
    QTest::qWait(ui::ResultPanel::kDeafMs + 50);
    tap(Qt::Key_Space);
    tap(Qt::Key_Return);
    EXPECT_TRUE(tulos->isVisible());
    release(Qt::Key_Up);
    quiet(200);
    tap(Qt::Key_Return);
    drain();
    EXPECT_TRUE(hub()->isVisible());
}

TEST_F(FirstRacesTest, TheLongRaceResultWaitsForTheKeysAsWell) {
    startCareer();
    enterLongRace();
    for (int i = 0; i < 2; ++i) {
        pitka()->lightTick();
    }
    press(Qt::Key_Space);  // before green: a false start
    auto* tulos = pitka()->result();
    ASSERT_TRUE(tulos->isVisible());
    EXPECT_EQ(in<QLabel>(tulos, "Voittaja")->text(), "Varaslähtö!");
    press(Qt::Key_Return);
    EXPECT_TRUE(tulos->isVisible());
    QTest::qWait(ui::ResultPanel::kDeafMs + 50);
    press(Qt::Key_Return);
    EXPECT_TRUE(tulos->isVisible());
    release(Qt::Key_Space);
    release(Qt::Key_Return);
    quiet(200);
    tap(Qt::Key_Return);
    drain();
    EXPECT_TRUE(hub()->isVisible());
}

// ---- "Teho 0 hv"

// On "Aloittelija" at "300-600 Mhz", a few races on the first tank: the tank runs dry in the run,
// the power falls to nothing on the info plate, and the abort's result says why.
TEST_F(FirstRacesTest, ATankRunDryIsNamedWhenThePlayerAborts) {
    startCareer(0);
    state.adjustments.animationSetting = 2;
    state.fuelLevel = kEmptyTank - 12;
    enterStrip();
    ASSERT_TRUE(tie()->isVisible());
    for (int i = 0; i < 70; ++i) {
        tap(Qt::Key_Up);
        stripLightTicks(1);
    }
    tap(Qt::Key_Space);
    ASSERT_TRUE(state.strip.runRunning);
    for (int i = 0; i < 200 && state.strip.playerHp > 0; ++i) {
        quiet();
        tie()->runTick();
        drain();
    }
    ASSERT_EQ(state.strip.playerHp, 0);
    auto* keskeyta = in<QPushButton>(tie(), "Keskeytä");
    ASSERT_TRUE(keskeyta->isVisible());
    keskeyta->click();
    auto* rikki = in<QListWidget>(tie()->result(), "Rikki");
    ASSERT_EQ(rikki->count(), 1);
    EXPECT_EQ(rikki->item(0)->text(), "Bensa loppui");
    EXPECT_EQ(in<QLineEdit>(tie()->result(), "Loppuaika")->text(), "?");
}

// ---- the key hint

// The hint shows on the strip, clear of the lamps, the road and the info plate, until the third
// launch; the count is kept for the next start of the game.
TEST_F(FirstRacesTest, TheKeyHintShowsUntilTheThirdLaunch) {
    startCareer();
    for (int race = 1; race <= 4; ++race) {
        state.fuelLevel = 0;
        enterStrip();
        ASSERT_TRUE(tie()->isVisible()) << race;
        EXPECT_EQ(vihje()->isVisible(), race <= 3) << race;
        EXPECT_EQ(vihje()->text(),
                  "Ylänuoli pitää kierrokset, välilyönti lähtee vihreällä, Ctrl antaa ilokaasun.");
        const QRect hint = tie()->placeOf(vihje());
        EXPECT_FALSE(hint.intersects(kBoardTwips));
        EXPECT_FALSE(hint.intersects(kRoadTwips));
        EXPECT_FALSE(hint.intersects(kInfoPlateTwips));
        EXPECT_FALSE(hint.intersects(kNitrousTwips));
        EXPECT_FALSE(hint.intersects(kSportsGaugesTwips));
        EXPECT_TRUE(QRect(QPoint(0, 0), ui::kSurfaceTwips).contains(hint));
        // The text fits its plate in two rows at most.
        const QFontMetrics fm(vihje()->font());
        EXPECT_LE(
            fm.boundingRect(vihje()->contentsRect(), Qt::TextWordWrap, vihje()->text()).height(),
            vihje()->contentsRect().height())
            << race;
        stripLightTicks(70);
        tap(Qt::Key_Space);
        ASSERT_TRUE(state.strip.runRunning);
        EXPECT_EQ(state.guidance.launches, std::min(race, 3));
        EXPECT_EQ(vihje()->isVisible(), race < 3) << race;
        tie()->lightTimer()->stop();
        state.strip.runRunning = false;
        state.strip.resultShown = true;
        tie()->runTick();
        quiet(200);
        tie()->result()->closeButton()->click();
        drain();
        ASSERT_TRUE(hub()->isVisible());
    }
    EXPECT_EQ(readGuidanceSettings(folder).launches, 3);
}

}  // namespace
}  // namespace vimmari
