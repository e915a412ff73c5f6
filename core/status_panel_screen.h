#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "core/game_state.h"
#endif
#include "ui/click_label.h"
#include "ui/panel.h"
#include "ui/picture_widgets.h"
#include "ui/services.h"

namespace vimmari {

// The hub's status panel: the team name, the level, the car and its figures, the sponsor, the
// trophy shelf and the success log.
class StatusPanel : public ui::Panel {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8900, 7900};

    StatusPanel(ui::Services services, QWidget* parent = nullptr);

    // Copies the career into the displays.
    void showState();
    // The horsepower box, which the hub's refresh keeps in step.
    void showHorsePower();

signals:
    void closeClicked();
    void shelfLabelClicked();

private:
    QLineEdit* box(const char* objectName, const QString& caption, QRect captionTwips,
                   QRect boxTwips);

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
    QLabel* huijari_;
    std::array<ui::PictureBox*, kTrophyCount> trophies_{};
    QListWidget* kirja_;
};

// A figure as the displays show it: plain decimal text with the locale's decimal separator.
QString figureText(double value);

// The asset picture of a catalogue car.
std::string carPictureFile(const CarModel& car);

}  // namespace vimmari
