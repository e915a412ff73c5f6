// The strip screen's smaller pictures below kuvat/tie/: the cockpit extras (a rally steering wheel,
// fuzzy dice with an air freshener) and what can lie on the road, seen from above (a hare, sitting
// and run over, a broken-off exhaust, debris, an oil puddle).

#include "tools/make_assets/pictures_common.h"

#include <algorithm>
#include <cmath>

namespace make_assets::pictures {

namespace {

// Returns the point radius away from centre at the given angle, counted anticlockwise from the
// positive x axis. The sine is negated because image y grows downwards, so 90 points straight up
// and 270 straight down.
QPointF polar(const QPointF& centre, double radius, double degrees) {
    const double a = degrees * M_PI / 180.0;
    return centre + QPointF(std::cos(a), -std::sin(a)) * radius;
}

// A soft shadow of `path`, offset down and to the right as everything on the road casts it.
void dropShadow(QPainter& p, const QPainterPath& path, const QPointF& offset, int alpha,
                int radius) {
    // The bounds grow by twice the blur radius on every side, so the blurred edge has room to fade
    // out inside the layer. After rounding up, the layer gets one extra pixel so no fractional
    // edge is cut off.
    const QRectF b = path.boundingRect().adjusted(-radius * 2, -radius * 2, radius * 2, radius * 2);
    QImage layer = newSprite(static_cast<int>(std::ceil(b.width())) + 1,
                             static_cast<int>(std::ceil(b.height())) + 1);
    {
        // This painter is scoped so it has finished with the layer before blur works on its
        // pixels.
        QPainter lp(&layer);
        prepare(lp);
        // Shifting by the negated top-left corner maps the path's coordinates into the layer,
        // whose origin is the padded corner.
        lp.translate(-b.topLeft());
        lp.setPen(Qt::NoPen);
        lp.setBrush(QColor(0, 0, 0, alpha));
        lp.drawPath(path);
    }
    blur(layer, radius);
    // Drawing the layer back at its top-left plus offset puts the shadow under the path again,
    // displaced. The offset is in p's current coordinates, so in die() it turns with the rotated
    // die.
    p.drawImage(b.topLeft() + offset, layer);
}

// ---- ratti: the steering wheel
// ------------------------------------------------------------------------------

QImage steeringWheel() {
    QImage image = newSprite(200, 200);
    const QPointF c(100, 100);
    // Outer and inner radii of the rim, which is the 19-pixel ring between them. The suede
    // shading, the marker bar and the stitching are all sized from these two numbers.
    constexpr double kOuter = 95, kInner = 76;
    QPainterPath rim;
    rim.addEllipse(c, kOuter, kOuter);
    QPainterPath hole;
    hole.addEllipse(c, kInner, kInner);
    rim = rim.subtracted(hole);
    // Three dished spokes with lightening slots, meeting at the hub.
    QPainterPath spokes;
    // Angles follow polar's convention, so the spokes point to three, nine and six o'clock and the
    // top stays open. rotate(-a) turns anticlockwise on screen to match polar, which is why the
    // rivets further down land on the spokes.
    for (double a : {0.0, 180.0, 270.0}) {
        QPainterPath spoke;
        // The spoke is built along the positive x axis before rotating. It starts 4 pixels behind
        // the centre, inside the hub, and ends at kInner + 2 = 78, two pixels into the rim, so the
        // joint has no gap.
        spoke.addRoundedRect(QRectF(-4, -13, kInner + 6, 26), 6, 6);
        QPainterPath slot;
        // The slot runs from 34 to 66, clear of the hub's radius of 30 and of the rim at 76.
        slot.addRoundedRect(QRectF(34, -5, 32, 10), 5, 5);
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(-a);
        // |= unites each cut and rotated spoke into the one spokes path.
        spokes |= t.map(spoke.subtracted(slot));
    }
    QPainterPath hub;
    hub.addEllipse(c, 30, 30);
    spokes = spokes.united(hub);
    {
        QPainter p(&image);
        prepare(p);
        // One shadow is cast for rim and spokes together, drawn first so the metal and suede cover
        // it.
        dropShadow(p, rim.united(spokes), QPointF(3, 4), 110, 4);
        QLinearGradient metal(c.x() - 60, c.y() - 60, c.x() + 60, c.y() + 60);
        metal.setColorAt(0, QColor(235, 238, 244));
        metal.setColorAt(0.5, QColor(130, 136, 148));
        metal.setColorAt(1, QColor(70, 74, 84));
        p.setPen(QPen(QColor(20, 20, 24), 1.2));
        p.setBrush(metal);
        // Only the spokes and hub get the metal gradient; the rim is filled later with the suede
        // texture.
        p.drawPath(spokes);
        // Rivets along the spokes.
        p.setPen(Qt::NoPen);
        for (double a : {0.0, 180.0, 270.0})
            for (double r : {36.0, 70.0}) {
                p.setBrush(QColor(30, 30, 34));
                p.drawEllipse(polar(c, r, a), 2.2, 2.2);
                p.setBrush(QColor(220, 220, 226));
                p.drawEllipse(polar(c, r, a) - QPointF(0.5, 0.5), 1, 1);
            }
        // The hub and its badge.
        QRadialGradient hubShade(c - QPointF(8, 10), 34);
        hubShade.setColorAt(0, QColor(70, 70, 76));
        hubShade.setColorAt(1, QColor(10, 10, 12));
        p.setPen(QPen(QColor(0, 0, 0), 1.0));
        p.setBrush(hubShade);
        // Three concentric discs of radius 24, 16 and 13 leave a dark ring and a gold ring round
        // the red badge.
        p.drawEllipse(c, 24, 24);
        p.setBrush(goldGradient(c.y() - 16, c.y() + 16));
        p.drawEllipse(c, 16, 16);
        QRadialGradient badge(c - QPointF(4, 5), 16);
        badge.setColorAt(0, QColor(255, 90, 60));
        badge.setColorAt(1, QColor(150, 10, 10));
        p.setBrush(badge);
        p.drawEllipse(c, 13, 13);
        drawFancyText(
            p, textPath(QStringLiteral("V"), gameFont(18), QRectF(c.x() - 12, c.y() - 12, 24, 24)),
            QBrush(QColor(255, 245, 220)), QColor(80, 0, 0), 1.0, QPointF(0.8, 0.8), 0, 0);
    }
    // The suede rim: fine fibres, lit from above, darker where the hands wear it.
    const Noise fibre(1401), nap(1402);
    // This is a separate full-size image; its pixels are kept only where the rim clip lets them
    // through below.
    QImage suede = newSprite(200, 200);
    shadePixels(suede, suede.rect(), [&](int x, int y) {
        // The 0.5 moves to the pixel centre, measured from the wheel's centre.
        const double dx = x + 0.5 - c.x(), dy = y + 0.5 - c.y();
        const double r = std::hypot(dx, dy);
        // across runs from 0 at the inner edge to 1 at the outer edge. round = sin(across·π) is
        // therefore 0 at both edges and 1 mid-rim at r = 85.5, which shades the rim like a rounded
        // tube.
        const double across = std::clamp((r - kInner) / (kOuter - kInner), 0.0, 1.0);
        const double round = std::sin(across * M_PI);
        // The dy term brightens the top. At mid-rim on top, dy is about -85.5, giving 0.45 + 0.65
        // + 0.27 = 1.37; at the bottom the result is 0.83.
        const double light = 0.45 + 0.65 * round - 0.3 * (dy / kOuter);
        // Fine fibre noise, sampled nearly once per pixel, is blended 60/40 with slower two-octave
        // noise for larger patches of nap.
        const double f = fibre.at(x / 0.9, y / 0.9) * 0.6 + nap.fbm(x / 8.0, y / 8.0, 2) * 0.4;
        // The clamp keeps the grey level within 0..255 whatever light and f come to.
        const int v = std::clamp(static_cast<int>((30 + 36 * f) * light), 0, 255);
        return qRgba(v, v, v + 2, 255);
    });
    // This is a second painter on image. The first one was destroyed at the end of the block
    // above, because an image can be painted by only one painter at a time.
    QPainter p(&image);
    prepare(p);
    // The clip keeps both the suede and the marker bar that follows on the ring only.
    p.setClipPath(rim);
    p.drawImage(0, 0, suede);
    // The straight-ahead marker at twelve o'clock and the thumb grips' stitching.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 20));
    // The bar starts at y = 100 - 95 - 1 = 4 and is 95 - 76 + 2 = 21 tall, one pixel past each
    // edge of the rim. The clip trims it to the rim's curve.
    p.drawRect(QRectF(c.x() - 5, c.y() - kOuter - 1, 10, kOuter - kInner + 2));
    // Clipping is dropped so the stitching and the outline can straddle the rim edges.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    QPen stitch(QColor(200, 200, 205, 170), 1.0, Qt::DashLine);
    // The pattern is two on, two off, in units of the 1-pixel pen width.
    stitch.setDashPattern({2.0, 2.0});
    p.setPen(stitch);
    // The stitch circles sit 2.5 pixels inside each edge of the rim.
    p.drawEllipse(c, kInner + 2.5, kInner + 2.5);
    p.drawEllipse(c, kOuter - 2.5, kOuter - 2.5);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.2));
    // The outline goes last, over the suede and the stitching.
    p.drawPath(rim);
    p.end();
    return image;
}

