/*
 * Builds the hub's status panel as a fixed form laid out in twips and copies the career in
 * `s_.state` into it. The constructor and `buildGarage` place every widget, with `box` making each
 * captioned read-only figure box. `open` marks the won trophies as shown, recalculates the car's
 * figures, fills the displays and the garage list, then tells the navigator. Edits to the name box
 * go into the state and through `onNameChanged`, which decides whether the displays are redrawn.
 * The garage buttons move the car in or out through the garage functions, and on success
 * `carChanged` recalculates and redraws.
 */
#include "career/status_panel_screen.h"

#include <QLocale>
#include <QValidator>

#include <algorithm>

#include "base/sound_effects.h"
#include "career/hub.h"
#include "career/name_codes.h"
#include "cars/garage.h"
#include "persistence/saved_game_load.h"
#include "persistence/top_ten.h"
#include "tuning/performance.h"
#include "ui/display_text.h"

namespace vimmari {

namespace {

// The player types at most 22 characters into the name box. A longer name that the program put
// there (a cheater's mark after the name) stays whole and can be edited within its length, which
// the box keeps in its property "longest".
class NameLength final : public QValidator {
public:
    // The validator is made a child of the box, so the box owns it and it reads that same box's
    // "longest" property.
    explicit NameLength(QLineEdit* box) : QValidator(box), box_(box) {}

    State validate(QString& text, int&) const override {
        // While "longest" is unset, the QVariant gives 0 and the limit is `kTeamNameMaxLength`.
        // For example, after `showState` puts a 30-character name in the box, "longest" is 30 and
        // edits up to 30 characters pass.
        const qsizetype longest =
            std::max<qsizetype>(kTeamNameMaxLength, box_->property("longest").value<qsizetype>());
        // Only `Acceptable` or `Invalid` is returned, never `Intermediate`, so a keystroke or
        // paste that would go past the limit is refused outright. The cursor position is not used.
        return text.size() <= longest ? Acceptable : Invalid;
    }

private:
    QLineEdit* box_;
};

}  // namespace

StatusPanel::StatusPanel(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    // The object names here are the selectors in the style sheet below, so renaming Huijari, Taso,
    // Label8 or hylly drops their colours.
    setObjectName("talli2");
    setBackgroundColor(QColor(70, 60, 50));
    setStyleSheet(
        "QLabel { color: white; }"
        "QLabel#Huijari { color: #ff4040; font-weight: bold; }"
        "QLabel#Taso { color: #ffe000; font-weight: bold; }"
        "QLabel#Label8 { color: #ffe000; font-weight: bold; }"
        "QLineEdit[readOnly=\"true\"] { background: #202020; color: #80ff80; }"
        "QFrame#hylly { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a0703c,"
        " stop:1 #5a3a18); border-radius: 3px; }");

    auto_ = place(new ui::PictureBox, QRect(300, 300, 1700, 3000));
    auto_->setObjectName("auto");
    auto_->setKeepAspect(true);

    place(new QLabel("Kuski ja talli"), QRect(2300, 300, 3000, 350), 10);
    kuski_ = place(new QLineEdit, QRect(2300, 650, 3800, 450), 12);
    kuski_->setObjectName("Kuski");
    kuski_->setValidator(new NameLength(kuski_));
    kuski_->setToolTip(ui::qs(kNameBoxTooltip));
    // The panel listens to `textEdited`, not `textChanged`, so the `setText` calls in `showState`
    // do not call `nameEdited` again.
    connect(kuski_, &QLineEdit::textEdited, this, &StatusPanel::nameEdited);

    place(new QLabel("Taso"), QRect(6400, 300, 2200, 350), 10);
    taso_ = place(new QLabel, QRect(6400, 650, 2300, 450), 12);
    taso_->setObjectName("Taso");

    hpp_ = box("HPp", "Hevosvoimat", QRect(2300, 1400, 1500, 400), QRect(3800, 1380, 1300, 420));
    paino_ = box("Paino", "Paino (kg)", QRect(2300, 1900, 1500, 400), QRect(3800, 1880, 1300, 420));
    vali_ = box("Väli", "Välitys", QRect(2300, 2400, 1500, 400), QRect(3800, 2380, 1300, 420));
    pito_ = box("Pito", "Pito", QRect(5500, 1400, 1500, 400), QRect(7000, 1380, 1300, 420));
    kulutus_ =
        box("Kulutus", "Kulutus", QRect(5500, 1900, 1500, 400), QRect(7000, 1880, 1300, 420));
    sponsori_ = box("Sponsori", "Sponsori (mk)", QRect(5500, 2400, 1500, 400),
                    QRect(7000, 2380, 1300, 420));

    // The cylinder count the performance model found, kept out of sight.
    pytty_ = place(new QLineEdit, QRect(0, 0, 600, 300));
    pytty_->setObjectName("Pytty");
    pytty_->hide();

    huijari_ = place(new QLabel(ui::qs(kCheatedLabel)), QRect(2300, 2950, 5000, 400), 11);
    huijari_->setObjectName("Huijari");
    huijari_->hide();

    auto* label8 =
        place(new ui::ClickLabel("Voittopokaalit Hyllyssä"), QRect(300, 3550, 3400, 400), 12);
    label8->setObjectName("Label8");
    label8->setCursor(Qt::PointingHandCursor);
    // Clicking the shelf's caption only shows a message; it changes no state.
    connect(label8, &ui::ClickLabel::clicked, this,
            [this] { s_.dialogs.message(kTrophyShelfMessage); });

    // The wins and losses that the hall of fame counts when the career is completed.
    voitto_ = box("voitto", "Voitot", QRect(3900, 3560, 900, 400), QRect(4800, 3540, 1100, 420));
    tappio_ = box("tappio", "Tappiot", QRect(6200, 3560, 1000, 400), QRect(7200, 3540, 1100, 420));

    auto* shelf = place(new QFrame, QRect(200, 5050, 8500, 150));
    shelf->setObjectName("hylly");
    // Trophy `i` is placed at x = 300 + 830·i (for example, i = 3 lands at 2790). Each starts
    // hidden and is kept in `trophies_[i]`, and `showState` shows it by the same index in
    // `st.trophies.flags`.
    for (int i = 0; i < kTrophyCount; ++i) {
        const auto trophy = static_cast<Trophy>(i);
        auto* t = place(new ui::PictureBox, QRect(300 + i * 830, 4000, 760, 1050));
        t->setObjectName(ui::qs(trophyPicture(trophy)));
        t->setToolTip(ui::qs(trophyTooltip(trophy)));
        t->setKeepAspect(true);
        t->setPicture(
            s_.pictures.get("kuvat/pokaalit/" + std::string(trophyPicture(trophy)) + ".png"));
        t->hide();
        trophies_[static_cast<std::size_t>(i)] = t;
    }

    place(new QLabel("Menestys"), QRect(300, 5400, 3000, 350), 10);
    kirja_ = place(new QListWidget, QRect(300, 5750, 3300, 1250), 10);
    kirja_->setObjectName("kirja");

    auto* topTen = place(new QPushButton("Top 10 Pisteet"), QRect(300, 7100, 3300, 500), 11);
    topTen->setObjectName("Command17");
    // The top-ten display is filled from the career's list before its screen is shown.
    connect(topTen, &QPushButton::clicked, this, [this] {
        showTopTen(s_.state.topTen, s_.folder, s_.dialogs);
        s_.navigator.show(ScreenId::topTen);
    });

    buildGarage();

    auto* sulje = place(new QPushButton("Sulje"), QRect(3800, 7100, 2000, 500), 11);
    sulje->setObjectName("Command8");
    // The button effect plays before the panel closes itself through the navigator.
    connect(sulje, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        s_.navigator.close(ScreenId::statusPanel);
    });
}

