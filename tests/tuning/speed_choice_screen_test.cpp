// The adjustments' speed choice keeps its captions and values, and shows beside them what each
// means on a computer of today: the race's tick and how long the lamps take to go green.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "racing/race_fixtures.h"
#include "racing/strip_screen.h"
#include "support/shell_fixture.h"
#include "tuning/adjustments_screen.h"
#include "ui/picture_widgets.h"

namespace vimmari {
namespace {

class SpeedChoiceTest : public ::testing::Test, public testing::ShellFixture {
protected:
    SpeedChoiceTest() {
        state = testing::careerWith("Picture1");
        shell->show(ScreenId::hub);
    }
    AdjustmentsScreen* screen() { return shell->screen<AdjustmentsScreen>(ScreenId::adjustments); }
    QLabel* label(const char* name) {
        auto* l = find<QLabel>(screen(), name);
        EXPECT_NE(l, nullptr) << name;
        return l;
    }
};

// The speed table, with what each position means: the tick in ms and the lamps' 80 ticks to green
// on the quarter mile (4 ticks of 600 + 10 x the tick on the long race).
struct SpeedRow {
    int position;
    const char* caption;
    const char* speed;
    const char* pace;
    const char* lamps;
    const char* longRace;
};
constexpr SpeedRow kSpeedRows[] = {
    {0, "386-486 50 Mhz", "1", "Tahti 1 ms", "0#08 s", "2#44 s"},
    {1, "100-300 Mhz", "11", "Tahti 11 ms", "0#88 s", "2#84 s"},
    {2, "300-600 Mhz", "40", "Tahti 40 ms", "3#2 s", "4 s"},
    {3, "600-1000 Mhz", "150", "Tahti 150 ms", "12 s", "8#4 s"},
    {4, "Yli 1000 Mhz", "400", "Tahti 400 ms", "32 s", "18#4 s"},
};

TEST_F(SpeedChoiceTest, EachSpeedShowsItsTickAndTheTimeToGreen) {
    find<ui::PictureButton>(hub(), "Command26")->click();
    ASSERT_TRUE(screen()->isVisible());
    const QString separator = QLocale::system().decimalPoint();
    const auto local = [&](const char* text) {
        return QString::fromUtf8(text).replace(QLatin1Char('#'), separator);
    };
    auto* tahti = label("tahti");
    EXPECT_TRUE(tahti->isVisible());
    for (const SpeedRow& row : kSpeedRows) {
        find<QSlider>(screen(), "Nopeus")->setValue(row.position);
        EXPECT_EQ(state.adjustments.animationSetting, row.position);
        EXPECT_EQ(label("teksti")->text(), row.caption);
        EXPECT_EQ(find<QLineEdit>(screen(), "speed")->text(), row.speed);
        EXPECT_EQ(tahti->text(),
                  QString::fromUtf8(row.pace) + "\nValot vihreälle " + local(row.lamps));
        EXPECT_EQ(tahti->toolTip(), "Valot vihreälle: varttimaililla " + local(row.lamps) +
                                        ", pitkällä matkalla " + local(row.longRace) + ".");
        // Both lines show whole beside the slider.
        for (const QString& line : tahti->text().split('\n')) {
            EXPECT_LE(tahti->fontMetrics().horizontalAdvance(line), tahti->contentsRect().width())
                << line.toStdString();
        }
    }
    // The strip takes the chosen tick.
    find<QSlider>(screen(), "Nopeus")->setValue(2);
    state.fuelLevel = 0;
    for (int i = 0; i < 40; ++i) {
        random.push(0.9);  // the entry's draws: no hare, no sticker, no sabotage
    }
    ASSERT_TRUE(shell->show(ScreenId::strip));
    EXPECT_EQ(strip()->lightTimer()->interval(), 40);
}

// The ready moment's box and its note show whole at the sizes players' windows give the surface:
// the smallest window, the game's own window, and a full-HD screen's 4:3 surface.
TEST_F(SpeedChoiceTest, TheReadyMomentBoxAndItsNoteShowWhole) {
    find<ui::PictureButton>(hub(), "Command26")->click();
    ASSERT_TRUE(screen()->isVisible());
    auto* box = find<QCheckBox>(screen(), "valmiinahetki");
    ASSERT_NE(box, nullptr);
    auto* note = label("valmiinaohje");
    EXPECT_EQ(box->text(), "Valmiina-hetki");
    EXPECT_EQ(note->text(), "Aikaa löytää napit ennen kuin lähtövalot syttyvät");
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1440, 1080)}) {
        surface.resize(size);
        QApplication::processEvents();
        EXPECT_LE(box->sizeHint().width(), box->width()) << size.width();
        EXPECT_LE(note->heightForWidth(note->contentsRect().width()), note->contentsRect().height())
            << size.width();
        // The note stays inside its card, above the screen's close button.
        EXPECT_LE(note->geometry().bottom(),
                  find<QPushButton>(screen(), "Command1")->geometry().bottom())
            << size.width();
    }
}

}  // namespace
}  // namespace vimmari
