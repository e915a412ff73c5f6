/*
 * Builds the black top-level window that holds the scaled surface panel, with an optional F11
 * full-screen shortcut. On every resize it keeps the panel at the largest centred rectangle with
 * the surface's proportions.
 */
#include "ui/main_window.h"

#include <QKeySequence>
#include <QPalette>
#include <QScreen>
#include <QShortcut>

namespace ui {

MainWindow::MainWindow(QWidget* parent, Keys keys)
    : QWidget(parent), surface_(new Panel(kSurfaceTwips, this)) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    surface_->setObjectName("pinta");
    resize(800, 600);
    if (keys == Keys::none) {
        return;
    }
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    // As an application-wide shortcut, F11 works whichever of the program's windows has focus.
    f11->setContext(Qt::ApplicationShortcut);
    connect(f11, &QShortcut::activated, this, &MainWindow::toggleFullScreen);
}

void MainWindow::toggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
        resize(1024, 768);
    } else {
        // Without a window manager a full-screen request alone does not size the window.
        setGeometry(screen()->geometry());
        showFullScreen();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The largest 4:3 rectangle that fits, centred.
    const int w = width();
    const int h = height();
    int sw = w;
    // For example, at 1280 × 1024 the width-based height of 960 fits, so the panel is 1280 × 960
    // placed at y 32. At 1920 × 1080 the height would be 1440, which is too tall, so the panel is
    // 1440 × 1080 placed at x 240.
    int sh = w * kSurfaceTwips.height() / kSurfaceTwips.width();
    if (sh > h) {
        sh = h;
        sw = h * kSurfaceTwips.width() / kSurfaceTwips.height();
    }
    surface_->setGeometry((w - sw) / 2, (h - sh) / 2, sw, sh);
}

}  // namespace ui
