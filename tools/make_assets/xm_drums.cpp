// The drum kit. Every hit is synthesised from sine sweeps and filtered noise.

#include <cmath>
#include <numbers>

#include "tools/make_assets/xm_instruments.h"
#include "tools/make_assets/xm_synth.h"

namespace make_assets::xm {
namespace {

using synth::Noise;
using synth::OnePole;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The pitch glides exponentially from startHz toward endHz with time constant sweepSeconds, while
// the level decays with decaySeconds. A few milliseconds of low-passed noise add the beater click,
// and tanh soft-clips the sum.
std::vector<double> sweptSine(double rate, double seconds, double startHz, double endHz,
                              double sweepSeconds, double decaySeconds, double clickLevel,
                              std::uint32_t seed) {
    Noise noise(seed);
    OnePole clickFilter(3000, rate);
    std::vector<double> out(static_cast<std::size_t>(rate * seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate;
        // For the kick, t = 0 plays 160 Hz; after 0.035 s it plays 46 + 114/e ≈ 88 Hz.
        const double hz = endHz + (startHz - endHz) * std::exp(-t / sweepSeconds);
        // Accumulating phase instead of computing sin(2π·hz·t) keeps the wave continuous while the
        // frequency moves.
        phase += kTwoPi * hz / rate;
        double v = std::sin(phase) * std::exp(-t / decaySeconds);
        // The click fades with a 4 ms time constant, so it is gone long before the body.
        v += clickLevel * clickFilter.lowPass(noise.next()) * std::exp(-t / 0.004);
        // A short fade at the tail so the sample ends on silence.
        const double tail = (seconds - t) / 0.02;
        // min(1, tail) is 1 until the last 20 ms, then ramps linearly to 0 at the final sample.
        out[i] = std::tanh(1.4 * v) * std::min(1.0, tail);
    }
    return out;
}

std::vector<double> hatNoise(double rate, double seconds, double decaySeconds, double cutoff,
                             std::uint32_t seed) {
    Noise noise(seed);
    // Two high-pass stages in series cut below `cutoff` more steeply than one.
    OnePole high1(cutoff, rate), high2(cutoff, rate);
    // Detuned square partials give the metallic ring that plain noise lacks.
    const double partials[] = {317.0, 465.0, 541.0, 761.0, 1043.0, 1319.0};
    std::vector<double> out(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate;
        double metal = 0;
        for (double p : partials)
            metal += std::sin(kTwoPi * p * 3.1 * t) > 0 ? 1.0 : -1.0;
        const double x = 0.7 * noise.next() + 0.08 * metal;
        // A 0.8 ms linear rise avoids a click at the onset; after that the exponential decay
        // rules.
        const double env = std::exp(-t / decaySeconds) * std::min(1.0, t / 0.0008);
        // The last 10 ms fade out linearly so the sample ends on silence.
        out[i] = high2.highPass(high1.highPass(x)) * env * std::min(1.0, (seconds - t) / 0.01);
    }
    return out;
}

}  // namespace

Instrument kick() {
    // The rate given to sweptSine must match the one given to oneShot, because oneShot tunes the
    // sample by it. Each drum has its own seed, so no two drums share a noise sequence.
    return synth::oneShot("kick", sweptSine(22050, 0.5, 160, 46, 0.035, 0.22, 0.5, 11), 22050);
}

Instrument hardKick() {
    return synth::oneShot("hard kick", sweptSine(22050, 0.25, 210, 55, 0.02, 0.09, 1.0, 12), 22050);
}

Instrument tom() {
    return synth::oneShot("tom", sweptSine(22050, 0.45, 190, 120, 0.06, 0.16, 0.2, 13), 22050);
}

Instrument snare() {
    const double rate = 22050, seconds = 0.32;
    Noise noise(21);
    // The low-pass at 7000 Hz and the high-pass at 400 Hz band-limit the noise into the rattle.
    OnePole low(7000, rate), high(400, rate);
    std::vector<double> out(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate;
        const double body =
            (std::sin(kTwoPi * 185 * t) + 0.5 * std::sin(kTwoPi * 330 * t)) * std::exp(-t / 0.05);
        const double rattle = high.highPass(low.lowPass(noise.next())) * std::exp(-t / 0.11);
        out[i] = (0.6 * body + 1.1 * rattle) * std::min(1.0, (seconds - t) / 0.02);
    }
    return synth::oneShot("snare", out, rate);
}

Instrument clap() {
    const double rate = 22050, seconds = 0.3;
    Noise noise(31);
    OnePole low(2500, rate), high(700, rate);
    std::vector<double> out(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate;
        // Three quick slaps, then the room.
        double env = std::exp(-t / 0.09);
        // Each slap adds a 4 ms decay, and multiplying by the bool cuts it off 11 ms after its
        // start. Starts at 0, 11 and 22 ms make the slaps back to back, on top of the slower room
        // decay.
        for (double start : {0.0, 0.011, 0.022}) {
            if (t >= start)
                env += 0.8 * std::exp(-(t - start) / 0.004) * (t < start + 0.011);
        }
        out[i] =
            high.highPass(low.lowPass(noise.next())) * env * std::min(1.0, (seconds - t) / 0.02);
    }
    return synth::oneShot("clap", out, rate);
}

Instrument closedHat() {
    // The two hats differ only in length, decay, cutoff and seed.
    return synth::oneShot("closed hat", hatNoise(44100, 0.09, 0.022, 6000, 41), 44100);
}

Instrument openHat() {
    return synth::oneShot("open hat", hatNoise(44100, 0.4, 0.13, 5500, 42), 44100);
}

Instrument crash() {
    // At 1.6 s and 32000 Hz the crash is 51200 samples, the longest drum.
    return synth::oneShot("crash", hatNoise(32000, 1.6, 0.55, 3500, 43), 32000);
}

Instrument brush() {
    const double rate = 22050, seconds = 0.25;
    Noise noise(51);
    OnePole low(5000, rate), high(900, rate);
    std::vector<double> out(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate;
        // The brush has no tail fade: with a 70 ms decay, its level at 0.25 s is about 3% of the
        // peak. Its 15 ms rise softens the start.
        const double env = std::min(1.0, t / 0.015) * std::exp(-t / 0.07);
        out[i] = high.highPass(low.lowPass(noise.next())) * env;
    }
    return synth::oneShot("brush", out, rate);
}

}  // namespace make_assets::xm
