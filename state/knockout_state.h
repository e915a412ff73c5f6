#pragma once

// The knockout bracket in play: the cup, the class races and the world cup all run on one bracket
// of sixteen drivers. It lasts from the entry to the end of the competition and is not saved: a
// saved game always resumes at the hub.

#include <array>
#include <string>

namespace vimmari {

// The thirteen knockout competitions; the bracket screen's caption tells them apart.
enum class BracketKind {
    cup,
    smallCars,
    naturallyAspirated,
    historic,
    frontDrive,
    rearDrive,
    england,
    usa,
    germany,
    france,
    russia,
    canada,
    worldChampionship,
};
inline constexpr int kBracketKindCount = 13;

// Slots 1..16 are the first column, 17..24 the second, 25..28 the third, 29 and 30 the final's
// and 31 the champion's. The player is always slot 1 and drives slots 17, 25, 29 and 31.
inline constexpr int kBracketSlotCount = 31;
inline constexpr int kBracketDriverCount = 16;
// The heat after the won final.
inline constexpr int kBracketWonHeat = 5;

struct Bracket {
    // A competition is in play: the bracket screen is up (or waits behind the strip).
    bool inPlay = false;
    BracketKind kind = BracketKind::cup;
    std::array<std::string, kBracketSlotCount> names{};  // slot n holds names[n - 1]
    int bracketHeat = 1;      // the heat to be driven next, 1..4; 5 once the final is won
    int entryHorsePower = 0;  // the car's horsepower at the entry; every heat drives with it
    int strain = 0;           // the breakdown pressure, worked out once at the entry
    // The opponents' sticker for the whole competition: 0 none, else one of the fifteen logos.
    int opponentLogo = 0;
    // The cup carries the player's sponsor sticker; the class and world brackets do not.
    bool playerSticker = false;
    // A sabotage bought for the next league race waits through the heats: the strip spends the
    // pending one with whatever race it runs, and a heat is no league race.
    bool leagueSabotage = false;

    const std::string& slot(int n) const { return names[static_cast<std::size_t>(n - 1)]; }
    std::string& slot(int n) { return names[static_cast<std::size_t>(n - 1)]; }
};

}  // namespace vimmari
