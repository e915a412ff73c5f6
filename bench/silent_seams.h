#pragma once

// The seams a screen needs in a benchmark, doing nothing: no sound, every question answered "no",
// and a navigator that stays where it is.

#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/sound.h"
#include "ui/navigator.h"

namespace bench {

class SilentSound final : public vimmari::Sound {
public:
    void initialise() override {}
    void loadSample(vimmari::SoundPlayer, int, std::string_view) override {}
    void playSample(vimmari::SoundPlayer, int, bool) override {}
    void stopSample(vimmari::SoundPlayer, int) override {}
    void freeSample(vimmari::SoundPlayer, int) override {}
    void setFrequency(vimmari::SoundPlayer, int, int) override {}
    void loadModule(std::string_view) override {}
    void playModule() override {}
    void stopModule() override {}
    void freeModule() override {}
    void shutdown() override {}
};

class SilentDialogs final : public vimmari::Dialogs {
public:
    void message(std::string_view) override {}
    vimmari::Answer ask(std::string_view, std::string_view) override { return vimmari::Answer::No; }
};

class StayingNavigator final : public ui::Navigator {
public:
    bool show(vimmari::ScreenId) override { return true; }
    void close(vimmari::ScreenId) override {}
    void news(const std::string&) override {}
    void changed() override {}
    void quit() override {}
    void startIntro() override {}
    void endWithoutCredits() override {}
};

}  // namespace bench
