/*
 * Builds the sponsor and contract screen in twips: a grid of logo pictures, an offer panel with
 * the chosen logo, its price and the accept and cancel buttons, and a fuel area with a clickable
 * tank gauge and the fuel and nitrous buttons. Each control calls one sponsor or fuel function on
 * the game state and then showState, which redraws every widget from GameState. open keeps the
 * state as it was left when reopenAsLeft is set, and otherwise runs openSponsors to reset it.
 */
#include "economy/sponsors_screen.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/sound_effects.h"
#include "economy/fuel.h"

namespace vimmari {

namespace {

constexpr QRect kTitle(0, 0, 8900, 470);
constexpr QRect kLogoGrid(250, 1000, 5400, 4150);
constexpr int kLogoColumns = 5;
// The 30 cells of 1080 by 691 twips hold 26 logos, so the last row has only one.
constexpr int kLogoRows = 6;
// The tank's picture and the window in it through which the fuel shows, in twips.
constexpr QRect kTank(350, 5750, 1500, 2000);
constexpr QRect kTankWindow(590, 6050, 1020, 1500);
constexpr double kCaptionPoints = 11;

constexpr const char* kStyle =
    "QLabel { color: white; }"
    "QLabel[role=\"title\"] { color: #fff7c0; font-weight: bold;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f6f3c, stop:1 #123a1c);"
    " border-bottom: 2px solid #c8a83c; }"
    "QLabel[role=\"heading\"] { color: #ffe000; font-weight: bold; }"
    "QLabel[role=\"count\"] { color: #80ff80; font-weight: bold; }"
    "QLineEdit { background: #0c1410; color: #80ff80; border: 1px solid #6a8a60;"
    " border-radius: 3px; font-weight: bold; }"
    "QFrame[role=\"pad\"] { background: rgba(0, 0, 0, 70);"
    " border: 1px solid rgba(255, 236, 150, 90); border-radius: 6px; }"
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

// Logo pictures are found by their control name, the same key that sets the sticker numbers.
std::string logoFile(std::string_view control) {
    return "kuvat/sponsorit/" + std::string(control) + ".png";
}

// An amount in tenths as the player reads it: the locale's decimal separator.
QString amountText(int tenths) {
    QString text = ui::qs(tenthsText(tenths));
    const QString point = QLocale::system().decimalPoint();
    // Falls back to a full stop when the system locale reports an empty separator.
    text.replace(QLatin1Char('.'), point.isEmpty() ? QStringLiteral(".") : point);
    return text;
}

QLabel* label(const QString& text, const char* role) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setProperty("role", role);
    return l;
}

}  // namespace

// The gauge inside the tank's window: the empty part of the tank, drawn down from the top as far
// as the tank is empty. A click anywhere on the window buys a litre.
class FuelGauge : public QWidget {
public:
    FuelGauge(QPixmap empty, std::function<void()> onClick)
        : empty_(std::move(empty)), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

    void setLevel(double level) {
        // The level is kept between 0 and kEmptyTank, and a repaint is requested only when the
        // clamped value changes.
        const double clamped = std::clamp(level, 0.0, static_cast<double>(kEmptyTank));
        if (clamped != level_) {
            level_ = clamped;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The drawn strip's height is proportional to the level: at half of kEmptyTank, a
        // 1500-twip window gets a 750-twip strip from the top; at zero nothing is drawn.
        const int h = static_cast<int>(std::lround(height() * level_ / kEmptyTank));
        if (h <= 0) {
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The gauge's picture is drawn from its bottom edge, so the float sits on the fuel.
        const QRect target(0, 0, width(), h);
        // The source is cut from the picture's bottom, scaled by the same fraction, so at half
        // level the bottom half of the picture fills the top half of the window.
        const double sourceHeight = empty_.height() * static_cast<double>(h) / height();
        p.drawPixmap(QRectF(target), empty_,
                     QRectF(0, empty_.height() - sourceHeight, empty_.width(), sourceHeight));
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // A click counts only when the left button is released inside the gauge, so moving off the
        // gauge before release buys nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            onClick_();
        }
    }

private:
    QPixmap empty_;
    std::function<void()> onClick_;
    double level_ = 0;
};

SponsorsScreen::SponsorsScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("spon");
    setWindowTitle("      Sponsorit ja Sopimukset");
    setBackgroundColor(QColor(20, 70, 36));
    setStyleSheet(kStyle);

    auto* title = place(label(windowTitle(), "title"), kTitle, 12);
    title->setObjectName("otsikko");
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    buildLogos();
    buildOffer();
    buildFuel();

    auto* sulje = button("Command16", "Sulje", QRect(6950, 7200, 1650, 550), 11);
    sulje->setProperty("role", "close");
    connect(sulje, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        s_.navigator.close(ScreenId::sponsors);
    });
}

