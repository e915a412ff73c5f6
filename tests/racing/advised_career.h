#pragma once

// A new player who follows the game's advice, played through the rules: a new career, the car
// the shop's shares say wins most (keeping 1000 mk for fuel and parts), then before every race
// a full tank and the advisor's first suggestion, asked again after each change while something
// helps (three times at most), and every race driven by the test drive's driver, who aborts a
// race once it is lost.

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_folder.h"
#include "base/random.h"
#include "career/new_career.h"
#include "cars/car_shop.h"
#include "cars/catalogue.h"
#include "cars/shop_visibility.h"
#include "competitions/race_close.h"
#include "economy/fuel.h"
#include "racing/advisor.h"
#include "racing/strip_driver.h"
#include "racing/test_drive.h"
#include "state/game_state.h"

namespace vimmari::testing {

struct AdvisedCareer {
    std::string car;
    int firstWin = 0;        // the race (entries counted from 1) first won on the strip; 0 = none
    int seasonRaces = 0;     // the entries of the first season
    int seasonWins = 0;      // races won in it, the opponent's jump starts included
    int seasonJumpWins = 0;  // of which the opponent jumped the start
    std::vector<std::string> log;
};

// How many times before a race the player asks "Mikä auttaisi?" and takes its first suggestion.
inline constexpr int kAdviceRounds = 3;

inline GameState newAdvisedCareer(int difficulty, std::uint64_t seed, const GameFolder& folder) {
    GameState state;
    state.sound.music = false;
    SeededRandom random(seed);
    SilentSound sound;
    SilentDialogs dialogs;
    LoadingSequence seq;
    NewCareerChoices choices;
    choices.name = "Uusi";
    choices.difficulty = difficulty;
    choices.startYear = 1980;
    startNewCareer(seq, sound, state.sound);
    while (
        !loadingTick(seq, state, choices, state.sound, random, sound, folder, dialogs).finished) {
    }
    return state;
}

// Plays until the first season ends (or `mostRaces` entries). `stopAtFirstWin` ends it at the
// first race won on the strip.
inline AdvisedCareer playAdvised(int difficulty, std::uint64_t seed, const GameFolder& folder,
                                 int mostRaces = 40, bool stopAtFirstWin = false) {
    AdvisedCareer out;
    GameState state = newAdvisedCareer(difficulty, seed, folder);
    SeededRandom random(seed * 7919 + 1);
    SeededRandom reactions(seed * 104729 + 3);
    SilentSound sound;
    SilentDialogs dialogs;

    // The car: the best share won of the shop, as its badges show it; of cars that win alike
    // (none gathers speed with its standard parts on "Normaali") the one whose launch pull, in the
    // badge's tip, is nearest to gathering speed; then the cheaper.
    updateShopVisibility(state);
    TestDriveOptions shopOptions;
    shopOptions.runs = 500;
    const CarModel* bought = nullptr;
    ShopShares::Share best;
    const auto better = [&best, &bought](const ShopShares::Share& share, const CarModel& car) {
        if (bought == nullptr)
            return true;
        // Five hundred runs tell shares apart by three points or more.
        const double points = (share.won - best.won) * 100;
        if (points > 3 || points < -3)
            return points > 0;
        if (share.pull != best.pull)
            return share.pull > best.pull;
        return car.price < bought->price;
    };
    for (const CarModel& car : catalogue()) {
        if (!shownInShop(state, car) || car.price > state.money - 1000)
            continue;
        const ShopShares::Share share = shopCarShare(state, car, shopOptions);
        if (better(share, car)) {
            best = share;
            bought = &car;
        }
    }
    if (bought == nullptr)
        return out;
    ShopLabels labels;
    hoverCar(labels, *bought);
    buyCar(state, labels, *bought, dialogs);
    closeCarShop(state, sound);
    out.car = std::string(bought->displayName);

    for (int race = 1; race <= mostRaces; ++race) {
        if (state.fuelLevel > 0)
            fillTank(state, sound, dialogs);
        std::string line = std::to_string(race) + ": " + std::to_string(state.money) + " mk, " +
                           std::to_string(state.league.nextDivisionRival.horsePower) + " hv " +
                           "vastaan";
        // The player asks again after each change, as long as something still helps.
        for (int round = 0; round < kAdviceRounds; ++round) {
            TestDriveOptions options;
            options.runs = kAdviceRuns;
            options.seed = 1000 + static_cast<std::uint64_t>(race * kAdviceRounds + round);
            const AdviceResult advice = advise(state, options);
            if (round == 0)
                line += ", voittoja " +
                        std::to_string(static_cast<int>(advice.now.shareWon() * 100)) + " %";
            if (advice.best.empty())
                break;
            const Advice& first = advice.best.front();
            applyChange(state, first.change, random, sound, dialogs);
            line += "; " + first.change.describe() + " (" + std::to_string(first.change.price) +
                    " mk) -> " + std::to_string(static_cast<int>(first.drive.shareWon() * 100)) +
                    " %";
        }
        const std::int32_t wonBefore = state.racesWon;
        DriveSettings settings;
        settings.stopWhenDecided = false;
        settings.abortWhenLost = true;
        const StripRunOutcome run =
            driveQuarterMile(state, DrivenRaceSeams{random, reactions, sound, dialogs}, settings);
        if (run.result == RunResult::refused) {
            out.log.push_back(line + "; " + run.refusal);
            break;
        }
        const std::size_t logBefore = state.successLog.size();
        closeRaceResult(state, random, sound, dialogs, folder, {});
        ++out.seasonRaces;
        const bool won = state.racesWon > wonBefore;
        out.log.push_back(line + (won ? (run.falseStart ? "; voitto (varaslähtö)" : "; VOITTO")
                                      : (run.aborted ? "; hävitty, keskeytetty" : "; hävitty")));
        if (won) {
            ++out.seasonWins;
            out.seasonJumpWins += run.falseStart ? 1 : 0;
            if (!run.falseStart && out.firstWin == 0)
                out.firstWin = race;
        }
        if (out.firstWin != 0 && stopAtFirstWin)
            break;
        // The season's end writes the new division into the success log.
        if (state.successLog.size() > logBefore)
            break;
    }
    return out;
}

}  // namespace vimmari::testing
