// The magazine's four covers: each a different magazine front with its own masthead, colours
// and cover picture (a burnout, a dragster at the lights, a blown engine, the cup's trophy).

#include "tools/make_assets/pictures_common.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace make_assets::pictures {

namespace {

// Every cover is kW by kH pixels, and the full-cover fills, sunburst() and cover() use these
// constants. The pictures themselves are placed at fixed pixel coordinates, so changing the size
// does not move or rescale them.
constexpr int kW = 360;
constexpr int kH = 500;

// A text path scaled to fill `box`: as tall as the box allows, narrower when it must be.
QPainterPath fitted(const QString& text, const QRectF& box, bool bold = true, bool italic = false,
                    Qt::Alignment align = Qt::AlignCenter) {
    // Starts from a font sized by the box height. The probe path, built at the origin, only
    // measures how wide the text is at that size.
    QFont font = gameFont(box.height(), bold);
    font.setItalic(italic);
    QPainterPath probe;
    probe.addText(0, 0, font, text);
    const double width = probe.boundingRect().width();
    if (width > box.width()) {
        // Assumes the text width grows in proportion to the pixel size, so the size is scaled by
        // boxWidth / measuredWidth. For example, a box 336 wide and 86 tall with text measuring
        // 500 gives 86 * 336 / 500 = 57 px after truncation. The size never goes below 6 px, even
        // for very long text.
        font.setPixelSize(std::max(6, static_cast<int>(box.height() * box.width() / width)));
    }
    return textPath(text, font, box, align);
}

// Fills the fitted glyphs with no outline. The save/restore pair hands the caller back its pen and
// brush unchanged.
void plainText(QPainter& p, const QString& text, const QRectF& box, const QColor& colour,
               bool bold = true, Qt::Alignment align = Qt::AlignCenter) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(fitted(text, box, bold, false, align));
    p.restore();
}

// A masthead: big letters with an outline and a drop shadow.
void masthead(QPainter& p, const QString& name, const QRectF& box, const QBrush& fill,
              const QColor& outline) {
    // Mastheads are always bold italic and are fitted to the box before being handed to
    // drawFancyText.
    const QPainterPath path = fitted(name, box, true, true);
    drawFancyText(p, path, fill, outline, 3.0, QPointF(3, 4), 170, 3);
}

// A cover line on a coloured strip, slightly tilted.
void banner(QPainter& p, const QString& text, const QRectF& box, const QColor& strip,
            const QColor& letters, double angle) {
    p.save();
    // Translating to the box centre before rotating makes the strip tilt about its own middle
    // rather than about the cover's corner. The angle is in degrees, and positive values turn
    // clockwise.
    p.translate(box.center());
    p.rotate(angle);
    // This is the same box expressed in the rotated frame, centred on the origin.
    const QRectF local(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.5));
    p.setBrush(strip);
    p.drawRect(local);
    // The text is inset 6 px at the sides and 3 px at the top and bottom, so the letters stay
    // inside the strip's border.
    plainText(p, text, local.adjusted(6, 3, -6, -3), letters);
    p.restore();
}

// The round price badge.
void priceBadge(QPainter& p, const QPointF& centre, double radius, const QColor& colour) {
    QPainterPath star;
    // Builds 32 vertices at steps of pi/16, alternating between the full radius (even i) and 0.84
    // of it (odd i). The result is a 16-toothed star.
    for (int i = 0; i < 32; ++i) {
        const double a = i * M_PI / 16;
        const double r = i % 2 ? radius * 0.84 : radius;
        const QPointF at(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        // Only the first vertex starts the subpath; every later one extends it.
        i == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(40, 20, 0), 1.5));
    p.setBrush(colour);
    p.drawPath(star);
    // The price text box is 1.4 radius wide and 0.64 radius tall, centred on the badge, so it
    // stays within the inner points of the star.
    plainText(
        p, QStringLiteral("10 mk"),
        QRectF(centre.x() - radius * 0.7, centre.y() - radius * 0.32, radius * 1.4, radius * 0.64),
        QColor(30, 10, 0));
}

