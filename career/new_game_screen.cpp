/*
 * Builds the program's start screen and drives the new-career loading from it. The constructor
 * builds the form and the hidden loading box, reads the sound and guidance switches from the
 * settings file, and wires two timers. Timer1 fires every 1 ms during loading; Timer2 fires once,
 * 150 ms after it is started, to play the music module. startCareer shows the box and starts
 * Timer1. Each timeout calls vimmari::loadingTick with the controls' current choices and mirrors
 * its count, label and bar, until the result reports finished and the hub is shown.
 */
#include "career/new_game_screen.h"

#include "base/guidance_settings.h"
#include "base/music.h"
#include "base/sound_effects.h"
#include "base/sound_settings.h"
#include "ui/check_box.h"
#include "ui/name_box.h"
#include "ui/vb_color.h"

namespace vimmari {

// Shown whole in a message box by the Info button.
const char* const kNewGameInfoText =
    "Aikakymmenet: 1950-luku, kaikki autot vanhoja museoautoja ja takavetoisia, osia ei ollut "
    "paljoa, mutta kehitys on vasta aluillaan. 1960-luku Uusia automalleja alkaa ilmestyä "
    "markkinoille ja tehtaat kehittelevät koko ajan uusia osia. 1970-luku Uusia autoja alkaa "
    "ilmestymään koko ajan, Japanilaiset autot alkavat astua kuvaan ja uusia keksintöjä esim "
    "turbot ja coolerit keksitään. 1980-luku Autojen tuotantovauhti ja kehitys alkaa olemaan jo "
    "lähellä nykypäivää ja etuvetoiset autot alkavat olla yleisempiä kuin takavetoiset. 1990-luku "
    "Viimeinen vuosikymmen jossa autoja ja osia kehitetään. Osat ja autot ottavat tällä "
    "vuosikymmenellä viimeiset harppaukset.        Vaikeustaso: Vaikeustaso vaikuttaa vastuksen "
    "reaktioon, tasoon ja muihin ominaisuuksiin.";

namespace {

// The bar is clamped to this width; 38 steps of kBarStepTwips (3116 twips) stay below it.
constexpr int kBarFrameWidth = 3495;
constexpr int kBarHeight = 300;

constexpr const char* kBackground = "kuvat/sinitausta.jpg";

// Labels made here carry the object name that the style sheet colours white.
QLabel* caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName("otsake");
    return label;
}

}  // namespace

NewGameScreen::NewGameScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(ui::kSurfaceTwips, parent), s_(services), timer1_(this), timer2_(this) {
    setObjectName("Alku");
    setWindowTitle("Uuden Vimmaripelin aloitus");
    setBackgroundColor(QColor(0, 0, 96));
    // The first screen of the program: its picture is decoded while the form is built.
    s_.pictures.prefetch(kBackground);
    setStyleSheet(
        "QLabel#otsake { color: white; }"
        "QLabel#Otsikko { color: #ffe000; }"
        "QFrame#Lomake { background: rgba(0, 0, 40, 150); border: 2px solid #8080ff;"
        " border-radius: 8px; }");
    buildForm();
    buildLoadingBox();
    setBackground(s_.pictures, std::string(kBackground));

    // The switches come from the settings file when the screen loads.
    s_.state.sound = readSoundSettings(s_.folder);
    // So does what the race screens do for a new player (the ready moment, the key hint).
    s_.state.guidance = readGuidanceSettings(s_.folder);
    // setChecked does not emit clicked, which is the only signal wired to the saving handlers, so
    // restoring the switches does not write the file back.
    musiikit_->setChecked(s_.state.sound.music);
    tehosteet_->setChecked(s_.state.sound.effects);

    // The count, not elapsed time, decides each stage, so a timer slower than 1 ms only stretches
    // the sequence.
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(1);
    connect(&timer1_, &QTimer::timeout, this, &NewGameScreen::loadingTick);
    timer2_.setTimerType(Qt::PreciseTimer);
    // Single shot: onModuleStopped starts it each time a module ends and another is to follow, and
    // the module plays 150 ms later.
    timer2_.setSingleShot(true);
    timer2_.setInterval(150);
    connect(&timer2_, &QTimer::timeout, this, [this] { s_.sound.playModule(); });
    timer1_.setObjectName("Timer1");
    timer2_.setObjectName("Timer2");
}

