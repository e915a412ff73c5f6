// The money screens' pictures: the sponsors' logo boards (kuvat/sponsorit/<logo>.png, 240x150,
// each an enamel sign in the colours of the sponsor's bonnet sticker with its name lettered
// large), the fuel tank with its window and the gauge of its empty part, the betting coupon's
// paper slip (kuvat/veikkaus/kuponki.png) and the loan shark's back room (kuvat/kiskuri.jpg).
// All of them are our own designs; none copies anyone's real logo or colours.

#include "tools/make_assets/pictures_common.h"

#include <algorithm>
#include <cmath>

#include "economy/sponsors.h"

namespace make_assets::pictures {

namespace {

// ---- logo boards ------------------------------------------------------------------------------

constexpr int kLogoW = 240;
constexpr int kLogoH = 150;

// How the face is decorated under the lettering; Checker, Split and Stars also shrink the
// lettering box in logoBoard so the text keeps clear of their marks.
enum class Trim { None, Band, Border, Stripe, Checker, Stars, Split };

// top and bottom are the ends of the face gradient; text fills the letters and also colours the
// Border, Split and Stars trims; outline edges the letters and tints the Band and Stripe trims.
struct LogoStyle {
    const char* control;
    Trim trim;
    QColor top, bottom, text, outline;
};

// The sticker's colours for each sponsor, so the board on the wall and the badge on the car match.
const LogoStyle kStyles[] = {
    {"Picture39", Trim::Border, QColor(255, 220, 40), QColor(240, 160, 10), QColor(20, 40, 120),
     QColor(255, 255, 255)},
    {"Picture40", Trim::Stripe, QColor(255, 140, 30), QColor(210, 70, 0), QColor(255, 255, 255),
     QColor(90, 30, 0)},
    {"Picture57", Trim::Band, QColor(30, 170, 170), QColor(0, 100, 110), QColor(255, 255, 255),
     QColor(0, 50, 55)},
    {"Picture44", Trim::None, QColor(150, 80, 220), QColor(80, 20, 140), QColor(255, 255, 255),
     QColor(40, 0, 70)},
    {"Picture1", Trim::None, QColor(240, 50, 50), QColor(160, 10, 20), QColor(255, 255, 255),
     QColor(70, 0, 0)},
    {"Picture43", Trim::None, QColor(60, 170, 70), QColor(20, 100, 40), QColor(255, 235, 60),
     QColor(10, 50, 20)},
    {"Picture60", Trim::Split, QColor(50, 50, 56), QColor(10, 10, 12), QColor(90, 230, 255),
     QColor(0, 40, 60)},
    {"Picture45", Trim::Band, QColor(240, 70, 190), QColor(160, 20, 120), QColor(255, 255, 255),
     QColor(70, 0, 50)},
    {"Picture42", Trim::Band, QColor(70, 140, 255), QColor(20, 60, 170), QColor(255, 255, 255),
     QColor(0, 20, 70)},
    {"Picture5", Trim::Checker, QColor(40, 40, 44), QColor(10, 10, 12), QColor(255, 255, 255),
     QColor(200, 20, 20)},
    {"Picture41", Trim::None, QColor(190, 240, 60), QColor(110, 180, 20), QColor(20, 40, 10),
     QColor(240, 255, 220)},
    {"Picture37", Trim::Stripe, QColor(255, 210, 80), QColor(200, 140, 20), QColor(30, 20, 10),
     QColor(255, 245, 210)},
    {"Picture50", Trim::Border, QColor(255, 255, 255), QColor(215, 220, 225), QColor(20, 120, 60),
     QColor(0, 50, 20)},
    {"Picture51", Trim::Border, QColor(150, 95, 50), QColor(90, 50, 20), QColor(255, 240, 200),
     QColor(50, 25, 5)},
    {"Picture4", Trim::None, QColor(60, 220, 230), QColor(0, 140, 170), QColor(10, 20, 40),
     QColor(230, 255, 255)},
    {"Picture53", Trim::Band, QColor(200, 204, 212), QColor(120, 124, 134), QColor(220, 20, 30),
     QColor(255, 255, 255)},
    {"Picture54", Trim::Stars, QColor(40, 160, 90), QColor(10, 90, 50), QColor(255, 255, 255),
     QColor(0, 40, 20)},
    {"Picture55", Trim::None, QColor(255, 190, 60), QColor(200, 110, 10), QColor(70, 30, 0),
     QColor(255, 240, 200)},
    {"Picture59", Trim::Stripe, QColor(240, 80, 40), QColor(170, 30, 10), QColor(255, 230, 60),
     QColor(70, 10, 0)},
    {"Picture2", Trim::None, QColor(120, 200, 255), QColor(40, 120, 210), QColor(255, 255, 255),
     QColor(10, 40, 90)},
    {"Picture58", Trim::Checker, QColor(170, 30, 40), QColor(100, 10, 20), QColor(255, 255, 255),
     QColor(40, 0, 5)},
    {"Picture56", Trim::Band, QColor(255, 240, 90), QColor(240, 190, 20), QColor(200, 20, 20),
     QColor(255, 255, 255)},
    {"Picture49", Trim::Border, QColor(40, 60, 140), QColor(15, 25, 80), QColor(255, 215, 40),
     QColor(0, 5, 40)},
    {"Picture48", Trim::Split, QColor(50, 50, 54), QColor(15, 15, 18), QColor(240, 200, 90),
     QColor(60, 40, 0)},
    {"Picture3", Trim::Border, QColor(255, 250, 235), QColor(225, 215, 185), QColor(160, 20, 40),
     QColor(255, 255, 255)},
    {"yksi", Trim::Stars, QColor(255, 235, 150), QColor(200, 140, 20), QColor(60, 30, 0),
     QColor(255, 250, 220)},
};

// A linear search by control name; a name missing from kStyles falls back to the first entry, so
// every logo still gets a board.
const LogoStyle& styleOf(std::string_view control) {
    for (const LogoStyle& s : kStyles) {
        if (control == s.control) {
            return s;
        }
    }
    return kStyles[0];
}

void star(QPainter& p, const QPointF& c, double r, const QColor& colour) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up at -90 degrees and alternating between
        // radius r and 0.42 r, which gives a five-pointed star.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 ? r * 0.42 : r;
        const QPointF pt = c + QPointF(radius * std::cos(a), radius * std::sin(a));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// The name as large as fits the box, on two lines where that comes out clearly bigger.
QPainterPath lettering(const QString& name, const QRectF& box) {
    // Widths are measured once at a 100-pixel probe size and scaled linearly: a name 400 wide at
    // 100 px in a 200-wide box gets 50 px.
    const QFont probe = gameFont(100);
    auto widthOf = [&](const QString& text) {
        QPainterPath p;
        p.addText(0, 0, probe, text);
        return p.boundingRect().width();
    };
    // Capitals are taken as 0.73 of the pixel size; the one-line size is also limited so that
    // capitals fill at most 62% of the box height.
    const double capRatio = 0.73;
    const double oneLine =
        std::min(100.0 * box.width() / widthOf(name), box.height() * 0.62 / capRatio);
    // Only the last space splits the name, so 'A B C' becomes 'A B' over 'C'; no space, or a space
    // at index 0, keeps the name on one line.
    const int space = name.lastIndexOf(QLatin1Char(' '));
    if (space > 0) {
        const QString first = name.left(space);
        const QString second = name.mid(space + 1);
        const double gap = 0.3;
        // Two lines must fit the wider of the halves in the width and two cap heights plus a gap
        // of 0.3 cap in the height.
        const double twoLines =
            std::min(100.0 * box.width() / std::max(widthOf(first), widthOf(second)),
                     box.height() / (capRatio * (2 + gap)));
        // Two lines are used only when they give letters more than 15% larger, so short names stay
        // on one line.
        if (twoLines > oneLine * 1.15) {
            const double cap = twoLines * capRatio;
            // The two cap-height boxes sit evenly about the box centre: with a cap of 30 and gap
            // 0.3, the upper box ends 4.5 px above the centre and the lower begins 4.5 px below
            // it; textPath centres each line's capitals in its own box.
            const QRectF upper(box.left(), box.center().y() - cap * (1 + gap / 2), box.width(),
                               cap);
            const QRectF lower(box.left(), box.center().y() + cap * gap / 2, box.width(), cap);
            // united merges both lines into one path so drawFancyText gives them one shared shadow
            // and outline.
            return textPath(first, gameFont(twoLines), upper)
                .united(textPath(second, gameFont(twoLines), lower));
        }
    }
    return textPath(name, gameFont(oneLine), box);
}

void screw(QPainter& p, const QPointF& c) {
    // The gradient's centre sits up and left of the screw's centre, which puts the highlight on
    // that side of the head.
    QRadialGradient g(c - QPointF(1.5, 1.5), 6);
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(110, 110, 118));
    p.setPen(QPen(QColor(50, 50, 56), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, 5, 5);
    p.setPen(QPen(QColor(60, 60, 66), 1.4));
    p.drawLine(c + QPointF(-3, 2), c + QPointF(3, -2));
}

QImage logoBoard(const vimmari::SponsorLogo& logo) {
    const LogoStyle& s = styleOf(logo.control);
    QImage image = newSprite(kLogoW, kLogoH);
    QPainter p(&image);
    prepare(p);
    // Insets 4 px at the sides and top and 5 px at the bottom, so the shadow shifted 2 right and 3
    // down still ends inside the 240 x 150 image, at x 238 and y 148.
    const QRectF outer(4, 4, kLogoW - 8, kLogoH - 9);
    // A soft shadow on the wall, the white enamel rim and the coloured face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(outer.translated(2, 3), 14, 14);
    p.setBrush(QColor(248, 248, 244));
    p.drawRoundedRect(outer, 14, 14);
    // The face sits 7 px inside the rim on every side, with a corner radius of 9 instead of 14 so
    // it follows the rim's curve.
    const QRectF face = outer.adjusted(7, 7, -7, -7);
    QLinearGradient g(0, face.top(), 0, face.bottom());
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.setBrush(g);
    p.drawRoundedRect(face, 9, 9);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(face, 9, 9);
    // Clipping to the face's rounded outline trims every trim at the face's corners; the restore
    // below removes the clip before the lettering is drawn.
    p.setClipPath(clip);
    switch (s.trim) {
        case Trim::Band:
            // A 60 px band centred vertically on the face, in the outline colour at alpha 80.
            p.fillRect(QRectF(face.left(), face.center().y() - 30, face.width(), 60),
                       withAlpha(s.outline, 80));
            break;
        case Trim::Border:
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(s.text, 3));
            p.drawRoundedRect(face.adjusted(7, 7, -7, -7), 6, 6);
            break;
        case Trim::Stripe:
            p.setPen(QPen(withAlpha(s.outline, 120), 16));
            // A 16 px bar rising 28 px from left to right near the bottom; both ends reach 10 px
            // past the face so the clip hides them.
            p.drawLine(QPointF(face.left() - 10, face.bottom() - 8),
                       QPointF(face.right() + 10, face.bottom() - 36));
            break;
        case Trim::Checker:
            // A 14 px chequered strip at the top and another at the bottom with the two colours
            // swapped.
            drawChecker(p, QRectF(face.left(), face.top(), face.width(), 14), 7,
                        QColor(245, 245, 245), QColor(20, 20, 20));
            drawChecker(p, QRectF(face.left(), face.bottom() - 14, face.width(), 14), 7,
                        QColor(20, 20, 20), QColor(245, 245, 245));
            break;
        case Trim::Split:
            p.fillRect(QRectF(face.left(), face.bottom() - 20, face.width(), 20), s.text);
            break;
        case Trim::Stars:
            star(p, QPointF(face.left() + 17, face.top() + 16), 10, withAlpha(s.text, 200));
            star(p, QPointF(face.right() - 17, face.top() + 16), 10, withAlpha(s.text, 200));
            break;
        case Trim::None:
            break;
    }
    p.restore();
    // The lettering box is inset from the face and then reduced where a trim would sit under the
    // text: 8 px at top and bottom for the chequers, 14 px at the bottom for the Split bar, 16 px
    // at the top for the stars.
    QRectF box = face.adjusted(18, 14, -18, -14);
    if (s.trim == Trim::Checker) {
        box.adjust(0, 8, 0, -8);
    }
    if (s.trim == Trim::Split) {
        box.adjust(0, 0, 0, -14);
    }
    if (s.trim == Trim::Stars) {
        box.adjust(0, 16, 0, 0);
    }
    const QPainterPath text = lettering(
        QString::fromUtf8(logo.name.data(), static_cast<qsizetype>(logo.name.size())), box);
    // An outline of 2.4 px and a shadow offset by (1.6, 2.0) at alpha 120, blurred with radius 3.
    drawFancyText(p, text, QBrush(s.text), s.outline, 2.4, QPointF(1.6, 2.0), 120, 3);
    // Enamel gloss over the top half, and the four screws in the rim.
    QLinearGradient sheen(0, face.top(), 0, face.center().y());
    sheen.setColorAt(0, QColor(255, 255, 255, 95));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(QRectF(face.left(), face.top(), face.width(), face.height() / 2), 9, 9);
    // The screws sit 9 px in from each corner of the outer rim, on the white rim rather than the
    // face.
    for (const QPointF& c :
         {outer.topLeft() + QPointF(9, 9), outer.topRight() + QPointF(-9, 9),
          outer.bottomLeft() + QPointF(9, -9), outer.bottomRight() + QPointF(-9, -9)}) {
        screw(p, c);
    }
    p.end();
    return image;
}

// ---- the tank and its gauge --------------------------------------------------------------------

// 1500 x 2000 twips on the screen; its window (where the fuel shows) is the gauge's place.
constexpr int kTankW = 225;
// 225 x 300 pixels for 1500 x 2000 twips, the same scale of about 6.67 twips a pixel on both axes.
constexpr int kTankH = 300;
// gauge() takes its 153 x 225 size from this rectangle, and both images draw their level marks at
// the same eighths with the same lengths, so the marks line up.
const QRectF kWindow(36, 45, 153, 225);  // twips 240, 300, 1020, 1500 of the tank

QImage tank() {
    QImage image = newSprite(kTankW, kTankH);
    QPainter p(&image);
    prepare(p);
    // A red jerrycan: body, handle and spout.
    QPainterPath handle;
    handle.addRoundedRect(QRectF(60, 2, 90, 30), 10, 10);
    handle.addRoundedRect(QRectF(76, 10, 58, 14), 6, 6);
    // Odd-even filling turns the inner rounded rectangle into a hole, making the handle an open
    // loop.
    handle.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(QColor(70, 0, 0), 2));
    p.setBrush(QColor(190, 20, 20));
    p.drawPath(handle);
    p.setBrush(QColor(170, 170, 176));
    p.drawRoundedRect(QRectF(165, 4, 30, 26), 5, 5);
    const QRectF body(8, 24, kTankW - 16, kTankH - 30);
    QLinearGradient red(body.left(), 0, body.right(), 0);
    red.setColorAt(0, QColor(120, 6, 6));
    red.setColorAt(0.25, QColor(226, 40, 30));
    red.setColorAt(0.6, QColor(196, 20, 18));
    red.setColorAt(1, QColor(100, 4, 4));
    p.setPen(QPen(QColor(60, 0, 0), 3));
    p.setBrush(red);
    p.drawRoundedRect(body, 18, 18);
    // The pressed X of a jerrycan's side, around the window.
    p.setPen(QPen(QColor(255, 120, 100, 70), 5));
    p.drawLine(body.topLeft() + QPointF(14, 14), body.bottomRight() - QPointF(14, 14));
    p.drawLine(body.topRight() + QPointF(-14, 14), body.bottomLeft() + QPointF(14, -14));
    // The window: a chrome frame and the fuel behind the glass, full.
    p.setPen(Qt::NoPen);
    // The chrome frame reaches 8 px past the window on every side and its gradient spans the
    // frame; the fuel rectangle then covers all but that 8 px border.
    p.setBrush(chromeGradient(kWindow.top() - 8, kWindow.bottom() + 8));
    p.drawRoundedRect(kWindow.adjusted(-8, -8, 8, 8), 10, 10);
    QLinearGradient fuel(kWindow.left(), 0, kWindow.right(), 0);
    fuel.setColorAt(0, QColor(200, 120, 0));
    fuel.setColorAt(0.4, QColor(255, 200, 40));
    fuel.setColorAt(1, QColor(190, 100, 0));
    p.setBrush(fuel);
    p.drawRect(kWindow);
    // A fixed seed gives the same 26 bubbles every run, 1.5 to 4.5 px in radius, with their
    // centres 6 to 8 px inside the window's edges.
    Rng rng(7101);
    p.setPen(QPen(QColor(255, 250, 200, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 26; ++i) {
        const double r = rng.range(1.5, 4.5);
        p.drawEllipse(QPointF(rng.range(kWindow.left() + 6, kWindow.right() - 6),
                              rng.range(kWindow.top() + 8, kWindow.bottom() - 6)),
                      r, r);
    }
    // Level marks: a long one at each quarter.
    p.setPen(QPen(QColor(40, 20, 0, 170), 1.6));
    // Seven marks at eighths of the window; even i, the quarters, gets the long 26 px mark and odd
    // i the 12 px one, so i = 4 marks the half.
    for (int i = 1; i < 8; ++i) {
        const double y = kWindow.top() + kWindow.height() * i / 8;
        const double len = i % 2 == 0 ? 26 : 12;
        p.drawLine(QPointF(kWindow.right() - len, y), QPointF(kWindow.right(), y));
    }
    p.end();
    return image;
}

// The empty part of the window, drawn down from its top; its bottom edge is the fuel's surface.
QImage gauge() {
    // The window's width and height are whole numbers, so the casts give exactly 153 x 225.
    const int w = static_cast<int>(kWindow.width());
    const int h = static_cast<int>(kWindow.height());
    QImage image = newSprite(w, h);
    QPainter p(&image);
    prepare(p);
    QLinearGradient glass(0, 0, w, 0);
    // Alpha 230 to 235 makes the glass nearly opaque, so it hides the fuel drawn in the tank's
    // window beneath it.
    glass.setColorAt(0, QColor(18, 20, 26, 235));
    glass.setColorAt(0.45, QColor(50, 56, 66, 230));
    glass.setColorAt(1, QColor(14, 16, 20, 235));
    p.fillRect(QRectF(0, 0, w, h), glass);
    // A faint highlight stripe from 14% to 24% of the width.
    p.fillRect(QRectF(w * 0.14, 0, w * 0.1, h), QColor(255, 255, 255, 26));
    // The surface: a bright meniscus with a little froth above it.
    QLinearGradient surface(0, h - 12, 0, h);
    surface.setColorAt(0, QColor(255, 230, 150, 0));
    surface.setColorAt(0.7, QColor(255, 240, 180, 200));
    surface.setColorAt(1, QColor(255, 190, 40, 255));
    p.fillRect(QRectF(0, h - 12, w, 12), surface);
    p.setPen(QPen(QColor(200, 200, 210, 120), 1.6));
    // The same eighths and lengths as tank()'s marks, but pale, so they show against the dark
    // glass.
    for (int i = 1; i < 8; ++i) {
        const double y = h * i / 8.0;
        const double len = i % 2 == 0 ? 26 : 12;
        p.drawLine(QPointF(w - len, y), QPointF(w, y));
    }
    p.end();
    return image;
}

// ---- the betting coupon's paper slip ------------------------------------------------------------

// 6300 x 6800 twips on the screen, ten twips a pixel.
constexpr int kSlipW = 630;
constexpr int kSlipH = 680;

QImage couponSlip() {
    QImage image = newSprite(kSlipW, kSlipH);
    QPainter p(&image);
    prepare(p);
    // Margins of 6 px at the sides, 4 at the top and 6 at the bottom leave room for the shadow
    // shifted by (3, 4), which ends at y 678 of 680.
    const QRectF paper(6, 4, kSlipW - 12, kSlipH - 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(paper.translated(3, 4), 6, 6);
    QLinearGradient cream(0, paper.top(), 0, paper.bottom());
    cream.setColorAt(0, QColor(255, 252, 236));
    cream.setColorAt(1, QColor(244, 236, 210));
    p.setBrush(cream);
    p.drawRoundedRect(paper, 6, 6);
    // Five printed rows, one a pair (the pairs stand 1310 twips apart from 170 twips down).
    for (int i = 0; i < 5; ++i) {
        // Rows start at y 17 and step 131 px, each 124 high with a 7 px gap: the fifth row spans
        // 541..665, inside the paper's bottom at 674.
        const QRectF row(paper.left() + 12, 17 + i * 131.0, paper.width() - 24, 124);
        // Even rows are pink and odd rows blue, both at alpha 120 so the cream paper shows
        // through.
        p.setBrush(i % 2 == 0 ? QColor(255, 214, 214, 120) : QColor(206, 220, 255, 120));
        p.setPen(QPen(QColor(170, 40, 40, 110), 1.2));
        p.drawRoundedRect(row, 5, 5);
        // The pick box at the row's right end.
        p.setBrush(QColor(255, 255, 255, 150));
        p.setPen(QPen(QColor(150, 30, 30, 150), 1.4, Qt::DashLine));
        // The pick box sits at a fixed x of 545 and is 60 wide, ending at 605, inside the row's
        // right edge at 612.
        p.drawRoundedRect(QRectF(545, row.top() + 18, 60, 88), 4, 4);
        // The lane line between the two cars.
        p.setPen(QPen(QColor(150, 30, 30, 70), 1.0, Qt::DotLine));
        // A dotted divider at a fixed x of 292, stopping 14 px short of each end of the row.
        p.drawLine(QPointF(292, row.top() + 14), QPointF(292, row.bottom() - 14));
    }
    // The perforated left edge.
    p.setBrush(QColor(150, 20, 20, 160));
    p.setPen(Qt::NoPen);
    // Holes every 14 px, from 10 px below the paper's top to 6 px above its bottom, 6 px in from
    // the left edge.
    for (double y = paper.top() + 10; y < paper.bottom() - 6; y += 14) {
        p.drawEllipse(QPointF(paper.left() + 6, y), 2.4, 2.4);
    }
    p.end();
    // addNoise skips fully transparent pixels, so the area around the slip stays clear while the
    // paper gets a fine grain.
    addNoise(image, 3, 7201);
    return image;
}

// ---- the loan shark's back room ----------------------------------------------------------------

constexpr int kRoomW = 540;
constexpr int kRoomH = 570;

QImage backRoom() {
    // An opaque RGB32 image, because the room is saved as JPEG.
    QImage image = newOpaque(kRoomW, kRoomH);
    const Noise grain(7301);
    // Dark wooden planks.
    shadePixels(image, image.rect(), [&](int x, int y) {
        // Planks are 60 px wide; each plank's index shifts its noise sample by 7.3 so neighbours
        // get different grain, and x is scaled five times more than y so the grain runs lengthwise
        // down the planks.
        const int plank = x / 60;
        const double n = grain.fbm(x * 0.02 + plank * 7.3, y * 0.004, 4);
        const double streak = 0.5 + 0.5 * std::sin((x % 60) * 0.35 + n * 9);
        // With n in [0, 1], v runs 0.55..1.0 across a plank and 0.2..0.65 on its first 2 px, which
        // form the seam; scaling the dark brown (62, 38, 22) by v can never exceed 255.
        const double v = 0.55 + 0.35 * n + 0.1 * streak - ((x % 60) < 2 ? 0.35 : 0);
        return qRgb(static_cast<int>(62 * v), static_cast<int>(38 * v), static_cast<int>(22 * v));
    });
    QPainter p(&image);
    prepare(p);
    // A lamp's cone of light from the top right, the rest in shadow.
    QRadialGradient lamp(QPointF(kRoomW * 0.78, -20), kRoomW * 0.9);
    lamp.setColorAt(0, QColor(255, 220, 140, 90));
    lamp.setColorAt(0.5, QColor(255, 200, 120, 25));
    lamp.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), lamp);
    // A second gradient darkens the whole room, least around the centre-left (alpha 60) and most
    // towards the corners (alpha 170).
    QRadialGradient dark(QPointF(kRoomW * 0.35, kRoomH * 0.45), kRoomW * 0.8);
    dark.setColorAt(0, QColor(0, 0, 0, 60));
    dark.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(image.rect(), dark);
    // The desk's edge at the bottom, with bundles of notes and a lamp's green shade.
    const QRectF desk(0, kRoomH - 70, kRoomW, 70);
    QLinearGradient top(0, desk.top(), 0, desk.bottom());
    top.setColorAt(0, QColor(96, 52, 26));
    top.setColorAt(1, QColor(34, 16, 6));
    p.fillRect(desk, top);
    p.fillRect(QRectF(0, desk.top(), kRoomW, 3), QColor(150, 96, 50));
    for (int i = 0; i < 4; ++i) {
        // Four bundles 34 px apart but 46 wide, so each overlaps the one before; odd ones sit 8 px
        // higher.
        const QRectF bundle(18 + i * 34, desk.top() - 16 - (i % 2) * 8, 46, 22);
        p.setPen(QPen(QColor(20, 50, 20), 1));
        p.setBrush(QColor(120, 170, 110));
        p.drawRoundedRect(bundle, 3, 3);
        p.setBrush(QColor(230, 200, 90));
        // An 8 px band of paper around the middle of each bundle.
        p.drawRect(QRectF(bundle.center().x() - 4, bundle.top(), 8, bundle.height()));
    }
    // A desk lamp with a green shade between the notes and the door.
    const double lampX = kRoomW * 0.5;
    p.setPen(QPen(QColor(200, 170, 80), 4, Qt::SolidLine, Qt::RoundCap));
    // The arm leans 14 px right as it rises 50 px, ending just below the shade's lower edge 44 px
    // above the desk.
    p.drawLine(QPointF(lampX, desk.top() + 4), QPointF(lampX + 14, desk.top() - 46));
    p.setBrush(QColor(200, 170, 80));
    p.drawEllipse(QPointF(lampX, desk.top() + 4), 16, 4);
    QPainterPath shade;
    shade.moveTo(lampX - 16, desk.top() - 70);
    shade.lineTo(lampX + 30, desk.top() - 70);
    shade.lineTo(lampX + 44, desk.top() - 44);
    shade.lineTo(lampX - 30, desk.top() - 44);
    shade.closeSubpath();
    QLinearGradient green(0, desk.top() - 70, 0, desk.top() - 44);
    green.setColorAt(0, QColor(40, 140, 70));
    green.setColorAt(1, QColor(10, 60, 26));
    p.setPen(QPen(QColor(200, 170, 80), 2));
    p.setBrush(green);
    p.drawPath(shade);
    // The light pool is centred at lampX + 7, halfway between the shade's lower corners at -30 and
    // +44.
    QRadialGradient pool(QPointF(lampX + 7, desk.top()), 90);
    pool.setColorAt(0, QColor(255, 230, 150, 110));
    pool.setColorAt(1, QColor(255, 230, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    p.drawEllipse(QPointF(lampX + 7, desk.top()), 90, 26);
    // A gold frame round the panel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 160, 70, 170), 3));
    // A 3 px gold frame, inset 3 px so the whole stroke lies inside the image.
    p.drawRect(QRectF(3, 3, kRoomW - 6, kRoomH - 6));
    p.end();
    // The room is opaque, so the noise changes every pixel, desk and frame included.
    addNoise(image, 3, 7303);
    return image;
}

}  // namespace

// Writes each sponsor's board under its control name, then the tank and gauge into the same
// sponsorit folder, the coupon into veikkaus and the room as a JPEG straight into kuvat; the first
// failed write throws and the rest are not written.
void makeEconomy(const QDir& kuvat) {
    const QDir sponsorit = subFolder(kuvat, QStringLiteral("sponsorit"));
    // One board for each entry sponsorLogos() returns; a control name not found in kStyles still
    // gets a board in the first style.
    for (const vimmari::SponsorLogo& logo : vimmari::sponsorLogos()) {
        savePng(
            logoBoard(logo), sponsorit,
            QString::fromUtf8(logo.control.data(), static_cast<qsizetype>(logo.control.size())) +
                QStringLiteral(".png"));
    }
    savePng(tank(), sponsorit, QStringLiteral("tankki.png"));
    savePng(gauge(), sponsorit, QStringLiteral("mittari.png"));
    savePng(couponSlip(), subFolder(kuvat, QStringLiteral("veikkaus")),
            QStringLiteral("kuponki.png"));
    saveJpg(backRoom(), kuvat, QStringLiteral("kiskuri.jpg"));
}

}  // namespace make_assets::pictures
