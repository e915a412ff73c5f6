/*
 * Two widgets drawn from pixmaps. `PictureBox` paints one picture, either stretched or fitted and
 * centred. When given a frame colour it tracks the mouse, draws a translucent rounded frame while
 * hovered, and emits `hovered` on entry and on each move. It emits `clicked` on a left release
 * inside it. `PictureButton` is a `QAbstractButton` that picks its normal or highlighted pixmap by
 * a flag the caller sets. It darkens while pressed, greys out while disabled, and emits `hovered`
 * on entry and on every move.
 */
#include "ui/picture_widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setKeepAspect(bool keep) {
    keepAspect_ = keep;
    update();
}

void PictureBox::setHoverFrame(const QColor& color) {
    hoverFrame_ = color;
    // Tracking is needed for move events without a pressed button. An invalid colour turns it off
    // and restores the arrow cursor.
    setMouseTracking(color.isValid());
    setCursor(color.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (hoverFrame_.isValid() && underMouse()) {
        painter.setRenderHint(QPainter::Antialiasing);
        QColor glow = hoverFrame_;
        glow.setAlpha(70);
        // The frame is painted before the picture, so an opaque picture covers its inside. The pen
        // grows with the width: 48 px wide gives 2 px, never under 1.5. The half-pen inset keeps
        // the stroke inside the widget.
        const qreal pen = std::max(1.5, width() / 24.0);
        painter.setPen(QPen(hoverFrame_, pen));
        painter.setBrush(glow);
        painter.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2),
                                pen * 2, pen * 2);
    }
    if (picture_.isNull()) {
        return;
    }
    if (!keepAspect_) {
        painter.drawPixmap(rect(), picture_);
        return;
    }
    // A 200 × 100 picture in a 100 × 100 box fits as 100 × 50, drawn from y = 25.
    const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    painter.drawPixmap(target, picture_);
}

void PictureBox::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // Repainting on enter and leave adds and removes the frame. Entry also reports the hover.
    if (hoverFrame_.isValid()) {
        update();
        emit hovered();
    }
}

void PictureBox::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (hoverFrame_.isValid()) {
        update();
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (hoverFrame_.isValid()) {
        // Accepted so the move is not passed on to the parent.
        event->accept();
        emit hovered();
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release whose point lies inside the widget counts as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& highlighted) {
    normal_ = normal;
    highlighted_pixmap_ = highlighted;
    update();
}

void PictureButton::setHighlighted(bool highlighted) {
    // Repaints only when the flag actually changes.
    if (highlighted_ != highlighted) {
        highlighted_ = highlighted;
        update();
    }
}

void PictureButton::paintEvent(QPaintEvent*) {
    // The normal picture stands in while no highlighted one is set.
    const QPixmap& p =
        highlighted_ && !highlighted_pixmap_.isNull() ? highlighted_pixmap_ : normal_;
    if (p.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), p);
    if (isDown()) {
        painter.fillRect(rect(), QColor(0, 0, 0, 60));
    }
    // A button that cannot be pressed now is greyed out.
    if (!isEnabled()) {
        // With this composition mode, the grey is blended only over what is already painted in the
        // widget.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(rect(), QColor(40, 40, 40, 150));
    }
}

void PictureButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    // `hovered` is emitted on every entry and every move, with no check for repeats.
    emit hovered();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    // Taken here, so the screen below does not also see the mouse over its bare surface.
    event->accept();
    emit hovered();
}

}  // namespace ui