void NewGameScreen::buildForm() {
    auto* title = place(new QLabel("VIMMARI"), QRect(3000, 500, 6000, 1100), 40);
    title->setObjectName("Otsikko");
    title->setAlignment(Qt::AlignCenter);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setItalic(true);
    title->setFont(tf);
    auto* subtitle = place(caption("Uuden Vimmaripelin aloitus"), QRect(3000, 1550, 6000, 450), 14);
    subtitle->setAlignment(Qt::AlignCenter);

    auto* form = place(new QFrame, QRect(2700, 2150, 6600, 5100));
    form->setObjectName("Lomake");
    // Lowered so the frame stays beneath the controls placed over it and serves as their backdrop.
    form->lower();

    const double pt = 11;
    place(caption("Nimi:"), QRect(3000, 2450, 2000, 420), pt);
    nimi_ = place(new QLineEdit("Pelaaja"), QRect(5100, 2420, 3800, 460), pt);
    nimi_->setObjectName("Nimi");
    nimi_->setMaxLength(static_cast<int>(kTeamNameMaxLength));
    // The name goes into the saved game, whose text keeps Latin-1 only.
    ui::keepToFileCharacters(nimi_);

    place(caption("Vaikeustaso:"), QRect(3000, 3100, 2000, 420), pt);
    taso_ = place(new QScrollBar(Qt::Horizontal), QRect(5100, 3120, 1900, 380), pt);
    taso_->setObjectName("Taso");
    taso_->setRange(0, 2);
    taso_->setPageStep(1);
    // The value is set before showDifficulty is connected, so the label is filled by the direct
    // call below.
    taso_->setValue(1);
    vaikeus_ = place(new QLabel, QRect(7150, 3080, 1750, 460), pt);
    vaikeus_->setObjectName("Vaikeus");
    vaikeus_->setAlignment(Qt::AlignCenter);
    vaikeus_->setAutoFillBackground(true);
    showDifficulty(1);
    connect(taso_, &QScrollBar::valueChanged, this, &NewGameScreen::showDifficulty);

    place(caption("Aikakausi:"), QRect(3000, 3750, 2000, 420), pt);
    vuosilista_ = place(new QListWidget, QRect(5100, 3750, 1900, 2050), pt);
    vuosilista_->setObjectName("Vuosilista");
    // The empty first line matches no decade, so choosing it sets 1990 through startYearOf.
    vuosilista_->addItems({"", "1960 - luku", "1970 - luku", "1975 - luku", "1980 - luku",
                           "1985 - luku", "1990 - luku"});
    // Starts at 1980 to match the default start year. choices reads the start year back from this
    // label's text.
    vuosiluku_ = place(new QLabel("1980"), QRect(7150, 3750, 1750, 460), 14);
    vuosiluku_->setObjectName("Vuosiluku");
    vuosiluku_->setAlignment(Qt::AlignCenter);
    vuosiluku_->setStyleSheet("color: #ffe000; font-weight: bold;");
    // A choice by mouse or by the arrow keys sets the year. The choice is the selected line: the
    // keyboard focus alone (a Tab into the list) makes a line current without choosing it.
    const auto chooseDecade = [this](QListWidgetItem* item) {
        if (item != nullptr && item->isSelected()) {
            vuosiluku_->setText(QString::number(startYearOf(item->text().toStdString())));
        }
    };
    connect(vuosilista_, &QListWidget::itemClicked, this, chooseDecade);
    connect(vuosilista_, &QListWidget::itemSelectionChanged, this, [this, chooseDecade] {
        const auto selected = vuosilista_->selectedItems();
        if (!selected.isEmpty()) {
            chooseDecade(selected.front());
        }
    });

    musiikit_ = place(new ui::CheckBox("Peli musiikit"), QRect(5100, 5950, 3600, 400), pt);
    musiikit_->setObjectName("Musiikit");
    tehosteet_ = place(new ui::CheckBox("Äänitehosteet"), QRect(5100, 6400, 3600, 400), pt);
    tehosteet_->setObjectName("Tehosteet");
    // White text on the dark form; the box keeps its dark tick.
    for (QCheckBox* box : {musiikit_, tehosteet_}) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        box->setPalette(pal);
    }
    // clicked comes only from the player's toggles. Each click stores the switch in the state and
    // writes the settings file at once.
    connect(musiikit_, &QCheckBox::clicked, this, [this](bool on) {
        s_.state.sound.music = on;
        saveSoundSettings();
    });
    connect(tehosteet_, &QCheckBox::clicked, this, [this](bool on) {
        s_.state.sound.effects = on;
        saveSoundSettings();
    });

    aloita_ = place(new QPushButton("Vidadu peli"), QRect(1650, 7600, 2050, 600), 12);
    aloita_->setObjectName("Command1");
    avaa_ = place(new QPushButton("Avaa tilanne"), QRect(3866, 7600, 2050, 600), 12);
    avaa_->setObjectName("Command2");
    info_ = place(new QPushButton("Info"), QRect(6082, 7600, 2050, 600), 12);
    info_->setObjectName("Command3");
    intro_ = place(new QPushButton("Intro"), QRect(8298, 7600, 2050, 600), 12);
    intro_->setObjectName("Command4");
    connect(intro_, &QPushButton::clicked, this, [this] { s_.navigator.startIntro(); });
    connect(aloita_, &QPushButton::clicked, this, &NewGameScreen::startCareer);
    connect(avaa_, &QPushButton::clicked, this, &NewGameScreen::openSavedGame);
    connect(info_, &QPushButton::clicked, this, [this] { s_.dialogs.message(kNewGameInfoText); });

    // A hidden field that mirrors the loading count on each tick.
    lasku_ = place(new QLineEdit("0"), QRect(0, 0, 600, 300));
    lasku_->setObjectName("Lasku");
    lasku_->hide();
}

