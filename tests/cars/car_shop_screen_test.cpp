/*
 * Tests the car shop screen as a player meets it: its design captions, the layout of every car on
 * sale, and the release of car pictures when the shop is hidden. It also covers hover texts with
 * prices, and buying, selling and closing back to the hub. The fixture sets a team name and the
 * year 1980, then builds the screen over the fixture services, sizes it, shows it and opens it. A
 * test that changes the state calls open again so the shop reflects the change. Dialogs, sound,
 * navigation and random values come from the fixture's recorders and scripted queue.
 */
#include "cars/car_shop_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "cars/catalogue.h"
#include "cars/shop_visibility.h"
#include "support/screen_fixture.h"

namespace vimmari {
namespace {

class CarShopScreenTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    CarShopScreenTest() {
        state.teamName = "Vauhtisammakko";
        state.calendar.year = 1980;
        shop = std::make_unique<CarShopScreen>(services);
        shop->resize(800, 600);
        shop->show();
        shop->open();
    }
    template <class W>
    W* get(const char* name) {
        W* w = find<W>(shop.get(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text1() { return get<QLabel>("Text1")->text(); }
    QString maksaa() { return get<QLabel>("Maksaa")->text(); }
    void hover(const char* name) {
        QWidget* w = get<QWidget>(name);
        QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
    }
    void click(const char* name) {
        // Hovering first fills "Text1" and "Maksaa", because buying and selling act on those
        // labelled prices, as when a player points before clicking.
        hover(name);
        QWidget* w = get<QWidget>(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }

    std::unique_ptr<CarShopScreen> shop;
};

TEST_F(CarShopScreenTest, OpensWithTheLabelsOfItsDesign) {
    EXPECT_EQ(shop->windowTitle(), "Autokauppa");
    EXPECT_EQ(text1(), "Ei autoa");
    EXPECT_EQ(maksaa(), "0");
    EXPECT_EQ(get<QPushButton>("Command19")->text(), "Myy auto");
    EXPECT_EQ(get<QPushButton>("Command6")->text(), "Sulje");
    EXPECT_FALSE(get<ui::PictureBox>("Auto")->hasPicture());
}

TEST_F(CarShopScreenTest, EveryCarOnSaleIsShownWholeAndApart) {
    // A later year, a won trophy and a completed level change which cars isShownInShop accepts.
    // Reopening at a larger size lays the lot out again.
    state.calendar.year = 1995;
    state.trophies[Trophy::smpokaali].won = true;
    state.completedLevels = 1;
    shop->resize(1024, 768);
    shop->open();
    std::vector<QRect> shown;
    for (const CarModel& car : catalogue()) {
        auto* picture = find<ui::PictureBox>(shop.get(), std::string(car.pictureControl).c_str());
        ASSERT_NE(picture, nullptr) << car.pictureControl;
        const bool onSale = isShownInShop(car, state);
        // A car's picture is visible exactly when isShownInShop accepts that car for this state.
        EXPECT_EQ(picture->isVisible(), onSale) << car.pictureControl;
        if (onSale) {
            EXPECT_TRUE(picture->hasPicture()) << car.pictureControl;
            EXPECT_GE(picture->width(), 30) << car.pictureControl;
            EXPECT_TRUE(shop->rect().contains(picture->geometry())) << car.pictureControl;
            shown.push_back(picture->geometry());
        }
    }
    ASSERT_GT(shown.size(), 90u);
    // Every pair of shown pictures is compared, so no two cars may share even one pixel.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i].intersects(shown[j])) << i << " " << j;
        }
    }
    // The counter below the lot is not covered by a car.
    const QRect counter = get<QWidget>("Command19")->geometry();
    for (const QRect& r : shown) {
        // QRect::bottom is the last pixel row, so a car's lowest row must lie strictly above the
        // top of the counter button.
        EXPECT_LT(r.bottom(), counter.top());
    }
}

// A closed shop holds none of the pictures of its cars; opened again, every car on sale has its
// picture.
TEST_F(CarShopScreenTest, AClosedShopHoldsNoPictureOfItsCars) {
    // Counts the catalogue pictures that currently hold an image; a widget that isn't found counts
    // as none.
    const auto pictured = [&] {
        int count = 0;
        for (const CarModel& car : catalogue()) {
            auto* picture =
                find<ui::PictureBox>(shop.get(), std::string(car.pictureControl).c_str());
            count += picture != nullptr && picture->hasPicture() ? 1 : 0;
        }
        return count;
    };
    int onSale = 0;
    for (const CarModel& car : catalogue()) {
        onSale += isShownInShop(car, state) ? 1 : 0;
    }
    ASSERT_GT(onSale, 0);
    EXPECT_EQ(pictured(), onSale);
    // Hiding alone drops every picture; show followed by open loads them again for the cars on
    // sale.
    shop->hide();
    EXPECT_EQ(pictured(), 0);
    shop->show();
    shop->open();
    EXPECT_EQ(pictured(), onSale);
}

TEST_F(CarShopScreenTest, HoverShowsNameAndPrice) {
    hover("Picture3");
    EXPECT_EQ(text1(), "Volkswagen kupla 1.0l");
    EXPECT_EQ(maksaa(), "1000");
    // Hovering a button replaces "Text1" but leaves "Maksaa" at the last car's price.
    hover("Command6");
    EXPECT_EQ(text1(), "Sulje autokauppa");
    EXPECT_EQ(maksaa(), "1000");
}

TEST_F(CarShopScreenTest, BuySellAndClose) {
    state.money = 4000;
    click("Picture3");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Kaupat tehty..."});
    EXPECT_EQ(state.money, 3000);
    EXPECT_TRUE(get<ui::PictureBox>("Auto")->hasPicture());
    EXPECT_EQ(get<QLineEdit>("Paino")->text(), QString::number(carByPicture("Picture3")->weight));

    // Horsepower is set directly so that the sale offer is the Kupla's 750.
    state.car.horsePower = 150;
    hover("Command19");
    EXPECT_EQ(text1(), "Kupla");
    EXPECT_EQ(maksaa(), "750");

    // The sale takes two draws: first the ignition value, then a draw from 1 to 5 in which 2 gives
    // a rumour article naming the team. The money becomes 3000 + 750 = 3750.
    random.push(0.0);                                     // ignition
    random.push(testing::ScriptedRandom::rFor(2, 1, 5));  // the rumour
    click("Command19");
    EXPECT_EQ(state.money, 3750);
    EXPECT_EQ(dialogs.messages.back(), "Myit juuri autosi...");
    EXPECT_FALSE(get<ui::PictureBox>("Auto")->hasPicture());
    EXPECT_EQ(get<QLineEdit>("Paino")->text(), "0");
    ASSERT_EQ(navigator.articles.size(), 1u);
    EXPECT_NE(navigator.articles[0].find("auto jolla ajaa Vauhtisammakko."), std::string::npos);

    click("Command6");
    EXPECT_EQ(navigator.shown, std::vector<ScreenId>{ScreenId::hub});
    EXPECT_EQ(state.car.ownedCar, nullptr);  // bought and sold: the hub had no car and has none
}

TEST_F(CarShopScreenTest, RefusedPurchaseKeepsEverything) {
    state.money = 999;
    click("Picture3");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Ei ole varaa.."});
    EXPECT_EQ(state.money, 999);
    EXPECT_FALSE(get<ui::PictureBox>("Auto")->hasPicture());

    dialogs.messages.clear();
    state.money = 5000;
    // There is enough money now, but a part left in the store still blocks the purchase.
    state.partsStore = {"Pieni cooler"};
    click("Picture3");
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Myy ensin pois käytetyt osat varastostasi"});
}

TEST_F(CarShopScreenTest, SellingWithoutACarIsRefused) {
    hover("Command19");
    EXPECT_EQ(text1(), "Ei ole autoa...");
    click("Command19");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Sinulla ei ole autoa.."});
    // Only the menu sound plays, and nothing is sold.
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
}

TEST_F(CarShopScreenTest, ClosingHandsTheNewCarToTheHub) {
    state.money = 4000;
    click("Picture3");
    click("Command6");
    EXPECT_EQ(navigator.shown, std::vector<ScreenId>{ScreenId::hub});
    EXPECT_EQ(state.car.ownedCar, carByPicture("Picture3"));
    EXPECT_EQ(sound.calls.back(), "play menu 1");
}

}  // namespace
}  // namespace vimmari
