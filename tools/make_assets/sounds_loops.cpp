// The race's looping effects besides the engines. Like the engines they are played faster or
// slower with the revs, so each is one seamless period: every event that runs past the end
// continues from the start, and noise and filters wrap around.

#include <cmath>

#include "tools/make_assets/sounds_effects.h"
#include "tools/make_assets/sounds_engines.h"

namespace make_assets::sound {

namespace {

constexpr int kLoopLength = 16800;  // about 0.76 s

// Adds `event` into the loop at sample `at`, wrapping past the end to the start.
void mixCyclic(Samples& loop, const Samples& event, int at, double gain) {
    const auto n = static_cast<long>(loop.size());
    for (std::size_t i = 0; i < event.size(); ++i) {
        const long j = ((at + static_cast<long>(i)) % n + n) % n;
        loop[static_cast<std::size_t>(j)] += gain * event[i];
    }
}

// Band-passed noise that repeats every loop.
Samples loopedBand(Noise& noise, double hz, double q) {
    Samples s = noise.block(kLoopLength);
    Biquad::bandPass(hz, q).runCyclic(s);
    normalise(s, 1.0);
    return s;
}

// A knock of loose metal: inharmonic partials that die quickly, the higher ones first.
Samples knock(Noise& noise) {
    Samples s(static_cast<std::size_t>(samplesFor(0.09)));
    const double partials[] = {1130, 2470, 3890, 5210};
    for (int p = 0; p < 4; ++p) {
        addPing(s, 0, partials[p] * noise.uniform(0.95, 1.05), 1.0 / (1 + p), 0.012 / (1 + p));
    }
    addPing(s, 0, 240, 0.8, 0.012);
    fadeEnds(s, 0.0005, 0.02);
    return s;
}

// The slap of the loose tread against the road: a noisy smack, a low thud and a rubbery wobble.
Samples flap(Noise& noise, double gain) {
    Samples s = noise.block(samplesFor(0.12));
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] *= std::exp(-timeOf(static_cast<int>(i)) / 0.006);
    }
    Biquad::bandPass(700, 1.0).run(s);
    for (double& x : s) {
        x *= 1.5 * gain;
    }
    addPing(s, 0, 85, 1.0 * gain, 0.025);
    addPing(s, 0, 210, 0.5 * gain, 0.012);
    fadeEnds(s, 0.0005, 0.03);
    return s;
}

}  // namespace

Samples breakdownLoop() {
    const EngineDesign design = engineDesign(Engine::Inline4);
    Samples s(static_cast<std::size_t>(kLoopLength));
    Samples rasp(static_cast<std::size_t>(kLoopLength));
    Noise noise(0x2005);
    // The engine still turns, but misfires and stumbles.
    const int cycles = kLoopLength / design.cycleSamples;
    for (int c = 0; c < cycles; ++c) {
        for (const Cylinder& cylinder : design.cylinders) {
            const bool misfire = noise.uniform(0, 1) < 0.25;
            const double gain = misfire ? 0.1 : noise.uniform(0.5, 1.1);
            const double at = (c + cylinder.phase + 0.02 * noise.white()) * design.cycleSamples;
            addFiring(s, rasp, design.banks[0], at, gain, true);
        }
        // A loose connecting rod knocks once a cycle, not quite evenly, now and then twice.
        const double at = (c + 0.1 + 0.03 * noise.white()) * design.cycleSamples;
        mixCyclic(s, knock(noise), static_cast<int>(at), noise.uniform(0.6, 1.0));
        if (noise.uniform(0, 1) < 0.3) {
            mixCyclic(s, knock(noise), static_cast<int>(at) + samplesFor(0.012), 0.5);
        }
    }
    // Grinding: metal on metal, its harshness swelling and fading unevenly.
    const Samples grind1 = loopedBand(noise, 1700, 2);
    const Samples grind2 = loopedBand(noise, 3500, 3);
    const Samples swell = wobble(noise, kLoopLength, 25);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] +=
            rasp[i] * grind1[i] * 0.5 + swell[i] * swell[i] * (0.35 * grind1[i] + 0.2 * grind2[i]);
    }
    Biquad::highPass(40).runCyclic(s);
    Biquad::lowPass(6500).runCyclic(s);
    normalise(s, 1.0);
    saturate(s, 1.8);
    removeDc(s);
    return s;
}

Samples flatTyreLoop() {
    Samples s(static_cast<std::size_t>(kLoopLength));
    Noise noise(0x2006);
    // Six turns of the wheel per loop; each turn the flat part slaps down, then a weaker second
    // slap as the loose rubber folds back: the limping rhythm.
    constexpr int kTurns = 6;
    for (int turn = 0; turn < kTurns; ++turn) {
        const int at = turn * kLoopLength / kTurns + static_cast<int>(60 * noise.white());
        mixCyclic(s, flap(noise, noise.uniform(0.85, 1.0)), at, 1.0);
        mixCyclic(s, flap(noise, noise.uniform(0.3, 0.45)), at + samplesFor(0.028), 1.0);
    }
    // The rim scraping now and then between the slaps.
    const Samples scrape = loopedBand(noise, 3000, 2);
    const Samples swell = wobble(noise, kLoopLength, 18);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] += 0.12 * swell[i] * swell[i] * scrape[i];
    }
    Biquad::highPass(40).runCyclic(s);
    removeDc(s);
    return s;
}

Samples turboLoop() {
    Samples s(static_cast<std::size_t>(kLoopLength));
    Noise noise(0x2009);
    // A whistle with a slight waver, every component a whole number of cycles in the loop.
    const double whistleHz = loopHz(1900, kLoopLength);
    const double vibratoHz = loopHz(3, kLoopLength);
    const double tremoloHz = loopHz(5, kLoopLength);
    const double vibratoDepth = 12.0 / vibratoHz;  // ±12 Hz
    const Samples hiss = loopedBand(noise, 3200, 1.2);
    const Samples whoosh = loopedBand(noise, 900, 0.7);
    const Samples swell = wobble(noise, kLoopLength, 6);
    for (int i = 0; i < kLoopLength; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double t = timeOf(i);
        const double phase =
            2 * kPi * whistleHz * t + vibratoDepth * std::sin(2 * kPi * vibratoHz * t);
        const double level = 0.85 + 0.15 * std::sin(2 * kPi * tremoloHz * t);
        const double whistle =
            std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
        s[k] = level * whistle + (0.25 + 0.1 * swell[k]) * hiss[k] + 0.2 * whoosh[k];
    }
    removeDc(s);
    return s;
}

}  // namespace make_assets::sound
