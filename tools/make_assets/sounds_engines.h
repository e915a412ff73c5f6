#pragma once

// Engine sounds built from firing pulses: each cylinder's exhaust sends a pressure pulse (a low
// thump, the ring of the pipe and a burst of rasping noise), and the pattern of those pulses over
// one engine cycle gives each engine its character.

#include <cstdint>
#include <vector>

#include "tools/make_assets/sounds_synth.h"

namespace make_assets::sound {

// The pulse one firing sends down an exhaust.
struct Pulse {
    double thumpGain;  // the low pressure bump
    double thumpHz;    // its width is half a period of this frequency
    double ringGain;   // the pipe's resonance, excited by the bump
    double ringHz;
    double ringDecay;  // seconds to fall by 1/e
    double raspGain;   // the noisy part, shaped by the rasp band of the engine
    double raspDecay;
};

struct Cylinder {
    double phase;  // when it fires, as a fraction of the engine cycle
    double gain;   // small differences between cylinders make the sound uneven, as in real engines
    int bank;      // index of the exhaust (Pulse) it blows into
};

struct EngineDesign {
    int cycleSamples;  // one engine cycle: two turns of the crank (one for a two-stroke)
    int cycles;        // cycles in the loop
    std::vector<Cylinder> cylinders;
    std::vector<Pulse> banks;
    double gainJitter;    // random variation of each firing's strength
    double timingJitter;  // random variation of each firing's moment, as a fraction of the cycle
    double raspHz;        // centre of the rasp noise band
    double raspQ;
    double hissGain;  // steady intake and mechanical noise
    double drive;     // saturation of the finished sound; 0 leaves it clean
    double toneHz;    // final low-pass corner
    std::uint32_t seed;
};

enum class Engine { Moped, Inline4, Inline4Sport, Inline6, V6Sport, V6, V8 };

EngineDesign engineDesign(Engine engine);

// A seamless loop: whole engine cycles, with every noise and filter made periodic.
Samples engineLoop(const EngineDesign& design);

// `length` samples of the engine changing speed smoothly (exponentially) from `fromRate` to
// `toRate` times the speed of its loop.
Samples engineSweep(const EngineDesign& design, int length, double fromRate, double toRate);

// The firing pulses alone, for sounds that build their own engine (the breakdown loop): adds
// the pulse of `bank` fired at sample `at` with `gain` into `out` and its rasp envelope into
// `rasp`; with `wrap`, whatever runs past the end continues from the start.
void addFiring(Samples& out, Samples& rasp, const Pulse& pulse, double at, double gain, bool wrap);

}  // namespace make_assets::sound
