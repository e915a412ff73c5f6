#pragma once

// One quarter-mile run as the run history keeps it: when and in which competition it was driven,
// the car and its set-up as it set off, the opponent, the time slip and the result. The set-up is
// taken as the race starts (a part that breaks in the run is gone by its end); the rest once the
// result shows.

#include <string>
#include <string_view>

#include "racing/time_slip.h"
#include "state/game_state.h"

namespace vimmari {

struct RunSetup {
    int carNumber = 0;   // the catalogue number; 0 = no car
    std::string car;     // the car's name
    int horsePower = 0;  // the run's own, as the strip was prepared
    double gearRatio = 0;
    std::string parts;        // the fitted parts and the chassis, in a fixed order
    std::string machining;    // the machining done, in the machining panel's order
    std::string adjustments;  // the car's adjustments

    bool operator==(const RunSetup&) const = default;
};

struct RunRecord {
    std::string teamName;  // with the car, the key a career finds its runs by
    Calendar date;         // the week the race was driven
    std::string race;      // "Divisioona 5", or the knockout's name
    RunSetup setup;
    std::string opponent;  // the opponent's car
    int opponentHp = 0;
    double opponentRatio = 0;
    TimeSlip slip;
    std::string caption;  // the result's outcome caption
    int prize = 0;
};

// The run as the race on the strip sets off (call it once the strip is prepared): the team, the
// week, the competition, the car's set-up and the opponent's figures.
RunRecord runStart(const GameState& state);

// The rest of the run once its result shows: the time slip, the caption and the prize.
void completeRun(RunRecord& run, const GameState& state);

// What came of the run, in a word: "Voitto", "Tappio", "Tasapeli", "Varaslähtö" or
// "Keskeytys".
std::string_view runOutcome(const TimeSlip& slip);

// What changed on the car between two runs of it.
struct SetupChange {
    bool car = false;
    bool parts = false;
    bool machining = false;
    bool adjustments = false;

    bool any() const { return car || parts || machining || adjustments; }
};
SetupChange setupChange(const RunSetup& before, const RunSetup& after);

}  // namespace vimmari