void NewGameScreen::buildLoadingBox() {
    // The loading box sits over the middle of the form and stays hidden until startCareer. The bar
    // inside starts 1 twip wide and hidden, and the first tick shows it.
    lataa_ = place(new ui::Panel(QSize(4200, 2400)), QRect(3900, 3300, 4200, 2400));
    lataa_->setObjectName("Lataa");
    lataa_->setBackgroundColor(QColor(20, 20, 30));
    lataaKuva_ = lataa_->place(new ui::PictureBox, QRect(0, 0, 4200, 2400));
    vaihe_ = lataa_->place(new QLabel, QRect(352, 1420, kBarFrameWidth, 380), 11);
    vaihe_->setObjectName("text");
    vaihe_->setStyleSheet("color: white;");
    palkkiAla_ = lataa_->place(new ui::Panel(QSize(kBarFrameWidth, kBarHeight)),
                               QRect(352, 1880, kBarFrameWidth, kBarHeight));
    palkkiAla_->setObjectName("Picture1");
    palkkiAla_->setBackgroundColor(QColor(230, 230, 230));
    palkki_ = palkkiAla_->place(new QWidget, QRect(0, 0, 1, kBarHeight));
    palkki_->setObjectName("Palkki");
    palkki_->setStyleSheet(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #60a0ff,"
        " stop:1 #0030c0);");
    palkki_->hide();
    lataa_->hide();
}

// Read on every tick, so each stage sees the controls as they are at that moment, including a name
// edited during loading.
NewCareerChoices NewGameScreen::choices() const {
    NewCareerChoices c;
    c.name = nimi_->text().toStdString();
    c.difficulty = taso_->value();
    c.startYear = vuosiluku_->text().toInt();
    return c;
}

