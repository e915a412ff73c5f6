#pragma once

// The hall of fame: the table's file "Topten.dat" in the game folder (twenty scrambled lines, the
// ten names of rows 1 to 10, then their ten scores), showing, closing and clearing the table, and
// the sums and the place of a completed career's score.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dialogs.h"
#include "base/game_folder.h"
#include "base/sound.h"
#include "base/text_file.h"
#include "state/game_state.h"

namespace vimmari {

inline constexpr std::string_view kTopTenFile = "Topten.dat";
inline constexpr int kTopTenLineCount = 2 * kTopTenRowCount;
// Twenty short lines; anything far larger is not the table.
inline constexpr std::size_t kMaxTopTenBytes = 16 * 1024;
// The scores the table holds, and so the furthest a career's score is taken: a score outside
// them could not be saved with its career either.
inline constexpr std::int32_t kMaxScore = 1'000'000'000;

using TopTenRows = std::array<TopTenRow, kTopTenRowCount>;

// The twenty plain lines of the table, in file order.
std::vector<std::string> topTenLines(const TopTenRows& rows);

// The rows of the table's lines, or why not, for a message.
struct TopTenRead {
    std::optional<TopTenRows> rows;
    std::string problem;
};
TopTenRead parseTopTenLines(const std::vector<std::string>& lines);

// The bytes of "Topten.dat": the lines scrambled as a saved game's are. And back.
std::string topTenBytes(const TopTenRows& rows);
TopTenRead parseTopTenBytes(std::string_view bytes);

// Reads the table's file into its rows. A missing file gives the default rows. A damaged one is
// refused with a message that names it, is set aside under a name of its own (so that no later
// write goes over it), and the table starts from the default rows.
void readTopTenFile(TopTen& table, const GameFolder& folder, Dialogs& dialogs);

// Writes the rows to the table's file, whole or not at all. Gives whether it was written; a
// failure is told.
bool writeTopTenFile(const TopTen& table, const GameFolder& folder, Dialogs& dialogs,
                     const AtomicWriteOptions& options = {});

// "Top 10 Pisteet": the current career's line shows nothing yet, and the rows come from the file.
void showTopTen(TopTen& table, const GameFolder& folder, Dialogs& dialogs);

// "Sulje" (effect 1): the rows are written to the file, as every close does.
void closeTopTen(const GameState& state, const GameFolder& folder, Sound& sound, Dialogs& dialogs);

// "Tyhjennä" (effect 3): asks first ("Ei" unless the player says otherwise); Yes empties the
// twenty labels. The file follows at the next close. Gives whether the table was emptied.
bool clearTopTen(GameState& state, Sound& sound, Dialogs& dialogs);

inline constexpr std::string_view kClearTopTenQuestion =
    "Menetät kaikki ennätykset, oletko täysin varma?";
inline constexpr std::string_view kClearTopTenTitle = "Tyhjennä kunniataulu";
inline constexpr std::string_view kNoPlaceMessage = "Harmi, et päässyt kunnialistalle..";

// ---- A completed career's score

// The horsepower term: 0.2 × horsepower, rounded with halves to the even neighbour.
std::int32_t horsePowerBonus(std::int32_t horsePower);
// The money bonus: +1 above 5000, +3 above 10000, +7 above 100000, +8 above 500000, +10 above
// 1000000 and +20 above 2000000 mk, each above its own threshold.
std::int32_t moneyBonus(std::int32_t money);
// A score with a term added, kept within what the table and a saved career hold.
std::int32_t addToScore(std::int32_t score, std::int64_t term);

// A row's score as a whole number; an empty score counts as 0.
std::int64_t rowScore(const TopTenRow& row);
// The place a score takes: the first row from the top whose score is below it, so that a score
// equal to a row's goes below that row. 0 when it is below or equal to all ten.
int topTenRank(const TopTenRows& rows, std::int32_t score);
// Puts the name and score at the place: the rows from it down move one place down, and the last
// row drops out.
void insertIntoTopTen(TopTenRows& rows, int rank, const std::string& name, std::int32_t score);

}  // namespace vimmari
