#pragma once

// The tank and what fills it: a litre at a time, a full tank, the fuel contract that fills it
// free after every race, and the nitrous charges bought in packs of five.

#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/sound.h"
#include "state/game_state.h"

namespace vimmari {

// The gauge measures the empty part of the tank: 0 is full, kEmptyTank or more is empty, and a
// litre is this much of it.
inline constexpr int kLitreUnits = 48;
inline constexpr int kLitrePrice = 7;
inline constexpr int kNestePrice = 4;  // a litre of a full tank with the "Neste" sticker
inline constexpr int kNitrousPackPrice = 1000;
inline constexpr int kNitrousPackCharges = 5;

// Every race entry refuses on an empty tank.
bool tankEmpty(const GameState& state);

// Litres a full tank takes: Int(Int(fuelLevel) × 0.02).
int litresToFill(double fuelLevel);
// "Tankki täyteet " and what a full tank costs at the ordinary price.
std::string tankkaaCaption(double fuelLevel);

// The fuel contract's price is 1000 plus Int(horsePower × 0.3 × multiplier + consumption). The
// screen's opening shows it with the list multiplier of the division; the purchase itself uses
// the purchase multiplier, and that is what is charged.
int contractListMultiplier(std::string_view division);
int contractPurchaseMultiplier(std::string_view division);
int contractPrice(const GameState& state, int multiplier);
std::string bensasopimusCaption(int price);

// The opening's captions of the full-tank and contract buttons.
void showFuelCaptions(GameState& state);

// A click on the gauge: one litre for 7 mk. Gives whether it was bought.
bool buyLitre(GameState& state, Sound& sound, Dialogs& dialogs);
// "Tankkaa": the tank filled, at half price under the "Neste" sticker. Gives whether it was.
bool fillTank(GameState& state, Sound& sound, Dialogs& dialogs);
// "Tee bensasopimus": the contract, in force until a division is dropped.
bool buyFuelContract(GameState& state, Sound& sound, Dialogs& dialogs);
// "Osta 5 x NOS = 1000".
bool buyNitrous(GameState& state, Sound& sound, Dialogs& dialogs);

inline constexpr std::string_view kLitreTooDearMessage = "Ei ole varaa tankata";
inline constexpr std::string_view kTankFullMessage = "Ei mahdu enempää bensiiniä!";
inline constexpr std::string_view kFullTankTooDearMessage =
    "Ei ole varaa tankata täyttä tankkia, mutta voit tankata litran kerrallaan painamalla "
    "tankkiin.";
inline constexpr std::string_view kNesteHalfMessage = "Sponsorisi kustansi puolet bensanhinnasta.";
inline constexpr std::string_view kContractTooDearMessage = "Ei ole varaa sopimuksiin";
inline constexpr std::string_view kContractMadeMessage =
    "Muista että bensasopimus on niin kauan voimassa, kunnes tipahdat divisioonasta.";
inline constexpr std::string_view kNitrousTooDearMessage = "Ei sinulla ole varaa kaasuihin";

}  // namespace vimmari
