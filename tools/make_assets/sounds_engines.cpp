/*
 * Synthesises engine sound from the firing pulses of each cylinder: engineDesign gives the
 * parameters of each engine, engineLoop places firings at fixed phases of whole cycles so the
 * result loops, and engineSweep places them while the speed glides. Both add each firing through
 * addFiring into two buffers, the audible pulses and a rasp envelope, and hand them to finish.
 * finish gates band-passed noise by that envelope, adds hiss, filters and saturates. Cylinder
 * phases are fractions of one cycle, and each cylinder's bank indexes the design's pulse shapes.
 */
#include "tools/make_assets/sounds_engines.h"

#include <algorithm>
#include <cmath>

namespace make_assets::sound {

namespace {

// Turns the summed pulses and rasp envelope into the finished engine sound. With `cyclic` every
// noise and filter wraps around, so the result loops without a seam.
Samples finish(const EngineDesign& design, Samples pulses, const Samples& rasp, bool cyclic) {
    // n comes from pulses, so rasp must be at least as long; the extra noise uses its own seed,
    // apart from the design.seed stream that drew the jitter.
    const int n = static_cast<int>(pulses.size());
    Noise noise(design.seed ^ 0x5A5A1234u);
    // The Biquad is taken by value, so every call filters with a fresh copy; cyclic sounds filter
    // around the wrap.
    auto filter = [cyclic](Biquad f, Samples& s) { cyclic ? f.runCyclic(s) : f.run(s); };

    Samples raspNoise = noise.block(n);
    filter(Biquad::bandPass(design.raspHz, design.raspQ), raspNoise);
    // Normalised to a peak of 1, so the rasp envelope and hissGain alone set how loud these noises
    // are.
    normalise(raspNoise, 1.0);
    Samples hiss = noise.block(n);
    filter(Biquad::bandPass(2600, 0.6), hiss);
    normalise(hiss, 1.0);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The rasp envelope gates the noise, so rasp is heard only just after each firing and dies
        // away between them.
        pulses[k] += rasp[k] * raspNoise[k] + design.hissGain * hiss[k];
    }
    filter(Biquad::highPass(35), pulses);
    filter(Biquad::lowPass(design.toneHz), pulses);
    // A drive of 0 skips saturation (Inline6); normalising first makes the amount of clipping
    // depend on drive, not on how loud the pulses summed.
    if (design.drive > 0) {
        normalise(pulses, 1.0);
        saturate(pulses, design.drive);
    }
    if (cyclic) {
        removeDc(pulses);
    } else {
        filter(Biquad::highPass(25), pulses);
    }
    return pulses;
}

// The bank defaults to 0, the first entry of design.banks; a single-bank design needs no bank
// argument.
Cylinder cyl(double phase, double gain, int bank = 0) {
    return {phase, gain, bank};
}

}  // namespace

// The pulse length is the longest of half a thump period, seven ring decays and six rasp decays;
// for the moped, 0.5/220 ≈ 0.0023 s, 7 × 0.0025 = 0.0175 s and 6 × 0.003 = 0.018 s give 0.018 s.
void addFiring(Samples& out, Samples& rasp, const Pulse& pulse, double at, double gain, bool wrap) {
    const int n = static_cast<int>(out.size());
    const double thumpSeconds = 0.5 / pulse.thumpHz;
    const double seconds = std::max({thumpSeconds, 7 * pulse.ringDecay, 6 * pulse.raspDecay});
    const int length = static_cast<int>(std::ceil(seconds * kSampleRate));
    // The last part of the pulse is tapered, so cutting it off leaves no step.
    const int tail = std::max(1, length / 6);
    // Starting at the next whole sample keeps t at or above 0, and the fraction carried in t keeps
    // sub-sample timing.
    const int first = static_cast<int>(std::ceil(at));
    constexpr double kAttack = 0.0003;
    for (int k = 0; k < length; ++k) {
        int j = first + k;
        // Wrapping folds tails past the end, and firings jittered before 0, back in; C++'s % can
        // be negative, so n is added: j = -3, n = 840 gives -3 + 840 = 837.
        if (wrap) {
            j = ((j % n) + n) % n;
        } else if (j < 0 || j >= n) {
            continue;
        }
        const double t = (first + k - at) / kSampleRate;
        // A raised cosine falling from 1 to 0 over the last tail samples.
        const double window =
            k > length - tail ? 0.5 + 0.5 * std::cos(kPi * (k - (length - tail)) / tail) : 1.0;
        // A 0.3 ms rise on the ring and rasp; the thump needs none, as its sine starts at 0.
        const double attack = 1.0 - std::exp(-t / kAttack);
        // The squared first half-lobe of a thumpHz sine, lasting thumpSeconds.
        const double bump = t < thumpSeconds ? std::sin(kPi * t / thumpSeconds) : 0.0;
        const double thump = pulse.thumpGain * bump * bump;
        const double ring = pulse.ringGain * attack * std::exp(-t / pulse.ringDecay) *
                            std::sin(2 * kPi * pulse.ringHz * t);
        const auto idx = static_cast<std::size_t>(j);
        out[idx] += gain * window * (thump + ring);
        // The rasp is kept apart as an envelope, for finish to multiply with noise.
        rasp[idx] += gain * window * pulse.raspGain * attack * std::exp(-t / pulse.raspDecay);
    }
}

