/*
 * Tests the high-score table: its 20-line layout and byte form, writing and reading Topten.dat in
 * a temporary game folder, and the handling of damaged files. A damaged file is refused with a
 * message, moved aside under a numbered ".vioittunut" name, and the table restarts from the
 * defaults. The file also covers the score arithmetic and the place a career takes in the table.
 * TopTenFileTest gives each test a fresh temp folder, a GameFolder over it, recording dialogs and
 * sound, and an empty GameState. Reading and showing replace the rows, and closing or writing
 * saves them.
 */
#include "persistence/top_ten.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "base/latin1.h"
#include "persistence/scrambled_text.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::TempFolder;

// The rows of a fresh table, as the window's design has them.
const std::vector<std::string> kDefaultLines = {
    "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä",
    "Ei nimeä", "Ei nimeä", "Ei nimeä", "100",      "90",       "80",       "70",
    "60",       "50",       "40",       "30",       "20",       "10"};

// A table that has seen some careers: a cheater at the top, Finnish letters, a negative score and
// an emptied row at the bottom.
TopTenRows playedRows() {
    const std::vector<std::pair<std::string, std::string>> rows = {{"Äkäslompolon Ässät *", "2417"},
                                                                   {"Kaahari", "1505"},
                                                                   {"Ei nimeä", "100"},
                                                                   {"Pelaaja", "97"},
                                                                   {"Ei nimeä", "90"},
                                                                   {"Öljynvaihtajat", "80"},
                                                                   {"Ei nimeä", "70"},
                                                                   {"Ei nimeä", "60"},
                                                                   {"Hidas", "-40"},
                                                                   {"", ""}};
    // TopTenRows has ten slots, and the ten pairs above fill every one of them.
    TopTenRows out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out[i] = {rows[i].first, rows[i].second};
    }
    return out;
}

// Only the rows are set; every other TopTen field keeps its default.
TopTen tableOf(const TopTenRows& rows) {
    TopTen table;
    table.rows = rows;
    return table;
}

class TopTenFileTest : public ::testing::Test {
protected:
    // Both GameFolder paths point at the temp folder, so the table is written where temp.read and
    // exists look.
    TopTenFileTest() : folder(temp.path(), temp.path()) {}

    // Returns the raw bytes of a file in the temp folder, Topten.dat by default.
    std::string stored(const char* name = "Topten.dat") const { return temp.read(name); }
    bool exists(const char* name) const { return std::filesystem::exists(temp.path() / name); }

    TempFolder temp;
    GameFolder folder;
    RecordingDialogs dialogs;
    RecordingSound sound;
    GameState state;
};

// The ten names go at indices 0–9 and the ten scores at 10–19. An emptied row gives an empty
// string on both sides, at 9 and at 19.
TEST(TopTenLayout, NamesOfRowsOneToTenThenTheirScores) {
    EXPECT_EQ(topTenLines(defaultTopTenRows()), kDefaultLines);
    const auto lines = topTenLines(playedRows());
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Äkäslompolon Ässät *");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "2417");
    EXPECT_EQ(lines[18], "-40");
    EXPECT_EQ(lines[19], "");
}

TEST(TopTenLayout, EachLineIsScrambledAsASavedGameIs) {
    const std::string bytes = topTenBytes(defaultTopTenRows());
    const auto lines = splitLines(bytes);
    ASSERT_EQ(lines.size(), 20u);
    // "Ei nimeä": every character eleven codes up, the "ä" (228) a single byte; lines end CR LF.
    EXPECT_EQ(lines[0], scrambleLine(toLatin1("Ei nimeä")));
    // Each character is shifted, so 'E' is stored as 'E' + 11.
    EXPECT_EQ(lines[0][0], static_cast<char>('E' + 11));
    // The "ä" is the single Latin-1 byte 228, stored as 228 + 11 = 239.
    EXPECT_EQ(static_cast<unsigned char>(lines[0][7]), 228 + 11);
    EXPECT_EQ(lines[10], std::string({'1' + 11, '0' + 11, '0' + 11}));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // The first LF comes one byte after the first line because a CR sits between them.
    EXPECT_EQ(bytes.find('\n'), lines[0].size() + 1);
}

