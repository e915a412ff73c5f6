/*
 * Builds the parts-shop screen on a ui::Screen measured in twips and keeps it in step with the
 * shared game state in s_. The constructor sizes a header to span the panel and centres four
 * columns under its words. It must fill columns_ before buildColumns and buildButtons read it.
 * Clicks and list choices call the shop rules on s_.state, then redraw through after, showAll and
 * showPick. open refills the for-sale lists and hides any leftover price box, while refresh only
 * redraws from the state. The asking-price box sits over a shade until it is confirmed or
 * dismissed.
 */
#include "tuning/parts_shop_screen.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QIntValidator>
#include <QShortcut>

#include <algorithm>
#include <cmath>

#include "ui/buttons.h"
#include "ui/check_box.h"
#include "ui/priced_combo_box.h"

namespace vimmari {

namespace {

// The runs of blanks set each word over its column; headerLayout finds the four words in this text
// by indexOf, so its word list must match the spelling here.
constexpr const char* kHeader =
    "         Autossa       -      Myytävänä     -      Kuva        -       Omat osat tallissa";
// Layout figures in twips; kMargin is kept clear on the left and right of the panel and of the
// header.
constexpr int kMargin = 150;
constexpr int kHeaderTop = 120;
constexpr int kHeaderHeight = 380;
// The header band ends at 120 + 380 = 500, so the category rows start 100 twips below it.
constexpr int kRowsTop = 600;
// A row's pitch includes kRowGap, so each control in a row is 400 − 40 = 360 twips high and row n
// starts at 600 + 400·n.
constexpr int kRowHeight = 400;
constexpr int kRowGap = 40;
constexpr int kColumnGap = 120;
// The widths of the four columns; each is centred under its word of the header.
constexpr std::array<int, 4> kColumnWidths = {2250, 1800, 2050, 2300};
// Point sizes for the list-like controls and for the buttons placed through button().
constexpr double kListPoints = 8.25;
constexpr double kButtonPoints = 9.5;

// Style sheets cannot name the Finnish object names, so the controls carry a role of their own.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"header\"] { color: #ffe680; font-weight: bold; }"
    "QLabel[role=\"fitted\"] { color: #ffe680; background: rgba(6, 18, 44, 215);"
    " border: 1px solid rgba(160, 200, 255, 150); border-radius: 3px; padding-left: 4px; }"
    "QLabel[role=\"fitted\"]:hover { border-color: #ffe680; background: rgba(40, 26, 6, 225); }"
    "QLabel[role=\"pick\"] { color: #ffe680; font-weight: bold; }"
    "QLabel[role=\"price\"] { color: #80ff80; font-weight: bold; background: rgba(6, 18, 44, 215);"
    " border: 1px solid rgba(160, 200, 255, 150); border-radius: 3px; padding-right: 6px; }"
    "QFrame[role=\"pad\"] { background: rgba(6, 18, 44, 170);"
    " border: 1px solid rgba(160, 200, 255, 120); border-radius: 6px; }"
    "QComboBox { background: #eef4ff; color: #102040; border: 1px solid #5a7ab0;"
    " border-radius: 3px; padding-left: 4px; }"
    "QComboBox:disabled { background: #56627a; color: #b4bccb; }"
    "QComboBox QAbstractItemView { background: white; color: #102040;"
    " selection-background-color: #ffd23a; selection-color: black; }"
    "QListWidget { background: rgba(238, 244, 255, 235); color: #102040;"
    " border: 1px solid #5a7ab0; border-radius: 3px; }"
    "QListWidget::item:selected { background: #ffd23a; color: black; }"
    "QCheckBox { color: white; }"
    "QPushButton[role=\"close\"] { color: white; border-color: #12306a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8cc0ff, stop:0.5 #4c86e8,"
    " stop:1 #2352b0); }"
    "QPushButton[role=\"close\"]:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #b4d6ff, stop:0.5 #6ea0f4, stop:1 #3166c8); }"
    "QLabel[role=\"blocker\"] { background: rgba(0, 0, 0, 110); }"
    "QFrame[role=\"box\"] { background: #14284a; border: 2px solid #ffe680;"
    " border-radius: 8px; }"
    "QLineEdit { background: white; color: black; border: 1px solid #5a7ab0; }";

// The header's size that spans the panel, and the centre of each of its four words, in twips.
struct HeaderLayout {
    // Falls back to the default size only if headerLayout is not run; headerLayout overwrites it.
    double points = ui::kDefaultPoints;
    // Measured from the panel's left edge, so kMargin is already included.
    std::array<int, 4> centres{};
};

// Measures the header once at a large pixel size and scales linearly, which keeps the rounding of
// font metrics small compared with the result.
HeaderLayout headerLayout(const QFont& base) {
    HeaderLayout layout;
    const QString text = QString::fromUtf8(kHeader);
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    // A little short of the panel's width, so that rounding at any scale cannot clip it.
    const double span = 0.97 * (PartsShopScreen::kTwips.width() - 2 * kMargin);
    // At a pixel size of points × 20 a pixel is a twip.
    const double scale = span / metrics.horizontalAdvance(text);
    // The pixel size becomes points through the ×20 relation and is floored to hundredths, so the
    // header cannot grow wider than span. Example: (9100 − 300) × 0.97 = 8536; if the text is
    // 85360 px wide at 1000 px, scale is 0.1 and points = 1000 × 0.1 / 20 = 5.00.
    layout.points = std::floor(1000 * scale / 20 * 100) / 100;
    const char* words[] = {"Autossa", "Myytävänä", "Kuva", "Omat osat tallissa"};
    for (std::size_t i = 0; i < 4; ++i) {
        const QString word = QString::fromUtf8(words[i]);
        // indexOf gives the first occurrence, so each word must first appear at the place where it
        // heads its column.
        const qsizetype at = text.indexOf(word);
        const double left = metrics.horizontalAdvance(text.left(at)) * scale;
        const double width = metrics.horizontalAdvance(word) * scale;
        // Centre = margin + scaled width of the text before the word + half the scaled word.
        // Example: 2000 px before and 600 px of word at scale 0.1 gives 150 + 200 + 30 = 380.
        layout.centres[i] = kMargin + static_cast<int>(std::lround(left + width / 2));
    }
    return layout;
}

// The columns' left edges: centred under the header's words, never overlapping, inside the panel.
std::array<int, 4> columnLefts(const std::array<int, 4>& centres) {
    // The widths sum to 8400 and the three gaps to 360, which leaves 40 twips of slack in the 8800
    // between margins. The columns therefore barely move off their header centres once they are
    // pushed apart.
    std::array<int, 4> lefts{};
    int next = kMargin;
    for (std::size_t i = 0; i < 4; ++i) {
        // Each column is centred under its word but starts no further left than the previous
        // column's right edge plus a gap. Example: a centre of 1000 gives 1000 − 1125 = −125,
        // which is raised to 150; next is then 150 + 2250 + 120 = 2520.
        lefts[i] = std::max(next, centres[i] - kColumnWidths[i] / 2);
        next = lefts[i] + kColumnWidths[i] + kColumnGap;
    }
    // Pushed past the right edge: move back from the right, each column no further than the
    // one after it allows.
    int right = PartsShopScreen::kTwips.width() - kMargin;
    // Counts i down through 3, 2, 1, 0 with an unsigned index; the test happens before the
    // decrement, so the loop stops without wrapping.
    for (std::size_t i = 4; i-- > 0;) {
        lefts[i] = std::min(lefts[i], right - kColumnWidths[i]);
        right = lefts[i] - kColumnGap;
    }
    return lefts;
}

// Row 0 starts at 600 and row 2 at 600 + 2 × 400 = 1400.
int rowTop(int row) {
    return kRowsTop + row * kRowHeight;
}

}  // namespace

PartsShopScreen::PartsShopScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Tekniikka");
    setWindowTitle("Tekniikka");
    setBackgroundColor(QColor(20, 50, 110));
    // The gold button rules come first, so kStyle's rules follow them in the same sheet and take
    // precedence where they set the same property on an equally specific selector.
    setStyleSheet(ui::kGoldButtonStyle + QString::fromUtf8(kStyle));

