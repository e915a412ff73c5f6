#pragma once

// The world cup: once the five class trophies are won, a world map offers a stage race in each of
// six countries, every one a knockout on the bracket. Winning the five that count (all but
// Canada) brings out the world championship, whose win pays 50000 mk and the world champion's
// trophy.

#include <span>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/game_state.h"
#include "state/knockout_state.h"

namespace vimmari {

// One picture of the map and the stage race behind it.
struct StageRace {
    WorldCupPicture picture;
    std::string_view title;  // shown while the picture is pointed at
    int horsePowerLimit = 0;
    int fee = 0;  // mk
    BracketKind kind;
    bool checksCar = false;  // Canada and the championship test the car's readiness too
};

// A picture's name on the map ("USA", "Englanti", ... "Maailmacup"), which names its picture file
// too.
std::string_view worldCupPictureName(WorldCupPicture picture);

// The six countries and the championship, in the order of the map's pictures.
std::span<const StageRace> stageRaces();
const StageRace& stageRace(WorldCupPicture picture);

// The class screen's "Maailma cup": the car must be ready; a week passes even if nothing is
// entered; the won countries' flags are put away and the championship comes out once the five
// that count are all won. Gives whether the map opens; a refusal has told why.
bool openWorldMap(GameState& state, Sound& sound, Dialogs& dialogs);

// A click on a picture: the fee and the limit are tested (and the car for Canada and the
// championship), the first failure told and nothing charged; then the fee is paid, a week passes
// and the bracket is entered. Gives whether it was.
bool enterStageRace(GameState& state, WorldCupPicture picture, Random& random, Dialogs& dialogs);

inline constexpr std::string_view kWorldMapCaption = "Osakilpailut maailman eri maissa";
inline constexpr std::string_view kChooseCountry = "Valitse osallistumis maa";
inline constexpr std::string_view kStagePoorMessage = "Ei ole varaa osallistua!!";

}  // namespace vimmari
