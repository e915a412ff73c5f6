#pragma once

// What the test drive found: the figures of many runs of one set-up against one opponent. The
// test drive's screen keeps the last two (before and after a change), the car shop its shares
// won; the career keeps none of them.

#include <string>
#include <vector>

#include "state/car_model.h"

namespace vimmari {

struct TestDriveResult {
    int runs = 0;
    int won = 0;
    int lost = 0;
    int level = 0;
    int breakdowns = 0;      // runs in which a part broke
    int opponentJumped = 0;  // runs won by the opponent's jump start
    // Why the car cannot race at all (the race entry's own message); empty when it can.
    std::string refusal;
    // The quarter-mile time of each run that got going (runs lost before the launch and jump
    // starts have none). A run stopped once it was lost has the time at the speed it had then.
    std::vector<double> times;
    double medianTime = 0;
    double medianTopSpeed = 0;  // of the runs that finished
    double meanFuelUsed = 0;    // fuel-gauge units a run
    int fuelCost = 0;           // mk a run: the fuel at the full-tank price
    int tyreCost = 0;           // mk a run: the tyres' price over the races they last
    int nitrousCost = 0;        // mk a run: the charges fired, at the pack price
    // The launch as the runs took it, and the speed 40 ticks later: the diagnosis reads them.
    double meanLaunchRevs = 0;
    double meanLaunchRatio = 0;
    double meanLaunchGrip = 0;
    double meanSpeedAt20 = 0;
    double meanSpeedAt40 = 0;
    double meanPull = 0;  // the speed gathered a tick at the launch; under one, none at all
    int playerHp = 0;
    int strain = 0;

    // Whether there is anything to show: runs driven, or the reason there were none.
    bool done() const { return runs > 0 || !refusal.empty(); }
    double shareWon() const { return runs > 0 ? static_cast<double>(won) / runs : 0; }
    double breakdownShare() const { return runs > 0 ? static_cast<double>(breakdowns) / runs : 0; }
};

// The car shop's shares won, each car with its standard parts against one opponent in one year;
// kept until the opponent or the year changes.
struct ShopShares {
    const CarModel* opponentCar = nullptr;
    int opponentHp = -1;
    double opponentRatio = 0;
    int year = 0;
    int difficulty = -1;
    struct Share {
        const CarModel* car = nullptr;
        double won = 0;   // the share of races won
        double pull = 0;  // the speed gathered a tick at the launch
    };
    std::vector<Share> shares;
};

struct TestDriveMemory {
    TestDriveResult latest;
    TestDriveResult previous;
    // What each was driven with: the set-up's fingerprint and the words shown with it.
    std::string latestSetUp;
    std::string latestLabel;
    std::string previousLabel;
    std::string latestDiagnosis;
};

}  // namespace vimmari
