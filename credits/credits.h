#pragma once

// The ending credits: a window that opens from a thin strip across the middle of the screen to
// the whole screen, then fourteen lines one after another, then the end. A click or a key ends
// it at any moment.

#include <array>
#include <string_view>

namespace vimmari::credits {

// The lines in the order they are shown.
extern const std::array<std::string_view, 14> kLines;

inline constexpr std::string_view kBackground = "Loppu.jpg";

// Geometry in twips of the 12000 × 9000 screen; clocks in milliseconds.
inline constexpr int kScreenHeight = 9000;
inline constexpr int kStartTop = 4500;
inline constexpr int kGrowth = 200;
inline constexpr int kFullHeight = 8500;
inline constexpr int kOpeningInterval = 5;
inline constexpr int kLineInterval = 3000;
// The shadow line lies this much left of and below the line.
inline constexpr int kShadowOffset = 40;

class Credits {
public:
    // One tick of the clock.
    void tick();
    // A click or a key.
    void stop() { ended_ = true; }

    int top() const { return top_; }
    int height() const { return height_; }
    bool maximized() const { return maximized_; }
    int interval() const { return interval_; }
    int lineCount() const { return lineCount_; }
    // The line shown (`Text`) and its shadow (`text2`); empty before the first.
    std::string_view line() const { return line_; }
    std::string_view shadow() const { return shadow_; }
    bool ended() const { return ended_; }

private:
    int top_ = kStartTop;
    int height_ = 0;
    bool maximized_ = false;
    int interval_ = kOpeningInterval;
    int lineCount_ = 0;
    std::string_view line_;
    std::string_view shadow_;
    bool ended_ = false;
};

}  // namespace vimmari::credits
