/*
 * Converts between numbers and the text of the game's files: the readers check the text by hand
 * before std::from_chars parses it, and the writers give fixed-point text that those readers take
 * back.
 */
#include "base/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/text_file.h"

namespace vimmari {

namespace {

constexpr double kLargest = 1e15;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> readDecimal(std::string_view text) {
    const std::string_view t = trimmed(text);
    // Checked by hand first: from_chars alone would take "1e5", "inf", "nan" and a trailing
    // remainder.
    std::string plain;
    plain.reserve(t.size());
    std::size_t i = 0;
    // std::from_chars refuses a leading "+", so the sign goes into the copy only when it is "-".
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        if (t[i] == '-') {
            plain.push_back('-');
        }
        ++i;
    }
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) {
        plain.push_back(t[i++]);
        ++digits;
    }
    // A decimal comma is copied as ".", so "-3,5" reaches from_chars as "-3.5".
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        plain.push_back('.');
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            plain.push_back(t[i++]);
            ++digits;
        }
    }
    // Text with no digit at all ("", "-", ".") or with anything left over, such as the "x" of
    // "12x", is refused.
    if (digits == 0 || i != t.size()) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value) ||
        std::fabs(value) > kLargest) {
        return std::nullopt;
    }
    return value == 0 ? 0.0 : value;  // "-0" reads as 0
}

std::optional<std::int32_t> readWhole(std::string_view text) {
    const std::string_view t = trimmed(text);
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i == t.size()) {
        return std::nullopt;
    }
    for (std::size_t j = i; j < t.size(); ++j) {
        if (!isDigit(t[j])) {
            return std::nullopt;
        }
    }
    // Parsed without its sign into 64 bits, so "-2147483648" fits before it is negated, and
    // "3000000000" reads and is then refused by the range check.
    std::int64_t value = 0;
    const std::string_view digits = t.substr(i);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    if (t[0] == '-') {
        value = -value;
    }
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::string plainNumber(double value) {
    if (value == 0 || !std::isfinite(value)) {
        value = 0;  // no "-0", and never a text that cannot be read back
    }
    // Fixed notation, never an exponent: the readers take plain decimals only.
    std::array<char, 1100> buffer{};
    // The buffer holds the fixed text of any finite double, hundreds of digits at either end of
    // the range; a failed conversion still gives "0".
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed);
    if (ec != std::errc{}) {
        return "0";
    }
    return std::string(buffer.data(), end);
}

std::string numberLine(double value) {
    const std::string text = plainNumber(value);
    // The text is never empty and never "-0", so only a negative number loses the leading blank.
    return (text.front() == '-' ? "" : " ") + text + " ";
}

}  // namespace vimmari
