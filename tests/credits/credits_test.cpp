/*
 * Checks the credits' timer model tick by tick. During the opening, each 5 ms tick grows the
 * window by 200 twips and moves it up by 100, keeping its middle at 4500, until the height passes
 * 8500 and the window maximizes. After that, each 3000 ms tick shows one more line with its
 * shadow, fourteen in all, and the fifteenth tick ends the credits. A stop during the opening ends
 * them at once with no line shown.
 */
#include "credits/credits.h"

#include <gtest/gtest.h>

#include <string>

namespace vimmari::credits {
namespace {

// The lines as the credits show them; 8, 10 and 14 are the game's own and checked apart.
const char* const kLineTable[14] = {
    "Lopputekstit....",
    "Kiitokset kaikille vimmaripelin pelaajille",
    "Vimmarissa auttaneille sekä",
    "kaikille palautetta kirjoittaneille.",
    "Lisäksi vielä kiitokset kaikille sivustoilla kävijöille",
    "Ilman kävijöitä ei olisi vimmariakaan.",
    "Joten muistakaa pelata myös muita pelejä",
    nullptr,
    "Kaikki uusimmat versiot näistä peleistä osoitteessa :",
    nullptr,
    "Muistakaa että vimmarin mukana tulee Tietoja.htm paketti",
    "Joka sisältää ohjekirjan vimmaripelistä.",
    "Hyviä pelihetkiä jatkossakin",
    nullptr,
};

TEST(CreditsTest, TheWindowOpensFromTheMiddleIn43TicksOf5Ms) {
    Credits c;
    EXPECT_EQ(c.top(), 4500);
    EXPECT_EQ(c.height(), 0);
    EXPECT_EQ(c.interval(), 5);
    // 42 ticks reach 8400 twips, still under the 8500 threshold.
    for (int tick = 1; tick <= 42; ++tick) {
        c.tick();
        EXPECT_FALSE(c.maximized()) << tick;
        EXPECT_EQ(c.height(), 200 * tick) << tick;
        EXPECT_EQ(c.top(), 4500 - 100 * tick) << tick;
        EXPECT_EQ(c.interval(), 5) << tick;
        EXPECT_EQ(c.lineCount(), 0) << tick;
        EXPECT_TRUE(c.line().empty()) << tick;
    }
    // 8600 twips is above 8500: the window is full screen and the first line comes with it.
    c.tick();
    EXPECT_TRUE(c.maximized());
    EXPECT_EQ(c.height(), 8600);
    EXPECT_EQ(c.top(), 200);
    EXPECT_EQ(c.interval(), 3000);
    EXPECT_EQ(c.lineCount(), 1);
    EXPECT_EQ(c.line(), "Lopputekstit....");
}

TEST(CreditsTest, FourteenLinesWithTheirShadowThenTheEnd) {
    Credits c;
    for (int tick = 1; tick <= 42; ++tick) {
        c.tick();
    }
    for (int k = 1; k <= 14; ++k) {
        c.tick();
        ASSERT_FALSE(c.ended()) << k;
        EXPECT_EQ(c.lineCount(), k);
        EXPECT_EQ(c.interval(), 3000);
        // The shadow always carries the same text as the line.
        EXPECT_EQ(c.shadow(), c.line()) << k;
        EXPECT_EQ(c.height(), 8600) << "the window stops growing";
        // Rows left null in the table are only checked to be non-empty.
        if (kLineTable[k - 1] != nullptr) {
            EXPECT_EQ(c.line(), kLineTable[k - 1]) << k;
        } else {
            EXPECT_FALSE(c.line().empty()) << k;
        }
    }
    c.tick();
    EXPECT_TRUE(c.ended());
    // The count reaches 15 on the tick that ends the credits.
    EXPECT_EQ(c.lineCount(), 15);
}

TEST(CreditsTest, TheLineForTheNewestVersionsPointsToTheProjectsOwnRepository) {
    // Index 9 is the tenth line, one of the rows the table leaves null. It must contain the word
    // koodivarasto and none of the listed web address fragments.
    const std::string line(kLines[9]);
    EXPECT_NE(line.find("koodivarasto"), std::string::npos);
    for (const char* site : {"http", "www", ".com", ".fi", ".net", ".org"}) {
        EXPECT_EQ(line.find(site), std::string::npos) << site;
    }
}

TEST(CreditsTest, AKeyWhileTheWindowOpensEndsItBeforeAnyLine) {
    Credits c;
    for (int tick = 1; tick <= 20; ++tick) {
        c.tick();
    }
    c.stop();
    EXPECT_TRUE(c.ended());
    // Ticks after the stop change nothing: no line appears, and the height stays at the 4000
    // reached by 20 ticks of 200.
    c.tick();
    c.tick();
    EXPECT_EQ(c.lineCount(), 0);
    EXPECT_TRUE(c.line().empty());
    EXPECT_EQ(c.height(), 4000);
}

}  // namespace
}  // namespace vimmari::credits
