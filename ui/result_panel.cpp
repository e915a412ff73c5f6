/*
 * Builds and runs the result panel: the constructor places the title, the caption, six figure
 * rows, the problem list, the close button and a border in the panel's twips. Each figure's
 * read-only box is not placed with the rest; `layOutBoxes` sets it over the blank characters of
 * its fixed-width label, and runs again on resize, on show and after each outcome. Key handling
 * uses an event filter on the road and the button: `held_` follows the keys down, `showEvent`
 * copies it into `waiting_`, and a close key counts only once `waiting_` is empty and `kDeafMs`
 * has passed.
 */
#include "ui/result_panel.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/fit_label.h"
#include "ui/pictures.h"

namespace ui {

namespace {

// The figures are printed in a fixed-width face, so each value box covers exactly the blank run
// its label leaves for it.
constexpr double kFigurePoints = 10;
constexpr int kRowsLeft = 500;
constexpr int kRowsTop = 1560;
constexpr int kRowStep = 370;
constexpr int kRowHeight = 320;
constexpr int kPrizeRow = 1;
constexpr int kPrizeBoxLength = 9;

// The monospace style hint keeps a fixed-width face if the named family is missing, so every
// character has the advance of a space and box positions can be counted in characters.
QFont figureFont(bool bold) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setBold(bold);
    return f;
}

// The blank run after a label's colon: its first character and its length.
std::pair<int, int> blankRun(const QString& text) {
    // With no colon `indexOf` gives -1, so the search starts at the first character.
    const int colon = static_cast<int>(text.indexOf(QLatin1Char(':')));
    int start = colon + 1;
    // Any text right after the colon is skipped. For "Ab:   x" the colon is at 2, the run starts
    // at 3 and has length 3, giving {3, 3}; a label that ends at its colon gives a run of length 0
    // at its end.
    while (start < text.size() && text[start] != QLatin1Char(' ')) {
        ++start;
    }
    int end = start;
    while (end < text.size() && text[end] == QLatin1Char(' ')) {
        ++end;
    }
    return {start, end - start};
}

}  // namespace

