/*
 * Runs test drives and the search for helpful changes on a low-priority thread pool, and shows
 * what they found. open() refuses a player without a car, stops any work, shows the remembered
 * drives and starts a new drive when the set-up fingerprint differs from the latest drive's.
 * startDrive() drives a copy of the career, then diagnoses it, while a timer polls an atomic run
 * count for the progress bar; driveDone() files the result into memory_. The advice runs in two
 * stages: a baseline drive plus the list of affordable changes, then each change evaluated in
 * parallel; bestAdvice() keeps the best. Every run of work gets a fresh stop flag, and each
 * finished handler returns at once when that flag is set.
 */
#include "racing/test_drive_screen.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QLocale>
#include <QThread>
#include <QValueAxis>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

#include "base/sound_effects.h"
#include "racing/race_entry.h"
#include "tuning/parts_shop.h"
#include "tuning/performance.h"
#include "ui/display_text.h"

namespace vimmari {

namespace {

// The runs of the diagnosis' what-ifs: fewer than the drive's own, enough to tell them apart.
constexpr int kDiagnosisRuns = 300;
// A fixed seed means two drives of the same set-up meet the same draws, so a difference between
// the "now" and "before" columns comes from the change rather than from chance.
constexpr std::uint64_t kDriveSeed = 1;
// The worker thread only stores the run count into an atomic; this timer reads it on the
// interface's thread every 40 ms, so no widget is touched off that thread.
constexpr int kProgressMs = 40;

// Widgets pick their rules through the "role" property, which cell() and the constructor set.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"title\"] { color: #ffd23a; font-weight: bold; }"
    "QLabel[role=\"head\"] { color: #ffd23a; font-weight: bold; }"
    "QLabel[role=\"now\"] { color: #ffe066; font-weight: bold; }"
    "QLabel[role=\"before\"] { color: #b8c4d0; }"
    "QLabel[role=\"diagnosis\"] { color: #f0f0f0; background: rgba(0, 0, 0, 150);"
    " border: 1px solid rgba(255, 210, 58, 120); border-radius: 4px; padding: 0.3em; }"
    "QLabel[role=\"gain\"] { color: #80ff80; font-weight: bold; }"
    "QFrame[role=\"card\"] { background: rgba(12, 16, 24, 200);"
    " border: 1px solid rgba(255, 255, 255, 60); border-radius: 6px; }"
    "QProgressBar { background: #1a1d22; border: 1px solid #5a6472; border-radius: 3px;"
    " color: white; text-align: center; }"
    "QProgressBar::chunk { background: #c98a12; }"
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #7a4a00;"
    " border-radius: 6px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff07a, stop:0.5 #ffd23a, stop:1 #f39c12); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffac0, stop:0.5 #ffe26a, stop:1 #ffb43c); }"
    "QPushButton:disabled { color: #9a9a9a; border-color: #555555; background: #5c5c5c; }"
    "QPushButton[role=\"close\"] { color: white; border-color: #12306a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8cc0ff, stop:0.5 #4c86e8,"
    " stop:1 #2352b0); }";

// The order here is the order of kRowNames and of the cell arrays; kRowCount is 7, the size of
// nowCells_ and beforeCells_ in the header, so a new row needs both changed.
enum Row { kWins, kBreakdowns, kMedian, kTopSpeed, kFuel, kTyres, kNitrous, kRowCount };

constexpr std::array<const char*, kRowCount> kRowNames = {
    "Voittoja",    "Konerikkoja",   "Mediaaniaika",  "Huippunopeus",
    "Bensa / ajo", "Renkaat / ajo", "Ilokaasu / ajo"};

// The share runs from 0 to 1 and is rounded to a whole percent: 0.456 gives "46 %".
QString percentText(double share) {
    return QString("%1 %").arg(static_cast<int>(std::lround(share * 100)));
}

QString decimalText(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

// A refused drive takes precedence: only the wins row names the refusal, and every other row shows
// a dash. A drive with no runs shows a dash in every row.
QString rowText(const TestDriveResult& d, int row) {
    if (!d.refusal.empty())
        return row == kWins ? QString("ei kisaan") : QString("–");
    if (d.runs == 0)
        return "–";
    switch (row) {
        case kWins:
            return percentText(d.shareWon());
        case kBreakdowns:
            return percentText(d.breakdownShare());
        case kMedian:
            // The median is only shown when the drive recorded any times.
            return d.times.empty() ? QString("–") : decimalText(d.medianTime, 1) + " s";
        case kTopSpeed:
            // A top speed that is not positive shows a dash.
            return d.medianTopSpeed > 0
                       ? QString("%1 km/h").arg(static_cast<int>(std::lround(d.medianTopSpeed)))
                       : QString("–");
        case kFuel:
            return QString("%1 mk").arg(d.fuelCost);
        case kTyres:
            return QString("%1 mk").arg(d.tyreCost);
        case kNitrous:
            return QString("%1 mk").arg(d.nitrousCost);
        default:
            break;
    }
    // A row outside the enum gives an empty text.
    return {};
}

// The gain of a change as the player reads it: more wins, or a shorter time when the wins stay.
QString gainText(const TestDriveResult& after, const TestDriveResult& now) {
    if (!now.refusal.empty())
        return "kisaan";
    const int points = static_cast<int>(std::lround((after.shareWon() - now.shareWon()) * 100));
    if (points != 0)
        return QString("%1%2 %").arg(points > 0 ? "+" : "").arg(points);
    // A crawl's time says little: what counts is whether the car gathers speed, or how near it.
    if (!gathersSpeed(now)) {
        if (gathersSpeed(after))
            return "vauhtiin";
        if (after.meanPull > now.meanPull)
            return QString("veto +%1").arg(decimalText(after.meanPull - now.meanPull, 2));
    }
    // With equal wins the gain is the time saved: a median of 13.2 s now and 12.8 s after reads
    // "-0,4 s" in a Finnish locale.
    return QString("-%1 s").arg(decimalText(now.medianTime - after.medianTime, 1));
}

// Any screen other than the parts shop or machining gets the adjustments caption.
QString goCaption(ScreenId screen) {
    switch (screen) {
        case ScreenId::partsShop:
            return "Osiin";
        case ScreenId::machining:
            return "Työstöön";
        default:
            break;
    }
    return "Säätöihin";
}

// The figures are recalculated on a copy, so labelling a drive leaves the career untouched. The
// label reads as the owned car's name, or "Auto" without one, followed by its horsepower.
std::string driveLabel(const GameState& state) {
    GameState figures = state;
    recalculatePerformance(figures);
    std::string label = state.car.ownedCar != nullptr ? std::string(state.car.ownedCar->displayName)
                                                      : std::string("Auto");
    return label + ", " + std::to_string(figures.car.horsePower) + " hv";
}

}  // namespace

// All positions are in twips on the kTwips canvas. The four frames are the backgrounds of the
// header, the chart and figures, the diagnosis and the advice.
TestDriveScreen::TestDriveScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Koeajo");
    setWindowTitle("Koeajo");
    setBackgroundColor(QColor(58, 64, 72));
    setStyleSheet(kStyle);

