/*
 * Checks the career's end without windows: the end text picked by level name, the codes file, the
 * cars the shop reveals, the scoring of the career into the top-ten table, continuing on the next
 * level and quitting. The CareerEnd fixture gives one temporary game folder, a state with every
 * trophy won, recording dialogs and sound, and a ShowScreen callback that only records which
 * screens are asked for. completeCareer is expected to ask for the ending and then the table, and
 * to write the table at once; scoreCareer alone opens nothing. Topten.dat holds 20 scrambled
 * lines: ten names, then ten scores.
 */
#include "career/career_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/latin1.h"
#include "cars/car_shop.h"
#include "cars/catalogue.h"
#include "cars/shop_visibility.h"
#include "persistence/scrambled_text.h"
#include "persistence/top_ten.h"
#include "support/played_career.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::TempFolder;

// The whole end text expected for Normaali; the other two constants are compared whole in the same
// way.
const std::string kNormalText =
    "Onneksi olkoon erittäin paljon!! Olet läpäissyt vimmaripelin normaalitasolla, joka on jo "
    "arvostettava suoritus. Kaikki pokaalit komeilevat hyllyssä, mutta jotenkin jäi sellainen "
    "tunne, että pelissä ei ollut tarpeeksi haastetta. Joten jos jatkat vielä pelaamista, niin "
    "taso nousee yhdellä asteella. Ammattilaisen vaikeustaso on haastava, mutta sen läpäisy "
    "paljon arvostetumpi ja palkitumpi.";
const std::string kProfessionalText =
    "Todella mahtavaa!!! Olet ammatilais tason vimmarin mestari, olet suorittanut kaikki "
    "divisioonat ja kilpailut. Tämä on ihailtava suoritus, johon moni ei varmasti olisi "
    "pystynyt. Vimmaripelin huijauksia: kirjoita nimesi tilalle: Vimmarikassat, Vimmarivaunut, "
    "Vimmaritavar, Vimmarimainostaja, Vimmarijohtoon, Vimmarivespat, Vimmarijyrsintä, ja muita "
    "vastaavia sanoja. Huijaukset eivät toimi vaikeimmalla tasolla.";
const std::string kBeginnerText =
    "Onneksi olkoon. Olet läpäissyt vimmaripelin helpoimman tason. Mutta on otettava huomioon, "
    "että helpoin taso on alottelijoille ja tämän jälkeen olet varmasti jo kokeneempi pelaaja. "
    "Jos vielä jatkat peliä niin taso nousee yhden asteen, joten kannattaa kokeilla. Kannattaa "
    "kävästä autokaupan kautta, sieltä saattaa nimittäin löytyä uusia autoja...";

// The lines expected in KOODIT.txt, in order; codesFileBytes turns them into the bytes expected on
// disk.
const std::vector<std::string> kCodesLines = {"   Nämä muistio ilmaantui",
                                              "    kun läpäisit pelin",
                                              "  Normaali-Vaikea tasolla",
                                              "",
                                              "-----------------------",
                                              "         Koodit",
                                              "  Kirjoita nimesi tilalle:",
                                              "",
                                              "     Vimmarikassat",
                                              "     Vimmarivaunut",
                                              "     Vimmarijohtoon",
                                              "     Vimmaritavara",
                                              "     Vimmarijyrsintä",
                                              "     Vimmaripalkinnot",
                                              "     Vimmarihopeakupit",
                                              "     Vimmarivoittomaljat",
                                              "     Vimmarimerkki",
                                              "     Vimmarikisat",
                                              "     Vimmarivespat",
                                              "     Vimmarikaivinkone",
                                              "     Vimmarisiimuri",
                                              "     Vimmarimestaruudet",
                                              "     Vimmarisoittimet",
                                              "     Vimmarilisävehkeet",
                                              "",
                                              "     Vimmarikoodit",
                                              "",
                                              "--------------------------",
                                              "    Laillisesti rahaa :",
                                              "   Osta stereot ja valitse",
                                              "   sponsori joka mainostaa",
                                              "   hi-fi laitteita."};

// Each line is converted to Latin-1 and ended with CR LF, so a letter such as "ä" is a single byte
// in the expected file.
std::string codesFileBytes() {
    std::string bytes;
    for (const std::string& line : kCodesLines) {
        bytes += toLatin1(line) + "\r\n";
    }
    return bytes;
}

