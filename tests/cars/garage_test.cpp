/*
 * Tests the garage: a table maps garage numbers and names to catalogue cars, and a car is written
 * as a plain-text file of 71 CRLF-ended lines. Driving in or out moves the player's car between
 * the career state and that file in the game folder. Driving in writes the file and strips the
 * car, parts, adjustments and most machining from the state; driving out parses the file, restores
 * them and removes the file. The tests check the line layout and a golden file, name collisions,
 * refusals that must leave the career untouched, damaged files reported by line, and paths that
 * are not garage files.
 */
#include "cars/garage.h"

#include <gtest/gtest.h>

#include "cars/catalogue.h"
#include "cars/custom_body.h"
#include "cars/garage_file.h"
#include "cars/garage_table.h"
#include "support/career_snapshot.h"
#include "support/played_career.h"
#include "support/recording_dialogs.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::careerSnapshot;
using testing::playedCareer;
using testing::ScriptedRandom;

// One row of the garage table: the number stored in files, the picture control that finds the
// catalogue car, and the garage name.
struct GarageRowCase {
    int number;
    const char* picture;
    const char* name;
};

// The garage's numbers and names, as the garage table gives them.
constexpr GarageRowCase kGarageRows[] = {
    {1, "Mopo", "Moottoripyörä"},
    {2, "Picture38", "Mercedes Kompressor"},
    {3, "Picture39", "Celica Rally edition"},
    {4, "Picture71", "Tippa Rellu"},
    {5, "Picture46", "BMW 500 mallinen"},
    {6, "Picture47", "Mercedes A"},
    {7, "Picture52", "Porche avo"},
    {8, "Picture61", "WV Bora"},
    {9, "Picture94", "Skoda Octavia"},
    {10, "Picture87", "Ford Fiesta"},
    {11, "Picture91", "Shelby GT-500"},
    {12, "Picture89", "Mini"},
    {13, "Picture86", "Alfa Romeo"},
    {14, "Picture1", "Fiat Uno"},
    {15, "Picture2", "Mosse"},
    {16, "Picture3", "Kupla"},
    {17, "Picture4", "Saab"},
    {18, "Picture5", "Datsun"},
    {19, "Picture6", "Kadett"},
    {20, "Picture7", "Lada"},
    {21, "Picture8", "Mazda 323"},
    {22, "Picture9", "Mazda 626"},
    {23, "Picture10", "Golf"},
    {24, "Picture11", "Orion"},
    {25, "Picture12", "Volvo"},
    {26, "Picture13", "ChevyVan"},
    {27, "Picture14", "Escort"},
    {28, "Picture15", "Mersu"},
    {29, "Picture16", "HotRod"},
    {30, "Picture17", "Mercury"},
    {31, "Picture18", "Honda"},
    {32, "Picture19", "Manta"},
    {33, "Picture20", "Gsi Kadett"},
    {34, "Picture21", "Chevrolet"},
    {35, "Picture22", "Scania"},
    {36, "Picture23", "BMW"},
    {37, "Picture24", "Pontiac"},
    {38, "Picture25", "Mustang"},
    {39, "Picture26", "Peugeot"},
    {40, "Picture27", "BMW"},
    {41, "Picture28", "Porche"},
    {42, "Picture29", "Ferrari"},
    {43, "Picture30", "Audi"},
    {44, "Picture31", "Viper"},
    {45, "Picture79", "Lamborghini"},
    {46, "Picture33", "Security"},
    {47, "Picture70", "TopFuel1"},
    {48, "Picture36", "TopFuel2"},
    {49, "Picture68", "TopFuel3"},
    {50, "Picture69", "TopFuel4"},
    {51, "Picture76", "Toyota Lava-auto"},
    {52, "Picture77", "Saab 9000"},
    {53, "Picture80", "Toyota Celica"},
    {54, "Picture66", "Dodge"},
    {55, "Picture82", "Jetta"},
    {56, "Picture90", "Volvo Amazon"},
    {57, "Picture92", "Golf III"},
    {58, "Picture93", "Clio"},
    {59, "Picture64", "Mersu Sport"},
    {60, "Picture63", "Volvo"},
    {61, "Picture83", "Talbot"},
    {62, "Picture84", "Nismo"},
    {63, "Picture85", "Jaguar"},
    {64, "Picture32", "FunnyCar1"},
    {65, "Picture34", "FunnyCar2"},
    {66, "Picture62", "FunnyCar3"},
    {67, "Picture65", "FunnyCar4"},
    {68, "Picture66", "FunnyCar5"},
    {69, "Picture67", "FunnyCar6"},
    {70, "Picture72", "FunnyCar7"},
    {71, "Picture73", "FunnyCar8"},
    {72, "Picture35", "Rc Edition"},
    {73, "Picture74", "Special Edition1"},
    {74, "Picture75", "Special Edition2"},
    {75, "Picture88", "Special Edition3"},
    {76, "Oma", "Editoitu"},
    {77, "Picture40", "Fiat 127"},
    {78, "Picture41", "Pontiac Firebird"},
    {79, "Picture44", "Escort MK1"},
    {80, "Picture45", "Chevy Coupe"},
    {81, "Picture37", "Ascona"},
    {82, "Picture43", "Caddy"},
    {83, "Picture60", "Marina"},
    {84, "Picture42", "Suzuki"},
    {85, "Picture50", "Jeep"},
    {86, "Picture54", "Chevelle"},
    {87, "Picture48", "Rover"},
    {88, "Picture53", "StarChief"},
    {89, "Picture49", "MercuryCoupe"},
    {90, "Picture55", "ElCamino"},
    {91, "Picture78", "PTCruiser"},
    {92, "Picture56", "PontiacGTO"},
    {93, "Picture51", "MacLaren"},
    {94, "Picture81", "PeugeotLava"},
    {95, "Picture95", "BmwE30"},
    {96, "Picture57", "RCMitsu"},
    {97, "Picture58", "RCPeugeot"},
    {98, "Picture59", "RCSubaru"},
    {99, "Murre", "Murray"},
    {100, "Traktori", "Traktori"},
    {101, "Mopo", "Moottoripyörä"},
    {102, "Mopoauto", "Mopoauto"},
};

