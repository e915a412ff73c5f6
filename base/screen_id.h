#pragma once

// The screens of the game, named so that the rules can say where play goes next without knowing
// how a screen is built. The shell's table gives each its object name, its place and its kind.

#include <functional>

namespace vimmari {

enum class ScreenId {
    newGame,      // Alku
    hub,          // Vimmari
    carShop,      // Kauppa
    partsShop,    // Tekniikka
    machining,    // työstö, over the hub
    adjustments,  // Säädöt
    sponsors,     // spon
    statusPanel,  // talli2, over the hub
    leagueTable,  // Taulukko
    betting,      // veikkaus
    magazine,     // Lehti
    classRaces,   // Osa
    longRace,     // pitkä
    strip,        // tie
    bracket,      // cup
    worldMap,     // Maailma
    savedGames,   // Asetukset
    loanShark,    // Kiskuri, over the hub
    topTen,       // topten
    ending,       // Loppu, the end of a completed career
};

// A flow of the rules that must bring a screen to the front part-way (so that the messages after
// it appear over that screen) calls this; the screens hand in their navigator.
using ShowScreen = std::function<void(ScreenId)>;

}  // namespace vimmari