// ---- nopat: fuzzy dice and a tree-shaped air freshener
// ------------------------------------------------------

void fuzz(QPainter& p, const QPainterPath& shape, const QColor& colour, Rng& rng, int hairs) {
    // Candidate hair roots are drawn from the shape's bounding box, grown by 2 pixels. A point is
    // kept if it lies inside the shape or the 4×4 box around it touches the shape, so hairs also
    // sprout just past the outline.
    const QRectF b = shape.boundingRect();
    for (int i = 0; i < hairs; ++i) {
        const QPointF at(rng.range(b.left() - 2, b.right() + 2),
                         rng.range(b.top() - 2, b.bottom() + 2));
        if (!shape.contains(at) && !shape.intersects(QRectF(at - QPointF(2, 2), QSizeF(4, 4))))
            continue;
        // Each hair gets a random direction and a length of 1 to 2.6 pixels. Only kept points take
        // these draws from rng, so the number of draws depends on the shape, and any change here
        // shifts every later use of the same rng.
        const double a = rng.range(0, 2 * M_PI), len = rng.range(1.0, 2.6);
        // About half the hairs are lightened and half darkened from the base colour, each by a
        // random amount.
        const QColor c = rng.chance(0.5) ? colour.lighter(125 + rng.below(30))
                                         : colour.darker(110 + rng.below(30));
        p.setPen(QPen(withAlpha(c, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + QPointF(std::cos(a), std::sin(a)) * len);
    }
}

// Draws one fuzzy die of the given size, centred at c and turned by angle degrees. pips index a
// 3×3 grid read row by row: column pip % 3 - 1, row pip / 3 - 1, spaced s = 0.27·size. With size
// 22, s is 5.94, so pip 0 sits at (-5.94, -5.94), pip 4 at the centre and pip 8 at (5.94, 5.94);
// {0, 4, 8} is the diagonal three.
void die(QPainter& p, const QPointF& c, double size, double angle, const std::vector<int>& pips,
         Rng& rng) {
    const QColor red(215, 30, 40);
    // save() and restore() confine the translate and rotate to this die.
    p.save();
    p.translate(c);
    p.rotate(angle);
    const double h = size / 2;
    QPainterPath body;
    body.addRoundedRect(QRectF(-h, -h, size, size), size * 0.28, size * 0.28);
    // The shadow is drawn in the die's rotated frame, so its offset turns with the die.
    dropShadow(p, body, QPointF(2, 3), 120, 3);
    QRadialGradient g(QPointF(-h * 0.4, -h * 0.5), size);
    g.setColorAt(0, red.lighter(140));
    g.setColorAt(1, red.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    // Hairs go over the gradient but under the pips, so the pips stay clean.
    fuzz(p, body, red, rng, 900);
    const double s = size * 0.27;
    for (int pip : pips) {
        const QPointF at((pip % 3 - 1) * s, (pip / 3 - 1) * s);
        p.setBrush(QColor(250, 250, 245));
        p.drawEllipse(at, size * 0.09, size * 0.09);
    }
    p.restore();
}

QImage fuzzyDice() {
    QImage image = newSprite(80, 120);
    QPainter p(&image);
    prepare(p);
    // One rng feeds both dice in turn, so the second die's hairs depend on how many draws the
    // first die used.
    Rng rng(1410);
    // All three strings hang from this knot. The dice are drawn last, so their tops cover the
    // string ends at (22, 42) and (56, 52).
    const QPointF knot(40, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 240, 235), 1.4));
    p.drawLine(QPointF(40, 0), knot);
    QPainterPath left, right, tree;
    left.moveTo(knot);
    left.quadTo(QPointF(26, 26), QPointF(22, 42));
    right.moveTo(knot);
    right.quadTo(QPointF(54, 30), QPointF(56, 52));
    tree.moveTo(knot);
    tree.lineTo(QPointF(40, 74));
    // Each string is drawn twice: first a faint dark copy shifted one pixel down-right as its
    // shadow, then the white string over it.
    for (const QPainterPath& s : {left, right, tree}) {
        p.setPen(QPen(QColor(0, 0, 0, 90), 2.2));
        p.drawPath(s.translated(1, 1));
        p.setPen(QPen(QColor(245, 245, 240), 1.3));
        p.drawPath(s);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 226));
    p.drawEllipse(knot, 2.5, 2.5);
    // The air freshener: a cardboard spruce, three tiers and a trunk.
    QPainterPath spruce;
    spruce.moveTo(40, 74);
    // Each row is {apex y, base y, half width of the base}. Each tier's apex lies inside the tier
    // above it, on x = 40, so the union has no gaps.
    const double tiers[][3] = {{74, 88, 10}, {84, 100, 14}, {95, 112, 18}};
    for (const auto& t : tiers) {
        QPainterPath tier;
        tier.moveTo(40, t[0]);
        tier.lineTo(40 + t[2], t[1]);
        tier.lineTo(40 - t[2], t[1]);
        tier.closeSubpath();
        spruce = spruce.united(tier);
    }
    // The trunk's top at 111 tucks under the last tier's base at 112.
    spruce.addRect(QRectF(37, 111, 6, 7));
    dropShadow(p, spruce, QPointF(2, 2), 110, 2);
    QLinearGradient green(22, 0, 58, 0);
    green.setColorAt(0, QColor(30, 150, 60));
    green.setColorAt(0.5, QColor(70, 200, 90));
    green.setColorAt(1, QColor(20, 110, 40));
    p.setPen(QPen(QColor(10, 60, 20), 1.0));
    p.setBrush(green);
    p.drawPath(spruce);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(40, 77), 1.6, 1.6);  // the hole for the string
    p.setBrush(QColor(120, 70, 30));
    // This repaints the trunk brown inside its dark green outline.
    p.drawRect(QRectF(37.5, 112, 5, 5.5));
    die(p, QPointF(22, 50), 22, -14, {0, 4, 8}, rng);
    // {0, 2, 6, 8} are the four corner pips.
    die(p, QPointF(57, 60), 22, 11, {0, 2, 6, 8}, rng);
    return image;
}

