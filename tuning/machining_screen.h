#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "tuning/machining.h"
#endif
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The hub's machining panel: sixteen options, each a check box whose caption names the work and
// its price. A box is ticked once bought and clickable while on offer.
class MachiningScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8900, 7900};

    explicit MachiningScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's machining button: the opening steps, then the captions and boxes from the career.
    bool open() override;

    QCheckBox* option(MachiningOption o) const { return boxes_[static_cast<std::size_t>(o)]; }

private:
    void optionClicked(MachiningOption o);
    // The boxes show the options' states: ticked when bought, clickable while on offer.
    void showOptions();

    ui::Services s_;
    std::array<QCheckBox*, kMachiningOptionCount> boxes_{};
    std::array<QFrame*, kMachiningOptionCount> plates_{};  // the dark plate under each box
};

}  // namespace vimmari
