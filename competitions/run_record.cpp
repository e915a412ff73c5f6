/*
 * Turns the career's state at the start and the end of a quarter-mile run into a RunRecord and
 * compares set-ups. runStart reads the team, week, competition and car as the run sets off,
 * flattening parts, machining and adjustments into comma-separated text. completeRun later adds
 * the slip, caption and prize from the strip. Since set-ups are kept as text, setupChange detects
 * changes by comparing strings.
 */
#include "competitions/run_record.h"

#include <array>

#include "base/number_text.h"
#include "tuning/adjustments.h"
#include "tuning/machining.h"

namespace vimmari {

namespace {

// The knockouts by name, as a player calls them.
constexpr std::array<std::string_view, kBracketKindCount> kKnockoutNames = {
    "VimmariCup",
    "Pikkuautot",
    "Vapaasti hengittävät",
    "Historic",
    "Etuvetoiset",
    "Takavetoiset",
    "Englanti",
    "U.S.A",
    "Saksa",
    "Ranska",
    "Venäjä",
    "Kanada",
    "Maailmanmestaruus",
};

// The machining in the panel's order, by what was done to the car.
constexpr std::array<std::string_view, kMachiningOptionCount> kMachiningNames = {
    "tasapainotus",
    "avarrettu imu ja pako",
    "muotoillut venttiilit",
    "takomännät",
    "laskettu kansi",
    "vapaavirtasuodatin",
    "hukkaportin säätö",
    "super-Sips",
    "lukkoperä",
    "kevennetty kartaani",
    "kevennetty kori",
    "tuplalevykytkin",
    "kevennetty vauhtipyörä",
    "ei rajoitinta",
    "vaihdelaatikon säätö",
    "ilokaasu",
};

// Empty items are skipped, so an empty slot never leaves a ", , " gap: "A", then "" and "B" give
// "A, B".
void addTo(std::string& list, std::string_view item) {
    if (item.empty()) {
        return;
    }
    if (!list.empty()) {
        list += ", ";
    }
    list += item;
}

// A decimal as the game shows it to a Finnish player: "1,2".
std::string finnishNumber(double value) {
    std::string text = plainNumber(value);
    // Every dot in plainNumber's text becomes a comma.
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

std::string partsOf(const GameState& state) {
    const PartSlots& p = state.car.parts;
    std::string list;
    // The slots are read in a fixed order, so the same fitted parts always give the same text and
    // compare equal in setupChange.
    for (const std::string* part :
         {&p.engineCode, &p.cylinderHead, &p.camshaft, &p.carburettor, &p.intakeManifold,
          &p.exhaustManifold, &p.exhaustPipe, &p.turbo, &p.intercooler, &p.gearbox, &p.rearAxle,
          &p.rimSize, &p.tyres, &state.car.chassis}) {
        addTo(list, *part);
    }
    return list;
}

std::string machiningOf(const Machining& machining) {
    std::string list;
    // Option i is named by kMachiningNames[i], so that table has to follow the MachiningOption
    // order.
    for (int i = 0; i < kMachiningOptionCount; ++i) {
        if (machiningFlag(machining, static_cast<MachiningOption>(i)).done) {
            addTo(list, kMachiningNames[static_cast<std::size_t>(i)]);
        }
    }
    return list;
}

std::string adjustmentsOf(const GameState& state) {
    const Adjustments& a = state.adjustments;
    std::string text = "sytytys " + std::to_string(a.ignitionTiming) + ", maavara " +
                       std::to_string(a.groundClearanceFront) + "/" +
                       std::to_string(a.groundClearanceRear) + ", paineet " +
                       std::string(pressureLabel(a.frontTyrePressure)) + "/" +
                       std::string(pressureLabel(a.rearTyrePressure)) + " bar, välitys " +
                       std::string(finalDriveLabel(a.finalDriveSetting));
    // Boost and the nitrous details are added only when they apply, so a car without them gets the
    // shorter text.
    if (a.boost > 0) {
        text += ", ahto " + finnishNumber(a.boost) + " bar";
    }
    if (state.machining.ilokaasu.done) {
        text += ", ilokaasu " + std::string(mixtureLabel(a.nitrousMixture)) + " suutin " +
                std::to_string(a.nitrousJet);
    }
    return text;
}

std::string raceOf(const GameState& state) {
    // The knockout's name is used only when the strip runs a cup heat while a bracket is in play;
    // every other run counts as the current division.
    if (state.strip.cupHeat && state.bracket.inPlay) {
        return std::string(kKnockoutNames[static_cast<std::size_t>(state.bracket.kind)]);
    }
    return "Divisioona " + state.league.division;
}

}  // namespace

RunRecord runStart(const GameState& state) {
    const StripRace& s = state.strip;
    RunRecord run;
    run.teamName = state.teamName;
    run.date = state.calendar;
    run.race = raceOf(state);
    RunSetup& setup = run.setup;
    // Without an owned car the number stays 0 and the name empty.
    if (state.car.owned()) {
        setup.carNumber = state.car.ownedCar->catalogueNumber;
        setup.car = state.car.ownedCar->displayName;
    }
    setup.horsePower = s.playerHp;
    setup.gearRatio = s.playerRatio;
    setup.parts = partsOf(state);
    setup.machining = machiningOf(state.machining);
    setup.adjustments = adjustmentsOf(state);
    // An opponent with no body leaves the name empty, but the figures are still copied.
    if (s.opponentBody != nullptr) {
        run.opponent = s.opponentBody->displayName;
    }
    run.opponentHp = s.opponentHp;
    run.opponentRatio = s.opponentRatio;
    return run;
}

void completeRun(RunRecord& run, const GameState& state) {
    run.slip = timeSlip(state.strip);
    run.caption = state.strip.caption;
    run.prize = state.strip.prize;
}

std::string_view runOutcome(const TimeSlip& slip) {
    // A false start wins over everything else; an aborted run with a winner falls through to that
    // winner; any other run with no winner is a draw.
    if (slip.end == RaceEnd::falseStart) {
        return "Varaslähtö";
    }
    if (slip.end == RaceEnd::aborted && slip.winner == SlipWinner::none) {
        return "Keskeytys";
    }
    switch (slip.winner) {
        case SlipWinner::player:
            return "Voitto";
        case SlipWinner::opponent:
            return "Tappio";
        case SlipWinner::none:
            break;
    }
    return "Tasapeli";
}

// The car is compared by catalogue number alone; the horsepower and gear ratio do not count as a
// change.
SetupChange setupChange(const RunSetup& before, const RunSetup& after) {
    SetupChange change;
    change.car = before.carNumber != after.carNumber;
    change.parts = before.parts != after.parts;
    change.machining = before.machining != after.machining;
    change.adjustments = before.adjustments != after.adjustments;
    return change;
}

}  // namespace vimmari