void SponsorsScreen::buildLogos() {
    place(label("Konepellin sponsori tarra", "heading"), QRect(250, 560, 5400, 400),
          kCaptionPoints);
    place(new QFrame, kLogoGrid.adjusted(-80, -60, 80, 60))->setProperty("role", "pad");
    const int cellWidth = kLogoGrid.width() / kLogoColumns;
    const int cellHeight = kLogoGrid.height() / kLogoRows;
    // Row by row: the logos always on offer, then the lower divisions', the top divisions' and
    // the name code's; each keeps its place whether it is shown or not.
    std::array<const SponsorLogo*, 26> order{};
    std::size_t next = 0;
    // The four groups cover all 26 entries (15, 5, 5 and 1), so every slot of order is filled;
    // index 15, the first lower-division logo, lands in column 0 of row 3.
    for (LogoOffered group : {LogoOffered::always, LogoOffered::lowerDivisions,
                              LogoOffered::topDivisions, LogoOffered::nameCode}) {
        for (const SponsorLogo& logo : sponsorLogos()) {
            if (logo.offered == group) {
                order[next++] = &logo;
            }
        }
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const SponsorLogo* logo = order[i];
        const int column = static_cast<int>(i) % kLogoColumns;
        const int row = static_cast<int>(i) / kLogoColumns;
        const QRect cell(kLogoGrid.left() + column * cellWidth, kLogoGrid.top() + row * cellHeight,
                         cellWidth, cellHeight);
        auto* box = place(new ui::PictureBox, cell.adjusted(45, 45, -45, -45));
        box->setObjectName(ui::qs(logo->control));
        box->setToolTip(ui::qs(logo->name));
        box->setKeepAspect(true);
        box->setHoverFrame(QColor(255, 236, 120));
        box->setPicture(s_.pictures.get(logoFile(logo->control)));
        // Every box starts hidden; showState shows those whose group is on offer.
        box->hide();
        connect(box, &ui::PictureBox::clicked, this, [this, logo] {
            chooseLogo(s_.state, s_.random, s_.dialogs, *logo);
            showState();
        });
        // logos_ is indexed by sticker number, not by grid position, so showState can reach each
        // box in table order.
        logos_[static_cast<std::size_t>(stickerNumber(logo->control) - 1)] = box;
    }
}

void SponsorsScreen::buildOffer() {
    constexpr int left = 5950;
    constexpr int width = 2650;
    place(new QFrame, QRect(left - 100, 940, width + 200, 4270))->setProperty("role", "pad");
    logo_ = place(new QLineEdit, QRect(left, 1050, width, 460), 11);
    logo_->setObjectName("logo");
    logo_->setReadOnly(true);
    logo_->setFocusPolicy(Qt::NoFocus);
    logo_->setAlignment(Qt::AlignCenter);

    place(label("Maksaa", "heading"), QRect(left, 1650, 1000, 420), 10);
    maksu_ = place(new QLineEdit, QRect(left + 1000, 1630, 1150, 460), 11);
    maksu_->setObjectName("maksu");
    maksu_->setReadOnly(true);
    maksu_->setFocusPolicy(Qt::NoFocus);
    maksu_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(label("mk", "heading"), QRect(left + 2230, 1650, 420, 420), 10);

    logokuva_ = place(new ui::PictureBox, QRect(left + 175, 2250, 2300, 1500));
    logokuva_->setObjectName("Logokuva");
    logokuva_->setKeepAspect(true);

    hyvaksy_ = button("Command18", "Hyväksy", QRect(left, 3900, width, 520));
    connect(hyvaksy_, &QPushButton::clicked, this, [this] {
        if (acceptSponsor(s_.state, s_.sound, s_.dialogs)) {
            s_.navigator.changed();
        }
        showState();
    });
    peru_ = button("Command17", "Peru Edellinen", QRect(left, 4550, width, 520));
    // Mouse tracking makes the button receive moves without a pressed button, and the event filter
    // turns these into the cost preview.
    peru_->setMouseTracking(true);
    peru_->installEventFilter(this);
    connect(peru_, &QPushButton::clicked, this, [this] {
        if (cancelSponsor(s_.state, s_.sound, s_.dialogs)) {
            s_.navigator.changed();
        }
        showState();
    });
}

