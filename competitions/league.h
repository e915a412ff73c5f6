#pragma once

// The two leagues of a career: the quarter-mile division league ("5" up to "1", then "Funny" and
// "TopFuel") and the 1000 m series ("4" up to "0"). Each season is ten races against nine named
// rivals; these rules move the rivals' points after a race, end the season, and run the two
// services the league table sells.

#include <array>
#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "state/game_state.h"

namespace vimmari {

// How the player finished a season: best has more points than each rival, last fewer than each;
// any tie is neither.
enum class Standing { best, middle, last };
Standing standing(int playerPoints, const std::array<int, kRivalCount>& rivalPoints);

// After a league race each rival k gains Int(c_k * r), r drawn afresh for k = 1..9 in order;
// then a rival above the races run so far (10 - racesLeft) is set back to that figure.
void addRivalPoints(std::array<int, kRivalCount>& rivalPoints, double racesLeft, Random& random);

// The step run when a quarter-mile division race is closed: the rivals' points, and at the end
// of the season (no races left) the promotion or relegation, prizes, trophies, the loan shark's
// collection, the success log and the new division's rival names from its names file.
void leagueStep(GameState& state, Random& random, Dialogs& dialogs, const GameFolder& folder);

// The same for the 1000 m series, run when a long race is closed; the new level's rivals come
// from the fixed lists of seriesRivalNamesFor.
void seriesStep(GameState& state, Random& random, Dialogs& dialogs);

// The names file of a division, such as "data/divari5.div", "data/funny.div".
std::string divisionNamesFile(std::string_view division);

// The nine names of a division, one a line, read from its file; names the file does not give
// (a short or missing file) stay as they were.
void readDivisionNames(GameState& state, const GameFolder& folder, std::string_view file);

// The nine series rivals of a level; "5" and every level below it share the mopeds' list.
const std::array<std::string_view, kRivalCount>& seriesRivalNamesFor(std::string_view level);

// The ten lines of a league table, place 1 first: the player's and the nine rivals' entries,
// each "points - name", ordered by points, highest first, and equal points by the text in
// descending order without regard to letter case.
std::array<std::string, kRivalCount + 1> leagueTable(
    std::string_view teamName, int playerPoints, const std::array<int, kRivalCount>& rivalPoints,
    const std::array<std::string, kRivalCount>& rivalNames);

// "Tiedot 50": for 50 mk the next opponents' horsepower and gear ratio in both leagues. The
// ratios are written as the race screens hold them, with the given decimal separator. Gives
// whether the information was bought.
bool buyRivalInfo(GameState& state, Dialogs& dialogs, std::string_view decimalSeparator);

// "Sabotoi 300": the question and, on Yes, 300 mk for a sabotage pending for the next quarter-mile
// race. Gives whether it was bought.
bool buySabotage(GameState& state, Dialogs& dialogs);

}  // namespace vimmari
