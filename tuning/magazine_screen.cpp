/*
 * Builds the magazine window from fixed twip rectangles and keeps it in step with the career
 * state. The constructor places the cover and the article, then two hidden framed panels for the
 * classified ads and the player's own ads, then the buttons at the foot. Each button and a click
 * on the ads list call a rule from magazine.h on the shared state and then redraw through showAll.
 * showAll reads state.magazine and state.magazineAds and rewrites only what differs, so a list's
 * pick and a loaded cover survive repeated redraws. An order goes through after, which also tells
 * the navigator when the career changed.
 */
#include "tuning/magazine_screen.h"

#include <QFrame>

#include "tuning/magazine.h"
#include "ui/buttons.h"

namespace vimmari {

namespace {

// Serves as the window's outer margin and as each panel's inner margin, so a panel's list is its
// width less 2 × 150 twips.
constexpr int kMargin = 150;
constexpr int kTop = 150;
// The cover and the article side by side, the two panels under them, the buttons at the foot.
constexpr QRect kCover(kMargin, kTop, 2600, 3600);
constexpr QRect kArticle(2900, kTop, 6050, 3600);
constexpr QRect kAdsBox(kMargin, 3900, 5500, 3200);
constexpr QRect kOwnAdsBox(5800, 3900, 3150, 3200);
// The row of buttons starts 150 twips under the panels, which end at 3900 + 3200 = 7100.
constexpr int kButtonsTop = 7250;
constexpr int kButtonHeight = 500;
constexpr int kCaptionHeight = 420;
// Lists start 100 twips under the 420-twip caption.
constexpr int kListTop = 520;
constexpr int kListHeight = 1400;
constexpr int kRowHeight = 400;
constexpr double kTextPoints = 9;
constexpr double kButtonPoints = 9.5;

// Style sheets cannot name the Finnish object names, so the controls carry a role of their own.
constexpr const char* kStyle =
    "QPlainTextEdit { background: rgba(255, 252, 242, 240); color: #141414;"
    " border: 2px solid #3a3428; border-radius: 4px; padding: 6px; font-family: serif; }"
    "QFrame[role=\"box\"] { background: rgba(255, 250, 232, 238); border: 2px solid #b0281c;"
    " border-radius: 6px; }"
    "QLabel { color: #1c1c1c; }"
    "QLabel[role=\"caption\"] { color: white; font-weight: bold; background: #b0281c;"
    " border-top-left-radius: 6px; border-top-right-radius: 6px; padding-left: 8px; }"
    "QLabel[role=\"value\"] { color: #102040; font-weight: bold; background: white;"
    " border: 1px solid #8a8070; border-radius: 3px; padding-left: 4px; padding-right: 4px; }"
    "QListWidget { background: white; color: #102040; border: 1px solid #8a8070;"
    " border-radius: 3px; }"
    "QListWidget::item:selected { background: #ffd23a; color: black; }"
    "QPushButton[role=\"close\"] { color: white; border-color: #5a0e08;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ff8a70, stop:0.5 #e0402a,"
    " stop:1 #a8200e); }"
    "QPushButton[role=\"close\"]:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #ffb0a0, stop:0.5 #f05a44, stop:1 #c02c18); }";

// Gives a list the rows of `items` unless it already shows them, so that its pick stays put.
template <class Range, class Text>
void showRows(QListWidget* list, const Range& items, Text text) {
    // Counts are compared first; the loop then stops at the first row whose text differs from
    // `text(item)`.
    bool same = list->count() == static_cast<int>(std::size(items));
    int row = 0;
    for (const auto& item : items) {
        if (!same) {
            break;
        }
        // Indexing stays in range because the loop only runs while the counts match.
        same = list->item(row++)->text() == text(item);
    }
    if (same) {
        return;
    }
    // Any difference in count or text rebuilds the whole list, which drops its pick; an identical
    // list keeps it.
    list->clear();
    for (const auto& item : items) {
        list->addItem(text(item));
    }
}

// Skips an unchanged text so that a redraw with the same values leaves the label as it is.
void setText(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
    }
}

}  // namespace

MagazineScreen::MagazineScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Lehti");
    setWindowTitle("Lehti");
    // The page's own sheet comes after the gold button style, so its rules come later in the
    // combined sheet.
    setStyleSheet(ui::kGoldButtonStyle + QString::fromUtf8(kStyle));

    kuva_ = place(new ui::PictureBox, kCover);
    kuva_->setObjectName("kuva");
    kuva_->setKeepAspect(true);

    // The third argument is the point size of the text, as with kTextPoints below.
    text1_ = place(new QPlainTextEdit, kArticle, 11);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setFocusPolicy(Qt::NoFocus);

    // The panels and buttons are placed after the cover and the article, and each panel starts
    // hidden.
    buildAds();
    buildOwnAds();
    buildButtons();
}

