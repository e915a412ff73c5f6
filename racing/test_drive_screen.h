#pragma once

#include <QFutureWatcher>
#include <QThreadPool>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "racing/advisor.h"
#include "racing/diagnosis.h"
#include "racing/test_drive.h"
#endif
#include "ui/screen.h"
#include "ui/services.h"

class QChartView;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;

namespace vimmari {

// "Koeajo": a thousand runs of the car as it stands against the next division opponent, driven
// off the interface's thread by the race's own rules on a copy of the career; the spread of the
// times beside the drive before, the figures, the diagnosis, and "Mikä auttaisi?", the changes
// the player can afford tried one at a time, the best five each a click from where it is sold.
class TestDriveScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8900, 7900};

    explicit TestDriveScreen(const ui::Services& services, QWidget* parent = nullptr);
    ~TestDriveScreen() override;

    // Refused without a car; otherwise shows the last drives and drives the car again when its
    // set-up or opponent changed since.
    bool open() override;

    // Whether a drive or an advice is still being worked out.
    bool busy() const;
    // The last two drives, as the screen shows them.
    const TestDriveMemory& memory() const { return memory_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct DriveWork {
        TestDriveResult drive;
        Diagnosis diagnosis;
    };
    struct AdviceStart {
        TestDriveResult now;
        std::vector<TuningChange> changes;
    };

    void buildFigures();
    void buildAdvice();
    void startDrive();
    void driveDone();
    void startAdvice();
    void adviceStarted();
    void adviceDone();
    void stopWork();
    void showDrives();
    void showChart();
    void showAdvice();
    void clearAdvice();
    void setBusy(bool busy);
    void takeAdvice(int row);
    QLabel* cell(const QString& text, QRect twips, const char* role = nullptr);

    ui::Services s_;
    QLabel* vastus_;
    QChartView* chart_;
    QBarSet* nowSet_;
    QBarSet* beforeSet_;
    QBarCategoryAxis* timeAxis_;
    QValueAxis* shareAxis_;
    // The figures: one row each, now and before.
    std::array<QLabel*, 7> nowCells_{};
    std::array<QLabel*, 7> beforeCells_{};
    QLabel* beforeHeader_;
    QLabel* nowHeader_;
    QLabel* diagnoosi_;
    QPushButton* aja_;
    QPushButton* auttaisi_;
    QProgressBar* edistys_;
    QLabel* neuvoOtsikko_;
    struct AdviceRow {
        QLabel* what;
        QLabel* price;
        QLabel* gain;
        QPushButton* go;
    };
    std::array<AdviceRow, kAdviceShown> rows_{};
    std::vector<Advice> advice_;

    // The work in hand. Each run of work has its own stop flag, so that a stopped one ends
    // quietly while a new one starts.
    std::shared_ptr<std::atomic<bool>> stop_;
    std::shared_ptr<std::atomic<int>> done_;
    // The drives run on threads of their own at a low priority: the painting's helper threads (the
    // global pool) stay free, so the screen never waits behind a drive.
    QThreadPool drivePool_;
    bool working_ = false;
    QFutureWatcher<DriveWork> driveWatcher_;
    QFutureWatcher<AdviceStart> adviceStartWatcher_;
    QFutureWatcher<Advice> adviceWatcher_;
    std::shared_ptr<GameState> adviceStart_;
    TestDriveResult adviceNow_;
    QTimer progressTimer_;
    int progressTotal_ = 0;
    // The last two drives: kept while the program runs, apart from the career, which a test
    // drive never changes.
    TestDriveMemory memory_;
    std::string pendingSetUp_;
    std::string pendingLabel_;
};

}  // namespace vimmari
