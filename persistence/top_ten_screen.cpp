/*
 * Builds the hall-of-fame window and fills it from the game state's table. The constructor lays
 * out a title bar, a heading, ten rows of place, name and score labels, the current-career line
 * and two buttons, all in twips; open and refresh redraw through showTable. The table is written
 * once on each close: by the Sulje handler through closeTopTen, or by closed() when the window is
 * closed any other way, and the closing_ flag keeps the two apart.
 */
#include "persistence/top_ten_screen.h"

#include <QFrame>
#include <QStyle>

#include "persistence/top_ten.h"
#include "ui/display_text.h"
#include "ui/picture_widgets.h"

namespace vimmari {

namespace {

constexpr int kWidth = TopTenScreen::kTwips.width();
// Row i starts at 1250 + 430·i and is 390 high, so row 10 spans 5120 to 5510.
constexpr int kRowTop = 1250;
constexpr int kRowHeight = 430;
constexpr int kRowGap = 40;
constexpr int kPlaceLeft = 250;
constexpr int kPlaceWidth = 550;
constexpr int kNameLeft = 850;
constexpr int kNameWidth = 3450;
constexpr int kScoreLeft = 4350;
constexpr int kScoreWidth = 1300;
constexpr double kRowPoints = 10;

// Style sheets cannot name the Finnish object names, so the controls carry a role of their own.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"title\"] { color: #ffe000; font-weight: bold; }"
    "QLabel[role=\"heading\"] { color: #9fc4ff; font-weight: bold; }"
    "QLabel[role=\"place\"] { color: #9fc4ff; font-weight: bold; }"
    "QLabel[role=\"place\"][medal=\"1\"] { color: #ffd700; }"
    "QLabel[role=\"place\"][medal=\"2\"] { color: #dfe6ee; }"
    "QLabel[role=\"place\"][medal=\"3\"] { color: #e0995a; }"
    "QLabel[role=\"row\"] { background: rgba(12, 16, 24, 215); padding-left: 5px;"
    " padding-right: 5px; border-radius: 3px; }"
    "QLabel[role=\"row\"][stripe=\"true\"] { background: rgba(46, 56, 74, 215); }"
    "QLabel[role=\"row\"][player=\"true\"] { background: #ffe000; color: #14181f;"
    " font-weight: bold; }"
    "QLabel[role=\"now\"] { color: #80ff80; font-weight: bold; }"
    "QLabel[role=\"legend\"] { color: #c8d0dc; font-style: italic; }"
    "QFrame[role=\"titlebar\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #1e3c8c, stop:1 #0c1c48); border-bottom: 2px solid #ffd23a; }"
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #7a4a00;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff07a, stop:0.5 #ffd23a, stop:1 #f39c12); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffac0, stop:0.5 #ffe26a, stop:1 #ffb43c); }"
    "QPushButton:pressed { background: #e08a00; }"
    "QPushButton[role=\"close\"] { color: white; border-color: #12306a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8cc0ff, stop:0.5 #4c86e8,"
    " stop:1 #2352b0); }"
    "QPushButton[role=\"close\"]:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #b4d6ff, stop:0.5 #6ea0f4, stop:1 #3166c8); }"
    "QPushButton[role=\"close\"]:pressed { background: #1c4494; }";

QLabel* label(const QString& text, const char* role) {
    auto* l = new QLabel(text);
    // Plain text keeps names read from the file from being taken as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setProperty("role", role);
    return l;
}

// A property that a style sheet selects on takes effect only once the widget is polished again.
void restyle(QWidget* widget, const char* property, const QVariant& value) {
    // Skipping an unchanged value avoids repolishing every row on each redraw.
    if (widget->property(property) == value) {
        return;
    }
    widget->setProperty(property, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

}  // namespace

TopTenScreen::TopTenScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("topten");
    setWindowTitle("Kunniataulukko Top 10 Kuljettajat");
    setBackgroundColor(QColor(18, 24, 40));
    setStyleSheet(kStyle);

    auto* bar = place(new QFrame, QRect(0, 0, kWidth, 750));
    bar->setProperty("role", "titlebar");
    auto* cup = place(new ui::PictureBox, QRect(150, 80, 500, 600));
    cup->setKeepAspect(true);
    cup->setPicture(s_.pictures.get("kuvat/pokaalit/MMPokaali.png"));
    auto* title = place(label(windowTitle(), "title"), QRect(700, 130, kWidth - 850, 500), 13);
    title->setAlignment(Qt::AlignCenter);

    // The runs of blanks line the words up over the columns.
    place(label("  Sija         Kuljettajan nimi            Pisteet", "heading"),
          QRect(kPlaceLeft - 100, 830, kWidth - kPlaceLeft, 380), kRowPoints);

    for (int i = 0; i < kTopTenRowCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int top = kRowTop + i * kRowHeight;
        const int height = kRowHeight - kRowGap;
        auto* rank = place(label(QString::number(i + 1) + ".", "place"),
                           QRect(kPlaceLeft, top, kPlaceWidth, height), kRowPoints);
        rank->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only places 1 to 3 carry the medal property that the style sheet colours.
        if (i < 3) {
            rank->setProperty("medal", i + 1);
        }
        auto* name = place(label({}, "row"), QRect(kNameLeft, top, kNameWidth, height), kRowPoints);
        name->setObjectName(QString("n%1").arg(i + 1));
        // Rows with an odd index (places 2, 4, …) get the darker stripe.
        name->setProperty("stripe", i % 2 == 1);
        names_[at] = name;
        auto* score =
            place(label({}, "row"), QRect(kScoreLeft, top, kScoreWidth, height), kRowPoints);
        score->setObjectName(QString("p%1").arg(i + 1));
        score->setProperty("stripe", i % 2 == 1);
        score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scores_[at] = score;
    }

    // 1250 + 10·430 + 150 = 5700, just below the last row; the legend sits 450 lower.
    const int nowTop = kRowTop + kTopTenRowCount * kRowHeight + 150;
    place(label("Tilanteessa:", "heading"), QRect(kPlaceLeft, nowTop, 1500, 420), 11);
    nimesi_ = place(label({}, "now"), QRect(1800, nowTop, 2500, 420), 11);
    nimesi_->setObjectName("Nimesi");
    pisteesi_ = place(label({}, "now"), QRect(kScoreLeft, nowTop, kScoreWidth, 420), 11);
    pisteesi_->setObjectName("Pisteesi");
    pisteesi_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(label("* = Huijannut pelissä", "legend"), QRect(kPlaceLeft, nowTop + 450, 4000, 380),
          9.5);

    // The candidate of the last scoring, kept out of sight.
    text1_ = place(new QLineEdit, QRect(0, 0, 600, 300));
    text1_->setObjectName("Text1");
    text1_->hide();
    // p0 holds the candidate's score as text, and its "tag" property holds the candidate's place.
    p0_ = place(new QLineEdit, QRect(0, 0, 600, 300));
    p0_->setObjectName("p0");
    p0_->hide();

    const int buttonTop = kTwips.height() - 700;
    auto* tyhjenna = place(new QPushButton("Tyhjennä"), QRect(400, buttonTop, 2300, 520), 11);
    tyhjenna->setObjectName("Command2");
    auto* sulje = place(new QPushButton("Sulje"), QRect(3200, buttonTop, 2300, 520), 11);
    sulje->setObjectName("Command1");
    sulje->setProperty("role", "close");
    connect(tyhjenna, &QPushButton::clicked, this, [this] {
        // The labels are redrawn only when the player agreed and the rows were emptied.
        if (clearTopTen(s_.state, s_.sound, s_.dialogs)) {
            showTable();
        }
    });
    connect(sulje, &QPushButton::clicked, this, [this] {
        // While the flag is set, closed() skips its own write, so closing through Sulje writes the
        // file once, in closeTopTen.
        closing_ = true;
        closeTopTen(s_.state, s_.folder, s_.sound, s_.dialogs);
        s_.navigator.close(ScreenId::topTen);
        closing_ = false;
    });
}

bool TopTenScreen::open() {
    showTable();
    return true;
}

void TopTenScreen::refresh() {
    showTable();
}

void TopTenScreen::closed() {
    if (!closing_) {
        // A close that does not come through Sulje still writes the table, with no button sound.
        writeTopTenFile(s_.state.topTen, s_.folder, s_.dialogs);
    }
}

void TopTenScreen::showTable() {
    const TopTen& table = s_.state.topTen;
    // The row a career just took stands out while its line is shown.
    const int own = table.nimesi.empty() ? 0 : table.candidateRank;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        names_[i]->setText(ui::qs(table.rows[i].name));
        scores_[i]->setText(ui::qs(table.rows[i].score));
        const bool player = static_cast<int>(i) + 1 == own;
        // The player property is a style-sheet selector, so it goes through restyle to take
        // effect.
        restyle(names_[i], "player", player);
        restyle(scores_[i], "player", player);
    }
    nimesi_->setText(ui::qs(table.nimesi));
    pisteesi_->setText(ui::qs(table.pisteesi));
    text1_->setText(ui::qs(table.candidateName));
    p0_->setText(ui::qs(table.candidateScore));
    p0_->setProperty("tag", table.candidateRank);
}

}  // namespace vimmari
