#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace ui {
namespace {

// Runs `act` on the question box once it is open.
void whenOpen(const std::function<void(QMessageBox*)>& act) {
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

// A question whose Yes loses the career must not be answered Yes by a stray Return.
TEST(QtDialogs, ReturnOnAQuestionAnswersNo) {
    QWidget window;
    window.resize(800, 600);
    QtDialogs dialogs;
    dialogs.setParent(&window);
    whenOpen([](QMessageBox* box) {
        EXPECT_EQ(box->defaultButton()->text(), "Ei");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    });
    EXPECT_EQ(dialogs.ask("Menetät kaiken, oletko täysin varma?", "Sulje Vimmari"),
              vimmari::Answer::No);
}

TEST(QtDialogs, YesIsAnsweredByItsOwnButton) {
    QtDialogs dialogs;
    whenOpen([](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == "Kyllä") {
                b->click();
            }
        }
    });
    EXPECT_EQ(dialogs.ask("Kysymys", "Otsikko"), vimmari::Answer::Yes);
}

}  // namespace
}  // namespace ui