// Walks every row: the picture names the car, the number must look it up, and garageIdentity must
// give back the row's own number and name, except for the two vehicles that own two rows.
TEST(GarageTable, GivesEachVehicleItsNumberAndName) {
    for (const GarageRowCase& row : kGarageRows) {
        const CarModel* car = carByPicture(row.picture);
        if (std::string_view(row.picture) == "Oma") {
            continue;  // the edited body, which no catalogue car is
        }
        ASSERT_NE(car, nullptr) << row.picture;
        // Reading takes every row, the two of the motorcycle and of Picture66 alike.
        EXPECT_EQ(carByGarageNumber(row.number), car) << row.number;
        // Storing uses the later row of a vehicle with two.
        const GarageIdentity id = garageIdentity(*car);
        // Rows 1 and 54 are the earlier of a pair, so storing gives 101 and 68 instead.
        if (row.number == 1) {
            EXPECT_EQ(id.number, 101);
            EXPECT_EQ(id.name, "Moottoripyörä");
        } else if (row.number == 54) {
            EXPECT_EQ(id.number, 68);
            EXPECT_EQ(id.name, "FunnyCar5");
        } else {
            EXPECT_EQ(id.number, row.number) << row.picture;
            EXPECT_EQ(id.name, row.name) << row.picture;
        }
    }
}

