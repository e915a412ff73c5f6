#pragma once

// Where the bracket screen puts its 31 driver slots and the lines between them, in twips of the
// 12000 x 9000 screen. The screen places its labels here and the asset generator draws the board
// of plates and lines under them from the same figures.

#include <array>

#include "state/knockout_state.h"

namespace vimmari::bracket_layout {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int middleY() const { return top + height / 2; }
};

inline constexpr int kSlotWidth = 2250;
inline constexpr int kSlotHeight = 360;
inline constexpr int kColumnPitch = 2400;
inline constexpr int kFirstLeft = 150;
inline constexpr int kFirstMiddle = 1400;  // the middle of slot 1
inline constexpr int kRowPitch = 450;      // between the slots of the first column
inline constexpr int kChampionWidth = 2100;

// The column of a slot, 0 for 1..16 up to 4 for the champion's 31.
constexpr int columnOf(int slot) {
    return slot <= 16 ? 0 : slot <= 24 ? 1 : slot <= 28 ? 2 : slot <= 30 ? 3 : 4;
}

// The middle of a slot: the first column is evenly spaced, every later slot sits halfway between
// the pair whose winner it takes.
constexpr int middleOf(int slot) {
    constexpr std::array<int, 5> kStart = {1, 17, 25, 29, 31};
    const int column = columnOf(slot);
    if (column == 0) {
        return kFirstMiddle + (slot - 1) * kRowPitch;
    }
    const int pair = slot - kStart[static_cast<std::size_t>(column)];
    const int first = kStart[static_cast<std::size_t>(column - 1)] + 2 * pair;
    return (middleOf(first) + middleOf(first + 1)) / 2;
}

constexpr Rect slotRect(int slot) {
    const int column = columnOf(slot);
    const int width = column == 4 ? kChampionWidth : kSlotWidth;
    return {kFirstLeft + column * kColumnPitch, middleOf(slot) - kSlotHeight / 2, width,
            kSlotHeight};
}

// The slot whose winner a slot of a later column takes first (the pair is it and the next one).
constexpr int pairStartFor(int slot) {
    constexpr std::array<int, 5> kStart = {1, 17, 25, 29, 31};
    const int column = columnOf(slot);
    return kStart[static_cast<std::size_t>(column - 1)] +
           2 * (slot - kStart[static_cast<std::size_t>(column)]);
}

static_assert(slotRect(31).right() <= 12000 - 100);
static_assert(slotRect(16).top + kSlotHeight <= 9000 - 200);

}  // namespace vimmari::bracket_layout
