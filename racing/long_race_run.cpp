// The long race's run: one tick's breakdown, the scrolling road and the passing board, the
// distance, both cars' speeds and places, the contact between them, and the finish.

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "racing/long_race.h"
#include "racing/long_race_numbers.h"
#include "racing/series_rivals.h"
#include "state/game_state.h"

namespace vimmari {

using long_race::decimalFloorTimes;
using long_race::floorTimes;

namespace {

// b = Int((15000 − strain) × draw), at least 1, and a part breaks only when b is 1. At strain
// 14000 that takes a draw below 0.002; at strain 15000 or more b is always 1.
constexpr int kSureBreakdown = 15000;
// The road frames run 1..9; scrollRoad sends any frame past 9 back to 1 rather than to the
// remainder, so 8 plus a step of 4 gives 1.
constexpr int kLastFrame = 9;
// A board whose top has gone above −100 twips is off the screen and is placed anew.
constexpr int kBoardGoneTop = -100;
constexpr int kLaneLeftEdge = 0;
constexpr int kLaneRightEdge = 1800;
// Contact is not looked for while the opponent is this far down the road from the player.
constexpr int kOutOfReach = 8000;

// Without runRunning, longRaceRunTick returns at once, so no later tick changes the race.
void stopTimers(LongRace& r) {
    r.lightsRunning = false;
    r.runRunning = false;
}

// At most one part breaks in a tick, the one P names if it is fitted; 6 and 7 wear the tyres.
void breakDown(GameState& state, int part) {
    // Each cut floors the horsepower and the speed; a broken engine takes 300 hp to Int(300 × 4 /
    // 10) = 120. An unfitted part, or the rear axle while its choice is disabled, leaves
    // everything as it was.
    LongRace& r = state.longRace;
    PartSlots& p = state.car.parts;
    std::string_view problem;
    switch (part) {
        case 1:
            if (p.engineCode.empty())
                return;
            problem = "Moottorin alakerta";
            p.engineCode.clear();
            r.hp = floorTimes(r.hp, 4, 10);
            r.vauhti1 = r.vauhti1.floorTimes(4, 10);
            break;
        case 2:
            if (p.cylinderHead.empty())
                return;
            problem = "Kierrätit kantesi";
            p.cylinderHead.clear();
            r.hp = floorTimes(r.hp, 6, 10);
            r.vauhti1 = r.vauhti1.floorTimes(1, 2);
            break;
        case 3:
            if (p.camshaft.empty())
                return;
            problem = "Nokka-akseli";
            p.camshaft.clear();
            r.hp = floorTimes(r.hp, 6, 10);
            r.vauhti1 = r.vauhti1.floorTimes(1, 2);
            break;
        case 4:
            if (!state.rearAxleChoiceEnabled || p.rearAxle.empty())
                return;
            problem = "Perä laukesi";
            p.rearAxle.clear();
            r.hp = floorTimes(r.hp, 1, 2);
            r.vauhti1 = r.vauhti1.floorTimes(1, 2);
            break;
        case 5:
            if (p.turbo.empty())
                return;
            problem = "Turbon laakerit";
            p.turbo.clear();
            // The turbo sets the horsepower to 16 whatever it was, while the speed is only halved.
            r.hp = 16;
            r.vauhti1 = r.vauhti1.floorTimes(1, 2);
            break;
        default:
            // Tyre wear records no problem and keeps the pull; a tyre life below 1 later drives
            // wornTyres and the epilogue's burst tyres.
            state.car.tyreLife = intFloor(state.car.tyreLife) - 1;
            return;
    }
    r.problems.emplace_back(problem);
    // With the pull at zero, accelerate adds nothing more to the player's speed for the rest of
    // the run.
    r.playerPull = 0;
    r.abortShown = true;
}

void scrollRoad(GameState& state) {
    LongRace& r = state.longRace;
    // runInterval is the run timer's next interval in ms, chosen together with the frame step by
    // the current speed.
    const RoadPace pace =
        roadPace(r.vauhti1, animationInterval(state.adjustments.animationSetting));
    r.frame += pace.frameStep;
    if (r.frame > kLastFrame)
        r.frame = 1;
    r.runInterval = pace.interval;
}

// The board goes by at about two thirds of the player's speed; once past the top it comes round
// again far down the road with another ad.
void passBoard(LongRace& r, Random& random) {
    r.boardTop -= r.vauhti1.times(68, 100);
    if (r.boardTop < kBoardGoneTop) {
        // The board comes back between 30001 and 40000 twips, Int(10000 × draw) + 1 beyond 30000,
        // with an ad from 1 to 10.
        r.boardTop = 30000 + intFloor(10000 * random.next()) + 1;
        r.boardAd = random.uniform(1, 10);
    }
}

void accelerate(LongRace& r) {
    // Each car gains Int(1.2 × pull) a tick only while its speed is at most twice its horsepower:
    // a pull of 2.5 adds 3, and a 150 hp car stops gaining above 300. The player's speed loses its
    // fraction first.
    if (r.vauhti1 <= r.hp * 2)
        r.vauhti1 = r.vauhti1.floor() + decimalFloorTimes(r.playerPull, 12, 10);
    if (r.vauhti2 <= r.hp2 * 2)
        r.vauhti2 = r.vauhti2 + decimalFloorTimes(r.opponentPull, 12, 10);
}

// The player's car stays where it is on the screen; the opponent moves by the difference of the
// speeds, more the more one car outruns the other.
void placeOpponent(LongRace& r) {
    // The bands add up: with v1 100 and v2 40, d is 60 and all three player rules fire, so top
    // falls by 3 + 6 + 12 = 21. With v1 100 and v2 120, the first player rule still fires with a
    // negative d, and top rises by 1 + 1 + 2 = 4.
    const Exact v1 = r.vauhti1;
    const int v2 = r.vauhti2;
    const Exact d = v1 - v2;
    Exact& top = r.opponent.top;
    if (v1 > floorTimes(v2, 1, 2))
        top -= d.times(5, 100);
    if (v1 > v2)
        top -= d.times(10, 100);
    if (v1 > v2 * 2)
        top -= d.times(20, 100);
    if (v2 > v1.floorTimes(1, 2))
        top += (-d).times(5, 100);
    if (v2 > v1.floor())
        top += (-d).times(10, 100);
    if (v2 > v1.floorTimes(2, 1))
        top += (-d).times(20, 100);
}

void drift(LongRace& r) {
    // The player's car drifts by steer each tick; at −10 or past 1800 it turns back with steer
    // reversed and a step of 5.
    r.player.left += r.steer;
    if (r.player.left < -10) {
        r.steer = -r.steer;
        r.player.left += 5;
    }
    if (r.player.left > kLaneRightEdge) {
        r.steer = -r.steer;
        r.player.left -= 5;
    }
}

void burnFuel(GameState& state) {
    LongRace& r = state.longRace;
    // fuelLevel counts up towards kEmptyTank; each tick adds Int(0.2 × consumption) + Int(hp × 5 /
    // 1000), so 200 hp alone adds 1.
    if (state.fuelLevel < kEmptyTank) {
        state.fuelLevel = intFloor(state.fuelLevel) +
                          decimalFloorTimes(state.car.fuelConsumption, 2, 10) +
                          floorTimes(r.hp, 5, 1000);
        return;
    }
    // With the tank empty, each tick takes 5 % of hp and speed and lets the opponent gain half its
    // speed in top and 4 in speed, until hp is 5 or less.
    if (r.hp <= 5)
        return;
    r.hp = floorTimes(r.hp, 95, 100);
    r.vauhti1 = Exact(r.vauhti1.floor()).times(95, 100);
    r.opponent.top += Exact(r.vauhti2).times(1, 2);
    r.vauhti2 = r.vauhti2 + 4;
    r.abortShown = true;
}

void wornTyres(GameState& state, Random& random) {
    LongRace& r = state.longRace;
    // This applies only with worn-out tyres, over 10 hp, the player right of 0 and the opponent
    // further right. The player's car then jitters by Int(pull × draw) − Int(pull / 2) and loses 1
    // hp a tick.
    if (!(state.car.tyreLife < 1 && r.hp > 10 && r.player.left > 0 &&
          r.opponent.left > r.player.left)) {
        return;
    }
    r.player.left = r.player.left + intFloor(r.playerPull * random.next()) -
                    decimalFloorTimes(r.playerPull, 1, 2);
    r.hp -= 1;
    r.abortShown = true;
}

void burnNitrous(GameState& state) {
    LongRace& r = state.longRace;
    const int jet = state.adjustments.nitrousJet;
    // On each tick the nitrous is shown and more than jet × 6 + 25 remains, that much burns. Jet
    // 10 burns 85, adds 60 to the speed, takes 20 off the distance and moves the opponent's top by
    // 30 − push.
    const int burn = jet * 6 + 25;
    if (!r.nitrousShown || r.nitrousLeft <= burn)
        return;
    r.opponent.top = r.opponent.top.floor() - r.nitrousPush + jet * 3;
    r.nitrousLeft -= burn;
    r.strain = r.strain + floorTimes(r.nitrousPush, 1, 2);
    r.vauhti1 = r.vauhti1.floor() + jet * 6;
    r.matka = r.matka - jet * 2;
}

// The bodies as boxes 570 wide and 800 to 840 long: side by side they push each other apart,
// nose to tail they bump; an opponent ahead closes the player's lane, one behind keeps out of it.
void contact(GameState& state, Random& random) {
    LongRace& r = state.longRace;
    LongRaceBody& p = r.player;
    LongRaceBody& o = r.opponent;
    // Beyond reach no rule runs, not even the steer's fading at the end.
    if (o.top > p.top + kOutOfReach)
        return;
    // The opponent is brought back into the lanes 10 twips a tick.
    if (o.left < kLaneLeftEdge)
        o.left += 10;
    if (o.left > kLaneRightEdge)
        o.left -= 10;
    const auto overlapping = [&] {
        return p.left + kLongBodyWidth > o.left && o.left + kLongBodyWidth > p.left;
    };
    const auto within = [&](int length) {
        return p.top + length > o.top && o.top + length > p.top;
    };
    // On a full-length overlap, the player bounces off with steer reversed. The opponent is shoved
    // by 3 % of the car's weight both across and along, 36 twips for 1200.
    if (within(kLongBodyLength) && overlapping()) {
        r.steer = -r.steer;
        p.left += r.steer * 2;
        const int push = floorTimes(state.car.carWeight, 3, 100);
        o.left += push;
        o.top -= push;
    }
    // Each following rule tests positions the rules above may already have moved, so their order
    // counts. Here the player moves 30 towards the middle from its side of 960 and the opponent 30
    // the other way.
    if (p.top < 200 && within(800) && overlapping()) {
        p.top -= 1;
        o.top += 50;
        const int apart = p.left < 960 ? 30 : -30;
        p.left += apart;
        o.left -= apart;
    }
    if (p.top > 99 && p.top + 800 > o.top && o.top + 100 > p.top && overlapping()) {
        p.top -= 3;
        o.top += 35;
        p.left += r.steer * 2;
    }
    if (p.top + 200 > o.top && o.top + 800 > p.top && overlapping()) {
        p.top += 5;
        o.top -= 40;
        p.left -= r.steer * 2;
        o.left += intFloor(10 * random.next()) - 8;
    }
    // An opponent with the greater top steps 8 towards the player's left edge. One with the
    // smaller top steps 10 right or left by where the player is, only inside 300..1500.
    if (o.top > p.top) {
        if (o.left > p.left) {
            o.left -= 8;
        } else if (o.left < p.left) {
            o.left += 8;
        }
    } else if (o.top < p.top) {
        if (o.left < 1500 && o.left + 100 > p.left)
            o.left += 10;
        if (o.left > 300 && p.left > o.left + 100)
            o.left -= 10;
    }
    // The steer fades by 2 towards 0 a tick and never passes it, so a bounce dies out.
    r.steer = r.steer > 0 ? std::max(0, r.steer - 2) : std::min(0, r.steer + 2);
}

void drive(GameState& state, Random& random) {
    LongRace& r = state.longRace;
    // Speeds change before the opponent is placed. Contact comes last, so it sees the positions
    // after drift, tyre jitter and nitrous.
    accelerate(r);
    placeOpponent(r);
    drift(r);
    burnFuel(state);
    wornTyres(state, random);
    burnNitrous(state);
    contact(state, random);
}

// The distance has run out: the places decide. Gives false while nobody has won (a level with
// no prize and the player ahead), and the race runs on.
bool decide(GameState& state) {
    LongRace& r = state.longRace;
    const int prize = seriesPrize(state.series.seriesDivision);
    // A tie goes to the player when there is a prize; at a level with no prize, a tie is a loss.
    if (r.player.top >= r.opponent.top && prize > 0) {
        stopTimers(r);
        r.prize = prize;
        state.racesWon += 1;
        state.money += prize;
        state.series.seriesPoints += 1;
        return true;
    }
    if (r.opponent.top >= r.player.top) {
        stopTimers(r);
        state.racesLost += 1;
        r.prize = 0;
        return true;
    }
    // While nobody has won, matka stays below 1, so every later tick keeps counting time and calls
    // decide again.
    return false;
}

void epilogue(GameState& state) {
    LongRace& r = state.longRace;
    // The distance is left at 0, however far below 1 it had run.
    r.matka = 0;
    stopTimers(r);
    if (r.huippunopeus > r.records.recordSpeed)
        r.records.recordSpeed = r.huippunopeus;
    // The counted ticks are scaled to 65 % to give the time, so 400 ticks give 260; a lower time
    // is the record.
    r.loppuaika = floorTimes(r.loppuaika, 65, 100);
    if (r.loppuaika < r.records.recordTime)
        r.records.recordTime = r.loppuaika;
    if (state.car.tyreLife < 1) {
        r.problems.emplace_back("Renkaasi räjähtivät");
        state.car.parts.tyres.clear();
    }
    if (state.fuelLevel >= kEmptyTank)
        r.problems.emplace_back("Bensa loppui");
    state.series.seriesRacesLeft -= 1;
    if (!state.fuelContractAvailable)
        state.fuelLevel = 0;
    if (r.prize > 0) {
        r.caption = "Voittaja : " + state.teamName;
        r.captionColour = CaptionColour::green;
    } else {
        r.caption = kLongLostCaption;
        r.captionColour = CaptionColour::red;
    }
    r.abortShown = false;
    r.resultShown = true;
}

}  // namespace

// At speed 250 with s 50, the band to 300 gives step 1 and Int(50 × 23 / 10) = 115 ms. A speed of
// 99.5 is not below 100, so the loop puts it in the band to 160. Above 1000 the default gives step
// 5 and Int(s / 10), at least 1.
RoadPace roadPace(Exact vauhti1, int s) {
    struct Band {
        int upTo;  // the band's highest speed
        int frameStep;
        int num;  // interval = Int(s × num / den)
        int den;
    };
    static constexpr std::array<Band, 11> kBands = {{{99, 1, 31, 10},
                                                     {160, 1, 29, 10},
                                                     {240, 1, 26, 10},
                                                     {300, 1, 23, 10},
                                                     {400, 1, 21, 10},
                                                     {500, 2, 19, 10},
                                                     {600, 2, 16, 10},
                                                     {700, 3, 13, 10},
                                                     {800, 3, 1, 1},
                                                     {900, 4, 6, 10},
                                                     {1000, 4, 3, 10}}};
    Band band{0, 5, 1, 10};
    // Below 100 is the first band, so a speed between two whole bands goes to the upper one.
    if (vauhti1 < 100) {
        band = kBands[0];
    } else {
        for (std::size_t i = 1; i < kBands.size(); ++i) {
            if (vauhti1 <= kBands[i].upTo) {
                band = kBands[i];
                break;
            }
        }
    }
    return {band.frameStep, std::max(1, floorTimes(s, band.num, band.den))};
}

int shownTopSpeed(Exact vauhti1) {
    int tenths = 3;
    // The factor falls as the speed rises, so the shown figure drops at a band edge: 250 shows 175
    // but 251 shows Int(150.6) = 150. longRaceRunTick keeps the highest figure reached.
    if (vauhti1 <= 250) {
        tenths = 7;
    } else if (vauhti1 <= 400) {
        tenths = 6;
    } else if (vauhti1 <= 600) {
        tenths = 5;
    } else if (vauhti1 <= 1000) {
        tenths = 4;
    }
    return vauhti1.floorTimes(tenths, 10);
}

void longRaceRunTick(GameState& state, Random& random) {
    LongRace& r = state.longRace;
    if (!r.runRunning)
        return;
    // Both draws are made every tick, whether or not a part breaks.
    const int b = std::max(1, intFloor((kSureBreakdown - r.strain) * random.next()));
    const int part = random.uniform(1, 7);
    if (b == 1)
        breakDown(state, part);
    scrollRoad(state);
    passBoard(r, random);
    // The distance falls by 2 + Int(0.003 × speed) a tick, which is 3 at speed 500.
    r.matka = r.matka - 2 - r.vauhti1.floorTimes(3, 1000);
    if (!r.timesUnknown)
        r.loppuaika += 1;
    if (!r.timesUnknown)
        r.huippunopeus = std::max(r.huippunopeus, shownTopSpeed(r.vauhti1));
    // drive runs only while distance remains. On the tick the distance runs out, the cars stay
    // where they are and their places decide.
    if (r.matka >= 1) {
        drive(state, random);
        return;
    }
    if (decide(state))
        epilogue(state);
}

}  // namespace vimmari