// Round-trips every catalogue car through garageIdentity and back, so each has a positive number
// and a name; 0 and 110 resolve to nothing.
TEST(GarageTable, EveryCarOfTheCatalogueCanBeStored) {
    for (const CarModel& car : catalogue()) {
        const GarageIdentity id = garageIdentity(car);
        EXPECT_GT(id.number, 0) << car.pictureControl;
        EXPECT_FALSE(id.name.empty()) << car.pictureControl;
        EXPECT_EQ(carByGarageNumber(id.number), &car) << car.pictureControl;
    }
    EXPECT_EQ(carByGarageNumber(0), nullptr);
    // The edited car is no catalogue car, but the garage keeps it under its own row.
    EXPECT_EQ(carByGarageNumber(76), &editedCar());
    EXPECT_EQ(carByGarageNumber(110), nullptr);
}

// A 1-based line number of a garage file and the text expected there.
struct Line {
    std::size_t number;
    const char* text;
};

constexpr Line kPlayedCarLines[] = {
    {1, "345"},
    {2, "11"},
    {3, "1430"},
    {4, "8"},
    {5, "6.0v-8"},
    {6, "16-v twincam"},
    {7, "260 sports nokka"},
    {8, "2x45mm Weberin tuplat"},
    {9, "5-v Sports"},
    {10, "lyhytvälitteinen"},
    {11, "Twinturbo"},
    {12, "Sports cooler"},
    {13, "imusarja tuplille"},
    {14, "Sports Peltisarja"},
    {15, "4´x2 Remus"},
    {16, "15´-Aluvanteet"},
    {17, "225 Slicksikumet"},
    {18, "Konin säädettävä"},
    {19, "6.5"},
    {20, "1"},
    {21, "False"},  // tasapaino
    {22, "0"},
    {23, "True"},  // venttiilit
    {24, "1"},
    {25, "False"},  // avarrettu
    {26, "0"},
    {27, "False"},  // laskettu
    {28, "0"},
    {29, "True"},  // vauhtipyörä
    {30, "1"},
    {31, "False"},  // kartaani
    {32, "0"},
    {33, "True"},  // sips
    {34, "1"},     // rajoitin
    {35, "0"},
    {36, "True"},  // lukko
    {37, "1"},
    {38, "False"},  // kori
    {39, "1"},
    {40, "False"},  // kytkin
    {41, "0"},      // putsari
    {42, "1"},      // männät
    {43, "0"},
    {44, "True"},  // ahto
    {45, "False"},
    {46, "14"},
    {47, "17"},
    {48, "1.2"},
    {49, "1234.5"},
    {50, "3"},
    {51, "3´ Walker putkisto"},
    {53, "vakio kumet"},
    {54, "4"},
    {55, "5.0v-8"},
    {59, "2"},
    {62, "3"},
    {66, "1"},
    {67, "vakio laatikko"},
    {68, "0"},
    {69, "2"},
    {71, "Sports cooler"},
};

TEST(GarageFile, PutsEveryValueOnItsLine) {
    const auto lines = garageLines(garageCarOf(playedCareer(), 11));
    // The file has exactly 71 lines; each listed line is compared at index number − 1.
    ASSERT_EQ(lines.size(), 71u);
    for (const Line& l : kPlayedCarLines) {
        EXPECT_EQ(lines[l.number - 1], l.text) << "line " << l.number;
    }
}

TEST(GarageFile, MatchesTheGoldenFileByteForByte) {
    const std::filesystem::path golden =
        std::filesystem::path(VIMMARI_TEST_DATA) / "cars" / "data" / "Shelby GT-500.tal";
    const std::string bytes = garageFileBytes(garageCarOf(playedCareer(), 11));
    // Setting VIMMARI_WRITE_GOLDEN rewrites the golden file from the current output before
    // comparing, so the comparison then passes by construction.
    if (std::getenv("VIMMARI_WRITE_GOLDEN") != nullptr) {
        ASSERT_TRUE(writeFileAtomically(golden, bytes));
    }
    const FileBytes stored = readFileBytes(golden, kMaxGarageFileBytes);
    ASSERT_TRUE(stored.ok()) << golden;
    EXPECT_EQ(stored.bytes, bytes) << "the garage file format changed";
    // Plain 8-bit text: "´" is one byte.
    EXPECT_NE(stored.bytes.find("4\xB4x2 Remus\r\n"), std::string::npos);
}

