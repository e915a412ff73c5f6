#pragma once

#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>

#include <array>
#include <memory>
#include <vector>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "cars/car_shop.h"
#endif
#include "state/test_drive_state.h"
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

    ~CarShopScreen() override;

    // The hub's menu opened the shop: the cars on sale are worked out afresh and laid out.
    bool open() override;
    // The car editor put a car on sale, or closed: the edited car and the labels follow.
    void refresh() override;

    // Whether a share won of the cars on sale is still being worked out or not yet shown.
    bool sharesBusy() const { return pendingShares_ > 0; }
    // The shares won worked out so far, kept until the opponent or the year changes.
    const ShopShares& shares() const { return kept_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void layOutCars();
    void showLabels();
    void showOwnCar();
    void showEditedCar();
    void buy(const CarModel& car);
    void sell();
    void close();
    // Each car on sale shows its share won against the next division opponent, with its standard
    // parts; the shares are worked out off the interface's thread and kept for that opponent and
    // year.
    void startShares();
    // Stops the shares being worked out, keeping those already worked out but not yet shown.
    void stopShares();
    void shareReady(int index);
    void showShare(const CarModel& car);

    ui::Services s_;
    ShopLabels labels_;
    std::array<ui::PictureBox*, kCatalogueSize> cars_{};
    std::array<QLabel*, kCatalogueSize> odds_{};
    std::vector<const CarModel*> onSale_;
    // The shares are worked out on threads of their own at a low priority: the painting's helper
    // threads (the global pool) stay free, so the screen never waits behind a test drive.
    QThreadPool sharePool_;
    // A watcher for each start: the old one goes with the results it still had queued.
    std::unique_ptr<QFutureWatcher<ShopShares::Share>> shares_;
    ShopShares kept_;
    std::size_t pendingShares_ = 0;
    ui::PictureBox* auto_;
    ui::PictureBox* oma_;
    QLabel* omaTyhja_;
    QLineEdit* paino_;
    ui::FitLabel* text1_;
    QLabel* maksaa_;
    QLabel* raha_;
    QPushButton* myy_;
    QPushButton* sulje_;
    QPushButton* editoidut_;
};

}  // namespace vimmari
