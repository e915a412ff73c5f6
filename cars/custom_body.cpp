/*
 * Keeps one edited car model outside the catalogue and turns the car editor's ratings, weight and
 * drive into a price, a shop offer and a purchase. The editor buttons change CarEditor fields and
 * reprice at once. addEditedCarToShop copies the picture and price into the shop's offer, and
 * hoverEditedCar puts the editor's current price on the shop label. buyEditedCar charges that
 * label and fits the stock parts, drive options and parts-shop lists. The edited car is known by
 * its address, so save numbers and garage lookups return the one static model.
 */
#include "cars/custom_body.h"

#include <utility>
#include <vector>

#include "base/rounding.h"
#include "cars/catalogue.h"

namespace vimmari {

namespace {

// mk by rating, one to five stars, in the order of RatedGroup.
constexpr std::array<std::array<std::int32_t, kMaxStars>, kRatedGroupCount> kStarPrices = {{
    {500, 3000, 5000, 10000, 25000},  // engine
    {500, 2000, 3000, 5000, 10000},   // head
    {500, 2000, 5000, 7000, 10000},   // carburettor
    {500, 2000, 5000, 10000, 20000},  // gearbox
    {500, 3000, 5000, 10000, 20000},  // turbo
    {500, 3000, 5000, 10000, 20000},  // intercooler
}};

using Tiers = std::array<std::vector<std::string_view>, kMaxStars>;

// Each star opens one more tier of each kind to the parts shop, in this order.
const std::array<Tiers, kRatedGroupCount>& fitTiers() {
    // Built once on the first call and indexed [group][tier]. Tier k opens once the group has k+1
    // stars, so the list for a rating joins tiers 0 to stars-1.
    static const std::array<Tiers, kRatedGroupCount> kTiers = {{
        {{{"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4"},
          {"1.8s-4", "2.0s-4", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6"},
          {"2.8s-6", "3.0s-6", "3.5s-6", "3.8s-6", "2.5v-6"},
          {"3.0v-6", "3.5v-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8"},
          {"5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12"}}},
        {{{"vakio kansi"},
          {"8-venttiilinen", "12-venttiilinen"},
          {"16-v twincam", "20-v twincam"},
          {"24-v twincam", "32-v twincam"},
          {"40-v twincam", "48-v twincam"}}},
        {{{"vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto"},
          {"30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber"},
          {"35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat"},
          {"2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku"},
          {"1-piste ruisku", "2-piste ruisku", "4-piste ruisku"}}},
        {{{"vakio laatikko", "automaatti", "3-v", "4-v"},
          {"4-v Getrac", "5-v"},
          {"5-v Getrac", "5-v Sports"},
          {"6-v"},
          {"6-v Rally"}}},
        {{{"Japanilainen pikkuturbo"},
          {"Saksalainen turbo", "Katepillarin turbo"},
          {"GM:n remmiahto"},
          {"Garret 1", "Twinturbo"},
          {"Garretin twinturbo"}}},
        {{{"Pieni cooler", "Normaali cooler"},
          {"Sports cooler"},
          {"Iso cooler"},
          {"Rally cooler"},
          {"Tupla kisa Cooler"}}},
    }};
    return kTiers;
}

// Keeps any rating in 1..kMaxStars before it indexes a table: 0 or a negative value gives 1, and 7
// gives kMaxStars.
int clampStars(int stars) {
    return stars < 1 ? 1 : stars > kMaxStars ? kMaxStars : stars;
}

// Stock slots of a bought edited car. The rear-axle slot is filled only for rear drive and is left
// empty for front drive. Slots not named here keep PartSlots' defaults.
PartSlots editedStandardParts(bool rearDrive) {
    PartSlots p;
    p.engineCode = "1.2s-4";
    p.carburettor = "35mm 1-k Solex";
    p.gearbox = "vakio laatikko";
    p.cylinderHead = "vakio kansi";
    p.camshaft = "vakio nokka";
    p.intakeManifold = "vakio imusarja";
    p.exhaustManifold = "vakio sarja";
    p.exhaustPipe = "vakio putkisto";
    p.rearAxle = rearDrive ? "vakio perä" : "";
    p.tyres = "vakio kumet";
    p.rimSize = "13´-Peltivanteet";
    return p;
}

// Position -1 keeps the model off the lot, and show::never keeps it out of the shop list. The
// model is built with front drive and no rear axle; the buyer's drive goes onto the shop and the
// part slots at purchase instead.
CarModel makeEditedCar() {
    CarModel car;
    car.position = -1;  // not on the lot
    car.catalogueNumber = kEditedCarNumber;
    car.pictureControl = "Oma";
    car.displayName = kEditedCarCaption;
    car.weight = 1000;
    car.standardParts = editedStandardParts(false);
    car.drive = Drive::front;
    car.shopVisibility = show::never;
    return car;
}

// Called after each change that affects the price. toggleDrive does not call it, because the drive
// is not part of the price.
void repriced(CarEditor& editor) {
    editor.price = editedCarPrice(editor.stars, editor.weight);
}

}  // namespace

// A function-local static gives one model with one fixed address for the whole run, and
// isEditedCar relies on that address.
const CarModel& editedCar() {
    static const CarModel kEdited = makeEditedCar();
    return kEdited;
}

// Identity is by address: a copy of the edited model, or a null pointer, gives false.
bool isEditedCar(const CarModel* car) {
    return car == &editedCar();
}

// 109 is mapped to the edited car before the catalogue is asked, so a save can name it although it
// has no catalogue number.
const CarModel* carBySaveNumber(int number) {
    return number == kEditedCarNumber ? &editedCar() : carByNumber(number);
}

int carSaveNumber(const CarModel& car) {
    return isEditedCar(&car) ? kEditedCarNumber : saveNumber(car);
}

// Example: turbo at 3 stars reads row 4, column 2, giving 5000. A rating of 9 is clamped and reads
// the five-star 20000.
std::int32_t starPrice(RatedGroup group, int stars) {
    return kStarPrices[static_cast<std::size_t>(group)]
                      [static_cast<std::size_t>(clampStars(stars) - 1)];
}

// Example: every group at one star sums 6 x 500 = 3000, and at weight 1000 the price is 3000 +
// 6000 - 2000 = 7000; at 3000 kg it drops to 3000. All five stars at 800 kg give 105000 + 6000 -
// 1600 = 109400.
std::int32_t editedCarPrice(const std::array<int, kRatedGroupCount>& stars, int weight) {
    std::int32_t price = 0;
    for (int g = 0; g < kRatedGroupCount; ++g) {
        price += starPrice(static_cast<RatedGroup>(g), stars[static_cast<std::size_t>(g)]);
    }
    return price + 6000 - 2 * weight;
}

// The rating is clamped first, so the box shows at least one star and at most kMaxStars.
std::string starsText(int stars) {
    return std::string(static_cast<std::size_t>(clampStars(stars)), '*');
}

std::string_view driveText(const CarEditor& editor) {
    return editor.rearDrive ? "Taka" : "Etu";
}

// Cycles 1..5 and then back to 1. A value already above kMaxStars also wraps to 1, while 0 becomes
// 1.
void addStar(CarEditor& editor, RatedGroup group) {
    int& stars = editor.stars[static_cast<std::size_t>(group)];
    stars = stars >= kMaxStars ? 1 : stars + 1;
    repriced(editor);
}

// Steps by 100 and wraps. 2900 becomes 3000 and is kept, because only a value above
// kMaxEditedWeight wraps; 3000 becomes 3100, which resets to 800.
void addWeight(CarEditor& editor) {
    editor.weight += 100;
    if (editor.weight > kMaxEditedWeight) {
        editor.weight = kMinEditedWeight;
    }
    repriced(editor);
}

void toggleDrive(CarEditor& editor) {
    editor.rearDrive = !editor.rearDrive;
}

void pickEditorPicture(CarEditor& editor, Body picture, std::string fileName) {
    editor.picture = std::move(picture);
    editor.fileName = std::move(fileName);
}

// The tag is the price at the moment of adding. Later editor changes move the editor's price but
// not this tag, and editedSaleBase reads the tag.
void addEditedCarToShop(GameState& state, Dialogs& dialogs) {
    state.editedOffer.picture = state.carEditor.picture;
    state.editedOffer.tag = state.carEditor.price;
    dialogs.message(kAddedToShopMessage);
}

// buyEditedCar charges maksaa, so the car costs what the editor showed at hover time, not the tag.
void hoverEditedCar(ShopLabels& labels, const GameState& state) {
    labels.text1 = std::string(kEditedCarCaption);
    labels.maksaa = state.carEditor.price;
}

// Example: an engine rating of 2 opens tiers 0 and 1, listing the 12 engine codes from "1.0s-4" to
// "2.5s-6". The six lists go into PartsOffered in group order.
PartsOffered editedFitLists(const std::array<int, kRatedGroupCount>& stars) {
    std::array<std::vector<std::string>, kRatedGroupCount> lists;
    for (std::size_t g = 0; g < lists.size(); ++g) {
        const int open = clampStars(stars[g]);
        for (int tier = 0; tier < open; ++tier) {
            for (const std::string_view part : fitTiers()[g][static_cast<std::size_t>(tier)]) {
                lists[g].emplace_back(part);
            }
        }
    }
    return PartsOffered{std::move(lists[0]), std::move(lists[1]), std::move(lists[2]),
                        std::move(lists[3]), std::move(lists[4]), std::move(lists[5])};
}

// Both checks run before anything changes, so a refusal leaves the money and the shop untouched.
// The label's price is charged, not the editor's.
bool buyEditedCar(GameState& state, const ShopLabels& labels, Dialogs& dialogs) {
    if (!state.editedOffer.picture) {
        dialogs.message(kNoEditedCarMessage);
        return false;
    }
    if (state.money < labels.maksaa) {
        dialogs.message("Ei ole varaa..");
        return false;
    }
    const CarEditor& editor = state.carEditor;
    state.money -= labels.maksaa;
    state.shop.car = &editedCar();
    state.shop.body = state.editedOffer.picture;
    state.shop.weight = editor.weight;
    state.car.parts = editedStandardParts(editor.rearDrive);
    // Only the drive's options change their offer; every box is unticked.
    Machining& m = state.shop.machining;
    m.kartaani.available = editor.rearDrive;
    m.lukko.available = editor.rearDrive;
    m.ahto.available = false;
    m.sips.available = false;
    // Availability of the options other than the four set above stays as the shop had it.
    for (MachiningFlag* f :
         {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
          &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.ahto, &m.kytkin, &m.putsari, &m.männät}) {
        f->done = false;
    }
    state.shop.rearAxleChoiceEnabled = editor.rearDrive;
    dialogs.message("Kaupat tehty...");
    state.shop.partsOffered = editedFitLists(editor.stars);
    return true;
}

std::int32_t editedSaleBase(const GameState& state) {
    // Example: a tag of 7000 gives 7000 x 0.8 = 5600.
    return intFloor(state.editedOffer.tag * 0.8);
}

// The car is checked before the picture, so with neither the player hears about the missing car.
bool paintOwnedCar(GameState& state, Body picture, Dialogs& dialogs) {
    if (!state.car.owned()) {
        dialogs.message(kNoCarToPaintMessage);
        return false;
    }
    if (!picture) {
        dialogs.message(kNoBodyChosenMessage);
        return false;
    }
    fitLoadedBody(state, std::move(picture));
    return true;
}

// car.body takes a copy before shop.body takes the moved value; swapping the two lines would leave
// car.body holding a moved-from picture. A null picture goes into both.
void fitLoadedBody(GameState& state, Body picture) {
    state.car.body = picture;
    state.shop.body = std::move(picture);
}

std::string paintLostMessage(std::string_view sidePicture) {
    return "Autosi maalausta (\"" + std::string(sidePicture) +
           "\") ei saatu luettua, joten autolla on tehtaan kori. Muuta ei menetetty kuin maali.";
}

}  // namespace vimmari
