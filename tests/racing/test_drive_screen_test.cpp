// "Koeajo" on screen: the drive runs off the interface's thread and fills the figures, keeps the
// drive before a change beside the one after, and "Mikä auttaisi?" lists changes that lead to
// their shops; the buttons that open it, and the car shop's shares.

#include "racing/test_drive_screen.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "career/status_panel_screen.h"
#include "cars/car_shop_screen.h"
#include "racing/race_entry.h"
#include "racing/race_fixtures.h"
#include "support/screen_fixture.h"
#include "tuning/adjustments_screen.h"
#include "tuning/parts_shop_screen.h"

namespace vimmari {
namespace {

class TestDriveScreenTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    TestDriveScreenTest() {
        state = testing::careerWith("Picture1");
        state.teamName = "Koeajaja";
        state.calendar.year = 1980;
        state.money = 0;
    }

    QString text(QWidget* root, const char* name) {
        auto* label = find<QLabel>(root, name);
        EXPECT_NE(label, nullptr) << name;
        return label != nullptr ? label->text() : QString();
    }
    QPushButton* button(QWidget* root, const char* name) {
        auto* b = find<QPushButton>(root, name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
};

TEST_F(TestDriveScreenTest, WithoutACarItDoesNotOpen) {
    state.car.ownedCar = nullptr;
    TestDriveScreen screen(services);
    EXPECT_FALSE(screen.open());
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{std::string(kNoCarMessage)}));
    EXPECT_FALSE(screen.busy());
}

// The first opening drives the car; the figures and the diagnosis follow when the drive is done,
// and the screen keeps them.
TEST_F(TestDriveScreenTest, OpeningDrivesTheCarOffTheInterfacesThread) {
    TestDriveScreen screen(services);
    screen.show();
    ASSERT_TRUE(screen.open());
    EXPECT_TRUE(screen.busy());
    EXPECT_FALSE(button(&screen, "Aja")->isEnabled());
    ASSERT_TRUE(waitFor([&] { return !screen.busy(); }, 20000));
    EXPECT_TRUE(button(&screen, "Aja")->isEnabled());
    const TestDriveResult& latest = screen.memory().latest;
    EXPECT_EQ(latest.runs, kTestDriveRuns);
    EXPECT_FALSE(screen.memory().latestDiagnosis.empty());
    EXPECT_TRUE(text(&screen, "diagnoosi").startsWith("Auto ei kerää vauhtia"))
        << text(&screen, "diagnoosi").toStdString();
    EXPECT_NE(text(&screen, "vastus").indexOf("48 hv"), -1);
    EXPECT_EQ(screen.memory().previous.runs, 0);
}

// Opened again with nothing changed, the drive stands; after a change the next drive goes beside
// the one before it.
TEST_F(TestDriveScreenTest, TheDriveBeforeAChangeStaysBesideTheOneAfter) {
    TestDriveScreen screen(services);
    screen.show();
    ASSERT_TRUE(screen.open());
    ASSERT_TRUE(waitFor([&] { return !screen.busy(); }, 20000));
    const std::vector<double> first = screen.memory().latest.times;

    screen.hide();
    screen.show();
    ASSERT_TRUE(screen.open());
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(screen.memory().previous.runs, 0);

    state.car.parts.gearbox = "5-v";
    screen.hide();
    screen.show();
    ASSERT_TRUE(screen.open());
    EXPECT_TRUE(screen.busy());
    ASSERT_TRUE(waitFor([&] { return !screen.busy(); }, 20000));
    EXPECT_EQ(screen.memory().previous.times, first);
    EXPECT_NE(screen.memory().latest.times, first);
    EXPECT_GT(screen.memory().latest.won, screen.memory().previous.won);
}

// Hidden before it is done, the drive is let go: nothing of it is kept.
TEST_F(TestDriveScreenTest, ADriveLetGoChangesNothing) {
    TestDriveScreen screen(services);
    screen.show();
    ASSERT_TRUE(screen.open());
    screen.hide();
    ASSERT_TRUE(waitFor([&] { return !screen.busy(); }, 20000));
    EXPECT_EQ(screen.memory().latest.runs, 0);
}

// With no money only the settings are tried; the five-speed box on the car gathers speed once
// the launch gets its revs, so the best changes are free settings, each with its way to the
// adjustments screen.
TEST_F(TestDriveScreenTest, TheAdviceLeadsToWhereAChangeIsMade) {
    state.car.parts.gearbox = "5-v";
    selectGaugeMode(state.adjustments, GaugeMode::constantRevs);
    TestDriveScreen screen(services);
    screen.show();
    ASSERT_TRUE(screen.open());
    ASSERT_TRUE(waitFor([&] { return !screen.busy(); }, 20000));
    button(&screen, "Auttaisi")->click();
    EXPECT_TRUE(screen.busy());
    ASSERT_TRUE(waitFor([&] { return !screen.busy(); }, 60000));
    QPushButton* first = button(&screen, "Neuvo1");
    ASSERT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), "Säätöihin");
    first->click();
    ASSERT_FALSE(navigator.shown.empty());
    EXPECT_EQ(navigator.shown.back(), ScreenId::adjustments);
}

