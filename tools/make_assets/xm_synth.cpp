/*
 * Implements the helpers the instrument makers share: the one-pole filter coefficient, conversion
 * to 16-bit with peak normalisation, the ADSR envelope, and oneShot, which combines these with
 * tuneSample into a ready drum instrument.
 */
#include "tools/make_assets/xm_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace make_assets::xm::synth {

// a = 1 − e^(−2π·fc/rate); e.g. 3000 Hz at 22050 Hz gives a ≈ 0.575.
OnePole::OnePole(double cutoffHz, double rate)
    : a_(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / rate)) {}

std::vector<std::int16_t> toPcm(const std::vector<double>& signal, double peak) {
    // Starting above zero avoids dividing by zero, so a silent or empty signal stays all zeros.
    double top = 1e-9;
    for (double v : signal)
        top = std::max(top, std::abs(v));
    // At the default peak 0.95, the largest magnitude becomes lround(31128.65) = 31129.
    const double scale = peak * 32767.0 / top;
    std::vector<std::int16_t> pcm(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        pcm[i] = static_cast<std::int16_t>(std::lround(signal[i] * scale));
    }
    return pcm;
}

Envelope adsr(int attackTicks, int decayTicks, int sustainLevel, int releaseTicks) {
    Envelope e;
    // With no attack, the envelope starts at 64 and the attack point is skipped. Decay and release
    // last at least 1 tick, so point ticks always ascend. For example, adsr(0, 1, 64, 4) gives
    // (0,64), (1,64), (5,0), with sustain on point 1.
    e.points.push_back({0, static_cast<std::uint8_t>(attackTicks > 0 ? 0 : 64)});
    int t = std::max(attackTicks, 0);
    if (attackTicks > 0)
        e.points.push_back({static_cast<std::uint16_t>(t), 64});
    t += std::max(decayTicks, 1);
    e.points.push_back({static_cast<std::uint16_t>(t), static_cast<std::uint8_t>(sustainLevel)});
    e.sustain = static_cast<int>(e.points.size()) - 1;
    t += std::max(releaseTicks, 1);
    e.points.push_back({static_cast<std::uint16_t>(t), 0});
    return e;
}

Instrument oneShot(const std::string& name, const std::vector<double>& signal, double rate) {
    Instrument in;
    in.name = name;
    in.sample.name = name;
    in.sample.data = toPcm(signal);
    tuneSample(in.sample, rate, 261.6255653);
    // Held at full level; a key-off fades the rest of the hit out quickly instead of cutting it.
    in.volume = adsr(0, 1, 64, 4);
    // This fade-out per tick after the key-off takes over once the short release ends.
    in.fadeout = 0x400;
    return in;
}

}  // namespace make_assets::xm::synth
