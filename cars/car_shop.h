#pragma once

// The car shop: buying a catalogue car, the buyer's offer for the owned car and the sale, and the
// close that hands a changed car to the hub. The shop works on its own copy of the car
// (GameState::shop); money and the part slots change at once.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/car_model.h"
#include "state/game_state.h"

namespace vimmari {

// The shop's name and price labels. They are a display and a value at once: buying and selling
// take the price that the last hover put there.
struct ShopLabels {
    std::string text1 = "Ei autoa";
    std::int32_t maksaa = 0;
};

inline constexpr std::string_view kCloseShopHint = "Sulje autokauppa";

// The mouse over a car on sale: its name and price.
void hoverCar(ShopLabels& labels, const CarModel& car);

// The mouse over "Myy auto": what the buyer offers for the car in the shop's copy, its base value
// and twice the horsepower, or 500 mk off when a main part is missing.
void hoverSaleOffer(ShopLabels& labels, const GameState& state);

// Buys a car at the labelled price. Gives false, after the refusal's message, when the money does
// not reach or the spare-parts store is not empty.
bool buyCar(GameState& state, const ShopLabels& labels, const CarModel& car, Dialogs& dialogs);

struct SaleOutcome {
    bool sold = false;
    std::string article;  // the press's note of the sale, for the magazine; empty = none
};

// Sells the car in the shop's copy at the labelled price (effect 1 first). A car with parts
// missing is only bought at its body's price, which the player may refuse.
SaleOutcome sellCar(GameState& state, ShopLabels& labels, Random& random, Dialogs& dialogs,
                    Sound& sound);

// Leaving the shop (effect 1). When the shop's car is not the hub's, the hub takes the shop's car,
// weight, machining and fit lists with a standard chassis; gives whether it did.
bool closeCarShop(GameState& state, Sound& sound);

// The buyer's view of a car: the name he offers for and his base value. The table covers the
// cars the buyer knows; for the others (the race cars, the prototypes and the late models) he
// offers half the shop price under the shop's own name.
struct SaleValue {
    std::string_view name;
    std::int32_t base = 0;
};
SaleValue saleValue(const CarModel& car);

// Whether any of the ten parts a car cannot be sold whole without is missing: engine, head,
// camshaft, fuel system, gearbox, both manifolds, exhaust pipe, rims and tyres.
bool mainPartMissing(const PartSlots& parts);

// The press's note of a sale for a draw of 1..5; only 1 and 2 make the news.
std::string saleArticle(int draw, std::string_view teamName);

}  // namespace vimmari