// Each test gets a temporary folder whose game subfolder receives garage files, plus a career from
// playedCareer, scripted random draws and recorded dialogs.
class Garage : public ::testing::Test {
protected:
    Garage() : folder(temp.path() / "assets", temp.path() / "game") {
        career = playedCareer();
        // The game folder must exist for driving in to write into it; the unwritable-folder test
        // puts a file in its place instead.
        std::filesystem::create_directories(temp.path() / "game");
    }

    // Returns the file name written, or empty when driving in is refused.
    std::string driveIn() { return driveIntoGarage(career, folder, random, dialogs); }
    bool driveOut(const std::string& name) {
        return driveOutOfGarage(career, folder, name, dialogs);
    }

    testing::TempFolder temp;
    GameFolder folder;
    GameState career;
    ScriptedRandom random;
    testing::RecordingDialogs dialogs;
};

// The scripted draw leaves the ignition timing at -3 after driving in. The stored file equals the
// bytes of the car built directly, and the career keeps only what the garage does not take:
// intercooler, chassis, fuel 2220 and four machining flags.
TEST_F(Garage, DrivingInStoresTheCarAndLeavesThePlayerWithout) {
    random.push(ScriptedRandom::rFor(-3, -5, 4));
    EXPECT_EQ(driveIn(), "Shelby GT-500.tal");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(garageFiles(folder), std::vector<std::string>{"Shelby GT-500.tal"});
    EXPECT_EQ(temp.read("game/Shelby GT-500.tal"),
              garageFileBytes(garageCarOf(playedCareer(), 11)));

    const GameState& s = career;
    EXPECT_FALSE(s.car.owned());
    EXPECT_EQ(s.car.carWeight, 0);
    PartSlots emptied;
    emptied.intercooler = "Sports cooler";  // the intercooler stays, and so does the chassis
    EXPECT_EQ(s.car.parts, emptied);
    EXPECT_EQ(s.car.chassis, "Konin säädettävä");
    EXPECT_EQ(s.adjustments.groundClearanceFront, 20);
    EXPECT_EQ(s.adjustments.groundClearanceRear, 20);
    EXPECT_EQ(s.adjustments.clearanceSliderFront, 10);
    EXPECT_EQ(s.adjustments.clearanceSliderRear, 10);
    EXPECT_EQ(s.adjustments.ignitionTiming, -3);
    const Machining& m = s.machining;
    // These twelve flags are cleared outright, done and available alike.
    for (const MachiningFlag* f :
         {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
          &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.kytkin, &m.ahto}) {
        EXPECT_FALSE(f->done);
        EXPECT_FALSE(f->available);
    }
    // putsari, männät, Välitys and ilokaasu are left as the played career had them.
    const Machining& before = playedCareer().machining;
    for (const auto& [now, was] :
         {std::pair{&m.putsari, &before.putsari}, std::pair{&m.männät, &before.männät},
          std::pair{&m.Välitys, &before.Välitys}, std::pair{&m.ilokaasu, &before.ilokaasu}}) {
        EXPECT_EQ(now->done, was->done);
        EXPECT_EQ(now->available, was->available);
    }
    EXPECT_TRUE(s.rearAxleChoiceEnabled);
    EXPECT_EQ(s.fuelLevel, 2220);
    EXPECT_EQ(s.shop.car, nullptr);
    EXPECT_TRUE(s.partsStore.empty());
}

// Driving in clears headersFitted along with the car.
TEST_F(Garage, AHeaderSetGoesIntoTheGarageWithTheCar) {
    career.car.parts.turbo.clear();
    career.car.parts.exhaustManifold = "Sports Peltisarja";
    career.headersFitted = true;
    random.push(0.5);
    ASSERT_FALSE(driveIn().empty());
    EXPECT_FALSE(career.headersFitted);
}

