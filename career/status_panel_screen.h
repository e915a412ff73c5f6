#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "state/game_state.h"
#endif
#include "ui/click_label.h"
#include "ui/fit_label.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The hub's status panel: the team name (with its codes), the level, the car and its figures,
// the sponsor, the trophy shelf with the wins and losses, the success log, the garage and the way
// to the hall of fame.
class StatusPanel : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8900, 7900};

    explicit StatusPanel(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's menu opens the panel: the trophies won go on the shelf, the car's figures are
    // worked out, and the career is copied into the displays.
    bool open() override;
    // The hub's refresh keeps the horsepower box in step.
    void refresh() override;

    // Copies the career into the displays.
    void showState();

private:
    QLineEdit* box(const char* objectName, const QString& caption, QRect captionTwips,
                   QRect boxTwips);
    void buildGarage();
    // The player changed the name box's text: a key press or a paste.
    void nameEdited(const QString& text);
    void refreshGarage();
    void driveIn();
    void driveOut();
    // The car changed: its figures are worked out again and every display follows.
    void carChanged();

    ui::Services s_;
    ui::PictureBox* auto_;
    QLineEdit* kuski_;
    QLabel* taso_;
    QLineEdit* hpp_;
    QLineEdit* paino_;
    QLineEdit* vali_;
    QLineEdit* pito_;
    QLineEdit* kulutus_;
    QLineEdit* sponsori_;
    QLineEdit* pytty_;
    QLineEdit* voitto_;
    QLineEdit* tappio_;
    QLabel* huijari_;
    std::array<ui::PictureBox*, kTrophyCount> trophies_{};
    QListWidget* kirja_;
    QListWidget* talli_;
    ui::FitLabel* valittu_;
};

}  // namespace vimmari
