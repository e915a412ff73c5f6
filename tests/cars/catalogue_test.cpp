/*
 * Checks the car catalogue against tables kept in this file. catalogue() must list the vehicles in
 * kExpectedCars order, and each car found through carByPicture must match its row in number, name,
 * price, weight, drive, option flags and the ten standard parts that standardParts returns. For
 * every car and fit kind, fitList must have the length and ends recorded in kExpectedFits. It must
 * also be an ordered, repeat-free subsequence of masterOrder for that kind, while expandFitList is
 * tested directly on the shorthand's runs, exclusions and error cases. The remaining tests cover
 * number lookups with their aliases, the numbers used for saving, rejected names and numbers,
 * hover hints, rear-axle special cases and how applyPurchaseMachining rewrites a Machining record
 * for a newly bought car.
 */
#include "cars/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cars/part_orders.h"

namespace vimmari {
namespace {

// The catalogue as the dealers' price list has it, one car a row, independent of how the data is
// written in the program: number, picture, shop name, price, weight, the standard parts in the
// list's column order (engine|fuel system|gearbox|head|intake|exhaust manifold|exhaust pipe|rear
// axle|rims|turbo, empty for none), drive, rear-axle choice, wastegate option.
struct ExpectedCar {
    // Catalogue number as printed. It is compared with catalogueNumber, which the ordering test
    // also requires to be distinct across all cars.
    int number;
    // Name of the car's picture control. It is both the expected pictureControl at this row's
    // position and the key passed to carByPicture, so every row must hold a different one.
    const char* picture;
    // Compared with displayName exactly, character for character, spelling included.
    const char* name;
    int price;
    int weight;
    // Ten fields joined by '|' in the column order given above. An empty field, including the one
    // after a trailing '|', means that slot must hold an empty string.
    const char* parts;
    // Compared with the car's drive. In the four purchase cases further down, the expected lukko
    // and kartaani availability equals whether this is rear drive.
    Drive drive;
    // Expected hasRearAxleChoice. It is set on Picture99, which is front drive, so the table does
    // not derive it from drive.
    bool axleChoice;
    // Expected hasWastegateOption. In the four purchase cases, the expected availability of m.ahto
    // after buying equals this column.
    bool wastegate;
};

// clang-format off
const ExpectedCar kExpectedCars[] = {
    {2, "Picture38", "Mercedes SLK Kompressor", 60000, 1500, "2.5s-5|vakio ruisku|5-v|10-venttiilinen|ruiskun imusarja|vakio sarja|2.5´x2 Walker|vakio perä|16´-Aluvanteet|Garret 1", Drive::rear, true, false},
    {3, "Picture39", "Toyota Celica Sport edition", 40000, 1450, "2.3s-6|vakio ruisku|5-v|12-venttiilinen|ruiskun imusarja|Tehdas Peltisarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|", Drive::rear, true, false},
    {4, "Picture71", "Renault Tipparellu 1.0l", 700, 900, "1.0s-4|vakio kaasari|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||12´-Peltivanteet|", Drive::front, false, false},
    {5, "Picture46", "BMW 523i", 15000, 1700, "2.3s-6|vakio ruisku|5-v|12-venttiilinen|ruiskun imusarja|vakio sarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|", Drive::rear, true, false},
    {6, "Picture47", "Mersu A Munamalli 1.0 Ekoinjektio", 50000, 1000, "1.2s-4|vakio ruisku|5-v|10-venttiilinen|ruiskun imusarja|vakio sarja|2.5´x2 Walker|vakio perä|13´|", Drive::rear, true, false},
    {7, "Picture52", "Porche Roadster 3.5 V6", 50000, 1100, "3.5v-6|2x35mm Solexin tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|Garret 1", Drive::rear, true, false},
    {8, "Picture61", "VolksWagen Bora 1.6", 25000, 1300, "1.6s-4|30mm/30mm 2-k Solex|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´-Peltivanteet|", Drive::front, false, false},
    {9, "Picture94", "Skoda Octavia 1.6", 19000, 1500, "1.6s-4|30mm/30mm 2-k Solex|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´-Peltivanteet|", Drive::front, false, false},
    {10, "Picture87", "Ford Fiesta Gsi", 20000, 1200, "1.8s-4|2-piste ruisku|4-v|16-v twincam|ruiskun imusarja|Tehdas Peltisarja|2.5´x2 Walker||13´-Aluvanteet|", Drive::front, false, false},
    {11, "Picture91", "Shelby GT-500 6.8 V8", 80000, 1600, "6.0v-8|2x35mm Solexin tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|4´x2 Remus|vakio perä|15´-Aluvanteet|", Drive::rear, true, false},
    {12, "Picture89", "Morris Mini 1000Cu", 1100, 900, "1.2s-4|35mm 1-k Solex|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||12´- Minin vanteet|", Drive::front, false, false},
    {13, "Picture86", "Alfa Romeo 1.6i", 20000, 1400, "1.6s-4|vakio ruisku|5-v|vakio kansi|ruiskun imusarja|vakio sarja|vakio putkisto||13´|", Drive::rear, true, false},
    {14, "Picture1", "Fiat Uno 1.3i", 3000, 1200, "1.3s-4|vakio ruisku|4-v|vakio kansi|ruiskun imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {15, "Picture2", "Mosse 1.0l", 800, 1000, "1.0s-4|vakio kaasari|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {16, "Picture3", "Volkswagen kupla 1.0l", 1000, 1000, "1.0s-4|vakio kaasari|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {17, "Picture4", "Saab 96 1.6", 1300, 1400, "1.6s-4|vakio kaasari|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||15´-Peltivanteet|", Drive::front, false, false},
    {18, "Picture5", "Datsun 100-A 1.2l", 1200, 1200, "1.2s-4|30mm/30mm 2-k Solex|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´-Peltivanteet|", Drive::front, false, false},
    {19, "Picture6", "Opel kadett-c 1.2l", 1500, 1250, "1.2s-4|35mm 1-k Solex|automaatti|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Festivalvanteet|", Drive::rear, true, false},
    {20, "Picture7", "Lada 1200Cu", 1800, 1200, "1.2s-4|35mm 1-k Solex|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-LadaSportit|", Drive::rear, true, false},
    {21, "Picture8", "Mazda 323 1.5l", 2000, 1300, "1.5s-4|35mm 1-k Solex|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-LadaSportit|", Drive::rear, true, false},
    {22, "Picture9", "Mazda 626 2.0GLX", 6000, 1600, "2.0s-4|vakio ruisku|5-v|vakio kansi|ruiskun imusarja|vakio sarja|vakio putkisto||14´-Peltivanteet|", Drive::front, false, false},
    {23, "Picture10", "VolksWagen Golf 1.3l", 6000, 1200, "1.3s-4|30mm/30mm 2-k Solex|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´-Peltivanteet|", Drive::front, false, false},
    {24, "Picture11", "Ford Orion 1.6l", 7000, 1500, "1.6s-4|30mm/30mm 2-k Solex|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´-Aluvanteet|", Drive::front, false, false},
    {25, "Picture12", "Volvo 240 2.0l", 8000, 1900, "2.0s-4|30mm/30mm 2-k Solex|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {26, "Picture13", "Chevrolet ChevyVan 5.0 V8 automat", 15000, 3000, "5.0v-8|2x35mm Solexin tuplat|automaatti|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|", Drive::rear, true, false},
    {27, "Picture14", "Ford RS Escort 1.8i", 13000, 1400, "1.8s-4|2-piste ruisku|4-v|16-v twincam|ruiskun imusarja|vakio sarja|2.5´x2 Walker||13´-Aluvanteet|", Drive::front, false, false},
    {28, "Picture15", "Mercedes Benz 2.0l-s5", 20000, 1600, "2.0s-5|30mm/30mm 2-k Solex|5-v|10-venttiilinen|vakio imusarja|vakio sarja|2.5´x2 Walker|vakio perä|13´|", Drive::rear, true, false},
    {29, "Picture16", "Ford HotRod Model 4.6 V8 automat", 23000, 1800, "4.6v-8|2x35mm Solexin tuplat|automaatti|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {30, "Picture17", "Ford Mercury 3.8 V8 automat", 25000, 2000, "5.8v-8|2x35mm Solexin tuplat|automaatti|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {31, "Picture18", "Honda Prelude 2.0i", 25000, 1600, "2.0s-4|38mm/38mm 2-k Weber|5-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::rear, true, false},
    {32, "Picture19", "Opel Manta 2.0", 25000, 1500, "2.0s-4|38mm/38mm 2-k Weber|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Festivalvanteet|", Drive::rear, true, false},
    {33, "Picture20", "Opel kadett 2.0 Gsi", 25000, 1300, "2.0s-4|2-piste ruisku|5-v|16-v twincam|ruiskun imusarja|Tehdas Peltisarja|2.5´x2 Walker||13´|", Drive::front, false, false},
    {34, "Picture21", "Chevroler PickUp 4.6 V8 automat", 20000, 1400, "4.6v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {35, "Picture22", "Scania Rekka 4.6 V8 automat", 20000, 2500, "4.6v-8|2x35mm Solexin tuplat|automaatti|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Peltivanteet|", Drive::rear, true, false},
    {36, "Picture23", "BMW 323i M3(look)", 35000, 1400, "2.3s-6|vakio ruisku|5-v|12-venttiilinen|ruiskun imusarja|vakio sarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|", Drive::rear, true, false},
    {37, "Picture24", "Pontiac FireBird 4.6 V8 automat", 40000, 1800, "4.6v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Aluvanteet|GM:n remmiahto", Drive::rear, true, false},
    {38, "Picture25", "Ford Mustang 5.8 v-8 automat", 45000, 1650, "5.8v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|GM:n remmiahto", Drive::rear, true, false},
    {39, "Picture26", "Peugeot 406 2.0i", 60000, 1600, "2.0s-4|vakio ruisku|5-v|vakio kansi|ruiskun imusarja|vakio sarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|", Drive::front, false, false},
    {40, "Picture27", "BMW Roadster 2.3i", 70000, 1100, "2.3s-6|vakio ruisku|5-v|12-venttiilinen|ruiskun imusarja|vakio sarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|", Drive::rear, true, false},
    {41, "Picture28", "Porche 911 RUF 4.2 V6", 80000, 1200, "4.2v-6|2x35mm Solexin tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|Garret 1", Drive::rear, true, false},
    {42, "Picture29", "Ferrari Gto 6.0 V8", 100000, 1500, "6.0v-8|2x35mm Solexin tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|4´x2 Remus|vakio perä|15´-Aluvanteet|", Drive::rear, true, false},
    {43, "Picture30", "Audi A5 2.5i", 65000, 1800, "2.5s-6|vakio ruisku|5-v|16-v twincam|ruiskun imusarja|vakio sarja|4´x2 Remus|vakio perä|16´-Aluvanteet|", Drive::front, false, false},
    {44, "Picture31", "Dodge Viper 6.0 V8", 120000, 1700, "6.0v-8|2x35mm Solexin tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|4´x2 Remus|vakio perä|15´-Aluvanteet|GM:n remmiahto", Drive::rear, true, false},
    {45, "Picture79", "Lamborghini Diablo V8 turbo", 130000, 1400, "6.0v-8|2-piste ruisku|5-v|16-v twincam|ruiskun imusarja|vakio sarja|4´x2 Remus|vakio perä|15´-Aluvanteet|GM:n remmiahto", Drive::rear, true, false},
    {46, "Picture33", "Security auto 2.0i", 25000, 1500, "3.5s-6|38mm/38mm 2-k Weber|6-v|16-v twincam|vakio imusarja|vakio sarja|4´x2 Remus|vakio perä|13´-Aluvanteet|", Drive::front, false, false},
    {47, "Picture70", "Top Fuel Car", 180000, 880, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {48, "Picture36", "Top Fuel Car", 180000, 910, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {49, "Picture68", "Top Fuel Car", 180000, 900, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {50, "Picture69", "Top Fuel Car", 180000, 880, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {51, "Picture76", "Toyota 1.6 lava-auto", 8000, 1200, "1.6s-4|35mm 1-k Solex|automaatti|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {52, "Picture77", "Saab 9000 2,0i turbo", 25000, 1500, "2.0s-4|1-piste ruisku|5-v|16-v twincam|ruiskun imusarja|vakio sarja|2.5´x2 Walker||15´|Garret 1", Drive::front, false, false},
    {53, "Picture80", "Toyota Celica 1.6", 5500, 1300, "1.6s-4|35mm/35mm 2-k Solex|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {55, "Picture82", "VolksWagen Jetta 1.6 Flair", 14000, 1300, "1.6s-4|30mm/30mm 2-k Solex|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´-Peltivanteet|", Drive::front, false, false},
    {56, "Picture90", "Volvo Amazon 2.0", 7500, 1400, "2.0s-4|30mm/30mm 2-k Solex|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {57, "Picture92", "Volkswagen Golf III 1.8 twincam", 30000, 1400, "1.8s-4|2-piste ruisku|5-v|16-v twincam|ruiskun imusarja|vakio sarja|2.5´x2 Walker||15´-Aluvanteet|", Drive::front, false, false},
    {58, "Picture93", "Renault Clio 1.0 Ekoinjektion", 4000, 1000, "1.0s-4|vakio kaasari|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {59, "Picture64", "Mercedes Benz sport 2.3i", 35000, 1550, "2.5s-5|vakio ruisku|5-v|10-venttiilinen|ruiskun imusarja|vakio sarja|2.5´x2 Walker|vakio perä|16´-Aluvanteet|", Drive::rear, true, false},
    {60, "Picture63", "Volvo farmari", 25000, 1900, "2.0s-4|30mm/30mm 2-k Solex|5-v|vakio kansi|vakio imusarja|vakio sarja|2.5´x2 Walker|vakio perä|16´-Aluvanteet|Garret 1", Drive::rear, true, false},
    {61, "Picture83", "Talbot 1.5", 3500, 1300, "1.5s-4|40mm 1-k Vajert|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {62, "Picture84", "Nissan TouringCar", 90000, 1500, "6.0v-8|2x35mm Solexin tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|4´x2 Remus|vakio perä|15´-Aluvanteet|", Drive::rear, true, false},
    {63, "Picture85", "Jaguar Roadster 5.5 V8", 60000, 1250, "5.5v-8|2x35mm Solexin tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|", Drive::rear, true, false},
    {64, "Picture32", "FunnyCar 7.0l", 100000, 1300, "6.0v-8|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|4´x2 Remus|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, false},
    {65, "Picture34", "Funnycar 8.0l V10", 100000, 2000, "6.0v-8|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|4´x2 Remus|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, false},
    {66, "Picture62", "Touring car", 130000, 1400, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {67, "Picture65", "Smart FunnyCar", 150000, 1320, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {68, "Picture66", "Dodge Challenger 6.0 V8", 50000, 1700, "6.0v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|GM:n remmiahto", Drive::rear, true, false},
    {69, "Picture67", "Manta edition FunnyCar", 150000, 1300, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {70, "Picture72", "Mustang edition FunnyCar", 150000, 1380, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {71, "Picture73", "FunnyCar", 150000, 1350, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {72, "Picture74", "Riemukupla special", 100000, 850, "2.5s-6|2x50mm Dellorton tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {73, "Picture75", "Austin Consept Car", 100000, 860, "2.5s-6|2x50mm Dellorton tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {74, "Picture88", "FunnyCar", 150000, 1100, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {75, "Picture40", "Fiat 127 1.0l 1000Cu", 1000, 900, "1.0s-4|vakio kaasari|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {76, "Picture41", "Pontiac Firebird 6.0 V8", 45000, 1750, "6.0v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|", Drive::rear, true, false},
    {77, "Picture44", "Ford Escort MK1 1.2l", 4000, 1000, "1.2s-4|vakio kaasari|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {78, "Picture45", "Chevrolet Coupe 5.5 V8 keräilyauto", 40000, 1550, "5.5v-8|2x35mm Solexin tuplat|5-v|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|", Drive::rear, true, false},
    {79, "Picture37", "Opel Ascona B 1.3", 4000, 1300, "2.0s-4|35mm 1-k Solex|automaatti|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Festivalvanteet|", Drive::rear, true, false},
    {80, "Picture43", "VolksWagen Caddy 1.6", 7500, 1200, "1.6s-4|35mm 1-k Solex|automaatti|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {81, "Picture60", "Morris Marina 1.6", 3500, 1300, "1.6s-4|40mm 1-k Vajert|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {82, "Picture42", "Suzuki Lava 1.0l", 650, 800, "1.0s-4|vakio kaasari|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {83, "Picture50", "Jeep 5.8 V8 automaatti", 18000, 1450, "5.8v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|", Drive::rear, true, false},
    {84, "Picture54", "Chervolet Chevelle 6.0 V8", 40000, 1950, "6.0v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|", Drive::rear, true, false},
    {85, "Picture48", "Range Rover 2.5 v6", 20000, 1800, "2.5v-6|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {86, "Picture53", "Pontiac Starchief 6.0 V8", 28000, 2000, "6.0v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|", Drive::rear, true, false},
    {87, "Picture49", "Mercury Coupe 5.8 V8 automaatti", 23000, 1850, "5.8v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|", Drive::rear, true, false},
    {88, "Picture55", "El Camino 6.0 V8 automaatti", 25000, 1300, "5.8v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|GM:n remmiahto", Drive::rear, true, false},
    {89, "Picture78", "Chrysler PT Cruiser 2.2l", 20000, 1600, "2.2s-6|35mm/45mm 2-k Vajert|automaatti|12-venttiilinen|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {90, "Picture56", "Pontiac GTO 6.0 V8", 40000, 2000, "6.0v-8|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|", Drive::rear, true, false},
    {91, "Picture51", "MacLaren consept V8 turbo", 140000, 1350, "6.0v-8|2-piste ruisku|5-v|16-v twincam|ruiskun imusarja|vakio sarja|4´x2 Remus|vakio perä|15´-Aluvanteet|GM:n remmiahto", Drive::rear, true, false},
    {92, "Picture81", "Peugeot 1.5 lava-auto", 7500, 1250, "1.5s-4|35mm 1-k Solex|3-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {93, "Picture95", "BMW 316 E30", 13000, 1400, "1.6s-4|35mm/35mm 2-k Solex|5-v|12-venttiilinen|ruiskun imusarja|vakio sarja|2.5´x2 Walker|vakio perä|14´-Aluvanteet|", Drive::rear, true, false},
    {94, "Picture57", "Mitsubishi RC 2.2 ti", 50000, 1300, "2.2s-6|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|Tehdas Peltisarja|vakio putkisto|vakio perä|15´-Aluvanteet|Japanilainen pikkuturbo", Drive::rear, true, true},
    {95, "Picture58", "Peugeot RC 1.6i", 50000, 1100, "1.6s-4|vakio ruisku|5-v|vakio kansi|ruiskun imusarja|Tehdas Peltisarja|vakio putkisto|vakio perä|15´-Aluvanteet|", Drive::rear, true, true},
    {96, "Picture59", "Subaru RC 1.8 turbo", 50000, 1200, "1.8s-4|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|vakio putkisto|vakio perä|15´-Aluvanteet|Japanilainen pikkuturbo", Drive::rear, true, true},
    {97, "Murre", "Murray Ruohonleikkuri 1000 Cu", 7000, 500, "1.0s-4|35mm 1-k Solex|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||10'-Murren vanteet|", Drive::rear, true, false},
    {98, "Traktori", "Traktori 2.5v-6", 60000, 4000, "6.0v-8|2x35mm Solexin tuplat|vakio laatikko|vakio kansi|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|50'-Traktorinvanteet|Katepillarin turbo", Drive::rear, true, false},
    {99, "Mopo", "Moottoripyörä 1000 Cu", 5000, 300, "1.0s-4|35mm 1-k Solex|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||Prätkän vanteet|", Drive::front, false, false},
    {100, "Mopoauto", "Mopoauto 1000 Cu", 3000, 400, "1.0s-4|vakio kaasari|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {101, "Picture100", "Audi 1.8", 12000, 1500, "2.0s-4|35mm 1-k Solex|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Aluvanteet|", Drive::front, false, false},
    {102, "Picture101", "Camaro roadster V6", 28000, 1250, "4.2v-6|2x35mm Solexin tuplat|automaatti|16-v twincam|imusarja tuplille|vakio sarja|2.5´x2 Walker|vakio perä|15´-Peltivanteet|GM:n remmiahto", Drive::rear, true, false},
    {103, "Picture102", "Toyota Corolla DX", 1500, 1300, "1.2s-4|35mm 1-k Solex|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-LadaSportit|", Drive::rear, true, false},
    {104, "Picture35", "Peugeot 406 RC Edition", 100000, 1600, "8.0v-10|2x50mm Dellorton tuplat|5-v|vakio kansi|imusarja tuplille|vakio sarja|4´x2 Remus|vakio perä|15´-Aluvanteet|Kisa TwinTurbo", Drive::rear, true, true},
    {105, "Picture96", "Fiat 600 1.0l", 1100, 800, "1.0s-4|vakio kaasari|vakio laatikko|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto||13´|", Drive::front, false, false},
    {106, "Picture97", "Peugeot 205", 10000, 1200, "1.8s-4|50mm 1-k Dellorto|4-v|16-v twincam|ruiskun imusarja|Tehdas Peltisarja|2.5´x2 Walker||13´-Aluvanteet|", Drive::front, false, false},
    {107, "Picture98", "Toyota Corolla 1.3 twincam", 9500, 1350, "1.6s-4|35mm 1-k Solex|automaatti|16-v twincam|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Peltivanteet|", Drive::rear, true, false},
    {108, "Picture99", "Saab 900 2.0", 7000, 1550, "2.0s-4|38mm/38mm 2-k Weber|4-v|vakio kansi|vakio imusarja|vakio sarja|vakio putkisto|vakio perä|13´-Festivalvanteet|", Drive::front, true, false},
};
// clang-format on

std::vector<std::string> splitParts(const std::string& joined) {
    // Splits a '|'-joined parts string into its fields, keeping empty ones. Traced on "a||b|":
    // getline yields "a", "" and "b", then stops, and the trailing-separator check adds a fourth,
    // empty field. An empty input gives no fields at all.
    std::vector<std::string> out;
    std::stringstream in(joined);
    std::string item;
    // getline with the '|' delimiter returns an empty item between two adjacent separators. After
    // a final separator, though, it extracts nothing and fails, so that last empty field is lost
    // at this point.
    while (std::getline(in, item, '|')) {
        out.push_back(item);
    }
    // Restores the empty field lost after a trailing '|', which is how every row with no turbo
    // ends. Without it those rows would yield nine fields and fail the count check. The emptiness
    // test keeps back() from being called on an empty string.
    if (!joined.empty() && joined.back() == '|') {
        out.emplace_back();
    }
    return out;
}

// Checks the catalogue's size, order and uniqueness. The row-by-row test below looks cars up only
// by picture, so it cannot catch a car out of place or listed twice.
TEST(Catalogue, HoldsEveryVehicleOnceInListOrder) {
    // Fetched once, so the size check and every index in the loop refer to the same sequence.
    const auto cars = catalogue();
    // The ASSERT stops the test on a size mismatch before the loop indexes kExpectedCars with the
    // catalogue's indices, which would otherwise run past the table's end.
    ASSERT_EQ(cars.size(), std::size(kExpectedCars));
    // Ordered sets of values seen so far; only membership matters, for the duplicate checks.
    std::set<std::string_view> pictures;
    std::set<int> numbers;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // position is the zero-based index of the car in the catalogue. The first car, Picture38,
        // must carry 0, and the last, Picture99, one less than the table size.
        EXPECT_EQ(cars[i].position, static_cast<int>(i));
        // Order check: the i-th car must be the i-th row, so index 0 is Picture38 with catalogue
        // number 2, and index 1 is Picture39 with number 3.
        EXPECT_EQ(cars[i].pictureControl, kExpectedCars[i].picture);
        // set::insert reports false in .second when the picture is already present, so a duplicate
        // fails here and the streamed picture names the repeated car.
        EXPECT_TRUE(pictures.insert(cars[i].pictureControl).second) << cars[i].pictureControl;
        // Only catalogueNumber is checked for uniqueness. The alias numbers 1 and 54 that
        // carByNumber also answers are no car's catalogueNumber in the table.
        EXPECT_TRUE(numbers.insert(cars[i].catalogueNumber).second) << cars[i].pictureControl;
    }
}

// Compares each table row with the car found by its picture, field by field, including every
// standard part slot and the three slots the price list does not show.
TEST(Catalogue, EveryRowMatchesThePriceList) {
    for (const ExpectedCar& want : kExpectedCars) {
        // SCOPED_TRACE adds the picture to every failure raised during this iteration, since the
        // EXPECT lines themselves carry no message.
        SCOPED_TRACE(want.picture);
        const CarModel* car = carByPicture(want.picture);
        // An ASSERT inside the loop returns from the whole test, so one missing picture also skips
        // every later row. It keeps the null pointer from being dereferenced below.
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->catalogueNumber, want.number);
        EXPECT_EQ(car->displayName, want.name);
        // Price and weight are plain integers, compared exactly with the price-list figures.
        EXPECT_EQ(car->price, want.price);
        EXPECT_EQ(car->weight, want.weight);
        // Drive and the two option flags are the columns the purchase and rear-axle tests below
        // also depend on.
        EXPECT_EQ(car->drive, want.drive);
        EXPECT_EQ(car->hasRearAxleChoice, want.axleChoice);
        EXPECT_EQ(car->hasWastegateOption, want.wastegate);

        // The ten-field count guards the indexing below. A row with a missing or extra '|' fails
        // here instead of reading past the vector.
        const auto parts = splitParts(want.parts);
        ASSERT_EQ(parts.size(), 10u);
        // Bound by const reference to whatever standardParts returns for this car; the slots are
        // then compared one by one.
        const PartSlots& p = standardParts(*car);
        // Fields are compared in the list's column order, index 0 the engine through index 9 the
        // turbo. An empty string means no part in that slot, as for the rear axle on most
        // front-drive cars or the turbo on most others.
        EXPECT_EQ(p.engineCode, parts[0]);
        EXPECT_EQ(p.carburettor, parts[1]);
        EXPECT_EQ(p.gearbox, parts[2]);
        EXPECT_EQ(p.cylinderHead, parts[3]);
        EXPECT_EQ(p.intakeManifold, parts[4]);
        EXPECT_EQ(p.exhaustManifold, parts[5]);
        EXPECT_EQ(p.exhaustPipe, parts[6]);
        EXPECT_EQ(p.rearAxle, parts[7]);
        EXPECT_EQ(p.rimSize, parts[8]);
        EXPECT_EQ(p.turbo, parts[9]);
        // These three slots are not in the price list and must be the same for every car: fixed
        // camshaft and tyre strings and an empty intercooler.
        EXPECT_EQ(p.camshaft, "vakio nokka");
        EXPECT_EQ(p.tyres, "vakio kumet");
        EXPECT_EQ(p.intercooler, "");
    }
}

// Length, first and last entry of each fit list, worked out from the list's shorthand by hand
// over the master orders.
struct FitSummary {
    // Number of entries fitList must return for this car and kind.
    std::size_t length;
    // Expected front() of the list. Together with last it pins the list's ends but not its middle;
    // the master-order test covers the middle instead.
    const char* first;
    // Expected back() of the list; equal to first when the list has one entry.
    const char* last;
};

struct ExpectedFits {
    // Picture used as the lookup key through carByPicture, so rows are matched to cars by name,
    // not by position.
    const char* picture;
    // One summary per fit kind, indexed by FitKind's numeric value, since the loop casts k to
    // FitKind and reads fits[k]. The order within each row must therefore follow that numbering.
    FitSummary fits[kFitKindCount];
};

// clang-format off
const ExpectedFits kExpectedFits[] = {
    {"Picture38", {{22, "2.0s-4", "6.0v-8"}, {8, "vakio kansi", "32-v twincam"}, {13, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture39", {{16, "1.5s-4", "5.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture71", {{7, "1.0s-4", "1.8s-4"}, {3, "vakio kansi", "16-v twincam"}, {14, "vakio kaasari", "2x50mm Dellorton tuplat"}, {5, "vakio laatikko", "5-v"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture46", {{11, "1.5s-4", "2.8s-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {6, "Japanilainen pikkuturbo", "Twinturbo"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture47", {{11, "1.0s-4", "2.5s-5"}, {6, "vakio kansi", "20-v twincam"}, {11, "vakio kaasari", "1-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {5, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture52", {{15, "2.2s-6", "5.5v-8"}, {6, "vakio kansi", "32-v twincam"}, {14, "vakio kaasari", "4-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {6, "Japanilainen pikkuturbo", "Twinturbo"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture61", {{19, "1.2s-4", "3.5s-6"}, {5, "vakio kansi", "24-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture94", {{11, "1.2s-4", "2.3s-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture87", {{9, "1.3s-4", "2.3s-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture91", {{16, "2.5s-6", "7.0v-10"}, {7, "vakio kansi", "32-v twincam"}, {15, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture89", {{5, "1.0s-4", "1.6s-4"}, {4, "vakio kansi", "16-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {5, "vakio laatikko", "4-v Getrac"}, {1, "Japanilainen pikkuturbo", "Japanilainen pikkuturbo"}, {1, "Pieni cooler", "Pieni cooler"}}},
    {"Picture86", {{8, "1.2s-4", "2.2s-4"}, {4, "vakio kansi", "16-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {7, "vakio laatikko", "5-v Getrac"}, {5, "Japanilainen pikkuturbo", "Twinturbo"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture1", {{7, "1.0s-4", "1.8s-4"}, {3, "vakio kansi", "16-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {3, "vakio laatikko", "5-v"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture2", {{7, "1.0s-4", "1.8s-4"}, {3, "vakio kansi", "16-v twincam"}, {14, "vakio kaasari", "2x50mm Dellorton tuplat"}, {5, "vakio laatikko", "5-v"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture3", {{7, "1.0s-4", "1.8s-4"}, {3, "vakio kansi", "16-v twincam"}, {14, "vakio kaasari", "2x50mm Dellorton tuplat"}, {7, "vakio laatikko", "5-v Getrac"}, {3, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture4", {{8, "1.0s-4", "2.0s-4"}, {3, "vakio kansi", "16-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {7, "vakio laatikko", "5-v Getrac"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture5", {{7, "1.0s-4", "1.8s-4"}, {3, "vakio kansi", "16-v twincam"}, {14, "vakio kaasari", "vakio ruisku"}, {6, "vakio laatikko", "5-v Sports"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture6", {{8, "1.0s-4", "2.0s-4"}, {5, "vakio kansi", "24-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {7, "vakio laatikko", "5-v Getrac"}, {3, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture7", {{8, "1.0s-4", "2.0s-4"}, {3, "vakio kansi", "16-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture8", {{8, "1.0s-4", "2.0s-4"}, {3, "vakio kansi", "16-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture9", {{10, "1.6s-4", "2.5s-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {7, "vakio laatikko", "6-v Rally"}, {4, "Japanilainen pikkuturbo", "Twinturbo"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture10", {{12, "1.2s-4", "2.3s-6"}, {5, "vakio kansi", "24-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {7, "vakio laatikko", "5-v Getrac"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture11", {{8, "1.0s-4", "2.0s-4"}, {3, "vakio kansi", "16-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {6, "vakio laatikko", "5-v Sports"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture12", {{13, "1.5s-4", "2.5v-6"}, {8, "vakio kansi", "32-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {4, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture13", {{11, "3.0v-6", "6.0v-8"}, {5, "vakio kansi", "32-v twincam"}, {12, "vakio kaasari", "2-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture14", {{10, "1.3s-4", "2.5s-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture15", {{21, "2.0s-4", "5.8v-8"}, {8, "vakio kansi", "32-v twincam"}, {12, "vakio kaasari", "2-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture16", {{16, "2.5s-5", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {10, "vakio kaasari", "vakio ruisku"}, {6, "vakio laatikko", "5-v"}, {3, "Japanilainen pikkuturbo", "GM:n remmiahto"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture17", {{16, "2.5s-5", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {10, "vakio kaasari", "vakio ruisku"}, {6, "vakio laatikko", "5-v"}, {3, "Japanilainen pikkuturbo", "GM:n remmiahto"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture18", {{11, "1.6s-4", "2.8s-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture19", {{19, "1.2s-4", "3.8s-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture20", {{18, "1.2s-4", "3.5v-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture21", {{15, "2.5s-5", "5.8v-8"}, {6, "vakio kansi", "32-v twincam"}, {10, "vakio kaasari", "vakio ruisku"}, {6, "vakio laatikko", "5-v"}, {3, "Japanilainen pikkuturbo", "GM:n remmiahto"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture22", {{14, "2.5v-6", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {11, "vakio kaasari", "1-piste ruisku"}, {5, "vakio laatikko", "5-v"}, {3, "Japanilainen pikkuturbo", "GM:n remmiahto"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture23", {{16, "1.5s-4", "5.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture24", {{15, "2.5s-6", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {12, "vakio kaasari", "2-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {5, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture25", {{11, "2.5v-6", "7.0v-10"}, {7, "vakio kansi", "40-v twincam"}, {12, "vakio kaasari", "2-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture26", {{18, "1.6s-4", "4.2v-6"}, {5, "vakio kansi", "24-v twincam"}, {16, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture27", {{16, "1.5s-4", "5.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture28", {{18, "2.2s-6", "7.0v-10"}, {7, "vakio kansi", "40-v twincam"}, {14, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture29", {{18, "2.5s-6", "10.0v-12"}, {7, "vakio kansi", "40-v twincam"}, {13, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture30", {{24, "1.6s-4", "6.0v-8"}, {8, "vakio kansi", "32-v twincam"}, {14, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture31", {{18, "2.5s-6", "10.0v-12"}, {8, "vakio kansi", "40-v twincam"}, {15, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture79", {{18, "2.5s-6", "10.0v-12"}, {9, "vakio kansi", "48-v twincam"}, {13, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture33", {{16, "1.2s-4", "3.8s-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {4, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture70", {{19, "2.5s-6", "10.5v-12"}, {9, "vakio kansi", "48-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture36", {{19, "2.5s-6", "10.5v-12"}, {9, "vakio kansi", "48-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture68", {{19, "2.5s-6", "10.5v-12"}, {9, "vakio kansi", "48-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture69", {{19, "2.5s-6", "10.5v-12"}, {9, "vakio kansi", "48-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture76", {{11, "1.0s-4", "2.3s-6"}, {5, "vakio kansi", "24-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {7, "vakio laatikko", "5-v Getrac"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture77", {{18, "1.2s-4", "3.5v-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {5, "Japanilainen pikkuturbo", "Twinturbo"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture80", {{11, "1.0s-4", "2.3s-6"}, {5, "vakio kansi", "24-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {4, "Japanilainen pikkuturbo", "Twinturbo"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture82", {{16, "1.2s-4", "2.8s-6"}, {5, "vakio kansi", "24-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture90", {{13, "1.5s-4", "2.5v-6"}, {7, "vakio kansi", "24-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {4, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture92", {{18, "1.2s-4", "3.5v-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture93", {{7, "1.0s-4", "1.8s-4"}, {3, "vakio kansi", "16-v twincam"}, {14, "vakio kaasari", "2x50mm Dellorton tuplat"}, {5, "vakio laatikko", "5-v"}, {2, "Japanilainen pikkuturbo", "Saksalainen turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture64", {{19, "2.0s-4", "5.0v-8"}, {8, "vakio kansi", "32-v twincam"}, {13, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture63", {{17, "1.5s-4", "3.5s-6"}, {7, "vakio kansi", "24-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {4, "Japanilainen pikkuturbo", "Twinturbo"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture83", {{9, "1.0s-4", "2.2s-4"}, {3, "vakio kansi", "16-v twincam"}, {16, "vakio kaasari", "1-piste ruisku"}, {7, "vakio laatikko", "5-v Getrac"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture84", {{16, "2.5s-6", "7.0v-10"}, {7, "vakio kansi", "40-v twincam"}, {13, "vakio kaasari", "4-piste ruisku"}, {9, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture85", {{18, "2.2s-6", "7.0v-10"}, {7, "vakio kansi", "40-v twincam"}, {13, "vakio kaasari", "2-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture32", {{15, "2.5s-6", "6.0v-8"}, {8, "vakio kansi", "40-v twincam"}, {15, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture34", {{15, "2.5s-6", "6.0v-8"}, {8, "vakio kansi", "40-v twincam"}, {14, "vakio kaasari", "2-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture62", {{19, "2.5s-6", "10.5v-12"}, {8, "vakio kansi", "40-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture65", {{19, "2.5s-6", "10.5v-12"}, {8, "vakio kansi", "40-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture66", {{11, "2.5v-6", "7.0v-10"}, {7, "vakio kansi", "40-v twincam"}, {12, "vakio kaasari", "2-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture67", {{19, "2.5s-6", "10.5v-12"}, {8, "vakio kansi", "40-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {8, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture72", {{19, "2.5s-6", "10.5v-12"}, {8, "vakio kansi", "40-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture73", {{19, "2.5s-6", "10.5v-12"}, {8, "vakio kansi", "40-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture74", {{30, "1.0s-4", "10.5v-12"}, {9, "vakio kansi", "48-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {8, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture75", {{30, "1.0s-4", "10.5v-12"}, {9, "vakio kansi", "48-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {8, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture88", {{19, "2.5s-6", "10.5v-12"}, {8, "vakio kansi", "40-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture40", {{8, "1.0s-4", "2.0s-4"}, {3, "vakio kansi", "16-v twincam"}, {14, "vakio kaasari", "2x50mm Dellorton tuplat"}, {5, "vakio laatikko", "5-v"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture41", {{10, "2.5v-6", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {13, "vakio kaasari", "4-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {5, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture44", {{9, "1.0s-4", "2.2s-4"}, {3, "vakio kansi", "16-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture45", {{17, "2.2s-6", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {13, "vakio kaasari", "2-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {6, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture37", {{13, "1.0s-4", "2.5s-6"}, {5, "vakio kansi", "24-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {7, "vakio laatikko", "5-v Getrac"}, {3, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture43", {{8, "1.0s-4", "2.0s-4"}, {4, "vakio kansi", "16-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture60", {{8, "1.0s-4", "2.0s-4"}, {3, "vakio kansi", "16-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {7, "vakio laatikko", "5-v Getrac"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture42", {{5, "1.0s-4", "1.6s-4"}, {3, "vakio kansi", "16-v twincam"}, {14, "vakio kaasari", "2x50mm Dellorton tuplat"}, {5, "vakio laatikko", "5-v"}, {1, "Japanilainen pikkuturbo", "Japanilainen pikkuturbo"}, {1, "Pieni cooler", "Pieni cooler"}}},
    {"Picture50", {{10, "2.5v-6", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {9, "vakio kaasari", "2x50mm Dellorton tuplat"}, {7, "vakio laatikko", "5-v Getrac"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture54", {{11, "2.5v-6", "7.0v-10"}, {7, "vakio kansi", "40-v twincam"}, {11, "vakio kaasari", "1-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture48", {{13, "2.5s-5", "5.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {10, "vakio kaasari", "vakio ruisku"}, {6, "vakio laatikko", "5-v"}, {5, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture53", {{10, "2.5v-6", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {9, "vakio kaasari", "2x50mm Dellorton tuplat"}, {8, "vakio laatikko", "5-v Sports"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture49", {{11, "2.5v-6", "7.0v-10"}, {7, "vakio kansi", "40-v twincam"}, {9, "vakio kaasari", "2x50mm Dellorton tuplat"}, {7, "vakio laatikko", "5-v Getrac"}, {5, "Japanilainen pikkuturbo", "Twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture55", {{10, "2.5v-6", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {12, "vakio kaasari", "2-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture78", {{19, "1.6s-4", "4.6v-8"}, {6, "vakio kansi", "32-v twincam"}, {10, "vakio kaasari", "vakio ruisku"}, {6, "vakio laatikko", "5-v"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture56", {{11, "2.5v-6", "7.0v-10"}, {7, "vakio kansi", "40-v twincam"}, {11, "vakio kaasari", "1-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture51", {{18, "2.5s-6", "10.0v-12"}, {8, "vakio kansi", "48-v twincam"}, {13, "vakio kaasari", "4-piste ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture81", {{9, "1.0s-4", "2.2s-4"}, {5, "vakio kansi", "24-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {5, "vakio laatikko", "5-v"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture95", {{10, "1.5s-4", "2.5s-6"}, {5, "vakio kansi", "24-v twincam"}, {18, "vakio kaasari", "4-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {5, "Japanilainen pikkuturbo", "Garret 1"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture57", {{18, "1.6s-4", "4.2v-6"}, {6, "vakio kansi", "24-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture58", {{16, "1.6s-4", "3.8s-6"}, {6, "vakio kansi", "24-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Picture59", {{18, "1.6s-4", "4.2v-6"}, {6, "vakio kansi", "24-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {6, "Pieni cooler", "Tupla kisa Cooler"}}},
    {"Murre", {{6, "1.0s-4", "1.7s-4"}, {4, "vakio kansi", "16-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {4, "vakio laatikko", "4-v"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {1, "Pieni cooler", "Pieni cooler"}}},
    {"Traktori", {{13, "2.5v-6", "10.0v-12"}, {8, "vakio kansi", "48-v twincam"}, {9, "vakio kaasari", "2x50mm Dellorton tuplat"}, {4, "vakio laatikko", "5-v"}, {6, "Japanilainen pikkuturbo", "Garretin twinturbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Mopo", {{4, "1.0s-4", "1.5s-4"}, {4, "vakio kansi", "16-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {1, "Pieni cooler", "Pieni cooler"}}},
    {"Mopoauto", {{5, "1.0s-4", "1.6s-4"}, {3, "vakio kansi", "16-v twincam"}, {14, "vakio kaasari", "2x50mm Dellorton tuplat"}, {5, "vakio laatikko", "5-v"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {1, "Pieni cooler", "Pieni cooler"}}},
    {"Picture100", {{8, "1.6s-4", "2.3s-6"}, {7, "vakio kansi", "24-v twincam"}, {16, "vakio kaasari", "1-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {5, "Japanilainen pikkuturbo", "Garret 1"}, {3, "Pieni cooler", "Sports cooler"}}},
    {"Picture101", {{10, "2.5v-6", "6.0v-8"}, {6, "vakio kansi", "32-v twincam"}, {12, "vakio kaasari", "2-piste ruisku"}, {9, "vakio laatikko", "6-v"}, {4, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture102", {{8, "1.0s-4", "2.0s-4"}, {3, "vakio kansi", "16-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {7, "vakio laatikko", "5-v Getrac"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture35", {{18, "2.5s-6", "10.0v-12"}, {8, "vakio kansi", "40-v twincam"}, {16, "vakio kaasari", "Kisa viritys ruisku"}, {10, "vakio laatikko", "6-v Rally"}, {7, "Japanilainen pikkuturbo", "Kisa TwinTurbo"}, {5, "Pieni cooler", "Rally cooler"}}},
    {"Picture96", {{7, "1.0s-4", "1.8s-4"}, {3, "vakio kansi", "16-v twincam"}, {14, "vakio kaasari", "2x50mm Dellorton tuplat"}, {5, "vakio laatikko", "5-v"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture97", {{7, "1.3s-4", "2.2s-4"}, {5, "vakio kansi", "24-v twincam"}, {17, "vakio kaasari", "2-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {2, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
    {"Picture98", {{11, "1.0s-4", "2.3s-6"}, {5, "vakio kansi", "24-v twincam"}, {16, "vakio kaasari", "1-piste ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {3, "Japanilainen pikkuturbo", "Garret 1"}, {4, "Pieni cooler", "Iso cooler"}}},
    {"Picture99", {{12, "1.2s-4", "2.5s-6"}, {5, "vakio kansi", "24-v twincam"}, {15, "vakio kaasari", "vakio ruisku"}, {8, "vakio laatikko", "5-v Sports"}, {3, "Japanilainen pikkuturbo", "Katepillarin turbo"}, {2, "Pieni cooler", "Normaali cooler"}}},
};
// clang-format on

TEST(Catalogue, EveryFitListHasItsLengthAndEnds) {
    // One row per car is expected; matching the counts keeps a car from silently going without a
    // fits row.
    ASSERT_EQ(std::size(kExpectedFits), catalogue().size());
    for (const ExpectedFits& want : kExpectedFits) {
        const CarModel* car = carByPicture(want.picture);
        // Stops the test on a picture the catalogue does not know, before it is dereferenced.
        ASSERT_NE(car, nullptr) << want.picture;
        for (int k = 0; k < kFitKindCount; ++k) {
            // Labels failures such as "Picture38 kind 0", since the kind is only known here as a
            // number.
            SCOPED_TRACE(std::string(want.picture) + " kind " + std::to_string(k));
            // Bound by reference to what fitList returns; only its size, front and back are read.
            const auto& list = fitList(*car, static_cast<FitKind>(k));
            const FitSummary& s = want.fits[k];
            // Size is asserted before front() and back(), which would be undefined on an empty
            // list. A length mismatch ends the test here.
            ASSERT_EQ(list.size(), s.length);
            // For Picture38's first kind, the list must hold 22 entries from "2.0s-4" to "6.0v-8".
            EXPECT_EQ(list.front(), s.first);
            EXPECT_EQ(list.back(), s.last);
        }
    }
}

// Requires each fit list to be a subsequence of the master order for its kind: every part known,
// all in master order and none repeated.
TEST(Catalogue, FitListsKeepTheMasterOrderWithoutRepeats) {
    for (const CarModel& car : catalogue()) {
        for (int k = 0; k < kFitKindCount; ++k) {
            // Fetched once per kind, since every part of the list is searched for in it.
            const auto order = masterOrder(static_cast<FitKind>(k));
            // at only moves forward, so each part has to be found after the one before it.
            std::size_t at = 0;
            for (const std::string& part : fitList(car, static_cast<FitKind>(k))) {
                // Skips master entries until this part. Reaching the end means the part is
                // unknown, comes before its predecessor in master order, or was already used.
                while (at < order.size() && order[at] != part) {
                    ++at;
                }
                // Streams the car and the part that broke the order, so the failure names both.
                ASSERT_LT(at, order.size()) << car.pictureControl << " " << part;
                // Steps past the matched entry so a repeat of the same part cannot match it again.
                // Traced with master [A, B, C] and list [A, C, B]: A matches at 0 and at becomes
                // 1, C matches at 2 and at becomes 3, then B finds at equal to the size and fails.
                ++at;
            }
        }
    }
}

// Shows the three shorthand forms: "X … Y" expands to the master entries from X through Y in
// order, "without Z" removes an entry from such a run, and a comma-separated list is taken as
// written.
TEST(FitListShorthand, ExpandsRunsExclusionsAndPlainLists) {
    // The gearbox run from "vakio laatikko" to "5-v" must yield these five in master order once
    // "4-v Getrac" is taken out. Both ends are included.
    EXPECT_EQ(expandFitList(FitKind::gearboxes, "vakio laatikko … 5-v without 4-v Getrac"),
              (std::vector<std::string>{"vakio laatikko", "automaatti", "3-v", "4-v", "5-v"}));
    // A plain list keeps its items in the order written, split at the comma and the space that
    // follows it.
    EXPECT_EQ(expandFitList(FitKind::turbos, "Japanilainen pikkuturbo, Katepillarin turbo"),
              (std::vector<std::string>{"Japanilainen pikkuturbo", "Katepillarin turbo"}));
    // A run whose two ends are the same name expands to that single entry, not to an empty list or
    // a repeated one.
    EXPECT_EQ(expandFitList(FitKind::intercoolers, "Pieni cooler … Pieni cooler"),
              (std::vector<std::string>{"Pieni cooler"}));
}

// Each malformed shorthand must raise std::invalid_argument rather than return a partial or empty
// list.
TEST(FitListShorthand, RejectsFaultyData) {
    // A run whose far end is an engine name the function does not accept must be refused as a
    // whole.
    EXPECT_THROW(expandFitList(FitKind::engines, "1.0s-4 … 9.9v-9"), std::invalid_argument);
    // Reversed ends are refused rather than read backwards or as empty. The master order puts
    // "1.0s-4" before "1.8s-4", as Picture71's engine list from "1.0s-4" to "1.8s-4" shows.
    EXPECT_THROW(expandFitList(FitKind::engines, "1.8s-4 … 1.0s-4"), std::invalid_argument);
    // The excluded name is not one the run produces, so the exclusion is refused instead of being
    // ignored.
    EXPECT_THROW(expandFitList(FitKind::engines, "1.0s-4 … 1.8s-4 without 1.9s-4"),
                 std::invalid_argument);
    // Plain lists are checked too: one head name the function does not accept makes the whole list
    // fail.
    EXPECT_THROW(expandFitList(FitKind::heads, "vakio kansi, 9-venttiilinen"),
                 std::invalid_argument);
}

// Number lookups, including two pairs where an older and a later number lead to the same car.
TEST(CatalogueLookup, NumbersAnswerIncludingTheOlderAliases) {
    struct Case {
        int number;
        const char* picture;
    };
    // 1 and 99 both give "Mopo", and 54 and 68 both give "Picture66". The rest are the cars' own
    // catalogue numbers from the table, including 101, 104 and 108 among the last eight cars.
    const Case cases[] = {
        {1, "Mopo"},        {99, "Mopo"},       {54, "Picture66"}, {68, "Picture66"},
        {2, "Picture38"},   {15, "Picture2"},   {100, "Mopoauto"}, {101, "Picture100"},
        {104, "Picture35"}, {108, "Picture99"},
    };
    for (const Case& c : cases) {
        // carByNumber returns a pointer, null when no car answers the number. The ASSERT stops the
        // test before a null is dereferenced.
        const CarModel* car = carByNumber(c.number);
        ASSERT_NE(car, nullptr) << c.number;
        EXPECT_EQ(car->pictureControl, c.picture) << c.number;
    }
}

// For a car that answers two numbers, saveNumber gives the later, higher one: 99 rather than 1 for
// Mopo, and 68 rather than 54 for Picture66.
TEST(CatalogueLookup, SavingUsesTheLaterNumber) {
    EXPECT_EQ(saveNumber(*carByPicture("Mopo")), 99);
    EXPECT_EQ(saveNumber(*carByPicture("Picture66")), 68);
    // The cars without a number of their own still get one, so they survive saving.
    const char* unnumbered[] = {"Picture100", "Picture101", "Picture102", "Picture35",
                                "Picture96",  "Picture97",  "Picture98",  "Picture99"};
    // Numbering starts one past Mopoauto's 100 and rises by one in this list's order, so
    // Picture100 saves as 101, Picture35 as 104 and Picture99 as 108.
    int expected = 101;
    for (const char* picture : unnumbered) {
        // The streamed picture names which of the eight cars got the wrong number.
        EXPECT_EQ(saveNumber(*carByPicture(picture)), expected) << picture;
        // Compares pointers: the saved number must lead carByNumber back to the very object
        // carByPicture returns.
        EXPECT_EQ(carByNumber(expected), carByPicture(picture));
        ++expected;
    }
}

// Round trip over every car: saving a car's number and looking it up again must land on the same
// object.
TEST(CatalogueLookup, EveryCarIsFoundAgainByItsSavedNumber) {
    for (const CarModel& car : catalogue()) {
        // Compares addresses, so it holds only when carByNumber points into the same storage that
        // catalogue() iterates over. For an aliased car such as Mopo, the saved number 99 is
        // tested, not the alias 1.
        EXPECT_EQ(carByNumber(saveNumber(car)), &car) << car.pictureControl;
    }
}

// Lookups outside the catalogue must return nullptr, not throw or clamp to the nearest car.
TEST(CatalogueLookup, UnknownNamesAndNumbersGiveNoCar) {
    // Covers a negative number, zero, 109 just past the highest number 108, a larger number, and
    // the largest int.
    for (int number : {-1, 0, 109, 1000, 2147483647}) {
        EXPECT_EQ(carByNumber(number), nullptr) << number;
    }
    // Picture lookup is exact. It is case-sensitive ("picture38") and does not trim ("Mopo "), and
    // it rejects the empty string, names in the Picture pattern that no car uses, and a free-form
    // name.
    for (const char* picture : {"", "Picture0", "Picture103", "picture38", "Oma", "Mopo "}) {
        EXPECT_EQ(carByPicture(picture), nullptr) << picture;
    }
}

// The tooltip text is compared exactly for Picture57, Picture58 and Picture59, and must be empty
// on every other car.
TEST(CatalogueLookup, OnlyTheWorldCupCarsHaveAHoverHint) {
    for (const CarModel& car : catalogue()) {
        if (car.pictureControl == "Picture57") {
            EXPECT_EQ(car.tooltip, "+ Suurin moottori, - Painavin kori");
        } else if (car.pictureControl == "Picture58") {
            EXPECT_EQ(car.tooltip, "+ Kevein kori, - pienin moottori");
        } else if (car.pictureControl == "Picture59") {
            EXPECT_EQ(car.tooltip, "+ Isoin turbo, +- keskiverto");
        } else {
            // Streams the picture, so a stray tooltip names its car.
            EXPECT_TRUE(car.tooltip.empty()) << car.pictureControl;
        }
    }
}

// The three cars sold with the rear-axle choice but without an axle, and the front-drive cars that
// come with the stock axle anyway: the race entry tells them apart by these columns.
TEST(Catalogue, RearAxleOddities) {
    // These pictures are dereferenced without a null check, so they must exist in the catalogue.
    // In the table, all three are rear drive with the axle choice set and an empty rear-axle
    // field.
    for (const char* picture : {"Picture18", "Picture86", "Murre"}) {
        const CarModel* car = carByPicture(picture);
        EXPECT_TRUE(car->hasRearAxleChoice) << picture;
        // Reads the standardParts member of the car directly rather than going through the
        // standardParts() function.
        EXPECT_EQ(car->standardParts.rearAxle, "") << picture;
    }
    // Holds the pictures found while scanning the whole catalogue, for an exact comparison
    // afterwards.
    std::set<std::string_view> frontWithAxle;
    for (const CarModel& car : catalogue()) {
        // Collects front-drive cars whose stock rear-axle slot is filled anyway.
        if (car.drive == Drive::front && car.standardParts.rearAxle == "vakio perä") {
            frontWithAxle.insert(car.pictureControl);
        }
    }
    // Set equality checks that these five qualify and also that no other front-drive car does. Any
    // other front-drive car must therefore have an empty slot or a different string there.
    EXPECT_EQ(frontWithAxle, (std::set<std::string_view>{"Picture26", "Picture30", "Picture33",
                                                         "Picture99", "Picture100"}));
}

// One purchase scenario: the car bought and the availability that the options depending on it must
// end with.
struct PurchaseCase {
    const char* picture;
    // Expected availability of lukko and kartaani after purchase. Picture99 is front drive with
    // the rear-axle choice column set, and still expects false.
    bool rearDrive;
    // Expected availability of ahto after purchase. In all four cases it matches the car's
    // wastegate column in kExpectedCars.
    bool wastegate;
};

// Parameterised fixture with no state of its own; each instance reads its case through GetParam().
class PurchaseMachining : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(PurchaseMachining, SetsTheOptionsForTheNewCar) {
    // Starts from a Machining as left by a previous car, set up below so that every reset shows as
    // a change.
    Machining m;
    // Everything bought on the old car, the filter and pistons not clickable, the gearbox
    // adjustment and the nitrous system bought.
    for (MachiningFlag* f :
         {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
          &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.kytkin, &m.ahto, &m.Välitys, &m.ilokaasu}) {
        *f = {.done = true, .available = true};
    }
    // putsari and männät start done but not clickable, so the test sees whether the purchase
    // clears both flags.
    m.putsari = {.done = true, .available = false};
    m.männät = {.done = true, .available = false};

    // Applies the purchase rules for this case's car to the record in place. The picture must
    // exist, as the result of carByPicture is dereferenced.
    applyPurchaseMachining(m, *carByPicture(GetParam().picture));

    // These eight are reset to not done and left clickable for every car in the cases.
    for (const MachiningFlag* f : {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu,
                                   &m.vauhtipyörä, &m.kytkin, &m.rajoitin, &m.kori}) {
        EXPECT_FALSE(f->done);
        EXPECT_TRUE(f->available);
    }
    // sips is cleared and made unavailable for every car in the cases, whatever its drive or
    // options.
    EXPECT_FALSE(m.sips.done);
    EXPECT_FALSE(m.sips.available);
    // lukko and kartaani are cleared, and become clickable only where the case expects rear drive.
    EXPECT_FALSE(m.lukko.done);
    EXPECT_EQ(m.lukko.available, GetParam().rearDrive);
    EXPECT_FALSE(m.kartaani.done);
    EXPECT_EQ(m.kartaani.available, GetParam().rearDrive);
    // ahto is cleared, and is clickable only where the case expects the wastegate option; among
    // these cases that is only Picture70.
    EXPECT_FALSE(m.ahto.done);
    EXPECT_EQ(m.ahto.available, GetParam().wastegate);
    // putsari and männät end up cleared and not clickable, as they were unclickable at the start.
    EXPECT_FALSE(m.putsari.done);
    EXPECT_FALSE(m.putsari.available);
    EXPECT_FALSE(m.männät.done);
    EXPECT_FALSE(m.männät.available);
    // Välitys and ilokaasu keep their done state across the purchase; their availability is not
    // checked.
    EXPECT_TRUE(m.Välitys.done);
    EXPECT_TRUE(m.ilokaasu.done);
}

// Four cars cover front drive (Picture2), rear drive without wastegate (Picture91), rear drive
// with wastegate (Picture70), and front drive with the rear-axle choice set (Picture99).
INSTANTIATE_TEST_SUITE_P(Cars, PurchaseMachining,
                         ::testing::Values(PurchaseCase{"Picture2", false, false},
                                           PurchaseCase{"Picture91", true, false},
                                           PurchaseCase{"Picture70", true, true},
                                           PurchaseCase{"Picture99", false, false}));

}  // namespace
}  // namespace vimmari