// Builds the 20 lines of a default table with one entry put in: ten names, then ten scores. The
// entry goes in at its rank, later rows move one down and row ten drops out; e.g. rank 2 with "95"
// gives scores 100, 95, 90 … 20. Rank 0 leaves the defaults as they are.
std::vector<std::string> defaultsWith(int rank, const std::string& name, const std::string& score) {
    std::vector<std::string> names(10, "Ei nimeä");
    std::vector<std::string> scores = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"};
    if (rank > 0) {
        names.insert(names.begin() + rank - 1, name);
        scores.insert(scores.begin() + rank - 1, score);
        names.pop_back();
        scores.pop_back();
    }
    names.insert(names.end(), scores.begin(), scores.end());
    return names;
}

class CareerEnd : public ::testing::Test {
protected:
    // The game folder gets the temp path twice, so every file lands in the one temp folder; all
    // trophies are won and money and score start at 0, so only each case's own values count.
    CareerEnd() : folder(temp.path(), temp.path()) {
        state.teamName = "Kaahari";
        state.money = 0;
        state.careerScore = 0;
        for (TrophyFlag& f : state.trophies.flags) {
            f = {true, true};
        }
    }

    // Records each screen id asked for instead of opening it, so the order of screens can be
    // checked.
    ShowScreen recorder() {
        return [this](ScreenId id) { opened.push_back(id); };
    }

    // Topten.dat read back through unscrambling; a missing or unreadable file gives an empty
    // vector.
    std::vector<std::string> fileLines() const {
        std::size_t bad = 0;
        return unscrambledLines(temp.read("Topten.dat"), bad).value_or(std::vector<std::string>{});
    }

    bool exists(const char* name) const { return std::filesystem::exists(temp.path() / name); }

    TempFolder temp;
    GameFolder folder;
    GameState state;
    RecordingDialogs dialogs;
    RecordingSound sound;
    std::vector<ScreenId> opened;
};

TEST(EndText, ChosenByTheNameOfTheLevel) {
    EXPECT_EQ(endText("Aloittelija"), kBeginnerText);
    EXPECT_EQ(endText("Normaali"), kNormalText);
    EXPECT_EQ(endText("Ammattilainen"), kProfessionalText);
    // A name matching no level gets the beginner text.
    EXPECT_EQ(endText("Mahdoton"), kBeginnerText);
}

TEST_F(CareerEnd, CompletingOnEachLevelShowsItsTextAndRevealsTheCodesOnTheHigherOnes) {
    struct Case {
        int difficulty;
        bool codes;
    };
    // Codes only on difficulty 1 and 2; both files are removed before each case so one case's file
    // can't make the next pass.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
        std::filesystem::remove(temp.path() / "KOODIT.txt");
        std::filesystem::remove(temp.path() / "Topten.dat");
        opened.clear();
        state.difficulty = c.difficulty;
        // The ending is asked for first, then the table, on every level.
        completeCareer(state, folder, dialogs, recorder());
        EXPECT_EQ(opened, (std::vector<ScreenId>{ScreenId::ending, ScreenId::topTen}))
            << c.difficulty;
        EXPECT_EQ(exists("KOODIT.txt"), c.codes) << c.difficulty;
        if (c.codes) {
            EXPECT_EQ(temp.read("KOODIT.txt"), codesFileBytes());
        }
    }
}

TEST_F(CareerEnd, TheCodesFileHasItsThirtyTwoLinesAndReplacesAnOldOne) {
    EXPECT_EQ(codesFileLines(), kCodesLines);
    // A file whose name differs from KOODIT.txt only in case is overwritten under its own name,
    // and no second file is made beside it.
    temp.write("koodit.TXT", "vanha");
    ASSERT_TRUE(writeCodesFile(folder, dialogs));
    EXPECT_EQ(temp.read("koodit.TXT"), codesFileBytes());
    EXPECT_FALSE(exists("KOODIT.txt"));
}

