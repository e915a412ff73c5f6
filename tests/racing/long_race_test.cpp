// The long race as a tick model: whole races replayed from their draws, the start lamps and the
// keys.

#include "racing/long_race.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "racing/long_race_fixtures.h"
#include "state/game_state.h"

namespace vimmari {
namespace {

using testing::LongRaceFixture;
using testing::ScriptedRandom;

// Where the race stands after a run tick: the distance left, both speeds, the opponent's place,
// the road's frame and the run timer's interval, and the passing board.
struct Checkpoint {
    int tick;
    int matka;
    double vauhti1;
    int vauhti2;
    double opponentTop;
    int opponentLeft;
    int frame;
    int interval;
    double boardTop;
    int boardAd;
};

void expectAt(const LongRace& r, const Checkpoint& c) {
    SCOPED_TRACE("run tick " + std::to_string(c.tick));
    EXPECT_EQ(r.matka, c.matka);
    EXPECT_EQ(r.vauhti1, Exact::of(c.vauhti1));
    EXPECT_EQ(r.vauhti2, c.vauhti2);
    EXPECT_EQ(r.opponent.top, Exact::of(c.opponentTop));
    EXPECT_EQ(r.opponent.left, c.opponentLeft);
    EXPECT_EQ(r.frame, c.frame);
    EXPECT_EQ(r.runInterval, c.interval);
    EXPECT_EQ(r.boardTop, Exact::of(c.boardTop));
    EXPECT_EQ(r.boardAd, c.boardAd);
}

class LongRaceTest : public LongRaceFixture {
protected:
    // Runs the race to its result, checking the checkpoints on the way; `beforeTick` may queue
    // draws or press keys before a tick. Gives the ticks the race took.
    template <class Before>
    int replay(const std::vector<Checkpoint>& checkpoints, Before beforeTick) {
        std::size_t next = 0;
        int tick = 0;
        while (!race().resultShown && tick < 5000) {
            ++tick;
            beforeTick(tick);
            runTick();
            if (next < checkpoints.size() && checkpoints[next].tick == tick) {
                expectAt(race(), checkpoints[next]);
                ++next;
            }
        }
        EXPECT_EQ(next, checkpoints.size()) << "the race ended before every checkpoint";
        return tick;
    }
};

// ---- whole races

// Launched two light ticks after green, while the waiting opponent had gone 3 and 6 twips. The
// player gains 4 a tick up to 204; the opponent 4 a tick up to 122 and falls behind once slower.
// Every tick takes two draws (the breakdown's and the part's), and the board two more when it
// comes round after tick 44: 500 ticks, 1004 draws. A speed of 204 covers 2 a tick, so the
// thousand runs out at tick 500; the time is Int((2 + 500) x 0.65) = 326 s.
TEST_F(LongRaceTest, AWonRaceReplaysTickByTick) {
    state.car.fuelConsumption = 7.2;  // Int(7.2 x 0.2) = 1 a tick, Int(100 x 0.005) = 0
    lightTicks(6);
    EXPECT_EQ(race().loppuaika, 2);
    EXPECT_EQ(race().vauhti2, 6);
    EXPECT_EQ(race().opponent.top, 369);
    key(LongRaceKey::Space);
    ASSERT_TRUE(race().runRunning);
    EXPECT_FALSE(race().lightsRunning);
    EXPECT_FALSE(race().lampsShown);
    EXPECT_DOUBLE_EQ(race().reaction, 0.2);
    EXPECT_EQ(race().runInterval, 44);

    const std::vector<Checkpoint> checkpoints = {
        {1, 998, 4, 10, 371.1, 1552, 2, 34, 1200.0, 0},
        {2, 996, 8, 14, 372.3, 1544, 3, 34, 1197.28, 0},
        {25, 950, 100, 106, 399.9, 1360, 8, 34, 384.0, 0},
        {26, 948, 104, 110, 401.1, 1352, 9, 31, 316.0, 0},
        {44, 912, 176, 122, 326.7, 1280, 9, 28, 33777.0, 6},
        {45, 910, 180, 122, 315.1, 1290, 1, 28, 33657.32, 6},
        {51, 898, 204, 122, 228.7, 1350, 7, 28, 32882.12, 6},
        {100, 800, 204, 122, -574.9, 1500, 2, 28, 26084.84, 6},
        {499, 2, 204, 122, -7118.5, 1500, 5, 28, 5869.8, 6},
    };
    const int ticks = replay(checkpoints, [](int) {});

    const LongRace& r = race();
    EXPECT_EQ(ticks, 500);
    EXPECT_EQ(random.draws, 1004);
    EXPECT_EQ(r.matka, 0);
    EXPECT_EQ(r.player.top, kLongStartTop);
    EXPECT_EQ(r.player.left, kLongPlayerStartLeft);
    EXPECT_EQ(r.loppuaika, 326);
    EXPECT_EQ(r.huippunopeus, 142);  // Int(0.7 x 204)
    EXPECT_EQ(r.prize, 200);
    EXPECT_EQ(r.caption, "Voittaja : Testitalli");
    EXPECT_EQ(r.captionColour, CaptionColour::green);
    EXPECT_TRUE(r.resultShown);
    EXPECT_FALSE(r.racing());
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(r.records.recordTime, 326);
    EXPECT_EQ(r.records.recordSpeed, 142);
    EXPECT_EQ(state.racesWon, 1);
    EXPECT_EQ(state.racesLost, 0);
    EXPECT_EQ(state.money, 200);
    EXPECT_EQ(state.series.seriesPoints, 1);
    EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, 9);
    EXPECT_DOUBLE_EQ(state.fuelLevel, 499);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Against 130 hp with a pull of 5 (6 a tick up to 264), launched at green. At tick 30 the draws
// break the engine: 40 hp, the speed Int(116 x 0.4) = 46 and no more pull, so the car rolls on at
// 46 to the end, 2 a tick, while the opponent drives out of reach.
TEST_F(LongRaceTest, ALostRaceWithAnEngineBreakdownReplaysTickByTick) {
    state.car.fuelConsumption = 7.2;
    race().hp2 = 130;
    race().opponentPull = 5;
    lightTicks(4);
    key(LongRaceKey::Space);
    EXPECT_DOUBLE_EQ(race().reaction, 0);

    const std::vector<Checkpoint> checkpoints = {
        {1, 998, 4, 6, 360.4, 1552, 2, 34, 1200.0, 0},
        {29, 942, 116, 174, 534.0, 1328, 3, 31, 95.68, 0},
        {30, 940, 46, 180, 580.9, 1320, 4, 34, 64.4, 0},
        {31, 938, 46, 186, 629.9, 1312, 5, 34, 33.12, 0},
        {100, 800, 46, 264, 5730.8, 760, 2, 34, 32999.08, 6},
        {500, 0, 46, 264, 36174.5, 488, 6, 34, 20487.08, 6},
    };
    const int ticks = replay(checkpoints, [this](int tick) {
        if (tick == 30) {
            random.then({0.0, ScriptedRandom::rFor(1, 1, 7)});  // B = 1, part 1
        }
    });

    const LongRace& r = race();
    EXPECT_EQ(ticks, 500);
    EXPECT_EQ(random.draws, 1002);
    EXPECT_EQ(r.hp, 40);
    EXPECT_DOUBLE_EQ(r.playerPull, 0);
    EXPECT_TRUE(state.car.parts.engineCode.empty());
    EXPECT_EQ(r.problems, std::vector<std::string>{"Moottorin alakerta"});
    EXPECT_EQ(r.loppuaika, 325);
    EXPECT_EQ(r.huippunopeus, 78);  // Int(0.7 x 112) at tick 29, before the breakdown
    EXPECT_EQ(r.prize, 0);
    EXPECT_EQ(r.caption, "Hävisit kilpailun!");
    EXPECT_EQ(r.captionColour, CaptionColour::red);
    EXPECT_FALSE(r.abortShown);
    EXPECT_EQ(state.racesWon, 0);
    EXPECT_EQ(state.racesLost, 1);
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(state.series.seriesPoints, 0);
    EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, 9);
    EXPECT_EQ(r.records.recordTime, 325);
    EXPECT_EQ(r.records.recordSpeed, 78);
}

// Two equal cars, 4 a tick up to 204. The player holds Right for the first forty ticks: the
// drift carries it across into the opponent's lane, and each side contact reverses the drift
// and shoves the opponent 30 (Int(1000 x 0.03)) sideways and back. Six contacts leave the
// opponent 180 behind, and the race to the player.
TEST_F(LongRaceTest, ARaceWonBySideContactReplaysTickByTick) {
    race().hp2 = 100;
    race().opponentPull = 4;
    lightTicks(4);
    key(LongRaceKey::Space);

    const std::vector<Checkpoint> checkpoints = {
        {1, 998, 4, 4, 360.0, 1560, 2, 34, 1200.0, 0},
        {13, 974, 52, 52, 360.0, 1560, 5, 34, 987.84, 0},
        {14, 972, 56, 56, 330.0, 1590, 6, 34, 952.48, 0},
        {15, 970, 60, 60, 330.0, 1590, 7, 34, 914.4, 0},
        {17, 966, 68, 68, 300.0, 1620, 9, 34, 830.08, 0},
        {60, 880, 204, 204, 180.0, 1740, 7, 28, 31633.64, 6},
        {500, 0, 204, 204, 180.0, 1740, 6, 28, 5731.08, 6},
    };
    struct Player {
        int tick;
        int left;
        int steer;
    };
    const std::vector<Player> player = {{1, 393, 28}, {13, 960, 34},  {14, 926, -32},
                                        {15, 927, 0}, {17, 905, -56}, {60, 978, 0}};
    std::size_t p = 0;
    const int ticks = replay(checkpoints, [&](int tick) {
        if (p < player.size() && player[p].tick == tick - 1) {
            EXPECT_EQ(race().player.left, player[p].left) << "after tick " << tick - 1;
            EXPECT_EQ(race().steer, player[p].steer) << "after tick " << tick - 1;
            ++p;
        }
        if (tick <= 40) {
            key(LongRaceKey::Right);
        }
    });
    EXPECT_EQ(p, player.size());
    EXPECT_EQ(ticks, 500);
    EXPECT_EQ(random.draws, 1004);
    EXPECT_EQ(race().player.top, kLongStartTop);
    EXPECT_EQ(race().caption, "Voittaja : Testitalli");
    EXPECT_EQ(state.racesWon, 1);
}

// After a breakdown the abort ends the race where it stands: no counter, prize or record moves,
// and the series has still a race of the season to run.
TEST_F(LongRaceTest, AnAbortAfterABreakdownCountsNothing) {
    race().records = {300, 150};
    lightTicks(4);
    key(LongRaceKey::Space);
    for (int i = 0; i < 20; ++i) {
        runTick();
    }
    abortLongRace(state);  // not offered yet: nothing happens
    EXPECT_FALSE(race().resultShown);
    random.then({0.0, ScriptedRandom::rFor(3, 1, 7)});  // the camshaft
    runTick();
    ASSERT_TRUE(race().abortShown);
    EXPECT_EQ(race().problems, std::vector<std::string>{"Nokka-akseli"});
    const int money = state.money;
    abortLongRace(state);

    const LongRace& r = race();
    EXPECT_EQ(r.caption, "Keskeytit kilpailun");
    EXPECT_EQ(r.matka, 0);
    EXPECT_TRUE(r.timesUnknown);
    EXPECT_TRUE(r.resultShown);
    EXPECT_FALSE(r.abortShown);
    EXPECT_FALSE(r.racing());
    EXPECT_EQ(r.prize, 0);
    EXPECT_EQ(r.records.recordTime, 300);
    EXPECT_EQ(r.records.recordSpeed, 150);
    EXPECT_EQ(state.racesWon, 0);
    EXPECT_EQ(state.racesLost, 0);
    EXPECT_EQ(state.money, money);
    EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, 10);
    EXPECT_EQ(state.series.seriesPoints, 0);
    // The timers have stopped: neither timer's tick moves the race on.
    const int draws = random.draws;
    runTick();
    longRaceLightTick(state);
    EXPECT_EQ(random.draws, draws);
    EXPECT_EQ(r.matka, 0);
}

