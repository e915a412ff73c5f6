// The pitched instruments. Each is additive: band-limited harmonic tables read by a few voices.
// Every voice frequency is a whole multiple of 2 Hz, so half a second holds a whole number of
// cycles of all of them, and that half second loops without a seam. The first part of a sample
// may morph from a brighter attack timbre into the looped one.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "tools/make_assets/xm_instruments.h"
#include "tools/make_assets/xm_synth.h"

namespace make_assets::xm {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kTableSize = 2048;

using Spectrum = std::function<double(int harmonic)>;

struct Voice {
    double ratio = 1.0;   // to the base frequency
    double detuneHz = 0;  // rounded to the 2 Hz grid with the rest
    double gain = 1.0;
};

struct Tone {
    std::string name;
    double rate = 22050;
    double baseHz = 262;
    Spectrum attack;  // harmonic amplitudes at the note start
    Spectrum body;    // harmonic amplitudes of the looped part
    double morphSeconds = 0;
    std::vector<Voice> voices = {Voice{}};
    double drive = 0;       // tanh saturation, 0 = clean
    double chiffLevel = 0;  // a short noise breath at the start
    std::uint8_t panning = 128;
    Envelope envelope;
    std::uint16_t fadeout = 0x200;
};

std::vector<double> table(const Spectrum& spectrum, double hz, double rate) {
    std::vector<double> t(kTableSize + 1, 0.0);
    for (int h = 1; h * hz < rate * 0.45; ++h) {
        const double a = spectrum(h);
        if (a == 0)
            continue;
        for (int i = 0; i < kTableSize; ++i) {
            t[i] += a * std::sin(kTwoPi * h * i / kTableSize);
        }
    }
    t[kTableSize] = t[0];
    return t;
}

double read(const std::vector<double>& t, double phase) {
    const double x = phase * kTableSize;
    const int i = static_cast<int>(x);
    return t[i] + (x - i) * (t[i + 1] - t[i]);
}

Instrument render(const Tone& tone) {
    const double grid = 2.0;
    const auto loopLength = static_cast<std::size_t>(tone.rate / grid);
    const auto morph = static_cast<std::size_t>(tone.morphSeconds * tone.rate);
    std::vector<double> out(morph + loopLength, 0.0);
    for (const Voice& v : tone.voices) {
        const double hz = std::round((tone.baseHz * v.ratio + v.detuneHz) / grid) * grid;
        const auto attack = table(tone.attack ? tone.attack : tone.body, hz, tone.rate);
        const auto body = table(tone.body, hz, tone.rate);
        const auto cycles = static_cast<std::size_t>(std::lround(hz / grid));
        for (std::size_t i = 0; i < out.size(); ++i) {
            // Exact phase from the sample index keeps the loop end identical to its start.
            const double phase = static_cast<double>((i * cycles) % loopLength) / loopLength;
            double mix = morph ? std::min(1.0, static_cast<double>(i) / morph) : 1.0;
            mix = mix * mix * (3 - 2 * mix);
            out[i] += v.gain * ((1 - mix) * read(attack, phase) + mix * read(body, phase));
        }
    }
    if (tone.drive > 0) {
        double top = 1e-9;
        for (double v : out)
            top = std::max(top, std::abs(v));
        for (double& v : out)
            v = std::tanh(tone.drive * v / top);
    }
    if (tone.chiffLevel > 0) {
        double top = 1e-9;
        for (double v : out)
            top = std::max(top, std::abs(v));
        synth::Noise noise(7);
        synth::OnePole high(2000, tone.rate);
        for (std::size_t i = 0; i < std::min(morph, out.size()); ++i) {
            const double t = i / tone.rate;
            out[i] += top * tone.chiffLevel * high.highPass(noise.next()) * std::exp(-t / 0.01);
        }
    }
    Instrument in;
    in.name = tone.name;
    in.sample.name = tone.name;
    in.sample.data = synth::toPcm(out, 0.9);
    in.sample.loopStart = static_cast<std::uint32_t>(morph);
    in.sample.loopLength = static_cast<std::uint32_t>(loopLength);
    in.sample.panning = tone.panning;
    tuneSample(in.sample, tone.rate, std::round(tone.baseHz / grid) * grid);
    in.volume = tone.envelope;
    in.fadeout = tone.fadeout;
    return in;
}

// A sawtooth through a gentle low-pass with its corner at harmonic `corner`.
Spectrum saw(double corner) {
    return [corner](int h) { return 1.0 / h / (1.0 + std::pow(h / corner, 2)); };
}

Spectrum square(double corner, double evenLevel = 0.0) {
    return [corner, evenLevel](int h) {
        return (h % 2 ? 1.0 : evenLevel) / h / (1.0 + std::pow(h / corner, 2));
    };
}

// A pulse of the given width (0..0.5), the nasal clavinet and brass colour.
Spectrum pulse(double width, double corner) {
    return [width, corner](int h) {
        return std::abs(std::sin(std::numbers::pi * h * width)) / h /
               (1.0 + std::pow(h / corner, 2));
    };
}

Spectrum partials(std::vector<double> levels) {
    return [levels](int h) { return h <= static_cast<int>(levels.size()) ? levels[h - 1] : 0.0; };
}

Envelope points(std::vector<EnvelopePoint> pts, int sustain) {
    return Envelope{pts, sustain};
}

}  // namespace

