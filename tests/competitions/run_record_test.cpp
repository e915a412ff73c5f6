// A run as the history keeps it: what runStart takes from the career as the strip is prepared,
// what completeRun adds once the result shows, the outcome word and the set-up's changes.

#include "competitions/run_record.h"

#include <gtest/gtest.h>

#include <string>

#include "cars/catalogue.h"
#include "state/game_state.h"

namespace vimmari {
namespace {

// A league race of division "3" in week 2 of 4/1986, with a tuned car on the strip.
GameState preparedRace() {
    // Fills every field that runStart reads from the career, the car and the strip.
    GameState state;
    state.teamName = "Kaahari";
    state.calendar = Calendar{1986, 4, 2};
    state.league.division = "3";
    state.car.ownedCar = carByNumber(15);
    state.car.chassis = "kevyt kori";
    PartSlots& p = state.car.parts;
    p.engineCode = "1.3s-4";
    p.cylinderHead = "virityskansi";
    p.carburettor = "2x40";
    p.tyres = "slicks";
    p.turbo = "T3";
    // Balancing and the lock are marked done; the body job is only on offer, so it must not appear
    // in setup.machining.
    state.machining.lukko.done = true;
    state.machining.tasapaino.done = true;
    state.machining.kori.available = true;  // on offer, not done
    Adjustments& a = state.adjustments;
    a.ignitionTiming = -2;
    a.groundClearanceFront = 18;
    a.groundClearanceRear = 22;
    // Settings 0 and 7 are expected to read as "3,3" and "1,0" bar respectively in the adjustments
    // string.
    a.frontTyrePressure = 0;
    a.rearTyrePressure = 7;
    a.finalDriveSetting = 4;
    // The boost of 0.8 is expected as "ahto 0,8 bar", with a decimal comma.
    a.boost = 0.8;
    // runStart takes power and ratio from the strip as it was prepared, not from the car record.
    state.strip.playerHp = 131;
    state.strip.playerRatio = 3.9;
    state.strip.opponentBody = carByNumber(40);
    state.strip.opponentHp = 77;
    state.strip.opponentRatio = 4.1;
    return state;
}

TEST(RunRecord, TheStartTakesTheCareerTheCarsSetUpAndTheOpponent) {
    const GameState state = preparedRace();
    const RunRecord run = runStart(state);
    EXPECT_EQ(run.teamName, "Kaahari");
    EXPECT_EQ(run.date.year, 1986);
    EXPECT_EQ(run.date.month, 4);
    EXPECT_EQ(run.date.week, 2);
    EXPECT_EQ(run.race, "Divisioona 3");
    EXPECT_EQ(run.setup.carNumber, 15);
    EXPECT_EQ(run.setup.car, std::string(carByNumber(15)->displayName));
    EXPECT_EQ(run.setup.horsePower, 131);
    EXPECT_DOUBLE_EQ(run.setup.gearRatio, 3.9);
    // The engine first, the chassis last; empty slots left out.
    EXPECT_EQ(run.setup.parts, "1.3s-4, virityskansi, 2x40, T3, slicks, kevyt kori");
    // Only what was done, in the machining panel's order.
    EXPECT_EQ(run.setup.machining, "tasapainotus, lukkoperä");
    EXPECT_EQ(run.setup.adjustments,
              "sytytys -2, maavara 18/22, paineet 3,3/1,0 bar, välitys Tosi lyhyt, ahto 0,8 bar");
    EXPECT_EQ(run.opponent, std::string(carByNumber(40)->displayName));
    EXPECT_EQ(run.opponentHp, 77);
    EXPECT_DOUBLE_EQ(run.opponentRatio, 4.1);
    // The result is not known yet.
    EXPECT_EQ(run.slip.end, RaceEnd::none);
    EXPECT_TRUE(run.caption.empty());
    EXPECT_EQ(run.prize, 0);
}

TEST(RunRecord, NitrousIsNamedOnceItIsFitted) {
    GameState state = preparedRace();
    // With boost at zero and nitrous done, the boost entry disappears and a nitrous entry ends the
    // string; nitrous also joins the machining list.
    state.adjustments.boost = 0;
    state.machining.ilokaasu.done = true;
    state.adjustments.nitrousMixture = 2;
    state.adjustments.nitrousJet = 4;
    const RunRecord run = runStart(state);
    EXPECT_EQ(run.setup.adjustments,
              "sytytys -2, maavara 18/22, paineet 3,3/1,0 bar, välitys Tosi lyhyt, ilokaasu 3/4 "
              "suutin 4");
    EXPECT_EQ(run.setup.machining, "tasapainotus, lukkoperä, ilokaasu");
}

TEST(RunRecord, AKnockoutHeatIsNamedByItsBracket) {
    const struct {
        BracketKind kind;
        const char* name;
    } cases[] = {
        {BracketKind::cup, "VimmariCup"},
        {BracketKind::historic, "Historic"},
        {BracketKind::usa, "U.S.A"},
        {BracketKind::worldChampionship, "Maailmanmestaruus"},
    };
    for (const auto& c : cases) {
        GameState state = preparedRace();
        state.strip.cupHeat = true;
        // Both flags are needed: a heat counts as a knockout only while a bracket is in play.
        state.bracket.inPlay = true;
        state.bracket.kind = c.kind;
        // Each case starts from a fresh prepared state, so only the bracket kind differs between
        // cases.
        EXPECT_EQ(runStart(state).race, c.name);
    }
    // A heat flag left over without a bracket in play is a league race.
    GameState state = preparedRace();
    state.strip.cupHeat = true;
    EXPECT_EQ(runStart(state).race, "Divisioona 3");
}

TEST(RunRecord, WithoutACarTheRunHasNoCar) {
    GameState state = preparedRace();
    // With no car owned, runStart must still produce a record, leaving the number at 0 and the
    // name empty.
    state.car.ownedCar = nullptr;
    const RunRecord run = runStart(state);
    EXPECT_EQ(run.setup.carNumber, 0);
    EXPECT_TRUE(run.setup.car.empty());
}

TEST(RunRecord, TheCompletionAddsTheSlipTheCaptionAndThePrize) {
    GameState state = preparedRace();
    // The run is taken before the strip's result fields are set, just as it is while the strip is
    // being prepared.
    RunRecord run = runStart(state);
    state.strip.caption = "Voittaja : Kaahari";
    state.strip.prize = 300;
    // Only the end is set on the strip; the test still expects the run's slip to name the opponent
    // as winner.
    state.strip.slip.end = RaceEnd::opponentFinished;
    completeRun(run, state);
    EXPECT_EQ(run.caption, "Voittaja : Kaahari");
    EXPECT_EQ(run.prize, 300);
    EXPECT_EQ(run.slip.end, RaceEnd::opponentFinished);
    EXPECT_EQ(run.slip.winner, SlipWinner::opponent);
    // The set-up stays as it set off.
    EXPECT_EQ(run.setup.horsePower, 131);
}

TEST(RunRecord, TheOutcomeInAWord) {
    const struct {
        RaceEnd end;
        SlipWinner winner;
        const char* word;
    } cases[] = {
        {RaceEnd::finished, SlipWinner::player, "Voitto"},
        {RaceEnd::finished, SlipWinner::opponent, "Tappio"},
        {RaceEnd::finished, SlipWinner::none, "Tasapeli"},
        {RaceEnd::falseStart, SlipWinner::opponent, "Varaslähtö"},
        {RaceEnd::falseStart, SlipWinner::none, "Varaslähtö"},
        {RaceEnd::aborted, SlipWinner::none, "Keskeytys"},
        // An aborted knockout heat still goes to the car further down the strip.
        {RaceEnd::aborted, SlipWinner::player, "Voitto"},
        {RaceEnd::aborted, SlipWinner::opponent, "Tappio"},
    };
    // A false start gives the same word whoever won, and an abort with no winner has its own word;
    // an abort with a winner counts as a win or a loss.
    for (const auto& c : cases) {
        // Default slip, with only the two fields that runOutcome is checked on set.
        TimeSlip slip;
        slip.end = c.end;
        slip.winner = c.winner;
        EXPECT_EQ(runOutcome(slip), c.word) << c.word;
    }
}

TEST(RunRecord, EachKindOfChangeIsToldApart) {
    RunSetup before;
    before.carNumber = 15;
    before.horsePower = 100;
    before.parts = "1.3s-4";
    before.machining = "lukkoperä";
    before.adjustments = "sytytys 0";
    RunSetup after = before;
    after.horsePower = 104;  // the same set-up on another day
    // Horse power is not compared, so a run on another day with the same set-up counts as no
    // change.
    EXPECT_FALSE(setupChange(before, after).any());

    after = before;
    after.carNumber = 40;
    SetupChange change = setupChange(before, after);
    // A different car number sets only the car flag, and any() reports it.
    EXPECT_TRUE(change.car && change.any());
    EXPECT_FALSE(change.parts || change.machining || change.adjustments);

    after = before;
    after.parts = "1.6s-4";
    after.adjustments = "sytytys 2";
    // Several flags can be set by one comparison.
    change = setupChange(before, after);
    EXPECT_TRUE(change.parts);
    EXPECT_TRUE(change.adjustments);
    EXPECT_FALSE(change.car || change.machining);

    after = before;
    after.machining = "lukkoperä, takomännät";
    change = setupChange(before, after);
    EXPECT_TRUE(change.machining);
    EXPECT_FALSE(change.car || change.parts || change.adjustments);
}

}  // namespace
}  // namespace vimmari