void NewGameScreen::showDifficulty(int level) {
    // The level is clamped to 0..2 for the colour index only; the text is difficultyName of the
    // level as given.
    static constexpr unsigned kColours[] = {8454016, 8454143, 8421631};
    vaikeus_->setText(ui::qs(difficultyName(level)));
    QPalette pal = vaikeus_->palette();
    pal.setColor(QPalette::Window, ui::bgrColor(kColours[std::clamp(level, 0, 2)]));
    pal.setColor(QPalette::WindowText, Qt::black);
    vaikeus_->setPalette(pal);
}

void NewGameScreen::saveSoundSettings() {
    // The flag is a member, so its value carries over from one call to the next.
    storeSoundSettings(s_.folder, s_.state.sound, s_.dialogs, toldSettingsUnwritable_);
}

void NewGameScreen::startCareer() {
    // Ignored while a sequence runs; running is cleared only by the final tick.
    if (loading_.running) {
        return;
    }
    lataa_->show();
    lataa_->raise();
    startNewCareer(loading_, s_.sound, s_.state.sound);
    vaihe_->setText(ui::qs(loading_.stepLabel));
    // The bar is set back to 1 twip and hidden, so a second career starts from an empty bar.
    palkkiAla_->setPlace(palkki_, QRect(0, 0, 1, kBarHeight));
    palkki_->hide();
    timer1_.start();
}

void NewGameScreen::openSavedGame() {
    // Blocked during loading as well. The module number returned is not kept here.
    if (loading_.running) {
        return;
    }
    openSavedGameFromStart(s_.state, s_.sound, s_.random);
    s_.navigator.show(ScreenId::savedGames);
}

bool NewGameScreen::open() {
    // On a return to this screen the loading box is hidden, unless a sequence is still running.
    if (!loading_.running) {
        lataa_->hide();
    }
    // The scroll bar holds the career's level too (a loaded one's, or the next level's after a
    // completed career); past "Ammattilainen" it stays at 2 and the label names the level.
    taso_->setValue(std::min(s_.state.difficulty, 2));
    // setValue may call showDifficulty with the clamped value, so the label for a higher level has
    // to be written after it.
    if (s_.state.difficulty > 2) {
        vaikeus_->setText(ui::qs(difficultyName(s_.state.difficulty)));
    }
    return true;
}

void NewGameScreen::loadingTick() {
    // The stages run first, and the widgets below then show this tick's result.
    const LoadingTickResult r = vimmari::loadingTick(loading_, s_.state, choices(), s_.state.sound,
                                                     s_.random, s_.sound, s_.folder, s_.dialogs);
    palkki_->show();
    // Clamped to the frame: tick 10 gives 820 twips and tick 38 gives 3116.
    palkkiAla_->setPlace(palkki_,
                         QRect(0, 0, std::min(loading_.barWidthTwips, kBarFrameWidth), kBarHeight));
    lasku_->setText(QString::number(loading_.count));
    vaihe_->setText(ui::qs(loading_.stepLabel));
    // The picture is loaded only on the first tick that asks for it, since hasPicture is true
    // after that.
    if (r.loadLoadingPicture && !lataaKuva_->hasPicture()) {
        lataaKuva_->setPicture(s_.pictures.get("kuvat/ladataan.jpg"));
    }
    if (r.loadBackgrounds) {
        // Every screen's background is read now, so that no screen waits for its picture later;
        // each screen takes its own when it is first shown.
        for (const auto& bg : kScreenBackgrounds) {
            s_.pictures.get(bg.file);
        }
    }
    // The timer stops first, so no further tick runs on the finished sequence; the hub then takes
    // the front.
    if (r.finished) {
        timer1_.stop();
        lataa_->hide();
        s_.navigator.show(ScreenId::hub);
    }
}

void NewGameScreen::onModuleStopped() {
    // nextModuleAfterEnd decides whether another module follows; the playing itself waits for
    // Timer2.
    if (nextModuleAfterEnd(s_.sound, s_.random, s_.state.sound)) {
        timer2_.start();
    }
}

}  // namespace vimmari
