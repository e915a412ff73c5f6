#pragma once

// A garage file: one stored car, plain text, one value a line (numbers unpadded, machining ticks
// 0 or 1, availability True or False), then the spare parts and the six fit lists.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_file.h"
#include "state/game_state.h"

namespace vimmari {

// One stored car is a few kilobytes; a larger file is not a garage file.
inline constexpr std::size_t kMaxGarageFileBytes = 256 * 1024;

struct GarageCar {
    std::int32_t horsePower = 0;
    std::int32_t garageNumber = 0;
    std::int32_t carWeight = 0;
    std::int32_t cylinderCount = 0;  // 0 = an empty line
    PartSlots parts;
    std::string chassis;
    double tyreLife = 0;
    Machining machining;  // without the gearbox adjustment and the nitrous system, not the car's
    bool rearAxleChoiceEnabled = true;
    std::int32_t groundClearanceFront = 20;
    std::int32_t groundClearanceRear = 20;
    double boost = 0;
    double fuelLevel = 0;
    std::vector<std::string> partsStore;
    PartsOffered partsOffered;
};

// The car in use as the garage stores it under the number.
GarageCar garageCarOf(const GameState& state, int garageNumber);

// The file's lines (UTF-8; written in Latin-1).
std::vector<std::string> garageLines(const GarageCar& car);

struct GarageRead {
    std::optional<GarageCar> car;
    LineError error;
};

// A stored car from the file's lines, read whole: every line checked, the garage number one with
// a car.
GarageRead parseGarageLines(const std::vector<std::string>& lines);

// The same from the file's bytes: 8-bit text, CR LF or LF.
GarageRead parseGarageBytes(std::string_view bytes);

// The bytes of the file.
std::string garageFileBytes(const GarageCar& car);

}  // namespace vimmari
