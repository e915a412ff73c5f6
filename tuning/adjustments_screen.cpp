/*
 * Builds the adjustments screen as a ui::Screen laid out in twips and wires each control to the
 * adjustment functions on the shared GameState. Every slider, gauge box and button first changes
 * the state through those functions and then calls showSettings. showSettings rewrites every
 * control, label and picture from the state, with signals blocked, so a redraw never re-runs a
 * handler. open() asks openAdjustments whether the screen may open, then enables the gearing and
 * nitrous controls. CarSidePicture draws the workshop backdrop and the wheel and body sprites,
 * raising the body by the Korkeus value.
 */
#include "tuning/adjustments_screen.h"

#include <QFrame>
#include <QLocale>
#include <QPainter>
#include <QSignalBlocker>

#include "base/sound_effects.h"
#include "racing/race_guidance.h"
#include "ui/check_box.h"
#include "ui/display_text.h"

namespace vimmari {

namespace {

// Left edges and widths of the three columns, in twips like every rectangle passed to place.
constexpr int kLeftA = 300;
constexpr int kLeftB = 2950;
constexpr int kLeftC = 5750;
constexpr int kWidthA = 2450;
constexpr int kWidthB = 2600;
constexpr int kWidthC = 2850;
constexpr int kRow = 380;  // a slider's or a label's height

// Style sheets cannot name the Finnish object names; the controls carry a role of their own.
// Lengths in em follow the text size, which the panel scales with the window.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"title\"] { color: #ffd23a; font-weight: bold; }"
    "QLabel[role=\"caption\"] { color: #ffd23a; font-weight: bold; }"
    "QLabel[role=\"value\"] { color: #80ff80; font-weight: bold; background: rgba(0, 0, 0, 170);"
    " border-radius: 3px; padding-left: 0.3em; padding-right: 0.3em; }"
    "QLabel[role=\"help\"] { color: #9fd0ff; text-decoration: underline; }"
    "QLabel[role=\"note\"] { color: #d8e0ea; }"
    "QFrame[role=\"card\"] { background: rgba(12, 16, 24, 190);"
    " border: 1px solid rgba(255, 255, 255, 60); border-radius: 6px; }"
    "QSlider::groove:horizontal { height: 0.45em; background: #1a1d22;"
    " border: 1px solid #5a6472; border-radius: 0.22em; }"
    "QSlider::sub-page:horizontal { background: #c98a12; border-radius: 0.22em; }"
    "QSlider::handle:horizontal { width: 1.1em; margin: -0.4em 0; border-radius: 0.55em;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff6c0, stop:1 #f0b020);"
    " border: 1px solid #5a3a00; }"
    "QSlider::handle:horizontal:disabled { background: #777; border-color: #444; }"
    "QSlider::sub-page:horizontal:disabled { background: #555; }"
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #7a4a00;"
    " border-radius: 6px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff07a, stop:0.5 #ffd23a, stop:1 #f39c12); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffac0, stop:0.5 #ffe26a, stop:1 #ffb43c); }"
    "QPushButton[role=\"long\"] { font-weight: normal; }"
    "QPushButton:disabled { color: #9a9a9a; border-color: #555555; background: #5c5c5c; }"
    "QPushButton[role=\"close\"] { color: white; border-color: #12306a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8cc0ff, stop:0.5 #4c86e8,"
    " stop:1 #2352b0); }";

// Steel has no case of its own that returns. It breaks out of the switch, so the steel file after
// the switch serves it and any value outside the enum.
const char* wheelFile(WheelSprite sprite) {
    switch (sprite) {
        case WheelSprite::alloy:
            return "kuvat/säätö/alusta_alu.png";
        case WheelSprite::carbon:
            return "kuvat/säätö/alusta_hiili.png";
        case WheelSprite::steel:
            break;
    }
    return "kuvat/säätö/alusta_pelti.png";
}

// Level breaks out of the switch like steel in wheelFile, so the straight body is the fall-back
// for it and for any other value.
const char* bodyFile(BodySprite sprite) {
    switch (sprite) {
        case BodySprite::noseDown:
            return "kuvat/säätö/kori_keula_alas.png";
        case BodySprite::noseUp:
            return "kuvat/säätö/kori_keula_ylos.png";
        case BodySprite::level:
            break;
    }
    return "kuvat/säätö/kori_suora.png";
}

// A check box in bold white. Both go on the box itself: a style sheet's font would make the box
// restyle itself on every font change.
QCheckBox* boldBox(const QString& text) {
    // A ui::CheckBox is created but handed out as a plain QCheckBox, which is all its callers
    // need.
    auto* box = new ui::CheckBox(text);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    // White text on the dark card; the palette keeps the style's own tick.
    QPalette pal = box->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    box->setPalette(pal);
    return box;
}

// For example, position 0 ("3,3" bar) gives tyre picture 1, so the file is
// "kuvat/säätö/paine1.png".
std::string tyreFile(int position) {
    return "kuvat/säätö/paine" + std::to_string(tyrePicture(position)) + ".png";
}

}  // namespace

// Keeps the sprites and lift for the next paint. update() schedules that repaint, so a new set-up
// shows without any other call.
void CarSidePicture::setSprites(const QPixmap& wheels, const QPixmap& body, int korkeus) {
    wheels_ = wheels;
    body_ = body;
    korkeus_ = korkeus;
    update();
}

void CarSidePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    // Every drawing step below works in the picture's own kPixels coordinates. The scale stretches
    // them to the widget's current size.
    p.scale(width() / static_cast<double>(kPixels.width()),
            height() / static_cast<double>(kPixels.height()));
    // The picture is cleared first: a workshop wall and floor behind the car.
    QLinearGradient wall(0, 0, 0, kPixels.height());
    wall.setColorAt(0, QColor(58, 66, 78));
    // The two stops 0.001 apart make a hard line between the lighter wall and the dark floor
    // instead of a blend.
    wall.setColorAt(0.83, QColor(90, 98, 110));
    wall.setColorAt(0.831, QColor(44, 44, 48));
    wall.setColorAt(1, QColor(30, 30, 34));
    p.fillRect(QRect(QPoint(0, 0), kPixels), wall);
    const QRect sprite(0, 0, kSpriteSize, kSpriteSize);
    // The wheels always sit at the same place. Only the body moves.
    p.drawPixmap(sprite.translated(kWheelLeft, kWheelTop), wheels_);
    // Drawn after the wheels, so the body covers them. A Korkeus of 10 puts the body's top at 53 −
    // 10 = 43, so more clearance lifts it.
    p.drawPixmap(sprite.translated(kBodyLeft, kBodyTop - korkeus_), body_);
}

