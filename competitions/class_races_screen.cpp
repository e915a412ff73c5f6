/*
 * Builds the Qt screen for the class races and routes its clicks to the rules in class_races. The
 * constructor lays out one button and one trophy picture per class in raceClasses order. It stores
 * them by index in classButtons_ and trophies_, so open() can enable each button and show its
 * trophy from classOpen. A class click goes to choose, which fills the rules text, fee and limit
 * and enables the entry button through selectClass. The entry button calls enter, which hands the
 * remembered kind to enterClass and moves to the bracket screen only when the entry succeeded.
 */
#include "competitions/class_races_screen.h"

#include "base/sound_effects.h"
#include "competitions/class_races.h"
#include "competitions/world_cup.h"

namespace vimmari {

namespace {

// Geometry is in the same units as kTwips. Class buttons stack from kButtonsTop, one kButtonPitch
// apart, so the fifth class (index 4) starts at 1050 + 4·700 = 3850.
constexpr int kButtonsLeft = 300;
constexpr int kButtonWidth = 3100;
constexpr int kButtonHeight = 560;
constexpr int kButtonsTop = 1050;
constexpr int kButtonPitch = 700;
constexpr int kTrophyLeft = 3500;
constexpr int kTrophyWidth = 460;
constexpr int kTextLeft = 4200;
constexpr int kTextWidth = 4400;

// Style sheets cannot name the Finnish object names, so the controls carry a role of their own.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"title\"] { color: #ffe000; }"
    "QLabel[role=\"figure\"] { color: #80ff80; background: rgba(12, 16, 20, 220);"
    " border: 1px solid #5a6a80; border-radius: 3px; padding-left: 4px; }"
    "QLabel[role=\"caption\"] { background: rgba(12, 16, 20, 170); border-radius: 3px;"
    " padding-left: 4px; }"
    "QPlainTextEdit { background: rgba(10, 14, 22, 225); color: white;"
    " border: 1px solid #5a6a80; border-radius: 4px; }"
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #7a4a00;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff07a, stop:0.5 #ffd23a, stop:1 #f39c12); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffac0, stop:0.5 #ffe26a, stop:1 #ffb43c); }"
    "QPushButton:pressed { background: #e08a00; }"
    "QPushButton:disabled { color: #9a9a9a; border-color: #555555; background: #5c5c5c; }"
    "QPushButton[role=\"close\"] { color: white; border-color: #12306a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8cc0ff, stop:0.5 #4c86e8,"
    " stop:1 #2352b0); }"
    "QPushButton[role=\"close\"]:hover { background: #6ea0f4; }";

// Plain text keeps the rules and figures from being read as rich text. The role property is what
// the style sheet's [role=...] selectors match.
QLabel* label(const QString& text, const char* role) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setProperty("role", role);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

}  // namespace

ClassRacesScreen::ClassRacesScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Osa");
    setWindowTitle(ui::qs(kClassScreenCaption));
    setBackgroundColor(QColor(26, 30, 40));
    setStyleSheet(kStyle);

