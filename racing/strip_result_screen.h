#pragma once

#include <QString>

#include "ui/result_panel.h"
#include "ui/services.h"

namespace vimmari {

// The strip's result panel: the outcome caption, the figures of the run with the records, the
// problems of the run, "Sulje", and the button that shows the run's time slip beside the panel.
class StripResultScreen : public ui::ResultPanel {
    Q_OBJECT

public:
    StripResultScreen(ui::Services services, QWidget* parent = nullptr);

    // Copies the finished race into the panel; the slip starts out of sight.
    void showResult();
    QPushButton* slipButton() const { return aikakortti_; }

signals:
    void slipToggled(bool shown);

private:
    ui::Services s_;
    QPushButton* aikakortti_;
};

// A decimal figure of the result: the locale's separator and at most two decimals.
QString resultFigure(double value);

}  // namespace vimmari
