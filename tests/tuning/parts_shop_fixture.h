#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cars/catalogue.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "tuning/parts_shop.h"

namespace vimmari::testing {

// Everything of the career that the parts shop may touch, as one text, so that a test sees at a
// glance what a refused step changed (it must change nothing).
inline std::string watched(const GameState& s) {
    std::ostringstream o;
    const PartSlots& p = s.car.parts;
    o << "money " << s.money << "\nparts";
    for (const std::string* slot :
         {&p.engineCode, &p.cylinderHead, &p.camshaft, &p.carburettor, &p.gearbox, &p.rearAxle,
          &p.turbo, &p.intercooler, &p.exhaustManifold, &p.exhaustPipe, &p.rimSize, &p.tyres,
          &p.intakeManifold, &s.car.chassis}) {
        o << " [" << *slot << "]";
    }
    o << "\nstock";
    for (const std::string& part : s.partsStore) {
        o << " [" << part << "]";
    }
    o << "\nads";
    for (const std::string& part : s.magazineAds.parts) {
        o << " [" << part << "]";
    }
    o << " total " << s.magazineAds.total;
    o << "\ntyre life " << s.car.tyreLife << " marks " << s.strip.tyreMarks[0].width << " "
      << s.strip.tyreMarks[1].width;
    const Adjustments& a = s.adjustments;
    o << "\ntiming " << a.ignitionTiming << " pressures " << a.rearTyrePressure << " "
      << a.frontTyrePressure;
    o << "\nmachining";
    const Machining& m = s.machining;
    for (const MachiningFlag* f :
         {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
          &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.kytkin, &m.putsari, &m.männät, &m.ahto}) {
        o << " " << f->done << f->available;
    }
    const Accessories& x = s.accessories;
    o << "\naccessories " << x.extraGauges << x.rallyWheel << x.fuzzyDice << " [" << x.stereo
      << "]";
    o << "\nheaders " << s.headersFitted;
    const PartsShopSelection& pick = s.partsShop;
    o << "\npick [" << pick.selection << "] " << static_cast<int>(pick.source) << " " << pick.price
      << " category " << pick.selectedCategory << " row " << pick.stockIndex;
    return o.str();
}

// A career in 1980 that owns the rear-drive Opel Kadett with its factory parts and the standard
// chassis, with 10000 mk, every machining option bought, ignition timing 6 and effects on.
inline GameState kadettCareer() {
    GameState state;
    const CarModel* kadett = carByPicture("Picture6");
    state.car.ownedCar = kadett;
    state.car.parts = standardParts(*kadett);
    state.car.chassis = "vakio alusta";
    state.partsOffered = {
        fitList(*kadett, FitKind::engines),     fitList(*kadett, FitKind::heads),
        fitList(*kadett, FitKind::fuelSystems), fitList(*kadett, FitKind::gearboxes),
        fitList(*kadett, FitKind::turbos),      fitList(*kadett, FitKind::intercoolers)};
    state.rearAxleChoiceEnabled = true;
    state.calendar.year = 1980;
    state.money = 10000;
    state.playerName = "Kaahari";
    Machining& m = state.machining;
    for (MachiningFlag* f :
         {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
          &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.kytkin, &m.putsari, &m.männät, &m.ahto}) {
        *f = MachiningFlag{true, false};
    }
    state.adjustments.ignitionTiming = 6;
    return state;
}

class PartsShopTest : public ::testing::Test {
protected:
    PartsShopTest() : state(kadettCareer()) {}

    // A pick from a for-sale list, as the player clicks it.
    void pickToBuy(PartCategory category, std::string_view code) {
        pickForSale(state, category, code, sound);
    }
    // A pick from the stock at a scripted bonus draw k (1 = 50, 2 = 30, 3 = nothing).
    void pickFromStock(int row, int k = 3) {
        random.push(ScriptedRandom::rFor(k, 1, 3));
        pickStock(state, row, random, sound);
    }
    // The draws of an installation that gives a new ignition timing.
    void timingDraw(int timing) { random.push(ScriptedRandom::rFor(timing, -5, 4)); }
    void bonusDraw(int k) { random.push(ScriptedRandom::rFor(k, 1, 3)); }

    GameState state;
    RecordingDialogs dialogs;
    RecordingSound sound;
    ScriptedRandom random;
};

}  // namespace vimmari::testing
