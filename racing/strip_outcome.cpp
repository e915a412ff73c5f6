/*
 * Settles the end of a quarter-mile strip race on the state: the opponent's false start, the
 * opponent finishing first, and the player crossing the line. Each ending sets the slip's end
 * kind, clears the pending sabotage, stops the timers, writes the time, top speed, caption and
 * counts, and marks the result shown. A league ending also uses up one of the division's races.
 * Small helpers play sounds only when effects are on, and topSpeedOf and divisionPrize turn speeds
 * and division names into the figures and prizes shown.
 */
#include "racing/strip_outcome.h"

#include <charconv>

#include "base/rounding.h"
#include "base/sound_effects.h"
#include "racing/strip_race.h"
#include "state/game_state.h"

namespace vimmari {
namespace strip {

void play(GameState& state, Sound& sound, int effect) {
    playEffect(sound, state.sound, SoundPlayer::Race, effect);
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

namespace {

// A won league race: the division's prize, a win and a point.
void winLeagueRace(GameState& state) {
    // The prize stays in the race state, where finish reads it to choose the winner caption.
    const int prize = divisionPrize(state.league.division);
    state.strip.prize = prize;
    state.racesWon += 1;
    state.league.divisionPoints += 1;
    state.money += prize;
}

std::string pressArticle(int draw, bool playerAhead, const std::string& n) {
    // Draws 1 to 3 give a text for a player not ahead, and draw 4 one for a player ahead; every
    // other pairing gives an empty text.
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

}  // namespace

void opponentFalseStart(GameState& state, Sound& sound, Dialogs& dialogs) {
    StripRace& s = state.strip;
    s.slip.end = RaceEnd::opponentFalseStart;
    s.opponent.top += 20;
    // The race stops before the message: the screen's timers keep ticking while it is open.
    stopTimers(s);
    dialogs.message(kOpponentFalseStartMessage);
    state.sabotagePending = false;
    s.opponentHp = 0;
    s.opponentSpeed = 0;
    s.player.top = 8001;
    s.playerSpeed = 0;
    // The slip shows no time and no top speed for this ending.
    s.quarterMileTime = 0;
    s.topSpeed = 0;
    // A cup heat only counts the win. A league race also pays the prize and the point, plays the
    // crowd and uses up a division race.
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

void lossEnding(GameState& state) {
    StripRace& s = state.strip;
    s.slip.end = RaceEnd::opponentFinished;
    state.sabotagePending = false;
    s.topSpeed = topSpeedOf(s.playerSpeed);
    // No reaction is added here: 100 ticks give 65.0.
    s.quarterMileTime = decimalFloor(s.elapsedTicks * 0.65);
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

void finish(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    StripRace& s = state.strip;
    s.slip.end = RaceEnd::finished;
    state.sabotagePending = false;
    // When neither is true the race is level: it counts neither a win nor a loss and shows the
    // level message.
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
    }
    // The run stops before any message: the screen's timers keep ticking while it is open.
    s.runRunning = false;
    if (!ahead && !behind) {
        dialogs.message(kLevelMessage);
        setCaption(s, kLevelCaption, CaptionColour::plain);
    }

    // Worn-out tyres are removed from the car, and the run records the problem that the driver's
    // brokeDown ignores.
    if (state.car.tyreLife < 1) {
        s.problems.emplace_back("Kumet räjähtivät");
        state.car.parts.tyres.clear();
    }
    if (!decimalLess(state.fuelLevel, kEmptyTank))
        s.problems.emplace_back("Bensa loppui");
    // Without a fuel contract, the tank is emptied at every finish.
    if (!state.fuelContractAvailable)
        state.fuelLevel = 0;
    s.abortShown = false;
    // Example: a speed of 250 gives 150, then the draw adds -2 to +1 and nitrous adds 15, for 163
    // to 166.
    s.topSpeed = topSpeedOf(s.playerSpeed) + random.uniform(-2, 1) + (s.nitrousShown ? 15 : 0);
    // Records are compared at tenths, so a value equal to the record at one decimal does not
    // replace it.
    if (decimalFloor(s.topSpeed * 10.0) > decimalFloor(s.recordSpeed * 10))
        s.recordSpeed = s.topSpeed;
    // Example: 100 ticks and a 0.20 s reaction give 65.2.
    s.quarterMileTime = s.elapsedTicks * 0.65 + s.reaction;
    if (decimalFloor(s.quarterMileTime * 10) < decimalFloor(s.recordTime * 10)) {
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
            // A positive prize picks the winner caption; otherwise the lost caption is shown.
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

    // The draw is made in every league race with the oil spill visible, level ones included, but
    // its article is kept only when the race was decided.
    if (!s.cupHeat && s.oilSpill.visible) {
        const int draw = random.uniform(1, 4);
        if (ahead || behind)
            s.pressArticle = pressArticle(draw, ahead, state.teamName);
    }
}

}  // namespace strip

int topSpeedOf(double speed) {
    double factor = 0.3;
    // Example: 250 falls in the 0.6 band and gives 150, while 450 takes the 0.3 default and gives
    // 135.
    if (speed < 101) {
        factor = 1;
    } else if (speed < 201) {
        factor = 0.8;
    } else if (speed < 301) {
        factor = 0.6;
    } else if (speed < 401) {
        factor = 0.4;
    }
    return decimalFloor(factor * speed);
}

int divisionPrize(std::string_view division) {
    if (division == "Funny")
        return 1300;
    if (division == "TopFuel")
        return 1500;
    int number = 0;
    // A text that does not start with a number leaves number at 0, which takes the 1000 branch.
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
            // Numbers below 2, such as 1, 0 or a negative one, give 1000; 6 and above give 100.
            return number < 2 ? 1000 : 100;
    }
}

}  // namespace vimmari
