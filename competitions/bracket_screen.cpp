/*
 * Builds and updates the knockout bracket screen. The constructor places every widget in twips:
 * the board picture, the title, one label per slot, the stake picture, the heat labels, a hidden
 * horsepower field and four buttons. open enters the cup when no bracket is in play, and refresh
 * then copies the bracket state into the widgets. The buttons pass the shared state to the
 * competition rules and move on through the navigator. Highlighting works through dynamic
 * properties that the style sheet selects on, which is why restyle re-polishes a widget. The board
 * picture is loaded only on show and dropped on hide.
 */
#include "competitions/bracket_screen.h"

#include <QStyle>

#include "base/sound_effects.h"
#include "career/hub.h"
#include "competitions/bracket.h"
#include "competitions/bracket_layout.h"
#include "competitions/world_cup.h"
#include "ui/display_text.h"
#include "ui/fit_label.h"

namespace vimmari {

namespace {

namespace layout = bracket_layout;

constexpr QRect kTitleTwips(150, 200, 11700, 800);
constexpr QRect kStakeTwips(10000, 1200, 1600, 2700);
constexpr QRect kHeatLabelTwips(9750, 5250, 1750, 480);
constexpr QRect kHeatTwips(11500, 5250, 400, 480);
constexpr int kButtonsLeft = 9750;
constexpr int kButtonsTop = 6000;
constexpr int kButtonWidth = 2100;
constexpr int kButtonHeight = 560;
// The pitch is 100 twips more than a button's height, which leaves a gap between the stacked
// buttons.
constexpr int kButtonPitch = 660;

constexpr const char* kBoardPicture = "kuvat/cup/kaavio.png";

// Style sheets cannot name the Finnish object names, so the slots carry a role of their own.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"title\"] { color: #ffe000; }"
    "QLabel[role=\"slot\"] { color: #f2f6ff; padding-left: 6px; }"
    "QLabel[role=\"slot\"][player=\"true\"] { color: #ffe000; }"
    "QLabel[role=\"slot\"][empty=\"true\"] { color: transparent; }"
    "QLabel[role=\"heat\"] { color: #ffe000; }"
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #7a4a00;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff07a, stop:0.5 #ffd23a, stop:1 #f39c12); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffac0, stop:0.5 #ffe26a, stop:1 #ffb43c); }"
    "QPushButton:pressed { background: #e08a00; }"
    "QPushButton[role=\"quit\"] { color: white; border-color: #5a0a06;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ff6a50, stop:1 #c8201a); }"
    "QPushButton[role=\"quit\"]:hover { background: #ff8a70; }";

// Qt applies property selectors only when a widget is polished, so a changed property needs
// unpolish and polish before the style sheet matches it again. The early return avoids that work
// when the value is already set, because refresh calls this for every slot.
void restyle(QWidget* widget, const char* property, const QVariant& value) {
    if (widget->property(property) == value) {
        return;
    }
    widget->setProperty(property, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The layout's rectangles are already in twips, so only the type changes.
QRect twips(const layout::Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

// A trophy takes precedence over a flag. With neither, the returned path is empty.
std::string stakePicture(BracketKind kind) {
    const BracketStake stake = bracketStake(kind);
    if (stake.trophy) {
        return "kuvat/pokaalit/" + std::string(trophyPicture(*stake.trophy)) + ".png";
    }
    if (stake.picture) {
        return "kuvat/liput/" + std::string(worldCupPictureName(*stake.picture)) + ".png";
    }
    return {};
}

}  // namespace

BracketScreen::BracketScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(ui::kSurfaceTwips, parent), s_(services) {
    setObjectName("cup");
    // This caption is only the starting title; refresh replaces it with the caption of the kind in
    // play.
    setWindowTitle(ui::qs(bracketKindInfo(BracketKind::cup).caption));
    setStyleSheet(kStyle);

    // The bracket's board over the screen's background, held only while the screen is shown.
    board_ = place(new ui::PictureBox, QRect(QPoint(0, 0), ui::kSurfaceTwips));
    // Clicks fall through the board to the widgets placed over it.
    board_->setAttribute(Qt::WA_TransparentForMouseEvents);

    title_ = place(new ui::FitLabel, kTitleTwips, 20);
    title_->setObjectName("otsikko");
    title_->setProperty("role", "title");
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);

    // Slot n is stored at index n - 1, which refresh relies on. Only the last slot gets 10 as
    // place's third argument instead of 9.
    for (int n = 1; n <= kBracketSlotCount; ++n) {
        auto* label =
            place(new ui::FitLabel, twips(layout::slotRect(n)), n == kBracketSlotCount ? 10 : 9);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        // Names are shown as plain text, so a team name that looks like markup appears literally.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setProperty("role", "slot");
        slots_[static_cast<std::size_t>(n - 1)] = label;
    }

    palkinto_ = place(new ui::PictureBox, kStakeTwips);
    palkinto_->setObjectName("palkinto");
    palkinto_->setKeepAspect(true);
    palkinto_->setToolTip(ui::qs(kStakeTooltip));

    auto* era = place(new QLabel(ui::qs(kHeatLabel)), kHeatLabelTwips, 11);
    era->setObjectName("Label32");
    era->setProperty("role", "heat");
    era->setFont(bold);
    ajo_ = place(new QLabel, kHeatTwips, 11);
    ajo_->setObjectName("ajo");
    ajo_->setProperty("role", "heat");
    ajo_->setFont(bold);

    // The entry horsepower that every heat drives with; kept out of sight.
    hp_ = place(new QLineEdit, QRect(0, 0, 600, 300));
    hp_->setObjectName("hp");
    hp_->hide();

    auto* seuraava = button("commandbox", "Seuraava kisa");
    connect(seuraava, &QPushButton::clicked, this, &BracketScreen::nextHeat);
    tankkaa_ = button("Command3", "Tankkaa");
    // Refuelling runs before navigation, so the sponsors' screen opens with the fuel already
    // changed.
    connect(tankkaa_, &QPushButton::clicked, this, [this] {
        refuelBetweenHeats(s_.state, s_.sound);
        s_.navigator.show(ScreenId::sponsors);
    });
    auto* info = button("Command2", "Info");
    connect(info, &QPushButton::clicked, this,
            [this] { showBracketInfo(s_.state, s_.sound, s_.dialogs); });
    auto* keskeyta = button("Command1", "Keskeytä");
    keskeyta->setProperty("role", "quit");
    // abandonBracket is given the navigator as a callback. changed() is called afterwards in every
    // case.
    connect(keskeyta, &QPushButton::clicked, this, [this] {
        abandonBracket(s_.state, s_.sound, s_.dialogs,
                       [this](ScreenId id) { s_.navigator.show(id); });
        s_.navigator.changed();
    });
    buttons_ = {seuraava, tankkaa_, info, keskeyta};
    // The fuel station is the sponsors' screen; the button comes with it.
    tankkaa_->setVisible(menuButtonInfo(MenuButton::Command4).inGame);
    int row = 0;
    for (QPushButton* b : buttons_) {
        if (b->isVisibleTo(this)) {
            // With all four buttons visible their tops are 6000, 6660, 7320 and 7980. If the fuel
            // button is hidden, the info button moves up to 6660.
            setPlace(b, QRect(kButtonsLeft, kButtonsTop + row++ * kButtonPitch, kButtonWidth,
                              kButtonHeight));
        }
    }
}

// Each button starts at the first row's position, and the constructor then stacks the visible
// ones. NoFocus keeps keyboard focus off the buttons.
QPushButton* BracketScreen::button(const char* objectName, const QString& caption) {
    auto* b = place(new QPushButton(caption),
                    QRect(kButtonsLeft, kButtonsTop, kButtonWidth, kButtonHeight), 12);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void BracketScreen::showEvent(QShowEvent* event) {
    // The board pixmap is held only while the screen is visible and is released again in
    // hideEvent.
    board_->setPicture(s_.pictures.get(kBoardPicture));
    ui::Screen::showEvent(event);
}

void BracketScreen::hideEvent(QHideEvent* event) {
    board_->setPicture(QPixmap());
    ui::Screen::hideEvent(event);
}

// It returns false without refreshing when no bracket is in play and enterCup refuses the entry.
bool BracketScreen::open() {
    if (!s_.state.bracket.inPlay &&
        !enterCup(s_.state, s_.random, s_.dialogs, ui::decimalSeparator())) {
        return false;
    }
    refresh();
    return true;
}

void BracketScreen::refresh() {
    const Bracket& b = s_.state.bracket;
    const BracketKindInfo& info = bracketKindInfo(b.kind);
    setWindowTitle(ui::qs(info.caption));
    title_->setFittedText(ui::qs(info.caption));
    for (int n = 1; n <= kBracketSlotCount; ++n) {
        ui::FitLabel* label = slots_[static_cast<std::size_t>(n - 1)];
        const std::string& name = b.slot(n);
        label->setFittedText(ui::qs(name));
        label->setToolTip(ui::qs(name));
        // The player's own path: slot 1 and the first slot of every column he has reached.
        const bool own = n == 1 || (!name.empty() && name == s_.state.teamName &&
                                    (n == 17 || n == 25 || n == 29 || n == 31));
        restyle(label, "player", own);
    }
    ajo_->setText(QString::number(b.bracketHeat));
    // The hidden field receives the entry horsepower each time the bracket is refreshed.
    hp_->setText(QString::number(b.entryHorsePower));
    palkinto_->setPicture(s_.pictures.get(stakePicture(b.kind)));
}

void BracketScreen::nextHeat() {
    // The screen switches to the strip only when runNextHeat reports true; otherwise the bracket
    // stays shown.
    if (runNextHeat(s_.state, s_.random, s_.sound, s_.dialogs)) {
        s_.navigator.show(ScreenId::strip);
    }
}

}  // namespace vimmari
