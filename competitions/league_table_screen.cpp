/*
 * Builds and fills the hub's league table panel on an 8900 by 7900 twip grid: the quarter-mile
 * division in the left column and the 1000 m series in the right, each with a read-only level box,
 * a races-left box, one place row per rival plus the player, and the next opponent's car on a pad.
 * The constructor places every control once and wires the three buttons. open and showTable copy
 * the career into those controls each time the table is shown. fillTable writes the lines
 * leagueTable orders and marks the player's row, and the two purchase buttons tell the navigator
 * only when something was bought.
 */
#include "competitions/league_table_screen.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "base/sound_effects.h"
#include "ui/display_text.h"

namespace vimmari {

namespace {

// Column layout: the left column spans 300 to 4390 and the right one 4510 to 8600, leaving a 120
// twip gutter; the *Points values are the font sizes handed to place.
constexpr int kLeftColumn = 300;
constexpr int kRightColumn = 4510;
constexpr int kColumnWidth = 4090;
constexpr int kCaptionTop = 330;
constexpr int kCaptionHeight = 500;
constexpr double kCaptionPoints = 11;
constexpr int kBoxTop = 960;
constexpr int kBoxHeight = 440;
// With ten rows of 330 from 1520, the tables end at 4820, the figure the constructor calls
// rowsEnd.
constexpr int kRowTop = 1520;
constexpr int kRowHeight = 330;
constexpr int kRankWidth = 430;
constexpr int kRankGap = 20;
constexpr double kRowPoints = 9.5;

// Style sheets cannot name the Finnish object names, so the controls carry a role of their own.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"caption\"] { color: #ffe000; }"
    "QLabel[role=\"rank\"] { color: #9fc4ff; font-weight: bold; }"
    "QLabel[role=\"rank\"][medal=\"1\"] { color: #ffd700; }"
    "QLabel[role=\"rank\"][medal=\"2\"] { color: #dfe6ee; }"
    "QLabel[role=\"rank\"][medal=\"3\"] { color: #e0995a; }"
    "QLabel[role=\"place\"] { background: rgba(12, 16, 24, 215); padding-left: 5px;"
    " border-radius: 3px; }"
    "QLabel[role=\"place\"][stripe=\"true\"] { background: rgba(46, 56, 74, 215); }"
    "QLabel[role=\"place\"][player=\"true\"] { background: #ffe000; color: #14181f; }"
    "QLineEdit { background: #0c1014; color: #80ff80; border: 1px solid #5a6a80;"
    " border-radius: 3px; font-weight: bold; }"
    "QFrame[role=\"pad\"] { background: rgba(255, 255, 255, 22);"
    " border: 1px solid rgba(255, 255, 255, 70); border-radius: 6px; }"
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #7a4a00;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff07a, stop:0.5 #ffd23a, stop:1 #f39c12); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffac0, stop:0.5 #ffe26a, stop:1 #ffb43c); }"
    "QPushButton:pressed { background: #e08a00; }"
    "QPushButton:disabled { color: #9a9a9a; border-color: #555555; background: #5c5c5c; }"
    "QPushButton[role=\"close\"] { color: white; border-color: #12306a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8cc0ff, stop:0.5 #4c86e8,"
    " stop:1 #2352b0); }"
    "QPushButton[role=\"close\"]:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #b4d6ff, stop:0.5 #6ea0f4, stop:1 #3166c8); }"
    "QPushButton[role=\"close\"]:pressed { background: #1c4494; }";

// A property that a style sheet selects on takes effect only once the widget is polished again.
void restyle(QWidget* widget, const char* property, const QVariant& value) {
    // Returning on an unchanged value spares a re-polish of every row on each refresh.
    if (widget->property(property) == value) {
        return;
    }
    widget->setProperty(property, value);
    // Unpolish then polish makes the style re-read the property selectors such as [player="true"].
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QLabel* caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);  // the runs of blanks line the words up over the boxes
    label->setProperty("role", "caption");
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The left edge and width, in twips, of the last word of a caption as placed at `left`: the races
// box sits under it.
std::pair<int, int> lastWordTwips(const QLabel* label, int left) {
    QFont font = label->font();
    // A point is 20 twips, so giving the font 11 × 20 = 220 pixels makes every advance below come
    // out directly in twips.
    font.setPixelSize(static_cast<int>(std::lround(kCaptionPoints * 20)));  // a pixel is a twip
    const QFontMetricsF metrics(font);
    const QString text = label->text();
    // With no blank, lastIndexOf gives -1, so split is 0: the whole text counts as the last word
    // and `before` is 0.
    const qsizetype split = text.lastIndexOf(' ') + 1;
    const double before = metrics.horizontalAdvance(text.left(split));
    const double word = metrics.horizontalAdvance(text.mid(split));
    return {left + static_cast<int>(before), static_cast<int>(word)};
}

}  // namespace

LeagueTableScreen::LeagueTableScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Taulukko");
    setBackgroundColor(QColor(26, 30, 40));
    setStyleSheet(kStyle);