Samples engineLoop(const EngineDesign& design) {
    // A whole number of cycles, so the firing pattern repeats at the seam: 840 × 20 = 16800
    // samples for the Inline4.
    const int n = design.cycleSamples * design.cycles;
    Samples out(static_cast<std::size_t>(n));
    Samples rasp(static_cast<std::size_t>(n));
    Noise noise(design.seed);
    for (int c = 0; c < design.cycles; ++c) {
        for (const Cylinder& cylinder : design.cylinders) {
            // Positions are in cycles: c = 2 and phase 0.25 with no jitter lands at 2.25 × 840 =
            // 1890 samples; timing and gain jitter are drawn in turn for each firing.
            const double phase = c + cylinder.phase + design.timingJitter * noise.white();
            const double gain = cylinder.gain * (1.0 + design.gainJitter * noise.white());
            addFiring(out, rasp, design.banks[static_cast<std::size_t>(cylinder.bank)],
                      phase * design.cycleSamples, gain, true);
        }
    }
    // Wrapped firings and cyclic filtering together make the loop seamless.
    return finish(design, std::move(out), rasp, true);
}

// Rates are multiples of the design's speed, where rate 1 advances one cycle per cycleSamples
// samples; both rates must be positive for the ratio's power.
Samples engineSweep(const EngineDesign& design, int length, double fromRate, double toRate) {
    Samples out(static_cast<std::size_t>(length));
    Samples rasp(static_cast<std::size_t>(length));
    Noise noise(design.seed);
    double position = 0;  // in engine cycles
    for (int i = 1; i < length; ++i) {
        // An exponential glide: from 0.5 to 2, halfway gives 0.5 × 4^0.5 = 1.
        const double rate = fromRate * std::pow(toRate / fromRate, static_cast<double>(i) / length);
        const double before = position;
        position += rate / design.cycleSamples;
        for (const Cylinder& cylinder : design.cylinders) {
            // A cylinder fires when position minus its phase crosses a whole number during this
            // sample.
            const double due = std::floor(position - cylinder.phase);
            if (due > std::floor(before - cylinder.phase)) {
                // Linear interpolation between the two samples: before 0.98, position 1.02 and
                // phase 0 give i - 1 + 0.02/0.04 = i - 0.5.
                const double at = i - 1 + (due + cylinder.phase - before) / (position - before);
                // Only the gain is jittered here; firing times follow the glide exactly.
                const double gain = cylinder.gain * (1.0 + design.gainJitter * noise.white());
                addFiring(out, rasp, design.banks[static_cast<std::size_t>(cylinder.bank)], at,
                          gain, false);
            }
        }
    }
    // Firings past the end are dropped, and the filters run once through, for a one-shot sound.
    return finish(design, std::move(out), rasp, false);
}