// The bar code in the lower corner.
void barcode(QPainter& p, const QRectF& box, std::uint64_t seed) {
    // The white fill comes first because the bars, and the digits beneath them, are drawn over it.
    p.fillRect(box, Qt::white);
    Rng rng(seed);
    double x = box.left() + 4;
    // Bars start 4 px in from the left and stop once x reaches 5 px from the right edge. Each bar
    // is 2.4 px wide with a 0.3 chance and 1.2 px otherwise, followed by a gap of 1.2 or 2.4 px.
    while (x < box.right() - 5) {
        const double w = rng.chance(0.3) ? 2.4 : 1.2;
        // Bars are 10 px shorter than the box and start 3 px below its top. This leaves a strip at
        // the bottom for the digits placed at bottom - 7.
        p.fillRect(QRectF(x, box.top() + 3, w, box.height() - 10), Qt::black);
        x += w + (rng.chance(0.5) ? 1.2 : 2.4);
    }
    // The last digits are seed % 97. Cover 1 passes seed 71, which prints "6 415700 071".
    plainText(p, QStringLiteral("6 415700 0") + QString::number(seed % 97),
              QRectF(box.left() + 2, box.bottom() - 7, box.width() - 4, 6), Qt::black, false);
}

// A wheel seen from the side.
void sideWheel(QPainter& p, const QPointF& c, double r, const QColor& rim) {
    // The tyre is drawn as a full disc whose dark gradient starts at 0.6 radius. The rim disc at
    // 0.58 radius then covers the flat inner part.
    QRadialGradient tyre(c, r);
    tyre.setColorAt(0.6, QColor(50, 50, 56));
    tyre.setColorAt(1, QColor(14, 14, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(tyre);
    p.drawEllipse(c, r, r);
    // Offsetting the gradient centre up and left by 0.2 radius puts the highlight on the upper
    // left of the rim.
    QRadialGradient metal(c - QPointF(r * 0.2, r * 0.2), r * 0.7);
    metal.setColorAt(0, QColor(255, 255, 255));
    metal.setColorAt(0.5, rim);
    metal.setColorAt(1, rim.darker(180));
    p.setBrush(metal);
    p.drawEllipse(c, r * 0.58, r * 0.58);
    p.setPen(QPen(rim.darker(220), r * 0.07));
    // Five spokes are spaced 72 degrees apart and turned by 0.3 rad. They are 0.52 radius long, so
    // they end inside the 0.58 rim disc.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 + 0.3;
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * r * 0.52);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(c, r * 0.12, r * 0.12);
}

// A cloud of tyre smoke.
void smoke(QPainter& p, const QRectF& area, std::uint64_t seed, int puffs) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < puffs; ++i) {
        // Each puff is centred at a random point inside `area` with a radius of 18 to 46 px, so
        // the cloud spills up to 46 px past the area's edges.
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double r = rng.range(18, 46);
        QRadialGradient g(c, r);
        const int shade = 200 + rng.below(50);
        // Each puff fades from alpha 170 at its centre to fully transparent at its edge, so
        // overlapping puffs blend into one cloud.
        g.setColorAt(0, QColor(shade, shade, shade, 170));
        g.setColorAt(1, QColor(shade, shade, shade, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// A muscle car from the side, nose to the right, its wheels on `ground`.
void muscleCar(QPainter& p, double left, double ground, double length, const QColor& paint) {
    // The car is designed in a 300-unit frame with y measured upward from the ground. The at()
    // helper scales by length / 300 and flips y. With left 60, ground 420 and length 280, s is
    // about 0.933, so the roof point (150, 110) lands at about (200, 317.3).
    const double s = length / 300.0;
    const auto at = [&](double x, double y) { return QPointF(left + x * s, ground - y * s); };
    QPainterPath body;
    body.moveTo(at(4, 30));
    body.cubicTo(at(0, 50), at(2, 64), at(14, 68));
    body.lineTo(at(86, 74));
    body.cubicTo(at(100, 106), at(120, 110), at(150, 110));
    body.lineTo(at(178, 108));
    body.cubicTo(at(196, 104), at(206, 86), at(216, 76));
    body.lineTo(at(290, 70));
    body.cubicTo(at(300, 66), at(302, 46), at(298, 30));
    body.lineTo(at(250, 24));
    // The two cubic dips between x 48–96 and 202–250 cut the wheel arches down to y 24. This is
    // the height of the wheel centres drawn at the end.
    body.cubicTo(at(248, 56), at(204, 56), at(202, 24));
    body.lineTo(at(96, 24));
    body.cubicTo(at(94, 56), at(50, 56), at(48, 24));
    body.closeSubpath();
    // The gradient spans the body's height, from about 112 to 22 units. The jump from the base
    // paint to a darker shade between stops 0.45 and 0.5 gives a hard crease along the flank.
    QLinearGradient shine(0, ground - 112 * s, 0, ground - 22 * s);
    shine.setColorAt(0, paint.lighter(160));
    shine.setColorAt(0.45, paint);
    shine.setColorAt(0.5, paint.darker(130));
    shine.setColorAt(1, paint.darker(200));
    p.setPen(QPen(QColor(10, 10, 14), 1.6));
    p.setBrush(shine);
    p.drawPath(body);
    // Windows and the racing stripe.
    QPainterPath glass;
    glass.moveTo(at(98, 78));
    glass.cubicTo(at(108, 100), at(122, 104), at(148, 104));
    glass.lineTo(at(176, 102));
    glass.cubicTo(at(188, 98), at(196, 86), at(204, 78));
    glass.closeSubpath();
    QLinearGradient sky(0, ground - 104 * s, 0, ground - 78 * s);
    sky.setColorAt(0, QColor(200, 230, 255));
    sky.setColorAt(1, QColor(40, 70, 110));
    p.setBrush(sky);
    p.drawPath(glass);
    p.setPen(QPen(QColor(10, 10, 14), 2.2));
    // The pillar line splits the glass into two side windows.
    p.drawLine(at(150, 104), at(150, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // Because at() flips y, the point with the larger design y is the upper-left corner. Passing
    // the points in the other order would give the rectangle a negative height. The same ordering
    // applies to the bumper and scoop rectangles below.
    p.drawRect(QRectF(at(12, 58), at(292, 50)));
    // Chrome bumpers, a light and the scoop.
    p.setBrush(QColor(225, 228, 235));
    p.drawRoundedRect(QRectF(at(292, 40), at(304, 28)), 2, 2);
    p.drawRoundedRect(QRectF(at(-2, 40), at(10, 28)), 2, 2);
    p.setBrush(QColor(255, 250, 200));
    p.drawEllipse(at(292, 60), 4 * s, 4 * s);
    p.setBrush(paint.darker(150));
    p.drawRect(QRectF(at(234, 84), at(262, 74)));
    // The wheels are drawn last so they cover the arch cut-outs. Their centres sit at y 24 with
    // radii of 26 and 24 units, so the tyres reach about the ground line.
    sideWheel(p, at(74, 24), 26 * s, QColor(200, 200, 210));
    sideWheel(p, at(226, 24), 24 * s, QColor(200, 200, 210));
}

// A top-fuel dragster from the side, nose to the right.
void dragster(QPainter& p, double left, double ground, double length, const QColor& paint) {
    // This uses the same y-up design frame as muscleCar, but with a 320-unit length.
    const double s = length / 320.0;
    const auto at = [&](double x, double y) { return QPointF(left + x * s, ground - y * s); };
    // The rear wing on its struts.
    p.setPen(QPen(QColor(20, 20, 20), 2.5 * s));
    p.drawLine(at(20, 60), at(14, 118));
    p.drawLine(at(44, 56), at(30, 118));
    p.setPen(QPen(QColor(10, 10, 10), 1.2));
    p.setBrush(paint);
    // The two-point QRectF takes its upper-left corner from the larger design y, because at()
    // flips the y axis.
    p.drawRect(QRectF(at(-6, 132), at(54, 116)));
    // The long body.
    QPainterPath body;
    body.moveTo(at(30, 44));
    body.lineTo(at(120, 56));
    body.lineTo(at(318, 26));
    body.lineTo(at(318, 20));
    body.lineTo(at(30, 28));
    body.closeSubpath();
    QLinearGradient shine(0, ground - 60 * s, 0, ground - 18 * s);
    shine.setColorAt(0, paint.lighter(170));
    shine.setColorAt(1, paint.darker(180));
    p.setBrush(shine);
    p.drawPath(body);
    // The engine with its blower, and the driver's cage.
    p.setBrush(QColor(170, 172, 180));
    p.drawRect(QRectF(at(66, 76), at(112, 46)));
    p.setBrush(QColor(220, 222, 230));
    p.drawRect(QRectF(at(74, 98), at(104, 76)));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(at(80, 110), at(98, 98)));
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(at(132, 70), 9 * s, 9 * s);
    p.setPen(QPen(QColor(250, 250, 250), 1.2));
    // drawText uses whatever font is on the painter at this point, with the white pen as its
    // colour.
    p.drawText(QRectF(at(160, 48), at(300, 28)), Qt::AlignCenter, QStringLiteral("VIMMARI"));
    // The large rear wheel (radius 46 at height 46) and the small front wheel (radius 10 at height
    // 10) both just touch the ground.
    sideWheel(p, at(40, 46), 46 * s, QColor(210, 210, 220));
    sideWheel(p, at(300, 10), 10 * s, QColor(210, 210, 220));
}

// Rays from a point over the whole cover, in two colours.
void sunburst(QPainter& p, const QPointF& centre, const QColor& a, const QColor& b, int rays) {
    // The whole cover is filled with `a` first, and then only the even-numbered wedges are painted
    // in `b`. Each wedge spans 2π / rays, so 36 rays give 18 wedges of 10 degrees each.
    p.fillRect(QRectF(0, 0, kW, kH), a);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    for (int i = 0; i < rays; i += 2) {
        const double a0 = i * 2 * M_PI / rays;
        const double a1 = (i + 1) * 2 * M_PI / rays;
        QPolygonF ray;
        // A ray length of 900 px is longer than the cover's diagonal of about 616 px. This lets
        // the wedges reach every edge from any centre inside the cover.
        ray << centre << centre + QPointF(std::cos(a0), std::sin(a0)) * 900
            << centre + QPointF(std::cos(a1), std::sin(a1)) * 900;
        p.drawPolygon(ray);
    }
}

// ---- 1: VIMMARI, a burnout on a red sunburst

void burnoutCover(QPainter& p) {
    // Painting order sets the depth. The backdrop and road come first, then the smoke behind the
    // car, then the car, then the smoke in front of it, and finally the text on top.
    sunburst(p, QPointF(kW * 0.55, 300), QColor(214, 30, 28), QColor(240, 70, 40), 36);
    p.fillRect(QRectF(0, 404, kW, kH - 404), QColor(48, 46, 52));
    p.fillRect(QRectF(0, 404, kW, 4), QColor(250, 250, 240));
    smoke(p, QRectF(-20, 300, 170, 110), 901, 26);
    muscleCar(p, 60, 420, 280, QColor(250, 200, 20));
    smoke(p, QRectF(-30, 360, 120, 60), 902, 10);
    masthead(p, QStringLiteral("VIMMARI"), QRectF(12, 10, kW - 24, 86),
             QBrush(goldGradient(10, 96)), QColor(60, 0, 0));
    plainText(p, QString::fromUtf8("SUOMEN KOVIN KIIHDYTYSLEHTI  •  NUMERO 7"),
              QRectF(16, 100, kW - 32, 14), QColor(255, 240, 200));
    banner(p, QString::fromUtf8("KESÄN KUUMIMMAT V8:T"), QRectF(20, 134, 240, 34),
           QColor(255, 230, 0), QColor(140, 0, 0), -4);
    plainText(p, QString::fromUtf8("Burnout-koulu: näin savutat"), QRectF(22, 184, 230, 20),
              Qt::white, true, Qt::AlignLeft);
    plainText(p, QString::fromUtf8("Testissä kahdeksan jenkkiä"), QRectF(22, 208, 210, 17),
              QColor(255, 230, 160), false, Qt::AlignLeft);
    priceBadge(p, QPointF(310, 170), 36, QColor(255, 230, 0));
    plainText(p, QString::fromUtf8("Myydään & ostetaan: lukijoiden ilmoitukset"),
              QRectF(14, 452, 246, 14), Qt::white, false, Qt::AlignLeft);
}

// ---- 2: KIIHDYTYS, a dragster at the lights on a night strip

void startLights(QPainter& p, const QPointF& top, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    // The post is 9 sizes tall and the housing is 7.4 sizes. With size 14, the lamp centres run
    // from top + 11.2 to top + 92.4, all inside the 103.6 px housing.
    p.drawRect(QRectF(top.x() - 3, top.y(), 6, size * 9));
    p.drawRoundedRect(QRectF(top.x() - size, top.y(), size * 2, size * 7.4), 3, 3);
    const QColor lamps[] = {QColor(255, 200, 40), QColor(255, 200, 40), QColor(255, 200, 40),
                            QColor(60, 255, 90), QColor(90, 20, 20)};
    for (int i = 0; i < 5; ++i) {
        const QPointF c(top.x(), top.y() + size * (0.8 + i * 1.45));
        const bool lit = i == 3;
        // Only lamp 3, the green one, is lit. Its glow is drawn before the lamp so the lamp sits
        // on top of it.
        if (lit) {
            QRadialGradient glow(c, size * 2.4);
            glow.setColorAt(0, QColor(120, 255, 140, 200));
            glow.setColorAt(1, QColor(120, 255, 140, 0));
            p.setBrush(glow);
            p.drawEllipse(c, size * 2.4, size * 2.4);
        }
        // Unlit amber lamps are darkened by a factor of 260. Lamp 4 uses darker(100), which leaves
        // its colour unchanged.
        p.setBrush(lit ? lamps[i] : lamps[i].darker(i == 4 ? 100 : 260));
        p.drawEllipse(c, size * 0.55, size * 0.55);
    }
}

void dragsterCover(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 330);
    sky.setColorAt(0, QColor(10, 40, 140));
    sky.setColorAt(1, QColor(0, 170, 230));
    // The sky ends at y 330, where the track gradient takes over.
    p.fillRect(QRectF(0, 0, kW, 330), sky);
    QLinearGradient strip(0, 330, 0, kH);
    strip.setColorAt(0, QColor(60, 60, 70));
    strip.setColorAt(1, QColor(24, 24, 30));
    p.fillRect(QRectF(0, 330, kW, kH - 330), strip);
    p.setPen(Qt::NoPen);
    // Eight faint bands, 6 px tall and 18 px apart, run from y 350 down the track.
    for (int i = 0; i < 8; ++i) {
        p.setBrush(QColor(255, 255, 255, 24));
        p.drawRect(QRectF(0, 350 + i * 18, kW, 6));
    }
    // The fixed seed makes the streaks come out the same on every run of this Rng.
    Rng rng(911);
    drawSpeedStreaks(p, QRectF(0, 200, kW, 200), rng, 30, QColor(255, 255, 255, 60), 0);
    // The start lights are drawn before the dragster and the masthead, so both can overlap them.
    startLights(p, QPointF(310, 196), 14);
    dragster(p, 10, 420, 290, QColor(230, 30, 140));
    masthead(p, QStringLiteral("KIIHDYTYS"), QRectF(12, 12, kW - 24, 74),
             QBrush(chromeGradient(12, 86)), QColor(0, 10, 60));
    p.fillRect(QRectF(0, 92, kW, 20), QColor(255, 220, 0));
    plainText(p, QString::fromUtf8("VARTTIMAILIN ERIKOISNUMERO"), QRectF(10, 95, kW - 20, 14),
              QColor(10, 20, 80));
    banner(p, QString::fromUtf8("VARTTI ALLE 10 SEK?"), QRectF(16, 128, 220, 36),
           QColor(230, 30, 140), Qt::white, 3);
    plainText(p, QString::fromUtf8("Lähtövalot hallintaan"), QRectF(20, 176, 200, 20), Qt::white,
              true, Qt::AlignLeft);
    plainText(p, QString::fromUtf8("Reaktioaika kuntoon"), QRectF(20, 200, 170, 17),
              QColor(255, 240, 140), false, Qt::AlignLeft);
    priceBadge(p, QPointF(306, 146), 30, QColor(255, 220, 0));
}

// ---- 3: TURBO, a blown engine on black and orange

void engineCover(QPainter& p) {
    // The radial glow is brightest around the engine at y 300 and fades to near black at a radius
    // of 300 px.
    QRadialGradient heat(QPointF(kW / 2.0, 300), 300);
    heat.setColorAt(0, QColor(255, 150, 20));
    heat.setColorAt(0.5, QColor(170, 40, 0));
    heat.setColorAt(1, QColor(16, 8, 6));
    p.fillRect(QRectF(0, 0, kW, kH), heat);
    const double cx = kW / 2.0;
    // The block, the heads in a V and the blower on top.
    p.setPen(QPen(QColor(10, 10, 10), 2));
    QPolygonF block;
    block << QPointF(cx - 70, 420) << QPointF(cx + 70, 420) << QPointF(cx + 80, 330)
          << QPointF(cx - 80, 330);
    p.setBrush(QBrush(cylinderGradient(cx - 80, cx + 80, QColor(60, 70, 90))));
    p.drawPolygon(block);
    // `side` mirrors each cylinder head and its four header pipes to the left (-1) and right (+1)
    // of cx.
    for (int side : {-1, 1}) {
        QPolygonF head;
        head << QPointF(cx + side * 30, 330) << QPointF(cx + side * 80, 330)
             << QPointF(cx + side * 132, 262) << QPointF(cx + side * 96, 244);
        p.setBrush(QColor(200, 30, 30));
        p.drawPolygon(head);
        for (int i = 0; i < 4; ++i) {
            const QPointF from(cx + side * (92 + i * 10), 300 - i * 12);
            p.setPen(QPen(QColor(220, 220, 226), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, from + QPointF(side * 46, 20 + i * 6));
        }
        // The pipe pen replaced the outline pen inside the loop, so the outline is restored before
        // the next head is drawn.
        p.setPen(QPen(QColor(10, 10, 10), 2));
    }
    p.setBrush(QBrush(chromeGradient(214, 300)));
    p.drawRoundedRect(QRectF(cx - 56, 214, 112, 86), 8, 8);
    p.setPen(QPen(QColor(80, 80, 90), 1));
    // Grooves run every 8 px from y 224 up to 288, giving nine lines across the chrome blower.
    for (double y = 224; y < 296; y += 8)
        p.drawLine(QPointF(cx - 50, y), QPointF(cx + 50, y));
    p.setPen(QPen(QColor(10, 10, 10), 2));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(cx - 40, 184, 80, 30));
    p.setBrush(QColor(250, 200, 0));
    p.drawRect(QRectF(cx - 40, 190, 80, 10));
    // The pulleys and the belt at the front of the block.
    p.setPen(QPen(QColor(20, 20, 20), 7));
    p.setBrush(Qt::NoBrush);
    // The belt is drawn before the pulleys, so its ends disappear under them.
    p.drawLine(QPointF(cx - 26, 340), QPointF(cx - 18, 384));
    p.drawLine(QPointF(cx + 26, 340), QPointF(cx + 18, 384));
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
    // Two pulleys are drawn: radius 24 at y 338 and radius 20 at y 386. Each has its highlight
    // offset 6 px up and to the left, and a dark hub at 0.3 radius.
    for (const auto& [centre, radius] :
         {std::pair{QPointF(cx, 338), 24.0}, std::pair{QPointF(cx, 386), 20.0}}) {
        QRadialGradient metal(centre - QPointF(6, 6), radius);
        metal.setColorAt(0, QColor(250, 250, 255));
        metal.setColorAt(1, QColor(110, 112, 124));
        p.setBrush(metal);
        p.drawEllipse(centre, radius, radius);
        p.setBrush(QColor(40, 40, 44));
        p.drawEllipse(centre, radius * 0.3, radius * 0.3);
    }
    plainText(p, QStringLiteral("V8"), QRectF(cx - 70, 398, 36, 18), QColor(250, 200, 0));
    // Flames from the stacks.
    Rng rng(921);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            // The flame tips step outward by 10 px and downward by 18 px for each stack. Each tip
            // gets a random horizontal radius of 22 to 30 px and a fixed vertical radius of 14.
            const QPointF tip(cx + side * (146 + i * 10), 318 + i * 18);
            QRadialGradient flame(tip, 22);
            flame.setColorAt(0, QColor(255, 255, 200, 230));
            flame.setColorAt(0.5, QColor(255, 140, 0, 150));
            flame.setColorAt(1, QColor(255, 40, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(flame);
            p.drawEllipse(tip, 22 + rng.range(0, 8), 14);
        }
    }
    masthead(p, QStringLiteral("TURBO"), QRectF(16, 8, kW - 32, 96), QBrush(goldGradient(8, 104)),
             QColor(40, 10, 0));
    plainText(p, QString::fromUtf8("& TEKNIIKKA"), QRectF(200, 104, 144, 20), Qt::white);
    banner(p, QString::fromUtf8("2 BAR AHTOA!"), QRectF(18, 134, 170, 36), QColor(20, 20, 20),
           QColor(255, 200, 0), -3);
    plainText(p, QString::fromUtf8("Kestääkö kone?"), QRectF(22, 180, 150, 20), Qt::white, true,
              Qt::AlignLeft);
    plainText(p, QString::fromUtf8("Coolerit vertailussa • Ilokaasun vaarat"),
              QRectF(16, 446, 246, 16), QColor(255, 230, 180), false, Qt::AlignLeft);
    priceBadge(p, QPointF(312, 160), 32, QColor(255, 200, 0));
}

// ---- 4: TALLI, the cup's trophy and a chequered flag on green

void trophyCover(QPainter& p) {
    sunburst(p, QPointF(kW / 2.0, 280), QColor(20, 140, 60), QColor(40, 170, 80), 28);
    // A chequered flag waving behind the trophy.
    p.save();
    p.translate(30, 150);
    p.rotate(-8);
    drawChecker(p, QRectF(0, 0, 150, 100), 12.5, QColor(250, 250, 250), QColor(20, 20, 20));
    p.restore();
    // The trophy.
    const double cx = kW / 2.0 + 30;
    QPainterPath cup;
    cup.moveTo(cx - 70, 170);
    cup.lineTo(cx + 70, 170);
    cup.cubicTo(QPointF(cx + 70, 260), QPointF(cx + 30, 290), QPointF(cx + 12, 296));
    cup.lineTo(cx + 12, 330);
    cup.lineTo(cx + 44, 350);
    cup.lineTo(cx - 44, 350);
    cup.lineTo(cx - 12, 330);
    cup.lineTo(cx - 12, 296);
    cup.cubicTo(QPointF(cx - 30, 290), QPointF(cx - 70, 260), QPointF(cx - 70, 170));
    cup.closeSubpath();
    p.setPen(QPen(QColor(90, 60, 0), 2));
    p.setBrush(QBrush(goldGradient(170, 350)));
    for (int side : {-1, 1}) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 150, 20), 9));
        // QPainter arc angles are in 1/16 degree. The left handle draws the half of its ellipse
        // starting at 90 degrees, and the right handle draws the half starting at -90 degrees, so
        // each loops outward. Both are drawn before the cup, so the cup covers their inner ends.
        p.drawArc(QRectF(cx + side * 70 - 26, 184, 52, 60), side < 0 ? 90 * 16 : -90 * 16,
                  180 * 16);
    }
    p.setPen(QPen(QColor(90, 60, 0), 2));
    p.setBrush(QBrush(goldGradient(170, 350)));
    p.drawPath(cup);
    p.setBrush(QColor(40, 30, 20));
    p.drawRect(QRectF(cx - 56, 350, 112, 34));
    plainText(p, QStringLiteral("CUP"), QRectF(cx - 30, 356, 60, 22), QColor(255, 220, 90));
    // Sparkles.
    Rng rng(931);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // Each sparkle is a diamond 6r tall and 2r wide, with r between 1.5 and 3.5. The sparkles
        // are scattered within 110 px of the trophy's centre line.
        const QPointF c(rng.range(cx - 110, cx + 110), rng.range(150, 340));
        p.setBrush(QColor(255, 255, 220, 200));
        const double r = rng.range(1.5, 3.5);
        p.drawPolygon(QPolygonF{c + QPointF(0, -r * 3), c + QPointF(r, 0), c + QPointF(0, r * 3),
                                c + QPointF(-r, 0)});
    }
    // The pale lower band is painted after the sparkles, so any sparkle below y 404 is hidden.
    p.fillRect(QRectF(0, 404, kW, kH - 404), QColor(250, 250, 245));
    masthead(p, QStringLiteral("TALLI"), QRectF(16, 10, 220, 96), QBrush(QColor(255, 255, 255)),
             QColor(0, 60, 20));
    plainText(p, QStringLiteral("AUTOURHEILUN"), QRectF(240, 42, 104, 16), QColor(255, 255, 200));
    plainText(p, QStringLiteral("KUUKAUSILEHTI"), QRectF(240, 62, 104, 14), QColor(255, 255, 200),
              false);
    banner(p, QString::fromUtf8("CUPIN VOITTAJA KERTOO"), QRectF(40, 114, 280, 30),
           QColor(255, 60, 40), Qt::white, 2);
    plainText(p, QString::fromUtf8("Myydään: käytetyt osat"), QRectF(14, 414, 230, 22),
              QColor(0, 90, 30), true, Qt::AlignLeft);
    plainText(p, QString::fromUtf8("Lukijoiden ilmoitukset • Kisakalenteri"),
              QRectF(14, 442, 240, 14), QColor(40, 40, 40), false, Qt::AlignLeft);
    priceBadge(p, QPointF(306, 200), 30, QColor(255, 230, 0));
}

