/*
 * Runs the parts shop's actions on GameState. The action functions check their conditions in a
 * fixed order, report the first failure through Dialogs and return false before they change
 * anything. The shared pick in state.partsShop ties the steps together: pickForSale and pickStock
 * fill in the selection, its source, a price and a stock row, and buyPart, installFromStock,
 * sellStockPart and listInMagazine use it up. After a stock entry leaves or a part is fitted,
 * clearPickThenFirst resets the pick and repicks stock row 0 at a freshly drawn offer. installPart
 * holds the side effects of fitting for both paths.
 */
#include "tuning/parts_shop.h"

#include <algorithm>

#include "base/sound_effects.h"

namespace vimmari {

namespace {

constexpr std::string_view kCannotAfford = "Ei sinulla ole varaa!!";
constexpr std::string_view kNothingToBuy = "Ei ole järkeä maksaa tyhjästä";
constexpr std::string_view kBuyingFromSelf = "Etkai sinä nyt itseltäsi osia osta?!?!";
constexpr std::string_view kBought = "Osa ostettu";
constexpr std::string_view kNothingToRemove = "Ei ole mitään irroitettavaa";
constexpr std::string_view kFrontDriveAxle = "No eikai etuvetosten (perää) kukaan osta";
constexpr std::string_view kStereoRemoved = "Auto hi-fi laitteisto irroitettu ja lisätty osiin";
constexpr std::string_view kNoStereo = "Ei ole stereoita!!";
constexpr std::string_view kSixAds =
    "Sinulla on lehdessä jo 6 ilmoitusta. Odota ensin että ne ostetaan..";
constexpr std::string_view kPriceTooHigh =
    "Sinulla on aivan liian kova hinta, et saa koskaan myytyä osiasi";
constexpr std::string_view kNoShop = "Sinulla ei ole autoa eikä varastossa osia...";

// The entries of a category that a career has not earned yet are left off its list.
bool earned(const GameState& state, std::string_view code) {
    // Division names are compared as exact strings, so only these three divisions unlock this
    // camshaft. Any code not named in this function counts as earned.
    if (code == "320 ralli nokka") {
        const std::string& d = state.league.division;
        return d == "1" || d == "Funny" || d == "TopFuel";
    }
    if (code == "350 ralli nokka") {
        return state.trophies[Trophy::smpokaali].won;
    }
    if (code == "400 super nokka" || code == "Ralli Peltisarja" || code == "12´-Hiilikuitu") {
        return state.completedLevels > 0;
    }
    return true;
}

// Only these six categories have a list of the car's own; for every other category this returns
// nullptr, so forSaleList falls back to a name-code list or the catalogue. The pointer refers into
// state.
const std::vector<std::string>* carList(const GameState& state, PartCategory category) {
    const PartsOffered& o = state.partsOffered;
    switch (category) {
        case PartCategory::engines:
            return &o.engines;
        case PartCategory::heads:
            return &o.heads;
        case PartCategory::carburettors:
            return &o.fuelSystems;
        case PartCategory::gearboxes:
            return &o.gearboxes;
        case PartCategory::turbos:
            return &o.turbos;
        case PartCategory::intercoolers:
            return &o.intercoolers;
        default:
            return nullptr;
    }
}

// stockIndex is -1 when nothing is picked; the upper bound also catches an index left over after
// the stock shrank.
bool stockPicked(const GameState& state) {
    const int i = state.partsShop.stockIndex;
    return i >= 0 && i < static_cast<int>(state.partsStore.size());
}

// index must be in range. The erase shifts the later rows up, so the pick is dropped rather than
// left on the row that moves into its place.
void takeFromStock(GameState& state, int index) {
    state.partsStore.erase(state.partsStore.begin() + index);
    state.partsShop.stockIndex = -1;
}

// After a part leaves the stock or is fitted: nothing is picked, and then the stock's first row
// is, as the list picks it by itself.
void clearPickThenFirst(GameState& state, Random& random, Sound& sound) {
    // selectedCategory is left as it is. pickStock plays the list sound and draws a new offer, so
    // each call on a non-empty stock uses one random draw.
    PartsShopSelection& pick = state.partsShop;
    pick.selection.clear();
    pick.price = 0;
    pick.stockIndex = -1;
    if (!state.partsStore.empty()) {
        pickStock(state, 0, random, sound);
    }
}

// Makes a machining option buyable again; installPart calls it for the options tied to the slot it
// fills.
void putBackOnOffer(MachiningFlag& flag) {
    flag.done = false;
    flag.available = true;
}

// Fits an accessory from the stock row `index`.
void fitAccessory(GameState& state, const AccessoryModel& accessory, int index, Dialogs& dialogs) {
    // The message also shows for staysInStock, which returns before takeFromStock, so that entry
    // remains in the stock. Every other kind sets its flag and then removes the row. The stereo
    // stores kStereoCode, and removeStereo later pushes that code back to the stock.
    if (!accessory.installMessage.empty()) {
        dialogs.message(accessory.installMessage);
    }
    Accessories& a = state.accessories;
    switch (accessory.fit) {
        case AccessoryFit::staysInStock:
            return;
        case AccessoryFit::fuzzyDice:
            a.fuzzyDice = true;
            break;
        case AccessoryFit::stereo:
            a.stereo = std::string(kStereoCode);
            break;
        case AccessoryFit::rallyWheel:
            a.rallyWheel = true;
            break;
        case AccessoryFit::extraGauges:
            a.extraGauges = true;
            break;
    }
    takeFromStock(state, index);
}

}  // namespace

// The car's own list wins, then a list a name code filled for this category number, then the
// earned catalogue entries. For the six car-list categories a name-code list is therefore never
// shown.
ForSaleList forSaleList(const GameState& state, PartCategory category) {
    ForSaleList list;
    const auto code = state.partsShopCodeLists.find(categoryNumber(category));
    if (const auto* own = carList(state, category)) {
        list.items = *own;
    } else if (code != state.partsShopCodeLists.end()) {
        list.items = code->second;
    } else {
        for (const PartModel& part : partsOf(category)) {
            if (earned(state, part.code)) {
                list.items.emplace_back(part.code);
            }
        }
    }
    list.enabled = forSaleListEnabled(state, category);
    return list;
}

bool forSaleListEnabled(const GameState& state, PartCategory category) {
    // Years are compared as numbers: 1975 enables turbos, and 1977 enables both turbos and
    // intercoolers. Rear axles follow a flag, not the year.
    const int year = state.calendar.year;
    switch (category) {
        case PartCategory::turbos:
            return year >= 1975;
        case PartCategory::intercoolers:
            return year >= 1977;
        case PartCategory::rearAxles:
            return state.rearAxleChoiceEnabled;
        default:
            return true;
    }
}

bool openPartsShop(GameState& state, Dialogs& dialogs) {
    if (!state.car.owned() && state.partsStore.empty()) {
        dialogs.message(kNoShop);
        return false;
    }
    // Not yet invented: a turbo or a cooler from a loaded game is gone for good.
    if (state.calendar.year < 1975) {
        state.car.parts.turbo.clear();
    }
    if (state.calendar.year < 1977) {
        state.car.parts.intercooler.clear();
    }
    // A remembered stock row is dropped when it is out of range, when the pick came from a
    // for-sale list, or when the row now holds a different code. The fields are ordered selection,
    // source, price, selectedCategory, stockIndex, so only the last for-sale category survives.
    PartsShopSelection& pick = state.partsShop;
    if (pick.stockIndex >= 0 &&
        (!stockPicked(state) || pick.source != PickSource::stock ||
         state.partsStore[static_cast<std::size_t>(pick.stockIndex)] != pick.selection)) {
        pick = PartsShopSelection{{}, PickSource::forSale, 0, pick.selectedCategory, -1};
    }
    return true;
}

void pickForSale(GameState& state, PartCategory category, std::string_view code, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    PartsShopSelection& pick = state.partsShop;
    pick.selectedCategory = categoryNumber(category);
    pick.stockIndex = -1;
    pick.selection = std::string(code);
    pick.source = PickSource::forSale;
    const PartModel* part = findPart(code);
    // A code not in the catalogue, such as a name-code entry or an accessory, gets price 0, and
    // buyPart then subtracts nothing.
    pick.price = part != nullptr ? part->shopPrice : 0;
}

void pickStock(GameState& state, int index, Random& random, Sound& sound) {
    // An out-of-range row is ignored with no sound and no change. Each valid call draws a new
    // offer, so picking the same row twice can give two prices.
    if (index < 0 || index >= static_cast<int>(state.partsStore.size())) {
        return;
    }
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    PartsShopSelection& pick = state.partsShop;
    pick.stockIndex = index;
    pick.selection = state.partsStore[static_cast<std::size_t>(index)];
    pick.source = PickSource::stock;
    pick.price = offeredResalePrice(pick.selection, random);
}

int offeredResalePrice(std::string_view code, Random& random) {
    // The draw of 1..3 picks the bonus before the kind is known, so a random number is used even
    // for a fixed price. Example: base 200 gives 250, 230 or 200; fixed 120 always gives 120; a
    // code with no base gives 50, 30 or 0.
    static constexpr int kBonus[] = {50, 30, 0};
    const int bonus = kBonus[random.uniform(1, 3) - 1];
    const Resale resale = resaleOf(code);
    switch (resale.kind) {
        case Resale::Kind::fixed:
            return resale.value;
        case Resale::Kind::base:
            return bonus + resale.value;
        case Resale::Kind::none:
            break;
    }
    return bonus;
}

std::optional<std::string_view> fittingRefusal(const GameState& state, std::string_view code) {
    // The checks run in this order and the first match is returned. A code outside the catalogue
    // has category none, so only the header-set check can refuse it.
    const PartCategory category = partCategory(code);
    if (category == PartCategory::intercoolers && state.car.parts.turbo.empty()) {
        return "Mitä sinä coolerilla ilman turboa???";
    }
    if (isHeaderSet(code) && !state.car.parts.turbo.empty()) {
        return "Et voi asentaa peltisarjaa turbon kanssa!!";
    }
    if (category == PartCategory::turbos && state.headersFitted) {
        return "Et voi asentaa turboa peltisarjan kanssa!!";
    }
    return std::nullopt;
}

void installPart(GameState& state, PartCategory category, const std::string& code, Random& random) {
    // The slot is overwritten without keeping the old part; a caller that wants the old part in
    // the stock must push it there first. Tyre life is set only by buyPart, not here.
    partSlot(state, category) = code;
    Machining& m = state.machining;
    switch (category) {
        case PartCategory::engines:
            putBackOnOffer(m.tasapaino);
            putBackOnOffer(m.männät);
            state.adjustments.ignitionTiming = random.uniform(-5, 4);
            break;
        case PartCategory::heads:
            putBackOnOffer(m.laskettu);
            putBackOnOffer(m.avarrettu);
            putBackOnOffer(m.venttiilit);
            state.adjustments.ignitionTiming = random.uniform(-5, 4);
            break;
        case PartCategory::camshafts:
            state.adjustments.ignitionTiming = random.uniform(-5, 4);
            break;
        case PartCategory::carburettors:
            if (isInjection(code)) {
                putBackOnOffer(m.sips);
            }
            break;
        case PartCategory::rearAxles:
            putBackOnOffer(m.lukko);
            break;
        case PartCategory::turbos:
            putBackOnOffer(m.ahto);
            break;
        case PartCategory::exhaustManifolds:
            state.headersFitted = isHeaderSet(code);
            break;
        case PartCategory::tyres:
            if (const PartModel* tyre = findPart(code)) {
                state.strip.tyreMarks[0].width = tyre->trackWidth;
                state.strip.tyreMarks[1].width = tyre->trackWidth;
            }
            break;
        default:
            break;
    }
}

bool buyPart(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    // The sound plays before any check. Money is checked first, then the car, then the fitting
    // refusal (only with automatic install), then an empty selection, and last a pick from the
    // stock.
    playEffect(sound, state.sound, MenuEffect::Money);
    PartsShopSelection& pick = state.partsShop;
    if (state.money < pick.price) {
        dialogs.message(kCannotAfford);
        return false;
    }
    if (!state.car.owned()) {
        dialogs.message(kNoCarToFitMessage);
        return false;
    }
    if (state.automaticInstall) {
        if (const auto refusal = fittingRefusal(state, pick.selection)) {
            dialogs.message(*refusal);
            return false;
        }
    }
    if (pick.selection.empty()) {
        dialogs.message(kNothingToBuy);
        return false;
    }
    if (pick.source == PickSource::stock) {
        dialogs.message(kBuyingFromSelf);
        return false;
    }

    state.money -= pick.price;
    const std::string code = pick.selection;
    const PartModel* part = findPart(code);
    // Tyre life, track width and pressures change at purchase, even when automatic install is off
    // and the tyres only go to the stock.
    if (part != nullptr && part->category == PartCategory::tyres) {
        state.car.tyreLife = part->tyreLife;
        state.strip.tyreMarks[0].width = part->trackWidth;
        state.strip.tyreMarks[1].width = part->trackWidth;
        // Fresh tyres come pumped anywhere from 3.3 bar down to 1.3 bar, never flat.
        state.adjustments.rearTyrePressure = random.uniform(0, 6);
        state.adjustments.frontTyrePressure = random.uniform(0, 6);
    }

    // Without automatic install, the code is appended to the stock and the pick is kept, so the
    // same entry can be bought again at once.
    if (!state.automaticInstall) {
        state.partsStore.push_back(code);
        dialogs.message(kBought);
        return true;
    }

    // selectedCategory comes from the last for-sale pick. When it is 0, the catalogue's category
    // is used instead. A code with neither is paid for but neither stocked nor fitted.
    PartCategory category = categoryOf(pick.selectedCategory);
    if (category == PartCategory::none && part != nullptr) {
        category = part->category;
    }
    if (category != PartCategory::none) {
        // fitted refers to the slot itself, so it is copied into the stock before installPart
        // overwrites it.
        const std::string& fitted = partSlot(state, category);
        // A replaced chassis kit is thrown away; every other part goes to the stock.
        if (!fitted.empty() && category != PartCategory::chassis) {
            state.partsStore.push_back(fitted);
        }
        // Cleared here because clearPickThenFirst keeps selectedCategory.
        pick.selectedCategory = 0;
        installPart(state, category, code, random);
    }
    clearPickThenFirst(state, random, sound);
    return true;
}

bool installFromStock(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    if (!stockPicked(state)) {
        dialogs.message(kNothingPickedMessage);
        return false;
    }
    if (!state.car.owned()) {
        dialogs.message(kNoCarToFitMessage);
        return false;
    }
    PartsShopSelection& pick = state.partsShop;
    const int index = pick.stockIndex;
    // The code is copied because takeFromStock erases the row it came from.
    const std::string code = state.partsStore[static_cast<std::size_t>(index)];
    if (const auto refusal = fittingRefusal(state, code)) {
        dialogs.message(*refusal);
        return false;
    }
    const PartCategory category = partCategory(code);
    if (category != PartCategory::none) {
        const CategoryInfo& info = categoryInfo(category);
        // Only categories with a slotOccupied message refuse a filled slot. For the others,
        // installPart overwrites the fitted part, and that part is not returned to the stock.
        if (!info.slotOccupied.empty() && !partSlot(state, category).empty()) {
            dialogs.message(info.slotOccupied);
            return false;
        }
    }

    pick.selectedCategory = 0;
    if (category != PartCategory::none) {
        takeFromStock(state, index);
        installPart(state, category, code, random);
    } else if (const AccessoryModel* accessory = findAccessory(code)) {
        fitAccessory(state, *accessory, index, dialogs);
    }
    clearPickThenFirst(state, random, sound);
    return true;
}

bool removePart(GameState& state, PartCategory category, Dialogs& dialogs) {
    std::string& slot = partSlot(state, category);
    if (slot.empty()) {
        dialogs.message(kNothingToRemove);
        return false;
    }
    // Checked after the empty-slot test, so an empty rear-axle slot gets the nothing-to-remove
    // message first.
    if (category == PartCategory::rearAxles && !state.rearAxleChoiceEnabled) {
        dialogs.message(kFrontDriveAxle);
        return false;
    }
    // Only a catalogue part of the category is worth keeping: factory rims are thrown away.
    if (partCategory(slot) == category) {
        state.partsStore.push_back(slot);
    }
    slot.clear();
    // Taking off any exhaust manifold clears the headers flag, which then no longer blocks a turbo
    // in fittingRefusal.
    if (category == PartCategory::exhaustManifolds) {
        state.headersFitted = false;
    }
    dialogs.message(categoryInfo(category).removal);
    return true;
}

bool removeStereo(GameState& state, Dialogs& dialogs) {
    // The fitted stereo is the string itself; an empty string means none is fitted.
    std::string& stereo = state.accessories.stereo;
    if (stereo.empty()) {
        dialogs.message(kNoStereo);
        return false;
    }
    state.partsStore.push_back(stereo);
    stereo.clear();
    dialogs.message(kStereoRemoved);
    return true;
}

bool sellStockPart(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Money);
    if (!stockPicked(state)) {
        dialogs.message(kNothingPickedMessage);
        return false;
    }
    PartsShopSelection& pick = state.partsShop;
    // The price paid is the offer drawn when the row was picked, not a new draw. Among the
    // accessories, only the extra-gauges flag is cleared on a sale.
    const std::string code = state.partsStore[static_cast<std::size_t>(pick.stockIndex)];
    takeFromStock(state, pick.stockIndex);
    state.money += pick.price;
    pick.price = 0;
    if (const AccessoryModel* accessory = findAccessory(code)) {
        if (!accessory->saleMessage.empty()) {
            dialogs.message(accessory->saleMessage);
        }
        if (code == kExtraGaugesCode) {
            state.accessories.extraGauges = false;
        }
    }
    clearPickThenFirst(state, random, sound);
    return true;
}

