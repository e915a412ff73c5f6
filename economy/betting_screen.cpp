/*
 * Lays out the coupon form in twips on a ui::Screen. It has five rows, each with two car pictures,
 * their odds and a pick label, plus a stake column with buttons. Every click calls the matching
 * function from economy/betting.h on the shared state and then showState, which rewrites all
 * widgets from state.coupon. The widgets therefore keep no coupon data of their own beyond a cache
 * of the pictures shown. During a settlement, open() shows the screen and waits in holdPair, and
 * the narrow flag masks the stake column away.
 */
#include "economy/betting_screen.h"

#include <QEventLoop>
#include <QFrame>
#include <QLocale>
#include <QRegion>
#include <QTimer>
#include <QTransform>

#include <cmath>

#include "base/sound_effects.h"
#include "ui/display_text.h"
#include "ui/vb_color.h"

namespace vimmari {

namespace {

// These are twip rectangles in the kTwips space; the pair rows start at kPairTop and repeat every
// kPairHeight.
constexpr QRect kPaper(150, 950, 6300, 6800);
constexpr int kPairTop = 1120;
constexpr int kPairHeight = 1310;
constexpr int kCarWidth = 1600;
constexpr int kCarHeight = 800;
constexpr int kStakeLeft = 6750;
constexpr int kStakeWidth = 2000;

// Each widget's role property selects its rule, so a label's look follows the role it is created
// with.
constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"title\"] { color: #fff2f2; font-weight: bold;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9c1c1c, stop:1 #4a0808);"
    " border-bottom: 2px solid #f0c040; padding-left: 18px; }"
    "QLabel[role=\"heading\"] { color: #ffe000; font-weight: bold; }"
    "QLabel[role=\"paper\"] { color: #3a1010; font-weight: bold; }"
    "QLabel[role=\"odds\"] { color: #1a2a6a; font-weight: bold; }"
    "QLabel[role=\"pick\"] { color: #101010; font-weight: bold; border: 2px solid #3a1010;"
    " border-radius: 4px; }"
    "QLineEdit { background: #1a0808; color: #80ff80; border: 1px solid #c06060;"
    " border-radius: 3px; font-weight: bold; }"
    "QPushButton { color: #1a1a1a; font-weight: bold; border: 2px solid #7a4a00;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff07a, stop:0.5 #ffd23a, stop:1 #f39c12); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fffac0, stop:0.5 #ffe26a, stop:1 #ffb43c); }"
    "QPushButton:pressed { background: #e08a00; }"
    "QPushButton[role=\"close\"] { color: white; border-color: #12306a;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8cc0ff, stop:0.5 #4c86e8,"
    " stop:1 #2352b0); }"
    "QPushButton[role=\"close\"]:hover { background: #6ea0f4; }";

// Plain text keeps a number or caption from being read as rich text.
QLabel* label(const QString& text, const char* role) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setProperty("role", role);
    return l;
}

// A pick label's colour as the coupon paints it: light blue while open, red for a wrong pick,
// green for a right one.
QColor pickColour(PickColour colour) {
    // lightBlue shares the final return, which also answers any value outside the three named.
    switch (colour) {
        case PickColour::red:
            return ui::bgrColor(192);
        case PickColour::green:
            return ui::bgrColor(0xC000);
        case PickColour::lightBlue:
            break;
    }
    return ui::bgrColor(0xFFC0C0);
}

// The system locale chooses the decimal mark: 235 shows as 2.35 or 2,35.
QString oddsText(int hundredths) {
    return QLocale::system().toString(hundredths / 100.0, 'f', 2);
}

}  // namespace

BettingScreen::BettingScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("veikkaus");
    setWindowTitle("Veikkaus kuponki");
    setBackgroundColor(QColor(120, 16, 16));
    setStyleSheet(kStyle);

    auto* title = place(label(windowTitle(), "title"), QRect(0, 0, kTwips.width(), 470), 12);
    title->setObjectName("otsikko");
    place(label("Veikkaa 3-5 voittaja autoa", "heading"), QRect(250, 530, 6200, 400), 11);

    auto* paper = place(new ui::PictureBox, kPaper);
    paper->setObjectName("kuponki");
    paper->setPicture(s_.pictures.get("kuvat/veikkaus/kuponki.png"));

    // Both builders only create widgets; nothing shows coupon data until open or refresh calls
    // showState.
    buildPairs();
    buildStake();
}

