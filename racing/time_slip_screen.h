#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "competitions/run_record.h"
#endif

namespace vimmari {

// The time slip of one run as a printed ticket: the week and the competition, the player's column
// beside the opponent's (reaction, 60 ft, 330 ft, 1/8 mile with its speed, 1000 ft, 1/4 mile with
// its speed), the two cars and the winner, whose column is marked. The ticket's text is printed in
// a fixed-width face sized to the widget.
class TimeSlipCard : public QWidget {
    Q_OBJECT

public:
    explicit TimeSlipCard(QWidget* parent = nullptr);

    void showRun(const RunRecord& run);
    void clear();

    // The printed lines, top to bottom, as the ticket shows them.
    const QStringList& lines() const { return lines_; }
    // The winner's column: 1 the player's, 2 the opponent's, 0 none.
    int markedColumn() const { return marked_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
    int marked_ = 0;
    int tableFirst_ = 0;  // the lines of the two columns, for the winner's mark
    int tableLast_ = -1;
};

// A figure of the slip: seconds with two decimals in the locale's format, km/h whole, or "–"
// for a mark not reached.
QString slipSeconds(const SlipFigure& figure);
QString slipKmh(const SlipFigure& figure);

}  // namespace vimmari