// Setting VIMMARI_WRITE_GOLDEN rewrites the golden file from the current writer. Otherwise the
// file just written must match it byte for byte, and the golden file must parse back to the same
// rows.
TEST_F(TopTenFileTest, MatchesTheGoldenFileByteForByte) {
    const std::filesystem::path golden =
        std::filesystem::path(VIMMARI_TEST_DATA) / "persistence" / "data" / "Topten.dat";
    ASSERT_TRUE(writeTopTenFile(tableOf(playedRows()), folder, dialogs));
    if (std::getenv("VIMMARI_WRITE_GOLDEN") != nullptr) {
        ASSERT_TRUE(writeFileAtomically(golden, stored()));
    }
    const FileBytes kept = readFileBytes(golden, kMaxTopTenBytes);
    ASSERT_TRUE(kept.ok()) << golden;
    EXPECT_EQ(kept.bytes, stored()) << "the table's format changed; old tables would not read";
    const TopTenRead read = parseTopTenBytes(kept.bytes);
    ASSERT_TRUE(read.rows) << read.problem;
    EXPECT_EQ(topTenLines(*read.rows), topTenLines(playedRows()));
}

// The played rows are replaced by the defaults. No message is shown and no file is created.
TEST_F(TopTenFileTest, AMissingFileShowsTheDefaultRowsWithoutAWord) {
    state.topTen.rows = playedRows();
    readTopTenFile(state.topTen, folder, dialogs);
    EXPECT_EQ(topTenLines(state.topTen.rows), kDefaultLines);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(exists("Topten.dat"));
}

// The lookup ignores letter case, and the write reuses the existing TOPTEN.DAT instead of adding a
// second file.
TEST_F(TopTenFileTest, TheFileIsFoundWhateverTheLetterCaseOfItsName) {
    temp.write("TOPTEN.DAT", topTenBytes(playedRows()));
    readTopTenFile(state.topTen, folder, dialogs);
    EXPECT_EQ(topTenLines(state.topTen.rows), topTenLines(playedRows()));
    // ... and written back to the same file.
    state.topTen.rows[0].name = "Uusi";
    ASSERT_TRUE(writeTopTenFile(state.topTen, folder, dialogs));
    EXPECT_FALSE(exists("Topten.dat"));
    EXPECT_EQ(parseTopTenBytes(stored("TOPTEN.DAT")).rows->at(0).name, "Uusi");
}

// showTopTen resets nimesi to empty and pisteesi to "0", then loads the rows from the file.
TEST_F(TopTenFileTest, ShowingEmptiesTheCareersLineAndReadsTheFile) {
    temp.write("Topten.dat", topTenBytes(playedRows()));
    state.topTen.nimesi = "Kaahari";
    state.topTen.pisteesi = "1505";
    showTopTen(state.topTen, folder, dialogs);
    EXPECT_EQ(state.topTen.nimesi, "");
    EXPECT_EQ(state.topTen.pisteesi, "0");
    EXPECT_EQ(topTenLines(state.topTen.rows), topTenLines(playedRows()));
}

