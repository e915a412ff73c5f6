#pragma once

#include <cstddef>

#include "base/game_folder.h"

namespace vimmari {

// What the game does for a player who is new to it, kept between runs of the program in a file of
// its own (the career's files stay as they are): the ready moment before the start lamps, and how
// many launches the player has made, which tells when the strip's key hint is no longer needed.
struct GuidanceSettings {
    bool readyMoment = true;
    int launches = 0;  // counted up to kHintLaunches, then no further
};

// The launches after which the strip no longer shows its key hint.
inline constexpr int kHintLaunches = 3;

// Two lines: the ready moment 1 (on) or 0 (off), then the launches made, 0..3.
inline constexpr const char* kGuidanceSettingsFile = "data/opastus.dat";
// The most of the file read: its two lines are a few bytes; the rest is never looked at.
inline constexpr std::size_t kGuidanceReadBound = 256;

// Reads the file. A missing line, or one that is not what the game writes, gives that line's
// default: the ready moment on, no launches.
GuidanceSettings readGuidanceSettings(const GameFolder& folder);

// Writes both values, replacing the file atomically. Gives false when it cannot be written; the
// settings then live only for this run.
bool writeGuidanceSettings(const GameFolder& folder, const GuidanceSettings& settings);

}  // namespace vimmari
