// The garage file reader: any file in the garage either drives out whole as a car or is refused
// and stays, never a crash; a car driven out goes back in as a file that reads the same.

#include <cstdlib>

#include "cars/garage.h"
#include "cars/garage_file.h"
#include "fuzz/fuzz_support.h"
#include "tuning/performance.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    vimmari::fuzz::defaultMaxLen(argc, argv, vimmari::kMaxGarageFileBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vimmari;
    fuzz::putFile("Auto.tal", data, size);
    GameState state;
    fuzz::FixedRandom random;
    fuzz::NoDialogs dialogs;
    const GarageRead read =
        parseGarageBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool out = driveOutOfGarage(state, fuzz::folder(), "Auto.tal", dialogs);
    if (out != read.car.has_value()) {
        std::abort();
    }
    if (!out) {
        return 0;
    }
    // The status panel works the figures of the car out at once.
    recalculatePerformance(state);
    const auto lines = garageLines(*read.car);
    const GarageRead again = parseGarageLines(lines);
    if (!again.car || garageLines(*again.car) != lines) {
        std::abort();
    }
    // Back into the garage, and out again.
    const std::string name = driveIntoGarage(state, fuzz::folder(), random, dialogs);
    if (name.empty() || !driveOutOfGarage(state, fuzz::folder(), name, dialogs)) {
        std::abort();
    }
    return 0;
}
