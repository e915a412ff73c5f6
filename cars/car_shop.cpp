/*
 * Applies the car shop's rules to the game state: pricing a car the player sells, buying, selling,
 * and the hand-over to the hub when the shop closes. The shop keeps its own car, body, weight,
 * machining and parts on offer in `state.shop`. `buyCar` and `sellCar` change only that copy along
 * with the money, parts and accessories. `closeCarShop` copies the shop's car into `state.car` and
 * the hub's machining when the car differs. `hoverSaleOffer` puts the offered price into
 * `labels.maksaa`, and `sellCar` pays out whatever price is there at that moment.
 */
#include "cars/car_shop.h"

#include "base/rounding.h"
#include "base/sound_effects.h"
#include "cars/catalogue.h"
#include "cars/custom_body.h"

namespace vimmari {

namespace {

// A body's picture name, the name the buyer gives it, and its base price in marks.
struct SaleRow {
    std::string_view picture;
    std::string_view name;
    std::int32_t base;
};

// What the buyer pays before the horsepower bonus, by body.
constexpr SaleRow kSaleValues[] = {
    {"Picture38", "Mercedes Kompressor", 50000},
    {"Picture39", "Celica Rally edition", 30000},
    {"Picture71", "Tippa Rellu", 150},
    {"Picture46", "BMW 500 mallinen", 9000},
    {"Picture47", "Mercedes A", 35000},
    {"Picture52", "Porche avo", 40000},
    {"Picture61", "WV Bora", 20000},
    {"Picture94", "Skoda Octavia", 14000},
    {"Picture87", "Ford Fiesta", 8000},
    {"Picture91", "Shelby GT-500", 60000},
    {"Picture89", "Mini", 350},
    {"Picture86", "Alfa Romeo", 17000},
    {"Picture1", "Fiat Uno", 1300},
    {"Picture2", "Mosse", 250},
    {"Picture3", "Kupla", 450},
    {"Picture4", "Saab", 500},
    {"Picture5", "Datsun", 750},
    {"Picture6", "Kadett", 850},
    {"Picture7", "Lada", 900},
    {"Picture8", "Mazda", 1000},
    {"Picture9", "Mazda", 2500},
    {"Picture10", "Golf", 2500},
    {"Picture11", "Orion", 4000},
    {"Picture12", "Volvo", 5000},
    {"Picture13", "ChevyVan", 8000},
    {"Picture14", "Escort", 10000},
    {"Picture15", "Mersu", 15000},
    {"Picture16", "HotRod", 15000},
    {"Picture17", "Mercury", 16000},
    {"Picture18", "Honda", 17000},
    {"Picture19", "Manta", 18000},
    {"Picture20", "Gsi Kadett", 20000},
    {"Picture21", "Chevrolet", 15000},
    {"Picture22", "Scania", 15000},
    {"Picture23", "BMW", 25000},
    {"Picture24", "Pontiac", 29000},
    {"Picture25", "Mustang", 33000},
    {"Picture26", "Peugeot", 40000},
    {"Picture27", "BMW", 41000},
    {"Picture28", "Porche", 60000},
    {"Picture29", "Ferrari", 85000},
    {"Picture30", "Audi", 50000},
    {"Picture31", "Viper", 100000},
    {"Picture79", "Lamborghini", 110000},
    {"Picture33", "Security", 10000},
    {"Picture70", "TopFuel", 70000},
    {"Picture36", "TopFuel", 70000},
    {"Picture68", "TopFuel", 70000},
    {"Picture69", "TopFuel", 70000},
    {"Picture76", "Toyota Lava-auto", 6000},
    {"Picture77", "Saab 9000", 15000},
    {"Picture80", "Toyota Celica", 1500},
    {"Picture66", "Dodge", 30000},
    {"Picture82", "Jetta", 7000},
    {"Picture90", "Volvo Amazon", 5000},
    {"Picture92", "Golf III", 22000},
    {"Picture93", "Clio", 900},
    {"Picture64", "Mersu", 20000},
    {"Picture63", "Volvo", 14000},
    {"Picture83", "Talbot", 1000},
    {"Picture84", "Nismo", 75000},
    {"Picture85", "Jaguar", 45000},
    {"Picture35", "Rc Edition", 85000},
    {"Picture40", "Fiat 127", 700},
    {"Picture41", "Pontiac Firebird", 40000},
    {"Picture44", "Escort MK1", 3500},
    {"Picture45", "Chevy Coupe", 35000},
    {"Murre", "Murray", 6000},
    {"Traktori", "Traktori", 50000},
    {"Picture37", "Ascona B", 3000},
    {"Picture43", "VW Caddy", 6500},
    {"Picture60", "Morris Marina", 2000},
    {"Picture42", "Suzuki", 350},
    {"Picture50", "Jeeppi", 17000},
    {"Picture54", "Chevelle", 38000},
    {"Picture48", "Range Rover", 18000},
    {"Picture53", "StarChief", 26000},
    {"Picture49", "Mercury Coupe", 49000},
    {"Picture55", "El Camino", 23000},
    {"Picture78", "PT Cruiser", 18000},
    {"Picture56", "Pontiac GTO", 38000},
    {"Picture51", "MacLaren", 120000},
    {"Picture81", "Peugeot Lava", 6000},
    {"Picture95", "Bmw E30", 10000},
    {"Picture57", "RC Mitsu", 45000},
    {"Picture58", "RC Peugeot", 45000},
    {"Picture59", "RC Subaru", 45000},
    {"Mopoauto", "Mopoauto", 2000},
};

// The picture name that marks the motorcycle, which the buyer refuses and whose purchase brings an
// extra message.
constexpr std::string_view kMotorcycle = "Mopo";

void resetShopMachining(Machining& m) {
    // The car is gone: nothing ticked and nothing on offer; the air filter and the pistons are
    // only unticked, their availability is not the car's.
    for (MachiningFlag* f :
         {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
          &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.ahto, &m.kytkin}) {
        *f = MachiningFlag{};
    }
    // Only `done` is cleared on these two; whatever else their flags hold is left as it was.
    m.putsari.done = false;
    m.männät.done = false;
}

// The hub's machining panel takes the shop's boxes: ticks and availability, but only the ticks of
// the air filter and the pistons.
void takeShopMachining(Machining& hub, const Machining& shop) {
    hub.tasapaino = shop.tasapaino;
    hub.venttiilit = shop.venttiilit;
    hub.avarrettu = shop.avarrettu;
    hub.laskettu = shop.laskettu;
    hub.vauhtipyörä = shop.vauhtipyörä;
    hub.kartaani = shop.kartaani;
    hub.sips = shop.sips;
    hub.rajoitin = shop.rajoitin;
    hub.lukko = shop.lukko;
    hub.kori = shop.kori;
    hub.ahto = shop.ahto;
    hub.kytkin = shop.kytkin;
    // Only the `done` ticks of these two are copied, so the hub keeps its own availability for the
    // air filter and the pistons.
    hub.putsari.done = shop.putsari.done;
    hub.männät.done = shop.männät.done;
}

// The lists are given in the order of the `PartsOffered` fields: engines, heads, fuel systems,
// gearboxes, turbos, intercoolers. Reordering them would put parts under the wrong kind.
PartsOffered fitListsOf(const CarModel& car) {
    return PartsOffered{fitList(car, FitKind::engines),     fitList(car, FitKind::heads),
                        fitList(car, FitKind::fuelSystems), fitList(car, FitKind::gearboxes),
                        fitList(car, FitKind::turbos),      fitList(car, FitKind::intercoolers)};
}

}  // namespace

// The table is searched in order by picture name and the first match wins. A body not in the table
// sells for its catalogue name and half its price; for example, a price of 12000 gives 6000.
SaleValue saleValue(const CarModel& car) {
    for (const SaleRow& row : kSaleValues) {
        if (row.picture == car.pictureControl) {
            return {row.name, row.base};
        }
    }
    return {car.displayName, car.price / 2};
}

// A car lacks a main part when any of these ten slots is an empty string.
bool mainPartMissing(const PartSlots& p) {
    for (const std::string* slot :
         {&p.engineCode, &p.cylinderHead, &p.camshaft, &p.carburettor, &p.gearbox,
          &p.exhaustManifold, &p.intakeManifold, &p.exhaustPipe, &p.rimSize, &p.tyres}) {
        if (slot->empty()) {
            return true;
        }
    }
    return false;
}

std::string saleArticle(int draw, std::string_view teamName) {
    const std::string team(teamName);
    // Only draws 1 and 2 produce a news article; every other draw gives an empty string.
    switch (draw) {
        case 1:
            return team + " vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun " + team +
                   " nähtiin paikallisessa autoliikkeessä myyvän autoansa. Seuraavaa "
                   "merkkivalintaa "
                   "odotellaankin jo innoissaan.";
        case 2:
            return "Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan auto "
                   "jolla "
                   "ajaa " +
                   team +
                   ". Seuraavasta autovalinnastakin on liikkunut huhuja, mutta mitään varmaa ei "
                   "ole "
                   "tiedossa.";
        default:
            return {};
    }
}

void hoverCar(ShopLabels& labels, const CarModel& car) {
    // A car in the shop is shown with its catalogue name and full price.
    labels.text1 = std::string(car.displayName);
    labels.maksaa = car.price;
}

void hoverSaleOffer(ShopLabels& labels, const GameState& state) {
    const CarModel* car = state.shop.car;
    // With no car, only the text changes; the price shown keeps its earlier value.
    if (car == nullptr) {
        labels.text1 = "Ei ole autoa...";
        return;
    }
    if (car->pictureControl == kMotorcycle) {
        // The buyer does not deal in motorcycles; the price shown stays what it was.
        labels.text1 = "Tämä on autokauppa, ei pyöräkauppa!!";
        return;
    }
    // The offer is the base plus twice the horsepower, or 500 less when a main part is missing.
    // For example, base 9000 and 150 hp give 9300, and a missing part gives 8500.
    const std::int32_t extra = mainPartMissing(state.car.parts) ? -500 : state.car.horsePower * 2;
    // A car from the editor is priced by `editedSaleBase` instead of the table.
    if (isEditedCar(car)) {
        labels.text1 = std::string(kEditedSaleName);
        labels.maksaa = editedSaleBase(state) + extra;
        return;
    }
    const SaleValue value = saleValue(*car);
    labels.text1 = std::string(value.name);
    labels.maksaa = value.base + extra;
}

bool buyCar(GameState& state, const ShopLabels& labels, const CarModel& car, Dialogs& dialogs) {
    // The price checked and paid is the one in the labels, which `hoverCar` set for this car.
    if (state.money < labels.maksaa) {
        dialogs.message("Ei ole varaa..");
        return false;
    }
    // The purchase is refused while used parts are left in the store.
    if (!state.partsStore.empty()) {
        dialogs.message("Myy ensin pois käytetyt osat varastostasi");
        return false;
    }
    // Money is taken only after both checks pass; a refused purchase changes nothing.
    state.money -= labels.maksaa;
    // Buying is not a trade-in: the earlier car and its parts are simply gone.
    state.shop.car = &car;
    // A bought car comes without a painted body, and its weight and parts are the catalogue's.
    state.shop.body = nullptr;
    state.shop.weight = car.weight;
    state.car.parts = standardParts(car);
    // The header set the shop knew of went with the earlier car's parts.
    state.headersFitted = false;
    applyPurchaseMachining(state.shop.machining, car);
    state.shop.rearAxleChoiceEnabled = car.hasRearAxleChoice;
    dialogs.message("Kaupat tehty...");
    // The parts on offer are the lists that fit the new car; the message above has already been
    // shown.
    state.shop.partsOffered = fitListsOf(car);
    if (car.pictureControl == kMotorcycle) {
        dialogs.message("Tällä vehkeellä sitte sponsorit ja mustatraidat on missä sattuu...");
    }
    return true;
}

SaleOutcome sellCar(GameState& state, ShopLabels& labels, Random& random, Dialogs& dialogs,
                    Sound& sound) {
    // The button effect plays even when the sale goes no further.
    playEffect(sound, state.sound, MenuEffect::Button);
    if (state.shop.car == nullptr) {
        dialogs.message("Sinulla ei ole autoa..");
        return {};
    }
    if (mainPartMissing(state.car.parts)) {
        // A car missing parts is offered at 70% of the shown price, rounded in the seller's
        // favour. For example, 8500 − floor(2550) = 5950.
        const std::int32_t bodyPrice = labels.maksaa - intFloor(labels.maksaa * 0.3);
        const std::string question =
            "Autosta puuttuu osia valittaa ostaja, mutta ostan korin hintaan:" +
            std::to_string(bodyPrice) + ", suostutko?";
        // Answering No leaves the state and the labels unchanged.
        if (dialogs.ask(question, "Valittava autonostaja") == Answer::No) {
            return {};
        }
        // The labels keep the lower price after an accepted sale.
        labels.maksaa = bodyPrice;
    }
    // The stereo goes with the car, and the buyer pays for it.
    if (!state.accessories.stereo.empty()) {
        dialogs.message(
            "Jaa, tuo on oikeen hi-fi auto. Jos kerran stereot tulee kaupan päälle, niin maksan "
            "1500 lisää auton hintaan.");
        // The extra 1500 is paid on top of the price, and the stereo goes when the accessories are
        // reset below.
        state.money += 1500;
    }
    state.money += labels.maksaa;

    // Every part of the car goes with it: body, sticker, weight, parts, chassis, headers,
    // accessories and machining. The ride height returns to 20 front and rear with the sliders at
    // 10.
    state.shop.car = nullptr;
    state.shop.body = nullptr;
    state.sponsorSticker = 0;
    state.shop.weight = 0;
    state.car.parts = PartSlots{};
    state.car.chassis.clear();
    state.headersFitted = false;
    state.accessories = Accessories{};
    Adjustments& a = state.adjustments;
    a.groundClearanceFront = 20;
    a.groundClearanceRear = 20;
    a.clearanceSliderFront = 10;
    a.clearanceSliderRear = 10;
    // The ignition timing of the next car is drawn at random between −5 and 4.
    a.ignitionTiming = random.uniform(-5, 4);
    resetShopMachining(state.shop.machining);
    state.shop.rearAxleChoiceEnabled = true;
    dialogs.message("Myit juuri autosi...");

    // The sale is reported as made, with a news article that is empty unless the draw is 1 or 2.
    return SaleOutcome{true, saleArticle(random.uniform(1, 5), state.teamName)};
}

bool closeCarShop(GameState& state, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // The car is its model and its paint: a car painted otherwise is another car.
    if (state.shop.car == state.car.ownedCar && state.shop.body == state.car.body) {
        return false;
    }
    state.car.ownedCar = state.shop.car;
    state.car.body = state.shop.body;
    state.car.carWeight = state.shop.weight;
    // The hub's car starts on the standard chassis whenever a different car comes out of the shop.
    state.car.chassis = "vakio alusta";
    takeShopMachining(state.machining, state.shop.machining);
    state.rearAxleChoiceEnabled = state.shop.rearAxleChoiceEnabled;
    // The hub takes the shop's rear-axle choice and parts lists, so they follow the car that was
    // bought.
    state.partsOffered = state.shop.partsOffered;
    return true;
}

}  // namespace vimmari