// The frame fills the whole panel and is placed before the caption, so the caption's 420-twip
// strip is drawn over its top. The panel stays hidden until showAll reads its flag from the state.
ui::Panel* MagazineScreen::box(const char* objectName, const QString& caption, QRect twips) {
    auto* panel = place(new ui::Panel(twips.size()), twips);
    panel->setObjectName(objectName);
    panel->place(new QFrame, QRect(QPoint(0, 0), twips.size()))->setProperty("role", "box");
    auto* title = panel->place(new QLabel(caption), QRect(0, 0, twips.width(), kCaptionHeight), 10);
    title->setProperty("role", "caption");
    panel->hide();
    return panel;
}

QPushButton* MagazineScreen::button(ui::Panel* panel, const char* objectName,
                                    const QString& caption, QRect twips) {
    return ui::placeButton(*panel, objectName, caption, twips, kButtonPoints);
}

void MagazineScreen::buildAds() {
    myyntipalsta_ = box("Myyntipalsta", QString::fromUtf8("Myytävänä:"), kAdsBox);
    ui::Panel* p = myyntipalsta_;
    // 5500 − 2 × 150 = 5200 twips of list width.
    const int width = kAdsBox.width() - 2 * kMargin;
    myynti_ = p->place(new QListWidget, QRect(kMargin, kListTop, width, kListHeight), kTextPoints);
    myynti_->setObjectName("Myynti");
    myynti_->setFocusPolicy(Qt::NoFocus);
    // The clicked row is an index into issue.ads, because showAll lists the ads in that order.
    connect(myynti_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        pickAd(s_.state, myynti_->row(item));
        showAll();
    });

    const auto value = [p](const char* name, QRect twips, Qt::Alignment align) {
        auto* label = p->place(new QLabel, twips, kTextPoints);
        label->setObjectName(name);
        label->setProperty("role", "value");
        // Plain text keeps a part's code from being read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(align | Qt::AlignVCenter);
        return label;
    };
    const auto text = [p](const char* caption, QRect twips) {
        p->place(new QLabel(QString::fromUtf8(caption)), twips, kTextPoints);
    };
    const Qt::Alignment right = Qt::AlignRight;
    // Rows under the list: row1 = 520 + 1400 + 120 = 2040, row2 = 2040 + 400 + 120 = 2560, so row2
    // ends at 2960, inside the 3200-twip panel.
    const int row1 = kListTop + kListHeight + 120;
    const int row2 = row1 + kRowHeight + 120;
    text("Osa:", QRect(kMargin, row1, 600, kRowHeight));
    osa_ = value("Osa", QRect(750, row1, 2800, kRowHeight), Qt::AlignLeft);
    text("Hinta:", QRect(3700, row1, 650, kRowHeight));
    hinta_ = value("hinta", QRect(4350, row1, 650, kRowHeight), right);
    text("mk", QRect(5050, row1, 350, kRowHeight));
    text("Postimaksu:", QRect(kMargin, row2, 1150, kRowHeight));
    postimaksu_ = value("Postimaksu", QRect(1300, row2, 450, kRowHeight), right);
    text("mk", QRect(1790, row2, 300, kRowHeight));
    text("Yhteensä:", QRect(2150, row2, 950, kRowHeight));
    yhteensa_ = value("Yhteensä", QRect(3100, row2, 650, kRowHeight), right);
    text("mk", QRect(3790, row2, 300, kRowHeight));
    // The button is 480 twips tall and starts 40 twips above the 400-twip row, so it is centred on
    // it; it runs from 4130 to the panel's inner right edge, 5500 − 150 − 4130 = 1220 twips.
    auto* tilaa = button(p, "Command3", "Tilaa osa",
                         QRect(4130, row2 - 40, kAdsBox.width() - kMargin - 4130, 480));
    connect(tilaa, &QPushButton::clicked, this,
            [this] { after(orderPart(s_.state, s_.sound, s_.dialogs)); });
}

