// The diagnosis: which of the car's figures holds it back, told in Finnish with the kind of
// change that lifts it. Each fixture is a car whose weak point follows from the run's rules.

#include "racing/diagnosis.h"

#include <gtest/gtest.h>

#include "racing/advisor.h"
#include "racing/race_fixtures.h"
#include "tuning/performance.h"

namespace vimmari {
namespace {

using testing::careerWith;

Diagnosis diagnosed(const GameState& car) {
    TestDriveOptions options;
    options.runs = 300;
    const GameState start = testDriveCopy(car);
    return diagnose(start, testDrive(start, options), options);
}

bool startsWith(const std::string& text, std::string_view start) {
    return text.compare(0, start.size(), start) == 0;
}

TEST(Diagnosis, ACarThatCannotRaceIsToldWhy) {
    GameState state = careerWith("Picture1");
    state.car.parts.engineCode.clear();
    const Diagnosis d = diagnosed(state);
    EXPECT_EQ(d.figure, HoldingFigure::notReady);
    EXPECT_EQ(d.text, "Auto ei pääse kisaan: Sinulla ei ole moottoria..");
}

// The stock Uno (ratio 3.8, 76 hp) launches at 12 revs: Int(3.8) x 0.6 x 76 x 0.005 = 0.68, under
// a twip a tick, so it never gathers speed. Int(4.8) gives 0.91, still under; 5 gives 1.14.
TEST(Diagnosis, ACarThatDoesNotGatherSpeedNeedsMoreGearing) {
    GameState state = careerWith("Picture1");
    state.league.nextDivisionRival.horsePower = 70;
    const Diagnosis d = diagnosed(state);
    EXPECT_FALSE(d.gathersSpeed);
    EXPECT_EQ(d.figure, HoldingFigure::gearing);
    EXPECT_EQ(d.neededRatio, 5);
    EXPECT_TRUE(startsWith(d.text,
                           "Auto ei kerää vauhtia: lähdön välitys on liian pieni. Välityssuhde on "
                           "3,80; vauhtia auto keräisi välityssuhteella 5. Välitystä nostavat "))
        << d.text;
}

// With the constant revs the five-speed Uno launches at 10 revs: Int(5.3) x 0.5 = 2.5, and
// 2.5 x 76 x 0.005 is under a twip a tick. The digital gauge and a held throttle give 12 revs
// and 3.0, a gathering car; a step of gearing at 10 revs gives the same 3.0, so the free change
// is named.
TEST(Diagnosis, TheConstantRevsHoldTheLaunch) {
    GameState state = careerWith("Picture1");
    state.car.parts.gearbox = "5-v";
    state.sound.effects = false;
    selectGaugeMode(state.adjustments, GaugeMode::constantRevs);
    const Diagnosis d = diagnosed(state);
    EXPECT_FALSE(d.gathersSpeed);
    EXPECT_EQ(d.figure, HoldingFigure::launchRevs);
    EXPECT_TRUE(startsWith(d.text,
                           "Heikoin kohta on lähtö: vakiokierroksilla lähtöön jää vähän "
                           "kierroksia. Digitaalimittarilla ja kaasu pohjassa voittoja "
                           "olisi "))
        << d.text;
    EXPECT_NE(d.text.find("Valitse säädöistä digitaalimittari"), std::string::npos);
}

// The Uno with the six-speed rally box gathers two twips a tick (Int(9.3) x 0.6 x 76 x 0.005 =
// 2.05) but only up to Int(76 x 1.5) = 114 a tick; the 100 hp opponent gathers as fast to 150.
// A step of gearing leaves it at two (2.28), more grip still gives it no launch push (its grip
// is negative); a fifth more power lifts its ceiling to 136.
TEST(Diagnosis, ACarAtItsCeilingNeedsPower) {
    GameState state = careerWith("Picture1");
    state.car.parts.gearbox = "6-v Rally";
    state.league.nextDivisionRival.horsePower = 100;
    const Diagnosis d = diagnosed(state);
    EXPECT_TRUE(d.gathersSpeed);
    EXPECT_EQ(d.figure, HoldingFigure::horsePower);
    EXPECT_TRUE(startsWith(d.text,
                           "Heikoin kohta on teho: viidenneksen suuremmalla teholla aika "
                           "lyhenisi "))
        << d.text;
    EXPECT_NE(d.text.find("Tehoa lisäävät isompi moottori"), std::string::npos);
}

// See the advisor's test: the five-speed Uno on 225 slicks at 1.0 bar against a 68 hp opponent.
TEST(Diagnosis, ACarHeldByGrip) {
    GameState state = careerWith("Picture1");
    state.car.parts.gearbox = "5-v";
    state.car.parts.tyres = "225 Slicksikumet";
    state.car.tyreLife = 19;
    state.adjustments.rearTyrePressure = 7;
    state.adjustments.frontTyrePressure = 7;
    state.league.nextDivisionRival.horsePower = 68;
    const Diagnosis d = diagnosed(state);
    EXPECT_EQ(d.figure, HoldingFigure::grip) << d.text;
    EXPECT_TRUE(startsWith(d.text,
                           "Heikoin kohta on pito: renkaat sutivat lähdössä. Neljä "
                           "pistettä suuremmalla pidolla voittoja olisi "))
        << d.text;
}

// A 200 hp V6 on the rally box beats the 48 hp opponent nearly always.
TEST(Diagnosis, AWinningCarIsHeldByNothing) {
    GameState state = careerWith("Picture1");
    state.car.parts.engineCode = "3.0v-6";
    state.car.parts.gearbox = "6-v Rally";
    const Diagnosis d = diagnosed(state);
    EXPECT_EQ(d.figure, HoldingFigure::none);
    EXPECT_TRUE(startsWith(d.text, "Auto voittaa ")) << d.text;
}

TEST(Diagnosis, WhatLiftsEachFigure) {
    EXPECT_TRUE(startsWith(std::string(whatLifts(HoldingFigure::gearing)), "Välitystä nostavat"));
    EXPECT_TRUE(startsWith(std::string(whatLifts(HoldingFigure::grip)), "Pitoa lisäävät"));
    EXPECT_TRUE(startsWith(std::string(whatLifts(HoldingFigure::horsePower)), "Tehoa lisäävät"));
    EXPECT_TRUE(startsWith(std::string(whatLifts(HoldingFigure::strain)), "Rasitusta vähentävät"));
    EXPECT_TRUE(whatLifts(HoldingFigure::none).empty());
}

}  // namespace
}  // namespace vimmari
