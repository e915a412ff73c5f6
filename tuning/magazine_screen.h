#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

#include "ui/panel.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The magazine window: the cover and its news article, the classified ads with the part
// picked from them and the order button, and the player's own ads with their asking total. The
// hub buys the issue before it opens the window; other screens print a news item in it.
class MagazineScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{9100, 7900};

    explicit MagazineScreen(const ui::Services& services, QWidget* parent = nullptr);

    // Shows the magazine as the career holds it: the last issue, the news and both panels.
    bool open() override;
    void refresh() override;

    // Prints the news item in the window; the shell then shows the window.
    void showNews(const std::string& article);

private:
    void buildAds();
    void buildOwnAds();
    void buildButtons();
    QPushButton* button(ui::Panel* panel, const char* objectName, const QString& caption,
                        QRect twips);
    // A framed box with its caption, shown or hidden as a whole.
    ui::Panel* box(const char* objectName, const QString& caption, QRect twips);
    void showAll();
    // After a step of the rules: the window follows, and the hub's money when it changed.
    void after(bool changed);

    ui::Services s_;
    ui::PictureBox* kuva_;
    int shownCover_ = 0;  // the cover in `kuva_`; 0 = none
    QPlainTextEdit* text1_;
    ui::Panel* myyntipalsta_;
    QListWidget* myynti_;
    QLabel* osa_;
    QLabel* hinta_;
    QLabel* postimaksu_;
    QLabel* yhteensa_;
    ui::Panel* ostopalsta_;
    QListWidget* osat_;
    QLabel* yhteishinta_;
};

}  // namespace vimmari
