#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "state/game_state.h"
#endif
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The hall of fame `topten`: the ten best completed careers, the current career's line, and the
// buttons to empty the table and to close it. It shows the table as the career record holds it;
// whoever opens it reads the file first. Every close writes the table to its file.
class TopTenScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{5900, 7600};

    explicit TopTenScreen(const ui::Services& services, QWidget* parent = nullptr);

    bool open() override;
    void refresh() override;
    // Put out of sight by another screen: the table is written as "Sulje" writes it.
    void closed() override;

private:
    void showTable();

    ui::Services s_;
    std::array<QLabel*, kTopTenRowCount> names_{};
    std::array<QLabel*, kTopTenRowCount> scores_{};
    QLabel* nimesi_;
    QLabel* pisteesi_;
    QLineEdit* text1_;
    QLineEdit* p0_;
    bool closing_ = false;
};

}  // namespace vimmari
