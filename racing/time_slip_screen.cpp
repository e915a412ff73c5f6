/*
 * Lays out a run's TimeSlip as the lines of a fixed-width printed ticket and paints them on torn
 * paper. showRun builds the text once: the heading, the two-column table made by row, the cars and
 * the winner line. It also records which lines hold the table and which column won. paintEvent
 * sizes a monospace face to the widget and draws the lines, shading the winner's column over the
 * table lines.
 */
#include "racing/time_slip_screen.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vimmari {

namespace {

// The ticket is printed 26 characters wide: a label of 10, then two columns of 8.
constexpr int kLabelWidth = 10;
constexpr int kColumnWidth = 8;
// 10 + 2 × 8 = 26 characters a line.
constexpr int kWidth = kLabelWidth + 2 * kColumnWidth;
constexpr int kMarginChars = 2;      // one blank each side
constexpr double kLineHeight = 1.3;  // lines, in font sizes
constexpr double kEdgeTooth = 0.7;   // the torn edges' teeth, in font sizes

const QString kDash = QStringLiteral("–");

QString centred(const QString& text) {
    // A text longer than 26 keeps its first 25 characters plus an ellipsis, so the cut line is
    // exactly 26.
    const QString cut = text.size() > kWidth ? text.left(kWidth - 1) + "…" : text;
    // Pads on the left only; a 20-character text gets 3 spaces.
    const auto pad = (kWidth - cut.size()) / 2;
    return QString(pad, ' ') + cut;
}

QString fitted(const QString& text) {
    return text.size() > kWidth ? text.left(kWidth - 1) + "…" : text;
}

QString row(const QString& label, const QString& player, const QString& opponent) {
    // With truncation on, a label or figure longer than its width is cut, so one column never
    // pushes the next out of line.
    return label.leftJustified(kLabelWidth, ' ', true) +
           player.rightJustified(kColumnWidth, ' ', true) +
           opponent.rightJustified(kColumnWidth, ' ', true);
}

QString reactionOf(const SlipLane& lane) {
    if (lane.falseStart) {
        return QStringLiteral("varasl.");
    }
    if (!lane.started) {
        return kDash;
    }
    // A started lane's reaction goes through slipSeconds as a reached figure, so it gets the same
    // two decimals and locale format as the marks.
    return slipSeconds({true, lane.reaction, 0});
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString winnerLine(const TimeSlip& slip) {
    switch (slip.winner) {
        case SlipWinner::player:
            return QStringLiteral("VOITTAJA: SINÄ");
        case SlipWinner::opponent:
            return QStringLiteral("VOITTAJA: VASTUS");
        case SlipWinner::none:
            break;
    }
    // With no winner, the line is runOutcome's text for the slip, in capitals.
    return qs(std::string(runOutcome(slip))).toUpper();
}

}  // namespace

QString slipSeconds(const SlipFigure& figure) {
    if (!figure.reached) {
        return kDash;
    }
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Rounds to hundredths before formatting: 8.425 becomes 842.5, rounds to 843 (halves away from
    // zero) and prints 8.43, with the locale's decimal mark and no group separator.
    return locale.toString(std::round(figure.seconds * 100) / 100, 'f', 2);
}

QString slipKmh(const SlipFigure& figure) {
    return figure.reached ? QString::number(figure.kmh) : kDash;
}

TimeSlipCard::TimeSlipCard(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void TimeSlipCard::clear() {
    lines_.clear();
    marked_ = 0;
    update();
}

void TimeSlipCard::showRun(const RunRecord& run) {
    const TimeSlip& slip = run.slip;
    const auto& p = slip.player.marks;
    const auto& o = slip.opponent.marks;
    const QString rule(kWidth, '-');
    lines_ = {
        centred("VIMMARIN KIIHDYTYSRATA"),
        centred("AIKAKORTTI"),
        centred(
            QString("Viikko %1, %2/%3").arg(run.date.week).arg(run.date.month).arg(run.date.year)),
        centred(qs(run.race)),
        rule,
    };
    tableFirst_ = static_cast<int>(lines_.size());
    lines_ << row("", "SINÄ", "VASTUS")
           << row("Reaktio", reactionOf(slip.player), reactionOf(slip.opponent))
           << row("60 ft", slipSeconds(p[kSixtyFeet]), slipSeconds(o[kSixtyFeet]))
           << row("330 ft", slipSeconds(p[kThreeThirtyFeet]), slipSeconds(o[kThreeThirtyFeet]))
           << row("1/8 maili", slipSeconds(p[kEighthMile]), slipSeconds(o[kEighthMile]))
           << row("  km/h", slipKmh(p[kEighthMile]), slipKmh(o[kEighthMile]))
           << row("1000 ft", slipSeconds(p[kThousandFeet]), slipSeconds(o[kThousandFeet]))
           << row("1/4 maili", slipSeconds(p[kQuarterMile]), slipSeconds(o[kQuarterMile]))
           << row("  km/h", slipKmh(p[kQuarterMile]), slipKmh(o[kQuarterMile]));
    // The 1/4 mile km/h line, 13 with nine table rows; the highlight spans tableFirst_ to here.
    tableLast_ = static_cast<int>(lines_.size()) - 1;
    const RunSetup& car = run.setup;
    lines_ << rule << fitted("SINÄ: " + qs(run.teamName))
           << fitted(QString("  %1, %2 hv").arg(qs(car.car)).arg(car.horsePower))
           << fitted("VASTUS: " + qs(run.opponent))
           << fitted(QString("  %1 hv").arg(run.opponentHp)) << rule << centred(winnerLine(slip));
    // Matches markedColumn: 1 the player's column, 2 the opponent's, 0 when no one won.
    marked_ = slip.winner == SlipWinner::player ? 1 : slip.winner == SlipWinner::opponent ? 2 : 0;
    update();
}

void TimeSlipCard::paintEvent(QPaintEvent*) {
    if (lines_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The face's size fits the widest line across and every line down.
    QFont face(QStringLiteral("DejaVu Sans Mono"));
    face.setStyleHint(QFont::Monospace);
    face.setPixelSize(100);
    // Measured at 100 px and divided by 100, giving one character's advance per pixel of font
    // size.
    const double advance = QFontMetricsF(face).horizontalAdvance(QLatin1Char('0')) / 100.0;
    // The text lines, the two torn edges expressed in lines (2 × 0.7 / 1.3 ≈ 1.08) and one more
    // line of margin.
    const double rows = lines_.size() + 2 * kEdgeTooth / kLineHeight + 1;
    // The font size is the smaller of what fits across and what fits down, never below 4. With 21
    // lines, a 600 × 500 widget and an advance of 0.6: 600 / (30 × 0.6) ≈ 33.3 against 500 /
    // (23.08 × 1.3) ≈ 16.7, giving 16 after the cast.
    const double px = std::max(4.0, std::min(width() / ((kWidth + 2 * kMarginChars) * advance),
                                             height() / (rows * kLineHeight)));
    face.setPixelSize(static_cast<int>(px));
    // Measured again at the whole-pixel size, since truncating the size changes the character
    // width.
    const double ch = QFontMetricsF(face).horizontalAdvance(QLatin1Char('0'));
    const double line = px * kLineHeight;
    const double paperWidth = ch * (kWidth + 2 * kMarginChars);
    const double paperHeight = line * (lines_.size() + 1) + 2 * px * kEdgeTooth;
    // Centred across the widget and drawn from its top.
    const QRectF paper((width() - paperWidth) / 2, 0, paperWidth, paperHeight);

    // Paper with torn edges top and bottom, and a soft shadow.
    const double tooth = px * kEdgeTooth;
    QPainterPath edge;
    // At least 4 teeth; the step is then stretched so the teeth divide the paper's width exactly.
    const int teeth = std::max(4, static_cast<int>(paper.width() / tooth));
    const double step = paper.width() / teeth;
    edge.moveTo(paper.left(), paper.top() + tooth);
    for (int i = 0; i < teeth; ++i) {
        edge.lineTo(paper.left() + (i + 0.5) * step, paper.top());
        edge.lineTo(paper.left() + (i + 1) * step, paper.top() + tooth);
    }
    // The bottom edge is traced right to left so that closeSubpath joins it back to the top-left
    // corner.
    edge.lineTo(paper.right(), paper.bottom() - tooth);
    for (int i = teeth; i > 0; --i) {
        edge.lineTo(paper.left() + (i - 0.5) * step, paper.bottom());
        edge.lineTo(paper.left() + (i - 1) * step, paper.bottom() - tooth);
    }
    edge.closeSubpath();
    // The shadow is filled first, 3 px down and right, so the paper covers all of it but its
    // offset.
    painter.fillPath(edge.translated(3, 3), QColor(0, 0, 0, 90));
    painter.fillPath(edge, QColor(251, 248, 236));

    const double textLeft = paper.left() + ch * kMarginChars;
    const double textTop = paper.top() + tooth + line * 0.5;
    if (marked_ != 0) {
        // The winner's column is marked over with a highlighter.
        const double left = textLeft + ch * (kLabelWidth + (marked_ - 1) * kColumnWidth + 1);
        // Starts a tenth of a line above the table's first line.
        const QRectF mark(left, textTop + tableFirst_ * line - line * 0.1,
                          ch * (kColumnWidth - 0.5), (tableLast_ - tableFirst_ + 1) * line);
        painter.fillRect(mark, QColor(255, 222, 60, 150));
    }
    for (int i = 0; i < lines_.size(); ++i) {
        QFont f = face;
        // Bold for the first two heading lines, the column headings and the winner line.
        f.setBold(i <= 1 || i == tableFirst_ || i == lines_.size() - 1);
        painter.setFont(f);
        painter.setPen(QColor(40, 42, 56));
        // The text is drawn from one font size below each line's top.
        painter.drawText(QPointF(textLeft, textTop + i * line + px), lines_[i]);
    }
}

}  // namespace vimmari
