#include <benchmark/benchmark.h>

#include "base/random.h"
#include "cars/catalogue.h"
#include "racing/strip_driver.h"
#include "racing/strip_race.h"
#include "state/game_state.h"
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

class SilentDialogs final : public Dialogs {
public:
    void message(std::string_view) override {}
    Answer ask(std::string_view, std::string_view) override { return Answer::No; }
};

// One run tick of the strip with effects on (pitches, gears) and both cars moving; the player is
// put back up the strip before the line, so every tick is a full running tick.
void stripRunTick(benchmark::State& bench) {
    GameState state = tunedCar();
    recalculatePerformance(state);
    StripRace& s = state.strip;
    s.playerHp = state.car.horsePower;
    s.playerRatio = 6;
    s.playerGrip = 2;
    s.opponentHp = 300;
    s.opponentRatio = 8.6;
    s.strain = 900;
    s.runRunning = true;
    s.opponentStarted = true;
    s.shiftPoint = 100;
    s.player = Box{kPlayerStartLeft, 0, kBodyWidth, kBodyHeight, true};
    s.opponent = Box{kOpponentStartLeft, 0, kBodyWidth, kBodyHeight, true};
    SeededRandom random(7);
    SilentSound sound;
    SilentDialogs dialogs;
    for (auto _ : bench) {
        runTick(state, random, sound, dialogs);
        if (s.player.top > 7000) {
            s.player.top = 0;
            s.opponent.top = 0;
            s.playerSpeed = 1;
            s.opponentSpeed = 1;
        }
        benchmark::DoNotOptimize(s.player.top);
    }
}
BENCHMARK(stripRunTick);

}  // namespace
}  // namespace vimmari
