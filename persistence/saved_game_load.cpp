#include "persistence/saved_game_load.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "cars/catalogue.h"
#include "racing/division_rivals.h"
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

// The 1000 m series' rivals by level, as a long race draws them: body, base horsepower and base
// pull.
struct SeriesRow {
    std::string_view body;
    int horsePower;
    double pull;
};
using SeriesLevel = std::array<SeriesRow, kRivalCount>;

const SeriesLevel* seriesRivals(std::string_view level) {
    static constexpr SeriesLevel kFour = {{{"Picture2", 55, 2.6},
                                           {"Picture3", 60, 2.9},
                                           {"Picture4", 70, 3.3},
                                           {"Picture5", 80, 3.6},
                                           {"Picture6", 90, 3.9},
                                           {"Picture1", 100, 4.3},
                                           {"Picture7", 110, 4.6},
                                           {"Picture8", 120, 4.9},
                                           {"Picture9", 130, 5.3}}};
    static constexpr SeriesLevel kThree = {{{"Picture10", 140, 5.6},
                                            {"Picture11", 150, 5.9},
                                            {"Picture12", 160, 6.3},
                                            {"Picture13", 200, 5.0},
                                            {"Picture14", 180, 6.9},
                                            {"Picture15", 190, 7.3},
                                            {"Picture16", 230, 6.5},
                                            {"Picture17", 240, 6.1},
                                            {"Picture18", 200, 8.3}}};
    static constexpr SeriesLevel kTwo = {{{"Picture19", 250, 8.6},
                                          {"Picture20", 270, 8.9},
                                          {"Picture21", 350, 8.3},
                                          {"Picture22", 350, 8.0},
                                          {"Picture23", 310, 9.9},
                                          {"Picture24", 320, 10.3},
                                          {"Picture25", 335, 10.6},
                                          {"Picture26", 350, 10.9},
                                          {"Picture27", 380, 11.0}}};
    static constexpr SeriesLevel kOne = {{{"Picture64", 400, 11.4},
                                          {"Picture28", 400, 11.5},
                                          {"Picture29", 430, 11.7},
                                          {"Picture30", 460, 11.9},
                                          {"Picture31", 500, 12.0},
                                          {"Picture32", 530, 12.1},
                                          {"Picture33", 560, 12.2},
                                          {"Picture34", 610, 12.3},
                                          {"Picture35", 630, 12.4}}};
    static constexpr SeriesLevel kZero = {{{"Picture35", 720, 12.2},
                                           {"Picture62", 730, 12.4},
                                           {"Picture74", 740, 12.5},
                                           {"Picture75", 750, 12.6},
                                           {"Picture66", 765, 12.7},
                                           {"Picture73", 770, 12.8},
                                           {"Picture67", 775, 12.9},
                                           {"Picture65", 770, 13.0},
                                           {"Picture72", 775, 13.1}}};
    if (level == "4")
        return &kFour;
    if (level == "3")
        return &kThree;
    if (level == "2")
        return &kTwo;
    if (level == "1")
        return &kOne;
    if (level == "0")
        return &kZero;
    return nullptr;
}

// The next long-race opponent as a long race draws it: rival k of the level, the quarter-mile
// rival k's points and five horsepower a difficulty level added, the pull raised by the level.
// A level without rivals keeps the opponent it has.
void drawSeriesOpponent(GameState& state, Random& random) {
    const int k = random.uniform(1, kRivalCount);
    const SeriesLevel* level = seriesRivals(state.series.seriesDivision);
    if (level == nullptr) {
        return;
    }
    const auto i = static_cast<std::size_t>(k - 1);
    const SeriesRow& rival = (*level)[i];
    NextRival& next = state.series.nextSeriesRival;
    next.car = carByPicture(rival.body);
    next.horsePower = rival.horsePower + state.league.divisionRivalPoints[i];
    next.gearRatio = rival.pull + state.difficulty;
    next.horsePower += state.difficulty * 5;
}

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

// The clearance sliders stand where the clearances put them (clearance = 31 - position).
int sliderFor(int clearance, int current) {
    return clearance >= 1 && clearance <= 30 ? 31 - clearance : current;
}

}  // namespace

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
    s.car.ownedCar = g.carNumber == 0 ? nullptr : carByNumber(g.carNumber);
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
    Adjustments& a = s.adjustments;
    a.groundClearanceFront = g.groundClearanceFront;
    a.groundClearanceRear = g.groundClearanceRear;
    a.clearanceSliderFront = sliderFor(a.groundClearanceFront, a.clearanceSliderFront);
    a.clearanceSliderRear = sliderFor(a.groundClearanceRear, a.clearanceSliderRear);
    a.boost = g.boost;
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
    s.shop.weight = s.car.carWeight;
    s.shop.machining = s.machining;
    s.shop.partsOffered = s.partsOffered;
    s.shop.rearAxleChoiceEnabled = s.rearAxleChoiceEnabled;

    drawDivisionOpponentOnLoading(s, random);
    drawSeriesOpponent(s, random);
    recalculatePerformance(s);
}

}  // namespace vimmari