ResultPanel::ResultPanel(Pictures& pictures, const QString& timeLabel, QWidget* parent)
    : Panel(kTwips, parent) {
    setObjectName("Tulos");
    setBackgroundColor(QColor(40, 42, 48));
    setStyleSheet(
        "QFrame#reuna { background: transparent; border: 2px solid #ffd800; }"
        "QFrame#otsikkotausta { background: rgba(8, 10, 14, 225); }"
        "QFrame#kortti { background: rgba(8, 10, 14, 205); border: 1px solid #6a6f7a;"
        " border-radius: 6px; }"
        "QLabel { color: #e8eaf0; background: transparent; }"
        "QLabel#Label1 { color: #ffd800; }"
        "QLineEdit { background: #05070a; color: #ffd800; border: 1px solid #4a4f5a;"
        " border-radius: 3px; padding: 0px; }"
        "QListWidget { background: rgba(0, 0, 0, 120); color: #ff8a7a; border: 1px solid #4a4f5a;"
        " }"
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe45c,"
        " stop:1 #e0a800); color: #201800; font-weight: bold; border: 2px solid #7a5a00;"
        " border-radius: 6px; } QPushButton:hover { background: #fff08a; }"
        "QPushButton:focus { border: 2px solid #ffffff; } QPushButton:pressed { background: "
        "#c89400; }");
    // The panel shows the class races' picture behind its figures.
    setBackground(pictures, "kuvat/ruutulippu.jpg");

    // The title band is placed before the title so it stays beneath it.
    place(new QFrame, QRect(0, 0, 6000, 700))->setObjectName("otsikkotausta");
    auto* title = place(new QLabel("Kilpailun lopputulos"), QRect(300, 120, 5400, 460), 15);
    title->setObjectName("Label1");
    title->setAlignment(Qt::AlignCenter);
    // A long team name makes a long caption; it is set smaller until it shows whole.
    voittaja_ = place(new FitLabel, QRect(300, 800, 5400, 560), 16);
    voittaja_->setObjectName("Voittaja");
    voittaja_->setAlignment(Qt::AlignCenter);
    for (QLabel* bold : {title, static_cast<QLabel*>(voittaja_)}) {
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
    }

    // The card is placed before the figure rows and so lies beneath them.
    place(new QFrame, QRect(300, 1450, 5400, 3400))->setObjectName("kortti");
    loppuaika_ = figure("Loppuaika", timeLabel, 0);
    // `kPrizeRow` must match this row, because `figures_` is filled in row order and is indexed by
    // it.
    palkinto_ = figure("palkinto", "Palkintosumma :", kPrizeRow);
    reaktio_ = figure("Reaktio", "Reaktio aika  :         sek", 2);
    huippunopeus_ = figure("Huippunopeus", "Huippunopeus :          km/h", 3);
    ennatysaika_ = figure("Ennätysaika", "Ennätys aika :           sek", 4);
    ennatysnopeus_ = figure("Ennätysnopeus", "Ennätysnopeus:        km/h", 5);
    // The prize has no blank run of its own: its box follows the label, the currency after it.
    Figure& prize = figures_[kPrizeRow];
    // The prize label ends at its colon, so `blankRun` found no run. The box starts one character
    // after the label and is nine characters long.
    prize.runStart = static_cast<int>(prize.label->text().size()) + 1;
    prize.runLength = kPrizeBoxLength;
    // `mk_` is made a child directly, not placed; only `layOutBoxes` gives it its geometry.
    mk_ = new QLabel("mk", this);
    mk_->setObjectName("mk");

    auto* ongelmat = place(new QLabel("Ongelmat:"), QRect(kRowsLeft, 3820, 3000, 300), 10);
    ongelmat->setFont(figureFont(false));
    rikki_ = place(new QListWidget, QRect(kRowsLeft, 4130, 4000, 650), 9);
    rikki_->setObjectName("Rikki");
    // The list takes no focus and no selection, so keys stay on the road or the button and the
    // list only shows.
    rikki_->setFocusPolicy(Qt::NoFocus);
    rikki_->setSelectionMode(QAbstractItemView::NoSelection);

    sulje_ = place(new QPushButton("Sulje"), QRect(4200, 4960, 1500, 480), 11);
    sulje_->setObjectName("Command1");
    sulje_->setAutoDefault(true);
    sulje_->setCursor(Qt::PointingHandCursor);
    connect(sulje_, &QPushButton::clicked, this, &ResultPanel::closeClicked);

    // The border is placed last so it draws over everything, and it lets the mouse through to the
    // button beneath it.
    auto* reuna = place(new QFrame, QRect(QPoint(0, 0), kTwips));
    reuna->setObjectName("reuna");
    reuna->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QLineEdit* ResultPanel::figure(const char* objectName, const QString& text, int row) {
    auto* label = new QLabel(text);
    label->setFont(figureFont(false));
    // Rows are `kRowStep` apart: row 5 sits at 1560 + 5 × 370 = 3410 and ends at 3730, above the
    // problems caption at 3820.
    place(label, QRect(kRowsLeft, kRowsTop + row * kRowStep, 4900, kRowHeight), kFigurePoints);
    // The box is laid out by hand over the label's blank run, at the label's own font metrics.
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromUtf8(objectName));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(figureFont(true));
    const auto [start, length] = blankRun(text);
    figures_.push_back({label, box, start, length});
    return box;
}

void ResultPanel::layOutBoxes() {
    for (const Figure& f : figures_) {
        QFont font = figureFont(true);
        // `pixelSize` is -1 for a font sized in points, so it is kept at least 1.
        font.setPixelSize(std::max(1, f.label->font().pixelSize()));
        const double ch = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
        // The box is inset 0.3 of a character on each side of the run. With a 10 px space, a run
        // starting at 15 and nine long gives x = label x + 153 and w = 84.
        const double x = f.label->x() + ch * f.runStart + ch * 0.3;
        const double w = ch * f.runLength - ch * 0.6;
        f.box->setFont(font);
        f.box->setGeometry(static_cast<int>(std::lround(x)), f.label->y(),
                           static_cast<int>(std::lround(w)), f.label->height());
    }
    // The currency sits after the prize's box on its row.
    const Figure& prize = figures_[kPrizeRow];
    QFont font = figureFont(false);
    font.setPixelSize(std::max(1, prize.label->font().pixelSize()));
    const double ch = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
    mk_->setFont(font);
    // The currency starts where the prize's box run ends and is three characters wide. With a
    // 15-character label that is at character 16 + 9 = 25.
    mk_->setGeometry(static_cast<int>(prize.label->x() + ch * (prize.runStart + prize.runLength)),
                     prize.label->y(), static_cast<int>(ch * 3), prize.label->height());
}

