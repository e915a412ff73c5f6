/*
 * Drives the machining panel through the real window. The fixture fills the game state and shows
 * the hub. Each test opens the panel with the hub's Command3 button and clicks boxes with real
 * mouse events. It then reads back the captions, the flags, the money and the hub's money label.
 * Opening runs the performance model, so captions priced per cylinder follow the engine code. A
 * purchase that goes on credit, or the Command11 button, closes the panel again.
 */
#include "tuning/machining_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "cars/catalogue.h"
#include "support/shell_fixture.h"
#include "ui/picture_widgets.h"

namespace vimmari {
namespace {

using Messages = std::vector<std::string>;

// The hub in front of the whole window with a six-cylinder car whose options are all on offer.
class MachiningScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    MachiningScreenTest() {
        state.money = 4000;
        state.calendar = Calendar{1979, 3, 2};
        state.car.ownedCar = carByPicture("Picture1");
        state.car.carWeight = 1300;
        state.car.parts.engineCode = "2.5s-6";
        for (int i = 0; i < kMachiningOptionCount; ++i) {
            // Each pair is {done, available}: nothing bought and every option on offer, so the
            // year and the money decide what the tests see.
            machiningFlag(state.machining, static_cast<MachiningOption>(i)) = {false, true};
        }
        shell->show(ScreenId::hub);
    }

