/*
 * Tests closeRaceResult, which closes a finished division strip race and returns to the hub. The
 * fixture sets up a mid-season division "3" race with its result panel showing. script() queues
 * the random draws the close consumes, in a fixed order: tyre drift, garage event, nine league
 * draws, next rival. close() runs the close and records each screen it asks to show, together with
 * the number of dialog messages present at that moment. pointsAfterLeagueStep replays the same
 * nine draws through addRivalPoints, so the league expectations follow the league rules rather
 * than fixed numbers.
 */
#include "competitions/race_close.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "competitions/league.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;
using testing::TempFolder;

using Points = std::array<int, kRivalCount>;

// Shorthand for the scripted draw that the code under test turns into the integer value within
// a..b, as in rFor(tyre, 1, 9) for a tyre step k of 1 to 9.
double rFor(int value, int a, int b) {
    return ScriptedRandom::rFor(value, a, b);
}

// Nine league draws that give the rivals different gains, so a shifted order shows.
constexpr std::array<double, kRivalCount> kLeagueDraws = {0.9, 0.1, 0.7, 0.3, 0.99,
                                                          0.0, 0.5, 0.2, 0.8};

// Expected text of the stereo theft garage event, shared by the garage, win and season-end tests.
constexpr const char* kStereoStolen =
    "Auto hi-fi laitteistosi oli varastettu yön aikana, eikä sinulla ollut varkaus vakuutusta!!";

// A division race that has just ended, its result panel shown, in the middle of a season of
// division "3".
class CloseRaceResult : public ::testing::Test {
protected:
    // temp is declared before folder, so the temporary directory exists before the GameFolder
    // paths are built from it; the season-end test writes its division file under these assets.
    CloseRaceResult() : folder(temp.path() / "assets", temp.path() / "game") {
        state.difficulty = 1;
        state.money = 4000;
        state.calendar = {1985, 6, 1};
        state.league.division = "3";
        state.league.divisionRacesLeft = 5;
        state.league.divisionPoints = 3;
        state.league.divisionRivalPoints = {1, 2, 3, 0, 1, 2, 3, 1, 2};
        // The fixture's default pressures of 3 leave room to drift in either direction;
        // TyrePressuresDriftDown overrides them for each case.
        state.adjustments.frontTyrePressure = 3;
        state.adjustments.rearTyrePressure = 3;
        StripRace& s = state.strip;
        s.resultShown = true;
        // A nonzero tick count and time let HidesThePanelAndResetsTheTime see both of them go back
        // to zero.
        s.elapsedTicks = 40;
        s.quarterMileTime = 26.65;
        // The player's top of 8600 is ahead of the opponent's 7000, which makes this a win worth a
        // prize of 300.
        s.player.top = 8600;
        s.opponent.top = 7000;
        s.prize = 300;
        s.caption = "Voittaja : Kaasujalka";
    }

    // The draws of one close, in order: tyre pressure k, garage event k, the league's nine,
    // the next rival k.
    void script(int tyre, int garage, int rival) {
        // The pushes must follow the order in which the close draws; a draw taken in another order
        // would land on the wrong step, and close() also fails if any pushed draw is left unused.
        random.push(rFor(tyre, 1, 9));
        random.push(rFor(garage, 1, 15));
        for (double r : kLeagueDraws) {
            random.push(r);
        }
        random.push(rFor(rival, 1, 9));
    }

    void close() {
        const ScreenId next =
            closeRaceResult(state, random, sound, dialogs, folder, [this](ScreenId id) {
                shown.push_back(id);
                messagesBeforeShown = dialogs.messages.size();
            });
        EXPECT_EQ(next, ScreenId::hub);
        // Every draw that script() pushes must be consumed, so a close that draws fewer times than
        // the scripted order also fails.
        EXPECT_EQ(random.remaining(), 0u) << "draws left unused";
    }

