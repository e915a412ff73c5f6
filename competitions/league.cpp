/*
 * Runs the two league tables a career climbs, the quarter-mile division and the 1000 m series, and
 * the paid extras around them. After each race, leagueStep or seriesStep adds random points to the
 * nine rivals, capped by the races run. Once no race is left, the season ends. The standing then
 * decides promotion, relegation or staying, with money, career score, trophies and sponsor changed
 * to match, and points, races and rival names are reset. Divisions are text: "1" to "5" plus
 * "Funny" and "TopFuel". Series levels are "0" upward, so level arithmetic goes through
 * levelNumber and levelMoved.
 */
#include "competitions/league.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "base/text_file.h"

namespace vimmari {

namespace {

// How strongly each rival tends to score: rivals 1 to 5 gain 0 or 1 a race, 6 to 9 now and then 2.
constexpr std::array<double, kRivalCount> kRivalPace = {1.8,  1.9,  1.95, 2.0, 2.0,
                                                        2.02, 2.06, 2.1,  2.15};

// Both season ends use this for a middle place; kRelegatedMessage covers the plain relegations.
constexpr std::string_view kStayMessage = "Pysyit Divisioonassasi. Kannusturahaa 500 mk";
constexpr std::string_view kRelegatedMessage =
    "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..";

// Levels "0" (the top) to "4" (where a career starts); "5" and every level under it share the
// mopeds' list. The higher the level, the more serious the teams.
using NameList = std::array<std::string_view, kRivalCount>;
// seriesRivalNamesFor indexes this array by the level's number, so entry n serves level n.
constexpr std::array<NameList, 5> kSeriesRivalNames = {{
    // "0"
    {"A.Aaltola - FunnyCar", "R.Kallio - Ferrari Team", "J.Lindholm - Buick Motorsport",
     "P.Tuominen - Pontiac Racing", "M.Wikström - Porsche Racing", "E.Salonen - FunnyCar",
     "K.Forsman - Dodge Motorsport", "T.Vainio - Lotus Motorsport", "H.Kärkkäinen - Mercedes Team"},
    // "1"
    {"V.Rautiainen - Ferrari Racing", "H.Nurminen - Chevrolet Team", "J.Åkerlund - Porsche Team",
     "M.Kivimäki - FunnyCar", "T.Saarinen - Plymouth Racing", "L.Öhman - Dodge Motorsport",
     "O.Rantanen - Jaguar Team", "K.Hämäläinen - Ford Racing", "S.Mäkelä - Touring"},
    // "2"
    {"M.Laakso - Volvo Motorsport", "P.Heikkilä - Porsche Team", "J.Lindroos - Chevrolet Racing",
     "S.Koski - Subaru Motorsport", "T.Virtanen - Touring", "K.Salmela - Ford Motorsport",
     "A.Nyström - Dodge Racing", "R.Hakala - Mercedes Team", "E.Lehtonen - Pontiac Racing"},
    // "3"
    {"R.Turbonen - Saab Tuning", "E.Männistö - Ford Racing", "L.Kampinen - Mazda Team",
     "O.Sylinteri - Audi Tuning", "J.Vauhkonen - BMW Racing", "K.Rasvanen - Nissan Team",
     "T.Kiihtola - Honda Tuning", "A.Peltonen - Mitsubishi Team", "H.Ruuvinen - Touring"},
    // "4"
    {"K.Vääntö - Volvo Racing", "J.Kolina - Lada Tuning", "A.Ruostinen - Opel Team",
     "T.Pärinä - Fiat Racing", "M.Kytkin - Datsun Tuning", "S.Romula - Skoda Team",
     "H.Pakoputki - Simca Racing", "P.Nikkari - Moskvitsh Tuning", "V.Tohina - Toyota Team"},
}};

// Every series level outside 0 to 4, and any level text that is not a number, gets this list.
constexpr NameList kMopedRivalNames = {
    "V.Huono - Mopo team", "T.Surkea - Mopo team",  "P.Paska - Mopo team",
    "M.Hidas - Mopo team", "S.Läjä - Kart team",    "R.Mopo - Kart team",
    "J.Saha - Kart team",  "P.Hukassa - Kart team", "E.I.Kule- Renault"};

// Accepts only text that is wholly a decimal integer, because the parse must consume every
// character. For example, "3" gives 3, while "", "Funny" and "3a" give nothing. A leading minus is
// read, so "-1" gives -1.
std::optional<int> levelNumber(std::string_view level) {
    int n = 0;
    const char* end = level.data() + level.size();
    const auto [ptr, ec] = std::from_chars(level.data(), end, n);
    if (level.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return n;
}

// A level moved by `step`, written back as decimal text; anything that is not a number stays.
std::string levelMoved(const std::string& level, int step) {
    const auto n = levelNumber(level);
    // For example, "3" moved by -1 becomes "2", and "Funny" moved by any step stays "Funny".
    return n ? std::to_string(*n + step) : level;
}

// Relegation in either league and last place in division 5 call this; the contribution is kept as
// text.
void loseSponsor(GameState& state) {
    state.sponsorContribution = "0";
    state.sponsorSticker = 0;
}

// A key that orders UTF-8 text as a Finnish reader does, without regard to case: ASCII and the
// Latin-1 capitals (À..Þ) are lowered, and å, ä and ö come after z in that order.
std::string foldCase(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if (c == 0xC3 && i + 1 < s.size()) {
            auto d = static_cast<unsigned char>(s[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) {  // U+00C0..U+00DE, but not ×
                // Adding 0x20 turns a capital's continuation byte into the small letter's: Ä (C3
                // 84) becomes ä (C3 A4).
                d = static_cast<unsigned char>(d + 0x20);
            }
            ++i;
            // '{' is the character after 'z'.
            if (d == 0xA5) {  // å
                out += "{a";
            } else if (d == 0xA4) {  // ä
                out += "{b";
            } else if (d == 0xB6) {  // ö
                out += "{c";
            } else {
                // Other Latin-1 letters keep their two bytes, lowered if they were capitals, and
                // so sort by byte value above all ASCII.
                out.push_back(static_cast<char>(c));
                out.push_back(static_cast<char>(d));
            }
        } else {
            // Every other byte is copied unchanged, including a 0xC3 at the very end. For example,
            // "Öhman" becomes "{chman".
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

// The ratio as the race screens hold it: the shortest form of up to seven significant digits.
std::string ratioText(double ratio, std::string_view decimalSeparator) {
    char buffer[32];
    // General format with precision 7 drops trailing zeros, so 3.5 gives "3.5" and 4.1 gives
    // "4.1".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, ratio, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    // to_chars writes '.' regardless of locale, so the given separator replaces it. A whole ratio
    // such as 4 has no point and stays "4".
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, decimalSeparator);
    }
    return text;
}

// The standing is taken once, and the branches are tested in order with the first match winning.
// So "1" in first place goes to "Funny" with the trophy rather than taking the plain promotion,
// and "5" in last place is caught before the plain relegation. "TopFuel" in last place, and any
// unlisted text, fall to the staying branch.
void endDivisionSeason(GameState& state, Dialogs& dialogs, const GameFolder& folder) {
    DivisionLeague& league = state.league;
    const Standing place = standing(league.divisionPoints, league.divisionRivalPoints);
    const std::string division = league.division;
    const auto number = levelNumber(division);
    // Only divisions "1" to "5" take part in the numbered promotion and relegation.
    const bool numbered = number && *number >= 1 && *number <= 5;

    if (division == "Funny" && place == Standing::best) {
        dialogs.message("Onneksi olkoon, FunnyCar sarjan voitto!!. 7000 mk!!");
        state.careerScore += 10;
        state.cupButtonShown = true;
        state.successLog.push_back("FunnyCar Voitto");
        league.division = "TopFuel";
        state.money += 7000;
    } else if (division == "TopFuel" && place == Standing::best) {
        dialogs.message(
            "Onneksi olkoon, TopFuel sarjan voitto!!. 10.000 mk!!. Aloitat uudestaan 5 "
            "divisioonasta, Muista katsoa TopTen sekä koodit");
        state.careerScore += 10;
        state.cupButtonShown = true;
        state.successLog.push_back("TopFuel Voitto");
        state.trophies[Trophy::topfuelpokaali].won = true;
        league.division = "5";
        state.money += 10000;
    } else if (division == "Funny" && place == Standing::last) {
        dialogs.message(kRelegatedMessage);
        state.careerScore -= 15;
        loseSponsor(state);
        league.division = "1";
    } else if (division == "1" && place == Standing::best) {
        dialogs.message("Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!");
        state.careerScore += 10;
        state.cupButtonShown = true;
        state.successLog.push_back("SM Divari voitto");
        state.trophies[Trophy::smpokaali].won = true;
        league.division = "Funny";
        state.money += 5000;
    } else if (numbered && place == Standing::best) {
        dialogs.message("Nousit Divisioonassasi!! Kannustusta 1000 mk");
        state.careerScore += 10;
        state.cupButtonShown = true;
        league.division = levelMoved(division, -1);
        state.money += 1000;
    } else if (division == "5" && place == Standing::last) {
        // There is no division below the fifth: the last only pays in score and sponsor.
        dialogs.message("5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!");
        state.careerScore -= 30;
        loseSponsor(state);
        state.fuelContractAvailable = true;
    } else if (numbered && place == Standing::last) {
        dialogs.message(kRelegatedMessage);
        state.careerScore -= 12;
        loseSponsor(state);
        league.division = levelMoved(division, +1);
        state.fuelContractAvailable = true;
    } else {
        dialogs.message(kStayMessage);
        state.money += 500;
        state.careerScore -= 1;
    }

    // The loan shark collects at every season's end, whether the player can pay or not.
    if (state.loanDebt > 0) {
        dialogs.message("Koronkiskuri tuli noutaan velkansa takaisin.");
        state.money -= state.loanDebt;
        state.loanDebt = 0;
    }
    // Every season restarts at 10 races, the same total addRivalPoints counts against.
    league.divisionRacesLeft = 10;
    state.successLog.push_back("Divisioonassa " + league.division);
    league.divisionPoints = 0;
    league.divisionRivalPoints.fill(0);
    // The names come from the file of the division just set, so a moved player meets the new
    // division's rivals.
    readDivisionNames(state, folder, divisionNamesFile(league.division));
}

// Follows the same order of tests as the division end, but has no special divisions. Any level
// other than "0" in first place moves up one step ("3" becomes "2"). Any last place other than "5"
// moves down one step and costs the sponsor. A level that is not a number is left as it is by
// levelMoved.
void endSeriesSeason(GameState& state, Dialogs& dialogs) {
    Series& series = state.series;
    const Standing place = standing(series.seriesPoints, series.seriesRivalPoints);
    const std::string level = series.seriesDivision;

    if (level == "0" && place == Standing::best) {
        // The top level has nowhere higher to go: the champion stays and may win again.
        dialogs.message("Onneksi olkoon, Olet Suomen mestari 1000m ajo-taulukossa!! 5.000 mk!!");
        state.careerScore += 10;
        state.successLog.push_back("1000m luokan voitto");
        state.money += 5000;
        // The trophy is marked both won and shown.
        state.trophies[Trophy::tpokaali].won = true;
        state.trophies[Trophy::tpokaali].shown = true;
    } else if (place == Standing::best) {
        dialogs.message("Nousit Divisioonassasi!! Kannustusta 2000 mk");
        state.careerScore += 10;
        series.seriesDivision = levelMoved(level, -1);
        state.money += 2000;
    } else if (level == "5" && place == Standing::last) {
        dialogs.message("5 Divisioonan viimeinen,Olet Surkea!!");
        state.careerScore -= 30;
    } else if (place == Standing::last) {
        dialogs.message(kRelegatedMessage);
        state.careerScore -= 12;
        loseSponsor(state);
        series.seriesDivision = levelMoved(level, +1);
        state.fuelContractAvailable = true;
    } else {
        dialogs.message(kStayMessage);
        state.money += 500;
        state.careerScore -= 1;
    }

    series.seriesRacesLeft = 10;
    state.successLog.push_back("1000m sarjassa " + series.seriesDivision);
    series.seriesPoints = 0;
    series.seriesRivalPoints.fill(0);
    // Series rivals take their names from the built-in lists for the new level, not from a file.
    const auto& names = seriesRivalNamesFor(series.seriesDivision);
    for (std::size_t i = 0; i < names.size(); ++i) {
        series.seriesRivalNames[i] = std::string(names[i]);
    }
}

}  // namespace

// Best needs strictly more points than every rival, and last needs strictly fewer than every
// rival, so any tie means middle. For example, 5 against rivals with 4 and 5 is middle, and
// everyone on 0 is middle too.
Standing standing(int playerPoints, const std::array<int, kRivalCount>& rivalPoints) {
    const bool best = std::all_of(rivalPoints.begin(), rivalPoints.end(),
                                  [playerPoints](int p) { return playerPoints > p; });
    if (best) {
        return Standing::best;
    }
    const bool last = std::all_of(rivalPoints.begin(), rivalPoints.end(),
                                  [playerPoints](int p) { return playerPoints < p; });
    return last ? Standing::last : Standing::middle;
}

// Points are added first and capped afterwards. racesRun is 10 less racesLeft: with 7 left the cap
// is 3, so a rival on 3 who draws 1 more stays at 3.
void addRivalPoints(std::array<int, kRivalCount>& rivalPoints, double racesLeft, Random& random) {
    for (std::size_t k = 0; k < rivalPoints.size(); ++k) {
        rivalPoints[k] += static_cast<int>(std::floor(kRivalPace[k] * random.next()));
    }
    // No rival can have won more races than have been run this season.
    const double racesRun = 10 - racesLeft;
    for (int& points : rivalPoints) {
        if (points > racesRun) {
            points = static_cast<int>(std::floor(racesRun));
        }
    }
}

// Rivals score before the end is checked, so the last race's points count in the final standing.
// The season ends once fewer than one race is left.
void leagueStep(GameState& state, Random& random, Dialogs& dialogs, const GameFolder& folder) {
    addRivalPoints(state.league.divisionRivalPoints, state.league.divisionRacesLeft, random);
    if (state.league.divisionRacesLeft < 1) {
        endDivisionSeason(state, dialogs, folder);
    }
}

void seriesStep(GameState& state, Random& random, Dialogs& dialogs) {
    addRivalPoints(state.series.seriesRivalPoints, state.series.seriesRacesLeft, random);
    if (state.series.seriesRacesLeft < 1) {
        endSeriesSeason(state, dialogs);
    }
}

// "3" gives "data/divari3.div". "0", and any text that is not listed, gives an empty name.
std::string divisionNamesFile(std::string_view division) {
    if (division == "Funny") {
        return "data/funny.div";
    }
    if (division == "TopFuel") {
        return "data/topfuel.div";
    }
    if (const auto n = levelNumber(division); n && *n >= 1 && *n <= 5) {
        return "data/divari" + std::to_string(*n) + ".div";
    }
    return {};
}

// Returns a reference into the static tables, valid for the whole run.
const std::array<std::string_view, kRivalCount>& seriesRivalNamesFor(std::string_view level) {
    const auto n = levelNumber(level);
    if (n && *n >= 0 && *n < static_cast<int>(kSeriesRivalNames.size())) {
        return kSeriesRivalNames[static_cast<std::size_t>(*n)];
    }
    return kMopedRivalNames;
}

// Each line reads "points - name". Higher points come first. On equal points the larger folded key
// comes first, which puts names from ö back toward a: "3 - Öhman" comes before "3 - Aaltola". The
// player is slot 0 before sorting.
std::array<std::string, kRivalCount + 1> leagueTable(
    std::string_view teamName, int playerPoints, const std::array<int, kRivalCount>& rivalPoints,
    const std::array<std::string, kRivalCount>& rivalNames) {
    struct Entry {
        int points;
        std::string text;
        std::string folded;
    };
    std::array<Entry, kRivalCount + 1> entries;
    const auto entry = [](int points, std::string_view name) {
        std::string text = std::to_string(points) + " - " + std::string(name);
        std::string folded = foldCase(text);
        return Entry{points, std::move(text), std::move(folded)};
    };
    entries[0] = entry(playerPoints, teamName);
    for (std::size_t k = 0; k < rivalPoints.size(); ++k) {
        entries[k + 1] = entry(rivalPoints[k], rivalNames[k]);
    }
    // Stable, so entries that differ only in case keep the player first and the rivals in order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.points != b.points) {
            return a.points > b.points;
        }
        return a.folded > b.folded;
    });
    std::array<std::string, kRivalCount + 1> table;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        table[i] = std::move(entries[i].text);
    }
    return table;
}

