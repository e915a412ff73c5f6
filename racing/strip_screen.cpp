#include "racing/strip_screen.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <optional>

#include "competitions/race_close.h"
#include "history/run_history.h"
#include "racing/race_entry.h"
#include "racing/strip_race.h"
#include "racing/strip_result_screen.h"
#include "racing/strip_scene_screen.h"
#include "racing/time_slip_screen.h"

namespace vimmari {

namespace {

constexpr QRect kAbortTwips(9000, 7800, 2200, 600);
constexpr QRect kDiceTwips(10200, 600, 900, 1350);
constexpr QRect kResultTwips(QPoint(3000, 1500), StripResultScreen::kTwips);
// The time slip, beside the result panel on its left.
constexpr QRect kSlipTwips(150, 900, 2750, 7700);

inline constexpr std::string_view kHistoryWriteFailedMessage =
    "Ajoa ei saatu tallennettua ajohistoriaan.";

// The most ticks one timeout catches up; a longer stall (a window dragged) is let go rather than
// run at once.
constexpr int kMostTicksATimeout = 20;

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
    tulos_->closeButton()->installEventFilter(this);

    lappu_ = place(new TimeSlipCard, kSlipTwips);
    lappu_->setObjectName("Aikakorttilappu");
    lappu_->hide();
    connect(tulos_, &StripResultScreen::slipToggled, this, [this](bool shown) {
        lappu_->setVisible(shown);
        lappu_->raise();
    });

    timer2_.setObjectName("Timer2");
    timer1_.setObjectName("Timer1");
    for (QTimer* t : {&timer2_, &timer1_}) {
        t->setParent(this);
        t->setTimerType(Qt::PreciseTimer);
    }
    connect(&timer2_, &QTimer::timeout, this, [this] { deliver(pace2_, true); });
    connect(&timer1_, &QTimer::timeout, this, [this] { deliver(pace1_, false); });
    frameTimer_.setParent(this);
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        frameClock_.start();
        update();
    });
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

void StripScreen::Pace::restart() {
    clock.start();
    ticks = 0;
}

int StripScreen::Pace::due(int interval) {
    const qint64 owed = clock.elapsed() / std::max(1, interval) - ticks;
    const int n = static_cast<int>(std::clamp<qint64>(owed, 1, kMostTicksATimeout));
    ticks = owed > kMostTicksATimeout ? ticks + owed : ticks + n;
    return n;
}

void StripScreen::lightTick() {
    stepLights();
    follow();
}

void StripScreen::stepLights() {
    // A held throttle presses twice a tick, once more than the tick lets the revs fall: the revs
    // climb while the key is down and drop when it is let go, whatever the key repeat rate.
    if (throttleHeld_) {
        stripKeyDown(s_.state, StripKey::Up, s_.sound);
        stripKeyDown(s_.state, StripKey::Up, s_.sound);
    }
    vimmari::lightTick(s_.state, s_.random, s_.sound, s_.dialogs);
}

void StripScreen::runTick() {
    vimmari::runTick(s_.state, s_.random, s_.sound, s_.dialogs);
    follow();
}

void StripScreen::deliver(Pace& pace, bool lights) {
    const int ticks = pace.due(animationInterval(s_.state.adjustments.animationSetting));
    const StripRace& strip = s_.state.strip;
    for (int i = 0; i < ticks && (lights ? strip.lightsRunning : strip.runRunning); ++i) {
        if (lights) {
            stepLights();
        } else {
            vimmari::runTick(s_.state, s_.random, s_.sound, s_.dialogs);
        }
    }
    follow();
}

bool StripScreen::eventFilter(QObject* watched, QEvent* event) {
    // While the result shows, the keys are its own wherever the focus is: a fresh Return, Enter
    // or Space closes it, and nothing else (a held throttle's repeats, an arrow) moves the focus
    // off its button.
    if (tulos_->isVisible() && event->type() == QEvent::KeyPress &&
        (watched == katu_ || watched == tulos_->closeButton())) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        if (!press->isAutoRepeat() &&
            (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            closeResult();
        }
        return true;
    }
    if (watched == katu_ && event->type() == QEvent::KeyRelease) {
        const auto* release = static_cast<QKeyEvent*>(event);
        if (release->key() == Qt::Key_Up && !release->isAutoRepeat()) {
            throttleHeld_ = false;
        }
    }
    if (watched == katu_ && event->type() == QEvent::FocusOut) {
        throttleHeld_ = false;
    }
    if (watched == katu_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        if (key == Qt::Key_Up) {
            // The key's own repeats are left out: the ticks press a held throttle.
            if (press->isAutoRepeat()) {
                return true;
            }
            throttleHeld_ = true;
        }
        std::optional<StripKey> stripKey;
        if (key == Qt::Key_Space) {
            stripKey = StripKey::Space;
        } else if (key == Qt::Key_Up) {
            stripKey = StripKey::Up;
        } else if (key == Qt::Key_Control) {
            stripKey = StripKey::Ctrl;
        }
        if (stripKey) {
            stripKeyDown(s_.state, *stripKey, s_.sound);
            follow();
            return true;
        }
    }
    return ui::Panel::eventFilter(watched, event);
}

void StripScreen::follow() {
    const StripRace& strip = s_.state.strip;
    followTimer(timer2_, pace2_, strip.lightsRunning);
    followTimer(timer1_, pace1_, strip.runRunning);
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
    requestFrame();
    if (!s_.state.strip.pressArticle.empty()) {
        const std::string article = std::move(s_.state.strip.pressArticle);
        s_.state.strip.pressArticle.clear();
        s_.navigator.news(article);
    }
}

// A strip timer runs while the rules say so, at the animation interval; a running timer keeps its
// phase and its count.
void StripScreen::followTimer(QTimer& timer, Pace& pace, bool running) {
    if (!running) {
        timer.stop();
        return;
    }
    const int interval = animationInterval(s_.state.adjustments.animationSetting);
    if (timer.interval() != interval) {
        timer.setInterval(interval);
        pace.restart();
    }
    if (!timer.isActive()) {
        timer.start();
        pace.restart();
    }
}

void StripScreen::requestFrame() {
    const QScreen* display = screen();
    const qreal rate =
        display != nullptr && display->refreshRate() > 0 ? display->refreshRate() : 60;
    const int frame = std::max(1, static_cast<int>(1000 / rate));
    if (!frameClock_.isValid() || frameClock_.elapsed() >= frame) {
        frameTimer_.stop();
        frameClock_.start();
        update();
    } else if (!frameTimer_.isActive()) {
        frameTimer_.start(frame - static_cast<int>(frameClock_.elapsed()));
    }
}

void StripScreen::closeResult() {
    throttleHeld_ = false;
    timer1_.stop();
    timer2_.stop();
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

void StripScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    scene_->paint(painter, s_.state, size(), devicePixelRatioF());
}

}  // namespace vimmari
