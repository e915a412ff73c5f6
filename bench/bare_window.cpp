// The yardstick of the start-up benchmark: a bare Qt program, a QApplication and one 800 × 600
// widget, that ends as soon as the widget is first painted, as the game does with
// --startup-time.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::darkBlue);
        if (!done_) {
            done_ = true;
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.resize(800, 600);
    window.show();
    return app.exec();
}
