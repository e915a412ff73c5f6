/*
 * Lists the team's stored quarter-mile runs, either for the owned car or for every car. They
 * appear as a sortable table, as a chart of quarter-mile times and top speeds with coloured marks
 * where the setup changed, and as the picked run's time slip and setup text. load fetches the runs
 * into runs_, gives the table model a pointer to that vector, fits the columns and rebuilds the
 * chart. Table row changes and chart clicks (through pickNumber) all end in pick, which fills the
 * card, the setup text and the red dot. A run's number counts from the oldest: with the history
 * newest first, the run at index i has number size − i.
 */
#include "racing/run_history_screen.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QSortFilterProxyModel>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/sound_effects.h"
#include "racing/time_slip_screen.h"

namespace vimmari {

namespace {

// Each kind of setup change has its own mark colour, matched by a legend entry, and each axis is
// styled in the colour of its line.
const QColor kTimeColour(255, 216, 0);
const QColor kSpeedColour(90, 200, 255);
const QColor kCarColour(255, 255, 255);
const QColor kPartsColour(255, 140, 40);
const QColor kMachiningColour(80, 230, 120);
const QColor kAdjustmentsColour(210, 130, 255);

// Missing figures sort as this value, so they come after every real time when times sort from the
// quickest. It is also the starting value for the lowest time on the chart.
constexpr double kNever = std::numeric_limits<double>::max();

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Where a mark of several kinds lies before its run: the kinds side by side.
constexpr double kMarkSpread = 0.08;

// A step of 1, 2 or 5 times a power of ten that gives the run axis at most ten labels.
int runStep(int runs) {
    int step = 1;
    // Tries 1, 2, 5, 10, 20, 50 and so on, keeping the first step that leaves fewer than ten whole
    // steps. For example, 37 runs give 5 (37 / 5 = 7), 9 runs give 1, and 0 runs give 1.
    for (int power = 1;; power *= 10) {
        for (int m : {1, 2, 5}) {
            step = m * power;
            if (runs / step < 10) {
                return step;
            }
        }
    }
}

}  // namespace

// The runs as table rows, in the history's order (newest first); the proxy sorts them.
class RunTableModel : public QAbstractTableModel {
public:
    // count is the number of columns, not a column; kTitles and kWidest are indexed in this order.
    enum Column { number, date, car, race, outcome, hp, reaction, eighth, quarter, kmh, count };

    explicit RunTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The model keeps only the pointer, so the vector must stay alive while it is set. The reset
    // makes the proxy and the view read every row again.
    void setRuns(const std::vector<history::StoredRun>* runs) {
        beginResetModel();
        runs_ = runs;
        endResetModel();
    }

    // A flat table: no index has child rows, and there are no rows until a vector is given.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || runs_ == nullptr ? 0 : static_cast<int>(runs_->size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : count;
    }

