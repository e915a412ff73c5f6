/*
 * Builds a GameState by hand as a career partway through: money, calendar, both leagues, the car
 * and its parts, machining, clearance, parts lists, trophies and world-cup entries. Tests use it
 * as a starting point whose fields are set away from their defaults, so careerSnapshot shows any
 * field an operation changed or lost.
 */
#pragma once

#include "cars/catalogue.h"
#include "state/game_state.h"

namespace vimmari::testing {

// A career played a while: a car with its parts, machining and adjustments, points, trophies,
// world-cup flags, parts in store and the shop's lists. Every value differs from its neighbours
// and from a new game's, so a field written to the wrong line or not at all is seen.
inline GameState playedCareer() {
    GameState s;
    s.playerName = "Pelaaja";
    s.teamName = "Äkäslompolon Ässät";
    s.difficulty = 2;
    s.cheated = true;
    s.money = 123456;
    s.loanDebt = 7800;
    // sponsorContribution and nitrousCharges are held as text, so these numbers are written as
    // strings.
    s.sponsorContribution = "250";
    s.sponsorSticker = 26;
    s.fuelLevel = 1234.5;
    s.fuelContractAvailable = false;
    s.nitrousCharges = "3";
    s.calendar = Calendar{1987, 11, 3};

    s.league.division = "Funny";
    s.league.divisionRacesLeft = 7;
    s.league.divisionPoints = 12;
    // Each league has nine rivals. Division points run 21 to 29 and series points 31 to 39, so
    // mixing up the two leagues' lists, or their order, gives different values.
    s.league.divisionRivalPoints = {21, 22, 23, 24, 25, 26, 27, 28, 29};
    s.league.divisionRivalNames = {"D1 Aalto",    "D2 Berg",     "D3 Cedergren",
                                   "D4 Dahl",     "D5 Eklund",   "D6 Forss",
                                   "D7 Grönroos", "D8 Häkkinen", "D9 Öhman"};
    s.league.nextDivisionRival = NextRival{carByNumber(64), 655, 12.5};
    s.series.seriesDivision = "2";
    s.series.seriesRacesLeft = 4;
    s.series.seriesPoints = 5;
    s.series.seriesRivalPoints = {31, 32, 33, 34, 35, 36, 37, 38, 39};
    s.series.seriesRivalNames = {"S1 Ahola",     "S2 Blom",    "S3 Castrén",
                                 "S4 Damsten",   "S5 Enqvist", "S6 Fagerholm",
                                 "S7 Granqvist", "S8 Hästö",   "S9 Åberg"};
    s.series.nextSeriesRival = NextRival{carByNumber(20), 266, 9.5};

    s.racesWon = 41;
    s.racesLost = 17;
    s.careerScore = 1234;

    s.car.ownedCar = carByNumber(11);  // Shelby GT-500
    s.car.carWeight = 1430;
    s.car.horsePower = 345;
    s.car.cylinderCount = 8;
    s.car.tyreLife = 6.5;
    s.car.chassis = "Konin säädettävä";
    PartSlots& p = s.car.parts;
    p.engineCode = "6.0v-8";
    p.cylinderHead = "16-v twincam";
    p.camshaft = "260 sports nokka";
    p.carburettor = "2x45mm Weberin tuplat";
    p.gearbox = "5-v Sports";
    p.rearAxle = "lyhytvälitteinen";
    p.turbo = "Twinturbo";
    p.intercooler = "Sports cooler";
    p.intakeManifold = "imusarja tuplille";
    p.exhaustManifold = "Sports Peltisarja";
    p.exhaustPipe = "4´x2 Remus";
    p.rimSize = "15´-Aluvanteet";
    p.tyres = "225 Slicksikumet";

    Machining& m = s.machining;
    // The sixteen flag pairs use all four true/false combinations, so a pair written in swapped
    // order, or onto a neighbouring flag, does not match.
    m.tasapaino = {true, false};
    m.venttiilit = {false, true};
    m.avarrettu = {true, false};
    m.laskettu = {false, false};
    m.vauhtipyörä = {false, true};
    m.kartaani = {true, false};
    m.sips = {false, true};
    m.rajoitin = {true, true};
    m.lukko = {false, true};
    m.kori = {true, false};
    m.kytkin = {true, false};
    m.putsari = {false, true};
    m.männät = {true, false};
    m.ahto = {false, true};
    m.Välitys = {true, false};
    m.ilokaasu = {true, true};
    s.rearAxleChoiceEnabled = false;
    s.adjustments.groundClearanceFront = 14;
    s.adjustments.groundClearanceRear = 17;
    // Each slider holds 31 minus its clearance, the relation the clearance sliders and
    // openAdjustments keep: front clearance 14 gives slider 17, and rear 17 gives 14.
    s.adjustments.clearanceSliderFront = 31 - 14;
    s.adjustments.clearanceSliderRear = 31 - 17;
    s.adjustments.boost = 1.2;

    // The parts in store and the shop's lists repeat some names fitted to the car ("6.0v-8", "16-v
    // twincam"). They also include a one-entry list and an empty one, so both sizes and contents
    // matter.
    s.partsStore = {"3´ Walker putkisto", "180 nokka", "vakio kumet"};
    s.partsOffered.engines = {"5.0v-8", "5.5v-8", "6.0v-8", "7.0v-10"};
    s.partsOffered.heads = {"vakio kansi", "16-v twincam"};
    s.partsOffered.fuelSystems = {"vakio kaasari", "2x45mm Weberin tuplat", "4-piste ruisku"};
    s.partsOffered.gearboxes = {"vakio laatikko"};
    s.partsOffered.turbos = {};
    s.partsOffered.intercoolers = {"Pieni cooler", "Sports cooler"};

    // Trophy and world-cup entries mix true and false in both fields. The world-cup second field
    // is text, and careerSnapshot prints the Kanada entry's pair.
    s.trophies[Trophy::smpokaali] = {true, true};
    s.trophies[Trophy::topfuelpokaali] = {false, true};
    s.trophies[Trophy::tpokaali] = {true, false};
    s.trophies[Trophy::cuppokaali] = {false, false};
    s.trophies[Trophy::MMPokaali] = {true, true};
    s.trophies[Trophy::Pikkupokaali] = {true, true};
    s.trophies[Trophy::Historicpokaali] = {true, false};
    s.trophies[Trophy::Takapokaali] = {false, true};
    s.trophies[Trophy::Etupokaali] = {false, false};
    s.trophies[Trophy::Tunepokaali] = {true, true};

    s.worldCup[WorldCupPicture::USA] = {true, "1"};
    s.worldCup[WorldCupPicture::Englanti] = {true, "0"};
    s.worldCup[WorldCupPicture::Saksa] = {false, "2"};
    s.worldCup[WorldCupPicture::Ranska] = {true, "3"};
    s.worldCup[WorldCupPicture::Venäjä] = {false, "0"};
    s.worldCup[WorldCupPicture::Kanada] = {true, "5"};
    s.worldCup[WorldCupPicture::Maailmacup] = {true, "1"};

    // The shop starts on the owned car and its weight, which are the values careerSnapshot reads
    // from the shop.
    s.shop.car = s.car.ownedCar;
    s.shop.weight = s.car.carWeight;
    return s;
}

}  // namespace vimmari::testing
