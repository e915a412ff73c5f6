/*
 * Builds the machining panel: a title plate, then sixteen custom-drawn option boxes on dark
 * plates, in two columns of eight. A close button sits at the bottom. Each box click goes through
 * optionClicked to buyMachiningOption, and showOptions then copies the done and clickable states
 * back from the career onto the boxes. That way the screen never keeps a tick of its own. open
 * runs openMachining's checks first, then refreshes captions and visibility, because cylinder
 * prices and the year can change between openings. navigator.changed is called after each step
 * that may have changed the career.
 */
#include "tuning/machining_screen.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "base/sound_effects.h"

namespace vimmari {

namespace {

// Positions are in twips. Option i sits in column i / 8 and row i % 8. For i = 10 that is column 1
// at left 4550 and row 2 at top 1250 + 2 × 700 = 2650, giving a 4000 × 560 plate. This leaves a
// 140-twip gap between rows.
constexpr int kColumnLeft[2] = {350, 4550};
constexpr int kColumnWidth = 4000;
constexpr int kRowsTop = 1250;
constexpr int kRowHeight = 560;
constexpr int kRowPitch = 700;
constexpr int kRowsPerColumn = 8;
constexpr double kOptionPoints = 9;

// Caption colours: green for a bought option, grey for one not on offer.
const QColor kBought(125, 255, 138);
const QColor kNotOnOffer(150, 155, 162);

// An option's box, drawn by itself so that its three states read at a glance on the dark plate:
// white while on offer, grey while not, green with a tick once bought. The whole box answers the
// mouse, not only its square.
class OptionBox : public QCheckBox {
public:
    // WA_Hover makes Qt repaint the box as the mouse enters and leaves, which keeps the underMouse
    // highlight current.
    explicit OptionBox(const QString& text) : QCheckBox(text) { setAttribute(Qt::WA_Hover); }

protected:
    // Counting the whole rectangle as the button lets a click on the caption text buy too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The square is 80% of the font height, centred vertically and inset 1.5 px so the pen is
        // not clipped at the left edge.
        const double side = fontMetrics().height() * 0.8;
        const QRectF square(1.5, (height() - side) / 2, side, side);
        const bool bought = isChecked();
        const bool live = isEnabled();
        // A disabled box never highlights, so the pointer gives no cue on work that cannot be
        // bought.
        const bool hot = live && underMouse();
        const double pen = std::max(1.0, side / 9);
        // Border priority: yellow under the mouse, light when on offer or bought, dim grey
        // otherwise. A bought but disabled box keeps the light border.
        p.setPen(QPen(hot              ? QColor(255, 210, 58)
                      : live || bought ? QColor(230, 230, 230)
                                       : QColor(110, 114, 120),
                      pen));
        p.setBrush(bought ? QColor(30, 150, 50) : QColor(20, 22, 26));
        p.drawRoundedRect(square, side / 6, side / 6);
        if (bought) {
            // The tick's three points are fractions of the side, so it scales with the font.
            QPainterPath tick;
            tick.moveTo(square.left() + side * 0.22, square.top() + side * 0.52);
            tick.lineTo(square.left() + side * 0.42, square.top() + side * 0.74);
            tick.lineTo(square.left() + side * 0.8, square.top() + side * 0.26);
            p.setPen(QPen(Qt::white, side / 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        // Text colour priority: bought green wins over the hover yellow, which wins over white for
        // on offer. Otherwise the text is grey.
        p.setPen(bought ? kBought : hot ? QColor(255, 226, 106) : live ? Qt::white : kNotOnOffer);
        p.setFont(font());
        // The caption starts half a side to the right of the square.
        p.drawText(QRectF(square.right() + side / 2, 0, width(), height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

// Style sheets cannot name the Finnish object names; the controls carry a role of their own.
constexpr const char* kStyle =
    "QLabel#otsikko { color: #ffd23a; font-weight: bold; }"
    "QLabel#ohje { color: #e8e8e8; }"
    "QFrame[role=\"plate\"] { background: rgba(10, 14, 20, 200);"
    " border: 1px solid rgba(255, 255, 255, 60); border-radius: 5px; }"
    "QPushButton { color: white; font-weight: bold; border: 2px solid #12306a;"
    " border-radius: 7px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #8cc0ff, stop:0.5 #4c86e8, stop:1 #2352b0); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #b4d6ff, stop:0.5 #6ea0f4, stop:1 #3166c8); }"
    "QPushButton:pressed { background: #1c4494; }";

}  // namespace

MachiningScreen::MachiningScreen(const ui::Services& services, QWidget* parent)
    : ui::Screen(kTwips, parent), s_(services) {
    setObjectName("työstö");
    setBackgroundColor(QColor(60, 64, 70));
    setStyleSheet(kStyle);

    // The "role" property lets the style sheet's QFrame[role="plate"] rule paint this frame, since
    // the rules select by role rather than by object name.
    place(new QFrame, QRect(250, 200, 8400, 950))->setProperty("role", "plate");
    auto* title = place(new QLabel("Konehuone"), QRect(350, 250, 8200, 600), 16);
    title->setObjectName("otsikko");
    auto* hint =
        place(new QLabel("Osta työ napsauttamalla. Rasti = tehty."), QRect(350, 800, 8200, 350), 9);
    hint->setObjectName("ohje");

    for (int i = 0; i < kMachiningOptionCount; ++i) {
        const auto o = static_cast<MachiningOption>(i);
        const MachiningOptionInfo& info = machiningOptionInfo(o);
        // Builds the plate rectangle from the layout constants above; the box is then inset inside
        // it.
        const QRect plate(kColumnLeft[i / kRowsPerColumn],
                          kRowsTop + (i % kRowsPerColumn) * kRowPitch, kColumnWidth, kRowHeight);
        auto* frame = place(new QFrame, plate);
        frame->setProperty("role", "plate");
        auto* box = new OptionBox(ui::qs(info.caption));
        QFont font = box->font();
        font.setBold(true);
        box->setFont(font);
        place(box, plate.adjusted(150, 40, -60, -40), kOptionPoints);
        box->setObjectName(ui::qs(info.control));
        // An empty tooltip string shows no tooltip.
        box->setToolTip(ui::qs(info.tooltip));
        box->setCursor(Qt::PointingHandCursor);
        // Without focus the box cannot be toggled from the keyboard, so only a click buys.
        box->setFocusPolicy(Qt::NoFocus);
        // QCheckBox::clicked fires only on user clicks, not on setChecked, so showOptions' updates
        // never trigger a purchase.
        connect(box, &QCheckBox::clicked, this, [this, o] { optionClicked(o); });
        boxes_[static_cast<std::size_t>(i)] = box;
        plates_[static_cast<std::size_t>(i)] = frame;
    }

    // Closing plays the button sound and then hands the close to the navigator.
    auto* sulje = place(new QPushButton("Sulje"), QRect(6550, 7000, 2000, 600), 11);
    sulje->setObjectName("Command11");
    sulje->setCursor(Qt::PointingHandCursor);
    connect(sulje, &QPushButton::clicked, this, [this] {
        playEffect(s_.sound, s_.state.sound, MenuEffect::Button);
        s_.navigator.close(ScreenId::machining);
    });
}

bool MachiningScreen::open() {
    const bool opened = openMachining(s_.state, s_.dialogs);
    // The money decided the nitrous box, and the figures may have been worked out.
    s_.navigator.changed();
    if (!opened) {
        return false;
    }
    for (int i = 0; i < kMachiningOptionCount; ++i) {
        const auto o = static_cast<MachiningOption>(i);
        QCheckBox* box = boxes_[static_cast<std::size_t>(i)];
        // Captions are rebuilt on each opening because the per-cylinder prices follow the engine
        // fitted now.
        box->setText(ui::qs(machiningCaption(o, s_.state)));
        const bool shown = machiningOptionShown(o, s_.state.calendar.year);
        // A box and its plate are hidden together, so a hidden option leaves an empty slot.
        box->setVisible(shown);
        plates_[static_cast<std::size_t>(i)]->setVisible(shown);
    }
    showOptions();
    return true;
}

void MachiningScreen::optionClicked(MachiningOption o) {
    const MachiningPurchase purchase = buyMachiningOption(s_.state, o, s_.dialogs);
    // Runs even when nothing was charged, because Qt has already flipped the box's tick on the
    // click. This call puts it back to the career's state.
    showOptions();
    if (purchase.charged) {
        s_.navigator.changed();
    }
    if (purchase.closePanel) {
        // After a credit purchase the panel closes once the shortage message has been shown.
        s_.navigator.close(ScreenId::machining);
    }
}

void MachiningScreen::showOptions() {
    for (int i = 0; i < kMachiningOptionCount; ++i) {
        const auto o = static_cast<MachiningOption>(i);
        QCheckBox* box = boxes_[static_cast<std::size_t>(i)];
        const bool done = machiningFlag(s_.state.machining, o).done;
        box->setChecked(done);
        // A disabled box ignores clicks and is drawn grey by OptionBox.
        box->setEnabled(machiningOptionClickable(o, s_.state.machining));
    }
}

}  // namespace vimmari
