#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace ui {

// One timer of a race screen (the start lamps or the run): it runs while the race's rules say it
// runs, at the interval they set, and each timeout delivers as many of the rules' ticks as the
// interval owes since the timer started. A timeout that comes late (a slow frame, a busy machine,
// an interval shorter than the system keeps) is made up by the next one, so the race keeps its
// pace at every interval. The first tick after a start can be held back for a moment.
class RaceTimer : public QObject {
    Q_OBJECT

public:
    struct Rules {
        std::function<bool()> running;  // whether the rules' ticks of this timer still run
        std::function<int()> interval;  // their interval in ms
        std::function<void()> tick;     // one tick of the rules
        std::function<void()> after;    // after a timeout's ticks: the screen follows the race
    };

    RaceTimer(const char* objectName, Rules rules, QObject* parent);

    // The timer follows the rules: stopped when their ticks do not run, started (or given its new
    // interval, counted afresh) when they do. A running timer at its interval keeps its phase and
    // its count.
    void follow();
    // The next start of the timer waits `ms` before its ticks are owed. A held start still counts
    // as running: only the ticks wait.
    void holdNextStart(int ms);
    // The timer was started with a hold that has not yet run out.
    bool holding() const;

    QTimer* timer() { return &timer_; }

private:
    void deliver();
    // The ticks owed by this timeout: those the interval owes since the start (or since the hold
    // ran out), at least one and at most a bound, so a long stall is let go rather than run at
    // once.
    int due(int interval);

    Rules rules_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 ticks_ = 0;
    int hold_ = 0;
    int nextHold_ = 0;
};

// A race screen's picture follows its ticks at most once a display frame, however short the tick
// interval: a request within a frame of the last picture is put off to the frame's end.
class FramePacer : public QObject {
    Q_OBJECT

public:
    // `frame` brings the screen's picture up to date (its repaint asked for).
    FramePacer(QWidget* screen, std::function<void()> frame);

    void request();
    // The picture now, whatever the pace (the race has ended).
    void now();

private:
    int frameMs() const;

    QWidget* screen_;
    std::function<void()> frame_;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace ui
