#include "base/text_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include <signal.h>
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
    EXPECT_TRUE(writeFileAtomically(temp.path() / "BMW.tal", "toinen", {.replace = false, .afterStep = {}}));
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

TEST(WriteFileAtomically, ALinkPlantedAtTheTemporaryNameIsNotFollowed) {
    TempFolder temp;
    const auto path = temp.path() / "x.sav";
    temp.write("muualla.txt", "koskematon");
    std::filesystem::create_symlink(temp.path() / "muualla.txt",
                                    path.string() + ".tmp" + std::to_string(::getpid()));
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

TEST(RemoveStaleTemporaries, KeepsTheFilesOfARunningWriter) {
    TempFolder temp;
    const pid_t parent = ::getppid();  // alive while the test runs
    temp.write("a.sav.tmp" + std::to_string(parent), "kesken");
    temp.write("b.sav.tmp999999999", "hylätty");
    temp.write("c.tmp", "ei väliaikainen");
    temp.write("d.sav.tmpx1", "ei väliaikainen");
    removeStaleTemporaries(temp.path());
    EXPECT_EQ(entries(temp.path()), (std::vector<std::string>{"a.sav.tmp" + std::to_string(parent),
                                                              "c.tmp", "d.sav.tmpx1"}));
}

}  // namespace
}  // namespace vimmari
