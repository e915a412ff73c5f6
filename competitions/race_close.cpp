#include "competitions/race_close.h"

#include "base/sound_effects.h"
#include "competitions/bracket.h"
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
    // A heat of a knockout goes back to its bracket unless it was lost; so does a level heat,
    // which the bracket does not count and which is closed as a league race below.
    keepLeagueSabotage(state);
    const bool heat = isBracketHeat(state);
    const bool heatWon = heat && state.strip.player.top > state.strip.opponent.top;
    const ScreenId back =
        state.bracket.inPlay && (heatWon || !heat) ? ScreenId::bracket : ScreenId::hub;
    if (show) {
        show(back);
    }
    driftTyrePressures(state.adjustments, random);
    garageEvents(state, random, dialogs);
    if (heat) {
        return settleBracketHeat(state, heatWon, random, dialogs, show);
    }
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
