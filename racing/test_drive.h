#pragma once

// The test drive: many quarter-mile races of the car as it stands against the next division
// opponent, each driven by the race's own rules on a copy of the career, and what they add up to.
// Nothing of the career changes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "racing/strip_driver.h"
#include "state/test_drive_state.h"

namespace vimmari {

struct GameState;

inline constexpr int kTestDriveRuns = 1000;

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

// The set-up a test drive drives, as text: two drives with the same text are of the same car,
// parts, machining, adjustments, tyres, strain and opponent.
std::string setUpFingerprint(const GameState& state);

// The share won of a car of the shop with its standard parts, and its pull at the launch: bought
// into a copy of the career as the shop sells it, then test-driven.
ShopShares::Share shopCarShare(const GameState& career, const CarModel& car,
                               const TestDriveOptions& options);
// Whether the shop's shares were worked out against the opponent and in the year of the career.
bool shopSharesCurrent(const ShopShares& shares, const GameState& career);
// Empties the shares and marks them for the career's opponent and year.
void restartShopShares(ShopShares& shares, const GameState& career);

// The spread of the quarter-mile times of two drives on one scale: equal bins from the fastest
// time, the last one open upwards for the slowest few, each bin's share of its drive's runs.
struct TimeHistogram {
    double from = 0;
    double width = 1;
    bool openEnd = false;  // the last bin holds every time above its start
    std::vector<double> now;
    std::vector<double> before;
    int bins() const { return static_cast<int>(now.size()); }
};
TimeHistogram timeHistogram(const TestDriveResult& now, const TestDriveResult& before,
                            int bins = 12);

// Whether one drive wins more often than another by more than two drives of their runs differ by
// chance.
bool clearlyMoreWins(const TestDriveResult& after, const TestDriveResult& now);
// Whether one drive beats another by more than two drives of their runs differ by chance: clearly
// more wins, or as many and a clearly shorter median time.
bool clearlyBetter(const TestDriveResult& after, const TestDriveResult& now);

// The fuel a run burns in mk, at the full-tank price of a litre.
int fuelCostOf(double gaugeUnits);
// The fitted tyres' price shared over the races a new set lasts; 0 without tyres.
int tyreCostPerRace(const GameState& state);

}  // namespace vimmari
