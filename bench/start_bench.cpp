// Start-up figures: the program from its start to the new-game screen shown, and the whole
// loading sequence of a new career from the click to the hub. Both use the generated assets and
// OpenAL's null device; run under the offscreen platform (QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/heap.h"
#include "app/screen_table.h"
#include "app/shell.h"
#include "audio/openal_sound.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "racing/long_race_screen.h"
#include "state/game_state.h"
#include "support/played_career.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/qt_dialogs.h"

namespace {

// Wall time in seconds from the start of a process to its end.
double runToEnd(const QString& program, const QStringList& arguments) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(20000);
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// The whole program against a bare Qt window, side by side in one run: each iteration starts the
// game (which ends once its new-game screen is painted) and the bare window (which ends once it
// is painted), one after the other, so that both see the same load. The game's time is the
// benchmark's; `ratio` is the game's total over the bare window's.
void againstABareWindow(benchmark::State& st, const char* program, const QStringList& arguments) {
    double own = 0;
    double bare = 0;
    for (auto _ : st) {
        const double g = runToEnd(program, QStringList{"--startup-time", "--window"} + arguments);
        const double b = runToEnd(VIMMARI_BARE_WINDOW, {});
        own += g;
        bare += b;
        st.SetIterationTime(g);
    }
    st.counters["bare_window_ms"] = bare * 1000 / static_cast<double>(st.iterations());
    st.counters["ratio"] = own / bare;
}

void BM_ProgramStartAgainstABareQtWindow(benchmark::State& st) {
    QTemporaryDir gameFolder;
    againstABareWindow(st, VIMMARI_PROGRAM, {"--game-folder", gameFolder.path()});
}
BENCHMARK(BM_ProgramStartAgainstABareQtWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The intro and the credits to their first frame, against the bare window in the same way: the
// same budget as the game's start.
void BM_IntroStartAgainstABareQtWindow(benchmark::State& st) {
    againstABareWindow(st, VIMMARI_INTRO, {});
}
void BM_CreditsStartAgainstABareQtWindow(benchmark::State& st) {
    againstABareWindow(st, VIMMARI_CREDITS, {});
}
BENCHMARK(BM_IntroStartAgainstABareQtWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_CreditsStartAgainstABareQtWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_LoadingSequence(benchmark::State& st) {
    QTemporaryDir gameFolder;
    const vimmari::GameFolder folder(VIMMARI_ASSET_DIR, gameFolder.path().toStdString());
    vimmari::SeededRandom random;
    vimmari::OpenAlSound sound(folder, [] {});
    ui::QtDialogs dialogs;
    for (auto _ : st) {
        st.PauseTiming();
        vimmari::GameState state;
        ui::Pictures pictures(folder);
        const ui::Seams seams{state, random, sound, dialogs, folder, pictures};
        ui::Panel surface(ui::kSurfaceTwips);
        surface.resize(800, 600);
        auto* screens = new vimmari::Shell(seams, &surface);
        screens->start();
        bool started = false;
        QObject::connect(screens, &vimmari::Shell::titleChanged, [&] { started = true; });
        surface.show();
        QApplication::processEvents();
        st.ResumeTiming();
        screens->screen(vimmari::ScreenId::newGame)->findChild<QPushButton*>("Command1")->click();
        while (!started) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        st.PauseTiming();
        sound.stopModule();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_LoadingSequence)->Unit(benchmark::kMillisecond)->Iterations(5);

// Messages and questions answered at once: a screen that refuses to open says why and goes on.
class QuietDialogs final : public vimmari::Dialogs {
public:
    void message(std::string_view) override {}
    vimmari::Answer ask(std::string_view, std::string_view) override { return vimmari::Answer::No; }
};

// The peak resident memory of this process so far, in megabytes.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// Runs the event loop for a while: the screen in front lives as the player would see it.
void live(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Memory with every screen of the game built and shown over a played career, in a full-HD
// window: every screen once, then both races run as a career runs them (the strip through its
// lamps, the long race at speed through every frame of its road), then every screen again.
// `peak_mb` is the process's peak resident memory at the end.
void BM_EveryScreenBuiltAtFullHd(benchmark::State& st) {
    QTemporaryDir gameFolder;
    const vimmari::GameFolder folder(VIMMARI_ASSET_DIR, gameFolder.path().toStdString());
    vimmari::SeededRandom random;
    vimmari::OpenAlSound sound(folder, [] {});
    QuietDialogs dialogs;
    for (auto _ : st) {
        vimmari::GameState state = vimmari::testing::playedCareer();
        ui::Pictures pictures(folder);
        const ui::Seams seams{state, random, sound, dialogs, folder, pictures};
        ui::MainWindow window;
        window.resize(1920, 1080);
        window.show();
        auto* screens = new vimmari::Shell(seams, window.surface());
        screens->start();
        QApplication::processEvents();
        const auto everyScreen = [&] {
            for (const vimmari::ScreenRow& row : vimmari::screenTable()) {
                screens->show(row.id);
                QApplication::processEvents();
            }
            screens->show(vimmari::ScreenId::hub);
            QApplication::processEvents();
        };
        everyScreen();
        st.counters["first_visit_mb"] = peakMegabytes();

        state.fuelLevel = 0;
        if (screens->show(vimmari::ScreenId::strip)) {
            live(3000);
        }
        state.strip.lightsRunning = false;
        state.strip.runRunning = false;
        screens->show(vimmari::ScreenId::hub);
        state.fuelLevel = 0;
        if (screens->show(vimmari::ScreenId::longRace)) {
            auto* road = screens->screen<vimmari::LongRaceScreen>(vimmari::ScreenId::longRace);
            QElapsedTimer waited;
            waited.start();
            while (state.longRace.lightTicks < 4 && waited.elapsed() < 10000) {
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            QKeyEvent launch(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
            QApplication::sendEvent(road->road(), &launch);
            live(6000);
        }
        state.longRace.lightsRunning = false;
        state.longRace.runRunning = false;
        screens->show(vimmari::ScreenId::hub);
        everyScreen();
        st.counters["peak_mb"] = peakMegabytes();
        sound.stopModule();
    }
}
BENCHMARK(BM_EveryScreenBuiltAtFullHd)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // The game's own allocator settings, so that its memory is measured as it runs.
    vimmari::prepareHeap();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
