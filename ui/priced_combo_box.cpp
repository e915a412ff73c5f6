/*
 * Extends a combo box so that items carrying an int in `Qt::UserRole` show it as a price at the
 * right of each row. The delegate draws the price after the standard row painting. `showPopup`
 * gives the list the combo's scaled font and widens the popup to the widest text plus price.
 */
#include "ui/priced_combo_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ui {

namespace {

QString priceText(const QVariant& price) {
    return QString("%1 mk").arg(price.toInt());
}

class PriceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QVariant price = index.data(Qt::UserRole);
        if (!price.isValid()) {
            return;
        }
        painter->save();
        painter->setFont(option.font);
        // Darker text on a selected row, blue-grey on the others.
        painter->setPen(option.state & QStyle::State_Selected ? QColor(40, 40, 40)
                                                              : QColor(70, 100, 150));
        // Right-aligned, with 8 px kept free at the right edge.
        painter->drawText(option.rect.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
                          priceText(price));
        painter->restore();
    }
};

}  // namespace

PricedComboBox::PricedComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new PriceDelegate(this));
}

void PricedComboBox::showPopup() {
    // The drop-down is a window of its own: it takes the list's scaled text.
    view()->setFont(font());
    const QFontMetrics metrics(font());
    // Starting from the combo's own width keeps the popup from ever being narrower.
    int widest = width();
    for (int i = 0; i < count(); ++i) {
        const QVariant price = itemData(i);
        const int priceWidth = price.isValid() ? metrics.horizontalAdvance(priceText(price)) : 0;
        // Four average character widths leave a gap between name and price and room for margins.
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)) + priceWidth +
                                      4 * metrics.averageCharWidth());
    }
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    // Resized after the base call, which sets the popup's geometry itself and would otherwise undo
    // this.
    popup->resize(std::max(popup->width(), widest), popup->height());
}

}  // namespace ui
