#pragma once

// A small composition toolkit. A song is written on one long score (rows of sixteenth notes by
// channels) with helpers that speak in bars, chords, rhythms and melodies; the score is then cut
// into tracker patterns, and repeated patterns are stored once.
//
// Rhythm strings have one character per row and repeat over the bars they are given. Spaces are
// ignored, so bars can be grouped for reading: "K...K...K...K...".

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/make_assets/xm_module.h"

namespace make_assets::music {

inline constexpr int kRowsPerBar = 16;

// The tracker note number of a pitch such as "C4", "F#3" or "Bb2" (C-4 is middle C).
int noteNumber(std::string_view name);

struct Chord {
    int root = 0;                // pitch class, C = 0
    std::vector<int> intervals;  // semitones above the root, ascending, starting with 0
};

// Chord symbols: "C", "Am", "G7", "Dm7", "Fmaj7", "Esus4", "Bdim", "E5" (power chord), "C6", "Am9".
Chord chordFromSymbol(std::string_view symbol);

// Chords over time. "Am:4 F:4 C:2 G:2" gives each chord a length in beats (4 when left out); the
// progression repeats when asked for a row past its end.
class Harmony {
public:
    explicit Harmony(std::string_view progression);
    const Chord& at(int row) const;
    bool changesAt(int row) const;  // a new chord begins on this row
    int rows() const { return total_; }

private:
    std::vector<Chord> chords_;
    std::vector<int> starts_;
    int total_ = 0;
};

// Where an instrument plays: its channel, its instrument number and its full volume (0..64).
struct Voice {
    int channel;
    int instrument;
    int volume = 64;
};

class Score {
public:
    Score(int channels, int bars);

    int rows() const { return rows_; }
    int channels() const { return channels_; }

    void play(int row, int channel, int note, int instrument, int volume);
    void release(int row, int channel);
    void effect(int row, int channel, std::uint8_t effect, std::uint8_t param);
    // Key-off on every channel at `row`, so that the song can end and start again without a click.
    void releaseAll(int row);

    // Cuts the score into patterns of `rowsPerPattern` rows and orders them.
    void toPatterns(int rowsPerPattern, xm::Module& module) const;

private:
    xm::Cell& at(int row, int channel);

    int channels_;
    int rows_;
    std::vector<xm::Cell> cells_;
};

// Drums: each character of the rhythm names a hit; '.' is a rest.
struct Hit {
    int channel;
    int instrument;
    int note;
    int volume;
};
using Kit = std::map<char, Hit>;
void drums(Score& score, const Kit& kit, int fromBar, int bars, std::string_view rhythm,
           double gain = 1.0);

// A bass line over the harmony: 'R' root, 'r' a softer root, '3', '5', '7' chord tones, 'O' the
// octave, '^' a semitone below the next chord's root, '-' key-off, '.' hold.
void bassLine(Score& score, Voice voice, const Harmony& harmony, int fromBar, int bars,
              std::string_view rhythm, int octave, double gain = 1.0);

// Arpeggio: digits pick chord tones counted upwards from the root in `octave`; '-' key-off.
void arpeggio(Score& score, Voice voice, const Harmony& harmony, int fromBar, int bars,
              std::string_view rhythm, int octave, double gain = 1.0);

// Block chords on consecutive channels starting at voice.channel, voiced near `centre` and led
// smoothly from chord to chord. 'X' strikes, 'x' strikes softer, '-' releases, '.' holds, except
// that a chord change on a held row strikes the new chord.
void chordStabs(Score& score, Voice voice, int voices, const Harmony& harmony, int fromBar,
                int bars, std::string_view rhythm, int centre, double gain = 1.0);

// A chord rhythm that strikes once and then holds through `bars` bars, following the changes.
std::string held(int bars);

// A melody written as notes with lengths in rows: "E5:4 D5:2 C5:2 r:4 A4:8". A note without a
// length keeps the previous one. Suffixes: '!' short and detached, '~' vibrato on a long note,
// '>' accent. 'r' rests (releasing the note before). Returns the row after the last note.
int melody(Score& score, Voice voice, int fromRow, std::string_view notes, double gain = 1.0,
           int transpose = 0);

// A melody that must fill exactly `bars` bars; throws when its lengths do not add up, which
// catches a miscounted phrase at generation time.
void phrase(Score& score, Voice voice, int fromBar, int bars, std::string_view notes,
            double gain = 1.0, int transpose = 0);

// Assembles the module from the score and the band. `mix` (at most 1) turns every instrument
// down, to bring a dense arrangement to the loudness of the others.
xm::Module assemble(const std::string& name, int tempo, int speed, const Score& score,
                    std::vector<xm::Instrument> instruments, double mix = 1.0,
                    int rowsPerPattern = 64);

// Collects a song's instruments and hands out their numbers.
class Band {
public:
    int add(xm::Instrument instrument) {  // 1-based, as the pattern cells count them
        instruments_.push_back(std::move(instrument));
        return static_cast<int>(instruments_.size());
    }
    std::vector<xm::Instrument> take() { return std::move(instruments_); }

private:
    std::vector<xm::Instrument> instruments_;
};

// The usual drum kit on four channels from `first`: kick, snare and clap, hats, crash and toms.
// Hits: 'K' kick, 'k' soft kick, 'S' snare, 's' ghost snare, 'P' clap, 'H' accented hat, 'h' hat,
// 'O' open hat, 'C' crash, 'T' high tom, 't' low tom. A hard kit swaps in the tight metal kick.
Kit addDrumKit(Band& band, int first, bool hard = false);

}  // namespace make_assets::music