    // The run's number: 1 for the oldest shown, as on the chart.
    int numberOf(int row) const { return rowCount() - row; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) {
            return {};
        }
        if (role == Qt::InitialSortOrderRole) {
            // The newest, the strongest and the fastest first; times from the quickest.
            const bool biggestFirst =
                section == number || section == date || section == hp || section == kmh;
            return biggestFirst ? Qt::DescendingOrder : Qt::AscendingOrder;
        }
        if (role != Qt::DisplayRole) {
            return {};
        }
        // Indexed by Column, so the titles must follow the enum's order.
        static const char* const kTitles[count] = {"#",  "Pvm",     "Auto",  "Kisa",  "Tulos",
                                                   "hv", "Reaktio", "1/8 s", "1/4 s", "km/h"};
        return QString::fromUtf8(kTitles[section]);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || runs_ == nullptr) {
            return {};
        }
        // Rows here are source rows in the history's order; the proxy maps its sorted rows onto
        // them.
        const RunRecord& run = (*runs_)[static_cast<std::size_t>(index.row())].run;
        const TimeSlip& slip = run.slip;
        const SlipFigure& eighthMile = slip.player.marks[kEighthMile];
        const SlipFigure& quarterMile = slip.player.marks[kQuarterMile];
        const int column = index.column();
        // The number column and every figure column from hp onward are right-aligned; the text
        // columns are left-aligned.
        if (role == Qt::TextAlignmentRole) {
            return column >= hp || column == number ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                    : int(Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (role == Qt::UserRole) {
            // What the column sorts by.
            switch (column) {
                // Number and date both sort by the run's place in the history, not by the date
                // text.
                case number:
                case date:
                    return numberOf(index.row());
                case car:
                    return qs(run.setup.car);
                case race:
                    return qs(run.race);
                case outcome:
                    return qs(std::string(runOutcome(slip)));
                case hp:
                    return run.setup.horsePower;
                case reaction:
                    // A run that never started sorts as kNever, after every real reaction time.
                    return slip.player.started ? slip.player.reaction : kNever;
                case eighth:
                    return eighthMile.reached ? eighthMile.seconds : kNever;
                case quarter:
                    return quarterMile.reached ? quarterMile.seconds : kNever;
                case kmh:
                    // A run without a quarter-mile speed sorts as -1, which puts it last when
                    // speeds sort biggest first.
                    return quarterMile.reached ? quarterMile.kmh : -1;
                default:
                    return {};
            }
        }
        // The same tool tip on every column: the caption, the opponent and the opponent's
        // horsepower.
        if (role == Qt::ToolTipRole) {
            return QString("%1 vastaan %2, %3 hv")
                .arg(qs(run.caption), qs(run.opponent))
                .arg(run.opponentHp);
        }
        if (role != Qt::DisplayRole) {
            return {};
        }
        switch (column) {
            case number:
                return numberOf(index.row());
            // Week, month and year of the stored date.
            case date:
                return QString("vk %1 %2/%3")
                    .arg(run.date.week)
                    .arg(run.date.month)
                    .arg(run.date.year);
            case car:
                return qs(run.setup.car);
            case race:
                return qs(run.race);
            case outcome:
                return qs(std::string(runOutcome(slip)));
            case hp:
                return run.setup.horsePower;
            case reaction:
                // A false start shows "varasl." in place of a time. Otherwise the reaction is
                // wrapped as a reached figure, so it is written the same way as the slip's times.
                return slip.player.falseStart ? QStringLiteral("varasl.")
                       : slip.player.started  ? slipSeconds({true, slip.player.reaction, 0})
                                              : QStringLiteral("–");
            case eighth:
                return slipSeconds(eighthMile);
            case quarter:
                return slipSeconds(quarterMile);
            case kmh:
                return slipKmh(quarterMile);
            default:
                return {};
        }
    }

private:
    const std::vector<history::StoredRun>* runs_ = nullptr;
};

