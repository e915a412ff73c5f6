#include "racing/strip_race.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/game_state.h"
#include "core/rounding.h"

namespace vimmari {

namespace {

// The race player's effects.
enum RaceEffect {
    kStartLamp = 1,
    kGreenLamps = 2,
    kLaunch = 3,
    kCrowd = 4,
    kSeizing = 5,
    kFlatTyre = 6,
    kBlowUp = 7,
    kBoostRelease = 8,
    kTurbo = 9,
    kEngine = 10,
    kBang = 11,
};

constexpr std::string_view kFalseStartCaption = "Varaslähtö";
constexpr std::string_view kOutOfCupCaption = "Tipahdit cupista";
constexpr std::string_view kThroughCaption = "Pääsit jatkoon";
constexpr std::string_view kLostCaption = "Hävisit kilpailun!";
constexpr std::string_view kLevelCaption = "Tasapeli";
constexpr std::string_view kLevelMessage = "Tasapeli, kumpikaan ei pisteille.";
constexpr std::string_view kOpponentFalseStartMessage =
    "Vastustaja otti varaslähdön! Korjasit koko potin";

void play(GameState& state, Sound& sound, int effect) {
    if (state.sound.effects)
        sound.playSample(SoundPlayer::Race, effect, false);
}

void loop(GameState& state, Sound& sound, int effect) {
    if (state.sound.effects)
        sound.playSample(SoundPlayer::Race, effect, true);
}

void stop(GameState& state, Sound& sound, int effect) {
    if (state.sound.effects)
        sound.stopSample(SoundPlayer::Race, effect);
}

void setCaption(StripRace& s, std::string_view text, CaptionColour colour) {
    s.caption = text;
    s.captionColour = colour;
}

void stopTimers(StripRace& s) {
    s.lightsRunning = false;
    s.runRunning = false;
}

int wholeNumber(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return ec == std::errc{} ? intFloor(value) : 0;
}

// A won league race: the division's prize, a win and a point.
void winLeagueRace(GameState& state) {
    const int prize = divisionPrize(state.league.division);
    state.strip.prize = prize;
    state.racesWon += 1;
    state.league.divisionPoints += 1;
    state.money += prize;
}

// ---- the lights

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

void opponentFalseStart(GameState& state, Sound& sound, Dialogs& dialogs) {
    StripRace& s = state.strip;
    s.opponent.top += 20;
    dialogs.message(kOpponentFalseStartMessage);
    state.sabotagePending = false;
    s.opponentHp = 0;
    s.opponentSpeed = 0;
    s.player.top = 8001;
    stopTimers(s);
    s.playerSpeed = 0;
    s.quarterMileTime = 0;
    s.topSpeed = 0;
    if (s.cupHeat) {
        state.racesWon += 1;
        setCaption(s, kThroughCaption, CaptionColour::green);
    } else {
        winLeagueRace(state);
        setCaption(s, "Voittaja : " + state.teamName, CaptionColour::green);
        play(state, sound, kCrowd);
        state.league.divisionRacesLeft -= 1;
        s.boardShown = false;
    }
    s.resultShown = true;
}

// The opponent crossed the line while the player still waited for the lights.
void lossEnding(GameState& state) {
    StripRace& s = state.strip;
    state.sabotagePending = false;
    s.topSpeed = topSpeedOf(s.playerSpeed);
    s.quarterMileTime = intFloor(s.elapsedTicks * 0.65);
    stopTimers(s);
    if (s.cupHeat) {
        setCaption(s, kOutOfCupCaption, CaptionColour::red);
    } else {
        setCaption(s, kLostCaption, CaptionColour::red);
        state.league.divisionRacesLeft -= 1;
        s.boardShown = false;
    }
    s.resultShown = true;
}

// ---- the run

void showOilSpillAt(StripRace& s, const Box& car) {
    s.oilSpill.left = car.left + 50;
    s.oilSpill.top = car.top + car.height - 40;
    s.oilSpill.visible = true;
    s.oilSpillGrowth = 1;
}

void showDebrisAt(StripRace& s, const Box& car) {
    s.debris.left = car.left + 50;
    s.debris.top = car.top + car.height - 40;
    s.debris.visible = true;
}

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
            s.playerHp = intFloor(s.playerHp * 0.4);
            mess = Mess::debris;
            break;
        case 6:
            if (p.gearbox.empty())
                return;
            problem = "Laatikko remonttiin";
            p.gearbox.clear();
            s.playerHp = intFloor(s.playerHp / 2.0);
            seizing = true;
            break;
        case 7: {
            const int clearance =
                state.adjustments.groundClearanceFront + state.adjustments.groundClearanceRear;
            if (clearance >= 25 || !s.exhaustCanBreak)
                return;
            s.problems.emplace_back("Putkisto poikki");
            s.playerHp = intFloor(s.playerHp * 0.7);
            s.brokenExhaust = Box{s.player.left + s.player.width / 2, s.player.top, 300, 720, true};
            s.exhaustCanBreak = false;
            return;
        }
        case 8:
            if (p.intakeManifold.empty() || !nitrousBurning(state))
                return;
            problem = "Imusarja suli";
            p.intakeManifold.clear();
            s.playerHp = intFloor(s.playerHp * 0.7);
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
    s.strain -= 1000;
    s.playerSpeed = 0;
    s.abortShown = true;
}

// Engine pitch and gears; without sound effects the revs stand still. Gives the upshift's draw,
// or 0 when there was no upshift.
int revsAndGears(GameState& state, Random& random, Sound& sound) {
    StripRace& s = state.strip;
    if (!state.sound.effects)
        return 0;
    sound.setFrequency(SoundPlayer::Race, kEngine, s.stripRevs * 1050 + 9000);
    sound.setFrequency(SoundPlayer::Race, kSeizing, s.stripRevs * 1550 + 9000);
    sound.setFrequency(SoundPlayer::Race, kTurbo, s.stripRevs * 1750 + 10000);
    s.stripRevs =
        roundEven(s.stripRevs + (s.playerHp * 0.5 + s.playerRatio - s.currentGear * 5) * 0.01);
    if (s.stripRevs <= s.shiftPoint * 0.6)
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
    const int k = random.uniform(1, 9);
    s.opponentHp = intFloor(s.opponentHp * k * 0.1);
    s.opponentSpeed = intFloor(s.opponentSpeed * 0.9);
    s.opponentRatio = intFloor(s.opponentRatio * 0.9);
    showOilSpillAt(s, s.opponent);
    s.sabotage += 2000;
}

void wornTyres(GameState& state, Random& random, Sound& sound) {
    StripRace& s = state.strip;
    if (!(state.car.tyreLife < 1 && s.player.top > 500 && s.player.left > 0 &&
          s.opponent.left > s.player.left)) {
        return;
    }
    s.player.left = intFloor(s.player.left) + intFloor(s.playerSpeed * random.next()) -
                    intFloor(s.playerSpeed * 0.5);
    s.playerHp = intFloor(s.playerHp * 0.9);
    s.abortShown = true;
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
    if (state.fuelLevel < kEmptyTank) {
        state.fuelLevel +=
            state.car.fuelConsumption * 0.2 + intFloor(s.playerHp * 0.02) + s.playerRatio * 0.4;
        return;
    }
    s.playerHp = intFloor(s.playerHp * 0.8);
    s.abortShown = true;
    stop(state, sound, kEngine);
    stop(state, sound, kTurbo);
}

void moveCars(GameState& state) {
    StripRace& s = state.strip;
    double bonus = 0;
    if (s.player.top < s.playerGrip * 10)
        bonus = roundEven(s.playerGrip * 0.7);
    if (s.playerSpeed <= intFloor(s.playerHp * 1.5)) {
        s.playerSpeed = intFloor(s.playerSpeed) + s.playerRatio * (s.playerHp * 0.005) + bonus;
    }
    if (s.opponentStarted && s.opponentSpeed <= intFloor(s.opponentHp * 1.5)) {
        s.opponentSpeed = intFloor(s.opponentSpeed) + s.opponentRatio * (s.opponentHp * 0.007);
    }
    if (s.oilSpillGrowth > 0) {
        s.oilSpillGrowth += 1;
        s.oilSpill.width += 15;
        s.oilSpill.height += 15;
        s.oilSpill.left -= 5;
        if (s.oilSpillGrowth > 15)
            s.oilSpillGrowth = 0;
    }
    if (s.player.top < s.playerRatio * (s.playerHp * 0.5) - s.playerGrip * 20) {
        s.tyreMarks[0].height += s.playerSpeed;
        s.tyreMarks[1].height += s.playerSpeed;
    }
    if (s.opponentStarted && s.opponent.top < s.opponentRatio * (s.opponentHp * 0.5)) {
        s.tyreMarks[2].height += s.opponentSpeed;
        s.tyreMarks[3].height += s.opponentSpeed;
    }
}

void burnNitrous(GameState& state) {
    StripRace& s = state.strip;
    if (!nitrousBurning(state))
        return;
    const int jet = state.adjustments.nitrousJet;
    s.player.top = intFloor(s.player.top) + s.nitrousPush + jet * 3;
    s.nitrousLeft = intFloor(s.nitrousLeft) - (jet * 6 + 25);
    s.strain = s.strain + intFloor(s.nitrousPush * 0.5);
}

std::string pressArticle(int draw, bool playerAhead, const std::string& n) {
    if (!playerAhead) {
        switch (draw) {
            case 1:
                return n +
                       " hajotti taas tekniikan. Katsomo oli taas pettynyt keskeytykseen. Jotkut "
                       "puhuvat että " +
                       n + " käyttää säälivirityksia, jotka hajottavat koneen lisäämättä tehoja.";
            case 2:
                return "Uusi keskeytys konerikkoon. " + n +
                       " otti jälleen keskeytyksen konerikkoon ja jäi pisteittä. Kausi on mennyt "
                       "toistaiseksi hyvin, mutta jatko alkaa meneen jo arveluksi, sanovat "
                       "kriitikot.";
            case 3:
                return n +
                       " menettää pisteitään konerikkoihin. Jälleen kerran kisa keskeytyi nolosti "
                       "konerikkoon. " +
                       n +
                       " kuitenkin varmasti pääsee jaloilleen konerikoista, vaikka kausi ei ole "
                       "mennyt ihan putkeen, Kertoo eräs fani.";
            default:
                return {};
        }
    }
    if (draw != 4)
        return {};
    return n + " säälipistein voittoon, kertoo eräs katsoja vimmarikisoissa. " + n +
           " ajoi hienosti kisan, mutta voitto ei tunnu samalle, kun vastustajan kisa päättyi "
           "konerikkoon. Muuten hyvä, mutta jännitystä puuttui.";
}

void finish(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    StripRace& s = state.strip;
    state.sabotagePending = false;
    const bool ahead = s.player.top > s.opponent.top;
    const bool behind = s.opponent.top > s.player.top;
    if (ahead) {
        if (s.cupHeat) {
            state.racesWon += 1;
        } else {
            winLeagueRace(state);
        }
    } else if (behind) {
        state.racesLost += 1;
    } else {
        dialogs.message(kLevelMessage);
        setCaption(s, kLevelCaption, CaptionColour::plain);
    }
    s.runRunning = false;

    if (state.car.tyreLife < 1) {
        s.problems.emplace_back("Kumet räjähtivät");
        state.car.parts.tyres.clear();
    }
    if (state.fuelLevel >= kEmptyTank)
        s.problems.emplace_back("Bensa loppui");
    if (!state.fuelContractAvailable)
        state.fuelLevel = 0;
    s.abortShown = false;
    s.topSpeed = topSpeedOf(s.playerSpeed) + random.uniform(-2, 1) + (s.nitrousShown ? 15 : 0);
    if (intFloor(s.topSpeed * 10.0) > intFloor(s.recordSpeed * 10))
        s.recordSpeed = s.topSpeed;
    s.quarterMileTime = s.elapsedTicks * 0.65 + s.reaction;
    if (intFloor(s.quarterMileTime * 10) < intFloor(s.recordTime * 10)) {
        s.recordTime = s.quarterMileTime;
    }

    if (s.cupHeat && (ahead || behind)) {
        if (ahead) {
            setCaption(s, kThroughCaption, CaptionColour::green);
        } else {
            setCaption(s, kOutOfCupCaption, CaptionColour::red);
        }
        stopTimers(s);
    } else {
        if (ahead || behind) {
            if (s.prize > 0) {
                setCaption(s, "Voittaja : " + state.teamName, CaptionColour::green);
                play(state, sound, kCrowd);
            } else {
                setCaption(s, kLostCaption, CaptionColour::red);
            }
        }
        state.league.divisionRacesLeft -= 1;
        s.lightsRunning = false;
    }
    s.resultShown = true;

    if (!s.cupHeat && s.oilSpill.visible) {
        const int draw = random.uniform(1, 4);
        if (ahead || behind)
            s.pressArticle = pressArticle(draw, ahead, state.teamName);
    }
}

}  // namespace

