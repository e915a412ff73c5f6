// The race's one-shot effects: the start lights, the launch, and the noises of things going wrong.

#include <cmath>

#include "tools/make_assets/sounds_effects.h"
#include "tools/make_assets/sounds_engines.h"

namespace make_assets::sound {

namespace {

// A beep like an electronic buzzer: a sine with a little of the odd harmonics of a square.
Samples beep(double hz, double seconds, double release) {
    Samples s(static_cast<std::size_t>(samplesFor(seconds)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double w = 2 * kPi * hz * timeOf(static_cast<int>(i));
        s[i] = std::sin(w) + 0.22 * std::sin(3 * w) + 0.08 * std::sin(5 * w);
    }
    fadeEnds(s, 0.004, release);
    return s;
}

// Noise that decays by 1/e every `decay` seconds.
Samples burst(Noise& noise, double seconds, double decay) {
    Samples s = noise.block(samplesFor(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] *= std::exp(-timeOf(static_cast<int>(i)) / decay);
    }
    return s;
}

// A deep thud whose pitch falls from `fromHz` to `toHz`, as a pressure wave does.
void addBoom(Samples& s, double fromHz, double toHz, double gain, double decay) {
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        phase += 2 * kPi * (toHz + (fromHz - toHz) * std::exp(-t / (decay * 0.5))) / kSampleRate;
        s[i] += gain * (1 - std::exp(-t / 0.002)) * std::exp(-t / decay) * std::sin(phase);
    }
}

}  // namespace

Samples startBeep() {
    return beep(880, 0.2, 0.02);
}

Samples greenBeep() {
    return beep(1760, 0.5, 0.08);
}

Samples burnout() {
    const int n = samplesFor(1.5);
    // The engine winds up from a fast idle to high revs as the clutch bites.
    Samples s = engineSweep(engineDesign(Engine::V8), n, 0.9, 2.2);
    normalise(s, 0.7);
    // The screech: a squeal whose pitch wanders as the tyre grips and slips, over hissing noise.
    Noise noise(0x2003);
    const Samples drift = wobble(noise, n, 14);
    Biquad hissBand = Biquad::bandPass(2600, 1.5);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double t = timeOf(i);
        const double hz = 1750 + 180 * drift[k] + 40 * std::sin(2 * kPi * 7 * t);
        phase += 2 * kPi * hz / kSampleRate;
        const double grip = 0.6 + 0.4 * drift[k];
        const double envelope =
            (1 - std::exp(-t / 0.04)) * (t < 1.0 ? 1.0 : std::exp(-(t - 1.0) / 0.2));
        const double squeal =
            std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        s[k] += envelope * (0.22 * grip * squeal + 0.5 * hissBand.process(noise.white()));
    }
    fadeEnds(s, 0.003, 0.3);
    return s;
}

Samples explosion() {
    const int n = samplesFor(1.5);
    Noise noise(0x2007);
    // The body: dark noise whose brightness falls as the fireball rolls on, with a rumbling swell.
    Samples body(static_cast<std::size_t>(n));
    const Samples rumble = wobble(noise, n, 12);
    Biquad first;
    Biquad second;
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        const double cutoff = 260 + 4500 * std::exp(-t / 0.15);
        first.setLowPass(cutoff, 0.8);
        second.setLowPass(cutoff * 1.5, 0.7);
        const auto k = static_cast<std::size_t>(i);
        const double envelope =
            (0.5 * std::exp(-t / 0.2) + 0.5 * std::exp(-t / 0.7)) * (0.55 + 0.45 * rumble[k]);
        body[k] = envelope * second.process(first.process(noise.white()));
    }
    normalise(body, 1.0);
    // The crack of the blast and the thud of the pressure wave under it.
    Samples crack = burst(noise, 0.05, 0.007);
    normalise(crack, 1.0);
    Samples s = body;
    mixInto(s, crack, 0, 0.7);
    addBoom(s, 90, 35, 0.5, 0.12);
    // Debris: small sharp ticks getting sparser as the bits land.
    for (int d = 0; d < 26; ++d) {
        const double at = 0.15 + 1.0 * std::pow(noise.uniform(0, 1), 1.6);
        Samples tick = burst(noise, 0.01, 0.0015);
        Biquad::highPass(1500).run(tick);
        mixInto(s, tick, samplesFor(at), 0.15 * std::exp(-at / 0.6) * noise.uniform(0.4, 1));
    }
    normalise(s, 1.0);
    saturate(s, 2.0);
    fadeEnds(s, 0.001, 0.25);
    return s;
}

Samples blowOff() {
    const int n = samplesFor(0.6);
    Samples s(static_cast<std::size_t>(n));
    Noise noise(0x2008);
    // "Pssh": bright air rushing out, the band dropping as the pressure falls.
    Biquad band;
    Biquad top = Biquad::lowPass(8000);
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        band.setBandPass(2600 + 2600 * std::exp(-t / 0.2), 0.9);
        const double envelope =
            (1 - std::exp(-t / 0.006)) * (t < 0.1 ? 1.0 : std::exp(-(t - 0.1) / 0.14));
        const double flutter = 1 + 0.25 * std::exp(-t / 0.05) * std::sin(2 * kPi * 55 * t);
        s[static_cast<std::size_t>(i)] =
            envelope * flutter * top.process(band.process(noise.white()));
    }
    fadeEnds(s, 0.002, 0.08);
    return s;
}

Samples bang() {
    const int n = samplesFor(0.3);
    Samples s(static_cast<std::size_t>(n));
    Noise noise(0x200B);
    // A backfire: a sharp crack from the tailpipe, a puff of darker noise and a short thud.
    Samples crack = burst(noise, 0.04, 0.005);
    Biquad::bandPass(1600, 0.7).run(crack);
    normalise(crack, 1.0);
    mixInto(s, crack, 0, 1.0);
    Samples puff = burst(noise, 0.3, 0.04);
    Biquad::lowPass(1200).run(puff);
    normalise(puff, 1.0);
    mixInto(s, puff, 0, 0.7);
    addBoom(s, 120, 50, 0.45, 0.035);
    normalise(s, 1.0);
    saturate(s, 2.0);
    fadeEnds(s, 0.0008, 0.08);
    return s;
}

}  // namespace make_assets::sound
