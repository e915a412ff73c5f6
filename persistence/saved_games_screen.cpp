/*
 * Builds the saved-game screen with Qt: a list of the folder's saves, the name box, a preview
 * panel and five buttons, each placed by a rectangle in twips. Clicks hand the box's text to the
 * actions of saved_games and show what they return, and the list is read again after each save and
 * delete. The preview's team name is passed to loadGame, which refuses an empty one, so a load
 * needs a preview that succeeded. mouseInList_ is shared by the event filter and the selection
 * handler so that a mouse choice previews only once.
 */
#include "persistence/saved_games_screen.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QShowEvent>

#include "base/sound_effects.h"
#include "career/name_codes.h"
#include "persistence/save_name.h"
#include "persistence/saved_game_file.h"
#include "ui/display_text.h"

namespace vimmari {

namespace {

// The object name ties the label to the style sheet's white caption rule.
QLabel* caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName("otsake");
    return label;
}

// The preview property matches the style sheet's preview rule, which gives the value its yellow
// bold look.
QLabel* value(const char* objectName, const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setProperty("preview", true);
    return label;
}

}  // namespace

SavedGamesScreen::SavedGamesScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Asetukset");
    setWindowTitle("Tilanteet");
    setBackgroundColor(QColor(24, 40, 72));
    // The object names set on the widgets below select these rules, so renaming a widget changes
    // its look.
    setStyleSheet(
        "QLabel#otsake { color: white; }"
        "QLabel#Otsikko { color: #ffe000; font-weight: bold; }"
        "QLabel[preview=\"true\"] { color: #ffe000; font-weight: bold; }"
        "QFrame#esikatselu { background: rgba(0, 0, 30, 160); border: 2px solid #8080ff;"
        " border-radius: 6px; }"
        "QListWidget { background: #f4f4ff; }");

    auto* title = place(new QLabel("Tilanteet"), QRect(300, 120, 7800, 650), 18);
    title->setObjectName("Otsikko");

    place(caption("Vimmarin tilanteet :"), QRect(300, 900, 3600, 400), 11);
    file1_ = place(new QListWidget, QRect(300, 1320, 3600, 4250), 11);
    file1_->setObjectName("File1");
    file1_->viewport()->installEventFilter(this);
    // A click previews the file; so does a choice made with the keys.
    connect(file1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { preview(item->text()); });
    // Keys change the selection without a click, so this handler previews them; while the mouse is
    // down in the list, the click handler previews instead, which keeps one click from reading the
    // file twice.
    connect(file1_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto chosen = file1_->selectedItems();
        if (!mouseInList_ && !chosen.isEmpty()) {
            preview(chosen.front()->text());
        }
    });

    place(caption("Tilanteen nimi :"), QRect(4200, 900, 3800, 400), 11);
    savenimi_ = place(new QLineEdit, QRect(4200, 1320, 3800, 480), 12);
    savenimi_->setObjectName("savenimi");
    savenimi_->setMaxLength(kSaveNameBoxLength);

    place(new QFrame, QRect(4200, 2000, 3800, 3570))->setObjectName("esikatselu");
    car_ = place(new ui::PictureBox, QRect(4350, 2150, 1250, 2500));
    car_->setObjectName("car");
    car_->setKeepAspect(true);
    // The team name shows whole however long it is.
    nimesi_ = new ui::FitLabel;
    nimesi_->setObjectName("nimesi");
    nimesi_->setStyleSheet("color: #ffe000;");
    QFont bold = nimesi_->font();
    bold.setBold(true);
    nimesi_->setFont(bold);
    nimesi_->setAlignment(Qt::AlignCenter);
    place(nimesi_, QRect(4350, 4750, 3550, 450), 12);
    place(caption("Rahaa:"), QRect(5750, 2200, 2150, 380), 10);
    rahasi_ = place(value("rahasi", "0"), QRect(5750, 2580, 2150, 420), 12);
    place(caption("HP:"), QRect(5750, 3100, 2150, 380), 10);
    hpsi_ = place(value("hpsi", "0"), QRect(5750, 3480, 2150, 420), 12);
    place(caption("Divari:"), QRect(5750, 4000, 2150, 380), 10);
    divariz_ = place(value("divariz"), QRect(5750, 4380, 2150, 420), 12);

    const auto button = [this](const char* name, const QString& text, QRect twips) {
        auto* b = place(new QPushButton(text), twips, 11);
        b->setObjectName(name);
        return b;
    };
    avaa_ = button("Command2", "Avaa tilanne", QRect(300, 5850, 2450, 550));
    tallenna_ = button("Command1", "Tallenna tilanne", QRect(2975, 5850, 2450, 550));
    poista_ = button("Command5", "Poista tilanne", QRect(5650, 5850, 2450, 550));
    uusi_ = button("Command4", "Vidadu uusi tilanne", QRect(300, 6550, 3600, 550));
    sulje_ = button("Command3", "Sulje", QRect(5650, 6550, 2450, 550));
    connect(avaa_, &QPushButton::clicked, this, &SavedGamesScreen::load);
    connect(tallenna_, &QPushButton::clicked, this, &SavedGamesScreen::save);
    connect(poista_, &QPushButton::clicked, this, &SavedGamesScreen::remove);
    connect(uusi_, &QPushButton::clicked, this, &SavedGamesScreen::abandon);
    connect(sulje_, &QPushButton::clicked, this, &SavedGamesScreen::close);
}

