/*
 * Builds the car editor's form and shows the editor part of the career, `s_.state.carEditor`. Each
 * rating button adds a star to its group through `addStar`, and the drive and weight buttons
 * change the drive and the weight; every button then redraws with `showState`. Clicking a body
 * file in the list loads it through `pickBodyFile` and hands it to the editor only when a body
 * comes back. `open` lists the body folder again and redraws. `addToShop` and `close` both leave
 * through the navigator and tell it that the state changed.
 */
#include "cars/car_editor_screen.h"

#include <QFrame>

#include "persistence/body_files.h"
#include "ui/body_pictures.h"

namespace vimmari {

namespace {

// One star row: its group, the button's object name and caption, and the object name of its star
// box.
struct RatingRow {
    RatedGroup group;
    const char* button;
    const char* caption;
    const char* box;
};

// A row's index here is its vertical place and its index in `stars_`; `showState` reads
// `kRatings[i].group` to find which star count belongs in box `i`. Rows 6 and 7 are taken by the
// drive and the weight.
constexpr std::array<RatingRow, kRatedGroupCount> kRatings = {{
    {RatedGroup::engine, "Command2", "Moottori", "Moottori"},
    {RatedGroup::head, "Command3", "Kansi", "Kansi"},
    {RatedGroup::carburettor, "Command4", "Kaasutin", "Kaasutin"},
    {RatedGroup::gearbox, "Command5", "Vaihteisto", "Loota"},
    {RatedGroup::turbo, "Command6", "Turbo", "Turbo"},
    {RatedGroup::intercooler, "Command7", "Cooler", "Cooler"},
}};

// Row r starts at 850 + 520·r twips. For example, row 7 (the weight) starts at 4490 and ends at
// 4930, above the price line at 5100.
constexpr int kRowTop = 850;
constexpr int kRowStep = 520;
constexpr int kRowHeight = 440;

// A row's button sits at x 5250 and its box at 7250, both on the row's top and height.
QRect buttonAt(int row) {
    return QRect(5250, kRowTop + row * kRowStep, 1900, kRowHeight);
}
QRect boxAt(int row) {
    return QRect(7250, kRowTop + row * kRowStep, 1450, kRowHeight);
}

// The style selectors name objects set below (otsikko, hinta, Valittu3, talli), so renaming those
// objects loses their look.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel#otsikko { color: #ffd800; font-weight: bold; }"
    "QLabel#hinta { color: #ffe000; font-weight: bold; }"
    "QLabel#Valittu3 { color: #ffe000; }"
    "QLineEdit { background: #14161a; color: #ffd800; font-weight: bold;"
    " border: 1px solid #6a6a6a; }"
    "QFrame#talli { background: rgba(0, 0, 0, 110); border: 2px solid #ffd800;"
    " border-radius: 6px; }"
    "QListWidget { background: #f4f4ff; }"
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe45c,"
    " stop:1 #e0a800); color: #201800; font-weight: bold; border: 2px solid #7a5a00;"
    " border-radius: 6px; } QPushButton:hover { background: #fff08a; }"
    "QPushButton:pressed { background: #c89400; }";

}  // namespace

CarEditorScreen::CarEditorScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Edit");
    setWindowTitle(ui::qs(kEditorTitle));
    setBackgroundColor(QColor(40, 44, 52));
    setStyleSheet(kStyle);

    place(new QLabel(ui::qs(kEditorTitle)), QRect(300, 150, 8400, 550), 16)
        ->setObjectName("otsikko");

