/*
 * Holds the hub's menu table and the plain rules the hub screen calls: which buttons show and can
 * be clicked, how the hover flags change, the money and date texts, and the quit question. The
 * table is indexed by a MenuButton's position, and the caller keeps the HubHover state between
 * calls.
 */
#include "career/hub.h"

#include "base/music.h"

namespace vimmari {

namespace {

// Entries are looked up by the enumerator's position, so this order must match MenuButton. Every
// entry here has inGame set to true.
constexpr std::array<MenuButtonInfo, kMenuButtonCount> kMenu = {{
    {"Command22", "Avaa, tallenna, uusi tilanne.", "Tilanne", ScreenId::savedGames, true},
    {"Command1", "Paikallinen autoliike.", "Kauppa", ScreenId::carShop, true},
    {"Command2", "Tilaa uutta tekniikkaa autoosi", "Tekniikka", ScreenId::partsShop, true},
    {"Command3", "Työstä tekniikkasi loppuun", "Työstö", ScreenId::machining, true},
    {"Command26", "Säädätä autosi parhaaseen iskuun", "Säädöt", ScreenId::adjustments, true},
    {"Command4", "Sponsoreiden sopimukset", "Sponsori", ScreenId::sponsors, true},
    {"Command7", "Tilanne katsaus tallin puolelle.", "Autotalli", ScreenId::statusPanel, true},
    {"Command12", "Pistetilasto kauden kisoista", "Taulukko", ScreenId::leagueTable, true},
    {"Command29", "Vimmarikisojen pitkäveto", "Veikkaus", ScreenId::betting, true},
    {"Command19", "Divadozerirodav. Hinta 10", "Lehti", ScreenId::magazine, true},
    {"command", "Eri luokkien osakilpailut", "Osa", ScreenId::classRaces, true},
    {"Command23", "Pitkän matkan kilpailu", "Pitkä", ScreenId::longRace, true},
    {"Command5", "Varttimailin kilpailu", "Vartti", ScreenId::strip, true},
    {"Cuppi", "Viimekauden voittajien cup", "Cup", ScreenId::bracket, true},
}};

}  // namespace

const MenuButtonInfo& menuButtonInfo(MenuButton button) {
    return kMenu[static_cast<std::size_t>(button)];
}

bool menuButtonShown(MenuButton button, const GameState& state) {
    if (!menuButtonInfo(button).inGame) {
        return false;
    }
    // Only the cup button depends on the career: it stays hidden until cupButtonShown is set,
    // which the cup entry code does.
    return button != MenuButton::Cuppi || state.cupButtonShown;
}

bool menuButtonEnabled(MenuButton button, const GameState& state) {
    // A handed-in coupon waits for the next race result; the coupon cannot be opened meanwhile.
    return button != MenuButton::Command29 || !state.coupon.handedIn;
}

bool hoverMenuButton(HubHover& hover, MenuButton button) {
    // Every other button is cleared before the check, so a repeated hover still resets the column,
    // while the quit and card flags are left alone. With Command1 lit, hovering Command2 clears
    // Command1 and gives true; hovering Command2 again gives false.
    const auto index = static_cast<std::size_t>(button);
    for (std::size_t i = 0; i < hover.menu.size(); ++i) {
        if (i != index) {
            hover.menu[i] = false;
        }
    }
    if (hover.menu[index]) {
        return false;
    }
    hover.menu[index] = true;
    return true;
}

bool hoverLopeta(HubHover& hover) {
    if (hover.lopeta) {
        return false;
    }
    hover.lopeta = true;
    return true;
}

bool hoverVisa(HubHover& hover) {
    if (hover.visa) {
        return false;
    }
    hover.visa = true;
    return true;
}

void hoverBareHub(HubHover& hover) {
    // Value-initialises the whole struct, putting every flag back to false.
    hover = HubHover{};
}

void openSavedGamesFromHub(GameState& state) {
    state.savedGames.saveEnabled = true;
    state.savedGames.closeEnabled = true;
}

std::string moneyText(const GameState& state) {
    return std::to_string(state.money);
}

std::string dateText(const Calendar& calendar) {
    // Four spaces separate the fields: week 3, month 5, year 1 give "3    5    1".
    return std::to_string(calendar.week) + "    " + std::to_string(calendar.month) + "    " +
           std::to_string(calendar.year);
}

bool confirmQuit(Dialogs& dialogs, Sound& sound, const SoundSettings& settings) {
    // Any answer but Yes gives false and leaves the audio as it is.
    if (dialogs.ask("Menetät kaiken, oletko täysin varma?", "Sulje Vimmari") != Answer::Yes) {
        return false;
    }
    // The audio goes down before true is returned, ahead of the caller's own shutdown steps.
    shutDownAudio(sound, settings);
    return true;
}

}  // namespace vimmari
