#pragma once

// The loan shark on the hub: three loans at a fixed mark-up, one at a time, each repaid in full
// at the end of the quarter-mile season (the league's season end collects it).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/random.h"
#include "base/sound.h"
#include "state/game_state.h"

namespace vimmari {

struct Loan {
    std::string_view button;  // laina1 .. laina3
    int cash;                 // paid out at once
    int repayment;            // added to the debt
};
const std::array<Loan, 3>& loans();

// The offer text of the panel, one line a row.
inline constexpr std::array<std::string_view, 10> kLoanOfferLines = {
    "Käteistä : 3000", "Maksuaika 1 kausi", "Takaisinmaksu : 4000",
    "Käteistä : 5000", "Maksuaika 1 kausi", "Takaisinmaksu : 6000",
    "Käteistä 8000",   "Maksuaika 1 kausi", "Takaisinmaksu : 9000",
    "Lainasi :"};
inline constexpr std::string_view kLoanSharkHeading = "    Lainaa koronkiskurilta rahaa";

// The loan buttons can be pressed only without a debt.
bool loansOffered(const GameState& state);

// The hub's card opens the panel.
void openLoanShark(GameState& state, Sound& sound);
// A loan button (0..2): the cash now, the repayment onto the debt. Gives whether it was lent.
bool takeLoan(GameState& state, Sound& sound, int loan);
// "Poistu": one visit in four starts a rumour; gives the magazine's article when it does.
std::optional<std::string> leaveLoanShark(GameState& state, Random& random, Sound& sound);

// The rumour about a team seen at the loan shark's.
std::string loanRumour(std::string_view teamName);

}  // namespace vimmari
