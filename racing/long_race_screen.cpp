/*
 * Turns the long race's rules into a Qt screen. The constructor lays out a road widget that takes
 * the keys, the dashboard's labels, an abort button, a result panel and a ready sign, and sets up
 * two race timers and a frame pacer. Key presses, timer ticks and the abort button each call into
 * the race's rules and then call follow(). follow() updates the timers, the controls, the result
 * panel and the news from the shared race state, and asks the pacer for a frame. The pacer
 * refreshes the figures and repaints, and the LongRaceScene paints everything except the labels.
 */
#include "racing/long_race_screen.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPalette>

#include <optional>

#include "competitions/race_close.h"
#include "racing/long_race.h"
#include "racing/long_race_result_screen.h"
#include "racing/long_race_scene_screen.h"
#include "racing/race_guidance.h"
#include "ui/race_signs.h"

namespace vimmari {

namespace {

constexpr QRect kAbortTwips(450, 7950, 2700, 600);
constexpr QRect kResultTwips(QPoint(3000, 1500), LongRaceResultScreen::kTwips);
// The caption column runs from 450 to 2100 twips, leaving a 50-twip gap before the value boxes at
// kFigureBoxLeft 2150.
constexpr int kFigureLeft = 450;
constexpr int kFigureCaptionWidth = 1650;
// The ready sign stands over the road below the cars, which stand still until the lamps go.
constexpr QRect kReadyTwips(3600, 3700, 4800, 1300);

// palette() and font() return copies to edit, so each is changed and then set back whole.
void showInYellow(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 216, 0));
    label->setPalette(palette);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

}  // namespace

LongRaceScreen::LongRaceScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(ui::kSurfaceTwips, parent),
      s_(services),
      scene_(std::make_unique<LongRaceScene>(s_.pictures)) {
    setObjectName("pitkä");
    setWindowTitle(ui::qs(kLongRaceCaption));
    // The scene covers every pixel; nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The labels have no style sheet: the scene paints their boxes, and they only print.
    QPalette palette = this->palette();
    // The default text colour for labels that showInYellow does not recolour, such as the captions
    // and the key help.
    palette.setColor(QPalette::WindowText, QColor(216, 220, 230));
    setPalette(palette);

    // The road takes the keys; the scene below it paints it.
    tie_ = place(new QWidget, kLongRoadTwips);
    tie_->setObjectName("tie");
    // StrongFocus lets the bare road widget hold keyboard focus, and the event filter below routes
    // its presses to eventFilter.
    tie_->setFocusPolicy(Qt::StrongFocus);
    tie_->installEventFilter(this);

    heading("Matka", QRect(450, 1480, 2700, 380), 11)->setAlignment(Qt::AlignCenter);
    matka_ = place(new QLabel, kMatkaTwips, 32);
    matka_->setObjectName("matka");
    matka_->setAlignment(Qt::AlignCenter);
    showInYellow(matka_);

    vauhti1_ = figureBox("vauhti1", "Oma nopeus", 0);
    vauhti2_ = figureBox("vauhti2", "Vastustaja", 1);
    hp_ = figureBox("hp", "Oma teho hv", 2);
    hp2_ = figureBox("hp2", "Vastustaja hv", 3);
    maksu_ = figureBox("maksu", "Rasitus", 4);

    heading("Ilokaasu", QRect(450, 5650, 2700, 380), 10);
    auto* help = place(new QLabel("Nuolet vasen ja oikea = ohjaus\nVälilyönti = lähtö\n"
                                  "Ctrl = ilokaasu"),
                       QRect(450, 6550, 2700, 1200), 8.25);
    help->setObjectName("ohje");
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    keskeyta_ = place(new QPushButton("Keskeytä"), kAbortTwips, 12);
    keskeyta_->setObjectName("Keskeytä");
    // Its own style sheet: a sheet cannot select the button by its Finnish name.
    keskeyta_->setStyleSheet(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ff6a50,"
        " stop:1 #c8201a); color: white; font-weight: bold; border: 2px solid #5a0a06;"
        " border-radius: 6px; } QPushButton:hover { background: #ff8a70; }");
    // With no focus, a click on the button leaves the keyboard on the road, so steering keeps
    // working.
    keskeyta_->setFocusPolicy(Qt::NoFocus);
    keskeyta_->setCursor(Qt::PointingHandCursor);
    keskeyta_->hide();
    // After the rules abort the race, follow() brings the timers and controls into line with the
    // new state.
    connect(keskeyta_, &QPushButton::clicked, this, [this] {
        abortLongRace(s_.state);
        follow();
    });

    tulos_ = place(new LongRaceResultScreen(s_), kResultTwips);
    tulos_->hide();
    connect(tulos_, &LongRaceResultScreen::closeClicked, this, &LongRaceScreen::closeResult);
    // The result panel reads the road's keys itself. This is why eventFilter leaves keys it does
    // not map to the base filter.
    tulos_->watchKeys(tie_);

    // Whether the sign shows is decided on every follow(), from the light timer's hold and the
    // count of light ticks.
    valmiina_ = place(ui::readySign(ui::qs(kReadySign)), kReadyTwips, 40);
    valmiina_->setObjectName("valmiina");

    const LongRace& race = s_.state.longRace;
    // Each timer gets four callbacks. Two read the race's running flag and interval live through
    // the reference, one runs the rules' tick, and one calls follow() afterwards.
    run_ = new ui::RaceTimer(
        "Timer1",
        {[&race] { return race.runRunning; }, [&race] { return race.runInterval; },
         [this] { longRaceRunTick(s_.state, s_.random); }, [this] { follow(); }},
        this);
    lights_ = new ui::RaceTimer(
        "Timer2",
        {[&race] { return race.lightsRunning; }, [&race] { return race.lightInterval; },
         [this] { longRaceLightTick(s_.state); }, [this] { follow(); }},
        this);
    // follow() only requests frames, so many run ticks within one frame end in a single refresh of
    // the figures and a single repaint.
    frames_ = new ui::FramePacer(this, [this] {
        showFigures();
        update();
    });
}

