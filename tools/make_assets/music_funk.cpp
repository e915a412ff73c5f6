// The grooves: two funk pieces on different feet, and the sly tiptoeing minor tune.

#include "tools/make_assets/music_kit.h"
#include "tools/make_assets/music_songs.h"
#include "tools/make_assets/xm_instruments.h"

namespace make_assets::music {

// Composes funk, funk2 and ovela with the music_kit helpers, each in the same steps. A Band
// collects the instruments and numbers them, and Voices and a Kit bind those numbers to channels
// and volumes. Then drums, bassLine, chordStabs and phrase write the parts into one Score by bar,
// with lambdas bundling the parts that recur so a section is one call with its first bar and
// length. Each song ends with releaseAll two rows before the score runs out, then assemble with
// its tempo and speed once band.take() hands over the instruments.
xm::Module funk() {
    Band band;
    // The kit takes channels 0 to 3 from first = 0, so the pitched voices start at 4.
    const Kit kit = addDrumKit(band, 0);
    const Voice bass{4, band.add(xm::fingerBass()), 62};
    const Voice clav{5, band.add(xm::clav()), 46};
    const Voice horns{8, band.add(xm::brass()), 50};
    // Shares the horns' instrument on the next channel, quieter, so hornLine can double each line
    // a fourth below with its -5 transpose.
    const Voice hornLow{9, horns.instrument, 40};
    // Each chord lasts 8 beats, which is 32 rows, so the vamp cycles every 4 bars; the bridge's
    // four chords take 16 rows each, also 4 bars in all.
    const Harmony vamp("Em7:8 A7:8");
    const Harmony bridge("Cmaj7:4 Bm7:4 Am7:4 B7:4");
    const char* groove = "K.s.S..sK.K.S.s.";
    const char* bassGroove = "R..r..R.O.r.7.5^";
    const char* clavGroove = "..x-x-.X-.x-x-X-";
    // Each half adds up to 32 rows (2+2+2+2+2+4+2 then 2+2+4+8), so a line fills the 4 bars
    // phrase() demands; a miscount throws.
    const char* line1 =
        "E5:2! r:2 E5:2! D5:2 E5:2 G5:4 E5:2  D5:2 B4:2 A4:4 B4:8~"
        "  C#5:2! r:2 C#5:2! B4:2 C#5:2 E5:4 C#5:2  B4:2 A4:2 G4:4 A4:8~";
    const char* line2 =
        "E5:2! r:2 E5:2! D5:2 E5:2 G5:4 A5:2  B5:2 A5:2 G5:2 E5:2 D5:8~"
        "  C#5:2! E5:2! G5:2! A5:2 r:2 G5:2! E5:2 C#5:2  D5:4 B4:2 A4:2 B4:8~";
    // 10 channels, an even count as assemble requires: drums on 0–3, bass on 4, the clav's three
    // voices on 5–7, horns on 8 and 9. 40 bars make 640 rows.
    Score s(10, 40);

    // One full groove section over the vamp, from `bar` for `bars` bars.
    auto groovePart = [&](int bar, int bars) {
        drums(s, kit, bar, bars, groove);
        drums(s, kit, bar, bars, "hHhHhHhHhHhHhHhO");
        bassLine(s, bass, vamp, bar, bars, bassGroove, 2);
        chordStabs(s, clav, 3, vamp, bar, bars, clavGroove, noteNumber("G4"));
    };
    // Eight bars of horns: line1 for four bars, then line2, each doubled on the low horn.
    auto hornLine = [&](int bar) {
        phrase(s, horns, bar, 4, line1);
        phrase(s, hornLow, bar, 4, line1, 1.0, -5);
        phrase(s, horns, bar + 4, 4, line2);
        phrase(s, hornLow, bar + 4, 4, line2, 1.0, -5);
    };

    // Drums, then the bass, then the clav.
    drums(s, kit, 0, 4, groove);
    drums(s, kit, 0, 4, "hHhHhHhHhHhHhHhO");
    bassLine(s, bass, vamp, 2, 2, bassGroove, 2);
    // The groove runs from bar 4 to 19; the horns come in at bar 12, with a crash marking their
    // entry.
    groovePart(4, 16);
    drums(s, kit, 12, 1, "C");
    hornLine(12);
    // Bridge: the chords move and the horns punch them.
    drums(s, kit, 20, 8, groove);
    drums(s, kit, 20, 8, "hhOhhhOhhhOhhhOh");
    drums(s, kit, 20, 1, "C");
    // '^' plays a semitone below the next chord's root, leading the bass into each change.
    bassLine(s, bass, bridge, 20, 8, "R..R..5.O..R.7.^", 2);
    chordStabs(s, clav, 3, bridge, 20, 8, clavGroove, noteNumber("G4"), 0.8);
    // Two horn voices on channels 8 and 9, quieter at 44, stab the bridge chords voiced near B4.
    chordStabs(s, Voice{horns.channel, horns.instrument, 44}, 2, bridge, 20, 8, "X-....x-..X-....",
               noteNumber("B4"));
    // Break: the bass alone over the ghost notes, then the drums fill.
    drums(s, kit, 28, 4, "K.s.S.ssK.sKS.s.");
    drums(s, kit, 28, 4, "h.h.h.h.h.h.h.h.");
    bassLine(s, bass, vamp, 28, 4, "R..O..R.r.R.5.7.", 2);
    // A tom fill in the second half of bar 31 leads into the return at bar 32.
    drums(s, kit, 31, 1, "........T.T.t.tt");
    groovePart(32, 8);
    drums(s, kit, 32, 1, "C");
    hornLine(32);
    // Key-off at row 638 of 640; releaseAll also clears the last row so the loop restarts cleanly.
    s.releaseAll(39 * kRowsPerBar + 14);
    // With speed 6 and four rows to a beat, the usual tracker timing makes 104 the song's beats
    // per minute.
    return assemble("funk", 104, 6, s, band.take());
}

// Channels are as in funk, except that the organ takes 5–7 and the lead takes 9; the horns on 8
// play single-voice stabs, so they need one channel.
xm::Module funk2() {
    Band band;
    const Kit kit = addDrumKit(band, 0);
    const Voice bass{4, band.add(xm::synthBass()), 60};
    const Voice organ{5, band.add(xm::organ()), 44};
    const Voice horns{8, band.add(xm::brass()), 48};
    const Voice lead{9, band.add(xm::lead()), 48};
    // A 2-bar vamp and a 4-bar bridge, so an 8-bar section repeats them 4 and 2 times.
    const Harmony vamp("Gm7:4 C7:4");
    const Harmony bridge("Ebmaj7:4 D7:4 Cm7:4 D7:4");
    const int organCentre = noteNumber("A4");
    const char* octaves = "R.O.R.O..RO.R.O.";
    const char* beat = "K...P...K...P...";
    const char* hats = "h.O.h.O.h.O.h.Oh";
    const char* tune =
        "D5:3 F5:3 G5:2 r:4 Bb5:2 A5:2  G5:4 F5:2 D5:2 F5:8~"
        "  D5:3 F5:3 G5:2 r:4 Bb5:2 C6:2  D6:2 C6:2 Bb5:2 G5:2 A5:8~";
    const char* tune2 =
        "G5:3 Bb5:3 C6:2 r:4 D6:2 C6:2  Bb5:4 A5:2 G5:2 F5:8~"
        "  E5:2 G5:2 Bb5:2 C6:2 E6:4 D6:4  C6:4 A5:4 G5:8~";
    // 44 bars, 704 rows, to hold the four-bar outro after bar 39.
    Score s(10, 44);

    auto groove = [&](int bar, int bars, double gain) {
        drums(s, kit, bar, bars, beat, gain);
        drums(s, kit, bar, bars, hats, gain);
        bassLine(s, bass, vamp, bar, bars, octaves, 2, gain);
        chordStabs(s, organ, 3, vamp, bar, bars, ".X.-.x-..X.-..x-", organCentre, gain);
    };

    // Intro: organ and hats, the bass joins halfway.
    chordStabs(s, organ, 3, vamp, 0, 4, ".X.-.x-..X.-..x-", organCentre, 0.8);
    drums(s, kit, 0, 4, hats, 0.8);
    bassLine(s, bass, vamp, 2, 2, octaves, 2, 0.9);
    // Claps on rows 12, 14 and 15 of bar 3 lead into the groove.
    drums(s, kit, 3, 1, "............P.PP", 0.7);
    groove(4, 8, 1.0);
    drums(s, kit, 4, 1, "C");
    // The tune on the lead with horn punctuation.
    groove(12, 8, 1.0);
    drums(s, kit, 12, 1, "C");
    phrase(s, lead, 12, 4, tune);
    phrase(s, lead, 16, 4, tune2);
    chordStabs(s, horns, 1, vamp, 12, 8, "..............X-", noteNumber("D5"));
    // Bridge: the disco lift.
    drums(s, kit, 20, 8, "K...P...K...P.K.");
    drums(s, kit, 20, 8, "hhOhhhOhhhOhhhOh");
    drums(s, kit, 20, 1, "C");
    bassLine(s, bass, bridge, 20, 8, "R.O.R.O.R.O.5.O^", 2);
    // held(8) strikes once and follows the changes, so the organ sustains under the horns.
    chordStabs(s, organ, 3, bridge, 20, 8, held(8), organCentre, 0.8);
    phrase(s, horns, 20, 8,
           "G5:4 Bb5:4 D6:8~  F#5:4 A5:4 C6:8~  Eb5:4 G5:4 Bb5:8  A5:4 F#5:4 D5:8"
           "  G5:2 Bb5:2 D6:4 Eb6:8  D6:4 C6:2 A5:2 F#5:8  Eb5:4 G5:4 C6:8  D6:16~");
    // Break: the drums alone, then the bass walks back in.
    drums(s, kit, 28, 4, "K..K..P.K.K...P.");
    drums(s, kit, 28, 4, "h.h.h.h.h.h.h.h.");
    bassLine(s, bass, vamp, 30, 2, octaves, 2, 0.8);
    groove(32, 8, 1.0);
    drums(s, kit, 32, 1, "C");
    phrase(s, lead, 32, 4, tune);
    phrase(s, lead, 36, 4, tune2);
    // The horns double the lead an octave down, a little quieter.
    phrase(s, horns, 32, 4, tune, 0.8, -12);
    phrase(s, horns, 36, 4, tune2, 0.8, -12);
    // Outro: back to the organ and hats the song starts with.
    chordStabs(s, organ, 3, vamp, 40, 4, ".X.-.x-..X.-..x-", organCentre, 0.8);
    drums(s, kit, 40, 4, hats, 0.8);
    bassLine(s, bass, vamp, 40, 2, octaves, 2, 0.8);
    // Row 702 of 704, two rows before the end.
    s.releaseAll(43 * kRowsPerBar + 14);
    return assemble("funk2", 116, 6, s, band.take());
}

xm::Module ovela() {
    Band band;
    Kit kit = addDrumKit(band, 0);
    // ovela's kit is a copy that gets an extra brush hit on channel 1, played by 'B' in the
    // rhythms below.
    kit['B'] = Hit{1, band.add(xm::brush()), noteNumber("C4"), 40};
    const Voice bass{4, band.add(xm::fingerBass()), 54};
    const Voice pluck{5, band.add(xm::pluck()), 64};
    const Voice clav{6, band.add(xm::clav()), 40};
    const Voice keys{7, band.add(xm::electricPiano()), 36};
    // The organ's two voices fill channels 8 and 9, after drums on 0–3, bass on 4, pluck on 5,
    // clav on 6 and keys on 7.
    const Voice organ{8, band.add(xm::organ()), 30};
    const Harmony verse("Dm:4 Dm:4 Gm:4 A7:4");
    const Harmony bridge("Bb:4 A7:4 Gm:4 A7:4");
    // A note every fourth row with a key-off two rows later keeps the bass short and detached.
    const char* tiptoe = "R.-.5.-.O.-.5.-.";
    const char* sneak =
        "A4:2! r:2 D5:2! r:2 F5:2! E5:2! D5:2! r:2  C#5:2! r:2 E5:2! r:2 A4:4! r:4"
        "  Bb4:2! r:2 D5:2! r:2 G5:2! F5:2! E5:2! D5:2!  C#5:2! E5:2! G5:2! Bb5:2! A5:4! r:4";
    const char* sneak2 =
        "A4:2! r:2 D5:2! r:2 F5:2! E5:2! D5:2! r:2  F5:2! r:2 A5:2! r:2 D6:4! r:4"
        "  D6:2! C6:2! Bb5:2! A5:2! G5:2! F5:2! E5:2! D5:2!  C#5:2! E5:2! A4:2! C#5:2! D5:4! r:4";
    // 40 bars, 640 rows; the verse harmony is 4 bars, one pass under each 4-bar phrase of the
    // tune.
    Score s(10, 40);

    auto tiptoeDrums = [&](int bar, int bars, double gain) {
        drums(s, kit, bar, bars, "k.......k.......", gain);
        drums(s, kit, bar, bars, "....B.......B...", gain);
        drums(s, kit, bar, bars, "h.h.h.hhh.h.h.hh", gain);
    };

    // Intro: the bass creeps in on tiptoe.
    bassLine(s, bass, verse, 0, 4, tiptoe, 2, 0.8);
    drums(s, kit, 2, 2, "h.h.h.hhh.h.h.hh", 0.7);
    // The tune, then again with the clav answering.
    bassLine(s, bass, verse, 4, 16, tiptoe, 2);
    tiptoeDrums(4, 16, 1.0);
    phrase(s, pluck, 4, 4, sneak);
    phrase(s, pluck, 8, 4, sneak2);
    phrase(s, pluck, 12, 4, sneak);
    phrase(s, pluck, 16, 4, sneak2);
    // From bar 12 the clav answers at the end of each bar and the keys at its start.
    chordStabs(s, clav, 1, verse, 12, 8, "............x-x-", noteNumber("A4"));
    chordStabs(s, keys, 1, verse, 12, 8, "x-..............", noteNumber("F4"));
    // Bridge: it nearly gets caught; chords hang, the melody hides in the low register.
    bassLine(s, bass, bridge, 20, 8, "R...-...5...-...", 2);
    chordStabs(s, keys, 1, bridge, 20, 8, "X.......-.......", noteNumber("D4"));
    // A low organ holds the suspense under the bridge.
    chordStabs(s, organ, 2, bridge, 20, 8, held(8), noteNumber("A3"));
    tiptoeDrums(20, 8, 0.8);
    phrase(s, pluck, 20, 8,
           "F4:2! r:2 Bb4:2! r:2 D5:6 r:2  E5:2! r:2 C#5:2! r:2 A4:6 r:2"
           "  G4:2! r:2 Bb4:2! r:2 D5:2! r:2 G5:4!  E5:4! C#5:4! A4:8~"
           "  F4:2! r:2 Bb4:2! r:2 D5:6 r:2  E5:2! r:2 G5:2! r:2 A5:6 r:2"
           "  Bb5:2! A5:2! G5:2! F5:2! E5:2! D5:2! C#5:2! Bb4:2!  A4:4! r:4 A4:2! r:6");
    // Break: only the bass and a few snaps.
    bassLine(s, bass, verse, 28, 4, tiptoe, 2);
    // Claps only, at half gain, on the second and fourth beats (rows 4 and 12).
    drums(s, kit, 28, 4, "....P.......P...", 0.5);
    // Last round, everyone, and a tiptoe exit that walks back to the start.
    bassLine(s, bass, verse, 32, 8, tiptoe, 2);
    tiptoeDrums(32, 8, 1.0);
    phrase(s, pluck, 32, 4, sneak);
    phrase(s, pluck, 36, 4, sneak2);
    chordStabs(s, clav, 1, verse, 32, 8, "............x-x-", noteNumber("A4"));
    chordStabs(s, keys, 1, verse, 32, 8, "x-..............", noteNumber("F4"));
    chordStabs(s, organ, 2, verse, 32, 8, "X.......-...x.-.", noteNumber("A3"), 0.9);
    // Row 638 of 640, as in funk.
    s.releaseAll(39 * kRowsPerBar + 14);
    return assemble("ovela", 112, 6, s, band.take());
}

}  // namespace make_assets::music
