#pragma once

#include <QLabel>
#include <QString>

namespace ui {

// The race screens' own signs over their scenes: the ready moment's sign, large in the middle, and
// a hint plate, small and out of the way. Both let the mouse through to what is under them.
QLabel* readySign(const QString& text);
QLabel* hintPlate(const QString& text);

}  // namespace ui