    MachiningScreen* panel() { return shell->screen<MachiningScreen>(ScreenId::machining); }
    QCheckBox* box(const char* name) {
        auto* b = find<QCheckBox>(panel(), name);
        // EXPECT rather than ASSERT: a missing box is reported with its name, but the null pointer
        // is still handed back to the caller.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    void openPanel() { find<ui::PictureButton>(hub(), "Command3")->click(); }
    // A click where the player clicks: on the box itself.
    void click(const char* name) {
        QCheckBox* b = box(name);
        // The point (h/2, h/2) is the centre of a square as wide as the box is high, at the box's
        // left end.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
    }
    QString money() { return find<QLabel>(hub(), "Rahatilanne")->text(); }
};

TEST_F(MachiningScreenTest, OpensFromTheHubWithCaptionsPricedByTheEngine) {
    auto* command3 = find<ui::PictureButton>(hub(), "Command3");
    EXPECT_TRUE(command3->isVisible());
    EXPECT_EQ(command3->toolTip(), "Työstä tekniikkasi loppuun");
    // Cleared so that only the sound played by opening the panel is compared.
    sound.calls.clear();
    openPanel();
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    // The performance model ran: it found the six cylinders that price these captions.
    EXPECT_EQ(state.car.cylinderCount, 6);
    // With six cylinders, 400, 250, 150 and 500 per cylinder give 2400, 1500, 900 and 3000.
    EXPECT_EQ(box("tasapaino")->text(), "Moottorin tasapainotus 2400");
    EXPECT_EQ(box("avarrettu")->text(), "Avarruta imu ja pako aukot 1500");
    EXPECT_EQ(box("venttiilit")->text(), "Muotoile venttiilit 900");
    EXPECT_EQ(box("männät")->text(), "Asenna Takomännät 3000");
    EXPECT_EQ(box("kori")->text(), "Kevennytä koria 1500 mk");
    EXPECT_EQ(box("kytkin")->toolTip(), "Nopeamman lähdön saamiseksi.");
    // In 1979 the wastegate is shown, the chip and the nitrous system not yet.
    EXPECT_TRUE(box("ahto")->isVisible());
    EXPECT_FALSE(box("sips")->isVisible());
    EXPECT_FALSE(box("ilokaasu")->isVisible());
    EXPECT_TRUE(box("tasapaino")->isEnabled());
    EXPECT_FALSE(box("tasapaino")->isChecked());
    EXPECT_EQ(find<QPushButton>(panel(), "Command11")->text(), "Sulje");
}

TEST_F(MachiningScreenTest, ACaptionFollowsAnotherEngineOnTheNextOpening) {
    openPanel();
    find<QPushButton>(panel(), "Command11")->click();
    EXPECT_FALSE(panel()->isVisible());
    state.car.parts.engineCode = "5.0v-8";
    openPanel();
    // The eight-cylinder code reprices the pistons at 500 × 8 = 4000, and only because the
    // reopening reruns the model.
    EXPECT_EQ(box("männät")->text(), "Asenna Takomännät 4000");
}

TEST_F(MachiningScreenTest, BuyingTicksTheBoxForGoodAndTheHubShowsTheMoney) {
    openPanel();
    click("kori");
    // 4000 − 1500 = 2500, and the body takes 200 kg off the 1300.
    EXPECT_EQ(state.money, 2500);
    EXPECT_EQ(state.car.carWeight, 1100);
    EXPECT_TRUE(box("kori")->isChecked());
    EXPECT_FALSE(box("kori")->isEnabled());
    EXPECT_EQ(money(), "2500");
    click("kori");  // a disabled box does not answer
    EXPECT_EQ(state.money, 2500);
    // A refused click does not close the panel either.
    EXPECT_TRUE(panel()->isVisible());
}

TEST_F(MachiningScreenTest, BuyingOnCreditTellsAndClosesThePanel) {
    state.money = 1000;
    openPanel();
    click("tasapaino");
    EXPECT_EQ(dialogs.messages, Messages{"Jouduit ostamaan velaksi"});
    // 1000 − 2400 = −1400: going below zero shows the credit message and closes the panel.
    EXPECT_EQ(state.money, -1400);
    EXPECT_TRUE(state.machining.tasapaino.done);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(money(), "-1400");
}

TEST_F(MachiningScreenTest, TheAirFilterAndTheLimiterFlipOnEveryPaidClick) {
    // Both are marked unavailable, yet their boxes stay enabled, because these two toggle on every
    // click whatever the flag says.
    state.machining.putsari = {false, false};
    state.machining.rajoitin = {false, false};
    openPanel();
    EXPECT_TRUE(box("putsari")->isEnabled());
    EXPECT_TRUE(box("rajoitin")->isEnabled());
    click("putsari");
    EXPECT_TRUE(box("putsari")->isChecked());
    EXPECT_TRUE(box("putsari")->isEnabled());
    click("putsari");
    EXPECT_FALSE(box("putsari")->isChecked());
    click("rajoitin");
    EXPECT_TRUE(box("rajoitin")->isChecked());
    // Every click is paid, the untick included: two air filter clicks at 700 and one limiter click
    // at 50 leave 2550.
    EXPECT_EQ(state.money, 4000 - 700 - 700 - 50);
}

TEST_F(MachiningScreenTest, TheNitrousBoxFollowsTheMoneyAtOpening) {
    state.calendar.year = 1985;
    state.money = 9999;
    openPanel();
    EXPECT_TRUE(box("ilokaasu")->isVisible());
    // Below 10000 the box is shown but disabled. The money is checked only when the panel opens,
    // so raising it needs a reopening.
    EXPECT_FALSE(box("ilokaasu")->isEnabled());
    find<QPushButton>(panel(), "Command11")->click();
    state.money = 10000;
    openPanel();
    EXPECT_TRUE(box("ilokaasu")->isEnabled());
}

TEST_F(MachiningScreenTest, RefusalsKeepThePanelClosed) {
    // One under the 50 that the panel needs to open.
    state.money = 49;
    openPanel();
    EXPECT_FALSE(panel()->isVisible());
    state.car.ownedCar = nullptr;
    state.money = 5000;
    openPanel();
    EXPECT_FALSE(panel()->isVisible());
    // Both refusals are recorded in order, and the missing car is refused even with 5000.
    EXPECT_EQ(dialogs.messages, (Messages{"Ei ole varaa..", "Sinulla ei ole autoa..."}));
}

}  // namespace
}  // namespace vimmari