    // Builds one column's caption, level box and races box, handing the two boxes back through the
    // reference parameters and the caption as the result.
    const auto buildSide = [this](const QString& captionText, int left, const char* levelName,
                                  const char* racesName, QLineEdit*& level, QLineEdit*& races) {
        auto* c = place(caption(captionText),
                        QRect(left, kCaptionTop, kColumnWidth, kCaptionHeight), kCaptionPoints);
        level = box(levelName, QRect(left, kBoxTop, 1700, kBoxHeight));
        const auto [wordLeft, wordWidth] = lastWordTwips(c, left);
        // The races box is at least 800 twips wide, otherwise 300 wider than the caption's last
        // word.
        const int racesWidth = std::max(800, wordWidth + 300);
        // Centres the box under the last word, keeps it inside the column's right edge and at
        // least 100 twips right of the level box, which ends at left + 1700. For example, a 600
        // twip word at left + 3000 gives width 900 and left + 2850, which both limits leave alone.
        const int racesLeft = std::max(
            left + 1800,
            std::min(wordLeft + (wordWidth - racesWidth) / 2, left + kColumnWidth - racesWidth));
        races = box(racesName, QRect(racesLeft, kBoxTop, racesWidth, kBoxHeight));
        return c;
    };
    // The blanks inside the captions push the last word over where the races box goes; buildSide's
    // returned caption only takes its object name here.
    buildSide(QStringLiteral("Divisioona                 Ajoja"), kLeftColumn, "divisioona", "aika",
              divisioona_, aika_)
        ->setObjectName("divisioonaotsake");
    buildSide(QStringLiteral("1000m sarja              ajoja"), kRightColumn, "divisioonat",
              "aikat", divisioonat_, aikat_)
        ->setObjectName("sarjaotsake");
    divisioona_->setToolTip("Mihin divisioonaan taulukko kuuluu");
    aika_->setToolTip("Kuinka monta ajoa on vielä tällä kaudella");

    // The rows are named "Paikka1" to "Paikka10" on the left and "Taikka1" to "Taikka10" on the
    // right.
    paikka_ = buildTable("Paikka", kLeftColumn);
    taikka_ = buildTable("Taikka", kRightColumn);

    const int rowsEnd = kRowTop + (kRivalCount + 1) * kRowHeight;
    // The caption spans both columns, from 300 to 8600, and starts 130 twips under the tables.
    auto* next =
        place(caption("Seuraava vastus"),
              QRect(kLeftColumn, rowsEnd + 130, kRightColumn + kColumnWidth - kLeftColumn, 400),
              kCaptionPoints);
    next->setObjectName("vastusotsake");
    next->setAlignment(Qt::AlignCenter);

    // The bodies stand on pads under their own tables; the cars are drawn nose down, so tall.
    const int bodyTop = rowsEnd + 580;
    // With rowsEnd 4820, bodyTop is 5400, so each pad is 1200 wide and 2100 tall, reaching down to
    // 7500.
    const QRect quarterMilePad(kLeftColumn + 150, bodyTop, 1200, 7500 - bodyTop);
    const QRect longRacePad(kRightColumn + 150, bodyTop, 1200, 7500 - bodyTop);
    for (const QRect& pad : {quarterMilePad, longRacePad}) {
        place(new QFrame, pad)->setProperty("role", "pad");
    }
    // The picture sits 60 twips inside its pad on every side.
    vastus_ = place(new ui::PictureBox, quarterMilePad.adjusted(60, 60, -60, -60));
    vastus_->setObjectName("vastus");
    vastus_->setKeepAspect(true);
    vastus2_ = place(new ui::PictureBox, longRacePad.adjusted(60, 60, -60, -60));
    vastus2_->setObjectName("Vastus2");
    vastus2_->setKeepAspect(true);

    // The buttons span 2050 to 4250, beside the left pad and still inside the left column.
    const int buttonsLeft = kLeftColumn + 1750;
    const int buttonsWidth = 2200;
    auto* tiedot =
        button("Command16", "Tiedot 50", QRect(buttonsLeft, bodyTop + 250, buttonsWidth, 560));
    connect(tiedot, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        // The click plays before the purchase dialogs, and the navigator hears of a change only
        // when the info was bought.
        if (buyRivalInfo(s_.state, s_.dialogs, ui::decimalSeparator())) {
            s_.navigator.changed();
        }
    });
    sabo_ = button("Sabo", "Sabotoi 300", QRect(buttonsLeft, bodyTop + 1000, buttonsWidth, 560));
    connect(sabo_, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        if (buySabotage(s_.state, s_.dialogs)) {
            s_.navigator.changed();
        }
        // After the sabotage dialog, the button's enabled state and tag are refreshed from the
        // career, as showTable does.
        sabo_->setEnabled(s_.state.sabotageButtonEnabled);
        sabo_->setProperty("tag", s_.state.sabotagePending ? "1" : "0");
    });
    // The close button's right edge meets the right column's at 8600, and its bottom meets the
    // pads' at 7500.
    auto* sulje = button("Command13", "Sulje",
                         QRect(kRightColumn + kColumnWidth - 2000, 7500 - 560, 2000, 560));
    sulje->setProperty("role", "close");
    connect(sulje, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        s_.navigator.close(ScreenId::leagueTable);
    });
}