    auto* title =
        place(label(ui::qs(kClassScreenCaption), "title"), QRect(300, 250, 8300, 600), 16);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    // The index ties each class to its slot in classButtons_ and trophies_. open() walks
    // raceClasses in the same order, so both loops must see the same table.
    const auto classes = raceClasses();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const RaceClass& c = classes[i];
        const int top = kButtonsTop + static_cast<int>(i) * kButtonPitch;
        auto* b = button(std::string(c.button).c_str(), ui::qs(c.caption),
                         QRect(kButtonsLeft, top, kButtonWidth, kButtonHeight));
        const BracketKind kind = c.kind;
        // The kind is captured by value, so each button reports its own class.
        connect(b, &QPushButton::clicked, this, [this, kind] { choose(kind); });
        classButtons_[i] = b;
        // The trophy of a won class stands beside its closed button.
        auto* t = place(new ui::PictureBox,
                        QRect(kTrophyLeft, top - 30, kTrophyWidth, kButtonHeight + 60));
        t->setObjectName(ui::qs(trophyPicture(c.trophy)));
        t->setToolTip(ui::qs(trophyTooltip(c.trophy)));
        t->setKeepAspect(true);
        // The picture path is built from the same trophyPicture name that serves as the widget's
        // object name.
        t->setPicture(
            s_.pictures.get("kuvat/pokaalit/" + std::string(trophyPicture(c.trophy)) + ".png"));
        trophies_[i] = t;
    }
    // The world cup button sits under the five classes, at 1050 + 5·700 + 150 = 4700.
    worldCup_ = button(
        "Command7", ui::qs(kWorldCupButton),
        QRect(kButtonsLeft, kButtonsTop + 5 * kButtonPitch + 150, kButtonWidth, kButtonHeight));
    // changed() runs whether or not the map opened; the world map is shown only when openWorldMap
    // gives true.
    connect(worldCup_, &QPushButton::clicked, this, [this] {
        const bool opened = openWorldMap(s_.state, s_.sound, s_.dialogs);
        s_.navigator.changed();
        if (opened) {
            s_.navigator.show(ScreenId::worldMap);
        }
    });

    // Read-only and out of the focus chain; choose() fills it with the chosen class's rules.
    text1_ = place(new QPlainTextEdit, QRect(kTextLeft, 1050, kTextWidth, 3900), 10);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setFocusPolicy(Qt::NoFocus);

    place(label("Osallistumis maksu:", "caption"), QRect(kTextLeft, 5150, 2700, 420), 10);
    maksaa_ = place(label({}, "figure"), QRect(kTextLeft + 2800, 5150, 1600, 420), 10);
    maksaa_->setObjectName("Maksaa");
    place(label("Hevosvoima rajoitus:", "caption"), QRect(kTextLeft, 5700, 2700, 420), 10);
    hpRaja_ = place(label({}, "figure"), QRect(kTextLeft + 2800, 5700, 1600, 420), 10);
    hpRaja_->setObjectName("HPRaja");

    connect(button("Command8", "Info?", QRect(300, 6650, 2300, kButtonHeight)),
            &QPushButton::clicked, this, [this] { showClassInfo(s_.state, s_.sound, s_.dialogs); });
    // open() disables this button, and choose() enables it only when selectClass accepts the car.
    osallistu_ = button("Osallistu", "Osallistu", QRect(3300, 6650, 2300, kButtonHeight));
    connect(osallistu_, &QPushButton::clicked, this, &ClassRacesScreen::enter);
    auto* poistu = button("Command6", "Poistu", QRect(6300, 6650, 2300, kButtonHeight));
    poistu->setProperty("role", "close");
    // Leaving closes the world map screen as well as this one.
    connect(poistu, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        s_.navigator.close(ScreenId::worldMap);
        s_.navigator.close(ScreenId::classRaces);
    });
}

QPushButton* ClassRacesScreen::button(const char* objectName, const QString& caption, QRect twips) {
    auto* b = place(new QPushButton(caption), twips, 11);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Runs on every visit. The figures are recomputed first, then the choice, texts and entry button
// are cleared, so no class chosen on an earlier visit carries over.
bool ClassRacesScreen::open() {
    openClassRaces(s_.state);
    chosen_.reset();
    text1_->clear();
    maksaa_->clear();
    hpRaja_->clear();
    osallistu_->setEnabled(false);
    const auto classes = raceClasses();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // A won class gets a disabled button with its trophy shown; an open class gets the
        // reverse.
        const bool open = classOpen(s_.state, classes[i].kind);
        classButtons_[i]->setEnabled(open);
        trophies_[i]->setVisible(!open);
    }
    worldCup_->setEnabled(worldCupOffered(s_.state));
    // The car's figures were worked out again.
    s_.navigator.changed();
    return true;
}

// The rules, fee and limit are shown and chosen_ is set before the car is tested. A rejected class
// therefore stays chosen, and only the disabled entry button keeps it from being entered.
void ClassRacesScreen::choose(BracketKind kind) {
    const RaceClass* c = raceClass(kind);
    chosen_ = kind;
    text1_->setPlainText(ui::qs(c->rules));
    maksaa_->setText(QString::number(c->fee));
    hpRaja_->setText(QString::number(c->horsePowerLimit));
    osallistu_->setEnabled(selectClass(s_.state, kind, s_.sound, s_.dialogs));
}

// On refusal nothing was charged, but the navigator still refreshes. On success the bracket screen
// takes over.
void ClassRacesScreen::enter() {
    if (!enterClass(s_.state, chosen_, s_.random, s_.sound, s_.dialogs)) {
        s_.navigator.changed();
        return;
    }
    s_.navigator.show(ScreenId::bracket);
}

}  // namespace vimmari
