#include "ui/display_text.h"

#include <QLocale>

namespace ui {

QString figureText(double value) {
    return QLocale::system().toString(value, 'g', 7);
}

std::string carPictureFile(const vimmari::CarModel& car) {
    return "kuvat/autot/" + std::string(car.pictureControl) + ".png";
}

}  // namespace ui
