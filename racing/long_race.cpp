// The long race's entry, its start lamps, its keys and the abort.

#include "racing/long_race.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/rounding.h"
#include "racing/long_race_numbers.h"
#include "racing/race_entry.h"
#include "racing/race_result.h"
#include "state/game_state.h"

namespace vimmari {

using long_race::decimalFloorTimes;
using long_race::floorTimes;

namespace {

constexpr double kStickerWidth = 280;
constexpr double kStickerHeight = 186;
constexpr int kFalseStartNewsChance = 5;

// A body's picture is half as wide as long, centred across its box. A sticker sits 0.27 of the
// picture's width in and 0.6 of its length down, as on the strip, at the strip's size scaled to
// the narrower picture.
Box stickerOnBody() {
    constexpr double kPictureWidth = kLongBodyLength / 2.0;
    constexpr double kScale = kPictureWidth / kBodyWidth;
    return Box{(kLongBodyWidth - kPictureWidth) / 2 + 0.27 * kPictureWidth, 0.6 * kLongBodyLength,
               kStickerWidth * kScale, kStickerHeight * kScale, true};
}

int nitrousPushFor(int mixture) {
    static constexpr std::array<int, 4> kPush = {10, 25, 40, 60};
    return kPush[static_cast<std::size_t>(std::clamp(mixture, 0, 3))];
}

// The long race weighs the boost more lightly than the strip, and knows no boost above 1.5 bar.
int boostStrain(double bar) {
    struct Step {
        double bar;
        int strain;
    };
    static constexpr std::array<Step, 5> kSteps = {
        {{0.8, 15}, {1, 50}, {1.2, 100}, {1.3, 200}, {1.5, 400}}};
    for (const Step& s : kSteps) {
        if (std::abs(bar - s.bar) < 1e-9)
            return s.strain;
    }
    return 0;
}

void stopTimers(LongRace& r) {
    r.lightsRunning = false;
    r.runRunning = false;
}

void showResult(LongRace& r, std::string_view caption, CaptionColour colour) {
    r.caption = caption;
    r.captionColour = colour;
    r.resultShown = true;
}

std::string falseStartArticle(const std::string& teamName) {
    return "Aivan käsittämätöntä sanoo pitkänmatkan kisan katsojat. Katsojat odottivat että " +
           teamName +
           " olisi menestynyt kilpailussa, tai että varaslähtöä ei mitenkään voisi tulla. "
           "Lähdöthän eivät muutenkaan ole tärkeitä pitkissä matkoissa.";
}

// The screen as each race starts: lamps dark, the board back at its place without an ad, both
// cars on the line, the distance whole, the figures and the problems cleared.
void setUpScreen(GameState& state) {
    LongRace& r = state.longRace;
    r.lampsShown = true;
    r.lamps = {Lamp::musta, Lamp::musta, Lamp::musta};
    r.boardTop = kBoardStartTop;
    r.boardAd = 0;
    r.matka = kLongRaceDistance;
    r.player = {kLongPlayerStartLeft, kLongStartTop};
    r.opponent = {kLongOpponentStartLeft, kLongStartTop};
    r.frame = 1;
    r.abortShown = false;
    r.resultShown = false;
    r.problems.clear();
    r.huippunopeus = 0;
    r.loppuaika = 0;
    r.timesUnknown = false;
    // A false start shows no reaction and no prize of an earlier race.
    r.reaction = 0;
    r.prize = 0;
    r.caption = kUndecidedCaption;
    r.captionColour = CaptionColour::plain;
    r.pressArticle.clear();
    r.nitrousLeft = kLongNitrousBarFull;
    r.nitrousShown = false;
    r.nitrousPush = nitrousPushFor(state.adjustments.nitrousMixture);
}

}  // namespace

int longRaceLightInterval(int animationSetting) {
    return 600 + animationInterval(animationSetting) * 10;
}

int longRaceStrain(const GameState& state) {
    const Machining& m = state.machining;
    int strain = state.car.horsePower * 3;
    if (m.rajoitin.done)
        strain += 150;
    if (m.lukko.done)
        strain += 30;
    if (m.laskettu.done)
        strain += 60;
    if (m.avarrettu.done)
        strain += 50;
    strain += boostStrain(state.adjustments.boost);
    if (m.männät.done && strain > 100)
        strain -= 100;
    if (!state.car.parts.intercooler.empty() && strain > 20)
        strain -= 30;
    if (state.difficulty == 1)
        strain += 200;
    if (state.difficulty == 0)
        strain = floorTimes(strain, 1, 2);
    return strain;
}

LongRaceEntry enterLongRace(GameState& state, Random& random, Dialogs& dialogs, bool screenShown,
                            const ShowScreen& show) {
    LongRace& r = state.longRace;
    if (!state.car.owned()) {
        dialogs.message(kNoCarMessage);
        return LongRaceEntry::refused;
    }
    if (r.racing())
        return LongRaceEntry::showAgain;
    if (screenShown)
        return LongRaceEntry::alreadyShown;
    if (state.fuelLevel >= kEmptyTank) {
        dialogs.message(kNoFuelMessage);
        return LongRaceEntry::refused;
    }
    if (auto message = checkCarReady(state, true)) {
        dialogs.message(*message);
        return LongRaceEntry::refused;
    }

    // A betting coupon drawn but not handed in is drawn afresh after this race.
    state.coupon.drawn = false;
    state.calendar.advanceWeeks(2);
    // The strip's result figures are cleared too, as every race entry does.
    state.strip.elapsedTicks = 0;
    state.strip.quarterMileTime = 0;
    state.strip.topSpeed = 0;
    state.strip.prize = 0;
    r.lightTicks = 0;

    if (show)
        show(ScreenId::longRace);
    setUpScreen(state);

    r.opponentSticker.visible = false;
    if (random.uniform(1, 2) == 2) {
        r.opponentLogo = random.uniform(1, 15);
        r.opponentSticker = stickerOnBody();
    }

    r.strain = longRaceStrain(state);
    r.steerRate = 40 - floorTimes(state.car.carWeight, 1, 100);
    // No drift is left over from an earlier race.
    r.steer = 0;
    r.hp = state.car.horsePower;
    r.playerPull = state.car.gearRatio;
    const NextRival& rival = state.series.nextSeriesRival;
    r.opponentBody = rival.car;
    r.hp2 = rival.horsePower;
    r.opponentPull = rival.gearRatio;
    r.vauhti1 = 0;
    r.vauhti2 = 0;

    r.runRunning = false;
    r.lightsRunning = true;
    r.lightInterval = longRaceLightInterval(state.adjustments.animationSetting);

    state.money += wholeNumber(state.sponsorContribution);
    r.playerSticker = stickerOnBody();
    r.playerSticker.visible = state.sponsorSticker != 0;
    return LongRaceEntry::started;
}

void longRaceLightTick(GameState& state) {
    LongRace& r = state.longRace;
    if (!r.lightsRunning)
        return;
    r.lightTicks += 1;
    if (r.resultShown) {
        stopTimers(r);
        return;
    }
    // The ticks since green are the reaction.
    if (r.lamps[0] == Lamp::vihree && !r.timesUnknown)
        r.loppuaika += 1;
    if (r.lightTicks <= 3) {
        r.lamps[static_cast<std::size_t>(r.lightTicks - 1)] = Lamp::punanen;
    } else if (r.lightTicks == kLongRaceGreenTick) {
        r.lamps = {Lamp::vihree, Lamp::vihree, Lamp::vihree};
        r.lightInterval = animationInterval(state.adjustments.animationSetting);
    }
    // After green the opponent does not wait for the player.
    if (r.lightTicks > kLongRaceGreenTick && !r.runRunning) {
        if (r.vauhti2 <= r.hp2 * 2)
            r.vauhti2 = r.vauhti2 + decimalFloorTimes(r.opponentPull, 1, 1);
        r.opponent.top += r.vauhti2;
    }
}

void longRaceKeyDown(GameState& state, LongRaceKey key, Random& random, Dialogs& dialogs) {
    LongRace& r = state.longRace;
    if (r.resultShown)
        return;
    switch (key) {
        case LongRaceKey::Left:
            if (-r.steerRate < r.steer) {
                r.steer -= r.steerRate;
                r.player.left -= 3;
            }
            break;
        case LongRaceKey::Right:
            if (r.steer < r.steerRate) {
                r.steer += r.steerRate;
                r.player.left += 3;
            }
            break;
        case LongRaceKey::Space:
            if (r.lightTicks < kLongRaceGreenTick) {
                stopTimers(r);
                state.series.seriesRacesLeft -= 1;
                if (random.uniform(1, kFalseStartNewsChance) == 1)
                    r.pressArticle = falseStartArticle(state.teamName);
                showResult(r, kLongFalseStartCaption, CaptionColour::red);
                return;
            }
            // One launch a race: a second press would count the run as reaction time.
            if (!r.runRunning) {
                r.runRunning = true;
                r.runInterval = animationInterval(state.adjustments.animationSetting) * 4;
                r.lampsShown = false;
                r.reaction = r.loppuaika / 10.0;
                r.lightsRunning = false;
            }
            break;
        case LongRaceKey::Ctrl: {
            const int charges = wholeNumber(state.nitrousCharges);
            if (charges > 0 && state.machining.ilokaasu.done && !r.nitrousShown) {
                r.nitrousShown = true;
                r.strain = intFloor(r.strain + 100.0);
                state.adjustments.nitrousChecked = false;
                state.nitrousCharges = std::to_string(charges - 1);
            }
            break;
        }
    }
    if (r.matka < 1 && r.opponent.top >= r.player.top) {
        // The race stops before the message: the screen's timers keep ticking under it.
        stopTimers(r);
        dialogs.message(kLongLostMessage);
        state.series.seriesRacesLeft -= 1;
        showResult(r, kLongLostCaption, CaptionColour::red);
    }
}

void abortLongRace(GameState& state) {
    LongRace& r = state.longRace;
    if (!r.abortShown || r.resultShown)
        return;
    r.caption = kLongAbortCaption;
    r.captionColour = CaptionColour::plain;
    r.matka = 0;
    r.abortShown = false;
    r.timesUnknown = true;
    nameAbortProblems(state, r.problems);
    r.resultShown = true;
    stopTimers(r);
}

BoardAd boardAd(int ad) {
    constexpr Rgb kDarkGrey{64, 64, 64};
    constexpr Rgb kYellow{255, 255, 0};
    constexpr Rgb kBlue{0, 0, 255};
    constexpr Rgb kRed{255, 0, 0};
    constexpr Rgb kWhite{255, 255, 255};
    constexpr Rgb kLightOrange{255, 192, 128};
    constexpr Rgb kGreen{0, 192, 0};
    constexpr Rgb kButtonText{0, 0, 0};
    static constexpr std::array<BoardAd, 10> kAds = {{
        {"+ Battery +", kYellow, kDarkGrey},
        {"Mobil 1", kBlue, kDarkGrey},
        {"ILTALEHTI", kRed, kDarkGrey},
        {"Play Station", kWhite, kDarkGrey},
        {"Outokumpu", kLightOrange, kDarkGrey},
        {"Neste", kGreen, kDarkGrey},
        {"Esso", kWhite, kRed},
        {"Shell", kRed, kYellow},
        {"Finnair", kWhite, kBlue},
        {"N.B.K", kRed, kGreen},
    }};
    if (ad < 1 || ad > 10)
        return {"", kButtonText, kButtonText};
    return kAds[static_cast<std::size_t>(ad - 1)];
}

}  // namespace vimmari
