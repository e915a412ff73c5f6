#pragma once

#include <QWidget>

#include "ui/panel.h"

namespace ui {

// The program's one window. It holds the 12000 × 9000 twip surface, scaled uniformly to fit and
// centred on black (letterboxed). Full screen by default; F11 toggles a window.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Whether F11 toggles full screen: the intro takes every key as its own.
    enum class Keys { fullScreenToggle, none };

    explicit MainWindow(QWidget* parent = nullptr, Keys keys = Keys::fullScreenToggle);

    Panel* surface() const { return surface_; }

    void toggleFullScreen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Panel* surface_;
};

}  // namespace ui
