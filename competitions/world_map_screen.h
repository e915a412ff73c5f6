#pragma once

#include <QLabel>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "state/game_state.h"
#endif
#include "ui/fit_label.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The world map of the world cup: a flag on each of the six countries and the championship's
// picture. Pointing at one shows its stage race, its limit and fee; a click enters it.
class WorldMapScreen : public ui::Screen {
    Q_OBJECT

public:
    explicit WorldMapScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The class screen has let the map open (the car is ready and the week has passed): the won
    // countries' flags are away and the championship shows when it is offered.
    bool open() override;

    ui::PictureBox* flag(WorldCupPicture picture) const {
        return flags_[static_cast<std::size_t>(picture)];
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void pointAt(WorldCupPicture picture);
    void pointAtNothing();
    void enter(WorldCupPicture picture);

    ui::Services s_;
    std::array<ui::PictureBox*, kWorldCupPictureCount> flags_{};
    ui::FitLabel* nimi_;
    QLabel* hpRaja_;
    QLabel* maksaa_;
    ui::PictureBox* lippu_;
};

}  // namespace vimmari
