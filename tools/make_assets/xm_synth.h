#pragma once

// Building blocks shared by the drum and the pitched instrument synthesis.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/make_assets/xm_module.h"

namespace make_assets::xm::synth {

// A fixed-seed noise source, so that every build writes the same samples.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double next() {  // -1 .. 1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// A one-pole low-pass; the high-pass is what it leaves out.
class OnePole {
public:
    OnePole(double cutoffHz, double rate);
    double lowPass(double x) {
        y_ += a_ * (x - y_);
        return y_;
    }
    double highPass(double x) { return x - lowPass(x); }

private:
    double a_;
    double y_ = 0;
};

// Scales the signal so its peak sits at `peak` of full scale and converts it to 16 bits.
std::vector<std::int16_t> toPcm(const std::vector<double>& signal, double peak = 0.95);

// Envelope that holds `sustainLevel` after the attack and decay until the key-off, then releases.
Envelope adsr(int attackTicks, int decayTicks, int sustainLevel, int releaseTicks);

// A one-shot instrument at its native rate.
Instrument oneShot(const std::string& name, const std::vector<double>& signal, double rate);

}  // namespace make_assets::xm::synth
