#include "tuning/magazine_screen.h"

#include <QFrame>
#include <QLabel>

#include "base/sound_effects.h"

namespace vimmari {

MagazineScreen::MagazineScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Lehti");
    setWindowTitle("Lehti");
    setBackgroundColor(QColor(236, 230, 214));
    setStyleSheet(
        "QLabel#otsikko { color: #202020; font-family: serif; font-weight: bold; }"
        "QPlainTextEdit { background: rgba(250, 247, 238, 235); color: #181818;"
        " border: 1px solid #9a927e; font-family: serif; }"
        "QPushButton { background: #3a3a3a; color: white; border: 1px solid #111;"
        " border-radius: 3px; } QPushButton:hover { background: #555; }"
        "QFrame#reuna { background: transparent; border: 2px solid #3a3428; }");

    // A frame round the page, so the paper stands out from the screen below it.
    place(new QFrame, QRect(QPoint(0, 0), kTwips))->setObjectName("reuna");

    place(new QLabel("Vimmari-uutiset"), QRect(400, 150, 7000, 700), 20)->setObjectName("otsikko");

    text1_ = place(new QPlainTextEdit, QRect(400, 1000, 7000, 4200), 11);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setFocusPolicy(Qt::NoFocus);

    auto* poistu = place(new QPushButton("Poistu"), QRect(5700, 5450, 1700, 550), 11);
    poistu->setObjectName("Command1");
    connect(poistu, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        s_.navigator.close(ScreenId::magazine);
    });
}

void MagazineScreen::showNews(const QString& article) {
    text1_->setPlainText(article);
}

}  // namespace vimmari