TEST_F(CareerEnd, CompletionPutsTheMowerTheTractorAndTheMopedCarInTheShop) {
    for (const char* car : {"Murre", "Traktori", "Mopoauto"}) {
        EXPECT_FALSE(shownInShop(state, *carByPicture(car))) << car;
    }
    completeCareer(state, folder, dialogs, recorder());
    for (const char* car : {"Murre", "Traktori", "Mopoauto"}) {
        EXPECT_TRUE(shownInShop(state, *carByPicture(car))) << car;
        // ... for good: the shop's own rules do not hide them again.
        EXPECT_TRUE(isShownInShop(*carByPicture(car), state)) << car;
    }
    // Mopo stays hidden: completion reveals only the three named cars.
    EXPECT_FALSE(shownInShop(state, *carByPicture("Mopo")));
}

// ---- Scoring

struct ScoreCase {
    const char* what;
    std::int32_t score;
    std::int32_t horsePower;
    std::int32_t money;
    std::int32_t won;
    std::int32_t lost;
    bool cheated;
    std::int32_t finalScore;
    int rank;  // 0: no place
};

// Each ScoreCase runs on a fresh CareerEnd fixture, so every case starts from the same state and
// an empty folder.
class Scoring : public CareerEnd, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(Scoring, RaisesTheScoreShowsTheLineAndTakesItsPlace) {
    const ScoreCase& c = GetParam();
    state.careerScore = c.score;
    state.car.horsePower = c.horsePower;
    state.money = c.money;
    state.racesWon = c.won;
    state.racesLost = c.lost;
    state.cheated = c.cheated;
    // The cases expect careerScore to grow by horsePower / 5 rounded, a money term that is 0 at
    // 5000 or less, 4 above 10000 and 49 above 2000000, and 10 per win over losses; cheating
    // changes the name, not the score.
    scoreCareer(state, folder, dialogs, recorder());

    // A cheater's name carries " *" in the state and in the table, while nimesi keeps the plain
    // name.
    const std::string name = c.cheated ? "Kaahari *" : "Kaahari";
    const std::string score = std::to_string(c.finalScore);
    EXPECT_EQ(state.careerScore, c.finalScore);
    EXPECT_EQ(state.teamName, name);
    EXPECT_EQ(state.topTen.nimesi, "Kaahari");
    EXPECT_EQ(state.topTen.pisteesi, score);
    EXPECT_EQ(state.topTen.candidateName, name);
    EXPECT_EQ(state.topTen.candidateScore, score);
    EXPECT_EQ(state.topTen.candidateRank, c.rank);
    EXPECT_EQ(topTenLines(state.topTen.rows), defaultsWith(c.rank, name, score));
    // No place: one message and no file written.
    if (c.rank == 0) {
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Harmi, et päässyt kunnialistalle.."});
        EXPECT_FALSE(exists("Topten.dat"));
    } else {
        EXPECT_TRUE(dialogs.messages.empty());
        // Written at once: the entry is on the disk before the table is ever closed.
        EXPECT_EQ(fileLines(), defaultsWith(c.rank, name, score));
    }
    // Scoring alone asks for no screen.
    EXPECT_TRUE(opened.empty());
}

