/*
 * Tests the line scrambling: each byte moves up by kScrambleOffset, and codes that would pass 255
 * wrap to 14 and up. Every printable Latin-1 character must come back unchanged and never scramble
 * into CR, LF or NUL. Unscrambling refuses bytes that scrambling never produces. A whole file of
 * UTF-8 lines survives scrambledFile followed by unscrambledLines, and badLine reports the 1-based
 * number of a refused line, or 0 when none is refused.
 */
#include "persistence/scrambled_text.h"

#include <gtest/gtest.h>

#include "base/latin1.h"

namespace vimmari {
namespace {

// Holds codes 0x20–0x7E and 0xA0–0xFF, skipping DEL and 0x7F–0x9F: 95 + 96 = 191 characters.
std::string everyTextCharacter() {
    std::string all;
    for (int c = 0x20; c <= 0xff; ++c) {
        if (c < 0x7f || c >= 0xa0) {
            all.push_back(static_cast<char>(c));
        }
    }
    return all;
}

TEST(ScrambledText, ShiftsEachCharacterByTheOffset) {
    EXPECT_EQ(kScrambleOffset, 11);
    EXPECT_EQ(scrambleLine("A"), "L");
    EXPECT_EQ(scrambleLine(" 0 "), "+;+");
    // The codes that would pass 255 go round to 14 and up.
    EXPECT_EQ(scrambleLine("\xF5"), "\x0E");
    EXPECT_EQ(scrambleLine("\xFF"), "\x18");
    EXPECT_EQ(scrambleLine("\xF4"), "\xFF");
}

TEST(ScrambledText, EveryTextCharacterComesBackAndNoneBreaksALine) {
    const std::string all = everyTextCharacter();
    const std::string scrambled = scrambleLine(all);
    for (const char c : scrambled) {
        EXPECT_NE(c, '\n');
        EXPECT_NE(c, '\r');
        EXPECT_NE(c, '\0');
    }
    EXPECT_EQ(unscrambleLine(scrambled), all);
}

TEST(ScrambledText, RefusesBytesThatScramblingNeverMakes) {
    // Scrambled output covers 0x2B–0x89, 0xAB–0xFF and the wrapped 0x0E–0x18, so 0x0D and 0x19 sit
    // just outside the wrapped run and 0x2A sits just below 0x2B.
    for (const char* bad : {"\x01", "\x0D", "\x19", "\x2A", "ok\x05"}) {
        EXPECT_FALSE(unscrambleLine(bad).has_value()) << static_cast<int>(bad[0]);
    }
    std::size_t badLine = 0;
    // The second line unscrambles to a control character (code 11 + 1 - 11 = 1 is never made;
    // 0x8A - 11 = 0x7F is DEL).
    EXPECT_FALSE(unscrambledLines(scrambleLine("hyvä") + "\r\n\x8A\r\n", badLine).has_value());
    // Lines are counted from 1, so the second line of the file reports 2.
    EXPECT_EQ(badLine, 2u);
}

TEST(ScrambledText, AFileOfUtf8LinesComesBackAsItWas) {
    const std::vector<std::string> lines = {"Äkäslompolo", "", " 12 ", "15´-Aluvanteet"};
    std::size_t badLine = 0;
    // Includes an empty line and non-ASCII letters, which must survive the trip through the file.
    const auto back = unscrambledLines(scrambledFile(lines), badLine);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, lines);
    EXPECT_EQ(badLine, 0u);
}

}  // namespace
}  // namespace vimmari
