#pragma once

#include <QColor>

namespace ui {

// A colour value that packs blue, green and red bytes from high to low.
inline QColor bgrColor(unsigned value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace ui
