/*
 * Builds the loan shark panel in twip coordinates: a heading, the whole offer as one plain-text
 * label, a button beside each loan's lines, the debt after the last line and a leave button. The
 * button and debt positions come from the offer font's line spacing, so they follow the text. Each
 * press goes through the loan functions on the game state, then showState reads the debt again and
 * enables the loan buttons only while loansOffered holds.
 */
#include "economy/loan_shark_screen.h"

#include <QFontMetricsF>

#include <cmath>

#include "base/sound_effects.h"
#include "economy/loan_shark.h"

namespace vimmari {

namespace {

constexpr double kTextPoints = 11;
constexpr QPoint kOfferTopLeft(350, 800);
constexpr int kOfferWidth = 3300;

constexpr const char* kStyle =
    "QLabel { color: #f4ecd8; }"
    "QLabel[role=\"heading\"] { color: #ffd34a; font-weight: bold; }"
    "QLabel[role=\"debt\"] { color: #ff7060; font-weight: bold; }"
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #5a3a00;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #f7e08a, stop:0.5 #e2b842, stop:1 #b8862a); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff2b0, stop:0.5 #f0cc60, stop:1 #cc9a3a); }"
    "QPushButton:pressed { background: #a07020; }"
    "QPushButton:disabled { color: #8a8a8a; border-color: #444444; background: #4a4a4a; }"
    "QPushButton[role=\"close\"] { color: white; border-color: #3a0a0a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d05a4a, stop:1 #7a1a12); }"
    "QPushButton[role=\"close\"]:hover { background: #e07060; }";

QString offerText() {
    QStringList lines;
    // The ten offer lines become thirteen, because a blank goes before rows 3, 6 and 9; each loan
    // then takes three lines and a blank, and the debt caption is last.
    for (std::size_t i = 0; i < kLoanOfferLines.size(); ++i) {
        // A blank line between the loans and before the debt.
        if (i == 3 || i == 6 || i == 9) {
            lines << QString();
        }
        lines << ui::qs(kLoanOfferLines[i]);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

LoanSharkScreen::LoanSharkScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Kiskuri");
    setBackgroundColor(QColor(28, 22, 18));
    setBackground(s_.pictures, "kuvat/kiskuri.jpg");
    setStyleSheet(kStyle);

    auto* heading = place(new QLabel(ui::qs(kLoanSharkHeading)), QRect(100, 120, 5200, 450), 12);
    heading->setTextFormat(Qt::PlainText);
    heading->setProperty("role", "heading");
    heading->setObjectName("otsikko");

    // The offer is one text; the loan buttons stand beside their lines.
    QFont font;
    // 11 points at 20 twips a point gives a 220-pixel font, the label's own size; the metrics must
    // use this same font for the buttons and the debt to line up with the text.
    font.setPixelSize(static_cast<int>(std::lround(kTextPoints * 20)));  // a pixel is a twip
    const QFontMetricsF metrics(font);
    const double line = metrics.lineSpacing();
    const QString text = offerText();
    // 12 newlines plus one gives 13 lines; the label is that many line spacings tall, plus a
    // 60-twip margin.
    const int lineCount = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    auto* offer =
        place(new QLabel(text),
              QRect(kOfferTopLeft, QSize(kOfferWidth, static_cast<int>(line * lineCount) + 60)),
              kTextPoints);
    offer->setObjectName("Label13");
    offer->setTextFormat(Qt::PlainText);
    offer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    offer->setToolTip("Eri lainavaihtoehdot");

    for (std::size_t i = 0; i < loans_.size(); ++i) {
        // Each loan has three lines and a blank one; the button stands by the middle line.
        const int middle = kOfferTopLeft.y() + static_cast<int>(line * (4 * i + 1.5));
        // Row 4i+1 is the loan's middle line, and half a line more reaches its centre; for i = 1
        // that is 5.5 line spacings below the offer's top, and the 540-twip button starts 270
        // above it.
        auto* b = place(new QPushButton("Lainaa"), QRect(3900, middle - 270, 1250, 540), 11);
        b->setObjectName(ui::qs(loans()[i].button));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The navigator hears of a change only when money was actually lent.
            if (takeLoan(s_.state, s_.sound, static_cast<int>(i))) {
                s_.navigator.changed();
            }
            showState();
        });
        loans_[i] = b;
    }

    // The debt follows the last line, "Lainasi :".
    const int debtTop = kOfferTopLeft.y() + static_cast<int>(line * (lineCount - 1));
    // Of the 13 lines the last, row 12, holds "Lainasi :"; the debt starts on that row, after the
    // measured width of the caption and a space.
    const int debtLeft = kOfferTopLeft.x() +
                         static_cast<int>(metrics.horizontalAdvance(QStringLiteral("Lainasi : ")));
    laina_ =
        place(new QLabel, QRect(debtLeft, debtTop, 2000, static_cast<int>(line) + 20), kTextPoints);
    laina_->setObjectName("Laina");
    laina_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    laina_->setProperty("role", "debt");

    auto* poistu = place(new QPushButton("Poistu"), QRect(3700, 4950, 1450, 540), 11);
    poistu->setObjectName("Command37");
    poistu->setProperty("role", "close");
    poistu->setCursor(Qt::PointingHandCursor);
    poistu->setFocusPolicy(Qt::NoFocus);
    connect(poistu, &QPushButton::clicked, this, [this] {
        // The panel closes first, and only then does any rumour go to the navigator as news.
        const auto rumour = leaveLoanShark(s_.state, s_.random, s_.sound);
        s_.navigator.close(ScreenId::loanShark);
        if (rumour) {
            s_.navigator.news(*rumour);
        }
    });
}

bool LoanSharkScreen::open() {
    openLoanShark(s_.state, s_.sound);
    showState();
    return true;
}

void LoanSharkScreen::refresh() {
    showState();
}

void LoanSharkScreen::showState() {
    // The debt is shown as a plain number, and all three loan buttons are disabled while it is
    // above zero.
    laina_->setText(QString::number(s_.state.loanDebt));
    const bool offered = loansOffered(s_.state);
    for (QPushButton* b : loans_) {
        b->setEnabled(offered);
    }
}

}  // namespace vimmari
