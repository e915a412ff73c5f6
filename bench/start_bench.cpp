// Start-up figures: the program from its start to the new-game screen shown, and the whole
// loading sequence of a new career from the click to the hub. Both use the generated assets and
// OpenAL's null device; run under the offscreen platform (QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/shell.h"
#include "audio/openal_sound.h"
#include "base/game_folder.h"
#include "base/random.h"
#include "state/game_state.h"
#include "ui/pictures.h"
#include "ui/qt_dialogs.h"

namespace {

// The whole program: started as a process, it prints how long its new-game screen took to be
// shown and ends. The figure is the wall time from the start of the process to its end.
void BM_ProgramStartToNewGameScreen(benchmark::State& st) {
    QTemporaryDir gameFolder;
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(VIMMARI_PROGRAM,
                {"--startup-time", "--window", "--game-folder", gameFolder.path()});
        p.waitForFinished(10000);
        const double wall = static_cast<double>(t.nsecsElapsed()) / 1e9;
        st.SetIterationTime(wall);
        st.counters["shown_after_ms"] = QString::fromUtf8(p.readAllStandardOutput()).toDouble();
    }
}
BENCHMARK(BM_ProgramStartToNewGameScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
