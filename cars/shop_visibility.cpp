#include "cars/shop_visibility.h"

#include "cars/catalogue.h"

namespace vimmari {

namespace {

// The year from which a year-ruled car is on sale; 0 for a car without a year rule.
int saleYear(const CarModel& car) {
    if (car.shopVisibility & show::year1960)
        return 1960;
    if (car.shopVisibility & show::year1970)
        return 1970;
    if (car.shopVisibility & show::year1980)
        return 1980;
    if (car.shopVisibility & show::year1990)
        return 1990;
    return 0;
}

bool unlockedByProgress(const CarModel& car, const GameState& state) {
    const unsigned rules = car.shopVisibility;
    return ((rules & show::smTrophy) && state.trophies[Trophy::smpokaali].won) ||
           ((rules & show::topFuelDivision) && state.league.division == "TopFuel") ||
           ((rules & show::continuedCareer) && state.completedLevels > 0) ||
           ((rules & show::worldChampion) && state.trophies[Trophy::MMPokaali].won) ||
           ((rules & show::smallCarTrophy) && state.trophies[Trophy::Pikkupokaali].won);
}

}  // namespace

std::bitset<kCatalogueSize> initialShopShown() {
    std::bitset<kCatalogueSize> shown;
    for (const CarModel& car : catalogue()) {
        shown[static_cast<std::size_t>(car.position)] = (car.shopVisibility & show::always) != 0;
    }
    return shown;
}

bool shownInShop(const GameState& state, const CarModel& car) {
    const auto at = static_cast<std::size_t>(car.position);
    return state.shopShown ? (*state.shopShown)[at] : (car.shopVisibility & show::always) != 0;
}

bool isShownInShop(const CarModel& car, const GameState& state) {
    bool shown = shownInShop(state, car);
    // 1. Trophies and progress unlock their cars.
    if (unlockedByProgress(car, state)) {
        shown = true;
    }
    // 2. Every year-ruled car is hidden again, and so is a car never for sale, so that a trophy
    //    cannot put it on sale before its year or at all.
    const int year = saleYear(car);
    if (year != 0 || (car.shopVisibility & show::never)) {
        shown = false;
    }
    // 3. The cars marked always are on sale in every year.
    if (car.shopVisibility & show::always) {
        shown = true;
    }
    // 4. The year-ruled cars from their year on.
    if (year != 0 && state.calendar.year >= year) {
        shown = true;
    }
    return shown;
}

void updateShopVisibility(GameState& state) {
    std::bitset<kCatalogueSize> next;
    for (const CarModel& car : catalogue()) {
        next[static_cast<std::size_t>(car.position)] = isShownInShop(car, state);
    }
    state.shopShown = next;
}

void unlockInShop(GameState& state, const CarModel& car) {
    if (!state.shopShown) {
        state.shopShown = initialShopShown();
    }
    (*state.shopShown)[static_cast<std::size_t>(car.position)] = true;
}

}  // namespace vimmari
