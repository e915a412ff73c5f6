#pragma once

// The saved-game screen's actions: save, preview, load, delete and abandon. Each plays its click,
// tells the player what happened through Dialogs, and reports what the screen is to show.

#include <functional>
#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "base/sound.h"
#include "base/text_file.h"
#include "state/game_state.h"

namespace vimmari {

inline constexpr std::string_view kSavedMessage = "Tilanne talletettu";
inline constexpr std::string_view kLoadedMessage = "Tilanne avattu";
inline constexpr std::string_view kNothingChosenMessage = "Ei ole valittuna mitään!";
inline constexpr std::string_view kNoFileMessage = "Ei löydy tiedostoa";
inline constexpr std::string_view kChooseToDeleteMessage = "Valitse ensin poistettava tiedosto";
inline constexpr std::string_view kAbandonQuestion =
    "Menetät nykyisen tilanteesi, oletko täysin varma?";
inline constexpr std::string_view kAbandonTitle = "Sulje Vimmari 1.5";

struct SaveOutcome {
    bool saved = false;
    std::string fileName;  // the name the box then shows; empty when the box is left as it was
};

// "Tallenna tilanne": the name made from the box by its rule, the career written to that file.
// A name that would leave the game folder, or a write that fails, is refused with a message and
// never reported as saved.
SaveOutcome saveGame(const GameState& state, const GameFolder& folder, std::string_view boxText,
                     Dialogs& dialogs, Sound& sound, const AtomicWriteOptions& write = {});

// What the preview shows of a file: empty (money and horsepower "0") when there is none.
struct SavePreview {
    std::string teamName;          // nimesi
    std::string money = "0";       // rahasi
    std::string horsePower = "0";  // hpsi
    std::string division;          // divariz
    const CarModel* car = nullptr;
};

// A click in the file list: the name goes into the box, and the file's team, money, horsepower,
// division and car are shown; the team name also becomes the player's name. A damaged file shows
// nothing and says why.
SavePreview previewSave(GameState& state, const GameFolder& folder, std::string_view fileName,
                        Dialogs& dialogs, Sound& sound);

// "Avaa tilanne": the file named in the box, which needs a preview (a team name shown), read
// whole and put in place of the running career. Gives true when loaded; the hub is then to be
// shown. A file that cannot be read whole changes nothing and is named in the message.
// `loaded` runs once the career is in place, before "Tilanne avattu": the loaded team name is a
// change of the name box's text, which may run a code.
bool loadGame(GameState& state, const GameFolder& folder, std::string_view boxText,
              std::string_view previewTeamName, Random& random, Dialogs& dialogs, Sound& sound,
              const std::function<void(GameState&)>& loaded = {});

// "Poista tilanne": deletes the file named in the box without asking. Gives true when deleted;
// the preview and the box are then to be emptied.
bool deleteSave(const GameFolder& folder, std::string_view boxText, Dialogs& dialogs);

// "Vidadu uusi tilanne": asks first ("Ei" unless the player says otherwise). On Yes the music
// stops and its player shuts down; gives true, and the new-game screen is to be shown.
bool abandonCareer(Dialogs& dialogs, Sound& sound, const SoundSettings& settings);

}  // namespace vimmari
