#pragma once

// The betting coupon: five pairs of cars that the game draws and races by itself. The player
// picks a winner in three to five pairs, stakes money and hands the coupon in; the next race
// result decides it, and only a coupon with every pick right pays.

#include <array>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/screen_id.h"
#include "base/sound.h"
#include "state/game_state.h"

namespace vimmari {

// One of the 36 cars a coupon is drawn from, with the band of its raw odds.
struct BettingCar {
    std::string_view picture;
    int lowest;
    int highest;
};
const std::array<BettingCar, 36>& bettingCars();

inline constexpr int kMinStake = 100;
inline constexpr int kStakeStep = 50;

// The highest stake: by division, then 2000 with the Finnish championship won, then 3000 with the
// TopFuel title won.
int stakeCap(const GameState& state);

// The hub's coupon button: draws a coupon unless one is drawn already.
void openCoupon(GameState& state, Random& random, Sound& sound);
// A fresh coupon: for each of the ten places in order a car and its odds.
void drawCoupon(BettingCoupon& coupon, Random& random);

// A car's picture is clicked (place 0..9): its pair's pick names it. A pick label (pair 0..4)
// is clicked: the pick is cleared.
void pickCar(BettingCoupon& coupon, int place);
void clearPick(BettingCoupon& coupon, int pair);

// "<" and ">".
void lowerStake(GameState& state);
void raiseStake(GameState& state);

// The odds sum S and the number of picks: the running sum is cut to its whole part before each
// addition, so only the last odds added keep their fraction. S is in hundredths.
struct CouponSum {
    int sumHundredths = 0;
    int picks = 0;
};
CouponSum couponSum(const BettingCoupon& coupon);
// What the coupon pays with every pick right: Int(S × stake). Recomputed on every change.
int couponWin(const BettingCoupon& coupon);

// "Kuponki valmis": the stake is paid and the coupon waits for the next race result. Gives
// whether it was handed in.
bool handInCoupon(GameState& state, Sound& sound, Dialogs& dialogs);
// "Info?".
void couponInfo(GameState& state, Sound& sound, Dialogs& dialogs);

// Run first thing when a race result is closed: a handed-in coupon's pairs are raced one by
// one, each shown through `show` as it is decided, and a coupon with every pick right pays.
// In every case the picks and the win are cleared and the hub's button is enabled again.
void settleCoupon(GameState& state, Random& random, Dialogs& dialogs, const ShowScreen& show = {});

// A loaded game starts without a coupon.
void discardCoupon(BettingCoupon& coupon);

inline constexpr std::string_view kStakeTooDearMessage =
    "Sinulla ei ole varaa noin suureen panokseen";
inline constexpr std::string_view kTooFewPicksMessage =
    "Täytyy olla vähintään 3 veikkausta kupongissa";
inline constexpr std::string_view kCouponInfoMessage =
    "Sinun täytyy valita vähintään 3 veikkauskohdetta, enintään 5. Kohde valitaan painamalla "
    "auton kuvaa jota veikataan. Kohteen voi perua painamalla numeroa jota on veikattu. Panos "
    "vaihtelee riippuen siitä missä divisioonassa olet. Alkudivisioonissa panos on 200, kun "
    "ylemmillä sarjoilla panos voi olla 3000.";
inline constexpr std::string_view kCouponLostMessage =
    "Veikkauksesi ei tärpännyt. Onnea ensikerralle.";
inline constexpr std::string_view kCouponWonMessage =
    "Sait koko veikkausrivisi oikein!! Voitit juuri:";

}  // namespace vimmari