    for (const QRect card : {QRect(100, 100, 8700, 620), QRect(100, 780, 8700, 3420),
                             QRect(100, 4260, 8700, 1150), QRect(100, 5470, 8700, 1900)}) {
        auto* frame = place(new QFrame, card);
        frame->setProperty("role", "card");
    }
    auto* title = place(new QLabel("Koeajo"), QRect(300, 150, 2200, 520), 16);
    title->setProperty("role", "title");
    vastus_ = place(new QLabel, QRect(2500, 150, 6200, 520), 9);
    vastus_->setObjectName("vastus");
    vastus_->setWordWrap(true);

    buildFigures();
    buildAdvice();

    aja_ = place(new QPushButton("Aja uudestaan"), QRect(200, 7430, 2400, 420), 10);
    aja_->setObjectName("Aja");
    aja_->setToolTip("Ajaa tuhat koeajoa autolla sellaisena kuin se nyt on");
    connect(aja_, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        startDrive();
    });
    edistys_ = place(new QProgressBar, QRect(2750, 7480, 3750, 320), 8);
    edistys_->setObjectName("edistys");
    edistys_->hide();
    auto* sulje = place(new QPushButton("Sulje"), QRect(6700, 7430, 2000, 420), 10);
    sulje->setObjectName("Sulje");
    sulje->setProperty("role", "close");
    connect(sulje, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        s_.navigator.close(ScreenId::testDrive);
    });
    for (QPushButton* b : {aja_, sulje}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
    }

    // The timer is parented to the screen, so it is destroyed with it and its timeout runs on the
    // screen's thread.
    drivePool_.setThreadPriority(QThread::LowPriority);
    progressTimer_.setParent(this);
    progressTimer_.setInterval(kProgressMs);
    // The count is clamped to the bar's maximum. The check guards against done_ being null, which
    // it is during the advice.
    connect(&progressTimer_, &QTimer::timeout, this, [this] {
        if (done_)
            edistys_->setValue(std::min(done_->load(), edistys_->maximum()));
    });
    // The drive has one stage and the advice has two. The mapped stage reports how many changes
    // are done through its progress value, which matches the range set in adviceStarted().
    connect(&driveWatcher_, &QFutureWatcher<DriveWork>::finished, this,
            &TestDriveScreen::driveDone);
    connect(&adviceStartWatcher_, &QFutureWatcher<AdviceStart>::finished, this,
            &TestDriveScreen::adviceStarted);
    connect(&adviceWatcher_, &QFutureWatcher<Advice>::progressValueChanged, this,
            [this](int value) { edistys_->setValue(value); });
    connect(&adviceWatcher_, &QFutureWatcher<Advice>::finished, this, &TestDriveScreen::adviceDone);
}

