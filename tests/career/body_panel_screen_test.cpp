/*
 * Drives the body editing panel of the garage view through its widgets: exporting the owned car's
 * picture as a bitmap into the korit folder, listing and previewing the bitmaps there, and putting
 * a chosen one on the car as its body. The fixture builds a StatusPanel on a played career and
 * finds widgets by object name. Clicking a file only previews it, while Command33 puts it on the
 * car and tells the navigator. Refused files and names show a message through the dialogs double
 * and leave the name box, preview and body as they were.
 */
#include "career/body_panel_screen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "career/status_panel_screen.h"
#include "cars/catalogue.h"
#include "support/played_career.h"
#include "support/screen_fixture.h"
#include "ui/body_pictures.h"

namespace vimmari {
namespace {

// The garage view with a career that owns the Shelby, and its editing panel.
class BodyPanelTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    // The panel needs a career with an owned car, so the state is set before the panel is built;
    // showing it at a fixed size gives the widgets visibility and item rectangles for the clicks.
    BodyPanelTest() {
        state = testing::playedCareer();
        panel = std::make_unique<StatusPanel>(services);
        panel->resize(600, 530);
        panel->show();
        panel->open();
    }
    // A missing widget fails the current test, but the null pointer is still returned to the
    // caller.
    template <class W>
    W* get(const char* name) {
        W* w = find<W>(panel.get(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget* editoi() { return get<QWidget>("editoi"); }
    QListWidget* list() { return find<QListWidget>(editoi(), "File1"); }
    QLineEdit* nameBox() { return get<QLineEdit>("valittu2"); }
    // Command31 toggles the panel, so it is clicked only when the panel is hidden; on an open
    // panel it would close it.
    void openPanel() {
        if (!editoi()->isVisible()) {
            get<QPushButton>("Command31")->click();
        }
        ASSERT_TRUE(editoi()->isVisible());
    }
    // The click lands on the centre of the item's rectangle in the viewport, as a mouse would, and
    // the name must match exactly one item.
    void clickFile(const QString& name) {
        const auto found = list()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(found.front()).center());
    }
    // Exported and chosen bitmaps live in the korit folder of the game folder.
    std::filesystem::path inKorit(const std::string& name) { return temp.path() / "korit" / name; }
    // The car picture the hub shows, as an image so single pixels can be compared.
    QImage hubCar() { return get<ui::PictureBox>("auto")->picture().toImage(); }

    std::unique_ptr<StatusPanel> panel;
};

TEST_F(BodyPanelTest, EditoiShowsAndHidesThePanelWithItsControls) {
    EXPECT_FALSE(editoi()->isVisible());
    EXPECT_EQ(get<QPushButton>("Command31")->text(), "Editoi");
    get<QPushButton>("Command31")->click();
    EXPECT_TRUE(editoi()->isVisible());
    EXPECT_EQ(nameBox()->text(), "Kirjoita tähän nimi");
    EXPECT_EQ(get<QPushButton>("Command32")->text(), "Tee .bpm tiedosto");
    EXPECT_EQ(get<QPushButton>("Command32")->toolTip(),
              "Tämä tekee vimmarikansioon omistamastasi autosta .bmp tiedoston, jota voit "
              "vapaasti muokata.");
    EXPECT_EQ(get<QPushButton>("Command33")->text(), "Avaa .bmp tiedosto");
    EXPECT_EQ(get<QPushButton>("Command33")->toolTip(), "Tämä avaa .bmp tiedoston autosi tilalle");
    EXPECT_EQ(get<QPushButton>("Command34")->text(), "Infoa??");
    EXPECT_EQ(get<QPushButton>("Command35")->text(), "Sulje editointi");
    // A second click on Command31 hides the panel, and Command35 hides it as well.
    get<QPushButton>("Command31")->click();
    EXPECT_FALSE(editoi()->isVisible());
    openPanel();
    get<QPushButton>("Command35")->click();
    EXPECT_FALSE(editoi()->isVisible());
}

TEST_F(BodyPanelTest, InfoaExplainsThePanel) {
    openPanel();
    get<QPushButton>("Command34")->click();
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{
                  "Tällä editointi-ikkunalla voit ensin tallentaa autosi .bpm muotoon, josta voit "
                  "sitten MS-paintilla maalata/rakentaa autosi ulkonäköä. Auton ulkonäkö ei "
                  "tallennu mihinkään jos et tee uutta autoa editoudusta autostasi autokaupassa, "
                  "silloin voit myydä ja tallentaa autosi."});
}

// Each export appends .bmp to the name box text, so the second export writes a new file under a
// doubly extended name rather than overwriting the first.
TEST_F(BodyPanelTest, ExportingTwiceWithoutEditingTheNameAppendsTheExtensionTwice) {
    openPanel();
    get<QPushButton>("Command32")->click();
    EXPECT_EQ(nameBox()->text(), "Kirjoita tähän nimi.bmp");
    get<QPushButton>("Command32")->click();
    EXPECT_EQ(nameBox()->text(), "Kirjoita tähän nimi.bmp.bmp");
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(0)->text(), "Kirjoita tähän nimi.bmp");
    EXPECT_EQ(list()->item(1)->text(), "Kirjoita tähän nimi.bmp.bmp");
    // Each is the car as the hub shows it, the see-through part in magenta.
    for (const char* name : {"Kirjoita tähän nimi.bmp", "Kirjoita tähän nimi.bmp.bmp"}) {
        QImage written;
        ASSERT_TRUE(written.load(QString::fromStdString(inKorit(name).string()), "BMP")) << name;
        EXPECT_EQ(written.size(), hubCar().size());
        // The corner lies outside the car and is written magenta, standing for the see-through
        // part.
        EXPECT_EQ(written.pixel(0, 0), 0xffff00ffu);
        const QRgb middle = hubCar().pixel(hubCar().width() / 2, hubCar().height() / 2);
        // Inside the car the pixel equals the hub picture's with full alpha, since the bitmap
        // keeps no alpha.
        EXPECT_EQ(written.pixel(written.width() / 2, written.height() / 2), middle | 0xff000000u);
    }
}

TEST_F(BodyPanelTest, APaintedBitmapGoesOnTheCarAndTheHubShowsIt) {
    openPanel();
    nameBox()->setText("shelby");
    get<QPushButton>("Command32")->click();
    // The player paints over the picture in a paint program and saves it under another name.
    QImage painted;
    ASSERT_TRUE(painted.load(QString::fromStdString(inKorit("shelby.bmp").string()), "BMP"));
    // A 40 by 40 green square, covering the point 60,120 checked below.
    for (int y = 100; y < 140; ++y) {
        for (int x = 40; x < 80; ++x) {
            painted.setPixel(x, y, qRgb(0, 255, 0));
        }
    }
    ASSERT_TRUE(painted.save(QString::fromStdString(inKorit("vihrea.bmp").string()), "BMP"));
    // Closing and reopening makes the panel list the korit folder again, so the new file shows up.
    get<QPushButton>("Command31")->click();
    get<QPushButton>("Command31")->click();  // opened again: the list is read afresh

    const auto before = state;
    clickFile("vihrea.bmp");
    EXPECT_EQ(nameBox()->text(), "vihrea.bmp");
    EXPECT_EQ(get<ui::PictureBox>("autokuva")->picture().toImage().pixel(60, 120), 0xff00ff00u);
    // Clicking a file only previews it; the car gets no body until Command33.
    EXPECT_EQ(state.car.body, nullptr);  // only the preview so far

    const int changes = navigator.changes;
    get<QPushButton>("Command33")->click();
    ASSERT_NE(state.car.body, nullptr);
    // Only the picture changes: the owned car, its parts and its weight stay as in the copy taken
    // before.
    EXPECT_EQ(state.car.ownedCar, before.car.ownedCar);
    EXPECT_EQ(state.car.parts, before.car.parts);
    EXPECT_EQ(state.car.carWeight, before.car.carWeight);
    // The rising change count shows the navigator was told, and the hub picture check confirms the
    // new body.
    EXPECT_GT(navigator.changes, changes);
    EXPECT_EQ(hubCar().pixel(60, 120), 0xff00ff00u);
    // The magenta around the car is see-through again.
    EXPECT_EQ(qAlpha(hubCar().pixel(0, 0)), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(BodyPanelTest, DamagedAndHostileBitmapsAreRefusedAndNothingChanges) {
    openPanel();
    nameBox()->setText("hyva");
    get<QPushButton>("Command32")->click();
    const std::string good = temp.read("korit/hyva.bmp");
    // Damaged cases: cut to 70 bytes, plain text, empty, and one with an enlarged width field.
    temp.write("korit/katkennut.bmp", good.substr(0, 70));
    temp.write("korit/teksti.bmp", "ei kuva");
    temp.write("korit/tyhja.bmp", "");
    std::string huge = good;
    // In the BMP header the width is a little-endian field at offset 18; changing its low two
    // bytes takes it past the 2048 point limit.
    huge[18] = '\x40';  // a width of 0x9c40... and more: far beyond a car
    huge[19] = '\x9c';
    temp.write("korit/valtava.bmp", huge);
    get<QPushButton>("Command31")->click();
    get<QPushButton>("Command31")->click();
    clickFile("hyva.bmp");
    get<QPushButton>("Command33")->click();
    // The good body, kept to check that no refused file replaces it.
    const Body paint = state.car.body;
    ASSERT_NE(paint, nullptr);
    const QImage preview = get<ui::PictureBox>("autokuva")->picture().toImage();

    const std::pair<const char*, const char*> cases[] = {
        {"katkennut.bmp", "Kuvaa \"katkennut.bmp\" ei voitu avata: se ei ole ehjä .bmp-kuva."},
        {"teksti.bmp", "Kuvaa \"teksti.bmp\" ei voitu avata: se ei ole ehjä .bmp-kuva."},
        {"tyhja.bmp", "Kuvaa \"tyhja.bmp\" ei voitu avata: se ei ole ehjä .bmp-kuva."},
        {"valtava.bmp",
         "Kuva \"valtava.bmp\" on liian suuri auton koriksi: korin kuva saa olla "
         "enintään 2048 × 2048 pistettä."},
    };
    // Each refused file must give exactly one message, keep the good file's name and preview, and
    // leave the body as it was even when Command33 follows.
    for (const auto& [file, message] : cases) {
        dialogs.messages.clear();
        clickFile(file);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{message}) << file;
        EXPECT_EQ(nameBox()->text(), "hyva.bmp") << file;
        EXPECT_EQ(get<ui::PictureBox>("autokuva")->picture().toImage(), preview) << file;
        get<QPushButton>("Command33")->click();
        EXPECT_EQ(state.car.body, paint) << file;
    }
}

TEST_F(BodyPanelTest, AHostileNameIsRefusedAndNothingIsWritten) {
    openPanel();
    // The extension is added before the check, so the message quotes the name with .bmp, and the
    // slash is refused before any folder is made.
    nameBox()->setText("../../ulos");
    get<QPushButton>("Command32")->click();
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Nimessä \"../../ulos.bmp\" on merkki \"/\", joka erottaa "
                                       "kansiot: korien kuvat ovat aina Vimmarin kansiossa "
                                       "\"korit\"."});
    EXPECT_EQ(nameBox()->text(), "../../ulos");
    // Not even the korit folder is created, and nothing lands two levels up.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "korit"));
    EXPECT_FALSE(std::filesystem::exists(temp.path().parent_path().parent_path() / "ulos.bmp"));
}

