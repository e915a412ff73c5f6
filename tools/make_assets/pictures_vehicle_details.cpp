// The small pieces every vehicle picture is built from: symmetric outlines, shaded paint, tyres,
// glass, lights, race numbers, flames and the engine and aero add-ons.

#include "tools/make_assets/pictures_vehicles.h"

#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>

namespace make_assets::pictures::vehicles {

namespace {

// Runs diagonally from the top-left to the bottom-right: dark blue at both ends with a lighter
// streak between 45% and 55%.
QLinearGradient glassGradient(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(22, 34, 58));
    g.setColorAt(0.45, QColor(70, 104, 148));
    g.setColorAt(0.55, QColor(38, 58, 92));
    g.setColorAt(1.0, QColor(12, 18, 32));
    return g;
}

// Splits left..right into five equal tongue slots. The path starts 20 px below baseY and rises to
// it. Each tongue is drawn as two cubics, up to its tip and back down to 30% of its height at the
// slot's right edge. The path then drops to 20 px below baseY at the right. rng is read twice per
// tongue, so successive calls with one Rng give different flames.
QPainterPath flamePath(double left, double right, double baseY, double length, Rng& rng) {
    // Tongues rising from baseY towards smaller y (from the nose backwards).
    const int tongues = 5;
    const double w = (right - left) / tongues;
    QPainterPath path;
    path.moveTo(left, baseY + 20);
    path.lineTo(left, baseY);
    for (int i = 0; i < tongues; ++i) {
        const double x0 = left + i * w;
        // centreBias is 0.6 for the outer tongues and 1.0 for the middle one, so before the random
        // factor the middle tongue is 1.2 times as long as the outer ones. With a length of 75 the
        // middle tongue gets 49.5 to 72 px.
        const double centreBias = 1.0 - std::abs((i + 0.5) / tongues - 0.5);
        const double li = length * rng.range(0.55, 0.8) * (0.7 + 0.5 * centreBias);
        // The tip lands 10% to 40% across its slot.
        const double tipX = x0 + w * rng.range(0.1, 0.4);
        path.cubicTo(QPointF(x0, baseY - li * 0.4), QPointF(x0 + w * 0.5, baseY - li * 0.8),
                     QPointF(tipX, baseY - li));
        path.cubicTo(QPointF(x0 + w * 0.9, baseY - li * 0.7),
                     QPointF(x0 + w * 0.7, baseY - li * 0.3), QPointF(x0 + w, baseY - li * 0.3));
    }
    path.lineTo(right, baseY + 20);
    path.closeSubpath();
    return path;
}

}  // namespace

// ---- outlines ---------------------------------------------------------------------------------