// ---- the start lamps

TEST_F(LongRaceTest, TheLampsTurnRedOneATickAndGreenAtTheFourth) {
    EXPECT_EQ(race().lightInterval, 710);
    const std::vector<std::array<Lamp, 3>> expected = {
        {Lamp::punanen, Lamp::musta, Lamp::musta},
        {Lamp::punanen, Lamp::punanen, Lamp::musta},
        {Lamp::punanen, Lamp::punanen, Lamp::punanen},
        {Lamp::vihree, Lamp::vihree, Lamp::vihree},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        longRaceLightTick(state);
        EXPECT_EQ(race().lamps, expected[i]) << "tick " << i + 1;
        EXPECT_EQ(race().lightInterval, i < 3 ? 710 : 11) << "tick " << i + 1;
        // Nobody moves and no reaction is counted until after green.
        EXPECT_EQ(race().opponent.top, kLongStartTop);
        EXPECT_EQ(race().loppuaika, 0);
    }
    EXPECT_EQ(random.draws, 0);
}

// A launch long after green: ten ticks of reaction, 1.0 s, while the opponent has gone
// 3 + 6 + ... + 30 = 165 twips (Int(3.6) = 3 a tick).
TEST_F(LongRaceTest, ALateLaunchGivesALongReactionAndTheOpponentAHeadStart) {
    lightTicks(14);
    EXPECT_EQ(race().loppuaika, 10);
    EXPECT_EQ(race().vauhti2, 30);
    EXPECT_EQ(race().opponent.top, 360 + 165);
    key(LongRaceKey::Space);
    EXPECT_DOUBLE_EQ(race().reaction, 1.0);
    EXPECT_TRUE(race().runRunning);
    // The run's ticks count on from the reaction's.
    runTick();
    EXPECT_EQ(race().loppuaika, 11);
}

