#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace ui {

// A picture that fills its rectangle, scaled with it (a stretched image). With no picture it
// paints nothing.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }

    // Keep the picture's proportions inside the rectangle (centred) instead of stretching it.
    void setKeepAspect(bool keep);

    // Makes the picture answer the mouse: it tells when the mouse is over it and frames itself in
    // the colour meanwhile.
    void setHoverFrame(const QColor& color);

signals:
    void clicked();
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool keepAspect_ = false;
    QColor hoverFrame_;
};

// A button drawn only by its pictures: a normal one and a highlighted one that the screen switches
// to while the mouse is over it. It tells when the mouse moves over it.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPictures(const QPixmap& normal, const QPixmap& highlighted);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

signals:
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap normal_;
    QPixmap highlighted_pixmap_;
    bool highlighted_ = false;
};

}  // namespace ui
