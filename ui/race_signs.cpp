/*
 * Builds the overlay labels of a race as hidden, parentless labels styled by a style sheet. They
 * ignore the mouse and take no focus, so a caller must give them a parent, place them and show
 * them.
 */
#include "ui/race_signs.h"

namespace ui {

namespace {

QLabel* sign(const QString& text, const char* style) {
    auto* label = new QLabel(text);
    label->setStyleSheet(QString::fromLatin1(style));
    // Mouse events pass through to whatever lies beneath the sign.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    label->hide();
    return label;
}

}  // namespace

QLabel* readySign(const QString& text) {
    QLabel* label = sign(text,
                         "QLabel { color: #ffd800; background: rgba(8, 10, 14, 215);"
                         " border: 3px solid #ffd800; border-radius: 12px; font-weight: bold; }");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* hintPlate(const QString& text) {
    QLabel* label =
        sign(text,
             "QLabel { color: #f4f6fa; background: rgba(8, 10, 14, 200);"
             " border: 1px solid #ffd800; border-radius: 6px; padding: 0.25em 0.5em; }");
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Long hints wrap onto further lines instead of widening the plate.
    label->setWordWrap(true);
    return label;
}

}  // namespace ui