    // The header must be laid out first because the columns' left edges derive from its word
    // centres.
    const HeaderLayout header = headerLayout(font());
    columns_ = columnLefts(header.centres);
    auto* otsake = place(new QLabel(QString::fromUtf8(kHeader)),
                         QRect(kMargin, kHeaderTop, kTwips.width() - 2 * kMargin, kHeaderHeight),
                         header.points);
    otsake->setObjectName("otsake");
    otsake->setTextFormat(Qt::PlainText);  // the runs of blanks set the words over the columns
    otsake->setProperty("role", "header");

    buildColumns();
    buildButtons();
    buildTestDrive();
    buildPriceBox();
}

void PartsShopScreen::buildColumns() {
    const auto [fittedLeft, saleLeft, pictureLeft, stockLeft] = columns_;
    // Categories are numbered from 1 for categoryOf, while fitted_ and forSale_ are indexed from
    // 0, hence c − 1.
    for (int c = 1; c <= kPartCategoryCount; ++c) {
        const PartCategory category = categoryOf(c);
        const CategoryInfo& info = categoryInfo(category);
        const int top = rowTop(c - 1);
        const auto index = static_cast<std::size_t>(c - 1);

        auto* label =
            place(new ui::ClickLabel,
                  QRect(fittedLeft, top, kColumnWidths[0], kRowHeight - kRowGap), kListPoints);
        label->setObjectName(ui::qs(info.fittedLabel));
        label->setTextFormat(Qt::PlainText);
        label->setProperty("role", "fitted");
        label->setCursor(Qt::PointingHandCursor);
        // Clicking a fitted part asks the rules to take it off; after redraws everything and
        // reports a change only when removePart returns true.
        connect(label, &ui::ClickLabel::clicked, this,
                [this, category] { after(removePart(s_.state, category, s_.dialogs)); });
        fitted_[index] = label;

        auto* combo =
            place(new ui::PricedComboBox,
                  QRect(saleLeft, top, kColumnWidths[1], kRowHeight - kRowGap), kListPoints);
        combo->setObjectName(ui::qs(info.forSaleList));
        combo->setPlaceholderText(ui::qs(info.caption));
        combo->setFocusPolicy(Qt::NoFocus);
        combo->setCursor(Qt::PointingHandCursor);
        // activated is emitted only on a user choice, not on the programmatic setCurrentIndex
        // below, so resetting the combo cannot re-enter this handler.
        connect(combo, &QComboBox::activated, this, [this, combo, category](int i) {
            // Picking only sets the selection, so showPick suffices; no fitted labels or stock are
            // redrawn and the hub is not told of a change.
            pickForSale(s_.state, category, combo->itemText(i).toStdString(), s_.sound);
            combo->setCurrentIndex(-1);  // the list shows its caption again
            showPick();
        });
        forSale_[index] = combo;
    }

    // Sits 60 twips below the last category row in the fitted column and stays hidden until
    // showAll finds a stereo in the state.
    stereot_ = place(
        new ui::ClickLabel,
        QRect(fittedLeft, rowTop(kPartCategoryCount) + 60, kColumnWidths[0], kRowHeight - kRowGap),
        kListPoints);
    stereot_->setObjectName("Stereot");
    stereot_->setProperty("role", "fitted");
    stereot_->setCursor(Qt::PointingHandCursor);
    stereot_->hide();
    connect(stereot_, &ui::ClickLabel::clicked, this,
            [this] { after(removeStereo(s_.state, s_.dialogs)); });

    // The picked item: its picture, its name under it and its price.
    const int width = kColumnWidths[2];
    // Created before the picture and labels so that, as the earlier sibling, it paints beneath
    // them as their backdrop.
    place(new QFrame, QRect(pictureLeft, kRowsTop, width, 3300))->setProperty("role", "pad");
    // The picture is inset 150 twips on each side of the pad.
    kuva_ = place(new ui::PictureBox, QRect(pictureLeft + 150, kRowsTop + 100, width - 300, 2150));
    kuva_->setObjectName("Kuva");
    kuva_->setKeepAspect(true);
    text2_ = place(new QLabel, QRect(pictureLeft + 80, kRowsTop + 2300, width - 160, 900), 10);
    text2_->setObjectName("text2");
    text2_->setTextFormat(Qt::PlainText);
    text2_->setProperty("role", "pick");
    text2_->setAlignment(Qt::AlignCenter);
    text2_->setWordWrap(true);
    place(new QLabel("Hinta"), QRect(pictureLeft, kRowsTop + 3450, 800, 450), 10);
    // The price box spans 800 to width − 550, leaving a 50-twip gap before the "mk" label that
    // starts at width − 500.
    hinta_ = place(new QLabel, QRect(pictureLeft + 800, kRowsTop + 3450, width - 1350, 450), 11);
    hinta_->setObjectName("hinta");
    hinta_->setProperty("role", "price");
    hinta_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(new QLabel("mk"), QRect(pictureLeft + width - 500, kRowsTop + 3450, 500, 450), 10)
        ->setAlignment(Qt::AlignCenter);

    osat_ = place(new QListWidget, QRect(stockLeft, kRowsTop, kColumnWidths[3], 4450), kListPoints);
    osat_->setObjectName("osat");
    osat_->setFocusPolicy(Qt::NoFocus);
    osat_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The clicked row's index is passed to pickStock, which chooses the stock item from the state,
    // not from the item's text.
    connect(osat_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        pickStock(s_.state, osat_->row(item), s_.random, s_.sound);
        showPick();
    });
}

