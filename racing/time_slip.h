#pragma once

// The time slip of a quarter-mile run: each car's reaction, the moments it passed 60 ft, 330 ft,
// 1/8 mile (660 ft), 1000 ft and the 1/4 mile (1320 ft), and its speed at each. It is worked out
// from the strip's own tick model and draws nothing: the strip's ticks note where the cars passed
// the marks (StripRace::slip, through the note functions below) and timeSlip reads the notes, so
// any run of the strip's rules, on screen or headless, has its slip.
//
// How the figures follow from the ticks:
//  - The strip is 8500 twips of Top to the 1/4 mile; a mark of f feet lies at 8500 × f / 1320.
//  - A car passes a mark in the tick that takes its Top past it (Top > mark, as at the finish).
//    The moment is the race clock at the start of that tick plus the part of the tick's travel
//    that lies before the mark: clock + (mark − Top before) / (Top after − Top before).
//  - The race clock is `elapsedTicks`, the counter the finish turns into the official time: it
//    runs from the first tick on which either car moved (the opponent may run at the lights).
//  - Seconds = clock × 0.65 + the car's reaction, as the official time is counted.
//  - A speed is the car's speed in the tick that carried it over the mark, converted as the
//    result converts the top speed without its random part: Int(factor × speed), and 15 km/h more
//    once the player's nitrous has been fired.
//  - The player's reaction and 1/4 mile time and speed are the result panel's own figures, so the
//    slip never disagrees with them; the player has a 1/4 mile only when the race was finished.
//  - The opponent's reaction is the tick it set off on × 0.01 s (as the player's is the launch
//    tick × 0.01 s); its 1/4 mile time counts the whole crossing tick, as the official time does.
//  - A run that was aborted, or ended at the lights, has the marks it reached and no others.

#include <array>

#include "state/strip_state.h"

namespace vimmari {

// The marks in order, and their distance in feet.
enum SlipMark { kSixtyFeet, kThreeThirtyFeet, kEighthMile, kThousandFeet, kQuarterMile };
inline constexpr std::array<double, kSlipMarkCount> kSlipMarkFeet = {60, 330, 660, 1000, 1320};
// The mark's place on the strip, in twips of Top.
double slipMarkTop(int mark);

struct SlipFigure {
    bool reached = false;
    double seconds = 0;
    int kmh = 0;
};

struct SlipLane {
    bool started = false;     // the car set off
    bool falseStart = false;  // the car jumped the start
    double reaction = 0;      // seconds; a player's false start has the tick it jumped on × 0.01
    std::array<SlipFigure, kSlipMarkCount> marks{};
};

enum class SlipWinner { none, player, opponent };

struct TimeSlip {
    SlipLane player;
    SlipLane opponent;
    // The finish, the opponent's finish or a jump start decides; a level finish, the player's
    // false start and an aborted league race have no winner; an aborted knockout heat goes to the
    // car further down the strip, as closing it decides.
    SlipWinner winner = SlipWinner::none;
    RaceEnd end = RaceEnd::none;
};

// The slip of the race on the strip as it stands (complete once the result is shown).
TimeSlip timeSlip(const StripRace& race);

// ---- The strip's ticks note the run with these; nothing else writes StripRace::slip.

// Where the cars stood when a tick began.
struct SlipSnapshot {
    double playerTop = 0;
    double opponentTop = 0;
    int clock = 0;
    bool opponentStarted = false;
};
SlipSnapshot slipSnapshot(const StripRace& race);
// A light tick in which the opponent moved, after its move.
void noteLightTick(StripRace& race, const SlipSnapshot& before);
// A run tick, after the cars moved and before the finish is looked at.
void noteRunTick(StripRace& race, const SlipSnapshot& before);

}  // namespace vimmari
