#include <benchmark/benchmark.h>

#include "cars/catalogue.h"
#include "core/game_state.h"
#include "tuning/performance.h"

namespace vimmari {
namespace {

GameState carOf(const char* picture, const char* tyres) {
    GameState state;
    const CarModel* model = carByPicture(picture);
    state.car.ownedCar = model;
    state.car.carWeight = model->weight;
    state.car.parts = standardParts(*model);
    state.car.parts.tyres = tyres;
    return state;
}

void recalculateRepeatedly(benchmark::State& bench, GameState state) {
    for (auto _ : bench) {
        recalculatePerformance(state);
        benchmark::DoNotOptimize(state.car.horsePower);
        benchmark::ClobberMemory();
    }
}

// A fully built car: every slot filled, every machining option bought, every adjustment away from
// its default, so that each step of the model finds its row.
GameState tunedCar() {
    GameState state = carOf("Picture38", "305 Pehmeäseos");
    state.car.parts.camshaft = "400 super nokka";
    state.car.parts.intercooler = "Tupla kisa Cooler";
    state.car.parts.exhaustManifold = "Ralli Peltisarja";
    Machining& m = state.machining;
    for (MachiningFlag* flag :
         {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
          &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.kytkin, &m.putsari, &m.männät, &m.ahto}) {
        flag->done = true;
    }
    state.adjustments.ignitionTiming = 4;
    state.adjustments.groundClearanceFront = 5;
    state.adjustments.groundClearanceRear = 12;
    state.adjustments.rearTyrePressure = 0;
    state.adjustments.frontTyrePressure = 7;
    state.adjustments.finalDriveSetting = 4;
    state.adjustments.boost = 3;
    return state;
}

void recalculateTunedCar(benchmark::State& bench) {
    recalculateRepeatedly(bench, tunedCar());
}
BENCHMARK(recalculateTunedCar);

void recalculateStockCar(benchmark::State& bench) {
    recalculateRepeatedly(bench, carOf("Picture1", "vakio kumet"));
}
BENCHMARK(recalculateStockCar);

}  // namespace
}  // namespace vimmari
