#include "racing/strip_result_screen.h"

#include <QLocale>

#include <cmath>

#include "state/game_state.h"
#include "ui/pictures.h"

namespace vimmari {

QString resultFigure(double value) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(std::round(value * 100) / 100, 'f', QLocale::FloatingPointShortest);
}

StripResultScreen::StripResultScreen(ui::Services services, QWidget* parent)
    : ui::ResultPanel(services.pictures, "Varttimailin aika:           sek", parent),
      s_(services) {}

void StripResultScreen::showResult() {
    const StripRace& s = s_.state.strip;
    const QString unknown = QStringLiteral("?");
    showOutcome(
        ui::qs(s.caption), s.captionColour,
        {s.timesUnknown ? unknown : resultFigure(s.quarterMileTime), QString::number(s.prize),
         resultFigure(s.reaction), s.timesUnknown ? unknown : QString::number(s.topSpeed),
         resultFigure(s.recordTime), resultFigure(s.recordSpeed)},
        s.problems);
}

}  // namespace vimmari