TEST_F(LongRaceTest, TheWaitingOpponentStopsGainingAtTwiceItsHorsepower) {
    race().hp2 = 10;  // at most 20, then it cruises
    race().opponentPull = 7.9;
    lightTicks(4 + 3);
    EXPECT_EQ(race().vauhti2, 21);  // 7, 14, 21: the last step starts from 14 <= 20
    lightTicks(1);
    EXPECT_EQ(race().vauhti2, 21);
    EXPECT_EQ(race().opponent.top, 360 + 7 + 14 + 21 + 21);
}

// ---- the keys

TEST_F(LongRaceTest, SpaceBeforeGreenIsAFalseStartThatMayReachTheMagazine) {
    struct Case {
        int lightTicks;
        int newsDraw;  // uniform 1..5
        bool news;
    };
    for (const Case c : {Case{0, 1, true}, Case{3, 2, false}, Case{3, 1, true}}) {
        enter();
        lightTicks(c.lightTicks);
        random.then({ScriptedRandom::rFor(c.newsDraw, 1, 5)});
        key(LongRaceKey::Space);
        const LongRace& r = race();
        SCOPED_TRACE(c.lightTicks);
        EXPECT_EQ(r.caption, "Varaslähtö!");
        EXPECT_EQ(r.captionColour, CaptionColour::red);
        EXPECT_TRUE(r.resultShown);
        EXPECT_FALSE(r.racing());
        EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, 9);
        EXPECT_EQ(state.racesLost, 0);
        EXPECT_EQ(r.pressArticle.empty(), !c.news);
        if (c.news) {
            EXPECT_EQ(r.pressArticle,
                      "Aivan käsittämätöntä sanoo pitkänmatkan kisan katsojat. Katsojat odottivat "
                      "että Testitalli olisi menestynyt kilpailussa, tai että varaslähtöä ei "
                      "mitenkään voisi tulla. Lähdöthän eivät muutenkaan ole tärkeitä pitkissä "
                      "matkoissa.");
        }
        // Once the result shows, keys do nothing.
        const int left = r.player.left;
        key(LongRaceKey::Right);
        key(LongRaceKey::Space);
        EXPECT_EQ(r.player.left, left);
        EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, 9);
    }
}