void StatusPanel::buildGarage() {
    auto* sisaan = place(new QPushButton("Aja talliin   >"), QRect(3800, 5750, 2000, 500), 10);
    sisaan->setObjectName("Command27");
    auto* ulos = place(new QPushButton("<    Ulos tallista"), QRect(3800, 6350, 2000, 500), 10);
    ulos->setObjectName("Command18");
    connect(sisaan, &QPushButton::clicked, this, &StatusPanel::driveIn);
    connect(ulos, &QPushButton::clicked, this, &StatusPanel::driveOut);

    place(new QLabel("Autotallin autot"), QRect(6000, 5400, 2700, 350), 10);
    talli_ = place(new QListWidget, QRect(6000, 5750, 2700, 1400), 10);
    talli_->setObjectName("talli");
    // The chosen file follows the list's selection, by mouse or by keys.
    connect(talli_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto chosen = talli_->selectedItems();
        if (!chosen.isEmpty()) {
            valittu_->setFittedText(chosen.front()->text());
        }
    });
    // Clicking an item that is already selected does not change the selection, so this second
    // connection refills `valittu_` after `driveOut` has cleared it.
    connect(talli_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { valittu_->setFittedText(item->text()); });
    place(new QLabel("Valittu:"), QRect(6000, 7200, 900, 400), 10);
    valittu_ = place(new ui::FitLabel, QRect(6900, 7200, 1800, 400), 10);
    valittu_->setObjectName("valittu");
    valittu_->setStyleSheet("color: #ffe000;");
}

void StatusPanel::nameEdited(const QString& text) {
    s_.state.teamName = text.toStdString();
    // The name is written into the state first, so `onNameChanged` sees the new text. When it
    // returns false, the displays are left as they are.
    if (!onNameChanged(s_.state, s_.dialogs, [this](ScreenId id) { s_.navigator.show(id); })) {
        return;
    }
    // A code changed the career, or the box was emptied: every display in view follows.
    showState();
    s_.navigator.changed();
}