void BettingScreen::buildPairs() {
    for (int pair = 0; pair < kCouponPairs; ++pair) {
        const int top = kPairTop + pair * kPairHeight;
        // The pictures sit centred in their row, then raised 40 twips: pair 0's car top is 1120 +
        // 255 − 40 = 1335.
        const int carTop = top + (kPairHeight - kCarHeight) / 2 - 40;
        auto* number = place(label(QString::number(pair + 1) + ".", "paper"),
                             QRect(280, carTop, 340, kCarHeight), 14);
        number->setAlignment(Qt::AlignCenter);
        for (int car = 0; car < 2; ++car) {
            // Places are numbered 0..9 like the coupon's arrays, with car 0 at left 650 and car 1
            // at 3150. The object names count from 1.
            const int place_ = 2 * pair + car;
            const int left = 650 + car * 2500;
            auto* picture = place(new ui::PictureBox, QRect(left, carTop, kCarWidth, kCarHeight));
            picture->setObjectName(QStringLiteral("Picture") + QString::number(place_ + 1));
            picture->setKeepAspect(true);
            picture->setHoverFrame(QColor(40, 90, 220));
            picture->setToolTip(QString::number(car + 1));
            // place_ is captured by value, so each picture keeps its own place.
            connect(picture, &ui::PictureBox::clicked, this, [this, place_] {
                pickCar(s_.state.coupon, place_);
                showState();
            });
            cars_[static_cast<std::size_t>(place_)] = picture;
            // Each odds label sits 40 twips right of its picture, and its text stays empty until
            // showState fills it.
            auto* odds = place(label(QString(), "odds"),
                               QRect(left + kCarWidth + 40, carTop, 700, kCarHeight), 13);
            odds->setObjectName(QStringLiteral("k") + QString::number(place_ + 1));
            odds->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            odds_[static_cast<std::size_t>(place_)] = odds;
        }
        auto* pick = place(new ui::ClickLabel, QRect(5620, carTop + 100, 560, 600), 16);
        pick->setObjectName(QStringLiteral("veto") + QString::number(pair + 1));
        pick->setTextFormat(Qt::PlainText);
        pick->setProperty("role", "pick");
        pick->setAlignment(Qt::AlignCenter);
        pick->setCursor(Qt::PointingHandCursor);
        // Clicks reach pickCar and clearPick at any time, because those functions refuse on their
        // own while the coupon is handed in or settling.
        connect(pick, &ui::ClickLabel::clicked, this, [this, pair] {
            clearPick(s_.state.coupon, pair);
            showState();
        });
        picks_[static_cast<std::size_t>(pair)] = pick;
    }
}

void BettingScreen::buildStake() {
    place(label("Panos", "heading"), QRect(kStakeLeft, 1150, kStakeWidth, 400), 11);
    auto* lower = button("Command2", "<", QRect(kStakeLeft, 1600, 420, 520));
    // The stake field is read-only and takes no focus, so only the arrow buttons change the stake.
    veto_ = place(new QLineEdit, QRect(kStakeLeft + 480, 1600, kStakeWidth - 960, 520), 12);
    veto_->setObjectName("Veto");
    veto_->setReadOnly(true);
    veto_->setFocusPolicy(Qt::NoFocus);
    veto_->setAlignment(Qt::AlignCenter);
    auto* raise = button("Command3", ">", QRect(kStakeLeft + kStakeWidth - 420, 1600, 420, 520));
    connect(lower, &QPushButton::clicked, this, [this] {
        lowerStake(s_.state);
        showState();
    });
    connect(raise, &QPushButton::clicked, this, [this] {
        raiseStake(s_.state);
        showState();
    });

    place(label("Voitto", "heading"), QRect(kStakeLeft, 2450, kStakeWidth, 400), 11);
    voitto_ = place(new QLineEdit, QRect(kStakeLeft, 2900, kStakeWidth, 520), 12);
    voitto_->setObjectName("voitto");
    voitto_->setReadOnly(true);
    voitto_->setFocusPolicy(Qt::NoFocus);
    voitto_->setAlignment(Qt::AlignCenter);

    auto* valmis = button("Command1", "Kuponki valmis", QRect(kStakeLeft, 4300, kStakeWidth, 560));
    // On success the screen closes and the navigator hears of the change. On failure the dialogs
    // have already shown their message, and the screen stays open, redrawn.
    connect(valmis, &QPushButton::clicked, this, [this] {
        if (handInCoupon(s_.state, s_.sound, s_.dialogs)) {
            s_.navigator.close(ScreenId::betting);
            s_.navigator.changed();
            return;
        }
        showState();
    });
    auto* peru = button("Command4", "Peru kuponki", QRect(kStakeLeft, 5050, kStakeWidth, 560));
    peru->setProperty("role", "close");
    // Cancelling only closes the screen: the coupon stays drawn, so the next open shows the same
    // cars.
    connect(peru, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        s_.navigator.close(ScreenId::betting);
    });
    auto* info = button("Command5", "Info?", QRect(kStakeLeft, 5800, kStakeWidth, 560));
    connect(info, &QPushButton::clicked, this,
            [this] { couponInfo(s_.state, s_.sound, s_.dialogs); });
}