QLineEdit* LeagueTableScreen::box(const char* objectName, QRect twips) {
    // The boxes only display figures: read-only and never focused, so no cursor shows in them.
    auto* edit = place(new QLineEdit, twips, 11);
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

LeagueTableScreen::Places LeagueTableScreen::buildTable(const char* prefix, int left) {
    Places places{};
    for (int i = 0; i < kRivalCount + 1; ++i) {
        const int top = kRowTop + i * kRowHeight;
        // Each rank label stays fixed; only the place labels' text changes from one showing to the
        // next.
        auto* rank = place(new QLabel(QString::number(i + 1) + "."),
                           QRect(left, top, kRankWidth, kRowHeight - 30), kRowPoints);
        rank->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rank->setProperty("role", "rank");
        // Rows 1 to 3 carry medal 1, 2 and 3 for the style sheet's gold, silver and bronze; every
        // other row carries 0.
        rank->setProperty("medal", i < 3 ? i + 1 : 0);

        auto* label = place(new QLabel,
                            QRect(left + kRankWidth + kRankGap, top,
                                  kColumnWidth - kRankWidth - kRankGap, kRowHeight - 30),
                            kRowPoints);
        label->setObjectName(QString::fromLatin1(prefix) + QString::number(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setProperty("role", "place");
        // Every second row (2, 4, …, 10) takes the lighter striped background.
        label->setProperty("stripe", i % 2 == 1);
        // Starting at false lets restyle skip the re-polish for every row that is not the
        // player's.
        label->setProperty("player", false);
        places[static_cast<std::size_t>(i)] = label;
    }
    return places;
}

QPushButton* LeagueTableScreen::button(const char* objectName, const QString& caption,
                                       QRect twips) {
    auto* b = place(new QPushButton(caption), twips, 11);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void LeagueTableScreen::fillTable(Places& places, int playerPoints,
                                  const std::array<int, kRivalCount>& rivalPoints,
                                  const std::array<std::string, kRivalCount>& rivalNames) {
    const auto table = leagueTable(s_.state.teamName, playerPoints, rivalPoints, rivalNames);
    // Rebuilds the player's line in the same "points - name" form leagueTable writes, so the row
    // is found by exact text.
    const std::string own = std::to_string(playerPoints) + " - " + s_.state.teamName;
    bool ownShown = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        places[i]->setText(ui::qs(table[i]));
        // A rival of the same name and points would look alike; the first one is the player's.
        const bool player = !ownShown && table[i] == own;
        ownShown = ownShown || player;
        restyle(places[i], "player", player);
        // Bold goes on the font itself: the panel carries a font over when it rescales, so a
        // weight the style sheet gave would stay on the line after the player has left it.
        QFont font = places[i]->font();
        // The font is set only when its weight has to change, so rows that keep their weight are
        // left as they are.
        if (font.bold() != player) {
            font.setBold(player);
            places[i]->setFont(font);
        }
    }
}

void LeagueTableScreen::showBody(ui::PictureBox* body, const NextRival& rival) {
    // Without a car the picture is cleared with an empty pixmap rather than left showing the
    // previous opponent.
    body->setPicture(rival.car != nullptr ? s_.pictures.get(ui::carPictureFile(*rival.car))
                                          : QPixmap());
}

bool LeagueTableScreen::open() {
    // Always reports success: the table has nothing to refuse and is refilled from the career on
    // every opening.
    showTable();
    return true;
}

void LeagueTableScreen::showTable() {
    const GameState& st = s_.state;
    divisioona_->setText(ui::qs(st.league.division));
    aika_->setText(ui::figureText(st.league.divisionRacesLeft));
    divisioonat_->setText(ui::qs(st.series.seriesDivision));
    aikat_->setText(ui::figureText(st.series.seriesRacesLeft));
    fillTable(paikka_, st.league.divisionPoints, st.league.divisionRivalPoints,
              st.league.divisionRivalNames);
    fillTable(taikka_, st.series.seriesPoints, st.series.seriesRivalPoints,
              st.series.seriesRivalNames);
    showBody(vastus_, st.league.nextDivisionRival);
    showBody(vastus2_, st.series.nextSeriesRival);
    // The sabotage button follows the career's flags each time the table is shown.
    sabo_->setEnabled(st.sabotageButtonEnabled);
    sabo_->setProperty("tag", st.sabotagePending ? "1" : "0");
}

}  // namespace vimmari
