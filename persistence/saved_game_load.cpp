#include "persistence/saved_game_load.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "cars/catalogue.h"
#include "cars/custom_body.h"
#include "economy/sponsors.h"
#include "racing/division_rivals.h"
#include "racing/series_rivals.h"
#include "tuning/adjustments.h"
#include "tuning/parts_catalogue.h"
#include "tuning/performance.h"

namespace vimmari {

namespace {

constexpr std::array<Trophy, 5> kShelfKept = {Trophy::smpokaali, Trophy::tpokaali,
                                              Trophy::topfuelpokaali, Trophy::cuppokaali,
                                              Trophy::MMPokaali};
constexpr std::array<Trophy, 5> kClassTrophies = {Trophy::Pikkupokaali, Trophy::Historicpokaali,
                                                  Trophy::Takapokaali, Trophy::Etupokaali,
                                                  Trophy::Tunepokaali};
constexpr std::array<Trophy, 6> kShownWhenWon = {Trophy::Pikkupokaali, Trophy::Historicpokaali,
                                                 Trophy::Takapokaali,  Trophy::Etupokaali,
                                                 Trophy::Tunepokaali,  Trophy::MMPokaali};

void applyTrophies(Trophies& trophies, const Trophies& saved) {
    for (const Trophy t : kShelfKept) {
        trophies[t] = saved[t];
    }
    for (const Trophy t : kClassTrophies) {
        trophies[t].won = saved[t].won;
    }
    for (const Trophy t : kShownWhenWon) {
        if (trophies[t].won) {
            trophies[t].shown = true;
        }
    }
}

// The machining panel takes every tick of the file and every availability it holds; the
// availability it does not hold (the clutch, the pistons, the rev limiter, the air filter, the
// nitrous system) stays as it was.
void applyMachining(Machining& m, const Machining& saved) {
    const Machining kept = m;
    m = saved;
    m.kytkin.available = kept.kytkin.available;
    m.männät.available = kept.männät.available;
    m.rajoitin.available = kept.rajoitin.available;
    m.putsari.available = kept.putsari.available;
    m.ilokaasu.available = kept.ilokaasu.available;
}

constexpr int kClearanceSliderMin = 1;
constexpr int kClearanceSliderMax = 30;
constexpr int kBoostPositions = 10;

// The clearance slider position that shows the clearance; the current one when none does.
int sliderFor(int clearance, int current) {
    for (int slider = kClearanceSliderMin; slider <= kClearanceSliderMax; ++slider) {
        if (clearanceOf(slider) == clearance) {
            return slider;
        }
    }
    return current;
}

// What belongs to the running program's own career and not to the loaded one: no tubular
// header set is known to be fitted, no betting coupon is drawn or handed in (its button is
// enabled), the parts shop has nothing picked, and the sponsor screen shows no offer. The
// strip's tyre marks take the width of the fitted tyres, as fitting them does.
void resetWhatTheFileDoesNotHold(GameState& s) {
    s.headersFitted = false;
    s.coupon = BettingCoupon{};
    s.partsShop = PartsShopSelection{};
    resetSponsorScreen(s);
    const PartModel* tyres = findPart(s.car.parts.tyres);
    const double width = tyres != nullptr && tyres->category == PartCategory::tyres
                             ? tyres->trackWidth
                             : kNewCareerTyreMarkWidth;
    s.strip.tyreMarks[0].width = width;
    s.strip.tyreMarks[1].width = width;
}

}  // namespace

void setAdjustmentSliders(GameState& state) {
    Adjustments& a = state.adjustments;
    a.clearanceSliderFront = sliderFor(a.groundClearanceFront, a.clearanceSliderFront);
    a.clearanceSliderRear = sliderFor(a.groundClearanceRear, a.clearanceSliderRear);
    for (int position = 0; position < kBoostPositions; ++position) {
        if (a.boost != 0 && boostBar(position) == a.boost) {
            state.boostSlider = position;
        }
    }
}

void drawDivisionOpponentOnLoading(GameState& state, Random& random) {
    const int k = random.uniform(1, kRivalCount);
    const auto i = static_cast<std::size_t>(k - 1);
    const DivisionRival& rival = divisionRivals(state.league.division)[i];
    NextRival& next = state.league.nextDivisionRival;
    next.car = carByPicture(rival.body);
    next.horsePower = rival.horsePower + state.league.divisionRivalPoints[i];
    next.gearRatio = rival.gearRatio;
}

void applySavedGame(GameState& s, const SavedGame& g, Random& random) {
    s.money = g.money;
    s.loanDebt = g.loanDebt;
    s.car.ownedCar = g.carNumber == 0 ? nullptr : carBySaveNumber(g.carNumber);
    // The paint is not in the file; the caller fits it from its picture beside the file.
    s.car.body = nullptr;
    s.teamName = g.teamName;
    s.playerName = g.teamName;
    s.league.division = g.division;
    s.series.seriesDivision = g.seriesDivision;
    s.league.divisionRacesLeft = g.divisionRacesLeft;
    s.series.seriesRacesLeft = g.seriesRacesLeft;
    s.league.divisionPoints = g.divisionPoints;
    s.series.seriesPoints = g.seriesPoints;
    s.sponsorSticker = g.sponsorSticker;
    s.sponsorContribution = g.sponsorContribution;
    s.car.carWeight = g.carWeight;
    applyTrophies(s.trophies, g.trophies);
    s.car.cylinderCount = g.cylinderCount;
    s.car.parts = g.parts;
    s.car.chassis = g.chassis;
    s.car.tyreLife = g.tyreLife;
    applyMachining(s.machining, g.machining);
    s.rearAxleChoiceEnabled = g.rearAxleChoiceEnabled;
    // The adjustments the file does not hold come back as a freshly started program has them,
    // whatever the running one had: the loaded car is set up the same every time.
    Adjustments& a = s.adjustments;
    a = Adjustments{};
    a.groundClearanceFront = g.groundClearanceFront;
    a.groundClearanceRear = g.groundClearanceRear;
    a.boost = g.boost;
    s.boostSlider = 0;
    s.clearanceLocked = false;
    setAdjustmentSliders(s);
    s.racesWon = g.racesWon;
    s.racesLost = g.racesLost;
    s.careerScore = g.careerScore;
    std::copy(g.divisionRivalPoints.begin(), g.divisionRivalPoints.end(),
              s.league.divisionRivalPoints.begin());
    std::copy(g.seriesRivalPoints.begin(), g.seriesRivalPoints.end(),
              s.series.seriesRivalPoints.begin());
    s.league.divisionRivalNames = g.divisionRivalNames;
    s.series.seriesRivalNames = g.seriesRivalNames;
    // The opponents' figures are read, but the draws below replace them (the series' keeps them
    // on a level without rivals).
    s.league.nextDivisionRival.horsePower = g.nextDivisionHorsePower;
    s.league.nextDivisionRival.gearRatio = g.nextDivisionGearRatio;
    s.series.nextSeriesRival.horsePower = g.nextSeriesHorsePower;
    s.series.nextSeriesRival.gearRatio = g.nextSeriesGearRatio;
    for (std::size_t i = 0; i < kSavedWorldCup.size(); ++i) {
        s.worldCup[kSavedWorldCup[i]] = g.worldCup[i];
    }
    s.difficulty = g.difficulty;
    s.nitrousCharges = g.nitrousCharges;
    s.fuelLevel = g.fuelLevel;
    s.fuelContractAvailable = g.fuelContractAvailable;
    s.cheated = g.cheated;
    s.calendar = g.calendar;
    s.partsStore = g.partsStore;
    s.partsOffered = g.partsOffered;

    // The car shop shows the same car, so closing it changes nothing.
    s.shop.car = s.car.ownedCar;
    s.shop.body = nullptr;
    s.shop.weight = s.car.carWeight;
    s.shop.machining = s.machining;
    s.shop.partsOffered = s.partsOffered;
    s.shop.rearAxleChoiceEnabled = s.rearAxleChoiceEnabled;

    drawDivisionOpponentOnLoading(s, random);
    drawSeriesOpponent(s, random);
    recalculatePerformance(s);
    resetWhatTheFileDoesNotHold(s);
}

}  // namespace vimmari
