/*
 * Flattens a GameState into one string, so a test can compare a career before and after an
 * operation with a single equality check. The saved game's own lines come first. Next comes a line
 * of the sixteen machining flags, then one '|'-joined line of further fields, where lists appear
 * only as their sizes and the world cup only through its Kanada entry.
 */
#pragma once

#include <sstream>
#include <string>

#include "persistence/saved_game.h"
#include "state/game_state.h"

namespace vimmari::testing {

// Every field of a career as text, those the saved game holds and those it does not, so that a
// test sees any change a refused file would have made.
inline std::string careerSnapshot(const GameState& s) {
    std::ostringstream out;
    // savedGameOf builds the saved form and savedGameLines gives its text lines; ending each with
    // a newline keeps the line boundaries visible when a comparison fails.
    for (const auto& line : savedGameLines(savedGameOf(s))) {
        out << line << '\n';
    }
    // Each flag prints done then available as 0 or 1, since the stream has no boolalpha, then a
    // space: {true, false} becomes "10 ".
    const auto flag = [&out](const MachiningFlag& f) { out << f.done << f.available << ' '; };
    const Machining& m = s.machining;
    for (const MachiningFlag* f :
         {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
          &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.kytkin, &m.putsari, &m.männät, &m.ahto,
          &m.Välitys, &m.ilokaasu}) {
        flag(*f);
    }
    const Adjustments& a = s.adjustments;
    out << '\n'
        << s.playerName << '|' << s.difficulty << '|' << s.completedLevels << '|'
        << s.successLog.size() << '|' << s.car.horsePower << '|' << s.car.gearRatio << '|'
        << s.car.grip << '|' << s.car.fuelConsumption << '|' << s.car.gearCount << '|'
        << s.car.fuelSystemKind << '|' << a.ignitionTiming << '|' << a.clearanceSliderFront << '|'
        << a.clearanceSliderRear << '|' << a.finalDriveSetting << '|' << a.rearTyrePressure << '|'
        << s.league.nextDivisionRival.car << '|' << s.series.nextSeriesRival.car << '|'
        << s.shop.car << '|' << s.shop.weight << '|' << s.shop.partsOffered.engines.size() << '|'
        << s.worldCup[WorldCupPicture::Kanada].open << s.worldCup[WorldCupPicture::Kanada].state
        << '|' << s.accessories.stereo << '|' << s.cupButtonShown << '|' << s.sabotagePending;
    return out.str();
}

}  // namespace vimmari::testing
