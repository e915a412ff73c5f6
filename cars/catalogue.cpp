/*
 * Builds the game's car list once from the rows of carRows() and answers lookups on it. The list
 * lives in a function-local static vector built on first use, so catalogue(), the lookups and the
 * pointers they return all refer to the same objects for the rest of the program. The shop keeps
 * such pointers in its signal handlers and matches shares by them. Each row becomes a CarModel
 * with its index as its position, its standard parts unpacked from the ten-entry array, a hover
 * hint where its picture has one, and its fit lists expanded kind by kind.
 */
#include "cars/catalogue.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cars/catalogue_data.h"
#include "cars/part_orders.h"

namespace vimmari {

namespace {

// Hover hints of the three cars that the world championship unlocks.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kTooltips = {{
    {"Picture57", "+ Suurin moottori, - Painavin kori"},
    {"Picture58", "+ Kevein kori, - pienin moottori"},
    {"Picture59", "+ Isoin turbo, +- keskiverto"},
}};

// A picture with no hint gives an empty view, and the shop then sets no tooltip for that car.
std::string_view tooltipOf(std::string_view picture) {
    for (const auto& [name, text] : kTooltips) {
        if (name == picture) {
            return text;
        }
    }
    return {};
}

// The ten entries are read in the order CarRow lists them; a change to that order in the data has
// to be matched here.
PartSlots partsOf(const CarRow& row) {
    PartSlots p;
    p.engineCode = row.parts[0];
    p.carburettor = row.parts[1];
    p.gearbox = row.parts[2];
    p.cylinderHead = row.parts[3];
    p.intakeManifold = row.parts[4];
    p.exhaustManifold = row.parts[5];
    p.exhaustPipe = row.parts[6];
    p.rearAxle = row.parts[7];
    p.rimSize = row.parts[8];
    p.turbo = row.parts[9];
    // Every car leaves the factory with the stock camshaft and tyres and no intercooler.
    p.camshaft = "vakio nokka";
    p.tyres = "vakio kumet";
    return p;
}

std::vector<CarModel> buildCatalogue() {
    std::vector<CarModel> cars;
    const auto rows = carRows();
    cars.reserve(rows.size());
    for (const CarRow& row : rows) {
        CarModel car;
        // The position is taken before the push, so it equals the car's index: 0 for the first
        // row, 1 for the next. The shop indexes its picture arrays by it.
        car.position = static_cast<int>(cars.size());
        car.catalogueNumber = row.number;
        car.aliasNumber = row.alias;
        car.pictureControl = row.picture;
        car.displayName = row.name;
        car.price = row.price;
        car.weight = row.weight;
        car.standardParts = partsOf(row);
        car.drive = row.drive;
        car.hasRearAxleChoice = row.rearAxleChoice;
        car.hasWastegateOption = row.wastegateOption;
        car.tooltip = tooltipOf(row.picture);
        car.shopVisibility = row.shown;
        // Each FitKind from 0 to kFitKindCount − 1 has its row entry expanded into the list the
        // parts shop offers.
        for (int k = 0; k < kFitKindCount; ++k) {
            car.fitLists[static_cast<std::size_t>(k)] =
                expandFitList(static_cast<FitKind>(k), row.fits[static_cast<std::size_t>(k)]);
        }
        cars.push_back(std::move(car));
    }
    return cars;
}

const std::vector<CarModel>& cars() {
    // Built on the first call, with C++'s thread-safe static initialisation; later calls return
    // the same vector.
    static const std::vector<CarModel> kCars = buildCatalogue();
    return kCars;
}

}  // namespace

std::span<const CarModel> catalogue() {
    return cars();
}

const CarModel* carByPicture(std::string_view pictureControl) {
    const auto& all = cars();
    const auto it = std::find_if(all.begin(), all.end(), [&](const CarModel& c) {
        return c.pictureControl == pictureControl;
    });
    return it == all.end() ? nullptr : &*it;
}

const CarModel* carByNumber(int catalogueNumber) {
    // Zero is refused here because alias 0 means no alias; without this test, a lookup of 0 would
    // answer with the first car that has no alias.
    if (catalogueNumber <= 0) {
        return nullptr;
    }
    // The first car whose catalogue number or alias matches is returned.
    for (const CarModel& c : cars()) {
        if (c.catalogueNumber == catalogueNumber || c.aliasNumber == catalogueNumber) {
            return &c;
        }
    }
    return nullptr;
}

int saveNumber(const CarModel& car) {
    return car.catalogueNumber;
}

const PartSlots& standardParts(const CarModel& car) {
    return car.standardParts;
}

const std::vector<std::string>& fitList(const CarModel& car, FitKind kind) {
    return car.fitLists[static_cast<std::size_t>(kind)];
}

void applyPurchaseMachining(Machining& m, const CarModel& car) {
    for (MachiningFlag* f : {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä,
                             &m.kytkin, &m.rajoitin, &m.kori}) {
        *f = {.done = false, .available = true};
    }
    // The injection chip is on offer for a car that comes with an injection.
    m.sips = {.done = false, .available = isInjectionSystem(car.standardParts.carburettor)};
    const bool rearDrive = car.drive == Drive::rear;
    m.lukko = {.done = false, .available = rearDrive};
    m.kartaani = {.done = false, .available = rearDrive};
    m.ahto = {.done = false, .available = car.hasWastegateOption};
    m.putsari.done = false;
    m.männät.done = false;
}

}  // namespace vimmari
