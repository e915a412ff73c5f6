/*
 * Checks the garage controls of StatusPanel. Driving the car in puts a .tal entry in the "talli"
 * list and clears the car in use. Picking that entry and driving it out brings back the owned car
 * with its picture, weight, horsepower and adjustments. Before each test the fixture takes a
 * played career from testing::playedCareer, then builds, sizes, shows and opens the panel, so
 * every test starts with a car in use and an empty garage. Widgets are found by object name, and
 * results are read from the recording dialogs and the shared state.
 */
#include "career/status_panel_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "cars/catalogue.h"
#include "support/played_career.h"
#include "support/screen_fixture.h"

namespace vimmari {
namespace {

class GaragePanelTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    GaragePanelTest() {
        state = testing::playedCareer();
        panel = std::make_unique<StatusPanel>(services);
        panel->resize(600, 530);
        panel->show();
        panel->open();
    }
    template <class W>
    W* get(const char* name) {
        // Searches under the panel by object name. A missing widget records a failure that names
        // it, and the null pointer is still returned.
        W* w = find<W>(panel.get(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QListWidget* talli() { return get<QListWidget>("talli"); }

    std::unique_ptr<StatusPanel> panel;
};

TEST_F(GaragePanelTest, ShowsTheGarageControls) {
    EXPECT_EQ(get<QPushButton>("Command27")->text(), "Aja talliin   >");
    EXPECT_EQ(get<QPushButton>("Command18")->text(), "<    Ulos tallista");
    EXPECT_EQ(talli()->count(), 0);
    EXPECT_EQ(get<QLabel>("valittu")->text(), "");
}

TEST_F(GaragePanelTest, DrivesTheCarInAndOut) {
    random.push(0.5);
    get<QPushButton>("Command27")->click();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Auto ajettu talliin"});
    ASSERT_EQ(talli()->count(), 1);
    EXPECT_EQ(talli()->item(0)->text(), "Shelby GT-500.tal");
    EXPECT_FALSE(state.car.owned());
    EXPECT_FALSE(get<ui::PictureBox>("auto")->isVisible());
    EXPECT_EQ(get<QLineEdit>("HPp")->text(), "0");
    EXPECT_EQ(get<QLineEdit>("Paino")->text(), "0");

    // Nothing chosen yet.
    get<QPushButton>("Command18")->click();
    EXPECT_EQ(dialogs.messages.back(), "Et ole valinnut yhtään autoa tallistasi");

    // Clicks the centre of the row inside the list's viewport, as a player would; this selects the
    // row and fills "valittu".
    QTest::mouseClick(talli()->viewport(), Qt::LeftButton, {},
                      talli()->visualItemRect(talli()->item(0)).center());
    EXPECT_EQ(get<QLabel>("valittu")->text(), "Shelby GT-500.tal");
    get<QPushButton>("Command18")->click();
    EXPECT_EQ(dialogs.messages.back(), "Auto ajettu tallista");
    // Driving out gives back the same catalogue car, number 11, and empties both the list and the
    // selection.
    EXPECT_EQ(state.car.ownedCar, carByNumber(11));
    EXPECT_EQ(talli()->count(), 0);
    EXPECT_EQ(get<QLabel>("valittu")->text(), "");
    EXPECT_TRUE(get<ui::PictureBox>("auto")->isVisible());
    EXPECT_EQ(get<QLineEdit>("Paino")->text(), "1430");
    // The adjustments will open on the car's own clearances and boost.
    EXPECT_EQ(state.adjustments.clearanceSliderFront, 31 - 14);
    EXPECT_EQ(state.adjustments.clearanceSliderRear, 31 - 17);
    EXPECT_EQ(state.boostSlider, 3);
    EXPECT_GT(state.car.horsePower, 0);
    EXPECT_EQ(get<QLineEdit>("HPp")->text(), QString::number(state.car.horsePower));
}

TEST_F(GaragePanelTest, ACarInUseMustGoInBeforeAnotherComesOut) {
    // A second .tal file shows in the garage only after open reads the folder again. The played
    // career still has car 11 in use, so driving out is refused and that car stays.
    temp.write("Volvo.tal", "whatever");
    panel->open();
    QTest::mouseClick(talli()->viewport(), Qt::LeftButton, {},
                      talli()->visualItemRect(talli()->item(0)).center());
    get<QPushButton>("Command18")->click();
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Aja ensin käytössä oleva autosi talliin.."});
    EXPECT_EQ(state.car.ownedCar, carByNumber(11));
}

}  // namespace
}  // namespace vimmari
