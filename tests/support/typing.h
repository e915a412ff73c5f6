#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace vimmari::testing {

// Types the text into the widget a character at a time, as a keyboard of any layout would: each
// key press carries its character (a pair of surrogates stays one character), so that characters
// beyond the keys of a plain keyboard (ä, €, 東) come in as typed text too.
inline void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
        i += length - 1;
    }
}

}  // namespace vimmari::testing
