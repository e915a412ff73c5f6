#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

#include <memory>
#include <vector>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "history/run_history.h"
#endif
#include "ui/chart_view.h"
#include "ui/screen.h"
#include "ui/services.h"

class QLineSeries;
class QScatterSeries;
class QSortFilterProxyModel;
class QValueAxis;

namespace vimmari {

class RunTableModel;
class TimeSlipCard;

// The run history, a full screen opened from the status panel: the quarter-mile runs of the owned
// car (or of every car of the team, on a switch), newest first and sortable by any column; a chart
// of the 1/4 mile time and top speed over the runs, marked where the car, its parts, its machining
// or its adjustments changed; and the time slip and set-up of the run picked in the table or the
// chart.
class RunHistoryScreen : public ui::Screen {
    Q_OBJECT

public:
    explicit RunHistoryScreen(const ui::Services& services, QWidget* parent = nullptr);
    ~RunHistoryScreen() override;

    // Reads the runs from the history and shows them, the newest picked.
    bool open() override;

    QTableView* table() const { return ajot_; }
    ui::ChartView* chart() const { return kaavio_; }
    TimeSlipCard* slip() const { return lappu_; }
    QCheckBox* everyCar() const { return kaikki_; }
    // The runs shown, newest first.
    const std::vector<history::StoredRun>& runs() const { return runs_; }
    // The run on a row of the table as it is sorted now.
    const history::StoredRun* runAt(int row) const;
    // The run picked, or none.
    const history::StoredRun* picked() const { return picked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void fitColumns();
    void fillChart();
    void pick(const history::StoredRun* run);
    void pickNumber(int number);

    ui::Services s_;
    std::unique_ptr<history::RunHistory> history_;
    bool damageTold_ = false;
    std::vector<history::StoredRun> runs_;
    const history::StoredRun* picked_ = nullptr;

    QLabel* auto_;
    QCheckBox* kaikki_;
    QTableView* ajot_;
    RunTableModel* model_;
    QSortFilterProxyModel* sorted_;
    QLabel* tyhja_;
    ui::ChartView* kaavio_;
    QLineSeries* times_;
    QLineSeries* speeds_;
    QScatterSeries* pickedTime_;
    QValueAxis* runAxis_;
    QValueAxis* timeAxis_;
    QValueAxis* speedAxis_;
    TimeSlipCard* lappu_;
    QPlainTextEdit* asetukset_;
};

}  // namespace vimmari
