/*
 * Shows the car shop: every catalogue car that shownInShop admits is laid out on a grid in price
 * order, each with a strip giving its share won in test drives, and the owned and edited cars sit
 * on the counter below. Hovers on cars and buttons write a name and price into labels_, and the
 * buy and sale rules read that price back, so whatever the player last pointed at is what a click
 * trades. open() lays out the lot before it starts the shares, since startShares reads the onSale_
 * list that layOutCars fills. Shares are worked out on sharePool_ from a separate copy of the game
 * state and arrive through the watcher's resultReadyAt signal. They are gathered in kept_, which
 * is not cleared when the shop is hidden.
 */
#include "cars/car_shop_screen.h"

#include <QEvent>
#include <QFrame>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/sound_effects.h"
#include "cars/catalogue.h"
#include "cars/custom_body.h"
#include "cars/shop_visibility.h"
#include "racing/test_drive.h"
#include "ui/body_pictures.h"
#include "ui/display_text.h"

namespace vimmari {

namespace {

// Where the cars on sale stand, in twips.
constexpr QRect kLot(300, 950, 11400, 5350);
// A car's picture is twice as long as it is wide; a cell leaves a margin around it.
constexpr double kCellMargin = 0.12;
// The largest car width, so that a lot with few cars does not show them huge.
constexpr int kMaxCarWidth = 1000;
// The share won shows on a strip across the foot of the car's picture.
constexpr int kOddsHeight = 260;
// The number of test drives run for each car's share, passed as TestDriveOptions::runs.
constexpr int kShareRuns = 500;
// %1 takes the strip's background colour: grey while a share is pending, otherwise green, amber or
// red by percentage.
const QString kOddsStyle = "color: white; font-weight: bold; border-radius: 3px; background: %1;";

// Matches by pointer identity, which works because every car on sale points into the one static
// catalogue; nullptr means the car has no share yet.
const ShopShares::Share* sharedCar(const ShopShares& shares, const CarModel& car) {
    for (const ShopShares::Share& share : shares.shares) {
        if (share.car == &car) {
            return &share;
        }
    }
    return nullptr;
}

// The number of columns that gives n cars (each twice as tall as wide) the largest size on the
// lot, and that size.
struct Grid {
    int columns = 1;
    int rows = 1;
    int cellWidth = 0;
    int cellHeight = 0;
};

// Tries each column count from 1 to n and keeps the one whose car width, limited by the cell width
// and by half the cell height, is largest; only a strictly larger width wins, so a tie keeps fewer
// columns. For 10 cars on the 11400×5350 lot, 4 columns give 3 rows and a width of about 892; 5
// columns give 2 rows and min(2280, 1337.5) = 1337.5; 6 to 8 columns tie at 1337.5. So 5 columns
// with 2280×2675 cells win. With n = 0 the single try gives 1 column and 0 rows.
Grid bestGrid(int n, QSize lot) {
    Grid best;
    double bestWidth = -1;
    for (int columns = 1; columns <= std::max(1, n); ++columns) {
        const int rows = (n + columns - 1) / columns;
        const double cellWidth = static_cast<double>(lot.width()) / columns;
        const double cellHeight = static_cast<double>(lot.height()) / std::max(1, rows);
        const double carWidth = std::min(cellWidth, cellHeight / 2);
        if (carWidth > bestWidth) {
            bestWidth = carWidth;
            best = Grid{columns, rows, static_cast<int>(cellWidth), static_cast<int>(cellHeight)};
        }
    }
    return best;
}

}  // namespace

CarShopScreen::CarShopScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(ui::kSurfaceTwips, parent), s_(services) {
    setObjectName("Kauppa");
    setWindowTitle("Autokauppa");
    sharePool_.setThreadPriority(QThread::LowPriority);
    setBackgroundColor(QColor(52, 54, 58));
    setStyleSheet(
        "QLabel { color: white; }"
        "QLabel#otsikko { color: #ffd800; font-weight: bold; }"
        "QLabel#Text1, QLabel#Maksaa { color: #ffe000; font-weight: bold; }"
        "QLabel#raha { color: #80ff80; font-weight: bold; }"
        "QLabel#omatyhja { color: #a0a0a0; border: 2px dashed #808080; border-radius: 6px; }"
        "QFrame#tiski { background: rgba(10, 12, 16, 200); border: 2px solid #ffd800;"
        " border-radius: 8px; }"
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe45c,"
        " stop:1 #e0a800); color: #201800; font-weight: bold; border: 2px solid #7a5a00;"
        " border-radius: 6px; } QPushButton:hover { background: #fff08a; }"
        "QPushButton:pressed { background: #c89400; }");

    place(new QLabel("Autokauppa"), QRect(300, 150, 5000, 700), 24)->setObjectName("otsikko");
    raha_ = place(new QLabel, QRect(7700, 250, 4000, 550), 14);
    raha_->setObjectName("raha");
    raha_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Every catalogue car gets its hidden picture and odds strip once, here; layOutCars later only
    // places and shows the cars on sale. The lambdas keep a pointer into the catalogue's
    // function-static vector, which stays valid for the whole program.
    for (const CarModel& car : catalogue()) {
        auto* picture = place(new ui::PictureBox, QRect(kLot.topLeft(), QSize(400, 800)));
        picture->setObjectName(ui::qs(car.pictureControl));
        picture->setKeepAspect(true);
        picture->setHoverFrame(QColor(255, 216, 0));
        if (!car.tooltip.empty()) {
            picture->setToolTip(ui::qs(car.tooltip));
        }
        picture->hide();
        const CarModel* model = &car;
        connect(picture, &ui::PictureBox::hovered, this, [this, model] {
            hoverCar(labels_, *model);
            showLabels();
        });
        connect(picture, &ui::PictureBox::clicked, this, [this, model] { buy(*model); });
        // Indexed by the car's position, which buildCatalogue sets to its index in the catalogue,
        // so cars_, odds_ and the catalogue line up.
        cars_[static_cast<std::size_t>(car.position)] = picture;
        auto* odds = place(new QLabel, QRect(kLot.topLeft(), QSize(400, kOddsHeight)), 7);
        odds->setObjectName(ui::qs(car.pictureControl) + "_voitot");
        odds->setAlignment(Qt::AlignCenter);
        // The mouse goes through to the car below: hovering and buying work on the strip too.
        odds->setAttribute(Qt::WA_TransparentForMouseEvents);
        odds->hide();
        odds_[static_cast<std::size_t>(car.position)] = odds;
    }

    place(new QFrame, QRect(200, 6450, 11600, 2400))->setObjectName("tiski");
    place(new QLabel("Omistamasi auto"), QRect(450, 6550, 1750, 400), 10);
    auto_ = place(new ui::PictureBox, QRect(450, 6950, 1500, 1800));
    auto_->setObjectName("Auto");
    auto_->setKeepAspect(true);
    // A hidden field that showOwnCar fills with the shop copy's weight; nothing on screen shows
    // it.
    paino_ = place(new QLineEdit, QRect(500, 6950, 1000, 300));
    paino_->setObjectName("Paino");
    paino_->hide();

    place(new QLabel("Auto"), QRect(3300, 6650, 1300, 500), 11);
    // Long names and hints are set smaller rather than cut.
    text1_ = place(new ui::FitLabel, QRect(4600, 6600, 4200, 600), 16);
    text1_->setObjectName("Text1");
    place(new QLabel("Hinta"), QRect(3300, 7450, 1300, 500), 11);
    maksaa_ = place(new QLabel, QRect(4600, 7400, 2000, 600), 16);
    maksaa_->setObjectName("Maksaa");
    maksaa_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(new QLabel("mk"), QRect(6700, 7450, 800, 500), 14);

    // The player's own edited car, when the editor has put one on sale.
    place(new QLabel("Oma auto"), QRect(2250, 6600, 1000, 350), 10);
    // The dashed placeholder shares oma_'s rectangle; showEditedCar makes it visible only while
    // the edited offer has no picture.
    omaTyhja_ = place(new QLabel("Ei\neditoitua\nautoa"), QRect(2250, 6950, 900, 1750), 9);
    omaTyhja_->setObjectName("omatyhja");
    omaTyhja_->setAlignment(Qt::AlignCenter);
    oma_ = place(new ui::PictureBox, QRect(2250, 6950, 900, 1750));
    oma_->setObjectName("Oma");
    oma_->setKeepAspect(true);
    oma_->setHoverFrame(QColor(255, 216, 0));
    connect(oma_, &ui::PictureBox::hovered, this, [this] {
        hoverEditedCar(labels_, s_.state);
        showLabels();
    });
    connect(oma_, &ui::PictureBox::clicked, this, [this] {
        // The counter picture is redrawn only when the purchase went through; the labels are
        // redrawn either way.
        if (buyEditedCar(s_.state, labels_, s_.dialogs)) {
            showOwnCar();
        }
        showLabels();
    });

    auto* myy = place(new QPushButton("Myy auto"), QRect(8900, 6600, 2600, 600), 13);
    myy->setObjectName("Command19");
    auto* editoidut = place(new QPushButton("Editoidut"), QRect(8900, 7300, 2600, 600), 13);
    editoidut->setObjectName("Command36");
    editoidut->setToolTip(ui::qs(kEditorButtonTooltip));
    auto* sulje = place(new QPushButton("Sulje"), QRect(8900, 8000, 2600, 600), 13);
    sulje->setObjectName("Command6");
    // Mouse tracking lets a button get MouseMove without a pressed button, so eventFilter rewrites
    // the hint on every move as well as on entry.
    for (QPushButton* b : {myy, editoidut, sulje}) {
        b->setMouseTracking(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
    }
    connect(myy, &QPushButton::clicked, this, &CarShopScreen::sell);
    connect(sulje, &QPushButton::clicked, this, &CarShopScreen::close);
    connect(editoidut, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        s_.navigator.show(ScreenId::carEditor);
    });
    myy_ = myy;
    sulje_ = sulje;
    editoidut_ = editoidut;

    showLabels();
}

// Only writes the labels. Hovering "Myy auto" puts the buyer's offer into labels_.maksaa, which
// sellCar then takes as the price; the close and editor hints change text1 alone and leave the
// last price standing.
bool CarShopScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == myy_) {
            hoverSaleOffer(labels_, s_.state);
            showLabels();
        } else if (watched == sulje_) {
            labels_.text1 = std::string(kCloseShopHint);
            showLabels();
        } else if (watched == editoidut_) {
            labels_.text1 = std::string(kEditorButtonHint);
            showLabels();
        }
    }
    return ui::Panel::eventFilter(watched, event);
}

