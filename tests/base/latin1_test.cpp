/*
 * Checks the conversion between UTF-8 text and single-byte Latin-1, the test that tells printable
 * Latin-1 text from control bytes, and the Finnish ordering used to sort file names.
 */
#include "base/latin1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vimmari {
namespace {

TEST(Latin1, TheFinnishLettersAreOneByteEachAndComeBack) {
    const std::string name = "Äijä Öljynen Åland ´";
    const std::string latin1 = toLatin1(name);
    // Each letter outside ASCII and the lone accent become exactly one byte, and converting back
    // must give the very same UTF-8 text.
    EXPECT_EQ(latin1, "\xC4ij\xE4 \xD6ljynen \xC5land \xB4");
    EXPECT_TRUE(isLatin1Text(latin1));
    EXPECT_EQ(fromLatin1(latin1), name);
}

TEST(Latin1, WhatLatin1LacksBecomesAQuestionMark) {
    EXPECT_EQ(toLatin1("5 €"), "5 ?");
    EXPECT_EQ(toLatin1("auto 🚗"), "auto ?");
    // Tab and a low control byte are replaced too, so toLatin1 keeps only printable characters,
    // not every code point below 256.
    EXPECT_EQ(toLatin1("a\tb\x01"), "a?b?");
    EXPECT_EQ(toLatin1("rikki \xC3"), "rikki ?");  // a sequence cut short
    EXPECT_EQ(toLatin1("\x80x"), "?x");            // a stray continuation byte
    EXPECT_EQ(toLatin1("\xC2\x85"), "?");          // a control character of the upper half
}

TEST(Latin1, ControlCharactersAreNotText) {
    EXPECT_FALSE(isLatin1Text("a\rb"));
    // The explicit length keeps the zero byte inside the string; the bare literal would end at it.
    EXPECT_FALSE(isLatin1Text(std::string("a\0b", 3)));
    EXPECT_FALSE(isLatin1Text("\x7f"));
    EXPECT_FALSE(isLatin1Text("\x85"));
    EXPECT_TRUE(isLatin1Text("\xA0\xFF"));
}

TEST(FinnishOrder, PutsÅÄÖAfterZAndIgnoresLetterCase) {
    std::vector<std::string> names = {"Öljy.sav", "zeta.sav", "Äkäs.sav", "alfa.sav",
                                      "Åke.sav",  "Beta.sav", "äijä.sav"};
    // finnishLess compares upper and lower case alike, so "Beta" falls between "alfa" and "zeta"
    // and the three Finnish letters follow z.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return finnishLess(a, b); });
    EXPECT_EQ(names, (std::vector<std::string>{"alfa.sav", "Beta.sav", "zeta.sav", "Åke.sav",
                                               "äijä.sav", "Äkäs.sav", "Öljy.sav"}));
}

}  // namespace
}  // namespace vimmari