// ---- the hare, sitting and run over
// -------------------------------------------------------------------------

const QColor kFur(156, 122, 84);

// The ellipse is made at the origin, so rotate turns it about its own centre before translate
// moves it to c. angle is in degrees, clockwise on screen.
QPainterPath ellipse(const QPointF& c, double rx, double ry, double angle = 0) {
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(angle);
    return t.map(e);
}

// The gradient is centred on light and reaches as far as the larger side of the shape's bounds.
// lighter scales the highlight's factor in percent: the default 100 gives kFur.lighter(125), and
// 115 gives lighter(143).
void furFill(QPainter& p, const QPainterPath& shape, const QPointF& light, double lighter = 100) {
    const QRectF b = shape.boundingRect();
    QRadialGradient g(light, std::max(b.width(), b.height()));
    g.setColorAt(0, kFur.lighter(static_cast<int>(125 * lighter / 100)));
    g.setColorAt(1, kFur.darker(150));
    p.setPen(QPen(kFur.darker(230), 0.7));
    p.setBrush(g);
    p.drawPath(shape);
}

// Fur grain: every painted pixel is shaded by noise stretched along the lie of the hair.
void furGrain(QImage& image, std::uint32_t seed, double along) {
    // seed + 1 gives the patch noise a pattern of its own.
    const Noise grain(seed), patches(seed + 1);
    // along is an angle in radians; u and v are the pixel coordinates rotated by it.
    const double ca = std::cos(along), sa = std::sin(along);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a == 0)
                continue;
            // Noise is sampled at 1.8 pixels per unit along u but 0.8 across, so its streaks run
            // in the along direction. With π/2, u equals y and the grain runs down the image.
            const double u = x * ca + y * sa, v = -x * sa + y * ca;
            // k scales brightness around 0.84 plus noise. Black shadow pixels stay black because
            // their channels are zero.
            const double k = 0.84 + 0.2 * grain.at(u / 1.8, v / 0.8) +
                             0.16 * (patches.fbm(x / 6.0, y / 6.0, 2) - 0.5);
            // Each channel is clamped to the pixel's alpha, and alpha itself is left unchanged.
            // Fully transparent pixels were skipped above.
            auto f = [&](int ch) { return std::clamp(static_cast<int>(ch * k), 0, a); };
            line[x] = qRgba(f(qRed(c)), f(qGreen(c)), f(qBlue(c)), a);
        }
    }
}

