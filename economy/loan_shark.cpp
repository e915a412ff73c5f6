/*
 * Holds the three fixed loans and their rules: loans are offered only while the debt is zero or
 * less, a loan adds its cash to the money and its repayment to the debt, and leaving may produce a
 * rumour article naming the team.
 */
#include "economy/loan_shark.h"

#include "base/sound_effects.h"

namespace vimmari {

namespace {

constexpr std::array<Loan, 3> kLoans = {{
    {"laina1", 3000, 4000},
    {"laina2", 5000, 6000},
    {"laina3", 8000, 9000},
}};

// Leaving draws 1 to this number, and only a 1 yields the rumour.
constexpr int kRumourChance = 4;

}  // namespace

const std::array<Loan, 3>& loans() {
    return kLoans;
}

bool loansOffered(const GameState& state) {
    return state.loanDebt <= 0;
}

void openLoanShark(GameState& state, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::ListChoice);
}

bool takeLoan(GameState& state, Sound& sound, int loan) {
    playEffect(sound, state.sound, MenuEffect::Money);
    // The effect plays before the checks, so a refused press still sounds; an existing debt or an
    // index outside 0..2 lends nothing.
    if (!loansOffered(state) || loan < 0 || loan >= static_cast<int>(kLoans.size())) {
        return false;
    }
    const Loan& l = kLoans[static_cast<std::size_t>(loan)];
    state.money += l.cash;
    state.loanDebt += l.repayment;
    return true;
}

std::optional<std::string> leaveLoanShark(GameState& state, Random& random, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::Button);
    if (random.uniform(1, kRumourChance) != 1) {
        return std::nullopt;
    }
    return loanRumour(state.teamName);
}

std::string loanRumour(std::string_view teamName) {
    const std::string name(teamName);
    return "Taas on huhuja liikkeellä että " + name + " olisi vararikossa. " + name +
           " on nähty vierailevan koronkiskureiden luona todennäköisesti rahapulassa. "
           "Toivottavasti koko kausi ei mene pilalle taloudellisista syistä.";
}

}  // namespace vimmari
