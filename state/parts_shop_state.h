#pragma once

#include <string>

namespace vimmari {

// Where the parts shop's current pick came from.
enum class PickSource { forSale = 0, stock = 1 };

// What the parts shop shows as picked between its openings: the picked code, where it came from,
// its price and the category of the last pick from a for-sale list. None of it is saved.
struct PartsShopSelection {
    std::string selection;  // the picked code; empty = nothing picked
    PickSource source = PickSource::forSale;
    int price = 0;             // the shop price, or the offered resale price of a stock pick
    int selectedCategory = 0;  // 1..14 after a for-sale pick; 0 after an installation
    int stockIndex = -1;       // the picked row of the stock list; -1 = none
};

}  // namespace vimmari
