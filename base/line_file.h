#pragma once

// The one-value-a-line files of the game (saved games, garage files). A file's layout is written
// once, as a function template over the value record, and run with a LineWriter to make the lines
// or with a LineReader to read them back: the two cannot disagree on the order. The reader checks
// every line and stops at the first that is missing or wrong, naming it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vimmari {

// Why a file's lines were refused.
enum class LineFault {
    missing,     // the file ends before the line
    notNumber,   // a number line holds something else
    outOfRange,  // a number outside what the line can hold
    notFlag,     // a flag line that is neither True nor False
    unknownCar,  // a car number that names no car
    unknownSticker,
    badCount,  // a list count that is negative or absurd
    badText,   // a text too long, or not one of the values the line can hold
    notText,   // bytes that are not text
};

struct LineError {
    std::size_t line = 0;  // 1-based
    LineFault fault = LineFault::missing;
    std::string value;  // the offending text, shortened for a message
};

// What is wrong, for a message: "rivillä 12 pitäisi olla luku, mutta siinä on "x"".
std::string describeLineError(const LineError& error);

// A text line longer than this is not one the game writes.
inline constexpr std::size_t kMaxLineText = 255;
// No list of the game comes near this many items.
inline constexpr std::int32_t kMaxListItems = 5000;

// The largest decimal the reader takes (as readDecimal).
inline constexpr double kLargestDecimal = 1e15;

// How number lines are written: the saved game pads them with blanks (" 12 "), the garage file
// writes them plain ("12").
enum class NumberStyle { padded, plain };

using NumberCheck = std::function<bool(std::int32_t)>;

class LineWriter {
public:
    explicit LineWriter(NumberStyle style) : style_(style) {}

    std::vector<std::string> lines;

    void whole(const std::int32_t& v, std::int32_t = 0, std::int32_t = 0);
    void decimal(const double& v, double = 0, double = 0);
    void bit(const bool& v);   // 0 or 1
    void flag(const bool& v);  // True or False
    void tag(const bool& v);   // "1" or "0"
    void text(const std::string& v, std::size_t = 0);
    void wholeText(const std::int32_t& v, std::int32_t = 0, std::int32_t = 0);  // never padded
    void decimalText(const double& v, double = 0, double = 0);
    void numericText(const std::string& v, double = 0, double = 0);
    void optionalWhole(const std::int32_t& v, const NumberCheck& = {}, LineFault = {});  // 0 = ""
    void optionalWholeText(const std::int32_t& v, const NumberCheck& = {}, LineFault = {});
    void oneOf(const std::string& v, std::span<const std::string_view> = {});
    void digits(const std::string& v, std::size_t = 0);
    void list(const std::vector<std::string>& items);

private:
    std::string number(double v) const;
    NumberStyle style_;
};

class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}

    bool failed() const { return error_.has_value(); }
    const LineError& error() const { return *error_; }
    std::size_t linesRead() const { return line_; }

    void whole(std::int32_t& v, std::int32_t low = INT32_MIN, std::int32_t high = INT32_MAX);
    void decimal(double& v, double low = -kLargestDecimal, double high = kLargestDecimal);
    void bit(bool& v);
    void flag(bool& v);
    // Won when the text is "1"; any other text is not won.
    void tag(bool& v);
    void text(std::string& v, std::size_t maxChars = kMaxLineText);
    void wholeText(std::int32_t& v, std::int32_t low = INT32_MIN, std::int32_t high = INT32_MAX) {
        whole(v, low, high);
    }
    void decimalText(double& v, double low = -kLargestDecimal, double high = kLargestDecimal) {
        decimal(v, low, high);
    }
    // Text that must read as a number within the bounds; kept as its text.
    void numericText(std::string& v, double low = -kLargestDecimal, double high = kLargestDecimal);
    // An empty line is 0; otherwise a whole number that passes the check.
    void optionalWhole(std::int32_t& v, const NumberCheck& valid, LineFault fault);
    void optionalWholeText(std::int32_t& v, const NumberCheck& valid, LineFault fault) {
        optionalWhole(v, valid, fault);
    }
    void oneOf(std::string& v, std::span<const std::string_view> allowed);
    // One to maxDigits decimal digits, kept as text ("4", "0").
    void digits(std::string& v, std::size_t maxDigits);
    // A count line, then that many text lines.
    void list(std::vector<std::string>& items);

private:
    std::optional<std::string> next();
    bool number(const std::string& line, double& v, double low, double high);
    void fail(LineFault fault, std::string value, std::size_t line = 0);

    const std::vector<std::string>& lines_;
    std::size_t line_ = 0;
    std::optional<LineError> error_;
};

}  // namespace vimmari
