// The run history's figures: writing one run into a history that holds a thousand (the write that
// follows every closed quarter-mile result, budget 5 ms), and the history view opening on a
// thousand runs of the car (budget 100 ms): reading them, filling the table and the chart, and
// the first paint at 1920 × 1080. Runs on the offscreen platform.

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/game_folder.h"
#include "base/random.h"
#include "cars/catalogue.h"
#include "history/run_history.h"
#include "history/sample_run.h"
#include "racing/run_history_screen.h"
#include "state/game_state.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "silent_seams.h"

namespace {

using bench::SilentDialogs;
using bench::SilentSound;
using bench::StayingNavigator;

constexpr int kRuns = 1000;

// A game folder whose history holds a thousand runs of the career's car, with a change of set-up
// every tenth run.
struct FullHistory {
    FullHistory()
        : folder(VIMMARI_ASSET_DIR, gameFolder.path().toStdString()),
          pictures(folder),
          services(ui::Seams{state, random, sound, dialogs, folder, pictures}, navigator) {
        state.teamName = "Testitalli";
        state.car.ownedCar = vimmari::carByNumber(15);
        history::RunHistory store(file());
        for (int n = 1; n <= kRuns; ++n) {
            vimmari::RunRecord run =
                vimmari::testing::sampleRun(n, state.teamName, state.car.ownedCar->catalogueNumber);
            run.setup.adjustments = "sytytys " + std::to_string(n / 10 % 7);
            store.append(run);
        }
    }
    std::filesystem::path file() const {
        return std::filesystem::path(gameFolder.path().toStdString()) /
               std::string(history::kHistoryFile);
    }

    QTemporaryDir gameFolder;
    vimmari::GameFolder folder;
    vimmari::GameState state;
    vimmari::SeededRandom random{7};
    SilentSound sound;
    SilentDialogs dialogs;
    ui::Pictures pictures;
    StayingNavigator navigator;
    ui::Services services;
};

void BM_HistoryAppendOneRun(benchmark::State& st) {
    FullHistory full;
    history::RunHistory store(full.file());
    store.open();
    int n = kRuns;
    for (auto _ : st) {
        if (!store.append(vimmari::testing::sampleRun(++n))) {
            st.SkipWithError("the write failed");
        }
    }
}
BENCHMARK(BM_HistoryAppendOneRun)->Unit(benchmark::kMillisecond);

void BM_HistoryReadThousandRuns(benchmark::State& st) {
    FullHistory full;
    history::RunHistory store(full.file());
    store.open();
    for (auto _ : st) {
        benchmark::DoNotOptimize(store.runs("Testitalli", 15));
    }
}
BENCHMARK(BM_HistoryReadThousandRuns)->Unit(benchmark::kMillisecond);

// The view opened from the status panel: a fresh screen each time (its database opened as on the
// first visit), the runs read, the table and the chart filled and the whole panel painted.
void BM_HistoryViewOpensOnThousandRuns(benchmark::State& st) {
    FullHistory full;
    ui::MainWindow window;
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    for (auto _ : st) {
        auto* view = new vimmari::RunHistoryScreen(full.services);
        window.surface()->place(view, QRect(QPoint(0, 0), ui::kSurfaceTwips));
        view->open();
        view->show();
        view->repaint();
        st.PauseTiming();
        if (view->runs().size() != kRuns) {
            st.SkipWithError("not every run was shown");
        }
        delete view;
        st.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryViewOpensOnThousandRuns)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
