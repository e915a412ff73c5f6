/*
 * Exercises the knockout competitions below the screens. enterCup and enterBracket draw the
 * fifteen rival drivers and the stickers and fix the entry strain and horsepower. runNextHeat sets
 * up each heat on the strip from a row of the open table, and closeRaceResult and
 * settleBracketHeat fill the next round from coin draws or end the competition. Every random draw
 * is scripted in order through ScriptedRandom, and many steps check that none is left over, so the
 * number and order of draws per step is part of what is tested. The free tests cover prizes,
 * captions, names, abandoning, the help text and the sponsor's cup payment.
 */
#include "competitions/bracket.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../racing/race_fixtures.h"
#include "competitions/bracket_names.h"
#include "competitions/race_close.h"
#include "racing/race_entry.h"
#include "racing/strip_race.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::car;
using testing::careerWith;
using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::rFor;
using testing::ScriptedRandom;
using testing::TempFolder;

// The cup's winning message, shared by the whole-cup test and the prize table.
constexpr const char* kCupWon =
    "Onneksi olkoon, voitit koko cup:in, Voittosumma : 10.000 ja cup pokaali.";

// A heat's opponent as the open table gives it: a car, and the row's figures with the difficulty's
// offset and the completed levels added.
struct Opponent {
    // The row of the open table that the heat's row draw must pick.
    int row;
    const char* picture;
    // The row's horsepower after the offset, for example 230 for row 20 at difficulty 2.
    int horsePower;
    double ratio;
};

// A Fiat Uno with everything it needs, a sponsor and the cup's invitation, on difficulty 2
// ("Ammattilainen": +10 horsepower on the open table's rows).
class CupTest : public ::testing::Test {
protected:
    // careerWith("Picture1") builds the Uno career. The calendar is year, month and week, so
    // {1985, 3, 1} is week 1 of March, the start the whole-cup test counts from.
    CupTest()
        : state(careerWith("Picture1")), folder(temp.path() / "assets", temp.path() / "game") {
        state.teamName = "Kaahari";
        state.money = 4000;
        // A contribution of 150 makes the cup's sponsor payment 300, since the cup doubles it, as
        // the CupSponsor cases show.
        state.sponsorContribution = "150";
        state.sponsorSticker = 4;
        state.cupButtonShown = true;
        state.calendar = {1985, 3, 1};
        state.league.division = "3";
        // Six division races left, checked unchanged after a whole cup.
        state.league.divisionRacesLeft = 6;
    }

    // The fifteen drivers (first name k of the Part's list, the first surname) and the opponents'
    // sticker.
    void scriptEntry(const std::array<int, 15>& firstNames, int sticker, int logo) {
        // Each driver takes two draws: first name k out of 26, then the first of 23 surnames. With
        // kDrivers that makes 30 draws, followed by one sticker coin and, only when the coin gives
        // 2, a logo out of 15.
        for (int k : firstNames) {
            random.push(rFor(k, 1, 26));
            random.push(rFor(1, 1, 23));
        }
        random.push(rFor(sticker, 1, 2));
        // Sticker 2 means the opponents carry a logo, which then needs its own draw. With 1, no
        // logo is drawn and bracket.opponentLogo reads 0.
        if (sticker == 2) {
            random.push(rFor(logo, 1, 15));
        }
    }

    // One heat: the tyre marks (the Uno has no locked differential), the backdrop, the row.
    void scriptHeat(int background, int row, int first, int last) {
        // Four draws per heat, in this order: two tyre-mark draws, the backdrop, then the row
        // between first and last. Backdrop draw 2 ends as strip background 5, as heat() checks.
        random.push(rFor(1, 1, 2));
        random.push(rFor(3, 1, 4));
        random.push(rFor(background, 1, 3));
        random.push(rFor(row, first, last));
    }

    // The strip's finish: the player's car past the line ahead of the opponent, or behind it.
    void finish(bool won) {
        // The larger top belongs to the winner: 8600 against 7100 for a win, 6000 against 8100 for
        // a loss.
        StripRace& s = state.strip;
        s.lightsRunning = false;
        s.runRunning = false;
        s.resultShown = true;
        s.player.top = won ? 8600 : 6000;
        s.opponent.top = won ? 7100 : 8100;
    }

    // Closing the result: no tyre drift, no garage event, then the coins of the column.
    ScreenId close(std::initializer_list<int> coins) {
        // Both draws come before any coin in every close. A loss takes no coins at all, which is
        // why the losing tests pass an empty list.
        random.push(rFor(5, 1, 9));
        random.push(rFor(5, 1, 15));
        // One coin per pair still racing, the player's pair included: eight after the first heat,
        // then four, two and one for the final.
        for (int c : coins) {
            random.push(rFor(c, 1, 2));
        }
        shown.clear();
        const ScreenId next = closeRaceResult(state, random, sound, dialogs, folder,
                                              [this](ScreenId id) { shown.push_back(id); });
        // Checking the leftover draws catches a close that asked for fewer coins than were
        // scripted.
        EXPECT_EQ(random.remaining(), 0u) << "draws left unused";
        return next;
    }

