#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "competitions/league_table_screen.h"
#include "core/hub.h"
#include "core/status_panel_screen.h"
#endif
#include "ui/panel.h"
#include "ui/picture_widgets.h"
#include "ui/services.h"

namespace vimmari {

// The centre of a career: the menu column, money and date, the panels the menu opens, and quit.
class HubScreen : public ui::Panel {
    Q_OBJECT

public:
    HubScreen(ui::Services services, QWidget* parent = nullptr);

    // Shows a menu button; a button appears only once its screen exists.
    void setMenuButtonAvailable(MenuButton button, bool available);

    // The loading sequence or a loaded game hands over: the hub shows and its refresh runs.
    void enter();
    // Every screen of the hub without a picture takes its background.
    void applyBackgrounds();

    // One refresh of the money, date and horsepower displays.
    void refresh();

    StatusPanel* statusPanel() const { return talli2_; }
    LeagueTableScreen* leagueTable() const { return taulukko_; }
    const HubHover& hover() const { return hover_; }

signals:
    // The player confirmed quitting: the audio is already shut down.
    void quitConfirmed();
    // A menu button was clicked and the hub's own panels are hidden; a full screen of the menu
    // is opened by whoever owns it.
    void menuOpened(MenuButton button);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildMenu();
    void layOutMenu();
    void showHover();
    void menuClicked(MenuButton button);
    void hideHubPanels();
    void openStatusPanel();
    void openLeagueTable();
    void runPerformanceModel();

    ui::Services s_;
    HubHover hover_;
    std::array<ui::PictureButton*, kMenuButtonCount> menu_{};
    std::array<bool, kMenuButtonCount> available_{};
    ui::PictureButton* lopeta_;
    ui::PictureButton* visa_;
    QLabel* rahatilanne_;
    QLabel* paivamaara_;
    QCheckBox* laskuri_;
    StatusPanel* talli2_;
    LeagueTableScreen* taulukko_;
    QTimer timer1_;
};

}  // namespace vimmari
