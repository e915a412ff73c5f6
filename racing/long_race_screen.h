#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "ui/race_timer.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

class LongRaceResultScreen;
class LongRaceScene;

// The long race: the road scrolling past the two cars, the passing board, the start lamps and the
// figures of the race on the dashboard, driven by the light timer and the run timer; the
// player's keys on the road, the abort button and the result panel.
class LongRaceScreen : public ui::Screen {
    Q_OBJECT

public:
    explicit LongRaceScreen(const ui::Services& services, QWidget* parent = nullptr);
    ~LongRaceScreen() override;

    // The hub's long-race button: the entry runs and may refuse; a race still running is shown
    // again as it is.
    bool open() override;

    // One tick of each timer, as their timeouts deliver them.
    void lightTick();
    void runTick();

    QWidget* road() const { return tie_; }
    QTimer* lightTimer() { return lights_->timer(); }
    QTimer* runTimer() { return run_->timer(); }
    LongRaceResultScreen* result() const { return tulos_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* heading(const QString& text, QRect twips, double points);
    // A figure's caption and its box on row 0..4 of the dashboard.
    QLabel* figureBox(const char* objectName, const QString& caption, int row);
    // After every call of the rules: the timers, the controls and, at most once a frame, the
    // picture and the figures follow the race.
    void follow();
    void showFigures();
    void appear();
    void closeResult();

    ui::Services s_;
    std::unique_ptr<LongRaceScene> scene_;
    QWidget* tie_;
    QLabel* matka_;
    QLabel* vauhti1_;
    QLabel* vauhti2_;
    QLabel* hp_;
    QLabel* hp2_;
    QLabel* maksu_;
    QPushButton* keskeyta_;
    LongRaceResultScreen* tulos_;
    QLabel* valmiina_;
    ui::RaceTimer* run_;
    ui::RaceTimer* lights_;
    // The run may tick every millisecond; the screen is painted at most once a frame.
    ui::FramePacer* frames_;
};

}  // namespace vimmari