// Builds every widget at its rectangle in twips. The history object is made on the game folder's
// history file path; runs are read only in load.
RunHistoryScreen::RunHistoryScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(ui::kSurfaceTwips, parent),
      s_(services),
      history_(std::make_unique<history::RunHistory>(
          s_.folder.game(std::string(history::kHistoryFile)))) {
    setObjectName("ajohistoria");
    setWindowTitle("Ajohistoria");
    setBackgroundColor(QColor(40, 42, 48));
    setStyleSheet(
        "QLabel { color: #e8eaf0; }"
        "QLabel#otsikko { color: #ffd800; font-weight: bold; }"
        "QLabel#tyhja { color: #b8bcc8; }"
        "QCheckBox { color: #e8eaf0; }"
        "QTableView { background: #14161c; alternate-background-color: #1c1f27; color: #e8eaf0;"
        " gridline-color: #2e323c; selection-background-color: #ffd800;"
        " selection-color: #201800; border: 1px solid #4a4f5a; }"
        "QHeaderView::section { background: #2a2d36; color: #ffd800; border: none;"
        " border-right: 1px solid #3a3e48; padding: 1px 3px; font-weight: bold; }"
        "QPlainTextEdit { background: #14161c; color: #c8ccd8; border: 1px solid #4a4f5a; }"
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe45c,"
        " stop:1 #e0a800); color: #201800; font-weight: bold; border: 2px solid #7a5a00;"
        " border-radius: 6px; } QPushButton:hover { background: #fff08a; }");

    auto* title = place(new QLabel("Ajohistoria"), QRect(300, 150, 3000, 560), 16);
    title->setObjectName("otsikko");
    auto_ = place(new QLabel, QRect(3400, 250, 4000, 420), 11);
    auto_->setObjectName("auto");
    kaikki_ = place(new QCheckBox("Kaikki autot"), QRect(7400, 250, 1600, 420), 10);
    kaikki_->setObjectName("kaikki");
    kaikki_->setToolTip("Näytä tallin kaikkien autojen ajot, ei vain nykyisen auton");
    // Switching between the owned car's runs and every car's runs reloads the whole screen.
    connect(kaikki_, &QCheckBox::toggled, this, [this] { load(); });

    model_ = new RunTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // The proxy sorts by the UserRole values, so figures sort as numbers, and missing ones sort as
    // kNever or -1.
    sorted_->setSortRole(Qt::UserRole);
    ajot_ = place(new QTableView, QRect(200, 800, 8800, 3700), 8.5);
    ajot_->setObjectName("ajot");
    ajot_->setModel(sorted_);
    ajot_->setSortingEnabled(true);
    ajot_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ajot_->setSelectionMode(QAbstractItemView::SingleSelection);
    ajot_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ajot_->setAlternatingRowColors(true);
    ajot_->setWordWrap(false);
    ajot_->verticalHeader()->hide();
    ajot_->horizontalHeader()->setHighlightSections(false);
    ajot_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ajot_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns are fitted to the viewport once it has its new size.
    ajot_->installEventFilter(this);
    ajot_->viewport()->installEventFilter(this);
    ajot_->setToolTip("Napsauta otsikkoa lajitellaksesi, esimerkiksi 1/4 s nopeimmasta alkaen");
    // The newest run is first at opening, the same as the number column's first-click order.
    ajot_->sortByColumn(RunTableModel::number, Qt::DescendingOrder);
    // Every change of the current row, by click, key or code, picks that row's run through the
    // proxy mapping.
    connect(ajot_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { pick(runAt(current.row())); });

    tyhja_ = place(new QLabel("Ei vielä ajoja. Jokainen varttimailin ajo tallentuu tänne "
                              "aikakortteineen, kun kisan tulos suljetaan."),
                   QRect(1000, 2000, 7200, 1200), 11);
    tyhja_->setObjectName("tyhja");
    tyhja_->setWordWrap(true);
    tyhja_->setAlignment(Qt::AlignCenter);
    // The empty-history note lies over the table and lets clicks pass through to it.
    tyhja_->setAttribute(Qt::WA_TransparentForMouseEvents);

    kaavio_ = place(new ui::ChartView, QRect(200, 4600, 8800, 4200), 8);
    kaavio_->setObjectName("kaavio");
    QChart* chart = kaavio_->chart();
    times_ = new QLineSeries;
    times_->setName("1/4 maili (s)");
    times_->setPen(QPen(kTimeColour, 2));
    times_->setPointsVisible(true);
    speeds_ = new QLineSeries;
    speeds_->setName("Huippunopeus (km/h)");
    speeds_->setPen(QPen(kSpeedColour, 2));
    speeds_->setPointsVisible(true);
    pickedTime_ = new QScatterSeries;
    pickedTime_->setName("Valittu");
    pickedTime_->setMarkerSize(11);
    pickedTime_->setColor(QColor(255, 80, 60));
    pickedTime_->setBorderColor(Qt::white);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(times_), static_cast<QAbstractSeries*>(speeds_),
          static_cast<QAbstractSeries*>(pickedTime_)}) {
        chart->addSeries(series);
    }
    runAxis_ = new QValueAxis;
    runAxis_->setTitleText("Ajo");
    runAxis_->setLabelFormat("%d");
    // Dynamic ticks anchored at 0 put the labels on multiples of the interval that fillChart sets,
    // such as 5, 10, 15.
    runAxis_->setTickType(QValueAxis::TicksDynamic);
    runAxis_->setTickAnchor(0);
    timeAxis_ = new QValueAxis;
    timeAxis_->setTitleText("s");
    timeAxis_->setLabelFormat("%.1f");
    speedAxis_ = new QValueAxis;
    speedAxis_->setTitleText("km/h");
    speedAxis_->setLabelFormat("%d");
    chart->addAxis(runAxis_, Qt::AlignBottom);
    chart->addAxis(timeAxis_, Qt::AlignLeft);
    chart->addAxis(speedAxis_, Qt::AlignRight);
    kaavio_->styleAxis(runAxis_, QColor(232, 234, 240));
    kaavio_->styleAxis(timeAxis_, kTimeColour);
    kaavio_->styleAxis(speedAxis_, kSpeedColour);
    // Only the time axis draws grid lines, so the two scales do not cross-hatch the chart.
    speedAxis_->setGridLineVisible(false);
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(times_), static_cast<QXYSeries*>(pickedTime_)}) {
        series->attachAxis(runAxis_);
        series->attachAxis(timeAxis_);
    }
    speeds_->attachAxis(runAxis_);
    speeds_->attachAxis(speedAxis_);
    // The legend names the marks' colours; these series hold no points.
    for (const auto& [name, colour] :
         {std::pair{"Auto vaihtui", kCarColour}, std::pair{"Osat", kPartsColour},
          std::pair{"Työstö", kMachiningColour}, std::pair{"Säädöt", kAdjustmentsColour}}) {
        auto* legend = new QLineSeries;
        legend->setName(QString::fromUtf8(name));
        legend->setPen(QPen(colour, 2, Qt::DashLine));
        chart->addSeries(legend);
        legend->attachAxis(runAxis_);
        legend->attachAxis(timeAxis_);
    }
    pickedTime_->setPointLabelsVisible(false);
    // The picked dot has no legend entry; it only highlights the picked run in red.
    chart->legend()->markers(pickedTime_).front()->setVisible(false);
    for (QXYSeries* series : {static_cast<QXYSeries*>(times_), static_cast<QXYSeries*>(speeds_)}) {
        // A click on a point of either line picks the run whose number is nearest the point's x.
        connect(series, &QXYSeries::clicked, this, [this](const QPointF& point) {
            pickNumber(static_cast<int>(std::lround(point.x())));
        });
    }

    lappu_ = place(new TimeSlipCard, QRect(9150, 150, 2750, 6150));
    lappu_->setObjectName("Aikakorttilappu");
    asetukset_ = place(new QPlainTextEdit, QRect(9150, 6350, 2750, 1850), 7.5);
    asetukset_->setObjectName("asetukset");
    asetukset_->setReadOnly(true);
    asetukset_->setFocusPolicy(Qt::NoFocus);

    auto* sulje = place(new QPushButton("Sulje"), QRect(9400, 8380, 2250, 480), 11);
    sulje->setObjectName("sulje");
    sulje->setCursor(Qt::PointingHandCursor);
    connect(sulje, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        // Back where the history was opened from: the hub with its status panel.
        s_.navigator.show(ScreenId::hub);
        s_.navigator.show(ScreenId::statusPanel);
    });
}