TEST_F(Garage, DrivingOutGivesTheCarBackWithItsTankAndSpareParts) {
    random.push(0.5);
    const GameState stored = career;
    const std::string name = driveIn();
    EXPECT_EQ(career.fuelLevel, 2220);
    // Offers and putsari are changed after driving in, so the checks show they come back from the
    // file rather than staying in the career.
    career.partsOffered = PartsOffered{};
    career.machining.putsari = {true, false};

    ASSERT_TRUE(driveOut(name));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(garageFiles(folder).empty());
    const GameState& s = career;
    EXPECT_EQ(s.car.ownedCar, stored.car.ownedCar);
    EXPECT_EQ(s.car.horsePower, stored.car.horsePower);
    EXPECT_EQ(s.car.carWeight, stored.car.carWeight);
    EXPECT_EQ(s.car.cylinderCount, stored.car.cylinderCount);
    EXPECT_EQ(s.car.parts, stored.car.parts);
    EXPECT_EQ(s.car.chassis, stored.car.chassis);
    EXPECT_EQ(s.car.tyreLife, stored.car.tyreLife);
    EXPECT_EQ(s.fuelLevel, stored.fuelLevel);
    EXPECT_EQ(s.partsStore, stored.partsStore);
    EXPECT_EQ(s.partsOffered.engines, stored.partsOffered.engines);
    EXPECT_EQ(s.partsOffered.intercoolers, stored.partsOffered.intercoolers);
    EXPECT_EQ(s.rearAxleChoiceEnabled, stored.rearAxleChoiceEnabled);
    EXPECT_EQ(s.adjustments.groundClearanceFront, 14);
    EXPECT_EQ(s.adjustments.groundClearanceRear, 17);
    EXPECT_EQ(s.adjustments.boost, 1.2);
    const Machining& m = s.machining;
    const Machining& was = stored.machining;
    for (const auto& [now, before] :
         {std::pair{&m.tasapaino, &was.tasapaino}, std::pair{&m.venttiilit, &was.venttiilit},
          std::pair{&m.avarrettu, &was.avarrettu}, std::pair{&m.laskettu, &was.laskettu},
          std::pair{&m.vauhtipyörä, &was.vauhtipyörä}, std::pair{&m.kartaani, &was.kartaani},
          std::pair{&m.sips, &was.sips}, std::pair{&m.lukko, &was.lukko},
          std::pair{&m.kori, &was.kori}, std::pair{&m.kytkin, &was.kytkin},
          std::pair{&m.ahto, &was.ahto}}) {
        EXPECT_EQ(now->done, before->done);
        EXPECT_EQ(now->available, before->available);
    }
    EXPECT_TRUE(m.rajoitin.done);
    EXPECT_TRUE(m.rajoitin.available);  // on offer again
    EXPECT_FALSE(m.putsari.done);       // the filter's tick comes from the file
    // Driving out also puts the car and its weight in the shop slot.
    EXPECT_EQ(s.shop.car, s.car.ownedCar);
    EXPECT_EQ(s.shop.weight, s.car.carWeight);
}

TEST_F(Garage, TheMotorcycleIsStoredAsNumber101AndComesBack) {
    career.car.ownedCar = carByPicture("Mopo");
    random.push(0.5);
    ASSERT_EQ(driveIn(), "Moottoripyörä.tal");
    EXPECT_EQ(splitLines(temp.read("game/Moottoripyörä.tal"))[1], "101");
    ASSERT_TRUE(driveOut("Moottoripyörä.tal"));
    EXPECT_EQ(career.car.ownedCar, carByPicture("Mopo"));

    // A file of the older number 1 gives the motorcycle too.
    auto lines = garageLines(garageCarOf(playedCareer(), 1));
    const auto read = parseGarageLines(lines);
    ASSERT_TRUE(read.car);
    EXPECT_EQ(carByGarageNumber(read.car->garageNumber), carByPicture("Mopo"));
}

