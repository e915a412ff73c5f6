#pragma once

#include <string>
#include <vector>

#include "ui/navigator.h"

namespace vimmari::testing {

// Remembers what a screen asked of the navigator, for a screen tested on its own.
class RecordingNavigator final : public ui::Navigator {
public:
    bool show(ScreenId id) override {
        shown.push_back(id);
        return true;
    }
    void close(ScreenId id) override { closed.push_back(id); }
    void news(const std::string& article) override { articles.push_back(article); }
    void changed() override { ++changes; }
    void quit() override { ++quits; }
    void endWithoutCredits() override { ++endings; }

    std::vector<ScreenId> shown;
    std::vector<ScreenId> closed;
    std::vector<std::string> articles;
    int changes = 0;
    int quits = 0;
    int endings = 0;
};

}  // namespace vimmari::testing
