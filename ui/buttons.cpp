/*
 * Holds the gold button style sheet and a helper that puts a push button on a panel at a twip
 * rectangle and point size, then gives it its object name, a hand cursor and no keyboard focus.
 */
#include "ui/buttons.h"

namespace ui {

// Every gradient runs top to bottom (y1 0 to y2 1); hover lightens each of the three stops, and a
// press replaces the gradient with one flat colour.
const char* const kGoldButtonStyle =
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #7a4a00;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff07a, stop:0.5 #ffd23a, stop:1 #f39c12); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffac0, stop:0.5 #ffe26a, stop:1 #ffb43c); }"
    "QPushButton:pressed { background: #e08a00; }";

QPushButton* placeButton(Panel& panel, const char* objectName, const QString& caption, QRect twips,
                         double points) {
    auto* b = panel.place(new QPushButton(caption), twips, points);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace ui
