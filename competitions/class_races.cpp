/*
 * Holds the table of the five class races and the tests the class screen runs against the game
 * state. Each row ties a bracket kind to its button, fee, horsepower limit, texts and trophy.
 * raceClass finds a row by kind. carFitsClass decides entry by the owned car's body picture name
 * or, for the naturally aspirated class, by an empty turbo part. classOpen and worldCupOffered
 * read the trophy flags, so a class is offered only until its trophy is won, and the world cup
 * only once every class's trophy is. Of the two button handlers, selectClass only tests the car;
 * enterClass is the one that charges the fee, advances the calendar and enters the bracket.
 */
#include "competitions/class_races.h"

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "base/sound_effects.h"
#include "competitions/bracket.h"
#include "racing/race_entry.h"
#include "tuning/performance.h"

namespace vimmari {

namespace {

// clang-format off
constexpr std::array<RaceClass, 5> kClasses = {{
    {BracketKind::smallCars, "Command1", "Pikkuautojen luokka", 500, 200,
     "Pikkuautojen luokassa kisaillaan 40 hp-200 hp pikkuautoilla. Rajoituksena on painoraja, joka "
     "on 1100 Kg. Autoilla on myös kokoraja. Luokaan kuuluu 5 ajoa, joista kaikki on voitettava. "
     "Osallistuminen maksaa 500 ja voittopalkintona on 5000. Luokkaan voi osallistua ainakin "
     "seuraavilla autoilla : Renault, Mosse, Mini, Kadett c & gsi, Kupla, Lada, A-Mersu, Clio, BMW "
     "roadster, Golf 2 & 3, Fiesta, Fiat.",
     "Autosi on liian suurikokoinen kyseiseen luokkaan", Trophy::Pikkupokaali},
    {BracketKind::naturallyAspirated, "Command2", "Vapaasti hengittävät", 1000, 600,
     "Vapaasti hengittävien luokassa kisaillaan ilman turboahtimia, luokassa on 600 hevosvoiman "
     "rajoitus. Sarjaan kuuluu 5 tipautus ajoa. Luokkaan osallistuminen maksaa 1000 ja "
     "voittopalkintona on 10.000. Voit osallistua kaikilla automalleilla",
     "Sinulla on turbo asennettuna, Tämä on vapaasti hengittävä luokka!!", Trophy::Tunepokaali},
    {BracketKind::historic, "Command3", "Historic luokka", 700, 300,
     "Historic luokassa ei ole muita rajoitteita, kuin auton ikä. Auton vuosimallin tulee olla alle "
     "70-luvun. Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen maksaa 700 "
     "ja voittopalkintona on 7000. Historic luokkaan voit osallistua ainakin seuraavilla malleilla : "
     "Mosse, Amazoni, Jaguar, Mini, Kupla, 96, Mercury & HotRod, Chevy pickup, Mustang, Shelby.",
     "Autosi on liian uusi luokkaan", Trophy::Historicpokaali},
    {BracketKind::frontDrive, "Command4", "Etuvetoiset", 700, 200,
     "Etuvetoisten luokassa on etuveto rajoitus, alle 200 hp:n raja sekä kielto top-fuel sekä "
     "funnycar koreilta.  Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen "
     "maksaa 700 ja voittopalkintona on 7000",
     "Autosi on takavetoinen! Tämä on etuvetoisten luokka.", Trophy::Etupokaali},
    {BracketKind::rearDrive, "Command5", "Takavetoiset", 700, 300,
     "Takavetoisten luokassa on takaveto rajoitus, alle 300 hp:n raja sekä kielto top-fuel ja "
     "funnycar koreilta.  Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen "
     "maksaa 700 ja voittopalkintona on 7000. Luokkaan voit osallistua kaikilla niillä joiden "
     "voimansiirto on takana",
     "Autosi on etuvetoinen, Funny Car tai Top Fuel. Luokka on tarkoitettu takavetoisille "
     "normaalikorisille autoille.", Trophy::Takapokaali},
}};

// Each list holds the pictureControl names of the bodies a class takes. bodyIn compares whole
// strings, so a name must match exactly. One body may sit in several lists: "Picture89" is in the
// small-car, historic and front-drive lists.
constexpr std::array<std::string_view, 19> kSmallCarBodies = {
    "Picture71", "Picture2",  "Picture3",  "Picture4",  "Picture5",  "Picture6",  "Picture7",
    "Picture8",  "Picture89", "Picture1",  "Picture10", "Picture87", "Picture20", "Picture27",
    "Picture93", "Picture92", "Picture47", "Picture40", "Picture42"};
constexpr std::array<std::string_view, 17> kHistoricBodies = {
    "Picture4",  "Picture2",  "Picture90", "Picture85", "Picture89", "Picture3",
    "Picture16", "Picture17", "Picture21", "Picture25", "Picture91", "Picture41",
    "Picture45", "Picture50", "Picture53", "Picture49", "Picture56"};
constexpr std::array<std::string_view, 25> kFrontDriveBodies = {
    "Picture71", "Picture89", "Picture4",  "Picture5",  "Picture1",  "Picture83", "Picture10",
    "Picture11", "Picture9",  "Picture82", "Picture14", "Picture18", "Picture87", "Picture20",
    "Picture77", "Picture30", "Picture26", "Picture86", "Picture93", "Picture92", "Picture61",
    "Picture94", "Picture40", "Picture42", "Picture81"};
constexpr std::array<std::string_view, 49> kRearDriveBodies = {
    "Picture91", "Picture3",  "Picture2",  "Picture6",  "Picture7",  "Picture8",  "Picture76",
    "Picture80", "Picture12", "Picture15", "Picture16", "Picture17", "Picture63", "Picture19",
    "Picture13", "Picture21", "Picture23", "Picture27", "Picture64", "Picture24", "Picture25",
    "Picture66", "Picture90", "Picture46", "Picture52", "Picture38", "Picture85", "Picture28",
    "Picture84", "Picture39", "Picture29", "Picture31", "Picture79", "Picture41", "Picture44",
    "Picture45", "Picture37", "Picture43", "Picture60", "Picture50", "Picture54", "Picture48",
    "Picture53", "Picture49", "Picture55", "Picture78", "Picture56", "Picture51", "Picture95"};
// clang-format on

bool bodyIn(const GameState& state, std::span<const std::string_view> bodies) {
    // Without an owned car no body-listed class fits, and the null test comes first so the search
    // never reads through it.
    const CarModel* car = state.car.ownedCar;
    return car != nullptr &&
           std::find(bodies.begin(), bodies.end(), car->pictureControl) != bodies.end();
}

}  // namespace

std::span<const RaceClass> raceClasses() {
    return kClasses;
}

// Linear scan of the five rows, first match wins. A kind that no row carries gives null, which
// selectClass, classOpen and enterClass test before use.
const RaceClass* raceClass(BracketKind kind) {
    for (const RaceClass& c : kClasses) {
        if (c.kind == kind) {
            return &c;
        }
    }
    return nullptr;
}

// The horsepower limit plays no part here; enterClass tests it on its own.
bool carFitsClass(const GameState& state, BracketKind kind) {
    switch (kind) {
        case BracketKind::smallCars:
            return bodyIn(state, kSmallCarBodies);
        case BracketKind::naturallyAspirated:
            // Only the turbo part is looked at, so this class takes any body, even when no car is
            // owned.
            return state.car.parts.turbo.empty();
        case BracketKind::historic:
            return bodyIn(state, kHistoricBodies);
        case BracketKind::frontDrive:
            return bodyIn(state, kFrontDriveBodies);
        case BracketKind::rearDrive:
            return bodyIn(state, kRearDriveBodies);
        // Any other kind fits nothing.
        default:
            return false;
    }
}

// A kind with no row counts as closed. Once a class's trophy is marked won, this gives false and
// the screen disables that class's button.
bool classOpen(const GameState& state, BracketKind kind) {
    const RaceClass* c = raceClass(kind);
    return c != nullptr && !state.trophies[c->trophy].won;
}

// A single unwon class trophy keeps the world cup closed.
bool worldCupOffered(const GameState& state) {
    return std::all_of(kClasses.begin(), kClasses.end(),
                       [&state](const RaceClass& c) { return state.trophies[c.trophy].won; });
}

// Only the car's figures are recomputed here; the screen clears its own selection and refreshes
// its buttons afterwards.
void openClassRaces(GameState& state) {
    recalculatePerformance(state);
}

bool selectClass(const GameState& state, BracketKind kind, Sound& sound, Dialogs& dialogs) {
    // The sound plays before any test, so it is heard even for a rejected car or an unknown kind.
    playEffect(sound, state.sound, MenuEffect::ClassChoice);
    const RaceClass* c = raceClass(kind);
    if (c == nullptr) {
        return false;
    }
    // A rejected car gets the class's own rejection text, and the state is left as it was. The
    // result only decides whether the entry button is enabled.
    if (!carFitsClass(state, kind)) {
        dialogs.message(c->rejection);
        return false;
    }
    return true;
}

bool enterClass(GameState& state, std::optional<BracketKind> selected, Random& random, Sound& sound,
                Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // An empty selection and an unknown kind both give null. The fee and limit tests skip a null
    // class, so a missing choice is reported only after the fuel test has passed.
    const RaceClass* c = selected ? raceClass(*selected) : nullptr;
    // The fuel test runs first, before the class is known. It compares the level with kEmptyTank
    // through decimalLess.
    if (!decimalLess(state.fuelLevel, kEmptyTank)) {
        dialogs.message(kNoFuelMessage);
        return false;
    }
    if (c != nullptr && state.money < c->fee) {
        dialogs.message(kClassPoorMessage);
        return false;
    }
    // The limit is tested on the figure as it stands; the car's figures are worked out again only
    // by the readiness test below.
    if (c != nullptr && state.car.horsePower > c->horsePowerLimit) {
        dialogs.message(kOverLimitMessage);
        return false;
    }
    if (c == nullptr) {
        dialogs.message(kChooseClassMessage);
        return false;
    }
    // checkCarReady gives a message when the car is refused and nothing when it is accepted.
    // Because it runs after the money test, nothing has been charged when it refuses.
    if (auto message = checkCarReady(state, false)) {
        dialogs.message(*message);
        return false;
    }
    // Paying, one week passing and entering the bracket happen only after every test passed. For
    // example, with 1200 mk entering the naturally aspirated class leaves 200.
    state.money -= c->fee;
    state.calendar.advanceWeeks(1);
    enterBracket(state, c->kind, random);
    return true;
}

// Needs no chosen class; it shows the shared kClassInfo text.
void showClassInfo(const GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    dialogs.message(kClassInfo);
}

}  // namespace vimmari
