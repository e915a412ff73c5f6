#pragma once

#include <QChartView>
#include <QColor>

#include <vector>

namespace ui {

// A chart in the game's look, for anything a player would rather look at than read: a dark plot
// with light text, whose titles, axes and legend follow the widget's font (and so the panel's
// scale). Series and axes are the caller's; styleAxis gives an axis the same look.
//
// Vertical marks can be laid over the plot at x values of the first series' axis, each in its
// colour: the runs where something changed, a limit, a mean.
class ChartView : public QChartView {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent = nullptr);

    struct Mark {
        double x = 0;
        QColor colour;
    };
    void setMarks(std::vector<Mark> marks);
    const std::vector<Mark>& marks() const { return marks_; }

    // The axis's labels, title and grid in the chart's look; `colour` for its labels and title.
    void styleAxis(QAbstractAxis* axis, const QColor& colour) const;

protected:
    void changeEvent(QEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void applyFonts();

    std::vector<Mark> marks_;
};

}  // namespace ui