    // The rivals' points after the league step of this close, from the tested league rules.
    Points pointsAfterLeagueStep() const {
        // Works on a copy of the current rival points, because the fixture is const here and the
        // real points must stay untouched until close runs.
        Points points = state.league.divisionRivalPoints;
        // A separate source fed the same nine draws that close will use for its league step.
        ScriptedRandom league;
        for (double r : kLeagueDraws) {
            league.push(r);
        }
        // Must be called before close(), which changes divisionRivalPoints; divisionRacesLeft is
        // unchanged by the close, so it is the same value the close used.
        addRivalPoints(points, state.league.divisionRacesLeft, league);
        return points;
    }

    TempFolder temp;
    GameFolder folder;
    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
    std::vector<ScreenId> shown;
    std::size_t messagesBeforeShown = 0;
};

// Each close moves the calendar on two weeks within a four-week month: week 1 becomes 3 and week 2
// becomes 4, while weeks 3 and 4 both become week 1 of the next month; December week 3 becomes
// January week 1 of the next year.
TEST_F(CloseRaceResult, TwoWeeksPass) {
    struct Case {
        Calendar before;
        Calendar after;
    };
    const Case cases[] = {
        {{1985, 6, 1}, {1985, 6, 3}}, {{1985, 6, 2}, {1985, 6, 4}},  {{1985, 6, 3}, {1985, 7, 1}},
        {{1985, 6, 4}, {1985, 7, 1}}, {{1985, 12, 3}, {1986, 1, 1}},
    };
    // The fixture's state carries over from case to case; script() refills the draws each round
    // because the previous close consumed them.
    for (const Case& c : cases) {
        state.calendar = c.before;
        script(5, 5, 5);
        close();
        EXPECT_EQ(state.calendar.year, c.after.year) << c.before.month << "/" << c.before.week;
        EXPECT_EQ(state.calendar.month, c.after.month) << c.before.month << "/" << c.before.week;
        EXPECT_EQ(state.calendar.week, c.after.week) << c.before.month << "/" << c.before.week;
    }
}

TEST_F(CloseRaceResult, StopsTheRaceLoopsAndClicks) {
    script(5, 5, 5);
    close();
    // Four race loops are stopped before the menu click is played.
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"stop race 10", "stop race 5", "stop race 6",
                                                     "stop race 9", "play menu 1"}));
}

TEST_F(CloseRaceResult, SilentWithEffectsOff) {
    state.sound.effects = false;
    script(5, 5, 5);
    close();
    EXPECT_TRUE(sound.calls.empty());
}

TEST_F(CloseRaceResult, HidesThePanelAndResetsTheTime) {
    script(5, 5, 5);
    close();
    EXPECT_FALSE(state.strip.resultShown);
    EXPECT_EQ(state.strip.elapsedTicks, 0);
    EXPECT_DOUBLE_EQ(state.strip.quarterMileTime, 0);
}

