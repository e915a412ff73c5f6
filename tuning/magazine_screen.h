#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/panel.h"
#include "ui/services.h"

namespace vimmari {

// The magazine window. Other screens open it to show a news item about the player: a rumour
// after a car sale, a false start, a breakdown, a cup win.
class MagazineScreen : public ui::Panel {
    Q_OBJECT

public:
    static constexpr QSize kTwips{7800, 6300};

    MagazineScreen(ui::Services services, QWidget* parent = nullptr);

    // Shows the window with the article in its text.
    void showNews(const QString& article);

private:
    ui::Services s_;
    QPlainTextEdit* text1_;
};

}  // namespace vimmari
