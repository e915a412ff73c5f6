#pragma once

#include <QString>

#include "ui/result_panel.h"
#include "ui/services.h"

namespace vimmari {

// The strip's result panel: the outcome caption, the figures of the run with the records, the
// problems of the run, and "Sulje".
class StripResultScreen : public ui::ResultPanel {
public:
    StripResultScreen(ui::Services services, QWidget* parent = nullptr);

    // Copies the finished race into the panel.
    void showResult();

private:
    ui::Services s_;
};

// A decimal figure of the result: the locale's separator and at most two decimals.
QString resultFigure(double value);

}  // namespace vimmari
