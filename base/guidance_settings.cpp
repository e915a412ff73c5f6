/*
 * Loads and saves the two guidance values as a two-line text file in the game folder, reading at
 * most two lines and kGuidanceReadBound bytes.
 */
#include "base/guidance_settings.h"

#include <algorithm>

#include "base/text_file.h"

namespace vimmari {

GuidanceSettings readGuidanceSettings(const GameFolder& folder) {
    GuidanceSettings read;
    const auto lines = readFirstLines(folder.game(kGuidanceSettingsFile), 2, kGuidanceReadBound);
    if (!lines) {
        return read;
    }
    if (!lines->empty()) {
        const std::string_view first = trimmed((*lines)[0]);
        // Only an exact "0" turns the ready moment off; anything else keeps the default, on.
        if (first == "0") {
            read.readyMoment = false;
        }
    }
    if (lines->size() > 1) {
        const std::string_view second = trimmed((*lines)[1]);
        // Only a single digit from 0 to kHintLaunches is taken; "12" or "4" keeps zero.
        if (second.size() == 1 && second[0] >= '0' && second[0] <= '0' + kHintLaunches) {
            read.launches = second[0] - '0';
        }
    }
    return read;
}

bool writeGuidanceSettings(const GameFolder& folder, const GuidanceSettings& settings) {
    // Clamped so that a count of 7 is written as 3, a value that reading accepts.
    const int launches = std::clamp(settings.launches, 0, kHintLaunches);
    return writeLinesAtomically(folder.game(kGuidanceSettingsFile),
                                {settings.readyMoment ? "1" : "0", std::to_string(launches)});
}

}  // namespace vimmari
