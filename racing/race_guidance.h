#pragma once

// What the race screens do for a player new to the game, beyond the races' own rules: a ready
// moment before the start lamps begin, a one-line key hint on the strip until the player has
// launched a few times, and what each animation setting means in time. None of it changes a
// tick, a draw or a text of a race; the choices are kept in the guidance file.

#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/game_folder.h"

namespace vimmari {

struct GameState;

// How long the start lamps wait after a race screen appears, when the ready moment is on: the
// first light tick comes this much later, and nothing else changes.
inline constexpr int kReadyMomentMs = 1500;
inline constexpr std::string_view kReadySign = "Valmiina";

// The strip's key hint, shown until the player has launched kHintLaunches times.
inline constexpr std::string_view kFirstRaceHint =
    "Ylänuoli pitää kierrokset, välilyönti lähtee vihreällä, Ctrl antaa ilokaasun.";
bool firstRaceHintShown(const GameState& state);

// A launch on the strip: counted, up to the launches the hint needs, and the count written to the
// guidance file (a count that cannot be written lasts for this run).
void countLaunch(GameState& state, const GameFolder& folder);

// The adjustments' ready-moment box and the note under it. The choice is written to the guidance
// file; when it cannot be, the player is told once a run that it lasts only for this run.
inline constexpr std::string_view kReadyMomentBox = "Valmiina-hetki";
inline constexpr std::string_view kReadyMomentNote =
    "Aikaa löytää napit ennen kuin lähtövalot syttyvät";
inline constexpr std::string_view kGuidanceNotSavedMessage =
    "Valintaa ei saatu talteen: se on voimassa vain tämän pelikerran.";
void setReadyMoment(GameState& state, const GameFolder& folder, Dialogs& dialogs, bool on);

// What an animation setting means now: the race tick in ms and how long the lamps take from their
// first tick to green, on the quarter mile and on the long race.
int stripLampsToGreenMs(int animationSetting);
int longRaceLampsToGreenMs(int animationSetting);
// "Tahti 11 ms" and "Valot vihreälle 0,9 s" (the quarter mile), with the given decimal separator.
std::string paceText(int animationSetting);
std::string lampsText(int animationSetting, char decimalSeparator);
// The long race's lamps as well, for a tool tip.
std::string lampsBothText(int animationSetting, char decimalSeparator);

}  // namespace vimmari
