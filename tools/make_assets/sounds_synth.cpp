/*
 * Implements the synthesis building blocks: a xorshift generator supplies white noise and random
 * values, biquad filters turn a frequency and Q into normalised coefficients, and helpers mix,
 * fade, ring, saturate, centre and rescale sample buffers. A Biquad keeps its past samples when
 * its coefficients change, so callers can sweep a filter per sample, and runCyclic uses that state
 * to prime a loop before the kept pass. A Noise object yields a fixed sequence for its seed, so
 * the order of calls on it decides each sound.
 */
#include "tools/make_assets/sounds_synth.h"

#include <algorithm>
#include <cmath>

namespace make_assets::sound {

int samplesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

double loopHz(double hz, int length) {
    // The cycle count is rounded and kept at least 1. For 1900 Hz over 16800 samples,
    // 1900·16800/22050 ≈ 1447.6 rounds to 1448 cycles, giving 1448·22050/16800 = 1900.5 Hz.
    const double cycles = std::max(1.0, std::round(hz * length / kSampleRate));
    return cycles * kSampleRate / length;
}

std::uint32_t Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Noise::white() {
    // next() lies in [0, 2^32); dividing by 2^31 maps it to [0, 2), and subtracting 1 gives [-1,
    // 1).
    return static_cast<double>(next()) / 2147483648.0 - 1.0;
}

double Noise::uniform(double low, double high) {
    return low + (high - low) * (static_cast<double>(next()) / 4294967296.0);
}

int Noise::below(int count) {
    // `count` must be positive: zero would be a division by zero in the modulo.
    return static_cast<int>(next() % static_cast<std::uint32_t>(count));
}

Samples Noise::block(int length) {
    Samples s(static_cast<std::size_t>(length));
    for (double& x : s) {
        x = white();
    }
    return s;
}

Biquad Biquad::lowPass(double hz, double q) {
    Biquad f;
    f.setLowPass(hz, q);
    return f;
}

Biquad Biquad::highPass(double hz, double q) {
    Biquad f;
    f.setHighPass(hz, q);
    return f;
}

Biquad Biquad::bandPass(double hz, double q) {
    Biquad f;
    f.setBandPass(hz, q);
    return f;
}

namespace {

struct Angle {
    double cosw;
    double alpha;
};

Angle angleFor(double hz, double q) {
    // Keep the corner safely below Nyquist so sweeps cannot make the filter unstable.
    const double w = 2.0 * kPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
    // Q divides alpha, so it must be nonzero; a larger Q gives a narrower band.
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

void Biquad::setLowPass(double hz, double q) {
    const Angle a = angleFor(hz, q);
    set((1 - a.cosw) / 2, 1 - a.cosw, (1 - a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::setHighPass(double hz, double q) {
    const Angle a = angleFor(hz, q);
    set((1 + a.cosw) / 2, -(1 + a.cosw), (1 + a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::setBandPass(double hz, double q) {
    // Peak gain 1 at the centre frequency.
    const Angle a = angleFor(hz, q);
    set(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 leaves process() without an a0 term. a0 = 1 + alpha, which is positive for
    // positive Q.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

double Biquad::process(double x) {
    // A direct-form difference equation over the two previous inputs and outputs, which are then
    // shifted along.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void Biquad::run(Samples& s) {
    for (double& x : s) {
        x = process(x);
    }
}

void Biquad::runCyclic(Samples& s) {
    // Every filter used on loops settles within a few tens of milliseconds, far less than the
    // two warm-up periods of a half-second loop.
    for (int pass = 0; pass < 2; ++pass) {
        for (const double x : s) {
            // The outputs are discarded; only the filter's state advances through two warm-up
            // periods.
            process(x);
        }
    }
    run(s);
}

void mixInto(Samples& into, const Samples& from, int at, double gain) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        // A signed index, so a negative `at` drops the samples that fall before the start as well
        // as past the end.
        const long j = at + static_cast<long>(i);
        if (j >= 0 && j < static_cast<long>(into.size())) {
            into[static_cast<std::size_t>(j)] += gain * from[i];
        }
    }
}

void fadeEnds(Samples& s, double inSeconds, double outSeconds) {
    const int n = static_cast<int>(s.size());
    // Each fade is at least 2 samples so that `fadeIn - 1` is never zero. Each is also capped at
    // the buffer length; overlapping fades multiply.
    const int fadeIn = std::min(n, std::max(2, samplesFor(inSeconds)));
    const int fadeOut = std::min(n, std::max(2, samplesFor(outSeconds)));
    for (int i = 0; i < fadeIn; ++i) {
        s[static_cast<std::size_t>(i)] *= 0.5 - 0.5 * std::cos(kPi * i / (fadeIn - 1));
    }
    for (int i = 0; i < fadeOut; ++i) {
        s[static_cast<std::size_t>(n - 1 - i)] *= 0.5 - 0.5 * std::cos(kPi * i / (fadeOut - 1));
    }
}

void addPing(Samples& s, double startSeconds, double hz, double gain, double decaySeconds) {
    const int start = samplesFor(startSeconds);
    // A ping stops after nine decay times, when e^-9 ≈ 0.0001 remains, or at the end of the
    // buffer. A start past the end makes the length negative, so nothing is added.
    const int length = std::min(static_cast<int>(s.size()) - start, samplesFor(decaySeconds * 9));
    constexpr double kAttack = 0.0015;
    for (int i = 0; i < length; ++i) {
        const double t = timeOf(i);
        const double attack = 1.0 - std::exp(-t / kAttack);
        s[static_cast<std::size_t>(start + i)] +=
            gain * attack * std::exp(-t / decaySeconds) * std::sin(2 * kPi * hz * t);
    }
}

void saturate(Samples& s, double drive) {
    for (double& x : s) {
        // Dividing by drive keeps a slope of 1 near zero, while large inputs approach ±1/drive.
        x = std::tanh(drive * x) / drive;
    }
}

void removeDc(Samples& s) {
    if (s.empty()) {
        return;
    }
    double sum = 0;
    for (const double x : s) {
        sum += x;
    }
    const double mean = sum / static_cast<double>(s.size());
    for (double& x : s) {
        x -= mean;
    }
}

void normalise(Samples& s, double peak) {
    double largest = 0;
    for (const double x : s) {
        largest = std::max(largest, std::abs(x));
    }
    // An all-zero buffer is left unchanged rather than divided by zero.
    if (largest > 0) {
        for (double& x : s) {
            x *= peak / largest;
        }
    }
}

Samples wobble(Noise& noise, int length, double hz) {
    // A whole number of segments whose last knot repeats the first, so the curve also suits loops.
    const int segments = std::max(1, static_cast<int>(std::lround(hz * length / kSampleRate)));
    std::vector<double> knots(static_cast<std::size_t>(segments) + 1);
    for (double& k : knots) {
        k = noise.uniform(0, 1);
    }
    knots.back() = knots.front();
    Samples s(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        // pos stays in [0, segments), so k + 1 is always a valid knot. The raised-cosine blend has
        // zero slope at each knot.
        const double pos = static_cast<double>(i) * segments / length;
        const int k = static_cast<int>(pos);
        const double f = 0.5 - 0.5 * std::cos(kPi * (pos - k));
        s[static_cast<std::size_t>(i)] = knots[static_cast<std::size_t>(k)] * (1 - f) +
                                         knots[static_cast<std::size_t>(k) + 1] * f;
    }
    return s;
}

}  // namespace make_assets::sound