QPainterPath symmetricShape(double y0, double y1, const std::function<double(double)>& halfWidth,
                            double r0, double r1, double b0, double b1, int samples) {
    // Traces the right and left edges at samples+1 evenly spaced rows, both end rows included.
    QPolygonF right, left;
    for (int i = 0; i <= samples; ++i) {
        const double yy = y0 + (y1 - y0) * i / samples;
        // The half-width narrows near each end by Body::cornerCut, with radius r0 at y0 and r1 at
        // y1, and never drops below zero.
        const double h = std::max(
            0.0, halfWidth(yy) - Body::cornerCut(yy - y0, r0) - Body::cornerCut(y1 - yy, r1));
        right << QPointF(kCx + h, yy);
        left << QPointF(kCx - h, yy);
    }
    QPolygonF outline = right;
    // The y1 end is capped by 15 points on a parabola running from right to left, bulging b1 past
    // y1 at the centre. At j = 8 the point is at x 0 and y1 + b1; at j = 4 it is at half the end
    // width and y1 + 0.75 b1.
    const double hEnd1 = right.last().x() - kCx;
    for (int j = 1; j < 16; ++j) {
        const double x = hEnd1 * (1.0 - 2.0 * j / 16.0);
        // Guards the division when the end has closed to zero width.
        const double u = hEnd1 > 0 ? x / hEnd1 : 0;
        outline << QPointF(kCx + x, y1 + b1 * (1 - u * u));
    }
    // The left edge is appended in reverse so the outline runs around the shape without crossing
    // itself.
    for (int i = samples; i >= 0; --i)
        outline << left[i];
    // The y0 cap mirrors the y1 one, running from left to right and bulging b0 before y0.
    const double hEnd0 = right.first().x() - kCx;
    for (int j = 1; j < 16; ++j) {
        const double x = -hEnd0 * (1.0 - 2.0 * j / 16.0);
        const double u = hEnd0 > 0 ? x / hEnd0 : 0;
        outline << QPointF(kCx + x, y0 - b0 * (1 - u * u));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// The body outline uses the raw half-width, with the rear corner and tail bulge at b.top, the
// front corner and nose bulge at b.bottom, and 96 rows for a smooth edge.
QPainterPath bodyPath(const Body& b) {
    return symmetricShape(
        b.top, b.bottom, [&](double yy) { return b.raw(b.t(yy)); }, b.cornerRear, b.cornerFront,
        b.tailBulge, b.noseBulge, 96);
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// ---- painting pieces --------------------------------------------------------------------------

QLinearGradient paintGradient(double left, double right, const QColor& paint) {
    // Across left..right: deep shade at both sides, the brightest highlight at 40% (whitened by
    // 35%), then a slightly lighter base at 52% that darkens toward the right, which gives panels
    // a rounded look lit from the left.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, paint.darker(260));
    g.setColorAt(0.10, paint.darker(150));
    g.setColorAt(0.30, paint.lighter(112));
    g.setColorAt(0.40, mix(paint.lighter(135), Qt::white, 0.35));
    g.setColorAt(0.52, paint.lighter(105));
    g.setColorAt(0.85, paint.darker(135));
    g.setColorAt(1.00, paint.darker(250));
    return g;
}

// Sets pen and brush on the caller's painter without save/restore, so whatever it leaves set stays
// set, and later drawing must set its own.
void fillShaded(QPainter& p, const QPainterPath& path, const QColor& paint, double outline) {
    const QRectF r = path.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(paintGradient(r.left(), r.right(), paint));
    p.drawPath(path);
    // A second pass darkens the first and last 6% of the height, a little more at the top end, so
    // the ends of the shape look rounded.
    QLinearGradient ends(0, r.top(), 0, r.bottom());
    ends.setColorAt(0.0, QColor(0, 0, 0, 90));
    ends.setColorAt(0.06, QColor(0, 0, 0, 0));
    ends.setColorAt(0.94, QColor(0, 0, 0, 0));
    ends.setColorAt(1.0, QColor(0, 0, 0, 80));
    p.setBrush(ends);
    p.drawPath(path);
    // The outline is skipped for a zero or negative width.
    if (outline > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(paint.darker(320), outline));
        p.drawPath(path);
    }
}

void drawTyre(QPainter& p, const QRectF& r, bool tread, const QColor& base) {
    p.save();
    p.setPen(QPen(QColor(8, 8, 10), 1.0));
    p.setBrush(cylinderGradient(r.left(), r.right(), base));
    // Corners round at 32% of the shorter side, so a 10x20 tyre gets 3.2 px.
    const double radius = std::min(r.width(), r.height()) * 0.32;
    p.drawRoundedRect(r, radius, radius);
    if (tread) {
        // Tread lines every 3.2 px are clipped 1 px inside the outline so they do not cut across
        // it; a faint line marks the centre.
        p.setClipPath(roundedRect(r.adjusted(1, 1, -1, -1), radius));
        p.setPen(QPen(QColor(0, 0, 0, 150), 1.2));
        for (double yy = r.top() + 2; yy < r.bottom(); yy += 3.2)
            p.drawLine(QPointF(r.left(), yy), QPointF(r.right(), yy));
        p.setPen(QPen(QColor(90, 90, 96, 120), 0.8));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    }
    p.restore();
}

void drawShadow(QPainter& p, const QPainterPath& silhouette, double dx, double dy, int alpha) {
    // Drawn on a separate full-picture sprite so the blur softens only the shadow and leaves what
    // is already painted untouched.
    QImage layer = newSprite(kWidth, kHeight);
    {
        // This painter lives only in the block, so it has finished with the image before blur
        // reads it.
        QPainter lp(&layer);
        prepare(lp);
        lp.setPen(Qt::NoPen);
        lp.setBrush(QColor(0, 0, 0, alpha));
        // The shadow is the silhouette moved by dx, dy.
        lp.translate(dx, dy);
        lp.drawPath(silhouette);
    }
    blur(layer, 5);
    p.drawImage(0, 0, layer);
}

void drawGlass(QPainter& p, const QPainterPath& glass) {
    const QRectF r = glass.boundingRect();
    p.save();
    p.setPen(QPen(QColor(10, 12, 18), 1.0));
    p.setBrush(glassGradient(r));
    p.drawPath(glass);
    // Clipping to the glass keeps the reflection bands from spilling past it; restore removes the
    // clip.
    p.setClipPath(glass);
    // Reflections: two diagonal light bands.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 55));
    // Each band slants from 15-30% of the width at the bottom to 45-60% at the top; the second
    // copy, moved 42% further right, is fainter.
    QPolygonF band;
    band << QPointF(r.left() + r.width() * 0.15, r.bottom())
         << QPointF(r.left() + r.width() * 0.45, r.top())
         << QPointF(r.left() + r.width() * 0.60, r.top())
         << QPointF(r.left() + r.width() * 0.30, r.bottom());
    p.drawPolygon(band);
    p.setBrush(QColor(255, 255, 255, 30));
    band.translate(r.width() * 0.42, 0);
    p.drawPolygon(band);
    p.restore();
}

void drawNumber(QPainter& p, const QPointF& centre, double radius, int number, const QColor& ring) {
    p.save();
    p.setPen(QPen(ring.darker(200), 1.5));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(ring, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - 2.0, radius - 2.0);
    const QString text = QString::number(number);
    // Digit size shrinks with the count: 1.3 times the radius for one digit, 1.05 for two and 0.85
    // for three or more. A radius of 13 with two digits gives 13.65.
    const double size = radius * (text.size() > 2 ? 0.85 : (text.size() > 1 ? 1.05 : 1.3));
    // textPath lays the digits out in the disc's bounding square.
    const QPainterPath digits =
        textPath(text, gameFont(size),
                 QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 20));
    p.drawPath(digits);
    p.restore();
}

void drawFlames(QPainter& p, const QPainterPath& clip, double left, double right, double baseY,
                double length, Rng& rng) {
    p.save();
    // Intersected with the existing clip and undone by restore.
    p.setClipPath(clip, Qt::IntersectClip);
    const QPainterPath outer = flamePath(left, right, baseY, length, rng);
    // The gradient runs from pale yellow at the base to deep red at the full flame length.
    QLinearGradient g(0, baseY, 0, baseY - length);
    g.setColorAt(0.0, QColor(255, 250, 150));
    g.setColorAt(0.35, QColor(255, 200, 30));
    g.setColorAt(0.7, QColor(255, 100, 10));
    g.setColorAt(1.0, QColor(210, 20, 10));
    p.setPen(QPen(QColor(120, 10, 0), 1.4));
    p.setBrush(g);
    p.drawPath(outer);
    // The core is a second, shorter flame 6 px in from each side. It reads fresh values from rng,
    // so its tongues differ from the outer ones.
    const QPainterPath inner = flamePath(left + 6, right - 6, baseY, length * 0.55, rng);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 210, 150));
    p.drawPath(inner);
    p.restore();
}

