#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "tuning/parts_shop.h"
#endif
#include "ui/click_label.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The parts shop over the hub, in four columns: the parts fitted to the car (a click takes one
// off), the for-sale lists, the picked item with its picture and price, and the spare parts in
// the stock; the buttons that buy, fit, sell and list, and the asking-price box of a listing.
class PartsShopScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{9100, 7900};

    explicit PartsShopScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's menu opens the shop: refused with no car and no stock; otherwise the for-sale
    // lists are filled afresh.
    bool open() override;
    void refresh() override;

private:
    void buildColumns();
    void buildButtons();
    void buildPriceBox();
    void buildTestDrive();
    QPushButton* button(ui::Panel* panel, const char* objectName, const QString& caption,
                        QRect twips);
    void fillForSaleLists();
    // Shows the career: the fitted parts, the stock, the pick and the hi-fi set.
    void showAll();
    void showPick();
    // After a step of the rules: the displays follow, and the hub's when the career changed.
    void after(bool changed);
    void openPriceBox();
    void closePriceBox();

    ui::Services s_;
    std::array<int, 4> columns_{};  // the left edges of the four columns, in twips
    std::array<ui::ClickLabel*, kPartCategoryCount> fitted_{};
    std::array<QComboBox*, kPartCategoryCount> forSale_{};
    ui::ClickLabel* stereot_;
    ui::PictureBox* kuva_;
    QLabel* text2_;
    QLabel* hinta_;
    QListWidget* osat_;
    QCheckBox* automaatti_;
    QWidget* blocker_;
    ui::Panel* kysymys_;
    QLineEdit* hinnalla_;
};

}  // namespace vimmari
