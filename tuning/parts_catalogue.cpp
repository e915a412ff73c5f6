/*
 * Holds the fixed tables of parts, part categories, accessories and header sets, and answers
 * lookups on them by code or category. The parts lie grouped by category in their for-sale order,
 * and partsOf relies on that to return each category as one contiguous span. Code lookups scan the
 * tables in order for an exact match and give the first hit; an unknown code gives nullptr,
 * PartCategory::none or an empty Resale. partSlot maps a category to the string in the car's state
 * that holds the fitted part, and resaleOf combines the part and accessory tables into one answer
 * for pricing a resale.
 */
#include "tuning/parts_catalogue.h"

#include "cars/part_orders.h"

#include <algorithm>
#include <array>

namespace vimmari {

namespace {

using C = PartCategory;

// clang-format off
// Every part in the order of its category's for-sale list: {code, category, shop price, resale
// base}, and for the tyres also {fixed resale, tyre life when bought, track width}.
constexpr std::array<PartModel, 157> kParts = {{
    {"1.0s-4", C::engines, 300, 100},
    {"1.2s-4", C::engines, 400, 200},
    {"1.3s-4", C::engines, 500, 300},
    {"1.5s-4", C::engines, 600, 400},
    {"1.6s-4", C::engines, 700, 500},
    {"1.7s-4", C::engines, 800, 600},
    {"1.8s-4", C::engines, 1000, 800},
    {"2.0s-4", C::engines, 1500, 1000},
    {"2.0s-5", C::engines, 1600, 1300},
    {"2.0s-6", C::engines, 1900, 1600},
    {"2.2s-4", C::engines, 1850, 1750},
    {"2.2s-6", C::engines, 2000, 1800},
    {"2.3s-6", C::engines, 2300, 2100},
    {"2.5s-5", C::engines, 2500, 2300},
    {"2.5s-6", C::engines, 3000, 2700},
    {"2.5v-6", C::engines, 3300, 3000},
    {"2.8s-6", C::engines, 3600, 3300},
    {"3.0s-6", C::engines, 4000, 3500},
    {"3.0v-6", C::engines, 4300, 4000},
    {"3.5s-6", C::engines, 4600, 4300},
    {"3.5v-6", C::engines, 5000, 4600},
    {"3.8s-6", C::engines, 5300, 5000},
    {"4.0v-6", C::engines, 5600, 5300},
    {"4.2v-6", C::engines, 6000, 5500},
    {"4.6v-8", C::engines, 6300, 6000},
    {"5.0v-8", C::engines, 6600, 6300},
    {"5.5v-8", C::engines, 7000, 6500},
    {"5.8v-8", C::engines, 7300, 7000},
    {"6.0v-8", C::engines, 7600, 7300},
    {"7.0v-10", C::engines, 8000, 7600},
    {"8.0v-10", C::engines, 9000, 8500},
    {"10.0v-12", C::engines, 10000, 9000},
    {"10.5v-12", C::engines, 12000, 11000},
    {"vakio kansi", C::heads, 100, 50},
    {"8-venttiilinen", C::heads, 200, 100},
    {"10-venttiilinen", C::heads, 300, 200},
    {"12-venttiilinen", C::heads, 600, 300},
    {"16-v twincam", C::heads, 800, 700},
    {"20-v twincam", C::heads, 1000, 900},
    {"24-v twincam", C::heads, 1500, 1300},
    {"32-v twincam", C::heads, 2000, 1700},
    {"40-v twincam", C::heads, 4000, 3000},
    {"48-v twincam", C::heads, 5000, 4000},
    {"vakio nokka", C::camshafts, 100, 40},
    {"180 nokka", C::camshafts, 300, 100},
    {"200 nokka", C::camshafts, 500, 300},
    {"230 sports nokka", C::camshafts, 700, 500},
    {"260 sports nokka", C::camshafts, 900, 700},
    {"290 ralli nokka", C::camshafts, 1200, 900},
    {"320 ralli nokka", C::camshafts, 1500, 1000},
    {"350 ralli nokka", C::camshafts, 2000, 1500},
    {"400 super nokka", C::camshafts, 3000, 2000},
    {"vakio kaasari", C::carburettors, 100, 20},
    {"30mm 1-k Ping", C::carburettors, 150, 50},
    {"35mm 1-k Solex", C::carburettors, 200, 80},
    {"40mm 1-k Vajert", C::carburettors, 300, 100},
    {"45mm 1-k Weber", C::carburettors, 400, 200},
    {"50mm 1-k Dellorto", C::carburettors, 550, 300},
    {"30mm/30mm 2-k Solex", C::carburettors, 500, 400},
    {"35mm/35mm 2-k Solex", C::carburettors, 600, 500},
    {"38mm/38mm 2-k Weber", C::carburettors, 700, 600},
    {"35mm/45mm 2-k Vajert", C::carburettors, 800, 700},
    {"40mm/40mm 2-k Dellorto", C::carburettors, 1000, 800},
    {"2x35mm Solexin tuplat", C::carburettors, 1200, 900},
    {"2x45mm Weberin tuplat", C::carburettors, 1400, 1000},
    {"2x50mm Dellorton tuplat", C::carburettors, 1600, 1200},
    {"vakio ruisku", C::carburettors, 2000, 1000},
    {"1-piste ruisku", C::carburettors, 2300, 1800},
    {"2-piste ruisku", C::carburettors, 2600, 2100},
    {"4-piste ruisku", C::carburettors, 4000, 2500},
    {"Kisa viritys ruisku", C::carburettors, 5000, 3000},
    {"vakio laatikko", C::gearboxes, 100, 60},
    {"automaatti", C::gearboxes, 150, 80},
    {"3-v", C::gearboxes, 200, 100},
    {"4-v", C::gearboxes, 300, 200},
    {"4-v Getrac", C::gearboxes, 600, 300},
    {"5-v", C::gearboxes, 800, 400},
    {"5-v Getrac", C::gearboxes, 1000, 500},
    {"5-v Sports", C::gearboxes, 2000, 700},
    {"6-v", C::gearboxes, 1800, 1000},
    {"6-v Rally", C::gearboxes, 3000, 1500},
    {"vakio perä", C::rearAxles, 100, 10},
    {"pitkävälitteinen", C::rearAxles, 150, 50},
    {"lyhytvälitteinen", C::rearAxles, 300, 100},
    {"superlyhyt", C::rearAxles, 500, 150},
    {"Japanilainen pikkuturbo", C::turbos, 800, 400},
    {"Saksalainen turbo", C::turbos, 1000, 700},
    {"Katepillarin turbo", C::turbos, 1500, 1000},
    {"GM:n remmiahto", C::turbos, 2000, 1500},
    {"Garret 1", C::turbos, 3000, 2000},
    {"Twinturbo", C::turbos, 5000, 3500},
    {"Garretin twinturbo", C::turbos, 7000, 5000},
    {"Kisa TwinTurbo", C::turbos, 9000, 7000},
    {"Pieni cooler", C::intercoolers, 500, 200},
    {"Normaali cooler", C::intercoolers, 1000, 500},
    {"Sports cooler", C::intercoolers, 1500, 1000},
    {"Iso cooler", C::intercoolers, 2000, 1500},
    {"Rally cooler", C::intercoolers, 3000, 2000},
    {"Tupla kisa Cooler", C::intercoolers, 4000, 3000},
    {"vakio sarja", C::exhaustManifolds, 100, 50},
    {"Ruiskun pakosarja", C::exhaustManifolds, 500, 200},
    {"Turbon pakosarja", C::exhaustManifolds, 800, 450},
    {"Amis Peltisarja", C::exhaustManifolds, 1000, 500},
    {"Tehdas Peltisarja", C::exhaustManifolds, 1500, 1000},
    {"Sports Peltisarja", C::exhaustManifolds, 2000, 1500},
    {"Ralli Peltisarja", C::exhaustManifolds, 3000, 2500},
    {"vakio putkisto", C::exhaustPipes, 100, 10},
    {"3´ Walker putkisto", C::exhaustPipes, 200, 50},
    {"3.5´ Martelius putkisto", C::exhaustPipes, 300, 100},
    {"4´ Simons putkisto", C::exhaustPipes, 400, 200},
    {"4.5´ Remus putkisto", C::exhaustPipes, 500, 300},
    {"2.5´x2 Walker", C::exhaustPipes, 450, 350},
    {"3´x2 Martelius", C::exhaustPipes, 550, 450},
    {"3.5´x2 Simons", C::exhaustPipes, 700, 500},
    {"4´x2 Remus", C::exhaustPipes, 900, 600},
    {"12´-Peltivanteet", C::rims, 100, 80},
    {"13´-Peltivanteet", C::rims, 200, 100},
    {"13´-Aluvanteet", C::rims, 1000, 800},
    {"14´-Peltivanteet", C::rims, 300, 150},
    {"14´-Aluvanteet", C::rims, 1100, 1000},
    {"15´-Peltivanteet", C::rims, 400, 200},
    {"15´-Aluvanteet", C::rims, 1200, 1100},
    {"16´-Aluvanteet", C::rims, 1500, 1400},
    {"17´-Aluvanteet", C::rims, 1800, 1700},
    {"12´-Hiilikuitu", C::rims, 4000, 3800},
    {"13´-Hiilikuitu", C::rims, 2000, 1900},
    {"14´-Hiilikuitu", C::rims, 2250, 2150},
    {"15´-Hiilikuitu", C::rims, 2500, 2400},
    {"16´-Hiilikuitu", C::rims, 3000, 2900},
    {"Elokuva Renkaat", C::tyres, 10, 0, true, 8, 60},
    {"vakio kumet", C::tyres, 100, 5, false, 14, 60},
    {"145 Normaalikumet", C::tyres, 150, 20, false, 16, 60},
    {"145 Slicksikumet", C::tyres, 200, 50, false, 15, 60},
    {"165 Normaalikumet", C::tyres, 250, 80, false, 17, 75},
    {"165 Slicksikumet", C::tyres, 300, 100, false, 16, 75},
    {"185 Normaalikumet", C::tyres, 350, 150, false, 18, 75},
    {"185 Slicksikumet", C::tyres, 400, 200, false, 17, 75},
    {"205 Normaalikumet", C::tyres, 500, 300, false, 19, 75},
    {"205 Slicksikumet", C::tyres, 600, 400, false, 18, 75},
    {"225 Normaalikumet", C::tyres, 700, 500, false, 20, 90},
    {"225 Slicksikumet", C::tyres, 800, 600, false, 19, 90},
    {"255 Normaalikumet", C::tyres, 900, 700, false, 21, 90},
    {"255 Slicksikumet", C::tyres, 1000, 800, false, 20, 90},
    {"285 Slicksikumet", C::tyres, 1100, 900, false, 20, 100},
    {"285 Pehmeäseos", C::tyres, 1200, 1000, false, 19, 100},
    {"305 Slicksikumet", C::tyres, 1350, 1100, false, 21, 100},
    {"305 Pehmeäseos", C::tyres, 1500, 1200, false, 19, 100},
    {"vakio imusarja", C::intakeManifolds, 100, 40},
    {"imusarja tuplille", C::intakeManifolds, 300, 200},
    {"turbon imusarja", C::intakeManifolds, 500, 350},
    {"ruiskun imusarja", C::intakeManifolds, 500, 350},
    {"ruiskuturbon imusarja", C::intakeManifolds, 1000, 800},
    {"vakio alusta", C::chassis, 100, 50},
    {"40 mm alusta", C::chassis, 200, 100},
    {"60 mm alusta", C::chassis, 300, 200},
    {"80 mm alusta", C::chassis, 400, 300},
    {"Konin säädettävä", C::chassis, 1000, 850},
}};
// clang-format on

constexpr std::array<CategoryInfo, kPartCategoryCount> kCategories = {{
    {"Combo1", "Moottorit", "Moottorip", "Moottori irroitettu ja lisätty osiin",
     "Irroita ensin vanha pannu", "moottori"},
    {"Combo2", "Kannet", "kansip", "Kansi irroitettu ja lisätty osiin",
     "Irroita ensin vanha kantesi", "kansi"},
    {"Combo3", "Nokka-akselit", "nokkap", "Nokka-akseli irroitettu ja lisätty osiin",
     "Irroita ensin vanha nokkasi", "nokka"},
    {"Combo4", "Kaasuttimet", "kaasarip", "Kaasutinjärjestelmä irroitettu ja lisätty osiin",
     "Irroita ensin vanha kaasarisi", "kaasari"},
    {"Combo5", "Vaihteistot", "lootap", "Vaihteistosi irroitettu ja lisätty osiin",
     "Irroita ensin vanha lootasi", "vaihteisto"},
    {"Combo6", "Perät", "Peräp", "Perä irroitettu ja lisätty osiin", "Irroita ensin vanha peräsi",
     "perä"},
    {"Combo7", "Turbot", "Turbop", "Turbo irroitettu ja lisätty osiin",
     "Irroita ensin vanha turbosi", "turbo"},
    {"Combo8", "Coolerit", "Coolerp", "Cooleri irroitettu ja lisätty osiin",
     "Irroita ensin vanha coolerisi", "cooler"},
    {"Combo11", "Pakosarjat", "pakosarjap", "Pakosarja irroitettu ja lisätty osiin",
     "Irroita ensin vanha pakosarjasi", "pakosarja"},
    {"Combo9", "Putkistot", "putkip", "Putkisto irroitettu ja lisätty osiin",
     "Irroita ensin vanha putkistosi", "putkisto"},
    {"Combo10", "Vanteet", "vanteetp", "Vanteet irroitettu ja lisätty osiin",
     "Irroita ensin vanha vanteesi", "vanteet"},
    {"Combo12", "Renkaat", "kumetp", "Kumet pyöräytetty vanteilta ja lisätty osiin",
     "Irroita ensin vanha kumesi", "renkaat"},
    // An intake manifold and a chassis go over the fitted one, which is thrown away.
    {"Combo13", "Imusarjat", "Imusarjap", "Imusarja irroitettu ja lisätty osiin", "", "imusarja"},
    {"Combo14", "Alustat", "Alustap", "Alustasi irroitettu ja lisätty osiin", "", "alusta"},
}};

// Each accessory: its code, a resale base (std::nullopt means resaleOf gives nothing for it),
// whether that resale is fixed, how it is fitted, then two messages, some of them empty.
constexpr std::array<AccessoryModel, 8> kAccessories = {{
    {"Paukkulaakerit", 15, true, AccessoryFit::staysInStock,
     "Joku taas pisti sinua halvalla. Ei pakoputken paukkulaakereilla ole mitään virkaa!",
     "Kukahan idiootti nämäkin oikeen osti??"},
    {"Kampikammion valo", 10, true, AccessoryFit::staysInStock,
     "Mikäs hemmetin valo se tällanen on? Ei tätä kyllä mihinkään saa asennettua!",
     "Saa nähdä kuka idiootti huomaa tulleensa kusetetuks??"},
    {"Nopat ja kuuset", 5, true, AccessoryFit::fuzzyDice,
     "Kylläpä tuli hieno ja haisee oikeen amis autolle", "Miten joku viihtii maksaa tällasista??"},
    {"Kissanpentuja", 10, true, AccessoryFit::staysInStock,
     "Ihan kivoja, mutta ei niitä konehuoneeseen voi laittaa!", "Myit juuri kissanpentusi pois."},
    {"Tekomännät", std::nullopt, false, AccessoryFit::staysInStock,
     "Nämä tekomännät ovat tehty muovista, niillä ei tee yksinkertaisesti yhtään mitään!",
     "Myit juuri muovimäntäsi eteenpäin. Vahinko kiertään."},
    {kStereoCode, 1000, false, AccessoryFit::stereo, "",
     "Kauppasit auto-hifi laitteistosi eteenpäin."},
    {"Ralli ratti & penkki", 600, false, AccessoryFit::rallyWheel,
     "Ralliratti ja kuppipenkit asennettu. Kyllä nyt kelpaa ajella näillä varusteilla.", ""},
    {kExtraGaugesCode, 280, false, AccessoryFit::extraGauges, "Uudet mittarit asennettu.", ""},
}};

// The four exhaust manifolds that isHeaderSet recognises; each code also appears among the
// exhaustManifolds of kParts.
constexpr std::array<std::string_view, 4> kHeaderSets = {"Amis Peltisarja", "Tehdas Peltisarja",
                                                         "Sports Peltisarja", "Ralli Peltisarja"};

// A whole, case-sensitive comparison of each code; a prefix or a different case does not count.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& codes, std::string_view code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

// The number is cast straight to the enum, so the categories must be numbered from 1 in table
// order; 0, a negative number or one above kPartCategoryCount gives none.
PartCategory categoryOf(int number) {
    return number >= 1 && number <= kPartCategoryCount ? static_cast<PartCategory>(number)
                                                       : PartCategory::none;
}

// kCategories is indexed by category number − 1. The clamp maps any number below 1 to the first
// entry and any number above the count to the last, so this never reads past the table.
const CategoryInfo& categoryInfo(PartCategory category) {
    return kCategories[static_cast<std::size_t>(
        std::clamp(categoryNumber(category), 1, kPartCategoryCount) - 1)];
}

// The first matching part opens the span and the next part of another category closes it. For
// engines that is entries 0 to 32, 33 parts. A category no part has, such as none, finds no first
// match, so both ends are kParts.end() and the span is empty.
std::span<const PartModel> partsOf(PartCategory category) {
    const auto first = std::find_if(kParts.begin(), kParts.end(), [category](const PartModel& p) {
        return p.category == category;
    });
    const auto last = std::find_if(
        first, kParts.end(), [category](const PartModel& p) { return p.category != category; });
    return {first, last};
}

// A linear scan over all 157 parts; the first exact match wins.
const PartModel* findPart(std::string_view code) {
    for (const PartModel& part : kParts) {
        if (part.code == code) {
            return &part;
        }
    }
    return nullptr;
}

// An unknown code, or one that is only an accessory, gives none.
PartCategory partCategory(std::string_view code) {
    const PartModel* part = findPart(code);
    return part != nullptr ? part->category : PartCategory::none;
}

// Gives a reference into the car's state, so writing to it fits or removes the part directly.
std::string& partSlot(GameState& state, PartCategory category) {
    PartSlots& p = state.car.parts;
    switch (category) {
        case PartCategory::engines:
            return p.engineCode;
        case PartCategory::heads:
            return p.cylinderHead;
        case PartCategory::camshafts:
            return p.camshaft;
        case PartCategory::carburettors:
            return p.carburettor;
        case PartCategory::gearboxes:
            return p.gearbox;
        case PartCategory::rearAxles:
            return p.rearAxle;
        case PartCategory::turbos:
            return p.turbo;
        case PartCategory::intercoolers:
            return p.intercooler;
        case PartCategory::exhaustManifolds:
            return p.exhaustManifold;
        case PartCategory::exhaustPipes:
            return p.exhaustPipe;
        case PartCategory::rims:
            return p.rimSize;
        case PartCategory::tyres:
            return p.tyres;
        case PartCategory::intakeManifolds:
            return p.intakeManifold;
        // The chassis lives on the car itself rather than among its part slots. none, and any
        // value the switch does not name, fall through to the same string.
        case PartCategory::chassis:
        case PartCategory::none:
            break;
    }
    return state.car.chassis;
}

// Casting away const only shares the switch; the reference handed back is const, so nothing is
// written through it.
const std::string& partSlot(const GameState& state, PartCategory category) {
    return partSlot(const_cast<GameState&>(state), category);
}

bool isHeaderSet(std::string_view code) {
    return contains(kHeaderSets, code);
}

// Forwards to isInjectionSystem from cars/part_orders.h.
bool isInjection(std::string_view code) {
    return isInjectionSystem(code);
}

// Scans the eight accessories in order, including the stereo and extra gauges under their shared
// code constants.
const AccessoryModel* findAccessory(std::string_view code) {
    for (const AccessoryModel& accessory : kAccessories) {
        if (accessory.code == code) {
            return &accessory;
        }
    }
    return nullptr;
}

// The parts table is checked before the accessories. A tyre's flag picks the kind: "Elokuva
// Renkaat" gives {fixed, 0}, "vakio kumet" {base, 5}. An accessory with a base gives it the same
// way: "Nopat ja kuuset" gives {fixed, 5}, "Ralli ratti & penkki" {base, 600}.
Resale resaleOf(std::string_view code) {
    if (const PartModel* part = findPart(code)) {
        return {part->fixedResale ? Resale::Kind::fixed : Resale::Kind::base, part->resaleBase};
    }
    if (const AccessoryModel* accessory = findAccessory(code)) {
        if (accessory->resaleBase) {
            return {accessory->fixedResale ? Resale::Kind::fixed : Resale::Kind::base,
                    *accessory->resaleBase};
        }
    }
    // Reached by an unknown code and by an accessory with no resale base, such as "Tekomännät".
    return {};
}

}  // namespace vimmari