Instrument synthBass() {
    Tone t;
    t.name = "synth bass";
    t.baseHz = 130;
    t.attack = saw(24);
    t.body = saw(5);
    t.morphSeconds = 0.12;
    t.voices = {{1.0, 0, 1.0}, {0.5, 0, 0.6}};
    t.envelope = synth::adsr(0, 12, 46, 3);
    return render(t);
}

Instrument fingerBass() {
    Tone t;
    t.name = "finger bass";
    t.baseHz = 130;
    t.attack = partials({1, 0.7, 0.45, 0.3, 0.2, 0.12, 0.08, 0.05});
    t.body = partials({1, 0.35, 0.12, 0.05});
    t.morphSeconds = 0.2;
    t.envelope = points({{0, 64}, {8, 50}, {60, 32}, {160, 24}, {166, 0}}, 3);
    // A key-off before the decay reaches its hold still walks the rest of the envelope; the
    // fade-out is what makes it let go promptly.
    t.fadeout = 0xA00;
    return render(t);
}

Instrument lead() {
    Tone t;
    t.name = "lead";
    t.baseHz = 262;
    t.body = square(9, 0.25);
    t.voices = {{1.0, 0, 1.0}, {1.0, 2, 0.5}};
    t.panning = 140;
    t.envelope = synth::adsr(1, 10, 52, 6);
    return render(t);
}

Instrument pluck() {
    Tone t;
    t.name = "pluck";
    t.baseHz = 262;
    t.attack = saw(30);
    t.body = saw(4);
    t.morphSeconds = 0.25;
    t.panning = 100;
    t.envelope = points({{0, 64}, {4, 40}, {12, 16}, {30, 0}}, -1);
    t.fadeout = 0x800;
    return render(t);
}

Instrument pad() {
    Tone t;
    t.name = "pad";
    t.baseHz = 262;
    t.body = saw(4);
    t.voices = {{1.0, -2, 0.8}, {1.0, 0, 1.0}, {1.0, 2, 0.8}, {0.5, 0, 0.3}};
    t.envelope = synth::adsr(30, 20, 52, 40);
    t.fadeout = 0x80;
    return render(t);
}

Instrument strings() {
    Tone t;
    t.name = "strings";
    t.baseHz = 262;
    t.body = saw(8);
    t.voices = {{1.0, -2, 0.8}, {1.0, 0, 1.0}, {1.0, 2, 0.8}};
    t.panning = 150;
    t.envelope = synth::adsr(12, 10, 56, 20);
    t.fadeout = 0x100;
    return render(t);
}

Instrument powerChord() {
    Tone t;
    t.name = "power chord";
    t.rate = 32000;
    t.baseHz = 84;
    t.body = saw(12);
    // Root, fifth and octave: the octave and fifth are rounded onto the 2 Hz grid, which
    // roughens the chord the way a real detuned guitar does.
    t.voices = {{1.0, 0, 1.0}, {1.5, 0, 0.8}, {2.0, 0, 0.6}, {1.0, 2, 0.5}};
    t.drive = 5;
    t.panning = 110;
    t.envelope = points({{0, 64}, {6, 54}, {7, 54}, {11, 0}}, 2);
    return render(t);
}

Instrument organ() {
    Tone t;
    t.name = "organ";
    t.baseHz = 262;
    t.body = partials({0.8, 1, 0.5, 0.45, 0, 0.25, 0, 0.15});
    t.attack = t.body;
    t.morphSeconds = 0.02;
    t.chiffLevel = 0.4;
    t.panning = 156;
    t.envelope = synth::adsr(1, 2, 60, 5);
    return render(t);
}

Instrument electricPiano() {
    Tone t;
    t.name = "electric piano";
    t.baseHz = 262;
    t.attack = partials({1, 0.5, 0.2, 0.05, 0, 0, 0.25, 0, 0, 0, 0, 0, 0, 0.1});
    t.body = partials({1, 0.12, 0.03});
    t.morphSeconds = 0.3;
    t.panning = 148;
    t.envelope = points({{0, 64}, {6, 50}, {40, 34}, {140, 22}, {150, 0}}, 3);
    t.fadeout = 0x800;
    return render(t);
}

Instrument clav() {
    Tone t;
    t.name = "clav";
    t.baseHz = 262;
    t.attack = pulse(0.22, 40);
    t.body = pulse(0.22, 6);
    t.morphSeconds = 0.15;
    t.panning = 160;
    t.envelope = points({{0, 64}, {5, 40}, {14, 26}, {17, 0}}, 2);
    t.fadeout = 0x800;
    return render(t);
}

Instrument brass() {
    Tone t;
    t.name = "brass";
    t.baseHz = 262;
    t.attack = saw(2);
    t.body = saw(9);
    t.voices = {{1.0, 0, 1.0}, {1.0, 2, 0.7}};
    t.morphSeconds = 0.07;
    t.panning = 100;
    t.envelope = points({{0, 24}, {3, 64}, {10, 48}, {16, 0}}, 2);
    return render(t);
}

Instrument bell() {
    Tone t;
    t.name = "bell";
    t.baseHz = 524;
    t.attack = partials({1, 0, 0.4, 0, 0.25, 0, 0, 0.15});
    t.body = partials({1, 0, 0.08});
    t.morphSeconds = 0.4;
    t.panning = 96;
    t.envelope = points({{0, 64}, {8, 40}, {40, 18}, {90, 0}}, -1);
    t.fadeout = 0x600;
    return render(t);
}

}  // namespace make_assets::xm