// The stop flag and the cancel end the work early. A drive sees the flag only at its next progress
// callback, so the destructor waits on all three futures before the pool and watchers go away.
TestDriveScreen::~TestDriveScreen() {
    stopWork();
    driveWatcher_.waitForFinished();
    adviceStartWatcher_.waitForFinished();
    adviceWatcher_.waitForFinished();
}

// Every cell is a label at size 9; the role, when given, chooses its style.
QLabel* TestDriveScreen::cell(const QString& text, QRect twips, const char* role) {
    auto* label = place(new QLabel(text), twips, 9);
    if (role != nullptr)
        label->setProperty("role", role);
    return label;
}

// The "before" set is appended first, so in each bin its bar stands to the left of the "now" bar.
void TestDriveScreen::buildFigures() {
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundVisible(false);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->legend()->setAlignment(Qt::AlignTop);
    nowSet_ = new QBarSet("Nyt");
    nowSet_->setColor(QColor(255, 200, 40));
    nowSet_->setBorderColor(QColor(120, 80, 0));
    beforeSet_ = new QBarSet("Ennen");
    beforeSet_->setColor(QColor(120, 150, 190));
    beforeSet_->setBorderColor(QColor(40, 60, 90));
    auto* series = new QBarSeries;
    series->append(beforeSet_);
    series->append(nowSet_);
    series->setBarWidth(0.9);
    chart->addSeries(series);
    timeAxis_ = new QBarCategoryAxis;
    timeAxis_->setTitleText("1/4 mailin aika (s)");
    shareAxis_ = new QValueAxis;
    shareAxis_->setTitleText("% ajoista");
    shareAxis_->setLabelFormat("%d");
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(shareAxis_, Qt::AlignLeft);
    series->attachAxis(timeAxis_);
    series->attachAxis(shareAxis_);
    chart_ = place(new QChartView(chart), QRect(150, 830, 5450, 3330));
    chart_->setObjectName("kaavio");
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setStyleSheet("background: transparent;");
    chart_->setToolTip("Tuhannen koeajon 1/4 mailin ajat: keltaiset nyt, siniset ennen");

    // These are the x positions of the name, now and before columns, and the row height. Row r
    // starts at 1350 + r * 420: the fuel row (4) starts at 3030.
    constexpr int kLeft = 5700;
    constexpr int kNow = 7150;
    constexpr int kBefore = 8000;
    constexpr int kRow = 420;
    nowHeader_ = cell("Nyt", QRect(kNow, 880, 850, kRow), "head");
    beforeHeader_ = cell("Ennen", QRect(kBefore, 880, 750, kRow), "head");
    for (int row = 0; row < kRowCount; ++row) {
        const int top = 1350 + row * kRow;
        cell(kRowNames[static_cast<std::size_t>(row)], QRect(kLeft, top, kNow - kLeft, kRow));
        nowCells_[static_cast<std::size_t>(row)] =
            cell({}, QRect(kNow, top, kBefore - kNow, kRow), "now");
        beforeCells_[static_cast<std::size_t>(row)] =
            cell({}, QRect(kBefore, top, 8750 - kBefore, kRow), "before");
    }

    diagnoosi_ = place(new QLabel, QRect(200, 4310, 8500, 1050), 8.5);
    diagnoosi_->setObjectName("diagnoosi");
    diagnoosi_->setProperty("role", "diagnosis");
    diagnoosi_->setWordWrap(true);
    diagnoosi_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The advice rows start at 6000 and are 270 twips apart. Each go button captures its row index,
// and takeAdvice() checks that index against the advice actually found.
void TestDriveScreen::buildAdvice() {
    auttaisi_ = place(new QPushButton("Mikä auttaisi?"), QRect(200, 5530, 2400, 400), 10);
    auttaisi_->setObjectName("Auttaisi");
    auttaisi_->setToolTip(
        "Kokeilee jokaista osaa, työstöä ja säätöä, johon sinulla on nyt varaa, yksi kerrallaan");
    auttaisi_->setCursor(Qt::PointingHandCursor);
    auttaisi_->setFocusPolicy(Qt::NoFocus);
    connect(auttaisi_, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        startAdvice();
    });
    neuvoOtsikko_ = place(new QLabel, QRect(2750, 5530, 6000, 400), 9);
    neuvoOtsikko_->setObjectName("neuvot");
    for (int i = 0; i < kAdviceShown; ++i) {
        const int top = 6000 + i * 270;
        AdviceRow& r = rows_[static_cast<std::size_t>(i)];
        r.what = cell({}, QRect(250, top, 5200, 260));
        r.price = cell({}, QRect(5500, top, 1100, 260));
        r.price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.gain = cell({}, QRect(6650, top, 900, 260), "gain");
        r.gain->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.go = place(new QPushButton, QRect(7650, top + 5, 1050, 250), 7.5);
        r.go->setObjectName(QString("Neuvo%1").arg(i + 1));
        r.go->setCursor(Qt::PointingHandCursor);
        r.go->setFocusPolicy(Qt::NoFocus);
        connect(r.go, &QPushButton::clicked, this, [this, i] { takeAdvice(i); });
    }
    // Starts with every advice row hidden and the explanatory heading shown.
    clearAdvice();
}

