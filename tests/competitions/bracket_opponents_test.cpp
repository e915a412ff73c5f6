/*
 * Checks the opponent tables and the random opponent draw of the bracket competitions. Each table
 * is compared row by row with expected numbers and with the catalogue. heatRows is checked for the
 * row range each heat may draw from. drawBracketOpponent is driven by a ScriptedRandom, so every
 * row, horsepower and ratio draw is fixed and each result can be worked out by hand from the table
 * row, the difficulty offset and the completed levels.
 */
#include "competitions/bracket_opponents.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "cars/catalogue.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::ScriptedRandom;

// One expected table row: the number OpponentTable::row looks it up by, the car's picture, and the
// horsepower and gear ratio before any difficulty or level adjustment.
struct Row {
    int number;
    const char* picture;
    int horsePower;
    double ratio;
};

// The open table as the cup's rules give it.
const std::vector<Row> kOpen = {
    {1, "Picture71", 60, 3.2},    {2, "Picture2", 65, 3.3},     {3, "Picture3", 70, 3.5},
    {4, "Picture4", 75, 3.6},     {5, "Picture5", 80, 3.8},     {6, "Picture6", 90, 3.9},
    {7, "Picture7", 100, 4},      {8, "Picture1", 110, 4.1},    {9, "Picture83", 120, 4.2},
    {10, "Picture8", 125, 3.5},   {11, "Picture76", 130, 3.6},  {12, "Picture11", 140, 3.7},
    {13, "Picture10", 150, 3.8},  {14, "Picture12", 160, 3.9},  {15, "Picture82", 170, 4.3},
    {16, "Picture80", 180, 4.6},  {17, "Picture14", 190, 4.9},  {18, "Picture15", 200, 5.3},
    {19, "Picture63", 210, 5.6},  {20, "Picture13", 220, 5.9},  {21, "Picture21", 230, 6.3},
    {22, "Picture19", 240, 6.6},  {23, "Picture20", 250, 6.9},  {24, "Picture18", 260, 7.3},
    {25, "Picture22", 270, 7.6},  {26, "Picture16", 280, 7.9},  {27, "Picture17", 290, 8.3},
    {28, "Picture77", 300, 8.6},  {29, "Picture23", 310, 8.9},  {30, "Picture30", 320, 9.3},
    {31, "Picture26", 330, 9.6},  {32, "Picture27", 340, 9.9},  {33, "Picture64", 350, 10.3},
    {34, "Picture24", 360, 10.6}, {35, "Picture66", 370, 10.9}, {36, "Picture25", 400, 11},
    {37, "Picture33", 430, 11.4}, {38, "Picture85", 450, 11.5}, {39, "Picture28", 480, 11.7},
    {40, "Picture84", 500, 11.9}, {41, "Picture29", 530, 12},   {42, "Picture31", 550, 12.1},
    {43, "Picture79", 580, 12.2}, {44, "Picture75", 610, 12.3}, {45, "Picture74", 630, 12.4},
    {46, "Picture74", 640, 12},   {47, "Picture32", 645, 12.1}, {48, "Picture34", 650, 12.2},
    {49, "Picture35", 660, 12.3}, {50, "Picture62", 670, 12.4}, {51, "Picture65", 675, 12.5},
    {52, "Picture67", 670, 12.6}, {53, "Picture73", 680, 12.7}, {54, "Picture72", 690, 12.8},
    {55, "Picture36", 710, 12.5}, {56, "Picture68", 720, 12.6}, {57, "Picture69", 730, 12.7},
    {58, "Picture70", 740, 12.8}, {59, "Picture36", 745, 12.9}, {60, "Picture68", 750, 13},
    {61, "Picture69", 755, 13.1}, {62, "Picture70", 760, 13.2}, {63, "Picture70", 765, 13.3},
};

