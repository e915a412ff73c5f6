/*
 * Carries out the saved-game screen's actions on the game folder through saved_game_file. Each
 * action reports its outcome to the player through Dialogs, and its return value tells the screen
 * what to update. Save and delete check the name themselves, while preview and load show the
 * message readSavedGameFile gives.
 */
#include "persistence/saved_games.h"

#include <system_error>

#include "base/sound_effects.h"
#include "cars/catalogue.h"
#include "persistence/save_name.h"
#include "persistence/saved_game_file.h"
#include "persistence/saved_game_load.h"

namespace vimmari {

namespace {

std::string inQuotes(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

SaveOutcome saveGame(const GameState& state, const GameFolder& folder, std::string_view boxText,
                     Dialogs& dialogs, Sound& sound, const AtomicWriteOptions& write) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // An unsafe name returns an empty SaveOutcome, so the box keeps the typed text; a failed write
    // still returns the name, so the box shows the file that was not written.
    const std::string name = saveFileName(boxText);
    if (const auto reason = unsafeNameReason(name)) {
        dialogs.message(*reason);
        return {};
    }
    if (!writeSavedGameFile(folder, name, state, write)) {
        dialogs.message("Tilannetta " + inQuotes(name) +
                        " ei voitu tallentaa: tiedostoon ei voitu kirjoittaa (levy voi olla "
                        "täynnä tai kansio suojattu). Aiempi tallennus on ennallaan.");
        return {false, name};
    }
    dialogs.message(kSavedMessage);
    return {true, name};
}

SavePreview previewSave(GameState& state, const GameFolder& folder, std::string_view fileName,
                        Dialogs& dialogs, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    // An empty name and an unreadable file both give a default SavePreview, whose empty team name
    // later makes loadGame refuse.
    if (fileName.empty()) {
        dialogs.message(kNoFileMessage);
        return {};
    }
    const SavedGameFile file = readSavedGameFile(folder, fileName, ReadPurpose::preview);
    if (!file.game) {
        dialogs.message(file.problem);
        return {};
    }
    const SavedGame& g = *file.game;
    // This is the only change a preview makes to the running career: the player's name becomes the
    // file's team name.
    state.playerName = g.teamName;
    SavePreview preview;
    preview.teamName = g.teamName;
    preview.money = std::to_string(g.money);
    preview.horsePower = std::to_string(g.horsePower);
    preview.division = g.division;
    preview.car = g.carNumber == 0 ? nullptr : carByNumber(g.carNumber);
    return preview;
}

bool loadGame(GameState& state, const GameFolder& folder, std::string_view boxText,
              std::string_view previewTeamName, Random& random, Dialogs& dialogs, Sound& sound,
              const std::function<void(GameState&)>& loaded) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // An empty previewTeamName means no preview succeeded, and the load is refused as if nothing
    // were chosen.
    if (boxText.empty() || previewTeamName.empty()) {
        dialogs.message(kNothingChosenMessage);
        return false;
    }
    const SavedGameFile file = readSavedGameFile(folder, boxText, ReadPurpose::load);
    if (!file.game) {
        dialogs.message(file.problem);
        return false;
    }
    // The old team name is copied before the career is replaced, so loaded runs only when the
    // loaded team name differs from the running one.
    const std::string teamName = state.teamName;
    applySavedGame(state, *file.game, random);
    if (loaded && state.teamName != teamName) {
        loaded(state);
    }
    dialogs.message(kLoadedMessage);
    return true;
}

bool deleteSave(const GameFolder& folder, std::string_view boxText, Dialogs& dialogs) {
    if (boxText.empty()) {
        dialogs.message(kChooseToDeleteMessage);
        return false;
    }
    if (const auto reason = unsafeNameReason(boxText)) {
        dialogs.message(*reason);
        return false;
    }
    if (!hasSaveExtension(boxText)) {
        dialogs.message("Tilannetta " + inQuotes(boxText) +
                        " ei poistettu: vain tilanteita (\".sav\") voi poistaa.");
        return false;
    }
    const auto path = folder.game(boxText);
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link is judged and removed as a link; a
    // status that cannot be read counts as not found.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        dialogs.message("Tilannetta " + inQuotes(boxText) + " ei poistettu: tiedostoa ei löydy.");
        return false;
    }
    // remove gives false when nothing was removed, and that is reported like an error.
    if (std::filesystem::is_directory(status) || !std::filesystem::remove(path, ec) || ec) {
        dialogs.message("Tilannetta " + inQuotes(boxText) +
                        " ei poistettu: tiedostoa ei voitu poistaa.");
        return false;
    }
    return true;
}

bool abandonCareer(Dialogs& dialogs, Sound& sound, const SoundSettings& settings) {
    playEffect(sound, settings, MenuEffect::Button);
    if (dialogs.ask(kAbandonQuestion, kAbandonTitle) != Answer::Yes) {
        return false;
    }
    // With the music off, neither call is made.
    if (settings.music) {
        sound.stopModule();
        sound.shutdown();
    }
    return true;
}

}  // namespace vimmari
