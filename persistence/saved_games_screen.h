#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "persistence/saved_games.h"
#endif
#include "ui/fit_label.h"
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The saved games ("Tilanteet"): the list of saved games, the name box, a preview of the chosen
// file, and saving, loading, deleting, abandoning the career and closing. Opened from the new-game
// screen, only loading and abandoning are possible.
class SavedGamesScreen : public ui::Screen {
    Q_OBJECT

public:
    static constexpr QSize kTwips{8400, 7300};

    explicit SavedGamesScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The buttons follow where the screen was opened from; the list shows the folder as it is.
    bool open() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The name box takes the keys as soon as the screen shows.
    void showEvent(QShowEvent* event) override;

private:
    void refreshList();
    // Puts a name in the box whole, longer than typing allows if need be.
    void setBoxName(const QString& name);
    void showPreview(const SavePreview& preview, const Body& paint = nullptr);
    void preview(const QString& fileName);
    void save();
    void load();
    void remove();
    void abandon();
    void close();

    ui::Services s_;
    QLineEdit* savenimi_;
    QListWidget* file1_;
    ui::FitLabel* nimesi_;
    QLabel* rahasi_;
    QLabel* hpsi_;
    QLabel* divariz_;
    ui::PictureBox* car_;
    QPushButton* avaa_;
    QPushButton* tallenna_;
    QPushButton* uusi_;
    QPushButton* poista_;
    QPushButton* sulje_;
    bool mouseInList_ = false;
};

}  // namespace vimmari