// This table numbers its rows from 0, so its firstRow is 0, and every heat may draw from all of
// rows 0..16.
const std::vector<Row> kSmallCars = {
    {0, "Picture42", 70, 3.2},   {1, "Picture71", 80, 3.2},   {2, "Picture2", 90, 3.3},
    {3, "Picture3", 100, 3.5},   {4, "Picture4", 110, 3.6},   {5, "Picture5", 115, 3.8},
    {6, "Picture6", 110, 3.9},   {7, "Picture7", 95, 4.2},    {8, "Picture8", 98, 4},
    {9, "Picture89", 120, 3.8},  {10, "Picture1", 130, 3.6},  {11, "Picture10", 128, 3.8},
    {12, "Picture87", 130, 4},   {13, "Picture20", 140, 4.2}, {14, "Picture27", 150, 4.4},
    {15, "Picture93", 175, 4.6}, {16, "Picture92", 190, 4.8},
};

// Numbered 1..12, and every heat draws from the whole table.
const std::vector<Row> kHistoric = {
    {1, "Picture4", 90, 3.5},   {2, "Picture2", 100, 3.7},   {3, "Picture90", 150, 3.9},
    {4, "Picture85", 250, 4.5}, {5, "Picture89", 110, 3.7},  {6, "Picture3", 120, 4.3},
    {7, "Picture50", 200, 4},   {8, "Picture16", 260, 4.8},  {9, "Picture17", 220, 4.5},
    {10, "Picture21", 200, 5},  {11, "Picture25", 280, 5.5}, {12, "Picture91", 300, 6},
};

// Also starts at row 0; its heats narrow only from below, starting at rows 0, 4, 8 and 14 and
// always ending at 21.
const std::vector<Row> kFrontDrive = {
    {0, "Picture42", 70, 3.2},   {1, "Picture71", 80, 3.2},   {2, "Picture89", 85, 3.3},
    {3, "Picture4", 90, 3.5},    {4, "Picture5", 95, 3.6},    {5, "Picture1", 100, 3.8},
    {6, "Picture83", 105, 3.9},  {7, "Picture10", 110, 4},    {8, "Picture11", 115, 4.1},
    {9, "Picture9", 120, 4.2},   {10, "Picture82", 125, 4.5}, {11, "Picture14", 130, 4.3},
    {12, "Picture18", 140, 4.4}, {13, "Picture87", 150, 4.5}, {14, "Picture20", 160, 4.6},
    {15, "Picture77", 170, 4.7}, {16, "Picture30", 180, 4.8}, {17, "Picture26", 190, 4.9},
    {18, "Picture86", 200, 5.3}, {19, "Picture93", 200, 5.6}, {20, "Picture92", 200, 5.9},
    {21, "Picture61", 200, 6.3},
};

// Rows 22 to 24 repeat the pictures of rows 19 to 21 with higher values, as rows 45 and 46 of the
// open table do, so one picture may sit on several rows.
const std::vector<Row> kRearDrive = {
    {1, "Picture3", 60, 3.2},    {2, "Picture2", 65, 3.3},    {3, "Picture6", 70, 3.5},
    {4, "Picture7", 75, 3.6},    {5, "Picture8", 80, 3.8},    {6, "Picture76", 90, 3.9},
    {7, "Picture80", 100, 4},    {8, "Picture12", 110, 4.1},  {9, "Picture15", 120, 4.2},
    {10, "Picture16", 125, 3.5}, {11, "Picture17", 130, 3.6}, {12, "Picture63", 140, 3.7},
    {13, "Picture19", 150, 3.8}, {14, "Picture13", 160, 3.9}, {15, "Picture21", 170, 4.3},
    {16, "Picture23", 180, 4.6}, {17, "Picture27", 190, 4.9}, {18, "Picture64", 200, 5.3},
    {19, "Picture24", 210, 5.6}, {20, "Picture25", 220, 5.9}, {21, "Picture66", 230, 6.3},
    {22, "Picture24", 240, 6.6}, {23, "Picture25", 250, 6.9}, {24, "Picture66", 260, 7.3},
    {25, "Picture90", 270, 7.6}, {26, "Picture46", 280, 7.9}, {27, "Picture52", 290, 8.3},
    {28, "Picture38", 300, 8.6}, {29, "Picture85", 310, 8.9}, {30, "Picture28", 320, 9.3},
    {31, "Picture91", 330, 9.6}, {32, "Picture84", 340, 9.9}, {33, "Picture39", 350, 10.3},
    {34, "Picture29", 330, 9.6}, {35, "Picture31", 340, 9.9},
};

