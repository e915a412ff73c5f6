#include "ui/race_timer.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// The most ticks one timeout catches up; a longer stall (a window dragged) is let go rather than
// run at once.
constexpr int kMostTicksATimeout = 20;

}  // namespace

RaceTimer::RaceTimer(const char* objectName, Rules rules, QObject* parent)
    : QObject(parent), rules_(std::move(rules)) {
    timer_.setObjectName(QString::fromUtf8(objectName));
    timer_.setParent(this);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RaceTimer::deliver);
}

void RaceTimer::follow() {
    if (!rules_.running()) {
        timer_.stop();
        nextHold_ = 0;
        return;
    }
    const int interval = std::max(1, rules_.interval());
    if (!timer_.isActive()) {
        timer_.setInterval(interval);
        timer_.start();
        hold_ = std::exchange(nextHold_, 0);
    } else if (timer_.interval() != interval) {
        // A new interval owes its ticks from now; a hold belongs only to the start.
        timer_.setInterval(interval);
        hold_ = 0;
    } else {
        return;
    }
    clock_.start();
    ticks_ = 0;
}

void RaceTimer::holdNextStart(int ms) {
    nextHold_ = std::max(0, ms);
}

bool RaceTimer::holding() const {
    return timer_.isActive() && hold_ > 0 && clock_.isValid() && clock_.elapsed() < hold_;
}

int RaceTimer::due(int interval) {
    const qint64 since = clock_.elapsed() - hold_;
    if (since < 0) {
        return 0;
    }
    const qint64 owed = since / interval - ticks_;
    const int n = static_cast<int>(std::clamp<qint64>(owed, 1, kMostTicksATimeout));
    ticks_ = owed > kMostTicksATimeout ? ticks_ + owed : ticks_ + n;
    return n;
}

void RaceTimer::deliver() {
    const int interval = timer_.interval();
    const int ticks = due(interval);
    // The ticks stop where the race stops, or where it changes the interval: the rest are owed at
    // the new one.
    for (int i = 0; i < ticks && rules_.running() && std::max(1, rules_.interval()) == interval;
         ++i) {
        rules_.tick();
    }
    rules_.after();
}

FramePacer::FramePacer(QWidget* screen, std::function<void()> frame)
    : QObject(screen), screen_(screen), frame_(std::move(frame)) {
    timer_.setParent(this);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        clock_.start();
        frame_();
    });
}

int FramePacer::frameMs() const {
    const QScreen* display = screen_->screen();
    const qreal rate =
        display != nullptr && display->refreshRate() > 0 ? display->refreshRate() : 60;
    return std::max(1, static_cast<int>(1000 / rate));
}

void FramePacer::request() {
    const int frame = frameMs();
    if (!clock_.isValid() || clock_.elapsed() >= frame) {
        now();
    } else if (!timer_.isActive()) {
        timer_.start(frame - static_cast<int>(clock_.elapsed()));
    }
}

void FramePacer::now() {
    timer_.stop();
    clock_.start();
    frame_();
}

}  // namespace ui
