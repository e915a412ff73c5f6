/*
 * Drives the adjustments screen through the whole game window. The screen is opened from the hub's
 * Command26 button and its widgets are found by object name. Each test checks the labels, enabled
 * states, sounds, dialogs and GameState fields that follow from sliders, boxes and buttons. The
 * fixture puts a career on the shared state and shows the hub before each test, and its helpers
 * report a missing widget by name. Later tests follow the settings into the machining screen, the
 * hub's figures and the strip's light timer.
 */
#include "tuning/adjustments_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "racing/race_fixtures.h"
#include "racing/strip_screen.h"
#include "support/shell_fixture.h"
#include "tuning/machining_screen.h"
#include "ui/display_text.h"
#include "ui/picture_widgets.h"

namespace vimmari {
namespace {

using Messages = std::vector<std::string>;

// The hub in front of the whole window with a Fiat Uno ready to race: stock parts, "vakio kumet",
// the stock chassis and 15" alloy rims.
class AdjustmentsScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    // The state is replaced before the hub is shown, so the hub reads this career rather than the
    // fixture's empty one.
    AdjustmentsScreenTest() {
        state = testing::careerWith("Picture1");
        state.money = 20000;
        state.calendar = Calendar{1990, 1, 1};
        state.car.parts.tyres = "vakio kumet";
        state.car.parts.rimSize = "15´-Aluvanteet";
        state.car.chassis = "vakio alusta";
        shell->show(ScreenId::hub);
    }

    // Asking the shell for the screen builds it on first use, so this works before the screen has
    // been opened.
    AdjustmentsScreen* screen() { return shell->screen<AdjustmentsScreen>(ScreenId::adjustments); }
    template <class W>
    W* get(const char* name) {
        // A missing widget records a failure naming the object, and the null pointer is still
        // returned.
        W* w = find<W>(screen(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString label(const char* name) { return get<QLabel>(name)->text(); }
    void openScreen() { find<ui::PictureButton>(hub(), "Command26")->click(); }
    void closeScreen() { get<QPushButton>("Command1")->click(); }
    // The player lets a slider go at a new position.
    void slide(const char* name, int value) { get<QSlider>(name)->setValue(value); }
    void clickLabel(const char* name) {
        QLabel* l = get<QLabel>(name);
        // Sends a real left click at the label's centre, since a QLabel has no click() to call.
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    }
    // Money and the car's figures may sit on the hub or on the status panel. The first widget
    // found under the name is read as a QLabel, or else as a QLineEdit.
    QString hubText(const char* name) {
        for (ScreenId id : {ScreenId::hub, ScreenId::statusPanel}) {
            if (auto* w = find<QWidget>(shell->screen(id), name)) {
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    return l->text();
                }
                return qobject_cast<QLineEdit*>(w)->text();
            }
        }
        // Neither screen has the widget, so the test fails and gets an empty text.
        ADD_FAILURE() << name;
        return {};
    }
    // Comparing cache keys checks that the box shows the picture Pictures holds for the file,
    // without comparing pixels.
    qint64 pictureKey(const std::string& file) { return pictures.get(file).cacheKey(); }
};

TEST_F(AdjustmentsScreenTest, OpensFromTheHubShowingTheSetUp) {
    auto* command26 = find<ui::PictureButton>(hub(), "Command26");
    EXPECT_TRUE(command26->isVisible());
    EXPECT_EQ(command26->toolTip(), "Säädätä autosi parhaaseen iskuun");
    openScreen();
    ASSERT_TRUE(screen()->isVisible());
    EXPECT_EQ(screen()->windowTitle(), "Autosi säädöt");
    // The stock chassis sets and locks both clearance sliders at 10: 21 each.
    EXPECT_EQ(label("maavara1"), "21");
    EXPECT_EQ(label("maavara2"), "21");
    // Slider 10 and clearance 21 agree with clearance = 31 − slider.
    EXPECT_EQ(get<QSlider>("säätö1")->value(), 10);
    EXPECT_FALSE(get<QSlider>("säätö1")->isEnabled());
    EXPECT_FALSE(get<QSlider>("säätö2")->isEnabled());
    EXPECT_EQ(label("Korkeus"), "5");
    // 2,3 bar is pressure position 3, which the tyre-picture table draws with paine2.
    EXPECT_EQ(label("Takapaine"), "2,3");
    EXPECT_EQ(label("Etupaine"), "2,3");
    EXPECT_EQ(get<ui::PictureBox>("Takarengas")->picture().cacheKey(),
              pictureKey("kuvat/säätö/paine2.png"));
    EXPECT_EQ(label("Välitys"), "Normaali");
    EXPECT_FALSE(get<QSlider>("Välitykset")->isEnabled()) << "the gearbox adjustment is not bought";
    // With no turbo, the boost slider has only positions 0 and 1, and the boost label starts at 0.
    EXPECT_EQ(label("bar"), "0");
    EXPECT_EQ(get<QSlider>("bsäätö")->maximum(), 1);
    EXPECT_EQ(label("Text1"), "2/4");
    EXPECT_EQ(get<QLabel>("Text1")->toolTip(), "Ilman suhde kaasuseokseen");
    EXPECT_FALSE(get<QSlider>("Seos")->isEnabled());
    EXPECT_FALSE(get<QSlider>("Suutin")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("Ilovarmuus")->isEnabled());
    EXPECT_EQ(get<QPushButton>("Ilovarmuus")->text(), "Tarkastuta järjestelmä 100 mk");
    EXPECT_EQ(label("teksti"), "100-300 Mhz");
    EXPECT_EQ(get<QLabel>("teksti")->toolTip(), "Tietokoneesi nopeus");
    // 11 is the race timer interval that belongs to the 100-300 Mhz setting.
    EXPECT_EQ(get<QLineEdit>("speed")->text(), "11");
    EXPECT_EQ(get<QPushButton>("Command30")->text(), "Info 5 mk");
    EXPECT_EQ(get<QWidget>("jakajakuva")->toolTip(),
              "Virranjakajan säätö: Vasemmalle=Ennakkoon. Oikealle=Myöhäseen.");
}

TEST_F(AdjustmentsScreenTest, SlidersMoveTheLabelsAndThePicture) {
    // The adjustable chassis leaves both clearance sliders free to move.
    state.car.chassis = "Konin säädettävä";
    openScreen();
    // Sounds from opening are dropped, so only the sliders' sounds are compared.
    sound.calls.clear();
    slide("säätö1", 22);
    slide("säätö2", 21);
    slide("Takapainesäätö", 7);
    slide("Nopeus", 0);
    // The sound list holds two clearance ticks and one pressure click; the speed slider plays
    // nothing.
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"play menu 2", "play menu 2", "play menu 3"}));
    // The clearances are 31 − 22 = 9 at the front and 31 − 21 = 10 at the rear. The lower front
    // gives height 2 and the nose-down body.
    EXPECT_EQ(label("maavara1"), "9");
    EXPECT_EQ(label("maavara2"), "10");
    EXPECT_EQ(label("Korkeus"), "2");
    EXPECT_EQ(carPicture(state).body, BodySprite::noseDown);
    EXPECT_EQ(label("Takapaine"), "1,0");
    EXPECT_EQ(get<ui::PictureBox>("Takarengas")->picture().cacheKey(),
              pictureKey("kuvat/säätö/paine3.png"));
    // Speed position 0 gives this caption and a timer interval of 1.
    EXPECT_EQ(label("teksti"), "386-486 50 Mhz");
    EXPECT_EQ(get<QLineEdit>("speed")->text(), "1");
}