// Keeps every shop button at kButtonPoints and routes it to whichever panel it belongs to, the
// screen or the price box.
QPushButton* PartsShopScreen::button(ui::Panel* panel, const char* objectName,
                                     const QString& caption, QRect twips) {
    return ui::placeButton(*panel, objectName, caption, twips, kButtonPoints);
}

void PartsShopScreen::buildButtons() {
    const int pictureLeft = columns_[2];
    const int stockLeft = columns_[3];
    const int height = 520;

    // Buy and fit sit under the picture column, with the second button 650 twips below the first
    // (a 520-twip button plus a 130-twip gap).
    auto* osta = button(this, "Command10", "Osta",
                        QRect(pictureLeft, kRowsTop + 4100, kColumnWidths[2], height));
    connect(osta, &QPushButton::clicked, this,
            [this] { after(buyPart(s_.state, s_.random, s_.sound, s_.dialogs)); });
    auto* asenna = button(this, "Command28", "Asenna osa",
                          QRect(pictureLeft, kRowsTop + 4750, kColumnWidths[2], height));
    connect(asenna, &QPushButton::clicked, this,
            [this] { after(installFromStock(s_.state, s_.random, s_.sound, s_.dialogs)); });

    automaatti_ = place(
        new ui::CheckBox("Autom. asennus ja irrotus"),
        QRect(pictureLeft, kRowsTop + 5450, stockLeft + kColumnWidths[3] - pictureLeft, 420), 9);
    automaatti_->setObjectName("automaatti");
    // Bold on the font itself: a weight from the style sheet would restyle the box without end.
    QFont bold = automaatti_->font();
    bold.setBold(true);
    automaatti_->setFont(bold);
    automaatti_->setToolTip("Asentaa osat suoraan oston yhteydessä.");
    automaatti_->setFocusPolicy(Qt::NoFocus);
    // The flag is written straight into the state; showAll later sets the box from the same field,
    // so both stay in agreement.
    connect(automaatti_, &QCheckBox::toggled, this,
            [this](bool on) { s_.state.automaticInstall = on; });

    auto* myy = button(this, "Command25", "Myy",
                       QRect(stockLeft, kRowsTop + 4100, kColumnWidths[3], height));
    connect(myy, &QPushButton::clicked, this,
            [this] { after(sellStockPart(s_.state, s_.random, s_.sound, s_.dialogs)); });
    auto* lehteen = button(this, "Command6", "Lehteen myyntiin",
                           QRect(stockLeft, kRowsTop + 4750, kColumnWidths[3], height));
    // The price box opens only when startListing accepts the listing; otherwise nothing is redrawn
    // here.
    connect(lehteen, &QPushButton::clicked, this, [this] {
        if (startListing(s_.state, s_.dialogs)) {
            openPriceBox();
        }
    });

    // Sits 150 twips above the bottom edge and flush with the right margin.
    auto* sulje =
        button(this, "Command9", "Sulje",
               QRect(kTwips.width() - kMargin - 2000, kTwips.height() - 150 - 560, 2000, 560));
    sulje->setProperty("role", "close");
    connect(sulje, &QPushButton::clicked, this, [this] {
        const std::string rumour = closePartsShop(s_.state, s_.random, s_.sound);
        // The screen is closed before the rumour is handed to the navigator's news, and the news
        // is skipped when closePartsShop returns an empty string.
        s_.navigator.close(ScreenId::partsShop);
        if (!rumour.empty()) {
            s_.navigator.news(rumour);
        }
    });
}

