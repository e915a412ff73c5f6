#pragma once

// The opponents of the knockout heats: the open table that the cup, the naturally aspirated class,
// Canada and the world championship draw from, the four class tables and the five countries'
// cars, and the draw of one heat's opponent.

#include <span>
#include <string_view>

#include "base/random.h"
#include "state/car_model.h"
#include "state/knockout_state.h"

namespace vimmari {

// One row of an opponent table: a catalogue car by its picture (with its shop name beside it, so
// that a row reads as the car it is), a base horsepower and a gear-ratio figure.
struct OpponentRow {
    std::string_view picture;
    std::string_view name;
    int horsePower = 0;
    double gearRatio = 0;
};

// A table whose rows are numbered from `firstRow`.
struct OpponentTable {
    int firstRow = 1;
    std::span<const OpponentRow> rows;

    const OpponentRow& row(int number) const {
        return rows[static_cast<std::size_t>(number - firstRow)];
    }
    int lastRow() const { return firstRow + static_cast<int>(rows.size()) - 1; }
};

// The 63 rows of the open table, numbered 1..63. Row 63 only comes up in the world championship.
OpponentTable openOpponentTable();
// The tables of the small-car (rows 0..16), historic (1..12), front-drive (0..21) and rear-drive
// (1..35) classes; an empty table for the other kinds.
OpponentTable classOpponentTable(BracketKind kind);
// The cars a country's stage race draws from (rows 1..n; their figures are not used), and the
// world championship's 63 (the open table's cars); an empty table for the other kinds.
OpponentTable countryOpponentTable(BracketKind kind);

// The rows a heat 1..4 of the kind draws from, uniformly.
struct RowRange {
    int first = 1;
    int last = 1;
};
RowRange heatRows(BracketKind kind, int heat);

// What the difficulty adds to a table opponent's horsepower: -5, 0, +10, +20 for 0..3.
int difficultyOffset(int difficulty);

struct BracketOpponent {
    const CarModel* car = nullptr;
    int horsePower = 0;
    double gearRatio = 0;
    int row = 0;  // the table row drawn
};

// The opponent of heat 1..4. The table kinds take the row's horsepower plus the difficulty's
// offset and the row's ratio plus the completed levels. The five countries and the world
// championship draw a row for the car only, then horsepower (base + 1..100) and ratio (base +
// completed levels + 1..5, or 1..6 in the championship), without the difficulty. The naturally
// aspirated class draws again until its row is 47 or lower.
BracketOpponent drawBracketOpponent(BracketKind kind, int heat, int difficulty, int completedLevels,
                                    Random& random);

}  // namespace vimmari