// Closing plays "play menu 1" and writes exactly what topTenBytes gives for the rows shown.
TEST_F(TopTenFileTest, ClosingClicksAndWritesTheRowsAsShown) {
    state.topTen.rows = playedRows();
    closeTopTen(state, folder, sound, dialogs);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_EQ(stored(), topTenBytes(playedRows()));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TopTenFileTest, ClearingAsksFirstAndEmptiesAllTwentyLabelsButNotTheFile) {
    temp.write("Topten.dat", topTenBytes(playedRows()));
    state.topTen.rows = playedRows();
    // No answer is queued yet, so the question is not answered Yes. The call returns false and
    // leaves the rows as they were, though the sound still plays.
    EXPECT_FALSE(clearTopTen(state, sound, dialogs));
    EXPECT_EQ(topTenLines(state.topTen.rows), topTenLines(playedRows()));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Menetät kaikki ennätykset, oletko täysin varma?");
    EXPECT_EQ(dialogs.questions[0].title, "Tyhjennä kunniataulu");
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 3"});

    // With Yes queued, all twenty lines are emptied in memory, but the file keeps its bytes until
    // the next close.
    dialogs.answers.push_back(Answer::Yes);
    EXPECT_TRUE(clearTopTen(state, sound, dialogs));
    EXPECT_EQ(topTenLines(state.topTen.rows), std::vector<std::string>(20, ""));
    EXPECT_EQ(stored(), topTenBytes(playedRows()));
    // The next close writes the emptied table, and it reads back empty.
    closeTopTen(state, folder, sound, dialogs);
    readTopTenFile(state.topTen, folder, dialogs);
    EXPECT_EQ(topTenLines(state.topTen.rows), std::vector<std::string>(20, ""));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TopTenFileTest, AFailedWriteIsToldAndNeverTakenForWritten) {
    // A folder of the file's name, with something in it, cannot be replaced.
    temp.write("Topten.dat/sisällä", "x");
    // The write reports failure and shows exactly one message naming the file.
    EXPECT_FALSE(writeTopTenFile(tableOf(playedRows()), folder, dialogs));
    EXPECT_EQ(
        dialogs.messages,
        std::vector<std::string>{"Kunniataulukkoa ei voitu tallentaa tiedostoon \"Topten.dat\"."});
}

// ---- Damaged files

std::string scrambled(const std::vector<std::string>& lines) {
    return scrambledFile(lines);
}

std::vector<std::string> withLine(std::size_t index, std::string text) {
    auto lines = kDefaultLines;
    lines[index] = std::move(text);
    return lines;
}

// what names the case and becomes its test name, bytes is the file content, and problem is the
// text expected inside the message.
struct Damage {
    const char* what;
    std::string bytes;
    const char* problem;
};

class DamagedTopTen : public TopTenFileTest, public ::testing::WithParamInterface<Damage> {};