// The work is stopped before anything else, so a drive still running from an earlier visit cannot
// overwrite what is about to be shown.
bool TestDriveScreen::open() {
    playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
    if (!s_.state.car.owned()) {
        s_.dialogs.message(kNoCarMessage);
        return false;
    }
    stopWork();
    clearAdvice();
    const NextRival& rival = s_.state.league.nextDivisionRival;
    const CarModel* body = rival.car != nullptr ? rival.car : nullptr;
    vastus_->setText(QString("%1 ajoa seuraavaa vastustajaa vastaan: %2, %3 hv, välitys %4")
                         .arg(kTestDriveRuns)
                         .arg(body != nullptr ? ui::qs(body->displayName) : QString("vastustaja"))
                         .arg(rival.horsePower)
                         .arg(ui::figureText(rival.gearRatio)));
    showDrives();
    const TestDriveMemory& memory = memory_;
    // A new drive is started when no drive has finished yet, or when the fingerprint has changed.
    // The fingerprint covers the parts, tuning, tyres, strain and opponent.
    if (!memory.latest.done() || memory.latestSetUp != setUpFingerprint(s_.state)) {
        startDrive();
    }
    return true;
}

bool TestDriveScreen::busy() const {
    // Between a drive's end and its figures, or between the advice's two stages, no work runs but
    // the screen is still busy: its flag holds until the last stage has been shown.
    return working_ || driveWatcher_.isRunning() || adviceStartWatcher_.isRunning() ||
           adviceWatcher_.isRunning();
}

