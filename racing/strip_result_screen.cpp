/*
 * Fills the strip's result panel from the finished race. The constructor adds a checkable button
 * whose toggling is passed on as slipToggled. showResult copies the caption, colour, figures and
 * problems from GameState::strip, and shows "?" for the time and top speed when the times are
 * unknown.
 */
#include "racing/strip_result_screen.h"

#include <QLocale>

#include <cmath>

#include "state/game_state.h"
#include "ui/pictures.h"

namespace vimmari {

// Rounds to two decimals before printing the shortest form, so 13.456 becomes 13.46, shown with
// the locale's decimal separator and no grouping, so 1234.5 has no thousands mark.
QString resultFigure(double value) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(std::round(value * 100) / 100, 'f', QLocale::FloatingPointShortest);
}

StripResultScreen::StripResultScreen(ui::Services services, QWidget* parent)
    : ui::ResultPanel(services.pictures, "Varttimailin aika:           sek", parent), s_(services) {
    // In the free corner left of "Sulje": no control of the panel moves. It never takes the focus,
    // so Return still closes the result.
    aikakortti_ = place(new QPushButton("Aikakortti"), QRect(300, 4960, 1900, 480), 11);
    aikakortti_->setObjectName("Aikakortti");
    aikakortti_->setToolTip("Näytä tämän ajon aikakortti: väliajat ja nopeudet");
    aikakortti_->setCheckable(true);
    aikakortti_->setFocusPolicy(Qt::NoFocus);
    aikakortti_->setCursor(Qt::PointingHandCursor);
    aikakortti_->setStyleSheet(
        "QPushButton:checked { background: #fff6c0; border: 2px solid #201800; }");
    connect(aikakortti_, &QPushButton::toggled, this, &StripResultScreen::slipToggled);
}

void StripResultScreen::showResult() {
    // Unchecking first makes a checked button emit toggled(false), so the slip is hidden before
    // the new figures come in.
    aikakortti_->setChecked(false);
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
