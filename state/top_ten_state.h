#pragma once

// The hall of fame as its window shows it: ten rows of a driver's name and score, the current
// career's line, and the candidate of the last scoring. The rows are read from and written to
// "Topten.dat"; they hold text, as the window's labels do, so an emptied table shows empty rows.

#include <array>
#include <string>

namespace vimmari {

inline constexpr int kTopTenRowCount = 10;

struct TopTenRow {
    std::string name;   // n1 .. n10
    std::string score;  // p1 .. p10: a whole number, or empty after "Tyhjennä"
};

// The rows a fresh table shows: "Ei nimeä" with 100, 90, .. 10.
inline std::array<TopTenRow, kTopTenRowCount> defaultTopTenRows() {
    std::array<TopTenRow, kTopTenRowCount> rows;
    for (int i = 0; i < kTopTenRowCount; ++i) {
        rows[static_cast<std::size_t>(i)] = {"Ei nimeä", std::to_string(100 - 10 * i)};
    }
    return rows;
}

struct TopTen {
    std::array<TopTenRow, kTopTenRowCount> rows = defaultTopTenRows();
    // "Tilanteessa:": the current career's name and score, shown after a completed career.
    std::string nimesi;
    std::string pisteesi = "0";
    // The hidden candidate fields: the last scored name (Text1), its score (p0) and the rank it
    // reached (p0's tag; 0 when none).
    std::string candidateName;
    std::string candidateScore;
    int candidateRank = 0;
    // A damaged "Topten.dat" that could not be set aside: the table is not written over it for
    // the rest of the run, so nothing the player had is lost.
    bool keepDamagedFile = false;
};

}  // namespace vimmari