TEST_F(LongRaceTest, OnlyOneLaunchARace) {
    lightTicks(5);
    key(LongRaceKey::Space);
    runTick();
    runTick();
    key(LongRaceKey::Space);
    EXPECT_DOUBLE_EQ(race().reaction, 0.1);
    EXPECT_EQ(race().runInterval, 34);
}

// The steering adds the rate to the drift only while the drift is short of it, and moves the car
// 3 at once.
TEST_F(LongRaceTest, SteeringAddsTheRateWhileTheDriftIsShortOfIt) {
    struct Case {
        int steerRate;
        int steerBefore;
        LongRaceKey key;
        int steerAfter;
        int leftAfter;
    };
    const Case cases[] = {
        {30, 0, LongRaceKey::Right, 30, 363},
        {30, 29, LongRaceKey::Right, 59, 363},
        {30, 30, LongRaceKey::Right, 30, 360},
        {30, 0, LongRaceKey::Left, -30, 357},
        {30, -30, LongRaceKey::Left, -30, 360},
        {30, -29, LongRaceKey::Left, -59, 357},
        // A car of 4000 kg or more has no steering at all.
        {0, 0, LongRaceKey::Right, 0, 360},
        {0, 0, LongRaceKey::Left, 0, 360},
        {-5, 0, LongRaceKey::Right, 0, 360},
        {-5, 0, LongRaceKey::Left, 0, 360},
    };
    for (const Case& c : cases) {
        race().steerRate = c.steerRate;
        race().steer = c.steerBefore;
        race().player.left = 360;
        key(c.key);
        EXPECT_EQ(race().steer, c.steerAfter) << c.steerRate << " " << c.steerBefore;
        EXPECT_EQ(race().player.left, c.leftAfter) << c.steerRate << " " << c.steerBefore;
    }
}

