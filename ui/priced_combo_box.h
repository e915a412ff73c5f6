#pragma once

#include <QComboBox>

namespace ui {

// A drop-down list whose items may carry a price (an int in Qt::UserRole), shown in "mk" at the
// right of each item, so that the player can plan before picking. Its drop-down is as wide as its
// longest item with its price, and takes the list's own (scaled) text size.
class PricedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit PricedComboBox(QWidget* parent = nullptr);

    void showPopup() override;
};

}  // namespace ui