    // Starts one heat and checks that it was set up from scratch. first and last bound the row
    // draw: rows 1..20 for heat 1, 10..32 for heat 2, 18..47 for heat 3 and 33..62 for the final.
    void heat(const Opponent& o, int first, int last) {
        const Calendar before = state.calendar;
        // What the last race left: revs, a gear, figures from before the car changed.
        state.strip.stripRevs = 20;
        state.strip.currentGear = 4;
        state.car.gearRatio = 0;
        state.car.grip = 0;
        scriptHeat(2, o.row, first, last);
        ASSERT_TRUE(runNextHeat(state, random, sound, dialogs));
        EXPECT_EQ(random.remaining(), 0u);
        const StripRace& s = state.strip;
        const GameState model = testing::modelled(state);
        EXPECT_DOUBLE_EQ(s.playerRatio, model.car.gearRatio);
        EXPECT_DOUBLE_EQ(s.playerGrip, model.car.grip);
        EXPECT_EQ(s.stripRevs, 1);
        EXPECT_EQ(s.currentGear, 1);
        // The opponent's tyre marks are as wide as its horsepower makes them.
        const double markWidth = o.horsePower < 110   ? 60
                                 : o.horsePower < 250 ? 75
                                 : o.horsePower < 400 ? 90
                                                      : 100;
        EXPECT_EQ(s.tyreMarks[2].width, markWidth);
        EXPECT_EQ(s.tyreMarks[3].width, markWidth);
        EXPECT_EQ(s.opponentBody, car(o.picture)) << "row " << o.row;
        EXPECT_EQ(s.opponentHp, o.horsePower) << "row " << o.row;
        EXPECT_DOUBLE_EQ(s.opponentRatio, o.ratio) << "row " << o.row;
        EXPECT_EQ(s.playerHp, state.bracket.entryHorsePower);
        EXPECT_TRUE(s.cupHeat);
        EXPECT_TRUE(s.lightsRunning);
        EXPECT_EQ(s.background, 5);
        // Each heat takes exactly one week. Comparing through advanceWeeks also checks a month
        // rollover.
        Calendar after = before;
        after.advanceWeeks(1);
        EXPECT_EQ(state.calendar.week, after.week);
        EXPECT_EQ(state.calendar.month, after.month);
    }

    // Builds the name a scriptEntry driver gets: the firstName-th entry of this list, counted from
    // 1, followed by the cup's first surname.
    std::string driver(int firstName) const {
        static constexpr std::array<const char*, 26> kFirst = {
            "Kari",  "Mikko", "Ville", "Jussi", "Jarmo", "Jani",  "Tomi",   "Teemu",  "Sakari",
            "Janne", "Reijo", "Arto",  "Ossi",  "Tommi", "Lasse", "Lauri",  "Perttu", "Pasi",
            "Antti", "Kalle", "Risto", "Raimo", "Ari",   "Iiro",  "Pertti", "Ossi"};
        return std::string(kFirst[static_cast<std::size_t>(firstName - 1)]) + " " +
               std::string(bracketNameTables(BracketKind::cup).surnames[0]);
    }

    // Slots 1..16 are the first round, 17..24 the second, 25..28 the semi-finals, 29 and 30 the
    // final, and 31 the winner.
    const std::string& slot(int n) const { return state.bracket.slot(n); }

    GameState state;
    TempFolder temp;
    GameFolder folder;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
    std::vector<ScreenId> shown;
};

// Fifteen rivals for slots 2 to 16: slot 2 gets first name 26, the next slots 1 to 13, and slot 16
// gets 25.
constexpr std::array<int, 15> kDrivers = {26, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 25};

