/*
 * Builds the end dialog once in the constructor and ties its two buttons to the career-end rules.
 * Each open fills the text for the current level. The continue button resets the career through
 * continueNextLevel and hands back to the hub. The quit button ends the program only when
 * quitFromEnd gives true.
 */
#include "career/end_screen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "career/career_end.h"
#include "ui/display_text.h"

namespace vimmari {

namespace {

// The dialog's width in twips. Every control is centred on it with fixed margins: 100 on each side
// for the title and 350 for the text and buttons, so at 5300 the text and buttons are 4600 wide.
constexpr int kWidth = EndScreen::kTwips.width();

// Style sheets cannot name the Finnish object names, so the controls carry a role of their own.
constexpr const char* kStyle =
    "QFrame[role=\"titlebar\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #1e3c8c, stop:1 #0c1c48); border-bottom: 2px solid #ffd23a; }"
    "QLabel[role=\"title\"] { color: #ffe000; font-weight: bold; }"
    "QPlainTextEdit { background: rgba(10, 14, 24, 225); color: white;"
    " border: 2px solid #ffd23a; border-radius: 8px; padding: 8px; }"
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #7a4a00;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff07a, stop:0.5 #ffd23a, stop:1 #f39c12); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffac0, stop:0.5 #ffe26a, stop:1 #ffb43c); }"
    "QPushButton:pressed { background: #e08a00; }"
    "QPushButton[role=\"quit\"] { color: white; border-color: #5a0a0a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ff8a7a, stop:0.5 #e0402a,"
    " stop:1 #a01c10); }"
    "QPushButton[role=\"quit\"]:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #ffb0a4, stop:0.5 #f0604a, stop:1 #c02c1c); }"
    "QPushButton[role=\"quit\"]:pressed { background: #901808; }";

}  // namespace

EndScreen::EndScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Loppu");
    setWindowTitle(ui::qs(kEndCaption));
    setStyleSheet(kStyle);
    // The class races' checkered flag, as the dialog has always had.
    setBackground(s_.pictures, "kuvat/ruutulippu.jpg");

    auto* bar = place(new QFrame, QRect(0, 0, kWidth, 650));
    bar->setProperty("role", "titlebar");
    // The label copies the window title, so the caption has to be set before this line.
    auto* title = new QLabel(windowTitle());
    title->setProperty("role", "title");
    title->setAlignment(Qt::AlignCenter);
    place(title, QRect(100, 100, kWidth - 200, 450), 13);

    // The text runs from 950 down to 5850. The buttons below sit at 6050 and 6700, each 520 high,
    // so the last one ends at 7220 inside the 7400-high dialog.
    lopputext_ = place(new QPlainTextEdit, QRect(350, 950, kWidth - 700, 4900), 11);
    lopputext_->setObjectName("Lopputext");
    lopputext_->setReadOnly(true);
    lopputext_->setFocusPolicy(Qt::NoFocus);
    lopputext_->setFrameShape(QFrame::NoFrame);

    auto* jatka =
        place(new QPushButton(ui::qs(kContinueCaption)), QRect(350, 6050, kWidth - 700, 520), 11);
    jatka->setObjectName("Command21");
    auto* lopeta = place(new QPushButton(ui::qs(kQuitFromEndCaption)),
                         QRect(350, 6700, kWidth - 700, 520), 11);
    lopeta->setObjectName("Command20");
    // Selects the red quit rules of kStyle instead of the default button look.
    lopeta->setProperty("role", "quit");
    connect(jatka, &QPushButton::clicked, this, &EndScreen::continueCareer);
    connect(lopeta, &QPushButton::clicked, this, &EndScreen::quit);
}

bool EndScreen::open() {
    // Read from the current difficulty on every opening, so a career completed again after
    // continuing gets the new level's text.
    lopputext_->setPlainText(ui::qs(endText(difficultyName(s_.state.difficulty))));
    return true;
}

void EndScreen::continueCareer() {
    // The career is reset before the dialog closes and the hub shows, so the hub already finds the
    // next level's state.
    continueNextLevel(s_.state, s_.sound, s_.dialogs);
    s_.navigator.close(ScreenId::ending);
    // The hub takes input again and its refresh runs at the continued interval.
    s_.navigator.show(ScreenId::hub);
    s_.navigator.changed();
}

void EndScreen::quit() {
    if (quitFromEnd(s_.dialogs, s_.sound, s_.state.sound)) {
        s_.navigator.endWithoutCredits();
    }
}

}  // namespace vimmari
