/*
 * Builds a RunRecord with every stored field set, so a run written to the history and read back
 * can be compared whole. The number n shows in the horse power (100 + n), the date and each player
 * mark's seconds; team and car number can be chosen to group runs.
 */
#pragma once

// A run with every field of the history filled, told apart by its number.

#include <string>

#include "competitions/run_record.h"

namespace vimmari::testing {

inline RunRecord sampleRun(int n, std::string team = "Testitalli", int carNumber = 15) {
    RunRecord run;
    run.teamName = std::move(team);
    // Month and week come from n, e.g. n = 7 gives month 8, week 4.
    run.date = Calendar{1985, 1 + n % 12, 1 + n % 4};
    run.race = "Divisioona 5";
    run.setup.carNumber = carNumber;
    run.setup.car = "Mosse 1.0l";
    run.setup.horsePower = 100 + n;
    run.setup.gearRatio = 3.5;
    run.setup.parts = "1.3s-4, vakio kansi";
    run.setup.machining = "lukkoperä";
    run.setup.adjustments = "sytytys 0, maavara 20/20";
    run.opponent = "Ford Escort";
    run.opponentHp = 48;
    run.opponentRatio = 4;
    run.caption = "Voittaja : " + run.teamName;
    run.prize = 100;
    run.slip.end = RaceEnd::finished;
    run.slip.winner = SlipWinner::player;
    run.slip.player.started = true;
    run.slip.player.reaction = 0.8;
    for (int m = 0; m < kSlipMarkCount; ++m) {
        run.slip.player.marks[static_cast<std::size_t>(m)] = {true, 10.0 * (m + 1) + n * 0.01,
                                                              20 * (m + 1)};
    }
    run.slip.opponent.started = true;
    run.slip.opponent.reaction = 0.81;
    run.slip.opponent.marks[0] = {true, 12.5, 25};
    return run;
}

}  // namespace vimmari::testing
