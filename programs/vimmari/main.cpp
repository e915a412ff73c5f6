// The game: the new-game screen first, then the hub of a career.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cstdio>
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
        const std::string given =
            ui::optionBytes(argc, argv, "--game-folder").value_or(std::string());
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
