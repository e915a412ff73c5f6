#pragma once

#include <QString>

#include <string>

#ifndef Q_MOC_RUN
#include "state/car_model.h"
#endif

namespace ui {

// A figure as the displays show it: plain decimal text with the locale's decimal separator.
QString figureText(double value);

// The locale's decimal separator, for the decimal figures that the rules write into messages.
std::string decimalSeparator();

// The asset picture of a catalogue car.
std::string carPictureFile(const vimmari::CarModel& car);

}  // namespace ui
