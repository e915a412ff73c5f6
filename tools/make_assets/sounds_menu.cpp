// The menu sounds: short and light, since they play on almost every click.

#include <cmath>

#include "tools/make_assets/sounds_effects.h"

namespace make_assets::sound {

Samples buttonClick() {
    Samples s(static_cast<std::size_t>(samplesFor(0.06)));
    // A hard plastic click: two quickly damped resonances, a low knock and a tiny noise snap.
    addPing(s, 0, 1850, 1.0, 0.007);
    addPing(s, 0, 3700, 0.5, 0.004);
    addPing(s, 0, 420, 0.6, 0.010);
    Noise noise(0x1001);
    Samples snap = noise.block(samplesFor(0.01));
    for (std::size_t i = 0; i < snap.size(); ++i) {
        snap[i] *= std::exp(-timeOf(static_cast<int>(i)) / 0.0015);
    }
    Biquad::highPass(2000).run(snap);
    mixInto(s, snap, 0, 0.5);
    fadeEnds(s, 0.0008, 0.015);
    return s;
}

Samples listTick() {
    Samples s(static_cast<std::size_t>(samplesFor(0.07)));
    // A round sine blip gliding slightly down, with a gentle attack: softer than the button.
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        const double hz = 980 + 90 * std::exp(-t / 0.01);
        phase += 2 * kPi * hz / kSampleRate;
        const double envelope = (1 - std::exp(-t / 0.003)) * std::exp(-t / 0.016);
        s[i] = envelope * (std::sin(phase) + 0.12 * std::sin(2 * phase));
    }
    fadeEnds(s, 0.002, 0.02);
    return s;
}

Samples choiceChime() {
    Samples s(static_cast<std::size_t>(samplesFor(0.5)));
    // G5 then D6, each a soft bell of three partials whose upper ones die first.
    const double notes[] = {783.99, 1174.66};
    const double starts[] = {0.0, 0.09};
    for (int n = 0; n < 2; ++n) {
        addPing(s, starts[n], notes[n], 1.0, 0.13);
        addPing(s, starts[n], 2 * notes[n], 0.3, 0.06);
        addPing(s, starts[n], 3 * notes[n], 0.1, 0.03);
    }
    fadeEnds(s, 0.002, 0.06);
    return s;
}

Samples cashRegister() {
    Samples s(static_cast<std::size_t>(samplesFor(0.62)));
    Noise noise(0x1004);
    // "Ka": the drawer's latch and the thunk of the drawer, two mechanical clicks.
    for (const double at : {0.0, 0.035}) {
        Samples click = noise.block(samplesFor(0.03));
        for (std::size_t i = 0; i < click.size(); ++i) {
            click[i] *= std::exp(-timeOf(static_cast<int>(i)) / 0.005);
        }
        Biquad::bandPass(1300, 1.2).run(click);
        mixInto(s, click, samplesFor(at), at == 0.0 ? 2.0 : 1.4);
    }
    addPing(s, 0.0, 190, 0.5, 0.02);
    addPing(s, 0.035, 150, 0.4, 0.025);
    // "Ching": a small struck bell, its partials in the ratios of a free metal bar, doubled
    // with a slightly detuned copy for shimmer.
    constexpr double kBell = 0.075;
    const double ratios[] = {1.0, 2.756, 5.404, 8.933};
    const double gains[] = {1.0, 0.55, 0.3, 0.15};
    for (int p = 0; p < 4; ++p) {
        const double hz = 1480 * ratios[p];
        if (hz > 0.45 * kSampleRate) {
            continue;
        }
        const double decay = 0.22 / (1 + p);
        addPing(s, kBell, hz, 0.35 * gains[p], decay);
        addPing(s, kBell, hz * 1.006, 0.15 * gains[p], decay);
    }
    fadeEnds(s, 0.0008, 0.06);
    return s;
}

Samples hoverSwish() {
    Samples s = Noise(0x1005).block(samplesFor(0.05));
    // Band-passed noise whose band sweeps upwards under a smooth bell-shaped envelope; dark
    // enough not to tire the ear when it plays on every hover.
    Biquad band = Biquad::bandPass(1200, 1.5);
    Biquad soften = Biquad::lowPass(4500);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double f = static_cast<double>(i) / (s.size() - 1);
        band.setBandPass(1200 + 2000 * f, 1.5);
        const double envelope = std::pow(std::sin(kPi * f), 2);
        s[i] = envelope * soften.process(band.process(s[i]));
    }
    addPing(s, 0.012, 2400, 0.08, 0.004);
    fadeEnds(s, 0.002, 0.005);
    return s;
}

}  // namespace make_assets::sound
