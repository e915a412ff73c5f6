#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "competitions/run_record.h"
#include "racing/strip_race.h"
#endif
#include "ui/picture_widgets.h"
#include "ui/race_timer.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace history {
class RunHistory;
}

namespace vimmari {

class StripResultScreen;
class StripScene;
class TimeSlipCard;

// The quarter-mile strip: the race seen from above with its light and gauge board, driven by the
// light-sequence timer and the run timer, the player's keys on the road, the abort button, the
// fuzzy dice and the result panel with the run's time slip. Every run goes into the run history
// once its result is closed.
class StripScreen : public ui::Screen {
    Q_OBJECT

public:
    explicit StripScreen(const ui::Services& services, QWidget* parent = nullptr);
    ~StripScreen() override;

    // The strip is asked for: a race already prepared (a knockout heat) is shown as it is;
    // otherwise the hub's quarter-mile entry runs, and a refused entry keeps the strip hidden.
    bool open() override;

    // One tick of each timer. A timeout delivers as many as the interval owes since the timer
    // started, so a slow frame does not slow the race down.
    void lightTick();
    void runTick();

    QWidget* road() const { return katu_; }
    QTimer* lightTimer() { return lights_->timer(); }
    QTimer* runTimer() { return runTimer_->timer(); }
    StripResultScreen* result() const { return tulos_; }
    TimeSlipCard* slip() const { return lappu_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepLights();
    // A key on the road while the race is on.
    void raceKey(int key);
    // After every call of the rules: the timers, the controls and the picture follow the race.
    void follow();
    // The strip comes to the front with the road focused and the lights waiting.
    void appear();
    void closeResult();
    // The closed run is written into the history, after the close and off the race's ticks.
    void storeRun(const RunRecord& run);

    ui::Services s_;
    std::unique_ptr<StripScene> scene_;
    QWidget* katu_;
    QPushButton* keskeyta_;
    ui::PictureBox* nopat_;
    StripResultScreen* tulos_;
    TimeSlipCard* lappu_;
    RunRecord run_;            // the race on the strip: its start, then its slip and result
    bool runToStore_ = false;  // its result has shown; the close will store it
    std::unique_ptr<history::RunHistory> history_;
    bool damageTold_ = false;
    // The ready moment's sign and the first races' key hint.
    QLabel* valmiina_;
    QLabel* vihje_;
    ui::RaceTimer* runTimer_;
    ui::RaceTimer* lights_;
    ui::FramePacer* frames_;
    StripKeyboard keyboard_;
};

}  // namespace vimmari
