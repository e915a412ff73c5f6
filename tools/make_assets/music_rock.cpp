// The guitar pieces: fast punk on open power chords and heavy metal on double kick.

#include "tools/make_assets/music_kit.h"
#include "tools/make_assets/music_songs.h"
#include "tools/make_assets/xm_instruments.h"

namespace make_assets::music {
namespace {

// The same guitar twice, panned apart, is the double-tracked wall of a rock record.
std::pair<int, int> addGuitars(Band& band) {
    // Both instruments start from one powerChord; only panning and names differ between the
    // copies.
    xm::Instrument left = xm::powerChord();
    xm::Instrument right = left;
    // XM panning runs 0 to 255 with 128 in the centre, so 64 and 192 sit equally far left and
    // right.
    left.sample.panning = 64;
    right.sample.panning = 192;
    // Its own instrument and sample name tell the second copy apart in the module.
    right.name = right.sample.name = "power chord 2";
    // The left copy is added first, ahead of the right one.
    const int l = band.add(std::move(left));
    return {l, band.add(std::move(right))};
}

}  // namespace

xm::Module punk() {
    Band band;
    const Kit kit = addDrumKit(band, 0);
    // The two copies get channels 4 and 5 at equal volume; bass and lead follow on 6 and 7.
    const auto [guitarL, guitarR] = addGuitars(band);
    const Voice left{4, guitarL, 48}, right{5, guitarR, 48};
    const Voice bass{6, band.add(xm::fingerBass()), 60};
    const Voice lead{7, band.add(xm::lead()), 52};
    const Harmony verse("A5:4 F#5:4 D5:4 E5:4");
    const Harmony chorus("D5:4 A5:4 E5:4 F#5:4");
    const char* beat = "K...S...K.K.S...";
    // Channels 0 to 7 and bars 0 to 59 are used below.
    Score s(8, 60);

    // bassLine serves as the guitar part: one root note per step on each channel, in octave 2,
    // with the same rhythm and gain on both sides.
    auto guitars = [&](const Harmony& h, int bar, int bars, const char* rhythm, double gain) {
        bassLine(s, left, h, bar, bars, rhythm, 2, gain);
        bassLine(s, right, h, bar, bars, rhythm, 2, gain);
    };
    auto verseSection = [&](int bar) {
        drums(s, kit, bar, 8, beat);
        drums(s, kit, bar, 8, "h.h.h.h.h.h.h.h.");
        drums(s, kit, bar, 1, "C");
        // Every "R-" strikes on one row and releases on the next, so the verse chords are one-row
        // chugs.
        guitars(verse, bar, 8, "R-R-R-R-R-R-R-R-", 0.85);
        bassLine(s, bass, verse, bar, 8, "R.R.R.R.R.R.R.5.", 1);
        phrase(s, lead, bar, 4,
               "E5:4 E5:2 C#5:2 E5:4 A5:4  F#5:6 E5:2 C#5:8  D5:4 F#5:4 A5:4 F#5:4"
               "  E5:8 B4:4 C#5:4");
        phrase(s, lead, bar + 4, 4,
               "E5:4 E5:2 C#5:2 E5:4 A5:4  B5:6 A5:2 F#5:8  D5:4 E5:4 F#5:4 A5:4  G#5:8 E5:8~");
    };
    auto chorusSection = [&](int bar) {
        drums(s, kit, bar, 8, "K.S.K.S.K.S.K.SS");
        drums(s, kit, bar, 8, "O.H.O.H.O.H.O.H.", 0.8);
        drums(s, kit, bar, 1, "C");
        drums(s, kit, bar + 4, 1, "C");
        // No '-' here, so each chord rings until the next strike.
        guitars(chorus, bar, 8, "R.......R...R.R.", 1.0);
        bassLine(s, bass, chorus, bar, 8, "R.R.R.R.O.R.R.R.", 1);
        // '>' plays the first note at full gain; the others get 0.85.
        phrase(s, lead, bar, 4,
               "A5:8> F#5:4 A5:4  A5:4 E5:4 C#5:8  B4:4 C#5:4 E5:4 B5:4  A5:8 F#5:8~");
        phrase(s, lead, bar + 4, 4,
               "A5:8> F#5:4 A5:4  C#6:4 B5:4 A5:8  B5:4 A5:4 G#5:4 E5:4  F#5:12~ r:4");
    };

    // Count-in on the hats, the guitars alone, then the band crashes in.
    guitars(verse, 0, 2, "R.R.R.R.R.R.R.R.", 0.9);
    drums(s, kit, 2, 2, beat);
    drums(s, kit, 2, 2, "H.H.H.H.H.H.H.H.");
    drums(s, kit, 3, 1, "........S.S.SSSS", 0.8);
    guitars(verse, 2, 2, "R.R.R.R.R.R.R.R.", 1.0);
    bassLine(s, bass, verse, 2, 2, "R.R.R.R.R.R.R.R.", 1);
    verseSection(4);
    chorusSection(12);
    verseSection(20);
    chorusSection(28);
    // Break: bass and drums, the guitars stab back in one by one.
    drums(s, kit, 36, 4, "K.......S.......");
    drums(s, kit, 36, 4, "h.h.h.h.h.h.h.h.");
    bassLine(s, bass, verse, 36, 4, "R.R.R.R.R.R.R.5.", 1);
    // Only the left guitar comes back here, with two short stabs per pattern cycle.
    bassLine(s, left, verse, 38, 2, "R-......R-......", 2);
    // High 'T' and low 't' pairs fill the bar before the chorus returns.
    drums(s, kit, 39, 1, "........TTttTTtt");
    chorusSection(40);
    chorusSection(48);
    // Ending: three hits and a ring-out that turns back into the opening riff.
    drums(s, kit, 56, 3, "K.....K.....S...");
    drums(s, kit, 56, 3, "C.....C.........");
    guitars(verse, 56, 3, "R.....R.....R...", 1.0);
    bassLine(s, bass, verse, 56, 3, "R.....R.....R...", 1);
    drums(s, kit, 59, 1, "S.S.SSSSK.......", 0.8);
    // Row 12 of bar 59, after the last fill's kick.
    s.releaseAll(59 * kRowsPerBar + 12);
    return assemble("punk", 180, 6, s, band.take(), 0.6);
}

xm::Module metal() {
    Band band;
    // hard swaps xm::hardKick in for xm::kick; the other pieces and letters stay the same.
    const Kit kit = addDrumKit(band, 0, true);
    const auto [guitarL, guitarR] = addGuitars(band);
    const Voice left{4, guitarL, 50}, right{5, guitarR, 50};
    const Voice bass{6, band.add(xm::synthBass()), 56};
    const Voice lead{7, band.add(xm::lead()), 50};
    // 32 rows, two bars; the '!' chugs release one row after they start.
    const char* riffA =
        "E2:1! E2:1! E2:2 G2:2 E2:1! E2:1! A#2:2 A2:2 E2:1! E2:1! G2:2"
        "  E2:1! E2:1! E2:2 D3:2 C3:2 B2:2 G2:2 A2:2 F#2:2";
    // 64 rows, the four bars riffB4 plays it over.
    const char* riffB = "C3:8 D3:8  E3:16  C3:8 D3:8  B2:16";
    // Staccato at length 3 releases after one row and at length 4 after two, so each chug is
    // shorter than its slot; the two groups add to 32 rows.
    const char* breakdown = "E2:3! E2:3! E2:2! r:2 E2:3! E2:3!  F2:4! E2:4! r:8";
    Score s(8, 44);

    // Walks two bars at a time since riffA fills exactly two; every call passes an even bar count.
    auto riff = [&](int bar, int bars, const char* notes) {
        for (int b = bar; b < bar + bars; b += 2) {
            phrase(s, left, b, 2, notes);
            phrase(s, right, b, 2, notes);
            // The bass doubles the riff an octave down.
            phrase(s, bass, b, 2, notes, 1.0, -12);
        }
    };
    // One pass of riffB across four bars, the bass again an octave down.
    auto riffB4 = [&](int bar) {
        phrase(s, left, bar, 4, riffB);
        phrase(s, right, bar, 4, riffB);
        phrase(s, bass, bar, 4, riffB, 1.0, -12);
    };

    // Intro: the riff alone, then the drums.
    riff(0, 4, riffA);
    drums(s, kit, 2, 2, "K.K.S...K.K.S...");
    drums(s, kit, 2, 2, "H...H...H...H...");
    drums(s, kit, 3, 1, "............SSSS", 0.8);
    // The riff on double kick.
    riff(4, 8, riffA);
    drums(s, kit, 4, 8, "KKKKKKKKKKKKKKKK", 0.85);
    drums(s, kit, 4, 8, "....S.......S...");
    drums(s, kit, 4, 8, "H...H...H...H...");
    drums(s, kit, 4, 1, "C");
    drums(s, kit, 8, 1, "C");
    // The big chords with a melody above.
    for (int bar : {12, 16}) {
        riffB4(bar);
        // These 32-step patterns repeat every 32 rows, twice the period of the 16-step lines.
        drums(s, kit, bar, 4, "K.K.....S.....K.K.K.....S.......");
        drums(s, kit, bar, 4, "C.......H...H...H...H...H...H...");
    }
    phrase(s, lead, 12, 8,
           "B4:8 A4:8  B4:12 G4:4  E5:8 D5:8  B4:16~"
           "  B4:8 C5:8  D5:12 E5:4  G5:8 F#5:8  E5:16~");
    // Breakdown: half time, the chugs and the space between them.
    for (int b = 20; b < 24; b += 2) {
        phrase(s, left, b, 2, breakdown);
        phrase(s, right, b, 2, breakdown);
        phrase(s, bass, b, 2, breakdown, 1.0, -12);
    }
    drums(s, kit, 20, 4, "K..K..K.S.....K.K..K..K...S.....");
    drums(s, kit, 23, 1, "........TTTTtttt");
    // Solo over the riff.
    riff(24, 8, riffA);
    drums(s, kit, 24, 8, "KKKKKKKKKKKKKKKK", 0.85);
    drums(s, kit, 24, 8, "....S.......S...");
    drums(s, kit, 24, 8, "C...H...H...H...H...H...H...H...");
    // Each group adds to 16 rows; the length-1 runs change note on every row.
    phrase(s, lead, 24, 4,
           "E5:1 G5:1 A5:1 B5:1 D6:2 B5:2 A5:1 G5:1 E5:2 G5:2 A5:2"
           "  B5:4 A5:2 G5:2 A5:8~"
           "  E5:1 G5:1 A5:1 B5:1 D6:2 E6:2 D6:1 B5:1 A5:2 B5:2 D6:2"
           "  E6:12~ D6:2 B5:2");
    phrase(s, lead, 28, 4,
           "G6:2 E6:2 D6:2 B5:2 D6:2 B5:2 A5:2 G5:2  A5:2 G5:2 E5:2 D5:2 E5:8~"
           "  A#5:4 A5:4 G5:4 F#5:4  E5:16~");
    // The chords again, then the riff that brings the song back to its start.
    riffB4(32);
    riffB4(36);
    for (int bar : {32, 36}) {
        drums(s, kit, bar, 4, "KKKKKKKKKKKKKKKK", 0.7);
        drums(s, kit, bar, 4, "....S.......S...");
        drums(s, kit, bar, 4, "C.......H...H...H...H...H...H...");
    }
    phrase(s, lead, 32, 8,
           "E5:8 D5:8  E5:12 G5:4  B5:8 A5:8  G5:16~"
           "  G5:8 A5:8  B5:12 D6:4  E6:8 D6:8  B5:16~",
           0.9);
    // The closing riff and its drums repeat the intro's pattern.
    riff(40, 4, riffA);
    drums(s, kit, 40, 4, "K.K.S...K.K.S...");
    drums(s, kit, 40, 4, "H...H...H...H...");
    drums(s, kit, 40, 1, "C");
    // Row 14 of bar 43, the last bar of that riff.
    s.releaseAll(43 * kRowsPerBar + 14);
    return assemble("metal", 150, 6, s, band.take(), 0.65);
}

}  // namespace make_assets::music
