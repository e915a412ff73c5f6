#pragma once

#include <QCheckBox>
#include <QEvent>

namespace ui {

// A check box whose box grows with its text, so it stays in proportion when the surface scales.
class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void changeEvent(QEvent* event) override {
        QCheckBox::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            const int side = fontMetrics().height() * 4 / 5;
            setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }"
                                         "QCheckBox { spacing: %2px; }")
                              .arg(side)
                              .arg(side / 2));
        }
    }
};

}  // namespace ui