RunHistoryScreen::~RunHistoryScreen() = default;

bool RunHistoryScreen::open() {
    // Without a car there is no car of one's own to show: every car's runs are shown.
    if (!s_.state.car.owned() && !kaikki_->isChecked()) {
        // The blocker stops the toggle from running load, since load follows right after anyway.
        const QSignalBlocker quiet(kaikki_);
        kaikki_->setChecked(true);
    }
    load();
    // A history that reports runs kept aside is mentioned once per screen object, not on every
    // opening.
    if (!history_->keptAside().empty() && !damageTold_) {
        damageTold_ = true;
        s_.dialogs.message(history::keptAsideMessage(history_->keptAside()));
    }
    return true;
}

void RunHistoryScreen::load() {
    const GameState& st = s_.state;
    // A player without a car always sees every car, whatever the box says, and the history is then
    // asked with car number 0.
    const bool everyCar = kaikki_->isChecked() || !st.car.owned();
    const int carNumber = everyCar ? 0 : st.car.ownedCar->catalogueNumber;
    auto_->setText(
        everyCar ? QString("Tallin kaikki autot")
                 : QString::fromUtf8(st.car.ownedCar->displayName.data(),
                                     static_cast<qsizetype>(st.car.ownedCar->displayName.size())));
    // The picked run and the model's pointer are dropped before runs_ is replaced, so neither
    // points into the old vector during the swap.
    picked_ = nullptr;
    model_->setRuns(nullptr);
    runs_ = history_->runs(st.teamName, carNumber);
    model_->setRuns(&runs_);
    // The car column is shown only when runs of several cars are listed. The widths are fitted
    // after this, because they depend on it.
    ajot_->setColumnHidden(RunTableModel::car, !everyCar);
    fitColumns();
    tyhja_->setVisible(runs_.empty());
    fillChart();
    if (runs_.empty()) {
        pick(nullptr);
        return;
    }
    // The newest run is picked first, wherever the sorting puts it.
    const QModelIndex newest = sorted_->mapFromSource(model_->index(0, 0));
    // Setting the current row also reaches pick through the selection signal; the call below picks
    // the same run.
    ajot_->setCurrentIndex(newest);
    ajot_->scrollTo(newest);
    pick(&runs_.front());
}