// cancel drops the cars not yet started, and waitForFinished blocks until the running test drives
// end, so the watcher is not destroyed while its tasks still run.
CarShopScreen::~CarShopScreen() {
    if (shares_) {
        shares_->cancel();
        shares_->waitForFinished();
    }
}

// The order matters: visibility is updated before layOutCars asks shownInShop, and startShares
// reads the onSale_ list that layOutCars has just filled.
bool CarShopScreen::open() {
    updateShopVisibility(s_.state);
    layOutCars();
    showOwnCar();
    showEditedCar();
    showLabels();
    startShares();
    return true;
}

void CarShopScreen::hideEvent(QHideEvent* event) {
    // Work stops for a shop that no one sees; shares already worked out stay in kept_ for the next
    // opening.
    stopShares();
    // The cars on sale are laid out afresh at each opening: a closed shop holds none of their
    // pictures.
    for (ui::PictureBox* car : cars_) {
        car->setPicture(QPixmap());
    }
    ui::Screen::hideEvent(event);
}

void CarShopScreen::stopShares() {
    // Zeroed first, so sharesBusy() reports idle even when no watcher exists.
    pendingShares_ = 0;
    if (!shares_) {
        return;
    }
    // Results can be ready in the future before the watcher has reported them. They are gathered
    // here, before the watcher is destroyed, and any that shareReady already kept are skipped.
    QFuture<ShopShares::Share> future = shares_->future();
    future.cancel();
    for (int i = 0; i < future.resultCount(); ++i) {
        if (future.isResultReadyAt(i)) {
            const ShopShares::Share result = future.resultAt(i);
            if (sharedCar(kept_, *result.car) == nullptr) {
                kept_.shares.push_back(result);
            }
        }
    }
    // Tasks still running finish on sharePool_ on their own copy of the state; no watcher is left
    // to report them.
    shares_.reset();
}

