#pragma once

// The band: every instrument of the music is synthesised here. Drums are one-shot samples; pitched
// instruments are tuned so that each note plays its standard pitch (C-4 = middle C) and loop where
// they sustain. Each instrument carries a volume envelope, so a key-off releases it smoothly.

#include "tools/make_assets/xm_module.h"

namespace make_assets::xm {

// Drums, tuned so that C-4 plays them as made.
Instrument kick();
Instrument hardKick();  // shorter and clickier, for double-kick runs
Instrument snare();
Instrument clap();
Instrument closedHat();
Instrument openHat();
Instrument crash();
Instrument brush();  // a soft swish for the late-night pieces
Instrument tom();    // pitched: play it around C-4

// Pitched instruments.
Instrument synthBass();   // filtered sawtooth, round and punchy
Instrument fingerBass();  // plucked, warm, for funk and jazz
Instrument lead();        // bright square lead that sings over the band
Instrument pluck();       // short sawtooth blip for arpeggios
Instrument pad();         // three detuned saws, slow in and out
Instrument strings();     // brighter ensemble for the big tunes
Instrument powerChord();  // distorted guitar: root, fifth and octave in one sample
Instrument organ();
Instrument electricPiano();
Instrument clav();
Instrument brass();
Instrument bell();

}  // namespace make_assets::xm