void MagazineScreen::buildOwnAds() {
    ostopalsta_ = box("Ostopalsta", QString::fromUtf8("Myynnissä olevat osasi"), kOwnAdsBox);
    ui::Panel* p = ostopalsta_;
    const int width = kOwnAdsBox.width() - 2 * kMargin;
    osat_ = p->place(new QListWidget, QRect(kMargin, kListTop, width, kListHeight), kTextPoints);
    osat_->setObjectName("Osat");
    osat_->setFocusPolicy(Qt::NoFocus);
    // The player's own ads are shown but never picked, so rows take no selection.
    osat_->setSelectionMode(QAbstractItemView::NoSelection);

    // The total goes under its caption: side by side they would not both show whole.
    const int row1 = kListTop + kListHeight + 120;
    const int row2 = row1 + kRowHeight + 120;
    p->place(new QLabel("Osien hinta yhteensä :"), QRect(kMargin, row1, width, kRowHeight),
             kTextPoints);
    // The total is 1000 twips wide, and its "mk" starts 40 twips to its right.
    yhteishinta_ = p->place(new QLabel, QRect(kMargin, row2, 1000, kRowHeight), kTextPoints);
    yhteishinta_->setObjectName("Yhteishinta");
    yhteishinta_->setProperty("role", "value");
    yhteishinta_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p->place(new QLabel("mk"), QRect(kMargin + 1040, row2, 300, kRowHeight), kTextPoints);
    // Set against the panel's inner right edge: 3150 − 150 − 1300 = 1700.
    auto* sulje = button(p, "Command4", "Sulje",
                         QRect(kOwnAdsBox.width() - kMargin - 1300, row2 - 40, 1300, 480));
    connect(sulje, &QPushButton::clicked, this, [this] {
        hideOwnAds(s_.state, s_.sound);
        showAll();
    });
}

void MagazineScreen::buildButtons() {
    // Foot buttons: "Myyntipalsta" at 150–2450, "Omat osat" at 2600–4900, "Poistu" at 9100 − 150 −
    // 2000 = 6950 to 8950.
    auto* myyntipalsta =
        button(this, "Command2", "Myyntipalsta", QRect(kMargin, kButtonsTop, 2300, kButtonHeight));
    connect(myyntipalsta, &QPushButton::clicked, this, [this] {
        toggleAds(s_.state, s_.sound);
        showAll();
    });
    auto* omat = button(this, "Command5", "Omat osat",
                        QRect(kMargin + 2450, kButtonsTop, 2300, kButtonHeight));
    connect(omat, &QPushButton::clicked, this, [this] {
        showOwnAds(s_.state, s_.sound);
        showAll();
    });
    auto* poistu = button(this, "Command1", "Poistu",
                          QRect(kTwips.width() - kMargin - 2000, kButtonsTop, 2000, kButtonHeight));
    poistu->setProperty("role", "close");
    connect(poistu, &QPushButton::clicked, this, [this] {
        closeMagazine(s_.state, s_.sound);
        // The redraw comes before the close, so the window already shows both panels put away when
        // it is closed.
        showAll();
        s_.navigator.close(ScreenId::magazine);
    });
}

// Always opens: the window needs no check of its own.
bool MagazineScreen::open() {
    showAll();
    return true;
}

void MagazineScreen::refresh() {
    showAll();
}

// The item goes into the state first, so later redraws keep showing it.
void MagazineScreen::showNews(const std::string& article) {
    printNews(s_.state, article);
    showAll();
}

void MagazineScreen::showAll() {
    const MagazineIssue& issue = s_.state.magazine;
    const QString news = ui::qs(issue.news);
    if (text1_->toPlainText() != news) {
        text1_->setPlainText(news);
    }
    // The picture is loaded only when the cover number changes. Cover 0 clears it; cover 3 loads
    // "kuvat/lehti/kuva3.jpg".
    if (shownCover_ != issue.cover) {
        shownCover_ = issue.cover;
        kuva_->setPicture(issue.cover == 0 ? QPixmap()
                                           : s_.pictures.get("kuvat/lehti/kuva" +
                                                             std::to_string(issue.cover) + ".jpg"));
    }

    // Each entry of issue.ads is an ad's draw number, shown as that ad's text.
    showRows(myynti_, issue.ads, [](int ad) { return ui::qs(classifiedAd(ad).text); });
    setText(osa_, ui::qs(issue.part));
    setText(hinta_, QString::number(issue.price));
    setText(postimaksu_, QString::number(issue.postage));
    setText(yhteensa_, QString::number(issue.total));
    // Visibility follows the state's flags, which the rules set.
    myyntipalsta_->setVisible(issue.adsShown);

    const MagazineAds& own = s_.state.magazineAds;
    showRows(osat_, own.parts, [](const std::string& part) { return ui::qs(part); });
    setText(yhteishinta_, QString::number(own.total));
    // The own ads' panel takes its flag from the issue, next to adsShown.
    ostopalsta_->setVisible(issue.ownAdsShown);
}

// Every step redraws; the navigator is only told when the step reports a change.
void MagazineScreen::after(bool changed) {
    showAll();
    if (changed) {
        s_.navigator.changed();
    }
}

}  // namespace vimmari
