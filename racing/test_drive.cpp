/*
 * Measures a car set-up by racing many simulated quarter miles on copies of the career state.
 * testDrive reseeds a race generator and a separate driver generator for each run, drives it from
 * a fresh copy of the start, and tallies wins, times, breakdowns, fuel, nitrous and launch figures
 * into a TestDriveResult. testDriveCopy clears the running-race flags of a state before it is
 * driven, and shopCarShare buys a shop car in such a copy and drives it. timeHistogram bins two
 * drives' times side by side, and clearlyBetter compares two results by win share beyond noise,
 * then by median time.
 */
#include "racing/test_drive.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "base/rounding.h"
#include "cars/car_shop.h"
#include "economy/fuel.h"
#include "state/game_state.h"
#include "tuning/machining.h"
#include "tuning/parts_catalogue.h"

namespace vimmari {

namespace {

// The driver's reactions come from a generator of their own, so that the race's draws are the
// same whatever the driver does.
constexpr std::uint64_t kDriverSeedOffset = 0x9e3779b97f4a7c15ULL;
// The progress callback is asked once every this many runs; a false answer stops the drive there.
constexpr int kProgressEvery = 50;
// The time at this fraction of the sorted list closes the last closed bin of the histogram.
constexpr double kHistogramTop = 0.95;
// Bin widths are whole multiples of half a second, never below one half.
constexpr double kSmallestBin = 0.5;
// A median time counts as clearly shorter when it gains a second and two hundredths of itself.
constexpr double kClearTimeGain = 1.0;
constexpr double kClearTimeShare = 0.02;

// Takes the values by copy, so reordering leaves the caller's list alone; empty gives 0. For an
// even count the lower middle is the largest value before the nth element: {4,1,3,2} puts 3 at
// index 2, the largest before it is 2, giving 2.5.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    const double upper = *middle;
    const double lower = *std::max_element(values.begin(), middle);
    return (lower + upper) / 2;
}

}  // namespace

// Clears the lights, run and cup-heat flags and any pending article, so the copy is driven from a
// standing start and writes no news.
GameState testDriveCopy(const GameState& career) {
    GameState copy = career;
    StripRace& s = copy.strip;
    s.lightsRunning = false;
    s.runRunning = false;
    s.cupHeat = false;
    s.pressArticle.clear();
    // What only lasts for the program run or only serves the screens is not needed.
    copy.successLog.clear();
    return copy;
}

// Writes the car, its weight and tyre life, each part category's slot, each machining option's
// done and available flags, the adjustments, nitrous charges, difficulty, sound, sabotage, whether
// the tank reaches kEmptyTank, the next rival and the division into one string.
std::string setUpFingerprint(const GameState& state) {
    std::ostringstream out;
    const OwnedCar& car = state.car;
    out << car.ownedCar << '|' << car.carWeight << '|' << static_cast<int>(car.tyreLife) << '|';
    for (int number = 1; number <= kPartCategoryCount; ++number)
        out << partSlot(state, categoryOf(number)) << '|';
    for (int i = 0; i < kMachiningOptionCount; ++i) {
        const MachiningFlag& flag = machiningFlag(state.machining, static_cast<MachiningOption>(i));
        out << flag.done << flag.available;
    }
    const Adjustments& a = state.adjustments;
    out << '|' << a.ignitionTiming << ',' << a.groundClearanceFront << ',' << a.groundClearanceRear
        << ',' << a.rearTyrePressure << ',' << a.frontTyrePressure << ',' << a.finalDriveSetting
        << ',' << a.boost << ',' << a.nitrousMixture << ',' << a.nitrousJet << ','
        << a.nitrousChecked << ',' << a.animationSetting << ',' << a.digitalGaugeShown
        << a.analogueGaugeShown << a.constantRevs << '|' << state.nitrousCharges << '|'
        << state.difficulty << '|' << state.sound.effects << '|' << state.sabotagePending << '|'
        << (state.fuelLevel >= kEmptyTank) << '|';
    const NextRival& rival = state.league.nextDivisionRival;
    out << rival.car << ',' << rival.horsePower << ',' << rival.gearRatio << '|'
        << state.league.division;
    return out.str();
}