bool SavedGamesScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == file1_->viewport()) {
        // A mouse press changes the selection before the click arrives; the click previews.
        if (event->type() == QEvent::MouseButtonPress) {
            mouseInList_ = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            mouseInList_ = false;
        }
    }
    // The filter only watches the events; the base class decides what happens to them.
    return ui::Screen::eventFilter(watched, event);
}

void SavedGamesScreen::showEvent(QShowEvent* event) {
    ui::Screen::showEvent(event);
    // The name box takes the focus each time the screen is shown, so typing goes straight into it.
    savenimi_->setFocus();
}

bool SavedGamesScreen::open() {
    // Both button states are taken from the career each time the screen opens.
    tallenna_->setEnabled(s_.state.savedGames.saveEnabled);
    sulje_->setEnabled(s_.state.savedGames.closeEnabled);
    refreshList();
    return true;
}

void SavedGamesScreen::refreshList() {
    // Blocking the signals keeps clear and addItem from firing itemSelectionChanged, which would
    // preview a file.
    const QSignalBlocker quiet(file1_);
    file1_->clear();
    for (const auto& name : savedGameFiles(s_.folder)) {
        file1_->addItem(ui::qs(name));
    }
}

void SavedGamesScreen::showPreview(const SavePreview& p) {
    nimesi_->setFittedText(ui::qs(p.teamName));
    rahasi_->setText(ui::qs(p.money));
    hpsi_->setText(ui::qs(p.horsePower));
    divariz_->setText(ui::qs(p.division));
    // A preview with no car empties the picture.
    car_->setPicture(p.car != nullptr ? s_.pictures.get(ui::carPictureFile(*p.car)) : QPixmap());
}

void SavedGamesScreen::preview(const QString& fileName) {
    // The box takes the name before the file is read, so it shows the name even when the preview
    // fails.
    savenimi_->setText(fileName);
    showPreview(previewSave(s_.state, s_.folder, fileName.toStdString(), s_.dialogs, s_.sound));
}

void SavedGamesScreen::save() {
    const SaveOutcome saved =
        saveGame(s_.state, s_.folder, savenimi_->text().toStdString(), s_.dialogs, s_.sound);
    // An empty fileName means the name was refused, and the box keeps the typed text; the list is
    // refreshed either way, so a newly written file appears.
    if (!saved.fileName.empty()) {
        savenimi_->setText(ui::qs(saved.fileName));
    }
    refreshList();
}

void SavedGamesScreen::load() {
    // The loaded name may be a code; its screen is not opened, since the hub takes the front.
    const auto nameChanged = [this](GameState& state) { onNameChanged(state, s_.dialogs, {}); };
    // nimesi_ holds the previewed team name, which is empty after a failed preview or a delete.
    if (!loadGame(s_.state, s_.folder, savenimi_->text().toStdString(),
                  nimesi_->text().toStdString(), s_.random, s_.dialogs, s_.sound, nameChanged)) {
        return;
    }
    // The hub replaces whatever was in front, the new-game screen included, and this closes.
    s_.navigator.show(ScreenId::hub);
    s_.navigator.changed();
}

void SavedGamesScreen::remove() {
    if (!deleteSave(s_.folder, savenimi_->text().toStdString(), s_.dialogs)) {
        return;
    }
    // The panel and the box are emptied and the list is read again, so the deleted file cannot be
    // loaded by a stale name and preview.
    showPreview(SavePreview{});
    savenimi_->clear();
    refreshList();
}

void SavedGamesScreen::abandon() {
    // The new-game screen is shown only when the player confirmed; otherwise this screen stays as
    // it was.
    if (abandonCareer(s_.dialogs, s_.sound, s_.state.sound)) {
        s_.navigator.show(ScreenId::newGame);
    }
}

void SavedGamesScreen::close() {
    playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
    // Closing enables Save again for the next opening, whatever state had been set before.
    s_.state.savedGames.saveEnabled = true;
    s_.navigator.close(ScreenId::savedGames);
}

}  // namespace vimmari
