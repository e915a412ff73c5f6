/*
 * Converts the running game into the SavedGame record, and that record to and from the lines of a
 * saved-game file. A single template, layout, lists every field in file order. It runs with a
 * LineWriter over a const SavedGame and with a LineReader over an empty one, so writing and
 * reading follow the same sequence. Changing the order of the calls, or the call used for a field,
 * changes the format for both. Each read carries bounds or a validity test. parseSavedGame checks
 * reader.failed() only after the whole layout, and then returns reader.error() instead of a game.
 * savedGameOf gathers the fields from GameState and clamps difficulty on the way.
 */
#include "persistence/saved_game.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "base/latin1.h"
#include "cars/catalogue.h"

namespace vimmari {

namespace {

// Sponsor stickers are numbered 1..26; 0 and anything above fail isSticker.
constexpr int kStickerCount = 26;
// The team name is the fifth item layout handles, after horse power, money, loan debt and car
// number. This is the line reported when the name is too long.
constexpr std::size_t kTeamNameLine = 5;

// What the lines can hold. The bounds leave a long career room to grow, and keep what the races
// add to the values (a rival's points to its horsepower, a prize to the money) within the range of
// the whole numbers.
constexpr std::int32_t kMoney = 1'000'000'000;  // money, debt, score, races won and lost
constexpr std::int32_t kPoints = 32767;         // league points, as the leagues keep them
constexpr std::int32_t kFigure = 1'000'000;     // horsepower, weight, clearances
constexpr double kDecimal = 1e6;                // races left, tyres, fuel, ratios, boost

// A car number is valid only when carByNumber finds it.
bool isCar(std::int32_t number) {
    return carByNumber(number) != nullptr;
}
bool isSticker(std::int32_t number) {
    return number >= 1 && number <= kStickerCount;
}
// From 0 to 16 cylinders, 0 included.
bool isCylinderCount(std::int32_t count) {
    return count >= 0 && count <= 16;
}
constexpr std::array<std::string_view, 7> kDivisions = {"5", "4",     "3",      "2",
                                                        "1", "Funny", "TopFuel"};
constexpr std::array<Trophy, 4> kLeagueTrophies = {Trophy::smpokaali, Trophy::tpokaali,
                                                   Trophy::topfuelpokaali, Trophy::cuppokaali};
constexpr std::array<Trophy, 6> kShelfTrophies = {Trophy::Pikkupokaali, Trophy::Historicpokaali,
                                                  Trophy::Takapokaali,  Trophy::Etupokaali,
                                                  Trophy::Tunepokaali,  Trophy::MMPokaali};

template <class IO>
void machiningPair(IO& io, auto& flag) {
    io.bit(flag.done);
    io.flag(flag.available);
}

// The layout, once for writing and reading alike: G is SavedGame or const SavedGame.
template <class IO, class G>
void layout(IO& io, G& g) {
    io.whole(g.horsePower, -kFigure, kFigure);
    io.whole(g.money, -kMoney, kMoney);
    io.whole(g.loanDebt, -kMoney, kMoney);
    // The number must name a known car, or the read fails with unknownCar.
    io.optionalWhole(g.carNumber, isCar, LineFault::unknownCar);
    io.text(g.teamName, kMarkedTeamNameMaxLength);
    io.oneOf(g.division, kDivisions);
    io.digits(g.seriesDivision, 2);
    io.decimal(g.divisionRacesLeft, -kDecimal, kDecimal);
    io.decimal(g.seriesRacesLeft, -kDecimal, kDecimal);
    io.whole(g.divisionPoints, -kPoints, kPoints);
    io.whole(g.seriesPoints, -kPoints, kPoints);
    io.optionalWhole(g.sponsorSticker, isSticker, LineFault::unknownSticker);
    io.numericText(g.sponsorContribution, -kMoney, kMoney);
    io.wholeText(g.carWeight, -kFigure, kFigure);
    // Each league trophy stores its shown flag and then its won tag, one trophy after another. The
    // shelf trophies below store all their flags first and then all their tags, so the two lists
    // are walked differently.
    for (const Trophy t : kLeagueTrophies) {
        io.flag(g.trophies[t].shown);
        io.tag(g.trophies[t].won);
    }
    for (const Trophy t : kShelfTrophies) {
        io.flag(g.trophies[t].shown);
    }
    for (const Trophy t : kShelfTrophies) {
        io.tag(g.trophies[t].won);
    }
    io.optionalWholeText(g.cylinderCount, isCylinderCount, LineFault::outOfRange);
    auto& p = g.parts;
    // The part texts and the chassis, one text each, in exactly this order.
    for (auto* slot : {&p.engineCode, &p.cylinderHead, &p.camshaft, &p.carburettor, &p.gearbox,
                       &p.rearAxle, &p.turbo, &p.intercooler, &p.intakeManifold, &p.exhaustManifold,
                       &p.exhaustPipe, &p.rimSize, &p.tyres, &g.chassis}) {
        io.text(*slot);
    }
    io.decimal(g.tyreLife, -kDecimal, kDecimal);
    auto& m = g.machining;
    for (auto* pair : {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä,
                       &m.kartaani, &m.sips}) {
        machiningPair(io, *pair);
    }
    // Some steps keep only their done bit, and ilokaasu's bit comes much later, after the next
    // rivals' figures.
    io.bit(m.rajoitin.done);
    machiningPair(io, m.lukko);
    machiningPair(io, m.kori);
    io.bit(m.kytkin.done);
    io.bit(m.putsari.done);
    io.bit(m.männät.done);
    machiningPair(io, m.ahto);
    machiningPair(io, m.Välitys);
    io.flag(g.rearAxleChoiceEnabled);
    io.wholeText(g.groundClearanceFront, -kFigure, kFigure);
    io.wholeText(g.groundClearanceRear, -kFigure, kFigure);
    io.decimalText(g.boost, -kDecimal, kDecimal);
    io.whole(g.racesWon, -kMoney, kMoney);
    io.whole(g.racesLost, -kMoney, kMoney);
    io.whole(g.careerScore, -kMoney, kMoney);
    for (auto& points : g.divisionRivalPoints) {
        io.whole(points, -kPoints, kPoints);
    }
    for (auto& points : g.seriesRivalPoints) {
        io.whole(points, -kPoints, kPoints);
    }
    for (auto& name : g.divisionRivalNames) {
        io.text(name);
    }
    for (auto& name : g.seriesRivalNames) {
        io.text(name);
    }
    io.wholeText(g.nextDivisionHorsePower, -kFigure, kFigure);
    io.decimalText(g.nextDivisionGearRatio, -kDecimal, kDecimal);
    io.wholeText(g.nextSeriesHorsePower, -kFigure, kFigure);
    io.decimalText(g.nextSeriesGearRatio, -kDecimal, kDecimal);
    io.bit(m.ilokaasu.done);
    // All the cups' open flags first, then all their states.
    for (auto& cup : g.worldCup) {
        io.flag(cup.open);
    }
    for (auto& cup : g.worldCup) {
        io.text(cup.state);
    }
    // Same 0..2 range that savedGameOf clamps difficulty into before writing.
    io.whole(g.difficulty, 0, 2);
    io.numericText(g.nitrousCharges, -kMoney, kMoney);
    io.decimal(g.fuelLevel, -kDecimal, kDecimal);
    io.flag(g.fuelContractAvailable);
    io.flag(g.cheated);
    io.whole(g.calendar.week, 1, 4);
    io.whole(g.calendar.month, 1, 12);
    io.whole(g.calendar.year, 1000, 9999);
    // The variable-length lists come last: the store, then the six offered lists in this order.
    io.list(g.partsStore);
    auto& o = g.partsOffered;
    for (auto* items :
         {&o.engines, &o.heads, &o.fuelSystems, &o.gearboxes, &o.turbos, &o.intercoolers}) {
        io.list(*items);
    }
}

}  // namespace

SavedGame savedGameOf(const GameState& s) {
    SavedGame g;
    g.horsePower = s.car.horsePower;
    g.money = s.money;
    g.loanDebt = s.loanDebt;
    // 0 stands for no owned car.
    g.carNumber = s.car.ownedCar != nullptr ? saveNumber(*s.car.ownedCar) : 0;
    g.teamName = s.teamName;
    g.division = s.league.division;
    g.seriesDivision = s.series.seriesDivision;
    g.divisionRacesLeft = s.league.divisionRacesLeft;
    g.seriesRacesLeft = s.series.seriesRacesLeft;
    g.divisionPoints = s.league.divisionPoints;
    g.seriesPoints = s.series.seriesPoints;
    g.sponsorSticker = s.sponsorSticker;
    g.sponsorContribution = s.sponsorContribution;
    g.carWeight = s.car.carWeight;
    g.trophies = s.trophies;
    g.cylinderCount = s.car.cylinderCount;
    g.parts = s.car.parts;
    g.chassis = s.car.chassis;
    g.tyreLife = s.car.tyreLife;
    g.machining = s.machining;
    g.rearAxleChoiceEnabled = s.rearAxleChoiceEnabled;
    g.groundClearanceFront = s.adjustments.groundClearanceFront;
    g.groundClearanceRear = s.adjustments.groundClearanceRear;
    g.boost = s.adjustments.boost;
    g.racesWon = s.racesWon;
    g.racesLost = s.racesLost;
    g.careerScore = s.careerScore;
    std::copy(s.league.divisionRivalPoints.begin(), s.league.divisionRivalPoints.end(),
              g.divisionRivalPoints.begin());
    std::copy(s.series.seriesRivalPoints.begin(), s.series.seriesRivalPoints.end(),
              g.seriesRivalPoints.begin());
    g.divisionRivalNames = s.league.divisionRivalNames;
    g.seriesRivalNames = s.series.seriesRivalNames;
    g.nextDivisionHorsePower = s.league.nextDivisionRival.horsePower;
    g.nextDivisionGearRatio = s.league.nextDivisionRival.gearRatio;
    g.nextSeriesHorsePower = s.series.nextSeriesRival.horsePower;
    g.nextSeriesGearRatio = s.series.nextSeriesRival.gearRatio;
    // The saved cups are taken from the game's cups by the indices in kSavedWorldCup, in that
    // order.
    for (std::size_t i = 0; i < kSavedWorldCup.size(); ++i) {
        g.worldCup[i] = s.worldCup[kSavedWorldCup[i]];
    }
    // Level 3 is reached only by carrying on after a completed career; the file keeps 0..2.
    g.difficulty = std::clamp(s.difficulty, 0, 2);
    g.nitrousCharges = s.nitrousCharges;
    g.fuelLevel = s.fuelLevel;
    g.fuelContractAvailable = s.fuelContractAvailable;
    g.cheated = s.cheated;
    g.calendar = s.calendar;
    g.partsStore = s.partsStore;
    g.partsOffered = s.partsOffered;
    return g;
}

std::vector<std::string> savedGameLines(const SavedGame& game) {
    LineWriter writer(NumberStyle::padded);
    // A capacity hint only, from the fixed line count, the list count and the store's size; it
    // does not limit what layout writes.
    writer.lines.reserve(kSavedGameFixedLines + kSavedGameListCount + game.partsStore.size() + 64);
    layout(writer, game);
    return std::move(writer.lines);
}

SavedGameRead parseSavedGame(const std::vector<std::string>& lines) {
    LineReader reader(lines);
    SavedGame game;
    // The reader fills game field by field, and its failure is checked once, after the whole
    // layout.
    layout(reader, game);
    if (reader.failed()) {
        return {std::nullopt, reader.error()};
    }
    // Only a completed cheater's name is longer than the box lets the player type: the mark " *"
    // after it.
    if (toLatin1(game.teamName).size() > kTeamNameMaxLength && !game.teamName.ends_with(" *")) {
        return {std::nullopt, LineError{kTeamNameLine, LineFault::badText, game.teamName}};
    }
    return {std::move(game), {}};
}

}  // namespace vimmari