bool RunHistoryScreen::eventFilter(QObject* watched, QEvent* event) {
    // Refits the columns on the two changes their widths depend on: the viewport's size and the
    // table's font.
    if ((watched == ajot_->viewport() && event->type() == QEvent::Resize) ||
        (watched == ajot_ && event->type() == QEvent::FontChange)) {
        fitColumns();
    }
    return ui::Screen::eventFilter(watched, event);
}

// Every figure's column as wide as its widest text; the car and the competition share the rest.
void RunHistoryScreen::fitColumns() {
    QFont bold = ajot_->font();
    bold.setBold(true);
    const QFontMetrics text(ajot_->font());
    const QFontMetrics title(bold);
    // Each column's padding is two spaces' width plus 6 pixels.
    const int pad = text.horizontalAdvance(QStringLiteral("  ")) + 6;
    // Sample texts as wide as each column's widest content. The car and race entries are empty
    // because those columns share the leftover room instead.
    static const char* const kWidest[RunTableModel::count] = {
        "9999", "vk 4 12/1985", "", "", "Varaslähtö", "9999", "varasl.", "99,99", "99,99", "999"};
    QHeaderView* header = ajot_->horizontalHeader();
    int fixed = 0;
    for (int c = 0; c < RunTableModel::count; ++c) {
        if (c == RunTableModel::car || c == RunTableModel::race) {
            continue;
        }
        const QString heading = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // A heading has room for the sort arrow too.
        const int width = std::max(text.horizontalAdvance(QString::fromUtf8(kWidest[c])) + pad,
                                   title.horizontalAdvance(heading) + pad + text.height());
        header->resizeSection(c, width);
        fixed += width;
    }
    const int room = std::max(0, ajot_->viewport()->width() - fixed);
    const bool carShown = !ajot_->isColumnHidden(RunTableModel::car);
    const int least = title.horizontalAdvance(QStringLiteral("Kisa")) + pad;
    // The car column takes 11/20 of the leftover room and the race column the rest, each at least
    // as wide as the "Kisa" heading. For example, 400 px of room gives 220 and 180.
    const int car = carShown ? std::max(least, room * 11 / 20) : 0;
    if (carShown) {
        header->resizeSection(RunTableModel::car, car);
    }
    // With the car column hidden, car is 0 and the race column takes all of the room.
    header->resizeSection(RunTableModel::race, std::max(least, room - car));
}

const history::StoredRun* RunHistoryScreen::runAt(int row) const {
    // A row outside the proxy, such as -1 after the selection clears, gives no run.
    if (row < 0 || row >= sorted_->rowCount()) {
        return nullptr;
    }
    // The proxy row is mapped to the source row, which is also the run's index in runs_.
    const int source = sorted_->mapToSource(sorted_->index(row, 0)).row();
    return source < 0 ? nullptr : &runs_[static_cast<std::size_t>(source)];
}

void RunHistoryScreen::pickNumber(int number) {
    // Number n is the run at index size − n, the same count as numberOf: of 10 runs, number 1 is
    // index 9, the oldest. Numbers outside the runs do nothing.
    const int index = static_cast<int>(runs_.size()) - number;
    if (index < 0 || index >= static_cast<int>(runs_.size())) {
        return;
    }
    // Only the table's current index changes here; the selection signal does the picking.
    ajot_->setCurrentIndex(sorted_->mapFromSource(model_->index(index, 0)));
}