// Worked cases: EveryTermAdds is 100 + 3 (13 / 5 = 2.6) + 4 + 10 × (12 − 4) = 187, above row 1;
// MoreLossesThanWinsTakeAway is 100 + 2 + 0 − 30 = 72, between 80 and 70, so rank 4. Equal scores
// go below: 70 lands at 5 under the default 70, and 10 equal to row ten takes no place.
// 999,999,990 + 20 stops at 1,000,000,000.
INSTANTIATE_TEST_SUITE_P(
    Table, Scoring,
    ::testing::Values(
        ScoreCase{"AboveEveryEntryTakesRowOneAndRowTenDropsOut", 140, 50, 0, 0, 0, false, 150, 1},
        ScoreCase{"BetweenRowsNineAndTenReplacesRowTen", 15, 0, 0, 0, 0, false, 15, 10},
        ScoreCase{"ACheaterEntersWithTheMark", 65, 0, 0, 0, 0, true, 65, 5},
        ScoreCase{"MoneyAboveTwoMillionAddsFortyNine", 0, 0, 2000001, 0, 0, false, 49, 7},
        ScoreCase{"ExactlyFiveThousandAddsNothing", 25, 0, 5000, 0, 0, false, 25, 9},
        ScoreCase{"EqualToARowGoesBelowIt", 70, 0, 0, 0, 0, false, 70, 5},
        ScoreCase{"EqualToTheLastRowTakesNoPlace", 10, 0, 0, 0, 0, false, 10, 0},
        ScoreCase{"BelowEveryRowTakesNoPlace", -20, 2, 4999, 0, 0, true, -20, 0},
        ScoreCase{"EveryTermAdds", 100, 13, 10001, 12, 4, false, 187, 1},
        ScoreCase{"MoreLossesThanWinsTakeAway", 100, 12, 0, 2, 5, false, 72, 4},
        ScoreCase{"AScoreBeyondTheTablesRangeStopsAtIt", 999'999'990, 100, 0, 0, 0, false,
                  1'000'000'000, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CareerEnd, AnEmptiedTableCountsItsEmptyScoresAsNought) {
    // A table of 20 empty lines: 5 beats every empty score taken as 0 and takes row 1; a later 0
    // only equals the empty rows, so it takes no place and the file stays as it was.
    temp.write("Topten.dat", scrambledFile(std::vector<std::string>(20, "")));
    state.careerScore = 5;
    scoreCareer(state, folder, dialogs, recorder());
    std::vector<std::string> expected(20, "");
    expected[0] = "Kaahari";
    expected[10] = "5";
    EXPECT_EQ(fileLines(), expected);

    state.careerScore = 0;
    scoreCareer(state, folder, dialogs, recorder());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Harmi, et päässyt kunnialistalle.."});
    EXPECT_EQ(fileLines(), expected);
}

TEST_F(CareerEnd, ACheatersMarkGoesOnOnce) {
    state.cheated = true;
    state.careerScore = 200;
    scoreCareer(state, folder, dialogs, recorder());
    EXPECT_EQ(state.teamName, "Kaahari *");
    // A second scoring doesn't add a second mark: both stored entries carry one " *".
    scoreCareer(state, folder, dialogs, recorder());
    EXPECT_EQ(state.teamName, "Kaahari *");
    EXPECT_EQ(state.topTen.rows[0].name, "Kaahari *");
    EXPECT_EQ(state.topTen.rows[1].name, "Kaahari *");
}

TEST_F(CareerEnd, ASecondCompletionBeforeAnyCloseKeepsTheFirstEntry) {
    state.careerScore = 75;
    completeCareer(state, folder, dialogs, recorder());
    ASSERT_EQ(state.topTen.rows[3].name, "Kaahari");
    // The table is never closed between the two completions, yet the second sees the first: 75
    // took index 3 (score at 13), so 55 then goes below 60 at index 6 with its score at 16.
    continueNextLevel(state, sound, dialogs);
    state.teamName = "Toinen";
    state.careerScore = 55;
    state.money = 0;
    for (TrophyFlag& f : state.trophies.flags) {
        f = {true, true};
    }
    completeCareer(state, folder, dialogs, recorder());
    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[3], "Kaahari");
    EXPECT_EQ(lines[13], "75");
    EXPECT_EQ(lines[6], "Toinen");
    EXPECT_EQ(lines[16], "55");
}

TEST_F(CareerEnd, ADamagedTableAtCompletionIsToldOnceKeptAsideAndAFreshOneTakesTheEntry) {
    // Contents that can't be unscrambled: one message, the old file kept as Topten.dat.vioittunut
    // and a fresh default table taking 95 at rank 2.
    temp.write("Topten.dat", "rikki");
    state.careerScore = 95;
    completeCareer(state, folder, dialogs, recorder());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].rfind("Kunniataulukkoa \"Topten.dat\" ei voitu lukea", 0), 0u);
    EXPECT_EQ(temp.read("Topten.dat.vioittunut"), "rikki");
    EXPECT_EQ(fileLines(), defaultsWith(2, "Kaahari", "95"));
}

// ---- Continuing on the next level