// For two cars with one garage name, the second file gets " 2" before the ending. Once the first
// drives out, its plain name is free and taken by the next car in; the weights tell the two cars
// apart.
TEST_F(Garage, TwoCarsOfOneNameAreBothKept) {
    career.car.ownedCar = carByPicture("Picture12");
    career.car.carWeight = 1300;
    random.push(0.5);
    ASSERT_EQ(driveIn(), "Volvo.tal");
    career.car.ownedCar = carByPicture("Picture63");
    career.car.carWeight = 1450;
    random.push(0.5);
    ASSERT_EQ(driveIn(), "Volvo 2.tal");
    EXPECT_EQ(garageFiles(folder), (std::vector<std::string>{"Volvo 2.tal", "Volvo.tal"}));

    ASSERT_TRUE(driveOut("Volvo.tal"));
    EXPECT_EQ(career.car.ownedCar, carByPicture("Picture12"));
    EXPECT_EQ(career.car.carWeight, 1300);
    random.push(0.5);
    ASSERT_EQ(driveIn(), "Volvo.tal");  // the freed name is used again
    ASSERT_TRUE(driveOut("Volvo 2.tal"));
    EXPECT_EQ(career.car.ownedCar, carByPicture("Picture63"));
    EXPECT_EQ(career.car.carWeight, 1450);
}

TEST_F(Garage, CarsWithoutARowOfTheirOwnAreStoredToo) {
    // Cars looked up by these catalogue numbers still get a file name on driving in and come back
    // as the same car.
    for (const int number : {101, 102, 103, 105, 106, 107, 108}) {
        career.car.ownedCar = carByNumber(number);
        random.push(0.5);
        const std::string name = driveIn();
        ASSERT_FALSE(name.empty()) << number;
        ASSERT_TRUE(driveOut(name)) << number;
        EXPECT_EQ(career.car.ownedCar, carByNumber(number));
    }
}

// Each refusal must leave the career's snapshot unchanged. The three messages come in order:
// driving out while a car is owned, driving in with no car, and driving out with no file picked.
TEST_F(Garage, RefusalsChangeNothing) {
    const std::string withCar = careerSnapshot(career);
    EXPECT_FALSE(driveOut("Volvo.tal"));
    EXPECT_EQ(careerSnapshot(career), withCar);

    career.car.ownedCar = nullptr;
    const std::string without = careerSnapshot(career);
    EXPECT_EQ(driveIn(), "");
    EXPECT_FALSE(driveOut(""));
    EXPECT_EQ(careerSnapshot(career), without);
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{"Aja ensin käytössä oleva autosi talliin..",
                                        "Ei ole mitään mitä ajaa!",
                                        "Et ole valinnut yhtään autoa tallistasi"}));
    EXPECT_TRUE(garageFiles(folder).empty());
}

TEST_F(Garage, AFolderThatCannotBeWrittenKeepsTheCarInUse) {
    // The game folder path names a regular file, so writing fails; driving in returns empty, the
    // career is unchanged and one message says the car stays in use.
    const GameFolder nowhere(temp.path(), temp.path() / "tiedosto");
    temp.write("tiedosto", "a file where the folder should be");
    const std::string before = careerSnapshot(career);
    EXPECT_EQ(driveIntoGarage(career, nowhere, random, dialogs), "");
    EXPECT_EQ(careerSnapshot(career), before);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Autoa ei ajettu talliin: tallin tiedostoa ei voitu "
                                       "kirjoittaa (levy voi olla täynnä tai kansio suojattu). "
                                       "Auto on yhä käytössäsi."});
}

// One way of damaging a valid file: a label, a function that edits the 0-based lines, and the
// fragment expected in the error message.
struct DamagedGarage {
    const char* what;
    void (*damage)(std::vector<std::string>& lines);
    const char* problem;
};

