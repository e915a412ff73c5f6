/*
 * Keeps the betting coupon in GameState and moves it through its stages. A draw fills ten places
 * with cars and odds from a 36-car table. Each change to the picks or the stake refreshes the
 * stored win, hand-in takes the stake, and settlement races each picked pair and pays only when
 * every pick holds. Three flags set the order: drawn blocks a redraw until hand-in clears it,
 * handedIn and settling keep the picks fixed, and settleCoupon clears the picks and the win
 * whatever happened.
 */
#include "economy/betting.h"

#include "base/rounding.h"
#include "base/sound_effects.h"
#include "cars/catalogue.h"

namespace vimmari {

namespace {

// The lowest odds a car can carry: raw values below it are raised to it.
constexpr int kLowestOdds = 100;

// The bands are in hundredths, so the first car's odds fall between 1.95 and 5.94. A band starting
// below kLowestOdds, such as 20 to 239, is lifted, so that car shows at least 1.00.
constexpr std::array<BettingCar, 36> kCars = {{
    {"Picture1", 195, 594},  {"Picture2", 190, 584},  {"Picture3", 185, 574},
    {"Picture4", 180, 564},  {"Picture5", 175, 554},  {"Picture6", 170, 544},
    {"Picture7", 165, 534},  {"Picture8", 160, 524},  {"Picture9", 155, 514},
    {"Picture10", 150, 504}, {"Picture11", 145, 494}, {"Picture12", 140, 484},
    {"Picture13", 135, 474}, {"Picture14", 130, 464}, {"Picture15", 125, 454},
    {"Picture16", 120, 444}, {"Picture17", 115, 434}, {"Picture18", 110, 424},
    {"Picture19", 105, 414}, {"Picture20", 100, 399}, {"Picture21", 95, 389},
    {"Picture22", 90, 379},  {"Picture23", 85, 369},  {"Picture24", 80, 359},
    {"Picture25", 75, 349},  {"Picture26", 70, 339},  {"Picture27", 65, 329},
    {"Picture28", 60, 319},  {"Picture47", 55, 309},  {"Picture93", 50, 299},
    {"Picture83", 45, 289},  {"Picture76", 40, 279},  {"Picture80", 35, 269},
    {"Picture82", 30, 259},  {"Picture87", 25, 249},  {"Picture63", 20, 239},
}};

// Keeps coupon.voitto in step after every edit, so the screen can show it directly.
void recompute(BettingCoupon& coupon) {
    coupon.voitto = couponWin(coupon);
}

// Picks may change only before hand-in and outside a settlement.
bool pairFree(const BettingCoupon& coupon) {
    return !coupon.handedIn && !coupon.settling;
}

// One pair raced: gives the winning car, 1 or 2. The lower score wins; a tie is raced again.
int racePair(const BettingCoupon& coupon, int pair, Random& random) {
    const double odds1 = coupon.oddsHundredths[static_cast<std::size_t>(2 * pair)] / 100.0;
    const double odds2 = coupon.oddsHundredths[static_cast<std::size_t>(2 * pair + 1)] / 100.0;
    // The first pair's second car counts its odds once, not twice.
    const double weight2 = pair == 0 ? 1 : 2;
    // Each score is a random fraction of the car's weighted odds plus the other car's die roll, so
    // the range grows with the car's own odds. Equal scores loop until they differ.
    while (true) {
        const int a = random.uniform(0, 6);
        const int b = random.uniform(0, 6);
        const int score1 = intFloor(random.next() * (2 * odds1 + b));
        const int score2 = intFloor(random.next() * (weight2 * odds2 + a));
        if (score1 != score2) {
            return score1 < score2 ? 1 : 2;
        }
    }
}

}  // namespace

const std::array<BettingCar, 36>& bettingCars() {
    return kCars;
}

// An unknown division gives 0, which stops raiseStake from raising. The trophy tests override the
// division, and the TopFuel test comes last. With both trophies the cap is 3000, and a division-5
// player with only the championship gets 2000 instead of 500.
int stakeCap(const GameState& state) {
    const std::string& division = state.league.division;
    int cap = 0;
    if (division == "5") {
        cap = 500;
    } else if (division == "4") {
        cap = 700;
    } else if (division == "3") {
        cap = 900;
    } else if (division == "2") {
        cap = 1100;
    } else if (division == "1") {
        cap = 1500;
    } else if (division == "Funny" || division == "TopFuel") {
        cap = 2000;
    }
    if (state.trophies[Trophy::smpokaali].won) {
        cap = 2000;
    }
    if (state.trophies[Trophy::topfuelpokaali].won) {
        cap = 3000;
    }
    return cap;
}

void drawCoupon(BettingCoupon& coupon, Random& random) {
    // Every place draws independently, so nothing keeps one car from filling several places or
    // both places of a pair. The draw from 1 to 36, less one, indexes the table, and the raw odds
    // come from that car's band.
    for (std::size_t place = 0; place < coupon.cars.size(); ++place) {
        const BettingCar& car = kCars[static_cast<std::size_t>(random.uniform(1, 36) - 1)];
        const int raw = random.uniform(car.lowest, car.highest);
        coupon.cars[place] = carByPicture(car.picture);
        coupon.oddsHundredths[place] = raw < kLowestOdds ? kLowestOdds : raw;
    }
}

void openCoupon(GameState& state, Random& random, Sound& sound) {
    // The sound plays even when a coupon is already drawn. Because drawn stays true until hand-in,
    // closing the screen keeps the same cars and odds for the next visit.
    playEffect(sound, state.sound, MenuEffect::Button);
    BettingCoupon& coupon = state.coupon;
    if (coupon.drawn) {
        return;
    }
    coupon.drawn = true;
    // A fresh draw undoes what a settlement left behind: the full width, light-blue labels and
    // every car visible.
    coupon.narrow = false;
    coupon.pickColours.fill(PickColour::lightBlue);
    coupon.carShown.fill(true);
    drawCoupon(coupon, random);
}

void pickCar(BettingCoupon& coupon, int place) {
    if (!pairFree(coupon) || place < 0 || place >= kCouponCars) {
        return;
    }
    // Place 7 sets pair 3's pick to 2. Picking the other car of a pair replaces the earlier pick.
    coupon.picks[static_cast<std::size_t>(place / 2)] = place % 2 + 1;
    recompute(coupon);
}

void clearPick(BettingCoupon& coupon, int pair) {
    if (!pairFree(coupon) || pair < 0 || pair >= kCouponPairs) {
        return;
    }
    coupon.picks[static_cast<std::size_t>(pair)] = 0;
    recompute(coupon);
}

void lowerStake(GameState& state) {
    BettingCoupon& coupon = state.coupon;
    // The stake stops at kMinStake: from 150 one click gives 100, and further clicks leave it
    // there.
    if (coupon.stake > kMinStake) {
        coupon.stake -= kStakeStep;
    }
    recompute(coupon);
}

void raiseStake(GameState& state) {
    BettingCoupon& coupon = state.coupon;
    if (coupon.stake < stakeCap(state)) {
        coupon.stake += kStakeStep;
    }
    recompute(coupon);
}

CouponSum couponSum(const BettingCoupon& coupon) {
    CouponSum sum;
    for (std::size_t i = 0; i < coupon.picks.size(); ++i) {
        const int pick = coupon.picks[i];
        if (pick == 1 || pick == 2) {
            // Worked example with picks at 2.35, 1.80 and 3.45: the sum goes 235, then 200 + 180 =
            // 380, then 300 + 345 = 645. S is 6.45, not 7.60.
            const int whole = sum.sumHundredths / 100 * 100;
            sum.sumHundredths =
                whole + coupon.oddsHundredths[2 * i + static_cast<std::size_t>(pick - 1)];
            sum.picks += 1;
        }
    }
    return sum;
}

int couponWin(const BettingCoupon& coupon) {
    // The product is taken in long long before dividing. With S at 645 and a stake of 200 it is
    // 129000 hundredths, a win of 1290.
    const long long hundredths =
        static_cast<long long>(couponSum(coupon).sumHundredths) * coupon.stake;
    return static_cast<int>(hundredths / 100);
}

bool handInCoupon(GameState& state, Sound& sound, Dialogs& dialogs) {
    // The money test comes before the pick count, so a too-dear coupon with two picks reports only
    // the money.
    playEffect(sound, state.sound, MenuEffect::Money);
    BettingCoupon& coupon = state.coupon;
    if (!pairFree(coupon)) {
        return false;
    }
    if (state.money < coupon.stake) {
        dialogs.message(kStakeTooDearMessage);
        return false;
    }
    if (couponSum(coupon).picks < 3) {
        dialogs.message(kTooFewPicksMessage);
        return false;
    }
    // Clearing drawn makes the next openCoupon draw afresh once this coupon is settled. The picks
    // stay for settleCoupon.
    coupon.voitto = couponWin(coupon);
    coupon.handedIn = true;
    coupon.drawn = false;
    state.money -= coupon.stake;
    return true;
}

void couponInfo(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    dialogs.message(kCouponInfoMessage);
}

void settleCoupon(GameState& state, Random& random, Dialogs& dialogs, const ShowScreen& show) {
    BettingCoupon& coupon = state.coupon;
    // A coupon that was not handed in, or whose win is 0, is not raced, but the clearing below
    // runs anyway.
    if (coupon.voitto != 0 && coupon.handedIn) {
        coupon.narrow = true;
        coupon.settling = true;
        bool allRight = true;
        // The loop does not stop at a wrong pick, so every picked pair is raced and shown.
        for (int pair = 0; pair < kCouponPairs; ++pair) {
            const int pick = coupon.picks[static_cast<std::size_t>(pair)];
            if (pick == 0) {
                continue;
            }
            const int winner = racePair(coupon, pair, random);
            // With winner 1 the loser is 2, so the hidden place is 2 × pair + 1. A pick is right
            // when it names the winner.
            const int loser = 3 - winner;
            coupon.carShown[static_cast<std::size_t>(2 * pair + loser - 1)] = false;
            const bool right = pick != loser;
            coupon.pickColours[static_cast<std::size_t>(pair)] =
                right ? PickColour::green : PickColour::red;
            allRight = allRight && right;
            if (show) {
                show(ScreenId::betting);
            }
        }
        if (allRight) {
            dialogs.message(std::string(kCouponWonMessage) + std::to_string(coupon.voitto));
            state.money += coupon.voitto;
        } else {
            dialogs.message(kCouponLostMessage);
        }
    }
    // The narrow width, the colours and the hidden cars stay as settlement left them until
    // openCoupon resets them.
    coupon.settling = false;
    coupon.handedIn = false;
    coupon.picks.fill(0);
    coupon.voitto = 0;
}

void discardCoupon(BettingCoupon& coupon) {
    // Only the stake survives the reset to defaults.
    const int stake = coupon.stake;
    coupon = BettingCoupon{};
    coupon.stake = stake;
}

}  // namespace vimmari
