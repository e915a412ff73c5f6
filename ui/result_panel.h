#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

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

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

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
};

}  // namespace ui