    place(new QLabel("Editoidut korit"), QRect(300, 850, 2900, 380), 11);
    file1_ = place(new QListWidget, QRect(300, 1250, 2900, 4300), 10);
    file1_->setObjectName("File1");
    connect(file1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(item->text()); });

    place(new QFrame, QRect(3400, 1200, 1600, 3100))->setObjectName("talli");
    omaauto_ = place(new ui::PictureBox, QRect(3450, 1250, 1500, 3000));
    omaauto_->setObjectName("omaauto");
    omaauto_->setKeepAspect(true);
    valittu3_ = place(new ui::FitLabel, QRect(3400, 4400, 1600, 400), 10);
    valittu3_->setObjectName("Valittu3");
    valittu3_->setAlignment(Qt::AlignCenter);

    // Each star, drive or weight box is read-only, takes no focus and is centred; it only shows
    // state.
    const auto box = [this](const char* name, QRect twips) {
        auto* edit = place(new QLineEdit, twips, 12);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setAlignment(Qt::AlignCenter);
        return edit;
    };
    // The buttons take no keyboard focus, so they act only by mouse.
    const auto button = [this](const char* name, const QString& text, QRect twips) {
        auto* b = place(new QPushButton(text), twips, 11);
        b->setObjectName(name);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    for (std::size_t i = 0; i < kRatings.size(); ++i) {
        const RatingRow& row = kRatings[i];
        const int at = static_cast<int>(i);
        connect(button(row.button, row.caption, buttonAt(at)), &QPushButton::clicked, this,
                [this, group = row.group] {
                    addStar(s_.state.carEditor, group);
                    showState();
                });
        // `stars_[i]` is filled in step with `kRatings[i]`, which `showState` relies on.
        stars_[i] = box(row.box, boxAt(at));
    }
    connect(button("Command8", "Voimansiirto", buttonAt(6)), &QPushButton::clicked, this, [this] {
        toggleDrive(s_.state.carEditor);
        showState();
    });
    veto_ = box("Veto", boxAt(6));
    connect(button("Command9", "Paino", buttonAt(7)), &QPushButton::clicked, this, [this] {
        addWeight(s_.state.carEditor);
        showState();
    });
    paino_ = box("Paino", boxAt(7));

    place(new QLabel("Auton hinta:"), QRect(5250, 5100, 1900, 450), 12);
    hinta_ = place(new QLabel, QRect(7250, 5100, 1050, 450), 13);
    hinta_->setObjectName("hinta");
    hinta_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(new QLabel("mk"), QRect(8350, 5100, 450, 450), 12);

    connect(button("Command10", "Lisää auto myyntilistalle", QRect(300, 5900, 3600, 600)),
            &QPushButton::clicked, this, &CarEditorScreen::addToShop);
    connect(button("Command1", "Takaisin autokauppaan", QRect(4100, 5900, 3000, 600)),
            &QPushButton::clicked, this, &CarEditorScreen::close);
    connect(button("Command11", "Info?", QRect(7300, 5900, 1400, 600)), &QPushButton::clicked, this,
            [this] { s_.dialogs.message(kEditorInfo); });

    // Drawing once at construction shows whatever the state already holds before the editor is
    // first opened.
    showState();
}

bool CarEditorScreen::open() {
    // The folder is listed again on every open, so body files added while the editor was closed
    // show up.
    refreshList();
    showState();
    return true;
}

void CarEditorScreen::refreshList() {
    // The blocker keeps the list's signals quiet while it is cleared and refilled.
    const QSignalBlocker quiet(file1_);
    file1_->clear();
    for (const auto& name : bodyFiles(s_.folder)) {
        file1_->addItem(ui::qs(name));
    }
}

void CarEditorScreen::showState() {
    const CarEditor& e = s_.state.carEditor;
    for (std::size_t i = 0; i < kRatings.size(); ++i) {
        // Each group's star count is looked up by the group's enum value in `e.stars`, not by row
        // index.
        stars_[i]->setText(ui::qs(starsText(e.stars[static_cast<std::size_t>(kRatings[i].group)])));
    }
    veto_->setText(ui::qs(driveText(e)));
    paino_->setText(QString::number(e.weight));
    hinta_->setText(QString::number(e.price));
    omaauto_->setPicture(ui::carPicture(s_.pictures, nullptr, e.picture));
    valittu3_->setFittedText(ui::qs(e.fileName));
}

void CarEditorScreen::pick(const QString& fileName) {
    const std::string name = fileName.toStdString();
    Body picture = pickBodyFile(s_.folder, name, ui::readBodyFile, s_.dialogs);
    // When no body comes back, the editor's picture and file name stay as they were, but the form
    // is still redrawn.
    if (picture) {
        pickEditorPicture(s_.state.carEditor, std::move(picture), name);
    }
    showState();
}

void CarEditorScreen::addToShop() {
    // The editor is closed before the message, so that the player reads it over the shop.
    s_.navigator.close(ScreenId::carEditor);
    // The edited car goes to the shop only after the editor is closed, and the navigator is told
    // of the change afterwards.
    addEditedCarToShop(s_.state, s_.dialogs);
    s_.navigator.changed();
}

void CarEditorScreen::close() {
    s_.navigator.close(ScreenId::carEditor);
    s_.navigator.changed();
}

}  // namespace vimmari
