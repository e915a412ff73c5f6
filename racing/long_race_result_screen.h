#pragma once

#include "ui/result_panel.h"
#include "ui/services.h"

namespace vimmari {

// The long race's result panel: the outcome caption, the time, top speed, reaction and prize of
// the race with the long race's own records, the problems of the run, and "Sulje".
class LongRaceResultScreen : public ui::ResultPanel {
public:
    LongRaceResultScreen(ui::Services services, QWidget* parent = nullptr);

    // Copies the ended race into the panel.
    void showResult();

private:
    ui::Services s_;
};

}  // namespace vimmari