// A country's table as its ordered pictures; for these tables only the order of pictures and their
// names is compared.
struct Country {
    BracketKind kind;
    std::vector<const char*> cars;
};

const std::vector<Country> kCountries = {
    {BracketKind::usa,
     {"Picture16", "Picture17", "Picture13", "Picture21", "Picture24", "Picture25", "Picture66",
      "Picture41", "Picture45", "Picture31", "Picture50", "Picture54", "Picture53", "Picture49",
      "Picture55", "Picture78", "Picture56"}},
    {BracketKind::england, {"Picture89", "Picture85", "Picture75", "Picture60", "Picture51"}},
    {BracketKind::germany,
     {"Picture3", "Picture6", "Picture10", "Picture82", "Picture15", "Picture19", "Picture20",
      "Picture23", "Picture30", "Picture27", "Picture64", "Picture92", "Picture46", "Picture47",
      "Picture61", "Picture38", "Picture28", "Picture52"}},
    {BracketKind::france,
     {"Picture71", "Picture26", "Picture35", "Picture93", "Picture81", "Picture58"}},
    {BracketKind::russia, {"Picture2", "Picture7", "Picture32"}},
};

// The size is asserted first, so a short table stops this helper before row() is asked for a
// number it lacks. firstRow must equal the first expected number, 0 or 1. Each row is fetched by
// its number rather than its position, and its picture must be a catalogue car whose displayName
// equals the row's name.
void expectTable(const OpponentTable& table, const std::vector<Row>& rows, const char* name) {
    ASSERT_EQ(table.rows.size(), rows.size()) << name;
    EXPECT_EQ(table.firstRow, rows.front().number) << name;
    for (const Row& r : rows) {
        const OpponentRow& got = table.row(r.number);
        EXPECT_EQ(got.picture, r.picture) << name << " row " << r.number;
        EXPECT_EQ(got.horsePower, r.horsePower) << name << " row " << r.number;
        EXPECT_DOUBLE_EQ(got.gearRatio, r.ratio) << name << " row " << r.number;
        // The car is one of the catalogue's, under the name the row gives it.
        const CarModel* car = carByPicture(got.picture);
        ASSERT_NE(car, nullptr) << name << " row " << r.number;
        EXPECT_EQ(car->displayName, got.name) << name << " row " << r.number;
    }
}

TEST(BracketOpponentTables, AsTheCompetitionsGiveThem) {
    expectTable(openOpponentTable(), kOpen, "open");
    expectTable(classOpponentTable(BracketKind::smallCars), kSmallCars, "small cars");
    expectTable(classOpponentTable(BracketKind::historic), kHistoric, "historic");
    expectTable(classOpponentTable(BracketKind::frontDrive), kFrontDrive, "front drive");
    expectTable(classOpponentTable(BracketKind::rearDrive), kRearDrive, "rear drive");
    for (const Country& c : kCountries) {
        const OpponentTable table = countryOpponentTable(c.kind);
        ASSERT_EQ(table.rows.size(), c.cars.size());
        EXPECT_EQ(table.firstRow, 1);
        // Country rows are read by position; position i holds row number i + 1, since firstRow is
        // 1.
        for (std::size_t i = 0; i < c.cars.size(); ++i) {
            EXPECT_EQ(table.rows[i].picture, c.cars[i]) << i + 1;
            const CarModel* car = carByPicture(table.rows[i].picture);
            ASSERT_NE(car, nullptr) << c.cars[i];
            EXPECT_EQ(car->displayName, table.rows[i].name) << c.cars[i];
        }
    }
    // The championship draws from the open table's 63 cars.
    const OpponentTable world = countryOpponentTable(BracketKind::worldChampionship);
    ASSERT_EQ(world.rows.size(), 63u);
    EXPECT_EQ(world.row(63).picture, "Picture70");
    EXPECT_EQ(world.row(1).picture, "Picture71");
}

