/*
 * Tests the start-up helpers: reading an option's value from argv, parsing a speed, starting a
 * program beside this one and finding the asset folder. Each test calls a helper directly with
 * hand-made input.
 */
#include "ui/program_start.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ui {
namespace {

TEST(ProgramStart, OptionBytesTakesTheLastValueInEitherForm) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> value;
    };
    // A value may come as a separate argument or after "=", and the last one wins. A trailing
    // option with no value gives nothing, "--" ends option reading, and a longer name does not
    // match. "=" with nothing after it gives an empty value rather than none.
    const Case cases[] = {
        {{"p", "--game-folder", "a b"}, "a b"},
        {{"p", "--game-folder=x"}, "x"},
        {{"p", "--game-folder", "x", "--game-folder=y"}, "y"},
        {{"p", "--game-folder"}, std::nullopt},
        {{"p", "--", "--game-folder", "x"}, std::nullopt},
        {{"p", "--game-folderx", "y"}, std::nullopt},
        {{"p", "--game-folder="}, ""},
    };
    for (const Case& c : cases) {
        // argv needs writable char pointers, so each case's strings are copied and argv points
        // into the copies; copy must outlive argv.
        std::vector<std::string> copy = c.args;
        std::vector<char*> argv;
        for (std::string& a : copy) {
            argv.push_back(a.data());
        }
        EXPECT_EQ(optionBytes(static_cast<int>(argv.size()), argv.data(), "--game-folder"), c.value)
            << c.args.back();
    }
}

TEST(ProgramStart, TheSpeedIsANumberOfAtLeastOne) {
    struct Case {
        const char* text;
        std::optional<double> speed;
    };
    // Only finite values of at least 1 are accepted, fractions above 1 included. Values below 1,
    // zero, negatives, words, the empty string, infinity and NaN are all refused.
    const Case cases[] = {{"1", 1.0},
                          {"100", 100.0},
                          {"2.5", 2.5},
                          {"0.5", std::nullopt},
                          {"0", std::nullopt},
                          {"-3", std::nullopt},
                          {"nopea", std::nullopt},
                          {"", std::nullopt},
                          {"inf", std::nullopt},
                          {"nan", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(parseSpeed(QString::fromUtf8(c.text)), c.speed) << c.text;
    }
}

TEST(ProgramStart, AMissingProgramIsReportedAndNotStarted) {
    ::testing::internal::CaptureStderr();
    // The missing program is looked for in the running program's own folder, as the expected
    // message shows.
    EXPECT_FALSE(startBeside("vimmari", "puuttuva-ohjelma", {}));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "vimmari: program missing: " + QCoreApplication::applicationDirPath().toStdString() +
                  "/puuttuva-ohjelma\n");
}

TEST(ProgramStart, TheAssetFolderIsBesideTheProgramsFolder) {
    ::testing::internal::CaptureStderr();
    const std::filesystem::path assets = assetFolder("vimmari");
    ::testing::internal::GetCapturedStderr();
    // lexically_normal folds away the "..", so the expected path is share/vimmari beside the
    // programs folder.
    EXPECT_EQ(assets, (programFolder() / ".." / "share" / "vimmari").lexically_normal());
}

}  // namespace
}  // namespace ui