// A cover: its front, then the bar code of its number and the grain of the paper.
QImage cover(void (*front)(QPainter&), int number) {
    QImage image = newOpaque(kW, kH);
    // The barcode is painted after the front, so it always sits on top in the lower-right corner.
    QPainter p(&image);
    prepare(p);
    front(p);
    barcode(p, QRectF(270, 446, 76, 42), static_cast<std::uint64_t>(70 + number));
    // The painter is ended before addNoise changes the image directly.
    p.end();
    // Seeds depend on the cover number: cover 2 uses 72 for the barcode and 913 for the noise.
    addNoise(image, 3, static_cast<std::uint64_t>(893 + 10 * number));
    return image;
}

}  // namespace

void makeMagazineCovers(const QDir& lehti) {
    // Each front is paired with the number that names its file, kuva1.jpg through kuva4.jpg, in
    // the given directory. The same number also sets that cover's barcode and noise seeds.
    const std::pair<void (*)(QPainter&), int> covers[] = {
        {burnoutCover, 1}, {dragsterCover, 2}, {engineCover, 3}, {trophyCover, 4}};
    for (const auto& [front, number] : covers) {
        saveJpg(cover(front, number), lehti, QStringLiteral("kuva%1.jpg").arg(number));
    }
}

}  // namespace make_assets::pictures