EngineDesign engineDesign(Engine engine) {
    // Pulses are {thumpGain, thumpHz, ringGain, ringHz, ringDecay, raspGain, raspDecay}.
    switch (engine) {
        // 210 × 80 = 16800 samples, the same loop length as the four- and six-cylinder loops and
        // the V8.
        case Engine::Moped:
            // One cylinder firing every turn: a hard buzz with a nasal expansion-chamber ring.
            return {.cycleSamples = 210,
                    .cycles = 80,
                    .cylinders = {cyl(0, 1)},
                    .banks = {{1.0, 220, 0.5, 850, 0.0025, 0.6, 0.003}},
                    .gainJitter = 0.15,
                    .timingJitter = 0.01,
                    .raspHz = 2500,
                    .raspQ = 0.9,
                    .hissGain = 0.04,
                    .drive = 2.5,
                    .toneHz = 6000,
                    .seed = 0x3101};
        // Four firings a quarter cycle apart, each cylinder at a slightly different level.
        case Engine::Inline4:
            return {.cycleSamples = 840,
                    .cycles = 20,
                    .cylinders = {cyl(0, 1), cyl(0.25, 0.93), cyl(0.5, 0.97), cyl(0.75, 0.9)},
                    .banks = {{1.0, 120, 0.45, 520, 0.005, 0.2, 0.004}},
                    .gainJitter = 0.08,
                    .timingJitter = 0.004,
                    .raspHz = 1800,
                    .raspQ = 0.8,
                    .hissGain = 0.03,
                    .drive = 1.2,
                    .toneHz = 3500,
                    .seed = 0x3402};
        case Engine::Inline4Sport:
            // A free-flowing exhaust: a louder pipe ring, more rasp and a harder edge.
            return {.cycleSamples = 840,
                    .cycles = 20,
                    .cylinders = {cyl(0, 1), cyl(0.25, 0.9), cyl(0.5, 0.96), cyl(0.75, 0.88)},
                    .banks = {{1.0, 140, 0.8, 780, 0.007, 0.6, 0.006}},
                    .gainJitter = 0.12,
                    .timingJitter = 0.006,
                    .raspHz = 1400,
                    .raspQ = 0.7,
                    .hissGain = 0.03,
                    .drive = 3.0,
                    .toneHz = 6000,
                    .seed = 0x3403};
        case Engine::Inline6:
            // Even firing and well-matched cylinders: smooth, muffled, little rasp.
            return {.cycleSamples = 840,
                    .cycles = 20,
                    .cylinders = {cyl(0, 1), cyl(1 / 6.0, 0.96), cyl(2 / 6.0, 0.98),
                                  cyl(3 / 6.0, 0.95), cyl(4 / 6.0, 0.99), cyl(5 / 6.0, 0.97)},
                    .banks = {{1.0, 170, 0.35, 430, 0.006, 0.12, 0.004}},
                    .gainJitter = 0.05,
                    .timingJitter = 0.003,
                    .raspHz = 1600,
                    .raspQ = 0.8,
                    .hissGain = 0.02,
                    .drive = 0,
                    .toneHz = 2800,
                    .seed = 0x3604};
        // Even sixths of a cycle, alternating between two banks.
        case Engine::V6Sport:
            return {
                .cycleSamples = 840,
                .cycles = 20,
                .cylinders = {cyl(0, 1, 0), cyl(1 / 6.0, 0.92, 1), cyl(2 / 6.0, 0.97, 0),
                              cyl(3 / 6.0, 0.9, 1), cyl(4 / 6.0, 1.02, 0), cyl(5 / 6.0, 0.94, 1)},
                .banks = {{1.0, 150, 0.8, 700, 0.007, 0.7, 0.006},
                          {0.9, 140, 0.75, 760, 0.006, 0.6, 0.006}},
                .gainJitter = 0.12,
                .timingJitter = 0.006,
                .raspHz = 1300,
                .raspQ = 0.7,
                .hissGain = 0.03,
                .drive = 3.0,
                .toneHz = 5500,
                .seed = 0x3605};
        // A cycle is 720 degrees; the firings are spaced 90, 150, 90, 150, 90 and 150 degrees, the
        // last wrapping back to 0.
        case Engine::V6:
            // Odd firing (90 and 150 degrees of crank in turn) into two exhausts that sound a
            // little different: the uneven beat is the burble.
            return {.cycleSamples = 960,
                    .cycles = 17,
                    .cylinders = {cyl(0, 1, 0), cyl(90 / 720.0, 0.85, 1), cyl(240 / 720.0, 0.95, 0),
                                  cyl(330 / 720.0, 0.8, 1), cyl(480 / 720.0, 1.02, 0),
                                  cyl(570 / 720.0, 0.88, 1)},
                    .banks = {{1.0, 130, 0.5, 380, 0.008, 0.25, 0.005},
                              {0.8, 120, 0.45, 460, 0.007, 0.25, 0.005}},
                    .gainJitter = 0.1,
                    .timingJitter = 0.005,
                    .raspHz = 1500,
                    .raspQ = 0.8,
                    .hissGain = 0.02,
                    .drive = 1.5,
                    .toneHz = 3000,
                    .seed = 0x3606};
        case Engine::V8:
            // A cross-plane crank: the firing order sends pulses into the two banks unevenly
            // (left, right, right, left, right, left, left, right), hence the rumble.
            return {
                .cycleSamples = 1050,
                .cycles = 16,
                .cylinders = {cyl(0 / 8.0, 1.0, 0), cyl(1 / 8.0, 0.9, 1), cyl(2 / 8.0, 0.95, 1),
                              cyl(3 / 8.0, 1.05, 0), cyl(4 / 8.0, 0.88, 1), cyl(5 / 8.0, 0.97, 0),
                              cyl(6 / 8.0, 1.02, 0), cyl(7 / 8.0, 0.92, 1)},
                .banks = {{1.0, 110, 0.7, 320, 0.010, 0.35, 0.006},
                          {0.75, 100, 0.6, 410, 0.009, 0.3, 0.006}},
                .gainJitter = 0.1,
                .timingJitter = 0.005,
                .raspHz = 1200,
                .raspQ = 0.7,
                .hissGain = 0.03,
                .drive = 2.2,
                .toneHz = 3000,
                .seed = 0x3808};
    }
    // Reached only for a value outside the listed engines, which falls back to the Inline4.
    return engineDesign(Engine::Inline4);
}

}  // namespace make_assets::sound
