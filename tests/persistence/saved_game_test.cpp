/*
 * Tests that a career is laid out as the saved game's text lines, read back unchanged, and written
 * to disk as scrambled bytes with CRLF line ends. savedGameOf turns a GameState into a SavedGame
 * record, and savedGameLines turns that record into lines; parseSavedGame reverses this.
 * savedGameBytes and parseSavedGameBytes add the scrambling and single-byte encoding around those
 * lines. playedCareer gives a fixed career whose expected lines are tabled in kPlayedCareerLines,
 * and the other tests change single fields of it and check the line or round trip that field
 * touches.
 */
#include "persistence/saved_game.h"

#include <gtest/gtest.h>

#include "persistence/saved_game_file.h"
#include "persistence/scrambled_text.h"
#include "support/played_career.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::playedCareer;

// One expected line of the file. number counts from 1 as the file does, so it is looked up at
// index number - 1. The table leaves out lines whose text it does not check.
struct Line {
    std::size_t number;
    const char* text;
};

// The played career's file, line by line, as the layout places each field.
constexpr Line kPlayedCareerLines[] = {
    {1, " 345 "},
    {2, " 123456 "},
    {3, " 7800 "},
    {4, " 11 "},
    {5, "Äkäslompolon Ässät"},
    {6, "Funny"},
    {7, "2"},
    {8, " 7 "},
    {9, " 4 "},
    {10, " 12 "},
    {11, " 5 "},
    {12, " 26 "},
    {13, "250"},
    {14, "1430"},
    // smpokaali, tpokaali, topfuelpokaali, cuppokaali: shown, won
    {15, "True"},
    {16, "1"},
    {17, "False"},
    {18, "1"},
    {19, "True"},
    {20, "0"},
    {21, "False"},
    {22, "0"},
    // Pikku-, Historic-, Taka-, Etu-, Tune-, MMPokaali: shown, then won
    {23, "True"},
    {24, "False"},
    {25, "True"},
    {26, "False"},
    {27, "True"},
    {28, "True"},
    {29, "1"},
    {30, "1"},
    {31, "0"},
    {32, "0"},
    {33, "1"},
    {34, "1"},
    {35, "8"},
    {36, "6.0v-8"},
    {37, "16-v twincam"},
    {38, "260 sports nokka"},
    {39, "2x45mm Weberin tuplat"},
    {40, "5-v Sports"},
    {41, "lyhytvälitteinen"},
    {42, "Twinturbo"},
    {43, "Sports cooler"},
    {44, "imusarja tuplille"},
    {45, "Sports Peltisarja"},
    {46, "4´x2 Remus"},
    {47, "15´-Aluvanteet"},
    {48, "225 Slicksikumet"},
    {49, "Konin säädettävä"},
    {50, " 6.5 "},
    // tasapaino, venttiilit, avarrettu, laskettu, vauhtipyörä, kartaani, sips: done, available
    {51, " 1 "},
    {52, "False"},
    {53, " 0 "},
    {54, "True"},
    {55, " 1 "},
    {56, "False"},
    {57, " 0 "},
    {58, "False"},
    {59, " 0 "},
    {60, "True"},
    {61, " 1 "},
    {62, "False"},
    {63, " 0 "},
    {64, "True"},
    {65, " 1 "},  // rajoitin
    {66, " 0 "},
    {67, "True"},  // lukko
    {68, " 1 "},
    {69, "False"},  // kori
    {70, " 1 "},    // kytkin
    {71, " 0 "},    // putsari
    {72, " 1 "},    // männät
    {73, " 0 "},
    {74, "True"},  // ahto
    {75, " 1 "},
    {76, "False"},  // Välitys
    {77, "False"},
    {78, "14"},
    {79, "17"},
    {80, "1.2"},
    {81, " 41 "},
    {82, " 17 "},
    {83, " 1234 "},
    {84, " 21 "},
    {92, " 29 "},
    {93, " 31 "},
    {101, " 39 "},
    {102, "D1 Aalto"},
    {110, "D9 Öhman"},
    {111, "S1 Ahola"},
    {119, "S9 Åberg"},
    {120, "655"},
    {121, "12.5"},
    {122, "266"},
    {123, "9.5"},
    {124, " 1 "},
    // USA, Englanti, Saksa, Ranska, Venäjä, Maailmacup: open, then state
    {125, "True"},
    {126, "True"},
    {127, "False"},
    {128, "True"},
    {129, "False"},
    {130, "True"},
    {131, "1"},
    {132, "0"},
    {133, "2"},
    {134, "3"},
    {135, "0"},
    {136, "1"},
    {137, " 2 "},
    {138, "3"},
    {139, " 1234.5 "},
    {140, "False"},
    {141, "True"},
    {142, " 3 "},
    {143, " 11 "},
    {144, " 1987 "},
    // The store, then the engines, heads, carburettors, gearboxes, turbos and intercoolers.
    {145, " 3 "},
    {146, "3´ Walker putkisto"},
    {148, "vakio kumet"},
    {149, " 4 "},
    {150, "5.0v-8"},
    {153, "7.0v-10"},
    {154, " 2 "},
    {155, "vakio kansi"},
    {156, "16-v twincam"},
    {157, " 3 "},
    {160, "4-piste ruisku"},
    {161, " 1 "},
    {162, "vakio laatikko"},
    {163, " 0 "},
    {164, " 2 "},
    {165, "Pieni cooler"},
    {166, "Sports cooler"},
};

