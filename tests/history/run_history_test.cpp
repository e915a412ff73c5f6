// The run history's database: a run reads back whole, a career finds its runs by team and car,
// and the file survives a restart, a write killed half-way and damage.

#include "history/run_history.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "history/sample_run.h"
#include "support/temp_folder.h"

namespace history {
namespace {

using vimmari::RaceEnd;
using vimmari::RunRecord;
using vimmari::SlipLane;
using vimmari::SlipWinner;
using vimmari::testing::sampleRun;
using vimmari::testing::TempFolder;

// Walks the wanted lane's marks and tags each mismatch with its index m; reaction and seconds are
// doubles, so EXPECT_DOUBLE_EQ compares them to within a few ulps rather than exactly.
void expectSameLane(const SlipLane& got, const SlipLane& want) {
    EXPECT_EQ(got.started, want.started);
    EXPECT_EQ(got.falseStart, want.falseStart);
    EXPECT_DOUBLE_EQ(got.reaction, want.reaction);
    for (std::size_t m = 0; m < want.marks.size(); ++m) {
        EXPECT_EQ(got.marks[m].reached, want.marks[m].reached) << m;
        EXPECT_DOUBLE_EQ(got.marks[m].seconds, want.marks[m].seconds) << m;
        EXPECT_EQ(got.marks[m].kmh, want.marks[m].kmh) << m;
    }
}

// Checks every field the history stores, both lanes of the slip included, so a column lost or
// swapped on its way through the database shows up here.
void expectSameRun(const RunRecord& got, const RunRecord& want) {
    EXPECT_EQ(got.teamName, want.teamName);
    EXPECT_EQ(got.date.year, want.date.year);
    EXPECT_EQ(got.date.month, want.date.month);
    EXPECT_EQ(got.date.week, want.date.week);
    EXPECT_EQ(got.race, want.race);
    EXPECT_EQ(got.setup, want.setup);
    EXPECT_EQ(got.opponent, want.opponent);
    EXPECT_EQ(got.opponentHp, want.opponentHp);
    EXPECT_DOUBLE_EQ(got.opponentRatio, want.opponentRatio);
    EXPECT_EQ(got.caption, want.caption);
    EXPECT_EQ(got.prize, want.prize);
    EXPECT_EQ(got.slip.end, want.slip.end);
    EXPECT_EQ(got.slip.winner, want.slip.winner);
    expectSameLane(got.slip.player, want.slip.player);
    expectSameLane(got.slip.opponent, want.slip.opponent);
}

// Each test gets its own temporary folder; aside(tail) is where a damaged history is moved: the
// history's name plus ".vioittunut" and an optional tail such as "-2".
class RunHistoryTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / std::string(kHistoryFile); }
    std::filesystem::path aside(const std::string& tail = "") const {
        return folder.path() / (std::string(kHistoryFile) + ".vioittunut" + tail);
    }

    TempFolder folder;
};

TEST_F(RunHistoryTest, ARunReadsBackWholeAfterARestart) {
    RunRecord run = sampleRun(7);
    // An aborted race with no winner, a false start and a mark reached at 0 seconds are the values
    // most easily lost or confused in storage.
    run.slip.end = RaceEnd::aborted;
    run.slip.winner = SlipWinner::none;
    run.slip.player.marks[4] = {};  // an unreached mark is kept apart from a time of 0
    run.slip.opponent.falseStart = true;
    run.slip.opponent.marks[1] = {true, 0, 0};
    {
        // The store lives only in this block, so it is closed before the file is opened again;
        // that is the restart.
        RunHistory store(file());
        ASSERT_TRUE(store.append(run));
    }
    ASSERT_TRUE(std::filesystem::exists(file()));
    RunHistory again(file());
    // sampleRun's defaults are team Testitalli and car 15, so exactly the one appended run should
    // come back.
    const auto runs = again.runs("Testitalli", 15);
    ASSERT_EQ(runs.size(), 1u);
    expectSameRun(runs[0].run, run);
    EXPECT_TRUE(again.keptAside().empty());
}

TEST_F(RunHistoryTest, ACareerFindsItsRunsByTeamAndCarNewestFirst) {
    RunHistory store(file());
    ASSERT_TRUE(store.append(sampleRun(1, "Testitalli", 15)));
    ASSERT_TRUE(store.append(sampleRun(2, "Testitalli", 40)));
    ASSERT_TRUE(store.append(sampleRun(3, "Muu talli", 15)));
    ASSERT_TRUE(store.append(sampleRun(4, "Testitalli", 15)));

    // Only runs 1 and 4 are Testitalli's car 15; horsePower is 100 + n, so 104 before 101, with
    // the larger id first, shows newest first.
    const auto ofCar = store.runs("Testitalli", 15);
    ASSERT_EQ(ofCar.size(), 2u);
    EXPECT_EQ(ofCar[0].run.setup.horsePower, 104);
    EXPECT_EQ(ofCar[1].run.setup.horsePower, 101);
    EXPECT_GT(ofCar[0].id, ofCar[1].id);

    // Car number 0 asks for every car of the team: runs 4, 2 and 1, while run 3 of another team
    // stays out.
    const auto everyCar = store.runs("Testitalli", 0);
    ASSERT_EQ(everyCar.size(), 3u);
    EXPECT_EQ(everyCar[0].run.setup.horsePower, 104);
    EXPECT_EQ(everyCar[1].run.setup.horsePower, 102);
    EXPECT_EQ(everyCar[2].run.setup.horsePower, 101);

    EXPECT_EQ(store.runs("Muu talli", 0).size(), 1u);
    EXPECT_TRUE(store.runs("Tuntematon", 0).empty());
}

