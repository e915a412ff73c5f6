// The game: the new-game screen first, then the hub of a career.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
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
#include "ui/program_start.h"
#include "ui/qt_dialogs.h"

#ifndef VIMMARI_VERSION
#define VIMMARI_VERSION "0"
#endif

namespace {

// The options that the window system reads itself (Qt's own, such as "-platform offscreen"):
// the game passes them on and lets them through its own reading.
struct SystemOption {
    const char* name;
    bool takesValue;
};
constexpr SystemOption kSystemOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

struct Options {
    QCommandLineOption folder{"game-folder",
                              "Kansio, johon peli tallentaa asetukset ja pelitilanteet.", "DIR"};
    QCommandLineOption window{"window", "Aloita ikkunassa (F11 vaihtaa)."};
    QCommandLineOption startup{"startup-time",
                               "Kehittäjille: tulosta aika käynnistyksestä alkuruutuun ja lopeta."};
};

// Reads the command line before anything touches the window system, so that --help, --version
// and a mistaken option are answered, and the program ends, without a display.
void readOptions(QCommandLineParser& parser, const Options& options, int argc, char** argv) {
    parser.setApplicationDescription("Vimmari, kiihdytyskisojen uramanageri.");
    // "-platform" is one option, as the window system reads it, not the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(options.folder);
    parser.addOption(options.window);
    parser.addOption(options.startup);
    for (const SystemOption& system : kSystemOptions) {
        QCommandLineOption option(QString::fromLatin1(system.name));
        if (system.takesValue) {
            option.setValueName(QStringLiteral("VALUE"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "vimmari: %s\n", qPrintable(parser.errorText()));
        std::exit(EXIT_FAILURE);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The help names the program as it was started; the core of the application knows it
        // without a display.
        QCoreApplication core(argc, argv);
        parser.showHelp(EXIT_SUCCESS);
    }
}

}  // namespace

int main(int argc, char** argv) {
    vimmari::prepareHeap();
    QElapsedTimer started;
    started.start();
    QCoreApplication::setApplicationName("vimmari");
    QCoreApplication::setApplicationVersion(VIMMARI_VERSION);
    QCommandLineParser parser;
    const Options options;
    readOptions(parser, options, argc, argv);
    const QCommandLineOption& folderOption = options.folder;
    const QCommandLineOption& windowOption = options.window;
    const QCommandLineOption& startupOption = options.startup;

    QApplication app(argc, argv);

    std::filesystem::path gameRoot = vimmari::defaultGameFolder();
    if (parser.isSet(folderOption)) {
        // The folder's own bytes, as the shell gave them: a name that is not valid UTF-8 would
        // come back from the parser's text as a different folder.
        // (Given with one dash, the parser's text is what there is.)
        const std::string given =
            ui::optionBytes(argc, argv, "--game-folder")
                .value_or(parser.value(folderOption).toLocal8Bit().toStdString());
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
    const vimmari::GameFolder folder(ui::assetFolder("vimmari"), gameRoot);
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
    vimmari::DeferredSound sound(vimmari::soundModuleBeside(ui::programFolder()), folder,
                                 [&app, &screens] {
                                     // The end of a module is told from the music thread; the
                                     // screens hear of it on their own.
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
    // The companion programs start with the game's window mode: a game in a window shows them in
    // one too.
    const auto windowed = [&window] {
        return window.isFullScreen() ? QStringList() : QStringList{"--window"};
    };
    QObject::connect(screens, &vimmari::Shell::introAsked, &app, [&windowed] {
        // The intro ends by coming back to this game rather than starting another.
        ui::startBeside("vimmari", "vidadu", windowed() << "--replay");
    });
    QObject::connect(screens, &vimmari::Shell::quitConfirmed, &app, [&window, &windowed] {
        const QStringList arguments = windowed();
        window.hide();
        // The credits start beside the game; the game ends at once without saving.
        ui::startBeside("vimmari", "divizev", arguments);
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

    ui::FirstPaint firstPaint(started);
    if (parser.isSet(startupOption)) {
        screens->screen(vimmari::ScreenId::newGame)->installEventFilter(&firstPaint);
    }
    return app.exec();
}
