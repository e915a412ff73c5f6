#pragma once

// The parts catalogue: the fourteen categories of engine and chassis parts with their shop prices
// and resale bases, the tyres' life and track width, and the accessories that the magazine sells.
// Codes are compared exactly: case, blanks and the inch mark "´" included.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace vimmari {

// The categories by their numbers; the number is also how the shop remembers the category of the
// last pick from a for-sale list. `none` is an accessory or an unknown code.
enum class PartCategory {
    none = 0,
    engines = 1,
    heads = 2,
    camshafts = 3,
    carburettors = 4,
    gearboxes = 5,
    rearAxles = 6,
    turbos = 7,
    intercoolers = 8,
    exhaustManifolds = 9,
    exhaustPipes = 10,
    rims = 11,
    tyres = 12,
    intakeManifolds = 13,
    chassis = 14,
};
inline constexpr int kPartCategoryCount = 14;

// The category of a number 1..14; `none` for any other.
PartCategory categoryOf(int number);
inline int categoryNumber(PartCategory category) {
    return static_cast<int>(category);
}

// One catalogue entry. A tyre also has the tyre life it gives when bought and its track width.
struct PartModel {
    std::string_view code;
    PartCategory category = PartCategory::none;
    int shopPrice = 0;
    int resaleBase = 0;
    bool fixedResale = false;  // the resale base is the whole offer, with no bonus
    int tyreLife = 0;
    int trackWidth = 0;
};

// How a category shows in the shop.
struct CategoryInfo {
    std::string_view forSaleList;   // the for-sale list's control, "Combo1" ..
    std::string_view caption;       // the for-sale list's caption, "Moottorit" ..
    std::string_view fittedLabel;   // the fitted-part label, "Moottorip" ..
    std::string_view removal;       // the message after removing the part
    std::string_view slotOccupied;  // the refusal to fit over a fitted part; empty = fits over
    std::string_view picture;       // the picture of the category in the "Kuva" column
};
const CategoryInfo& categoryInfo(PartCategory category);

// Every entry of a category in the order of its for-sale list (the rims with "12´-Hiilikuitu"
// after the steel and alloy rims).
std::span<const PartModel> partsOf(PartCategory category);

// The catalogue entry of a code, or nullptr when the code is not a catalogue part.
const PartModel* findPart(std::string_view code);
// The category of a code; `none` for accessories and unknown codes.
PartCategory partCategory(std::string_view code);

// The part slot of a category: one of the thirteen slots of the car, or the chassis.
std::string& partSlot(GameState& state, PartCategory category);
const std::string& partSlot(const GameState& state, PartCategory category);

// The four tubular header sets and the five injection systems.
bool isHeaderSet(std::string_view code);
bool isInjection(std::string_view code);

// What fitting an accessory does.
enum class AccessoryFit { staysInStock, fuzzyDice, stereo, rallyWheel, extraGauges };

// One accessory. They come only from the magazine and live in the stock like parts.
struct AccessoryModel {
    std::string_view code;
    std::optional<int> resaleBase;  // none: the offer is the bonus alone
    bool fixedResale = false;
    AccessoryFit fit = AccessoryFit::staysInStock;
    std::string_view installMessage;  // empty: fitted without a word
    std::string_view saleMessage;     // empty: sold without a word
};
const AccessoryModel* findAccessory(std::string_view code);

inline constexpr std::string_view kStereoCode = "Auto hi-fi laitteet";
inline constexpr std::string_view kExtraGaugesCode = "Sports mittaristo";

// What a stock entry fetches: a base with a bonus drawn on top, a fixed value alone, or the bonus
// alone for a code with no base.
struct Resale {
    enum class Kind { base, fixed, none };
    Kind kind = Kind::none;
    int value = 0;
};
Resale resaleOf(std::string_view code);

}  // namespace vimmari
