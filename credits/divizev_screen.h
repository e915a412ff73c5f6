#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QTimer>
#include <QWidget>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "credits/credits.h"
#endif

namespace vimmari {

// The credits' window: borderless and without a task-bar entry, it opens from a thin strip across
// the middle of `area` (the screen, or a window's worth of it) to the whole of it over the
// background picture, then shows the lines with their shadow. A click or a key ends it at once.
class DivizevScreen : public QWidget {
    Q_OBJECT

public:
    // `speed` divides the clock (1 is the credits' own pace).
    DivizevScreen(const QPixmap& background, QRect area, double speed, bool fullScreen,
                  QWidget* parent = nullptr);
    ~DivizevScreen() override;

    // The screen is loaded: the clock runs.
    void start();

    const credits::Credits& credits() const { return credits_; }

signals:
    // The credits are over: by their last line, a click or a key.
    void ended();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void follow();
    // Pixels of `area_` for twips of the 9000-twip screen height.
    int px(int twips) const;

    credits::Credits credits_;
    QPixmap background_;
    QPixmap scaled_;
    QRect area_;
    double speed_;
    bool fullScreen_;
    QLabel* text_;
    QLabel* text2_;
    QTimer timer1_;
    bool endTold_ = false;
};

}  // namespace vimmari