// The cup, naturally aspirated and Canada share overlapping windows that climb with the heat, so
// heat 2 draws rows 10..32 and heat 4 rows 33..62. The countries, small cars and historic use the
// whole table in every heat.
TEST(BracketOpponentTables, RowsByHeat) {
    struct Case {
        BracketKind kind;
        std::array<RowRange, 4> heats;
    };
    const Case cases[] = {
        {BracketKind::cup, {{{1, 20}, {10, 32}, {18, 47}, {33, 62}}}},
        {BracketKind::naturallyAspirated, {{{1, 20}, {10, 32}, {18, 47}, {33, 62}}}},
        {BracketKind::canada, {{{1, 20}, {10, 32}, {18, 47}, {33, 62}}}},
        {BracketKind::smallCars, {{{0, 16}, {0, 16}, {0, 16}, {0, 16}}}},
        {BracketKind::historic, {{{1, 12}, {1, 12}, {1, 12}, {1, 12}}}},
        {BracketKind::frontDrive, {{{0, 21}, {4, 21}, {8, 21}, {14, 21}}}},
        {BracketKind::rearDrive, {{{1, 30}, {16, 35}, {20, 35}, {26, 35}}}},
        {BracketKind::usa, {{{1, 17}, {1, 17}, {1, 17}, {1, 17}}}},
        {BracketKind::england, {{{1, 5}, {1, 5}, {1, 5}, {1, 5}}}},
        {BracketKind::germany, {{{1, 18}, {1, 18}, {1, 18}, {1, 18}}}},
        {BracketKind::france, {{{1, 6}, {1, 6}, {1, 6}, {1, 6}}}},
        {BracketKind::russia, {{{1, 3}, {1, 3}, {1, 3}, {1, 3}}}},
        {BracketKind::worldChampionship, {{{1, 63}, {1, 63}, {1, 63}, {1, 63}}}},
    };
    for (const Case& c : cases) {
        for (int heat = 1; heat <= 4; ++heat) {
            const RowRange got = heatRows(c.kind, heat);
            // Heats are numbered 1..4 while the array is indexed 0..3.
            const RowRange& want = c.heats[static_cast<std::size_t>(heat - 1)];
            EXPECT_EQ(got.first, want.first) << static_cast<int>(c.kind) << " heat " << heat;
            EXPECT_EQ(got.last, want.last) << static_cast<int>(c.kind) << " heat " << heat;
        }
    }
}

