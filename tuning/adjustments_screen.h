#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>

#include <functional>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "tuning/adjustments.h"
#endif
#include "ui/click_label.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The side picture of the car (`Tausta`): the wheels, and over them the body standing higher the
// more clearance the car has, both sprites drawn with their alpha.
class CarSidePicture : public QWidget {
public:
    // The picture's own size in pixels; the widget scales it.
    static constexpr QSize kPixels{240, 275};

    explicit CarSidePicture(QWidget* parent = nullptr) : QWidget(parent) {}
    void setSprites(const QPixmap& wheels, const QPixmap& body, int korkeus);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap wheels_;
    QPixmap body_;
    int korkeus_ = 0;
};

// The adjustments screen `Säädöt` ("Autosi säädöt"): the car's set-up and the race screen's
// gauges and animation speed. Nothing costs but the nitrous inspection and the tips.
class AdjustmentsScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8900, 7900};

    explicit AdjustmentsScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's adjustments button: the opening steps, then every control from the career.
    bool open() override;

private:
    QSlider* slider(const char* objectName, int minimum, int maximum, QRect twips,
                    const std::function<void(int)>& changed);
    ui::ClickLabel* value(const char* objectName, QRect twips, double points = 10);
    ui::ClickLabel* caption(const QString& text, QRect twips, double points = 10);
    // A click on the label tells what it is about.
    void help(ui::ClickLabel* label, HelpLabel which);
    void gauge(QCheckBox* box, GaugeBox which);
    // Every control shows the career's settings; the sliders do not answer meanwhile.
    void showSettings();
    void showCarPicture();

    ui::Services s_;
    CarSidePicture* tausta_;
    QLabel* korkeus_;
    QSlider* jakaja_;
    QSlider* saato1_;
    QSlider* saato2_;
    ui::ClickLabel* maavara1_;
    ui::ClickLabel* maavara2_;
    QSlider* takapainesaato_;
    QSlider* etupainesaato_;
    QLabel* takapaine_;
    QLabel* etupaine_;
    ui::PictureBox* takarengas_;
    ui::PictureBox* eturengas_;
    QSlider* valitykset_;
    QLabel* valitys_;
    QSlider* bsaato_;
    QLabel* bar_;
    QSlider* seos_;
    QLabel* text1_;
    QSlider* suutin_;
    QPushButton* ilovarmuus_;
    QSlider* nopeus_;
    ui::ClickLabel* teksti_;
    QLineEdit* speed_;
    // Beside the speed: its tick and how long the lamps take to go green.
    QLabel* tahti_;
    QCheckBox* valmiina_;
    QCheckBox* check1_;
    QCheckBox* check2_;
    QCheckBox* check3_;
};

}  // namespace vimmari
