// The helpers that turn rhythms, chords and melodies into notes on the score.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/make_assets/music_kit.h"
#include "tools/make_assets/xm_instruments.h"

namespace make_assets::music {
namespace {

// Spaces only group steps for reading; every caller indexes the result modulo its length, which is
// why an empty or all-space pattern is rejected here rather than reaching a division by zero.
std::string withoutSpaces(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c != ' ')
            s.push_back(c);
    }
    if (s.empty())
        throw std::runtime_error("empty rhythm");
    return s;
}

// Rounds to nearest, then clamps to 0 to 64: volume 56 at gain 0.6 is 33.6, giving 34.
int scaled(int volume, double gain) {
    return std::clamp(static_cast<int>(std::lround(volume * gain)), 0, 64);
}

// Pitch class 0 of octave 0 is note 1, so octave 2 with root 2 gives 2 * 12 + 2 + 1 = 27.
int rootNote(const Chord& chord, int octave) {
    return octave * 12 + chord.root + 1;
}

// A perfect fifth wins when present, else the third listed interval, else 7; intervals {0, 3, 6}
// give 6.
int fifthOf(const Chord& chord) {
    const auto& iv = chord.intervals;
    return std::find(iv.begin(), iv.end(), 7) != iv.end() ? 7 : (iv.size() > 2 ? iv[2] : 7);
}

// A semitone below the root of the chord that follows the one sounding at `rel`.
int approachNote(const Harmony& harmony, int rel, int octave) {
    // k stops at the first later row with a chord change, or at harmony.rows() if none comes.
    int k = 1;
    while (k < harmony.rows() && !harmony.changesAt(rel + k))
        ++k;
    return rootNote(harmony.at(rel + k), octave) - 1;
}

// The chord's tones in the order a small section would keep them: root, third, seventh, ninth,
// then the fifth.
std::vector<int> voicingOrder(const Chord& chord) {
    std::vector<int> order;
    const auto& iv = chord.intervals;
    // Appends only intervals the chord has, so the lists below set priority and unnamed ones such
    // as 8 never sound; {0, 4, 7, 10} becomes {0, 4, 10, 7}.
    auto take = [&](int interval) {
        if (std::find(iv.begin(), iv.end(), interval) != iv.end())
            order.push_back(interval);
    };
    take(0);
    for (int third : {3, 4, 2, 5})
        take(third);
    for (int seventh : {10, 11, 9})
        take(seventh);
    take(14);  // a ninth colours the chord more than the fifth does
    for (int fifth : {7, 6})
        take(fifth);
    return order;
}

