/*
 * Holds the opponent tables for the knockout heats and draws one heat's opponent.
 * drawBracketOpponent asks heatRows for the row range that the kind and heat allow, then draws a
 * row uniformly within it. If the kind has a country table, that table supplies only the car, and
 * horsepower and ratio come from CountryFigures plus further random draws. Otherwise the row is
 * read from the open or class table, and its figures are adjusted by difficulty and completed
 * levels. OpponentTable turns row numbers into span indices through firstRow, so every range in
 * heatRows must use the same numbering as its table. carByPicture turns the row's picture key into
 * the catalogue car.
 */
#include "competitions/bracket_opponents.h"

#include <algorithm>
#include <array>

#include "cars/catalogue.h"

namespace vimmari {

namespace {

// clang-format off
constexpr std::array<OpponentRow, 63> kOpenTable = {{
    {"Picture71", "Renault Tipparellu 1.0l", 60, 3.2},
    {"Picture2", "Mosse 1.0l", 65, 3.3},
    {"Picture3", "Volkswagen kupla 1.0l", 70, 3.5},
    {"Picture4", "Saab 96 1.6", 75, 3.6},
    {"Picture5", "Datsun 100-A 1.2l", 80, 3.8},
    {"Picture6", "Opel kadett-c 1.2l", 90, 3.9},
    {"Picture7", "Lada 1200Cu", 100, 4},
    {"Picture1", "Fiat Uno 1.3i", 110, 4.1},
    {"Picture83", "Talbot 1.5", 120, 4.2},
    {"Picture8", "Mazda 323 1.5l", 125, 3.5},
    {"Picture76", "Toyota 1.6 lava-auto", 130, 3.6},
    {"Picture11", "Ford Orion 1.6l", 140, 3.7},
    {"Picture10", "VolksWagen Golf 1.3l", 150, 3.8},
    {"Picture12", "Volvo 240 2.0l", 160, 3.9},
    {"Picture82", "VolksWagen Jetta 1.6 Flair", 170, 4.3},
    {"Picture80", "Toyota Celica 1.6", 180, 4.6},
    {"Picture14", "Ford RS Escort 1.8i", 190, 4.9},
    {"Picture15", "Mercedes Benz 2.0l-s5", 200, 5.3},
    {"Picture63", "Volvo farmari", 210, 5.6},
    {"Picture13", "Chevrolet ChevyVan 5.0 V8 automat", 220, 5.9},
    {"Picture21", "Chevroler PickUp 4.6 V8 automat", 230, 6.3},
    {"Picture19", "Opel Manta 2.0", 240, 6.6},
    {"Picture20", "Opel kadett 2.0 Gsi", 250, 6.9},
    {"Picture18", "Honda Prelude 2.0i", 260, 7.3},
    {"Picture22", "Scania Rekka 4.6 V8 automat", 270, 7.6},
    {"Picture16", "Ford HotRod Model 4.6 V8 automat", 280, 7.9},
    {"Picture17", "Ford Mercury 3.8 V8 automat", 290, 8.3},
    {"Picture77", "Saab 9000 2,0i turbo", 300, 8.6},
    {"Picture23", "BMW 323i M3(look)", 310, 8.9},
    {"Picture30", "Audi A5 2.5i", 320, 9.3},
    {"Picture26", "Peugeot 406 2.0i", 330, 9.6},
    {"Picture27", "BMW Roadster 2.3i", 340, 9.9},
    {"Picture64", "Mercedes Benz sport 2.3i", 350, 10.3},
    {"Picture24", "Pontiac FireBird 4.6 V8 automat", 360, 10.6},
    {"Picture66", "Dodge Challenger 6.0 V8", 370, 10.9},
    {"Picture25", "Ford Mustang 5.8 v-8 automat", 400, 11},
    {"Picture33", "Security auto 2.0i", 430, 11.4},
    {"Picture85", "Jaguar Roadster 5.5 V8", 450, 11.5},
    {"Picture28", "Porche 911 RUF 4.2 V6", 480, 11.7},
    {"Picture84", "Nissan TouringCar", 500, 11.9},
    {"Picture29", "Ferrari Gto 6.0 V8", 530, 12},
    {"Picture31", "Dodge Viper 6.0 V8", 550, 12.1},
    {"Picture79", "Lamborghini Diablo V8 turbo", 580, 12.2},
    {"Picture75", "Austin Consept Car", 610, 12.3},
    {"Picture74", "Riemukupla special", 630, 12.4},
    {"Picture74", "Riemukupla special", 640, 12},
    {"Picture32", "FunnyCar 7.0l", 645, 12.1},
    {"Picture34", "Funnycar 8.0l V10", 650, 12.2},
    {"Picture35", "Peugeot 406 RC Edition", 660, 12.3},
    {"Picture62", "Touring car", 670, 12.4},
    {"Picture65", "Smart FunnyCar", 675, 12.5},
    {"Picture67", "Manta edition FunnyCar", 670, 12.6},
    {"Picture73", "FunnyCar", 680, 12.7},
    {"Picture72", "Mustang edition FunnyCar", 690, 12.8},
    {"Picture36", "Top Fuel Car", 710, 12.5},
    {"Picture68", "Top Fuel Car", 720, 12.6},
    {"Picture69", "Top Fuel Car", 730, 12.7},
    {"Picture70", "Top Fuel Car", 740, 12.8},
    {"Picture36", "Top Fuel Car", 745, 12.9},
    {"Picture68", "Top Fuel Car", 750, 13},
    {"Picture69", "Top Fuel Car", 755, 13.1},
    {"Picture70", "Top Fuel Car", 760, 13.2},
    {"Picture70", "Top Fuel Car", 765, 13.3},
}};

// Rows 0..16.
constexpr std::array<OpponentRow, 17> kSmallCars = {{
    {"Picture42", "Suzuki Lava 1.0l", 70, 3.2},
    {"Picture71", "Renault Tipparellu 1.0l", 80, 3.2},
    {"Picture2", "Mosse 1.0l", 90, 3.3},
    {"Picture3", "Volkswagen kupla 1.0l", 100, 3.5},
    {"Picture4", "Saab 96 1.6", 110, 3.6},
    {"Picture5", "Datsun 100-A 1.2l", 115, 3.8},
    {"Picture6", "Opel kadett-c 1.2l", 110, 3.9},
    {"Picture7", "Lada 1200Cu", 95, 4.2},
    {"Picture8", "Mazda 323 1.5l", 98, 4},
    {"Picture89", "Morris Mini 1000Cu", 120, 3.8},
    {"Picture1", "Fiat Uno 1.3i", 130, 3.6},
    {"Picture10", "VolksWagen Golf 1.3l", 128, 3.8},
    {"Picture87", "Ford Fiesta Gsi", 130, 4},
    {"Picture20", "Opel kadett 2.0 Gsi", 140, 4.2},
    {"Picture27", "BMW Roadster 2.3i", 150, 4.4},
    {"Picture93", "Renault Clio 1.0 Ekoinjektion", 175, 4.6},
    {"Picture92", "Volkswagen Golf III 1.8 twincam", 190, 4.8},
}};

// Rows 1..12.
constexpr std::array<OpponentRow, 12> kHistoric = {{
    {"Picture4", "Saab 96 1.6", 90, 3.5},
    {"Picture2", "Mosse 1.0l", 100, 3.7},
    {"Picture90", "Volvo Amazon 2.0", 150, 3.9},
    {"Picture85", "Jaguar Roadster 5.5 V8", 250, 4.5},
    {"Picture89", "Morris Mini 1000Cu", 110, 3.7},
    {"Picture3", "Volkswagen kupla 1.0l", 120, 4.3},
    {"Picture50", "Jeep 5.8 V8 automaatti", 200, 4},
    {"Picture16", "Ford HotRod Model 4.6 V8 automat", 260, 4.8},
    {"Picture17", "Ford Mercury 3.8 V8 automat", 220, 4.5},
    {"Picture21", "Chevroler PickUp 4.6 V8 automat", 200, 5},
    {"Picture25", "Ford Mustang 5.8 v-8 automat", 280, 5.5},
    {"Picture91", "Shelby GT-500 6.8 V8", 300, 6},
}};

// Rows 0..21.
constexpr std::array<OpponentRow, 22> kFrontDrive = {{
    {"Picture42", "Suzuki Lava 1.0l", 70, 3.2},
    {"Picture71", "Renault Tipparellu 1.0l", 80, 3.2},
    {"Picture89", "Morris Mini 1000Cu", 85, 3.3},
    {"Picture4", "Saab 96 1.6", 90, 3.5},
    {"Picture5", "Datsun 100-A 1.2l", 95, 3.6},
    {"Picture1", "Fiat Uno 1.3i", 100, 3.8},
    {"Picture83", "Talbot 1.5", 105, 3.9},
    {"Picture10", "VolksWagen Golf 1.3l", 110, 4},
    {"Picture11", "Ford Orion 1.6l", 115, 4.1},
    {"Picture9", "Mazda 626 2.0GLX", 120, 4.2},
    {"Picture82", "VolksWagen Jetta 1.6 Flair", 125, 4.5},
    {"Picture14", "Ford RS Escort 1.8i", 130, 4.3},
    {"Picture18", "Honda Prelude 2.0i", 140, 4.4},
    {"Picture87", "Ford Fiesta Gsi", 150, 4.5},
    {"Picture20", "Opel kadett 2.0 Gsi", 160, 4.6},
    {"Picture77", "Saab 9000 2,0i turbo", 170, 4.7},
    {"Picture30", "Audi A5 2.5i", 180, 4.8},
    {"Picture26", "Peugeot 406 2.0i", 190, 4.9},
    {"Picture86", "Alfa Romeo 1.6i", 200, 5.3},
    {"Picture93", "Renault Clio 1.0 Ekoinjektion", 200, 5.6},
    {"Picture92", "Volkswagen Golf III 1.8 twincam", 200, 5.9},
    {"Picture61", "VolksWagen Bora 1.6", 200, 6.3},
}};

// Rows 1..35.
constexpr std::array<OpponentRow, 35> kRearDrive = {{
    {"Picture3", "Volkswagen kupla 1.0l", 60, 3.2},
    {"Picture2", "Mosse 1.0l", 65, 3.3},
    {"Picture6", "Opel kadett-c 1.2l", 70, 3.5},
    {"Picture7", "Lada 1200Cu", 75, 3.6},
    {"Picture8", "Mazda 323 1.5l", 80, 3.8},
    {"Picture76", "Toyota 1.6 lava-auto", 90, 3.9},
    {"Picture80", "Toyota Celica 1.6", 100, 4},
    {"Picture12", "Volvo 240 2.0l", 110, 4.1},
    {"Picture15", "Mercedes Benz 2.0l-s5", 120, 4.2},
    {"Picture16", "Ford HotRod Model 4.6 V8 automat", 125, 3.5},
    {"Picture17", "Ford Mercury 3.8 V8 automat", 130, 3.6},
    {"Picture63", "Volvo farmari", 140, 3.7},
    {"Picture19", "Opel Manta 2.0", 150, 3.8},
    {"Picture13", "Chevrolet ChevyVan 5.0 V8 automat", 160, 3.9},
    {"Picture21", "Chevroler PickUp 4.6 V8 automat", 170, 4.3},
    {"Picture23", "BMW 323i M3(look)", 180, 4.6},
    {"Picture27", "BMW Roadster 2.3i", 190, 4.9},
    {"Picture64", "Mercedes Benz sport 2.3i", 200, 5.3},
    {"Picture24", "Pontiac FireBird 4.6 V8 automat", 210, 5.6},
    {"Picture25", "Ford Mustang 5.8 v-8 automat", 220, 5.9},
    {"Picture66", "Dodge Challenger 6.0 V8", 230, 6.3},
    {"Picture24", "Pontiac FireBird 4.6 V8 automat", 240, 6.6},
    {"Picture25", "Ford Mustang 5.8 v-8 automat", 250, 6.9},
    {"Picture66", "Dodge Challenger 6.0 V8", 260, 7.3},
    {"Picture90", "Volvo Amazon 2.0", 270, 7.6},
    {"Picture46", "BMW 523i", 280, 7.9},
    {"Picture52", "Porche Roadster 3.5 V6", 290, 8.3},
    {"Picture38", "Mercedes SLK Kompressor", 300, 8.6},
    {"Picture85", "Jaguar Roadster 5.5 V8", 310, 8.9},
    {"Picture28", "Porche 911 RUF 4.2 V6", 320, 9.3},
    {"Picture91", "Shelby GT-500 6.8 V8", 330, 9.6},
    {"Picture84", "Nissan TouringCar", 340, 9.9},
    {"Picture39", "Toyota Celica Sport edition", 350, 10.3},
    {"Picture29", "Ferrari Gto 6.0 V8", 330, 9.6},
    {"Picture31", "Dodge Viper 6.0 V8", 340, 9.9},
}};

// The countries' cars carry no figures of their own: the stage race draws them.
constexpr std::array<OpponentRow, 17> kUsa = {{
    {"Picture16", "Ford HotRod Model 4.6 V8 automat"},
    {"Picture17", "Ford Mercury 3.8 V8 automat"},
    {"Picture13", "Chevrolet ChevyVan 5.0 V8 automat"},
    {"Picture21", "Chevroler PickUp 4.6 V8 automat"},
    {"Picture24", "Pontiac FireBird 4.6 V8 automat"},
    {"Picture25", "Ford Mustang 5.8 v-8 automat"},
    {"Picture66", "Dodge Challenger 6.0 V8"},
    {"Picture41", "Pontiac Firebird 6.0 V8"},
    {"Picture45", "Chevrolet Coupe 5.5 V8 keräilyauto"},
    {"Picture31", "Dodge Viper 6.0 V8"},
    {"Picture50", "Jeep 5.8 V8 automaatti"},
    {"Picture54", "Chervolet Chevelle 6.0 V8"},
    {"Picture53", "Pontiac Starchief 6.0 V8"},
    {"Picture49", "Mercury Coupe 5.8 V8 automaatti"},
    {"Picture55", "El Camino 6.0 V8 automaatti"},
    {"Picture78", "Chrysler PT Cruiser 2.2l"},
    {"Picture56", "Pontiac GTO 6.0 V8"},
}};

// Numbered 1..5 by countryOpponentTable. heatRows gives the country kinds the whole table in every
// heat, so any of the five can come up in any heat. The zero figures are never read.
constexpr std::array<OpponentRow, 5> kEngland = {{
    {"Picture89", "Morris Mini 1000Cu"},
    {"Picture85", "Jaguar Roadster 5.5 V8"},
    {"Picture75", "Austin Consept Car"},
    {"Picture60", "Morris Marina 1.6"},
    {"Picture51", "MacLaren consept V8 turbo"},
}};

// Eighteen rows numbered 1..18; only each row's picture is used by drawBracketOpponent.
constexpr std::array<OpponentRow, 18> kGermany = {{
    {"Picture3", "Volkswagen kupla 1.0l"},
    {"Picture6", "Opel kadett-c 1.2l"},
    {"Picture10", "VolksWagen Golf 1.3l"},
    {"Picture82", "VolksWagen Jetta 1.6 Flair"},
    {"Picture15", "Mercedes Benz 2.0l-s5"},
    {"Picture19", "Opel Manta 2.0"},
    {"Picture20", "Opel kadett 2.0 Gsi"},
    {"Picture23", "BMW 323i M3(look)"},
    {"Picture30", "Audi A5 2.5i"},
    {"Picture27", "BMW Roadster 2.3i"},
    {"Picture64", "Mercedes Benz sport 2.3i"},
    {"Picture92", "Volkswagen Golf III 1.8 twincam"},
    {"Picture46", "BMW 523i"},
    {"Picture47", "Mersu A Munamalli 1.0 Ekoinjektio"},
    {"Picture61", "VolksWagen Bora 1.6"},
    {"Picture38", "Mercedes SLK Kompressor"},
    {"Picture28", "Porche 911 RUF 4.2 V6"},
    {"Picture52", "Porche Roadster 3.5 V6"},
}};

// Six rows numbered 1..6, drawn from in full in every heat.
constexpr std::array<OpponentRow, 6> kFrance = {{
    {"Picture71", "Renault Tipparellu 1.0l"},
    {"Picture26", "Peugeot 406 2.0i"},
    {"Picture35", "Peugeot 406 RC Edition"},
    {"Picture93", "Renault Clio 1.0 Ekoinjektion"},
    {"Picture81", "Peugeot 1.5 lava-auto"},
    {"Picture58", "Peugeot RC 1.6i"},
}};

// Three rows, so each heat of this kind draws row 1, 2 or 3.
constexpr std::array<OpponentRow, 3> kRussia = {{
    {"Picture2", "Mosse 1.0l"},
    {"Picture7", "Lada 1200Cu"},
    {"Picture32", "FunnyCar 7.0l"},
}};
// clang-format on

// A country's (or the championship's) own horsepower and ratio bases and the top of its ratio
// draw.
struct CountryFigures {
    // The base to which a 1..100 draw is added. The zero default is only returned for kinds that
    // never take the country path, so it is never read.
    int horsePower = 0;
    // The ratio base. The completed levels and a 1..ratioDrawTop draw are added on top of it.
    double gearRatio = 0;
    // The inclusive top of the ratio draw. It is 6 for the championship and 5 for every other
    // kind.
    int ratioDrawTop = 5;
};

// For example, usa with 2 completed levels gets horsepower 400 + 1..100, which is 401..500, and
// ratio 4 + 2 + 1..5, which is 7..11.
CountryFigures countryFigures(BracketKind kind) {
    switch (kind) {
        case BracketKind::usa:
            return {400, 4, 5};
        case BracketKind::england:
            return {100, 3.5, 5};
        case BracketKind::germany:
            return {250, 3.5, 5};
        case BracketKind::france:
        case BracketKind::russia:
            return {50, 3.5, 5};
        case BracketKind::worldChampionship:
            return {600, 5, 6};
        default:
            // This is reached only by kinds whose country table is empty, and drawBracketOpponent
            // does not call this function for them.
            return {};
    }
}

// Canada draws from the open table even though it has a country stake. The world championship also
// uses the open table's rows, but it reaches them through countryOpponentTable, so it is not
// listed here.
bool drawsFromOpenTable(BracketKind kind) {
    return kind == BracketKind::cup || kind == BracketKind::naturallyAspirated ||
           kind == BracketKind::canada;
}

// The highest open-table row that the naturally aspirated class may draw. Its heat-4 range is
// 33..62, so draws of 48..62 are repeated, which leaves 33..47.
constexpr int kNaturallyAspiratedLastRow = 47;

}  // namespace

OpponentTable openOpponentTable() {
    // Numbered from 1, so row 1 is index 0 and lastRow is 63. heatRows stops the open-table kinds
    // at row 62.
    return {1, kOpenTable};
}

// The first row differs per table, and it matches heatRows: small cars 0..16 over 17 rows,
// historic 1..12 over 12, front drive 0..21 over 22, and rear drive 1..35 over 35.
OpponentTable classOpponentTable(BracketKind kind) {
    switch (kind) {
        case BracketKind::smallCars:
            return {0, kSmallCars};
        case BracketKind::historic:
            return {1, kHistoric};
        case BracketKind::frontDrive:
            return {0, kFrontDrive};
        case BracketKind::rearDrive:
            return {1, kRearDrive};
        default:
            // The default table has firstRow 1 and no rows, so its lastRow is 0.
            return {};
    }
}

// drawBracketOpponent tests whether this table is empty to choose the random-figure path.
// Returning rows here for a kind moves that kind off its own table figures. The championship gets
// the open table's 63 rows, but only their pictures are used.
OpponentTable countryOpponentTable(BracketKind kind) {
    switch (kind) {
        case BracketKind::usa:
            return {1, kUsa};
        case BracketKind::england:
            return {1, kEngland};
        case BracketKind::germany:
            return {1, kGermany};
        case BracketKind::france:
            return {1, kFrance};
        case BracketKind::russia:
            return {1, kRussia};
        case BracketKind::worldChampionship:
            return {1, kOpenTable};
        default:
            return {};
    }
}

// The heat is clamped to 1..4, so heat 0 uses the heat-1 range and heat 6 the heat-4 range. The
// ranges overlap and move upward with each heat.
RowRange heatRows(BracketKind kind, int heat) {
    const auto byHeat = [heat](std::array<RowRange, 4> ranges) {
        return ranges[static_cast<std::size_t>(std::clamp(heat, 1, 4) - 1)];
    };
    if (drawsFromOpenTable(kind)) {
        // For example, heat 2 of the cup draws rows 10..32, and heat 4 draws rows 33..62.
        return byHeat({{{1, 20}, {10, 32}, {18, 47}, {33, 62}}});
    }
    switch (kind) {
        case BracketKind::smallCars:
            // Small cars and historic ignore the heat and draw from the whole table each time.
            return {0, 16};
        case BracketKind::historic:
            return {1, 12};
        case BracketKind::frontDrive:
            // Every front-drive range ends at the last row, 21. Only the bottom of the range rises
            // with each heat.
            return byHeat({{{0, 21}, {4, 21}, {8, 21}, {14, 21}}});
        case BracketKind::rearDrive:
            // Rear drive holds rows 31..35 back from heat 1; every later heat reaches row 35.
            return byHeat({{{1, 30}, {16, 35}, {20, 35}, {26, 35}}});
        // Country kinds and the championship get their whole country table, such as England 1..5
        // and the championship 1..63. Any other kind gets the empty table's {1, 0}.
        default: {
            const OpponentTable table = countryOpponentTable(kind);
            return {table.firstRow, table.lastRow()};
        }
    }
}

// Difficulty 1, and any value outside 0..3, adds nothing.
int difficultyOffset(int difficulty) {
    switch (difficulty) {
        case 0:
            return -5;
        case 2:
            return 10;
        case 3:
            return 20;
        default:
            return 0;
    }
}

// The draws come in a fixed order: the row, any repeat draws of the row, then horsepower, then
// ratio. Reordering them changes the opponents a seeded Random gives.
BracketOpponent drawBracketOpponent(BracketKind kind, int heat, int difficulty, int completedLevels,
                                    Random& random) {
    const RowRange range = heatRows(kind, heat);
    // Both ends of the range are inclusive, so the range {10, 32} can yield 10 or 32.
    int row = random.uniform(range.first, range.last);
    if (kind == BracketKind::naturallyAspirated) {
        // This loop ends because every range of the naturally aspirated class starts at row 33 or
        // lower, which is below the cap.
        while (row > kNaturallyAspiratedLastRow) {
            row = random.uniform(range.first, range.last);
        }
    }
    const OpponentTable country = countryOpponentTable(kind);
    // Only a non-empty country table sends a kind down this path, and that happens for the five
    // countries and the championship.
    if (!country.rows.empty()) {
        const CountryFigures figures = countryFigures(kind);
        // For example, the championship's base of 600 plus a draw of 37 gives 637 horsepower. The
        // difficulty plays no part here.
        const int horsePower = figures.horsePower + random.uniform(1, 100);
        const double ratio =
            figures.gearRatio + completedLevels + random.uniform(1, figures.ratioDrawTop);
        // The drawn row picks only the car. The row's own horsepower and ratio are ignored.
        return {carByPicture(country.row(row).picture), horsePower, ratio, row};
    }
    // Kinds that are neither open nor country are expected to be class kinds, since their row is
    // read from classOpponentTable.
    const OpponentTable table =
        drawsFromOpenTable(kind) ? openOpponentTable() : classOpponentTable(kind);
    const OpponentRow& r = table.row(row);
    // For example, a row with 100 horsepower and ratio 4, at difficulty 2 with 3 completed levels,
    // gives 110 horsepower and ratio 7.
    return {carByPicture(r.picture), r.horsePower + difficultyOffset(difficulty),
            r.gearRatio + completedLevels, row};
}

}  // namespace vimmari