// The copy gets exactly the shown price as money and an empty parts store, so the purchase depends
// on the car alone; a refused purchase gives a zero share and zero pull.
ShopShares::Share shopCarShare(const GameState& career, const CarModel& car,
                               const TestDriveOptions& options) {
    GameState copy = testDriveCopy(career);
    SilentDialogs dialogs;
    SilentSound sound;
    ShopLabels labels;
    hoverCar(labels, car);
    copy.money = labels.maksaa;
    copy.partsStore.clear();
    copy.shop.car = copy.car.ownedCar;
    if (!buyCar(copy, labels, car, dialogs))
        return {&car, 0, 0};
    closeCarShop(copy, sound);
    const TestDriveResult drive = testDrive(copy, options);
    return {&car, drive.shareWon(), drive.meanPull};
}

// Shares stay valid only while the rival's car, horsepower and ratio, the year and the difficulty
// all match what restartShopShares stored.
bool shopSharesCurrent(const ShopShares& shares, const GameState& career) {
    const NextRival& rival = career.league.nextDivisionRival;
    return shares.opponentCar == rival.car && shares.opponentHp == rival.horsePower &&
           shares.opponentRatio == rival.gearRatio && shares.year == career.calendar.year &&
           shares.difficulty == career.difficulty;
}

void restartShopShares(ShopShares& shares, const GameState& career) {
    const NextRival& rival = career.league.nextDivisionRival;
    shares = ShopShares{
        rival.car, rival.horsePower, rival.gearRatio, career.calendar.year, career.difficulty, {}};
}

// Example: times from 12.3 s with top 15.0 s, some slower, and six bins: from is 12, openEnd
// holds, five closed bins, width ceil(3.0 / 5 × 2) / 2 = 1.0 s. Times past the last bin clamp into
// it; each time adds 1/runs, so a drive's shares sum below one when some runs set no time.
TimeHistogram timeHistogram(const TestDriveResult& now, const TestDriveResult& before, int bins) {
    TimeHistogram h;
    std::vector<double> all = now.times;
    all.insert(all.end(), before.times.begin(), before.times.end());
    h.now.assign(static_cast<std::size_t>(bins), 0.0);
    h.before.assign(static_cast<std::size_t>(bins), 0.0);
    // Fewer than two bins or no times leave both share lists zero-filled.
    if (all.empty() || bins < 2)
        return h;
    std::sort(all.begin(), all.end());
    // The slowest twentieth may lie far out (a car that barely moves): they share the open bin.
    const double top = all[static_cast<std::size_t>((all.size() - 1) * kHistogramTop)];
    h.from = std::floor(all.front());
    h.openEnd = all.back() > top;
    const int closed = h.openEnd ? bins - 1 : bins;
    h.width = std::max(kSmallestBin, std::ceil((top - h.from + 1e-9) / closed * 2) / 2);
    const auto fill = [&h, bins](const TestDriveResult& drive, std::vector<double>& shares) {
        for (const double time : drive.times) {
            const int bin = std::clamp(static_cast<int>((time - h.from) / h.width), 0, bins - 1);
            shares[static_cast<std::size_t>(bin)] += 1.0 / drive.runs;
        }
    };
    fill(now, h.now);
    fill(before, h.before);
    return h;
}

namespace {

// Twice the spread of the difference of two drives' shares won.
double winNoise(const TestDriveResult& after, const TestDriveResult& now) {
    const double p1 = after.shareWon();
    const double p0 = now.shareWon();
    return 2 * std::sqrt(p1 * (1 - p1) / std::max(1, after.runs) +
                         p0 * (1 - p0) / std::max(1, now.runs));
}

}  // namespace

bool clearlyMoreWins(const TestDriveResult& after, const TestDriveResult& now) {
    return after.shareWon() - now.shareWon() > winNoise(after, now);
}

// Win share decides first, either way; only when neither drive clearly wins more does the median
// time count.
bool clearlyBetter(const TestDriveResult& after, const TestDriveResult& now) {
    if (clearlyMoreWins(after, now))
        return true;
    if (clearlyMoreWins(now, after))
        return false;
    // At a 40 s median, 2% is 0.8 s, so the one-second floor applies; at 60 s the gain must exceed
    // 1.2 s.
    const double clearly = std::max(kClearTimeGain, kClearTimeShare * now.medianTime);
    return after.medianTime < now.medianTime - clearly;
}

// Gauge units become litres, then money, rounded to the nearest whole.
int fuelCostOf(double gaugeUnits) {
    return static_cast<int>(std::lround(gaugeUnits / kLitreUnits * kLitrePrice));
}