const DamagedGarage kDamagedGarages[] = {
    {"empty", [](auto& l) { l.clear(); }, "tiedosto loppuu ennen riviä 1"},
    {"cut short", [](auto& l) { l.resize(30); }, "tiedosto loppuu ennen riviä 31"},
    {"a number not in the table", [](auto& l) { l[1] = "250"; }, "rivin 2 autoa numero 250 ei ole"},
    {"one past the last row", [](auto& l) { l[1] = "110"; }, "rivin 2 autoa numero 110 ei ole"},
    {"no number", [](auto& l) { l[1] = ""; }, "rivillä 2 pitäisi olla luku, mutta siinä on \"\""},
    {"horsepower in words", [](auto& l) { l[0] = "paljon"; },
     "rivillä 1 pitäisi olla luku, mutta siinä on \"paljon\""},
    {"a tick of 5", [](auto& l) { l[19] = "5"; }, "rivin 20 luku \"5\" ei kelpaa"},
    {"an availability in Finnish", [](auto& l) { l[20] = "Tosi"; },
     "rivillä 21 pitäisi olla True tai False, mutta siinä on \"Tosi\""},
    {"fuel nan", [](auto& l) { l[48] = "nan"; },
     "rivillä 49 pitäisi olla luku, mutta siinä on \"nan\""},
    {"a weight beyond a million", [](auto& l) { l[2] = "2000000"; },
     "rivin 3 luku \"2000000\" ei kelpaa"},
    {"an absurd store", [](auto& l) { l[49] = "123456789"; },
     "rivin 50 listan pituus 123456789 ei kelpaa"},
};

// Shares the Garage fixture and takes one damaged-file case per instance.
class DamagedGarageFile : public Garage, public ::testing::WithParamInterface<DamagedGarage> {};

TEST_P(DamagedGarageFile, IsRefusedByNameAndStaysInTheGarage) {
    auto lines = garageLines(garageCarOf(playedCareer(), 11));
    GetParam().damage(lines);
    std::string bytes;
    // Rejoins the lines with CRLF, as garage files end their lines.
    for (const auto& line : lines) {
        bytes += line + "\r\n";
    }
    temp.write("game/Rikki.tal", bytes);
    // No car is owned, so driving out gets as far as reading and parsing the file, and the damaged
    // file must stay in the folder afterwards.
    career.car.ownedCar = nullptr;
    const std::string before = careerSnapshot(career);
    EXPECT_FALSE(driveOut("Rikki.tal"));
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Autoa ei ajettu ulos tallista: tiedosto \"Rikki.tal\" on "
                                       "vioittunut, " +
                                       std::string(GetParam().problem) + "."});
    EXPECT_EQ(careerSnapshot(career), before);
    EXPECT_EQ(garageFiles(folder), std::vector<std::string>{"Rikki.tal"});
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedGarageFile, ::testing::ValuesIn(kDamagedGarages));

// Names that leave the game folder or lack the .tal ending are refused as not garage files, a
// symlink to /dev/zero as unreadable, and an absent name as missing. No file outside is touched
// and the player stays without a car.
TEST_F(Garage, OnlyGarageFilesOfTheFolderAreDrivenOut) {
    career.car.ownedCar = nullptr;
    temp.write("ulkona.tal", garageFileBytes(garageCarOf(playedCareer(), 11)));
    temp.write("game/Topten.dat", "x");
    // /dev/zero never ends, so it gives a .tal entry that cannot be read as a garage file.
    std::filesystem::create_symlink("/dev/zero", temp.path() / "game" / "nolla.tal");
    for (const auto& [name, ending] :
         {std::pair{"../ulkona.tal", " ei ole tallin tiedosto."},
          std::pair{"Topten.dat", " ei ole tallin tiedosto."},
          std::pair{"nolla.tal", " ei ole luettavissa."}, std::pair{"poissa.tal", " puuttuu."}}) {
        dialogs.messages.clear();
        EXPECT_FALSE(driveOut(name)) << name;
        EXPECT_EQ(dialogs.messages,
                  std::vector<std::string>{"Autoa ei ajettu ulos tallista: tiedosto \"" +
                                           std::string(name) + "\"" + ending});
    }
    EXPECT_FALSE(career.car.owned());
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "ulkona.tal"));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "game" / "Topten.dat"));
}

}  // namespace
}  // namespace vimmari
