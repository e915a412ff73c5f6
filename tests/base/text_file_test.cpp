#include "base/text_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::TempFolder;

std::vector<std::string> entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReadFileBytes, TellsWhyAFileIsNotRead) {
    TempFolder temp;
    const auto small = temp.write("pieni.txt", "1\r\n0\r\n");
    EXPECT_EQ(readFileBytes(small, 64).bytes, "1\r\n0\r\n");
    EXPECT_EQ(readFileBytes(small, 6).status, ReadStatus::ok);
    EXPECT_EQ(readFileBytes(small, 5).status, ReadStatus::tooLarge);
    EXPECT_EQ(readFileBytes(temp.path() / "ei.txt", 64).status, ReadStatus::missing);
    EXPECT_EQ(readFileBytes(temp.path(), 64).status, ReadStatus::notRegular);
    EXPECT_FALSE(readLines(small, 5).has_value());
}

TEST(ReadFileBytes, NeverReadsADeviceOrWaitsOnAPipe) {
    TempFolder temp;
    const auto zero = temp.path() / "nolla.dat";
    std::filesystem::create_symlink("/dev/zero", zero);
    EXPECT_EQ(readFileBytes(zero, kMaxTextFileBytes).status, ReadStatus::notRegular);
    EXPECT_FALSE(readFirstLines(zero, 2, 256).has_value());

    const auto fifo = temp.path() / "putki.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // No writer ever opens the pipe: a blocking open would hang the test here.
    EXPECT_EQ(readFileBytes(fifo, kMaxTextFileBytes).status, ReadStatus::notRegular);
    EXPECT_FALSE(readLines(fifo).has_value());
    EXPECT_FALSE(readFirstLines(fifo, 2, 256).has_value());
}

TEST(ReadFirstLines, ReadsOnlyTheHeadOfAHugeFile) {
    TempFolder temp;
    const auto path = temp.path() / "iso.dat";
    {
        std::ofstream out(path, std::ios::binary);
        out << "0\r\n1\r\n";
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 20; ++i) {
            out << block;
        }
    }
    EXPECT_FALSE(readLines(path).has_value());  // 20 MB is beyond any whole read
    EXPECT_EQ(readFirstLines(path, 2, 256), (std::vector<std::string>{"0", "1"}));
    // A first line longer than the bound is no line at all.
    temp.write("pitka.dat", std::string(1000, '1') + "\r\n0\r\n");
    EXPECT_EQ(readFirstLines(temp.path() / "pitka.dat", 2, 256), std::vector<std::string>{});
    // A short file gives what it has, its last line without an end included.
    temp.write("lyhyt.dat", "1\r\n0");
    EXPECT_EQ(readFirstLines(temp.path() / "lyhyt.dat", 5, 256),
              (std::vector<std::string>{"1", "0"}));
}

TEST(SplitLines, TakesCrLfAndLfAndALastLineWithoutAnEnd) {
    EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(splitLines(""), std::vector<std::string>{});
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
    TempFolder temp;
    const auto path = temp.path() / "tilanne.sav";
    ASSERT_TRUE(writeLinesAtomically(path, {"vanha"}));
    ASSERT_TRUE(writeLinesAtomically(path, {"uusi", "rivi"}));
    EXPECT_EQ(temp.read("tilanne.sav"), "uusi\r\nrivi\r\n");
    EXPECT_EQ(entries(temp.path()), std::vector<std::string>{"tilanne.sav"});
}

TEST(WriteFileAtomically, WithoutReplacingKeepsAnExistingFile) {
    TempFolder temp;
    const auto path = temp.write("Volvo.tal", "ensimmäinen");
    EXPECT_FALSE(writeFileAtomically(path, "toinen", {.replace = false, .afterStep = {}}));
    EXPECT_EQ(temp.read("Volvo.tal"), "ensimmäinen");
    EXPECT_TRUE(writeFileAtomically(temp.path() / "BMW.tal", "toinen",
                                    {.replace = false, .afterStep = {}}));
    EXPECT_EQ(entries(temp.path()), (std::vector<std::string>{"BMW.tal", "Volvo.tal"}));
}

TEST(WriteFileAtomically, AFailedWriteSaysSoAndLeavesTheOldFile) {
    TempFolder temp;
    // A folder where the file should be: the rename cannot replace it.
    std::filesystem::create_directories(temp.path() / "kansio.sav");
    EXPECT_FALSE(writeFileAtomically(temp.path() / "kansio.sav", "x"));
    // A file where the folder should be: nothing can be created below it.
    temp.write("tiedosto", "x");
    EXPECT_FALSE(writeFileAtomically(temp.path() / "tiedosto" / "a.sav", "x"));
    EXPECT_EQ(entries(temp.path()), (std::vector<std::string>{"kansio.sav", "tiedosto"}));
}

TEST(WriteFileAtomically, AFullDiskIsAFailureAndLeavesTheOldFile) {
    TempFolder temp;
    const auto path = temp.path() / "ura.sav";
    ASSERT_TRUE(writeLinesAtomically(path, {"vanha ura"}));
    // A file size limit makes every write past 16 bytes fail, as a full disk does.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(writeFileAtomically(path, std::string(1000, 'u')) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a failed write was called a success";
    EXPECT_EQ(temp.read("ura.sav"), "vanha ura\r\n");
    EXPECT_EQ(entries(temp.path()), std::vector<std::string>{"ura.sav"});
}

// The name of this process's `count`th temporary file for a write of `file`.
std::string temporaryName(std::string_view file, pid_t pid, unsigned count) {
    return "." + std::string(file) + ".vimmari-" + std::to_string(pid) + "-" +
           std::to_string(count) + ".tmp";
}

