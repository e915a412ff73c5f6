/*
 * Holds start-up helpers shared by the programs: reading raw option bytes, checking the speed
 * factor, finding the program and asset folders, launching a sibling program, and timing the first
 * paint. Each failure is reported on standard error with the calling program's name and otherwise
 * returned as an empty optional or `false`.
 */
#include "ui/program_start.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <system_error>

namespace ui {

std::optional<std::string> optionBytes(int argc, char** argv, std::string_view name) {
    std::optional<std::string> value;
    // Scanning starts after the program name and stops at "--". For "--speed 2 --speed=3" the
    // later "3" wins.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--") {
            break;
        }
        // A bare option takes the next argument as its value, even if it looks like another
        // option. As the last argument it is ignored.
        if (arg == name && i + 1 < argc) {
            value = argv[++i];
        } else if (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                   arg[name.size()] == '=') {
            value = std::string(arg.substr(name.size() + 1));
        }
    }
    return value;
}

std::optional<double> parseSpeed(const QString& text) {
    bool ok = false;
    const double speed = text.toDouble(&ok);
    // "1.5" is accepted. "0.5", "nan", "inf" and non-numbers give nothing.
    if (!ok || !std::isfinite(speed) || speed < 1.0) {
        return std::nullopt;
    }
    return speed;
}

std::optional<double> speedOption(const QCommandLineParser& parser,
                                  const QCommandLineOption& option, const char* program) {
    if (!parser.isSet(option)) {
        // An absent option means normal speed, not failure.
        return 1.0;
    }
    const auto speed = parseSpeed(parser.value(option));
    if (!speed) {
        std::fprintf(stderr, "%s: --speed: anna luku, vähintään 1\n", program);
    }
    return speed;
}

std::filesystem::path programFolder() {
    return std::filesystem::path(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

std::filesystem::path assetFolder(const char* program) {
    // `lexically_normal` folds the "..", so the message shows share/vimmari directly under the
    // install prefix.
    const std::filesystem::path assets =
        (programFolder() / ".." / "share" / "vimmari").lexically_normal();
    std::error_code error;
    // The `error_code` overload keeps a missing or unreadable folder from throwing; the path is
    // returned either way.
    if (!std::filesystem::is_directory(assets, error)) {
        std::fprintf(stderr, "%s: asset folder missing: %s\n", program, assets.c_str());
    }
    return assets;
}

bool startBeside(const char* program, const QString& name, const QStringList& arguments) {
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (!QFileInfo(path).isExecutable()) {
        std::fprintf(stderr, "%s: program missing: %s\n", program, qPrintable(path));
        return false;
    }
    if (!QProcess::startDetached(path, arguments)) {
        std::fprintf(stderr, "%s: cannot start %s\n", program, qPrintable(path));
        return false;
    }
    return true;
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    // `done_` lets only the first paint of any watched object act.
    if (event->type() == QEvent::Paint && !done_) {
        done_ = true;
        // Deferred to the event loop so the current paint finishes before the time is printed and
        // the program exits.
        QTimer::singleShot(0, [this] {
            std::printf("%lld\n", static_cast<long long>(started_.elapsed()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    // The event is never swallowed; painting goes on as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
