#pragma once

// The parts shop: the for-sale lists, picking from them and from the stock, buying, fitting from
// the stock, removing, selling back, listing in the magazine and leaving. Every step tells the
// player through Dialogs and changes nothing when it is refused.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/game_state.h"
#include "tuning/parts_catalogue.h"

namespace vimmari {

// A for-sale list as the shop shows it.
struct ForSaleList {
    std::vector<std::string> items;
    bool enabled = true;
};

// The list of a category: the car's own lists for engines, heads, fuel systems, gearboxes, turbos
// and intercoolers; every catalogue entry for the others, less the ones not yet earned. Turbos
// are not sold before 1975, intercoolers before 1977, rear axles only for rear-drive cars. A list
// that a name code filled is shown as it was filled until the shop is closed.
ForSaleList forSaleList(const GameState& state, PartCategory category);
// Whether a category's list can be picked from: all but the turbos, the intercoolers and the rear
// axles always; the magazine's ads follow it too.
bool forSaleListEnabled(const GameState& state, PartCategory category);

// Opening the shop. With no car and an empty stock it refuses, with its message. Otherwise a
// turbo fitted before 1975 or an intercooler before 1977 is thrown away; a stock pick whose row
// no longer holds it is let go.
bool openPartsShop(GameState& state, Dialogs& dialogs);

// Picks a part from a for-sale list (effect 2): the category is remembered, the stock pick let go.
void pickForSale(GameState& state, PartCategory category, std::string_view code, Sound& sound);

// Picks a row of the stock (effect 2) at a freshly drawn resale offer. The category of the last
// for-sale pick stays.
void pickStock(GameState& state, int index, Random& random, Sound& sound);

// The offer for a stock entry: a bonus of 50, 30 or 0 drawn on top of the resale base; a
// fixed-price code fetches its value alone and a code without a base the bonus alone.
int offeredResalePrice(std::string_view code, Random& random);

// The refusal that fitting the code would meet: a cooler without a turbo, headers with a turbo, a
// turbo with headers. Nothing when it fits.
std::optional<std::string_view> fittingRefusal(const GameState& state, std::string_view code);

// What fitting a part does besides filling its slot: machining options back on offer, a new
// ignition timing, the headers flag, the tyres' track width.
void installPart(GameState& state, PartCategory category, const std::string& code, Random& random);

// "Osta" (effect 4). Gives whether the money or the parts changed.
bool buyPart(GameState& state, Random& random, Sound& sound, Dialogs& dialogs);

// "Asenna osa" (effect 2): fits the picked stock entry. Gives whether anything changed.
bool installFromStock(GameState& state, Random& random, Sound& sound, Dialogs& dialogs);

// A click on a category's fitted-part label. Gives whether the part came off.
bool removePart(GameState& state, PartCategory category, Dialogs& dialogs);

// A click on the hi-fi label: the set goes back to the stock. Gives whether it did.
bool removeStereo(GameState& state, Dialogs& dialogs);

// "Myy" (effect 4): sells the picked stock entry at the offered price. Gives whether it sold.
bool sellStockPart(GameState& state, Random& random, Sound& sound, Dialogs& dialogs);

// "Lehteen myyntiin": gives whether the asking-price box opens.
bool startListing(const GameState& state, Dialogs& dialogs);

inline constexpr int kMaxMagazineAds = 6;
inline constexpr std::string_view kDefaultAskingPrice = "50";
inline constexpr int kAskingPriceLength = 4;

// "Valmis" in the asking-price box (effect 2). Gives true when the box closes: the part is listed
// in the magazine (or there was nothing picked to list). A price too high keeps the box open.
bool listInMagazine(GameState& state, int askingPrice, Random& random, Sound& sound,
                    Dialogs& dialogs);

// "Sulje" (effect 1): the lists a name code filled are let go. Gives the rumour the magazine
// prints, one time in seven; empty otherwise.
std::string closePartsShop(GameState& state, Random& random, Sound& sound);
std::string rumourText(std::string_view playerName);

inline constexpr std::string_view kNothingPickedMessage = "Ei ole yhtään osaa valittuna";
inline constexpr std::string_view kNoCarToFitMessage = "Eihän sinulla ole edes autoa!";

}  // namespace vimmari
