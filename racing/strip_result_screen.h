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

// The strip's result panel: the outcome caption, the figures of the run with the records, the
// problems of the run, and "Sulje".
class StripResultScreen : public ui::Panel {
    Q_OBJECT

public:
    static constexpr QSize kTwips{6000, 5600};

    StripResultScreen(ui::Services services, QWidget* parent = nullptr);

    // Copies the finished race into the panel.
    void showResult();
    QPushButton* closeButton() const { return sulje_; }

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One figure: its label text as the panel has always printed it and the box that sits over
    // the blank run inside the label (or after the label when it has none).
    struct Figure {
        QLabel* label;
        QLineEdit* box;
        int runStart;  // characters before the blank run
        int runLength;
    };
    QLineEdit* figure(const char* objectName, const QString& label, int row);
    void layOutBoxes();

    ui::Services s_;
    ui::FitLabel* voittaja_;
    std::vector<Figure> figures_;
    QLineEdit* loppuaika_;
    QLineEdit* palkinto_;
    QLineEdit* reaktio_;
    QLineEdit* huippunopeus_;
    QLineEdit* ennatysaika_;
    QLineEdit* ennatysnopeus_;
    QListWidget* rikki_;
    QPushButton* sulje_;
};

// A decimal figure of the result: the locale's separator and at most two decimals.
QString resultFigure(double value);

}  // namespace vimmari