// Defined here rather than in the header, so the unique_ptr's deleter sees LongRaceScene as a
// complete type.
LongRaceScreen::~LongRaceScreen() = default;

QLabel* LongRaceScreen::heading(const QString& text, QRect twips, double points) {
    auto* label = place(new QLabel(text), twips, points);
    showInYellow(label);
    return label;
}

// Only the value box is returned. row must lie in 0..4, because it indexes kFigureTops with no
// bounds check.
QLabel* LongRaceScreen::figureBox(const char* objectName, const QString& caption, int row) {
    const int top = kFigureTops[static_cast<std::size_t>(row)];
    place(new QLabel(caption), QRect(kFigureLeft, top, kFigureCaptionWidth, kFigureHeight), 10);
    auto* box = place(new QLabel, QRect(kFigureBoxLeft, top, kFigureBoxWidth, kFigureHeight), 10);
    box->setObjectName(QString::fromUtf8(objectName));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setIndent(6);
    showInYellow(box);
    return box;
}

bool LongRaceScreen::open() {
    // enterLongRace is told whether the screen already shows, and may call appear() itself through
    // the callback.
    const LongRaceEntry entry =
        enterLongRace(s_.state, s_.random, s_.dialogs, isVisible(), [this](ScreenId) { appear(); });
    if (entry == LongRaceEntry::refused) {
        return false;
    }
    // For a race already on screen, appear() is skipped so that the result panel is not hidden
    // again.
    if (entry != LongRaceEntry::alreadyShown) {
        appear();
    }
    // follow() runs on every accepted entry, so the timers start or resume to match the race.
    follow();
    return true;
}

void LongRaceScreen::appear() {
    tulos_->hide();
    // The figures are written before show(), so the first frame already carries current text.
    showFigures();
    show();
    raise();
    tie_->setFocus();
}

void LongRaceScreen::lightTick() {
    longRaceLightTick(s_.state);
    follow();
}

void LongRaceScreen::runTick() {
    longRaceRunTick(s_.state, s_.random);
    follow();
}