TEST_F(CareerEnd, ContinuingStepsTheLevelAndItsMoney) {
    struct Case {
        int from;
        int to;
        std::int32_t money;
    };
    // Continuing sets the money per new level, 4000, 3000 and 2000; at level 3 the level and money
    // stay, yet completedLevels still rises and the message and sound still come.
    for (const Case c : {Case{0, 1, 4000}, Case{1, 2, 3000}, Case{2, 3, 2000}, Case{3, 3, 77777}}) {
        GameState s = testing::playedCareer();
        s.difficulty = c.from;
        s.money = 77777;
        s.completedLevels = 2;
        RecordingDialogs d;
        RecordingSound snd;
        continueNextLevel(s, snd, d);
        EXPECT_EQ(s.difficulty, c.to) << c.from;
        EXPECT_EQ(s.money, c.money) << c.from;
        EXPECT_EQ(s.completedLevels, 3);
        // The hub's refresh interval goes back to 100 ms, as the screen test sees on the timer.
        EXPECT_EQ(s.hubRefreshInterval, 100);
        EXPECT_EQ(d.messages,
                  std::vector<std::string>{"Peli alkoi muuten alusta, mutta menestyksesi "
                                           "ja keräämäsi pisteet jäävät muistiin"});
        EXPECT_EQ(snd.calls, std::vector<std::string>{"play menu 1"});
    }
}

TEST_F(CareerEnd, ContinuingStartsTheCareerAfreshInEveryFieldItNames) {
    GameState s = testing::playedCareer();
    // Widths changed first, so the 60 expected below shows that continuing resets them.
    s.strip.tyreMarks[0].width = 90;
    s.strip.tyreMarks[1].width = 100;
    continueNextLevel(s, sound, dialogs);

    EXPECT_EQ(s.car.ownedCar, nullptr);
    EXPECT_EQ(s.league.division, "5");
    EXPECT_EQ(s.series.seriesDivision, "4");
    EXPECT_EQ(s.league.divisionRacesLeft, 10);
    EXPECT_EQ(s.series.seriesRacesLeft, 10);
    EXPECT_EQ(s.league.divisionPoints, 0);
    EXPECT_EQ(s.series.seriesPoints, 0);
    EXPECT_EQ(s.sponsorSticker, 0);
    EXPECT_EQ(s.sponsorContribution, "0");
    EXPECT_EQ(s.car.carWeight, 0);
    for (const TrophyFlag& f : s.trophies.flags) {
        EXPECT_FALSE(f.won);
        EXPECT_FALSE(f.shown);
    }
    // The six named world cup pictures are opened with state "0"; Maailmacup is not among them and
    // keeps its state, as the next test checks.
    for (const auto p :
         {WorldCupPicture::USA, WorldCupPicture::Englanti, WorldCupPicture::Saksa,
          WorldCupPicture::Ranska, WorldCupPicture::Venäjä, WorldCupPicture::Kanada}) {
        EXPECT_TRUE(s.worldCup[p].open);
        EXPECT_EQ(s.worldCup[p].state, "0");
    }
    EXPECT_EQ(s.car.cylinderCount, 0);
    const PartSlots& p = s.car.parts;
    for (const std::string* slot :
         {&p.engineCode, &p.cylinderHead, &p.camshaft, &p.carburettor, &p.gearbox, &p.rearAxle,
          &p.turbo, &p.intercooler, &p.exhaustManifold, &p.exhaustPipe, &p.rimSize, &p.tyres}) {
        EXPECT_EQ(*slot, "");
    }
    // These two parts are set to a fixed starting value rather than emptied.
    EXPECT_EQ(p.intakeManifold, "imusarja tuplille");
    EXPECT_EQ(s.car.chassis, "Konin säädettävä");
    EXPECT_EQ(s.adjustments.groundClearanceFront, 20);
    EXPECT_EQ(s.adjustments.groundClearanceRear, 20);
    EXPECT_EQ(s.adjustments.boost, 0);
    EXPECT_EQ(s.league.divisionRivalPoints, (std::array<int, 9>{}));
    EXPECT_FALSE(s.machining.ilokaasu.done);
    EXPECT_TRUE(s.partsStore.empty());
    EXPECT_EQ(s.car.tyreLife, 10);
    EXPECT_EQ(s.league.divisionRivalNames,
              (std::array<std::string, 9>{
                  "V.Huono - Renault Sport", "T.Surkea - Mosse team", "P.Asko - VW racing",
                  "M.Hidas - Saab Power", "S.Läjä - Datsun Racing", "R.Mopo - Kadett Racing",
                  "M.Saha - Lada Tuning", "P.Hukassa - Mazda Sports", "E.I.Kule- Fiat Tuning"}));
    EXPECT_EQ(s.league.nextDivisionRival.car, carByNumber(15));
    EXPECT_EQ(s.league.nextDivisionRival.horsePower, 45);
    EXPECT_EQ(s.league.nextDivisionRival.gearRatio, 3.5);
    EXPECT_EQ(s.strip.tyreMarks[0].width, 60);
    EXPECT_EQ(s.strip.tyreMarks[1].width, 60);
}

