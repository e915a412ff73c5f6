#pragma once

// Building blocks for the synthesised sound effects: a seeded noise source, filters, envelopes and
// the helpers that keep looping sounds periodic. Samples are doubles around ±1; the writer scales
// each sound to its final level, so only the shape matters here.

#include <cstdint>
#include <vector>

namespace make_assets::sound {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// The number of samples in `seconds` of sound.
int samplesFor(double seconds);

// Seconds from the start of the sound to sample `i`.
inline double timeOf(int i) {
    return static_cast<double>(i) / kSampleRate;
}

// The nearest frequency to `hz` that completes a whole number of cycles in `length` samples, so a
// tone at that frequency loops without a seam.
double loopHz(double hz, int length);

// A fixed-seed xorshift generator: the same sequence on every run and every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    double white();                           // uniform in [-1, 1)
    double uniform(double low, double high);  // uniform in [low, high)
    int below(int count);                     // 0 .. count-1

    // `length` samples of white noise.
    Samples block(int length);

private:
    std::uint32_t next();
    std::uint32_t state_;
};

// A second-order filter (the usual "cookbook" biquads). The coefficients may be changed between
// samples for sweeps; the state carries over.
class Biquad {
public:
    static Biquad lowPass(double hz, double q = 0.7071);
    static Biquad highPass(double hz, double q = 0.7071);
    static Biquad bandPass(double hz, double q);

    void setLowPass(double hz, double q = 0.7071);
    void setHighPass(double hz, double q = 0.7071);
    void setBandPass(double hz, double q);

    double process(double x);

    // Filters the whole of `s` in place.
    void run(Samples& s);

    // Filters `s` in place as one period of an endlessly repeating signal: the filter is run over
    // it a few times and only the last pass is kept, by which time the start-up transient has died
    // out and the end of the period flows into its start.
    void runCyclic(Samples& s);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds `from` into `into` starting at sample `at`, scaled by `gain`; what falls past the end is
// dropped.
void mixInto(Samples& into, const Samples& from, int at, double gain);

// Raised-cosine fades at both ends; the first and last samples become exactly zero.
void fadeEnds(Samples& s, double inSeconds, double outSeconds);

// A decaying sine starting at `startSeconds`: amplitude `gain` falling by 1/e every
// `decaySeconds`, with a short smooth attack so the onset does not click.
void addPing(Samples& s, double startSeconds, double hz, double gain, double decaySeconds);

// Soft saturation: tanh(drive·x), scaled so that small signals keep their level.
void saturate(Samples& s, double drive);

// Subtracts the mean, which for a loop removes any DC without disturbing the seam.
void removeDc(Samples& s);

// Rescales `s` so that its largest absolute sample is `peak`.
void normalise(Samples& s, double peak);

// A slowly varying random curve between 0 and 1 (smoothed noise), `length` samples long, changing
// about `hz` times a second.
Samples wobble(Noise& noise, int length, double hz);

}  // namespace make_assets::sound