// Wins all four heats with opponent logo 7 and follows the table slot by slot. The money moves
// only at the entry (4000 + 300) and at the end (+10000, giving 14300).
TEST_F(CupTest, AWholeCupWonHeatByHeat) {
    scriptEntry(kDrivers, 2, 7);
    ASSERT_TRUE(enterCup(state, random, dialogs));
    EXPECT_EQ(random.remaining(), 0u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Sponsori avustaa sinua cup osallistumisesta summalla:300");
    EXPECT_EQ(state.money, 4300);
    EXPECT_EQ(state.calendar.week, 1);  // the entry takes no week
    const Bracket& b = state.bracket;
    EXPECT_TRUE(b.inPlay);
    EXPECT_EQ(b.kind, BracketKind::cup);
    EXPECT_EQ(bracketKindInfo(b.kind).caption, "VimmariCup sijoitustaulukko");
    EXPECT_EQ(b.bracketHeat, 1);
    EXPECT_EQ(slot(1), "Kaahari");
    for (int n = 2; n <= 16; ++n) {
        EXPECT_EQ(slot(n), driver(kDrivers[static_cast<std::size_t>(n - 2)])) << n;
    }
    EXPECT_EQ(slot(2), "Ossi " + std::string(bracketNameTables(BracketKind::cup).surnames[0]));
    for (int n = 17; n <= 31; ++n) {
        EXPECT_EQ(slot(n), "") << n;
    }
    EXPECT_EQ(b.opponentLogo, 7);
    EXPECT_TRUE(b.playerSticker);
    const int entryHp = b.entryHorsePower;
    // The entry horsepower is never below 35, whatever the modelled car gives.
    EXPECT_EQ(entryHp, std::max(35, testing::modelled(state).car.horsePower));

    // Heat 1 from rows 1..20: row 20 is the ChevyVan, 220 + 10 horsepower.
    state.strip.sabotage = 2050;  // what an earlier league race left on the strip
    heat({20, "Picture13", 230, 5.9}, 1, 20);
    // runNextHeat cleared the 2050 left by the league race.
    EXPECT_EQ(state.strip.sabotage, 0);
    EXPECT_TRUE(state.strip.opponentSticker.visible);
    EXPECT_EQ(state.strip.opponentLogo, 7);
    EXPECT_TRUE(state.strip.playerSticker.visible);
    EXPECT_FALSE(state.strip.hare.visible);
    finish(true);
    // Coins {2,1,2,2,1,1,2,1} cover pairs (1,2) to (15,16). Coin 1 keeps the odd slot and 2 the
    // even one, so slots 3, 6, 8, 9, 11, 14 and 15 go through beside the player. Closing shows the
    // bracket twice and returns it as the next screen.
    EXPECT_EQ(close({2, 1, 2, 2, 1, 1, 2, 1}), ScreenId::bracket);
    EXPECT_EQ(shown, (std::vector<ScreenId>{ScreenId::bracket, ScreenId::bracket}));
    EXPECT_EQ(b.bracketHeat, 2);
    // The coin gave pair (1,2) to the second driver; the player's slot is his all the same.
    const std::array<std::string, 8> second = {"Kaahari", slot(3),  slot(6),  slot(8),
                                               slot(9),   slot(11), slot(14), slot(15)};
    for (int n = 17; n <= 24; ++n) {
        EXPECT_EQ(slot(n), second[static_cast<std::size_t>(n - 17)]) << n;
    }
    // Slot 3 held the driver with first name kDrivers[1] = 1, and slot 15 the one with
    // kDrivers[13] = 13.
    EXPECT_EQ(slot(18), driver(1));
    EXPECT_EQ(slot(24), driver(13));
    EXPECT_EQ(slot(25), "");

    heat({32, "Picture27", 350, 9.9}, 10, 32);
    finish(true);
    // For pairs (17,18) to (23,24), the player's coin is ignored. After that, 2 picks slot 20, 1
    // picks slot 21 and 2 picks slot 24, which are second[3], second[4] and second[7].
    EXPECT_EQ(close({1, 2, 1, 2}), ScreenId::bracket);
    EXPECT_EQ(slot(25), "Kaahari");
    EXPECT_EQ(slot(26), second[3]);
    EXPECT_EQ(slot(27), second[4]);
    EXPECT_EQ(slot(28), second[7]);
    EXPECT_EQ(slot(29), "");

    heat({47, "Picture32", 655, 12.1}, 18, 47);
    finish(true);
    // Pair (27,28) with coin 1 sends slot 27, second[4], to the final.
    EXPECT_EQ(close({2, 1}), ScreenId::bracket);
    EXPECT_EQ(slot(29), "Kaahari");
    EXPECT_EQ(slot(30), second[4]);
    EXPECT_EQ(b.bracketHeat, 4);
    // Nothing is paid before the end.
    EXPECT_EQ(state.money, 4300);
    EXPECT_TRUE(dialogs.messages.size() == 1u);
    EXPECT_TRUE(state.cupButtonShown);

    const std::int32_t wonBefore = state.racesWon;
    heat({62, "Picture70", 770, 13.2}, 33, 62);
    finish(true);
    // The final's coin 2 would pick slot 30, yet slot 31 goes to the player. After the final the
    // returned screen is the hub, while the shown list still holds the bracket twice.
    EXPECT_EQ(close({2}), ScreenId::hub);
    EXPECT_EQ(shown, (std::vector<ScreenId>{ScreenId::bracket, ScreenId::bracket}));
    EXPECT_EQ(slot(31), "Kaahari");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], kCupWon);
    // 4300 plus the 10000 prize.
    EXPECT_EQ(state.money, 14300);
    EXPECT_TRUE(state.trophies[Trophy::cuppokaali].won);
    EXPECT_TRUE(state.trophies[Trophy::cuppokaali].shown);
    EXPECT_EQ(state.racesWon, wonBefore + 1);
    EXPECT_FALSE(state.cupButtonShown);
    EXPECT_FALSE(b.inPlay);
    EXPECT_FALSE(state.strip.cupHeat);
    EXPECT_EQ(state.strip.pressArticle,
              "Loistavaa menestystä cup kisoissa. Kaahari voitti viikonvaihteessa vimmaricupin "
              "kilpailut ja keräsi koko potin itselleen. Kaahari tuntuu nyt niittävän mainetta ja "
              "menestystä ympäri Suomea. Onkohan tästä kuljettajasta tulossa uusin menestyvä "
              "lupaus. Fanit ovat ainakin ottaneet voiton iloisin mielin vastaan.");
    // The league was left alone by every heat.
    EXPECT_DOUBLE_EQ(state.league.divisionRacesLeft, 6);
    // Four heats of a week each and four results of two weeks each, from week 1 of March.
    EXPECT_EQ(state.calendar.year, 1985);
    EXPECT_EQ(state.calendar.month, 5);
    EXPECT_EQ(state.calendar.week, 4);
}