void TestDriveScreen::hideEvent(QHideEvent* event) {
    // Work for a car that is no longer in view is let go.
    stopWork();
    ui::Screen::hideEvent(event);
}

// Setting the current flag makes the running drive stop at its next progress callback, and makes
// each finished handler ignore its result. The mapped advice is also cancelled. The buttons come
// back at once, while busy() still reports any future that is winding down.
void TestDriveScreen::stopWork() {
    if (stop_)
        stop_->store(true);
    adviceWatcher_.cancel();
    progressTimer_.stop();
    setBusy(false);
}

void TestDriveScreen::setBusy(bool busy) {
    working_ = busy;
    aja_->setEnabled(!busy);
    auttaisi_->setEnabled(!busy);
    edistys_->setVisible(busy);
}

// The copy, fingerprint and label are all taken now, on this thread. That way the result stays
// tied to the set-up it was driven with, even if the career changes while it runs.
void TestDriveScreen::startDrive() {
    stopWork();
    auto start = std::make_shared<const GameState>(testDriveCopy(s_.state));
    pendingSetUp_ = setUpFingerprint(s_.state);
    pendingLabel_ = driveLabel(s_.state);
    stop_ = std::make_shared<std::atomic<bool>>(false);
    done_ = std::make_shared<std::atomic<int>>(0);
    edistys_->setRange(0, kTestDriveRuns);
    edistys_->setValue(0);
    edistys_->setFormat("Koeajetaan... %p %");
    setBusy(true);
    progressTimer_.start();
    // The worker captures its own flag and counter. After stop_ and done_ are replaced by a newer
    // run, an old worker still reads its own stopped flag.
    auto stop = stop_;
    auto done = done_;
    driveWatcher_.setFuture(QtConcurrent::run(&drivePool_, [start, stop, done] {
        DriveWork work;
        TestDriveOptions options;
        options.seed = kDriveSeed;
        // Returning false once stopped ends testDrive() early. The diagnosis below is then
        // skipped, because its 300 runs of what-ifs would be wasted.
        work.drive = testDrive(*start, options, [&](int runs) {
            done->store(runs);
            return !stop->load();
        });
        if (!stop->load()) {
            TestDriveOptions what = options;
            what.runs = kDiagnosisRuns;
            work.diagnosis = diagnose(*start, work.drive, what);
        }
        return work;
    }));
    // The placeholder stays until driveDone() shows the diagnosis.
    diagnoosi_->setText("Koeajetaan...");
}