void CarShopScreen::startShares() {
    stopShares();
    ShopShares& kept = kept_;
    // Shares that no longer fit the state are reset before any of them is reused or shown.
    if (!shopSharesCurrent(kept, s_.state)) {
        restartShopShares(kept, s_.state);
    }
    std::vector<const CarModel*> missing;
    // Each car on sale at once shows its kept share, or grey dots until its test drives report.
    for (const CarModel* car : onSale_) {
        if (sharedCar(kept, *car) == nullptr) {
            missing.push_back(car);
        }
        showShare(*car);
    }
    if (missing.empty()) {
        return;
    }
    pendingShares_ = missing.size();
    // The workers read their own const copy of the state, which the shared pointer captured by
    // each task keeps alive until the last task ends. The interface thread can therefore change
    // s_.state while they run.
    auto start = std::make_shared<const GameState>(testDriveCopy(s_.state));
    shares_ = std::make_unique<QFutureWatcher<ShopShares::Share>>();
    connect(shares_.get(), &QFutureWatcherBase::resultReadyAt, this, &CarShopScreen::shareReady);
    // One task per missing car on the low-priority pool; resultReadyAt gives an index into
    // missing, and shareReady reads the result at that index.
    shares_->setFuture(QtConcurrent::mapped(&sharePool_, missing, [start](const CarModel* car) {
        TestDriveOptions options;
        options.runs = kShareRuns;
        return shopCarShare(*start, *car, options);
    }));
}

