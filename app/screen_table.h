#pragma once

#include <QRect>

#include <functional>
#include <span>

#ifndef Q_MOC_RUN
#include "base/screen_id.h"
#endif
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// How a screen sits on the window: a full screen fills it and replaces the one in front; a panel
// opens at its place over the screen in front; a window opens at its place over everything and
// stays until it closes itself, whatever panels open and close meanwhile.
enum class ScreenKind { full, panel, window };

struct ScreenRow {
    ScreenId id;
    const char* objectName;
    ScreenKind kind;
    QRect twips;
    std::function<ui::Screen*(const ui::Services&)> build;
};

// Every screen of the game, one row each. A new screen is one row here and its own files.
std::span<const ScreenRow> screenTable();

}  // namespace vimmari
