#pragma once

#include "ui/panel.h"

namespace ui {

// A screen of the game: a panel in twips that the shell shows by id.
class Screen : public Panel {
    Q_OBJECT

public:
    using Panel::Panel;

    // The screen is about to be shown: it fills its controls from the career. A screen whose
    // opening can be refused tells the player why and gives false; it then stays hidden.
    virtual bool open() { return true; }

    // The career changed while the screen is shown: its displays follow.
    virtual void refresh() {}

    // The screen was shown and has been put out of sight: closed, or replaced by another.
    virtual void closed() {}
};

}  // namespace ui
