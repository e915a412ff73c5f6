// The bright pieces: the game's main theme and the pop song.

#include "tools/make_assets/music_kit.h"
#include "tools/make_assets/music_songs.h"
#include "tools/make_assets/xm_instruments.h"

namespace make_assets::music {

xm::Module teema() {
    Band band;
    const Kit kit = addDrumKit(band, 0);
    // Three-voice chordStabs calls take their voice's channel and the next two, so horns use 5 to
    // 7 and strings 8 to 10, beside the kit's 0 to 3.
    const Voice bass{4, band.add(xm::synthBass()), 56};
    const Voice horns{5, band.add(xm::brass()), 46};
    const Voice strings{8, band.add(xm::strings()), 44};
    const Voice lead{11, band.add(xm::lead()), 54};
    // Every call reads its Harmony from the first chord at its own fromBar, so parts started on
    // the same bar stay on the same chord.
    const Harmony fanfare("D:4 C:4 G:4 A:4");
    const Harmony theme("D:4 Bm:4 G:4 A:4");
    const Harmony bridge("G:4 A:4 F#m:4 Bm:4 G:4 A:4 D:8");
    const Harmony breakdown("Bm:4 G:4 Em:4 A:4");
    const int hornCentre = noteNumber("F#4");
    const int stringCentre = noteNumber("A4");
    // Each group between double spaces adds to 16 rows, 64 over the four bars phrase checks; the
    // closing "r:4" releases the lead for the last four rows.
    const char* themeA =
        "A4:4 D5:4 F#5:6 E5:2  D5:4 B4:4 F#5:8  G5:4 F#5:2 E5:2 D5:4 B4:4  E5:12~ r:4";
    // Ends on a held "A5:8~" with no release, so the note rings on until the lead's next event.
    const char* themeB =
        "A4:4 D5:4 F#5:6 A5:2  B5:4 A5:4 F#5:8  G5:4 B5:4 A5:4 G5:2 E5:2  C#5:4 E5:4 A5:8~";
    const char* rock = "K...S...K.K.S...";
    // Channels 0 to 11 and bars 0 to 43 are used below.
    Score s(12, 44);

    // The horns cut off on step 14 of their pattern while held(4) keeps the strings going,
    // re-struck on each fanfare chord.
    auto fanfareSection = [&](int bar, double gain) {
        chordStabs(s, horns, 3, fanfare, bar, 4, "X.....X.X.....-.", hornCentre, gain);
        chordStabs(s, strings, 3, fanfare, bar, 4, held(4), stringCentre, gain);
        bassLine(s, bass, fanfare, bar, 4, "R.....R.R.......", 2, gain);
        drums(s, kit, bar, 4, "K.....K.S.......", gain);
        drums(s, kit, bar, 1, "C");
        drums(s, kit, bar + 3, 1, "C.....C.T.T.t.tt", gain);
    };
    // full brings open hats, louder strings and horn stabs; both passes sing themeA then themeB,
    // four bars each.
    auto themeSection = [&](int bar, bool full) {
        chordStabs(s, strings, 3, theme, bar, 8, held(8), stringCentre, full ? 0.9 : 0.7);
        bassLine(s, bass, theme, bar, 8, "R.R.R.R.R.R.R.O.", 2);
        drums(s, kit, bar, 8, rock);
        drums(s, kit, bar, 8, full ? "H.O.H.O.H.O.H.O." : "H.h.H.h.H.h.H.h.");
        drums(s, kit, bar, 1, "C");
        if (full)
            chordStabs(s, horns, 3, theme, bar, 8, "....x-....x-x-..", hornCentre, 0.8);
        phrase(s, lead, bar, 4, themeA);
        phrase(s, lead, bar + 4, 4, themeB);
    };

    fanfareSection(0, 0.9);
    themeSection(4, false);
    themeSection(12, true);
    // The lift: new chords, the melody climbs, the horns answer on the off-beats.
    chordStabs(s, strings, 3, bridge, 20, 8, held(8), stringCentre);
    chordStabs(s, horns, 3, bridge, 20, 8, "X.......x-x-....", hornCentre, 0.7);
    // The '^' on the pattern's last step plays a semitone under the root of the next chord to
    // come, walking the bass into each change.
    bassLine(s, bass, bridge, 20, 8, "R.R.R.R.R.R.R.R^", 2);
    drums(s, kit, 20, 8, "K.S.K.S.K.S.K.S.", 0.9);
    drums(s, kit, 20, 8, "O.H.O.H.O.H.O.H.", 0.8);
    drums(s, kit, 20, 1, "C");
    phrase(s, lead, 20, 8,
           "B5:6 A5:2 G5:4 F#5:4  E5:6 F#5:2 A5:8  A5:4 C#6:4 A5:4 F#5:4  B5:8 F#5:8"
           "  G5:4 B5:4 D6:4 B5:4  A5:4 G5:4 E5:4 C#5:4  D5:16~  D5:4 F#5:4 A5:4 C#6:4");
    // Breakdown: strings and rolling toms, the horns call the theme from afar.
    chordStabs(s, strings, 3, breakdown, 28, 4, held(4), stringCentre, 0.8);
    bassLine(s, bass, breakdown, 28, 4, "R...............", 2, 0.8);
    drums(s, kit, 28, 4, "t.....t.t.......", 0.7);
    // A new Voice on the horns' first channel and instrument at volume 40 gives them a line
    // quieter than their stabs; no horn chordStabs call covers these bars.
    phrase(s, Voice{horns.channel, horns.instrument, 40}, 28, 4,
           "F#4:4 B4:4 D5:6 C#5:2  B4:4 G4:4 D5:8  E5:4 D5:2 C#5:2 B4:4 G4:4  C#5:8 E5:8~");
    drums(s, kit, 31, 1, "........SSSSSSSS", 0.7);
    themeSection(32, true);
    fanfareSection(40, 1.0);
    // Row 8 of bar 43, the last bar the closing fanfare fills.
    s.releaseAll(43 * kRowsPerBar + 8);
    return assemble("teema", 128, 6, s, band.take());
}

xm::Module poppis() {
    Band band;
    const Kit kit = addDrumKit(band, 0);
    const Voice bass{4, band.add(xm::fingerBass()), 58};
    const Voice keys{5, band.add(xm::electricPiano()), 40};
    const Voice bell{8, band.add(xm::bell()), 44};
    const Voice lead{9, band.add(xm::lead()), 52};
    const Voice arp{10, band.add(xm::pluck()), 34};
    // Reuses the bell's instrument on its own channel, quieter, to double the hooks an octave up.
    const Voice echo{11, bell.instrument, 30};
    const Harmony intro("C:4 D:4 G:4 Em:4");
    const Harmony verse("Em:4 C:4 G:4 D:4");
    const Harmony chorus("C:4 D:4 G:4 Em:4 C:4 D:4 G:4 G:4");
    const Harmony bridge("Am:4 D:4 Em:4 D:4");
    const int keysCentre = noteNumber("G4");
    // Adjacent literals join, so the leading double spaces keep the last token of one line apart
    // from the next line's first; each hook totals 64 rows.
    const char* hook1 =
        "E5:2 G5:2 A5:4 G5:2 E5:2 D5:4  F#5:2 G5:2 A5:4 B5:4 A5:4"
        "  B5:3 B5:3 A5:2 G5:4 D5:4  E5:4 D5:2 B4:2 D5:8";
    const char* hook2 =
        "E5:2 G5:2 A5:4 G5:2 E5:2 D5:4  F#5:2 G5:2 A5:4 D6:4 C6:4"
        "  B5:3 A5:3 G5:2 A5:4 B5:4  G5:16~";
    Score s(12, 44);

    // withArp adds the pluck arpeggio, used only in the second verse; both verses sing the same
    // two lead lines.
    auto verseSection = [&](int bar, bool withArp) {
        drums(s, kit, bar, 8, "K...S...K.K.S...");
        drums(s, kit, bar, 8, "h.h.H.h.h.h.H.h.");
        bassLine(s, bass, verse, bar, 8, "R.....R.R.R...5.", 2);
        chordStabs(s, keys, 3, verse, bar, 8, "X...x.x.X...x.x.", keysCentre, 0.9);
        // Octave 4 puts the arpeggio two octaves above the bass, which rootNote places from octave
        // 2.
        if (withArp)
            arpeggio(s, arp, verse, bar, 8, "0.1.2.3.2.1.2.1.", 4);
        phrase(s, lead, bar, 4,
               "B4:4 B4:2 A4:2 G4:4 E4:4  E4:2 G4:2 C5:4 B4:4 G4:4"
               "  D5:4 B4:2 G4:2 A4:4 B4:4  A4:8 F#4:4 D4:4");
        phrase(s, lead, bar + 4, 4,
               "B4:4 B4:2 A4:2 G4:4 E4:4  E4:2 G4:2 C5:4 E5:4 D5:4"
               "  D5:4 B4:2 D5:2 G5:4 F#5:4  A5:8 F#5:4 D5:4");
    };
    auto chorusSection = [&](int bar) {
        drums(s, kit, bar, 8, "K...P...K.K.P...");
        drums(s, kit, bar, 8, "H.O.H.O.H.O.H.O.", 0.8);
        drums(s, kit, bar, 1, "C");
        drums(s, kit, bar + 4, 1, "C");
        bassLine(s, bass, chorus, bar, 8, "R.R.R.R.R.R.O.5.", 2);
        chordStabs(s, keys, 3, chorus, bar, 8, "X.x.X.x.X.x.X.x.", keysCentre);
        // With no dots, each row plays the next arpeggio note.
        arpeggio(s, arp, chorus, bar, 8, "0123212301232123", 4, 0.8);
        phrase(s, lead, bar, 4, hook1, 1.0);
        phrase(s, lead, bar + 4, 4, hook2, 1.0);
        // Gain 1.0 is spelled out to reach transpose: the echo repeats both hooks on the lead's
        // rows an octave higher.
        phrase(s, echo, bar, 4, hook1, 1.0, 12);
        phrase(s, echo, bar + 4, 4, hook2, 1.0, 12);
    };

    // Intro: the hook on the bell, as a promise of the chorus.
    chordStabs(s, keys, 3, intro, 0, 4, "X.......x.......", keysCentre, 0.8);
    drums(s, kit, 0, 4, "h...h...h...h...");
    drums(s, kit, 3, 1, "............S.SS", 0.7);
    phrase(s, bell, 0, 4, hook1);
    bassLine(s, bass, intro, 2, 2, "R.......R.......", 2);
    verseSection(4, false);
    chorusSection(12);
    // Bridge: half-time, the keys and the bell talk.
    drums(s, kit, 20, 4, "K.......S.......");
    drums(s, kit, 20, 4, "h...h...h...h...");
    bassLine(s, bass, bridge, 20, 4, "R.......R...5...", 2);
    chordStabs(s, keys, 3, bridge, 20, 4, "X.......x...x...", keysCentre);
    phrase(s, bell, 20, 4, "C6:6 B5:2 A5:8  A5:6 F#5:2 D5:8  G5:6 F#5:2 E5:8  F#5:8 A5:8~");
    drums(s, kit, 23, 1, "........S.S.SSSS", 0.8);
    verseSection(24, true);
    chorusSection(32);
    // Outro: the bell hook over the intro chords leads straight back to the start.
    chordStabs(s, keys, 3, intro, 40, 4, "X.......x.......", keysCentre, 0.8);
    bassLine(s, bass, intro, 40, 4, "R.......R.......", 2);
    drums(s, kit, 40, 4, "K...h...K...h...");
    phrase(s, bell, 40, 4, hook2);
    // Row 14 of bar 43, after the outro's bell hook, whose last note "G5:16~" is held.
    s.releaseAll(43 * kRowsPerBar + 14);
    return assemble("poppis", 120, 6, s, band.take());
}

}  // namespace make_assets::music
