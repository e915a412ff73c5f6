/*
 * Turns a team name that exactly matches one of the codes into a change to the career. setTeamName
 * stores a new name and hands it to onNameChanged. That function looks the name up in kCodes, has
 * carryOut apply the code's effect, marks the career as cheated, and then shows the code's message
 * if it has one. The effects set money or points, unlock cars in the shop, fill the parts lists,
 * tick the machining options, award trophies, offer the master sponsor or fit accessories. Some of
 * them bring their screen forward through the given ShowScreen.
 */
#include "career/name_codes.h"

#include <array>
#include <vector>

#include "cars/catalogue.h"
#include "cars/shop_visibility.h"
#include "economy/sponsors.h"
#include "tuning/machining.h"
#include "tuning/parts_catalogue.h"

namespace vimmari {

namespace {

// One action per enumerator; several codes share one, and carryOut has a case for each.
enum class Effect {
    money,
    leagueLead,
    showroomCars,
    allParts,
    allMachining,
    leagueTrophies,
    classTrophies,
    cupTrophy,
    worldTrophy,
    masterSponsor,
    cupEntry,
    motorcycle,
    tractor,
    mower,
    stereo,
    accessories,
};

struct Code {
    std::string_view text;
    Effect effect;
    std::string_view message;  // empty: none
};

constexpr std::string_view kAllPartsMessage =
    "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa "
    "kadota kunnes kirjoitat koodin uudestaan";
constexpr std::string_view kSponsorMessage = "Mestareiden sponsori lisätty";
constexpr std::string_view kMotorcycleMessage = "Moottoripyörä lisätty kauppaan";
constexpr std::string_view kStereoMessage = "Soitin kiinni ja bassot asennettu takaluukkuun.";

// Looked up in order by exact, case-sensitive comparison with the whole name. No two texts are
// equal, so at most one code matches.
constexpr auto kCodes = std::to_array<Code>({
    {"Vimmarikassat", Effect::money, "Vimmariajojen toiminta kassa nostettu..."},
    {"Vimmarijohtoon", Effect::leagueLead, "Sadan pisteen johto lisätty"},
    {"Vimmarivaunut", Effect::showroomCars, "Vimmariautot lisätty listaan.."},
    {"Vimmaritavara", Effect::allParts, kAllPartsMessage},
    {"Vimmarilaitteistot", Effect::allParts, kAllPartsMessage},
    {"Vimmarijyrsintä", Effect::allMachining, "Kaikki työstöt lisätty, jopa mahdottomatkin."},
    {"Vimmaripalkinnot", Effect::leagueTrophies,
     "Kaikki muut pokaalit, paitsi Cup, MM ja Osakilpailupokaalit lisätty palkintohyllyyn."},
    {"Vimmarihopeakupit", Effect::classTrophies, "Osakilpailupokaalit lisätty"},
    {"Vimmarivoittomaljat", Effect::cupTrophy, ""},
    {"Vimmarimestaruudet", Effect::worldTrophy, ""},
    {"Vimmarimerkki", Effect::masterSponsor, kSponsorMessage},
    {"Vimmarimainostaja", Effect::masterSponsor, kSponsorMessage},
    {"Vimmarikisat", Effect::cupEntry, "Osallistuminen Cup kisoihin lisätty"},
    {"Vimmarivespat", Effect::motorcycle, kMotorcycleMessage},
    {"Vimmarikaksari", Effect::motorcycle, kMotorcycleMessage},
    {"Vimmariharrikat", Effect::motorcycle, kMotorcycleMessage},
    {"Vimmarikaivinkone", Effect::tractor, "Traktori lisätty kauppaan"},
    {"Vimmarisiimuri", Effect::mower, ""},
    {"Vimmaritrimmeri", Effect::mower, ""},
    {"Vimmariniittokone", Effect::mower, ""},
    {"Vimmarisoittimet", Effect::stereo, kStereoMessage},
    {"Vimmarisubbarit", Effect::stereo, kStereoMessage},
    {"Vimmarilisävehkeet", Effect::accessories, "Lisävarusteet asennettu autoon."},
});

// The cars the showroom code puts in the shop, in the order it shows them.
constexpr std::array<std::string_view, 14> kShowroomCars = {
    "Picture35", "Picture88", "Picture75", "Picture74", "Picture33", "Picture36", "Picture70",
    "Picture68", "Picture69", "Picture62", "Picture65", "Picture67", "Picture72", "Picture73"};

// The full range of the parts code, list by list.
const PartsOffered& allCarParts() {
    // Built once on first use. Every call returns the same table, which the parts code assigns
    // over the career's lists.
    static const PartsOffered kAll{
        {"2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6",
         "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10",
         "10.0v-12", "10.5v-12"},
        {"vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "20-v twincam",
         "24-v twincam", "32-v twincam", "40-v twincam", "48-v twincam"},
        {"vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex",
         "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber", "35mm/45mm 2-k Vajert",
         "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
         "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku",
         "4-piste ruisku", "Kisa viritys ruisku"},
        {"vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v", "5-v Getrac",
         "5-v Sports", "6-v", "6-v Rally"},
        {"Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto", "Twinturbo",
         "Garretin twinturbo", "Kisa TwinTurbo"},
        {"Pieni cooler", "Normaali cooler", "Sports cooler", "Iso cooler", "Rally cooler",
         "Tupla kisa Cooler"},
    };
    return kAll;
}

const std::map<int, std::vector<std::string>>& allOtherParts() {
    // Keyed by the category number of each of the six listed categories. The parts code puts the
    // whole map in place of partsShopCodeLists.
    static const std::map<int, std::vector<std::string>> kAll{
        {categoryNumber(PartCategory::camshafts),
         {"vakio nokka", "180 nokka", "200 nokka", "230 sports nokka", "260 sports nokka",
          "290 ralli nokka", "320 ralli nokka", "350 ralli nokka", "400 super nokka"}},
        {categoryNumber(PartCategory::rearAxles),
         {"vakio perä", "pitkävälitteinen", "lyhytvälitteinen", "superlyhyt"}},
        {categoryNumber(PartCategory::exhaustPipes),
         {"vakio putkisto", "3´ Walker putkisto", "3.5´ Martelius putkisto", "4´ Simons putkisto",
          "4.5´ Remus putkisto", "2.5´x2 Walker", "3´x2 Martelius", "3.5´x2 Simons", "4´x2 Remus"}},
        {categoryNumber(PartCategory::exhaustManifolds),
         {"vakio sarja", "Ruiskun pakosarja", "Turbon pakosarja", "Amis Peltisarja",
          "Tehdas Peltisarja", "Sports Peltisarja", "Ralli Peltisarja"}},
        {categoryNumber(PartCategory::rims),
         {"12´-Peltivanteet", "13´-Peltivanteet", "13´-Aluvanteet", "14´-Peltivanteet",
          "14´-Aluvanteet", "15´-Aluvanteet", "16´-Aluvanteet", "17´-Aluvanteet", "12´-Hiilikuitu",
          "13´-Hiilikuitu", "14´-Hiilikuitu", "15´-Hiilikuitu", "16´-Hiilikuitu"}},
        {categoryNumber(PartCategory::tyres),
         {"Elokuva Renkaat", "vakio kumet", "145 Normaalikumet", "145 Slicksikumet",
          "165 Normaalikumet", "165 Slicksikumet", "185 Normaalikumet", "185 Slicksikumet",
          "205 Normaalikumet", "205 Slicksikumet", "225 Normaalikumet", "225 Slicksikumet",
          "255 Slicksikumet", "285 Slicksikumet", "285 Pehmeäseos", "305 Slicksikumet",
          "305 Pehmeäseos"}},
    };
    return kAll;
}

// Every option ticked, in the order the code ticks them. Ticking the nitrous system or the
// gearbox adjustment is what their click reacts to, so those two are bought as a click buys them
// (on credit when the money does not reach); a box already ticked does not react again.
constexpr std::array<MachiningOption, 16> kMachiningOrder = {
    MachiningOption::tasapaino, MachiningOption::venttiilit,  MachiningOption::avarrettu,
    MachiningOption::laskettu,  MachiningOption::vauhtipyörä, MachiningOption::kartaani,
    MachiningOption::sips,      MachiningOption::rajoitin,    MachiningOption::lukko,
    MachiningOption::kori,      MachiningOption::kytkin,      MachiningOption::putsari,
    MachiningOption::männät,    MachiningOption::ahto,        MachiningOption::ilokaasu,
    MachiningOption::Välitys};
// Added to the money before any option is charged, so the two charged options are paid from the
// raised balance.
constexpr std::int32_t kMachiningCodeMoney = 14250;

void tickEveryMachiningOption(GameState& state, Dialogs& dialogs) {
    state.money += kMachiningCodeMoney;
    for (const MachiningOption option : kMachiningOrder) {
        MachiningFlag& flag = machiningFlag(state.machining, option);
        // An option already done is skipped: it is neither set again nor charged a second time.
        if (flag.done) {
            continue;
        }
        // Only these two go through the charge. The other fourteen are simply marked done, with no
        // change to the money.
        if (option == MachiningOption::ilokaasu || option == MachiningOption::Välitys) {
            chargeMachiningOption(state, option, dialogs);
        } else {
            flag.done = true;
        }
    }
}

// The screens are brought to the front only where there is one to show them.
void openScreen(const ShowScreen& open, ScreenId id) {
    // With an empty ShowScreen the effect's state changes still happen; only no screen is brought
    // forward.
    if (open) {
        open(id);
    }
}

void winAndShow(GameState& state, std::initializer_list<Trophy> trophies) {
    for (const Trophy t : trophies) {
        // Both fields of the flag are set to true. Listing a trophy already won sets it again with
        // no other effect.
        state.trophies[t] = TrophyFlag{true, true};
    }
}

void unlock(GameState& state, std::string_view picture) {
    // A picture name with no car in the catalogue unlocks nothing and reports nothing. The code's
    // own message is still shown by onNameChanged.
    if (const CarModel* car = carByPicture(picture)) {
        unlockInShop(state, *car);
    }
}

void carryOut(Effect effect, GameState& state, Dialogs& dialogs, const ShowScreen& open) {
    switch (effect) {
        case Effect::money:
            // Sets the money outright rather than adding to it: with 150000 in hand, the code
            // leaves 100000.
            state.money = 100000;
            return;
        case Effect::leagueLead:
            // Likewise replaces the division points with 100, whatever they were before.
            state.league.divisionPoints = 100;
            return;
        case Effect::showroomCars:
            for (const std::string_view picture : kShowroomCars) {
                unlock(state, picture);
            }
            openScreen(open, ScreenId::carShop);
            return;
        case Effect::allParts:
            // Both lists are replaced wholesale, so whatever they held before gives way to the
            // full range.
            state.partsOffered = allCarParts();
            state.partsShopCodeLists = allOtherParts();
            openScreen(open, ScreenId::partsShop);
            return;
        case Effect::allMachining:
            // chargeMachiningOption is given the dialogs, so anything it shows comes before the
            // code's own message, which onNameChanged shows after carryOut returns.
            tickEveryMachiningOption(state, dialogs);
            openScreen(open, ScreenId::machining);
            return;
        case Effect::leagueTrophies:
            winAndShow(state, {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali});
            return;
        case Effect::classTrophies:
            winAndShow(state, {Trophy::Tunepokaali, Trophy::Etupokaali, Trophy::Takapokaali,
                               Trophy::Historicpokaali, Trophy::Pikkupokaali});
            return;
        case Effect::cupTrophy:
            winAndShow(state, {Trophy::cuppokaali});
            return;
        case Effect::worldTrophy:
            winAndShow(state, {Trophy::MMPokaali});
            return;
        case Effect::masterSponsor:
            offerMestari(state);
            openScreen(open, ScreenId::sponsors);
            return;
        case Effect::cupEntry:
            // Only the flag changes here. The hub's menuButtonShown reads it, so the cup button
            // appears at the hub's next refresh.
            state.cupButtonShown = true;
            return;
        case Effect::motorcycle:
            unlock(state, "Mopo");
            openScreen(open, ScreenId::carShop);
            return;
        case Effect::tractor:
            // Unlike the motorcycle code, the tractor and mower codes bring no screen forward.
            unlock(state, "Traktori");
            return;
        case Effect::mower:
            unlock(state, "Murre");
            return;
        case Effect::stereo:
            // The hi-fi set of the parts shop, fitted: its label shows the set's name.
            state.accessories.stereo = std::string(kStereoCode);
            return;
        case Effect::accessories:
            // Three separate switches, all turned on; no code here turns any of them off.
            state.accessories.extraGauges = true;
            state.accessories.fuzzyDice = true;
            state.accessories.rallyWheel = true;
            return;
    }
}

}  // namespace

// Gives true when the name was handled, either cleared at the hard levels or matched as a code,
// and false for an ordinary name.
bool onNameChanged(GameState& state, Dialogs& dialogs, const ShowScreen& open) {
    // Every code begins with "Vimmari", so at these levels a code typed key by key never arrives.
    if (state.teamName == "Vimmari" && state.difficulty >= 2) {
        dialogs.message(kHardestLevelMessage);
        // The name is cleared without the cheat mark being set, and no code lookup follows.
        state.teamName.clear();
        return true;
    }
    for (const Code& code : kCodes) {
        if (code.text == state.teamName) {
            // The effect comes first, then the cheat mark, then the message, so a screen an effect
            // brings forward is already showing when the message box appears.
            carryOut(code.effect, state, dialogs, open);
            // Set for every matched code, including those with an empty message. It is never
            // cleared here.
            state.cheated = true;
            if (!code.message.empty()) {
                dialogs.message(code.message);
            }
            return true;
        }
    }
    return false;
}

void setTeamName(GameState& state, const std::string& name, Dialogs& dialogs,
                 const ShowScreen& open) {
    // Setting the same name again returns early, so a code already typed does not act a second
    // time until the name changes.
    if (state.teamName == name) {
        return;
    }
    state.teamName = name;
    // Whether a code matched is not passed on to the caller.
    onNameChanged(state, dialogs, open);
}

}  // namespace vimmari
