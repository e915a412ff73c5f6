#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <optional>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "state/knockout_state.h"
#endif
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The class races: a button for each of the five classes, its rules, fee and horsepower limit,
// the entry, and the way to the world cup once all five are won.
class ClassRacesScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8900, 7600};

    explicit ClassRacesScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The hub's button opens the screen with no class chosen; the won classes are closed.
    bool open() override;

    QPushButton* classButton(int index) const {
        return classButtons_[static_cast<std::size_t>(index)];
    }

private:
    QPushButton* button(const char* objectName, const QString& caption, QRect twips);
    void choose(BracketKind kind);
    void enter();

    ui::Services s_;
    std::optional<BracketKind> chosen_;
    std::array<QPushButton*, 5> classButtons_{};
    std::array<ui::PictureBox*, 5> trophies_{};
    QPushButton* worldCup_;
    QPushButton* osallistu_;
    QPlainTextEdit* text1_;
    QLabel* maksaa_;
    QLabel* hpRaja_;
};

}  // namespace vimmari
