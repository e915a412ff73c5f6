#pragma once

// The test drive: many quarter-mile races of the car as it stands against the next division
// opponent, each driven by the race's own rules on a copy of the career, and what they add up to.
// Nothing of the career changes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "racing/strip_driver.h"

namespace vimmari {

struct GameState;

inline constexpr int kTestDriveRuns = 1000;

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
    int playerHp = 0;
    int strain = 0;

    double shareWon() const { return runs > 0 ? static_cast<double>(won) / runs : 0; }
    double breakdownShare() const { return runs > 0 ? static_cast<double>(breakdowns) / runs : 0; }
};

struct TestDriveOptions {
    int runs = kTestDriveRuns;
    std::uint64_t seed = 1;
    DriverModel driver;
    FigureLift lift;  // a what-if of the diagnosis; none for a test drive of the car itself
};

// Called now and then with the runs done; a false answer stops the drive where it is.
using TestDriveProgress = std::function<bool(int done)>;

// Prepares the copy the runs start from: the career as it stands, with no race on the strip.
GameState testDriveCopy(const GameState& career);

// Drives the runs on copies of `start` (a testDriveCopy). Run i draws from its own seeds, so two
// drives of the same options meet the same draws as far as their races agree.
TestDriveResult testDrive(const GameState& start, const TestDriveOptions& options,
                          const TestDriveProgress& progress = {});

// The fuel a run burns in mk, at the full-tank price of a litre.
int fuelCostOf(double gaugeUnits);
// The fitted tyres' price shared over the races a new set lasts; 0 without tyres.
int tyreCostPerRace(const GameState& state);

}  // namespace vimmari
