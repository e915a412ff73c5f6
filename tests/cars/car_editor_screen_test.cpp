/*
 * Exercises the car editor opened over the car shop inside a shell: its captions and default
 * ratings, and the buttons that step ratings, weight and drive and reprice the car. It also covers
 * the body picked from the "korit" folder and the hand-over of the edited car to the shop's "Oma"
 * picture, where it can be bought and driven home. The fixture gives the state a team, the year
 * 1980, 40000 money and sound settings, then shows the car shop. openEditor clicks the shop's
 * "Command36" button, and edit() fetches the editor from the shell each time. Body files must be
 * written before openEditor so that the "File1" list holds them.
 */
#include "cars/car_editor_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "cars/catalogue.h"
#include "support/shell_fixture.h"
#include "ui/body_pictures.h"

namespace vimmari {
namespace {

// The car shop in front, the editor opened over it by its button.
class CarEditorScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    CarEditorScreenTest() {
        state.teamName = "Maalari";
        state.calendar.year = 1980;
        state.money = 40000;
        state.sound = SoundSettings{false, true};
        shell->show(ScreenId::carShop);
    }
    CarEditorScreen* edit() { return shell->screen<CarEditorScreen>(ScreenId::carEditor); }
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString box(const char* name) { return in<QLineEdit>(edit(), name)->text(); }
    void click(QWidget* root, const char* name) { in<QPushButton>(root, name)->click(); }
    void hover(QWidget* root, const char* name) {
        QWidget* w = in<QWidget>(root, name);
        // Moving the mouse onto a widget's centre triggers its hover text in the shop's "Text1".
        QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
    }
    void openEditor() {
        click(shop(), "Command36");
        // On failure ASSERT_TRUE ends only this helper; the calling test carries on.
        ASSERT_TRUE(edit()->isVisible());
    }
    // A painted body in the body folder: the picture, red with a blue stripe.
    QImage paintBody(const char* name) {
        // Draws a 40 x 80 picture on a magenta background with a 24 x 60 inner area, blue where x
        // < 18 and red (220, 0, 0) from there to x = 31. The tests read (0, 0) for the background,
        // (10, 40) for blue and (25, 40) for red.
        QImage picture(40, 80, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 255));
        for (int y = 10; y < 70; ++y) {
            for (int x = 8; x < 32; ++x) {
                picture.setPixel(x, y, x < 18 ? qRgb(0, 0, 255) : qRgb(220, 0, 0));
            }
        }
        // The folder is created first, since writeBodyFile is given a path inside it.
        std::filesystem::create_directories(temp.path() / "korit");
        EXPECT_TRUE(ui::writeBodyFile(temp.path() / "korit" / name, picture));
        return picture;
    }
    void pick(const char* name) {
        auto* list = in<QListWidget>(edit(), "File1");
        const auto found = list->findItems(name, Qt::MatchExactly);
        // Exactly one row must match the file name; otherwise the helper returns without clicking.
        ASSERT_EQ(found.size(), 1) << name;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    }
    QString text1() { return in<QLabel>(shop(), "Text1")->text(); }
    QString maksaa() { return in<QLabel>(shop(), "Maksaa")->text(); }
};

TEST_F(CarEditorScreenTest, EditoidutOpensTheEditorWithAClick) {
    auto* button = in<QPushButton>(shop(), "Command36");
    EXPECT_EQ(button->text(), "Editoidut");
    EXPECT_EQ(button->toolTip(), "Siirrä oma editoitu autosi autokauppaan");
    hover(shop(), "Command36");
    EXPECT_EQ(text1(), "Voi liittää oman auton autokauppaan");
    // Cleared so that only the sound of opening the editor is compared.
    sound.calls.clear();
    openEditor();
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
    EXPECT_TRUE(shop()->isVisible());
    EXPECT_EQ(edit()->windowTitle(), "Oman auton editointi");
}

TEST_F(CarEditorScreenTest, TheEditorShowsItsDesignValues) {
    openEditor();
    for (const char* rating : {"Moottori", "Kansi", "Kaasutin", "Loota", "Turbo", "Cooler"}) {
        EXPECT_EQ(box(rating), "*") << rating;
    }
    EXPECT_EQ(box("Veto"), "Etu");
    EXPECT_EQ(box("Paino"), "1000");
    EXPECT_EQ(in<QLabel>(edit(), "hinta")->text(), "0");
    const std::pair<const char*, const char*> buttons[] = {
        {"Command2", "Moottori"},
        {"Command3", "Kansi"},
        {"Command4", "Kaasutin"},
        {"Command5", "Vaihteisto"},
        {"Command6", "Turbo"},
        {"Command7", "Cooler"},
        {"Command8", "Voimansiirto"},
        {"Command9", "Paino"},
        {"Command10", "Lisää auto myyntilistalle"},
        {"Command1", "Takaisin autokauppaan"},
        {"Command11", "Info?"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(in<QPushButton>(edit(), name)->text(), caption) << name;
    }
    click(edit(), "Command11");
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{
                  "Tällä editorilla voit editoida itse auton ja määrätä siihen sopivat osat. Auton "
                  "hinta saattaa olla vähän korkea, mutta korjaan sen kyllä jatkossa. Lisäksi tämä "
                  "editointi mahdollistaa auton ajamisen talliin, mutta tallennuksessa se ei vielä "
                  "toimi."});
}