TEST(WriteFileAtomically, ALinkPlantedAtTheTemporaryNameIsNotFollowed) {
    TempFolder temp;
    const auto path = temp.path() / "x.sav";
    temp.write("muualla.txt", "koskematon");
    // Links at every name this process could try next.
    for (unsigned count = 0; count < 400; ++count) {
        std::filesystem::create_symlink(temp.path() / "muualla.txt",
                                        temp.path() / temporaryName("x.sav", ::getpid(), count));
    }
    ASSERT_TRUE(writeFileAtomically(path, "tieto"));
    EXPECT_EQ(temp.read("x.sav"), "tieto");
    EXPECT_EQ(temp.read("muualla.txt"), "koskematon");
    EXPECT_EQ(entries(temp.path()), (std::vector<std::string>{"muualla.txt", "x.sav"}));
}

// A writer killed after each step: the old file is whole or the new one is, and the next write
// removes what the killed one left behind.
class KilledWriter : public ::testing::TestWithParam<WriteStep> {};

TEST_P(KilledWriter, LeavesAWholeFileAndTheNextWriteClearsUp) {
    TempFolder temp;
    const auto path = temp.path() / "ura.sav";
    ASSERT_TRUE(writeLinesAtomically(path, {"vanha ura"}));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicWriteOptions options;
        options.afterStep = [stop = GetParam()](WriteStep step) {
            if (step == stop) {
                ::_exit(9);  // as a kill would: no clean-up runs
            }
        };
        writeLinesAtomically(path, {"uusi ura"}, options);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9);

    const std::string left = temp.read("ura.sav");
    if (GetParam() == WriteStep::renamed) {
        EXPECT_EQ(left, "uusi ura\r\n");
    } else {
        EXPECT_EQ(left, "vanha ura\r\n");
        EXPECT_EQ(entries(temp.path()).size(), 2u) << "the killed writer's temporary file";
    }
    ASSERT_TRUE(writeLinesAtomically(temp.path() / "toinen.sav", {"x"}));
    EXPECT_EQ(entries(temp.path()), (std::vector<std::string>{"toinen.sav", "ura.sav"}));
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledWriter,
                         ::testing::Values(WriteStep::temporaryWritten, WriteStep::flushed,
                                           WriteStep::renamed));

TEST(GameTemporaryNames, AreTheGamesOwnPatternOnly) {
    for (const char* name : {".ura.sav.vimmari-4711-0.tmp", ".Topten.dat.vimmari-1-12.tmp",
                             ".a.vimmari-99-3.tmp", ".Volvo 240.tal.vimmari-5-0.tmp"}) {
        EXPECT_TRUE(isGameTemporary(name)) << name;
    }
    for (const char* name :
         {"muistiinpanot.tmp12", "ura.sav.tmp4711", ".ura.sav.tmp4711", "ura.sav.vimmari-1-0.tmp",
          ".vimmari-1-0.tmp", ".ura.sav.vimmari-1-0.tmp~", ".ura.sav.vimmari-x-0.tmp",
          ".ura.sav.vimmari-1-.tmp", ".ura.sav.vimmari--0.tmp", ".ura.sav.vimmari-10.tmp",
          ".ura.sav.vimmari-1-0.TMP", ""}) {
        EXPECT_FALSE(isGameTemporary(name)) << name;
    }
}

// A child that holds the lock of a temporary file, as a running writer does, until it is told.
class RunningWriter {
public:
    explicit RunningWriter(const std::filesystem::path& file) {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(release_) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
            ::flock(fd, LOCK_EX);
            char c = 1;
            static_cast<void>(::write(ready[1], &c, 1));
            static_cast<void>(::read(release_[0], &c, 1));
            ::_exit(0);
        }
        char c = 0;
        static_cast<void>(::read(ready[0], &c, 1));
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~RunningWriter() {
        char c = 1;
        static_cast<void>(::write(release_[1], &c, 1));
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
    pid_t pid() const { return child_; }

private:
    int release_[2] = {-1, -1};
    pid_t child_ = -1;
};

TEST(RemoveStaleTemporaries, TakesOnlyTheGamesOwnFilesThatNoRunningWriterHolds) {
    TempFolder temp;
    // The parent of this test runs all the while: its process number is "reused" by a program
    // that is no writer of ours.
    const pid_t other = ::getppid();
    const std::string reused = temporaryName("a.sav", other, 0);
    temp.write(reused, "hylätty");
    const std::string dead = temporaryName("b.sav", 999999999, 3);
    temp.write(dead, "hylätty");
    const std::string held = temporaryName("c.sav", 12, 0);
    const RunningWriter writer(temp.path() / held);
    // A player's own files, however much they look like temporary files.
    for (const char* own :
         {"muistiinpanot.tmp12", "d.sav.tmp999999999", "e.tmp", "f.sav.tmpx1", ".g.sav.tmp1"}) {
        temp.write(own, "pelaajan oma");
    }
    std::filesystem::create_directory(temp.path() / temporaryName("h.sav", 999999999, 0));

    removeStaleTemporaries(temp.path());
    EXPECT_EQ(entries(temp.path()),
              (std::vector<std::string>{held, ".g.sav.tmp1", temporaryName("h.sav", 999999999, 0),
                                        "d.sav.tmp999999999", "e.tmp", "f.sav.tmpx1",
                                        "muistiinpanot.tmp12"}));
    EXPECT_EQ(temp.read("muistiinpanot.tmp12"), "pelaajan oma");
}

}  // namespace
}  // namespace vimmari