// Each voice takes the next tone in voicingOrder, wrapping past its end and then lifting an
// octave, inside the window centre - 6 to centre + 5. With centre 55, root 2 and intervals {0, 4,
// 7}, pitch classes 2, 6 and 9 land on 51, 55 and 58; a fourth voice adds 63.
std::vector<int> voicing(const Chord& chord, int voices, int centre) {
    const auto order = voicingOrder(chord);
    std::vector<int> notes;
    for (int i = 0; i < voices; ++i) {
        const int pc = (chord.root + order[static_cast<std::size_t>(i) % order.size()]) % 12;
        // The note of this pitch class nearest the centre, an octave up for doubled tones.
        int n = centre - 6 + ((pc - (centre - 6 - 1)) % 12 + 12) % 12;
        if (i >= static_cast<int>(order.size()))
            n += 12;
        notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

}  // namespace

// Reads the pattern cyclically from fromBar's first row; a letter missing from the kit throws
// rather than being skipped.
void drums(Score& score, const Kit& kit, int fromBar, int bars, std::string_view rhythm,
           double gain) {
    const std::string steps = withoutSpaces(rhythm);
    const int start = fromBar * kRowsPerBar;
    for (int rel = 0; rel < bars * kRowsPerBar; ++rel) {
        const char c = steps[static_cast<std::size_t>(rel) % steps.size()];
        if (c == '.')
            continue;
        const auto hit = kit.find(c);
        if (hit == kit.end())
            throw std::runtime_error(std::string("no drum for ") + c);
        const Hit& h = hit->second;
        score.play(start + rel, h.channel, h.note, h.instrument, scaled(h.volume, gain));
    }
}

// Harmony is read at the row offset within the span, so the progression starts from its first
// chord at fromBar, whatever bar that is.
void bassLine(Score& score, Voice voice, const Harmony& harmony, int fromBar, int bars,
              std::string_view rhythm, int octave, double gain) {
    const std::string steps = withoutSpaces(rhythm);
    const int start = fromBar * kRowsPerBar;
    for (int rel = 0; rel < bars * kRowsPerBar; ++rel) {
        const char c = steps[static_cast<std::size_t>(rel) % steps.size()];
        const Chord& chord = harmony.at(rel);
        const int root = rootNote(chord, octave);
        int note = 0;
        double level = 1.0;
        switch (c) {
            case '.':
                continue;
            case '-':
                score.release(start + rel, voice.channel);
                continue;
            case 'R':
                note = root;
                break;
            case 'r':
                note = root;
                // Volume 58 at gain 0.9 gives 58 * 0.54 = 31.32, so 31.
                level = 0.6;
                break;
            case 'O':
                note = root + 12;
                break;
            case '3':
                note = root + chord.intervals.at(1);
                break;
            case '5':
                note = root + fifthOf(chord);
                break;
            case '7':
                // With three or fewer intervals this falls back to 10 semitones above the root.
                note = root + (chord.intervals.size() > 3 ? chord.intervals[3] : 10);
                break;
            case '^':
                note = approachNote(harmony, rel, octave);
                break;
            default:
                throw std::runtime_error(std::string("bad bass step ") + c);
        }
        score.play(start + rel, voice.channel, note, voice.instrument,
                   scaled(voice.volume, gain * level));
    }
}

// Digits wrap into higher octaves: with three intervals, '3' is the root an octave up and '5' the
// third interval an octave up.
void arpeggio(Score& score, Voice voice, const Harmony& harmony, int fromBar, int bars,
              std::string_view rhythm, int octave, double gain) {
    const std::string steps = withoutSpaces(rhythm);
    const int start = fromBar * kRowsPerBar;
    for (int rel = 0; rel < bars * kRowsPerBar; ++rel) {
        const char c = steps[static_cast<std::size_t>(rel) % steps.size()];
        if (c == '.')
            continue;
        if (c == '-') {
            score.release(start + rel, voice.channel);
            continue;
        }
        if (c < '0' || c > '9')
            throw std::runtime_error(std::string("bad arpeggio step ") + c);
        const Chord& chord = harmony.at(rel);
        const auto n = chord.intervals.size();
        const auto k = static_cast<std::size_t>(c - '0');
        const int note = rootNote(chord, octave) + chord.intervals[k % n] + 12 * int(k / n);
        score.play(start + rel, voice.channel, note, voice.instrument, scaled(voice.volume, gain));
    }
}

// 'X' strikes at full level, 'x' at 0.7, and '-' releases every voice; '.' re-strikes with the new
// chord only while one sounds and the harmony changes on that row, so a held() pattern follows the
// progression from one 'X'.
void chordStabs(Score& score, Voice voice, int voices, const Harmony& harmony, int fromBar,
                int bars, std::string_view rhythm, int centre, double gain) {
    const std::string steps = withoutSpaces(rhythm);
    const int start = fromBar * kRowsPerBar;
    // False at the start of each call, so a chord change before the first strike or after a '-'
    // stays silent.
    bool sounding = false;
    for (int rel = 0; rel < bars * kRowsPerBar; ++rel) {
        const char c = steps[static_cast<std::size_t>(rel) % steps.size()];
        const bool strike =
            c == 'X' || c == 'x' || (c == '.' && sounding && harmony.changesAt(rel));
        if (c == '-') {
            for (int v = 0; v < voices; ++v)
                score.release(start + rel, voice.channel + v);
            sounding = false;
        } else if (strike) {
            const auto notes = voicing(harmony.at(rel), voices, centre);
            const int volume = scaled(voice.volume, gain * (c == 'x' ? 0.7 : 1.0));
            for (int v = 0; v < voices; ++v) {
                score.play(start + rel, voice.channel + v, notes[static_cast<std::size_t>(v)],
                           voice.instrument, volume);
            }
            sounding = true;
        } else if (c != '.') {
            throw std::runtime_error(std::string("bad chord step ") + c);
        }
    }
}

// A length set by ':n' sticks for later tokens and restarts at 4 on each call; "r" releases, and
// anything else is a note name shifted by transpose. Returns the row after the last token.
int melody(Score& score, Voice voice, int fromRow, std::string_view notes, double gain,
           int transpose) {
    int row = fromRow;
    int length = 4;
    std::size_t i = 0;
    while (i < notes.size()) {
        if (notes[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = notes.find(' ', i);
        if (end == std::string_view::npos)
            end = notes.size();
        std::string token(notes.substr(i, end - i));
        i = end;
        bool staccato = false, vibrato = false, accent = false;
        // Flags come off the end in any order before the colon is found, so "A5:8>" and "E2:1!"
        // both parse.
        while (!token.empty() && std::string_view("!~>").find(token.back()) != std::string::npos) {
            staccato |= token.back() == '!';
            vibrato |= token.back() == '~';
            accent |= token.back() == '>';
            token.pop_back();
        }
        if (const auto colon = token.find(':'); colon != std::string::npos) {
            length = std::stoi(token.substr(colon + 1));
            token.resize(colon);
        }
        if (token == "r") {
            score.release(row, voice.channel);
        } else {
            const int note = noteNumber(token) + transpose;
            score.play(row, voice.channel, note, voice.instrument,
                       scaled(voice.volume, gain * (accent ? 1.0 : 0.85)));
            if (staccato)
                score.release(row + std::max(1, length / 2), voice.channel);
            if (vibrato) {
                // Runs from three rows in to the token's end, bounded by the score, so "E5:12~"
                // gets rows 3 to 11.
                for (int r = row + 3; r < row + length && r < score.rows(); ++r) {
                    score.effect(r, voice.channel, xm::kFxVibrato, 0x43);
                }
            }
        }
        row += length;
    }
    return row;
}

// Exactly as long as the span, so it never wraps and chordStabs strikes once, then only on chord
// changes.
std::string held(int bars) {
    return "X" + std::string(static_cast<std::size_t>(bars * kRowsPerBar - 1), '.');
}

void phrase(Score& score, Voice voice, int fromBar, int bars, std::string_view notes, double gain,
            int transpose) {
    const int end = melody(score, voice, fromBar * kRowsPerBar, notes, gain, transpose);
    // Token lengths must add to exactly bars * kRowsPerBar; a miscounted melody throws with its
    // text in the message instead of shifting later notes.
    if (end != (fromBar + bars) * kRowsPerBar) {
        throw std::runtime_error("phrase at bar " + std::to_string(fromBar) + " lasts " +
                                 std::to_string(end - fromBar * kRowsPerBar) + " rows, not " +
                                 std::to_string(bars * kRowsPerBar) + ": " + std::string(notes));
    }
}

// Kicks go on channel first, snare and clap on first + 1, hats on first + 2, crash and toms on
// first + 3; upper- and lower-case pairs share an instrument and differ in volume, while 'T' and
// 't' tune the tom five semitones above and two below C4.
Kit addDrumKit(Band& band, int first, bool hard) {
    const int kickId = band.add(hard ? xm::hardKick() : xm::kick());
    const int snareId = band.add(xm::snare());
    const int clapId = band.add(xm::clap());
    const int hatId = band.add(xm::closedHat());
    const int openId = band.add(xm::openHat());
    const int crashId = band.add(xm::crash());
    const int tomId = band.add(xm::tom());
    const int c4 = noteNumber("C4");
    return Kit{
        {'K', {first, kickId, c4, 64}},        {'k', {first, kickId, c4, 40}},
        {'S', {first + 1, snareId, c4, 60}},   {'s', {first + 1, snareId, c4, 22}},
        {'P', {first + 1, clapId, c4, 58}},    {'H', {first + 2, hatId, c4, 52}},
        {'h', {first + 2, hatId, c4, 32}},     {'O', {first + 2, openId, c4, 44}},
        {'C', {first + 3, crashId, c4, 56}},   {'T', {first + 3, tomId, c4 + 5, 56}},
        {'t', {first + 3, tomId, c4 - 2, 56}},
    };
}

}  // namespace make_assets::music