TEST_F(LongRaceTest, CtrlFiresTheNitrousOnceWithACharge) {
    struct Case {
        const char* charges;
        bool system;
        bool alreadyShown;
        bool fires;
    };
    const Case cases[] = {
        {"2", true, false, true},
        {"0", true, false, false},
        {"2", false, false, false},
        {"2", true, true, false},
    };
    for (const Case& c : cases) {
        race().nitrousShown = c.alreadyShown;
        race().strain = 300;
        state.nitrousCharges = c.charges;
        state.machining.ilokaasu.done = c.system;
        state.adjustments.nitrousChecked = true;
        // No tick condition: the nitrous fires even before the lamps.
        key(LongRaceKey::Ctrl);
        SCOPED_TRACE(c.charges);
        EXPECT_EQ(race().nitrousShown, c.fires || c.alreadyShown);
        EXPECT_EQ(race().strain, c.fires ? 400 : 300);
        EXPECT_EQ(state.nitrousCharges, c.fires ? "1" : c.charges);
        EXPECT_EQ(state.adjustments.nitrousChecked, !c.fires);
    }
}

// Once the distance has run out, any key with the opponent level or ahead loses the race.
TEST_F(LongRaceTest, AKeyAfterTheDistanceWithTheOpponentLevelLosesTheRace) {
    struct Case {
        double opponentTop;
        bool lost;
    };
    for (const Case c : {Case{360, true}, Case{361.5, true}, Case{359.95, false}}) {
        race().matka = 0;
        race().runRunning = true;
        race().resultShown = false;
        race().opponent.top = Exact::of(c.opponentTop);
        state.series.seriesRacesLeft = 5;
        dialogs.messages.clear();
        key(LongRaceKey::Left);
        SCOPED_TRACE(c.opponentTop);
        EXPECT_EQ(race().resultShown, c.lost);
        EXPECT_EQ(race().runRunning, !c.lost);
        EXPECT_DOUBLE_EQ(state.series.seriesRacesLeft, c.lost ? 4 : 5);
        if (c.lost) {
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Hävisit."});
            EXPECT_EQ(race().caption, "Hävisit kilpailun!");
            EXPECT_EQ(race().captionColour, CaptionColour::red);
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
}

}  // namespace
}  // namespace vimmari
