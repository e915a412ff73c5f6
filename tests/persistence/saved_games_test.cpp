/*
 * Tests the saved-games operations beneath the screen: saveGame, previewSave, loadGame,
 * deleteSave, savedGameFiles and abandonCareer. Each runs against a GameFolder whose game folder
 * sits in a temporary directory, with recording dialogs and sound standing in for the player.
 * Tests check the outcome, the exact messages and sound calls, and what is left on disk, often by
 * listing every path under the temporary directory. A load needs both a file name and a preview's
 * team name, and it draws from a scripted random source. Forked children killed at each write
 * step, and careers at the bounds of their numbers, check that a saved game always loads whole.
 */
#include "persistence/saved_games.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cars/catalogue.h"
#include "persistence/saved_game_file.h"
#include "support/career_snapshot.h"
#include "support/played_career.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::careerSnapshot;
using testing::playedCareer;

class SavedGames : public ::testing::Test {
protected:
    // temp is declared before folder, so it is built first and its path is ready for folder's
    // initializer. Only the game folder is created; the assets folder stays absent.
    SavedGames() : folder(temp.path() / "assets", temp.path() / "game") {
        career = playedCareer();
        std::filesystem::create_directories(temp.path() / "game");
    }

    // Lists every path under the temporary directory, relative and sorted, so a test can compare
    // against an exact list and catch any stray or temporary file.
    std::vector<std::string> everyFile() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(temp.path())) {
            names.push_back(std::filesystem::relative(e.path(), temp.path()).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempFolder temp;
    GameFolder folder;
    GameState career;
    testing::RecordingDialogs dialogs;
    testing::RecordingSound sound;
};

TEST_F(SavedGames, SavingWritesTheNamedFileAndSaysSo) {
    const SaveOutcome saved = saveGame(career, folder, "Kesäloma.sav", dialogs, sound);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.fileName, "Kesäloma.sav");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Tilanne talletettu"});
    // A save plays "play menu 1" once and reports with one message. The file's bytes equal
    // savedGameBytes of the same career.
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_EQ(savedGameFiles(folder), std::vector<std::string>{"Kesäloma.sav"});
    EXPECT_EQ(temp.read("game/Kesäloma.sav"), savedGameBytes(career));
}

// "URA" matches the existing "ura.sav" whatever the letter case, so that file is replaced and
// keeps its first spelling. The money read back is the second save's.
TEST_F(SavedGames, SavingAgainReplacesTheFileOfTheSameNameInAnyLetterCase) {
    saveGame(career, folder, "ura", dialogs, sound);
    career.money = 1;
    saveGame(career, folder, "URA", dialogs, sound);
    EXPECT_EQ(savedGameFiles(folder), std::vector<std::string>{"ura.sav"});
    const auto back = readSavedGameFile(folder, "ura.sav", ReadPurpose::load);
    ASSERT_TRUE(back.game);
    EXPECT_EQ(back.game->money, 1);
}

TEST_F(SavedGames, ANameThatWouldLeaveTheFolderIsRefusedAndNothingIsWritten) {
    // The names cover parent steps with either slash, absolute and drive-prefixed paths, a
    // subfolder, "con", empty, a leading dot, a double dot and a tab. Each must get one message
    // that is not the success message and an empty file name, and nothing may be written anywhere.
    for (const char* name :
         {"../ulos", "..\\ulos", "/tmp/x", "C:ulos", "a/b", "con", "", ".piilo", "a..b", "x\ty"}) {
        dialogs.messages.clear();
        const SaveOutcome saved = saveGame(career, folder, name, dialogs, sound);
        EXPECT_FALSE(saved.saved) << name;
        EXPECT_EQ(saved.fileName, "") << name;
        ASSERT_EQ(dialogs.messages.size(), 1u) << name;
        EXPECT_NE(dialogs.messages[0], "Tilanne talletettu") << name;
    }
    EXPECT_EQ(everyFile(), std::vector<std::string>{"game"});
}

TEST_F(SavedGames, AFailedWriteIsNeverReportedAsSaved) {
    // A folder already named kansio.sav makes the write fail. The message adds that the earlier
    // save is unchanged; compare the first-save case further down, where it does not.
    std::filesystem::create_directories(temp.path() / "game" / "kansio.sav");
    const SaveOutcome saved = saveGame(career, folder, "kansio", dialogs, sound);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Tilannetta \"kansio.sav\" ei voitu tallentaa: "
                                       "tiedostoon ei voitu kirjoittaa (levy voi olla täynnä tai "
                                       "kansio suojattu). Aiempi tallennus on ennallaan."});
}

