// The club pieces: two driving four-on-the-floor techno tracks and the short punchy loop.

#include "tools/make_assets/music_kit.h"
#include "tools/make_assets/music_songs.h"
#include "tools/make_assets/xm_instruments.h"

namespace make_assets::music {

xm::Module tekno1() {
    Band band;
    const Kit kit = addDrumKit(band, 0);
    // Kit channels are 0 to 3; the three pad voices take 6 to 8, so the lead sits on 9.
    const Voice bass{4, band.add(xm::synthBass()), 60};
    const Voice arp{5, band.add(xm::pluck()), 46};
    const Voice pad{6, band.add(xm::pad()), 50};
    const Voice lead{9, band.add(xm::lead()), 54};
    const Harmony verse("Am:8 F:4 G:4");
    const Harmony bridge("Dm:4 F:4 C:4 E7:4");
    const int padCentre = noteNumber("E4");
    // Channels 0 to 9 and bars 0 to 43 are used below.
    Score s(10, 44);

    // Intro: the kick alone, then hats and the rolling bass.
    drums(s, kit, 0, 24, "K...K...K...K...");
    drums(s, kit, 2, 2, "..h...h...h...h.");
    drums(s, kit, 4, 4, "..H...h...H..hh.");
    // The bass reads verse from its first chord at bar 4 and plays through bar 23.
    bassLine(s, bass, verse, 4, 20, "..R..RR...R..R5.", 2);
    // A: clap, arpeggio and pad.
    drums(s, kit, 8, 16, "....P.......P...");
    drums(s, kit, 8, 8, "hhHhhhHhhhHhhhHh");
    drums(s, kit, 8, 1, "C");
    // With three intervals, '3' is the root an octave up and '4' and '5' the next tones an octave
    // up, so the line climbs over the octave and back.
    arpeggio(s, arp, verse, 8, 16, "0234320234543202", 4);
    // held(16) strikes once and follows each verse chord change for the 16 bars.
    chordStabs(s, pad, 3, verse, 8, 16, held(16), padCentre, 0.8);
    // B: the melody over open hats.
    drums(s, kit, 16, 8, "h.O.h.O.h.O.h.Oh");
    drums(s, kit, 16, 1, "C");
    phrase(s, lead, 16, 4,
           "A5:3 C6:3 E6:2 D6:2 C6:2 A5:4  G5:2 A5:2 C6:4 A5:8~  F5:4 A5:4 C6:4 D6:2 C6:2"
           "  B5:4 G5:4 D6:4 B5:4");
    phrase(s, lead, 20, 4,
           "A5:3 C6:3 E6:2 G6:2 E6:2 D6:4  C6:2 D6:2 E6:4 A5:8~  F5:2 A5:2 C6:2 F6:2 E6:4 C6:4"
           "  D6:4 B5:4 G5:8~");
    // Break: the pad and arpeggio alone over the bridge chords, the melody in long notes.
    chordStabs(s, pad, 3, bridge, 24, 8, held(8), padCentre);
    arpeggio(s, arp, bridge, 24, 4, "0234320234543202", 4, 0.7);
    // Notes of 16, 16, 16 and 12 rows plus a 4-row rest fill the four bars; each '~' adds vibrato
    // from the note's fourth row.
    phrase(s, lead, 24, 4, "F5:16~ A5:16~ G5:16~ G#5:12~ r:4", 0.7);
    // Build: kick and a snare roll that tightens into the drop.
    bassLine(s, bass, bridge, 28, 4, "R.R.R.R.R.R.R.R.", 2, 0.8);
    arpeggio(s, arp, bridge, 28, 4, "0234320234543202", 4, 0.85);
    drums(s, kit, 28, 4, "K...K...K...K...");
    // The roll thickens from a hit every 8 rows to every 4, then every 2 and finally every row,
    // with gain rising from 0.5 to 0.9.
    drums(s, kit, 28, 2, "S.......S.......", 0.5);
    drums(s, kit, 30, 1, "S...S...S...S...", 0.7);
    drums(s, kit, 31, 1, "S.S.S.S.SSSSSSSS", 0.9);
    // A again, with everything and the melody's second ending.
    drums(s, kit, 32, 8, "K...K...K...K...");
    drums(s, kit, 32, 8, "....P.......P...");
    drums(s, kit, 32, 8, "hhOhhhOhhhOhhhOH");
    drums(s, kit, 32, 1, "C");
    drums(s, kit, 36, 1, "C");
    // Twelve bars carry the bass through the outro to bar 43.
    bassLine(s, bass, verse, 32, 12, "..R..RR...R..R5.", 2);
    arpeggio(s, arp, verse, 32, 8, "0234320234543202", 4);
    chordStabs(s, pad, 3, verse, 32, 8, held(8), padCentre, 0.8);
    phrase(s, lead, 32, 4,
           "A5:3 C6:3 E6:2 D6:2 C6:2 A5:4  G5:2 A5:2 C6:4 A5:8~  F5:4 A5:4 C6:4 D6:2 C6:2"
           "  B5:4 G5:4 D6:4 B5:4");
    phrase(s, lead, 36, 4,
           "E6:3 D6:3 C6:2 D6:2 E6:2 A6:4  G6:2 E6:2 C6:4 A5:8~  F6:4 E6:4 C6:4 A5:4"
           "  B5:4 C6:4 D6:4 E6:4");
    // Outro: back to the bare groove the song opens with; the pad lets go.
    for (int v = 0; v < 3; ++v)
        s.release(40 * kRowsPerBar, pad.channel + v);
    drums(s, kit, 40, 4, "K...K...K...K...");
    drums(s, kit, 40, 2, "..H...h...H..hh.");
    drums(s, kit, 42, 2, "..h...h...h...h.");
    // Row 12 of bar 43, inside the bare groove.
    s.releaseAll(43 * kRowsPerBar + 12);
    return assemble("tekno1", 135, 6, s, band.take());
}

xm::Module tekno2() {
    Band band;
    const Kit kit = addDrumKit(band, 0);
    const Voice bass{4, band.add(xm::synthBass()), 58};
    const Voice arp{5, band.add(xm::bell()), 40};
    const Voice stab{6, band.add(xm::pluck()), 44};
    const Voice lead{9, band.add(xm::lead()), 50};
    const Harmony main("Fm:4 Db:4 Ab:4 Eb:4");
    const Harmony bridge("Bbm:4 Fm:4 Db:4 C:4");
    const int stabCentre = noteNumber("G4");
    // Stripped of spaces this is 16 steps; '7' takes the chord's fourth interval, or 10 semitones
    // on chords of three or fewer.
    const char* acid = "R.RO R.R5 R.RO .R7.";
    // Channels 0 to 9 and bars 0 to 47 are used below.
    Score s(10, 48);

    drums(s, kit, 0, 24, "K...K...K...K...");
    drums(s, kit, 0, 8, "hhHhhhHhhhHhhhHh", 0.8);
    bassLine(s, bass, main, 4, 20, acid, 2);
    drums(s, kit, 8, 16, "....P.......P..P");
    drums(s, kit, 8, 1, "C");
    // Quiet 'x' stabs on steps 2, 6 and 10 and a full 'X' on step 14 of each cycle.
    chordStabs(s, stab, 3, main, 8, 16, "..x...x...x...X.", stabCentre);
    drums(s, kit, 8, 16, "h.Oh h.Oh h.Oh h.OH");
    // Digits above 2 wrap upward: on a three-interval chord '5' is the third interval an octave up
    // and '6' the root two octaves up.
    arpeggio(s, arp, main, 16, 8, "0123 4321 0123 4565", 5, 0.8);
    drums(s, kit, 16, 1, "C");
    phrase(s, lead, 16, 4,
           "C6:2 r:2 C6:2 Ab5:2 F5:4 G5:2 Ab5:2  F5:4 Eb5:4 F5:8~"
           "  C6:2 r:2 C6:2 Eb6:2 Db6:4 C6:2 Ab5:2  G5:4 Bb5:4 Eb5:8~");
    phrase(s, lead, 20, 4,
           "C6:2 r:2 C6:2 Ab5:2 F5:4 G5:2 Ab5:2  Bb5:4 C6:4 Db6:8~"
           "  C6:4 Ab5:4 Eb6:4 C6:4  Bb5:2 C6:2 Bb5:2 G5:2 Eb5:8~");
    // Break: the bridge chords on bells and long bass notes, no drums.
    arpeggio(s, arp, bridge, 24, 8, "0123 4321 0123 4565", 5, 0.9);
    // Octave 1 puts these long roots an octave below the acid line's octave 2.
    bassLine(s, bass, bridge, 24, 4, "R...............", 1, 0.9);
    chordStabs(s, stab, 3, bridge, 24, 4, "X.......x.......", stabCentre, 0.8);
    // 16 + 8 + 8 + 16 + 12 rows and a 4-row rest make the 64 rows phrase checks.
    phrase(s, lead, 24, 4, "F5:16~ F5:8 Ab5:8~ Ab5:16~ G5:12~ r:4", 0.7);
    // Build.
    bassLine(s, bass, bridge, 28, 4, "R.R.R.R.R.R.R.R.", 2);
    drums(s, kit, 28, 4, "K...K...K...K...");
    // The claps tighten from every 8 rows to every 4, then 2, then every row over the four build
    // bars, from gain 0.5 to 0.8.
    drums(s, kit, 28, 2, "P.......P.......", 0.5);
    drums(s, kit, 30, 2, "P...P...P.P.PPPP", 0.8);
    // Drop: everything, the melody with its answer twice over.
    drums(s, kit, 32, 12, "K...K...K...K...");
    drums(s, kit, 32, 12, "....P.......P..P");
    drums(s, kit, 32, 12, "hhOh hhOh hhOh hhOH");
    for (int bar : {32, 40})
        drums(s, kit, bar, 1, "C");
    // Sixteen bars keep the acid line going under the outro until bar 47.
    bassLine(s, bass, main, 32, 16, acid, 2);
    chordStabs(s, stab, 3, main, 32, 12, "..x...x...x...X.", stabCentre);
    arpeggio(s, arp, main, 32, 12, "0123 4321 0123 4565", 5, 0.7);
    phrase(s, lead, 32, 4,
           "C6:2 r:2 C6:2 Ab5:2 F5:4 G5:2 Ab5:2  F5:4 Eb5:4 F5:8~"
           "  C6:2 r:2 C6:2 Eb6:2 Db6:4 C6:2 Ab5:2  G5:4 Bb5:4 Eb5:8~");
    phrase(s, lead, 36, 4,
           "F6:2 r:2 F6:2 Eb6:2 C6:4 Db6:2 C6:2  Bb5:4 Ab5:4 F5:8~"
           "  Eb6:4 C6:4 Ab5:4 C6:4  Bb5:2 G5:2 Bb5:2 C6:2 Eb6:8~");
    phrase(s, lead, 40, 4,
           "C6:2 r:2 C6:2 Ab5:2 F5:4 G5:2 Ab5:2  Bb5:4 C6:4 Db6:8~"
           "  C6:4 Ab5:4 Eb6:4 C6:4  Bb5:2 C6:2 Bb5:2 G5:2 F5:8~");
    // Outro: the bare kick and hats the song starts with.
    drums(s, kit, 44, 4, "K...K...K...K...");
    drums(s, kit, 44, 4, "hhHhhhHhhhHhhhHh", 0.8);
    // Row 12 of bar 47, inside the bare outro.
    s.releaseAll(47 * kRowsPerBar + 12);
    return assemble("tekno2", 138, 6, s, band.take());
}

xm::Module lyhyt() {
    Band band;
    const Kit kit = addDrumKit(band, 0);
    const Voice bass{4, band.add(xm::synthBass()), 60};
    const Voice horns{5, band.add(xm::brass()), 50};
    const Voice lead{8, band.add(xm::lead()), 52};
    // Shares the lead's instrument on its own channel, quieter, to double the hook answer below
    // it.
    const Voice harmony{9, lead.instrument, 38};
    const Harmony loop("Dm:4 Dm:2 C:2 Bb:4 A7:4");
    const int hornCentre = noteNumber("F4");
    // Used for bars 0 to 35; the last four bars swap in a plainer beat.
    const char* groove = "K..K..S.K.KK..S.";
    const char* hook =
        "D5:3 F5:3 A5:2 G5:2 F5:2 E5:2 D5:2  C5:3 D5:3 E5:2 F5:4 E5:4"
        "  D5:2 F5:2 Bb5:4 A5:2 G5:2 F5:4  E5:4 C#5:4 A4:4 E5:4";
    const char* hookAnswer =
        "D5:3 F5:3 A5:2 G5:2 F5:2 E5:2 D5:2  C5:3 D5:3 E5:2 G5:4 F5:4"
        "  D5:2 F5:2 Bb5:4 D6:2 C6:2 Bb5:4  A5:4 G5:4 E5:4 C#5:4";
    // Channels 0 to 9 and bars 0 to 39 are used below.
    Score s(10, 40);

    // Intro: horn hits over the beat.
    drums(s, kit, 0, 36, groove);
    drums(s, kit, 0, 36, "h.h.H.h.h.h.H.hO");
    // Two hits, then '-' on step 6 releases all three horn channels for the rest of the cycle.
    chordStabs(s, horns, 3, loop, 0, 4, "X..X..-.........", hornCentre);
    // A: bass in, horns punching.
    bassLine(s, bass, loop, 4, 32, "R..R..-.R.RO.-5.", 2);
    chordStabs(s, horns, 3, loop, 4, 8, "X..X..-...x.X.-.", hornCentre);
    drums(s, kit, 4, 1, "C");
    // B: the hook.
    drums(s, kit, 12, 1, "C");
    chordStabs(s, horns, 3, loop, 12, 8, "....x.-.....x.-.", hornCentre, 0.8);
    phrase(s, lead, 12, 4, hook);
    phrase(s, lead, 16, 4, hookAnswer);
    // Break: drums and a tom fill, the horns answer.
    chordStabs(s, horns, 3, loop, 20, 4, "X.-.............", hornCentre);
    drums(s, kit, 23, 1, "T.T.T.t.t.t.tttt");
    // Last round: hook doubled an octave below, then the hits that end it.
    drums(s, kit, 24, 1, "C");
    drums(s, kit, 28, 1, "C");
    chordStabs(s, horns, 3, loop, 24, 12, "X..X..-...x.X.-.", hornCentre, 0.9);
    phrase(s, lead, 24, 4, hook);
    phrase(s, lead, 28, 4, hookAnswer);
    // Channel 9 repeats the lead's hookAnswer an octave lower over the same bars.
    phrase(s, harmony, 28, 4, hookAnswer, 1.0, -12);
    // 64 rows closing on a held "C#6:16~".
    phrase(s, lead, 32, 4, "D6:4 r:4 D6:2 C6:2 A5:4  F5:8 A5:8~  Bb5:8 D6:8  C#6:16~");
    drums(s, kit, 36, 4, "K...S...K.K.S...");
    chordStabs(s, horns, 3, loop, 36, 4, "X..X..-.X.-.....", hornCentre);
    bassLine(s, bass, loop, 36, 4, "R..R..-.R.-.....", 2);
    drums(s, kit, 39, 1, "..........T.t.t.", 0.8);
    // Row 14 of bar 39, the last bar.
    s.releaseAll(39 * kRowsPerBar + 14);
    return assemble("lyhyt", 140, 6, s, band.take());
}

}  // namespace make_assets::music
