// The betting coupon: drawing it, picking, the stake, handing it in and its settlement.

#include "economy/betting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;

using Messages = std::vector<std::string>;

double rFor(int value, int a, int b) {
    return ScriptedRandom::rFor(value, a, b);
}

// The 36 betting cars with their raw odds, as the coupon draws them.
struct Row {
    const char* picture;
    int lo;
    int hi;
};
constexpr std::array<Row, 36> kTable = {{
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

constexpr double kTop = 0.999999;  // the highest value of any uniform draw

class Coupon : public ::testing::Test {
protected:
    Coupon() {
        state.money = 5000;
        state.league.division = "3";
    }

    // A coupon drawn with the given odds (hundredths) for the ten places, each from the first car
    // of the table whose band holds them.
    void drawWithOdds(const std::array<int, kCouponCars>& odds) {
        for (int o : odds) {
            std::size_t n = 0;
            while (o < kTable[n].lo || o > kTable[n].hi) {
                ++n;
            }
            random.push(rFor(static_cast<int>(n) + 1, 1, 36));
            random.push(rFor(o, kTable[n].lo, kTable[n].hi));
        }
        openCoupon(state, random, sound);
        ASSERT_EQ(random.remaining(), 0u);
    }

    // The draws of one pair's race: A, B, then r for car 1 and r' for car 2.
    void race(int a, int b, double r1, double r2) {
        random.push(rFor(a, 0, 6));
        random.push(rFor(b, 0, 6));
        random.push(r1);
        random.push(r2);
    }

    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

TEST_F(Coupon, EachPlaceDrawsACarAndItsOddsFromTheTable) {
    // Every car of the table, at the lowest and at the highest draw of its band.
    for (std::size_t n = 0; n < kTable.size(); ++n) {
        for (const bool highest : {false, true}) {
            BettingCoupon coupon;
            ScriptedRandom draws;
            for (int place = 0; place < kCouponCars; ++place) {
                draws.push(rFor(static_cast<int>(n) + 1, 1, 36));
                draws.push(highest ? kTop : 0.0);
            }
            drawCoupon(coupon, draws);
            const int expected = highest ? kTable[n].hi : std::max(100, kTable[n].lo);
            for (int place = 0; place < kCouponCars; ++place) {
                EXPECT_EQ(coupon.cars[static_cast<std::size_t>(place)],
                          carByPicture(kTable[n].picture))
                    << kTable[n].picture;
                EXPECT_EQ(coupon.oddsHundredths[static_cast<std::size_t>(place)], expected)
                    << kTable[n].picture << (highest ? " highest" : " lowest");
            }
        }
    }
}

TEST_F(Coupon, OpeningDrawsOnceAndKeepsTheCouponUntilARaceEntry) {
    drawWithOdds({150, 230, 370, 195, 594, 200, 300, 400, 500, 250});
    EXPECT_TRUE(state.coupon.drawn);
    EXPECT_EQ(state.coupon.oddsHundredths[4], 594);
    for (int i = 0; i < kCouponCars; ++i) {
        EXPECT_TRUE(state.coupon.carShown[static_cast<std::size_t>(i)]);
    }
    for (PickColour c : state.coupon.pickColours) {
        EXPECT_EQ(c, PickColour::lightBlue);
    }
    pickCar(state.coupon, 0);
    // Opening again shows the same coupon: no draws.
    openCoupon(state, random, sound);
    EXPECT_EQ(state.coupon.picks[0], 1);
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"play menu 1", "play menu 1"}));
}

TEST_F(Coupon, TheRunningSumKeepsOnlyTheLastFraction) {
    drawWithOdds({150, 200, 230, 200, 370, 200, 200, 200, 200, 200});
    pickCar(state.coupon, 0);  // 1.5
    pickCar(state.coupon, 2);  // 2.3
    pickCar(state.coupon, 4);  // 3.7
    // ⌊⌊1.5⌋ + 2.3⌋ + 3.7 = 6.7, not 7.5.
    EXPECT_EQ(couponSum(state.coupon).sumHundredths, 670);
    EXPECT_EQ(couponSum(state.coupon).picks, 3);
    EXPECT_EQ(state.coupon.voitto, 670);
    raiseStake(state);
    EXPECT_EQ(state.coupon.stake, 150);
    EXPECT_EQ(state.coupon.voitto, 1005);  // Int(6.7 × 150)
    // The other car of a pair replaces the pick; a click on the label clears it.
    pickCar(state.coupon, 3);  // 2.0 instead of 2.3
    EXPECT_EQ(state.coupon.picks[1], 2);
    EXPECT_EQ(couponSum(state.coupon).sumHundredths, 670);  // ⌊⌊1.5⌋ + 2⌋ + 3.7
    clearPick(state.coupon, 0);
    EXPECT_EQ(couponSum(state.coupon).sumHundredths, 570);  // ⌊2⌋ + 3.7
    EXPECT_EQ(couponSum(state.coupon).picks, 2);
    EXPECT_EQ(state.coupon.voitto, 855);
}