void drawBlower(QPainter& p, const QPointF& centre, double w, double h, bool big) {
    p.save();
    // The case grows the given size by 3 px on each side; its shadow is offset 2.5 px right and 3
    // px down.
    const QRectF base(centre.x() - w / 2 - 3, centre.y() - h / 2 - 3, w + 6, h + 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(base.translated(2.5, 3), 4, 4);
    p.setPen(QPen(QColor(40, 40, 50), 1.0));
    p.setBrush(cylinderGradient(base.left(), base.right(), QColor(150, 155, 165)));
    p.drawRoundedRect(base, 4, 4);
    // Ribs of the case.
    p.setPen(QPen(QColor(60, 60, 70, 160), 1.0));
    for (double yy = base.top() + 4; yy < base.bottom() - 2; yy += 4)
        p.drawLine(QPointF(base.left() + 2, yy), QPointF(base.right() - 2, yy));
    // The injector hat with butterflies.
    const QRectF hat(centre.x() - w * 0.36, centre.y() - h * (big ? 0.42 : 0.3), w * 0.72,
                     h * (big ? 0.84 : 0.6));
    // The injector hat is 72% of the width, and 84% of the height when big or 60% otherwise.
    p.setPen(QPen(QColor(10, 10, 12), 1.0));
    p.setBrush(cylinderGradient(hat.left(), hat.right(), QColor(40, 40, 46)));
    p.drawRoundedRect(hat, 3, 3);
    const int rows = big ? 3 : 2;
    p.setBrush(QColor(200, 205, 215));
    p.setPen(QPen(QColor(20, 20, 24), 0.8));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c) {
            // Butterflies sit in two columns, at 12% and 56% across, each 32% wide and 55% of a
            // row tall; big blowers have three rows. For w 24 and h 34 the hat is 17.28x28.56 and
            // each butterfly is about 5.5x5.2.
            const double bw = hat.width() * 0.32, bh = hat.height() / rows * 0.55;
            const double bx = hat.left() + hat.width() * (c == 0 ? 0.12 : 0.56);
            const double by = hat.top() + hat.height() * (r + 0.22) / rows;
            p.drawRect(QRectF(bx, by, bw, bh));
        }
    p.restore();
}

