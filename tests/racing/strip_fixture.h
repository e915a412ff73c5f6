#pragma once

// A strip prepared for a race whose every tick a test scripts: a 100 hp car against a 48 hp
// opponent, constant revs and no sound, so that a launch at the green light gains exactly one twip
// a tick each tick.

#include <gtest/gtest.h>

#include <initializer_list>

#include "cars/catalogue.h"
#include "racing/race_entry.h"
#include "racing/strip_race.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"

namespace vimmari::testing {

constexpr double kHigh = 0.999;  // a draw far from every breakdown

class StripFixture : public ::testing::Test {
protected:
    StripFixture() {
        state.teamName = "Testitalli";
        state.difficulty = 1;
        state.league.division = "5";
        state.sound.effects = false;
        state.car.parts.engineCode = "1.3s-4";
        state.car.gearCount = 5;
        state.car.tyreLife = 5;
        state.car.fuelConsumption = 0;
        state.adjustments.constantRevs = true;
        prepare(100, 4.0, 3.0, 48, 4.0, 300);
    }

    void prepare(int playerHp, double ratio, double grip, int opponentHp, double opponentRatio,
                 int strain) {
        prepareStrip(state, carByNumber(15), opponentHp, opponentRatio, strain);
        StripRace& s = state.strip;
        s.playerHp = playerHp;
        s.playerRatio = ratio;
        s.playerGrip = grip;
        s.revStep = 1;
        s.stripRevs = 1;
        s.currentGear = 1;
    }

    // One light tick with its two draws: L = Int(5r) - difficulty, then F = 1..30. A tick may
    // first draw the revving bang when effects are on; push that yourself.
    void lightTickWith(double launchR = 0.0, int falseStart = 16) {
        random.push(launchR);
        random.push(ScriptedRandom::rFor(falseStart, 1, 30));
        lightTick(state, random, sound, dialogs);
    }

    void lightsUpTo(int tick) {
        while (state.strip.lightTicks < tick)
            lightTickWith();
    }

    // One run tick with its three draws B, P and O.
    void runTickWith(int part = 3, double b = kHigh, double o = kHigh) {
        random.push(b);
        random.push(ScriptedRandom::rFor(part, 1, 8));
        random.push(o);
        runTick(state, random, sound, dialogs);
    }

    // A run tick that ends the race: B, P and O, then the finish's draws (the top speed's random
    // part, and the press article's when oil is on the strip).
    void finishingTickWith(std::initializer_list<double> finishDraws, int part = 3) {
        random.push(kHigh);
        random.push(ScriptedRandom::rFor(part, 1, 8));
        random.push(kHigh);
        for (double r : finishDraws)
            random.push(r);
        runTick(state, random, sound, dialogs);
    }

    StripRace& strip() { return state.strip; }

    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

}  // namespace vimmari::testing