// Only the part of the ear inside a 3.2-pixel circle at tip is darkened, so the tip follows the
// ear's own outline. earL, centred at (20.6, 31) with ry 10.5 turned 9 degrees, ends near (20.6 -
// 1.64, 31 + 10.37) = (19.0, 41.4).
void blackTip(QPainter& p, const QPainterPath& ear, const QPointF& tip) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 44, 32, 210));
    p.drawPath(ear.intersected(ellipse(tip, 3.2, 3.2)));
}

// Sitting with its head up the road, ears laid back along its shoulders.
QImage hareSitting() {
    QImage image = newSprite(48, 64);
    // The haunches lean outwards by 12 degrees each way, the ears further down by 9.
    const QPainterPath haunchL = ellipse(QPointF(15.5, 46), 5.5, 9.5, 12);
    const QPainterPath haunchR = ellipse(QPointF(32.5, 46), 5.5, 9.5, -12);
    const QPainterPath body = ellipse(QPointF(24, 38), 11.5, 15);
    const QPainterPath head =
        ellipse(QPointF(24, 19), 7, 8.5).united(ellipse(QPointF(24, 12.5), 4.6, 4.4));
    const QPainterPath earL = ellipse(QPointF(20.6, 31), 2.6, 10.5, 9);
    const QPainterPath earR = ellipse(QPointF(27.4, 31), 2.6, 10.5, -9);
    {
        QPainter p(&image);
        prepare(p);
        // One blurred shadow covers the whole outline except the ears.
        dropShadow(p, body.united(haunchL).united(haunchR).united(head), QPointF(2.5, 3), 120, 3);
        // Painted back to front: haunches, body, saddle, head, ears.
        furFill(p, haunchL.united(haunchR), QPointF(20, 40));
        furFill(p, body, QPointF(20, 32));
        // A darker saddle along the spine.
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kFur.darker(170), 90));
        p.drawPath(ellipse(QPointF(24, 40), 5, 11));
        furFill(p, head, QPointF(22, 15));
        // Each ear's light sits 5 pixels above its centre and is 15% brighter.
        for (const QPainterPath& ear : {earL, earR})
            furFill(p, ear, ear.boundingRect().center() - QPointF(0, 5), 115);
    }
    // The painter above has ended, so furGrain can rewrite the pixels. Everything painted after
    // this (ear tips, eyes, nose, whiskers, tail) stays free of grain.
    furGrain(image, 1420, M_PI / 2);
    QPainter p(&image);
    prepare(p);
    blackTip(p, earL, QPointF(19.0, 41.5));
    blackTip(p, earR, QPointF(29.0, 41.5));
    // Eyes bulging at the sides, the nose, whiskers, the white tail.
    for (double side : {-1.0, 1.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 14, 10));
        // side puts the eye at x = 17.8 or 30.2; the catchlight is nudged up-left.
        p.drawEllipse(QPointF(24 + side * 6.2, 17.5), 1.5, 2.2);
        p.setBrush(QColor(255, 255, 255, 210));
        p.drawEllipse(QPointF(24 + side * 6.2 - 0.4, 16.8), 0.55, 0.55);
    }
    p.setBrush(QColor(95, 55, 50));
    p.drawEllipse(QPointF(24, 9.2), 1.5, 1.0);
    p.setPen(QPen(QColor(245, 245, 240, 130), 0.45));
    // Three whiskers per side fan out from beside the nose to y = 8, 10.4 and 12.8.
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(24 + side * 2.5, 10.5), QPointF(24 + side * 9.5, 8 + i * 2.4));
    p.setPen(Qt::NoPen);
    QRadialGradient tail(QPointF(23, 55), 5);
    tail.setColorAt(0, QColor(255, 255, 255));
    tail.setColorAt(1, QColor(205, 200, 190));
    p.setBrush(tail);
    p.drawEllipse(QPointF(24, 55.5), 4.2, 3.6);
    p.end();
    return image;
}

