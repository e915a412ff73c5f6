/*
 * Reads, checks, writes and edits the hall-of-fame table and computes a finished career's score
 * terms. The file path runs readTopTenFile → parseTopTenBytes (unscramble) → parseTopTenLines
 * (check), and writeTopTenFile → topTenBytes → topTenLines. A damaged file is moved aside, or,
 * when it cannot be moved, marked with keepDamagedFile so that later writes refuse to overwrite
 * it. The score helpers keep every score within ±kMaxScore, and topTenRank and insertIntoTopTen
 * are used together to place a new score.
 */
#include "persistence/top_ten.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "base/latin1.h"
#include "base/line_file.h"
#include "base/rounding.h"
#include "base/sound_effects.h"
#include "persistence/scrambled_text.h"

namespace vimmari {

namespace {

// The characters of a UTF-8 text.
std::size_t characterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "ä" is C3 A4 and
        // counts as one.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A score line: empty, or a whole number within the table's range, written plainly.
std::optional<LineFault> scoreFault(std::string_view line) {
    if (line.empty()) {
        return std::nullopt;
    }
    const std::string_view digits = line.front() == '-' ? line.substr(1) : line;
    // At most ten digits always fit in int64, so from_chars below cannot overflow; "-" alone and
    // "+5" are notNumber, and "1000000001" is outOfRange.
    if (digits.empty() || digits.size() > 10 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return LineFault::notNumber;
    }
    std::int64_t value = 0;
    std::from_chars(line.data(), line.data() + line.size(), value);
    if (value < -kMaxScore || value > kMaxScore) {
        return LineFault::outOfRange;
    }
    return std::nullopt;
}

std::string inQuotes(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

std::string readFailure(ReadStatus status) {
    switch (status) {
        case ReadStatus::notRegular:
            return "se ei ole tavallinen tiedosto";
        case ReadStatus::tooLarge:
            return "tiedosto on aivan liian suuri ollakseen Vimmarin kunniataulukko";
        case ReadStatus::missing:
        // Missing files are handled before this is reached; these cases share the general message.
        case ReadStatus::unreadable:
        case ReadStatus::ok:
            break;
    }
    return "tiedostoa ei voitu lukea";
}

// Moves the damaged file out of the table's way, to the first free name of "<name>.vioittunut",
// "<name>.vioittunut2", ... Gives the name it took, or nothing when it could not be moved.
std::optional<std::string> setAside(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    for (int n = 1; n <= 99; ++n) {
        const std::string aside = name + ".vioittunut" + (n == 1 ? "" : std::to_string(n));
        const auto target = path.parent_path() / aside;
        std::error_code ec;
        // Any entry of the name, a dangling link too, is left alone.
        if (std::filesystem::symlink_status(target, ec).type() !=
            std::filesystem::file_type::not_found) {
            continue;
        }
        std::filesystem::rename(path, target, ec);
        // A failed rename gives up at once rather than trying the next name.
        if (ec) {
            return std::nullopt;
        }
        return aside;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> topTenLines(const TopTenRows& rows) {
    std::vector<std::string> lines;
    // Ten names first, then ten scores, as the file holds them.
    lines.reserve(kTopTenLineCount);
    for (const TopTenRow& row : rows) {
        lines.push_back(row.name);
    }
    for (const TopTenRow& row : rows) {
        lines.push_back(row.score);
    }
    return lines;
}

TopTenRead parseTopTenLines(const std::vector<std::string>& lines) {
    const auto fault = [](std::size_t line, LineFault f, std::string value) {
        return TopTenRead{std::nullopt, describeLineError(LineError{line, f, std::move(value)})};
    };
    if (lines.size() < static_cast<std::size_t>(kTopTenLineCount)) {
        return fault(lines.size() + 1, LineFault::missing, {});
    }
    if (lines.size() > static_cast<std::size_t>(kTopTenLineCount)) {
        return {std::nullopt,
                "tiedostossa on enemmän kuin " + std::to_string(kTopTenLineCount) + " riviä"};
    }
    TopTenRows rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& name = lines[i];
        if (characterCount(name) > kMarkedTeamNameMaxLength) {
            return fault(i + 1, LineFault::badText, name);
        }
        const std::string& score = lines[i + rows.size()];
        if (const auto f = scoreFault(score)) {
            return fault(i + rows.size() + 1, *f, score);
        }
        rows[i] = TopTenRow{name, score};
    }
    return {rows, {}};
}

std::string topTenBytes(const TopTenRows& rows) {
    return scrambledFile(topTenLines(rows));
}

TopTenRead parseTopTenBytes(std::string_view bytes) {
    std::size_t badLine = 0;
    // One line past twenty is unscrambled so that parseTopTenLines still sees an overlong file and
    // reports it as too long.
    const auto lines = unscrambledLines(bytes, badLine, kTopTenLineCount + 1);
    if (!lines) {
        return {std::nullopt, describeLineError(LineError{badLine, LineFault::notText, {}})};
    }
    return parseTopTenLines(*lines);
}

void readTopTenFile(TopTen& table, const GameFolder& folder, Dialogs& dialogs) {
    const auto path = folder.game(kTopTenFile);
    const FileBytes file = readFileBytes(path, kMaxTopTenBytes);
    // A missing file is the first start: default rows, no message.
    if (file.status == ReadStatus::missing) {
        table.rows = defaultTopTenRows();
        return;
    }
    std::string problem;
    if (file.ok()) {
        TopTenRead read = parseTopTenBytes(file.bytes);
        if (read.rows) {
            table.rows = *read.rows;
            return;
        }
        problem = "tiedosto on vioittunut, " + read.problem;
    } else {
        problem = readFailure(file.status);
    }
    const std::string name = path.filename().string();
    std::string text = "Kunniataulukkoa " + inQuotes(name) + " ei voitu lukea: " + problem + ". ";
    if (const auto aside = setAside(path)) {
        text += "Tiedosto on siirretty talteen nimellä " + inQuotes(*aside) +
                ", ja kunniataulukko alkaa alusta.";
    } else {
        // The file could not be moved, so this flag makes writeTopTenFile refuse to write, leaving
        // the damaged file untouched.
        table.keepDamagedFile = true;
        text += "Kunniataulukko alkaa alusta, eikä sitä tallenneta vanhan tiedoston päälle.";
    }
    // Both failure branches start from the defaults.
    table.rows = defaultTopTenRows();
    dialogs.message(text);
}

bool writeTopTenFile(const TopTen& table, const GameFolder& folder, Dialogs& dialogs,
                     const AtomicWriteOptions& options) {
    const auto path = folder.game(kTopTenFile);
    const std::string name = inQuotes(path.filename().string());
    if (table.keepDamagedFile) {
        dialogs.message("Kunniataulukkoa ei tallennettu, jotta vioittunut tiedosto " + name +
                        " säilyy sellaisenaan.");
        return false;
    }
    // An empty path fails just as a failed write does, with the same message.
    if (path.empty() || !writeFileAtomically(path, topTenBytes(table.rows), options)) {
        dialogs.message("Kunniataulukkoa ei voitu tallentaa tiedostoon " + name + ".");
        return false;
    }
    return true;
}

void showTopTen(TopTen& table, const GameFolder& folder, Dialogs& dialogs) {
    // The current-career line is reset before reading, so a table opened on its own shows no
    // player row.
    table.pisteesi = "0";
    table.nimesi.clear();
    readTopTenFile(table, folder, dialogs);
}

void closeTopTen(const GameState& state, const GameFolder& folder, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // Writing reports its own failure, so its result is not needed here.
    writeTopTenFile(state.topTen, folder, dialogs);
}

bool clearTopTen(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::ClassChoice);
    if (dialogs.ask(kClearTopTenQuestion, kClearTopTenTitle) != Answer::Yes) {
        return false;
    }
    // Only the rows in memory are emptied; the file changes when the table is next written.
    state.topTen.rows.fill(TopTenRow{});
    return true;
}

std::int32_t horsePowerBonus(std::int32_t horsePower) {
    // Rounds to the nearest whole number: 123 horsepower gives 24.6, which rounds to 25.
    return decimalRoundEven(0.2 * horsePower);
}

std::int32_t moneyBonus(std::int32_t money) {
    struct Step {
        std::int32_t above;
        std::int32_t bonus;
    };
    static constexpr Step kSteps[] = {{5000, 1},   {10000, 3},    {100000, 7},
                                      {500000, 8}, {1000000, 10}, {2000000, 20}};
    std::int32_t bonus = 0;
    for (const Step& step : kSteps) {
        // The steps add up and each is strictly above its threshold: 150000 mk gives 1 + 3 + 7 =
        // 11, and exactly 5000 mk gives 0.
        if (money > step.above) {
            bonus += step.bonus;
        }
    }
    return bonus;
}

std::int32_t addToScore(std::int32_t score, std::int64_t term) {
    // The sum is taken in 64 bits so that it cannot overflow before clamping: 999999990 + 20 gives
    // 1000000000.
    const std::int64_t sum = static_cast<std::int64_t>(score) + term;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, -kMaxScore, kMaxScore));
}

std::int64_t rowScore(const TopTenRow& row) {
    std::int64_t value = 0;
    // from_chars leaves value at 0 when it parses nothing, so an empty score counts as 0.
    std::from_chars(row.score.data(), row.score.data() + row.score.size(), value);
    return value;
}

int topTenRank(const TopTenRows& rows, std::int32_t score) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Strictly below, so ties go under: with 500, 300, 200, a score of 300 takes place 3.
        // Empty rows count as 0, so a positive score beats them and a score of 0 does not.
        if (rowScore(rows[i]) < score) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void insertIntoTopTen(TopTenRows& rows, int rank, const std::string& name, std::int32_t score) {
    // Rank 0, which topTenRank gives when the score places nowhere, changes nothing.
    if (rank < 1 || rank > kTopTenRowCount) {
        return;
    }
    const auto at = static_cast<std::size_t>(rank - 1);
    // Shifting from the bottom up copies each row before it is overwritten; row 10's old contents
    // are lost.
    for (std::size_t i = rows.size() - 1; i > at; --i) {
        rows[i] = rows[i - 1];
    }
    rows[at] = TopTenRow{name, std::to_string(score)};
}

}  // namespace vimmari
