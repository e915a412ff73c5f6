/*
 * Works out what holds a car back by running the test drive again with one race figure lifted at a
 * time. diagnose stops early for a car that cannot race or already wins often enough. Otherwise it
 * runs a full test drive for each what-if with the same options: the digital gauge (only under
 * constant revs), then gearing, grip, power and no breakdowns. It keeps the first trial that no
 * later one clearly beats. A car that gathers no speed is put down to gearing unless the gauge
 * won, and a short search finds the ratio it would need. headline and whatLifts then turn the
 * chosen figure into the Finnish text.
 */
#include "racing/diagnosis.h"

#include <array>
#include <cmath>

#include "racing/advisor.h"
#include "state/game_state.h"
#include "tuning/performance.h"

namespace vimmari {

namespace {

// A car that gathers speed is this much faster 40 ticks after the launch than 20 ticks after;
// one that does not stays where its launch left it.
constexpr double kGatheringGain = 5;
// The share of wins at or above which no figure is named: 0.8 is four races in five.
constexpr double kWinning = 0.8;
// neededRatio tries lifts of 1 to 8 whole steps and gives up with 0 beyond that.
constexpr int kMostRatioSteps = 8;
// The most runs in each step of the ratio search, so the search costs at most 8 drives of 60 runs
// instead of 8 full drives.
constexpr int kSearchRuns = 60;
// The what-ifs: a whole step of gearing, a wider tyre class with softer pressures, a fifth more
// power.
constexpr double kGripLift = 4;
constexpr double kPowerLift = 1.2;

// Rounds to the nearest whole percent: 0.456 gives "46 %". comparison compares these rounded
// strings, so two shares that round alike count as equal.
std::string percent(double share) {
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

// Formats with a Finnish decimal comma by rounding to a whole number of the last decimal's units.
// The zeros put in front keep one digit before the comma: 3.5 with 2 decimals gives 350 and
// "3,50", and -0.04 with 1 decimal rounds to 0 and gives "0,0" with no minus.
std::string decimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const long long whole = std::llround(value * scale);
    std::string text = std::to_string(std::llabs(whole));
    while (static_cast<int>(text.size()) <= decimals)
        text.insert(0, "0");
    // With 0 decimals no comma is put in.
    if (decimals > 0)
        text.insert(text.size() - static_cast<std::size_t>(decimals), ",");
    return (whole < 0 ? "-" : "") + text;
}

// One what-if: the figure that was lifted and the test drive with that lift.
struct Trial {
    HoldingFigure figure;
    TestDriveResult drive;
};

// Copies the options, so the caller's stay unchanged and each lifted drive keeps the same runs and
// seed as `now`. Any difference in the result then comes from the lift alone.
TestDriveResult liftedDrive(const GameState& start, const TestDriveOptions& options,
                            const FigureLift& lift) {
    TestDriveOptions lifted = options;
    lifted.lift = lift;
    return testDrive(start, lifted);
}

// The smallest whole gear ratio at which the car gathers speed, searched a step at a time.
int neededRatio(const GameState& start, const TestDriveOptions& options, double ratio) {
    // Capped runs make the search cheaper. The result is the whole part of the current ratio plus
    // the first step that gathers speed: a ratio of 3.7 that first gathers at step 2 gives 5.
    TestDriveOptions few = options;
    few.runs = std::min(options.runs, kSearchRuns);
    for (int step = 1; step <= kMostRatioSteps; ++step) {
        FigureLift lift;
        lift.ratio = step;
        if (gathersSpeed(liftedDrive(start, few, lift)))
            return static_cast<int>(std::floor(ratio)) + step;
    }
    return 0;
}

// Reports the win share when the rounded shares differ. Otherwise it reports how much the median
// time would shorten, to one decimal.
std::string comparison(const TestDriveResult& lifted, const TestDriveResult& now) {
    if (percent(lifted.shareWon()) != percent(now.shareWon())) {
        return "voittoja olisi " + percent(lifted.shareWon()) + " (nyt " + percent(now.shareWon()) +
               ").";
    }
    return "aika lyhenisi " + decimal(now.medianTime - lifted.medianTime, 1) + " s.";
}

// Gearing on a car that gathers no speed states the ratio and neededRatio in place of a
// comparison. diagnose never passes none or notReady, since its trials hold only the five lifted
// figures, so the empty text is not reached from there.
std::string headline(const Trial& best, const TestDriveResult& now, const Diagnosis& d,
                     double ratio) {
    const std::string versus = comparison(best.drive, now);
    switch (best.figure) {
        case HoldingFigure::gearing:
            if (!d.gathersSpeed) {
                std::string text =
                    "Auto ei kerää vauhtia: lähdön välitys on liian pieni. Välityssuhde on " +
                    decimal(ratio, 2) + ";";
                if (d.neededRatio > 0) {
                    text += " vauhtia auto keräisi välityssuhteella " +
                            std::to_string(d.neededRatio) + ".";
                } else {
                    text += " vauhtia se ei keräisi vielä muutamaa pykälää suuremmallakaan.";
                }
                return text;
            }
            return "Heikoin kohta on välitys: yhden pykälän suuremmalla välityssuhteella " + versus;
        case HoldingFigure::grip:
            return "Heikoin kohta on pito: renkaat sutivat lähdössä. Neljä pistettä suuremmalla "
                   "pidolla " +
                   versus;
        case HoldingFigure::horsePower:
            return "Heikoin kohta on teho: viidenneksen suuremmalla teholla " + versus;
        case HoldingFigure::strain:
            return "Heikoin kohta on rasitus: " + percent(now.breakdownShare()) +
                   " ajoista päättyy konerikkoon. Ilman konerikkoja " + versus;
        case HoldingFigure::launchRevs:
            return "Heikoin kohta on lähtö: vakiokierroksilla lähtöön jää vähän kierroksia. "
                   "Digitaalimittarilla ja kaasu pohjassa " +
                   versus;
        case HoldingFigure::none:
        case HoldingFigure::notReady:
            break;
    }
    return {};
}

}  // namespace

// The gain must be strictly more than kGatheringGain: 20 at tick 20 and 25 at tick 40 does not
// count as gathering speed.
bool gathersSpeed(const TestDriveResult& drive) {
    return drive.meanSpeedAt40 > drive.meanSpeedAt20 + kGatheringGain;
}

// none and notReady give an empty view. diagnose returns before calling this on both of those
// paths.
std::string_view whatLifts(HoldingFigure figure) {
    switch (figure) {
        case HoldingFigure::gearing:
            return "Välitystä nostavat vaihdelaatikko, jossa on enemmän vaihteita, "
                   "lyhytvälitteinen "
                   "tai superlyhyt perä, pienemmät vanteet, virranjakaja ennakolle (-1 … -3), "
                   "vauhtipyörän, kartaanin ja korin kevennys, keula perää alempana sekä "
                   "vaihdelaatikon säätö (välitys Lyhyt tai Tosi lyhyt).";
        case HoldingFigure::grip:
            return "Pitoa lisäävät leveämmät tai pehmeämmät renkaat, matalampi rengaspaine "
                   "(1,0 … 1,6 bar), lukkoperä, tuplalevykytkin ja keula perää alempana "
                   "(säädettävä alusta).";
        case HoldingFigure::horsePower:
            return "Tehoa lisäävät isompi moottori, kansi, nokka-akseli, kaasutin tai ruisku, "
                   "turbo ja cooleri, pakosarja ja putkisto sekä moottorin työstöt.";
        case HoldingFigure::strain:
            return "Rasitusta vähentävät takomännät, cooleri, ilokaasujärjestelmän tarkastus, "
                   "pienempi ahtopaine ja kierrosrajoitin paikallaan.";
        case HoldingFigure::launchRevs:
            return "Valitse säädöistä digitaalimittari: kuljettaja pitää kierrokset punaisen rajan "
                   "alla, ja lähtöön jää enemmän kierroksia.";
        case HoldingFigure::none:
        case HoldingFigure::notReady:
            break;
    }
    return {};
}

Diagnosis diagnose(const GameState& start, const TestDriveResult& now,
                   const TestDriveOptions& options) {
    Diagnosis d;
    // A non-empty refusal means the car cannot enter a race, so no trials are run.
    if (!now.refusal.empty()) {
        d.figure = HoldingFigure::notReady;
        d.gathersSpeed = false;
        d.text = "Auto ei pääse kisaan: " + now.refusal;
        return d;
    }
    d.gathersSpeed = gathersSpeed(now);
    // The figure stays none here.
    if (now.shareWon() >= kWinning) {
        d.text = "Auto voittaa " + percent(now.shareWon()) + " ajoista: mikään luku ei pidä sitä.";
        return d;
    }
    // The performance is recalculated on a copy, so the gear ratio can be read without changing
    // `start`.
    GameState figures = start;
    recalculatePerformance(figures);
    const double ratio = figures.car.gearRatio;

    std::vector<Trial> trials;
    // The constant revs come first: of two what-ifs that help alike, the free one is named.
    if (gaugeMode(start.adjustments) == GaugeMode::constantRevs) {
        GameState digital = start;
        selectGaugeMode(digital.adjustments, GaugeMode::digital);
        trials.push_back({HoldingFigure::launchRevs, testDrive(digital, options)});
    }
    FigureLift gearing;
    gearing.ratio = 1;
    trials.push_back({HoldingFigure::gearing, liftedDrive(start, options, gearing)});
    FigureLift grip;
    grip.grip = kGripLift;
    trials.push_back({HoldingFigure::grip, liftedDrive(start, options, grip)});
    FigureLift power;
    power.hpFactor = kPowerLift;
    trials.push_back({HoldingFigure::horsePower, liftedDrive(start, options, power)});
    FigureLift sound;
    sound.noBreakdowns = true;
    trials.push_back({HoldingFigure::strain, liftedDrive(start, options, sound)});

    // Of two what-ifs that help alike, the one named first stays: only a clearly better one
    // takes its place.
    const Trial* best = &trials.front();
    for (const Trial& trial : trials) {
        if (clearlyBetter(trial.drive, best->drive))
            best = &trial;
    }
    if (!d.gathersSpeed && best->figure != HoldingFigure::launchRevs) {
        // A car that does not gather speed is held by its launch gearing first of all.
        for (const Trial& trial : trials) {
            if (trial.figure == HoldingFigure::gearing)
                best = &trial;
        }
        // Only this branch searches, so neededRatio stays 0 for a car that gathers speed.
        d.neededRatio = neededRatio(start, options, ratio);
    }
    d.figure = best->figure;
    // The text is the headline, a space, and the sentence naming what lifts the figure.
    d.text = headline(*best, now, d, ratio) + " " + std::string(whatLifts(d.figure));
    return d;
}

}  // namespace vimmari
