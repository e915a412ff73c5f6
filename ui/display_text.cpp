#include "ui/display_text.h"

#include <QLocale>

namespace ui {

QString figureText(double value) {
    return QLocale::system().toString(value, 'g', 7);
}

std::string decimalSeparator() {
    // The locale's whole separator: it may be a character outside Latin-1.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    return separator.empty() ? "." : separator;
}

std::string carPictureFile(const vimmari::CarModel& car) {
    return "kuvat/autot/" + std::string(car.pictureControl) + ".png";
}

}  // namespace ui