QPushButton* BettingScreen::button(const char* objectName, const QString& caption, QRect twips) {
    auto* b = place(new QPushButton(caption), twips, 10.5);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

bool BettingScreen::open() {
    // While settling, the coupon is not redrawn. The screen is shown and raised at once, then held
    // so the pair just decided can be seen.
    if (s_.state.coupon.settling) {
        showState();
        show();
        raise();
        holdPair();
        return true;
    }
    // Outside a settlement, openCoupon draws only when no coupon is drawn, so reopening keeps the
    // current one.
    openCoupon(s_.state, s_.random, s_.sound);
    showState();
    return true;
}

void BettingScreen::refresh() {
    showState();
}

void BettingScreen::holdPair() {
    // repaint paints at once, before the nested loop, so the decided pair is on screen during the
    // pause.
    repaint();
    // A pause of 0 or less only repaints.
    if (pairPauseMs_ <= 0) {
        return;
    }
    // The nested loop keeps timers and painting running while the caller waits.
    // ExcludeUserInputEvents holds back clicks and keys until the single-shot timer quits it.
    QEventLoop loop;
    QTimer::singleShot(pairPauseMs_, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void BettingScreen::showWidth() {
    // The narrow coupon is the same coupon cut at the pairs' edge: what lies right of it shows
    // through.
    if (s_.state.coupon.narrow) {
        // kNarrowWidth is 6600 twips, which ends before kStakeLeft at 6750, so the whole stake
        // column falls outside the mask.
        const int narrow = static_cast<int>(std::lround(kNarrowWidth * scale()));
        setMask(QRegion(0, 0, narrow, height()));
    } else {
        clearMask();
    }
}

void BettingScreen::resizeEvent(QResizeEvent* event) {
    ui::Screen::resizeEvent(event);
    // The mask depends on the current height and scale, so it is rebuilt after every resize.
    showWidth();
}

void BettingScreen::showState() {
    const BettingCoupon& coupon = s_.state.coupon;
    showWidth();
    for (std::size_t i = 0; i < cars_.size(); ++i) {
        // carsShown_ caches the model each picture holds, so loading and rotating run only when
        // the drawn car changes. Its null start matches an empty place, which is then left
        // untouched.
        if (carsShown_[i] != coupon.cars[i]) {
            carsShown_[i] = coupon.cars[i];
            QPixmap picture;
            if (coupon.cars[i] != nullptr) {
                // The bodies are drawn nose down; on the coupon they race to the right.
                picture = s_.pictures.get(ui::carPictureFile(*coupon.cars[i]))
                              .transformed(QTransform().rotate(-90), Qt::SmoothTransformation);
            }
            cars_[i]->setPicture(picture);
        }
        // A car hidden by settlement, or an empty place, stays invisible.
        cars_[i]->setVisible(coupon.carShown[i] && coupon.cars[i] != nullptr);
        odds_[i]->setText(coupon.cars[i] != nullptr ? oddsText(coupon.oddsHundredths[i])
                                                    : QString());
    }
    for (std::size_t i = 0; i < picks_.size(); ++i) {
        const int pick = coupon.picks[i];
        picks_[i]->setText(pick == 0 ? QString() : QString::number(pick));
        const QString background =
            QStringLiteral("background: %1;").arg(pickColour(coupon.pickColours[i]).name());
        // Setting a style sheet restyles the label, so it is set only when the colour differs.
        if (picks_[i]->styleSheet() != background) {
            picks_[i]->setStyleSheet(background);
        }
    }
    // Both fields are rewritten on every call, so any change from a click appears at once.
    veto_->setText(QString::number(coupon.stake));
    voitto_->setText(QString::number(coupon.voitto));
}

}  // namespace vimmari
