#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "cars/car_shop.h"
#endif
#include "ui/fit_label.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The car shop: every car on sale at once on the asphalt, the owned car, the name and price of
// the car under the mouse, selling and leaving.
class CarShopScreen : public ui::Screen {
    Q_OBJECT

public:
    explicit CarShopScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's menu opened the shop: the cars on sale are worked out afresh and laid out.
    bool open() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutCars();
    void showLabels();
    void showOwnCar();
    void buy(const CarModel& car);
    void sell();
    void close();

    ui::Services s_;
    ShopLabels labels_;
    std::array<ui::PictureBox*, kCatalogueSize> cars_{};
    ui::PictureBox* auto_;
    QLineEdit* paino_;
    ui::FitLabel* text1_;
    QLabel* maksaa_;
    QLabel* raha_;
    QPushButton* myy_;
    QPushButton* sulje_;
};

}  // namespace vimmari
