#pragma once

// The saved game's plain layout: 144 lines, one value a line, then seven lists. A career is
// written from GameState into a SavedGame record and then into lines; reading fills a fresh
// record from the lines and stops at the first line that is missing or wrong, so that a career is
// only ever changed by a file read whole (see saved_game_load.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/line_file.h"
#include "state/game_state.h"

namespace vimmari {

inline constexpr std::size_t kSavedGameFixedLines = 144;
inline constexpr std::size_t kSavedGameListCount = 7;

// The six world-cup pictures the file keeps, in its order.
inline constexpr std::array<WorldCupPicture, 6> kSavedWorldCup = {
    WorldCupPicture::USA,    WorldCupPicture::Englanti, WorldCupPicture::Saksa,
    WorldCupPicture::Ranska, WorldCupPicture::Venäjä,   WorldCupPicture::Maailmacup};

// Everything a saved game holds, as read from its lines or taken from a career.
struct SavedGame {
    std::int32_t horsePower = 0;
    std::int32_t money = 0;
    std::int32_t loanDebt = 0;
    std::int32_t carNumber = 0;  // catalogue number; 0 = no car (an empty line)
    std::string teamName;
    std::string division;
    std::string seriesDivision;
    double divisionRacesLeft = 0;
    double seriesRacesLeft = 0;
    std::int32_t divisionPoints = 0;
    std::int32_t seriesPoints = 0;
    std::int32_t sponsorSticker = 0;  // 1..26; 0 = none (an empty line)
    std::string sponsorContribution;
    std::int32_t carWeight = 0;
    Trophies trophies;
    std::int32_t cylinderCount = 0;  // 0 = an empty line
    PartSlots parts;
    std::string chassis;
    double tyreLife = 0;
    Machining machining;  // kytkin and männät without their availability, which is not kept
    bool rearAxleChoiceEnabled = true;
    std::int32_t groundClearanceFront = 20;
    std::int32_t groundClearanceRear = 20;
    double boost = 0;
    std::int32_t racesWon = 0;
    std::int32_t racesLost = 0;
    std::int32_t careerScore = 0;
    std::array<std::int32_t, kRivalCount> divisionRivalPoints{};
    std::array<std::int32_t, kRivalCount> seriesRivalPoints{};
    std::array<std::string, kRivalCount> divisionRivalNames{};
    std::array<std::string, kRivalCount> seriesRivalNames{};
    std::int32_t nextDivisionHorsePower = 0;
    double nextDivisionGearRatio = 0;
    std::int32_t nextSeriesHorsePower = 0;
    double nextSeriesGearRatio = 0;
    std::array<WorldCupFlag, kSavedWorldCup.size()> worldCup{};
    std::int32_t difficulty = 0;  // 0..2
    std::string nitrousCharges;
    double fuelLevel = 0;
    bool fuelContractAvailable = true;
    bool cheated = false;
    Calendar calendar;
    std::vector<std::string> partsStore;
    PartsOffered partsOffered;
};

// The record of the running career as a save writes it: the car and the sticker by their
// numbers, level 3 as level 2.
SavedGame savedGameOf(const GameState& state);

// The plain lines of the record, in the file's order.
std::vector<std::string> savedGameLines(const SavedGame& game);

struct SavedGameRead {
    std::optional<SavedGame> game;
    LineError error;  // when there is no game
};

// Reads a whole saved game from its plain lines. Lines after the seven lists are not looked at.
SavedGameRead parseSavedGame(const std::vector<std::string>& lines);

}  // namespace vimmari
