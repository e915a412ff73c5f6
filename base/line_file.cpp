/*
 * Turns a record into lines and back. LineWriter and LineReader have methods of the same names:
 * the writer appends a line for each value, and the reader takes the next line, checks it against
 * the given bounds and records a fault when it does not fit. Once a fault is recorded, next()
 * gives nothing, so the reads after it leave their values alone and the caller can check failed()
 * once at the end. describeLineError turns the recorded error into a message for the player.
 */
#include "base/line_file.h"

#include <algorithm>

#include "base/latin1.h"
#include "base/number_text.h"
#include "base/text_file.h"

namespace vimmari {

namespace {

constexpr std::size_t kShownValue = 40;

std::string inQuotes(const std::string& value) {
    return "\"" + value + "\"";
}

bool allDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Builds one message per fault, naming the line; the final return covers a fault value outside the
// enumeration.
std::string describeLineError(const LineError& e) {
    const std::string n = std::to_string(e.line);
    switch (e.fault) {
        case LineFault::missing:
            return "tiedosto loppuu ennen riviä " + n;
        case LineFault::notNumber:
            return "rivillä " + n + " pitäisi olla luku, mutta siinä on " + inQuotes(e.value);
        case LineFault::outOfRange:
            return "rivin " + n + " luku " + inQuotes(e.value) + " ei kelpaa";
        case LineFault::notFlag:
            return "rivillä " + n + " pitäisi olla True tai False, mutta siinä on " +
                   inQuotes(e.value);
        case LineFault::unknownCar:
            return "rivin " + n + " autoa numero " + e.value + " ei ole";
        case LineFault::unknownSticker:
            return "rivin " + n + " tarraa numero " + e.value + " ei ole";
        case LineFault::badCount:
            return "rivin " + n + " listan pituus " + e.value + " ei kelpaa";
        case LineFault::badText:
            return "rivin " + n + " teksti " + inQuotes(e.value) + " ei kelpaa";
        case LineFault::notText:
            return "rivillä " + n + " on merkkejä, jotka eivät ole tekstiä";
    }
    return "rivi " + n + " ei kelpaa";
}

// ---- writing

std::string LineWriter::number(double v) const {
    // The padded style goes through numberLine, any other style through plainNumber.
    return style_ == NumberStyle::padded ? numberLine(v) : plainNumber(v);
}

// The bounds matter only when reading; the writer does not check them.
void LineWriter::whole(const std::int32_t& v, std::int32_t, std::int32_t) {
    lines.push_back(number(v));
}

void LineWriter::decimal(const double& v, double, double) {
    lines.push_back(number(v));
}

void LineWriter::bit(const bool& v) {
    lines.push_back(number(v ? 1 : 0));
}

void LineWriter::flag(const bool& v) {
    lines.emplace_back(v ? "True" : "False");
}

void LineWriter::tag(const bool& v) {
    lines.emplace_back(v ? "1" : "0");
}

void LineWriter::text(const std::string& v, std::size_t) {
    lines.push_back(v);
}

void LineWriter::wholeText(const std::int32_t& v, std::int32_t, std::int32_t) {
    lines.push_back(std::to_string(v));
}

void LineWriter::decimalText(const double& v, double, double) {
    lines.push_back(plainNumber(v));
}

void LineWriter::numericText(const std::string& v, double, double) {
    lines.push_back(v);
}

// Zero is written as an empty line, which optionalWhole reads back as zero.
void LineWriter::optionalWhole(const std::int32_t& v, const NumberCheck&, LineFault) {
    lines.push_back(v == 0 ? std::string() : number(v));
}

void LineWriter::optionalWholeText(const std::int32_t& v, const NumberCheck&, LineFault) {
    lines.push_back(v == 0 ? std::string() : std::to_string(v));
}

void LineWriter::oneOf(const std::string& v, std::span<const std::string_view>) {
    lines.push_back(v);
}

void LineWriter::digits(const std::string& v, std::size_t) {
    lines.push_back(v);
}

// A list is written as its count line followed by one line per item, the layout LineReader::list
// reads.
void LineWriter::list(const std::vector<std::string>& items) {
    lines.push_back(number(static_cast<double>(items.size())));
    lines.insert(lines.end(), items.begin(), items.end());
}

// ---- reading

std::optional<std::string> LineReader::next() {
    if (failed()) {
        return std::nullopt;
    }
    if (line_ >= lines_.size()) {
        ++line_;
        fail(LineFault::missing, {});
        return std::nullopt;
    }
    return lines_[line_++];
}

// A line of 0 stands for line_, which after next() is the 1-based number of the line just read.
void LineReader::fail(LineFault fault, std::string value, std::size_t line) {
    // Long values are cut to 40 characters plus "...". The round trip through Latin-1 turns
    // control characters, characters Latin-1 lacks and any UTF-8 character split by the cut into
    // '?'.
    if (value.size() > kShownValue) {
        value = value.substr(0, kShownValue) + "...";
    }
    // A message shows the value: nothing that is not text goes into it.
    value = fromLatin1(toLatin1(value));
    error_ = LineError{line == 0 ? line_ : line, fault, std::move(value)};
}

bool LineReader::number(const std::string& line, double& v, double low, double high) {
    const auto d = readDecimal(line);
    if (!d) {
        fail(LineFault::notNumber, line);
        return false;
    }
    // Both bounds are inclusive.
    if (*d < low || *d > high) {
        fail(LineFault::outOfRange, line);
        return false;
    }
    v = *d;
    return true;
}

void LineReader::whole(std::int32_t& v, std::int32_t low, std::int32_t high) {
    const auto line = next();
    if (!line) {
        return;
    }
    const auto n = readWhole(*line);
    // A line that readWhole refuses but readDecimal accepts, such as "2.5", gives outOfRange; a
    // line such as "abc" gives notNumber.
    if (!n) {
        // A number all the same (a fraction, or beyond 32 bits) is one the line cannot hold.
        fail(readDecimal(*line) ? LineFault::outOfRange : LineFault::notNumber, *line);
    } else if (*n < low || *n > high) {
        fail(LineFault::outOfRange, *line);
    } else {
        v = *n;
    }
}

void LineReader::decimal(double& v, double low, double high) {
    if (const auto line = next()) {
        number(*line, v, low, high);
    }
}

void LineReader::bit(bool& v) {
    std::int32_t n = 0;
    whole(n, 0, 1);
    if (!failed()) {
        // v changes only on success: "1" sets true, "0" sets false, and "2" fails as out of range.
        v = n == 1;
    }
}

void LineReader::flag(bool& v) {
    const auto line = next();
    if (!line) {
        return;
    }
    // Case and surrounding spaces are ignored, so " TRUE " reads as true; LineWriter::flag writes
    // "True" and "False".
    std::string t(trimmed(*line));
    std::transform(t.begin(), t.end(), t.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (t == "true") {
        v = true;
    } else if (t == "false") {
        v = false;
    } else {
        fail(LineFault::notFlag, *line);
    }
}

void LineReader::tag(bool& v) {
    if (const auto line = next()) {
        // Never records a fault: anything but "1" after trimming reads as false.
        v = trimmed(*line) == "1";
    }
}

void LineReader::text(std::string& v, std::size_t maxChars) {
    const auto line = next();
    if (!line) {
        return;
    }
    // The limit counts Latin-1 characters, one per UTF-8 character, so "ää" counts as 2 rather
    // than 4 bytes.
    if (toLatin1(*line).size() > maxChars) {
        fail(LineFault::badText, *line);
        return;
    }
    v = *line;
}

void LineReader::numericText(std::string& v, double low, double high) {
    const auto line = next();
    double ignored = 0;
    // The line must parse as a number within the bounds, but the trimmed text itself is kept
    // rather than the parsed number.
    if (line && number(*line, ignored, low, high)) {
        v = std::string(trimmed(*line));
    }
}

void LineReader::optionalWhole(std::int32_t& v, const NumberCheck& valid, LineFault fault) {
    const auto line = next();
    if (!line) {
        return;
    }
    // A blank or all-space line means zero, matching what LineWriter writes for zero.
    if (trimmed(*line).empty()) {
        v = 0;
        return;
    }
    const auto n = readWhole(*line);
    if (!n) {
        fail(LineFault::notNumber, *line);
    } else if (valid && !valid(*n)) {
        fail(fault, std::to_string(*n));
    } else {
        v = *n;
    }
}

void LineReader::oneOf(std::string& v, std::span<const std::string_view> allowed) {
    const auto line = next();
    if (!line) {
        return;
    }
    // The match is exact, with no trimming and no case folding.
    if (std::find(allowed.begin(), allowed.end(), *line) == allowed.end()) {
        fail(LineFault::badText, *line);
        return;
    }
    v = *line;
}

void LineReader::digits(std::string& v, std::size_t maxDigits) {
    const auto line = next();
    if (!line) {
        return;
    }
    // The line is not trimmed, so a space or a sign fails, as do an empty line and a line longer
    // than maxDigits.
    if (line->empty() || line->size() > maxDigits || !allDigits(*line)) {
        fail(LineFault::badText, *line);
        return;
    }
    v = *line;
}

void LineReader::list(std::vector<std::string>& items) {
    std::int32_t count = 0;
    // The 1-based number the count line has once whole() has read it, passed to fail() so that a
    // bad count names that line.
    const std::size_t countLine = line_ + 1;
    whole(count);
    if (failed()) {
        return;
    }
    if (count < 0 || count > kMaxListItems) {
        fail(LineFault::badCount, std::to_string(count), countLine);
        return;
    }
    // A count larger than the lines left is a file cut short, found at its end.
    items.clear();
    // The reservation is capped at the lines left, so a large count in a short file reserves no
    // more than the file could supply.
    items.reserve(static_cast<std::size_t>(std::min<std::int64_t>(
        count, static_cast<std::int64_t>(lines_.size() - std::min(line_, lines_.size())))));
    // Each item is read by text(); a fault stops the loop and leaves items holding the ones read
    // before it.
    for (std::int32_t i = 0; i < count && !failed(); ++i) {
        std::string item;
        text(item);
        if (!failed()) {
            items.push_back(std::move(item));
        }
    }
}

}  // namespace vimmari
