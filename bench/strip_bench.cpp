// The strip screen's figures: one whole repaint at full HD in the middle of a race, and how many
// run ticks the rules take in ten seconds at the fastest animation setting (1 ms). Runs on the
// offscreen platform with the generated assets.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "base/game_folder.h"
#include "base/random.h"
#include "cars/catalogue.h"
#include "racing/race_entry.h"
#include "racing/strip_race.h"
#include "racing/strip_screen.h"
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

// A race in full swing: both cars away, rubber on the strip, oil, the board with its lamps and
// both gauges, the sports gauges and the nitrous burning; no timer runs until a test starts one.
struct MidRace {
    MidRace()
        : folder(VIMMARI_ASSET_DIR, gameFolder.path().toStdString()),
          pictures(folder),
          services(ui::Seams{state, random, sound, dialogs, folder, pictures}, navigator) {
        state.teamName = "Kaahari";
        state.car.ownedCar = vimmari::carByPicture("Picture1");
        state.sponsorSticker = 3;
        state.accessories.extraGauges = true;
        state.accessories.rallyWheel = true;
        state.adjustments.analogueGaugeShown = true;
        vimmari::prepareStrip(state, vimmari::carByPicture("Picture2"), 48, 4.0, 300);
        vimmari::StripRace& s = state.strip;
        s.lightsRunning = false;
        s.playerHp = 76;
        s.playerRatio = 6;
        s.playerSticker = {402, 720, 280, 186, true};
        s.opponentLogo = 4;
        s.opponentSticker = {1722, 720, 280, 186, true};
        s.lamps = {vimmari::Lamp::punanen, vimmari::Lamp::punanen, vimmari::Lamp::musta};
        s.digitalBar = 1400;
        s.needle = vimmari::needleEnd(18);
        for (std::size_t i = 0; i < s.tyreMarks.size(); ++i) {
            s.tyreMarks[i] = {i < 2 ? 280.0 + 380 * i : 1600.0 + 380 * (i - 2), 120, 75, 1800,
                              true};
        }
        s.oilSpill = {1500, 4200, 420, 320, true};
        s.nitrousShown = true;
        s.nitrousLeft = 520;
        s.player.top = 3300;
        s.opponent.top = 2700;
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

// The game on a 1920 × 1080 display: the window letterboxes the 4:3 surface to 1440 × 1080.
void BM_StripRepaintFullHd(benchmark::State& st) {
    MidRace race;
    ui::MainWindow window;
    auto* strip = new vimmari::StripScreen(race.services);
    window.surface()->place(strip, QRect(QPoint(0, 0), ui::kSurfaceTwips));
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    strip->repaint();  // the backdrop and the pictures are composed and scaled once
    int tick = 0;
    for (auto _ : st) {
        // Each frame the cars have moved on, as they do between two run ticks.
        race.state.strip.player.top = 3300 + (tick % 40);
        race.state.strip.opponent.top = 2700 + (tick % 30);
        ++tick;
        strip->repaint();
    }
    st.counters["width"] = strip->width();
    st.counters["height"] = strip->height();
}
BENCHMARK(BM_StripRepaintFullHd)->Unit(benchmark::kMicrosecond);

// The same scene rendered straight into a 1920 × 1080 picture by a screen of that size.
void BM_StripRenderImage1920x1080(benchmark::State& st) {
    MidRace race;
    vimmari::StripScreen strip(race.services);
    strip.resize(1920, 1080);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    strip.render(&image);
    int tick = 0;
    for (auto _ : st) {
        race.state.strip.player.top = 3300 + (tick % 40);
        ++tick;
        strip.render(&image);
    }
}
BENCHMARK(BM_StripRenderImage1920x1080)->Unit(benchmark::kMicrosecond);

// Timer1 at the fastest animation setting (1 ms) for ten seconds of a race that never reaches the
// line, with the screen shown at full HD. The counters are the run ticks the rules took, against
// the nominal count of the interval, and the timer's own timeouts.
void BM_StripRunTimerDelivery(benchmark::State& st) {
    constexpr int kSeconds = 10;
    MidRace race;
    race.state.adjustments.animationSetting = 0;
    const int interval = vimmari::animationInterval(race.state.adjustments.animationSetting);
    ui::MainWindow window;
    auto* strip = new vimmari::StripScreen(race.services);
    window.surface()->place(strip, QRect(QPoint(0, 0), ui::kSurfaceTwips));
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    int timeouts = 0;
    QObject::connect(strip->runTimer(), &QTimer::timeout, strip, [&race, &timeouts] {
        ++timeouts;
        // Back to the start before anyone reaches the line, with a full tank.
        vimmari::StripRace& s = race.state.strip;
        if (s.player.top > 6000 || s.opponent.top > 6000) {
            s.player.top = 0;
            s.opponent.top = 0;
            s.playerSpeed = 1;
            s.opponentSpeed = 1;
        }
        race.state.fuelLevel = 0;
    });
    const int ticksBefore = race.state.strip.elapsedTicks;
    for (auto _ : st) {
        race.state.strip.runRunning = true;
        strip->open();
        QEventLoop loop;
        QTimer::singleShot(kSeconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        strip->runTimer()->stop();
    }
    const int delivered = race.state.strip.elapsedTicks - ticksBefore;
    const double nominal = kSeconds * 1000.0 / interval;
    st.counters["delivered"] = delivered;
    st.counters["nominal"] = nominal;
    st.counters["delivered_ratio"] = delivered / nominal;
    st.counters["timeouts"] = timeouts;
}
BENCHMARK(BM_StripRunTimerDelivery)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
