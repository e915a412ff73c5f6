// The panels that open over the hub leave every control of the hub in sight: the menu, the quit
// button, the loan shark's card, the money and the date.

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/screen_table.h"
#include "support/shell_fixture.h"

namespace vimmari {
namespace {

class HubPanelsTest : public ::testing::Test, public testing::ShellFixture {};

TEST_F(HubPanelsTest, NoPanelOverTheHubHidesOneOfItsControls) {
    state.money = 4000;
    state.calendar = Calendar{1980, 3, 2};
    // Every button of the menu in its place, the cup's too, and the sponsor's sticker.
    state.cupButtonShown = true;
    state.sponsorSticker = 3;
    shell->show(ScreenId::hub);
    struct Control {
        std::string name;
        QRect twips;
    };
    std::vector<Control> controls;
    for (QWidget* child : hub()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool control =
            qobject_cast<QAbstractButton*>(child) != nullptr || child->property("display").toBool();
        if (control && child->isVisible()) {
            controls.push_back({child->objectName().toStdString(), hub()->placeOf(child)});
        }
    }
    ASSERT_FALSE(controls.empty());
    for (const ScreenRow& row : screenTable()) {
        // The world map is the one panel that covers the whole window: it is a place of its own,
        // closed with its own button. The car editor opens over the car shop, never over the hub.
        if (row.kind != ScreenKind::panel || row.id == ScreenId::worldMap ||
            row.id == ScreenId::carEditor) {
            continue;
        }
        for (const Control& c : controls) {
            EXPECT_FALSE(row.twips.intersects(c.twips)) << row.objectName << " covers " << c.name;
        }
    }
    // The loan shark's card is among them.
    EXPECT_TRUE(std::any_of(controls.begin(), controls.end(),
                            [](const Control& c) { return c.name == "Visa"; }));
}

}  // namespace
}  // namespace vimmari
