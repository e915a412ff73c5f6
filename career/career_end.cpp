/*
 * Ends a career and carries it on to the next level. `completeCareer` runs in a fixed order: it
 * opens the ending screen, writes the codes memo for the normal and professional levels, shows and
 * opens the top ten, unlocks three shop cars, and then scores the career into the top-ten file.
 * `continueNextLevel` raises the difficulty, sets the new starting money and clears the career
 * through `resetForNextLevel`. `quitFromEnd` asks before leaving and silences the music.
 */
#include "career/career_end.h"

#include <array>

#include "base/latin1.h"
#include "base/sound_effects.h"
#include "career/name_codes.h"
#include "cars/catalogue.h"
#include "cars/shop_visibility.h"
#include "persistence/top_ten.h"

namespace vimmari {

namespace {

constexpr std::string_view kNormalText =
    "Onneksi olkoon erittäin paljon!! Olet läpäissyt vimmaripelin normaalitasolla, joka on jo "
    "arvostettava suoritus. Kaikki pokaalit komeilevat hyllyssä, mutta jotenkin jäi sellainen "
    "tunne, että pelissä ei ollut tarpeeksi haastetta. Joten jos jatkat vielä pelaamista, niin "
    "taso nousee yhdellä asteella. Ammattilaisen vaikeustaso on haastava, mutta sen läpäisy "
    "paljon arvostetumpi ja palkitumpi.";
// This text ends at a colon because `endText` appends each revealed name and then
// `kProfessionalEnd`.
constexpr std::string_view kProfessionalText =
    "Todella mahtavaa!!! Olet ammatilais tason vimmarin mestari, olet suorittanut kaikki "
    "divisioonat ja kilpailut. Tämä on ihailtava suoritus, johon moni ei varmasti olisi "
    "pystynyt. Vimmaripelin huijauksia: kirjoita nimesi tilalle: ";
// The names the professional's text reveals, each followed by ", ". The third is the parts code
// short of its last letter.
constexpr std::array<std::string_view, 7> kRevealedNames = {
    "Vimmarikassat",  "Vimmarivaunut", "Vimmaritavar",   "Vimmarimainostaja",
    "Vimmarijohtoon", "Vimmarivespat", "Vimmarijyrsintä"};
constexpr std::string_view kProfessionalEnd =
    "ja muita vastaavia sanoja. Huijaukset eivät toimi vaikeimmalla tasolla.";
constexpr std::string_view kBeginnerText =
    "Onneksi olkoon. Olet läpäissyt vimmaripelin helpoimman tason. Mutta on otettava huomioon, "
    "että helpoin taso on alottelijoille ja tämän jälkeen olet varmasti jo kokeneempi pelaaja. "
    "Jos vielä jatkat peliä niin taso nousee yhden asteen, joten kannattaa kokeilla. Kannattaa "
    "kävästä autokaupan kautta, sieltä saattaa nimittäin löytyä uusia autoja...";

constexpr std::array<std::string_view, 16> kListedCodes = {
    "Vimmarikassat",   "Vimmarivaunut",      "Vimmarijohtoon",    "Vimmaritavara",
    "Vimmarijyrsintä", "Vimmaripalkinnot",   "Vimmarihopeakupit", "Vimmarivoittomaljat",
    "Vimmarimerkki",   "Vimmarikisat",       "Vimmarivespat",     "Vimmarikaivinkone",
    "Vimmarisiimuri",  "Vimmarimestaruudet", "Vimmarisoittimet",  "Vimmarilisävehkeet"};

// The first division's rivals of a fresh career on the next level.
constexpr std::array<std::string_view, kRivalCount> kNextLevelRivals = {
    "V.Huono - Renault Sport", "T.Surkea - Mosse team",    "P.Asko - VW racing",
    "M.Hidas - Saab Power",    "S.Läjä - Datsun Racing",   "R.Mopo - Kadett Racing",
    "M.Saha - Lada Tuning",    "P.Hukassa - Mazda Sports", "E.I.Kule- Fiat Tuning"};

// `scoreCareer` appends this to a cheater's team name, checking `ends_with` first so the mark is
// never doubled.
constexpr std::string_view kCheaterMark = " *";

// A null `ShowScreen` is allowed: no screen opens and the caller's remaining steps still run.
void openScreen(const ShowScreen& open, ScreenId id) {
    if (open) {
        open(id);
    }
}

// The fresh career of the next level; what is not named here stays as it was.
void resetForNextLevel(GameState& s) {
    // Clearing the owned car and its weight starts the new level without a car.
    s.car.ownedCar = nullptr;
    // The shop's own copy of the car goes with it, or closing the shop would bring the car back.
    s.shop.car = nullptr;
    s.shop.weight = 0;
    // Both tables restart as a new career does: division 5 and series 4, ten races each, and zero
    // points.
    s.league.division = "5";
    s.series.seriesDivision = "4";
    s.league.divisionRacesLeft = 10;
    s.series.seriesRacesLeft = 10;
    s.league.divisionPoints = 0;
    s.series.seriesPoints = 0;
    s.sponsorSticker = 0;
    s.sponsorContribution = "0";
    s.car.carWeight = 0;
    s.trophies = Trophies{};
    // Each of the six world-cup pictures is set to `true` with the text "0".
    for (const auto p :
         {WorldCupPicture::USA, WorldCupPicture::Englanti, WorldCupPicture::Saksa,
          WorldCupPicture::Ranska, WorldCupPicture::Venäjä, WorldCupPicture::Kanada}) {
        s.worldCup[p] = WorldCupFlag{true, "0"};
    }
    s.car.cylinderCount = 0;
    // The intake manifold is the only part that survives the wipe: it is saved, the slots are
    // reset, and it is put back.
    const std::string intake = s.car.parts.intakeManifold;
    s.car.parts = PartSlots{};
    s.car.parts.intakeManifold = intake;
    s.adjustments.groundClearanceFront = 20;
    s.adjustments.groundClearanceRear = 20;
    s.adjustments.boost = 0;
    s.league.divisionRivalPoints.fill(0);
    s.machining.ilokaasu.done = false;
    s.partsStore.clear();
    s.car.tyreLife = 10;
    // The rival names are copied by index from `kNextLevelRivals`, which has `kRivalCount`
    // entries.
    for (std::size_t i = 0; i < kNextLevelRivals.size(); ++i) {
        s.league.divisionRivalNames[i] = std::string(kNextLevelRivals[i]);
    }
    s.league.nextDivisionRival = NextRival{carByNumber(15), 45, 3.5};
    // Only the first two tyre marks get the new-career width; the others keep theirs.
    s.strip.tyreMarks[0].width = kNewCareerTyreMarkWidth;
    s.strip.tyreMarks[1].width = kNewCareerTyreMarkWidth;
}

}  // namespace

// The match is exact, so any other name, including an unknown one, gets the beginner text. For
// "Ammattilainen" the result is the opening, then the seven names each followed by ", ", then the
// closing sentence.
std::string endText(std::string_view levelName) {
    if (levelName == "Normaali") {
        return std::string(kNormalText);
    }
    if (levelName == "Ammattilainen") {
        std::string text(kProfessionalText);
        for (const std::string_view name : kRevealedNames) {
            text += name;
            text += ", ";
        }
        return text + std::string(kProfessionalEnd);
    }
    return std::string(kBeginnerText);
}

// The beginner level gets no codes memo.
bool revealsCodes(std::string_view levelName) {
    return levelName == "Normaali" || levelName == "Ammattilainen";
}

// The memo has 32 lines. There are eight header lines around a 23-dash rule, the sixteen codes
// each indented five spaces, three title lines, a 26-dash rule, and four lines of hints.
std::vector<std::string> codesFileLines() {
    std::vector<std::string> lines = {
        "   Nämä muistio ilmaantui", "    kun läpäisit pelin", "  Normaali-Vaikea tasolla",  "",
        std::string(23, '-'),        "         Koodit",        "  Kirjoita nimesi tilalle:", ""};
    for (const std::string_view code : kListedCodes) {
        lines.push_back("     " + std::string(code));
    }
    for (const char* line : {"", "     Vimmarikoodit", ""}) {
        lines.emplace_back(line);
    }
    lines.emplace_back(26, '-');
    for (const char* line : {"    Laillisesti rahaa :", "   Osta stereot ja valitse",
                             "   sponsori joka mainostaa", "   hi-fi laitteita."}) {
        lines.emplace_back(line);
    }
    return lines;
}

bool writeCodesFile(const GameFolder& folder, Dialogs& dialogs, const AtomicWriteOptions& options) {
    std::string bytes;
    // Each line is converted to Latin-1 and ended with CRLF.
    for (const std::string& line : codesFileLines()) {
        bytes += toLatin1(line);
        bytes += "\r\n";
    }
    const auto path = folder.game(kCodesFile);
    // An empty path from the folder is treated like a failed write: the player gets a message and
    // the function returns false.
    if (path.empty() || !writeFileAtomically(path, bytes, options)) {
        dialogs.message("Muistiota \"" + std::string(kCodesFile) + "\" ei voitu kirjoittaa.");
        return false;
    }
    return true;
}

void completeCareer(GameState& state, const GameFolder& folder, Dialogs& dialogs,
                    const ShowScreen& open) {
    // The level is read here, before anything else runs, and the rest of the function uses this
    // value.
    const std::string_view level = difficultyName(state.difficulty);
    openScreen(open, ScreenId::ending);
    if (revealsCodes(level)) {
        writeCodesFile(folder, dialogs);
    }
    showTopTen(state.topTen, folder, dialogs);
    openScreen(open, ScreenId::topTen);
    // The class buttons follow the trophies, which the next level clears; nothing to keep here.
    for (const std::string_view car : {"Murre", "Traktori", "Mopoauto"}) {
        // A name that the catalogue does not hold is skipped.
        if (const CarModel* model = carByPicture(car)) {
            unlockInShop(state, *model);
        }
    }
    scoreCareer(state, folder, dialogs, open);
}

void scoreCareer(GameState& state, const GameFolder& folder, Dialogs& dialogs,
                 const ShowScreen& open) {
    TopTen& table = state.topTen;
    // The table is reloaded from its file before ranking, so the career is compared with the
    // stored rows.
    readTopTenFile(table, folder, dialogs);
    state.careerScore = addToScore(state.careerScore, horsePowerBonus(state.car.horsePower));
    state.careerScore = addToScore(state.careerScore, moneyBonus(state.money));
    // The win term is 10 × (won − lost), worked out in 64 bits so it can go negative. For example,
    // 12 wins and 5 losses add 70, while 3 wins and 8 losses take off 50.
    state.careerScore =
        addToScore(state.careerScore, 10 * (static_cast<std::int64_t>(state.racesWon) -
                                            static_cast<std::int64_t>(state.racesLost)));
    // `nimesi` and `pisteesi` take the name before any cheat mark, while the candidate fields
    // below take it after.
    table.nimesi = state.teamName;
    table.pisteesi = std::to_string(state.careerScore);
    // The mark goes on once: a cheater's second completed career already carries it.
    if (state.cheated && !state.teamName.ends_with(kCheaterMark)) {
        setTeamName(state, state.teamName + std::string(kCheaterMark), dialogs, open);
    }
    table.candidateName = state.teamName;
    table.candidateScore = std::to_string(state.careerScore);
    table.candidateRank = topTenRank(table.rows, state.careerScore);
    // Rank 0 means no place in the table: the player is told so and the file is not written.
    if (table.candidateRank == 0) {
        dialogs.message(kNoPlaceMessage);
        return;
    }
    insertIntoTopTen(table.rows, table.candidateRank, state.teamName, state.careerScore);
    writeTopTenFile(table, folder, dialogs);
}

void continueNextLevel(GameState& state, Sound& sound, Dialogs& dialogs) {
    // Every call counts one more completed level. Each known level moves up one, with its own
    // starting money: beginner goes to 1 with 4000, normal to 2 with 3000, and professional to 3
    // with 2000. Any other name keeps the difficulty and money as they are but still resets the
    // career.
    playEffect(sound, state.sound, MenuEffect::Button);
    dialogs.message(kContinuedMessage);
    ++state.completedLevels;
    state.hubRefreshInterval = kContinuedRefreshInterval;
    const std::string_view level = difficultyName(state.difficulty);
    if (level == "Aloittelija") {
        state.difficulty = 1;
        state.money = 4000;
    } else if (level == "Normaali") {
        state.difficulty = 2;
        state.money = 3000;
    } else if (level == "Ammattilainen") {
        state.difficulty = 3;
        state.money = 2000;
    }
    resetForNextLevel(state);
}

bool quitFromEnd(Dialogs& dialogs, Sound& sound, const SoundSettings& settings) {
    playEffect(sound, settings, MenuEffect::Button);
    // Any answer other than Yes returns false and leaves the sound playing.
    if (dialogs.ask(kQuitFromEndQuestion, kQuitFromEndTitle) != Answer::Yes) {
        return false;
    }
    // The module is stopped and the sound shut down only when music is on, but the function
    // returns true either way.
    if (settings.music) {
        sound.stopModule();
        sound.shutdown();
    }
    return true;
}

}  // namespace vimmari