// A history of 200 runs cut to its first half, as a disk might leave it.
std::string cutShortHistory() {
    TempFolder other;
    {
        RunHistory full(other.path() / "full.sqlite");
        for (int n = 1; n <= 200; ++n) {
            EXPECT_TRUE(full.append(sampleRun(n)));
        }
    }
    const std::string bytes = other.read("full.sqlite");
    // Over 8192 bytes cut in half still leaves more than 4096 bytes, so the file keeps its start
    // and the damage is inside it.
    EXPECT_GT(bytes.size(), 8192u);
    return bytes.substr(0, bytes.size() / 2);
}

// Another program's SQLite file: a table, but not ours.
std::string strangersDatabase() {
    TempFolder other;
    const QString path = QString::fromStdString((other.path() / "muu.sqlite").string());
    {
        // The named connection "muu" is kept apart from the history's own; db must be closed and
        // out of scope before removeDatabase, hence the block.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "muu");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec("CREATE TABLE kirjat (nimi TEXT)"));
        EXPECT_TRUE(q.exec("INSERT INTO kirjat VALUES ('Seitsemän veljestä')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("muu");
    return other.read("muu.sqlite");
}

// What is not a run history of ours is kept aside byte for byte, and a new one begins.
TEST_F(RunHistoryTest, ADamagedFileIsKeptAsideAndANewOneMade) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", "Tämä ei ole tietokanta.\r\n"},
        {"cut short", cutShortHistory()},
        {"a stranger's database", strangersDatabase()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so an earlier case's aside file cannot push this
        // one's name to "-2".
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        folder.write(std::string(kHistoryFile), c.bytes);

        RunHistory store(file());
        ASSERT_TRUE(store.open());
        EXPECT_EQ(store.keptAside(), aside());
        EXPECT_EQ(folder.read(std::string(kHistoryFile) + ".vioittunut"), c.bytes);
        EXPECT_TRUE(store.runs("Testitalli", 0).empty());
        ASSERT_TRUE(store.append(sampleRun(1)));
        EXPECT_EQ(store.runs("Testitalli", 0).size(), 1u);
    }
}

// With ".vioittunut" already taken, the next damaged file goes to ".vioittunut-2" and the first
// keeps its bytes.
TEST_F(RunHistoryTest, ASecondDamagedFileDoesNotTakeTheFirstOnesPlace) {
    folder.write(std::string(kHistoryFile) + ".vioittunut", "ensimmäinen");
    folder.write(std::string(kHistoryFile), "toinen");
    RunHistory store(file());
    ASSERT_TRUE(store.open());
    EXPECT_EQ(store.keptAside(), aside("-2"));
    EXPECT_EQ(folder.read(std::string(kHistoryFile) + ".vioittunut"), "ensimmäinen");
    EXPECT_EQ(folder.read(std::string(kHistoryFile) + ".vioittunut-2"), "toinen");
}

TEST_F(RunHistoryTest, AHealthyHistoryIsNotKeptAside) {
    {
        RunHistory store(file());
        ASSERT_TRUE(store.append(sampleRun(1)));
    }
    RunHistory store(file());
    ASSERT_TRUE(store.open());
    EXPECT_TRUE(store.keptAside().empty());
    EXPECT_FALSE(std::filesystem::exists(aside()));
    EXPECT_EQ(store.runs("Testitalli", 15).size(), 1u);
}

// A program killed while it writes run after run: the history opens as it is, healthy, with at
// least every run the program had reported written.
TEST_F(RunHistoryTest, AWriteKilledHalfWayLeavesTheHistoryReadable) {
    QProcess writer;
    writer.start(VIMMARI_HISTORY_WRITER, {QString::fromStdString(file().string())});
    ASSERT_TRUE(writer.waitForStarted(10000));
    int written = 0;
    // Reads until 30 runs are reported, keeping the last number of each burst; a 10 s wait without
    // output ends the loop and the assertion fails.
    while (written < 30 && writer.waitForReadyRead(10000)) {
        while (writer.canReadLine()) {
            written = writer.readLine().trimmed().toInt();
        }
    }
    ASSERT_GE(written, 30);
    writer.kill();  // SIGKILL: no clean-up of any kind
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

    RunHistory store(file());
    ASSERT_TRUE(store.open());
    EXPECT_TRUE(store.keptAside().empty());
    const auto runs = store.runs("Testitalli", 0);
    // The writer prints only after a commit, so every reported run must be there; one more may
    // have been committed before its number was printed.
    EXPECT_GE(static_cast<int>(runs.size()), written);
    // The newest run kept reads back whole.
    ASSERT_FALSE(runs.empty());
    // horsePower is 100 + n, so the newest run's number comes back from it, e.g. 137 gives run 37,
    // and that whole run is compared.
    const int n = runs.front().run.setup.horsePower - 100;
    expectSameRun(runs.front().run, sampleRun(n));
    ASSERT_TRUE(store.append(sampleRun(999)));
}

}  // namespace
}  // namespace history
