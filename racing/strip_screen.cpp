#include "racing/strip_screen.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <optional>

#include "competitions/race_close.h"
#include "history/run_history.h"
#include "racing/race_entry.h"
#include "racing/race_guidance.h"
#include "racing/strip_race.h"
#include "racing/strip_result_screen.h"
#include "racing/strip_scene_screen.h"
#include "racing/time_slip_screen.h"
#include "ui/race_signs.h"

namespace vimmari {

namespace {

constexpr QRect kAbortTwips(9000, 7800, 2200, 600);
constexpr QRect kDiceTwips(10200, 600, 900, 1350);
constexpr QRect kResultTwips(QPoint(3000, 1500), StripResultScreen::kTwips);
// The time slip, beside the result panel on its left.
constexpr QRect kSlipTwips(150, 900, 2750, 7700);

inline constexpr std::string_view kHistoryWriteFailedMessage =
    "Ajoa ei saatu tallennettua ajohistoriaan.";

// The ready sign stands in the middle while nothing moves; the hint sits below the light board,
// clear of the lamps and of the strip the cars drive on.
constexpr QRect kReadyTwips(3600, 3700, 4800, 1300);
constexpr QRect kHintTwips(300, 7500, 4300, 1100);

}  // namespace

StripScreen::StripScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(ui::kSurfaceTwips, parent),
      s_(services),
      scene_(std::make_unique<StripScene>(s_.pictures)) {
    setObjectName("tie");
    setWindowTitle("Vimmari Suora");
    // The scene covers every pixel; nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The road takes the keys; the scene below it paints it.
    katu_ = place(new QWidget, kRoadTwips);
    katu_->setObjectName("katu");
    katu_->setFocusPolicy(Qt::StrongFocus);
    katu_->installEventFilter(this);

    keskeyta_ = place(new QPushButton("Keskeytä"), kAbortTwips, 12);
    keskeyta_->setObjectName("Keskeytä");
    // Its own style sheet: a sheet cannot select the button by its Finnish name.
    keskeyta_->setStyleSheet(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ff6a50,"
        " stop:1 #c8201a); color: white; font-weight: bold; border: 2px solid #5a0a06;"
        " border-radius: 6px; } QPushButton:hover { background: #ff8a70; }");
    keskeyta_->setFocusPolicy(Qt::NoFocus);
    keskeyta_->setCursor(Qt::PointingHandCursor);
    keskeyta_->hide();
    connect(keskeyta_, &QPushButton::clicked, this, [this] {
        abortRace(s_.state);
        follow();
    });

    nopat_ = place(new ui::PictureBox, kDiceTwips);
    nopat_->setObjectName("Nopat");
    nopat_->setPicture(s_.pictures.get("kuvat/tie/nopat.png"));
    nopat_->setCursor(Qt::PointingHandCursor);
    nopat_->hide();
    connect(nopat_, &ui::PictureBox::clicked, this, [this] {
        throwFuzzyDice(s_.state, s_.dialogs);
        follow();
        katu_->setFocus();
    });

    tulos_ = place(new StripResultScreen(s_), kResultTwips);
    tulos_->hide();
    connect(tulos_, &StripResultScreen::closeClicked, this, &StripScreen::closeResult);
    tulos_->watchKeys(katu_);

    lappu_ = place(new TimeSlipCard, kSlipTwips);
    lappu_->setObjectName("Aikakorttilappu");
    lappu_->hide();
    connect(tulos_, &StripResultScreen::slipToggled, this, [this](bool shown) {
        lappu_->setVisible(shown);
        lappu_->raise();
    });

    valmiina_ = place(ui::readySign(ui::qs(kReadySign)), kReadyTwips, 40);
    valmiina_->setObjectName("valmiina");
    vihje_ = place(ui::hintPlate(ui::qs(kFirstRaceHint)), kHintTwips, 9);
    vihje_->setObjectName("vihje");

    const StripRace& strip = s_.state.strip;
    const auto interval = [this] {
        return animationInterval(s_.state.adjustments.animationSetting);
    };
    runTimer_ =
        new ui::RaceTimer("Timer1",
                          {[&strip] { return strip.runRunning; }, interval,
                           [this] { vimmari::runTick(s_.state, s_.random, s_.sound, s_.dialogs); },
                           [this] { follow(); }},
                          this);
    lights_ = new ui::RaceTimer("Timer2",
                                {[&strip] { return strip.lightsRunning; }, interval,
                                 [this] { stepLights(); }, [this] { follow(); }},
                                this);
    frames_ = new ui::FramePacer(this, [this] { update(); });
}

StripScreen::~StripScreen() = default;

bool StripScreen::open() {
    if (!s_.state.strip.racing()) {
        const EntryOutcome entry = enterQuarterMile(s_.state, s_.random, s_.sound, s_.dialogs,
                                                    false, [this](ScreenId) { appear(); });
        if (entry != EntryOutcome::started) {
            return false;
        }
    }
    // A race that has not begun its lights (the entry's, or a knockout heat's) starts its record.
    if (s_.state.strip.lightTicks == 0 && !s_.state.strip.runRunning) {
        run_ = runStart(s_.state);
        runToStore_ = false;
    }
    appear();
    follow();
    return true;
}

void StripScreen::appear() {
    tulos_->hide();
    show();
    raise();
    katu_->setFocus();
}

void StripScreen::lightTick() {
    stepLights();
    follow();
}

void StripScreen::stepLights() {
    // The held throttle presses at the tick's pace, whatever the key repeat rate.
    lightStep(s_.state, keyboard_, s_.random, s_.sound, s_.dialogs);
}

void StripScreen::runTick() {
    vimmari::runTick(s_.state, s_.random, s_.sound, s_.dialogs);
    follow();
}

bool StripScreen::eventFilter(QObject* watched, QEvent* event) {
    // The result panel takes the keys while it shows (it watches the road itself).
    if (watched == katu_ && event->type() == QEvent::KeyRelease) {
        const auto* release = static_cast<QKeyEvent*>(event);
        if (release->key() == Qt::Key_Up && !release->isAutoRepeat()) {
            releaseThrottle(keyboard_);
        }
    }
    if (watched == katu_ && event->type() == QEvent::FocusOut) {
        releaseThrottle(keyboard_);
    }
    if (watched == katu_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        if (key == Qt::Key_Up && press->isAutoRepeat()) {
            // The key's own repeats are left out: the ticks press a held throttle.
            return true;
        }
        if (key == Qt::Key_Space || key == Qt::Key_Up || key == Qt::Key_Control) {
            raceKey(key);
            return true;
        }
    }
    return ui::Panel::eventFilter(watched, event);
}

void StripScreen::raceKey(int key) {
    StripRace& strip = s_.state.strip;
    if (key == Qt::Key_Up) {
        pressStripKey(s_.state, keyboard_, StripKey::Up, s_.sound);
    } else if (key == Qt::Key_Control) {
        pressStripKey(s_.state, keyboard_, StripKey::Ctrl, s_.sound);
    } else {
        const bool waiting = strip.lightsRunning;
        pressStripKey(s_.state, keyboard_, StripKey::Space, s_.sound);
        if (waiting && strip.runRunning) {
            countLaunch(s_.state, s_.folder);
        }
    }
    follow();
}

void StripScreen::follow() {
    const StripRace& strip = s_.state.strip;
    // A race whose lamps have not yet ticked starts them after the ready moment.
    if (strip.lightsRunning && strip.lightTicks == 0 && !lights_->timer()->isActive() &&
        s_.state.guidance.readyMoment) {
        lights_->holdNextStart(kReadyMomentMs);
    }
    lights_->follow();
    runTimer_->follow();
    valmiina_->setVisible(lights_->holding() && strip.lightTicks == 0);
    vihje_->setVisible(firstRaceHintShown(s_.state) && !strip.resultShown);
    keskeyta_->setVisible(strip.abortShown && !strip.resultShown);
    nopat_->setVisible(s_.state.accessories.fuzzyDice);
    if (strip.resultShown && !tulos_->isVisible()) {
        completeRun(run_, s_.state);
        runToStore_ = true;
        lappu_->showRun(run_);
        tulos_->showResult();
        tulos_->show();
        tulos_->raise();
        tulos_->closeButton()->setFocus();
    }
    frames_->request();
    if (!s_.state.strip.pressArticle.empty()) {
        const std::string article = std::move(s_.state.strip.pressArticle);
        s_.state.strip.pressArticle.clear();
        s_.navigator.news(article);
    }
}

void StripScreen::closeResult() {
    releaseThrottle(keyboard_);
    runTimer_->timer()->stop();
    lights_->timer()->stop();
    tulos_->hide();
    lappu_->hide();
    std::optional<ScreenId> shown;
    const ScreenId next = closeRaceResult(s_.state, s_.random, s_.sound, s_.dialogs, s_.folder,
                                          [this, &shown](ScreenId id) {
                                              shown = id;
                                              s_.navigator.show(id);
                                          });
    if (shown != next) {
        s_.navigator.show(next);
    }
    // Closing a result may write news of its own (a cup won): it opens over where play goes on.
    if (!s_.state.strip.pressArticle.empty()) {
        const std::string article = std::move(s_.state.strip.pressArticle);
        s_.state.strip.pressArticle.clear();
        s_.navigator.news(article);
    }
    if (runToStore_) {
        runToStore_ = false;
        QTimer::singleShot(0, this, [this, run = run_] { storeRun(run); });
    }
}

void StripScreen::storeRun(const RunRecord& run) {
    if (!history_) {
        history_ = std::make_unique<history::RunHistory>(
            s_.folder.game(std::string(history::kHistoryFile)));
    }
    const bool stored = history_->append(run);
    if (!history_->keptAside().empty() && !damageTold_) {
        damageTold_ = true;
        s_.dialogs.message(history::keptAsideMessage(history_->keptAside()));
    }
    if (!stored) {
        s_.dialogs.message(kHistoryWriteFailedMessage);
    }
}

// A race screen out of sight holds no picture at the window's size, as a hidden panel holds none.
void StripScreen::hideEvent(QHideEvent* event) {
    ui::Screen::hideEvent(event);
    scene_->releasePictures();
}

void StripScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    scene_->paint(painter, s_.state, size(), devicePixelRatioF());
}

}  // namespace vimmari