// Each case lists its scripted values in the order the draw consumes them, then the opponent they
// must produce.
TEST(BracketOpponentDraw, EachCompetitionsOwnRule) {
    struct Case {
        const char* what;
        BracketKind kind;
        int heat;
        int difficulty;
        int completedLevels;
        std::vector<int> draws;  // in order: the row(s), then the horsepower and ratio draws
        const char* picture;
        int horsePower;
        double ratio;
        int row;
    };
    // Cup beginner takes row 1 at 60 hp, and difficulty 0 subtracts 5 to give 55 with ratio 3.2
    // unchanged. Impossible with one level takes row 62 at 760 hp plus 20 to give 780, and ratio
    // 13.2 plus 1 to give 14.2. Small cars' last row gives 190 plus 10 to make 200 hp, and ratio
    // 4.8 plus 2 levels to make 6.8.
    const Case cases[] = {
        {"cup, beginner", BracketKind::cup, 1, 0, 0, {1}, "Picture71", 55, 3.2, 1},
        {"cup, impossible, a level completed",
         BracketKind::cup,
         4,
         3,
         1,
         {62},
         "Picture70",
         780,
         14.2,
         62},
        {"cup, professional", BracketKind::cup, 3, 2, 0, {33}, "Picture64", 360, 10.3, 33},
        {"naturally aspirated draws again above row 47",
         BracketKind::naturallyAspirated,
         4,
         1,
         0,
         {62, 48, 47},
         "Picture32",
         645,
         12.1,
         47},
        {"naturally aspirated, heat 4 within its rows",
         BracketKind::naturallyAspirated,
         4,
         1,
         0,
         {33},
         "Picture64",
         350,
         10.3,
         33},
        {"Canada as the cup", BracketKind::canada, 2, 2, 0, {10}, "Picture8", 135, 3.5, 10},
        {"small cars' row 0", BracketKind::smallCars, 3, 1, 0, {0}, "Picture42", 70, 3.2, 0},
        {"small cars' last row", BracketKind::smallCars, 1, 2, 2, {16}, "Picture92", 200, 6.8, 16},
        {"historic", BracketKind::historic, 2, 0, 0, {12}, "Picture91", 295, 6, 12},
        {"front drive, heat 4", BracketKind::frontDrive, 4, 1, 0, {14}, "Picture20", 160, 4.6, 14},
        {"front drive, heat 1", BracketKind::frontDrive, 1, 3, 0, {0}, "Picture42", 90, 3.2, 0},
        {"rear drive, heat 2", BracketKind::rearDrive, 2, 1, 0, {35}, "Picture31", 340, 9.9, 35},
        {"rear drive, heat 1", BracketKind::rearDrive, 1, 1, 0, {1}, "Picture3", 60, 3.2, 1},
        // The countries: base + 1..100 horsepower, ratio base + levels + 1..5; no difficulty.
        {"USA", BracketKind::usa, 1, 3, 2, {9, 100, 5}, "Picture45", 500, 11, 9},
        {"England", BracketKind::england, 2, 0, 0, {5, 1, 1}, "Picture51", 101, 4.5, 5},
        {"Germany", BracketKind::germany, 3, 2, 0, {18, 50, 3}, "Picture52", 300, 6.5, 18},
        {"France", BracketKind::france, 4, 1, 0, {6, 37, 2}, "Picture58", 87, 5.5, 6},
        {"Russia's funny car", BracketKind::russia, 1, 2, 0, {3, 1, 1}, "Picture32", 51, 4.5, 3},
        {"Russia's funny car at most",
         BracketKind::russia,
         1,
         2,
         0,
         {3, 100, 5},
         "Picture32",
         150,
         8.5,
         3},
        // The championship: 601..700 horsepower, ratio 6..11 plus the completed levels.
        {"championship, lowest",
         BracketKind::worldChampionship,
         1,
         3,
         0,
         {1, 1, 1},
         "Picture71",
         601,
         6,
         1},
        {"championship, highest",
         BracketKind::worldChampionship,
         4,
         0,
         1,
         {63, 100, 6},
         "Picture70",
         700,
         12,
         63},
    };
    // A new ScriptedRandom per case; the first value always scripts the row over the heat's range.
    for (const Case& c : cases) {
        ScriptedRandom random;
        const RowRange rows = heatRows(c.kind, c.heat);
        random.push(ScriptedRandom::rFor(c.draws[0], rows.first, rows.last));
        std::size_t next = 1;
        // Every further value is another row draw over the same range, with no horsepower or ratio
        // draw. In its case 62 and 48 are rejected and 47 is kept.
        if (c.kind == BracketKind::naturallyAspirated) {
            for (; next < c.draws.size(); ++next) {
                random.push(ScriptedRandom::rFor(c.draws[next], rows.first, rows.last));
            }
        } else if (c.draws.size() == 3) {
            const int ratioTop = c.kind == BracketKind::worldChampionship ? 6 : 5;
            random.push(ScriptedRandom::rFor(c.draws[1], 1, 100));
            random.push(ScriptedRandom::rFor(c.draws[2], 1, ratioTop));
        }
        const BracketOpponent o =
            drawBracketOpponent(c.kind, c.heat, c.difficulty, c.completedLevels, random);
        // Nothing may be left over, so a case with one scripted value proves that its horsepower
        // and ratio come from the table without further random calls.
        EXPECT_EQ(random.remaining(), 0u) << c.what;
        // Compared by pointer, so the opponent must point at the catalogue's own entry for that
        // picture.
        EXPECT_EQ(o.car, carByPicture(c.picture)) << c.what;
        EXPECT_EQ(o.horsePower, c.horsePower) << c.what;
        EXPECT_DOUBLE_EQ(o.gearRatio, c.ratio) << c.what;
        EXPECT_EQ(o.row, c.row) << c.what;
    }
}

// The offset is added to the row's horsepower. Canada's professional draw, for example, turns row
// 10's 125 hp into 135, and historic's beginner draw turns row 12's 300 into 295.
TEST(BracketOpponentDraw, TheDifficultysOffset) {
    EXPECT_EQ(difficultyOffset(0), -5);
    EXPECT_EQ(difficultyOffset(1), 0);
    EXPECT_EQ(difficultyOffset(2), 10);
    EXPECT_EQ(difficultyOffset(3), 20);
}

}  // namespace
}  // namespace vimmari
