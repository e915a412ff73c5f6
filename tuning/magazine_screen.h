#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The magazine window. Other screens open it to show a news item about the player: a rumour
// after a car sale, a false start, a breakdown, a cup win.
class MagazineScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{7800, 6300};

    explicit MagazineScreen(const ui::Services& services, QWidget* parent = nullptr);

    // Puts the article in the window's text; the shell then shows the window.
    void showNews(const QString& article);

private:
    ui::Services s_;
    QPlainTextEdit* text1_;
};

}  // namespace vimmari