// At difficulty 0 the rows give less horsepower, 55 for row 1. The player loses the third heat,
// and the losing close takes no coins.
TEST_F(CupTest, ACupLostInTheSemiFinalEndsWithoutAWordOrARefund) {
    state.difficulty = 0;  // "Aloittelija": -5 on the open table
    scriptEntry(kDrivers, 1, 0);
    ASSERT_TRUE(enterCup(state, random, dialogs));
    EXPECT_EQ(state.bracket.opponentLogo, 0);
    heat({1, "Picture71", 55, 3.2}, 1, 20);
    EXPECT_FALSE(state.strip.opponentSticker.visible);
    finish(true);
    close({1, 1, 1, 1, 1, 1, 1, 1});
    heat({10, "Picture8", 120, 3.5}, 10, 32);
    finish(true);
    close({2, 2, 2, 2});
    // Coin 2 on pair (19,20) put slot 20 into slot 26.
    EXPECT_EQ(slot(26), slot(20));
    heat({18, "Picture15", 195, 5.3}, 18, 47);
    finish(false);
    const std::int32_t lostBefore = state.racesLost;
    const std::int32_t money = state.money;
    dialogs.messages.clear();
    EXPECT_EQ(close({}), ScreenId::hub);
    // A loss shows the hub twice and returns it.
    EXPECT_EQ(shown, (std::vector<ScreenId>{ScreenId::hub, ScreenId::hub}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(state.racesLost, lostBefore + 1);
    EXPECT_EQ(state.money, money);
    EXPECT_FALSE(state.bracket.inPlay);
    EXPECT_FALSE(state.cupButtonShown);
    EXPECT_FALSE(state.strip.cupHeat);
    EXPECT_FALSE(state.trophies[Trophy::cuppokaali].won);
    // The bracket keeps how it stood: the player reached the semi-final and no further.
    EXPECT_EQ(slot(25), "Kaahari");
    EXPECT_EQ(slot(29), "");
    EXPECT_EQ(slot(31), "");
}

// Both tops at 0 make a level result. It is closed as a league race: a draw for each of the
// kRivalCount rivals and one for the next division opponent replace the coins, and the bracket
// stays at heat 1.
TEST_F(CupTest, ALevelHeatIsALeagueRaceAndTheBracketWaitsAtTheSameHeat) {
    scriptEntry(kDrivers, 1, 0);
    ASSERT_TRUE(enterCup(state, random, dialogs));
    heat({5, "Picture5", 90, 3.8}, 1, 20);
    // A false start with both cars still at the line.
    state.strip.lightsRunning = false;
    state.strip.resultShown = true;
    state.strip.player.top = 0;
    state.strip.opponent.top = 0;
    random.push(rFor(5, 1, 9));
    random.push(rFor(5, 1, 15));
    for (int k = 0; k < kRivalCount; ++k) {
        random.push(0.0);  // no rival gains a point
    }
    random.push(rFor(4, 1, 9));  // the next division opponent
    const ScreenId next = closeRaceResult(state, random, sound, dialogs, folder,
                                          [this](ScreenId id) { shown.push_back(id); });
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(next, ScreenId::bracket);
    EXPECT_EQ(shown, (std::vector<ScreenId>{ScreenId::bracket}));
    EXPECT_TRUE(state.bracket.inPlay);
    EXPECT_EQ(state.bracket.bracketHeat, 1);
    EXPECT_EQ(slot(17), "");
    EXPECT_TRUE(state.cupButtonShown);
    // Division "3", rival 4: 240 horsepower, ratio 6.6 + 2, then + 5 x 2.
    EXPECT_EQ(state.league.nextDivisionRival.car, car("Picture19"));
    EXPECT_EQ(state.league.nextDivisionRival.horsePower, 250);
}

// After a lost cup, the quarter-mile entry races the division opponent again rather than a cup
// row, with the strip's cupHeat off.
TEST_F(CupTest, ALeagueRaceAfterTheCupRacesTheDivisionOpponent) {
    scriptEntry(kDrivers, 2, 3);
    ASSERT_TRUE(enterCup(state, random, dialogs));
    heat({20, "Picture13", 230, 5.9}, 1, 20);
    finish(false);
    close({});
    ASSERT_FALSE(state.bracket.inPlay);
    // The quarter-mile entry: backdrop, hare, sticker, tyre marks.
    for (double r : {rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2), rFor(1, 1, 2), rFor(3, 1, 4)}) {
        random.push(r);
    }
    ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started);
    EXPECT_FALSE(state.strip.cupHeat);
    EXPECT_EQ(state.strip.opponentBody, car("Picture2"));
    EXPECT_EQ(state.strip.opponentHp, 48);
}