// ---- tables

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

int topSpeedOf(double speed) {
    double factor = 0.3;
    if (speed < 101) {
        factor = 1;
    } else if (speed < 201) {
        factor = 0.8;
    } else if (speed < 301) {
        factor = 0.6;
    } else if (speed < 401) {
        factor = 0.4;
    }
    return intFloor(factor * speed);
}

int divisionPrize(std::string_view division) {
    if (division == "Funny")
        return 1300;
    if (division == "TopFuel")
        return 1500;
    int number = 0;
    std::from_chars(division.data(), division.data() + division.size(), number);
    switch (number) {
        case 5:
            return 100;
        case 4:
            return 200;
        case 3:
            return 300;
        case 2:
            return 600;
        default:
            return number < 2 ? 1000 : 100;
    }
}

// ---- the ticks

void lightTick(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    StripRace& s = state.strip;
    if (!s.lightsRunning)
        return;
    if (state.sound.effects) {
        const int pitch = s.stripRevs * 1900 + 10000;
        sound.setFrequency(SoundPlayer::Race, kEngine, pitch);
        sound.setFrequency(SoundPlayer::Race, kTurbo, pitch);
        if (s.stripRevs > 5 && s.idleTicks > 7 && random.uniform(1, 4) == 1) {
            play(state, sound, kBang);
        }
        s.idleTicks += 1;
    }
    if (state.adjustments.constantRevs) {
        s.stripRevs = 20;
        s.digitalBar = 1200;
        if (state.adjustments.analogueGauge)
            s.needle = {600, 180};
    } else {
        showRevs(state);
        if (state.fuelLevel < kEmptyTank) {
            // Revving at the lights burns a tenth of what the run burns.
            const double idleConsumption = 0.1 * state.car.fuelConsumption;
            state.fuelLevel += std::max(0, intFloor(0.4 * idleConsumption * s.stripRevs * 0.1));
        }
        if (s.stripRevs >= 0)
            s.stripRevs -= s.revStep;
    }

    s.lightTicks += 1;
    const int launchNumber = intFloor(5 * random.next()) - state.difficulty;
    const int falseStartNumber = random.uniform(1, 30);

    if (state.accessories.extraGauges) {
        s.fuelNeedle = fuelNeedleFor(state.fuelLevel, s.fuelNeedle);
        s.oilNeedle = oilNeedleFor(s.stripRevs);
        s.temperatureNeedle = temperatureNeedleFor(s.stripRevs);
    }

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

    if (s.opponentSpeed <= intFloor(s.opponentHp * 1.5)) {
        s.opponentSpeed = intFloor(s.opponentSpeed) + s.opponentRatio * (s.opponentHp * 0.007);
    }
    if (s.opponent.top < s.opponentRatio * (s.opponentHp * 0.5)) {
        s.tyreMarks[2].height += s.opponentSpeed;
        s.tyreMarks[3].height += s.opponentSpeed;
    }
    s.opponent.top += intFloor(s.opponentSpeed);
    s.elapsedTicks += 1;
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
            if (s.lightTicks < 65) {
                stopTimers(s);
                s.lightTicks = 0;
                s.boardShown = false;
                if (s.cupHeat && s.opponent.top > s.player.top) {
                    setCaption(s, kOutOfCupCaption, CaptionColour::red);
                } else {
                    setCaption(s, kFalseStartCaption, CaptionColour::red);
                    state.league.divisionRacesLeft -= 1;
                }
                s.resultShown = true;
            } else if (s.boardShown) {
                play(state, sound, kLaunch);
                s.shiftPoint = roundEven(s.playerHp * 1.2 / std::max(1, state.car.gearCount));
                s.stripRevs = std::max(4, intFloor(s.stripRevs / 2.0));
                s.boardShown = false;
                s.lightsRunning = false;
                s.runRunning = true;
                s.reaction = s.lightTicks * 0.01;
                s.playerRatio = intFloor(s.playerRatio) * (0.05 * s.stripRevs);
                s.playerGrip = intFloor(s.playerGrip) - s.stripRevs * 0.3;
            }
            break;
        case StripKey::Up:
            s.stripRevs += s.revStep;
            s.idleTicks = 0;
            break;
        case StripKey::Ctrl: {
            const int charges = wholeNumber(state.nitrousCharges);
            if (charges > 0 && state.machining.ilokaasu.done && !s.nitrousShown &&
                s.lightTicks >= 65) {
                s.nitrousShown = true;
                s.strain = intFloor(s.strain + 100.0);
                state.adjustments.nitrousChecked = false;
                state.nitrousCharges = std::to_string(charges - 1);
            }
            break;
        }
    }
}

