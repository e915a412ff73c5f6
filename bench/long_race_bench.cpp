// The long race's figures: one run tick of its rules, one whole repaint at full HD in the middle
// of a race, and how many of its run timer's ticks arrive in ten seconds at the fastest interval
// (1 ms, a car above 1000 with the default animation interval). Runs on the offscreen platform
// with the generated assets.

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/game_folder.h"
#include "base/random.h"
#include "cars/catalogue.h"
#include "racing/long_race.h"
#include "racing/long_race_screen.h"
#include "state/game_state.h"
#include "ui/main_window.h"
#include "ui/pictures.h"

namespace {

class SilentSound final : public vimmari::Sound {
public:
    void initialise() override {}
    void loadSample(vimmari::SoundPlayer, int, std::string_view) override {}
    void playSample(vimmari::SoundPlayer, int, bool) override {}
    void stopSample(vimmari::SoundPlayer, int) override {}
    void freeSample(vimmari::SoundPlayer, int) override {}
    void setFrequency(vimmari::SoundPlayer, int, int) override {}
    void loadModule(std::string_view) override {}
    void playModule() override {}
    void stopModule() override {}
    void freeModule() override {}
    void shutdown() override {}
};

class SilentDialogs final : public vimmari::Dialogs {
public:
    void message(std::string_view) override {}
    vimmari::Answer ask(std::string_view, std::string_view) override { return vimmari::Answer::No; }
};

class StayingNavigator final : public ui::Navigator {
public:
    bool show(vimmari::ScreenId) override { return true; }
    void close(vimmari::ScreenId) override {}
    void news(const std::string&) override {}
    void changed() override {}
    void quit() override {}
    void endWithoutCredits() override {}
};

// A race in full swing: both cars side by side and touching, the player drifting, the board on
// the screen with an ad, the nitrous burning down, fuel running; no timer runs until a test
// starts one.
struct MidRace {
    MidRace()
        : folder(VIMMARI_ASSET_DIR, gameFolder.path().toStdString()),
          pictures(folder),
          services(ui::Seams{state, random, sound, dialogs, folder, pictures}, navigator) {
        state.teamName = "Kaahari";
        state.car.ownedCar = vimmari::carByPicture("Picture1");
        state.car.carWeight = 1200;
        state.car.fuelConsumption = 7.2;
        state.car.parts = vimmari::standardParts(*state.car.ownedCar);
        state.sponsorSticker = 3;
        state.series.seriesDivision = "3";
        restart();
    }

    // Back on the line at speed, before anyone reaches the end.
    void restart() {
        vimmari::LongRace& r = state.longRace;
        r.lightsRunning = false;
        r.runRunning = true;
        r.lampsShown = false;
        r.hp = 600;
        r.hp2 = 580;
        r.playerPull = 9.6;
        r.opponentPull = 9.4;
        r.strain = 2000;
        r.steerRate = 28;
        r.steer = 14;
        r.vauhti1 = 1100;
        r.vauhti2 = 1090;
        r.matka = 1000;
        r.player = {900, 360};
        r.opponent = {1300, 500};
        r.boardTop = 2400;
        r.boardAd = 8;
        r.nitrousShown = true;
        r.nitrousLeft = 900;
        r.opponentBody = vimmari::carByPicture("Picture12");
        r.opponentLogo = 4;
        r.opponentSticker = {188.4, 504, 196, 130.2, true};
        r.playerSticker = {188.4, 504, 196, 130.2, true};
        state.fuelLevel = 0;
        state.car.tyreLife = 5;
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

// One run tick of the rules, contact and all; back to the line before the distance runs out.
void BM_LongRaceRunTick(benchmark::State& st) {
    MidRace race;
    for (auto _ : st) {
        vimmari::longRaceRunTick(race.state, race.random);
        if (race.state.longRace.matka < 100 || !race.state.longRace.runRunning) {
            race.restart();
        }
        benchmark::DoNotOptimize(race.state.longRace.opponent.top);
    }
}
BENCHMARK(BM_LongRaceRunTick);

// The game on a 1920 × 1080 display: the window letterboxes the 4:3 surface to 1440 × 1080.
void BM_LongRaceRepaintFullHd(benchmark::State& st) {
    MidRace race;
    ui::MainWindow window;
    auto* screen = new vimmari::LongRaceScreen(race.services);
    window.surface()->place(screen, QRect(QPoint(0, 0), ui::kSurfaceTwips));
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    screen->repaint();  // the backdrop and the pictures are composed and scaled once
    int tick = 0;
    for (auto _ : st) {
        // Each frame the road, the board and the cars have moved on.
        vimmari::LongRace& r = race.state.longRace;
        r.frame = 1 + tick % 9;
        r.boardTop = 2400 - (tick % 40) * 20;
        r.opponent.top = 500 + tick % 30;
        ++tick;
        screen->repaint();
    }
    st.counters["width"] = screen->width();
    st.counters["height"] = screen->height();
}
BENCHMARK(BM_LongRaceRepaintFullHd)->Unit(benchmark::kMicrosecond);

// Timer1 at its fastest, 1 ms, for ten seconds of a race that never reaches the end: each tick
// runs the rules and the screen follows, painting at most once a frame. The counter is delivered
// / nominal ticks.
void BM_LongRaceRunTimerDelivery(benchmark::State& st) {
    constexpr int kSeconds = 10;
    MidRace race;
    ui::MainWindow window;
    auto* screen = new vimmari::LongRaceScreen(race.services);
    window.surface()->place(screen, QRect(QPoint(0, 0), ui::kSurfaceTwips));
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    int delivered = 0;
    int shortest = 1000;
    QObject::connect(screen->runTimer(), &QTimer::timeout, screen,
                     [&race, &delivered, &shortest, screen] {
                         ++delivered;
                         shortest = std::min(shortest, screen->runTimer()->interval());
                         vimmari::LongRace& r = race.state.longRace;
                         if (r.matka < 100 || r.player.left < 100 || r.player.left > 1700) {
                             race.restart();
                         }
                         r.vauhti1 = 1100;  // keeps the fastest interval
                     });
    for (auto _ : st) {
        race.restart();
        screen->show();
        screen->lightTick();  // the screen follows the race: its run timer starts
        QEventLoop loop;
        QTimer::singleShot(kSeconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        screen->runTimer()->stop();
    }
    const double nominal = kSeconds * 1000.0;
    st.counters["delivered"] = delivered;
    st.counters["nominal"] = nominal;
    st.counters["delivered_ratio"] = delivered / nominal;
    st.counters["interval_ms"] = shortest;
}
BENCHMARK(BM_LongRaceRunTimerDelivery)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