// The tyres' shop price spread over their life; a missing part or a non-positive life costs
// nothing.
int tyreCostPerRace(const GameState& state) {
    const PartModel* tyres = findPart(state.car.parts.tyres);
    if (tyres == nullptr || tyres->tyreLife <= 0)
        return 0;
    return static_cast<int>(std::lround(static_cast<double>(tyres->shopPrice) / tyres->tyreLife));
}

TestDriveResult testDrive(const GameState& start, const TestDriveOptions& options,
                          const TestDriveProgress& progress) {
    TestDriveResult result;
    SilentSound sound;
    SilentDialogs dialogs;
    SeededRandom race;
    SeededRandom driver;
    GameState work;
    DriveSettings settings;
    settings.driver = options.driver;
    settings.lift = options.lift;
    std::vector<double> topSpeeds;
    double fuel = 0;
    double revs = 0;
    double ratio = 0;
    double grip = 0;
    double speed = 0;
    double speed20 = 0;
    double pull = 0;
    int nitrousShots = 0;
    int launched = 0;
    result.times.reserve(static_cast<std::size_t>(options.runs));
    for (int i = 0; i < options.runs; ++i) {
        if (progress && i % kProgressEvery == 0 && !progress(i))
            break;
        // Each run starts from the same state, so nothing one run wears, spends or breaks carries
        // into the next.
        work = start;
        // Seeding by run number makes every run repeatable; the XOR keeps the driver's draws apart
        // from the race's.
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(i);
        race.seed(seed);
        driver.seed(seed ^ kDriverSeedOffset);
        const int chargesBefore = wholeNumber(work.nitrousCharges);
        const StripRunOutcome run =
            driveQuarterMile(work, DrivenRaceSeams{race, driver, sound, dialogs}, settings);
        // The refusal comes back with zero runs and no counts, so callers see why instead of empty
        // figures.
        if (run.result == RunResult::refused) {
            // The car cannot race: every run would be refused alike.
            result.refusal = run.refusal;
            result.runs = 0;
            return result;
        }
        ++result.runs;
        switch (run.result) {
            case RunResult::won:
                ++result.won;
                break;
            case RunResult::lost:
                ++result.lost;
                break;
            case RunResult::level:
                ++result.level;
                break;
            case RunResult::refused:
                break;
        }
        result.breakdowns += run.brokeDown ? 1 : 0;
        result.opponentJumped += run.falseStart ? 1 : 0;
        nitrousShots += chargesBefore - wholeNumber(work.nitrousCharges);
        fuel += run.fuelUsed;
        // Runs decided early still set a time; top speed counts only for finished runs.
        if (run.finished || run.decidedEarly) {
            result.times.push_back(run.quarterMileTime);
        }
        if (run.finished)
            topSpeeds.push_back(run.topSpeed);
        // Launch figures average over runs that ticked at least once; horsepower and strain come
        // from the last such run.
        if (run.runTicks > 0) {
            ++launched;
            revs += run.launchRevs;
            ratio += run.launchRatio;
            grip += run.launchGrip;
            speed += run.speedAt40;
            speed20 += run.speedAt20;
            pull += run.pull;
            result.playerHp = run.playerHp;
            result.strain = run.strain;
        }
    }
    // One last call reports the runs done; its answer no longer matters.
    if (progress)
        progress(result.runs);
    if (result.runs == 0)
        return result;
    result.medianTime = median(result.times);
    result.medianTopSpeed = median(std::move(topSpeeds));
    result.meanFuelUsed = fuel / result.runs;
    result.fuelCost = fuelCostOf(result.meanFuelUsed);
    result.tyreCost = tyreCostPerRace(start);
    // Charges used per run times the price of one charge, rounded.
    result.nitrousCost = static_cast<int>(std::lround(
        static_cast<double>(nitrousShots) / result.runs * kNitrousPackPrice / kNitrousPackCharges));
    if (launched > 0) {
        result.meanLaunchRevs = revs / launched;
        result.meanLaunchRatio = ratio / launched;
        result.meanLaunchGrip = grip / launched;
        result.meanSpeedAt40 = speed / launched;
        result.meanSpeedAt20 = speed20 / launched;
        result.meanPull = pull / launched;
    }
    return result;
}

}  // namespace vimmari
