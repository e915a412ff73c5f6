#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "economy/betting.h"
#endif
#include "ui/click_label.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The betting coupon: five drawn pairs with their odds, the picks, the stake and the win. While
// a race result settles it, it shows the pairs being decided one by one.
class BettingScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8900, 7900};
    static constexpr int kNarrowWidth = 6600;

    explicit BettingScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's coupon button draws a coupon unless one is drawn. During a settlement the coupon
    // shows the pair just decided and holds it a moment before the next.
    bool open() override;
    void refresh() override;

    // How long a decided pair stays in view before the next one, in milliseconds.
    void setPairPause(int ms) { pairPauseMs_ = ms; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPairs();
    void buildStake();
    QPushButton* button(const char* objectName, const QString& caption, QRect twips);
    void showState();
    void showWidth();
    void holdPair();

    ui::Services s_;
    std::array<ui::PictureBox*, kCouponCars> cars_{};
    std::array<QLabel*, kCouponCars> odds_{};
    std::array<ui::ClickLabel*, kCouponPairs> picks_{};
    QLineEdit* veto_;
    QLineEdit* voitto_;
    std::array<const CarModel*, kCouponCars> carsShown_{};
    int pairPauseMs_ = 450;
};

}  // namespace vimmari