// A stopped drive's result is dropped, and the memory keeps what it had.
void TestDriveScreen::driveDone() {
    if (!stop_ || stop_->load())
        return;
    progressTimer_.stop();
    const DriveWork work = driveWatcher_.result();
    TestDriveMemory& memory = memory_;
    // The latest drive moves to "before" only when the set-up differs. Driving the same set-up
    // twice therefore replaces "now" and keeps "before" as the last different set-up.
    if (memory.latest.done() && memory.latestSetUp != pendingSetUp_) {
        memory.previous = std::move(memory.latest);
        memory.previousLabel = std::move(memory.latestLabel);
    }
    memory.latest = work.drive;
    memory.latestSetUp = pendingSetUp_;
    memory.latestLabel = pendingLabel_;
    memory.latestDiagnosis = work.diagnosis.text;
    setBusy(false);
    showDrives();
}

void TestDriveScreen::showDrives() {
    const TestDriveMemory& memory = memory_;
    for (int row = 0; row < kRowCount; ++row) {
        nowCells_[static_cast<std::size_t>(row)]->setText(rowText(memory.latest, row));
        beforeCells_[static_cast<std::size_t>(row)]->setText(rowText(memory.previous, row));
    }
    nowHeader_->setToolTip(ui::qs(memory.latestLabel));
    beforeHeader_->setToolTip(ui::qs(memory.previousLabel));
    diagnoosi_->setText(ui::qs(memory.latestDiagnosis));
    showChart();
}

// The bins are shared by both drives. Their labels have one decimal when a bin is under a second
// wide and none otherwise, and the open last bin reads as ">" plus its start.
void TestDriveScreen::showChart() {
    const TestDriveMemory& memory = memory_;
    const TimeHistogram h = timeHistogram(memory.latest, memory.previous);
    QStringList labels;
    nowSet_->remove(0, nowSet_->count());
    beforeSet_->remove(0, beforeSet_->count());
    double top = 0;
    for (int bin = 0; bin < h.bins(); ++bin) {
        const double start = h.from + bin * h.width;
        const int decimals = h.width < 1 ? 1 : 0;
        labels << ((h.openEnd && bin == h.bins() - 1) ? ">" + decimalText(start, decimals)
                                                      : decimalText(start, decimals));
        nowSet_->append(h.now[static_cast<std::size_t>(bin)] * 100);
        beforeSet_->append(h.before[static_cast<std::size_t>(bin)] * 100);
        top = std::max({top, h.now[static_cast<std::size_t>(bin)] * 100,
                        h.before[static_cast<std::size_t>(bin)] * 100});
    }
    timeAxis_->clear();
    timeAxis_->append(labels);
    // The share axis is rounded up to a multiple of ten, at least 10: a top bar of 23 % gives
    // 0–30.
    shareAxis_->setRange(0, std::max(10.0, std::ceil(top / 10) * 10));
    // A maximum of 60 or more gives six ticks, and anything lower gives three. For example, 70
    // gives 8 > 6, so six ticks, while 30 gives 4, so three.
    shareAxis_->setTickCount(static_cast<int>(shareAxis_->max() / 10) + 1 > 6 ? 6 : 3);
}

void TestDriveScreen::clearAdvice() {
    advice_.clear();
    neuvoOtsikko_->setText("Etsii viisi parasta muutosta, joihin sinulla on nyt varaa.");
    showAdvice();
}

// Rows beyond the advice found are hidden. Gains are measured against adviceNow_, the baseline
// driven with the same kAdviceRuns, not against the drive shown above.
void TestDriveScreen::showAdvice() {
    for (int i = 0; i < kAdviceShown; ++i) {
        AdviceRow& r = rows_[static_cast<std::size_t>(i)];
        const bool shown = i < static_cast<int>(advice_.size());
        for (QWidget* w : std::initializer_list<QWidget*>{r.what, r.price, r.gain, r.go})
            w->setVisible(shown);
        if (!shown)
            continue;
        const Advice& a = advice_[static_cast<std::size_t>(i)];
        r.what->setText(QString("%1. %2").arg(i + 1).arg(ui::qs(a.change.describe())));
        r.what->setToolTip(r.what->text());
        r.price->setText(a.change.price > 0 ? QString("%1 mk").arg(a.change.price)
                                            : QString("ilmainen"));
        r.gain->setText(gainText(a.drive, adviceNow_));
        r.gain->setToolTip(QString("Voittoja muutoksen jälkeen %1, mediaaniaika %2 s")
                               .arg(percentText(a.drive.shareWon()))
                               .arg(decimalText(a.drive.medianTime, 1)));
        r.go->setText(goCaption(a.change.screen()));
    }
}