// Only key presses on the road are handled here. Any other key, and every other event, goes to the
// base filter.
bool LongRaceScreen::eventFilter(QObject* watched, QEvent* event) {
    // The result panel takes the keys while it shows (it watches the road itself).
    if (watched == tie_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        std::optional<LongRaceKey> key;
        switch (press->key()) {
            case Qt::Key_Left:
                key = LongRaceKey::Left;
                break;
            case Qt::Key_Right:
                key = LongRaceKey::Right;
                break;
            case Qt::Key_Space:
                key = LongRaceKey::Space;
                break;
            case Qt::Key_Control:
                key = LongRaceKey::Ctrl;
                break;
            default:
                break;
        }
        if (key) {
            // A held arrow keeps steering; a held Space or Ctrl is one press.
            const bool steering = *key == LongRaceKey::Left || *key == LongRaceKey::Right;
            if (steering || !press->isAutoRepeat()) {
                longRaceKeyDown(s_.state, *key, s_.random, s_.dialogs);
                follow();
            }
            // A mapped key is consumed even when an auto-repeat of it is dropped, so it never
            // reaches other handlers.
            return true;
        }
    }
    return ui::Panel::eventFilter(watched, event);
}

void LongRaceScreen::follow() {
    const LongRace& race = s_.state.longRace;
    // A race whose lamps have not yet ticked starts them after the ready moment.
    if (race.lightsRunning && race.lightTicks == 0 && !lights_->timer()->isActive() &&
        s_.state.guidance.readyMoment) {
        lights_->holdNextStart(kReadyMomentMs);
    }
    lights_->follow();
    run_->follow();
    // The ready sign shows only while the lamps are held back and none has ticked yet.
    valmiina_->setVisible(lights_->holding() && race.lightTicks == 0);
    keskeyta_->setVisible(race.abortShown && !race.resultShown);
    // The first follow() after the result appears paints at once and hands focus to the close
    // button. After that, the isVisible check sends later calls to the pacer.
    if (race.resultShown && !tulos_->isVisible()) {
        frames_->now();
        tulos_->showResult();
        tulos_->show();
        tulos_->raise();
        tulos_->closeButton()->setFocus();
    } else {
        frames_->request();
    }
    // The article is copied and cleared before the navigator is called, so it is posted once even
    // if follow() runs again meanwhile.
    if (!race.pressArticle.empty()) {
        const std::string article = race.pressArticle;
        s_.state.longRace.pressArticle.clear();
        s_.navigator.news(article);
    }
}

void LongRaceScreen::showFigures() {
    const LongRace& race = s_.state.longRace;
    // Text is written only when it changes, so the labels are not updated anew on every frame.
    const auto set = [](auto* widget, const QString& text) {
        if (widget->text() != text) {
            widget->setText(text);
        }
    };
    set(matka_, QString::number(race.matka));
    // The speed prints with the system locale's decimal separator and no grouping. For example,
    // 1234.5 prints as 1234.5 or 1234,5, never 1,234.5.
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    set(vauhti1_, locale.toString(race.vauhti1.value(), 'f', QLocale::FloatingPointShortest));
    set(vauhti2_, QString::number(race.vauhti2));
    set(hp_, QString::number(race.hp));
    set(hp2_, QString::number(race.hp2));
    set(maksu_, QString::number(race.strain));
}

void LongRaceScreen::closeResult() {
    // Both timers stop before any navigation, so no tick reaches the rules while the race closes.
    run_->timer()->stop();
    lights_->timer()->stop();
    tulos_->hide();
    std::optional<ScreenId> shown;
    const ScreenId next =
        closeLongRaceResult(s_.state, s_.random, s_.sound, s_.dialogs, [this, &shown](ScreenId id) {
            shown = id;
            s_.navigator.show(id);
        });
    // The callback may already have shown a screen. next is shown only when it differs from that
    // one, so the same screen is not shown twice.
    if (shown != next) {
        s_.navigator.show(next);
    }
}

// A race screen out of sight holds no picture at the window's size, as a hidden panel holds none.
void LongRaceScreen::hideEvent(QHideEvent* event) {
    // The base handler runs first, then the scene lets go of its window-sized pictures. The next
    // paint makes them again.
    ui::Screen::hideEvent(event);
    scene_->releasePictures();
}

// WA_OpaquePaintEvent means nothing is erased beforehand, so the scene must cover the whole widget
// at its logical size and device pixel ratio.
void LongRaceScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    scene_->paint(painter, s_.state, size(), devicePixelRatioF());
}

}  // namespace vimmari
