/*
 * Holds the sixteen machining options as two parallel tables in the order of MachiningOption, and
 * answers from them the price, caption, visibility and clickability of each option. openMachining
 * gates the panel on owning a car and on money, and it sets the nitrous system's availability
 * before that money check. buyMachiningOption refuses boxes that are not clickable and hands the
 * rest to chargeMachiningOption. That function takes the price even when the money falls short, so
 * the money can go below zero. It then ticks the option's flag, or flips the tick for the two
 * options that flip on every click.
 */
#include "tuning/machining.h"

#include <array>

#include "tuning/performance.h"

namespace vimmari {

namespace {

// The shortage message most options share; the air filter and the rev limiter carry their own.
constexpr std::string_view kOnCredit = "Jouduit ostamaan velaksi";

// Indexed by the option's enum value, so its order must match MachiningOption and kFlags. The
// first four are priced per cylinder, and their captions end in a space for the price to follow:
// 400 mk on a four-cylinder engine gives "Moottorin tasapainotus 1600". The other captions carry
// their price in the text itself. A nonzero shownFrom hides an option before that year.
constexpr std::array<MachiningOptionInfo, kMachiningOptionCount> kOptions = {{
    {"tasapaino", "Moottorin tasapainotus ",
     "Alakerran kevennys ja tasapainotus, parantaa moottorin suorituskylyä.", 400, true, 0,
     kOnCredit},
    {"avarrettu", "Avarruta imu ja pako aukot ",
     "Työstössä avarretaan imu ja pako aukot parhaiden imu ja pakovirtausten saamiseksi. Lisää "
     "hevosvoimia.",
     250, true, 0, kOnCredit},
    {"venttiilit", "Muotoile venttiilit ",
     "Muotoilee venttiilit parhaiden mahdollisten virtausten saamiseksi, lisää hevosvoimia", 150,
     true, 0, kOnCredit},
    {"männät", "Asenna Takomännät ", "Parantaa moottorin kestävyyttä ja lisää hevosvoimia", 500,
     true, 0, kOnCredit},
    {"laskettu", "Laske kantta 500 mk",
     "Nostaa moottorin tehoa, mutta saattaa olla syypäänä kiinni leikkaamiselle.", 500, false, 0,
     kOnCredit},
    {"putsari", "Vapaavirta suodatin 700 mk",
     "Yleensä ruisku ja turbo moottoreihin asennettava vapaavirta tehofilter. Lisää hevosvoimia",
     700, false, 0, "Rahat loppu."},
    {"ahto", "Hukkaportin säätö  900mk", "Mahdollistaa turbon ahtopaineiden säädön", 900, false,
     1978, kOnCredit},
    {"sips", "Asennuta super-Sips piiri 800 mk",
     "Vain ruiskumalleihin asennettava teholastu sarja.", 800, false, 1980, kOnCredit},
    {"lukko", "Teetä lukkoperä 300 mk", "Takavetoisille tehty lukkoperä, parantaa pitoa.", 300,
     false, 0, kOnCredit},
    {"kartaani", "Kevennytä kartaani 500 mk", "Pienentää pyörivien osien massaa.", 500, false, 0,
     kOnCredit},
    {"kori", "Kevennytä koria 1500 mk",
     "Kaiken ylimääräisen riisuminen korista. Parantaa kiihtyvyyttä.", 1500, false, 0, kOnCredit},
    {"kytkin", "Lisää tuplalevykytkin 900 mk", "Nopeamman lähdön saamiseksi.", 900, false, 0,
     kOnCredit},
    {"vauhtipyörä", "Kevennytä vauhtipyörä 300 mk",
     "Mahdollistaa kierrosten nopean oton, mutta vähentää moottorin vääntöä", 300, false, 0,
     kOnCredit},
    {"rajoitin", "Poista kierrosten rajoitin 50 mk",
     "Riskiviritys, joka mahdollistaa suurten kierrosten saamisen, mutta hajoittaa moottoria "
     "herkästi",
     50, false, 0, "Hah, jo on huonosti raha-asiat jos 50 joutuu ottaan velaksi"},
    {"Välitys", "Vaihdelaatikon säätö 2000 mk", "", 2000, false, 0, kOnCredit},
    {"ilokaasu", "Ilokaasujärjestelmä 15.000 mk",
     "Tuo hetkellisesti paljon teho, mutta on erittäin riskialtis.", 15000, false, 1985, kOnCredit},
}};

// Member pointers in the same order as kOptions, so that one index picks both an option's
// description and its saved flag in Machining.
constexpr std::array<MachiningFlag Machining::*, kMachiningOptionCount> kFlags = {
    &Machining::tasapaino,   &Machining::avarrettu, &Machining::venttiilit, &Machining::männät,
    &Machining::laskettu,    &Machining::putsari,   &Machining::ahto,       &Machining::sips,
    &Machining::lukko,       &Machining::kartaani,  &Machining::kori,       &Machining::kytkin,
    &Machining::vauhtipyörä, &Machining::rajoitin,  &Machining::Välitys,    &Machining::ilokaasu,
};

// The enum counts up from 0 in its declared order, which makes its value the index into both
// tables.
std::size_t at(MachiningOption option) {
    return static_cast<std::size_t>(option);
}

// The air filter and the rev limiter are never disabled: ticked means bought, and every click
// charges and flips the tick.
bool flipsOnClick(MachiningOption option) {
    return option == MachiningOption::putsari || option == MachiningOption::rajoitin;
}

}  // namespace

const MachiningOptionInfo& machiningOptionInfo(MachiningOption option) {
    return kOptions[at(option)];
}

// Gives a reference into the career's Machining, so callers change done and available in place.
MachiningFlag& machiningFlag(Machining& machining, MachiningOption option) {
    return machining.*kFlags[at(option)];
}

const MachiningFlag& machiningFlag(const Machining& machining, MachiningOption option) {
    return machining.*kFlags[at(option)];
}

// Multiplies by the current cylinder count. For example, a six-cylinder engine makes tasapaino 400
// × 6 = 2400 mk, and 0 cylinders make it free.
int machiningPrice(MachiningOption option, const GameState& state) {
    const MachiningOptionInfo& info = machiningOptionInfo(option);
    return info.perCylinder ? info.price * state.car.cylinderCount : info.price;
}

// Only cylinder-priced captions get a number appended, so they must be rebuilt whenever the engine
// changes.
std::string machiningCaption(MachiningOption option, const GameState& state) {
    const MachiningOptionInfo& info = machiningOptionInfo(option);
    std::string caption(info.caption);
    if (info.perCylinder) {
        caption += std::to_string(machiningPrice(option, state));
    }
    return caption;
}

// With shownFrom 0, every year from 0 on passes. The wastegate option (1978) is hidden in 1977 and
// shown from 1978 on.
bool machiningOptionShown(MachiningOption option, int year) {
    return year >= machiningOptionInfo(option).shownFrom;
}

bool machiningOptionClickable(MachiningOption option, const Machining& machining) {
    return flipsOnClick(option) || machiningFlag(machining, option).available;
}

// The steps run in a fixed order. The nitrous availability is set before the money check, so a
// refused opening still updates it. With 10000 mk the nitrous system is enabled; with exactly 9999
// mk it is not.
bool openMachining(GameState& state, Dialogs& dialogs) {
    if (!state.car.owned()) {
        dialogs.message(kNoCarOwnedMessage);
        return false;
    }
    // Whatever its state: a bought system becomes clickable again while the money is there.
    state.machining.ilokaasu.available = state.money > kNitrousEnableAbove;
    if (state.money < kMachiningOpenMinimum) {
        dialogs.message(kMachiningNoMoneyMessage);
        return false;
    }
    // The car's figures are worked out only when the panel actually opens.
    recalculatePerformance(state);
    return true;
}

MachiningPurchase buyMachiningOption(GameState& state, MachiningOption option, Dialogs& dialogs) {
    // A box that does not answer clicks gives the default {false, false}: nothing is charged and
    // the panel stays open.
    if (!machiningOptionClickable(option, state.machining)) {
        return {};
    }
    return chargeMachiningOption(state, option, dialogs);
}

MachiningPurchase chargeMachiningOption(GameState& state, MachiningOption option,
                                        Dialogs& dialogs) {
    // charged is always true once this point is reached, whether or not the money reaches.
    MachiningPurchase purchase{true, false};
    const int price = machiningPrice(option, state);
    // Credit: with 300 mk and a 500 mk price, the message shows, the panel is flagged to close,
    // and the money ends at -200.
    if (state.money < price) {
        dialogs.message(machiningOptionInfo(option).shortageMessage);
        purchase.closePanel = true;
    }
    state.money -= price;
    MachiningFlag& flag = machiningFlag(state.machining, option);
    // The flipping options keep their availability. Every click charges again, so unticking costs
    // the price too.
    if (flipsOnClick(option)) {
        flag.done = !flag.done;
        return purchase;
    }
    // Any other option is bought once: it is ticked and taken off offer, so it stays unclickable
    // until something sets available again.
    flag.done = true;
    flag.available = false;
    if (option == MachiningOption::ilokaasu) {
        // A new system is taken as inspected until the adjustments screen is next opened.
        state.adjustments.nitrousChecked = true;
    }
    // Each purchase of body lightening takes 200 kg off the car's weight.
    if (option == MachiningOption::kori) {
        state.car.carWeight -= kLightenedBodyKg;
    }
    return purchase;
}

}  // namespace vimmari
