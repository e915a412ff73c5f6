/*
 * Moves the player's car between the game state and garage files in the game folder.
 * driveIntoGarage serialises the car and writes it under a free name without replacing any file;
 * only after a write succeeds does it reset the car state. driveOutOfGarage checks the chosen
 * name, reads and parses the file whole, and deletes it, and only then copies the stored car into
 * the state and the shop's copy. Listing keeps only plain names with a .tal extension, and every
 * refusal in either direction leaves the state as it was.
 */
#include "cars/garage.h"

#include <algorithm>
#include <system_error>

#include "base/latin1.h"

#include "cars/garage_file.h"
#include "cars/garage_table.h"
#include "state/strip_state.h"

namespace vimmari {

namespace {

// Highest suffix tried. When all of 2..999 are taken, the last name is returned as is, and the
// non-replacing write then refuses it.
constexpr int kMaxSameName = 999;

// ASCII only; other bytes pass unchanged, which is all the extension check needs.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case-insensitive: "Golf.TAL" and "Golf.tal" both match, and a name shorter than four characters
// cannot.
bool hasGarageExtension(std::string_view name) {
    if (name.size() < 4) {
        return false;
    }
    const std::string_view ext = name.substr(name.size() - 4);
    return ext[0] == '.' && lower(ext[1]) == 't' && lower(ext[2]) == 'a' && lower(ext[3]) == 'l';
}

// A name from the list is a plain file name of the game folder.
bool plainFileName(std::string_view name) {
    // Rejects empty names, names starting with a dot and any "..", so a listed or chosen name
    // cannot step out of the game folder.
    if (name.empty() || name.front() == '.' || name.find("..") != std::string_view::npos) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Path separators, a drive colon and control characters would make the name more than a
        // file name.
        return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f;
    });
}

bool taken(const GameFolder& folder, const std::string& fileName) {
    std::error_code ec;
    // symlink_status does not follow links, so even a link whose target is gone keeps the name
    // taken.
    return std::filesystem::exists(std::filesystem::symlink_status(folder.game(fileName), ec));
}

// Clears the car in place. The intercooler is saved before the slots are reset and put back
// afterwards; horsepower, cylinder count and chassis are not touched here.
void takeCarAway(GameState& s, Random& random) {
    s.car.ownedCar = nullptr;
    s.car.body = nullptr;
    s.car.carWeight = 0;
    const std::string intercooler = s.car.parts.intercooler;
    s.car.parts = PartSlots{};
    s.car.parts.intercooler = intercooler;
    // The header set goes into the garage with the car: the next car may take a turbo.
    s.headersFitted = false;
    Adjustments& a = s.adjustments;
    a.groundClearanceFront = 20;
    a.groundClearanceRear = 20;
    a.clearanceSliderFront = 10;
    a.clearanceSliderRear = 10;
    // The ignition is not in the garage file, so it is drawn again rather than kept.
    a.ignitionTiming = random.uniform(-5, 4);
    Machining& m = s.machining;
    // Each listed flag is reset whole, both done and available. putsari, männät, Välitys and
    // ilokaasu are outside the list and keep their state.
    for (MachiningFlag* f :
         {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
          &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.kytkin, &m.ahto}) {
        *f = MachiningFlag{};
    }
    s.rearAxleChoiceEnabled = true;
    s.fuelLevel = kEmptyTank;
    s.shop.car = nullptr;
    s.shop.body = nullptr;
    s.shop.weight = 0;
    s.partsStore.clear();
}

void putCarInUse(GameState& s, const GarageCar& g) {
    // The pointer comes from the garage table, so a stored edited car comes back as the one edited
    // model.
    s.car.ownedCar = carByGarageNumber(g.garageNumber);
    // The paint is not in the garage file; the caller fits it from its picture beside the file.
    s.car.body = nullptr;
    s.car.horsePower = g.horsePower;
    s.car.carWeight = g.carWeight;
    s.car.cylinderCount = g.cylinderCount;
    s.car.parts = g.parts;
    s.car.chassis = g.chassis;
    s.car.tyreLife = g.tyreLife;
    // The file holds the car's machining: every tick, and the availability of all but the rev
    // limiter (on offer again), the air filter and the pistons. The gearbox adjustment and the
    // nitrous system are not the car's.
    const Machining kept = s.machining;
    // The copy above must be taken before this overwrite; the four restored fields come from it.
    Machining& m = s.machining;
    m = g.machining;
    m.rajoitin.available = true;
    m.putsari.available = kept.putsari.available;
    m.männät.available = kept.männät.available;
    m.Välitys = kept.Välitys;
    m.ilokaasu = kept.ilokaasu;
    s.rearAxleChoiceEnabled = g.rearAxleChoiceEnabled;
    s.adjustments.groundClearanceFront = g.groundClearanceFront;
    s.adjustments.groundClearanceRear = g.groundClearanceRear;
    s.adjustments.boost = g.boost;
    s.fuelLevel = g.fuelLevel;
    s.partsStore = g.partsStore;
    s.partsOffered = g.partsOffered;
    // The shop's copy is set from the state after the state is filled, so the shop and the car
    // agree.
    s.shop.car = s.car.ownedCar;
    s.shop.body = nullptr;
    s.shop.weight = s.car.carWeight;
    s.shop.machining = s.machining;
    s.shop.partsOffered = s.partsOffered;
    s.shop.rearAxleChoiceEnabled = s.rearAxleChoiceEnabled;
}

