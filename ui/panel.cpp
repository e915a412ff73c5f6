/*
 * Lays out child widgets given in twips by scaling every rectangle and font size with the ratio of
 * the panel's pixel width to its own twip width, and paints an optional stretched picture over an
 * optional colour. `placeWidget` and `setPlace` record each child in `placed_` and lay it out at
 * once; `resizeEvent` and `showEvent` lay every child out again at the new scale. A picture taken
 * from `Pictures` is fetched on show and dropped on hide. Its copy scaled to the panel is cached
 * until the size changes, the panel hides or a new background is set.
 */
#include "ui/panel.h"

#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

#include "ui/pictures.h"

namespace ui {

// `twips_` is the panel's own size in twips; its width is the divisor of `scale`.
Panel::Panel(QSize twips, QWidget* parent) : QWidget(parent), twips_(twips) {}

void Panel::placeWidget(QWidget* widget, QRect twips, double points) {
    if (widget->parentWidget() != this) {
        widget->setParent(this);
    }
    // Placing a widget already placed updates its one entry instead of adding a second. A hidden
    // panel passes `false`, leaving the font to `showEvent`.
    for (auto& p : placed_) {
        if (p.widget == widget) {
            p.twips = twips;
            p.points = points;
            layOut(p, scale(), isVisible());
            return;
        }
    }
    placed_.push_back({widget, twips, points});
    layOut(placed_.back(), scale(), isVisible());
}

void Panel::setPlace(QWidget* widget, QRect twips) {
    for (auto& p : placed_) {
        if (p.widget == widget) {
            p.twips = twips;
            layOut(p, scale(), isVisible());
            return;
        }
    }
    // A widget never placed is placed here with the default point size.
    placeWidget(widget, twips);
}

QRect Panel::placeOf(const QWidget* widget) const {
    for (const auto& p : placed_) {
        if (p.widget == widget) {
            return p.twips;
        }
    }
    // An unplaced widget gives an empty rectangle.
    return {};
}

double Panel::scale() const {
    // Only the width sets the factor, so height follows the same ratio. A 12000-twip panel shown
    // 1200 px wide gives 0.1. A zero twip width gives 0, which shrinks every child to 1 × 1 px.
    return twips_.width() > 0 ? static_cast<double>(width()) / twips_.width() : 0.0;
}

void Panel::setBackground(const QPixmap& picture) {
    // Dropping the cache pointer keeps hide and show from discarding this picture, which could not
    // be fetched again.
    pictures_ = nullptr;
    backgroundFile_.clear();
    background_ = picture;
    scaledBackground_ = QPixmap();
    update();
}

void Panel::setBackground(Pictures& pictures, std::string file) {
    pictures_ = &pictures;
    backgroundFile_ = std::move(file);
    // A hidden panel leaves the fetch to `showEvent`.
    background_ = isVisible() ? pictures.get(backgroundFile_) : QPixmap();
    scaledBackground_ = QPixmap();
    update();
}

QPixmap Panel::background() const {
    // A panel that is hidden and holds nothing asks the cache, which may read the file, so
    // `hasBackground` holds while hidden.
    if (background_.isNull() && pictures_ != nullptr) {
        return pictures_->get(backgroundFile_);
    }
    return background_;
}

void Panel::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    // A panel painted whole in an opaque colour needs nothing painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent, color.isValid() && color.alpha() == 255);
    update();
}

void Panel::layOut(Placed& placed, double scale, bool withFont) {
    // `QPointer` turns null once the child is destroyed; its entry stays in `placed_` and is
    // skipped.
    if (!placed.widget) {
        return;
    }
    // Edges are rounded, not sizes, so neighbouring controls stay flush at every scale.
    const auto px = [scale](int twips) { return static_cast<int>(std::lround(twips * scale)); };
    const QRect& t = placed.twips;
    // At scale 0.1, left 100 and width 150 twips give left 10 and right lround(25) = 25, so width
    // 15. Widths and heights are kept at 1 px or more.
    const int left = px(t.left());
    const int top = px(t.top());
    placed.widget->setGeometry(left, top, std::max(1, px(t.left() + t.width()) - left),
                               std::max(1, px(t.top() + t.height()) - top));
    if (placed.points > 0 && withFont) {
        QFont font = placed.widget->font();
        // Points times 20 gives twips. With the default 8.25 pt that is 165 twips, and at 0.1 it
        // is lround(16.5) = 17 px. A non-positive point size leaves the font alone.
        font.setPixelSize(std::max(1, px(static_cast<int>(std::lround(placed.points * 20)))));
        placed.widget->setFont(font);
    }
}

void Panel::resizeEvent(QResizeEvent* event) {
    // Resizing always lays fonts out too, since `withFont` defaults to true.
    QWidget::resizeEvent(event);
    const double s = scale();
    for (auto& p : placed_) {
        layOut(p, s);
    }
}

void Panel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The scaled copy always goes. The picture goes only when it came from `Pictures`, since a
    // pixmap set directly could not be read again.
    scaledBackground_ = QPixmap();
    if (pictures_ != nullptr) {
        background_ = QPixmap();
    }
}

void Panel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Fonts deferred while hidden are set by the full layout that follows.
    if (pictures_ != nullptr && background_.isNull()) {
        background_ = pictures_->get(backgroundFile_);
    }
    const double s = scale();
    for (auto& p : placed_) {
        layOut(p, s);
    }
}

void Panel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // With neither picture nor colour there is nothing to paint, and no painter is made.
    if (background_.isNull() && !backgroundColor_.isValid()) {
        return;
    }
    QPainter painter(this);
    // The colour shows only where the picture does not cover the panel.
    if (backgroundColor_.isValid() && (background_.isNull() || background_.hasAlphaChannel())) {
        painter.fillRect(event->rect(), backgroundColor_);
    }
    if (!background_.isNull()) {
        // Scaling a full-screen picture on every repaint would cost milliseconds; scale once a
        // size.
        if (scaledBackground_.size() != size()) {
            // The proportions are ignored: the picture is stretched to the panel's exact size.
            scaledBackground_ =
                background_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        painter.drawPixmap(0, 0, scaledBackground_);
    }
}

}  // namespace ui
