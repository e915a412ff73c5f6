#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "career/hub.h"
#endif
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The centre of a career: the menu column, money and date, and quit. Each menu button opens its
// screen through the navigator.
class HubScreen : public ui::Screen {
    Q_OBJECT

public:
    explicit HubScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The loading sequence or a loaded game hands over, a screen closed, or a completed career
    // goes on to the next level: the hub shows and takes input, its menu and displays follow the
    // career, and its refresh timer runs at the career's interval.
    bool open() override;

    // One refresh of the money, date and horsepower displays.
    void refresh() override;

    const HubHover& hover() const { return hover_; }
    QTimer* refreshTimer() { return &timer1_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildMenu();
    void layOutMenu();
    void showHover();
    void menuClicked(MenuButton button);
    void showSticker();
    // The refresh found every trophy won: the timer stops, the hub is shut to input and the
    // career ends.
    void endCareerIfComplete();

    ui::Services s_;
    HubHover hover_;
    std::array<ui::PictureButton*, kMenuButtonCount> menu_{};
    std::array<bool, kMenuButtonCount> shown_{};
    ui::PictureButton* lopeta_;
    ui::PictureButton* visa_;
    ui::PictureBox* tarra_;
    int tarraShown_ = 0;
    QLabel* rahatilanne_;
    QLabel* paivamaara_;
    QCheckBox* laskuri_;
    QTimer timer1_;
};

}  // namespace vimmari