void PartsShopScreen::buildTestDrive() {
    // Beside "Sulje": the car with its parts as they are now, driven a thousand times.
    auto* koeajo =
        button(this, "Koeajo", "Koeajo",
               QRect(kTwips.width() - kMargin - 4150, kTwips.height() - 150 - 560, 2000, 560));
    koeajo->setToolTip("Tuhat koeajoa näillä osilla seuraavaa vastustajaa vastaan");
    connect(koeajo, &QPushButton::clicked, this,
            [this] { s_.navigator.show(ScreenId::testDrive); });
}

void PartsShopScreen::buildPriceBox() {
    // While the asking price is asked, the rest of the shop waits under a shade. A click on the
    // shade, or Escape, puts the part back unlisted.
    auto* shade = place(new ui::ClickLabel, QRect(QPoint(0, 0), kTwips));
    shade->setProperty("role", "blocker");
    connect(shade, &ui::ClickLabel::clicked, this, &PartsShopScreen::closePriceBox);
    blocker_ = shade;
    blocker_->hide();

    const QSize size(3800, 2200);
    // Centred horizontally on the panel, with its top at 2600 twips.
    kysymys_ =
        place(new ui::Panel(size), QRect(QPoint((kTwips.width() - size.width()) / 2, 2600), size));
    kysymys_->setObjectName("Kysymys");
    kysymys_->setWindowTitle("Paljonko pyydät osasta?");
    // A frame filling the whole box provides its background and border; it is placed first so that
    // the later controls paint over it.
    kysymys_->place(new QFrame, QRect(QPoint(0, 0), size))->setProperty("role", "box");
    auto* caption = kysymys_->place(new QLabel("Paljonko pyydät osasta?"),
                                    QRect(250, 200, size.width() - 500, 500), 11);
    caption->setProperty("role", "pick");
    hinnalla_ =
        kysymys_->place(new QLineEdit(ui::qs(kDefaultAskingPrice)), QRect(250, 850, 1500, 520), 12);
    hinnalla_->setObjectName("Hinnalla");
    hinnalla_->setMaxLength(kAskingPriceLength);
    // The validator owned by the field limits input to digits in 0…kMaxAskingPrice; an empty field
    // reads as 0 through toInt.
    hinnalla_->setValidator(new QIntValidator(0, kMaxAskingPrice, hinnalla_));
    kysymys_->place(new QLabel("mk"), QRect(1850, 850, 700, 520), 12);
    auto* valmis =
        button(kysymys_, "Command30", "Valmis", QRect(size.width() - 250 - 1500, 1500, 1500, 520));
    connect(valmis, &QPushButton::clicked, this, [this] {
        // The box closes only when listInMagazine returns true. after runs either way to redraw,
        // but tells the hub of a change only on that same true result.
        const bool closes =
            listInMagazine(s_.state, hinnalla_->text().toInt(), s_.random, s_.sound, s_.dialogs);
        if (closes) {
            closePriceBox();
        }
        after(closes);
    });
    // Enter in the field acts exactly as a click on "Valmis".
    connect(hinnalla_, &QLineEdit::returnPressed, valmis, &QPushButton::click);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), kysymys_);
    // With this context the Escape shortcut fires only while focus is inside the box.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &PartsShopScreen::closePriceBox);
    kysymys_->hide();
}

