// The ending credits, started by the game when the player quits.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QScreen>

#include <cstdio>

#include "base/game_folder.h"
#include "credits/divizev_screen.h"
#include "ui/pictures.h"
#include "ui/program_start.h"

#ifndef VIMMARI_VERSION
// When the build gives no version, `--version` reports "0".
#define VIMMARI_VERSION "0"
#endif

int main(int argc, char** argv) {
    // The clock starts before the application object is built, so the start-up figure includes
    // that construction too.
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName("divizev");
    QApplication::setApplicationVersion(VIMMARI_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Divizev, Vimmarin lopputekstit: päättyy itsestään viimeisen rivin jälkeen, napsautus tai "
        "näppäin lopettaa heti.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption windowOption("window",
                                          "Avaudu 1024 × 768 -alueelle eikä koko näytölle.");
    const QCommandLineOption speedOption(
        "speed", "Kello N kertaa nopeammin (testeihin; 1 on lopputekstien oma tahti).", "N");
    const QCommandLineOption startupOption(
        "startup-time",
        "Kehittäjille: tulosta aika käynnistyksestä ensimmäiseen kuvaan ja lopeta.");
    parser.addOptions({windowOption, speedOption, startupOption});
    parser.process(app);

    // An empty result from the speed option ends the program with status 2 before any window is
    // made.
    const auto speed = ui::speedOption(parser, speedOption, "divizev");
    if (!speed) {
        return 2;
    }

    const vimmari::GameFolder folder(ui::assetFolder("divizev"), vimmari::defaultGameFolder());
    ui::Pictures pictures(folder);
    const bool windowed = parser.isSet(windowOption);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Windowed, the 1024×768 area is centred on the primary screen: for a 1920×1080 screen at the
    // origin, the centre is (959, 539), so the area starts at (447, 155). Otherwise the whole
    // screen is used.
    const QRect area =
        windowed
            ? QRect(QPoint(0, 0), QSize(1024, 768)).translated(screen.center() - QPoint(512, 384))
            : screen;
    // The last argument is true only when the credits fill the screen.
    vimmari::DivizevScreen credits(pictures.get(vimmari::credits::kBackground), area, *speed,
                                   !windowed);
    // The end of the credits ends the event loop with status 0.
    QObject::connect(&credits, &vimmari::DivizevScreen::ended, &app,
                     [] { QCoreApplication::exit(0); });

    ui::FirstPaint firstPaint(started);
    // With `--startup-time`, the credits widget's events pass through `firstPaint`, which holds
    // the clock started at the top.
    if (parser.isSet(startupOption)) {
        credits.installEventFilter(&firstPaint);
    }
    credits.start();
    return app.exec();
}
