#pragma once

#include <QPlainTextEdit>

#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The end dialog `Loppu` of a completed career, over the shut hub: the level's text, and the
// choice between a fresh career on the next level and quitting.
class EndScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{5300, 7400};

    explicit EndScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The text of the level the career was completed on.
    bool open() override;

private:
    void continueCareer();
    void quit();

    ui::Services s_;
    QPlainTextEdit* lopputext_;
};

}  // namespace vimmari