// Every case must leave the default rows and one message quoting the problem. It must move the
// bytes unchanged to "Topten.dat.vioittunut", and a later write must create a fresh default file
// beside them without touching the kept copy.
TEST_P(DamagedTopTen, IsRefusedByNameKeptAsideAndTheTableStartsFromTheDefaults) {
    const Damage& d = GetParam();
    temp.write("Topten.dat", d.bytes);
    state.topTen.rows = playedRows();
    readTopTenFile(state.topTen, folder, dialogs);

    EXPECT_EQ(topTenLines(state.topTen.rows), kDefaultLines);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              std::string("Kunniataulukkoa \"Topten.dat\" ei voitu lukea: ") + d.problem +
                  ". Tiedosto on siirretty talteen nimellä \"Topten.dat.vioittunut\", ja "
                  "kunniataulukko alkaa alusta.");
    // The damaged bytes are kept as they were, and the next close writes a fresh file beside them.
    EXPECT_FALSE(exists("Topten.dat"));
    EXPECT_EQ(stored("Topten.dat.vioittunut"), d.bytes);
    ASSERT_TRUE(writeTopTenFile(state.topTen, folder, dialogs));
    EXPECT_EQ(stored("Topten.dat.vioittunut"), d.bytes);
    EXPECT_EQ(stored(), topTenBytes(defaultTopTenRows()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTopTen,
    ::testing::Values(
        Damage{"empty", "", "tiedosto on vioittunut, tiedosto loppuu ennen riviä 1"},
        Damage{"nineteen lines",
               scrambled(std::vector<std::string>(kDefaultLines.begin(), kDefaultLines.end() - 1)),
               "tiedosto on vioittunut, tiedosto loppuu ennen riviä 20"},
        Damage{"twenty-one lines",
               [] {
                   // Adding a twenty-first line "5" to otherwise valid lines must be refused for
                   // the line count alone.
                   auto lines = kDefaultLines;
                   lines.emplace_back("5");
                   return scrambled(lines);
               }(),
               "tiedosto on vioittunut, tiedostossa on enemmän kuin 20 riviä"},
        Damage{"a score that is no number", scrambled(withLine(13, "7O")),
               "tiedosto on vioittunut, rivillä 14 pitäisi olla luku, mutta siinä on \"7O\""},
        Damage{"a score with blanks", scrambled(withLine(10, " 100 ")),
               "tiedosto on vioittunut, rivillä 11 pitäisi olla luku, mutta siinä on \" 100 \""},
        Damage{"a score beyond the table's range", scrambled(withLine(19, "1000000001")),
               "tiedosto on vioittunut, rivin 20 luku \"1000000001\" ei kelpaa"},
        Damage{"a name too long for any driver",
               scrambled(withLine(4, "Kaahari Kaahari Kaahari *")),
               "tiedosto on vioittunut, rivin 5 teksti \"Kaahari Kaahari Kaahari *\" ei kelpaa"},
        Damage{"plain text, never scrambled", "Ei nimeä\r\n",
               "tiedosto on vioittunut, rivillä 1 on merkkejä, jotka eivät ole tekstiä"},
        Damage{"a control character", scrambled(kDefaultLines) + std::string(1, '\x05'),
               "tiedosto on vioittunut, rivillä 21 on merkkejä, jotka eivät ole tekstiä"},
        Damage{"far too large", std::string(kMaxTopTenBytes + 1, 'P'),
               "tiedosto on aivan liian suuri ollakseen Vimmarin kunniataulukko"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_'; "nineteen lines" becomes "nineteen_lines".
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The first name is taken, so the second damaged file gets the suffix 2 and the earlier copy keeps
// its bytes.
TEST_F(TopTenFileTest, ASecondDamagedFileDoesNotGoOverTheFirstOneKeptAside) {
    temp.write("Topten.dat.vioittunut", "ensimmäinen");
    temp.write("Topten.dat", "toinen");
    readTopTenFile(state.topTen, folder, dialogs);
    EXPECT_EQ(stored("Topten.dat.vioittunut"), "ensimmäinen");
    EXPECT_EQ(stored("Topten.dat.vioittunut2"), "toinen");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("nimellä \"Topten.dat.vioittunut2\""), std::string::npos);
}

// The directory is refused with a message of its own and moved aside like a file. A later write
// then succeeds.
TEST_F(TopTenFileTest, AFolderInPlaceOfTheFileIsRefusedAndMovedAside) {
    std::filesystem::create_directory(temp.path() / "Topten.dat");
    readTopTenFile(state.topTen, folder, dialogs);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].rfind("Kunniataulukkoa \"Topten.dat\" ei voitu lukea: se ei ole "
                                        "tavallinen tiedosto.",
                                        0),
              0u);
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "Topten.dat.vioittunut"));
    EXPECT_TRUE(writeTopTenFile(state.topTen, folder, dialogs));
}

TEST_F(TopTenFileTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    // For n = 1 the name has no number, so suffixes 2–99 and the bare name are all taken and the
    // damaged file has nowhere to go.
    for (int n = 1; n <= 99; ++n) {
        temp.write("Topten.dat.vioittunut" + (n == 1 ? std::string() : std::to_string(n)), "x");
    }
    temp.write("Topten.dat", "rikki");
    readTopTenFile(state.topTen, folder, dialogs);
    EXPECT_EQ(topTenLines(state.topTen.rows), kDefaultLines);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              "Kunniataulukkoa \"Topten.dat\" ei voitu lukea: tiedosto on vioittunut, tiedosto "
              "loppuu ennen riviä 2. Kunniataulukko alkaa alusta, eikä sitä tallenneta vanhan "
              "tiedoston päälle.");
    // Both the direct write and the close leave "rikki" in place, and the close adds a message
    // saying so.
    EXPECT_FALSE(writeTopTenFile(state.topTen, folder, dialogs));
    closeTopTen(state, folder, sound, dialogs);
    EXPECT_EQ(stored(), "rikki");
    EXPECT_EQ(dialogs.messages.back(),
              "Kunniataulukkoa ei tallennettu, jotta vioittunut tiedosto \"Topten.dat\" säilyy "
              "sellaisenaan.");
}

// ---- The sums and the place of a completed career's score