bool startListing(const GameState& state, Dialogs& dialogs) {
    if (!stockPicked(state)) {
        dialogs.message(kNothingPickedMessage);
        return false;
    }
    // The limit is checked before the asking-price box opens. listInMagazine does not check it
    // again.
    if (std::ssize(state.magazineAds.parts) >= kMaxMagazineAds) {
        dialogs.message(kSixAds);
        return false;
    }
    return true;
}

bool listInMagazine(GameState& state, int askingPrice, Random& random, Sound& sound,
                    Dialogs& dialogs) {
    // With no pick, the function returns true so the box closes, and nothing is drawn or listed.
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    if (!stockPicked(state)) {
        return true;
    }
    PartsShopSelection& pick = state.partsShop;
    const std::string code = state.partsStore[static_cast<std::size_t>(pick.stockIndex)];
    // r serves both as the bonus in the reference and as extra slack in the ceiling. Example: base
    // 200 and r 40 give reference 240 and ceiling 520, so 520 passes and 521 is refused. A code
    // with no base gets a ceiling of 3r.
    const int r = random.uniform(30, 79);
    const Resale resale = resaleOf(code);
    const int reference = resale.kind == Resale::Kind::fixed  ? resale.value
                          : resale.kind == Resale::Kind::base ? r + resale.value
                                                              : r;
    if (askingPrice > 2 * reference + r) {
        dialogs.message(kPriceTooHigh);
        return false;
    }
    // total adds up the asking prices of all listed parts; the code moves from the stock to the
    // ads.
    state.magazineAds.total += askingPrice;
    state.magazineAds.parts.push_back(code);
    takeFromStock(state, pick.stockIndex);
    clearPickThenFirst(state, random, sound);
    return true;
}

std::string rumourText(std::string_view playerName) {
    // The player's name appears three times, joined by plain concatenation.
    const std::string name(playerName);
    return name + " vaihtaa tekniikkaa. Talleissa liikkuu huhuja siitä, että " + name +
           " olisi vaihtamassa tekniikkaa tehokkaampaan. Muut tallit kuitenkin kertovat, että ei "
           "ole syytä huoleen pelätä että " +
           name + " olisi ylivoimainen tällä kaudella.";
}

std::string closePartsShop(GameState& state, Random& random, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // The lists a name code filled last only while the shop stays open.
    state.partsShopCodeLists.clear();
    // A draw of 1 out of 1..7 gives the rumour. The lists were cleared just before, so the next
    // forSaleList falls back to the car's lists or the catalogue.
    if (random.uniform(1, 7) == 1) {
        return rumourText(state.playerName);
    }
    return {};
}

}  // namespace vimmari