// Costs 50 and shows both next rivals' horsepower and gear ratio in one message. The ratio goes
// through ratioText, so it reads as it does on the race screens.
bool buyRivalInfo(GameState& state, Dialogs& dialogs, std::string_view decimalSeparator) {
    if (state.money < 50) {
        dialogs.message("Ei ole varaa..");
        return false;
    }
    state.money -= 50;
    const NextRival& quarterMile = state.league.nextDivisionRival;
    const NextRival& longRace = state.series.nextSeriesRival;
    dialogs.message("Lyhyen matkan auton : hevosvoimat :" + std::to_string(quarterMile.horsePower) +
                    " - välityssuhde :" + ratioText(quarterMile.gearRatio, decimalSeparator) +
                    "                Pitkänmatkan auton : " + std::to_string(longRace.horsePower) +
                    " - välityssuhde :" + ratioText(longRace.gearRatio, decimalSeparator));
    return true;
}

// Money is tested before the question, and the 300 is taken only on Yes. Any other answer leaves
// money and flags unchanged. On Yes, sabotage is marked pending and the sabotage button is
// disabled.
bool buySabotage(GameState& state, Dialogs& dialogs) {
    if (state.money < 300) {
        dialogs.message("Ei sinulla ole varaa");
        return false;
    }
    const Answer answer = dialogs.ask(
        "Seuraavan vastustajan sabotointi maksaa 300. Kiinnijäämisestä ja epäonnistumisesta on "
        "omat riskinsä.",
        "Sabotoinnin ehdot");
    if (answer != Answer::Yes) {
        return false;
    }
    state.money -= 300;
    state.sabotagePending = true;
    state.sabotageButtonEnabled = false;
    return true;
}

void readDivisionNames(GameState& state, const GameFolder& folder, std::string_view file) {
    // A missing or short file leaves the names it does not give as they were.
    const auto lines = readLines(folder.asset(file));
    if (!lines) {
        return;
    }
    // Line i names rival i. Lines beyond kRivalCount are ignored.
    const std::size_t count = std::min<std::size_t>(lines->size(), kRivalCount);
    for (std::size_t i = 0; i < count; ++i) {
        state.league.divisionRivalNames[i] = (*lines)[i];
    }
}

}  // namespace vimmari
