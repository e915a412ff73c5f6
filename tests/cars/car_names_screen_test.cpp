// Every car of the catalogue shows its whole name in the car shop at the sizes players' screens
// give the game.

#include <QLabel>

#include <gtest/gtest.h>

#include "cars/car_shop_screen.h"
#include "cars/catalogue.h"
#include "support/screen_fixture.h"
#include "ui/picture_widgets.h"

namespace vimmari {
namespace {

class CarNamesTest : public ::testing::TestWithParam<QSize>, public testing::ScreenFixture {};

TEST_P(CarNamesTest, EveryNameOfTheCatalogueShowsWhole) {
    CarShopScreen shop(services);
    shop.resize(GetParam());
    shop.show();
    shop.open();
    auto* text1 = find<QLabel>(&shop, "Text1");
    ASSERT_NE(text1, nullptr);
    int shown = 0;
    for (const CarModel& car : catalogue()) {
        if (car.displayName.empty()) {
            continue;
        }
        auto* picture = find<ui::PictureBox>(&shop, std::string(car.pictureControl).c_str());
        ASSERT_NE(picture, nullptr) << car.pictureControl;
        emit picture->hovered();
        ASSERT_EQ(text1->text().toStdString(), car.displayName);
        const int advance = text1->fontMetrics().horizontalAdvance(text1->text());
        EXPECT_LE(advance, text1->contentsRect().width())
            << car.displayName << " at " << GetParam().width() << " x " << GetParam().height();
        ++shown;
    }
    EXPECT_GT(shown, 0);
}

// A 1280 x 960 screen, and a 1920 x 1080 one, where the 4:3 surface is 1440 x 1080.
INSTANTIATE_TEST_SUITE_P(Screens, CarNamesTest,
                         ::testing::Values(QSize(1280, 960), QSize(1440, 1080)));

}  // namespace
}  // namespace vimmari