TEST_F(AdjustmentsScreenTest, BoostNeedsTheWastegateAndOnePointFiveWarnsOnClosing) {
    // This turbo allows boost positions up to 6.
    state.car.parts.turbo = "Garret 1";
    openScreen();
    // Without the wastegate adjustment, the move is refused with a message and the label stays 0.
    slide("bsäätö", 3);
    EXPECT_EQ(dialogs.messages, Messages{"Sinulla ei ole hukkaportin säätöä asennettuna"});
    EXPECT_EQ(label("bar"), "0");
    closeScreen();
    // Once the wastegate adjustment is done, the slider's maximum follows the turbo. Position 5 is
    // 1.5 bar, the one value that warns on closing.
    state.machining.ahto = {true, false};
    dialogs.messages.clear();
    openScreen();
    EXPECT_EQ(get<QSlider>("bsäätö")->maximum(), 6);
    slide("bsäätö", 5);
    EXPECT_EQ(label("bar"), ui::figureText(1.5));
    closeScreen();
    EXPECT_FALSE(screen()->isVisible());
    EXPECT_EQ(dialogs.messages,
              Messages{"1.5 Ahtopaineet saattavat hajoittaa tekniikkasi herkästi"});
}

TEST_F(AdjustmentsScreenTest, TheInspectionIsClickableAgainAfterReopening) {
    // The nitrous system is bought but not inspected, and the player has exactly the 100 mk the
    // inspection costs.
    state.machining.ilokaasu = {true, false};
    state.money = 100;
    openScreen();
    EXPECT_TRUE(get<QSlider>("Seos")->isEnabled());
    auto* ilovarmuus = get<QPushButton>("Ilovarmuus");
    ASSERT_TRUE(ilovarmuus->isEnabled());
    ilovarmuus->click();
    EXPECT_FALSE(ilovarmuus->isEnabled());
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(hubText("Rahatilanne"), "0");
    // Reopening puts the system back to uninspected, so the same button is enabled again.
    closeScreen();
    openScreen();
    EXPECT_TRUE(ilovarmuus->isEnabled());
}

