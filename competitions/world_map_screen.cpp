/*
 * Builds the world cup map: one clickable picture per stage race placed on its country, a title
 * line, a box showing the pointed race's limit, fee and flag, and a close button. Hovering a
 * picture calls pointAt, and moving over the bare map calls pointAtNothing. A click calls enter,
 * which passes the entry to enterStageRace and then either shows the bracket or tells the
 * navigator of a change. open reads each picture's visibility from the career's world cup flags
 * every time the map is shown.
 */
#include "competitions/world_map_screen.h"

#include <QMouseEvent>

#include "base/sound_effects.h"
#include "competitions/world_cup.h"
#include "ui/fit_label.h"

namespace vimmari {

namespace {

using W = WorldCupPicture;

// Each flag stands on its country of the map (the championship's picture on the Indian Ocean).
QRect flagTwips(W picture) {
    // Rectangles are in twips of the screen's surface. Every country flag is 800 × 540, while the
    // championship's picture is a 1400 square.
    switch (picture) {
        case W::USA:
            return {2350, 3780, 800, 540};
        case W::Englanti:
            return {5000, 2640, 800, 540};
        case W::Saksa:
            return {6150, 2640, 800, 540};
        case W::Ranska:
            return {5150, 3600, 800, 540};
        case W::Venäjä:
            return {7700, 2500, 800, 540};
        case W::Kanada:
            return {2150, 2480, 800, 540};
        case W::Maailmacup:
            return {8050, 5750, 1400, 1400};
    }
    // Reached only for a value outside the enum; the empty rectangle gives the picture no size.
    return {};
}

// The rules select labels and frames by their "role" property, which label() and the constructor
// set.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"title\"] { color: #ffe000; background: rgba(8, 16, 40, 190);"
    " border-radius: 8px; }"
    "QLabel[role=\"caption\"] { color: #dfe8ff; }"
    "QLabel[role=\"figure\"] { color: #80ff80; background: rgba(8, 12, 20, 220);"
    " border: 1px solid #5a6a80; border-radius: 3px; padding-left: 4px; }"
    "QFrame[role=\"box\"] { background: rgba(8, 16, 40, 238); border: 2px solid #c8d7f0;"
    " border-radius: 8px; }"
    "QPushButton { color: white; font-weight: bold; border: 2px solid #12306a;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8cc0ff,"
    " stop:0.5 #4c86e8, stop:1 #2352b0); }"
    "QPushButton:hover { background: #6ea0f4; }";

QLabel* label(const QString& text, const char* role) {
    auto* l = new QLabel(text);
    // Plain text format keeps a caption from ever being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setProperty("role", role);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

std::string pictureFile(W picture) {
    // The path follows the picture's map name: Saksa gives "kuvat/liput/Saksa.png".
    return "kuvat/liput/" + std::string(worldCupPictureName(picture)) + ".png";
}

}  // namespace

WorldMapScreen::WorldMapScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(ui::kSurfaceTwips, parent), s_(services) {
    setObjectName("Maailma");
    setWindowTitle(ui::qs(kWorldMapCaption));
    setBackgroundColor(QColor(12, 56, 130));
    setStyleSheet(kStyle);
    // Tracking delivers mouseMoveEvent without a button held, so moving onto the bare map clears
    // the pointed race.
    setMouseTracking(true);

    nimi_ = place(new ui::FitLabel(ui::qs(kChooseCountry)), QRect(2500, 250, 7000, 750), 20);
    nimi_->setProperty("role", "title");
    nimi_->setObjectName("Nimi");
    nimi_->setAlignment(Qt::AlignCenter);
    QFont bold = nimi_->font();
    bold.setBold(true);
    nimi_->setFont(bold);
    // The title lets mouse events through to the screen, so moving over it counts as moving over
    // the map.
    nimi_->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (const StageRace& stage : stageRaces()) {
        const W picture = stage.picture;
        auto* f = place(new ui::PictureBox, flagTwips(picture));
        f->setObjectName(ui::qs(worldCupPictureName(picture)));
        f->setPicture(s_.pictures.get(pictureFile(picture)));
        f->setKeepAspect(true);
        f->setHoverFrame(QColor(255, 224, 0));
        // The picture is captured by value, so each connection keeps its own picture after the
        // loop moves on.
        connect(f, &ui::PictureBox::hovered, this, [this, picture] { pointAt(picture); });
        connect(f, &ui::PictureBox::clicked, this, [this, picture] { enter(picture); });
        // Stored at the picture's enum value, the same index that flag() reads.
        flags_[static_cast<std::size_t>(picture)] = f;
    }

    // What the pointed picture's race asks: the box in the South Pacific.
    auto* box = place(new QFrame, QRect(300, 6250, 3900, 2450));
    box->setProperty("role", "box");
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(label("HP Raja =", "caption"), QRect(500, 6500, 1300, 450), 11);
    hpRaja_ = place(label({}, "figure"), QRect(1850, 6500, 1000, 450), 11);
    hpRaja_->setObjectName("HPRaja");
    place(label("Maksaa :", "caption"), QRect(500, 7150, 1300, 450), 11);
    maksaa_ = place(label({}, "figure"), QRect(1850, 7150, 1000, 450), 11);
    maksaa_->setObjectName("Maksaa");
    lippu_ = place(new ui::PictureBox, QRect(3000, 6450, 1050, 1100));
    lippu_->setObjectName("Lippu");
    lippu_->setKeepAspect(true);
    // The preview stays hidden until a country is pointed at.
    lippu_->hide();

    auto* sulje = place(new QPushButton("Sulje"), QRect(9800, 8150, 1900, 560), 12);
    sulje->setObjectName("Command1");
    sulje->setCursor(Qt::PointingHandCursor);
    connect(sulje, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        // The class screen it was opened over shows again as it was left.
        s_.navigator.close(ScreenId::worldMap);
    });
}

bool WorldMapScreen::open() {
    pointAtNothing();
    for (const StageRace& stage : stageRaces()) {
        // Visibility is set anew from state on each opening, so a flag closed by openWorldMap
        // since the last showing is hidden now.
        flag(stage.picture)->setVisible(s_.state.worldCup[stage.picture].open);
    }
    return true;
}

void WorldMapScreen::mouseMoveEvent(QMouseEvent* event) {
    ui::Screen::mouseMoveEvent(event);
    // Each move the screen receives resets the title and hides the preview; a hovered picture
    // fills them again through pointAt.
    pointAtNothing();
}

void WorldMapScreen::pointAt(W picture) {
    const StageRace& stage = stageRace(picture);
    nimi_->setFittedText(ui::qs(stage.title));
    hpRaja_->setText(QString::number(stage.horsePowerLimit));
    maksaa_->setText(QString::number(stage.fee));
    // The championship's picture leaves the flag preview as it was.
    if (picture != W::Maailmacup) {
        // The flag is fetched through s_.pictures on each hover of a country.
        lippu_->setPicture(s_.pictures.get(pictureFile(picture)));
        lippu_->show();
    }
}

void WorldMapScreen::pointAtNothing() {
    nimi_->setFittedText(ui::qs(kChooseCountry));
    lippu_->hide();
}

void WorldMapScreen::enter(W picture) {
    // Pointing first fills the title and box with the clicked race, so any refusal message appears
    // with that race's limit and fee on screen.
    pointAt(picture);
    if (!enterStageRace(s_.state, picture, s_.random, s_.dialogs)) {
        // A refused entry can still have changed state, because enterStageRace recalculates
        // performance before its head test for Canada and the championship.
        s_.navigator.changed();
        return;
    }
    // The fee is paid, the week has passed and the bracket is entered, so the bracket screen is
    // shown.
    s_.navigator.show(ScreenId::bracket);
}

}  // namespace vimmari
