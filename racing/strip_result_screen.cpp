#include "racing/strip_result_screen.h"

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

QFont figureFont(bool bold) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setBold(bold);
    return f;
}

// The blank run inside a label: its first character and its length.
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

}  // namespace

QString resultFigure(double value) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(std::round(value * 100) / 100, 'f', QLocale::FloatingPointShortest);
}

StripResultScreen::StripResultScreen(ui::Services services, QWidget* parent)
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
    voittaja_ = place(new ui::FitLabel, QRect(300, 800, 5400, 560), 16);
    {
        QFont bold = voittaja_->font();
        bold.setBold(true);
        voittaja_->setFont(bold);
        voittaja_->setAlignment(Qt::AlignCenter);
    }
    voittaja_->setObjectName("Voittaja");

    place(new QFrame, QRect(300, 1450, 5400, 3400))->setObjectName("kortti");
    loppuaika_ = figure("Loppuaika", "Varttimailin aika:           sek", 0);
    palkinto_ = figure("palkinto", "Palkintosumma :", 1);
    reaktio_ = figure("Reaktio", "Reaktio aika  :         sek", 2);
    huippunopeus_ = figure("Huippunopeus", "Huippunopeus :          km/h", 3);
    ennatysaika_ = figure("Ennätysaika", "Ennätys aika :           sek", 4);
    ennatysnopeus_ = figure("Ennätysnopeus", "Ennätysnopeus:        km/h", 5);
    // The prize has no blank run of its own: its box follows the label, the currency after it.
    figures_[1].runStart = static_cast<int>(figures_[1].label->text().size()) + 1;
    figures_[1].runLength = 9;
    auto* mk = new QLabel("mk", this);
    mk->setObjectName("mk");
    mk->setFont(figureFont(false));
    figures_.push_back({mk, nullptr, 0, 2});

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
    connect(sulje_, &QPushButton::clicked, this, &StripResultScreen::closeClicked);

    auto* reuna = place(new QFrame, QRect(QPoint(0, 0), kTwips));
    reuna->setObjectName("reuna");
    reuna->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QLineEdit* StripResultScreen::figure(const char* objectName, const QString& text, int row) {
    auto* label = new QLabel(text);
    label->setFont(figureFont(false));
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

void StripResultScreen::layOutBoxes() {
    const Figure& prize = figures_[1];
    for (const Figure& f : figures_) {
        // Every row reads in one font; the prize's currency sits on the prize's row.
        const QLabel* row = f.box != nullptr ? f.label : prize.label;
        QFont font = figureFont(f.box != nullptr);
        font.setPixelSize(std::max(1, row->font().pixelSize()));
        const QFontMetricsF fm(font);
        const double ch = fm.horizontalAdvance(QLatin1Char(' '));
        if (f.box == nullptr) {
            f.label->setFont(font);
            f.label->setGeometry(
                static_cast<int>(row->x() + ch * (prize.runStart + prize.runLength)), row->y(),
                static_cast<int>(ch * 3), row->height());
            continue;
        }
        const double x = f.label->x() + ch * f.runStart + ch * 0.3;
        const double w = ch * f.runLength - ch * 0.6;
        f.box->setFont(font);
        f.box->setGeometry(static_cast<int>(std::lround(x)), f.label->y(),
                           static_cast<int>(std::lround(w)), f.label->height());
    }
}

void StripResultScreen::resizeEvent(QResizeEvent* event) {
    ui::Panel::resizeEvent(event);
    layOutBoxes();
}

void StripResultScreen::showEvent(QShowEvent* event) {
    ui::Panel::showEvent(event);
    layOutBoxes();
}

void StripResultScreen::showResult() {
    const StripRace& s = s_.state.strip;
    voittaja_->setFittedText(ui::qs(s.caption));
    const char* colour = s.captionColour == CaptionColour::green ? "#46e85a"
                         : s.captionColour == CaptionColour::red ? "#ff4b3a"
                                                                 : "#ffffff";
    voittaja_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(8, 10, 14, 205);"
                                            " border-radius: 6px; }")
                                 .arg(QLatin1String(colour)));
    const QString unknown = QStringLiteral("?");
    loppuaika_->setText(s.timesUnknown ? unknown : resultFigure(s.quarterMileTime));
    palkinto_->setText(QString::number(s.prize));
    reaktio_->setText(resultFigure(s.reaction));
    huippunopeus_->setText(s.timesUnknown ? unknown : QString::number(s.topSpeed));
    ennatysaika_->setText(resultFigure(s.recordTime));
    ennatysnopeus_->setText(resultFigure(s.recordSpeed));
    rikki_->clear();
    for (const std::string& problem : s.problems) {
        rikki_->addItem(ui::qs(problem));
    }
    layOutBoxes();
}

}  // namespace vimmari