std::string inQuotes(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

// Stops at the first iteration error and returns what was collected. An entry whose kind cannot be
// read counts as not a directory.
std::vector<std::string> garageFiles(const GameFolder& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.gameRoot(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind)) {
            continue;
        }
        std::string name = it->path().filename().string();
        if (hasGarageExtension(name) && plainFileName(name)) {
            names.push_back(std::move(name));
        }
    }
    // Ordered with finnishLess rather than by bytes.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return finnishLess(a, b); });
    return names;
}

// Example: with "Golf.tal" and "Golf 2.tal" present, the loop gives "Golf 3.tal".
std::string freeGarageFileName(const GameFolder& folder, std::string_view garageName) {
    std::string name = std::string(garageName) + ".tal";
    for (int n = 2; taken(folder, name) && n <= kMaxSameName; ++n) {
        name = std::string(garageName) + " " + std::to_string(n) + ".tal";
    }
    return name;
}

// The bytes are built once before any write, and the state is cleared only after a write succeeds.
std::string driveIntoGarage(GameState& state, const GameFolder& folder, Random& random,
                            Dialogs& dialogs, const AtomicWriteOptions& write) {
    if (!state.car.owned()) {
        dialogs.message(kNothingToDriveMessage);
        return {};
    }
    const GarageIdentity id = garageIdentity(*state.car.ownedCar);
    // A car whose picture has no garage row cannot be stored.
    if (id.number == 0) {
        dialogs.message("Tätä autoa ei voi ajaa talliin.");
        return {};
    }
    const std::string bytes = garageFileBytes(garageCarOf(state, id.number));
    AtomicWriteOptions noReplace = write;
    // With replace off, the write fails instead of overwriting a name that was taken after the
    // free-name check.
    noReplace.replace = false;
    // Another game may take the free name first; the next one is tried then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string name = freeGarageFileName(folder, id.name);
        const auto path = folder.game(name);
        if (!path.empty() && writeFileAtomically(path, bytes, noReplace)) {
            takeCarAway(state, random);
            return name;
        }
        if (!taken(folder, name)) {
            break;  // not a taken name: the folder cannot be written
        }
    }
    dialogs.message(
        "Autoa ei ajettu talliin: tallin tiedostoa ei voitu kirjoittaa (levy voi "
        "olla täynnä tai kansio suojattu). Auto on yhä käytössäsi.");
    return {};
}

// Every check comes before the delete, and the state changes only once the file is gone, so a file
// that cannot be deleted keeps its car in the garage.
bool driveOutOfGarage(GameState& state, const GameFolder& folder, std::string_view selected,
                      Dialogs& dialogs) {
    if (state.car.owned()) {
        dialogs.message(kGarageFirstMessage);
        return false;
    }
    if (selected.empty()) {
        dialogs.message(kNoneChosenMessage);
        return false;
    }
    const std::string refused = "Autoa ei ajettu ulos tallista: tiedosto " + inQuotes(selected);
    if (!plainFileName(selected) || !hasGarageExtension(selected)) {
        dialogs.message(refused + " ei ole tallin tiedosto.");
        return false;
    }
    const auto path = folder.game(selected);
    // Reading is capped at kMaxGarageFileBytes, and each failing status gets its own ending in the
    // refusal.
    const FileBytes file = readFileBytes(path, kMaxGarageFileBytes);
    if (!file.ok()) {
        dialogs.message(refused + (file.status == ReadStatus::missing ? " puuttuu."
                                   : file.status == ReadStatus::tooLarge
                                       ? " on aivan liian suuri ollakseen tallin auto."
                                       : " ei ole luettavissa."));
        return false;
    }
    const GarageRead read = parseGarageBytes(file.bytes);
    if (!read.car) {
        dialogs.message(refused + " on vioittunut, " + describeLineError(read.error) + ".");
        return false;
    }
    std::error_code ec;
    // remove gives false when nothing was removed, for instance when the file vanished after
    // reading; that case refuses too.
    if (!std::filesystem::remove(path, ec) || ec) {
        dialogs.message(refused + " ei ole poistettavissa, joten auto jää talliin.");
        return false;
    }
    putCarInUse(state, *read.car);
    return true;
}

}  // namespace vimmari