// Tyre step k = 1 drifts the front, k = 2 the rear, and any other k changes nothing. The setting
// rises by one, one step lower in pressure, and stays capped at 7: for example, a front of 6
// becomes 7, and a front of 7 stays 7.
TEST_F(CloseRaceResult, TyrePressuresDriftDown) {
    struct Case {
        int k;
        int front;
        int rear;
        int frontAfter;
        int rearAfter;
    };
    const Case cases[] = {
        {1, 3, 3, 4, 3},  // front one step lower
        {1, 6, 2, 7, 2},  // down to 1.0 bar
        {1, 7, 7, 7, 7},  // never past it
        {2, 3, 3, 3, 4},  // rear
        {2, 0, 6, 0, 7}, {2, 5, 7, 5, 7}, {3, 3, 3, 3, 3}, {9, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        state.adjustments.frontTyrePressure = c.front;
        state.adjustments.rearTyrePressure = c.rear;
        script(c.k, 5, 5);
        close();
        EXPECT_EQ(state.adjustments.frontTyrePressure, c.frontAfter) << c.k << " " << c.front;
        EXPECT_EQ(state.adjustments.rearTyrePressure, c.rearAfter) << c.k << " " << c.rear;
    }
}

// Garage event k = 1 takes a fitted stereo, and k = 2 sells the advertised parts, adding their
// total to money (4000 + 3500 = 7500) and clearing the ads; k from 3 to 15 does nothing. With
// nothing to take or sell, no message is shown.
TEST_F(CloseRaceResult, GarageEvents) {
    struct Case {
        const char* name;
        int k;
        bool stereo;
        bool ads;
        std::vector<std::string> messages;
        int money;
        bool stereoLeft;
        bool adsLeft;
    };
    const std::string sold = "Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : 3500";
    const Case cases[] = {
        {"stereo stolen", 1, true, true, {kStereoStolen}, 4000, false, true},
        {"no stereo to steal", 1, false, true, {}, 4000, false, true},
        {"ads sold", 2, true, true, {sold}, 7500, true, false},
        {"no ads to sell", 2, true, false, {}, 4000, true, false},
        {"a quiet night", 3, true, true, {}, 4000, true, true},
        {"last k", 15, true, true, {}, 4000, true, true},
    };
    for (const Case& c : cases) {
        // Money and messages are reset on every round, because an earlier case may have sold the
        // ads and raised the money.
        state.money = 4000;
        state.accessories.stereo = c.stereo ? "CD soitin" : "";
        state.magazineAds = c.ads ? MagazineAds{{"Iso cooler", "5-v Sports"}, 3500} : MagazineAds{};
        dialogs.messages.clear();
        script(5, c.k, 5);
        close();
        EXPECT_EQ(dialogs.messages, c.messages) << c.name;
        EXPECT_EQ(state.money, c.money) << c.name;
        EXPECT_EQ(state.accessories.stereo.empty(), !c.stereoLeft) << c.name;
        EXPECT_EQ(state.magazineAds.parts.empty(), !c.adsLeft) << c.name;
        EXPECT_EQ(state.magazineAds.total, c.adsLeft ? 3500 : 0) << c.name;
    }
}

// The theft happens whatever the outcome; the positive prize confirms that this run is a win.
TEST_F(CloseRaceResult, StereoIsStolenAfterAWinToo) {
    state.accessories.stereo = "CD soitin";
    ASSERT_GT(state.strip.prize, 0);
    script(5, 1, 5);
    close();
    EXPECT_EQ(state.accessories.stereo, "");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kStereoStolen});
}