TEST_F(AdjustmentsScreenTest, GaugeBoxesFollowTheirRules) {
    openScreen();
    auto* digital = get<QCheckBox>("Check1");
    auto* analogue = get<QCheckBox>("Check2");
    auto* constant = get<QCheckBox>("Check3");
    // Digital starts ticked; ticking analogue unticks it and swaps which gauge is shown.
    ASSERT_TRUE(digital->isChecked());
    analogue->click();
    EXPECT_FALSE(digital->isChecked());
    EXPECT_TRUE(analogue->isChecked());
    EXPECT_TRUE(state.adjustments.analogueGaugeShown);
    EXPECT_FALSE(state.adjustments.digitalGaugeShown);
    // Ticking constant revs unticks analogue and hides it.
    constant->click();
    EXPECT_FALSE(analogue->isChecked());
    EXPECT_TRUE(constant->isChecked());
    EXPECT_FALSE(state.adjustments.analogueGaugeShown);
    digital->click();
    EXPECT_TRUE(digital->isChecked());
    EXPECT_TRUE(constant->isChecked()) << "the analogue box was not ticked";
    EXPECT_TRUE(state.adjustments.digitalGaugeShown);
}

TEST_F(AdjustmentsScreenTest, HelpLabelsAndTheTips) {
    // The player has exactly the 5 mk the tips cost.
    state.money = 5;
    openScreen();
    clickLabel("maavara1");
    clickLabel("maavara2");
    clickLabel("teksti");
    EXPECT_EQ(dialogs.messages,
              (Messages{"Keulan maavara", "Perän maavara",
                        "Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows "
                        "xp:ssä."}));
    // Label9's help is long, so only its opening words are compared.
    clickLabel("Label9");
    EXPECT_EQ(dialogs.messages.size(), 4u);
    EXPECT_EQ(dialogs.messages.back().rfind("Mittaristosta voi valita", 0), 0u);
    dialogs.messages.clear();
    // A car with no turbo, nitrous or gearing adjustment gets only the ignition and chassis tips
    // for its 5 mk.
    get<QPushButton>("Command30")->click();
    EXPECT_EQ(dialogs.messages.size(), 2u) << "ignition and chassis only";
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(hubText("Rahatilanne"), "0");
    // With 0 mk left, the second click gives the refusal message.
    get<QPushButton>("Command30")->click();
    EXPECT_EQ(dialogs.messages.back(),
              "No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!");
}

TEST_F(AdjustmentsScreenTest, MachiningAndSettingsShowInTheStatusPanel) {
    // Command3 opens the machining screen, where the gearing and clutch options are bought for
    // 2900 mk together.
    find<ui::PictureButton>(hub(), "Command3")->click();
    auto* machining = shell->screen<MachiningScreen>(ScreenId::machining);
    ASSERT_TRUE(machining->isVisible());
    machining->option(MachiningOption::Välitys)->click();
    machining->option(MachiningOption::kytkin)->click();
    EXPECT_EQ(state.money, 20000 - 2000 - 900);
    openScreen();
    ASSERT_TRUE(get<QSlider>("Välitykset")->isEnabled());
    // Gearing position 4 is the shortest setting, and front pressure 7 is 1,0 bar.
    slide("Välitykset", 4);
    slide("Etupainesäätö", 7);
    EXPECT_EQ(label("Välitys"), "Tosi lyhyt");
    find<ui::PictureButton>(hub(), "Command7")->click();
    // Worked out by hand from the model's tables: 1200 kg, "1.3s-4", "vakio ruisku", "4-v",
    // "ruiskun imusarja", "15´-Aluvanteet", "vakio kumet", tyre life 10, clearance 21/21, rear
    // 2.3 and front 1.0 bar, the twin-plate clutch and gearing 4.
    // HP: 55 + 15 + 2 + 2 (rims) = 74, +5 equal clearance = 79, rear 78.5 -> 78, front -3 = 75,
    //     gearing -5 = 70.
    // Ratio: 3 + 0.5 - 0.3 (rims) = 3.2, clutch 3.4, clearance +0.2 +0.3 -0.2 = 3.7, gearing
    //     ⌊3.7⌋ + 2 = 5.
    // Grip: -5, tyre life -4.5, clutch -4, clearance -3, -1.5, -2.5, rear -3.5, front -2.
    EXPECT_EQ(hubText("HPp"), "70");
    EXPECT_EQ(hubText("Väli"), ui::figureText(5));
    EXPECT_EQ(hubText("Pito"), ui::figureText(-2));
}

TEST_F(AdjustmentsScreenTest, TheSpeedSettingIsTheStripsTickInterval) {
    openScreen();
    // Position 0 gives the strip's light timer an interval of 1.
    slide("Nopeus", 0);
    closeScreen();
    // With effects off, the strip plays no samples. Sixty scripted values of 0.9 keep the random
    // draws made while the strip opens from running out, because ScriptedRandom throws when empty.
    state.sound.effects = false;
    for (int i = 0; i < 60; ++i) {
        random.push(0.9);
    }
    find<ui::PictureButton>(hub(), "Command5")->click();
    StripScreen* tie = strip();
    ASSERT_TRUE(tie->isVisible());
    EXPECT_EQ(tie->lightTimer()->interval(), 1);
    EXPECT_TRUE(tie->lightTimer()->isActive());
    // The lights are stopped and marked as not running, so the timer does not tick on after the
    // checks.
    tie->lightTimer()->stop();
    state.strip.lightsRunning = false;
}

}  // namespace
}  // namespace vimmari
