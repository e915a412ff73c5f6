// Trophies: kuvat/pokaalit/<name>.png, 96x128 with a transparent background, ten different cups and
// statues in gold, silver, bronze and crystal.

#include "tools/make_assets/pictures_common.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace make_assets::pictures {

namespace {

// Every trophy is drawn in this 96×128 frame; trophyPicture scales it to other sizes.
constexpr int kWidth = 96;
constexpr int kHeight = 128;
// This is the centre line that every lathe shape is mirrored about.
constexpr double kCx = kWidth / 2.0;

// Base colours; the helpers derive their shades from them with lighter() and darker().
const QColor kGold(214, 162, 28);
const QColor kSilver(188, 194, 206);
const QColor kBronze(178, 108, 48);
const QColor kCrystal(140, 205, 255);
const QColor kWood(96, 52, 24);
const QColor kMarble(34, 34, 40);

// A body of revolution seen from the side: the half width as a function of y between y0 and y1.
QPainterPath lathe(double y0, double y1, const std::function<double(double)>& half,
                   int samples = 80) {
    // The outline runs down the right side at kCx + half(y), then back up the left side at kCx -
    // half(y), with samples + 1 points each way, to make one closed outline. half should stay at
    // or above zero, because a negative value swaps the sides and twists the outline.
    QPolygonF outline;
    for (int i = 0; i <= samples; ++i) {
        const double y = y0 + (y1 - y0) * i / samples;
        outline << QPointF(kCx + half(y), y);
    }
    for (int i = samples; i >= 0; --i) {
        const double y = y0 + (y1 - y0) * i / samples;
        outline << QPointF(kCx - half(y), y);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// The path is filled with cylinderGradient across its bounding box and edged in a darker pen. For
// crystal, the fill is replaced by fixed blues and whites with alpha below 255, so whatever is
// behind shows through, and the edge is less dark.
void metal(QPainter& p, const QPainterPath& path, const QColor& colour, bool crystal = false) {
    const QRectF r = path.boundingRect();
    p.setPen(QPen(colour.darker(crystal ? 200 : 320), 1.0));
    QLinearGradient g = cylinderGradient(r.left(), r.right(), colour);
    if (crystal) {
        QLinearGradient c(r.left(), 0, r.right(), 0);
        c.setColorAt(0.0, QColor(60, 120, 200, 210));
        c.setColorAt(0.25, QColor(170, 225, 255, 150));
        c.setColorAt(0.4, QColor(255, 255, 255, 230));
        c.setColorAt(0.55, QColor(150, 210, 255, 120));
        c.setColorAt(0.8, QColor(90, 160, 230, 170));
        c.setColorAt(1.0, QColor(40, 90, 170, 220));
        g = c;
    }
    p.setBrush(g);
    p.drawPath(path);
}

// A block of the plinth with a front face and a lighter top face.
void plinth(QPainter& p, double y, double height, double half, const QColor& colour) {
    // The top face is a trapezoid rising 3 pixels from y and set 3 pixels in on each side. Blocks
    // are drawn bottom first, and the next block's face covers the middle of this top face. In
    // smCup, the upper block (half 24) leaves only the strips of the lower top face between 24 and
    // 27 showing.
    const QRectF face(kCx - half, y, 2 * half, height);
    p.setPen(QPen(colour.darker(250), 1.0));
    QLinearGradient g(face.left(), 0, face.right(), 0);
    g.setColorAt(0, colour.darker(170));
    g.setColorAt(0.3, colour.lighter(130));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, colour.darker(200));
    p.setBrush(g);
    p.drawRect(face);
    p.setBrush(colour.lighter(150));
    QPolygonF top;
    top << QPointF(face.left(), y) << QPointF(face.left() + 3, y - 3)
        << QPointF(face.right() - 3, y - 3) << QPointF(face.right(), y);
    p.drawPolygon(top);
}

// A 7-pixel gold plate with two engraved lines, the lower one shorter.
void plaque(QPainter& p, double y, double half) {
    const QRectF r(kCx - half, y, 2 * half, 7);
    p.setPen(QPen(QColor(90, 60, 10), 0.8));
    p.setBrush(goldGradient(r.top(), r.bottom()));
    p.drawRect(r);
    p.setPen(QPen(QColor(110, 70, 10, 180), 0.8));
    p.drawLine(QPointF(r.left() + 3, r.top() + 2.5), QPointF(r.right() - 3, r.top() + 2.5));
    p.drawLine(QPointF(r.left() + 6, r.top() + 4.8), QPointF(r.right() - 6, r.top() + 4.8));
}

// Three strokes go over one path: a dark outline 2 pixels wider, the colour itself, and a thin
// highlight shifted 0.6 up-left. Round caps and joins keep the ends and bends smooth.
void handle(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(300), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour.lighter(160), width * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(-0.6, -0.6));
}

// Four quadratic curves run tip to tip, each with the centre as its control point. This pulls the
// sides inwards into a four-pointed star reaching size from the centre.
void sparkle(QPainter& p, const QPointF& c, double size) {
    QPainterPath star;
    star.moveTo(c.x(), c.y() - size);
    star.quadTo(c, QPointF(c.x() + size, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() + size));
    star.quadTo(c, QPointF(c.x() - size, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() - size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(star);
}

// Scaling about (kCx, 124) squashes the circle and its gradient into an ellipse half wide and
// 0.18·half tall. For half = 36, that is about 6.5 pixels above and below y = 124.
void groundShadow(QPainter& p, double half) {
    QRadialGradient g(QPointF(kCx, 124), half);
    g.setColorAt(0, QColor(0, 0, 0, 110));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate(kCx, 124);
    p.scale(1.0, 0.18);
    p.translate(-kCx, -124);
    p.drawEllipse(QPointF(kCx, 124), half, half);
    p.restore();
}

// A cup bowl: widest at the rim, rounding into the stem at the bottom.
double bowl(double y, double top, double bottom, double rim) {
    // t runs from 0 at the top to 1 at the bottom. The half width is rim at t = 0 and 2.5 at t =
    // 1, where it meets the stem. For smCup's rim of 30 at t = 0.5: 0.5^2.2 ≈ 0.218, sqrt(0.782) ≈
    // 0.885, times 0.96 and 30 gives 25.5, plus 1.25 gives 26.7.
    const double t = std::clamp((y - top) / (bottom - top), 0.0, 1.0);
    return rim * std::sqrt(std::max(0.0, 1.0 - std::pow(t, 2.2))) * (1.0 - 0.08 * t) + 2.5 * t;
}

// ---- the ten trophies
// ------------------------------------------------------------------------------

void smCup(QPainter& p) {  // gold classic two-handled cup on a wooden base
    // Painted back to front: shadow, plinths, plaque, foot, stem, handles, bowl, rim band,
    // lettering, sparkles. The handles come before the bowl so it covers their inner ends.
    groundShadow(p, 36);
    plinth(p, 104, 18, 30, kWood);
    plinth(p, 94, 10, 24, kWood.lighter(115));
    plaque(p, 108, 18);
    // The foot widens from 6 at y = 84 to 18 at y = 94.
    metal(p, lathe(84, 94, [](double y) { return 6 + (y - 84) * 1.2; }), kGold);
    // One full cosine cycle over the stem's 22 pixels gives 6 at both ends, pinched to 2 at y =
    // 75.
    metal(p, lathe(64, 86, [](double y) { return 4.0 + 2.0 * std::cos((y - 64) / 22 * M_PI * 2); }),
          kGold);
    QPainterPath left, right;
    left.moveTo(kCx - 26, 24);
    left.cubicTo(QPointF(kCx - 46, 22), QPointF(kCx - 46, 52), QPointF(kCx - 16, 54));
    right.moveTo(kCx + 26, 24);
    right.cubicTo(QPointF(kCx + 46, 22), QPointF(kCx + 46, 52), QPointF(kCx + 16, 54));
    handle(p, left, kGold, 4.5);
    handle(p, right, kGold, 4.5);
    const QPainterPath cup = lathe(14, 66, [](double y) { return bowl(y, 14, 66, 30); });
    metal(p, cup, kGold);
    // The rim band is one pixel wider than the bowl's 30.
    metal(p, lathe(12, 17, [](double) { return 31.0; }), kGold.lighter(110));
    const QPainterPath letters =
        textPath(QStringLiteral("SM"), gameFont(15), QRectF(kCx - 20, 26, 40, 20));
    p.setPen(QPen(QColor(120, 70, 0), 1.0));
    p.setBrush(QColor(255, 230, 120));
    p.drawPath(letters);
    sparkle(p, QPointF(kCx - 14, 22), 6);
    sparkle(p, QPointF(kCx + 20, 58), 4);
}

// Adds one closed flame to path: up the left side to a tip height above base, then down the right
// side. The two sides use different control points, so the flame is not mirror-symmetric.
void flameShape(QPainterPath& path, double cx, double base, double height, double width) {
    path.moveTo(cx - width, base);
    path.cubicTo(QPointF(cx - width, base - height * 0.5),
                 QPointF(cx - width * 0.2, base - height * 0.6), QPointF(cx, base - height));
    path.cubicTo(QPointF(cx + width * 0.1, base - height * 0.55),
                 QPointF(cx + width, base - height * 0.45), QPointF(cx + width, base));
    path.closeSubpath();
}

void topFuelCup(QPainter& p) {  // tall slim silver goblet with flames
    groundShadow(p, 30);
    plinth(p, 106, 16, 26, kMarble);
    plinth(p, 98, 8, 20, kMarble.lighter(140));
    plaque(p, 110, 14);
    metal(p, lathe(88, 98, [](double y) { return 5 + (y - 88) * 1.2; }), kSilver);
    // One and a half sine waves over the stem's 40 pixels keep the half width between 1.8 and 4.2.
    metal(p, lathe(50, 90, [](double y) { return 3.0 + 1.2 * std::sin((y - 50) / 40 * M_PI * 3); }),
          kSilver);
    QPainterPath flames;
    // The three flames share the base at y = 34, with tips at 4, 8 and 0. The bowl drawn after
    // them covers their bases.
    flameShape(flames, kCx - 9, 34, 30, 8);
    flameShape(flames, kCx + 9, 34, 26, 8);
    flameShape(flames, kCx, 34, 34, 10);
    QLinearGradient g(0, 0, 0, 34);
    g.setColorAt(0, QColor(255, 60, 0));
    g.setColorAt(0.5, QColor(255, 170, 0));
    g.setColorAt(1, QColor(255, 250, 170));
    p.setPen(QPen(QColor(150, 30, 0), 1.0));
    p.setBrush(g);
    // simplified() merges the overlapping flames into one outline, so the pen draws no edges
    // inside them.
    p.drawPath(flames.simplified());
    // The bowl narrows from 17 at y = 30 to 3.8 at y = 54.
    metal(p, lathe(30, 54, [](double y) { return 17.0 - (y - 30) * 0.55; }), kSilver);
    metal(p, lathe(28, 32, [](double) { return 18.0; }), kSilver.lighter(110));
    sparkle(p, QPointF(kCx - 8, 40), 5);
}

void tCup(QPainter& p) {  // bronze trumpet cup on a fluted column
    groundShadow(p, 32);
    plinth(p, 108, 14, 28, kWood.darker(120));
    plaque(p, 111, 16);
    metal(p, lathe(100, 108, [](double y) { return 12 + (y - 100) * 1.2; }), kBronze);
    const QPainterPath column = lathe(56, 100, [](double) { return 8.0; });
    metal(p, column, kBronze);
    p.setPen(QPen(kBronze.darker(220), 1.0));
    // The flutes fall at x offsets -5, -1.7, 1.6 and 4.9: four lines inside the column's half
    // width of 8.
    for (double x = -5; x <= 5; x += 3.3)
        p.drawLine(QPointF(kCx + x, 58), QPointF(kCx + x, 98));
    metal(p, lathe(52, 58, [](double) { return 11.0; }), kBronze.lighter(110));
    // The trumpet bell narrows from 32 at y = 10 to 6 at y = 54.
    metal(p,
          lathe(10, 54,
                [](double y) {
                    const double t = (y - 10) / 44;
                    return 6.0 + 26.0 * std::pow(1.0 - t, 2.4);
                }),
          kBronze);
    metal(p, lathe(8, 12, [](double) { return 33.0; }), kBronze.lighter(120));
    sparkle(p, QPointF(kCx + 16, 16), 5);
}

void bigCup(QPainter& p) {  // large silver loving cup with ear handles
    groundShadow(p, 38);
    plinth(p, 102, 20, 32, kMarble);
    p.setPen(Qt::NoPen);
    p.setBrush(goldGradient(106, 110));
    // A gold band laid across the marble face.
    p.drawRect(QRectF(kCx - 32, 106, 64, 3));
    plaque(p, 112, 20);
    metal(p, lathe(90, 102, [](double y) { return 10 + (y - 90) * 1.4; }), kSilver);
    metal(p, lathe(74, 92, [](double) { return 6.0; }), kSilver);
    QPainterPath left, right;
    left.moveTo(kCx - 22, 30);
    left.cubicTo(QPointF(kCx - 50, 10), QPointF(kCx - 52, 70), QPointF(kCx - 14, 66));
    right.moveTo(kCx + 22, 30);
    right.cubicTo(QPointF(kCx + 50, 10), QPointF(kCx + 52, 70), QPointF(kCx + 14, 66));
    handle(p, left, kSilver, 6);
    handle(p, right, kSilver, 6);
    // The curve 8 + 20·sin((0.15 + 0.85t)π)·(1 - 0.3t) is about 17.1 at the top, widest near t =
    // 0.41 at about 25.5, and 8 at the bottom. The extra 4 over the top tenth forms a lip, making
    // the top half width 21.1.
    metal(p,
          lathe(20, 76,
                [](double y) {
                    const double t = (y - 20) / 56;
                    return 8.0 + 20.0 * std::sin((0.15 + 0.85 * t) * M_PI) * (1.0 - 0.3 * t) +
                           (t < 0.1 ? 4 : 0);
                }),
          kSilver);
    metal(p, lathe(16, 22, [](double) { return 24.0; }), kSilver.lighter(108));
    p.setPen(QPen(QColor(120, 90, 10), 0.8));
    p.setBrush(goldGradient(40, 52));
    QPainterPath star;
    // Ten points alternating between radius 9 and 4, starting straight up, form a five-pointed
    // star centred at (kCx, 47).
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? 4.0 : 9.0;
        const QPointF pt(kCx + r * std::cos(a), 47 + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
    sparkle(p, QPointF(kCx - 16, 30), 6);
}

void worldCup(QPainter& p) {  // a gold globe on a flared column
    groundShadow(p, 34);
    plinth(p, 104, 18, 28, QColor(28, 60, 40));
    plaque(p, 109, 18);
    // The column flares from 7 at y = 58 to 17 at y = 104.
    metal(p,
          lathe(58, 104,
                [](double y) {
                    const double t = (y - 58) / 46;
                    return 7.0 + 10.0 * t * t + 3.0 * std::sin(t * M_PI);
                }),
          kGold);
    // Leaves cupping the globe.
    QPainterPath leaves;
    // Each side adds a leaf that runs out to a tip at (kCx ± 30, 34) and back to (kCx, 66), so
    // both leaves share that point.
    for (int side = -1; side <= 1; side += 2) {
        leaves.moveTo(kCx, 66);
        leaves.cubicTo(QPointF(kCx + side * 10, 64), QPointF(kCx + side * 26, 50),
                       QPointF(kCx + side * 30, 34));
        leaves.cubicTo(QPointF(kCx + side * 20, 48), QPointF(kCx + side * 8, 56), QPointF(kCx, 66));
    }
    metal(p, leaves, kGold);
    const QPointF c(kCx, 34);
    const double r = 24;
    QRadialGradient g(QPointF(c.x() - 8, c.y() - 9), r * 1.3);
    g.setColorAt(0, QColor(255, 250, 210));
    g.setColorAt(0.35, QColor(250, 200, 50));
    g.setColorAt(0.8, QColor(170, 100, 10));
    g.setColorAt(1, QColor(100, 60, 0));
    p.setPen(QPen(QColor(90, 50, 0), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.save();
    // The clip is a circle matching the globe; it keeps the grid lines and continents on the globe
    // until restore().
    p.setClipPath([&] {
        QPainterPath s;
        s.addEllipse(c, r, r);
        return s;
    }());
    p.setPen(QPen(QColor(120, 70, 0, 170), 1.0));
    p.setBrush(Qt::NoBrush);
    // The meridians are ellipses 0.35 and 0.7 of the radius wide and full height, plus a straight
    // central one.
    for (double k : {0.35, 0.7})
        p.drawEllipse(c, r * k, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    for (double dy : {-12.0, 0.0, 12.0})
        p.drawLine(QPointF(c.x() - r, c.y() + dy), QPointF(c.x() + r, c.y() + dy));
    // Continents raised in a lighter gold.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120, 200));
    p.drawEllipse(QPointF(c.x() - 8, c.y() - 6), 8, 6);
    p.drawEllipse(QPointF(c.x() - 3, c.y() + 8), 5, 8);
    p.drawEllipse(QPointF(c.x() + 11, c.y() - 3), 7, 10);
    p.restore();
    sparkle(p, QPointF(c.x() - 10, c.y() - 12), 6);
}

void smallCup(QPainter& p) {  // a small bronze cup
    groundShadow(p, 22);
    plinth(p, 108, 14, 20, kWood);
    plaque(p, 111, 11);
    metal(p, lathe(98, 108, [](double y) { return 6 + (y - 98) * 1.0; }), kBronze);
    metal(p, lathe(86, 100, [](double) { return 3.5; }), kBronze);
    QPainterPath left, right;
    left.moveTo(kCx - 16, 64);
    left.cubicTo(QPointF(kCx - 28, 62), QPointF(kCx - 28, 82), QPointF(kCx - 9, 84));
    right.moveTo(kCx + 16, 64);
    right.cubicTo(QPointF(kCx + 28, 62), QPointF(kCx + 28, 82), QPointF(kCx + 9, 84));
    handle(p, left, kBronze, 3.5);
    handle(p, right, kBronze, 3.5);
    // The same bowl curve as smCup with a rim of 19, topped by a band one pixel wider.
    metal(p, lathe(58, 90, [](double y) { return bowl(y, 58, 90, 19); }), kBronze);
    metal(p, lathe(56, 60, [](double) { return 20.0; }), kBronze.lighter(115));
    sparkle(p, QPointF(kCx - 8, 66), 4);
}

void historicCup(QPainter& p) {  // an antique silver urn with a lid
    groundShadow(p, 34);
    plinth(p, 106, 16, 28, kWood.darker(110));
    p.setPen(QPen(QColor(60, 30, 10), 1.0));
    p.drawLine(QPointF(kCx - 26, 112), QPointF(kCx + 26, 112));
    plaque(p, 113, 16);
    metal(p, lathe(94, 106, [](double y) { return 8 + (y - 94) * 1.2; }), kSilver);
    // The stem is narrowest, at 4, at y = 89 and reaches 6.8 at both ends.
    metal(p, lathe(82, 96, [](double y) { return 4.0 + std::abs(y - 89) * 0.4; }), kSilver);
    QPainterPath left, right;
    left.moveTo(kCx - 20, 40);
    left.cubicTo(QPointF(kCx - 36, 36), QPointF(kCx - 30, 66), QPointF(kCx - 22, 70));
    right.moveTo(kCx + 20, 40);
    right.cubicTo(QPointF(kCx + 36, 36), QPointF(kCx + 30, 66), QPointF(kCx + 22, 70));
    handle(p, left, kSilver, 3.5);
    handle(p, right, kSilver, 3.5);
    // The urn's half width is 12 at the top, about 21.7 halfway down and 6 at the bottom.
    const QPainterPath urn = lathe(34, 84, [](double y) {
        const double t = (y - 34) / 50;
        return 12.0 + 14.0 * std::sin(t * M_PI) * (0.6 + 0.4 * t) - 6.0 * t * t;
    });
    metal(p, urn, kSilver);
    p.save();
    // Clipped to the urn, the bands at y = 46 and 72 can be drawn across the full width. The
    // fluting lines from y = 74 to 84, spaced 5 pixels apart and closing to 0.8 of their spread at
    // the bottom, also stay on the body.
    p.setClipPath(urn);
    p.setPen(QPen(kSilver.darker(220), 1.0));
    for (double y : {46.0, 72.0})
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    p.setPen(QPen(kSilver.darker(170), 1.2));
    for (double x = -20; x <= 20; x += 5)
        p.drawLine(QPointF(kCx + x, 74), QPointF(kCx + x * 0.8, 84));
    p.restore();
    // The lid widens from 9 to 14. The finial, 2 at both ends and 5.5 in the middle, is drawn over
    // the lid's top.
    metal(p, lathe(24, 34, [](double y) { return 9.0 + (y - 24) * 0.5; }), kSilver);
    metal(p, lathe(10, 26, [](double y) { return 2.0 + 3.5 * std::sin((y - 10) / 16 * M_PI); }),
          kSilver);
    sparkle(p, QPointF(kCx - 10, 52), 5);
}

void rearWheelTrophy(QPainter& p) {  // a gold winged wheel on a column
    groundShadow(p, 32);
    plinth(p, 106, 16, 26, kMarble);
    plaque(p, 110, 16);
    // The column widens from 6 to about 12.5 between y = 70 and 106.
    metal(p, lathe(70, 106, [](double y) { return 6.0 + (y - 70) * 0.18; }), kGold);
    // Wings.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath wing;
        wing.moveTo(kCx + side * 14, 44);
        // Each wing has four feathers. Their tips step in from 44 to 29 pixels out at y = 26, 35,
        // 44 and 53, and each tip is followed by a notch 6 pixels lower.
        for (int f = 0; f < 4; ++f) {
            const double fy = 26 + f * 9;
            wing.lineTo(kCx + side * (44 - f * 5), fy);
            wing.lineTo(kCx + side * (30 - f * 3), fy + 6);
        }
        wing.lineTo(kCx + side * 14, 60);
        wing.closeSubpath();
        metal(p, wing, kGold.lighter(108));
    }
    // The wheel is drawn after the wings, so it covers their roots 14 pixels from the centre.
    const QPointF c(kCx, 44);
    // Tyre, rim and spokes.
    p.setPen(QPen(QColor(60, 40, 0), 1.0));
    QRadialGradient tyre(QPointF(c.x() - 6, c.y() - 6), 30);
    tyre.setColorAt(0, QColor(255, 235, 140));
    tyre.setColorAt(0.6, QColor(210, 150, 20));
    tyre.setColorAt(1, QColor(120, 70, 0));
    p.setBrush(tyre);
    p.drawEllipse(c, 24, 24);
    p.setBrush(QColor(140, 90, 10));
    p.drawEllipse(c, 15, 15);
    p.setPen(QPen(QColor(255, 220, 100), 2.4));
    // Six spokes, 60 degrees apart and 14 long, end just inside the dark rim disc of radius 15.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawLine(c, c + QPointF(14 * std::cos(a), 14 * std::sin(a)));
    }
    p.setPen(QPen(QColor(90, 60, 0), 1.0));
    p.setBrush(goldGradient(c.y() - 5, c.y() + 5));
    p.drawEllipse(c, 5, 5);
    p.setPen(QPen(QColor(120, 80, 0, 160), 1.6));
    p.setBrush(Qt::NoBrush);
    // Sixteen tread marks run between radius 19 and 23 on the 24-pixel tyre.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        p.drawLine(c + QPointF(19 * std::cos(a), 19 * std::sin(a)),
                   c + QPointF(23 * std::cos(a), 23 * std::sin(a)));
    }
    sparkle(p, QPointF(c.x() - 14, c.y() - 14), 6);
}

void crystalTrophy(QPainter& p) {  // a crystal obelisk on a silver base
    groundShadow(p, 30);
    plinth(p, 108, 14, 24, kMarble);
    plaque(p, 111, 14);
    metal(p, lathe(96, 108, [](double y) { return 16.0 + (y - 96) * 0.5; }), kSilver);
    QPainterPath shard;
    shard.moveTo(kCx, 6);
    shard.lineTo(kCx + 16, 30);
    shard.lineTo(kCx + 12, 96);
    shard.lineTo(kCx - 12, 96);
    shard.lineTo(kCx - 16, 30);
    shard.closeSubpath();
    // The obelisk is drawn with the crystal look, so the base and plinth behind it show through.
    metal(p, shard, kCrystal, true);
    // Facets.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    p.drawLine(QPointF(kCx, 6), QPointF(kCx - 3, 96));
    p.drawLine(QPointF(kCx - 16, 30), QPointF(kCx + 16, 30));
    p.setPen(QPen(QColor(40, 90, 170, 150), 1.0));
    p.drawLine(QPointF(kCx, 6), QPointF(kCx + 6, 96));
    // An etched front-wheel emblem.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kCx, 62), 8, 8);
    p.drawEllipse(QPointF(kCx, 62), 3, 3);
    sparkle(p, QPointF(kCx - 6, 24), 6);
    sparkle(p, QPointF(kCx + 8, 80), 4);
}

void tuneTrophy(QPainter& p) {  // a gold piston and connecting rod on a base
    groundShadow(p, 32);
    plinth(p, 106, 16, 28, kWood);
    plaque(p, 110, 16);
    metal(p, lathe(96, 106, [](double y) { return 14 + (y - 96) * 0.8; }), kSilver);
    // Connecting rod down to the base.
    QPainterPath rod;
    rod.moveTo(kCx - 5, 54);
    rod.lineTo(kCx + 5, 54);
    rod.lineTo(kCx + 8, 88);
    rod.lineTo(kCx - 8, 88);
    rod.closeSubpath();
    metal(p, rod, kSilver.darker(110));
    p.setPen(QPen(QColor(60, 60, 70), 1.0));
    p.setBrush(cylinderGradient(kCx - 14, kCx + 14, kSilver));
    p.drawEllipse(QPointF(kCx, 90), 13, 8);
    // The piston with ring grooves.
    const QPainterPath piston =
        lathe(12, 58, [](double y) { return y < 16 ? 20.0 - (16 - y) * 0.8 : 21.0; });
    // The piston's half width rises from 16.8 at y = 12 to 20 at y = 16, a chamfered crown. It
    // then steps to 21 all the way down to y = 58, where the piston covers the rod's top.
    metal(p, piston, kGold);
    p.setPen(QPen(QColor(110, 60, 0), 1.4));
    // The ring grooves run across the full 42-pixel width.
    for (double y : {22.0, 27.0, 32.0})
        p.drawLine(QPointF(kCx - 21, y), QPointF(kCx + 21, y));
    p.setPen(QPen(QColor(90, 50, 0), 1.0));
    p.setBrush(cylinderGradient(kCx - 7, kCx + 7, kSilver));
    // The pin boss sits on the piston at y = 44.
    p.drawEllipse(QPointF(kCx, 44), 7, 7);
    p.setPen(QPen(QColor(255, 250, 200, 200), 1.0));
    p.drawLine(QPointF(kCx - 21, 12.5), QPointF(kCx + 21, 12.5));
    sparkle(p, QPointF(kCx - 11, 18), 6);
    sparkle(p, QPointF(kCx + 13, 52), 4);
}

// Each name is both the key trophyPicture looks up and the PNG file name makeTrophies writes.
// Matching is exact and case-sensitive, and if a name is repeated the first entry wins.
constexpr std::pair<const char*, void (*)(QPainter&)> kTrophies[] = {
    {"smpokaali", smCup},
    {"topfuelpokaali", topFuelCup},
    {"tpokaali", tCup},
    {"cuppokaali", bigCup},
    {"MMPokaali", worldCup},
    {"Pikkupokaali", smallCup},
    {"Historicpokaali", historicCup},
    {"Takapokaali", rearWheelTrophy},
    {"Etupokaali", crystalTrophy},
    {"Tunepokaali", tuneTrophy},
};

}  // namespace

// The image size is scaled and rounded, so scale 0.5 gives 48×64, while p.scale lets every drawing
// function keep working in the 96×128 frame. An unknown name throws std::runtime_error.
QImage trophyPicture(std::string_view name, double scale) {
    for (const auto& [file, draw] : kTrophies) {
        if (name == file) {
            QImage image = newSprite(static_cast<int>(std::lround(kWidth * scale)),
                                     static_cast<int>(std::lround(kHeight * scale)));
            QPainter p(&image);
            prepare(p);
            p.scale(scale, scale);
            draw(p);
            return image;
        }
    }
    throw std::runtime_error("no trophy named " + std::string(name));
}

// Writes every table entry at scale 1 as its name plus .png.
void makeTrophies(const QDir& pokaalit) {
    for (const auto& [name, draw] : kTrophies) {
        savePng(trophyPicture(name, 1.0), pokaalit,
                QString::fromUtf8(name) + QStringLiteral(".png"));
    }
}

}  // namespace make_assets::pictures