void PartsShopScreen::openPriceBox() {
    blocker_->show();
    // Raised in this order so that the box ends up above the shade, which itself lies above the
    // shop.
    blocker_->raise();
    kysymys_->show();
    kysymys_->raise();
    hinnalla_->setFocus();
    // Selecting the text lets typing replace the shown price at once.
    hinnalla_->selectAll();
}

void PartsShopScreen::closePriceBox() {
    kysymys_->hide();
    blocker_->hide();
}

bool PartsShopScreen::open() {
    // Returns false without touching any widget when the rules refuse to open the shop.
    if (!openPartsShop(s_.state, s_.dialogs)) {
        return false;
    }
    // Hides a price box left open on an earlier visit.
    closePriceBox();
    fillForSaleLists();
    showAll();
    return true;
}

// Unlike open, refresh leaves the for-sale lists as they were and only redraws from the state.
void PartsShopScreen::refresh() {
    showAll();
}

void PartsShopScreen::fillForSaleLists() {
    for (int c = 1; c <= kPartCategoryCount; ++c) {
        const ForSaleList list = forSaleList(s_.state, categoryOf(c));
        QComboBox* combo = forSale_[static_cast<std::size_t>(c - 1)];
        combo->clear();
        for (const std::string& item : list.items) {
            const PartModel* part = findPart(item);
            // The shop price rides along as item data; a name that findPart does not know gets an
            // invalid QVariant.
            combo->addItem(ui::qs(item), part != nullptr ? QVariant(part->shopPrice) : QVariant());
        }
        // Index −1 shows the placeholder caption instead of a selected item.
        combo->setCurrentIndex(-1);
        // A category whose list is disabled still shows its items, but they cannot be chosen.
        combo->setEnabled(list.enabled);
    }
}

