#include "competitions/race_close.h"

#include "competitions/league.h"
#include "economy/betting.h"
#include "racing/race_entry.h"
#include "racing/race_result.h"
#include "state/game_state.h"

namespace vimmari {

ScreenId closeRaceResult(GameState& state, Random& random, Sound& sound, Dialogs& dialogs,
                         const GameFolder& folder, const ShowScreen& show) {
    clearRaceResult(state, sound);
    state.calendar.advanceWeeks(2);
    // The betting coupon is settled before the tyre-drift draw.
    settleCoupon(state, random, dialogs, show);
    const ScreenId back = ScreenId::hub;
    if (show) {
        show(back);
    }
    driftTyrePressures(state.adjustments, random);
    garageEvents(state, random, dialogs);
    // A knockout heat goes to its bracket here; every other race is a division race.
    leagueStep(state, random, dialogs, folder);
    drawDivisionOpponent(state, random);
    return back;
}

}  // namespace vimmari