void SponsorsScreen::buildFuel() {
    place(label("Bensiini ja kaasu sopimukset", "heading"), QRect(250, 5330, 6000, 400),
          kCaptionPoints);
    auto* tank = place(new ui::PictureBox, kTank);
    tank->setObjectName("Picture6");
    tank->setPicture(s_.pictures.get("kuvat/sponsorit/tankki.png"));
    // A click on the gauge buys one litre; the navigator hears of a change only when the purchase
    // went through.
    bensa_ = place(new FuelGauge(s_.pictures.get("kuvat/sponsorit/mittari.png"),
                                 [this] {
                                     if (buyLitre(s_.state, s_.sound, s_.dialogs)) {
                                         s_.navigator.changed();
                                     }
                                     showState();
                                 }),
                   kTankWindow);
    bensa_->setObjectName("Bensa");
    bensa_->setToolTip("Tankkaa litra kerralla");

    constexpr int left = 2150;
    constexpr int width = 3100;
    // This caption is only a starting value, since showState replaces it with the fuel caption
    // from the state.
    tankkaa_ = button("Tankkaa", "Tankki täyteet 0", QRect(left, 5850, width, 520));
    connect(tankkaa_, &QPushButton::clicked, this, [this] {
        if (fillTank(s_.state, s_.sound, s_.dialogs)) {
            s_.navigator.changed();
        }
        showState();
    });
    bensasopimus_ = button("Bensasopimus", "Tee bensasopimus", QRect(left, 6500, width, 520));
    connect(bensasopimus_, &QPushButton::clicked, this, [this] {
        if (buyFuelContract(s_.state, s_.sound, s_.dialogs)) {
            s_.navigator.changed();
        }
        showState();
    });
    nos_ = button("Command2", "Osta 5 x NOS = 1000", QRect(left, 7150, width, 520));
    connect(nos_, &QPushButton::clicked, this, [this] {
        if (buyNitrous(s_.state, s_.sound, s_.dialogs)) {
            s_.navigator.changed();
        }
        showState();
    });

    // The charge count sits in the run of blanks of its caption.
    const QString caption = QStringLiteral("Käyttökertoja             kertaa");
    // The count label lies over the run of blanks: it starts after the measured width of the word
    // and one space, spans eleven blanks, and centres its number there.
    constexpr int captionLeft = 5450;
    auto* kertaa = place(label(caption, "heading"), QRect(captionLeft, 6560, 3400, 420), 10);
    QFont font = kertaa->font();
    // 10 points at 20 twips a point, bold like the heading style, so the measurements match the
    // caption as drawn.
    font.setPixelSize(200);  // 10 points in twips
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const int blanksLeft =
        captionLeft + static_cast<int>(metrics.horizontalAdvance("Käyttökertoja "));
    const int blanksWidth = static_cast<int>(metrics.horizontalAdvance("           "));
    nosCount_ = place(label("0", "count"), QRect(blanksLeft, 6560, blanksWidth, 420), 10);
    nosCount_->setObjectName("NOS");
    nosCount_->setAlignment(Qt::AlignCenter);
}

QPushButton* SponsorsScreen::button(const char* objectName, const QString& caption, QRect twips,
                                    double points) {
    auto* b = place(new QPushButton(caption), twips, points);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

bool SponsorsScreen::open() {
    // With reopenAsLeft set, openSponsors is skipped and the shown offer, buttons and captions
    // stay as they were; clearing the flag makes the next opening reset again.
    if (s_.state.sponsorScreen.reopenAsLeft) {
        s_.state.sponsorScreen.reopenAsLeft = false;
    } else if (!openSponsors(s_.state, s_.sound, s_.dialogs)) {
        return false;
    }
    showState();
    s_.navigator.changed();
    return true;
}

void SponsorsScreen::refresh() {
    showState();
}

bool SponsorsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == peru_ &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        previewCancel(s_.state);
        showState();
    }
    // The event goes on to the base filter instead of being consumed here.
    return ui::Screen::eventFilter(watched, event);
}

void SponsorsScreen::showState() {
    const GameState& st = s_.state;
    const SponsorScreen& screen = st.sponsorScreen;
    for (const SponsorLogo& logo : sponsorLogos()) {
        // Visibility is worked out again for every logo from the unlocked groups on each redraw.
        logos_[static_cast<std::size_t>(stickerNumber(logo.control) - 1)]->setVisible(
            logoShown(logo, st.sponsorOffers));
    }
    if (logo_->text() != ui::qs(screen.logo)) {
        logo_->setText(ui::qs(screen.logo));
    }
    maksu_->setText(amountText(screen.maksuTenths));
    // The chosen logo's picture is found by sticker number in table order; 0 means none and clears
    // the picture.
    const std::string_view chosen =
        screen.logoSticker > 0
            ? sponsorLogos()[static_cast<std::size_t>(screen.logoSticker - 1)].control
            : std::string_view{};
    logokuva_->setPicture(chosen.empty() ? QPixmap() : s_.pictures.get(logoFile(chosen)));
    hyvaksy_->setEnabled(screen.acceptEnabled);
    peru_->setEnabled(screen.cancelEnabled);
    tankkaa_->setText(ui::qs(screen.tankkaaCaption));
    bensasopimus_->setText(ui::qs(screen.bensasopimusCaption));
    // The contract button follows its own state flag, separate from the caption.
    bensasopimus_->setEnabled(st.fuelContractAvailable);
    nos_->setEnabled(screen.nitrousEnabled);
    nosCount_->setText(ui::qs(st.nitrousCharges));
    bensa_->setLevel(st.fuelLevel);
}

}  // namespace vimmari
