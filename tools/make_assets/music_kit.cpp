/*
 * Implements the toolkit's parsing and storage. Pitch names and chord symbols become tracker note
 * numbers and interval lists, and a Harmony lays a progression over a repeating cycle of rows. A
 * Score keeps one flat grid of cells, row by row with the channels side by side, which play,
 * release, effect and releaseAll write into. assemble checks the channel count and the mix, scales
 * the instruments' sample data, and has toPatterns cut the score into patterns, storing a repeated
 * pattern once. Bad names, ranges and counts throw runtime_error.
 */
#include "tools/make_assets/music_kit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace make_assets::music {
namespace {

// Semitones above C of a note letter with its sharps and flats, not folded into one octave, and
// how many characters it took.
int letterPitch(std::string_view name, std::size_t& used) {
    // Indexed by the letter's offset from 'A', with C as 0.
    static const int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw std::runtime_error("bad pitch name: " + std::string(name));
    }
    // Any number of '#' and 'b' follow, without folding: "Bb" gives 11 - 1 = 10 with used = 2, and
    // "Cb" gives -1.
    int pitch = kNatural[name[0] - 'A'];
    used = 1;
    while (used < name.size() && (name[used] == '#' || name[used] == 'b')) {
        pitch += name[used] == '#' ? 1 : -1;
        ++used;
    }
    return pitch;
}

}  // namespace

int noteNumber(std::string_view name) {
    std::size_t used = 0;
    const int pitch = letterPitch(name, used);
    // Exactly one octave digit must follow the letter and its accidentals.
    if (used + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[used]))) {
        throw std::runtime_error("bad pitch name: " + std::string(name));
    }
    // "C4" gives 4 × 12 + 0 + 1 = 49, and "B7" gives 84 + 11 + 1 = 96; "Cb0" comes to 0 and throws
    // below.
    const int n = (name[used] - '0') * 12 + pitch + 1;
    if (n < 1 || n > 96)
        throw std::runtime_error("pitch out of range: " + std::string(name));
    return n;
}

Chord chordFromSymbol(std::string_view symbol) {
    static const std::vector<std::pair<std::string_view, std::vector<int>>> kQualities = {
        {"maj7", {0, 4, 7, 11}},   {"m7b5", {0, 3, 6, 10}},
        {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},
        {"dim", {0, 3, 6}},        {"add9", {0, 4, 7, 14}},
        {"m9", {0, 3, 7, 10, 14}}, {"m7", {0, 3, 7, 10}},
        {"m6", {0, 3, 7, 9}},      {"m", {0, 3, 7}},
        {"9", {0, 4, 7, 10, 14}},  {"7", {0, 4, 7, 10}},
        {"6", {0, 4, 7, 9}},       {"5", {0, 7}},
        {"", {0, 4, 7}},
    };
    std::size_t used = 0;
    Chord c;
    // Folded into 0..11: "Cb" gives (-1 + 12) % 12 = 11 and "B#" gives 0.
    c.root = (letterPitch(symbol, used) + 12) % 12;
    // After the root and accidentals, the rest must match a quality exactly: "Ebmaj7" leaves
    // "maj7", and a bare letter leaves "", the major triad.
    const std::string_view quality = symbol.substr(used);
    for (const auto& [name, intervals] : kQualities) {
        if (quality == name) {
            c.intervals = intervals;
            return c;
        }
    }
    throw std::runtime_error("unknown chord: " + std::string(symbol));
}

// Tokens are split on spaces; "Am:4 F:4 C:2 G:2" gives starts 0, 16, 32 and 40 with a total of 48
// rows. A length that is not a number makes std::stoi throw.
Harmony::Harmony(std::string_view progression) {
    std::size_t i = 0;
    while (i < progression.size()) {
        if (progression[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = progression.find(' ', i);
        if (end == std::string_view::npos)
            end = progression.size();
        std::string_view token = progression.substr(i, end - i);
        int beats = 4;
        if (const auto colon = token.find(':'); colon != std::string_view::npos) {
            beats = std::stoi(std::string(token.substr(colon + 1)));
            token = token.substr(0, colon);
        }
        chords_.push_back(chordFromSymbol(token));
        starts_.push_back(total_);
        // Four rows per beat, since a row is a sixteenth note.
        total_ += beats * 4;
        i = end;
    }
    if (chords_.empty())
        throw std::runtime_error("empty progression");
}

const Chord& Harmony::at(int row) const {
    // Folds any row, even a negative one, into the cycle: with a total of 48, row -1 becomes 47,
    // the G of the example.
    const int r = ((row % total_) + total_) % total_;
    // The first start past r is one after the chord in force; starts_ begins at 0, so the index
    // never drops below zero.
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), r);
    return chords_[static_cast<std::size_t>(it - starts_.begin() - 1)];
}

