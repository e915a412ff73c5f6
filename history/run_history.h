#pragma once

// The run history: every quarter-mile run of the player, one row each, in an SQLite database in
// the game folder, through Qt SQL. It lives beside the career files and changes none of them; a
// career finds its runs by its team name and its car.
//
// The database keeps a write-ahead journal, so a program killed in the middle of a write leaves
// the runs written before it readable. A file that is not a run history (damaged, cut short,
// another program's) is kept aside under a new name and a new history is begun.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/run_record.h"

namespace history {

// The database's name in the game folder.
inline constexpr std::string_view kHistoryFile = "ajohistoria.sqlite";
// What a damaged file is renamed to: its name, this, and a number from the second on.
inline constexpr std::string_view kKeptAsideSuffix = ".vioittunut";

// What the player is told once when a damaged history was kept aside.
std::string keptAsideMessage(const std::filesystem::path& aside);

struct StoredRun {
    std::int64_t id = 0;  // grows with every run written
    vimmari::RunRecord run;
};

class RunHistory {
public:
    explicit RunHistory(std::filesystem::path file);
    ~RunHistory();
    RunHistory(const RunHistory&) = delete;
    RunHistory& operator=(const RunHistory&) = delete;

    // Opens the database once: a missing one is made, a damaged one kept aside and made anew.
    // Gives whether the history can be used. Every call below opens it first.
    bool open();

    // Writes one run in a transaction. Gives whether it was stored.
    bool append(const vimmari::RunRecord& run);

    // The team's runs, newest first: of one car, or of every car when carNumber is 0.
    std::vector<StoredRun> runs(std::string_view teamName, int carNumber);

    // Where the damaged file went when opening kept one aside; empty otherwise.
    const std::filesystem::path& keptAside() const { return keptAside_; }
    const std::filesystem::path& file() const { return file_; }

private:
    enum class State { ours, damaged, unusable };

    bool connect();
    void disconnect();
    State check();
    bool makeTables();
    void keepAside();

    std::filesystem::path file_;
    std::filesystem::path keptAside_;
    std::string connection_;
    bool tried_ = false;
    bool open_ = false;
};

}  // namespace history
