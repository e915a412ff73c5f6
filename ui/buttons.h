#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

#include "ui/panel.h"

namespace ui {

// The gold push button of the activity screens, for a screen's style sheet: its face, the mouse
// over it and the press.
extern const char* const kGoldButtonStyle;

// A push button placed on a panel in twips with its object name: a hand pointer over it, and it
// never takes the keyboard focus from the screen's own keys.
QPushButton* placeButton(Panel& panel, const char* objectName, const QString& caption, QRect twips,
                         double points);

}  // namespace ui