// The size is asserted to be exactly 166 first, so every table number, none above 166, indexes
// inside the list. Lines missing from the table, such as 85 to 91, go unchecked.
TEST(SavedGameLayout, PutsEveryFieldOnItsLine) {
    const auto lines = savedGameLines(savedGameOf(playedCareer()));
    ASSERT_EQ(lines.size(), 166u);
    for (const Line& l : kPlayedCareerLines) {
        // Streaming the number makes a failure name the file line, not the 0-based index.
        EXPECT_EQ(lines[l.number - 1], l.text) << "line " << l.number;
    }
}

TEST(SavedGameLayout, WritesNoCarAndNoStickerAsEmptyLines) {
    GameState s = playedCareer();
    s.car.ownedCar = nullptr;
    s.sponsorSticker = 0;
    s.car.cylinderCount = 0;
    const auto lines = savedGameLines(savedGameOf(s));
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[34], "");
}

struct CarNumberCase {
    int catalogueNumber;  // the car owned
    const char* line4;
};

class SavedCarNumber : public ::testing::TestWithParam<CarNumberCase> {};

TEST_P(SavedCarNumber, IsTheLaterOfTwoAndSurvivesAboveOneHundred) {
    GameState s = playedCareer();
    s.car.ownedCar = carByNumber(GetParam().catalogueNumber);
    ASSERT_NE(s.car.ownedCar, nullptr);
    const auto lines = savedGameLines(savedGameOf(s));
    EXPECT_EQ(lines[3], GetParam().line4);
    const auto back = parseSavedGame(lines);
    ASSERT_TRUE(back.game);
    EXPECT_EQ(carByNumber(back.game->carNumber), s.car.ownedCar);
}

INSTANTIATE_TEST_SUITE_P(Cars, SavedCarNumber,
                         ::testing::Values(CarNumberCase{1, " 99 "},  // the motorcycle
                                           CarNumberCase{99, " 99 "}, CarNumberCase{54, " 68 "},
                                           CarNumberCase{2, " 2 "}, CarNumberCase{100, " 100 "},
                                           CarNumberCase{101, " 101 "}, CarNumberCase{104, " 104 "},
                                           CarNumberCase{108, " 108 "}));

TEST(SavedGameLayout, LevelThreeIsWrittenAsLevelTwo) {
    GameState s = playedCareer();
    s.difficulty = 3;
    EXPECT_EQ(savedGameLines(savedGameOf(s))[136], " 2 ");
    s.difficulty = 0;
    EXPECT_EQ(savedGameLines(savedGameOf(s))[136], " 0 ");
}

