// Saving and loading a full career: the file's bytes made and read back, and the whole round
// through the game folder as the saved-game screen does it (the atomic write flushes to the disk).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "base/random.h"
#include "cars/catalogue.h"
#include "persistence/saved_game_file.h"
#include "persistence/saved_game_load.h"
#include "support/played_career.h"

namespace vimmari {
namespace {

// A career late in the game: every field set, the parts shop's lists those of a big car, a store
// full of parts.
GameState fullCareer() {
    GameState s = testing::playedCareer();
    const CarModel& car = *s.car.ownedCar;
    s.partsOffered =
        PartsOffered{fitList(car, FitKind::engines),     fitList(car, FitKind::heads),
                     fitList(car, FitKind::fuelSystems), fitList(car, FitKind::gearboxes),
                     fitList(car, FitKind::turbos),      fitList(car, FitKind::intercoolers)};
    s.partsStore.assign(30, "4.5´ Remus putkisto");
    return s;
}

class Draws final : public Random {
public:
    double next() override { return 0.5; }
    void seedFromClock() override {}
};

void saveAndLoadInMemory(benchmark::State& bench) {
    const GameState career = fullCareer();
    GameState loaded;
    Draws random;
    for (auto _ : bench) {
        const std::string bytes = savedGameBytes(career);
        const SavedGameRead read = parseSavedGameBytes(bytes);
        applySavedGame(loaded, *read.game, random);
        benchmark::DoNotOptimize(loaded.money);
    }
}
BENCHMARK(saveAndLoadInMemory)->Unit(benchmark::kMicrosecond);

void saveAndLoadThroughTheGameFolder(benchmark::State& bench) {
    const auto root =
        std::filesystem::temp_directory_path() / ("vimmari-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    const GameFolder folder(root, root);
    const GameState career = fullCareer();
    GameState loaded;
    Draws random;
    for (auto _ : bench) {
        if (!writeSavedGameFile(folder, "ura.sav", career)) {
            bench.SkipWithError("the save failed");
            break;
        }
        const SavedGameFile file = readSavedGameFile(folder, "ura.sav", ReadPurpose::load);
        applySavedGame(loaded, *file.game, random);
        benchmark::DoNotOptimize(loaded.money);
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(saveAndLoadThroughTheGameFolder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vimmari