AdjustmentsScreen::AdjustmentsScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("Säädöt");
    setWindowTitle("Autosi säädöt");
    setBackgroundColor(QColor(90, 94, 100));
    setStyleSheet(kStyle);

    // The title's card, kept apart from the group cards below.
    place(new QFrame, QRect(kLeftA - 100, 170, 8500, 620))->setProperty("role", "card");
    auto* title = caption("Autosi säädöt", QRect(kLeftA, 200, 8300, 600), 16);
    title->setProperty("role", "title");

    // Cards under the groups, so the text reads on the workshop floor.
    for (const QRect card : {QRect(kLeftA - 100, 850, kWidthA + 200, 5050),
                             QRect(kLeftA - 100, 6000, kWidthA + 200, 1700),
                             QRect(kLeftB - 100, 850, kWidthB + 200, 5000),
                             QRect(kLeftB - 100, 6000, kWidthB + 200, 1700),
                             QRect(kLeftC - 100, 850, kWidthC + 200, 2750),
                             QRect(kLeftC - 100, 3700, kWidthC + 200, 2150),
                             QRect(kLeftC - 100, 6000, kWidthC + 200, 950)}) {
        auto* frame = place(new QFrame, card);
        frame->setProperty("role", "card");
        // Lowered beneath its siblings, so the card stays behind the captions and controls placed
        // over it.
        frame->lower();
    }

    // ---- The car and its clearance
    // The picture keeps its own proportions.
    tausta_ = place(new CarSidePicture, QRect(kLeftA, 1000, kWidthA,
                                              kWidthA * CarSidePicture::kPixels.height() /
                                                  CarSidePicture::kPixels.width()));
    tausta_->setObjectName("Tausta");
    // Hidden. It holds the current Korkeus as text, written by showCarPicture, and is never shown
    // on screen.
    korkeus_ = place(new QLabel, QRect(kLeftA, 950, 400, kRow));
    korkeus_->setObjectName("Korkeus");
    korkeus_->hide();

    caption("Keula", QRect(kLeftA, 4050, 1200, kRow));
    maavara1_ = value("maavara1", QRect(kLeftA + 1300, 4050, 600, kRow));
    help(maavara1_, HelpLabel::maavara1);
    // Clearance slider positions 1..30. The label beside it shows the clearance stored in the
    // state, not the raw position.
    saato1_ = slider("säätö1", 1, 30, QRect(kLeftA, 4480, kWidthA, kRow),
                     [this](int v) { changeClearanceFront(s_.state, s_.sound, v); });
    caption("Perä", QRect(kLeftA, 4950, 1200, kRow));
    maavara2_ = value("maavara2", QRect(kLeftA + 1300, 4950, 600, kRow));
    help(maavara2_, HelpLabel::maavara2);
    saato2_ = slider("säätö2", 1, 30, QRect(kLeftA, 5380, kWidthA, kRow),
                     [this](int v) { changeClearanceRear(s_.state, s_.sound, v); });
    // More clearance to the right: the slider runs from 30 down to 1.
    for (QSlider* s : {saato1_, saato2_}) {
        s->setInvertedAppearance(true);
        // Inverting the controls as well as the look keeps keys and the mouse wheel moving the
        // handle the same way it appears to move.
        s->setInvertedControls(true);
    }

    // ---- The race screen's speed, and what it means in time on a computer of today
    caption("Koneen nopeus", QRect(kLeftA, 6050, kWidthA, kRow));
    teksti_ = value("teksti", QRect(kLeftA, 6430, kWidthA, kRow));
    teksti_->setToolTip("Tietokoneesi nopeus");
    help(teksti_, HelpLabel::teksti);
    // Five speed settings, 0..4, each with its own caption from speedCaption.
    nopeus_ = slider("Nopeus", 0, 4, QRect(kLeftA, 6830, kWidthA, kRow),
                     [this](int v) { changeAnimation(s_.state, v); });
    // Two lines: the pace text, then the lamps text. Both are rebuilt in showSettings from the
    // animation setting.
    tahti_ = place(new QLabel, QRect(kLeftA, 7200, kWidthA, 460), 8);
    tahti_->setObjectName("tahti");
    tahti_->setProperty("role", "note");
    tahti_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden field over the speed slider. showSettings keeps the animation interval of the current
    // setting in it.
    speed_ = place(new QLineEdit, QRect(kLeftA, 6830, 600, kRow));
    speed_->setObjectName("speed");
    speed_->hide();

    // ---- Ignition and tyres
    caption("Virranjakaja", QRect(kLeftB, 950, kWidthB, kRow));
    auto* jakajakuva = place(new ui::PictureBox, QRect(kLeftB, 1380, 520, 520));
    jakajakuva->setObjectName("jakajakuva");
    jakajakuva->setPicture(s_.pictures.get("kuvat/säätö/jakaja.png"));
    jakajakuva->setKeepAspect(true);
    jakajakuva->setToolTip("Virranjakajan säätö: Vasemmalle=Ennakkoon. Oikealle=Myöhäseen.");
    // Ignition timing −6..6. The tool tip above names which way is advance and which is retard.
    jakaja_ = slider("jakaja", -6, 6, QRect(kLeftB + 620, 1450, kWidthB - 620, kRow),
                     [this](int v) { changeIgnition(s_.state, s_.sound, v); });

    caption("Rengaspaineet (bar)", QRect(kLeftB, 2050, kWidthB, kRow));
    takarengas_ = place(new ui::PictureBox, QRect(kLeftB, 2500, 520, 700));
    takarengas_->setObjectName("Takarengas");
    takarengas_->setKeepAspect(true);
    caption("Taka", QRect(kLeftB + 620, 2500, 900, kRow));
    takapaine_ = value("Takapaine", QRect(kLeftB + 1600, 2500, 600, kRow));
    // One position per pressure label. Position 0 is the highest pressure.
    takapainesaato_ = slider("Takapainesäätö", 0, kPressureSteps - 1,
                             QRect(kLeftB + 620, 2900, kWidthB - 620, kRow),
                             [this](int v) { changeRearPressure(s_.state, s_.sound, v); });
    eturengas_ = place(new ui::PictureBox, QRect(kLeftB, 3350, 520, 700));
    eturengas_->setObjectName("Eturengas");
    eturengas_->setKeepAspect(true);
    caption("Etu", QRect(kLeftB + 620, 3350, 900, kRow));
    etupaine_ = value("Etupaine", QRect(kLeftB + 1600, 3350, 600, kRow));
    etupainesaato_ = slider("Etupainesäätö", 0, kPressureSteps - 1,
                            QRect(kLeftB + 620, 3750, kWidthB - 620, kRow),
                            [this](int v) { changeFrontPressure(s_.state, s_.sound, v); });

    // ---- Gearing and boost
    caption("Välitys", QRect(kLeftB, 4250, 1000, kRow));
    valitys_ = value("Välitys", QRect(kLeftB + 1000, 4250, kWidthB - 1000, kRow));
    // Five positions, one for each final drive label from "Tosi pitkä" to "Tosi lyhyt".
    valitykset_ = slider("Välitykset", 0, 4, QRect(kLeftB, 4650, kWidthB, kRow),
                         [this](int v) { changeFinalDrive(s_.state, s_.sound, v); });
    caption("Ahtopaine (bar)", QRect(kLeftB, 5050, 1800, kRow));
    bar_ = value("bar", QRect(kLeftB + 1850, 5050, kWidthB - 1850, kRow));
    // The range 0..1 is only a start. showSettings replaces the maximum with the fitted turbo's
    // boostMaximum each time.
    bsaato_ = slider("bsäätö", 0, 1, QRect(kLeftB, 5400, kWidthB, kRow),
                     [this](int v) { changeBoost(s_.state, s_.sound, s_.dialogs, v); });

    // ---- Gauges
    auto* label9 = caption("Mittaristo", QRect(kLeftB, 6100, kWidthB, kRow));
    help(label9, HelpLabel::Label9);
    label9->setObjectName("Label9");
    check1_ = place(boldBox("Digitaali mittari"), QRect(kLeftB, 6520, kWidthB, kRow), 10);
    check1_->setObjectName("Check1");
    check2_ = place(boldBox("Analogi mittari"), QRect(kLeftB, 6900, kWidthB, kRow), 10);
    check2_->setObjectName("Check2");
    check3_ = place(boldBox("Vakio kierrokset"), QRect(kLeftB, 7280, kWidthB, kRow), 10);
    check3_->setObjectName("Check3");
    // Each box gets its own rule from clickGaugeBox.
    gauge(check1_, GaugeBox::digital);
    gauge(check2_, GaugeBox::analogue);
    gauge(check3_, GaugeBox::constantRevs);

    // ---- Nitrous
    caption("Ilokaasu", QRect(kLeftC, 950, kWidthC, kRow));
    caption("Seos", QRect(kLeftC, 1380, 1200, kRow));
    text1_ = value("Text1", QRect(kLeftC + 1300, 1380, 800, kRow));
    text1_->setToolTip("Ilman suhde kaasuseokseen");
    // Four mixtures, shown as "1/4" to "4/4".
    seos_ = slider("Seos", 0, 3, QRect(kLeftC, 1780, kWidthC, kRow),
                   [this](int v) { changeMixture(s_.state, s_.sound, v); });
    caption("Suutin", QRect(kLeftC, 2200, kWidthC, kRow));
    // Clearing the role drops the yellow caption style, so "Kiinni" shows in the plain white label
    // style.
    caption("Kiinni", QRect(kLeftC, 2600, 750, kRow), 9)->setProperty("role", QVariant());
    // The width leaves 750 twips on the left for "Kiinni" and 600 on the right for "Auki", plus a
    // 50-twip gap.
    suutin_ = slider("Suutin", 0, 5, QRect(kLeftC + 750, 2600, kWidthC - 1400, kRow),
                     [this](int v) { changeJet(s_.state, s_.sound, v); });
    auto* auki = caption("Auki", QRect(kLeftC + kWidthC - 600, 2600, 600, kRow), 9);
    auki->setProperty("role", QVariant());
    auki->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ilovarmuus_ = place(new QPushButton("Tarkastuta järjestelmä 100 mk"),
                        QRect(kLeftC, 3050, kWidthC, 480), 7.5);
    ilovarmuus_->setProperty("role", "long");
    ilovarmuus_->setObjectName("Ilovarmuus");
    connect(ilovarmuus_, &QPushButton::clicked, this, [this] {
        // The navigator is told of a change only when the inspection was paid.
        if (inspectNitrous(s_.state, s_.sound, s_.dialogs)) {
            s_.navigator.changed();
        }
        // Runs even when the inspection was refused, so the button's enabled state follows the
        // nitrousChecked flag in the state.
        showSettings();
    });

    // ---- Tips and closing
    caption("Vinkit", QRect(kLeftC, 3800, kWidthC, kRow));
    auto* vinkki = place(new QLabel("Neuvoja säätöihin saat maksua vastaan."),
                         QRect(kLeftC, 4200, kWidthC, 800), 9);
    vinkki->setWordWrap(true);
    auto* info = place(new QPushButton("Info 5 mk"), QRect(kLeftC, 5150, kWidthC, 550), 11);
    info->setObjectName("Command30");
    connect(info, &QPushButton::clicked, this, [this] {
        // Only a paid purchase counts as a change. The controls are not redrawn here.
        if (buyAdjustmentTips(s_.state, s_.sound, s_.dialogs)) {
            s_.navigator.changed();
        }
    });
    // ---- The ready moment before the race screens' lamps
    valmiina_ = place(boldBox(ui::qs(kReadyMomentBox)), QRect(kLeftC, 6100, kWidthC, kRow), 9);
    valmiina_->setObjectName("valmiinahetki");
    valmiina_->setCursor(Qt::PointingHandCursor);
    valmiina_->setFocusPolicy(Qt::NoFocus);
    // The note takes two lines where one does not hold it.
    auto* valmiinaOhje =
        place(new QLabel(ui::qs(kReadyMomentNote)), QRect(kLeftC, 6450, kWidthC, 480), 8);
    valmiinaOhje->setObjectName("valmiinaohje");
    valmiinaOhje->setProperty("role", "note");
    valmiinaOhje->setWordWrap(true);
    valmiinaOhje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box shows whatever setReadyMoment stored: showSettings reads it back from the guidance
    // state rather than trusting the click.
    connect(valmiina_, &QCheckBox::clicked, this, [this](bool on) {
        setReadyMoment(s_.state, s_.folder, s_.dialogs, on);
        showSettings();
    });

    auto* sulje =
        place(new QPushButton("Sulje"), QRect(kLeftC + 600, 7050, kWidthC - 600, 600), 11);
    sulje->setObjectName("Command1");
    sulje->setProperty("role", "close");
    connect(sulje, &QPushButton::clicked, this, [this] {
        // The screen is closed before closeAdjustments shows its boost warning.
        s_.navigator.close(ScreenId::adjustments);
        closeAdjustments(s_.state, s_.sound, s_.dialogs);
    });

    // The set-up as it stands, driven a thousand times against the next opponent.
    auto* koeajo = place(new QPushButton("Koeajo"), QRect(kLeftC, 6150, kWidthC, 600), 11);
    koeajo->setObjectName("Koeajo");
    koeajo->setToolTip("Tuhat koeajoa näillä säädöillä seuraavaa vastustajaa vastaan");
    connect(koeajo, &QPushButton::clicked, this,
            [this] { s_.navigator.show(ScreenId::testDrive); });

    // None of these buttons takes the keyboard focus.
    for (QPushButton* b : {ilovarmuus_, info, sulje, koeajo}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
    }
}