// Clearing sabotagePending before each close stands in for the strip spending it. After a cup heat
// closes, won or lost, the flag is set again, so the sabotage waits for the league.
TEST_F(CupTest, ASabotageBoughtForTheLeagueWaitsThroughTheCup) {
    state.sabotagePending = true;
    state.sabotageButtonEnabled = false;
    scriptEntry(kDrivers, 1, 0);
    ASSERT_TRUE(enterCup(state, random, dialogs));
    heat({20, "Picture13", 230, 5.9}, 1, 20);
    EXPECT_EQ(state.strip.sabotage, 0);  // the cup's opponent is nobody's target
    // The strip spends a pending sabotage with the race it runs (at the third red lamp).
    state.sabotagePending = false;
    finish(true);
    close({1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_TRUE(state.sabotagePending);
    heat({10, "Picture8", 135, 3.5}, 10, 32);
    state.sabotagePending = false;
    finish(false);
    close({});
    ASSERT_FALSE(state.bracket.inPlay);
    EXPECT_TRUE(state.sabotagePending);
    // The next league race applies it: the division opponent weakened, the button back.
    for (double r : {rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2), rFor(1, 1, 2), rFor(3, 1, 4),
                     rFor(2, 1, 4)}) {
        random.push(r);
    }
    ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(state.strip.opponentHp, 14);
    EXPECT_EQ(state.strip.sabotage, 50);
    EXPECT_TRUE(state.sabotageButtonEnabled);
}

// Each refusal is tried on a copy of the state and must leave exactly one message, no bracket in
// play and the money at 4000. With a contribution of "0", the entry succeeds without a sponsor
// message or payment.
TEST_F(CupTest, TheCupEntryRefusesAnUnreadyCarAndPaysNoSponsorWhenThereIsNone) {
    struct Case {
        const char* what;
        void (*spoil)(GameState&);
        const char* message;
    };
    const Case cases[] = {
        {"empty tank", [](GameState& s) { s.fuelLevel = kEmptyTank; },
         "Ei sinulla ole bensaa osallistua kisoihin!!"},
        {"no tyres", [](GameState& s) { s.car.parts.tyres.clear(); },
         "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"},
        {"turbo intake without a turbo",
         [](GameState& s) { s.car.parts.intakeManifold = "turbon imusarja"; },
         "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä."},
    };
    for (const Case& c : cases) {
        GameState s = state;
        c.spoil(s);
        RecordingDialogs d;
        EXPECT_FALSE(enterCup(s, random, d)) << c.what;
        EXPECT_EQ(d.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_FALSE(s.bracket.inPlay) << c.what;
        EXPECT_EQ(s.money, 4000) << c.what;
    }
    state.sponsorContribution = "0";
    scriptEntry(kDrivers, 1, 0);
    ASSERT_TRUE(enterCup(state, random, dialogs));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(state.money, 4000);
}

// Between heats only the camshaft and the cylinder head are checked. A refused heat keeps the
// week, stays at heat 1 and leaves the lights off. The four draws of 0.5 cover the heat's tyre
// marks, backdrop and row.
TEST_F(CupTest, ANextHeatNeedsTheEssentialPartsAndAFittingHeadOnly) {
    scriptEntry(kDrivers, 1, 0);
    ASSERT_TRUE(enterCup(state, random, dialogs));
    const Calendar before = state.calendar;
    struct Case {
        const char* what;
        void (*spoil)(GameState&);
        const char* message;  // none: the heat starts
    };
    const Case cases[] = {
        {"no camshaft", [](GameState& s) { s.car.parts.camshaft.clear(); },
         "Mihis se nokka-akseli on unohtunu??"},
        {"a twincam of six on four cylinders",
         [](GameState& s) { s.car.parts.cylinderHead = "24-v twincam"; },
         "Kantesi ei täsmää moottoriin, vaihda kansi.."},
        // The intake and the fuel are not asked between heats.
        {"turbo intake without a turbo",
         [](GameState& s) { s.car.parts.intakeManifold = "turbon imusarja"; }, nullptr},
        {"empty tank", [](GameState& s) { s.fuelLevel = kEmptyTank; }, nullptr},
    };
    for (const Case& c : cases) {
        GameState s = state;
        c.spoil(s);
        RecordingDialogs d;
        ScriptedRandom r;
        for (int k = 0; k < 4; ++k) {
            r.push(0.5);
        }
        const bool started = runNextHeat(s, r, sound, d);
        if (c.message == nullptr) {
            EXPECT_TRUE(started) << c.what;
            EXPECT_TRUE(d.messages.empty()) << c.what;
            continue;
        }
        EXPECT_FALSE(started) << c.what;
        EXPECT_EQ(d.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(s.calendar.week, before.week) << c.what;
        EXPECT_EQ(s.bracket.bracketHeat, 1) << c.what;
        EXPECT_FALSE(s.strip.lightsRunning) << c.what;
    }
}

// enterBracket fixes strain and horsepower for the whole competition. A 20-horsepower car enters
// at 35, and its car.horsePower is raised to match.
TEST(BracketEntry, StrainAndHorsePowerAreFixedForTheWholeCompetition) {
    struct Case {
        int horsePower;
        int difficulty;
        double boost;
        bool limiterRemoved;
        bool pistons;
        int strain;
        int entryHp;
    };
    // The quarter-mile strain without the nitrous inspection's 250 (the nitrous is unchecked).
    const Case cases[] = {
        {100, 1, 1.2, true, false, 300 + 200 + 100 + 200, 100},
        {100, 0, 0, false, false, 150, 100},
        {100, 2, 0.9, false, true, 300 - 100, 100},
        {20, 2, 0, false, false, 60, 35},
    };
    for (const Case& c : cases) {
        GameState state = careerWith("Picture1");
        state.adjustments.nitrousChecked = false;
        state.car.horsePower = c.horsePower;
        state.difficulty = c.difficulty;
        state.adjustments.boost = c.boost;
        state.machining.rajoitin.done = c.limiterRemoved;
        state.machining.männät.done = c.pistons;
        ScriptedRandom random;
        // 31 draws: a first name and a surname for each of the fifteen drivers, plus one sticker
        // coin.
        for (int k = 0; k < 31; ++k) {
            random.push(0.1);
        }
        enterBracket(state, BracketKind::historic, random);
        EXPECT_EQ(state.bracket.strain, c.strain) << c.horsePower << " " << c.difficulty;
        EXPECT_EQ(state.bracket.entryHorsePower, c.entryHp);
        EXPECT_EQ(state.car.horsePower, c.entryHp);
        // In these historic entries the player gets no sticker.
        EXPECT_FALSE(state.bracket.playerSticker);
    }
}

// Each kind draws from its own tables, and their sizes differ: 26 first names for most kinds, 21
// for Germany and France, 20 for Russia. The second draw of 0.99 lands on the last surname in
// every case.
TEST(BracketNames, EachCompetitionDrawsFromItsOwnTables) {
    struct Case {
        BracketKind kind;
        int first;
        int firstCount;
        const char* name;
    };
    const Case cases[] = {
        {BracketKind::smallCars, 26, 26, "Ossi"},
        {BracketKind::cup, 9, 26, "Sakari"},
        {BracketKind::usa, 1, 26, "John"},
        {BracketKind::england, 26, 26, "Thomas"},
        {BracketKind::canada, 7, 26, "Tom"},
        {BracketKind::worldChampionship, 11, 26, "Douglas"},
        {BracketKind::germany, 7, 21, "Heinnch"},
        {BracketKind::germany, 21, 21, "Adolf"},
        {BracketKind::france, 20, 21, "Jean-Paul"},
        {BracketKind::russia, 20, 20, "Peter"},
        {BracketKind::russia, 14, 20, "Konstantin"},
    };
    for (const Case& c : cases) {
        const NameTables tables = bracketNameTables(c.kind);
        ASSERT_EQ(static_cast<int>(tables.firstNames.size()), c.firstCount) << c.name;
        ScriptedRandom random{rFor(c.first, 1, c.firstCount), 0.99};
        const std::string name = drawBracketName(tables, random);
        EXPECT_EQ(name, std::string(c.name) + " " + std::string(tables.surnames.back()));
    }
    EXPECT_EQ(bracketNameTables(BracketKind::cup).surnames.size(), 23u);
    EXPECT_EQ(bracketNameTables(BracketKind::usa).surnames.size(), 23u);
    EXPECT_EQ(bracketNameTables(BracketKind::germany).surnames.size(), 20u);
    EXPECT_EQ(bracketNameTables(BracketKind::france).surnames.size(), 24u);
    EXPECT_EQ(bracketNameTables(BracketKind::russia).surnames.size(), 20u);
}

// The strip's rev step follows the entry horsepower: 1 up to 200, 2 from 201 to 600, 3 above 600.
// With the four machining flags done, 201 already gets 3.
TEST(BracketHeat, TheRevStepFollowsTheEntryHorsePower) {
    struct Case {
        int entryHp;
        bool machined;
        int step;
    };
    for (const Case c : {Case{200, false, 1}, Case{201, false, 2}, Case{600, false, 2},
                         Case{601, false, 3}, Case{201, true, 3}}) {
        GameState state = careerWith("Picture1");
        state.bracket = Bracket{.inPlay = true, .kind = BracketKind::cup};
        state.bracket.entryHorsePower = c.entryHp;
        for (MachiningFlag* f : {&state.machining.laskettu, &state.machining.avarrettu,
                                 &state.machining.venttiilit, &state.machining.vauhtipyörä}) {
            f->done = c.machined;
        }
        // Four draws for the heat's tyre marks, backdrop and row.
        ScriptedRandom random{0.5, 0.5, 0.5, 0.5};
        RecordingSound sound;
        RecordingDialogs dialogs;
        ASSERT_TRUE(runNextHeat(state, random, sound, dialogs));
        EXPECT_EQ(state.strip.revStep, c.step) << c.entryHp;
        EXPECT_EQ(state.strip.playerHp, c.entryHp);
    }
}

// ---------------------------------------------------------------------------------------------
// The end of each competition

struct Prize {
    BracketKind kind;
    const char* message;  // empty: no message
    int money;
    // The trophy that the win must mark as won and shown; nullopt for the stage races.
    std::optional<Trophy> trophy;
    // The world-cup picture whose flag the win closes.
    std::optional<WorldCupPicture> flag;
};

// Each competition is settled at heat 4 with the player in slot 29 against slot 30. The coin
// favours slot 30, so for each row with a message the player reaching slot 31 shows that the
// player's win overrides the coin.
TEST(BracketPrize, EachCompetitionPaysWhatItPromisesAtTheEnd) {
    using W = WorldCupPicture;
    const Prize prizes[] = {
        {BracketKind::cup, kCupWon, 10000, Trophy::cuppokaali, std::nullopt},
        {BracketKind::smallCars,
         "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000 ja autokauppaan uuden "
         "auton",
         5000, Trophy::Pikkupokaali, std::nullopt},
        {BracketKind::naturallyAspirated,
         "Onneksi olkoon, voitit vapaasti hengittävien luokan, Voittosumma : 10.000", 10000,
         Trophy::Tunepokaali, std::nullopt},
        {BracketKind::historic, "Onneksi olkoon, voitit historic luokan, Voittosumma : 7000", 7000,
         Trophy::Historicpokaali, std::nullopt},
        {BracketKind::frontDrive, "Onneksi olkoon, voitit etuvetoisten luokan. Voittosumma : 7000",
         7000, Trophy::Etupokaali, std::nullopt},
        {BracketKind::rearDrive, "Onneksi olkoon, voitit takavetoisten luokan. Voittosumma : 7000",
         7000, Trophy::Takapokaali, std::nullopt},
        {BracketKind::england,
         "Onneksi olkoon, voitit Englannin cupin osakilpailun. Voittosumma : 5000", 5000,
         std::nullopt, W::Englanti},
        {BracketKind::usa,
         "Onneksi olkoon, voitit Yhdysvaltojen cupin osakilpailun. Voittosumma : 5000", 5000,
         std::nullopt, W::USA},
        {BracketKind::germany,
         "Onneksi olkoon, voitit Saksan cupin osakilpailun. Voittosumma : 5000", 5000, std::nullopt,
         W::Saksa},
        {BracketKind::france,
         "Onneksi olkoon, voitit Ranskan cupin osakilpailun. Voittosumma : 5000", 5000,
         std::nullopt, W::Ranska},
        {BracketKind::russia,
         "Onneksi olkoon, voitit Venäjän cupin osakilpailun. Voittosumma : 5000", 5000,
         std::nullopt, W::Venäjä},
        {BracketKind::worldChampionship,
         "Onneksi olkoon todella paljon, voitit vimmarikilpailun maailmanmestaruuden. "
         "Voittosumma : 50000 ja RC autojen avaus. Olet vuoden kuuluisin vimmarikuljettaja!!",
         50000, Trophy::MMPokaali, W::Maailmacup},
        {BracketKind::canada, "", 0, std::nullopt, std::nullopt},
    };
    for (const Prize& p : prizes) {
        GameState state = careerWith("Picture1");
        state.teamName = "Kaahari";
        state.money = 100;
        state.cupButtonShown = true;
        // All flags start open with state "0", so a closed one can only come from the win.
        for (WorldCupFlag& f : state.worldCup.flags) {
            f = {true, "0"};
        }
        state.bracket.inPlay = true;
        state.bracket.kind = p.kind;
        state.bracket.bracketHeat = 4;
        state.bracket.slot(29) = "Kaahari";
        state.bracket.slot(30) = "Risto Niemi";
        ScriptedRandom random{rFor(2, 1, 2)};  // the coin gives the final to the second slot
        RecordingDialogs dialogs;
        std::vector<ScreenId> shown;
        const ScreenId next = settleBracketHeat(state, true, random, dialogs,
                                                [&](ScreenId id) { shown.push_back(id); });
        const auto label = bracketKindInfo(p.kind).caption;
        EXPECT_EQ(next, ScreenId::hub) << label;
        EXPECT_EQ(shown, std::vector<ScreenId>{ScreenId::bracket}) << label;
        // An empty message marks the row whose win pays nothing; there the coin's pick stands in
        // slot 31.
        if (*p.message == '\0') {
            EXPECT_TRUE(dialogs.messages.empty()) << label;
            EXPECT_EQ(state.bracket.slot(31), "Risto Niemi") << label;
        } else {
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{p.message}) << label;
            EXPECT_EQ(state.bracket.slot(31), "Kaahari") << label;
        }
        EXPECT_EQ(state.money, 100 + p.money) << label;
        for (int t = 0; t < kTrophyCount; ++t) {
            const bool won = p.trophy && static_cast<int>(*p.trophy) == t;
            EXPECT_EQ(state.trophies.flags[static_cast<std::size_t>(t)].won, won) << label << t;
            EXPECT_EQ(state.trophies.flags[static_cast<std::size_t>(t)].shown, won) << label << t;
        }
        for (int f = 0; f < kWorldCupPictureCount; ++f) {
            const bool closed = p.flag && static_cast<int>(*p.flag) == f;
            EXPECT_EQ(state.worldCup.flags[static_cast<std::size_t>(f)].open, !closed) << label;
            EXPECT_EQ(state.worldCup.flags[static_cast<std::size_t>(f)].state, closed ? "1" : "0")
                << label;
        }
        EXPECT_FALSE(state.cupButtonShown) << label;
        EXPECT_FALSE(state.bracket.inPlay) << label;
        // Only the cup writes a press article.
        EXPECT_EQ(state.strip.pressArticle.empty(), p.kind != BracketKind::cup) << label;
    }
}

TEST(BracketCaptions, EachCompetitionIsNamedOnTheBracket) {
    const std::pair<BracketKind, const char*> captions[] = {
        {BracketKind::cup, "VimmariCup sijoitustaulukko"},
        {BracketKind::smallCars, "Pikkuautojen sijoitustaulukko"},
        {BracketKind::naturallyAspirated, "Vapaasti hengittävien sijoitustaulukko"},
        {BracketKind::historic, "Historic luokan sijoitustaulukko"},
        {BracketKind::frontDrive, "Etuvetoisten luokan sijoitustaulukko"},
        {BracketKind::rearDrive, "Takavetoisten luokan sijoitustaulukko"},
        {BracketKind::england, "Englannin osakilpailun sijoitustaulukko"},
        {BracketKind::usa, "U.S.A:n osakilpailun sijoitustaulukko"},
        {BracketKind::germany, "Saksan osakilpailun sijoitustaulukko"},
        {BracketKind::france, "Ranskan osakilpailun sijoitustaulukko"},
        {BracketKind::russia, "Venäjän osakilpailun sijoitustaulukko"},
        {BracketKind::canada, "Kanadan osakilpailun sijoitustaulukko"},
        {BracketKind::worldChampionship, "Maailmanmestaruus cupin sijoitustaulukko"},
    };
    for (const auto& [kind, caption] : captions) {
        EXPECT_EQ(bracketKindInfo(kind).caption, caption);
    }
    // What is at stake: the trophy for the cup and the classes, the flag for a stage race.
    EXPECT_EQ(bracketStake(BracketKind::cup).trophy, Trophy::cuppokaali);
    EXPECT_EQ(bracketStake(BracketKind::frontDrive).trophy, Trophy::Etupokaali);
    EXPECT_EQ(bracketStake(BracketKind::canada).picture, WorldCupPicture::Kanada);
    EXPECT_EQ(bracketStake(BracketKind::russia).picture, WorldCupPicture::Venäjä);
    EXPECT_EQ(bracketStake(BracketKind::worldChampionship).picture, WorldCupPicture::Maailmacup);
    EXPECT_EQ(bracketStake(BracketKind::worldChampionship).trophy, std::nullopt);
}

// abandonBracket shows the hub first and gives the message after, so the callback sees no messages
// yet.
TEST(BracketAbandon, TheHubComesBackWithAWordAndNothingIsReturned) {
    GameState state = careerWith("Picture1");
    state.money = 300;
    state.cupButtonShown = true;
    state.bracket.inPlay = true;
    state.bracket.kind = BracketKind::rearDrive;
    state.bracket.bracketHeat = 3;
    RecordingSound sound;
    RecordingDialogs dialogs;
    std::size_t messagesWhenShown = 99;
    const ScreenId next = abandonBracket(state, sound, dialogs, [&](ScreenId id) {
        EXPECT_EQ(id, ScreenId::hub);
        messagesWhenShown = dialogs.messages.size();
    });
    EXPECT_EQ(next, ScreenId::hub);
    EXPECT_EQ(messagesWhenShown, 0u);  // the hub is up before the word
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Keskeytit Cup:in, parempaa onnea ensikerralle."});
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_EQ(state.money, 300);
    EXPECT_FALSE(state.bracket.inPlay);
    // The cup's invitation is spent by any knockout that ends, a class race too.
    EXPECT_FALSE(state.cupButtonShown);
}

// The help text and the menu sound do not depend on the state, so a default GameState is enough.
TEST(BracketInfo, TheSameHelpForEveryCompetition) {
    GameState state;
    RecordingSound sound;
    RecordingDialogs dialogs;
    showBracketInfo(state, sound, dialogs);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 2"});
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{
                  "Vimmari Cup:issa osallistuu kaikki divisioonavoittajat ympäri maata, "
                  "Osallistujat saattavat olla niin huonoista kuin hyvistä sarjoista, joten taso "
                  "vaihtelee. Cup:issa on pudotustaulukko, josta 1 häviöllä tipahtaa heti, 4 "
                  "voitolla voittaa cup mestaruuden. Kaikki lähdöt ovat samana päivänä, joten "
                  "autoa ei ehdi korjata lähtöjen välissä. Voittopalkinto on 10.000 ja "
                  "cuppokaali."});
}

// A contribution is shown with its fraction (0.8 × horsepower leaves tenths); the cup's message
// shows its double so, with the locale's separator, and the money takes the whole marks.
struct CupSponsorCase {
    const char* contribution;
    // The decimal separator enterCup is given for showing the double.
    const char* separator;
    const char* shown;
    // The whole marks added to the money: the double truncated, so 0.6 pays 0 and 321.6 pays 321.
    int paid;
};

class CupSponsor : public CupTest, public ::testing::WithParamInterface<CupSponsorCase> {};

TEST_P(CupSponsor, ShowsTheDoubleWithItsFractionAndPaysItsWholeMarks) {
    const CupSponsorCase& c = GetParam();
    state.sponsorContribution = c.contribution;
    scriptEntry(kDrivers, 1, 0);
    ASSERT_TRUE(enterCup(state, random, dialogs, c.separator));
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{std::string("Sponsori avustaa sinua cup osallistumisesta "
                                                   "summalla:") +
                                       c.shown});
    EXPECT_EQ(state.money, 4000 + c.paid);
}

