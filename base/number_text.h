#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vimmari {

// Numbers as the game's files hold them: decimal, with "." written and "." or "," read.

// A decimal number with blanks around it allowed: an optional sign, digits, and an optional
// fraction after "." or ",". No exponent, no "nan" or "inf", nothing else on the line, and at
// most 1e15 in size. Nothing when the text is anything else.
std::optional<double> readDecimal(std::string_view text);

// A whole number of the 32-bit range, with blanks around it allowed; nothing for a fraction,
// for any other text, or outside the range.
std::optional<std::int32_t> readWhole(std::string_view text);

// The number in the shortest decimal text that reads back to the same value: "12", "-3", "9.5".
std::string plainNumber(double value);

// A number line of the saved game: a blank before a number that is not negative, the number,
// and one blank after it (" 12 ", "-3 ", " 9.5 ").
std::string numberLine(double value);

}  // namespace vimmari
