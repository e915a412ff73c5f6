#include "ui/qt_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/pictures.h"

namespace ui {

void QtDialogs::message(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, kGameTitle, qs(text), QMessageBox::NoButton, parent_);
    box.setObjectName("viesti");
    box.addButton("OK", QMessageBox::AcceptRole);
    box.exec();
}

vimmari::Answer QtDialogs::ask(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text), QMessageBox::NoButton, parent_);
    box.setObjectName("kysymys");
    QPushButton* yes = box.addButton("Kyllä", QMessageBox::YesRole);
    QPushButton* no = box.addButton("Ei", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? vimmari::Answer::Yes : vimmari::Answer::No;
}

}  // namespace ui
