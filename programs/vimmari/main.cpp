// The game: the new-game screen first, then the hub of a career.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/deferred_sound.h"
#include "app/heap.h"
#include "app/shell.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "base/sound_settings.h"
#include "state/game_state.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/qt_dialogs.h"

#ifndef VIMMARI_VERSION
#define VIMMARI_VERSION "0"
#endif
#ifndef VIMMARI_INSTALLED_ASSETS
#define VIMMARI_INSTALLED_ASSETS "/usr/local/share/vimmari"
#endif

namespace {

// The asset folder sits beside the programs' folder (bin/../share/vimmari), as built and as
// installed; otherwise the installed location.
std::filesystem::path findAssets() {
    const QDir beside(QCoreApplication::applicationDirPath() + "/../share/vimmari");
    if (beside.exists()) {
        return std::filesystem::path(beside.absolutePath().toStdString());
    }
    return std::filesystem::path(VIMMARI_INSTALLED_ASSETS);
}

// Reports the time from the program's start to the first painting of the new-game screen, then
// ends the program: the start-up figure of the benchmarks.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& started) : started_(started) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("%lld\n", static_cast<long long>(started_.elapsed()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& started_;
    bool done_ = false;
};

// The value of a long option as the bytes of the command line: "--name VALUE" or "--name=VALUE";
// the last one given counts, as the parser's does.
std::optional<std::string> optionBytes(int argc, char** argv, std::string_view name) {
    std::optional<std::string> value;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--") {
            break;
        }
        if (arg == name && i + 1 < argc) {
            value = argv[++i];
        } else if (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                   arg[name.size()] == '=') {
            value = std::string(arg.substr(name.size() + 1));
        }
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    vimmari::prepareHeap();
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName("vimmari");
    QApplication::setApplicationVersion(VIMMARI_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription("Vimmari, kiihdytyskisojen uramanageri.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption folderOption(
        "game-folder", "Kansio, johon peli tallentaa asetukset ja pelitilanteet.", "DIR");
    const QCommandLineOption windowOption("window", "Aloita ikkunassa (F11 vaihtaa).");
    const QCommandLineOption startupOption(
        "startup-time", "Kehittäjille: tulosta aika käynnistyksestä alkuruutuun ja lopeta.");
    parser.addOption(folderOption);
    parser.addOption(windowOption);
    parser.addOption(startupOption);
    parser.process(app);

    std::filesystem::path gameRoot = vimmari::defaultGameFolder();
    if (parser.isSet(folderOption)) {
        // The folder's own bytes, as the shell gave them: a name that is not valid UTF-8 would
        // come back from the parser's text as a different folder.
        const std::string given = optionBytes(argc, argv, "--game-folder").value_or(std::string());
        std::error_code error;
        if (given.empty()) {
            std::fprintf(stderr, "vimmari: --game-folder: kansion nimi puuttuu\n");
            return 2;
        }
        gameRoot = std::filesystem::absolute(std::filesystem::path(given), error);
        if (error) {
            std::fprintf(stderr, "vimmari: --game-folder: kansio ei kelpaa: %s\n",
                         error.message().c_str());
            return 2;
        }
    }
    const vimmari::GameFolder folder(findAssets(), gameRoot);
    vimmari::prepareGameFolder(folder);

    vimmari::GameState state;
    // Seeded from the clock only when a music module is chosen, as the game always has been.
    vimmari::SeededRandom random;
    ui::QtDialogs dialogs;
    ui::Pictures pictures(folder);
    ui::MainWindow window;
    dialogs.setParent(&window);

    vimmari::Shell* screens = nullptr;
    // The sound system is loaded with the first sound, not before the first screen.
    vimmari::DeferredSound sound(
        vimmari::soundModuleBeside(
            QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()),
        folder, [&app, &screens] {
            // The end of a module is told from the music thread; the screens hear of it on their
            // own.
            QMetaObject::invokeMethod(
                &app,
                [&screens] {
                    if (screens != nullptr) {
                        screens->onModuleStopped();
                    }
                },
                Qt::QueuedConnection);
        });
    const ui::Seams seams{state, random, sound, dialogs, folder, pictures};
    screens = new vimmari::Shell(seams, window.surface());
    QObject::connect(screens, &vimmari::Shell::titleChanged, &window, &QWidget::setWindowTitle);
    screens->start();
    QObject::connect(screens, &vimmari::Shell::quitConfirmed, &app, [&window] {
        window.hide();
        // The credits start when they are installed beside the game; the game ends at once
        // without saving.
        const QString credits = QCoreApplication::applicationDirPath() + "/divizev";
        if (QFileInfo(credits).isExecutable()) {
            QProcess::startDetached(credits, {});
        }
        QCoreApplication::exit(0);
    });

    QObject::connect(screens, &vimmari::Shell::endConfirmed, &app, [&window] {
        window.hide();
        QCoreApplication::exit(0);
    });

    if (parser.isSet(windowOption)) {
        window.resize(1024, 768);
        window.show();
    } else {
        window.toggleFullScreen();
    }

    FirstPaint firstPaint(started);
    if (parser.isSet(startupOption)) {
        screens->screen(vimmari::ScreenId::newGame)->installEventFilter(&firstPaint);
    }
    return app.exec();
}
