// The run tick of the long race, a rule at a time: the road's pace, the shown top speed, the
// breakdowns, the passing board, the distance, the places, the fuel, the tyres, the nitrous, the
// contact between the cars and the finish.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "racing/long_race.h"
#include "racing/long_race_fixtures.h"
#include "state/game_state.h"

namespace vimmari {
namespace {

using testing::LongRaceFixture;
using testing::ScriptedRandom;

// A race under way with both cars cruising at 100 and no pull, so that a tick moves nothing but
// what a test sets up: the opponent far down the road, out of contact.
class LongRaceRunTest : public LongRaceFixture {
protected:
    LongRaceRunTest() {
        LongRace& r = race();
        r.lightsRunning = false;
        r.runRunning = true;
        r.lampsShown = false;
        r.playerPull = 0;
        r.opponentPull = 0;
        r.hp2 = 100;
        r.vauhti1 = 100;
        r.vauhti2 = 100;
    }
};

TEST(LongRacePace, TheRoadsStepAndTheTicksIntervalFollowTheSpeed) {
    struct Case {
        double speed;
        int step;
        int at11;  // the interval with the default animation interval, 11 ms
        int at40;
        int at1;
    };
    const Case cases[] = {
        {0, 1, 34, 124, 3},    {99, 1, 34, 124, 3},    {99.95, 1, 34, 124, 3}, {100, 1, 31, 116, 2},
        {160, 1, 31, 116, 2},  {160.5, 1, 28, 104, 2}, {161, 1, 28, 104, 2},   {240, 1, 28, 104, 2},
        {241, 1, 25, 92, 2},   {300, 1, 25, 92, 2},    {301, 1, 23, 84, 2},    {400, 1, 23, 84, 2},
        {401, 2, 20, 76, 1},   {500, 2, 20, 76, 1},    {501, 2, 17, 64, 1},    {600, 2, 17, 64, 1},
        {601, 3, 14, 52, 1},   {700, 3, 14, 52, 1},    {701, 3, 11, 40, 1},    {800, 3, 11, 40, 1},
        {801, 4, 6, 24, 1},    {900, 4, 6, 24, 1},     {901, 4, 3, 12, 1},     {1000, 4, 3, 12, 1},
        {1000.05, 5, 1, 4, 1}, {1001, 5, 1, 4, 1},     {1100, 5, 1, 4, 1},
    };
    for (const Case& c : cases) {
        const Exact speed = Exact::of(c.speed);
        EXPECT_EQ(roadPace(speed, 11).frameStep, c.step) << c.speed;
        EXPECT_EQ(roadPace(speed, 11).interval, c.at11) << c.speed;
        EXPECT_EQ(roadPace(speed, 40).interval, c.at40) << c.speed;
        EXPECT_EQ(roadPace(speed, 1).interval, c.at1) << c.speed;
    }
    // The slowest setting: 3.1 x 400 and 0.1 x 400.
    EXPECT_EQ(roadPace(Exact(50), 400).interval, 1240);
    EXPECT_EQ(roadPace(Exact(2000), 400).interval, 40);
    EXPECT_EQ(roadPace(Exact(850), 150).interval, 90);
}

TEST(LongRacePace, TheShownTopSpeedTakesTheFactorOfItsBand) {
    struct Case {
        double speed;
        int kmh;
    };
    const Case cases[] = {{0, 0},     {99.75, 69}, {250, 175},  {250.5, 150},
                          {251, 150}, {400, 240},  {401, 200},  {600, 300},
                          {601, 240}, {1000, 400}, {1001, 300}, {1100, 330}};
    for (const Case& c : cases) {
        EXPECT_EQ(shownTopSpeed(Exact::of(c.speed)), c.kmh) << c.speed;
    }
}

TEST(LongRaceBoard, TheTenAdsAndTheirColours) {
    const Rgb darkGrey{64, 64, 64};
    struct Case {
        int ad;
        const char* text;
        Rgb textColour;
        Rgb background;
    };
    const Case cases[] = {
        {1, "+ Battery +", {255, 255, 0}, darkGrey},
        {2, "Mobil 1", {0, 0, 255}, darkGrey},
        {3, "ILTALEHTI", {255, 0, 0}, darkGrey},
        {4, "Play Station", {255, 255, 255}, darkGrey},
        {5, "Outokumpu", {255, 192, 128}, darkGrey},
        {6, "Neste", {0, 192, 0}, darkGrey},
        {7, "Esso", {255, 255, 255}, {255, 0, 0}},
        {8, "Shell", {255, 0, 0}, {255, 255, 0}},
        {9, "Finnair", {255, 255, 255}, {0, 0, 255}},
        {10, "N.B.K", {255, 0, 0}, {0, 192, 0}},
    };
    for (const Case& c : cases) {
        const BoardAd ad = boardAd(c.ad);
        EXPECT_EQ(ad.text, c.text);
        EXPECT_EQ(ad.textColour, c.textColour) << c.text;
        EXPECT_EQ(ad.background, c.background) << c.text;
    }
    EXPECT_TRUE(boardAd(0).text.empty());
}

TEST_F(LongRaceRunTest, TheRoadFrameWrapsPastNineToOne) {
    struct Case {
        int frame;
        double speed;
        int after;
    };
    const Case cases[] = {{1, 50, 2},  {9, 50, 1},   {5, 850, 9},
                          {6, 850, 1}, {8, 1100, 1}, {4, 1100, 9}};
    for (const Case& c : cases) {
        race().frame = c.frame;
        race().vauhti1 = Exact::of(c.speed);
        race().hp = 2000;  // no new speed before the next tick's check
        runTick();
        EXPECT_EQ(race().frame, c.after) << c.frame << " at " << c.speed;
    }
}

// The thousand counts down by 2 and a further Int(speed x 0.003) a tick.
TEST_F(LongRaceRunTest, TheDistanceFallsByTwoAndAThousandthPart) {
    struct Case {
        double speed;
        int matka;
    };
    for (const Case c :
         {Case{0, 998}, Case{333, 998}, Case{334, 997}, Case{666.65, 997}, Case{1000, 995}}) {
        race().matka = 1000;
        race().vauhti1 = Exact::of(c.speed);
        race().hp = 2000;
        runTick();
        EXPECT_EQ(race().matka, c.matka) << c.speed;
    }
}

// The board comes round only once it is past -100: at -100 itself it stays.
TEST_F(LongRaceRunTest, TheBoardComesRoundFarDownTheRoadWithANewAd) {
    race().vauhti1 = 150;  // 102 a tick
    race().hp = 50;
    race().boardTop = 2;
    runTick();
    EXPECT_EQ(race().boardTop, -100);
    EXPECT_EQ(race().boardAd, 0);
    EXPECT_EQ(random.draws, 2);
    random.then({0.5, 0.5, 0.25, ScriptedRandom::rFor(8, 1, 10)});
    runTick();
    EXPECT_EQ(race().boardTop, 30000 + 2500 + 1);
    EXPECT_EQ(race().boardAd, 8);
    EXPECT_EQ(random.draws, 6);
    // A speed in twentieths moves it by exact thousandths: 142.5 x 0.68 = 96.9.
    race().vauhti1 = Exact::of(142.5);
    race().boardTop = 0;
    runTick();
    EXPECT_EQ(race().boardTop, Exact::of(-96.9));
}

// The opponent's place moves by the difference of the speeds, by as many of the six steps as
// hold. A car past twice its horsepower keeps its speed as it is, fractions and all.
TEST_F(LongRaceRunTest, TheOpponentMovesByTheDifferenceOfTheSpeeds) {
    struct Case {
        double vauhti1;
        int vauhti2;
        double move;
    };
    const Case cases[] = {
        {100, 80, -4},
        {80, 100, 4},
        {100, 40, -21},
        {100, 100, 0},
        {30, 100, 24.5},
        {142.5, 100, -8.5},
        // On the steps' edges: half, equal and double count only when strictly above.
        {50, 100, 7.5},
        {100, 50, -7.5},
        {142.5, 142, -0.1},
    };
    for (const Case& c : cases) {
        race().hp = 50;
        race().vauhti1 = Exact::of(c.vauhti1);
        race().vauhti2 = c.vauhti2;
        race().opponent = {1500, 2000};
        runTick();
        EXPECT_EQ(race().opponent.top, Exact(2000) + Exact::of(c.move))
            << c.vauhti1 << " against " << c.vauhti2;
    }
}

// Each speed grows by Int(pull x 1.2) while it is not above twice the horsepower.
TEST_F(LongRaceRunTest, SpeedsGrowByTheirPullUpToTwiceTheHorsepower) {
    struct Case {
        double pull;
        int hp;
        double before;
        double after;
    };
    const Case cases[] = {{2.5, 100, 10, 13},   {4.0, 100, 200, 204}, {4.0, 100, 201, 201},
                          {7.5, 100, 20.5, 29}, {0.8, 100, 10, 10},   {12.4, 400, 0, 14}};
    for (const Case& c : cases) {
        race().playerPull = c.pull;
        race().hp = c.hp;
        race().vauhti1 = Exact::of(c.before);
        race().opponentPull = c.pull;
        race().hp2 = c.hp;
        race().vauhti2 = static_cast<int>(c.before);
        runTick();
        EXPECT_EQ(race().vauhti1, Exact::of(c.after)) << c.pull << " from " << c.before;
        if (c.before == static_cast<int>(c.before)) {
            EXPECT_EQ(race().vauhti2, static_cast<int>(c.after)) << c.pull << " from " << c.before;
        }
    }
}

// ---- breakdowns

struct Breakdown {
    int part;
    const char* problem;  // empty: nothing breaks
    int hp;
    double vauhti1;
};

// A strain of 14998 leaves two in the draw, Int(2 x r) is 0 or 1, raised to 1: every tick breaks
// the part that P names, from 101 hp at a speed of 151.
TEST_F(LongRaceRunTest, AtStrain14998EveryTickBreaksThePartPNames) {
    const Breakdown rows[] = {
        {1, "Moottorin alakerta", 40, 60}, {2, "Kierrätit kantesi", 60, 75},
        {3, "Nokka-akseli", 60, 75},       {4, "Perä laukesi", 50, 75},
        {5, "Turbon laakerit", 16, 75},
    };
    for (const Breakdown& b : rows) {
        enter();
        LongRace& r = race();
        r.runRunning = true;
        r.lightsRunning = false;
        r.strain = 14998;
        r.hp = 101;
        r.vauhti1 = 151;
        r.playerPull = 4;
        state.rearAxleChoiceEnabled = true;
        state.car.parts.rearAxle = "vakio perä";
        state.car.parts.turbo = "Garret T3";
        random.then({0.999, ScriptedRandom::rFor(b.part, 1, 7)});
        runTick();
        SCOPED_TRACE(b.problem);
        EXPECT_EQ(r.problems, std::vector<std::string>{b.problem});
        EXPECT_EQ(r.hp, b.hp);
        EXPECT_EQ(r.vauhti1, Exact::of(b.vauhti1));  // no pull left to add to it
        EXPECT_DOUBLE_EQ(r.playerPull, 0);
        EXPECT_TRUE(r.abortShown);
        const PartSlots& p = state.car.parts;
        EXPECT_EQ(p.engineCode.empty(), b.part == 1);
        EXPECT_EQ(p.cylinderHead.empty(), b.part == 2);
        EXPECT_EQ(p.camshaft.empty(), b.part == 3);
        EXPECT_EQ(p.rearAxle.empty(), b.part == 4);
        EXPECT_EQ(p.turbo.empty(), b.part == 5);
        EXPECT_TRUE(r.runRunning);  // the car crawls on
    }
}

TEST_F(LongRaceRunTest, APartThatIsNotThereCannotBreak) {
    struct Case {
        int part;
        const char* why;
    };
    for (const Case c :
         {Case{1, "no engine"}, Case{2, "no head"}, Case{3, "no camshaft"},
          Case{4, "no rear-axle choice"}, Case{4, "no rear axle"}, Case{5, "no turbo"}}) {
        enter();
        race().runRunning = true;
        race().strain = 15000;
        race().hp = 101;
        PartSlots& p = state.car.parts;
        p.turbo.clear();
        p.rearAxle = "vakio perä";
        state.rearAxleChoiceEnabled = std::string(c.why) != "no rear-axle choice";
        if (c.part == 1)
            p.engineCode.clear();
        if (c.part == 2)
            p.cylinderHead.clear();
        if (c.part == 3)
            p.camshaft.clear();
        if (std::string(c.why) == "no rear axle")
            p.rearAxle.clear();
        random.then({0.3, ScriptedRandom::rFor(c.part, 1, 7)});
        runTick();
        EXPECT_TRUE(race().problems.empty()) << c.why;
        EXPECT_EQ(race().hp, 101) << c.why;
        EXPECT_FALSE(race().abortShown) << c.why;
    }
}

TEST_F(LongRaceRunTest, PartsSixAndSevenWearTheTyres) {
    for (int part : {6, 7}) {
        state.car.tyreLife = 5.5;
        race().strain = 14999;
        race().hp = 101;
        random.then({0.7, ScriptedRandom::rFor(part, 1, 7)});
        runTick();
        EXPECT_DOUBLE_EQ(state.car.tyreLife, 4) << part;
        EXPECT_TRUE(race().problems.empty());
        EXPECT_FALSE(race().abortShown);
    }
}

// Below 14998 the draw can miss: 14997 leaves three, and Int(3 x 0.999) = 2.
TEST_F(LongRaceRunTest, Strain14997CanMissTheBreakdown) {
    race().strain = 14997;
    random.then({0.999, ScriptedRandom::rFor(1, 1, 7)});
    runTick();
    EXPECT_TRUE(race().problems.empty());
    EXPECT_FALSE(state.car.parts.engineCode.empty());
    random.then({0.3, ScriptedRandom::rFor(1, 1, 7)});
    runTick();
    EXPECT_EQ(race().problems, std::vector<std::string>{"Moottorin alakerta"});
}

// ---- fuel, tyres and nitrous

TEST_F(LongRaceRunTest, FuelBurnsByConsumptionAndHorsepower) {
    state.fuelLevel = 100.7;
    state.car.fuelConsumption = 7.2;  // Int(1.44) = 1
    race().hp = 201;                  // Int(1.005) = 1
    runTick();
    EXPECT_DOUBLE_EQ(state.fuelLevel, 102);
    EXPECT_FALSE(race().abortShown);
}

// With the tank empty the car fades: 95 % of the horsepower, the speed Int(31) x 0.95, and the
// opponent gains half its speed and 4 more.
TEST_F(LongRaceRunTest, AnEmptyTankSlowsThePlayerAndOffersTheAbort) {
    state.fuelLevel = kEmptyTank;
    race().hp = 101;
    race().vauhti1 = 31;
    race().vauhti2 = 31;
    race().opponent = {1500, 2000};
    runTick();
    EXPECT_EQ(race().hp, 95);
    EXPECT_EQ(race().vauhti1, Exact::of(29.45));
    EXPECT_EQ(race().vauhti2, 35);
    EXPECT_EQ(race().opponent.top, Exact::of(2015.5));
    EXPECT_TRUE(race().abortShown);
    EXPECT_DOUBLE_EQ(state.fuelLevel, kEmptyTank);
    // At 5 hp nothing more fades.
    race().hp = 5;
    race().abortShown = false;
    runTick();
    EXPECT_EQ(race().hp, 5);
    EXPECT_FALSE(race().abortShown);
}

// Worn tyres swerve the car by Int(pull x r) - Int(pull x 0.5) while it is left of the opponent.
TEST_F(LongRaceRunTest, WornTyresSwerveTheCarLeftOfTheOpponent) {
    struct Case {
        int hp;
        int left;
        int opponentLeft;
        bool swerves;
    };
    const Case cases[] = {{50, 360, 1560, true},
                          {10, 360, 1560, false},
                          {50, 0, 1560, false},
                          {50, 1100, 1100, false}};
    for (const Case& c : cases) {
        state.car.tyreLife = 0.5;
        race().playerPull = 4.5;
        race().vauhti1 = 1000;  // above twice the horsepower: the pull adds nothing
        race().hp = c.hp;
        race().player.left = c.left;
        race().opponent = {c.opponentLeft, 5000};
        race().abortShown = false;
        random.then({0.5, 0.5, 0.9});  // Int(4.5 x 0.9) - Int(2.25) = 2
        runTick();
        SCOPED_TRACE(c.left);
        EXPECT_EQ(race().player.left, c.swerves ? c.left + 2 : c.left);
        EXPECT_EQ(race().hp, c.swerves ? c.hp - 1 : c.hp);
        EXPECT_EQ(race().abortShown, c.swerves);
        while (random.queued() > 0) {
            random.next();
        }
    }
}

// The nitrous pulls the player away: the opponent drops back by the push less three times the
// jet, and the player gains six times the jet in speed and twice the jet in distance.
TEST_F(LongRaceRunTest, TheNitrousBurnsDownTheBarAndPushesThePlayerOn) {
    state.adjustments.nitrousJet = 2;
    race().nitrousPush = 25;
    race().nitrousShown = true;
    race().opponent.top = Exact::of(360.5);
    runTick();
    EXPECT_EQ(race().opponent.top, 341);  // Int(360.5) - 25 + 6
    EXPECT_EQ(race().nitrousLeft, 863);
    EXPECT_EQ(race().strain, 312);
    EXPECT_EQ(race().vauhti1, 112);
    EXPECT_EQ(race().matka, 994);
    race().nitrousLeft = 37;  // not more than a burn: the bar stays
    runTick();
    EXPECT_EQ(race().nitrousLeft, 37);
    EXPECT_EQ(race().vauhti1, 112);
}

// ---- contact and lanes

struct Contact {
    const char* what;
    int left;
    int opponentLeft;
    double top;
    double opponentTop;
    int steer;
    // after the tick
    int leftAfter;
    int opponentLeftAfter;
    double topAfter;
    double opponentTopAfter;
    int steerAfter;
    int draws;
};

TEST_F(LongRaceRunTest, ContactAndLaneKeepingFollowTheirOrder) {
    const Contact cases[] = {
        // Side by side: the drift reverses, the opponent is pushed 30 aside and back; the boxes
        // still touch nose to tail, both ways, and the third rule draws the nudge (-3).
        {"side", 900, 1300, 360, 360, 10, 890, 1337, 362, 325, -8, 3},
        // At the top edge the two also step 30 apart.
        {"top edge", 900, 1300, 150, 150, 0, 930, 1289, 151, 165, 0, 3},
        // An opponent ahead takes the player's lane, 8 a tick.
        {"ahead", 360, 1500, 360, 2000, 0, 360, 1492, 360, 2000, 0, 2},
        {"ahead, left", 360, 100, 360, 2000, 0, 360, 108, 360, 2000, 0, 2},
        // One behind moves out of the player's way, 10 a tick, inside 300..1500.
        {"behind, right", 300, 900, 360, -200, 0, 300, 910, 360, -200, 0, 2},
        {"behind, left", 1200, 400, 360, -200, 0, 1200, 390, 360, -200, 0, 2},
        {"behind at 1500", 300, 1500, 360, -200, 0, 300, 1500, 360, -200, 0, 2},
        // Bumped from behind: the player is pushed on 5, the opponent back 40.
        {"bumped", 900, 1000, 360, 200, 4, 904, 1037, 365, 130, -2, 3},
        // Kept on the road: 10 back from either edge.
        {"left edge", 1000, -5, 360, 360, 0, 1000, 5, 360, 360, 0, 2},
        {"right edge", 360, 1805, 360, 360, 0, 360, 1795, 360, 360, 0, 2},
        // Drift off the road's edges bounces back, and decays by 2 towards 0.
        {"right wall", 1795, 1560, 360, 5000, 10, 1800, 1568, 360, 5000, -8, 2},
        {"left wall", -5, 1560, 360, 5000, -10, -10, 1552, 360, 5000, 8, 2},
        {"decay to 0", 360, 1500, 360, 5000, 1, 361, 1492, 360, 5000, 0, 2},
        {"decay of -6", 360, 1500, 360, 5000, -6, 354, 1492, 360, 5000, -4, 2},
        // More than 8000 ahead, nothing of contact or lanes is looked at, not even the decay.
        {"out of reach", 360, 1500, 360, 8361, 6, 366, 1500, 360, 8361, 6, 2},
        {"just in reach", 360, 1500, 360, 8360, 6, 366, 1492, 360, 8360, 4, 2},
    };
    for (const Contact& c : cases) {
        LongRace& r = race();
        r.player = {c.left, Exact::of(c.top)};
        r.opponent = {c.opponentLeft, Exact::of(c.opponentTop)};
        r.steer = c.steer;
        r.hp = 100;
        r.vauhti1 = 100;
        r.vauhti2 = 100;
        random.draws = 0;
        runTick();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.player.left, c.leftAfter);
        EXPECT_EQ(r.opponent.left, c.opponentLeftAfter);
        EXPECT_EQ(r.player.top, Exact::of(c.topAfter));
        EXPECT_EQ(r.opponent.top, Exact::of(c.opponentTopAfter));
        EXPECT_EQ(r.steer, c.steerAfter);
        EXPECT_EQ(random.draws, c.draws);
    }
}

// Just touching from 835 behind: only the side contact holds, and the push goes by the player's
// weight, 3 % of it; then the opponent behind moves out of the lane by 10.
TEST_F(LongRaceRunTest, TheSideContactPushesByTheCarsWeight) {
    for (const auto& [weight, push] : {std::pair{1000, 30}, {1450, 43}, {3000, 90}}) {
        state.car.carWeight = weight;
        race().player = {900, 360};
        race().opponent = {1300, 360 - 835};
        race().steer = 0;
        runTick();
        EXPECT_EQ(race().opponent.left, 1300 + push + 10) << weight;
        EXPECT_EQ(race().opponent.top, 360 - 835 - push) << weight;
        EXPECT_EQ(race().player.top, 360) << weight;
    }
}

// ---- the finish

TEST_F(LongRaceRunTest, EachLevelPaysItsPrizeForAWin) {
    struct Case {
        const char* level;
        int prize;
    };
    for (const Case c : {Case{"4", 200}, Case{"3", 400}, Case{"2", 800}, Case{"1", 1200},
                         Case{"0", 2000}, Case{"5", 100}}) {
        enter();
        state.series.seriesDivision = c.level;
        race().runRunning = true;
        race().lightsRunning = false;
        race().matka = 2;
        race().vauhti1 = 0;
        runTick();
        SCOPED_TRACE(c.level);
        EXPECT_EQ(race().prize, c.prize);
        EXPECT_EQ(state.money, c.prize);
        EXPECT_EQ(state.racesWon, 1);
        EXPECT_EQ(state.series.seriesPoints, 1);
        EXPECT_EQ(race().caption, "Voittaja : Testitalli");
        EXPECT_TRUE(race().resultShown);
    }
}

TEST_F(LongRaceRunTest, LevelIsAWinAndATwentiethBehindIsALoss) {
    for (const auto& [opponentTop, won] : {std::pair{360.0, true}, {360.05, false}}) {
        enter();
        race().runRunning = true;
        race().matka = 2;
        race().vauhti1 = 0;
        race().opponent.top = Exact::of(opponentTop);
        runTick();
        EXPECT_EQ(state.racesWon, won ? 1 : 0) << opponentTop;
        EXPECT_EQ(state.racesLost, won ? 0 : 1) << opponentTop;
        EXPECT_EQ(race().prize, won ? 200 : 0);
        EXPECT_EQ(race().captionColour, won ? CaptionColour::green : CaptionColour::red);
    }
}

// The finish reports burst tyres and an empty tank, in that order, takes the tyres off, and the
// fuel contract fills the tank; the records only improve.
TEST_F(LongRaceRunTest, TheEpilogueListsTheProblemsAndKeepsTheBestRecords) {
    race().matka = 2;
    race().vauhti1 = 0;
    race().loppuaika = 470;  // Int(471 x 0.65) = 306
    race().huippunopeus = 141;
    race().records = {300, 150};
    race().problems = {"Nokka-akseli"};
    state.car.tyreLife = 0.5;
    state.fuelLevel = kEmptyTank;
    state.fuelContractAvailable = false;
    runTick();
    EXPECT_EQ(race().problems,
              (std::vector<std::string>{"Nokka-akseli", "Renkaasi räjähtivät", "Bensa loppui"}));
    EXPECT_TRUE(state.car.parts.tyres.empty());
    EXPECT_DOUBLE_EQ(state.fuelLevel, 0);
    EXPECT_EQ(race().loppuaika, 306);
    EXPECT_EQ(race().records.recordTime, 300);
    EXPECT_EQ(race().records.recordSpeed, 150);
    EXPECT_EQ(race().matka, 0);
    EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, 9);

    enter();
    race().runRunning = true;
    race().matka = 2;
    race().vauhti1 = 0;
    race().loppuaika = 400;  // Int(401 x 0.65) = 260
    race().huippunopeus = 151;
    race().records = {300, 150};
    state.fuelLevel = 500;
    state.fuelContractAvailable = true;
    runTick();
    EXPECT_TRUE(race().problems.empty());
    EXPECT_FALSE(state.car.parts.tyres.empty());
    EXPECT_DOUBLE_EQ(state.fuelLevel, 500);
    EXPECT_EQ(race().records.recordTime, 260);
    EXPECT_EQ(race().records.recordSpeed, 151);
}

}  // namespace
}  // namespace vimmari
