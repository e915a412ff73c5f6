#include "career/hub_screen.h"

#include <QApplication>
#include <QMouseEvent>

#include "base/sound_effects.h"
#include "career/career_end.h"
#include "racing/race_entry.h"
#include "tuning/magazine.h"
#include "tuning/performance.h"

namespace vimmari {

namespace {

constexpr int kMenuLeft = 250;
constexpr int kMenuTop = 450;
constexpr int kMenuWidth = 2150;
constexpr int kMenuHeight = 520;
constexpr int kMenuGap = 60;
constexpr QRect kTarraTwips(9300, 330, 900, 600);

QPixmap buttonPicture(ui::Pictures& pictures, std::string_view base, int which) {
    return pictures.get("kuvat/napit/" + std::string(base) + std::to_string(which) + ".png");
}

}  // namespace

HubScreen::HubScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(ui::kSurfaceTwips, parent), s_(services), timer1_(this) {
    setObjectName("Vimmari");
    setWindowTitle("Vimmari 1.59");
    setMouseTracking(true);
    // The hub has a pointer of its own; without its picture the system's arrow stays.
    if (const QPixmap pointer = s_.pictures.get("kuvat/osoitin.png"); !pointer.isNull()) {
        setCursor(QCursor(pointer, 0, 0));
    }
    setBackgroundColor(QColor(30, 30, 40));
    // Style sheets cannot name the Finnish object names; the displays take a class of their own.
    setStyleSheet(
        "QLabel[display=\"true\"] { color: #ffe000; font-weight: bold; }"
        "QLabel#rahaotsake, QLabel#pvmotsake { color: white; }");

    buildMenu();

    place(new QLabel("Rahaa"), QRect(2800, 120, 2000, 330), 9)->setObjectName("rahaotsake");
    rahatilanne_ = place(new QLabel("4000"), QRect(2800, 400, 2600, 520), 18);
    rahatilanne_->setObjectName("Rahatilanne");
    rahatilanne_->setProperty("display", true);
    place(new QLabel("Päivämäärä (viikko, kuukausi, vuosi)"), QRect(5700, 120, 4200, 330), 9)
        ->setObjectName("pvmotsake");
    paivamaara_ = place(new QLabel, QRect(5700, 400, 4000, 520), 18);
    paivamaara_->setObjectName("Päivämäärä");
    paivamaara_->setProperty("display", true);
    // The card and the sticker sit over the displays' empty ends: the card takes the clicks there.
    visa_->raise();
    tarra_->raise();

    // Its click works the car's figures out again; the status panel shows them.
    laskuri_ = place(new QCheckBox("Laskee aina Hevosvoimat"), QRect(0, 0, 2000, 300));
    laskuri_->setObjectName("Laskuri");
    laskuri_->hide();
    connect(laskuri_, &QCheckBox::clicked, this, [this] {
        recalculatePerformance(s_.state);
        s_.navigator.changed();
    });

    timer1_.setObjectName("Timer1");
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(500);
    // The refresh keeps every screen in view in step: the hub's money and date, the status
    // panel's horsepower.
    connect(&timer1_, &QTimer::timeout, this, [this] {
        s_.navigator.changed();
        endCareerIfComplete();
    });
}

void HubScreen::buildMenu() {
    for (int i = 0; i < kMenuButtonCount; ++i) {
        const auto button = static_cast<MenuButton>(i);
        const MenuButtonInfo& info = menuButtonInfo(button);
        auto* b = place(new ui::PictureButton, QRect(kMenuLeft, kMenuTop, kMenuWidth, kMenuHeight));
        b->setObjectName(ui::qs(info.objectName));
        b->setToolTip(ui::qs(info.tooltip));
        b->setPictures(buttonPicture(s_.pictures, info.picture, 1),
                       buttonPicture(s_.pictures, info.picture, 2));
        b->hide();
        connect(b, &ui::PictureButton::hovered, this, [this, button] {
            if (hoverMenuButton(hover_, button)) {
                playEffect(s_.sound, s_.state.sound, MenuEffect::Hover);
            }
            showHover();
        });
        connect(b, &ui::PictureButton::clicked, this, [this, button] { menuClicked(button); });
        menu_[static_cast<std::size_t>(i)] = b;
    }

    lopeta_ = place(new ui::PictureButton, QRect(10300, 150, 1450, 490));
    lopeta_->setObjectName("Lopeta");
    lopeta_->setPictures(buttonPicture(s_.pictures, "Loppu", 1),
                         buttonPicture(s_.pictures, "Loppu", 2));
    connect(lopeta_, &ui::PictureButton::hovered, this, [this] {
        if (hoverLopeta(hover_)) {
            playEffect(s_.sound, s_.state.sound, MenuEffect::Hover);
        }
        showHover();
    });
    connect(lopeta_, &ui::PictureButton::clicked, this, [this] {
        if (confirmQuit(s_.dialogs, s_.sound, s_.state.sound)) {
            timer1_.stop();
            s_.navigator.quit();
        }
    });

    // The loan shark's card beside the money.
    visa_ = place(new ui::PictureButton, QRect(4650, 400, 900, 570));
    visa_->setObjectName("Visa");
    visa_->setToolTip("Vieraile koronkiskurilla");
    visa_->setPictures(buttonPicture(s_.pictures, "Visa", 1),
                       buttonPicture(s_.pictures, "Visa", 2));
    connect(visa_, &ui::PictureButton::hovered, this, [this] {
        if (hoverVisa(hover_)) {
            playEffect(s_.sound, s_.state.sound, MenuEffect::Hover);
        }
        showHover();
    });
    connect(visa_, &ui::PictureButton::clicked, this, [this] {
        s_.navigator.show(ScreenId::loanShark);
        refresh();
    });

    // The sponsor's sticker, as the car carries it.
    tarra_ = place(new ui::PictureBox, kTarraTwips);
    tarra_->setObjectName("tarra");
    tarra_->setKeepAspect(true);
    tarra_->hide();
}

void HubScreen::layOutMenu() {
    // The shown buttons keep the column's order, top to bottom, without gaps.
    std::array<bool, kMenuButtonCount> shown{};
    for (int i = 0; i < kMenuButtonCount; ++i) {
        shown[static_cast<std::size_t>(i)] = menuButtonShown(static_cast<MenuButton>(i), s_.state);
    }
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    int row = 0;
    for (int i = 0; i < kMenuButtonCount; ++i) {
        auto* b = menu_[static_cast<std::size_t>(i)];
        if (!shown_[static_cast<std::size_t>(i)]) {
            b->hide();
            continue;
        }
        setPlace(b, QRect(kMenuLeft, kMenuTop + row * (kMenuHeight + kMenuGap), kMenuWidth,
                          kMenuHeight));
        b->show();
        ++row;
    }
}

void HubScreen::showHover() {
    for (int i = 0; i < kMenuButtonCount; ++i) {
        menu_[static_cast<std::size_t>(i)]->setHighlighted(
            hover_.menu[static_cast<std::size_t>(i)]);
    }
    lopeta_->setHighlighted(hover_.lopeta);
    visa_->setHighlighted(hover_.visa);
}

void HubScreen::mouseMoveEvent(QMouseEvent* event) {
    ui::Panel::mouseMoveEvent(event);
    hoverBareHub(hover_);
    showHover();
}

void HubScreen::menuClicked(MenuButton button) {
    // The race entry, the sponsors, the coupon and the magazine click first thing themselves.
    if (button != MenuButton::Command5 && button != MenuButton::Command4 &&
        button != MenuButton::Command29 && button != MenuButton::Command19) {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
    }
    if (button == MenuButton::Command22) {
        openSavedGamesFromHub(s_.state);
    }
    if (button == MenuButton::Command19) {
        buyIssue(s_.state, s_.random, s_.sound);
    }
    const bool shown = s_.navigator.show(menuButtonInfo(button).opens);
    if (shown && button == MenuButton::Command22) {
        // A save writes the horsepower of the car as it stands now.
        laskuri_->click();
    }
    // A refused opening may still have worked the car's figures out.
    refresh();
}

bool HubScreen::open() {
    setEnabled(true);
    refresh();
    timer1_.start(s_.state.hubRefreshInterval);
    return true;
}

void HubScreen::endCareerIfComplete() {
    // The hub must be in front, and no message waiting for the player: a box's own event loop
    // runs this timer too, and the end can wait for the next refresh.
    if (!s_.state.trophies.allWon() || !isVisible() ||
        QApplication::activeModalWidget() != nullptr) {
        return;
    }
    timer1_.stop();
    setEnabled(false);
    s_.navigator.close(ScreenId::statusPanel);
    completeCareer(s_.state, s_.folder, s_.dialogs, [this](ScreenId id) { s_.navigator.show(id); });
    s_.navigator.changed();
}

void HubScreen::refresh() {
    const QString money = QString::number(s_.state.money);
    if (rahatilanne_->text() != money) {
        rahatilanne_->setText(money);
    }
    paivamaara_->setText(ui::qs(dateText(s_.state.calendar)));
    layOutMenu();
    for (int i = 0; i < kMenuButtonCount; ++i) {
        menu_[static_cast<std::size_t>(i)]->setEnabled(
            menuButtonEnabled(static_cast<MenuButton>(i), s_.state));
    }
    showSticker();
}

void HubScreen::showSticker() {
    const int sticker = s_.state.sponsorSticker;
    if (sticker == tarraShown_) {
        return;
    }
    tarraShown_ = sticker;
    const std::string_view picture = stickerPicture(sticker);
    tarra_->setPicture(picture.empty()
                           ? QPixmap()
                           : s_.pictures.get("kuvat/tarrat/" + std::string(picture) + ".png"));
    tarra_->setVisible(!picture.empty());
}

}  // namespace vimmari