void PartsShopScreen::showAll() {
    for (int c = 1; c <= kPartCategoryCount; ++c) {
        const QString code = ui::qs(partSlot(s_.state, categoryOf(c)));
        QLabel* label = fitted_[static_cast<std::size_t>(c - 1)];
        // Setting the text only when it differs avoids needless relayout of unchanged labels.
        if (label->text() != code) {
            label->setText(code);
        }
    }
    const std::string& stereo = s_.state.accessories.stereo;
    stereot_->setText(ui::qs(stereo));
    stereot_->setVisible(!stereo.empty());

    const auto& store = s_.state.partsStore;
    // The stock list is rebuilt only when its length or any text differs, so an unchanged list
    // keeps its items and scroll position.
    bool same = osat_->count() == static_cast<int>(store.size());
    for (int i = 0; same && i < osat_->count(); ++i) {
        same = osat_->item(i)->text() == ui::qs(store[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        osat_->clear();
        for (const std::string& part : store) {
            osat_->addItem(ui::qs(part));
        }
    }
    automaatti_->setChecked(s_.state.automaticInstall);
    showPick();
}

void PartsShopScreen::showPick() {
    const PartsShopSelection& pick = s_.state.partsShop;
    // A negative index clears the current row; clearSelection also removes any highlight that
    // would otherwise remain.
    osat_->setCurrentRow(pick.stockIndex);
    if (pick.stockIndex < 0) {
        osat_->clearSelection();
    }
    text2_->setText(ui::qs(pick.selection));
    hinta_->setText(QString::number(pick.price));
    std::string picture;
    // A part's picture comes from its category, any accessory uses "tarvike", and anything else
    // shows an empty pixmap.
    if (const PartModel* part = findPart(pick.selection)) {
        picture = std::string(categoryInfo(part->category).picture);
    } else if (findAccessory(pick.selection) != nullptr) {
        picture = "tarvike";
    }
    kuva_->setPicture(picture.empty() ? QPixmap()
                                      : s_.pictures.get("kuvat/osat/" + picture + ".png"));
}

// Every user step that may change the career ends here, so the screen and, on change, the hub stay
// in step.
void PartsShopScreen::after(bool changed) {
    showAll();
    if (changed) {
        s_.navigator.changed();
    }
}

}  // namespace vimmari
