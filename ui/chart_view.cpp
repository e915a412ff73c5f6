/*
 * Gives a QChartView the game's dark look and draws dashed vertical marks over its plot. The
 * constructor styles the chart once, and applyFonts copies the widget's font onto the title,
 * legend and axes, again on every font change. setMarks stores the marks and asks for a repaint,
 * and drawForeground draws them after the chart itself, clipped to the plot area.
 */
#include "ui/chart_view.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QChart>
#include <QEvent>
#include <QLegend>
#include <QPainter>

#include <utility>

namespace ui {

namespace {

// Plot background, text and grid or axis-line colours, shared by the constructor and styleAxis.
const QColor kPlot(18, 20, 26);
const QColor kText(232, 234, 240);
const QColor kGrid(70, 74, 86);

}  // namespace

ChartView::ChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    auto* c = chart();
    c->setBackgroundBrush(kPlot);
    c->setBackgroundRoundness(6);
    c->setPlotAreaBackgroundVisible(false);
    c->setTitleBrush(kText);
    c->legend()->setLabelColor(kText);
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setMargins(QMargins(4, 4, 4, 4));
    // The chart draws fast enough whole; a player never waits on an animation to read it.
    c->setAnimationOptions(QChart::NoAnimation);
    // The view behind the chart gets the same colour, so whatever the rounded chart corners leave
    // uncovered does not show a different shade.
    setBackgroundBrush(kPlot);
    applyFonts();
}

void ChartView::setMarks(std::vector<Mark> marks) {
    marks_ = std::move(marks);
    // Only a repaint is needed, because drawForeground reads marks_ on every paint.
    viewport()->update();
}

void ChartView::styleAxis(QAbstractAxis* axis, const QColor& colour) const {
    axis->setLabelsBrush(colour);
    axis->setTitleBrush(colour);
    axis->setLinePenColor(kGrid);
    axis->setGridLineColor(kGrid);
    QFont labels = font();
    axis->setLabelsFont(labels);
    QFont title = font();
    title.setBold(true);
    axis->setTitleFont(title);
}

void ChartView::changeEvent(QEvent* event) {
    // The base class handles the event first, so font() already returns the new font when
    // applyFonts reads it.
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        applyFonts();
    }
}

// The panel sets the widget's font at its scale; the chart's texts follow it.
void ChartView::applyFonts() {
    auto* c = chart();
    QFont title = font();
    title.setBold(true);
    c->setTitleFont(title);
    c->legend()->setFont(font());
    // Only the axes attached at this moment are covered; an axis added later gets its fonts when
    // it is passed to styleAxis.
    for (QAbstractAxis* axis : c->axes()) {
        axis->setLabelsFont(font());
        axis->setTitleFont(title);
    }
}

void ChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    const auto series = chart()->series();
    // Marks are placed through the first series' axes, so with no series there is no x position to
    // map them to.
    if (marks_.empty() || series.isEmpty()) {
        return;
    }
    const QRectF plot = chart()->plotArea();
    painter->save();
    // plotArea is in chart coordinates, while the painter draws in scene coordinates, hence the
    // mapping before clipping.
    painter->setClipRect(chart()->mapToScene(plot).boundingRect());
    for (const Mark& mark : marks_) {
        // The mark's x is mapped with y set to 0; only the resulting horizontal position is used.
        const double x = chart()->mapToPosition(QPointF(mark.x, 0), series.front()).x();
        // Half a pixel of slack keeps a mark that falls on the plot's edge through rounding (for
        // example, right + 0.3), while marks further outside are skipped.
        if (x < plot.left() - 0.5 || x > plot.right() + 0.5) {
            continue;
        }
        QPen pen(mark.colour, 1.5, Qt::DashLine);
        painter->setPen(pen);
        painter->drawLine(chart()->mapToScene(QPointF(x, plot.top())),
                          chart()->mapToScene(QPointF(x, plot.bottom())));
    }
    painter->restore();
}

}  // namespace ui
