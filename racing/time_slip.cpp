/*
 * Turns the notes that the strip's ticks leave in StripRace::slip into a TimeSlip. noteLightTick
 * and noteRunTick each take a slipSnapshot of where the cars stood before they moved. They record
 * the first crossing of each mark with its part-tick clock, the tick's speed and the nitrous flag.
 * timeSlip later turns those crossings into seconds and km/h and adds each car's reaction. It
 * takes the player's quarter-mile figures from the race result and picks the winner from how the
 * race ended.
 */
#include "racing/time_slip.h"

#include <algorithm>

#include "racing/strip_race.h"

namespace vimmari {

namespace {

constexpr double kSecondsATick = 0.65;
constexpr double kReactionATick = 0.01;
constexpr int kNitrousKmh = 15;

// Notes every mark that the move from `from` to `to` took the car past for the first time.
void notePasses(LanePasses& lane, double from, double to, int clock, double speed, bool nitrous) {
    for (int m = 0; m < kSlipMarkCount; ++m) {
        MarkPass& pass = lane.marks[static_cast<std::size_t>(m)];
        const double mark = slipMarkTop(m);
        if (pass.passed || !(to > mark)) {
            continue;
        }
        // The share of this tick's travel that lies before the mark: from 100 to 200 with the mark
        // at 150 gives 0.5, so clock 10 becomes 10.5. A car that already stood past the mark
        // before the tick is clamped to 0, the tick's start.
        const double part = std::max(0.0, (mark - from) / (to - from));
        // The whole-tick count clock + 1 is kept beside the part-tick moment; the opponent's 1/4
        // mile uses it.
        pass = MarkPass{true, clock + part, clock + 1, speed, nitrous};
    }
}

int kmhOf(const MarkPass& pass) {
    return topSpeedOf(pass.speed) + (pass.nitrous ? kNitrousKmh : 0);
}

// The marks before the 1/4 mile, as the lane passed them.
void fillMarks(SlipLane& lane, const LanePasses& passes) {
    // Stops before the 1/4 mile, which each lane fills in its own way in timeSlip.
    for (int m = 0; m < kQuarterMile; ++m) {
        const MarkPass& pass = passes.marks[static_cast<std::size_t>(m)];
        if (pass.passed) {
            // Clock 12.5 with a 0.3 s reaction gives 12.5 × 0.65 + 0.3 = 8.425 s.
            lane.marks[static_cast<std::size_t>(m)] = {
                true, pass.clock * kSecondsATick + lane.reaction, kmhOf(pass)};
        }
    }
}

SlipWinner byPlaces(const StripRace& race) {
    // Equal Tops give no winner.
    if (race.player.top > race.opponent.top) {
        return SlipWinner::player;
    }
    if (race.opponent.top > race.player.top) {
        return SlipWinner::opponent;
    }
    return SlipWinner::none;
}

SlipWinner winnerOf(const StripRace& race) {
    switch (race.slip.end) {
        case RaceEnd::finished:
            return byPlaces(race);
        case RaceEnd::opponentFinished:
            return SlipWinner::opponent;
        case RaceEnd::opponentFalseStart:
            return SlipWinner::player;
        case RaceEnd::aborted:
            // Only a cupHeat abort is decided by where the cars stood; any other abort has no
            // winner.
            return race.cupHeat ? byPlaces(race) : SlipWinner::none;
        case RaceEnd::none:
        case RaceEnd::falseStart:
            break;
    }
    return SlipWinner::none;
}

}  // namespace

double slipMarkTop(int mark) {
    // The 1/8 mile, 660 ft, lies at 8500 × 660 / 1320 = 4250 twips.
    return kFinishTop * kSlipMarkFeet[static_cast<std::size_t>(mark)] / kSlipMarkFeet[kQuarterMile];
}

TimeSlip timeSlip(const StripRace& race) {
    const SlipNotes& notes = race.slip;
    TimeSlip slip;
    slip.end = notes.end;

    SlipLane& player = slip.player;
    if (notes.end == RaceEnd::falseStart) {
        player.falseStart = true;
        // A jump on tick 23 gives 0.23 s.
        player.reaction = notes.falseStartTick * kReactionATick;
    } else if (notes.player.startTick > 0) {
        player.started = true;
        player.reaction = race.reaction;
    }
    fillMarks(player, notes.player);
    if (notes.end == RaceEnd::finished) {
        // The result's own time and speed, and only for a finished race, so the slip agrees with
        // the result panel.
        player.marks[kQuarterMile] = {true, race.quarterMileTime, race.topSpeed};
    }

    SlipLane& opponent = slip.opponent;
    if (notes.end == RaceEnd::opponentFalseStart) {
        opponent.falseStart = true;
    } else if (notes.opponent.startTick > 0) {
        opponent.started = true;
        opponent.reaction = notes.opponent.startTick * kReactionATick;
    }
    fillMarks(opponent, notes.opponent);
    const MarkPass& line = notes.opponent.marks[kQuarterMile];
    if (line.passed) {
        // Uses the whole crossing tick rather than the part-tick clock, so the crossing tick
        // counts in full.
        opponent.marks[kQuarterMile] = {true, line.tick * kSecondsATick + opponent.reaction,
                                        kmhOf(line)};
    }

    slip.winner = winnerOf(race);
    return slip;
}

SlipSnapshot slipSnapshot(const StripRace& race) {
    return {race.player.top, race.opponent.top, race.elapsedTicks, race.opponentStarted};
}

void noteLightTick(StripRace& race, const SlipSnapshot& before) {
    if (!before.opponentStarted) {
        // Set only while the snapshot shows the opponent not yet started, so the light tick of its
        // first move is the one kept.
        race.slip.opponent.startTick = race.lightTicks;
    }
    notePasses(race.slip.opponent, before.opponentTop, race.opponent.top, before.clock,
               race.opponentSpeed, false);
}

void noteRunTick(StripRace& race, const SlipSnapshot& before) {
    SlipNotes& notes = race.slip;
    // Counted before the start check, so an opponent that sets off in the first run tick gets
    // lightTicks + 1.
    notes.runTicks += 1;
    if (!before.opponentStarted && race.opponentStarted) {
        notes.opponent.startTick = race.lightTicks + notes.runTicks;
    }
    // Only the player's passes can carry nitrous; the opponent's are always noted without it.
    notePasses(notes.player, before.playerTop, race.player.top, before.clock, race.playerSpeed,
               race.nitrousShown);
    notePasses(notes.opponent, before.opponentTop, race.opponent.top, before.clock,
               race.opponentSpeed, false);
}

}  // namespace vimmari