// A part leads to the parts shop with the part picked and priced there.
TEST_F(TestDriveScreenTest, APartIsPickedInTheShop) {
    state.money = 800;
    state.partsOffered.gearboxes = {"vakio laatikko", "4-v", "5-v"};
    TestDriveScreen screen(services);
    screen.show();
    ASSERT_TRUE(screen.open());
    ASSERT_TRUE(waitFor([&] { return !screen.busy(); }, 20000));
    button(&screen, "Auttaisi")->click();
    ASSERT_TRUE(waitFor([&] { return !screen.busy(); }, 60000));
    QPushButton* first = button(&screen, "Neuvo1");
    ASSERT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), "Osiin");
    first->click();
    EXPECT_EQ(navigator.shown.back(), ScreenId::partsShop);
    EXPECT_EQ(state.partsShop.selection, "5-v");
    EXPECT_EQ(state.partsShop.price, 800);
    EXPECT_EQ(state.money, 800);
}

// The adjustments, the parts shop and the status panel each open the test drive.
TEST_F(TestDriveScreenTest, ThreeScreensOpenIt) {
    AdjustmentsScreen adjustments(services);
    button(&adjustments, "Koeajo")->click();
    PartsShopScreen shop(services);
    button(&shop, "Koeajo")->click();
    StatusPanel status(services);
    button(&status, "Koeajo")->click();
    EXPECT_EQ(navigator.shown, (std::vector<ScreenId>{ScreenId::testDrive, ScreenId::testDrive,
                                                      ScreenId::testDrive}));
}

// The car shop shows each car's share won, worked out once for the opponent and the year.
TEST_F(TestDriveScreenTest, TheCarShopShowsEachCarsShareWon) {
    state.car.ownedCar = nullptr;
    state.money = 4000;
    CarShopScreen shop(services);
    shop.show();
    ASSERT_TRUE(shop.open());
    ASSERT_TRUE(waitFor([&] { return !shop.sharesBusy(); }, 60000));
    auto* uno = find<QLabel>(&shop, "Picture1_voitot");
    ASSERT_NE(uno, nullptr);
    EXPECT_TRUE(uno->isVisible());
    EXPECT_TRUE(uno->text().endsWith(" %")) << uno->text().toStdString();
    const std::size_t known = shop.shares().shares.size();
    EXPECT_GT(known, 5u);
    shop.hide();
    shop.show();
    ASSERT_TRUE(shop.open());
    EXPECT_FALSE(shop.sharesBusy());
    EXPECT_EQ(shop.shares().shares.size(), known);
    state.league.nextDivisionRival.horsePower += 5;
    shop.hide();
    shop.show();
    ASSERT_TRUE(shop.open());
    EXPECT_TRUE(shop.sharesBusy());
    EXPECT_EQ(uno->text(), "...");
}

}  // namespace
}  // namespace vimmari
