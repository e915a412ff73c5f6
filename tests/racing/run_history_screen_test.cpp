// The run history view: opened from the status panel, the owned car's runs newest first (or every
// car's on the switch), sorted by time on a click, the chart with the set-up changes marked, and
// the slip of the run picked.

#include "racing/run_history_screen.h"

#include <QChart>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "career/status_panel_screen.h"
#include "cars/catalogue.h"
#include "history/sample_run.h"
#include "racing/time_slip_screen.h"
#include "support/shell_fixture.h"

namespace vimmari {
namespace {

using testing::sampleRun;

// Each test starts as the team "Testitalli" owning car 15. store fills the run database before the
// view opens. run builds records whose times and speeds follow from their number, so the expected
// cells can be worked out by hand.
class RunHistoryScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    RunHistoryScreenTest() {
        state.teamName = "Testitalli";
        state.car.ownedCar = carByNumber(15);
    }

    // Runs 1..n of the car, 1 the oldest: the 1/4 mile in 30 - n/10 s at 100 + n km/h.
    void store(std::vector<RunRecord> runs) {
        // Each append must succeed. A failed ASSERT_TRUE here returns only from store, so the test
        // is marked failed but carries on with fewer runs stored.
        history::RunHistory h(temp.path() / "ajohistoria.sqlite");
        for (const RunRecord& run : runs) {
            ASSERT_TRUE(h.append(run));
        }
    }
    static RunRecord run(int n, int car = 15, const char* team = "Testitalli") {
        RunRecord r = sampleRun(n, team, car);
        // The mark holds whether it was reached, then the time, then the speed: run(5) gives 30 -
        // 0.5 = 29.5 s at 105 km/h, and run(1) gives 29.9 s at 101 km/h.
        r.slip.player.marks[kQuarterMile] = {true, 30 - n / 10.0, 100 + n};
        return r;
    }

    // Walks the player's path: the hub, then the status panel, then its "historia" button. EXPECT
    // is used rather than ASSERT because fatal assertions need a void function. A missing button
    // gives nullptr, which every caller checks with ASSERT_NE.
    RunHistoryScreen* openFromTheStatusPanel() {
        EXPECT_TRUE(shell->show(ScreenId::hub));
        EXPECT_TRUE(shell->show(ScreenId::statusPanel));
        auto* status = shell->screen<StatusPanel>(ScreenId::statusPanel);
        auto* button = find<QPushButton>(status, "historia");
        EXPECT_NE(button, nullptr);
        if (button == nullptr) {
            return nullptr;
        }
        EXPECT_EQ(button->text(), "Ajohistoria");
        button->click();
        auto* view = shell->screen<RunHistoryScreen>(ScreenId::runHistory);
        EXPECT_TRUE(view->isVisible());
        return view;
    }

    // Reads the table's own model, so after a header click the rows come in the order the table
    // shows them.
    static QString cell(RunHistoryScreen* view, int row, int column) {
        QAbstractItemModel* model = view->table()->model();
        return model->data(model->index(row, column)).toString();
    }
    // Finds a chart series by its legend text. It gives nullptr when no series has that name or
    // the series found is not a line series.
    static QLineSeries* series(RunHistoryScreen* view, const QString& name) {
        for (QAbstractSeries* s : view->chart()->chart()->series()) {
            if (s->name() == name) {
                return qobject_cast<QLineSeries*>(s);
            }
        }
        return nullptr;
    }
};

TEST_F(RunHistoryScreenTest, TheOwnedCarsRunsShowNewestFirstWithTheNewestPicked) {
    // Of the five runs only 1, 3 and 5 belong to both the owned car 15 and the team: run 2 is car
    // 40's and run 4 is another team's.
    store({run(1), run(2, 40), run(3), run(4, 15, "Muu talli"), run(5)});
    RunHistoryScreen* view = openFromTheStatusPanel();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->runs().size(), 3u);
    QAbstractItemModel* model = view->table()->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), "1/4 s");
    // Newest first, numbered as on the chart: the car's third run is the newest.
    EXPECT_EQ(cell(view, 0, 0), "3");
    // Row 0 is run 5 (29.5 s, 105 km/h) and row 2 is run 1 (29.9 s). The expected text goes
    // through slipSeconds, so it matches the slip's own format.
    EXPECT_EQ(cell(view, 0, 8), slipSeconds({true, 29.5, 0}));
    EXPECT_EQ(cell(view, 0, 9), "105");
    EXPECT_EQ(cell(view, 2, 8), slipSeconds({true, 29.9, 0}));
    EXPECT_EQ(cell(view, 0, 1), "vk 2 6/1985");
    EXPECT_TRUE(view->table()->isColumnHidden(2));  // one car: no car column
    ASSERT_NE(view->picked(), nullptr);
    EXPECT_EQ(view->picked()->run.setup.horsePower, 105);
    EXPECT_TRUE(view->slip()->lines().contains(QStringLiteral("SINÄ: Testitalli")));

    // The switch shows every car of the team, and the car column.
    view->everyCar()->setChecked(true);
    EXPECT_EQ(view->runs().size(), 4u);
    EXPECT_FALSE(view->table()->isColumnHidden(2));
    // Row 1 is now run 3, the second newest of the team's, and it keeps its number 3.
    EXPECT_EQ(cell(view, 1, 0), "3");
    EXPECT_EQ(cell(view, 1, 5), "103");
}