// Builds a slider with unit steps whose handler runs only for user changes. showSettings sets
// values with signals blocked.
QSlider* AdjustmentsScreen::slider(const char* objectName, int minimum, int maximum, QRect twips,
                                   const std::function<void(int)>& changed) {
    auto* s = place(new QSlider(Qt::Horizontal), twips, 10);
    s->setObjectName(QString::fromUtf8(objectName));
    s->setRange(minimum, maximum);
    // A page step of 1 makes a click on the groove move one position, like the arrow keys.
    s->setPageStep(1);
    s->setSingleStep(1);
    // A drag counts once, where the slider is let go, as a scroll bar's change does.
    s->setTracking(false);
    s->setCursor(Qt::PointingHandCursor);
    // Each accepted change runs the adjustment function first, then redraws the whole screen,
    // because one change can move other values.
    connect(s, &QSlider::valueChanged, this, [this, changed](int v) {
        changed(v);
        showSettings();
    });
    return s;
}

// A centred value label in the green "value" style. It is a ClickLabel so help() can attach a
// message to it.
ui::ClickLabel* AdjustmentsScreen::value(const char* objectName, QRect twips, double points) {
    auto* label = place(new ui::ClickLabel, twips, points);
    label->setObjectName(QString::fromUtf8(objectName));
    label->setProperty("role", "value");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A left-aligned label in the yellow caption style, clickable like value labels.
ui::ClickLabel* AdjustmentsScreen::caption(const QString& text, QRect twips, double points) {
    auto* label = place(new ui::ClickLabel(text), twips, points);
    label->setProperty("role", "caption");
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The What's This cursor marks the label as clickable. A click shows the matching helpMessage in a
// dialog.
void AdjustmentsScreen::help(ui::ClickLabel* label, HelpLabel which) {
    label->setCursor(Qt::WhatsThisCursor);
    connect(label, &ui::ClickLabel::clicked, this,
            [this, which] { s_.dialogs.message(helpMessage(which)); });
}

void AdjustmentsScreen::gauge(QCheckBox* box, GaugeBox which) {
    box->setCursor(Qt::PointingHandCursor);
    box->setFocusPolicy(Qt::NoFocus);
    // Qt has already flipped the box by the time this runs. showSettings then overwrites all three
    // boxes from the state, so each box shows what clickGaugeBox's rules left.
    connect(box, &QCheckBox::clicked, this, [this, which] {
        clickGaugeBox(s_.state.adjustments, which);
        showSettings();
    });
}

// Gives false when openAdjustments refuses, for example with no car, and then leaves every control
// untouched.
bool AdjustmentsScreen::open() {
    if (!openAdjustments(s_.state, s_.sound, s_.dialogs)) {
        return false;
    }
    // The gearing and nitrous controls are enabled only here, on opening. The clearance sliders
    // and the inspection button are enabled in showSettings on every redraw.
    const bool gearing = gearingEnabled(s_.state);
    const bool nitrous = nitrousControlsEnabled(s_.state);
    valitykset_->setEnabled(gearing);
    seos_->setEnabled(nitrous);
    suutin_->setEnabled(nitrous);
    showSettings();
    return true;
}

void AdjustmentsScreen::showSettings() {
    const GameState& st = s_.state;
    const Adjustments& a = st.adjustments;
    // Blocking signals keeps setValue from calling the change handler, which would play its sound
    // and call showSettings again.
    const auto set = [](QSlider* s, int v) {
        const QSignalBlocker quiet(s);
        s->setValue(v);
    };
    {
        // Set before the boost value below, which would otherwise be clamped to the old maximum.
        // With a maximum of 1 left from before, a stored slider of 5 would show as 1. The blocker
        // keeps any clamp of the current value from counting as a boost change.
        const QSignalBlocker quiet(bsaato_);
        bsaato_->setMaximum(boostMaximum(st.car.parts.turbo));
    }
    set(jakaja_, a.ignitionTiming);
    set(saato1_, a.clearanceSliderFront);
    set(saato2_, a.clearanceSliderRear);
    set(takapainesaato_, a.rearTyrePressure);
    set(etupainesaato_, a.frontTyrePressure);
    set(valitykset_, a.finalDriveSetting);
    set(bsaato_, st.boostSlider);
    set(seos_, a.nitrousMixture);
    set(suutin_, a.nitrousJet);
    set(nopeus_, a.animationSetting);
    // The chassis kit locks both clearance sliders at the values openAdjustments gave them.
    saato1_->setEnabled(!st.clearanceLocked);
    saato2_->setEnabled(!st.clearanceLocked);
    // Once the system has been inspected, the 100 mk button stays disabled.
    ilovarmuus_->setEnabled(!a.nitrousChecked);

    maavara1_->setText(QString::number(a.groundClearanceFront));
    maavara2_->setText(QString::number(a.groundClearanceRear));
    takapaine_->setText(ui::qs(pressureLabel(a.rearTyrePressure)));
    etupaine_->setText(ui::qs(pressureLabel(a.frontTyrePressure)));
    takarengas_->setPicture(s_.pictures.get(tyreFile(a.rearTyrePressure)));
    eturengas_->setPicture(s_.pictures.get(tyreFile(a.frontTyrePressure)));
    valitys_->setText(ui::qs(finalDriveLabel(a.finalDriveSetting)));
    bar_->setText(ui::figureText(a.boost));
    text1_->setText(ui::qs(mixtureLabel(a.nitrousMixture)));
    teksti_->setText(ui::qs(speedCaption(a.animationSetting)));
    speed_->setText(QString::number(animationInterval(a.animationSetting)));
    // The first character of the system's decimal point, as Latin-1, is passed to the lamps texts
    // so their times use the local separator.
    const char separator = QLocale::system().decimalPoint().at(0).toLatin1();
    tahti_->setText(ui::qs(paceText(a.animationSetting)) + QLatin1Char('\n') +
                    ui::qs(lampsText(a.animationSetting, separator)));
    tahti_->setToolTip(ui::qs(lampsBothText(a.animationSetting, separator)));
    valmiina_->setChecked(st.guidance.readyMoment);
    check1_->setChecked(a.digitalGauge);
    check2_->setChecked(a.analogueGauge);
    check3_->setChecked(a.constantRevs);
    // Drawn last, after every value it depends on is on screen.
    showCarPicture();
}

void AdjustmentsScreen::showCarPicture() {
    // carPicture chooses the wheel sprite, the body sprite and the lift from the state. The hidden
    // Korkeus label and the picture both take the same lift.
    const CarPicture picture = carPicture(s_.state);
    korkeus_->setText(QString::number(picture.korkeus));
    tausta_->setSprites(s_.pictures.get(wheelFile(picture.wheels)),
                        s_.pictures.get(bodyFile(picture.body)), picture.korkeus);
}

}  // namespace vimmari
