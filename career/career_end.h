#pragma once

// The end of a career: when all ten trophies are won the end dialog `Loppu` tells the player so,
// the higher levels reveal the name codes in "KOODIT.txt", and the career is scored into the hall
// of fame. From the dialog the player continues on the next level or quits.

#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/screen_id.h"
#include "base/sound.h"
#include "base/text_file.h"
#include "state/game_state.h"

namespace vimmari {

inline constexpr std::string_view kEndCaption = "Olet läpäissyt kaikki kilpailut";
inline constexpr std::string_view kContinueCaption = "Jatka pelaamista eri tasolla";
inline constexpr std::string_view kQuitFromEndCaption = "Lopeta peli";
inline constexpr std::string_view kCodesFile = "KOODIT.txt";
inline constexpr std::string_view kContinuedMessage =
    "Peli alkoi muuten alusta, mutta menestyksesi ja keräämäsi pisteet jäävät muistiin";
inline constexpr std::string_view kQuitFromEndQuestion = "Menetät kaiken, oletko täysin varma?";
inline constexpr std::string_view kQuitFromEndTitle = "Sulje Vimmari 1.5";
// The hub refreshes this often once a completed career is continued.
inline constexpr int kContinuedRefreshInterval = 100;

// The end dialog's text for the level played, chosen by the level's name.
std::string endText(std::string_view levelName);
// Whether completing the level reveals the codes: "Normaali" and "Ammattilainen".
bool revealsCodes(std::string_view levelName);

// The 32 lines of "KOODIT.txt".
std::vector<std::string> codesFileLines();
// Writes "KOODIT.txt" in the game folder, whole or not at all; a failure is told.
bool writeCodesFile(const GameFolder& folder, Dialogs& dialogs,
                    const AtomicWriteOptions& options = {});

// The hub's refresh found every trophy won, and has stopped its timer, shut itself to input and
// hidden its status panel. The end dialog opens with the level's text; the codes file is written
// on the levels that reveal it; the hall of fame opens, read from its file; the shop takes the
// mower, the tractor and the moped car for good; and the career is scored.
void completeCareer(GameState& state, const GameFolder& folder, Dialogs& dialogs,
                    const ShowScreen& open);

// Scores the completed career into the hall of fame: the table read from its file, the career's
// score raised by the horsepower, money and wins terms, the career's line shown, a cheater's name
// marked with " *" (once), and the name and score put at their place, or "Harmi, ..." when they
// take none. The table is written at once, so that the entry is kept whatever the player does
// next.
void scoreCareer(GameState& state, const GameFolder& folder, Dialogs& dialogs,
                 const ShowScreen& open);

// "Jatka pelaamista eri tasolla": the career starts afresh on the next level with the money of
// that level, keeping its score, results, debt, series, machining, fuel and the cheater's mark.
// The caller then hides the dialog and shows the hub, whose refresh runs at the new interval.
void continueNextLevel(GameState& state, Sound& sound, Dialogs& dialogs);

// "Lopeta peli": asks first ("Ei" unless the player says otherwise). Yes stops the music and its
// player and gives true: the program is to end, without the credits. No changes nothing.
bool quitFromEnd(Dialogs& dialogs, Sound& sound, const SoundSettings& settings);

}  // namespace vimmari
