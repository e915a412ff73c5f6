// A career that paints its own car, builds an edited car of the paint, buys it and saves; the
// program starts again on the same game folder and loads the career: the paint is there, on the
// hub and on the strip.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "career/status_panel_screen.h"
#include "cars/car_editor_screen.h"
#include "cars/custom_body.h"
#include "persistence/saved_games_screen.h"
#include "racing/strip_screen.h"
#include "support/shell_fixture.h"

namespace vimmari {
namespace {

using testing::ShellFixture;

constexpr QRgb kGreen = 0xff00ff00u;

// One run of the program: the whole window on its own game folder.
struct ProgramRun : ShellFixture {
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget* screen(ScreenId id) { return shell->screen(id); }
    void click(QWidget* root, const char* name) {
        QTest::mouseClick(in<QWidget>(root, name), Qt::LeftButton);
    }
    void clickRow(QWidget* root, const char* list, const QString& row) {
        auto* l = in<QListWidget>(root, list);
        const auto found = l->findItems(row, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << row.toStdString();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(found.front()).center());
    }
    QImage hubCar() {
        return in<ui::PictureBox>(screen(ScreenId::statusPanel), "auto")->picture().toImage();
    }
    std::string korit(const char* name) { return (temp.path() / "korit" / name).string(); }
};

// The files of one run's game folder taken to another's, as the disk keeps them.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string_view except = {}) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(from)) {
        const auto target = to / std::filesystem::relative(e.path(), from);
        if (e.is_directory()) {
            std::filesystem::create_directories(target);
        } else if (except.empty() || e.path().filename() != except) {
            std::filesystem::copy_file(e.path(), target,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

// The first run: a new career paints a car, has an edited car made of it, buys it and saves as
// "maalattu". Gives the run, its files on the disk.
std::unique_ptr<ProgramRun> paintBuyAndSave() {
    auto run = std::make_unique<ProgramRun>();
    ProgramRun& r = *run;
    r.state.sound.music = false;
    r.in<QCheckBox>(r.alku(), "Musiikit")->setChecked(false);
    r.in<QLineEdit>(r.alku(), "Nimi")->setText("Maalari");
    r.in<QPushButton>(r.alku(), "Command1")->click();
    EXPECT_TRUE(r.waitFor([&] { return r.hub()->isVisible(); }));
    r.state.money = 60000;

    // A car from the shop.
    r.click(r.hub(), "Command1");
    auto* uno = r.in<ui::PictureBox>(r.shop(), "Picture1");
    uno->hovered();
    uno->clicked();
    r.click(r.shop(), "Command6");

    // Its picture out of the garage view, painted over and saved under a name of its own.
    r.click(r.hub(), "Command7");
    QWidget* talli2 = r.screen(ScreenId::statusPanel);
    r.click(talli2, "Command31");
    r.click(talli2, "Command32");
    QImage painted;
    EXPECT_TRUE(painted.load(QString::fromStdString(r.korit("Kirjoita tähän nimi.bmp")), "BMP"));
    for (int y = 60; y < 196; ++y) {
        for (int x = 30; x < 98; ++x) {
            painted.setPixel(x, y, kGreen);
        }
    }
    EXPECT_TRUE(painted.save(QString::fromStdString(r.korit("vihrea.bmp")), "BMP"));

    // The edited car of the paint, on sale and bought.
    r.click(r.hub(), "Command1");
    r.click(r.shop(), "Command36");
    QWidget* edit = r.screen(ScreenId::carEditor);
    r.clickRow(edit, "File1", "vihrea.bmp");
    r.click(edit, "Command2");
    r.click(edit, "Command8");
    r.click(edit, "Command10");
    auto* oma = r.in<ui::PictureBox>(r.shop(), "Oma");
    oma->hovered();
    oma->clicked();
    r.click(r.shop(), "Command6");
    EXPECT_EQ(r.state.car.ownedCar, &editedCar());
    r.click(r.hub(), "Command7");
    EXPECT_EQ(r.hubCar().pixel(64, 128), kGreen);

    // Saved.
    r.click(r.hub(), "Command22");
    QWidget* tilanteet = r.screen(ScreenId::savedGames);
    r.in<QLineEdit>(tilanteet, "savenimi")->setText("maalattu");
    r.click(tilanteet, "Command1");
    EXPECT_EQ(r.dialogs.messages.back(), "Tilanne talletettu");
    EXPECT_TRUE(std::filesystem::exists(r.temp.path() / "maalattu.sav"));
    EXPECT_TRUE(std::filesystem::exists(r.temp.path() / "maalattu.sav.bmp"));
    return run;
}

// A later run loads "maalattu" from the new-game screen.
void load(ProgramRun& r) {
    r.state.sound.music = false;
    r.in<QCheckBox>(r.alku(), "Musiikit")->setChecked(false);
    r.click(r.alku(), "Command2");
    QWidget* tilanteet = r.screen(ScreenId::savedGames);
    ASSERT_TRUE(tilanteet->isVisible());
    r.clickRow(tilanteet, "File1", "maalattu.sav");
    r.random.push(0.5);
    r.random.push(0.5);
    r.click(tilanteet, "Command2");
    ASSERT_TRUE(r.hub()->isVisible());
}

TEST(PaintedCareer, ThePaintComesBackAfterTheProgramStartsAgain) {
    const std::unique_ptr<ProgramRun> first = paintBuyAndSave();
    const GameState saved = first->state;
    ASSERT_FALSE(HasFailure());

    ProgramRun second;
    copyFolder(first->temp.path(), second.temp.path());
    load(second);
    EXPECT_EQ(second.dialogs.messages, std::vector<std::string>{"Tilanne avattu"});
    EXPECT_EQ(second.state.car.ownedCar, &editedCar());
    ASSERT_NE(second.state.car.body, nullptr);
    EXPECT_EQ(second.state.car.body->pixels, saved.car.body->pixels);
    EXPECT_EQ(second.state.car.carWeight, saved.car.carWeight);
    EXPECT_EQ(second.state.partsOffered.engines, saved.partsOffered.engines);
    EXPECT_EQ(second.state.rearAxleChoiceEnabled, true);

    // On the hub.
    second.click(second.hub(), "Command7");
    EXPECT_EQ(second.hubCar().pixel(64, 128), kGreen);
    second.click(second.screen(ScreenId::statusPanel), "Command8");

    // On the strip.
    for (int i = 0; i < 60; ++i) {
        second.random.push(0.9);
    }
    second.click(second.hub(), "Command5");
    ASSERT_TRUE(second.strip()->isVisible()) << second.dialogs.messages.back();
    const QImage strip = second.strip()->grab().toImage();
    const Box& player = second.state.strip.player;
    const QPoint centre(static_cast<int>((4800 + player.left + kBodyWidth / 2) / 15),
                        static_cast<int>((player.top + kBodyHeight / 2) / 15));
    EXPECT_EQ(strip.pixelColor(centre), QColor(kGreen)) << centre.x() << "," << centre.y();
}

TEST(PaintedCareer, ALostPaintLeavesTheEditedCarInPrimerAndSaysSo) {
    const std::unique_ptr<ProgramRun> first = paintBuyAndSave();
    ASSERT_FALSE(HasFailure());

    ProgramRun second;
    copyFolder(first->temp.path(), second.temp.path(), "maalattu.sav.bmp");
    load(second);
    EXPECT_EQ(second.dialogs.messages,
              (std::vector<std::string>{
                  "Tilanne avattu",
                  "Autosi maalausta (\"maalattu.sav.bmp\") ei saatu luettua, joten autolla on "
                  "tehtaan kori. Muuta ei menetetty kuin maali."}));
    EXPECT_EQ(second.state.car.ownedCar, &editedCar());
    EXPECT_EQ(second.state.car.body, nullptr);
    EXPECT_EQ(second.state.money, first->state.money);
    second.click(second.hub(), "Command7");
    const QImage primer = second.hubCar();
    ASSERT_FALSE(primer.isNull());
    EXPECT_NE(primer.pixel(64, 128), kGreen);

    // A damaged picture says the same.
    ProgramRun third;
    copyFolder(first->temp.path(), third.temp.path());
    third.temp.write("maalattu.sav.bmp", "BM ei enää kuva");
    load(third);
    EXPECT_EQ(third.dialogs.messages.back(),
              "Autosi maalausta (\"maalattu.sav.bmp\") ei saatu luettua, joten autolla on tehtaan "
              "kori. Muuta ei menetetty kuin maali.");
    EXPECT_EQ(third.state.car.body, nullptr);
}

}  // namespace
}  // namespace vimmari
