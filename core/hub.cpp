/*
 * Holds the hub's menu table and the small rules behind its hover highlights, its money and date
 * texts, and quit confirmation. The hover functions keep a HubHover record and report whether a
 * highlight has newly turned on, so a caller can act only on a change. hoverBareHub clears every
 * highlight at once.
 */
#include "core/hub.h"

#include "audio/music.h"

namespace vimmari {

namespace {

// One entry per MenuButton, indexed by the enum's value, so the entries must follow its order.
constexpr std::array<MenuButtonInfo, kMenuButtonCount> kMenu = {{
    {"Command22", "Avaa, tallenna, uusi tilanne.", "Tilanne"},
    {"Command1", "Paikallinen autoliike.", "Kauppa"},
    {"Command2", "Tilaa uutta tekniikkaa autoosi", "Tekniikka"},
    {"Command3", "Työstä tekniikkasi loppuun", "Työstö"},
    {"Command26", "Säädätä autosi parhaaseen iskuun", "Säädöt"},
    {"Command4", "Sponsoreiden sopimukset", "Sponsori"},
    {"Command7", "Tilanne katsaus tallin puolelle.", "Autotalli"},
    {"Command12", "Pistetilasto kauden kisoista", "Taulukko"},
    {"Command29", "Vimmarikisojen pitkäveto", "Veikkaus"},
    {"Command19", "Divadozerirodav. Hinta 10", "Lehti"},
    {"command", "Eri luokkien osakilpailut", "Osa"},
    {"Command23", "Pitkän matkan kilpailu", "Pitkä"},
    {"Command5", "Varttimailin kilpailu", "Vartti"},
    {"Cuppi", "Viimekauden voittajien cup", "Cup"},
}};

}  // namespace

const MenuButtonInfo& menuButtonInfo(MenuButton button) {
    return kMenu[static_cast<std::size_t>(button)];
}

bool hoverMenuButton(HubHover& hover, MenuButton button) {
    const auto index = static_cast<std::size_t>(button);
    // Clears every other menu highlight but leaves lopeta and visa as they are.
    for (std::size_t i = 0; i < hover.menu.size(); ++i) {
        if (i != index) {
            hover.menu[i] = false;
        }
    }
    // A repeat gives false: hovering the same button twice returns true, then false.
    if (hover.menu[index]) {
        return false;
    }
    hover.menu[index] = true;
    return true;
}

bool hoverLopeta(HubHover& hover) {
    // Like the menu buttons, this reports true only on the first hover since the flag was last
    // cleared.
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
    hover = HubHover{};
}

std::string moneyText(const GameState& state) {
    return std::to_string(state.money);
}

std::string dateText(const Calendar& calendar) {
    // Joins week, month and year with four spaces: week 2, month 7, year 3 gives "2    7    3".
    return std::to_string(calendar.week) + "    " + std::to_string(calendar.month) + "    " +
           std::to_string(calendar.year);
}

bool confirmQuit(Dialogs& dialogs, Sound& sound, const SoundSettings& settings) {
    if (dialogs.ask("Menetät kaiken, oletko täysin varma?", "Sulje Vimmari") != Answer::Yes) {
        return false;
    }
    // Audio is shut down only on a Yes answer; any other answer returns false with nothing
    // changed.
    shutDownAudio(sound, settings);
    return true;
}

}  // namespace vimmari