void StatusPanel::refreshGarage() {
    // The blocker keeps `clear` and `addItem` from firing `itemSelectionChanged`, so rebuilding
    // the list leaves `valittu_` unchanged.
    const QSignalBlocker quiet(talli_);
    talli_->clear();
    for (const auto& name : garageFiles(s_.folder)) {
        talli_->addItem(ui::qs(name));
    }
}

void StatusPanel::carChanged() {
    // The figures are recalculated before `showState` so that the boxes show the changed car.
    recalculatePerformance(s_.state);
    showState();
    s_.navigator.changed();
}

void StatusPanel::driveIn() {
    // An empty string from `driveIntoGarage` means nothing was driven in, and the panel stays as
    // it was.
    if (driveIntoGarage(s_.state, s_.folder, s_.random, s_.dialogs).empty()) {
        return;
    }
    carChanged();
    s_.dialogs.message(kDrivenInMessage);
    refreshGarage();
}

void StatusPanel::driveOut() {
    // The file driven out is the name in `valittu_`, not the list's current item. With nothing
    // chosen, the empty name goes to `driveOutOfGarage`.
    if (!driveOutOfGarage(s_.state, s_.folder, valittu_->text().toStdString(), s_.dialogs)) {
        return;
    }
    // On success the choice is cleared and the list rebuilt. Then the adjustment sliders are set
    // from the state before the figures are worked out again and redrawn.
    valittu_->clear();
    refreshGarage();
    setAdjustmentSliders(s_.state);
    carChanged();
    s_.dialogs.message(kDrivenOutMessage);
}

// Places the caption label and a read-only line edit that takes no focus, and returns the edit for
// the caller to fill.
QLineEdit* StatusPanel::box(const char* objectName, const QString& caption, QRect captionTwips,
                            QRect boxTwips) {
    place(new QLabel(caption), captionTwips, 10);
    auto* edit = place(new QLineEdit, boxTwips, 10);
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

bool StatusPanel::open() {
    // Only these four trophies are put on the shelf when won here; every other trophy keeps
    // whatever `shown` flag it already had.
    for (Trophy t :
         {Trophy::smpokaali, Trophy::topfuelpokaali, Trophy::tpokaali, Trophy::cuppokaali}) {
        if (s_.state.trophies[t].won) {
            s_.state.trophies[t].shown = true;
        }
    }
    recalculatePerformance(s_.state);
    showState();
    refreshGarage();
    s_.navigator.changed();
    return true;
}

void StatusPanel::refresh() {
    const QString hp = QString::number(s_.state.car.horsePower);
    // The text is set only when the horsepower differs, so a hub refresh with nothing new leaves
    // the box untouched.
    if (hpp_->text() != hp) {
        hpp_->setText(hp);
    }
}

void StatusPanel::showState() {
    const GameState& st = s_.state;
    // The name box is rewritten only when it differs from the state, so echoing the player's own
    // typing does not reset the cursor. "longest" is set to the new length first, letting later
    // edits keep a name that long.
    if (kuski_->text() != ui::qs(st.teamName)) {
        const QString name = ui::qs(st.teamName);
        kuski_->setProperty("longest", name.size());
        kuski_->setText(name);
    }
    taso_->setText(ui::qs(difficultyName(st.difficulty)));
    // The difficulty number is kept in the "tag" property next to its displayed name.
    taso_->setProperty("tag", st.difficulty);
    // With no car owned, the picture box is hidden and keeps whatever picture it had.
    if (st.car.owned()) {
        auto_->setPicture(s_.pictures.get(ui::carPictureFile(*st.car.ownedCar)));
        auto_->show();
    } else {
        auto_->hide();
    }
    refresh();
    paino_->setText(QString::number(st.car.carWeight));
    vali_->setText(ui::figureText(st.car.gearRatio));
    pito_->setText(ui::figureText(st.car.grip));
    kulutus_->setText(ui::figureText(st.car.fuelConsumption));
    // The contribution keeps its fraction; the player reads it with the locale's separator.
    QString contribution = ui::qs(st.sponsorContribution);
    // The stored text uses '.', so under a locale with a comma "1250.5" is shown as "1250,5".
    contribution.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    sponsori_->setText(contribution);
    // A zero cylinder count leaves the hidden box empty rather than showing "0".
    pytty_->setText(st.car.cylinderCount == 0 ? QString() : QString::number(st.car.cylinderCount));
    huijari_->setVisible(st.cheated);
    voitto_->setText(QString::number(st.racesWon));
    tappio_->setText(QString::number(st.racesLost));
    for (int i = 0; i < kTrophyCount; ++i) {
        trophies_[static_cast<std::size_t>(i)]->setVisible(
            st.trophies.flags[static_cast<std::size_t>(i)].shown);
    }
    // The success log is cleared and refilled on every call, one list row per log line.
    kirja_->clear();
    for (const auto& line : st.successLog) {
        kirja_->addItem(ui::qs(line));
    }
}

}  // namespace vimmari
