/*
 * Applies fuel purchases to GameState. Each buy function plays its sound, tests money and tank,
 * then changes money, fuelLevel, the contract flag or the nitrous charges, and rewrites the button
 * captions kept in state.sponsorScreen. fuelLevel counts the empty part of the tank, so buying
 * lowers it and 0 means full. Contract prices take per-division multipliers from a small table.
 */
#include "economy/fuel.h"

#include <array>
#include <cmath>

#include "base/rounding.h"
#include "base/sound_effects.h"
#include "economy/sponsors.h"

namespace vimmari {

namespace {

constexpr int kContractBase = 1000;
constexpr int kLitreEffect = 3;

struct Multipliers {
    std::string_view division;
    int list;
    int purchase;
};

// A division missing from the table gives multiplier 0, so the contract costs 1000 plus the
// floored consumption alone.
constexpr std::array<Multipliers, 7> kMultipliers = {{
    {"5", 40, 2},
    {"4", 45, 4},
    {"3", 50, 6},
    {"2", 55, 8},
    {"1", 60, 10},
    {"Funny", 65, 12},
    {"TopFuel", 70, 14},
}};

const Multipliers* multipliersOf(std::string_view division) {
    for (const Multipliers& m : kMultipliers) {
        if (m.division == division) {
            return &m;
        }
    }
    return nullptr;
}

}  // namespace

bool tankEmpty(const GameState& state) {
    return !decimalLess(state.fuelLevel, kEmptyTank);
}

int litresToFill(double fuelLevel) {
    // Int(x) × 0.02 is a fiftieth of a whole number: whole-number division keeps it exact.
    const int units = decimalFloor(fuelLevel);
    // This rounds down rather than toward zero: 245 units give 4 litres, and −10 give −1.
    return units >= 0 ? units / 50 : -((-units + 49) / 50);
}

std::string tankkaaCaption(double fuelLevel) {
    return "Tankki täyteet " + std::to_string(kLitrePrice * litresToFill(fuelLevel));
}

int contractListMultiplier(std::string_view division) {
    const Multipliers* m = multipliersOf(division);
    return m != nullptr ? m->list : 0;
}

int contractPurchaseMultiplier(std::string_view division) {
    const Multipliers* m = multipliersOf(division);
    return m != nullptr ? m->purchase : 0;
}

int contractPrice(const GameState& state, int multiplier) {
    // horsePower × 0.3 × multiplier + consumption, in hundredths: the consumption is a whole
    // number of hundredths, so the floor is taken of an exact sum.
    const long long hundredths = static_cast<long long>(state.car.horsePower) * 30 * multiplier +
                                 std::llround(state.car.fuelConsumption * 100);
    // Worked example: 300 hp, multiplier 40 and consumption 12.5 give 360000 + 1250 = 361250
    // hundredths. That is 3612 whole, for a price of 4612. Negative sums round down too.
    const long long whole = hundredths >= 0 ? hundredths / 100 : -((-hundredths + 99) / 100);
    return kContractBase + static_cast<int>(whole);
}

std::string bensasopimusCaption(int price) {
    return "Tee Bensasopimus " + std::to_string(price);
}

void showFuelCaptions(GameState& state) {
    SponsorScreen& screen = state.sponsorScreen;
    screen.tankkaaCaption = tankkaaCaption(state.fuelLevel);
    screen.bensasopimusCaption =
        bensasopimusCaption(contractPrice(state, contractListMultiplier(state.league.division)));
}

bool buyLitre(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, SoundPlayer::Menu, kLitreEffect);
    // Money of 6 or less cannot pay the 7 a litre costs.
    if (state.money <= 6) {
        dialogs.message(kLitreTooDearMessage);
        return false;
    }
    // Less than a litre of empty space counts as a full tank.
    if (decimalLess(state.fuelLevel, kLitreUnits)) {
        dialogs.message(kTankFullMessage);
        return false;
    }
    state.money -= kLitrePrice;
    state.fuelLevel = decimalFloor(state.fuelLevel) - kLitreUnits;
    state.sponsorScreen.tankkaaCaption = tankkaaCaption(state.fuelLevel);
    return true;
}

bool fillTank(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Money);
    const int litres = litresToFill(state.fuelLevel);
    // The money test uses the ordinary price even under the Neste sticker, which is charged 4 a
    // litre. For example, 4 litres need 28 in hand but cost 16.
    if (state.money < kLitrePrice * litres) {
        dialogs.message(kFullTankTooDearMessage);
        return false;
    }
    if (state.sponsorSticker == kNesteSticker) {
        dialogs.message(kNesteHalfMessage);
        state.money -= kNestePrice * litres;
    } else {
        state.money -= kLitrePrice * litres;
    }
    // A filled tank has no empty part left, so the caption shows a cost of 0.
    state.fuelLevel = 0;
    state.sponsorScreen.tankkaaCaption = tankkaaCaption(0);
    return true;
}

bool buyFuelContract(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Money);
    // With no contract available, nothing happens beyond the sound.
    if (!state.fuelContractAvailable) {
        return false;
    }
    // The price the button names once the contract is made is the price charged, and the money
    // test asks for that same sum.
    const int price = contractPrice(state, contractPurchaseMultiplier(state.league.division));
    if (state.money < price) {
        dialogs.message(kContractTooDearMessage);
        return false;
    }
    state.money -= price;
    // The caption now names the purchase-multiplier price actually charged, replacing the list
    // price shown at opening.
    state.sponsorScreen.bensasopimusCaption = bensasopimusCaption(price);
    state.fuelContractAvailable = false;
    dialogs.message(kContractMadeMessage);
    return true;
}

bool buyNitrous(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Money);
    if (!state.sponsorScreen.nitrousEnabled) {
        return false;
    }
    if (state.money < kNitrousPackPrice) {
        dialogs.message(kNitrousTooDearMessage);
        return false;
    }
    state.money -= kNitrousPackPrice;
    // The charges are kept as text, so they are read as a number, raised by five and written back.
    state.nitrousCharges = std::to_string(wholeNumber(state.nitrousCharges) + kNitrousPackCharges);
    return true;
}

}  // namespace vimmari
