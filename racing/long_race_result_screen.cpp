#include "racing/long_race_result_screen.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLocale>

#include <algorithm>
#include <cmath>

#include "ui/fit_label.h"
#include "ui/pictures.h"

namespace vimmari {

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

QFont figureFont(bool bold) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setBold(bold);
    return f;
}

// The blank run after a label's colon: its first character and its length.
std::pair<int, int> blankRun(const QString& text) {
    const int colon = static_cast<int>(text.indexOf(QLatin1Char(':')));
    int start = colon + 1;
    while (start < text.size() && text[start] != QLatin1Char(' ')) {
        ++start;
    }
    int end = start;
    while (end < text.size() && text[end] == QLatin1Char(' ')) {
        ++end;
    }
    return {start, end - start};
}

QString tenths(double seconds) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(std::round(seconds * 10) / 10, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

LongRaceResultScreen::LongRaceResultScreen(ui::Services services, QWidget* parent)
    : ui::Panel(kTwips, parent), s_(services) {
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
    setBackground(s_.pictures.get("kuvat/ruutulippu.jpg"));

    place(new QFrame, QRect(0, 0, 6000, 700))->setObjectName("otsikkotausta");
    const auto boldLabel = [](const QString& text) {
        auto* label = new QLabel(text);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    place(boldLabel("Kilpailun lopputulos"), QRect(300, 120, 5400, 460), 15)
        ->setObjectName("Label1");
    // A long team name makes a long caption; it is set smaller until it shows whole.
    voittaja_ = place(new ui::FitLabel, QRect(300, 800, 5400, 560), 16);
    {
        QFont bold = voittaja_->font();
        bold.setBold(true);
        voittaja_->setFont(bold);
        voittaja_->setAlignment(Qt::AlignCenter);
    }
    voittaja_->setObjectName("Voittaja");

    place(new QFrame, QRect(300, 1450, 5400, 3400))->setObjectName("kortti");
    loppuaika_ = figure("Loppuaika", "Pitkänkisan aika:          sek", 0);
    palkinto_ = figure("palkinto", "Palkintosumma :", kPrizeRow);
    reaktio_ = figure("Reaktio", "Reaktio aika  :         sek", 2);
    huippunopeus_ = figure("Huippunopeus", "Huippunopeus :          km/h", 3);
    ennatysaika_ = figure("Ennätysaika", "Ennätys aika :           sek", 4);
    ennatysnopeus_ = figure("Ennätysnopeus", "Ennätysnopeus:        km/h", 5);
    // The prize has no blank run of its own: its box follows the label, the currency after it.
    Figure& prize = figures_[kPrizeRow];
    prize.runStart = static_cast<int>(prize.label->text().size()) + 1;
    prize.runLength = kPrizeBoxLength;
    mk_ = new QLabel("mk", this);
    mk_->setObjectName("mk");

    auto* ongelmat = place(new QLabel("Ongelmat:"), QRect(kRowsLeft, 3820, 3000, 300), 10);
    ongelmat->setFont(figureFont(false));
    rikki_ = place(new QListWidget, QRect(kRowsLeft, 4130, 4000, 650), 9);
    rikki_->setObjectName("Rikki");
    rikki_->setFocusPolicy(Qt::NoFocus);
    rikki_->setSelectionMode(QAbstractItemView::NoSelection);

    sulje_ = place(new QPushButton("Sulje"), QRect(4200, 4960, 1500, 480), 11);
    sulje_->setObjectName("Command1");
    sulje_->setAutoDefault(true);
    sulje_->setCursor(Qt::PointingHandCursor);
    connect(sulje_, &QPushButton::clicked, this, &LongRaceResultScreen::closeClicked);

    auto* reuna = place(new QFrame, QRect(QPoint(0, 0), kTwips));
    reuna->setObjectName("reuna");
    reuna->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QLineEdit* LongRaceResultScreen::figure(const char* objectName, const QString& text, int row) {
    auto* label = new QLabel(text);
    label->setFont(figureFont(false));
    place(label, QRect(kRowsLeft, kRowsTop + row * kRowStep, 4900, kRowHeight), kFigurePoints);
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromUtf8(objectName));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    const auto [start, length] = blankRun(text);
    figures_.push_back({label, box, start, length});
    return box;
}

void LongRaceResultScreen::layOutBoxes() {
    for (const Figure& f : figures_) {
        QFont font = figureFont(true);
        font.setPixelSize(std::max(1, f.label->font().pixelSize()));
        const double ch = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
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
    mk_->setGeometry(static_cast<int>(prize.label->x() + ch * (prize.runStart + prize.runLength)),
                     prize.label->y(), static_cast<int>(ch * 3), prize.label->height());
}

void LongRaceResultScreen::resizeEvent(QResizeEvent* event) {
    ui::Panel::resizeEvent(event);
    layOutBoxes();
}

void LongRaceResultScreen::showEvent(QShowEvent* event) {
    ui::Panel::showEvent(event);
    layOutBoxes();
}

void LongRaceResultScreen::showResult() {
    const LongRace& r = s_.state.longRace;
    voittaja_->setFittedText(ui::qs(r.caption));
    const char* colour = r.captionColour == CaptionColour::green ? "#46e85a"
                         : r.captionColour == CaptionColour::red ? "#ff4b3a"
                                                                 : "#ffffff";
    voittaja_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(8, 10, 14, 205);"
                                            " border-radius: 6px; }")
                                 .arg(QLatin1String(colour)));
    const QString unknown = QStringLiteral("?");
    loppuaika_->setText(r.timesUnknown ? unknown : QString::number(r.loppuaika));
    palkinto_->setText(QString::number(r.prize));
    reaktio_->setText(tenths(r.reaction));
    huippunopeus_->setText(r.timesUnknown ? unknown : QString::number(r.huippunopeus));
    ennatysaika_->setText(QString::number(r.records.recordTime));
    ennatysnopeus_->setText(QString::number(r.records.recordSpeed));
    rikki_->clear();
    for (const std::string& problem : r.problems) {
        rikki_->addItem(ui::qs(problem));
    }
    layOutBoxes();
}

}  // namespace vimmari
