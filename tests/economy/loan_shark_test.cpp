// The loan shark: the three loans, one at a time, the rumours, and the collection at the end of
// the quarter-mile season.

#include "economy/loan_shark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/game_folder.h"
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

using Messages = std::vector<std::string>;

// Loan indices 0–2 pay 3000, 5000 or 8000 and leave debts of 4000, 6000 or 9000; each case starts
// from a fresh state.
TEST(LoanShark, LendsOneOfThreeLoansAtATime) {
    struct Case {
        int loan;
        int cash;
        int debt;
    };
    const Case cases[] = {{0, 3000, 4000}, {1, 5000, 6000}, {2, 8000, 9000}};
    for (const Case& c : cases) {
        GameState state;
        RecordingSound sound;
        state.money = 200;
        openLoanShark(state, sound);
        EXPECT_TRUE(loansOffered(state));
        ASSERT_TRUE(takeLoan(state, sound, c.loan));
        EXPECT_EQ(state.money, 200 + c.cash);
        EXPECT_EQ(state.loanDebt, c.debt);
        EXPECT_FALSE(loansOffered(state));
        // A second loan waits for the repayment.
        for (int other = 0; other < 3; ++other) {
            EXPECT_FALSE(takeLoan(state, sound, other));
        }
        EXPECT_EQ(state.money, 200 + c.cash);
        EXPECT_EQ(state.loanDebt, c.debt);
        // Opening plays "play menu 2", and every takeLoan call plays "play menu 4", whether it is
        // accepted or refused: one success plus three refusals gives four.
        EXPECT_EQ(sound.calls,
                  (std::vector<std::string>{"play menu 2", "play menu 4", "play menu 4",
                                            "play menu 4", "play menu 4"}));
    }
}

// Only an existing debt blocks a loan, never a low balance: -2500 + 3000 = 500.
TEST(LoanShark, AnyoneWithoutADebtMayBorrow) {
    GameState state;
    RecordingSound sound;
    state.money = -2500;
    ASSERT_TRUE(takeLoan(state, sound, 0));
    EXPECT_EQ(state.money, 500);
}

// Each k scripts one draw in 1–4; only a draw of 1 returns an article, and the team name appears
// in it twice. The first sound recorded is "play menu 1".
TEST(LoanShark, OneVisitInFourStartsARumour) {
    GameState state;
    RecordingSound sound;
    state.teamName = "Kaahari";
    for (int k = 1; k <= 4; ++k) {
        ScriptedRandom random{ScriptedRandom::rFor(k, 1, 4)};
        const auto article = leaveLoanShark(state, random, sound);
        EXPECT_EQ(article.has_value(), k == 1) << k;
        if (article) {
            EXPECT_EQ(*article,
                      "Taas on huhuja liikkeellä että Kaahari olisi vararikossa. Kaahari on nähty "
                      "vierailevan koronkiskureiden luona todennäköisesti rahapulassa. "
                      "Toivottavasti koko kausi ei mene pilalle taloudellisista syistä.");
        }
    }
    EXPECT_EQ(sound.calls.front(), "play menu 1");
}

// The last race of a season in division 3 has just been closed, the player in the middle of the
// table.
class SeasonEnd : public ::testing::Test {
protected:
    // With 5 points, the player sits below the rival on 9 and above the eight rivals on 1, so the
    // division is kept and the 500 bonus is paid. One zero draw per rival keeps their points
    // fixed.
    SeasonEnd() : folder(temp.path() / "assets", temp.path() / "game") {
        state.league.division = "3";
        state.league.divisionRacesLeft = 0;
        state.league.divisionPoints = 5;
        state.league.divisionRivalPoints = {9, 1, 1, 1, 1, 1, 1, 1, 1};
        for (int k = 0; k < kRivalCount; ++k) {
            random.push(0.0);  // no rival gains a point
        }
    }

    TempFolder temp;
    GameFolder folder;
    GameState state;
    ScriptedRandom random;
    RecordingDialogs dialogs;
};

// 500 plus the 500 bonus makes 1000, and the whole 6000 debt is taken even though it leaves -5000.
// The bonus message comes before the collection message, and loans are offered again afterwards.
TEST_F(SeasonEnd, TheDebtIsCollectedInFullIntoNegativeMoney) {
    state.money = 500;  // 1000 after the season's 500
    state.loanDebt = 6000;
    leagueStep(state, random, dialogs, folder);
    EXPECT_EQ(dialogs.messages, (Messages{"Pysyit Divisioonassasi. Kannusturahaa 500 mk",
                                          "Koronkiskuri tuli noutaan velkansa takaisin."}));
    EXPECT_EQ(state.money, -5000);
    EXPECT_EQ(state.loanDebt, 0);
    EXPECT_TRUE(loansOffered(state));
}

// With no debt, only the bonus message appears and the money ends at 500 + 500 = 1000.
TEST_F(SeasonEnd, NothingIsCollectedWithoutADebt) {
    state.money = 500;
    leagueStep(state, random, dialogs, folder);
    EXPECT_EQ(dialogs.messages, Messages{"Pysyit Divisioonassasi. Kannusturahaa 500 mk"});
    EXPECT_EQ(state.money, 1000);
}

// Loan 2 gives 100 + 8000 = 8100. The last race's close then adds the 500 bonus and takes back
// 9000, leaving -400.
TEST_F(SeasonEnd, ALoanTakenBeforeTheLastRaceCosts9000ARaceLater) {
    RecordingSound sound;
    state.money = 100;
    ASSERT_TRUE(takeLoan(state, sound, 2));
    EXPECT_EQ(state.money, 8100);
    leagueStep(state, random, dialogs, folder);
    EXPECT_EQ(state.money, 8100 + 500 - 9000);
    EXPECT_EQ(state.loanDebt, 0);
}

}  // namespace
}  // namespace vimmari
