// The intro: the slideshow over the slow tune, then the game.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <string>

#include "app/deferred_sound.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "intro/anim_screen.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/program_start.h"

#ifndef VIMMARI_VERSION
// When the build gives no version, `--version` reports "0".
#define VIMMARI_VERSION "0"
#endif

int main(int argc, char** argv) {
    // The clock starts before the application object is built, so the start-up figure includes
    // that construction.
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName("vidadu");
    QApplication::setApplicationVersion(VIMMARI_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vidadu, Vimmarin intro: diaesitys, jonka jälkeen mikä tahansa näppäin käynnistää pelin.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption windowOption("window", "Näytä ikkunassa eikä koko näytöllä.");
    const QCommandLineOption speedOption(
        "speed", "Kaikki kellot N kertaa nopeammin (testeihin; 1 on esityksen oma tahti).", "N");
    const QCommandLineOption folderOption(
        "game-folder", "Kansio, jonka peli saa käynnistyessään (välitetään pelille).", "DIR");
    const QCommandLineOption replayOption(
        "replay",
        "Pelin Intro-napista: lopuksi palataan jo käynnissä olevaan peliin, uutta ei käynnistetä.");
    const QCommandLineOption traceOption(
        "trace", "Kehittäjille: tulosta jokainen dia kuvineen ja teksteineen.");
    const QCommandLineOption startupOption(
        "startup-time",
        "Kehittäjille: tulosta aika käynnistyksestä ensimmäiseen kuvaan ja lopeta.");
    parser.addOptions(
        {windowOption, speedOption, folderOption, replayOption, traceOption, startupOption});
    parser.process(app);

    // An empty result from the speed option ends the intro with status 2 before anything is shown.
    const auto speed = ui::speedOption(parser, speedOption, "vidadu");
    if (!speed) {
        return 2;
    }
    // The game gets the folder's own bytes, as the shell gave them.
    const std::string gameFolder =
        ui::optionBytes(argc, argv, "--game-folder").value_or(std::string());

    const vimmari::GameFolder folder(ui::assetFolder("vidadu"), vimmari::defaultGameFolder());
    ui::Pictures pictures(folder);
    // The generator is seeded from the clock before the show is built, and the show receives it.
    vimmari::SeededRandom random;
    random.seedFromClock();
    ui::MainWindow window(nullptr, ui::MainWindow::Keys::none);
    window.setWindowTitle("Vidadu");
    // The sound is built before the show, but its callback refers to `anim` by reference. It stays
    // null until the show exists, so a tune end reported before that is dropped by the check
    // inside the callback.
    vimmari::AnimScreen* anim = nullptr;
    vimmari::DeferredSound sound(vimmari::soundModuleBeside(ui::programFolder()), folder,
                                 [&app, &anim] {
                                     // The tune's end is told from the music thread; the show hears
                                     // of it on its own.
                                     QMetaObject::invokeMethod(
                                         &app,
                                         [&anim] {
                                             if (anim != nullptr) {
                                                 anim->musicEnded();
                                             }
                                         },
                                         Qt::QueuedConnection);
                                 });
    // The show needs the sound, so it can only be made after the sound. From here on, the
    // callback's queued call reaches it.
    anim = new vimmari::AnimScreen(pictures, sound, random, *speed, window.surface());
    // The show covers the whole surface, measured in twips.
    window.surface()->place(anim, QRect(QPoint(0, 0), ui::kSurfaceTwips));

    // With `--trace`, each slide becomes one tab-separated line: tick, picture, caption. The flush
    // hands each line to a reading pipe at once rather than when the buffer fills.
    if (parser.isSet(traceOption)) {
        QObject::connect(anim, &vimmari::AnimScreen::slideShown, &app,
                         [](int tick, const QString& picture, const QString& caption) {
                             std::printf("%d\t%s\t%s\n", tick, qPrintable(picture),
                                         qPrintable(caption));
                             std::fflush(stdout);
                         });
    }
    const bool replay = parser.isSet(replayOption);
    const bool windowed = parser.isSet(windowOption);
    // The handler captures `main`'s locals by reference. They live until `app.exec()` returns,
    // which happens only after the exit requested here.
    QObject::connect(anim, &vimmari::AnimScreen::startGame, &app, [&] {
        int status = 0;
        // A replay was started from a running game, so no second game is started and the intro
        // simply ends with status 0.
        if (!replay) {
            QStringList arguments;
            // The game opens windowed only when the intro did.
            if (windowed) {
                arguments << "--window";
            }
            // The folder is passed on only when it was given. It is turned back into a path
            // through the local file-name encoding, from the bytes kept at start-up.
            if (parser.isSet(folderOption)) {
                arguments << "--game-folder" << QFile::decodeName(gameFolder.c_str());
            }
            // If the game cannot be started beside the intro, the intro ends with status 1.
            status = ui::startBeside("vidadu", "vimmari", arguments) ? 0 : 1;
        }
        QCoreApplication::exit(status);
    });

    // Windowed, the window gets a fixed 1024×768 size; otherwise it goes to full screen.
    if (windowed) {
        window.resize(1024, 768);
        window.show();
    } else {
        window.toggleFullScreen();
    }
    // The show starts once the window has its size and is visible.
    anim->start();

    ui::FirstPaint firstPaint(started);
    // With `--startup-time`, the show's events pass through `firstPaint`, which holds the clock
    // started at the top.
    if (parser.isSet(startupOption)) {
        anim->installEventFilter(&firstPaint);
    }
    return app.exec();
}