void drawScoop(QPainter& p, const QPointF& centre, double w, double h, const QColor& paint) {
    p.save();
    // A drop shadow offset 2 px right and 3 px down goes under a shell in lighter paint.
    const QRectF r(centre.x() - w / 2, centre.y() - h / 2, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(2, 3), 5, 5);
    p.setPen(QPen(paint.darker(300), 1.0));
    p.setBrush(paintGradient(r.left(), r.right(), paint.lighter(110)));
    p.drawRoundedRect(r, 5, 5);
    // The intake opening faces forward (down).
    const QRectF mouth(r.left() + 3, r.bottom() - h * 0.28, w - 6, h * 0.22);
    // The mouth runs from 28% to 6% of the height above the scoop's front edge, 3 px in from its
    // sides.
    p.setBrush(QColor(15, 15, 18));
    p.setPen(QPen(QColor(200, 200, 210), 0.8));
    p.drawRoundedRect(mouth, 2, 2);
    p.restore();
}

void drawWing(QPainter& p, double y, double halfSpan, double depth, const QColor& colour,
              const QColor& plates) {
    p.save();
    const QRectF wing(kCx - halfSpan, y, 2 * halfSpan, depth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    // The shadow is offset 4 px right and 6 px down.
    p.drawRoundedRect(wing.translated(4, 6), 2, 2);
    QLinearGradient g(0, wing.top(), 0, wing.bottom());
    g.setColorAt(0.0, colour.lighter(150));
    g.setColorAt(0.4, colour);
    g.setColorAt(1.0, colour.darker(200));
    p.setPen(QPen(colour.darker(320), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(wing, 2, 2);
    p.setBrush(plates);
    p.setPen(QPen(plates.darker(250), 1.0));
    // End plates are 4 px wide, stand 3 px beyond the wing's front and back, and overhang each
    // side by 1 px.
    p.drawRect(QRectF(wing.left() - 1, wing.top() - 3, 4, depth + 6));
    p.drawRect(QRectF(wing.right() - 3, wing.top() - 3, 4, depth + 6));
    p.restore();
}

void drawHeadlight(QPainter& p, const QRectF& r, bool round) {
    // A bright centre fades to a warm edge over 0.6 of the larger side.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.6);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.6, QColor(255, 245, 190));
    g.setColorAt(1.0, QColor(190, 180, 120));
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(g);
    if (round)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, 1.5, 1.5);
}

void drawTaillight(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(255, 120, 110));
    g.setColorAt(0.5, QColor(220, 20, 20));
    g.setColorAt(1.0, QColor(120, 0, 0));
    p.setPen(QPen(QColor(60, 0, 0), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, 1.2, 1.2);
}

void drawChromeBar(QPainter& p, const QRectF& r) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(130, 140, 160));
    g.setColorAt(1.0, QColor(230, 230, 235));
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.setBrush(g);
    // A corner radius of half the height makes the bar a pill.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

}  // namespace make_assets::pictures::vehicles