TEST(SavedGameLayout, ReadsBackWhatItWrote) {
    const SavedGame written = savedGameOf(playedCareer());
    const auto read = parseSavedGame(savedGameLines(written));
    // describeLineError turns the parse error into text, so a failed parse reports which line
    // broke.
    ASSERT_TRUE(read.game) << describeLineError(read.error);
    // Written again, the record read back gives the same lines: nothing lost or moved.
    EXPECT_EQ(savedGameLines(*read.game), savedGameLines(written));
}

TEST(SavedGameFile, IsScrambledWithCrLfLineEnds) {
    GameState s = playedCareer();
    const std::string bytes = savedGameBytes(s);
    const auto plain = savedGameLines(savedGameOf(s));
    // " 345 " scrambled: every character 11 codes higher.
    EXPECT_EQ(bytes.substr(0, 7), "+>?@+\r\n");
    // Each '\n' must follow a '\r' and each '\r' must come before a '\n', so a bare line end of
    // either kind fails. No other byte may be NUL.
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lineEnds;
            EXPECT_EQ(bytes[i - 1], '\r');
        } else if (bytes[i] == '\r') {
            EXPECT_EQ(bytes[i + 1], '\n');
        } else {
            EXPECT_NE(bytes[i], '\0');
        }
    }
    // One CRLF per plain line means the last line is terminated too.
    EXPECT_EQ(lineEnds, plain.size());
}

TEST(SavedGameFile, MatchesTheGoldenFileByteForByte) {
    const std::filesystem::path golden =
        std::filesystem::path(VIMMARI_TEST_DATA) / "persistence" / "data" / "golden.sav";
    const std::string bytes = savedGameBytes(playedCareer());
    // With VIMMARI_WRITE_GOLDEN set, the stored file is first rewritten from the current output,
    // so the comparison below then passes. Without it, any change in the bytes fails with the
    // message.
    if (std::getenv("VIMMARI_WRITE_GOLDEN") != nullptr) {
        ASSERT_TRUE(writeFileAtomically(golden, bytes));
    }
    // The read is capped at kMaxSavedGameBytes. Parsing the stored bytes afterwards checks that
    // they still load, here shown by the team name with its Finnish letters.
    const FileBytes stored = readFileBytes(golden, kMaxSavedGameBytes);
    ASSERT_TRUE(stored.ok()) << golden;
    EXPECT_EQ(stored.bytes, bytes) << "the saved-game format changed; old saves would not load";
    const SavedGameRead read = parseSavedGameBytes(stored.bytes);
    ASSERT_TRUE(read.game);
    EXPECT_EQ(read.game->teamName, "Äkäslompolon Ässät");
}

TEST(SavedGameFile, KeepsFinnishLettersAsSingleBytes) {
    GameState s = playedCareer();
    s.teamName = "Ää Öö Åå";
    const std::string bytes = savedGameBytes(s);
    const auto lines = splitLines(bytes);
    // Eight characters, eight bytes: "Ä" (196) is written as 207.
    ASSERT_EQ(lines[4].size(), 8u);
    EXPECT_EQ(static_cast<unsigned char>(lines[4][0]), 196 + kScrambleOffset);
    const auto read = parseSavedGameBytes(bytes);
    ASSERT_TRUE(read.game);
    EXPECT_EQ(read.game->teamName, "Ää Öö Åå");
}

// "€" has no single Latin-1 byte, so it comes back as "?" while the rest of the name survives.
TEST(SavedGameFile, ACharacterBeyondLatin1IsSavedAsAQuestionMark) {
    GameState s = playedCareer();
    s.teamName = "Euro € Team";
    const auto read = parseSavedGameBytes(savedGameBytes(s));
    ASSERT_TRUE(read.game);
    EXPECT_EQ(read.game->teamName, "Euro ? Team");
}

}  // namespace
}  // namespace vimmari