TEST_F(SavedGames, APreviewShowsTheFileAndNamesThePlayer) {
    career.car.horsePower = 512;
    saveGame(career, folder, "esi", dialogs, sound);
    GameState other;
    other.playerName = "Joku muu";
    sound.calls.clear();
    // The snapshot is taken before the preview. After playerName is reset, comparing snapshots
    // shows the preview changed nothing else; it set the player's name to the file's team name.
    // Money and horse power come back as text.
    const std::string before = careerSnapshot(other);
    const SavePreview p = previewSave(other, folder, "esi.sav", dialogs, sound);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 2"});
    EXPECT_EQ(p.teamName, "Äkäslompolon Ässät");
    EXPECT_EQ(p.money, "123456");
    EXPECT_EQ(p.horsePower, "512");
    EXPECT_EQ(p.division, "Funny");
    EXPECT_EQ(p.car, carByNumber(11));
    // Only the player's name is taken.
    EXPECT_EQ(other.playerName, "Äkäslompolon Ässät");
    other.playerName = "Joku muu";
    EXPECT_EQ(careerSnapshot(other), before);
}

TEST_F(SavedGames, APreviewOfNoFileSaysSo) {
    // An empty name yields an empty preview and a "not found" message.
    const SavePreview p = previewSave(career, folder, "", dialogs, sound);
    EXPECT_EQ(p.teamName, "");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Ei löydy tiedostoa"});
}

TEST_F(SavedGames, LoadingNeedsANameAndAPreview) {
    testing::ScriptedRandom random;
    const std::string before = careerSnapshot(career);
    // The fourth argument is the preview's team name. An empty team name or an empty file name is
    // refused with the same message, and the career is left unchanged. The random source is empty
    // because no draw is expected.
    EXPECT_FALSE(loadGame(career, folder, "ura.sav", "", random, dialogs, sound));
    EXPECT_FALSE(loadGame(career, folder, "", "Äkäslompolon Ässät", random, dialogs, sound));
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{"Ei ole valittuna mitään!", "Ei ole valittuna mitään!"}));
    EXPECT_EQ(careerSnapshot(career), before);
}

TEST_F(SavedGames, LoadingPutsTheSavedCareerInPlaceAndSaysSo) {
    saveGame(career, folder, "ura", dialogs, sound);
    dialogs.messages.clear();
    GameState fresh;
    // Two values are queued for the draws the load makes.
    testing::ScriptedRandom random{0.5, 0.5};
    EXPECT_TRUE(loadGame(fresh, folder, "ura.sav", "Äkäslompolon Ässät", random, dialogs, sound));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Tilanne avattu"});
    EXPECT_EQ(fresh.money, 123456);
    EXPECT_EQ(fresh.car.ownedCar, carByNumber(11));
}

TEST_F(SavedGames, LoadingAndDeletingTakeOnlySavedGamesOfTheFolder) {
    temp.write("salaisuus.sav", savedGameBytes(career));  // beside the game folder
    temp.write("game/Topten.dat", "kymmenen parasta");
    testing::ScriptedRandom random{0.5, 0.5};
    // Each name is refused twice, by load and by delete, with one message each time. The file
    // beside the game folder and the non-.sav file stay as they were.
    for (const char* name : {"../salaisuus.sav", "/etc/passwd", "Topten.dat"}) {
        dialogs.messages.clear();
        EXPECT_FALSE(loadGame(career, folder, name, "x", random, dialogs, sound)) << name;
        EXPECT_FALSE(deleteSave(folder, name, dialogs)) << name;
        EXPECT_EQ(dialogs.messages.size(), 2u) << name;
    }
    EXPECT_EQ(temp.read("game/Topten.dat"), "kymmenen parasta");
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "salaisuus.sav"));
}

TEST_F(SavedGames, DeletingRemovesTheFileWithoutAsking) {
    saveGame(career, folder, "pois", dialogs, sound);
    saveGame(career, folder, "jaa", dialogs, sound);
    dialogs.messages.clear();
    // Deleting asks no question and shows no message on success.
    EXPECT_TRUE(deleteSave(folder, "pois.sav", dialogs));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(savedGameFiles(folder), std::vector<std::string>{"jaa.sav"});
}

TEST_F(SavedGames, DeletingNothingOrAMissingFileSaysSo) {
    EXPECT_FALSE(deleteSave(folder, "", dialogs));
    EXPECT_FALSE(deleteSave(folder, "poissa.sav", dialogs));
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{"Valitse ensin poistettava tiedosto",
                                        "Tilannetta \"poissa.sav\" ei poistettu: tiedostoa ei "
                                        "löydy."}));
}

