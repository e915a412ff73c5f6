#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "competitions/league.h"
#include "state/game_state.h"
#endif
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The hub's league table: the quarter-mile division and the 1000 m series side by side, the next
// opponent of each, and the two services sold here (rival information and sabotage).
class LeagueTableScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8900, 7900};

    explicit LeagueTableScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's menu opens the table: both leagues are copied into the displays.
    bool open() override;

    // Copies both leagues from the career into the displays.
    void showTable();

private:
    using Places = std::array<QLabel*, kRivalCount + 1>;

    QLineEdit* box(const char* objectName, QRect twips);
    Places buildTable(const char* prefix, int left);
    void fillTable(Places& places, int playerPoints,
                   const std::array<int, kRivalCount>& rivalPoints,
                   const std::array<std::string, kRivalCount>& rivalNames);
    void showBody(ui::PictureBox* body, const NextRival& rival);
    QPushButton* button(const char* objectName, const QString& caption, QRect twips);

    ui::Services s_;
    QLineEdit* divisioona_;
    QLineEdit* aika_;
    QLineEdit* divisioonat_;
    QLineEdit* aikat_;
    Places paikka_{};
    Places taikka_{};
    ui::PictureBox* vastus_;
    ui::PictureBox* vastus2_;
    QPushButton* sabo_;
};

}  // namespace vimmari