TEST(TopTenScore, HorsepowerTermIsAFifthRoundedToTheNearest) {
    struct Case {
        std::int32_t hp;
        std::int32_t term;
    };
    // The term is hp / 5 rounded to the nearest: 12 gives 2.4 → 2, 13 gives 2.6 → 3, 68 gives 13.6
    // → 14, and −8 gives −1.6 → −2.
    for (const Case c :
         {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{5, 1}, Case{7, 1}, Case{8, 2}, Case{12, 2},
          Case{13, 3}, Case{67, 13}, Case{68, 14}, Case{1000, 200}, Case{-8, -2}}) {
        EXPECT_EQ(horsePowerBonus(c.hp), c.term) << c.hp;
    }
}

TEST(TopTenScore, EachMoneyThresholdAddsItsBonusOnlyAboveIt) {
    struct Case {
        std::int32_t money;
        std::int32_t bonus;
    };
    // Each bonus starts one mark above its threshold: 5000 gives 0 and 5001 gives 1, 10000 gives 1
    // and 10001 gives 4, and so on up to 49 above 2000000. Zero and negative money give nothing.
    for (const Case c :
         {Case{-5000, 0}, Case{5000, 0}, Case{5001, 1}, Case{10000, 1}, Case{10001, 4},
          Case{100000, 4}, Case{100001, 11}, Case{500000, 11}, Case{500001, 19}, Case{1000000, 19},
          Case{1000001, 29}, Case{2000000, 29}, Case{2000001, 49}}) {
        EXPECT_EQ(moneyBonus(c.money), c.bonus) << c.money;
    }
}

TEST(TopTenScore, AScoreStaysWithinWhatTheTableAndASavedCareerHold) {
    // Sums are not held at zero: 100 − 250 gives −150.
    EXPECT_EQ(addToScore(100, 25), 125);
    EXPECT_EQ(addToScore(100, -250), -150);
    // The sum is clamped to ±1,000,000,000, so 999,999,000 + 20,000,000,000 gives exactly
    // 1,000,000,000.
    EXPECT_EQ(addToScore(999'999'000, 20'000'000'000LL), 1'000'000'000);
    EXPECT_EQ(addToScore(-999'999'000, -20'000'000'000LL), -1'000'000'000);
}

// The rank is one more than the number of rows scoring at or above the score, and 0 when that
// count is all ten.
TEST(TopTenScore, ThePlaceIsBelowEveryRowAtOrAboveTheScore) {
    const TopTenRows defaults = defaultTopTenRows();
    TopTenRows emptied;
    struct Case {
        const TopTenRows* rows;
        std::int32_t score;
        int rank;
    };
    for (const Case c : {
             Case{&defaults, 150, 1},  // above every row
             Case{&defaults, 101, 1},
             Case{&defaults, 100, 2},  // equal to row 1: below it
             Case{&defaults, 75, 4},   // between rows 3 and 4
             Case{&defaults, 70, 5},   // equal to row 4
             Case{&defaults, 15, 10},  // between rows 9 and 10
             Case{&defaults, 11, 10},
             Case{&defaults, 10, 0},  // equal to the last row: no place
             Case{&defaults, -3, 0},
             Case{&emptied, 1, 1},  // an emptied row counts as 0
             Case{&emptied, 0, 0},
             Case{&emptied, -1, 0},
         }) {
        EXPECT_EQ(topTenRank(*c.rows, c.score), c.rank) << c.score;
    }
}

TEST(TopTenScore, InsertingMovesTheRowsBelowDownAndTheLastDropsOut) {
    TopTenRows rows = defaultTopTenRows();
    // Inserting at rank 1 moves rows 1–9 down by one, so the old last row (score 10) drops out.
    insertIntoTopTen(rows, 1, "Kaahari", 150);
    EXPECT_EQ(topTenLines(rows),
              (std::vector<std::string>{"Kaahari",  "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä",
                                        "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä", "Ei nimeä",
                                        "150",      "100",      "90",       "80",       "70",
                                        "60",       "50",       "40",       "30",       "20"}));
    // Rank 10 replaces only the last row, so row 9 keeps 30, and the score is stored as the text
    // "25".
    insertIntoTopTen(rows, 10, "Hidas", 25);
    EXPECT_EQ(rows[9].name, "Hidas");
    EXPECT_EQ(rows[9].score, "25");
    EXPECT_EQ(rows[8].score, "30");
}

}  // namespace
}  // namespace vimmari
