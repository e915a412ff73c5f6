#pragma once

// The five class races beside the league: small cars, naturally aspirated, historic, front drive
// and rear drive. Each is a knockout on the bracket with an entry fee, a horsepower limit and a
// rule on which cars may enter; a won class puts its trophy on the shelf and cannot be entered
// again, and the five won together open the world cup.

#include <optional>
#include <span>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/game_state.h"
#include "state/knockout_state.h"

namespace vimmari {

struct RaceClass {
    BracketKind kind;
    std::string_view button;   // the class screen's button
    std::string_view caption;  // its text
    int fee = 0;               // mk
    int horsePowerLimit = 0;
    std::string_view rules;      // the rules text the class screen shows
    std::string_view rejection;  // the message for a car the class does not take
    Trophy trophy;
};

// The five classes in the class screen's order.
std::span<const RaceClass> raceClasses();
// The class of a bracket kind, or nothing for the cup and the world cup's kinds.
const RaceClass* raceClass(BracketKind kind);

// Whether the owned car is one the class takes (the list of its bodies; no turbo for the naturally
// aspirated class). The horsepower limit is not part of it.
bool carFitsClass(const GameState& state, BracketKind kind);

// A class whose trophy is won cannot be chosen again until the career is completed.
bool classOpen(const GameState& state, BracketKind kind);
// The world cup's button works only while all five class trophies are won.
bool worldCupOffered(const GameState& state);

// The hub's button opens the class screen (its click is the hub's): the car's figures are worked
// out again; the screen then shows no class chosen.
void openClassRaces(GameState& state);

// A class button: its rules, fee and limit are shown, and the car is tested against the class.
// Gives whether "Osallistu" may be pressed; a car the class does not take is told why.
bool selectClass(const GameState& state, BracketKind kind, Sound& sound, Dialogs& dialogs);

// "Osallistu" with the chosen class (none when no class is chosen): fuel, fee, horsepower limit
// (the figure as it stood), a chosen class and the readiness of the car are tested in this order,
// the first failure told and nothing charged. Then the fee is paid, a week passes and the bracket
// is entered. Gives whether it was.
bool enterClass(GameState& state, std::optional<BracketKind> selected, Random& random, Sound& sound,
                Dialogs& dialogs);

// "Info?": its sound and the help text.
void showClassInfo(const GameState& state, Sound& sound, Dialogs& dialogs);

inline constexpr std::string_view kClassScreenCaption = "Osakilpailujen eri luokat";
inline constexpr std::string_view kWorldCupButton = "Maailma cup";
inline constexpr std::string_view kClassPoorMessage = "Ei ole varaa osallistus!!";
inline constexpr std::string_view kOverLimitMessage = "Autosi hevosvoimat ylittävät sallitun rajan";
inline constexpr std::string_view kChooseClassMessage = "Valitse ensin luokka";
inline constexpr std::string_view kClassInfo =
    "Osakilpailut eivät tuo sinulle pisteitä. Maailma cup:in aukaisemiseksi on sinun voitettava "
    "kaikki muut osakilpailut. Pelin läpi pääsemiseksi on kaikki osakilpailut voitettava.";

}  // namespace vimmari
