// A new player who follows the advice: the first race won on "Normaali" comes within the first
// season. The figures of many careers on both easy levels are a disabled test of their own.

#include "racing/advised_career.h"

#include <gtest/gtest.h>

#include <iostream>

#include "support/temp_folder.h"

namespace vimmari {
namespace {

TEST(AdvisedCareer, ANewPlayerWinsOnNormaaliWithinTheFirstSeason) {
    testing::TempFolder folder;
    const GameFolder game(folder.path(), folder.path());
    const testing::AdvisedCareer career = testing::playAdvised(1, 1, game, 40, true);
    for (const std::string& line : career.log)
        std::cout << line << '\n';
    EXPECT_FALSE(career.car.empty());
    EXPECT_GT(career.firstWin, 0) << career.car;
    EXPECT_LE(career.seasonRaces, 40);
}

// Run by hand: --gtest_also_run_disabled_tests --gtest_filter=*Figures*
TEST(AdvisedCareer, DISABLED_Figures) {
    testing::TempFolder folder;
    const GameFolder game(folder.path(), folder.path());
    for (const int difficulty : {0, 1}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            const testing::AdvisedCareer c = testing::playAdvised(difficulty, seed, game);
            std::cout << difficultyName(difficulty) << " seed " << seed << ": " << c.car
                      << ", first win at race " << c.firstWin << ", first season " << c.seasonWins
                      << " wins (" << c.seasonJumpWins << " by jump starts) in " << c.seasonRaces
                      << " races\n";
            for (const std::string& line : c.log)
                std::cout << "    " << line << '\n';
        }
    }
}

}  // namespace
}  // namespace vimmari
