/*
 * Maps car models to garage numbers and names, and back again, through one table whose rows are
 * keyed by picture name. garageIdentity scans by the model's picture name when a car goes into the
 * garage. carByGarageNumber scans by number when a car comes out and resolves the picture through
 * the catalogue. The edited car's picture resolves to the one edited model instead. Numbers in the
 * table are unique, while a few picture names appear twice.
 */
#include "cars/garage_table.h"

#include <array>

#include "cars/catalogue.h"
#include "cars/custom_body.h"

namespace vimmari {

namespace {

// One garage row: the number written to garage files, the picture name that identifies the model,
// and the name the garage file is called after.
struct GarageRow {
    int number;
    std::string_view picture;
    std::string_view name;
};

// The numbering follows the catalogue's up to 71 and is shifted after it. 76 is the player's own
// edited body. The seven cars from 103 on had no garage row of their own; they are stored under
// these so that driving one in never loses it.
constexpr std::array<GarageRow, 109> kRows = {{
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
    {103, "Picture100", "Audi 1800"},
    {104, "Picture101", "Camaro"},
    {105, "Picture102", "Corolla DX"},
    {106, "Picture96", "Fiat 600"},
    {107, "Picture97", "Peugeot 205"},
    {108, "Picture98", "Corolla Twincam"},
    {109, "Picture99", "Saab 900"},
}};

}  // namespace

// Scans every row and keeps the last match, so a picture listed twice gets its later row: "Mopo"
// gives 101 rather than 1, and "Picture66" gives 68 rather than 54. With no match, found stays
// default-constructed, which driveIntoGarage treats as a car that cannot be stored.
GarageIdentity garageIdentity(const CarModel& car) {
    GarageIdentity found;
    for (const GarageRow& row : kRows) {
        if (row.picture == car.pictureControl) {
            found = {row.number, row.name};
        }
    }
    return found;
}

// Numbers are unique, so the first match is the only one. Row 76 shares the edited car's picture
// name and returns the one edited model, so isEditedCar stays true after a round trip. An unknown
// number gives null, which the garage file reader uses to reject the line.
const CarModel* carByGarageNumber(int number) {
    for (const GarageRow& row : kRows) {
        if (row.number == number) {
            return row.picture == editedCar().pictureControl ? &editedCar()
                                                             : carByPicture(row.picture);
        }
    }
    return nullptr;
}

}  // namespace vimmari
