#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

// The code generator needs none of the rules, whose Finnish names it cannot read.
#ifndef Q_MOC_RUN
#include "career/new_career.h"
#endif
#include "ui/picture_widgets.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace vimmari {

// The first screen: the player's name, the difficulty, the start decade and the sound switches,
// and the start of a new career with its loading sequence.
class NewGameScreen : public ui::Screen {
    Q_OBJECT

public:
    explicit NewGameScreen(const ui::Services& services, QWidget* parent = nullptr);

    // The music has played to its end: the next module starts 150 ms later.
    void onModuleStopped();

    // Shown again after a career is abandoned: the loading box stays out of sight.
    bool open() override;

    const LoadingSequence& loading() const { return loading_; }
    NewCareerChoices choices() const;

private:
    void buildForm();
    void buildLoadingBox();
    void showDifficulty(int level);
    void saveSoundSettings();
    void startCareer();
    void openSavedGame();
    void loadingTick();

    ui::Services s_;
    LoadingSequence loading_;
    // The player has been told this run that the sound settings cannot be written.
    bool toldSettingsUnwritable_ = false;

    QLineEdit* nimi_;
    QScrollBar* taso_;
    QLabel* vaikeus_;
    QListWidget* vuosilista_;
    QLabel* vuosiluku_;
    QCheckBox* musiikit_;
    QCheckBox* tehosteet_;
    QPushButton* aloita_;
    QPushButton* avaa_;
    QPushButton* info_;
    QPushButton* intro_;

    ui::Panel* lataa_;
    ui::PictureBox* lataaKuva_;
    QLabel* vaihe_;
    QWidget* palkkiKehys_;
    ui::Panel* palkkiAla_;
    QWidget* palkki_;
    QLineEdit* lasku_;

    QTimer timer1_;
    QTimer timer2_;
};

// The text of the "Info" button.
extern const char* const kNewGameInfoText;

}  // namespace vimmari