void ResultPanel::resizeEvent(QResizeEvent* event) {
    Panel::resizeEvent(event);
    layOutBoxes();
}

void ResultPanel::showEvent(QShowEvent* event) {
    Panel::showEvent(event);
    layOutBoxes();
    // The keys down as the panel appears must all be let go before a close key counts.
    waiting_ = held_;
    shown_.start();
}

void ResultPanel::hideEvent(QHideEvent* event) {
    Panel::hideEvent(event);
    // Keys let go after the panel has gone are heard elsewhere: the next race starts afresh.
    held_.clear();
    waiting_.clear();
}

void ResultPanel::watchKeys(QWidget* road) {
    road_ = road;
    // Both are watched because the focus may be on either while the panel shows.
    road->installEventFilter(this);
    sulje_->installEventFilter(this);
}

bool ResultPanel::eventFilter(QObject* watched, QEvent* event) {
    // Events of other objects go on to the panel's own filter.
    if (watched != road_ && watched != sulje_) {
        return Panel::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut) {
        // Keys let go once the focus has left are never heard of here. The road loses it to the
        // panel's button after the panel has taken note of the keys held as it appeared.
        held_.clear();
        // When the window loses activation, releases will arrive elsewhere. `waiting_` is dropped
        // as well, or it could never empty. When the focus only passes from the road to the
        // button, `waiting_` is kept.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
            waiting_.clear();
        }
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Repeats are left out of both sets, so a key held down is counted only once.
    if (!key->isAutoRepeat()) {
        if (type == QEvent::KeyPress) {
            held_.insert(key->key());
        } else {
            held_.erase(key->key());
            waiting_.erase(key->key());
        }
    }
    // While the panel is hidden, and for releases, keys pass on to the road as usual.
    if (!isVisible() || type != QEvent::KeyPress) {
        return false;
    }
    const int k = key->key();
    const bool closing = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    // Only a fresh press counts, after every key held at appearance is released and at least
    // `kDeafMs` (400 ms) after the show.
    if (closing && !key->isAutoRepeat() && waiting_.empty() && shown_.isValid() &&
        shown_.elapsed() >= kDeafMs) {
        emit closeClicked();
    }
    // Every press is taken while the panel shows, closing or not, so neither the road nor the
    // button acts on it.
    return true;
}

void ResultPanel::showOutcome(const QString& caption, vimmari::CaptionColour colour,
                              const Figures& figures, const std::vector<std::string>& problems) {
    voittaja_->setFittedText(caption);
    // Any colour other than green or red shows the caption in white.
    const char* css = colour == vimmari::CaptionColour::green ? "#46e85a"
                      : colour == vimmari::CaptionColour::red ? "#ff4b3a"
                                                              : "#ffffff";
    voittaja_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(8, 10, 14, 205);"
                                            " border-radius: 6px; }")
                                 .arg(QLatin1String(css)));
    loppuaika_->setText(figures.time);
    palkinto_->setText(figures.prize);
    reaktio_->setText(figures.reaction);
    huippunopeus_->setText(figures.topSpeed);
    ennatysaika_->setText(figures.recordTime);
    ennatysnopeus_->setText(figures.recordSpeed);
    // The list is cleared first so the last race's problems do not stay; an empty `problems`
    // leaves it empty.
    rikki_->clear();
    for (const std::string& problem : problems) {
        rikki_->addItem(qs(problem));
    }
    // The boxes are laid out again so they match the labels' current geometry and fonts.
    layOutBoxes();
}

}  // namespace ui