bool Harmony::changesAt(int row) const {
    const int r = ((row % total_) + total_) % total_;
    // True only on a chord's first row, in every cycle: with starts 0, 16, 32, 40 that includes
    // rows 16 and 64.
    return std::binary_search(starts_.begin(), starts_.end(), r);
}

// Row-major, so 10 channels by 40 bars is 6400 cells, all empty to begin with.
Score::Score(int channels, int bars)
    : channels_(channels),
      rows_(bars * kRowsPerBar),
      cells_(static_cast<std::size_t>(rows_ * channels)) {}

xm::Cell& Score::at(int row, int channel) {
    if (row < 0 || row >= rows_ || channel < 0 || channel >= channels_) {
        throw std::runtime_error("score position out of range");
    }
    return cells_[static_cast<std::size_t>(row * channels_ + channel)];
}

// In the XM volume column, 0x10 to 0x50 set volumes 0 to 64, so the clamp keeps the value out of
// the other column commands; a volume of 80 is written as 0x50.
void Score::play(int row, int channel, int note, int instrument, int volume) {
    if (note < 1 || note > 96)
        throw std::runtime_error("note out of range");
    xm::Cell& c = at(row, channel);
    c.note = static_cast<std::uint8_t>(note);
    c.instrument = static_cast<std::uint8_t>(instrument);
    c.volume = static_cast<std::uint8_t>(0x10 + std::clamp(volume, 0, 64));
}

void Score::release(int row, int channel) {
    // A release past the end is the end itself.
    if (row >= rows_)
        return;
    xm::Cell& c = at(row, channel);
    // A key-off is written only into a cell with no note, so a note that starts on this row is
    // kept.
    if (c.note == 0)
        c.note = xm::kKeyOff;
}

void Score::effect(int row, int channel, std::uint8_t effect, std::uint8_t param) {
    xm::Cell& c = at(row, channel);
    // Replaces any effect already in the cell.
    c.effect = effect;
    c.param = param;
}

void Score::releaseAll(int row) {
    for (int ch = 0; ch < channels_; ++ch) {
        xm::Cell& c = at(row, ch);
        // The whole cell is cleared, effects included, so control effects such as a swing on this
        // row and the rows after are removed too.
        c = xm::Cell{};
        c.note = xm::kKeyOff;
        // Nothing may start after the final release.
        for (int r = row + 1; r < rows_; ++r)
            at(r, ch) = xm::Cell{};
    }
}

void Score::toPatterns(int rowsPerPattern, xm::Module& module) const {
    // 640 rows make ten 64-row patterns and 704 rows eleven; a row count that does not divide
    // gives a shorter last pattern.
    for (int start = 0; start < rows_; start += rowsPerPattern) {
        xm::Pattern p;
        p.rows = std::min(rowsPerPattern, rows_ - start);
        p.channels = channels_;
        // A pattern's cells are one contiguous slice because the grid is row-major.
        p.cells.assign(cells_.begin() + start * channels_,
                       cells_.begin() + (start + p.rows) * channels_);
        // A pattern equal cell for cell to an earlier one is not stored again; its index just goes
        // into the order.
        const auto same = std::find(module.patterns.begin(), module.patterns.end(), p);
        if (same != module.patterns.end()) {
            module.order.push_back(static_cast<std::uint8_t>(same - module.patterns.begin()));
        } else {
            module.order.push_back(static_cast<std::uint8_t>(module.patterns.size()));
            module.patterns.push_back(std::move(p));
        }
    }
}

xm::Module assemble(const std::string& name, int tempo, int speed, const Score& score,
                    std::vector<xm::Instrument> instruments, double mix, int rowsPerPattern) {
    // Checked before anything else, so an odd channel count fails with the song's name.
    if (score.channels() % 2) {
        throw std::runtime_error(name + ": the format wants an even number of channels");
    }
    xm::Module m;
    m.name = name;
    m.channels = score.channels();
    m.tempo = tempo;
    m.speed = speed;
    m.instruments = std::move(instruments);
    if (mix <= 0 || mix > 1)
        throw std::runtime_error(name + ": the mix can only turn down");
    // The notes set their own volumes, so the level is scaled into the sample data itself.
    for (xm::Instrument& in : m.instruments) {
        for (std::int16_t& v : in.sample.data) {
            // With a mix of 0.8 a sample of 1000 becomes 800; lround rounds halves away from zero,
            // and a mix of 1 leaves the data unchanged.
            v = static_cast<std::int16_t>(std::lround(v * mix));
        }
    }
    score.toPatterns(rowsPerPattern, m);
    return m;
}

}  // namespace make_assets::music
