#pragma once

// What the three programs share at their start: their command line, where their files are, the
// first frame's time, and the start of one program from another.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The value of a long option as the bytes of the command line: "--name VALUE" or "--name=VALUE";
// the last one given counts, as the parser's does.
std::optional<std::string> optionBytes(int argc, char** argv, std::string_view name);

// The clock factor of "--speed N": a number of at least 1 (fractions allowed), or nothing when
// the text is not one.
std::optional<double> parseSpeed(const QString& text);

// The speed the parser was given (1 when none); nothing, after `program` has said why on standard
// error, when it is not a number of at least 1.
std::optional<double> speedOption(const QCommandLineParser& parser,
                                  const QCommandLineOption& option, const char* program);

// The folder of the running program, as the bytes of its path.
std::filesystem::path programFolder();

// The asset folder beside the programs' folder (bin/../share/vimmari), as built and as installed.
// When it is not there, `program` says so on standard error, once, and the pictures and sounds
// report each file they miss.
std::filesystem::path assetFolder(const char* program);

// Starts another program of the game from the running program's own folder, with a normal window,
// without waiting for it. A program that is missing or does not start is reported on standard
// error by `program` (the one asking); gives whether it started.
bool startBeside(const char* program, const QString& name, const QStringList& arguments);

// Tells the time from the program's start to the first painting of `watched`, on standard
// output in milliseconds, and ends the program: the start-up figure of the benchmarks.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& started) : started_(started) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QElapsedTimer& started_;
    bool done_ = false;
};

}  // namespace ui
