// The start-light sequence and the keys.

#include "racing/strip_race.h"

#include <algorithm>

#include "base/rounding.h"
#include "racing/strip_outcome.h"
#include "racing/time_slip.h"
#include "state/game_state.h"

namespace vimmari {

using namespace strip;

namespace {

// Keeps the revs in range and charges strain for over-revving. With the digital gauge, revs over
// 26 cost 1 and drop to 25 while the limiter is in, and revs over 28 cost 4 and stop at 28 once it
// is out; only the bar is updated. With the analogue gauge every rev over 24 also costs 1, so revs
// 27 with the limiter in give 1 + 2 = 3 strain and revs 25.
void showRevs(GameState& state) {
    StripRace& s = state.strip;
    const Adjustments& a = state.adjustments;
    const bool limiterRemoved = state.machining.rajoitin.done;
    if (a.digitalGaugeShown) {
        if (!limiterRemoved) {
            if (s.stripRevs > 26) {
                s.strain += 1;
                s.stripRevs = 25;
            }
        } else if (s.stripRevs > 28) {
            s.strain += 4;
            s.stripRevs = 28;
        }
        s.digitalBar = digitalBarWidth(s.stripRevs);
        return;
    }
    if (s.stripRevs > 24)
        s.strain += 1;
    if (!limiterRemoved && s.stripRevs > 26) {
        s.strain += 2;
        s.stripRevs = 25;
    }
    if (s.stripRevs > 28) {
        s.strain += 5;
        s.stripRevs = 28;
    }
    // Negative revs, which the fall at the end of lightTick can leave, keep the needle where it
    // was.
    if (s.stripRevs >= 0)
        s.needle = needleEnd(s.stripRevs);
}

NeedleEnd fuelNeedleFor(double level, NeedleEnd current) {
    if (level < 300)
        return {360, 360};
    if (level < 600)
        return current;
    if (level < 900)
        return {480, 240};
    if (level < 1200)
        return {240, 120};
    if (level < 1500)
        return {240, 0};
    if (level < 1800)
        return {120, 120};
    if (level < 2100)
        return {0, 240};
    return {120, 360};
}

// Picks the oil needle's end by bands of revs: revs 12 fall in 12..17 and give {735, 0}.
NeedleEnd oilNeedleFor(int revs) {
    if (revs < 5)
        return {570, 160};
    if (revs <= 11)
        return {650, 80};
    if (revs <= 17)
        return {735, 0};
    if (revs <= 24)
        return {840, 40};
    return {880, 90};
}

NeedleEnd temperatureNeedleFor(int revs) {
    if (revs < 4)
        return {1170, 75};
    if (revs <= 24)
        return {1215, 0};
    return {1265, 75};
}

}  // namespace

// Revs are clamped to 0..28 before indexing, so negative revs show the first end and anything
// above 28 shows the last; revs 20 give {600, 180}.
NeedleEnd needleEnd(int revs) {
    static constexpr std::array<NeedleEnd, 29> kEnds = {{
        {30, 630},  {30, 530},  {30, 480},  {30, 430},  {30, 360},  {30, 330},
        {30, 240},  {30, 180},  {30, 120},  {30, 90},   {90, 30},   {120, 30},
        {180, 30},  {240, 30},  {320, 30},  {360, 30},  {420, 30},  {480, 30},
        {530, 90},  {600, 120}, {600, 180}, {600, 240}, {600, 280}, {600, 360},
        {600, 420}, {600, 480}, {600, 530}, {600, 600}, {560, 670},
    }};
    return kEnds[static_cast<std::size_t>(std::clamp(revs, 0, 28))];
}

// Each rev adds 50 up to revs 10 (width 500). Revs 11..19 come from the table (revs 14 give 850).
// From revs 20 the width is 1200 plus 100 a rev, stopping at revs 28 with 2000.
int digitalBarWidth(int revs) {
    static constexpr std::array<int, 9> kMiddle = {600, 650, 700, 850, 900, 950, 1000, 1050, 1100};
    if (revs <= 0)
        return 0;
    if (revs <= 10)
        return 50 * revs;
    if (revs <= 19)
        return kMiddle[static_cast<std::size_t>(revs - 11)];
    return 1200 + 100 * (std::min(revs, 28) - 20);
}

void lightTick(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    StripRace& s = state.strip;
    if (!s.lightsRunning)
        return;
    // Taken before anything changes so that noteLightTick can compare the tick with how it
    // started. It is reached only once the opponent is off.
    const SlipSnapshot before = slipSnapshot(s);
    if (state.sound.effects) {
        const int pitch = s.stripRevs * 1900 + 10000;
        sound.setFrequency(SoundPlayer::Race, kEngine, pitch);
        sound.setFrequency(SoundPlayer::Race, kTurbo, pitch);
        // idleTicks counts ticks since the last Up press, which sets it to 0. A bang needs more
        // than 7 ticks without throttle, revs above 5 and a draw of 1.
        if (s.stripRevs > 5 && s.idleTicks > 7 && random.uniform(1, 4) == 1) {
            play(state, sound, kBang);
        }
        s.idleTicks += 1;
    }
    // Constant revs pin the revs at 20. The bar width 1200 and the needle {600, 180} are what
    // digitalBarWidth(20) and needleEnd(20) give.
    if (state.adjustments.constantRevs) {
        s.stripRevs = 20;
        s.digitalBar = 1200;
        if (state.adjustments.analogueGauge)
            s.needle = {600, 180};
    } else {
        showRevs(state);
        if (decimalLess(state.fuelLevel, kEmptyTank)) {
            // Revving at the lights burns a tenth of what the run burns.
            const double idleConsumption = 0.1 * state.car.fuelConsumption;
            // Example: consumption 50 and revs 20 add floor(0.4 × 5 × 20 × 0.1) = 4 to the level.
            // The max keeps the level from going down.
            state.fuelLevel += std::max(0, decimalFloor(0.4 * idleConsumption * s.stripRevs * 0.1));
        }
        if (s.stripRevs >= 0)
            s.stripRevs -= s.revStep;
    }

    s.lightTicks += 1;
    // Both numbers are drawn on every tick, used or not. The opponent leaves on a green tick only
    // when launchNumber is 1, so a larger difficulty needs a larger draw.
    const int launchNumber = intFloor(5 * random.next()) - state.difficulty;
    const int falseStartNumber = random.uniform(1, 30);

    if (state.accessories.extraGauges) {
        s.fuelNeedle = fuelNeedleFor(state.fuelLevel, s.fuelNeedle);
        s.oilNeedle = oilNeedleFor(s.stripRevs);
        s.temperatureNeedle = temperatureNeedleFor(s.stripRevs);
    }

    // The lamps come on at ticks 20, 40 and 60 and all turn at 80, the value of kStripGreenTick. A
    // pending sabotage is cleared at the third lamp.
    if (s.lightTicks == 20) {
        s.lamps[0] = Lamp::punanen;
        s.skidSoundDone = false;
        play(state, sound, kStartLamp);
    } else if (s.lightTicks == 40) {
        s.lamps[1] = Lamp::punanen;
        play(state, sound, kStartLamp);
    } else if (s.lightTicks == 60) {
        s.lamps[2] = Lamp::punanen;
        play(state, sound, kStartLamp);
        state.sabotagePending = false;
    }

    // At tick 80 a falseStartNumber of 1 ends the race with the opponent's jump start, before the
    // lamps turn.
    if (s.lightTicks == 80 && s.lamps[2] == Lamp::punanen && falseStartNumber == 1) {
        opponentFalseStart(state, sound, dialogs);
        return;
    }
    if (s.lightTicks == 80) {
        s.lamps = {Lamp::vihree, Lamp::vihree, Lamp::vihree};
        play(state, sound, kGreenLamps);
    }
    const bool green = s.lamps[0] == Lamp::vihree;
    if (green && launchNumber == 1 && !s.opponentStarted)
        s.opponentStarted = true;
    if (!s.opponentStarted || !green)
        return;

    // The opponent speeds up only while its speed is at most floor(hp × 1.5). For example, hp 100
    // and ratio 3 add 3 × 0.7 = 2.1 a tick until the speed passes 150.
    if (!decimalLess(decimalFloor(s.opponentHp * 1.5), s.opponentSpeed)) {
        s.opponentSpeed = decimalFloor(s.opponentSpeed) + s.opponentRatio * (s.opponentHp * 0.007);
    }
    if (decimalLess(s.opponent.top, s.opponentRatio * (s.opponentHp * 0.5))) {
        s.tyreMarks[2].height += s.opponentSpeed;
        s.tyreMarks[3].height += s.opponentSpeed;
    }
    s.opponent.top += decimalFloor(s.opponentSpeed);
    s.elapsedTicks += 1;
    noteLightTick(s, before);
    // The opponent can reach the line before the player launches; the run is then marked stopped
    // and the race is lost.
    if (s.opponent.top > kOpponentWinTop) {
        s.runRunning = false;
        lossEnding(state);
    }
}

void stripKeyDown(GameState& state, StripKey key, Sound& sound) {
    StripRace& s = state.strip;
    if (!s.racing())
        return;
    switch (key) {
        case StripKey::Space:
            // Space before tick 65 is a false start: the timers stop, the board is hidden and the
            // result is shown at once.
            if (s.lightTicks < 65) {
                stopTimers(s);
                // A sabotage bought for this race is spent with it, even before the third lamp.
                state.sabotagePending = false;
                s.slip.falseStartTick = s.lightTicks;
                s.slip.end = RaceEnd::falseStart;
                s.lightTicks = 0;
                s.boardShown = false;
                // In a cup heat with the opponent already further down the strip, the player drops
                // out of the cup and no division race is counted; otherwise one division race is
                // used.
                if (s.cupHeat && s.opponent.top > s.player.top) {
                    setCaption(s, kOutOfCupCaption, CaptionColour::red);
                } else {
                    setCaption(s, kFalseStartCaption, CaptionColour::red);
                    state.league.divisionRacesLeft -= 1;
                }
                s.resultShown = true;
            } else if (s.boardShown) {
                play(state, sound, kLaunch);
                // Example: hp 150 over 4 gears gives a shift point of 45, and revsAndGears shifts
                // up once the revs pass 0.6 of it, which is 27. A gearCount of 0 counts as 1.
                s.shiftPoint =
                    decimalRoundEven(s.playerHp * 1.2 / std::max(1, state.car.gearCount));
                // Launch revs are halved, to no less than 4, and then scale the ratio and the
                // grip. For example, revs 24 become 12, the ratio is multiplied by 0.6 and the
                // grip loses 3.6.
                s.stripRevs = std::max(4, decimalFloor(s.stripRevs / 2.0));
                s.boardShown = false;
                s.lightsRunning = false;
                s.runRunning = true;
                s.reaction = s.lightTicks * 0.01;
                s.slip.player.startTick = s.lightTicks;
                s.playerRatio = decimalFloor(s.playerRatio) * (0.05 * s.stripRevs);
                s.playerGrip = decimalFloor(s.playerGrip) - s.stripRevs * 0.3;
            }
            break;
        case StripKey::Up:
            s.stripRevs += s.revStep;
            s.idleTicks = 0;
            break;
        case StripKey::Ctrl: {
            // nitrousCharges is kept as text: one charge is taken and the rest written back.
            // Nitrous can be lit once a race, from tick 65, and it adds 100 strain.
            const int charges = wholeNumber(state.nitrousCharges);
            if (charges > 0 && state.machining.ilokaasu.done && !s.nitrousShown &&
                s.lightTicks >= 65) {
                s.nitrousShown = true;
                s.strain = decimalFloor(s.strain + 100.0);
                state.adjustments.nitrousChecked = false;
                state.nitrousCharges = std::to_string(charges - 1);
            }
            break;
        }
    }
}

void throwFuzzyDice(GameState& state, Dialogs& dialogs) {
    dialogs.message(kFuzzyDiceMessage);
    state.accessories.fuzzyDice = false;
}

}  // namespace vimmari
