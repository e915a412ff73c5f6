#pragma once

// What loading a saved game does to the running career, once the file has been read whole.

#include "base/random.h"
#include "persistence/saved_game.h"
#include "state/game_state.h"

namespace vimmari {

// Puts the saved career in place of the running one. Every field of the file is taken, with the
// game's rules for the few that are not taken as they stand: the horsepower is worked out again
// from the car, the team name is also the player's name, the class trophies keep whether they
// stand on the shelf unless they were won, and the lists are emptied and refilled. The car shop
// shows the same car. The next division opponent is drawn without the difficulty, the next
// series opponent with it. What the file does not hold of the car and its set-up comes back as a
// freshly started program has it, whatever the running program held: the adjustments but the
// clearances and the boost, no tubular header set known to be fitted, no betting coupon drawn or
// handed in, nothing picked in the parts shop, no offer on the sponsor screen, and the strip's
// tyre marks as wide as the fitted tyres make them. Everything else the file does not hold (what
// lasts for the run of the program, the fitted accessories, the cup's invitation, a pending
// sabotage) is left as it was.
void applySavedGame(GameState& state, const SavedGame& game, Random& random);

// The adjustment sliders put where the clearances and the boost of a car taken in (loaded, or
// driven out of the garage) place them, so that opening the adjustments keeps those values: the
// clearance sliders at 31 - clearance, the boost slider at the position of the boost's bar (a
// boost of no position, 0 or unset, leaves it).
void setAdjustmentSliders(GameState& state);

// The opponent of the next league race as loading draws it: rival 1..9 of the division with the
// rival's points, but without what the difficulty adds in a race's own draw.
void drawDivisionOpponentOnLoading(GameState& state, Random& random);

}  // namespace vimmari
