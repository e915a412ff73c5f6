/*
 * Holds the lookup tables behind the career record's small helpers: difficulty names, tyre
 * pressures by slider position, animation intervals, and trophy pictures and tooltips. It also
 * holds the calendar's week step and the check that every trophy is won.
 */
#include "state/game_state.h"

#include <algorithm>
#include <array>

namespace vimmari {

std::string_view difficultyName(int difficulty) {
    static constexpr std::array<std::string_view, kMaxDifficulty + 1> kNames = {
        "Aloittelija", "Normaali", "Ammattilainen", "Mahdoton"};
    // A level outside 0..3 gives an empty name.
    if (difficulty < 0 || difficulty > kMaxDifficulty) {
        return {};
    }
    return kNames[static_cast<std::size_t>(difficulty)];
}

void Calendar::advanceWeeks(int n) {
    week += n;
    // Week 4 + 1 gives week 1 of the next month; at month 12 the next check also rolls over to
    // month 1 of the next year.
    if (week > 4) {
        week = 1;
        ++month;
    }
    if (month > 12) {
        month = 1;
        ++year;
    }
}

double tyrePressureBar(int position) {
    static constexpr std::array<double, kPressureSteps> kBar = {3.3, 3.0, 2.6, 2.3,
                                                                2.0, 1.6, 1.3, 1.0};
    // Out-of-range positions are clamped: -2 reads as 3.3 bar and 9 as 1.0 bar.
    return kBar[static_cast<std::size_t>(std::clamp(position, 0, kPressureSteps - 1))];
}

int animationInterval(int setting) {
    static constexpr std::array<int, 5> kInterval = {1, 11, 40, 150, 400};
    // Settings outside 0..4 are clamped to the nearest end.
    return kInterval[static_cast<std::size_t>(std::clamp(setting, 0, 4))];
}

namespace {

struct TrophyInfo {
    std::string_view picture;
    std::string_view tooltip;
};

// Indexed by the Trophy value cast to a number, so the rows must stay in the enum's order.
constexpr std::array<TrophyInfo, kTrophyCount> kTrophyInfo = {{
    {"smpokaali", "SM Voitto pokaali"},
    {"topfuelpokaali", "Top Fuel Pokaali"},
    {"tpokaali", "1000m pokaali"},
    {"cuppokaali", "Cuppokaali"},
    {"MMPokaali", "Maailmanmestaruus pokaali"},
    {"Pikkupokaali", "Pikkuautojen luokan pokaali"},
    {"Historicpokaali", "Historic pokaali"},
    {"Takapokaali", "Takavetoisten luokkapokaali"},
    {"Etupokaali", "Etuvetoisten luokkapokaali"},
    {"Tunepokaali", "Vapaasti hengittävien luokan pokaali"},
}};

}  // namespace

std::string_view trophyPicture(Trophy trophy) {
    return kTrophyInfo[static_cast<std::size_t>(trophy)].picture;
}

std::string_view trophyTooltip(Trophy trophy) {
    return kTrophyInfo[static_cast<std::size_t>(trophy)].tooltip;
}

bool Trophies::allWon() const {
    // True only when every flag's won is set.
    return std::all_of(flags.begin(), flags.end(), [](const TrophyFlag& f) { return f.won; });
}

}  // namespace vimmari
