/*
 * Fills the long race's result panel from GameState::longRace after the race: the caption in its
 * colour, six figures in the panel's order (time, prize, reaction, top speed, record time, record
 * speed) and the run's problems. With timesUnknown set, the time and top speed read "?".
 */
#include "racing/long_race_result_screen.h"

#include <QLocale>

#include <cmath>

#include "state/game_state.h"
#include "ui/pictures.h"

namespace vimmari {

namespace {

QString tenths(double seconds) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(std::round(seconds * 10) / 10, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

LongRaceResultScreen::LongRaceResultScreen(ui::Services services, QWidget* parent)
    : ui::ResultPanel(services.pictures, "Pitkänkisan aika:          sek", parent), s_(services) {}

void LongRaceResultScreen::showResult() {
    const LongRace& r = s_.state.longRace;
    const QString unknown = QStringLiteral("?");
    showOutcome(ui::qs(r.caption), r.captionColour,
                {r.timesUnknown ? unknown : QString::number(r.loppuaika), QString::number(r.prize),
                 tenths(r.reaction), r.timesUnknown ? unknown : QString::number(r.huippunopeus),
                 QString::number(r.records.recordTime), QString::number(r.records.recordSpeed)},
                r.problems);
}

}  // namespace vimmari