// Flattened by a tyre: spread out like a pelt, a tread print across it, tufts of fur about.
QImage hareRunOver() {
    QImage image = newSprite(48, 64);
    Rng rng(1421);
    // The pelt is one path: a wide body ellipse, the head, then the four legs added in the loop.
    // Both furFill and the tread clip use it.
    QPainterPath flat = ellipse(QPointF(24, 35), 15, 17);
    flat = flat.united(ellipse(QPointF(24, 15), 8.5, 8));
    // The ears splay 32 degrees outwards, and their tips reach above the top edge of the image.
    const QPainterPath earL = ellipse(QPointF(16.5, 5.5), 2.8, 8, -32);
    const QPainterPath earR = ellipse(QPointF(31.5, 5.5), 2.8, 8, 32);
    for (double side : {-1.0, 1.0}) {
        // side * -28 tilts the hind legs so their lower ends splay outwards; the front legs are
        // set at 60 degrees.
        flat = flat.united(ellipse(QPointF(24 + side * 12, 54), 3, 8, side * -28));  // hind legs
        flat =
            flat.united(ellipse(QPointF(24 + side * 13.5, 22), 2.3, 4, side * 60));  // front legs
    }
    {
        QPainter p(&image);
        prepare(p);
        // A dark smear under it, irregular.
        QPolygonF smear;
        // 24 corners every 15 degrees round (25, 37) take fresh horizontal and vertical radii from
        // rng. The result is a lumpy blot 16 to 24 pixels out.
        for (int i = 0; i < 24; ++i)
            smear << QPointF(25, 37) + QPointF(std::cos(i * M_PI / 12) * rng.range(16, 21),
                                               std::sin(i * M_PI / 12) * rng.range(17, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 22, 18, 90));
        p.drawPolygon(smear);
        // The pelt goes over the smear, so only the smear's edges show.
        furFill(p, flat, QPointF(22, 30));
        for (const QPainterPath& ear : {earL, earR})
            furFill(p, ear, ear.boundingRect().center(), 110);
        // The tyre's path: a faint dark band of tread across the body.
        p.save();
        // The clip keeps the tread on the pelt; restore() undoes the clip, translate and rotate
        // afterwards.
        p.setClipPath(flat);
        // The band is centred at (24, 34) and tilted 10 degrees anticlockwise. It is 18 wide and
        // 80 long, longer than the pelt is tall.
        p.translate(24, 34);
        p.rotate(-10);
        p.fillRect(QRectF(-9, -40, 18, 80), QColor(30, 24, 18, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 24, 18, 45));
        // Tread blocks every 5 pixels along the band alternate between sides. row % 2 is -1 for
        // negative odd rows, which is still true, so row -7 starts at x = -7 like row 7.
        for (int row = -7; row <= 7; ++row)
            p.drawRect(QRectF(row % 2 ? -7 : 1, row * 5.0, 6, 2.2));
        p.restore();
    }
    // Grain is applied at 0.4 radians, a slight slant, after the pelt and tread but before the
    // details.
    furGrain(image, 1422, 0.4);
    QPainter p(&image);
    prepare(p);
    // These tips lie above y = 0, matching the splayed ears; whatever falls outside the image is
    // not drawn.
    blackTip(p, earL, QPointF(12.5, -1));
    blackTip(p, earR, QPointF(35.5, -1));
    // Eyes shut: small crosses; the tail squashed flat.
    p.setPen(QPen(QColor(25, 18, 12), 1.0));
    for (double side : {-1.0, 1.0}) {
        const QPointF e(24 + side * 4.5, 14);
        p.drawLine(e + QPointF(-1.5, -1.5), e + QPointF(1.5, 1.5));
        p.drawLine(e + QPointF(-1.5, 1.5), e + QPointF(1.5, -1.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 232, 225));
    p.drawEllipse(QPointF(24, 52), 4.5, 2.6);
    // Tufts blown off to the sides.
    for (int i = 0; i < 14; ++i) {
        // There are at most 14 tufts. A point landing on the pelt is skipped, not retried, so
        // fewer may appear.
        const QPointF at(rng.range(3, 45), rng.range(3, 61));
        if (flat.contains(at))
            continue;
        for (int h = 0; h < 5; ++h) {
            const double a = rng.range(0, 2 * M_PI);
            // The five hairs of each tuft alternate between lightened and plain fur.
            p.setPen(QPen(withAlpha(h % 2 ? kFur.lighter(130) : kFur, 220), 0.8, Qt::SolidLine,
                          Qt::RoundCap));
            p.drawLine(at, at + QPointF(std::cos(a), std::sin(a)) * rng.range(1.5, 3.2));
        }
    }
    p.end();
    return image;
}

// ---- putki: a broken-off exhaust with its silencer
// ---------------------------------------------------------

QImage exhaust() {
    QImage image = newSprite(40, 96);
    QPainter p(&image);
    prepare(p);
    const QColor steel(120, 108, 96), chrome(210, 214, 222);
    QPainterPath pipe;  // the torn front pipe, bent
    pipe.moveTo(20, 30);
    // The pipe's centre line bends from the can's top at (20, 30) up to the torn end at (13, 4).
    pipe.cubicTo(QPointF(20, 18), QPointF(13, 14), QPointF(13, 4));
    QPainterPathStroker stroker;
    stroker.setWidth(7);
    stroker.setCapStyle(Qt::FlatCap);
    const QPainterPath pipeShape = stroker.createStroke(pipe);
    QPainterPath can;
    can.addRoundedRect(QRectF(8, 26, 24, 50), 10, 10);
    QPainterPath tip;
    tip.addRoundedRect(QRectF(16, 72, 9, 20), 2, 2);
    // Pipe, can and tail tip share one shadow.
    dropShadow(p, pipeShape.united(can).united(tip), QPointF(3, 3), 130, 3);
    p.setPen(QPen(QColor(40, 30, 24), 0.8));
    QLinearGradient pg(9, 0, 18, 0);
    pg.setColorAt(0, steel.darker(200));
    pg.setColorAt(0.45, steel.lighter(140));
    pg.setColorAt(1, steel.darker(180));
    p.setBrush(pg);
    // The pipe is drawn before the can, which overlaps the pipe's lower end from y = 26 to 30.
    p.drawPath(pipeShape);
    // The torn end: jagged rim and the dark bore.
    p.setBrush(QColor(25, 20, 18));
    p.drawEllipse(QPointF(13, 4.5), 3.2, 1.8);
    p.setPen(QPen(QColor(180, 160, 140), 0.7));
    QPolygonF jag;
    // Seven points from x = 9.5 to 16.52, alternating between y = 3 and 4.6, zigzag across the
    // 7-pixel pipe end.
    for (int i = 0; i <= 6; ++i)
        jag << QPointF(9.5 + i * 1.17, 3.0 + (i % 2 ? 1.6 : 0));
    p.drawPolyline(jag);
    // The silencer can, rusted and sooty.
    p.setPen(QPen(QColor(40, 30, 24), 1.0));
    // The steel body goes first, then the rust spots, then the two seam bands at y = 36 and 66
    // over them.
    p.setBrush(cylinderGradient(8, 32, steel));
    p.drawPath(can);
    Rng rng(1430);
    p.setPen(Qt::NoPen);
    // Sixteen translucent rust-brown blots, each with random colour, alpha and size, are placed
    // within the can's straight part.
    for (int i = 0; i < 16; ++i) {
        p.setBrush(QColor(120 + rng.below(40), 60 + rng.below(20), 28, 50 + rng.below(60)));
        p.drawEllipse(QPointF(rng.range(11, 29), rng.range(30, 72)), rng.range(0.8, 2.2),
                      rng.range(1, 3));
    }
    p.setPen(QPen(QColor(60, 50, 44, 160), 1.2));
    p.drawLine(QPointF(9, 36), QPointF(31, 36));
    p.drawLine(QPointF(9, 66), QPointF(31, 66));
    // The hanger rubber, still attached.
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(QColor(40, 40, 42));
    // The hanger sticks out past the can's right edge at x = 32.
    p.drawRoundedRect(QRectF(30, 48, 7, 6), 2, 2);
    // The chrome tail tip.
    p.setPen(QPen(QColor(50, 50, 56), 0.8));
    p.setBrush(cylinderGradient(16, 25, chrome));
    p.drawPath(tip);
    p.setBrush(QColor(20, 18, 18));
    // This is the dark opening at the bottom of the tip, centred on its x range of 16 to 25.
    p.drawEllipse(QPointF(20.5, 91), 3.6, 1.6);
    p.end();
    // addNoise runs after p.end(), once painting has finished.
    addNoise(image, 3, 1431);
    return image;
}

// ---- palaset: debris
// ----------------------------------------------------------------------------------------

QPainterPath shard(const QPointF& c, double size, Rng& rng) {
    // Corners are spaced evenly around a random start angle, each jittered by up to 20 degrees and
    // placed 0.5 to 1 times size from c. While the step 360 / n is more than 40 degrees, the
    // jitter cannot swap neighbouring corners, so the outline never crosses itself.
    QPolygonF poly;
    const int n = 3 + rng.below(3);
    const double start = rng.range(0, 360);
    for (int i = 0; i < n; ++i)
        poly << polar(c, size * rng.range(0.5, 1.0), start + i * 360.0 / n + rng.range(-20, 20));
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// Drawn in a frame moved to at and turned by angle. The shaft runs from x = 0 to 14 along the new
// x axis. The hex head, with corners at 30 + 60i degrees, is centred at x = -3 so it overlaps the
// shaft's start.
void bolt(QPainter& p, const QPointF& at, double angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath shape;
    shape.addRect(QRectF(0, -2, 14, 4));
    QPolygonF hex;
    for (int i = 0; i < 6; ++i)
        hex << polar(QPointF(-3, 0), 4.2, 30 + i * 60);
    shape.addPolygon(hex);
    dropShadow(p, shape, QPointF(1.5, 1.5), 140, 1);
    p.setPen(QPen(QColor(40, 40, 44), 0.6));
    QLinearGradient g(0, -2, 0, 2);
    g.setColorAt(0, QColor(230, 230, 236));
    g.setColorAt(0.5, QColor(150, 152, 160));
    g.setColorAt(1, QColor(70, 72, 80));
    p.setBrush(g);
    p.drawRect(QRectF(0, -2, 14, 4));
    p.setPen(QPen(QColor(60, 60, 66), 0.6));
    // Slanted thread lines are spaced 1.6 pixels apart from x = 4: seven of them, from 4 to 13.6.
    for (double x = 4; x < 14; x += 1.6)
        p.drawLine(QPointF(x, -2), QPointF(x + 0.8, 2));
    p.setPen(QPen(QColor(40, 40, 44), 0.6));
    QLinearGradient hg(-7, -4, 1, 4);
    hg.setColorAt(0, QColor(235, 235, 240));
    hg.setColorAt(1, QColor(90, 92, 100));
    p.setBrush(hg);
    // The head is drawn after the shaft so it covers the shaft's end.
    p.drawPolygon(hex);
    p.restore();
}

QImage debris() {
    QImage image = newSprite(64, 48);
    QPainter p(&image);
    prepare(p);
    Rng rng(1440);
    // Black plastic from a bumper and bent metal bits, in a loose spray.
    for (int i = 0; i < 11; ++i) {
        // The first three of the eleven bits are dark bumper plastic; the rest are metal.
        const bool plastic = i < 3;
        const QPainterPath bit = shard(QPointF(rng.range(7, 57), rng.range(7, 41)),
                                       plastic ? rng.range(4, 6) : rng.range(2.5, 6), rng);
        dropShadow(p, bit, QPointF(1.5, 1.5), 130, 1);
        // The gradient stops come from v. Plastic, with v = 40, runs from (110, 110, 116) through
        // (40, 40, 44) to (0, 0, 6); max keeps the dark stop from going negative. For metal, the
        // brightest blue, v + 76, stays within 255 while v is at most 179.
        const int v = plastic ? 40 : 110 + rng.below(70);
        const QRectF b = bit.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, QColor(v + 70, v + 70, v + 76));
        g.setColorAt(0.5, QColor(v, v, v + 4));
        g.setColorAt(1, QColor(std::max(0, v - 40), std::max(0, v - 40), std::max(0, v - 34)));
        p.setPen(QPen(QColor(20, 20, 24), 0.7));
        p.setBrush(g);
        p.drawPath(bit);
    }
    // A shattered red lens and clear glass.
    for (int i = 0; i < 20; ++i) {
        const bool red = i < 7;
        // The first seven glass bits are red and cluster in the lower right; the clear ones
        // scatter over the whole picture. No glass bit gets a shadow.
        const QPainterPath bit = shard(red ? QPointF(rng.range(36, 58), rng.range(24, 42))
                                           : QPointF(rng.range(4, 60), rng.range(4, 44)),
                                       rng.range(1.5, 3.5), rng);
        p.setPen(QPen(red ? QColor(110, 0, 0, 220) : QColor(255, 255, 255, 230), 0.6));
        p.setBrush(red ? QColor(235, 35, 30, 225) : QColor(190, 225, 255, 190));
        p.drawPath(bit);
    }
    bolt(p, QPointF(13, 31), -25);
    // A nut and a washer.
    QPolygonF nut;
    // A hex nut with corners every 60 degrees from 10 and a radius of 3.8, followed by its dark
    // hole.
    for (int i = 0; i < 6; ++i)
        nut << polar(QPointF(44, 12), 3.8, i * 60 + 10);
    p.setPen(QPen(QColor(30, 30, 34), 0.7));
    QLinearGradient ng(40, 8, 48, 16);
    ng.setColorAt(0, QColor(235, 235, 240));
    ng.setColorAt(1, QColor(100, 102, 110));
    p.setBrush(ng);
    p.drawPolygon(nut);
    p.setBrush(QColor(40, 40, 44));
    p.drawEllipse(QPointF(44, 12), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    // The washer is one ring stroked twice: a dark 2.4-pixel pen, then a lighter 1.5-pixel pen on
    // top. This leaves a dark edge of 0.45 on each side.
    p.setPen(QPen(QColor(40, 40, 44), 2.4));
    p.drawEllipse(QPointF(27, 9), 2.8, 2.8);
    p.setPen(QPen(QColor(210, 212, 218), 1.5));
    p.drawEllipse(QPointF(27, 9), 2.8, 2.8);
    p.end();
    return image;
}

// ---- läikkä: an oil puddle
// -------------------------------------------------------------------------------------

QImage oilPuddle() {
    constexpr int kW = 128, kH = 64;
    QImage image = newSprite(kW, kH);
    const Noise edge(1450), film(1451), depth(1452);
    // Blobs: the main pool and a few drops that ran off.
    struct Blob {
        double x, y, rx, ry;
    };
    // Each blob is a centre and two radii.
    const Blob blobs[] = {{62, 32, 50, 23},
                          {102, 22, 16, 10},
                          {24, 43, 16, 10},
                          {117, 44, 4.5, 3.5},
                          {9, 24, 3.5, 3}};
    shadePixels(image, image.rect(), [&](int x, int y) {
        double field = -1.0;
        for (const Blob& b : blobs) {
            // field is 1 at a blob's centre, 0 on its elliptical edge and negative outside. Taking
            // the maximum over the blobs merges them, and the starting -1 counts as outside.
            const double dx = (x + 0.5 - b.x) / b.rx, dy = (y + 0.5 - b.y) / b.ry;
            field = std::max(field, 1.0 - std::sqrt(dx * dx + dy * dy));
        }
        // Noise nudges the field up or down a little, so the outline wobbles.
        field += (edge.fbm(x / 14.0, y / 14.0, 3) - 0.5) * 0.16;
        // Outside the puddle the pixel is fully transparent.
        if (field <= 0)
            return qRgba(0, 0, 0, 0);
        // alpha reaches the full 240 once field is 1/16. Across the main pool's short radius of 23
        // that is about 1.4 pixels; along its long radius of 50 it is about 3.
        const double alpha = std::min(1.0, field * 16.0) * 240;  // an edge about a pixel wide
        // A thin brown film at the rim, near black where it is deep.
        const double deep =
            std::min(1.0, field * 4.0) * (0.85 + 0.3 * depth.fbm(x / 18.0, y / 18.0, 2));
        // deep reaches 1 once field is 0.25, and the depth noise can push it past 1. The colour
        // goes from the rim's brown (92, 62, 30) to (12, 8, 6) at deep = 1; any value pushed below
        // zero is caught by pre's clamp.
        double r = 92 - 80 * deep, g = 62 - 54 * deep, b = 30 - 24 * deep;
        // Interference colours: a rainbow fringe where the film thins out at the rim, and thin
        // swirls of it drifting over the dark middle.
        const double s = film.fbm(x / 30.0, y / 18.0, 3) * 3.0;
        // rim is 1 on the edge and 0 wherever field is 1/3 or more.
        const double rim = 1.0 - std::min(1.0, field * 3.0);
        // swirl peaks at 1 where the fractional part of 2s is 0.5 and falls to about 0.38 at 0.17
        // away. This makes thin bands wherever s crosses those values.
        const double swirl = std::exp(-std::pow(s * 2.0 - std::floor(s * 2.0) - 0.5, 2) / 0.03);
        // thin is the share of interference colour: the rim term dominates near the edge, while up
        // to 0.3 of swirl shows in the middle.
        const double thin = 0.75 * std::pow(rim, 1.5) + 0.3 * swirl * (1.0 - rim);
        // The hue cycles with both s and field, so rings of colour also follow the depth contours.
        const double t = s + field * 2.0;
        const QColor hue = QColor::fromHsvF(static_cast<float>(t - std::floor(t)), 0.7f, 1.0f);
        // Each channel blends toward the hue, scaled to 60%, by the share thin.
        r = r * (1 - thin) + hue.red() * thin * 0.6;
        g = g * (1 - thin) + hue.green() * thin * 0.6;
        b = b * (1 - thin) + hue.blue() * thin * 0.6;
        // pre multiplies by alpha and clamps to 0..alpha, so no channel exceeds the pixel's alpha.
        auto pre = [&](double v) {
            return std::clamp(static_cast<int>(v * alpha / 255.0), 0, static_cast<int>(alpha));
        };
        return qRgba(pre(r), pre(g), pre(b), static_cast<int>(alpha));
    });
    QPainter p(&image);
    prepare(p);
    // SourceAtop paints only where the puddle already has alpha and leaves that alpha unchanged,
    // so the gloss never spills past the outline.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // Gloss: the sky caught on the surface.
    QRadialGradient gloss(QPointF(48, 22), 18);
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The gradient fades out at radius 18, so the ends of the 22-wide ellipse are already clear.
    p.drawEllipse(QPointF(48, 22), 22, 6);
    p.setBrush(QColor(255, 255, 255, 190));
    // Three small bright glints sit near the top-left of the main pool and of the two larger
    // run-off blobs.
    p.drawEllipse(QPointF(44, 21.5), 5, 1.3);
    p.drawEllipse(QPointF(99, 18.5), 2.5, 1.0);
    p.drawEllipse(QPointF(21, 40.5), 2.2, 0.9);
    p.end();
    return image;
}

}  // namespace

// None of the functions called here shares an Rng or Noise; each builds its own from fixed seeds.
// Names containing ä are decoded from UTF-8.
void makeStripProps(const QDir& tie) {
    savePng(steeringWheel(), tie, QStringLiteral("ratti.png"));
    savePng(fuzzyDice(), tie, QStringLiteral("nopat.png"));
    savePng(hareSitting(), tie, QString::fromUtf8("Jänis1.png"));
    savePng(hareRunOver(), tie, QString::fromUtf8("Jänis2.png"));
    savePng(exhaust(), tie, QStringLiteral("putki.png"));
    savePng(debris(), tie, QStringLiteral("palaset.png"));
    savePng(oilPuddle(), tie, QString::fromUtf8("läikkä.png"));
}

}  // namespace make_assets::pictures
