// The cheering crowd: many synthetic voices shouting vowels, clapping and a couple of whistles.

#include <algorithm>
#include <cmath>

#include "tools/make_assets/sounds_effects.h"

namespace make_assets::sound {

namespace {

struct Vowel {
    double f1;
    double f2;
};

// Rough formants of the vowels heard in "jee", "hei", "hoo" and "jaa".
constexpr Vowel kVowels[] = {{750, 1200}, {500, 850}, {450, 1900}, {650, 1700}};

// One spectator's shout: a buzzing voice with a rising-then-falling pitch, shaped by the
// formants of a vowel.
void addVoice(Samples& s, Noise& noise) {
    const double length = noise.uniform(0.35, 1.2);
    const double start = noise.uniform(0.0, 3.0 - length - 0.05);
    const double f0 = noise.uniform(0, 1) < 0.5 ? noise.uniform(120, 190) : noise.uniform(210, 330);
    const Vowel vowel = kVowels[noise.below(4)];
    const double vibratoHz = noise.uniform(4.5, 6.5);
    const double gain = noise.uniform(0.4, 1.0);
    const int n = samplesFor(length);
    Samples voice(static_cast<std::size_t>(n));
    Biquad formant1 = Biquad::bandPass(vowel.f1, 4);
    Biquad formant2 = Biquad::bandPass(vowel.f2, 5);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double f = static_cast<double>(i) / n;
        const double t = timeOf(i);
        // Up by a fifth at a third of the way through, then falling away.
        const double contour = 1 + 0.5 * std::sin(kPi * std::min(1.0, f * 1.5)) - 0.15 * f;
        const double hz = f0 * contour * (1 + 0.02 * std::sin(2 * kPi * vibratoHz * t));
        phase += 2 * kPi * hz / kSampleRate;
        double buzz = 0;
        const int harmonics = std::min(20, static_cast<int>(3500 / hz));
        for (int h = 1; h <= harmonics; ++h) {
            buzz += std::sin(h * phase) / h;
        }
        buzz += 0.15 * noise.white();  // breath
        const double envelope = std::min(1.0, t / 0.05) * std::min(1.0, (length - t) / 0.2);
        voice[static_cast<std::size_t>(i)] =
            envelope * (formant1.process(buzz) + 0.6 * formant2.process(buzz));
    }
    mixInto(s, voice, samplesFor(start), gain);
}

void addClaps(Samples& s, Noise& noise) {
    for (int c = 0; c < 170; ++c) {
        const double at = noise.uniform(0.15, 2.95);
        Samples clap = noise.block(samplesFor(0.012));
        for (std::size_t i = 0; i < clap.size(); ++i) {
            clap[i] *= std::exp(-timeOf(static_cast<int>(i)) / 0.0018);
        }
        Biquad::bandPass(noise.uniform(1000, 2400), 1.2).run(clap);
        mixInto(s, clap, samplesFor(at), noise.uniform(0.2, 0.5));
    }
}

// A two-finger whistle: a pure tone sliding up and back down.
void addWhistle(Samples& s, double start, double hz) {
    const int n = samplesFor(0.55);
    for (int i = 0; i < n; ++i) {
        const double f = static_cast<double>(i) / n;
        const double phase = 2 * kPi * hz * timeOf(i) * (1 + 0.12 * std::sin(kPi * f));
        const double envelope = std::sin(kPi * f);
        s[static_cast<std::size_t>(samplesFor(start) + i)] += 0.12 * envelope * std::sin(phase);
    }
}

}  // namespace

Samples crowd() {
    const int n = samplesFor(3.0);
    Samples s(static_cast<std::size_t>(n));
    Noise noise(0x2004);
    for (int v = 0; v < 48; ++v) {
        addVoice(s, noise);
    }
    addClaps(s, noise);
    addWhistle(s, 0.6, 2500);
    addWhistle(s, 1.7, 2750);
    // The murmur of the whole stand underneath.
    const Samples swell = wobble(noise, n, 3);
    Biquad low = Biquad::bandPass(550, 0.8);
    Biquad high = Biquad::bandPass(1600, 1.2);
    for (int i = 0; i < n; ++i) {
        const double x = noise.white();
        s[static_cast<std::size_t>(i)] += (0.5 + 0.5 * swell[static_cast<std::size_t>(i)]) *
                                          (0.25 * low.process(x) + 0.12 * high.process(x));
    }
    fadeEnds(s, 0.3, 0.9);
    return s;
}

}  // namespace make_assets::sound
