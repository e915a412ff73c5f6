#pragma once

// Closing the result of a race: one flow across the race, the side bets and the competition the
// race belonged to, in a fixed order.

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "base/screen_id.h"
#include "base/sound.h"

namespace vimmari {

struct GameState;

// The result panel's "Sulje":
//  1. the race's sounds stop, the click plays, the panel clears;
//  2. the calendar moves on two weeks;
//  3. a handed-in betting coupon is settled;
//  4. `show` brings the screen the race was entered from to the front (the hub, or the bracket
//     of a knockout whose heat was not lost), so that every message after this appears over it;
//  5. the tyre pressures may drift, the garage has its events;
//  6. the competition takes the result: a heat with a winner settles the bracket, every other
//     race (a level heat too) takes the league step and draws the next division opponent.
// Gives the screen where play goes on.
ScreenId closeRaceResult(GameState& state, Random& random, Sound& sound, Dialogs& dialogs,
                         const GameFolder& folder, const ShowScreen& show);

// The long race's "Sulje":
//  1. the click plays, the race's timers stop and its panel clears;
//  2. a handed-in betting coupon is settled;
//  3. `show` brings the hub to the front (the long-race screen hides), so that every message
//     after this appears over it;
//  4. the series step: the rivals' points and, at the end of the season, the new level;
//  5. the next series opponent is drawn from the level's rivals.
// Gives the screen where play goes on.
ScreenId closeLongRaceResult(GameState& state, Random& random, Sound& sound, Dialogs& dialogs,
                             const ShowScreen& show);

}  // namespace vimmari
