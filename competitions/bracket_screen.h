#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "state/knockout_state.h"
#endif
#include "ui/fit_label.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The knockout bracket: the competition's name as the caption, the 31 driver slots in four columns
// and the champion's, the heat to be driven next, the trophy or flag at stake, and the buttons
// that start the next heat, break the competition off, tell about it and open the fuel station.
class BracketScreen : public ui::Screen {
    Q_OBJECT

public:
    explicit BracketScreen(const ui::Services& services, QWidget* parent = nullptr);

    // Asked for with no competition in play, this is the hub's cup button: the cup's entry runs
    // and may refuse. With one in play (entered from the class screen or the world map, or back
    // from a heat) the bracket is shown as it stands.
    bool open() override;

    // The bracket follows the career.
    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* button(const char* objectName, const QString& caption);
    void nextHeat();

    ui::Services s_;
    ui::PictureBox* board_;
    std::array<ui::FitLabel*, kBracketSlotCount> slots_{};
    ui::FitLabel* title_;
    QLabel* ajo_;
    QLineEdit* hp_;
    ui::PictureBox* palkinto_;
    QPushButton* tankkaa_;
    std::array<QPushButton*, 4> buttons_{};
};

}  // namespace vimmari
