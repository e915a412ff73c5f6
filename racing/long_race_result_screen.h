#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <vector>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "state/game_state.h"
#endif
#include "ui/panel.h"
#include "ui/services.h"

namespace ui {
class FitLabel;
}

namespace vimmari {

// The long race's result panel: the outcome caption, the time, top speed, reaction and prize of
// the race with the long race's own records, the problems of the run, and "Sulje".
class LongRaceResultScreen : public ui::Panel {
    Q_OBJECT

public:
    static constexpr QSize kTwips{6000, 5600};

    LongRaceResultScreen(ui::Services services, QWidget* parent = nullptr);

    // Copies the ended race into the panel.
    void showResult();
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
        int runStart;
        int runLength;
    };
    QLineEdit* figure(const char* objectName, const QString& label, int row);
    void layOutBoxes();

    ui::Services s_;
    ui::FitLabel* voittaja_;
    std::vector<Figure> figures_;
    QLabel* mk_;
    QLineEdit* loppuaika_;
    QLineEdit* palkinto_;
    QLineEdit* reaktio_;
    QLineEdit* huippunopeus_;
    QLineEdit* ennatysaika_;
    QLineEdit* ennatysnopeus_;
    QListWidget* rikki_;
    QPushButton* sulje_;
};

}  // namespace vimmari
