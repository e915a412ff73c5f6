#include "ui/qt_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "ui/pictures.h"

namespace ui {

namespace {

// A message box's text is as large as the screens' own (10 points on the 9000-twip-high surface),
// so it reads the same at every window size.
void scaleText(QMessageBox& box, const QWidget* window) {
    if (window == nullptr) {
        return;
    }
    QFont font = box.font();
    font.setPixelSize(std::max(12, window->height() / 45));
    box.setFont(font);
}

}  // namespace

void QtDialogs::message(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, kGameTitle, qs(text), QMessageBox::NoButton, parent_);
    box.setObjectName("viesti");
    box.addButton("OK", QMessageBox::AcceptRole);
    scaleText(box, parent_);
    box.exec();
}

vimmari::Answer QtDialogs::ask(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text), QMessageBox::NoButton, parent_);
    box.setObjectName("kysymys");
    QPushButton* yes = box.addButton("Kyllä", QMessageBox::YesRole);
    QPushButton* no = box.addButton("Ei", QMessageBox::NoRole);
    // Every question's Yes spends or loses something (quitting, a sabotage, a debt): Return
    // answers No, and Yes takes a deliberate click or key.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    scaleText(box, parent_);
    box.exec();
    return box.clickedButton() == yes ? vimmari::Answer::Yes : vimmari::Answer::No;
}

}  // namespace ui
