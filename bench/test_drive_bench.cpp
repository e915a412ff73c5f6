// The test drive's figures: a thousand whole runs of one set-up (a car that gathers speed and one
// that crawls, whose lost runs end once the opponent is out of reach), and the advisor over every
// change a new player with a first car can afford, on one thread.

#include <benchmark/benchmark.h>

#include "cars/catalogue.h"
#include "racing/advisor.h"
#include "racing/test_drive.h"
#include "state/game_state.h"
#include "tuning/performance.h"

namespace {

using namespace vimmari;

// A Fiat Uno as the shop sells it, in division 5 against the first opponent of a career.
GameState firstCar(int money) {
    GameState state;
    const CarModel* uno = carByPicture("Picture1");
    state.car.ownedCar = uno;
    state.car.carWeight = uno->weight;
    state.car.parts = standardParts(*uno);
    state.rearAxleChoiceEnabled = uno->hasRearAxleChoice;
    applyPurchaseMachining(state.machining, *uno);
    for (int kind = 0; kind < kFitKindCount; ++kind) {
        const auto& list = fitList(*uno, static_cast<FitKind>(kind));
        switch (static_cast<FitKind>(kind)) {
            case FitKind::engines:
                state.partsOffered.engines = list;
                break;
            case FitKind::heads:
                state.partsOffered.heads = list;
                break;
            case FitKind::fuelSystems:
                state.partsOffered.fuelSystems = list;
                break;
            case FitKind::gearboxes:
                state.partsOffered.gearboxes = list;
                break;
            case FitKind::turbos:
                state.partsOffered.turbos = list;
                break;
            case FitKind::intercoolers:
                state.partsOffered.intercoolers = list;
                break;
        }
    }
    state.calendar.year = 1980;
    state.money = money;
    state.league.division = "5";
    state.league.nextDivisionRival = NextRival{carByPicture("Picture2"), 48, 4.0};
    recalculatePerformance(state);
    return state;
}

void testDriveOf(benchmark::State& bench, const GameState& car) {
    const GameState start = testDriveCopy(car);
    TestDriveOptions options;
    options.runs = kTestDriveRuns;
    int won = 0;
    for (auto _ : bench) {
        options.seed += kTestDriveRuns;
        const TestDriveResult drive = testDrive(start, options);
        won = drive.won;
        benchmark::DoNotOptimize(won);
    }
    bench.counters["won_of_1000"] = won;
}

// A five-speed box lets the Uno gather speed: the runs go to the line.
void BM_TestDrive1000RunsGathering(benchmark::State& bench) {
    GameState car = firstCar(1000);
    car.car.parts.gearbox = "5-v";
    testDriveOf(bench, car);
}
BENCHMARK(BM_TestDrive1000RunsGathering)->Unit(benchmark::kMillisecond);

// The stock Uno crawls: each lost run ends once the opponent is past its reach.
void BM_TestDrive1000RunsCrawling(benchmark::State& bench) {
    testDriveOf(bench, firstCar(1000));
}
BENCHMARK(BM_TestDrive1000RunsCrawling)->Unit(benchmark::kMillisecond);

// Every part, machining job and adjustment a player with 2500 mk can afford, 300 runs each.
void BM_AdviceEveryAffordableChange(benchmark::State& bench) {
    const GameState career = firstCar(2500);
    TestDriveOptions options;
    options.runs = kAdviceRuns;
    int tried = 0;
    for (auto _ : bench) {
        const AdviceResult advice = advise(career, options);
        tried = advice.tried;
        benchmark::DoNotOptimize(tried);
    }
    bench.counters["changes"] = tried;
}
BENCHMARK(BM_AdviceEveryAffordableChange)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