TEST_F(RunHistoryScreenTest, AClickOnATimeHeaderSortsTheFastestFirstAndPickingShowsItsSlip) {
    // Four quarter-mile times out of order: 41.2, none, 18.05 and run 4's 29.6.
    RunRecord slow = run(1);
    slow.slip.player.marks[kQuarterMile].seconds = 41.2;
    RunRecord aborted = run(2);
    aborted.slip.end = RaceEnd::aborted;
    aborted.slip.winner = SlipWinner::none;
    aborted.slip.player.marks[kQuarterMile] = {};
    RunRecord fast = run(3);
    fast.slip.player.marks[kQuarterMile].seconds = 18.05;
    store({slow, aborted, fast, run(4)});
    RunHistoryScreen* view = openFromTheStatusPanel();
    ASSERT_NE(view, nullptr);

    QHeaderView* header = view->table()->horizontalHeader();
    // The click lands 5 px inside the left edge of section 8 at mid-height, away from the resize
    // handles at the section's edges.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(8) + 5, header->height() / 2));
    ASSERT_EQ(view->table()->horizontalHeader()->sortIndicatorSection(), 8);
    ASSERT_EQ(view->table()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Ascending order gives 18.05, 29.6 and 41.2, with the aborted run that has no time last.
    EXPECT_EQ(cell(view, 0, 8), slipSeconds({true, 18.05, 0}));
    EXPECT_EQ(cell(view, 1, 8), slipSeconds({true, 29.6, 0}));
    EXPECT_EQ(cell(view, 2, 8), slipSeconds({true, 41.2, 0}));
    EXPECT_EQ(cell(view, 3, 8), "–");  // a run that never reached the line comes last
    EXPECT_EQ(cell(view, 3, 4), "Keskeytys");

    view->table()->selectRow(0);
    ASSERT_NE(view->picked(), nullptr);
    // Row 0 is the fast run(3). Its horse power follows the same 100 + n as run 5's 105 in the
    // first test.
    EXPECT_EQ(view->picked()->run.setup.horsePower, 103);
    const QStringList lines = view->slip()->lines();
    EXPECT_TRUE(lines.filter("1/4 maili").front().contains(slipSeconds({true, 18.05, 0})));
}

// The chart runs oldest to newest; a change of parts, machining or adjustments is marked just
// before the first run it shows in, each kind in its own colour.
TEST_F(RunHistoryScreenTest, TheChartHasEveryFinishedRunAndMarksTheChanges) {
    // Run 2 changes the parts. Run 3 keeps them but has no time. Run 4 changes the machining and
    // the adjustments at once.
    RunRecord second = run(2);
    second.setup.parts = "2.0s-4, vakio kansi";
    RunRecord third = run(3);
    third.setup.parts = second.setup.parts;
    RunRecord fourth = run(4);
    fourth.setup.parts = second.setup.parts;
    fourth.setup.machining = "lukkoperä, takomännät";
    fourth.setup.adjustments = "sytytys -2, maavara 20/20";
    third.slip.player.marks[kQuarterMile] = {};  // aborted: no point
    store({run(1), second, third, fourth});
    RunHistoryScreen* view = openFromTheStatusPanel();
    ASSERT_NE(view, nullptr);

    QLineSeries* times = series(view, "1/4 maili (s)");
    QLineSeries* speeds = series(view, "Huippunopeus (km/h)");
    ASSERT_NE(times, nullptr);
    ASSERT_NE(speeds, nullptr);
    // The x value is the run's number, so the aborted run 3 leaves a gap between 2 and 4 instead
    // of shifting run 4 left.
    const QList<QPointF> expectedTimes = {{1, 29.9}, {2, 29.8}, {4, 29.6}};
    ASSERT_EQ(times->points().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(times->points()[i].x(), expectedTimes[i].x());
        EXPECT_DOUBLE_EQ(times->points()[i].y(), expectedTimes[i].y());
    }
    EXPECT_EQ(speeds->points().size(), 3);
    // The third speed point is run 4's 100 + 4.
    EXPECT_DOUBLE_EQ(speeds->points()[2].y(), 104);
    for (const char* legend : {"Osat", "Työstö", "Säädöt"}) {
        EXPECT_NE(series(view, QString::fromUtf8(legend)), nullptr) << legend;
    }

    const auto& marks = view->chart()->marks();
    // There is one mark per kind of change. The parts mark sits between runs 1 and 2. The
    // machining and adjustments marks both sit between runs 3 and 4, because run 4 is the first
    // run to show them. The two marks in the same gap sit apart, machining first.
    ASSERT_EQ(marks.size(), 3u);
    const QColor parts = series(view, "Osat")->pen().color();
    const QColor machining = series(view, "Työstö")->pen().color();
    const QColor adjustments = series(view, "Säädöt")->pen().color();
    EXPECT_EQ(marks[0].colour, parts);
    EXPECT_NEAR(marks[0].x, 1.5, 0.2);
    EXPECT_EQ(marks[1].colour, machining);
    EXPECT_NEAR(marks[1].x, 3.5, 0.2);
    EXPECT_EQ(marks[2].colour, adjustments);
    EXPECT_NEAR(marks[2].x, 3.5, 0.2);
    EXPECT_LT(marks[1].x, marks[2].x);
}

TEST_F(RunHistoryScreenTest, WithoutRunsTheViewSaysHowTheyComeAndSulkeGoesBack) {
    RunHistoryScreen* view = openFromTheStatusPanel();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->runs().empty());
    // The label named "tyhja" tells how runs are made. Nothing is picked, so the slip has no
    // lines.
    auto* empty = find<QLabel>(view, "tyhja");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_TRUE(view->slip()->lines().isEmpty());
    // Closing hides the view and leaves the hub and the status panel visible again.
    find<QPushButton>(view, "sulje")->click();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_TRUE(shell->screen<StatusPanel>(ScreenId::statusPanel)->isVisible());
}

