/*
 * Keeps a label's text on one line by lowering its pixel font size, starting from the size the
 * panel last set, until the text fits. A font change from outside records that designed size, and
 * each text change or resize fits the text again. fitting_ stops the label's own setFont from
 * being taken as a new designed size.
 */
#include "ui/fit_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace ui {

void FitLabel::setFittedText(const QString& text) {
    setText(text);
    fit();
}

void FitLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void FitLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        // The panel set the designed size for the present scale.
        designedPixels_ = font().pixelSize();
        fit();
    }
}

void FitLabel::fit() {
    // pixelSize() is -1 for a font set in points, so such a label is never shrunk.
    if (designedPixels_ <= 0 || fitting_) {
        return;
    }
    fitting_ = true;
    const int room = contentsRect().width() - 2 * margin() - 8;
    QFont f = font();
    int pixels = designedPixels_;
    f.setPixelSize(pixels);
    while (pixels > 6 && QFontMetrics(f).horizontalAdvance(text()) > room) {
        --pixels;
        f.setPixelSize(pixels);
    }
    if (f.pixelSize() != font().pixelSize()) {
        setFont(f);
    }
    fitting_ = false;
}

}  // namespace ui