void RunHistoryScreen::pick(const history::StoredRun* run) {
    picked_ = run;
    // The red dot is cleared first, so a run without a quarter-mile time leaves no dot.
    pickedTime_->clear();
    if (run == nullptr) {
        lappu_->clear();
        asetukset_->clear();
        return;
    }
    lappu_->showRun(run->run);
    const RunSetup& setup = run->run.setup;
    // The gear ratio has two decimals with the system locale's separator, and machining reads "ei"
    // when none is stored.
    asetukset_->setPlainText(QString("Välitys %1\nOsat: %2\nTyöstö: %3\nSäädöt: %4")
                                 .arg(QLocale::system().toString(setup.gearRatio, 'f', 2),
                                      qs(setup.parts),
                                      setup.machining.empty() ? QString("ei") : qs(setup.machining),
                                      qs(setup.adjustments)));
    const SlipFigure& quarter = run->run.slip.player.marks[kQuarterMile];
    if (quarter.reached) {
        // Numbers the run as the chart does: the count minus the run's index in runs_, so the
        // newest run has the highest number.
        const int number =
            static_cast<int>(runs_.end() - runs_.begin()) - static_cast<int>(run - runs_.data());
        pickedTime_->append(number, quarter.seconds);
    }
}

void RunHistoryScreen::fillChart() {
    QList<QPointF> times;
    QList<QPointF> speeds;
    std::vector<ui::ChartView::Mark> marks;
    const int count = static_cast<int>(runs_.size());
    times.reserve(count);
    speeds.reserve(count);
    // low starts at kNever and high at 0, so the first reached time sets both; the speed bounds
    // start the same way.
    double low = kNever;
    double high = 0;
    int fastest = 0;
    int slowest = std::numeric_limits<int>::max();
    // Oldest first: the chart reads left to right.
    for (int number = 1; number <= count; ++number) {
        // Number n reads index count − n, so number 1 is the last entry, the oldest run.
        const RunRecord& run = runs_[static_cast<std::size_t>(count - number)].run;
        const SlipFigure& quarter = run.slip.player.marks[kQuarterMile];
        // A run that never reached the quarter mile has no point, and the lines join its
        // neighbours; it still gets change marks.
        if (quarter.reached) {
            times.append(QPointF(number, quarter.seconds));
            speeds.append(QPointF(number, quarter.kmh));
            low = std::min(low, quarter.seconds);
            high = std::max(high, quarter.seconds);
            fastest = std::max(fastest, quarter.kmh);
            slowest = std::min(slowest, quarter.kmh);
        }
        if (number > 1) {
            // Compares the previous, older run (one index further back) with this one.
            const SetupChange change = setupChange(
                runs_[static_cast<std::size_t>(count - number + 1)].run.setup, run.setup);
            // A change is marked just before the first run it shows in.
            double x = number - 0.5 - kMarkSpread * 1.5;
            // The four kinds keep fixed slots 0.08 apart around number − 0.5, even when some are
            // unchanged. For run 5 they fall at 4.38, 4.46, 4.54 and 4.62.
            for (const auto& [changed, colour] :
                 {std::pair{change.car, kCarColour}, std::pair{change.parts, kPartsColour},
                  std::pair{change.machining, kMachiningColour},
                  std::pair{change.adjustments, kAdjustmentsColour}}) {
                if (changed) {
                    marks.push_back({x, colour});
                }
                x += kMarkSpread;
            }
        }
    }
    times_->replace(times);
    speeds_->replace(speeds);
    kaavio_->setMarks(std::move(marks));
    // Half a run's margin at both ends; an empty history still shows the range 0.5..1.5.
    runAxis_->setRange(0.5, std::max(1, count) + 0.5);
    runAxis_->setTickInterval(runStep(count));
    // With no quarter-mile times, the axes get the fixed ranges 0..100 s and 0..200 km/h.
    if (times.isEmpty()) {
        timeAxis_->setRange(0, 100);
        speedAxis_->setRange(0, 200);
        return;
    }
    // The time range is padded by 8 % of its spread, at least 0.5 s, and never goes below zero.
    // Times from 11.2 to 12.2 s give a pad of 0.5 and the range 10.7..12.7.
    const double pad = std::max(0.5, (high - low) * 0.08);
    timeAxis_->setRange(std::max(0.0, low - pad), high + pad);
    // Speeds are padded the same way, by at least 2 km/h.
    const double speedPad = std::max(2.0, (fastest - slowest) * 0.08);
    speedAxis_->setRange(std::max(0.0, slowest - speedPad), fastest + speedPad);
}

}  // namespace vimmari
