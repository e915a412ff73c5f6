#include "competitions/race_close.h"

#include "base/sound_effects.h"
#include "competitions/league.h"
#include "economy/betting.h"
#include "racing/race_entry.h"
#include "racing/race_result.h"
#include "racing/series_rivals.h"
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

ScreenId closeLongRaceResult(GameState& state, Random& random, Sound& sound, Dialogs& dialogs,
                             const ShowScreen& show) {
    playEffect(sound, state.sound, MenuEffect::Button);
    LongRace& race = state.longRace;
    race.lightsRunning = false;
    race.runRunning = false;
    race.resultShown = false;
    // The betting coupon is settled here, before the hub comes back.
    settleCoupon(state, random, dialogs, show);
    const ScreenId back = ScreenId::hub;
    if (show) {
        show(back);
    }
    seriesStep(state, random, dialogs);
    drawSeriesOpponent(state, random);
    return back;
}

}  // namespace vimmari