// A whole double, such as 81 from 40.5 or 300 from 150, is shown without a separator or fraction.
INSTANTIATE_TEST_SUITE_P(Contributions, CupSponsor,
                         ::testing::Values(CupSponsorCase{"16.4", ",", "32,8", 32},
                                           CupSponsorCase{"160.8", ",", "321,6", 321},
                                           CupSponsorCase{"40.5", ".", "81", 81},
                                           CupSponsorCase{"0.3", ",", "0,6", 0},
                                           CupSponsorCase{"150", ",", "300", 300}));

// The state is rebuilt on each pass, while random, sound and dialogs carry over. On a lost heat,
// the magazine's news is copied into the strip's press article and also kept in the magazine.
TEST_F(CupTest, ALostHeatOpensTheMagazineAgainWithTheNewsItHolds) {
    for (const bool news : {true, false}) {
        state = careerWith("Picture1");
        state.teamName = "Kaahari";
        state.cupButtonShown = true;
        state.magazine.news = news ? "Kaahari poltti lähdön." : "";
        scriptEntry(kDrivers, 1, 0);
        ASSERT_TRUE(enterCup(state, random, dialogs));
        scriptHeat(2, 5, 1, 20);
        ASSERT_TRUE(runNextHeat(state, random, sound, dialogs));
        finish(false);
        EXPECT_EQ(close({}), ScreenId::hub);
        EXPECT_EQ(state.strip.pressArticle, news ? "Kaahari poltti lähdön." : "") << news;
        EXPECT_EQ(state.magazine.news, news ? "Kaahari poltti lähdön." : "") << news;
    }
}