void CarShopScreen::shareReady(int index) {
    const ShopShares::Share result = shares_->resultAt(index);
    // The count is unsigned; this guard keeps it from wrapping below zero.
    if (pendingShares_ > 0) {
        --pendingShares_;
    }
    ShopShares& kept = kept_;
    // A car that already has a share keeps its first one, and the duplicate is dropped.
    if (sharedCar(kept, *result.car) == nullptr) {
        kept.shares.push_back(result);
    }
    showShare(*result.car);
}

void CarShopScreen::showShare(const CarModel& car) {
    QLabel* odds = odds_[static_cast<std::size_t>(car.position)];
    const ShopShares::Share* share = sharedCar(kept_, car);
    if (share == nullptr) {
        odds->setStyleSheet(kOddsStyle.arg("#606060"));
        odds->setText("...");
        odds->setToolTip("Koeajetaan...");
        return;
    }
    // won is a fraction: 0.495 rounds to 50 % and shows green, 0.094 rounds to 9 % and shows red,
    // and 10 to 49 % shows amber.
    const int percent = static_cast<int>(std::lround(share->won * 100));
    const char* colour = percent >= 50 ? "#1c8a2c" : percent >= 10 ? "#a07800" : "#a02818";
    odds->setStyleSheet(kOddsStyle.arg(colour));
    odds->setText(QString("%1 %").arg(percent));
    // The pull is cut, not rounded, to two decimals, so 1.239 shows as 1.23.
    QString tip = QString(
                      "Vakio-osilla tämä auto voittaa %1 % koeajoista seuraavaa vastustajaa "
                      "vastaan.\nLähtöveto %2 pykälää tikissä")
                      .arg(percent)
                      .arg(ui::figureText(std::floor(share->pull * 100) / 100));
    // The warning tests the uncut value, so a pull of 0.999 shows as 0.99 and also gets the
    // warning.
    if (share->pull < 1) {
        tip += ": alle yhden auto ei kerää vauhtia lainkaan.";
    }
    odds->setToolTip(tip);
}

// Unlike open, refresh neither lays out the lot again nor restarts the shares; only the counter
// and the labels are redrawn.
void CarShopScreen::refresh() {
    showOwnCar();
    showEditedCar();
    showLabels();
}

void CarShopScreen::showEditedCar() {
    // The edited offer is drawn from its own picture alone, with no catalogue car.
    const QPixmap picture = ui::carPicture(s_.pictures, nullptr, s_.state.editedOffer.picture);
    oma_->setPicture(picture);
    omaTyhja_->setVisible(picture.isNull());
}

