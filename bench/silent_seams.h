#pragma once

// The seams a screen needs in a benchmark, doing nothing: no sound, every question answered "no",
// and a navigator that stays where it is.

#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/sound.h"
#include "racing/strip_driver.h"
#include "ui/navigator.h"

namespace bench {

using SilentSound = vimmari::SilentSound;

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
