#pragma once

// The sound effects other than the engine loops, each returned at its own level; the writer
// scales every sound to the same peak.

#include "tools/make_assets/sounds_synth.h"

namespace make_assets::sound {

// The menus.
Samples buttonClick();   // a short crisp click
Samples listTick();      // a soft blip for picking from a list
Samples choiceChime();   // two rising notes
Samples cashRegister();  // the drawer's clunk and the bell
Samples hoverSwish();    // a very short, quiet-sounding swish

// The race: one-shots.
Samples startBeep();  // a light of the start tree
Samples greenBeep();  // the green light: higher and longer
Samples burnout();    // screeching tyres over an engine winding up
Samples crowd();      // cheering spectators
Samples explosion();  // the engine blowing up
Samples blowOff();    // the blow-off valve letting boost go
Samples bang();       // a backfire

// The race: seamless loops, played at the engine's pitch.
Samples breakdownLoop();  // a dying engine grinding and knocking
Samples flatTyreLoop();   // a flat tyre flapping round
Samples turboLoop();      // the turbocharger's whistle

}  // namespace make_assets::sound