void CarShopScreen::layOutCars() {
    // The cheapest car first, so the player reads the lot like a price list.
    std::vector<const CarModel*> onSale;
    for (const CarModel& car : catalogue()) {
        if (shownInShop(s_.state, car)) {
            onSale.push_back(&car);
        } else {
            cars_[static_cast<std::size_t>(car.position)]->hide();
        }
    }
    // stable_sort keeps catalogue order among cars of the same price.
    std::stable_sort(onSale.begin(), onSale.end(),
                     [](const CarModel* a, const CarModel* b) { return a->price < b->price; });
    // Every strip is hidden first and the loop below shows only those of cars on sale, so a car
    // that has left the lot loses its strip too.
    for (QLabel* odds : odds_) {
        odds->hide();
    }
    onSale_ = onSale;

    const Grid grid = bestGrid(static_cast<int>(onSale.size()), kLot.size());
    // For the ten-car grid of 2280×2675 cells: min(2280, 2675/2 = 1337) × 0.88 = 1176, capped at
    // 1000, so each car is 1000×2000.
    const int width = std::min(
        kMaxCarWidth,
        static_cast<int>(std::min(grid.cellWidth, grid.cellHeight / 2) * (1.0 - kCellMargin)));
    const int height = 2 * width;
    // The grid is centred on the lot; each car is centred in its cell.
    const int usedWidth = grid.columns * std::max(grid.cellWidth, width);
    const int left = kLot.left() + (kLot.width() - usedWidth) / 2;
    for (std::size_t i = 0; i < onSale.size(); ++i) {
        const int column = static_cast<int>(i) % grid.columns;
        const int row = static_cast<int>(i) / grid.columns;
        const int x = left + column * grid.cellWidth + (grid.cellWidth - width) / 2;
        const int y = kLot.top() + row * grid.cellHeight + (grid.cellHeight - height) / 2;
        auto* picture = cars_[static_cast<std::size_t>(onSale[i]->position)];
        // Pictures are read when a car first goes on sale, not all at the program's start.
        if (!picture->hasPicture()) {
            picture->setPicture(s_.pictures.get(ui::carPictureFile(*onSale[i])));
        }
        setPlace(picture, QRect(x, y, width, height));
        picture->show();
        QLabel* odds = odds_[static_cast<std::size_t>(onSale[i]->position)];
        // The strip covers the foot of the picture, and raise() makes it draw above the picture.
        setPlace(odds, QRect(x, y + height - kOddsHeight, width, kOddsHeight));
        odds->show();
        odds->raise();
    }
}

void CarShopScreen::showLabels() {
    text1_->setFittedText(ui::qs(labels_.text1));
    maksaa_->setText(QString::number(labels_.maksaa));
    raha_->setText(QString("Rahaa %1 mk").arg(s_.state.money));
}

void CarShopScreen::showOwnCar() {
    // The counter shows the shop's own copy of the car, so a purchase appears here before
    // closeCarShop hands it to the hub.
    const CarModel* car = s_.state.shop.car;
    auto_->setPicture(ui::carPicture(s_.pictures, car, s_.state.shop.body));
    paino_->setText(QString::number(s_.state.shop.weight));
}

void CarShopScreen::buy(const CarModel& car) {
    // When buyCar gives false, after its refusal message, only the labels are redrawn.
    if (buyCar(s_.state, labels_, car, s_.dialogs)) {
        showOwnCar();
    }
    showLabels();
}

void CarShopScreen::sell() {
    // The counter is redrawn whatever the outcome; a non-empty article goes to the magazine as
    // news.
    const SaleOutcome sale = sellCar(s_.state, labels_, s_.random, s_.dialogs, s_.sound);
    showOwnCar();
    showLabels();
    if (!sale.article.empty()) {
        s_.navigator.news(sale.article);
    }
}

void CarShopScreen::close() {
    // The hub opens whether or not closeCarShop handed over a changed car; its result is not used.
    closeCarShop(s_.state, s_.sound);
    s_.navigator.show(ScreenId::hub);
}

}  // namespace vimmari