TEST_F(CareerEnd, ContinuingKeepsEverythingElse) {
    // A copy of the played career to compare the kept lists against.
    const GameState before = testing::playedCareer();
    GameState s = before;
    continueNextLevel(s, sound, dialogs);

    EXPECT_EQ(s.careerScore, 1234);
    EXPECT_EQ(s.racesWon, 41);
    EXPECT_EQ(s.racesLost, 17);
    EXPECT_EQ(s.loanDebt, 7800);
    EXPECT_EQ(s.series.seriesRivalNames, before.series.seriesRivalNames);
    EXPECT_EQ(s.series.seriesRivalPoints, before.series.seriesRivalPoints);
    EXPECT_EQ(s.series.nextSeriesRival.horsePower, 266);
    // The machining flags stay (buying a car sets them afresh); only the nitrous system goes.
    EXPECT_TRUE(s.machining.tasapaino.done);
    EXPECT_FALSE(s.machining.venttiilit.done);
    EXPECT_TRUE(s.machining.venttiilit.available);
    EXPECT_TRUE(s.machining.kori.done);
    EXPECT_TRUE(s.machining.Välitys.done);
    EXPECT_TRUE(s.machining.ilokaasu.available);
    EXPECT_EQ(s.fuelLevel, 1234.5);
    EXPECT_FALSE(s.fuelContractAvailable);
    EXPECT_EQ(s.nitrousCharges, "3");
    EXPECT_TRUE(s.cheated);
    EXPECT_EQ(s.teamName, "Äkäslompolon Ässät");
    EXPECT_EQ(s.calendar.year, 1987);
    EXPECT_EQ(s.calendar.month, 11);
    EXPECT_EQ(s.calendar.week, 3);
    EXPECT_EQ(s.partsOffered.engines, before.partsOffered.engines);
    EXPECT_EQ(s.worldCup[WorldCupPicture::Maailmacup].state, "1");
    EXPECT_FALSE(s.rearAxleChoiceEnabled);
}

TEST_F(CareerEnd, AfterContinuingTheCarShopDoesNotHandTheOldCarBack) {
    GameState s = testing::playedCareer();
    continueNextLevel(s, sound, dialogs);
    // Closing the shop after continuing returns false and leaves no car and weight 0.
    EXPECT_FALSE(closeCarShop(s, sound));
    EXPECT_EQ(s.car.ownedCar, nullptr);
    EXPECT_EQ(s.car.carWeight, 0);
}

TEST_F(CareerEnd, QuittingFromTheEndAsksAndStopsOnlyTheMusic) {
    struct Case {
        Answer answer;
        bool music;
        bool quits;
        std::vector<std::string> calls;
    };
    // No keeps the game; Yes with music on also stops the module and shuts the sound down; Yes
    // with music off quits without either. Each case plays "play menu 1" first.
    for (const Case& c : {
             Case{Answer::No, true, false, {"play menu 1"}},
             Case{Answer::Yes, true, true, {"play menu 1", "stop module", "shutdown"}},
             Case{Answer::Yes, false, true, {"play menu 1"}},
         }) {
        RecordingDialogs d;
        RecordingSound snd;
        d.answers.push_back(c.answer);
        SoundSettings settings;
        settings.music = c.music;
        settings.effects = true;
        // Returns true only on Yes, and the question is asked exactly once.
        EXPECT_EQ(quitFromEnd(d, snd, settings), c.quits);
        ASSERT_EQ(d.questions.size(), 1u);
        EXPECT_EQ(d.questions[0].text, "Menetät kaiken, oletko täysin varma?");
        EXPECT_EQ(d.questions[0].title, "Sulje Vimmari 1.5");
        EXPECT_EQ(snd.calls, c.calls);
    }
}

}  // namespace
}  // namespace vimmari