TEST_F(BodyPanelTest, WithoutACarNothingIsExportedOrPainted) {
    random.push(0.5);
    // After this the career owns no car, as the last check confirms.
    get<QPushButton>("Command27")->click();  // into the garage
    dialogs.messages.clear();
    openPanel();
    get<QPushButton>("Command32")->click();
    // Export and body change each refuse with their own message when no car is owned, and the name
    // box keeps its text without .bmp.
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Sinulla ei ole autoa, jonka kuvan voisi tallentaa."});
    EXPECT_EQ(nameBox()->text(), "Kirjoita tähän nimi");
    get<QPushButton>("Command33")->click();
    EXPECT_EQ(dialogs.messages.back(), "Sinulla ei ole autoa, jolle korin voisi vaihtaa.");
    EXPECT_FALSE(state.car.owned());
}

TEST_F(BodyPanelTest, APaintedCarKeepsItsPaintThroughTheGarage) {
    openPanel();
    nameBox()->setText("shelby");
    get<QPushButton>("Command32")->click();
    QImage painted;
    ASSERT_TRUE(painted.load(QString::fromStdString(inKorit("shelby.bmp").string()), "BMP"));
    painted.setPixel(64, 128, qRgb(0, 0, 255));
    ASSERT_TRUE(painted.save(QString::fromStdString(inKorit("shelby.bmp").string()), "BMP"));
    get<QPushButton>("Command31")->click();
    get<QPushButton>("Command31")->click();
    clickFile("shelby.bmp");
    get<QPushButton>("Command33")->click();
    get<QPushButton>("Command35")->click();

    random.push(0.5);
    get<QPushButton>("Command27")->click();
    // Storing the car saves it as a .tal file with its body as a .bmp of the same name beside it,
    // and the body is taken off the state.
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "Shelby GT-500.tal"));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "Shelby GT-500.tal.bmp"));
    EXPECT_EQ(state.car.body, nullptr);
    auto* talli = get<QListWidget>("talli");
    // The garage list shows only the .tal car, not its picture.
    ASSERT_EQ(talli->count(), 1);  // the picture is not a car of the garage
    QTest::mouseClick(talli->viewport(), Qt::LeftButton, {},
                      talli->visualItemRect(talli->item(0)).center());
    // Driving the car out puts the painted body back, so the blue pixel returns, and the .bmp
    // beside the car file is removed.
    get<QPushButton>("Command18")->click();
    EXPECT_EQ(dialogs.messages.back(), "Auto ajettu tallista");
    ASSERT_NE(state.car.body, nullptr);
    EXPECT_EQ(hubCar().pixel(64, 128), 0xff0000ffu);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "Shelby GT-500.tal.bmp"));
}

}  // namespace
}  // namespace vimmari
