#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <set>
#include <string>
#include <vector>

#include "state/strip_state.h"
#include "ui/panel.h"

namespace ui {

class FitLabel;
class Pictures;

// The result panel of a race, the same for the quarter mile and the long race: the outcome
// caption, six figures of the run (time, prize, reaction, top speed and the two records) in boxes
// laid over the blank runs of their labels, the problems of the run, and "Sulje".
class ResultPanel : public Panel {
    Q_OBJECT

public:
    static constexpr QSize kTwips{6000, 5600};

    // `timeLabel` is the first figure's label, blank run included.
    ResultPanel(Pictures& pictures, const QString& timeLabel, QWidget* parent = nullptr);

    struct Figures {
        QString time;
        QString prize;
        QString reaction;
        QString topSpeed;
        QString recordTime;
        QString recordSpeed;
    };
    // Shows an ended race.
    void showOutcome(const QString& caption, vimmari::CaptionColour colour, const Figures& figures,
                     const std::vector<std::string>& problems);
    QPushButton* closeButton() const { return sulje_; }

    // The race's keys are pressed on the road: the panel watches it to know which keys are down
    // when it appears. While it shows it takes every key there and on its button, and a fresh
    // Return, Enter or Space closes it; but not before every key held when it appeared has been
    // let go, nor in its first moments, so that a key meant for the race never closes it.
    void watchKeys(QWidget* road);
    static constexpr int kDeafMs = 400;

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One figure: its label as the panel prints it, with the box laid over the label's blank run
    // (or after the label when it has none).
    struct Figure {
        QLabel* label;
        QLineEdit* box;
        int runStart;  // characters before the blank run
        int runLength;
    };
    QLineEdit* figure(const char* objectName, const QString& label, int row);
    void layOutBoxes();

    FitLabel* voittaja_;
    std::vector<Figure> figures_;
    QLineEdit* loppuaika_;
    QLineEdit* palkinto_;
    QLineEdit* reaktio_;
    QLineEdit* huippunopeus_;
    QLineEdit* ennatysaika_;
    QLineEdit* ennatysnopeus_;
    QLabel* mk_;
    QListWidget* rikki_;
    QPushButton* sulje_;
    QWidget* road_ = nullptr;
    std::set<int> held_;     // keys down on the road or the button
    std::set<int> waiting_;  // keys held when the panel appeared, not yet let go
    QElapsedTimer shown_;
};

}  // namespace ui
