/*
 * Checks reading and printing numbers as text: readDecimal takes only plain decimal notation,
 * readWhole only integers that fit in 32 bits, numberLine and plainNumber print without an
 * exponent, and wholeNumber floors any text to an int with zero as its fallback. Parameterised
 * suites pair each input text with the expected result.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/rounding.h"

namespace vimmari {
namespace {

struct DecimalCase {
    const char* text;
    // An empty optional marks text the reader must refuse.
    std::optional<double> value;
};

class ReadDecimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ReadDecimal, TakesPlainDecimalsOnly) {
    EXPECT_EQ(readDecimal(GetParam().text), GetParam().value) << GetParam().text;
}

// Spaces around the number, a comma as separator, a leading sign and a point with digits on only
// one side are accepted; exponents, nan, inf, hex, trailing letters, inner spaces, a lone point or
// sign, and the sixteen nines are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDecimal,
    ::testing::Values(DecimalCase{" 10 ", 10.0}, DecimalCase{"-3 ", -3.0},
                      DecimalCase{" 9.5 ", 9.5}, DecimalCase{"9,5", 9.5}, DecimalCase{".5", 0.5},
                      DecimalCase{"+7", 7.0}, DecimalCase{"-0", 0.0}, DecimalCase{"12.", 12.0},
                      DecimalCase{"1e15", std::nullopt}, DecimalCase{"nan", std::nullopt},
                      DecimalCase{"inf", std::nullopt}, DecimalCase{"-inf", std::nullopt},
                      DecimalCase{"1e20", std::nullopt}, DecimalCase{"0x10", std::nullopt},
                      DecimalCase{"12abc", std::nullopt}, DecimalCase{"1 2", std::nullopt},
                      DecimalCase{"", std::nullopt}, DecimalCase{"  ", std::nullopt},
                      DecimalCase{".", std::nullopt}, DecimalCase{"-", std::nullopt},
                      DecimalCase{"9999999999999999", std::nullopt},
                      DecimalCase{"True", std::nullopt}));

struct WholeCase {
    const char* text;
    std::optional<std::int32_t> value;
};

class ReadWhole : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ReadWhole, TakesWholeNumbersOfTheRange) {
    EXPECT_EQ(readWhole(GetParam().text), GetParam().value) << GetParam().text;
}

// Both bounds of int32 are accepted with spaces around them; one past either bound, a fraction, an
// exponent or an inner space gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadWhole,
    ::testing::Values(WholeCase{" 4000 ", 4000}, WholeCase{"-500 ", -500}, WholeCase{"0", 0},
                      WholeCase{" 2147483647 ", INT32_MAX}, WholeCase{"-2147483648", INT32_MIN},
                      WholeCase{"2147483648", std::nullopt}, WholeCase{"-2147483649", std::nullopt},
                      WholeCase{"99999999999999999999999", std::nullopt},
                      WholeCase{"4000.5", std::nullopt}, WholeCase{"1e3", std::nullopt},
                      WholeCase{"nan", std::nullopt}, WholeCase{"", std::nullopt},
                      WholeCase{"-", std::nullopt}, WholeCase{"4 0", std::nullopt}));

TEST(NumberLine, PadsANumberThatIsNotNegative) {
    // A number that is not negative gets a space where the minus sign would stand, every line ends
    // in a space, and -0.0 prints as 0.
    EXPECT_EQ(numberLine(4000), " 4000 ");
    EXPECT_EQ(numberLine(0), " 0 ");
    EXPECT_EQ(numberLine(-0.0), " 0 ");
    EXPECT_EQ(numberLine(-12), "-12 ");
    EXPECT_EQ(numberLine(9.5), " 9.5 ");
    EXPECT_EQ(numberLine(1e6), " 1000000 ");  // never an exponent
    EXPECT_EQ(plainNumber(3.4 + 2), "5.4");
    // plainNumber prints as many digits as it takes for readDecimal to give back the very same
    // double, as the next line checks.
    EXPECT_EQ(plainNumber(0.1 + 0.2), "0.30000000000000004");  // exactly what reads back
    EXPECT_EQ(*readDecimal(plainNumber(0.1 + 0.2)), 0.1 + 0.2);
}

struct WholeNumberCase {
    const char* text;
    int value;
};

class WholeNumber : public ::testing::TestWithParam<WholeNumberCase> {};

TEST_P(WholeNumber, FloorsNumbersAndGivesZeroForAnythingElse) {
    EXPECT_EQ(wholeNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// The result is the floor, so -2.5 gives -3. Non-numbers, infinities and floors outside int give
// 0: -2147483648.5 floors to one below INT_MIN, and 1e400 lies beyond any double.
INSTANTIATE_TEST_SUITE_P(Texts, WholeNumber,
                         ::testing::Values(WholeNumberCase{"250", 250}, WholeNumberCase{"2.9", 2},
                                           WholeNumberCase{"-2.5", -3}, WholeNumberCase{"abc", 0},
                                           WholeNumberCase{"nan", 0}, WholeNumberCase{"-nan", 0},
                                           WholeNumberCase{"inf", 0}, WholeNumberCase{"-inf", 0},
                                           WholeNumberCase{"1e20", 0}, WholeNumberCase{"-1e20", 0},
                                           WholeNumberCase{"2147483647", INT_MAX},
                                           WholeNumberCase{"2147483648", 0},
                                           WholeNumberCase{"-2147483648.5", 0},
                                           WholeNumberCase{"-2147483648", INT_MIN},
                                           WholeNumberCase{"1e400", 0}));

}  // namespace
}  // namespace vimmari
