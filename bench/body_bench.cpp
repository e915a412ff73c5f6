// A painted car's paint: written beside a saved game and read back on loading (a bitmap of the
// car's size, through Qt's BMP writer and reader and the atomic write), and a bitmap the player
// picks decoded. Runs on the offscreen platform.

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "cars/catalogue.h"
#include "persistence/body_files.h"
#include "ui/body_pictures.h"

namespace {

class SilentDialogs final : public vimmari::Dialogs {
public:
    void message(std::string_view) override {}
    vimmari::Answer ask(std::string_view, std::string_view) override { return vimmari::Answer::No; }
};

QImage carPaint(int width, int height) {
    QImage paint(width, height, QImage::Format_RGB32);
    paint.fill(qRgb(255, 0, 255));
    QPainter(&paint).fillRect(width / 6, height / 12, width * 2 / 3, height * 5 / 6,
                              QColor(30, 200, 60));
    return paint;
}

// Saving a painted car writes its paint; loading reads it back and fits it.
void BM_PaintStoredAndRestored(benchmark::State& st) {
    QTemporaryDir dir;
    const vimmari::GameFolder folder(dir.path().toStdString(), dir.path().toStdString());
    vimmari::GameState state;
    state.car.ownedCar = vimmari::carByPicture("Picture1");
    const vimmari::Body paint = ui::makeBody(carPaint(128, 256));
    SilentDialogs dialogs;
    const vimmari::WriteBody write = [](const std::filesystem::path& path,
                                        const vimmari::BodyPicture& body) {
        return ui::writeBodyFile(path, body);
    };
    for (auto _ : st) {
        vimmari::storePaint(paint, folder, "ura.sav", write, dialogs);
        vimmari::restorePaint(state, folder, "ura.sav", ui::readBodyFile, dialogs);
        benchmark::DoNotOptimize(state.car.body);
    }
}
BENCHMARK(BM_PaintStoredAndRestored)->Unit(benchmark::kMillisecond);

// The largest picture a body may be, decoded from its bytes.
void BM_LargestBodyDecoded(benchmark::State& st) {
    const std::string bytes = ui::encodeBodyBitmap(carPaint(2048, 2048));
    for (auto _ : st) {
        benchmark::DoNotOptimize(ui::decodeBody(bytes));
    }
}
BENCHMARK(BM_LargestBodyDecoded)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