TEST_F(Coupon, TheStakeMovesInFiftiesUpToTheCap) {
    struct Case {
        const char* division;
        bool finnishChampion;
        bool topFuelChampion;
        int cap;
    };
    const Case cases[] = {
        {"5", false, false, 500},        {"4", false, false, 700},
        {"3", false, false, 900},        {"2", false, false, 1100},
        {"1", false, false, 1500},       {"Funny", false, false, 2000},
        {"TopFuel", false, false, 2000}, {"5", true, false, 2000},
        {"1", true, false, 2000},        {"5", false, true, 3000},
        {"TopFuel", true, true, 3000},
    };
    for (const Case& c : cases) {
        state.league.division = c.division;
        state.trophies[Trophy::smpokaali].won = c.finnishChampion;
        state.trophies[Trophy::topfuelpokaali].won = c.topFuelChampion;
        state.coupon.stake = 100;
        for (int i = 0; i < 80; ++i) {
            raiseStake(state);
        }
        EXPECT_EQ(state.coupon.stake, c.cap) << c.division;
        for (int i = 0; i < 80; ++i) {
            lowerStake(state);
        }
        EXPECT_EQ(state.coupon.stake, 100) << c.division;
    }
}

TEST_F(Coupon, HandingInTakesTheStakeAndDisablesTheButton) {
    drawWithOdds({150, 200, 230, 200, 370, 200, 200, 200, 200, 200});
    pickCar(state.coupon, 0);
    pickCar(state.coupon, 2);
    EXPECT_FALSE(handInCoupon(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, Messages{"Täytyy olla vähintään 3 veikkausta kupongissa"});
    EXPECT_EQ(state.money, 5000);
    EXPECT_FALSE(state.coupon.handedIn);

    pickCar(state.coupon, 4);
    state.coupon.stake = 300;
    state.money = 299;
    dialogs.messages.clear();
    EXPECT_FALSE(handInCoupon(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, Messages{"Sinulla ei ole varaa noin suureen panokseen"});
    EXPECT_EQ(state.money, 299);
    EXPECT_TRUE(state.coupon.drawn);

    state.money = 300;
    ASSERT_TRUE(handInCoupon(state, sound, dialogs));
    EXPECT_EQ(state.money, 0);
    EXPECT_TRUE(state.coupon.handedIn);
    EXPECT_FALSE(state.coupon.drawn);
    EXPECT_EQ(state.coupon.voitto, 2010);  // Int(6.7 × 300)
    // A handed-in coupon takes no more picks.
    pickCar(state.coupon, 7);
    EXPECT_EQ(state.coupon.picks[3], 0);
}

TEST_F(Coupon, AllPicksRightPaysTheStakeTimesTheSum) {
    drawWithOdds({150, 400, 230, 400, 370, 400, 200, 200, 200, 200});
    pickCar(state.coupon, 0);
    pickCar(state.coupon, 2);
    pickCar(state.coupon, 4);
    ASSERT_TRUE(handInCoupon(state, sound, dialogs));
    ASSERT_EQ(state.money, 4900);
    // Car 1 wins each pair on the lower score; the pairs without a pick are not raced.
    race(0, 0, 0.1, 0.9);
    race(0, 0, 0.1, 0.9);
    race(0, 0, 0.1, 0.9);
    std::vector<BettingCoupon> seen;
    settleCoupon(state, random, dialogs, [&](ScreenId id) {
        EXPECT_EQ(id, ScreenId::betting);
        seen.push_back(state.coupon);
    });
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(dialogs.messages, Messages{"Sait koko veikkausrivisi oikein!! Voitit juuri:670"});
    EXPECT_EQ(state.money, 5570);
    // Each pair was shown as it was decided: the loser gone, the pick green.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].narrow);
    EXPECT_FALSE(seen[0].carShown[1]);
    EXPECT_TRUE(seen[0].carShown[2] && seen[0].carShown[3]);
    EXPECT_EQ(seen[0].pickColours[0], PickColour::green);
    EXPECT_EQ(seen[0].pickColours[1], PickColour::lightBlue);
    EXPECT_EQ(seen[2].pickColours[2], PickColour::green);
    // Settled: the button back, the picks and the win cleared.
    EXPECT_FALSE(state.coupon.handedIn);
    EXPECT_EQ(state.coupon.voitto, 0);
    EXPECT_EQ(state.coupon.picks, (std::array<int, kCouponPairs>{}));

    // Once: the next result finds nothing to settle.
    settleCoupon(state, random, dialogs);
    EXPECT_EQ(state.money, 5570);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(Coupon, OneWrongPickLosesTheStake) {
    drawWithOdds({150, 400, 230, 400, 370, 400, 200, 200, 500, 500});
    for (int place : {0, 2, 4, 6, 9}) {
        pickCar(state.coupon, place);
    }
    ASSERT_TRUE(handInCoupon(state, sound, dialogs));
    race(0, 0, 0.1, 0.9);
    race(0, 0, 0.1, 0.9);
    race(0, 0, 0.9, 0.1);  // car 2 wins the third pair: the pick of car 1 is wrong
    race(0, 0, 0.1, 0.9);
    race(0, 0, 0.9, 0.1);
    settleCoupon(state, random, dialogs);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(dialogs.messages, Messages{"Veikkauksesi ei tärpännyt. Onnea ensikerralle."});
    EXPECT_EQ(state.money, 4900);
    const auto& c = state.coupon;
    EXPECT_EQ(c.pickColours[0], PickColour::green);
    EXPECT_EQ(c.pickColours[2], PickColour::red);
    EXPECT_FALSE(c.carShown[4]);
    EXPECT_TRUE(c.carShown[5]);
    EXPECT_EQ(c.pickColours[4], PickColour::green);  // car 2 picked and won
    EXPECT_FALSE(c.carShown[8]);
}

TEST_F(Coupon, ATieIsRacedAgainAndTheFirstPairCountsItsSecondOddsOnce) {
    // Pair 1, odds 2.00 and 2.00: with A = B = 0 and r = r' = 0.5, car 1 scores Int(0.5 × 4) = 2
    // and car 2 Int(0.5 × 2) = 1: car 2 wins, where doubled odds would tie.
    drawWithOdds({200, 200, 200, 200, 200, 200, 200, 200, 200, 200});
    for (int place : {0, 2, 4}) {
        pickCar(state.coupon, place);
    }
    ASSERT_TRUE(handInCoupon(state, sound, dialogs));
    race(0, 0, 0.5, 0.5);
    // Pair 2 counts both odds twice: the same draws tie (2 and 2) and the pair is raced again.
    race(0, 0, 0.5, 0.5);
    race(0, 0, 0.1, 0.9);
    race(3, 0, 0.6, 0.6);  // Int(0.6 × 4) = 2 against Int(0.6 × 7) = 4: car 1
    settleCoupon(state, random, dialogs);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(state.coupon.pickColours[0], PickColour::red);
    EXPECT_EQ(state.coupon.pickColours[1], PickColour::green);
    EXPECT_EQ(state.coupon.pickColours[2], PickColour::green);
    EXPECT_EQ(state.money, 4900);
}

TEST_F(Coupon, ACouponNotHandedInOnlyLosesItsPicks) {
    drawWithOdds({150, 400, 230, 400, 370, 400, 200, 200, 200, 200});
    for (int place : {0, 2, 4}) {
        pickCar(state.coupon, place);
    }
    ASSERT_NE(state.coupon.voitto, 0);
    settleCoupon(state, random, dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(state.money, 5000);
    EXPECT_EQ(state.coupon.picks, (std::array<int, kCouponPairs>{}));
    EXPECT_EQ(state.coupon.voitto, 0);
    // After a knockout heat the same cars wait; a league race's entry would have asked for new.
    EXPECT_TRUE(state.coupon.drawn);
    EXPECT_EQ(state.coupon.oddsHundredths[0], 150);
}

TEST_F(Coupon, InfoExplainsTheCoupon) {
    couponInfo(state, sound, dialogs);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 2"});
    EXPECT_EQ(dialogs.messages,
              Messages{"Sinun täytyy valita vähintään 3 veikkauskohdetta, enintään 5. Kohde "
                       "valitaan painamalla auton kuvaa jota veikataan. Kohteen voi perua "
                       "painamalla numeroa jota on veikattu. Panos vaihtelee riippuen siitä missä "
                       "divisioonassa olet. Alkudivisioonissa panos on 200, kun ylemmillä "
                       "sarjoilla panos voi olla 3000."});
}

}  // namespace
}  // namespace vimmari
