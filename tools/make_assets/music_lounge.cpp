// The quiet pieces: the smoky late-night lounge tune and the slow, atmospheric intro music.

#include "tools/make_assets/music_kit.h"
#include "tools/make_assets/music_songs.h"
#include "tools/make_assets/xm_instruments.h"

namespace make_assets::music {

xm::Module hamy() {
    Band band;
    Kit kit = addDrumKit(band, 0);
    kit['B'] = Hit{1, band.add(xm::brush()), noteNumber("C4"), 44};
    const Voice bass{4, band.add(xm::fingerBass()), 52};
    const Voice keys{5, band.add(xm::electricPiano()), 36};
    const Voice horn{9, band.add(xm::brass()), 56};
    const int control = 10;  // carries only the swing
    const Harmony vamp("Gm7:4 C9:4");
    const Harmony a("Gm7:4 C9:4 Fmaj7:4 Dm7:4");
    const Harmony b("Bbmaj7:4 Am7:4 Gm7:4 C7:4");
    const int keysCentre = noteNumber("E4");
    const char* walk = "R...3...5...^...";
    const char* ride = "H...H.h.H...H.h.";
    const char* comp = "X-.....x-...x-..";
    Score s(12, 28);

    // Swing: the first eighth of every beat lasts twice as long as the second.
    for (int row = 0; row < s.rows(); ++row) {
        s.effect(row, control, xm::kFxSpeed, row % 4 < 2 ? 8 : 4);
    }
    auto band4 = [&](const Harmony& h, int bar, int bars, double gain) {
        bassLine(s, bass, h, bar, bars, walk, 2, gain);
        chordStabs(s, keys, 4, h, bar, bars, comp, keysCentre, gain);
        drums(s, kit, bar, bars, ride, gain);
        drums(s, kit, bar, bars, "....B.......B...", gain);
        drums(s, kit, bar, bars, "k.......k.....k.", gain);
    };

    // Intro vamp: keys and bass, brushes in the second half.
    bassLine(s, bass, vamp, 0, 4, walk, 2, 0.85);
    chordStabs(s, keys, 4, vamp, 0, 4, comp, keysCentre, 0.85);
    drums(s, kit, 2, 2, ride, 0.7);
    // The tune, its bridge and the tune again, up an octave where it wants to sing.
    band4(a, 4, 8, 1.0);
    phrase(s, horn, 4, 8,
           "D5:6 C5:2 Bb4:4 G4:4  E5:6 D5:2 C5:4 Bb4:4  A4:12~ C5:4  F5:6 E5:2 D5:8~"
           "  D5:4 F5:4 A5:4 G5:4  E5:4 G5:2 E5:2 Bb4:8~  A4:4 C5:4 E5:4 G5:4  F5:16~");
    band4(b, 12, 4, 0.95);
    phrase(s, horn, 12, 4, "D5:4 F5:4 A5:8~  G5:4 E5:4 C5:8  Bb4:4 D5:4 F5:4 A5:4  G5:8 E5:4 C5:4");
    band4(a, 16, 8, 1.0);
    phrase(s, horn, 16, 8,
           "D5:6 C5:2 Bb4:4 G4:4  E5:6 D5:2 C5:4 Bb4:4  A4:12~ C5:4  F5:6 E5:2 D5:8~"
           "  F5:4 A5:4 C6:4 Bb5:4  G5:4 Bb5:2 G5:2 E5:8~  F5:4 E5:4 C5:4 A4:4  D5:16~");
    // Outro: the vamp thins out and hands back to the intro.
    bassLine(s, bass, vamp, 24, 4, walk, 2, 0.85);
    chordStabs(s, keys, 4, vamp, 24, 4, comp, keysCentre, 0.8);
    drums(s, kit, 24, 2, ride, 0.7);
    s.releaseAll(27 * kRowsPerBar + 12);
    return assemble("hamy", 84, 8, s, band.take());
}

xm::Module hidas() {
    Band band;
    Kit kit = addDrumKit(band, 0);
    kit['B'] = Hit{1, band.add(xm::brush()), noteNumber("C4"), 36};
    const Voice bass{4, band.add(xm::synthBass()), 50};
    const Voice pad{5, band.add(xm::pad()), 48};
    const Voice bell{9, band.add(xm::bell()), 36};
    const Voice lead{10, band.add(xm::strings()), 62};
    const Voice echo{11, bell.instrument, 20};
    const Harmony slow("Am:8 F:8 C:8 G:8");
    const int padCentre = noteNumber("E4");
    const char* ripple = "0.1.2.4.3.2.1.2.";
    Score s(12, 24);

    // Pads alone, then the bells start to ripple and the bass hums underneath.
    chordStabs(s, pad, 4, slow, 0, 24, held(24), padCentre);
    arpeggio(s, bell, slow, 4, 20, ripple, 5, 0.8);
    // The echo repeats the bells a dotted eighth later, quieter: a cheap delay line.
    arpeggio(s, echo, slow, 4, 20, "..." + std::string(ripple).substr(0, 13), 5);
    bassLine(s, bass, slow, 4, 20, "R...............", 1, 0.9);
    // The melody, with the softest heartbeat of a kick and brushes.
    drums(s, kit, 12, 8, "k.......B.......", 0.7);
    phrase(s, lead, 12, 8,
           "E5:16~ C5:8 D5:8  A4:16~ C5:8 F5:8  E5:12~ D5:4 C5:8 G4:8  B4:16~ D5:16~");
    phrase(s, lead, 20, 4, "A5:16~ G5:8 E5:8  F5:16~ A5:8 C6:8", 0.8);
    s.releaseAll(23 * kRowsPerBar + 8);
    return assemble("hidas", 70, 6, s, band.take());
}

}  // namespace make_assets::music
