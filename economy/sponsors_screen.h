#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "economy/sponsors.h"
#endif
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

class FuelGauge;

// The sponsor screen: the sticker sponsors with their offers, the tank and the fuel contract, and
// the nitrous packs.
class SponsorsScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8900, 7900};

    explicit SponsorsScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's sponsor button: the opening steps (refused without a car). The bracket's
    // refuelling shows the screen as it was left.
    bool open() override;
    // Money or figures changed: the displays follow.
    void refresh() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLogos();
    void buildOffer();
    void buildFuel();
    QPushButton* button(const char* objectName, const QString& caption, QRect twips,
                        double points = 10);
    // After every call of the rules: the displays show the career and the screen's offer.
    void showState();

    ui::Services s_;
    std::array<ui::PictureBox*, 26> logos_{};
    QLineEdit* logo_;
    QLineEdit* maksu_;
    ui::PictureBox* logokuva_;
    QPushButton* hyvaksy_;
    QPushButton* peru_;
    FuelGauge* bensa_;
    QPushButton* tankkaa_;
    QPushButton* bensasopimus_;
    QPushButton* nos_;
    QLabel* nosCount_;
};

}  // namespace vimmari