TEST_F(SavedGames, TheListShowsSavedGamesInAnyLetterCaseOnly) {
    // Only regular files ending in ".sav", in any case, are listed. ".sav.tmp123", ".tal" and the
    // folder named kansio.sav are left out.
    temp.write("game/b.SAV", "x");
    temp.write("game/a.sav", "x");
    temp.write("game/c.sav.tmp123", "x");
    temp.write("game/Volvo.tal", "x");
    std::filesystem::create_directories(temp.path() / "game" / "kansio.sav");
    EXPECT_EQ(savedGameFiles(folder), (std::vector<std::string>{"a.sav", "b.SAV"}));
}

TEST_F(SavedGames, AbandoningAsksWithNoAsTheSafeAnswer) {
    SoundSettings settings{true, true};
    // With no answer queued the question counts as no, and only the click sound plays.
    EXPECT_FALSE(abandonCareer(dialogs, sound, settings));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Menetät nykyisen tilanteesi, oletko täysin varma?");
    EXPECT_EQ(dialogs.questions[0].title, "Sulje Vimmari 1.5");
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});

    dialogs.answers.push_back(Answer::Yes);
    // With Yes the click plays again, then the module is stopped and the player shut down.
    EXPECT_TRUE(abandonCareer(dialogs, sound, settings));
    EXPECT_EQ(sound.calls,
              (std::vector<std::string>{"play menu 1", "play menu 1", "stop module", "shutdown"}));
}

TEST_F(SavedGames, AbandoningWithMusicOffLeavesThePlayer) {
    dialogs.answers.push_back(Answer::Yes);
    // With the first sound setting false, only the click plays on Yes.
    EXPECT_TRUE(abandonCareer(dialogs, sound, SoundSettings{false, true}));
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
}

// A save killed at any step leaves a saved game that loads whole: the old one or the new one.
class KilledSave : public SavedGames, public ::testing::WithParamInterface<WriteStep> {};

TEST_P(KilledSave, LeavesAWholeSavedGame) {
    saveGame(career, folder, "ura", dialogs, sound);
    GameState later = career;
    later.money = 1;
    // A child process runs the second save. afterStep exits it with status 9 at the chosen step,
    // and _exit skips atexit handlers and destructors, so the child ends as abruptly as a killed
    // process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicWriteOptions write;
        write.afterStep = [stop = GetParam()](WriteStep step) {
            if (step == stop) {
                ::_exit(9);
            }
        };
        saveGame(later, folder, "ura", dialogs, sound, write);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Status 9 proves the chosen step was reached. Before renamed the old file (money 123456) must
    // load; at renamed the new one (money 1) does.
    ASSERT_EQ(WEXITSTATUS(status), 9);

    const auto back = readSavedGameFile(folder, "ura.sav", ReadPurpose::load);
    ASSERT_TRUE(back.game) << back.problem;
    EXPECT_EQ(back.game->money, GetParam() == WriteStep::renamed ? 1 : 123456);
    EXPECT_EQ(savedGameFiles(folder), std::vector<std::string>{"ura.sav"});
    // The next save clears away what the killed one left.
    saveGame(career, folder, "ura", dialogs, sound);
    // After the next save only game/ura.sav remains, so no temporary file from the killed save is
    // left.
    EXPECT_EQ(everyFile(), (std::vector<std::string>{"game", "game/ura.sav"}));
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledSave,
                         ::testing::Values(WriteStep::temporaryWritten, WriteStep::flushed,
                                           WriteStep::renamed));

TEST_F(SavedGames, AFailedFirstSaveDoesNotSpeakOfAnEarlierOne) {
    // The game folder is a file: nothing can be written below it, and no save was ever there.
    temp.write("tiedosto", "x");
    const GameFolder blocked(temp.path() / "assets", temp.path() / "tiedosto");
    const SaveOutcome saved = saveGame(career, blocked, "uusi", dialogs, sound);
    EXPECT_FALSE(saved.saved);
    // No earlier save existed, so the message lacks the sentence saying it is unchanged.
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Tilannetta \"uusi.sav\" ei voitu tallentaa: tiedostoon "
                                       "ei voitu kirjoittaa (levy voi olla täynnä tai kansio "
                                       "suojattu)."});
}

TEST_F(SavedGames, ACareerWithoutATeamNameIsNotSavedAndTheNameIsAskedFor) {
    career.teamName.clear();
    // An empty team name refuses the save with one message, and nothing is written.
    const SaveOutcome saved = saveGame(career, folder, "nimetön", dialogs, sound);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Tallillasi ei ole nimeä, eikä nimetöntä tilannetta voi "
                                       "avata. Kirjoita ensin nimesi tallin Kuski ja talli "
                                       "-ruutuun."});
    EXPECT_EQ(everyFile(), std::vector<std::string>{"game"});
}