// The first stage is the baseline drive and the list of affordable changes. done_ is cleared
// because this work counts no runs, so the timer has nothing to show.
void TestDriveScreen::startAdvice() {
    stopWork();
    clearAdvice();
    adviceStart_ = std::make_shared<GameState>(testDriveCopy(s_.state));
    stop_ = std::make_shared<std::atomic<bool>>(false);
    done_.reset();
    // A range of 0 to 0 makes the bar a busy indicator until the number of changes is known.
    edistys_->setRange(0, 0);
    edistys_->setFormat("Mietitään...");
    setBusy(true);
    neuvoOtsikko_->setText("Kokeillaan muutoksia...");
    // The start copy is kept as a member so the second stage drives every change from the same
    // career copy.
    auto start = adviceStart_;
    adviceStartWatcher_.setFuture(QtConcurrent::run(&drivePool_, [start] {
        TestDriveOptions options;
        options.runs = kAdviceRuns;
        AdviceStart first;
        first.now = testDrive(*start, options);
        first.changes = affordableChanges(*start);
        return first;
    }));
}

// The range is at least 1, so an empty list of changes still shows a plain bar rather than a busy
// indicator.
void TestDriveScreen::adviceStarted() {
    if (!stop_ || stop_->load())
        return;
    AdviceStart first = adviceStartWatcher_.result();
    adviceNow_ = first.now;
    progressTotal_ = static_cast<int>(first.changes.size());
    edistys_->setRange(0, std::max(1, progressTotal_));
    edistys_->setValue(0);
    edistys_->setFormat(QString("Kokeillaan %1 muutosta... %p %").arg(progressTotal_));
    auto start = adviceStart_;
    // Each change is evaluated on its own in the low-priority pool. Their results are read
    // together in adviceDone().
    adviceWatcher_.setFuture(QtConcurrent::mapped(&drivePool_, first.changes, [start](const TuningChange& c) {
        TestDriveOptions options;
        options.runs = kAdviceRuns;
        return evaluateChange(*start, c, options);
    }));
}

void TestDriveScreen::adviceDone() {
    // A cancelled mapping may hold only some results, so it is ignored like a stopped one.
    if (!stop_ || stop_->load() || adviceWatcher_.isCanceled())
        return;
    const QList<Advice> results = adviceWatcher_.future().results();
    advice_ = bestAdvice(std::vector<Advice>(results.begin(), results.end()), adviceNow_);
    setBusy(false);
    neuvoOtsikko_->setText(
        advice_.empty()
            ? QString("Mikään %1 muutoksesta, joihin sinulla on varaa, ei yksinään auta.")
                  .arg(progressTotal_)
            : QString("%1 muutosta kokeiltu, %2 ajoa kukin: parhaat")
                  .arg(progressTotal_)
                  .arg(kAdviceRuns));
    showAdvice();
}

// A click on a row that has no advice does nothing. If the navigator does not show the change's
// screen, nothing further happens.
void TestDriveScreen::takeAdvice(int row) {
    if (row >= static_cast<int>(advice_.size()))
        return;
    playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
    const TuningChange change = advice_[static_cast<std::size_t>(row)].change;
    if (!s_.navigator.show(change.screen()))
        return;
    if (change.kind == ChangeKind::part) {
        // The part waits picked in the shop, its price shown: "Osta" buys it.
        pickForSale(s_.state, change.category, change.code, s_.sound);
        s_.navigator.changed();
    }
}

}  // namespace vimmari