TEST_F(CupTest, AWonCompetitionEmptiesTheMagazinesNews) {
    for (const BracketKind kind : {BracketKind::historic, BracketKind::cup}) {
        state.magazine.news = "Vanha uutinen";
        state.strip.pressArticle.clear();
        state.bracket.inPlay = true;
        state.bracket.kind = kind;
        state.bracket.bracketHeat = 4;
        random.push(rFor(1, 1, 2));  // the final's coin
        // An empty show callback is passed because only the returned screen is checked.
        EXPECT_EQ(settleBracketHeat(state, true, random, dialogs, {}), ScreenId::hub);
        EXPECT_TRUE(state.magazine.news.empty());
        // Only the cup writes news of its own.
        EXPECT_EQ(state.strip.pressArticle.empty(), kind != BracketKind::cup);
    }
}

// The strain is worked out once, at the entry, and every heat starts from it: what a heat adds on
// the strip (the nitrous's 100 and its burn, over-revving) goes with that heat's run and is not
// carried into the next. The nitrous itself is spent heat by heat: a charge a firing, and the
// system uninspected from the first firing on.
TEST_F(CupTest, TheNitrousStrainOfAHeatIsNotCarriedIntoTheNext) {
    // Nitrous machined, five charges held as text, and the system inspected.
    state.machining.ilokaasu.done = true;
    state.nitrousCharges = "5";
    state.adjustments.nitrousChecked = true;
    scriptEntry(kDrivers, 1, 0);
    ASSERT_TRUE(enterCup(state, random, dialogs));
    const int entryStrain = state.bracket.strain;

    heat({20, "Picture13", 230, 5.9}, 1, 20);
    ASSERT_EQ(state.strip.strain, entryStrain);
    // 65 light ticks put the strip where Ctrl fires the nitrous, as nitrousShown confirms.
    state.strip.lightTicks = 65;
    stripKeyDown(state, StripKey::Ctrl, sound);
    ASSERT_TRUE(state.strip.nitrousShown);
    EXPECT_EQ(state.strip.strain, entryStrain + 100);
    EXPECT_EQ(state.nitrousCharges, "4");
    EXPECT_FALSE(state.adjustments.nitrousChecked);
    state.strip.strain += 60;  // the burn and the revs of the run
    finish(true);
    close({1, 1, 1, 1, 1, 1, 1, 1});

    heat({32, "Picture27", 350, 9.9}, 10, 32);
    // runNextHeat starts the strip from bracket.strain again, dropping the 160 the first heat
    // added.
    EXPECT_EQ(state.strip.strain, entryStrain);
    EXPECT_EQ(state.bracket.strain, entryStrain);
    EXPECT_FALSE(state.strip.nitrousShown);
    // An unfired heat spends no charge.
    EXPECT_EQ(state.nitrousCharges, "4");
    // The second heat fires again from the entry's strain, on the next charge.
    state.strip.lightTicks = 65;
    stripKeyDown(state, StripKey::Ctrl, sound);
    EXPECT_EQ(state.strip.strain, entryStrain + 100);
    EXPECT_EQ(state.nitrousCharges, "3");
}

}  // namespace
}  // namespace vimmari