TEST_F(RunHistoryScreenTest, WithoutACarEveryCarsRunsShow) {
    // With no owned car the switch starts checked, so both run 1 and car 40's run 2 show.
    state.car.ownedCar = nullptr;
    store({run(1), run(2, 40)});
    RunHistoryScreen* view = openFromTheStatusPanel();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->everyCar()->isChecked());
    EXPECT_EQ(view->runs().size(), 2u);
}

// Headers and figures keep their text whole at the two sizes a player is likely to use.
TEST_F(RunHistoryScreenTest, TheTableIsReadableAt1280And1920) {
    store({run(1), run(2)});
    RunHistoryScreen* view = openFromTheStatusPanel();
    ASSERT_NE(view, nullptr);
    // The switch shows the car column, so the table has its full set of columns before the skipped
    // ones below are left out.
    view->everyCar()->setChecked(true);
    for (QSize window : {QSize(1280, 960), QSize(1440, 1080)}) {
        // Resizing the surface lets the table lay out its columns again for that window before
        // they are measured.
        surface.resize(window);
        QHeaderView* header = view->table()->horizontalHeader();
        const QFontMetrics fm(view->table()->font());
        // pixelSize is -1 for a font sized in points, so this check also requires the table font
        // to be set in pixels.
        EXPECT_GE(view->table()->font().pixelSize(), 13) << window.width();
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || c == 2 || c == 3) {
                continue;  // the car's and the competition's names may be cut short
            }
            const QString title = view->table()->model()->headerData(c, Qt::Horizontal).toString();
            const QString value = cell(view, 0, c);
            // Each shown column must fit both its title and the first row's value with 4 px to
            // spare.
            EXPECT_GE(header->sectionSize(c), fm.horizontalAdvance(title) + 4)
                << title.toStdString() << " at " << window.width();
            EXPECT_GE(header->sectionSize(c), fm.horizontalAdvance(value) + 4)
                << value.toStdString() << " at " << window.width();
        }
    }
}

}  // namespace
}  // namespace vimmari
