/*
 * Converts between the player's car state and the line format of a garage file. garageCarOf
 * gathers the stored fields from the state. One templated layout drives both the LineWriter and
 * the LineReader, so the field order and range checks are the same for writing and reading.
 * Writing passes each line through Latin-1 and ends it with CR LF. Reading checks that each line
 * is 8-bit text before converting it and rejects a garage number of 0.
 */
#include "cars/garage_file.h"

#include "base/latin1.h"
#include "base/text_file.h"
#include "cars/garage_table.h"

namespace vimmari {

namespace {

// What the lines can hold: room to grow, and the races' sums within the whole numbers.
constexpr std::int32_t kFigure = 1'000'000;  // horsepower, weight, clearances
constexpr double kDecimal = 1e6;             // tyres, fuel, boost

// A number is valid only when the garage table maps it to a car, so an unknown number fails with
// unknownCar.
bool isGarageNumber(std::int32_t number) {
    return carByGarageNumber(number) != nullptr;
}

// 0 is allowed, matching an empty line.
bool isCylinderCount(std::int32_t count) {
    return count >= 0 && count <= 16;
}

// A machining option takes two lines: its done tick, then its availability.
template <class IO>
void pair(IO& io, auto& flag) {
    io.bit(flag.done);
    io.flag(flag.available);
}

// The layout, once for writing and reading alike: G is GarageCar or const GarageCar.
template <class IO, class G>
void layout(IO& io, G& g) {
    io.whole(g.horsePower, -kFigure, kFigure);
    io.optionalWhole(g.garageNumber, isGarageNumber, LineFault::unknownCar);
    io.wholeText(g.carWeight, -kFigure, kFigure);
    io.optionalWholeText(g.cylinderCount, isCylinderCount, LineFault::outOfRange);
    auto& p = g.parts;
    for (auto* slot : {&p.engineCode, &p.cylinderHead, &p.camshaft, &p.carburettor, &p.gearbox,
                       &p.rearAxle, &p.turbo, &p.intercooler, &p.intakeManifold, &p.exhaustManifold,
                       &p.exhaustPipe, &p.rimSize, &p.tyres, &g.chassis}) {
        io.text(*slot);
    }
    io.decimal(g.tyreLife, -kDecimal, kDecimal);
    auto& m = g.machining;
    for (auto* flag : {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä,
                       &m.kartaani, &m.sips}) {
        pair(io, *flag);
    }
    // The rev limiter, air filter and pistons keep only their tick; their availability comes from
    // the game state when the car is driven out.
    io.bit(m.rajoitin.done);
    pair(io, m.lukko);
    pair(io, m.kori);
    pair(io, m.kytkin);
    io.bit(m.putsari.done);
    io.bit(m.männät.done);
    pair(io, m.ahto);
    io.flag(g.rearAxleChoiceEnabled);
    io.wholeText(g.groundClearanceFront, -kFigure, kFigure);
    io.wholeText(g.groundClearanceRear, -kFigure, kFigure);
    io.decimalText(g.boost, -kDecimal, kDecimal);
    io.decimal(g.fuelLevel, -kDecimal, kDecimal);
    io.list(g.partsStore);
    auto& o = g.partsOffered;
    for (auto* items :
         {&o.engines, &o.heads, &o.fuelSystems, &o.gearboxes, &o.turbos, &o.intercoolers}) {
        io.list(*items);
    }
}

}  // namespace

// The whole machining is copied, but layout does not write the gearbox adjustment or the nitrous
// system, so they never reach the file.
GarageCar garageCarOf(const GameState& s, int garageNumber) {
    GarageCar g;
    g.horsePower = s.car.horsePower;
    g.garageNumber = garageNumber;
    g.carWeight = s.car.carWeight;
    g.cylinderCount = s.car.cylinderCount;
    g.parts = s.car.parts;
    g.chassis = s.car.chassis;
    g.tyreLife = s.car.tyreLife;
    g.machining = s.machining;
    g.rearAxleChoiceEnabled = s.rearAxleChoiceEnabled;
    g.groundClearanceFront = s.adjustments.groundClearanceFront;
    g.groundClearanceRear = s.adjustments.groundClearanceRear;
    g.boost = s.adjustments.boost;
    g.fuelLevel = s.fuelLevel;
    g.partsStore = s.partsStore;
    g.partsOffered = s.partsOffered;
    return g;
}

std::vector<std::string> garageLines(const GarageCar& car) {
    LineWriter writer(NumberStyle::plain);
    layout(writer, car);
    return std::move(writer.lines);
}

GarageRead parseGarageLines(const std::vector<std::string>& lines) {
    LineReader reader(lines);
    GarageCar car;
    layout(reader, car);
    if (reader.failed()) {
        return {std::nullopt, reader.error()};
    }
    if (car.garageNumber == 0) {
        return {std::nullopt, LineError{2, LineFault::notNumber, {}}};
    }
    return {std::move(car), {}};
}

GarageRead parseGarageBytes(std::string_view bytes) {
    std::vector<std::string> lines = splitLines(bytes);
    // Checks and converts line by line; the first line that is not text stops the read, and its
    // number is reported one-based.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isLatin1Text(lines[i])) {
            return {std::nullopt, LineError{i + 1, LineFault::notText, {}}};
        }
        lines[i] = fromLatin1(lines[i]);
    }
    return parseGarageLines(lines);
}

std::string garageFileBytes(const GarageCar& car) {
    std::string bytes;
    for (const auto& line : garageLines(car)) {
        bytes += toLatin1(line);
        // Every line, the last one too, ends in CR LF.
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace vimmari
