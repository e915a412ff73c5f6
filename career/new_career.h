#pragma once

#include <string>

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/game_state.h"

namespace vimmari {

// What the new-game screen's controls hold when a career is started.
struct NewCareerChoices {
    std::string name = "Pelaaja";  // Nimi
    int difficulty = 1;            // Taso, 0..2
    int startYear = 1980;          // Vuosiluku
};

// The start year chosen from the decade list; the empty first line and anything unknown give 1990.
int startYearOf(std::string_view decadeItem);

inline constexpr int kLoadingTicks = 38;
inline constexpr int kBarStepTwips = 82;

// The loading sequence's progress, as the loading box shows it.
struct LoadingSequence {
    bool running = false;
    int count = 0;          // Lasku
    int barWidthTwips = 0;  // Palkki
    std::string stepLabel;  // text
    int chosenModule = 0;   // the music module the sequence chose, 0 = none
};

// What one tick asks of the screens besides the state it changed.
struct LoadingTickResult {
    bool loadLoadingPicture = false;  // the loading box gets its picture if it has none
    bool repaintHub = false;
    bool loadBackgrounds = false;  // every screen without a picture gets its background
    bool finished = false;         // hide this screen and the box, show the hub, stop the timer
};

// The click on "Vidadu peli": the loading box shown with its first label, the player initialised
// and the effects loaded as the switches say, effect 1 played, the bar emptied. The caller then
// runs loadingTick on a 1 ms timer until it reports finished.
void startNewCareer(LoadingSequence& seq, Sound& sound, const SoundSettings& settings);

// The click on "Avaa tilanne": the saved-game screen is opened for loading only (no saving, no
// closing), the player initialised and the effects loaded as for a new career, and with music on
// a module chosen (the generator seeded from the clock), loaded and started. Gives the module.
int openSavedGameFromStart(GameState& state, Sound& sound, Random& random);

// One tick of the 1 ms loading timer: the bar grows, the count rises, and the stages whose turn
// it is fill the career record with its new-game values. The name goes into the name box as a
// change of its text, so a name that is a code runs it (and tells so through the dialogs).
LoadingTickResult loadingTick(LoadingSequence& seq, GameState& state,
                              const NewCareerChoices& choices, const SoundSettings& settings,
                              Random& random, Sound& sound, const GameFolder& folder,
                              Dialogs& dialogs);

// The screens' backgrounds, given in the stage "Ladataan kuvat" to each screen that has none.
struct ScreenBackground {
    std::string_view screen;
    std::string_view file;
};
inline constexpr ScreenBackground kScreenBackgrounds[] = {
    {"Vimmari", "kuvat/tausta.jpg"},      {"Kauppa", "kuvat/asfaltti.jpg"},
    {"cup", "kuvat/sinitausta.jpg"},      {"Maailma", "kuvat/maailma.jpg"},
    {"Asetukset", "kuvat/tilanne.jpg"},   {"spon", "kuvat/spontausta.jpg"},
    {"Osa", "kuvat/ruutulippu.jpg"},      {"työstö", "kuvat/konehuone.jpg"},
    {"Säädöt", "kuvat/säädöt.jpg"},       {"Lehti", "kuvat/lehti.jpg"},
    {"veikkaus", "kuvat/punatausta.jpg"}, {"talli2", "kuvat/tallitausta.jpg"},
    {"Tekniikka", "kuvat/tekniikka.jpg"}, {"katu", "kuvat/tie.jpg"},
    {"Taulukko", "kuvat/taulukko.jpg"},
};

}  // namespace vimmari
