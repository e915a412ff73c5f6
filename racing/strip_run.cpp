// The run after the launch: one tick's draws, breakdowns, gears, fuel, the cars' motion and the
// finish line.

#include "racing/strip_race.h"

#include <algorithm>
#include <cstdint>

#include "base/rounding.h"
#include "racing/strip_outcome.h"
#include "racing/time_slip.h"
#include "state/game_state.h"

namespace vimmari {

using namespace strip;

namespace {

// The spill is placed 50 twips right of the car's left edge and 40 above its far edge. A growth of
// 1 lets moveCars grow it.
void showOilSpillAt(StripRace& s, const Box& car) {
    s.oilSpill.left = car.left + 50;
    s.oilSpill.top = car.top + car.height - 40;
    s.oilSpill.visible = true;
    s.oilSpillGrowth = 1;
}

void showDebrisAt(StripRace& s, const Box& car) {
    s.debris = Box{car.left + 50, car.top + car.height - 40, kDebrisWidth, kDebrisHeight, true};
}

// The nitrous burns while more is left than one tick takes: jet 5 uses 5 × 6 + 25 = 55 a tick, so
// more than 55 must be left.
bool nitrousBurning(const GameState& state) {
    const StripRace& s = state.strip;
    return s.nitrousShown && s.nitrousLeft > state.adjustments.nitrousJet * 6 + 25;
}

// At most one part breaks in a tick; the part number P picks which, if its condition holds.
void playerBreakdown(GameState& state, Sound& sound, int part) {
    StripRace& s = state.strip;
    PartSlots& p = state.car.parts;
    enum class Mess { oil, debris, none };
    std::string_view problem;
    Mess mess = Mess::oil;
    bool seizing = false;
    // Except for case 7, a part breaks only while its slot is filled, and breaking clears the
    // slot, so the same part cannot break twice. Case 4 also needs machining.lukko.available.
    switch (part) {
        case 1:
            if (p.engineCode.empty())
                return;
            problem = "Alakerta";
            p.engineCode.clear();
            s.playerHp = 30;
            seizing = true;
            break;
        case 2:
            if (p.cylinderHead.empty())
                return;
            problem = "Kansi kieroon";
            p.cylinderHead.clear();
            s.playerHp = 30;
            seizing = true;
            break;
        case 3:
            if (p.camshaft.empty())
                return;
            problem = "Nokka sileäksi";
            p.camshaft.clear();
            s.playerHp = 30;
            seizing = true;
            break;
        case 4:
            if (!state.machining.lukko.available || p.rearAxle.empty())
                return;
            problem = "Perä laukesi";
            p.rearAxle.clear();
            s.playerHp = 20;
            break;
        case 5:
            if (p.turbo.empty())
                return;
            problem = "Turbon laakerit";
            p.turbo.clear();
            s.playerHp = decimalFloor(s.playerHp * 0.4);
            mess = Mess::debris;
            break;
        case 6:
            if (p.gearbox.empty())
                return;
            problem = "Laatikko remonttiin";
            p.gearbox.clear();
            s.playerHp = decimalFloor(s.playerHp / 2.0);
            seizing = true;
            break;
        case 7: {
            const int clearance =
                state.adjustments.groundClearanceFront + state.adjustments.groundClearanceRear;
            // The exhaust breaks only when the combined ground clearance is under 25, and only
            // once a race. This case returns early, so there is no spill, no seizing sound and no
            // strain relief, and the speed is kept; hp 200 drops to 140.
            if (clearance >= 25 || !s.exhaustCanBreak)
                return;
            s.problems.emplace_back("Putkisto poikki");
            s.playerHp = decimalFloor(s.playerHp * 0.7);
            s.brokenExhaust = Box{s.player.left + s.player.width / 2, s.player.top,
                                  kBrokenExhaustWidth, kBrokenExhaustHeight, true};
            s.exhaustCanBreak = false;
            return;
        }
        case 8:
            if (p.intakeManifold.empty() || !nitrousBurning(state))
                return;
            problem = "Imusarja suli";
            p.intakeManifold.clear();
            s.playerHp = decimalFloor(s.playerHp * 0.7);
            mess = Mess::debris;
            break;
        default:
            return;
    }
    s.problems.emplace_back(problem);
    if (mess == Mess::oil)
        showOilSpillAt(s, s.player);
    if (mess == Mess::debris)
        showDebrisAt(s, s.player);
    if (seizing)
        loop(state, sound, kSeizing);
    // The strain falls by 1000, which raises runTick's breakdown number by 3000. The car stops
    // dead and the abort button is offered.
    s.strain -= 1000;
    s.playerSpeed = 0;
    s.abortShown = true;
}

// Engine pitch and gears; without sound effects the revs stand still. Gives the upshift's draw,
// or 0 when there was no upshift.
int revsAndGears(GameState& state, Random& random, Sound& sound) {
    StripRace& s = state.strip;
    // Without sound effects the revs never climb, so no upshift happens and the car stays in its
    // gear.
    if (!state.sound.effects)
        return 0;
    sound.setFrequency(SoundPlayer::Race, kEngine, s.stripRevs * 1050 + 9000);
    sound.setFrequency(SoundPlayer::Race, kSeizing, s.stripRevs * 1550 + 9000);
    sound.setFrequency(SoundPlayer::Race, kTurbo, s.stripRevs * 1750 + 10000);
    // Revs climb faster with more horsepower and ratio and more slowly in higher gears: hp 150,
    // ratio 3 and gear 1 add (75 + 3 − 5) × 0.01 = 0.73 before rounding.
    s.stripRevs = decimalRoundEven(s.stripRevs +
                                   (s.playerHp * 0.5 + s.playerRatio - s.currentGear * 5) * 0.01);
    // The car shifts up once the revs exceed 0.6 of the shift point (above 27 for a shift point of
    // 45) and drops back to revs 5.
    if (!decimalLess(s.shiftPoint * 0.6, s.stripRevs))
        return 0;
    s.stripRevs = 5;
    s.currentGear += 1;
    const int draw = random.uniform(1, 4);
    if (draw == 1)
        play(state, sound, kBang);
    if (!state.car.parts.turbo.empty())
        play(state, sound, kBoostRelease);
    return draw;
}

void opponentBreakdown(GameState& state, Random& random) {
    StripRace& s = state.strip;
    // The opponent keeps k tenths of its hp, so k 3 turns hp 200 into 60. Adding 2000 to sabotage
    // lowers every later opponentFault by 2000.
    const int k = random.uniform(1, 9);
    s.opponentHp = decimalFloor(s.opponentHp * k * 0.1);
    s.opponentSpeed = decimalFloor(s.opponentSpeed * 0.9);
    s.opponentRatio = decimalFloor(s.opponentRatio * 0.9);
    showOilSpillAt(s, s.opponent);
    s.sabotage += 2000;
}

void wornTyres(GameState& state, Random& random, Sound& sound) {
    StripRace& s = state.strip;
    // This runs only with worn tyres, after top 500 and with the opponent to the right. The car
    // slides by floor(speed × draw) − floor(speed / 2): speed 40 and a draw of 0.25 give 10 − 20 =
    // −10. The hp loses a tenth each tick.
    if (!(state.car.tyreLife < 1 && s.player.top > 500 && s.player.left > 0 &&
          s.opponent.left > s.player.left)) {
        return;
    }
    s.player.left = decimalFloor(s.player.left) + intFloor(s.playerSpeed * random.next()) -
                    decimalFloor(s.playerSpeed * 0.5);
    s.playerHp = decimalFloor(s.playerHp * 0.9);
    s.abortShown = true;
    // skidSoundDone is reset at the first lamp, so the blow-up sounds play once a race.
    if (!s.skidSoundDone) {
        play(state, sound, kBlowUp);
        stop(state, sound, kEngine);
        stop(state, sound, kTurbo);
        loop(state, sound, kFlatTyre);
        s.skidSoundDone = true;
    }
}

void burnFuel(GameState& state, Sound& sound) {
    StripRace& s = state.strip;
    // Below kEmptyTank the level rises each tick: consumption 50, hp 150 and ratio 3 add 10 + 3 +
    // 1.2 = 14.2. At or over kEmptyTank, hp loses a fifth each tick.
    if (decimalLess(state.fuelLevel, kEmptyTank)) {
        state.fuelLevel +=
            state.car.fuelConsumption * 0.2 + decimalFloor(s.playerHp * 0.02) + s.playerRatio * 0.4;
        return;
    }
    s.playerHp = decimalFloor(s.playerHp * 0.8);
    s.abortShown = true;
    stop(state, sound, kEngine);
    stop(state, sound, kTurbo);
}

void moveCars(GameState& state) {
    StripRace& s = state.strip;
    double bonus = 0;
    // The launch bonus of grip × 0.7, rounded, applies only while top is under grip × 10; grip 8
    // gives it until top reaches 80.
    if (decimalLess(s.player.top, s.playerGrip * 10))
        bonus = decimalRoundEven(s.playerGrip * 0.7);
    // Speed grows only while it is at most floor(hp × 1.5): ratio 2 and hp 200 add 2 a tick, plus
    // the bonus, until the speed passes 300.
    if (!decimalLess(decimalFloor(s.playerHp * 1.5), s.playerSpeed)) {
        s.playerSpeed = decimalFloor(s.playerSpeed) + s.playerRatio * (s.playerHp * 0.005) + bonus;
    }
    if (s.opponentStarted && !decimalLess(decimalFloor(s.opponentHp * 1.5), s.opponentSpeed)) {
        s.opponentSpeed = decimalFloor(s.opponentSpeed) + s.opponentRatio * (s.opponentHp * 0.007);
    }
    // The spill grows 15 times, adding 225 twips to its width and height and moving 75 twips
    // leftwards, and then the counter stays at 0.
    if (s.oilSpillGrowth > 0) {
        s.oilSpillGrowth += 1;
        s.oilSpill.width += 15;
        s.oilSpill.height += 15;
        s.oilSpill.left -= 5;
        if (s.oilSpillGrowth > 15)
            s.oilSpillGrowth = 0;
    }
    // The player's tyre marks lengthen only while top is under ratio × hp × 0.5 less grip × 20.
    if (decimalLess(s.player.top, s.playerRatio * (s.playerHp * 0.5) - s.playerGrip * 20)) {
        s.tyreMarks[0].height += s.playerSpeed;
        s.tyreMarks[1].height += s.playerSpeed;
    }
    if (s.opponentStarted && decimalLess(s.opponent.top, s.opponentRatio * (s.opponentHp * 0.5))) {
        s.tyreMarks[2].height += s.opponentSpeed;
        s.tyreMarks[3].height += s.opponentSpeed;
    }
}

void burnNitrous(GameState& state) {
    StripRace& s = state.strip;
    if (!nitrousBurning(state))
        return;
    const int jet = state.adjustments.nitrousJet;
    // Nitrous moves the car directly, on top of its speed: jet 5 and push 10 move it 25 twips,
    // take 55 from what is left and add 5 strain.
    s.player.top = decimalFloor(s.player.top) + s.nitrousPush + jet * 3;
    s.nitrousLeft = decimalFloor(s.nitrousLeft) - (jet * 6 + 25);
    s.strain = s.strain + decimalFloor(s.nitrousPush * 0.5);
}

}  // namespace

void runTick(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    StripRace& s = state.strip;
    if (!s.runRunning)
        return;
    const SlipSnapshot before = slipSnapshot(s);
    // The three draws come first on every tick, in a fixed order. The breakdown number is 64-bit
    // because strain × 3 is subtracted from it, and every strain point makes a number below 1, a
    // breakdown, more likely.
    const std::int64_t breakdown =
        static_cast<std::int64_t>(intFloor(1150000 * random.next())) - std::int64_t{s.strain} * 3;
    const int part = random.uniform(1, 8);
    const int opponentFault = intFloor(4000 * random.next()) - s.sabotage;

    if (breakdown < 1)
        playerBreakdown(state, sound, part);
    const int shiftDraw = revsAndGears(state, random, sound);
    if (s.opponent.top > kAbortShownTop)
        s.abortShown = true;
    // Grip loses 1 when the upshift draw was 1 or, without an upshift, when the breakdown number
    // came out exactly 1.
    const std::int64_t lastDraw = shiftDraw != 0 ? shiftDraw : breakdown;
    if (lastDraw == 1)
        s.playerGrip = decimalFloor(s.playerGrip) - 1;
    // The opponent breaks down only while no spill shows, so a spill already on the road, its own
    // or the player's, prevents it.
    if (opponentFault < 1 && !s.oilSpill.visible)
        opponentBreakdown(state, random);
    wornTyres(state, random, sound);
    burnFuel(state, sound);
    // A part draw of 1 also sets the opponent off if it had not started.
    if (part == 1)
        s.opponentStarted = true;
    moveCars(state);
    burnNitrous(state);
    // The hare is run over only once, when the player's far edge passes its top.
    if (s.hare.visible && !s.hareRunOver && s.player.top + s.player.height > s.hare.top) {
        s.hareRunOver = true;
        play(state, sound, kBang);
    }
    // The cars move by whole twips after their speeds are set; the nitrous has already moved the
    // player this tick.
    s.player.top += decimalFloor(s.playerSpeed);
    if (s.opponentStarted)
        s.opponent.top += decimalFloor(s.opponentSpeed);
    if (!s.timesUnknown)
        s.elapsedTicks += 1;
    noteRunTick(s, before);
    // The finish runs after noteRunTick, so the slip holds the crossing tick.
    if (s.player.top > kFinishTop)
        finish(state, random, sound, dialogs);
}

void abortRace(GameState& state) {
    StripRace& s = state.strip;
    // abortShown is set by breakdowns, worn tyres, an empty tank or the opponent passing
    // kAbortShownTop. Once the race is aborted the times are unknown, so the result panel shows
    // "?" for the time and the top speed.
    if (!s.abortShown)
        return;
    stopTimers(s);
    state.sabotagePending = false;
    s.timesUnknown = true;
    s.slip.end = RaceEnd::aborted;
    s.prize = 0;
    s.abortShown = false;
    s.resultShown = true;
}

}  // namespace vimmari
