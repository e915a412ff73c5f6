/*
 * Holds the world cup's fixed table of stage races and the two steps that lead into them: opening
 * the map and entering a race. openWorldMap sets which map pictures are open in state.worldCup,
 * and the map screen reads those flags. enterStageRace looks a picture's race up in the same
 * table, tests the career against it, charges the fee and hands over to the bracket. Both steps
 * advance the calendar by one week, and only after their own tests have passed.
 */
#include "competitions/world_cup.h"

#include <array>

#include "base/sound_effects.h"
#include "competitions/bracket.h"
#include "competitions/class_races.h"
#include "racing/race_entry.h"
#include "tuning/performance.h"

namespace vimmari {

namespace {

using W = WorldCupPicture;

// Entries follow the picture order. Their fields are the picture, the title, the horsepower limit,
// the fee in mk, the bracket kind, and whether the car's readiness is tested too.
constexpr std::array<StageRace, kWorldCupPictureCount> kStages = {{
    {W::USA, "U.S.A:n osakilpailu", 500, 1500, BracketKind::usa, false},
    {W::Englanti, "Englannin osakilpailu", 200, 700, BracketKind::england, false},
    {W::Saksa, "Saksan osakilpailu", 350, 1000, BracketKind::germany, false},
    {W::Ranska, "Ranskan osakilpailu", 150, 500, BracketKind::france, false},
    {W::Venäjä, "Venäjän osakilpailu", 150, 300, BracketKind::russia, false},
    {W::Kanada, "Kanadan osakilpailu", 250, 100, BracketKind::canada, true},
    {W::Maailmacup, "Maailmanmestaruus cup", 800, 5000, BracketKind::worldChampionship, true},
}};

// The five countries whose wins bring out the championship.
constexpr std::array<W, 5> kCountingCountries = {W::Ranska, W::Saksa, W::Venäjä, W::USA,
                                                 W::Englanti};

}  // namespace

std::string_view worldCupPictureName(WorldCupPicture picture) {
    static constexpr std::array<std::string_view, kWorldCupPictureCount> kNames = {
        "USA", "Englanti", "Saksa", "Ranska", "Venäjä", "Kanada", "Maailmacup"};
    // kNames is indexed by the enum's value, so its order must follow WorldCupPicture.
    return kNames[static_cast<std::size_t>(picture)];
}

std::span<const StageRace> stageRaces() {
    return kStages;
}

const StageRace& stageRace(WorldCupPicture picture) {
    for (const StageRace& s : kStages) {
        if (s.picture == picture) {
            return s;
        }
    }
    // When no entry matches, the last entry (the championship's) is returned, so a reference is
    // always given.
    return kStages.back();
}

bool openWorldMap(GameState& state, Sound& sound, Dialogs& dialogs) {
    // The effect plays before the readiness test, so it also sounds when the map is refused.
    playEffect(sound, state.sound, MenuEffect::ClassChoice);
    if (auto message = checkCarReady(state, false)) {
        dialogs.message(*message);
        return false;
    }
    state.calendar.advanceWeeks(1);
    bool anyCountryShown = false;
    for (const W country : kCountingCountries) {
        WorldCupFlag& flag = state.worldCup[country];
        // A counting flag whose state is "1" is closed. Any other flag keeps its current open
        // value, which is never set back to true here.
        if (flag.state == "1") {
            flag.open = false;
        }
        // Canada is not counted, so its flag never hides the championship. If Saksa alone is still
        // open, anyCountryShown becomes true and the championship stays hidden.
        anyCountryShown = anyCountryShown || flag.open;
    }
    // Whether the championship was won before is not asked: it is offered again.
    state.worldCup[W::Maailmacup].open = !anyCountryShown;
    return true;
}

bool enterStageRace(GameState& state, WorldCupPicture picture, Random& random, Dialogs& dialogs) {
    const StageRace& stage = stageRace(picture);
    // Money equal to the fee is enough: with 1500 mk the U.S.A race (fee 1500) passes this test.
    if (state.money < stage.fee) {
        dialogs.message(kStagePoorMessage);
        return false;
    }
    // The limit is inclusive: a 500 HP car may enter the U.S.A race, but a 501 HP car may not.
    if (state.car.horsePower > stage.horsePowerLimit) {
        dialogs.message(kOverLimitMessage);
        return false;
    }
    if (stage.checksCar) {
        if (auto message = missingEssentialPart(state)) {
            dialogs.message(*message);
            return false;
        }
        // This runs after the parts test and before the head test. A head refusal therefore leaves
        // the recalculated figures in state even though nothing is charged.
        recalculatePerformance(state);
        if (auto message = headMismatch(state)) {
            dialogs.message(*message);
            return false;
        }
    }
    // This is reached only when every test has passed, so a refusal never charges the fee or
    // advances the week.
    state.money -= stage.fee;
    state.calendar.advanceWeeks(1);
    enterBracket(state, stage.kind, random);
    return true;
}

}  // namespace vimmari
