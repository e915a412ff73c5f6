#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/sound.h"

namespace vimmari::testing {

// Writes each call as one line of text, such as "play menu 1" or "frequency race 10 22050", so a
// test compares what was asked of the sound system with a plain list.
class RecordingSound final : public Sound {
public:
    void initialise() override { calls.emplace_back("initialise"); }
    void loadSample(SoundPlayer p, int slot, std::string_view path) override {
        record("load", p, slot, std::string(path));
    }
    void playSample(SoundPlayer p, int slot, bool loop) override {
        record(loop ? "loop" : "play", p, slot, {});
    }
    void stopSample(SoundPlayer p, int slot) override { record("stop", p, slot, {}); }
    void freeSample(SoundPlayer p, int slot) override { record("free", p, slot, {}); }
    void setFrequency(SoundPlayer p, int slot, int hz) override {
        record("frequency", p, slot, std::to_string(hz));
    }
    void loadModule(std::string_view path) override {
        calls.push_back("load module " + std::string(path));
    }
    void playModule() override { calls.emplace_back("play module"); }
    void stopModule() override { calls.emplace_back("stop module"); }
    void freeModule() override { calls.emplace_back("free module"); }
    void shutdown() override { calls.emplace_back("shutdown"); }

    std::vector<std::string> calls;

private:
    void record(const char* what, SoundPlayer p, int slot, const std::string& extra) {
        std::string line = std::string(what) + (p == SoundPlayer::Menu ? " menu " : " race ") +
                           std::to_string(slot);
        if (!extra.empty()) {
            line += " " + extra;
        }
        calls.push_back(line);
    }
};

}  // namespace vimmari::testing
