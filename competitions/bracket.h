#pragma once

// The knockout bracket that runs the cup, the five class races, the six countries' stage races and
// the world championship: sixteen drivers, four columns of heats, the player always in slot 1.
// One lost heat ends the competition, four won heats win it; the heats are ordinary quarter-mile
// races on the strip against an opponent drawn for each heat, and only the end pays.

#include <optional>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/screen_id.h"
#include "base/sound.h"
#include "state/game_state.h"
#include "state/knockout_state.h"

namespace vimmari {

// What the competition is played for: a trophy on the shelf or a flag of the world map (or both,
// as the world championship closes its picture and gives the world champion's trophy).
struct BracketKindInfo {
    std::string_view caption;     // the bracket screen's caption, which names the competition
    std::string_view winMessage;  // empty: a win says nothing (Canada)
    int prize = 0;                // mk
    std::optional<Trophy> trophy;
    std::optional<WorldCupPicture> flag;  // closed by a win; Canada's never is
};
const BracketKindInfo& bracketKindInfo(BracketKind kind);

// The picture the bracket screen shows as the stake: the trophy for the cup and the classes, the
// country's flag for a stage race, the championship's picture for the world championship.
struct BracketStake {
    std::optional<Trophy> trophy;
    std::optional<WorldCupPicture> picture;
};
BracketStake bracketStake(BracketKind kind);

// The entry steps every knockout shares, after the competition's own checks and fee: the player
// in slot 1, fifteen drawn drivers, the first heat next, the strain and the entry horsepower (at
// least 35, which the car's figure also becomes) for the whole competition, and the opponents'
// sticker.
void enterBracket(GameState& state, BracketKind kind, Random& random);

// The hub's cup button. Its click sound is the hub's. The car must be ready (with fuel); a
// sponsor pays twice the contribution (the message shows it with its fraction and the locale's
// decimal separator, the money takes its whole marks); there is no fee and no week passes. Gives
// whether the cup was entered; a refusal has told the player why.
bool enterCup(GameState& state, Random& random, Dialogs& dialogs,
              std::string_view decimalSeparator = ".");

// "Seuraava kisa": the car is checked again (its parts and its head, not the intake or the fuel),
// a week passes, the strip is prepared with the entry horsepower and the competition's strain, and
// the heat's opponent is drawn. Gives true when the strip waits for its lights; false when a
// message told what is missing and the bracket stays at the same heat.
bool runNextHeat(GameState& state, Random& random, Sound& sound, Dialogs& dialogs);

// Whether the strip's race that is being closed is a heat of the bracket: a competition is in play
// and one car is further down the strip than the other. A level heat (a false start with both cars
// at the line) is closed as a league race and the bracket stays at its heat.
bool isBracketHeat(const GameState& state);

// A heat's result is being closed: a sabotage bought in the league table before the heat is
// pending again, for the next league race it was bought for.
void keepLeagueSabotage(GameState& state);

// The strip's result of a heat is closed. A won heat moves the player on, a coin decides every
// other pair of the column, and the bracket is shown again (through `show`) with the next column
// filled; after the fourth the competition is won, the magazine's news emptied and the prize
// paid. A lost heat ends the competition, and the magazine opens again with its news if it holds
// any (the strip's press article). Gives the screen where play goes on: the bracket, or the hub
// once it has ended.
ScreenId settleBracketHeat(GameState& state, bool won, Random& random, Dialogs& dialogs,
                           const ShowScreen& show);

// "Keskeytä": the hub comes back (through `show`) with a word of comfort; no fee is returned.
// Gives the hub.
ScreenId abandonBracket(GameState& state, Sound& sound, Dialogs& dialogs, const ShowScreen& show);

// "Info": the same help for every competition.
void showBracketInfo(GameState& state, Sound& sound, Dialogs& dialogs);

// "Tankkaa" (effect 1): the sponsor and fuel screen is to open over the bracket as it was last
// left, without the opening steps of the hub's button (its click, a fresh offer).
void refuelBetweenHeats(GameState& state, Sound& sound);

// The article the magazine runs when the cup is won.
std::string cupWinArticle(std::string_view teamName);

inline constexpr std::string_view kCupSponsorMessage =
    "Sponsori avustaa sinua cup osallistumisesta summalla:";
inline constexpr std::string_view kAbandonMessage =
    "Keskeytit Cup:in, parempaa onnea ensikerralle.";
inline constexpr std::string_view kBracketInfo =
    "Vimmari Cup:issa osallistuu kaikki divisioonavoittajat ympäri maata, Osallistujat saattavat "
    "olla niin huonoista kuin hyvistä sarjoista, joten taso vaihtelee. Cup:issa on "
    "pudotustaulukko, josta 1 häviöllä tipahtaa heti, 4 voitolla voittaa cup mestaruuden. Kaikki "
    "lähdöt ovat samana päivänä, joten autoa ei ehdi korjata lähtöjen välissä. Voittopalkinto on "
    "10.000 ja cuppokaali.";
inline constexpr std::string_view kStakeTooltip = "Voittona 10.000 rahaa ja cuppokaali";
inline constexpr std::string_view kHeatLabel = "Vimmari erä";
inline constexpr int kLowestEntryHorsePower = 35;

}  // namespace vimmari
