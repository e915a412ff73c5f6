/*
 * Checks the career record's small rules against fixed cases: how the calendar moves on by weeks,
 * the names of the difficulty levels, when the trophies count as all won, how a tyre pressure
 * slider position turns into bar, and what a fresh GameState holds before any career. Each test
 * builds its own values, so none depends on another.
 */
#include "state/game_state.h"

#include <gtest/gtest.h>

namespace vimmari {
namespace {

// One case: the calendar to start from as year, month and week, the weeks to add, and the calendar
// expected after.
struct AdvanceCase {
    Calendar from;
    int weeks;
    Calendar to;
};

class CalendarAdvance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(CalendarAdvance, MovesOn) {
    Calendar c = GetParam().from;
    c.advanceWeeks(GetParam().weeks);
    EXPECT_EQ(c.week, GetParam().to.week);
    EXPECT_EQ(c.month, GetParam().to.month);
    EXPECT_EQ(c.year, GetParam().to.year);
}

// Within a month the week simply grows: week 2 of May plus 2 is week 4, and week 3 plus 1 is week
// 4. Going past week 4 lands on week 1 of the next month, and past December on January of the next
// year.
INSTANTIATE_TEST_SUITE_P(
    Weeks, CalendarAdvance,
    ::testing::Values(
        AdvanceCase{{1980, 12, 3}, 2, {1981, 1, 1}},  // not week 2: the rest of the month is lost
        AdvanceCase{{1980, 12, 4}, 1, {1981, 1, 1}}, AdvanceCase{{1980, 12, 4}, 2, {1981, 1, 1}},
        AdvanceCase{{1980, 5, 3}, 2, {1980, 6, 1}}, AdvanceCase{{1980, 5, 2}, 2, {1980, 5, 4}},
        AdvanceCase{{1980, 5, 3}, 1, {1980, 5, 4}}, AdvanceCase{{1980, 11, 4}, 1, {1980, 12, 1}},
        AdvanceCase{{1999, 12, 1}, 1, {1999, 12, 2}}));

TEST(Difficulty, NamesOfTheFourLevels) {
    EXPECT_EQ(difficultyName(0), "Aloittelija");
    EXPECT_EQ(difficultyName(1), "Normaali");
    EXPECT_EQ(difficultyName(2), "Ammattilainen");
    EXPECT_EQ(difficultyName(3), "Mahdoton");
    // A level outside 0 to 3 gives an empty name, not an error.
    EXPECT_EQ(difficultyName(-1), "");
    EXPECT_EQ(difficultyName(4), "");
}

// All flags are first set won, then each one in turn is cleared on a copy, so a single missing
// trophy of any of the kTrophyCount must stop allWon.
TEST(Trophies, AllTenMustBeWon) {
    Trophies t;
    EXPECT_FALSE(t.allWon());
    for (auto& f : t.flags) {
        f.won = true;
    }
    EXPECT_TRUE(t.allWon());
    for (int missing = 0; missing < kTrophyCount; ++missing) {
        Trophies nine = t;
        nine.flags[static_cast<std::size_t>(missing)].won = false;
        EXPECT_FALSE(nine.allWon()) << missing;
    }
}

// Being shown counts for nothing: only the won flag matters to allWon.
TEST(Trophies, ShownOnTheShelfIsNotWon) {
    Trophies t;
    for (auto& f : t.flags) {
        f.shown = true;
    }
    EXPECT_FALSE(t.allWon());
}

TEST(Trophies, PicturesAndHints) {
    EXPECT_EQ(trophyPicture(Trophy::smpokaali), "smpokaali");
    EXPECT_EQ(trophyTooltip(Trophy::smpokaali), "SM Voitto pokaali");
    EXPECT_EQ(trophyTooltip(Trophy::topfuelpokaali), "Top Fuel Pokaali");
    EXPECT_EQ(trophyTooltip(Trophy::tpokaali), "1000m pokaali");
    EXPECT_EQ(trophyTooltip(Trophy::cuppokaali), "Cuppokaali");
    EXPECT_EQ(trophyPicture(Trophy::MMPokaali), "MMPokaali");
    EXPECT_EQ(trophyTooltip(Trophy::MMPokaali), "Maailmanmestaruus pokaali");
    EXPECT_EQ(trophyTooltip(Trophy::Pikkupokaali), "Pikkuautojen luokan pokaali");
    EXPECT_EQ(trophyTooltip(Trophy::Historicpokaali), "Historic pokaali");
    EXPECT_EQ(trophyTooltip(Trophy::Takapokaali), "Takavetoisten luokkapokaali");
    EXPECT_EQ(trophyTooltip(Trophy::Etupokaali), "Etuvetoisten luokkapokaali");
    EXPECT_EQ(trophyPicture(Trophy::Tunepokaali), "Tunepokaali");
    EXPECT_EQ(trophyTooltip(Trophy::Tunepokaali), "Vapaasti hengittävien luokan pokaali");
}

TEST(TyrePressure, SliderPositionsToBar) {
    // Position 0 is the hardest pressure, 3.3 bar, and each step down the slider lowers it, to 1.0
    // bar at the eighth position.
    const double bar[] = {3.3, 3.0, 2.6, 2.3, 2.0, 1.6, 1.3, 1.0};
    for (int i = 0; i < kPressureSteps; ++i) {
        EXPECT_DOUBLE_EQ(tyrePressureBar(i), bar[i]) << i;
    }
}

// Before any career the record holds what the screens show when the program starts.
TEST(GameState, StartsWithTheScreensDefaults) {
    const GameState s;
    EXPECT_EQ(s.money, 4000);
    EXPECT_EQ(s.league.division, "");
    EXPECT_FALSE(s.car.owned());
    EXPECT_EQ(s.car.horsePower, 0);
    EXPECT_EQ(s.difficulty, 1);
    EXPECT_EQ(s.successLog, (std::vector<std::string>{"Alku,Divisioona 5"}));
    EXPECT_EQ(s.sponsorContribution, "0");
    EXPECT_EQ(s.nitrousCharges, "0");
    EXPECT_TRUE(s.fuelContractAvailable);
    EXPECT_FALSE(s.trophies.allWon());
    EXPECT_EQ(s.adjustments.rearTyrePressure, 3);
    EXPECT_EQ(s.adjustments.finalDriveSetting, 2);
    EXPECT_TRUE(s.sound.music);
    EXPECT_TRUE(s.sound.effects);
}

}  // namespace
}  // namespace vimmari