TEST_F(CarEditorScreenTest, TheButtonsRateWeighAndPrice) {
    openEditor();
    // Each click of "Command2" raises the "Moottori" rating by one star and reprices the car. The
    // fifth click wraps from five stars back to one, at 7000.
    const QString stars[] = {"**", "***", "****", "*****", "*"};
    const QString prices[] = {"9500", "11500", "16500", "31500", "7000"};
    for (int i = 0; i < 5; ++i) {
        click(edit(), "Command2");
        EXPECT_EQ(box("Moottori"), stars[i]);
        EXPECT_EQ(in<QLabel>(edit(), "hinta")->text(), prices[i]);
    }
    click(edit(), "Command5");
    EXPECT_EQ(box("Loota"), "**");
    // Starting from that one-star price, a "Command5" and a "Command9" click end at 8300.
    // "Command8" then switches "Veto" without changing the price.
    click(edit(), "Command9");
    EXPECT_EQ(box("Paino"), "1100");
    EXPECT_EQ(in<QLabel>(edit(), "hinta")->text(), "8300");
    click(edit(), "Command8");
    EXPECT_EQ(box("Veto"), "Taka");
    EXPECT_EQ(in<QLabel>(edit(), "hinta")->text(), "8300");
    // Closed and opened again, the editor shows what it held.
    click(edit(), "Command1");
    EXPECT_FALSE(edit()->isVisible());
    openEditor();
    EXPECT_EQ(box("Loota"), "**");
    EXPECT_EQ(box("Veto"), "Taka");
}

TEST_F(CarEditorScreenTest, AddingAnUnpickedCarOffersNothingToBuy) {
    openEditor();
    click(edit(), "Command10");
    EXPECT_FALSE(edit()->isVisible());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Auto lisätty myyntilistalle"});
    // An offer added with no body picked still shows in the shop's "Oma" picture, priced 0, and
    // clicking it buys nothing.
    hover(shop(), "Oma");
    EXPECT_EQ(text1(), "Oma editoitu auto");
    EXPECT_EQ(maksaa(), "0");
    QTest::mouseClick(in<QWidget>(shop(), "Oma"), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages.back(), "Et ole valinnut editoitua autoa");
    EXPECT_EQ(state.money, 40000);
    EXPECT_EQ(state.shop.car, nullptr);
}

TEST_F(CarEditorScreenTest, APickedBodyGoesOnSaleAndIsBoughtAndDrivenHome) {
    paintBody("oma.bmp");
    openEditor();
    pick("oma.bmp");
    EXPECT_EQ(in<QLabel>(edit(), "Valittu3")->text(), "oma.bmp");
    // The magenta background becomes transparent in the shown picture, while the blue stripe keeps
    // its colour: 0xff0000ff is opaque blue.
    const QImage shown = in<ui::PictureBox>(edit(), "omaauto")->picture().toImage();
    EXPECT_EQ(shown.pixel(10, 40), 0xff0000ffu);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    click(edit(), "Command3");  // 8500
    click(edit(), "Command10");
    // The offer's tag keeps the price from the moment it was added, 8500.
    EXPECT_EQ(state.editedOffer.tag, 8500);
    auto* oma = in<ui::PictureBox>(shop(), "Oma");
    EXPECT_EQ(oma->picture().toImage().pixel(25, 40), 0xffdc0000u);

    // The editor's price moves on; the shop shows it, and takes it.
    openEditor();
    // The weight step takes the editor's price from 8500 to 8300. The shop's label and the charge
    // follow this current price, not the tag, so money ends at 40000 - 8300 = 31700.
    click(edit(), "Command9");  // 8300
    click(edit(), "Command1");
    hover(shop(), "Oma");
    EXPECT_EQ(text1(), "Oma editoitu auto");
    EXPECT_EQ(maksaa(), "8300");
    QTest::mouseClick(oma, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages.back(), "Kaupat tehty...");
    EXPECT_EQ(state.money, 40000 - 8300);
    EXPECT_EQ(in<ui::PictureBox>(shop(), "Auto")->picture().toImage().pixel(25, 40), 0xffdc0000u);
    EXPECT_EQ(in<QLineEdit>(shop(), "Paino")->text(), "1100");

    // The sale offer goes by the tag.
    hover(shop(), "Command19");
    EXPECT_EQ(text1(), "Editoitu auto");

    // Closing the shop with "Command6" hands the edited car to the hub, with the offer's body
    // picture and the 1100 weight set in the editor.
    click(shop(), "Command6");
    EXPECT_EQ(state.car.ownedCar, &editedCar());
    ASSERT_NE(state.car.body, nullptr);
    EXPECT_EQ(state.car.body, state.editedOffer.picture);
    EXPECT_EQ(state.car.carWeight, 1100);
}

TEST_F(CarEditorScreenTest, ADamagedBodyIsRefusedAndThePickedOneStays) {
    paintBody("hyva.bmp");
    // A few bytes under a .bmp name, not a whole picture, so loading it fails.
    temp.write("korit/rikki.bmp", "BM rikki");
    openEditor();
    pick("hyva.bmp");
    const Body picked = state.carEditor.picture;
    pick("rikki.bmp");
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Kuvaa \"rikki.bmp\" ei voitu avata: se ei ole ehjä "
                                       ".bmp-kuva."});
    // The refused file leaves the body picked before, and its name, in place.
    EXPECT_EQ(state.carEditor.picture, picked);
    EXPECT_EQ(in<QLabel>(edit(), "Valittu3")->text(), "hyva.bmp");
}

}  // namespace
}  // namespace vimmari