void runTick(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    StripRace& s = state.strip;
    if (!s.runRunning)
        return;
    const std::int64_t breakdown =
        static_cast<std::int64_t>(intFloor(1150000 * random.next())) - std::int64_t{s.strain} * 3;
    const int part = random.uniform(1, 8);
    const int opponentFault = intFloor(4000 * random.next()) - s.sabotage;

    if (breakdown < 1)
        playerBreakdown(state, sound, part);
    const int shiftDraw = revsAndGears(state, random, sound);
    if (s.opponent.top > kAbortShownTop)
        s.abortShown = true;
    const std::int64_t lastDraw = shiftDraw != 0 ? shiftDraw : breakdown;
    if (lastDraw == 1)
        s.playerGrip = intFloor(s.playerGrip) - 1;
    if (opponentFault < 1 && !s.oilSpill.visible)
        opponentBreakdown(state, random);
    wornTyres(state, random, sound);
    burnFuel(state, sound);
    if (part == 1)
        s.opponentStarted = true;
    moveCars(state);
    burnNitrous(state);
    if (s.hare.visible && !s.hareRunOver && s.player.top + s.player.height > s.hare.top) {
        s.hareRunOver = true;
        play(state, sound, kBang);
    }
    s.player.top += intFloor(s.playerSpeed);
    if (s.opponentStarted)
        s.opponent.top += intFloor(s.opponentSpeed);
    if (!s.timesUnknown)
        s.elapsedTicks += 1;
    if (s.player.top > kFinishTop)
        finish(state, random, sound, dialogs);
}

void abortRace(GameState& state) {
    StripRace& s = state.strip;
    if (!s.abortShown)
        return;
    stopTimers(s);
    s.timesUnknown = true;
    s.prize = 0;
    s.abortShown = false;
    s.resultShown = true;
}

void throwFuzzyDice(GameState& state, Dialogs& dialogs) {
    dialogs.message(kFuzzyDiceMessage);
    state.accessories.fuzzyDice = false;
}

}  // namespace vimmari