// The hub comes back before the garage's news and the season's end, so that their messages
// appear over the hub and not over the race.
TEST_F(CloseRaceResult, TheHubIsShownBeforeTheGarageEvents) {
    state.accessories.stereo = "CD soitin";
    script(5, 1, 5);
    close();
    EXPECT_EQ(shown, std::vector<ScreenId>{ScreenId::hub});
    // No messages existed when the hub was shown and one existed afterwards, so the garage message
    // followed the hub.
    EXPECT_EQ(messagesBeforeShown, 0u);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(CloseRaceResult, LeagueStepThenTheNextOpponent) {
    const Points after = pointsAfterLeagueStep();
    // This guards the test: if the draws left the points unchanged, the equality check below would
    // pass even with no league step.
    ASSERT_NE(after, state.league.divisionRivalPoints);
    script(5, 5, 9);
    close();
    EXPECT_EQ(state.league.divisionRivalPoints, after);
    // Division "3", rival 9: Picture17, 290 hp and 8.3, drawn on the points after the step.
    const NextRival& rival = state.league.nextDivisionRival;
    EXPECT_EQ(rival.car, carByPicture("Picture17"));
    // Horse power is the catalogue's 290, plus rival 9's points after the step (index 8), plus 5,
    // so the draw must come after the league step.
    EXPECT_EQ(rival.horsePower, 290 + after[8] + 5);
    EXPECT_NEAR(rival.gearRatio, 9.3, 1e-9);
    // The finish settled the race; the close leaves the counters alone.
    EXPECT_EQ(state.racesWon, 0);
    EXPECT_EQ(state.racesLost, 0);
    // The close does not score the race: wins, losses, division points and money stay as the
    // finish left them.
    EXPECT_EQ(state.league.divisionPoints, 3);
    EXPECT_EQ(state.money, 4000);
}

TEST_F(CloseRaceResult, LostAndAbortedRacesRunTheLeagueStepToo) {
    struct Case {
        const char* name;
        double playerTop;
        double opponentTop;
        bool timesUnknown;
    };
    const Case cases[] = {
        {"lost", 7000, 8600, false},
        {"aborted behind", 3000, 9100, true},
        {"aborted ahead", 5000, 4000, true},
    };
    for (const Case& c : cases) {
        state.strip.player.top = c.playerTop;
        state.strip.opponent.top = c.opponentTop;
        state.strip.timesUnknown = c.timesUnknown;
        state.strip.prize = 0;
        // Clearing the rival means a rival left over from the previous case cannot satisfy the
        // check below.
        state.league.nextDivisionRival = {};
        const Points after = pointsAfterLeagueStep();
        script(5, 5, 2);
        close();
        EXPECT_EQ(state.league.divisionRivalPoints, after) << c.name;
        EXPECT_EQ(state.league.nextDivisionRival.car, carByPicture("Picture13")) << c.name;
        // Rival 2 of division "3" has a catalogue base of 220 hp, plus its points after the step,
        // plus 5.
        EXPECT_EQ(state.league.nextDivisionRival.horsePower, 220 + after[1] + 5) << c.name;
        EXPECT_EQ(state.racesWon, 0) << c.name;
        EXPECT_EQ(state.racesLost, 0) << c.name;
        EXPECT_EQ(state.league.divisionPoints, 3) << c.name;
    }
}

TEST_F(CloseRaceResult, SeasonEndPromotesBeforeTheOpponentIsDrawn) {
    // The last race of a won season in division "5": the new rival comes from division "4".
    std::string names;
    // Writes nine CRLF-ended rival names for division "4", which the close needs once the
    // promotion moves the player there.
    for (int k = 1; k <= kRivalCount; ++k) {
        names += "Neljä-" + std::to_string(k) + " Kuski\r\n";
    }
    temp.write("assets/data/divari4.div", names);
    state.league.division = "5";
    state.league.divisionRacesLeft = 0;
    state.league.divisionPoints = 7;
    state.league.divisionRivalPoints = {6, 2, 3, 0, 1, 5, 6, 4, 2};
    state.accessories.stereo = "CD soitin";
    // The draws are pushed by hand rather than with script(), because this season's nine league
    // draws are zeros.
    random.push(rFor(5, 1, 9));
    random.push(rFor(1, 1, 15));  // the stereo goes first
    for (int k = 0; k < kRivalCount; ++k) {
        random.push(0);
    }
    random.push(rFor(9, 1, 9));
    close();

    // The promotion comes before the rival draw, so rival 9 is taken from division "4"'s row.
    EXPECT_EQ(state.league.division, "4");
    EXPECT_EQ(
        dialogs.messages,
        (std::vector<std::string>{kStereoStolen, "Nousit Divisioonassasi!! Kannustusta 1000 mk"}));
    const NextRival& rival = state.league.nextDivisionRival;
    EXPECT_EQ(rival.car, carByPicture("Picture15"));
    // Picture15's 200 hp, with a points term of 0 for the new division, plus 5.
    EXPECT_EQ(rival.horsePower, 200 + 0 + 5);
    EXPECT_NEAR(rival.gearRatio, 6.3, 1e-9);
}

}  // namespace
}  // namespace vimmari