TEST_F(SavedGames, ACareerTheFileCouldNotHoldIsNotSavedAndSaysWhy) {
    career.calendar.year = 10000;
    const SaveOutcome saved = saveGame(career, folder, "kaukana", dialogs, sound);
    EXPECT_FALSE(saved.saved);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].rfind("Tilannetta \"kaukana.sav\" ei tallennettu, koska sitä ei "
                                        "voisi avata: rivin 144 luku ",
                                        0),
              0u)
        << dialogs.messages[0];
    EXPECT_EQ(everyFile(), std::vector<std::string>{"game"});
}

// A career with every number of the saved game at one end of what it may hold.
struct BoundCase {
    // Case name, used as the test's name by the generator below.
    const char* what;
    // One value set into five career numbers: money, loan debt, score, races won and races lost.
    std::int32_t money;  // money, debt, score, races: the career's bound
    int points;          // league points and the rivals'
    int difficulty;
    Calendar calendar;
};

class SavedAtTheBounds : public SavedGames, public ::testing::WithParamInterface<BoundCase> {};

// Every number is set to the bound, saved and loaded into a fresh state. Save and load must both
// succeed, with the last message shown if either fails.
TEST_P(SavedAtTheBounds, LoadsBackWhole) {
    const BoundCase& c = GetParam();
    career.money = c.money;
    career.loanDebt = c.money;
    career.careerScore = c.money;
    career.racesWon = c.money;
    career.racesLost = c.money;
    career.league.divisionPoints = c.points;
    career.series.seriesPoints = c.points;
    career.league.divisionRivalPoints.fill(c.points);
    career.series.seriesRivalPoints.fill(c.points);
    career.difficulty = c.difficulty;
    career.calendar = c.calendar;
    ASSERT_TRUE(saveGame(career, folder, "raja", dialogs, sound).saved) << dialogs.messages.back();

    GameState back;
    testing::ScriptedRandom random{0.5, 0.5};
    ASSERT_TRUE(loadGame(back, folder, "raja.sav", career.teamName, random, dialogs, sound))
        << dialogs.messages.back();
    EXPECT_EQ(back.money, c.money);
    EXPECT_EQ(back.loanDebt, c.money);
    EXPECT_EQ(back.careerScore, c.money);
    EXPECT_EQ(back.racesWon, c.money);
    EXPECT_EQ(back.racesLost, c.money);
    EXPECT_EQ(back.league.divisionPoints, c.points);
    EXPECT_EQ(back.series.seriesPoints, c.points);
    EXPECT_EQ(back.league.divisionRivalPoints, career.league.divisionRivalPoints);
    EXPECT_EQ(back.series.seriesRivalPoints, career.series.seriesRivalPoints);
    EXPECT_EQ(back.difficulty, c.difficulty);
    EXPECT_EQ(back.calendar.year, c.calendar.year);
    EXPECT_EQ(back.calendar.month, c.calendar.month);
    EXPECT_EQ(back.calendar.week, c.calendar.week);
}

// "top" holds 1,000,000,000, points 32767, difficulty 2 and week 4 of month 12 of 9999; "bottom"
// holds the negatives, difficulty 0 and week 1 of month 1 of 1000.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SavedAtTheBounds,
    ::testing::Values(BoundCase{"top", 1'000'000'000, 32767, 2, Calendar{9999, 12, 4}},
                      BoundCase{"bottom", -1'000'000'000, -32767, 0, Calendar{1000, 1, 1}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SavedGames, MoneyAndScoreStopAtTheBoundAndStillLoad) {
    // A career one mark short of the bound wins a prize: it stops at the bound.
    career.money = 999'999'999;
    // 999,999,999 + 10,000 stops at 1,000,000,000, and -999,999,995 - 30 stops at -1,000,000,000.
    // Assigning 2,000,000,000 to loanDebt also stops at 1,000,000,000, so the bound holds on
    // assignment as well as on arithmetic.
    career.money += 10000;
    career.careerScore = -999'999'995;
    career.careerScore -= 30;
    career.loanDebt = 2'000'000'000;
    EXPECT_EQ(career.money, 1'000'000'000);
    EXPECT_EQ(career.careerScore, -1'000'000'000);
    EXPECT_EQ(career.loanDebt, 1'000'000'000);
    ASSERT_TRUE(saveGame(career, folder, "rikas", dialogs, sound).saved);
    GameState back;
    testing::ScriptedRandom random{0.5, 0.5};
    ASSERT_TRUE(loadGame(back, folder, "rikas.sav", career.teamName, random, dialogs, sound));
    EXPECT_EQ(back.money, 1'000'000'000);
    EXPECT_EQ(back.careerScore, -1'000'000'000);
}

}  // namespace
}  // namespace vimmari
