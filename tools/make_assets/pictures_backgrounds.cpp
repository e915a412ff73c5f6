// The 1024x768 screens (new game, main hub, car shop asphalt, world map) and the loading box.

#include "tools/make_assets/pictures_common.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace make_assets::pictures {

namespace {

// Every full screen in this file is drawn at 1024x768, and mercator() scales the map to the same
// size.
constexpr int kW = 1024;
constexpr int kH = 768;

// Each channel is truncated toward zero and then clamped, so noisy sums that overshoot stay in
// range. For example, rgb(-3.7, 128.9, 300) gives (0, 128, 255).
QRgb rgb(double r, double g, double b) {
    return qRgb(std::clamp(static_cast<int>(r), 0, 255), std::clamp(static_cast<int>(g), 0, 255),
                std::clamp(static_cast<int>(b), 0, 255));
}

// A closed Catmull-Rom curve through the points.
QPainterPath smoothClosed(const QPolygonF& points) {
    QPainterPath path;
    const int n = static_cast<int>(points.size());
    // With fewer than three points there is no closed curve to make, so an empty path is returned
    // and such an outline draws nothing.
    if (n < 3)
        return path;
    path.moveTo(points[0]);
    // Each segment runs from p1 to p2, with control points p1 + (p2 - p0) / 6 and p2 - (p3 - p1) /
    // 6. This is the Bézier form of a uniform Catmull-Rom curve, so the curve passes through every
    // input point with matching tangents. Indices wrap modulo n, and adding n first keeps (i - 1)
    // from going negative: at i = 0, p0 is the last point.
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = points[(i - 1 + n) % n], p1 = points[i], p2 = points[(i + 1) % n],
                      p3 = points[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    // The last cubic already ends at points[0], because p2 wraps when i = n - 1, so closing adds
    // no visible straight segment.
    path.closeSubpath();
    return path;
}

QFont logoFont(double size) {
    QFont f = gameFont(size, true);
    f.setItalic(true);
    return f;
}

// "VIMMARI" in chrome with a dark outline and a shadow, filling `box`.
void chromeLogo(QPainter& p, const QRectF& box, double size, int shadowAlpha = 200) {
    // The gradient spans the text's own bounding box, so the chrome runs from the top of the
    // letters to their bottom wherever the box puts them. The outline width, the shadow offset and
    // the final integer all scale with size: at size 150 the width is about 5.4 and the offset
    // about (10.7, 12.5).
    QPainterPath text = textPath(QStringLiteral("VIMMARI"), logoFont(size), box);
    const QRectF b = text.boundingRect();
    drawFancyText(p, text, QBrush(chromeGradient(b.top(), b.bottom())), QColor(20, 20, 40),
                  size / 28.0, QPointF(size / 14.0, size / 12.0), shadowAlpha,
                  static_cast<int>(size / 12.0));
    // A thin light rim on the upper edges.
    p.save();
    // The stroke is clipped to the letters and drawn on the outline shifted down and right, so the
    // part left inside the glyphs lies along their upper and left edges.
    p.setClipPath(text);
    p.setPen(QPen(QColor(255, 255, 255, 160), size / 40.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text.translated(size / 50.0, size / 50.0));
    // Restoring the painter stops this clip and pen from leaking into whatever the caller draws
    // next.
    p.restore();
}

// ---- sinitausta: the calm blue of the new-game screen
// ---------------------------------------------

void blueBackground(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    QPainter p(&image);
    prepare(p);
    QLinearGradient base(0, 0, 0, kH);
    base.setColorAt(0, QColor(14, 36, 120));
    base.setColorAt(0.55, QColor(8, 22, 84));
    base.setColorAt(1, QColor(4, 10, 44));
    // The vertical gradient is laid down first; the glow's alpha then lightens it toward the upper
    // left.
    p.fillRect(image.rect(), base);
    QRadialGradient glow(QPointF(kW * 0.35, kH * 0.3), kW * 0.6);
    glow.setColorAt(0, QColor(60, 120, 230, 110));
    glow.setColorAt(1, QColor(60, 120, 230, 0));
    p.fillRect(image.rect(), glow);

    // A faint checker fading in from the lower right corner.
    QImage checker = newSprite(kW, kH);
    {
        // The checker goes onto its own sprite so the DestinationIn mask fades only the checker.
        // Applied to the main image, the mask would erase the background as well.
        QPainter cp(&checker);
        // The first colour is fully transparent, so only every other square shows, at alpha 26.
        drawChecker(cp, QRectF(0, 0, kW, kH), 48, QColor(255, 255, 255, 0),
                    QColor(255, 255, 255, 26));
        // DestinationIn keeps the checker scaled by the mask's alpha: full at the lower right
        // corner and gone beyond kW * 0.55, about 563 px away.
        cp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QRadialGradient mask(QPointF(kW, kH), kW * 0.55);
        mask.setColorAt(0, QColor(0, 0, 0, 255));
        mask.setColorAt(1, QColor(0, 0, 0, 0));
        cp.fillRect(checker.rect(), mask);
    }
    // The inner block has already ended cp, so the checker's painting is finished before the
    // sprite is composited.
    p.drawImage(0, 0, checker);

    Rng rng(101);
    drawSpeedStreaks(p, QRectF(0, 0, kW, kH), rng, 70, QColor(150, 190, 255, 34), -18);
    drawSpeedStreaks(p, QRectF(0, 0, kW, kH), rng, 25, QColor(220, 235, 255, 26), -18);
    // The painter is ended before addNoise and saveJpg receive the image.
    p.end();
    addNoise(image, 3, 102);
    saveJpg(image, kuvat, QStringLiteral("sinitausta.jpg"));
}

// ---- tausta: the main hub
// -------------------------------------------------------------------------------

void hubBackground(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    QPainter p(&image);
    prepare(p);
    // The horizon at y 430 splits sky from ground. The vanishing point at x 640 sits right of
    // centre, clear of the menu column that covers x below about 225.
    const double horizon = 430;
    const QPointF vanish(640, horizon);
    // Evening sky with a sunset glow on the horizon, and a few stars.
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(10, 8, 40));
    sky.setColorAt(0.55, QColor(60, 20, 90));
    sky.setColorAt(0.85, QColor(170, 50, 90));
    sky.setColorAt(1, QColor(255, 140, 60));
    p.fillRect(QRectF(0, 0, kW, horizon), sky);
    Rng rng(201);
    p.setPen(Qt::NoPen);
    // There are 140 stars, all in the upper 60 % of the sky (y below 258), each with a random
    // alpha starting at 60 and a radius between 0.5 and 1.4.
    for (int i = 0; i < 140; ++i) {
        const QPointF s(rng.range(0, kW), rng.range(0, horizon * 0.6));
        p.setBrush(QColor(255, 255, 255, 60 + rng.below(150)));
        const double r = rng.range(0.5, 1.4);
        p.drawEllipse(s, r, r);
    }
    // The sun glow is centred 10 px below the horizon and filled only into the sky rectangle, so
    // it is cut flat at the horizon.
    QRadialGradient sun(QPointF(vanish.x(), horizon + 10), 260);
    sun.setColorAt(0, QColor(255, 220, 120, 230));
    sun.setColorAt(0.2, QColor(255, 140, 60, 160));
    sun.setColorAt(1, QColor(255, 80, 60, 0));
    p.setBrush(sun);
    p.drawRect(QRectF(0, 0, kW, horizon));
    // Grandstands and light towers on the horizon as silhouettes.
    p.setBrush(QColor(20, 10, 30));
    QPolygonF stands;
    // The skyline is sampled every 40 px, at x 0 to 1000, at 20 px plus a sine above the horizon,
    // and stands 26 px taller between x 760 and 980. At x 800 the sine term is about -8.3, so the
    // top lies near y 392.
    stands << QPointF(0, horizon) << QPointF(0, horizon - 24);
    for (double x = 0; x <= kW; x += 40)
        stands << QPointF(x,
                          horizon - 20 - 10 * std::sin(x * 0.013) - (x > 760 && x < 980 ? 26 : 0));
    stands << QPointF(kW, horizon);
    p.drawPolygon(stands);
    // Each tower has a pole 4 px wide, from 90 to 20 px above the horizon, a 24x12 head and a 40
    // px lamp glow centred on the head.
    for (double x : {320.0, 470.0, 820.0, 960.0}) {
        // The brush is reset on every pass because the lamp gradient replaced it at the end of the
        // previous one.
        p.setBrush(QColor(20, 10, 30));
        p.drawRect(QRectF(x - 2, horizon - 90, 4, 70));
        p.drawRect(QRectF(x - 12, horizon - 100, 24, 12));
        QRadialGradient lamp(QPointF(x, horizon - 94), 40);
        lamp.setColorAt(0, QColor(255, 250, 220, 200));
        lamp.setColorAt(1, QColor(255, 250, 220, 0));
        p.setBrush(lamp);
        p.drawEllipse(QPointF(x, horizon - 94), 40, 40);
    }
    // Ground: dark grass, the strip in perspective with lines and tyre marks.
    QLinearGradient ground(0, horizon, 0, kH);
    ground.setColorAt(0, QColor(20, 40, 30));
    ground.setColorAt(1, QColor(8, 30, 16));
    p.fillRect(QRectF(0, horizon, kW, kH - horizon), ground);
    // Mowing stripes converging on the vanishing point.
    for (int i = -24; i <= 24; ++i) {
        if (i % 2)
            continue;
        QPolygonF stripe;
        stripe << vanish << QPointF(vanish.x() + i * 90, kH)
               << QPointF(vanish.x() + (i + 1) * 90, kH);
        p.setBrush(QColor(60, 120, 60, 28));
        p.drawPolygon(stripe);
    }
    QPolygonF road;
    // The road is 16 px wide at the horizon and spans x 200 to 1080 at the bottom, running past
    // the right edge.
    road << QPointF(vanish.x() - 8, horizon) << QPointF(vanish.x() + 8, horizon)
         << QPointF(1080, kH) << QPointF(200, kH);
    QLinearGradient tar(0, horizon, 0, kH);
    tar.setColorAt(0, QColor(70, 60, 80));
    tar.setColorAt(1, QColor(38, 38, 44));
    p.setBrush(tar);
    p.drawPolygon(road);
    // Each line is a wedge 1 px wide at the vanishing point, widening to `width` around bottomX.
    // The first three calls are painted lines; the two 60 px dark bands are the tyre marks.
    auto roadLine = [&](double bottomX, double width, const QColor& c) {
        QPolygonF l;
        l << QPointF(vanish.x() - 0.5, horizon) << QPointF(vanish.x() + 0.5, horizon)
          << QPointF(bottomX + width / 2, kH) << QPointF(bottomX - width / 2, kH);
        p.setBrush(c);
        p.drawPolygon(l);
    };
    roadLine(640, 12, QColor(230, 230, 220, 220));
    roadLine(250, 14, QColor(230, 230, 220, 200));
    roadLine(1030, 14, QColor(230, 230, 220, 200));
    roadLine(430, 60, QColor(0, 0, 0, 50));
    roadLine(850, 60, QColor(0, 0, 0, 50));
    // Start line across the strip near the bottom, checkered.
    p.save();
    // The clip keeps the checker cells from spilling outside the road trapezoid.
    p.setClipPath([&] {
        QPainterPath r;
        r.addPolygon(road);
        return r;
    }());
    for (int row = 0; row < 2; ++row) {
        // There are two rows of cells, each 14 px tall, covering y 640 to 668.
        const double y0 = 640 + row * 14, y1 = y0 + 14;
        for (int c = -20; c < 20; ++c) {
            auto at = [&](double u, double y) {
                // t is 0 at the horizon and 1 at the bottom, so the half-width 440 * t narrows
                // toward the vanishing point. At y 640, t ≈ 0.621 and the row spans about 640 ±
                // 273, which makes each of its 40 cells about 13.7 px wide.
                const double t = (y - horizon) / (kH - horizon);
                return QPointF(vanish.x() + u * 440 * t, y);
            };
            QPolygonF cell;
            const double u0 = c / 20.0, u1 = (c + 1) / 20.0;
            cell << at(u0, y0) << at(u1, y0) << at(u1, y1) << at(u0, y1);
            // For negative c, C++ % gives a negative remainder such as -1, which is still true, so
            // colours keep alternating across c = 0 and between the two rows.
            p.setBrush((c + row) % 2 ? QColor(235, 235, 235, 200) : QColor(20, 20, 20, 200));
            p.drawPolygon(cell);
        }
    }
    p.restore();
    // The big faint logo in the right-hand part.
    p.save();
    // The opacity applies to everything chromeLogo draws, shadow and rim included.
    p.setOpacity(0.42);
    chromeLogo(p, QRectF(250, 70, 760, 200), 150);
    p.restore();
    // Speed streaks over the sky.
    drawSpeedStreaks(p, QRectF(225, 0, kW - 225, horizon), rng, 30, QColor(255, 200, 230, 30), 0);

    // Calm, darker menu column on the left with a chrome edge.
    const double column = kW * 0.22;
    QLinearGradient band(0, 0, column, 0);
    band.setColorAt(0, QColor(6, 10, 34, 245));
    band.setColorAt(1, QColor(12, 20, 56, 235));
    p.fillRect(QRectF(0, 0, column, kH), band);
    // There are 160 nearly horizontal lines at alpha 6, each tilting by at most 1 px, which gives
    // the band a faint brushed texture.
    p.setPen(QPen(QColor(255, 255, 255, 6), 1.0));
    for (int i = 0; i < 160; ++i) {
        const double y = rng.range(0, kH);
        p.drawLine(QPointF(0, y), QPointF(column, y + rng.range(-1, 1)));
    }
    // The column's right edge is built in layers: a 6 px chrome bar, a 12 px checker strip, then a
    // 3 px shadow starting 18 px past the column.
    QLinearGradient edge(column, 0, column + 6, 0);
    edge.setColorAt(0, QColor(90, 100, 130));
    edge.setColorAt(0.4, QColor(240, 245, 255));
    edge.setColorAt(1, QColor(50, 60, 90));
    p.fillRect(QRectF(column, 0, 6, kH), edge);
    drawChecker(p, QRectF(column + 6, 0, 12, kH), 6, QColor(230, 230, 230), QColor(20, 20, 24));
    p.fillRect(QRectF(column + 18, 0, 3, kH), QColor(0, 0, 0, 120));
    p.end();
    addNoise(image, 3, 202);
    saveJpg(image, kuvat, QStringLiteral("tausta.jpg"));
}

// ---- asfaltti: the car shop's asphalt
// -----------------------------------------------------------------

void asphalt(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    // Two noise sources are used: a coarse one sampled at a 90 px scale and a fine one at a 2.5 px
    // scale.
    const Noise big(301), fine(302);
    Rng specks(303);
    shadePixels(image, image.rect(), [&](int x, int y) {
        const double n = big.fbm(x / 90.0, y / 90.0, 4);
        const double f = fine.at(x / 2.5, y / 2.5);
        // When both noises read 0.5, v is 60 and the pixel becomes rgb(60, 60, 64), a grey nudged
        // slightly toward blue.
        double v = 60 + (n - 0.5) * 22 + (f - 0.5) * 28;
        const std::uint32_t r = specks.next();
        // specks.next() is drawn once per pixel. Residues 0 to 2 of 100 brighten the pixel by 30
        // to 54 as stones, and residues 3 to 5 darken it by 18 as pits.
        if (r % 100 < 3)
            v += 30 + r % 25;  // light stones
        else if (r % 100 < 6)
            v -= 18;  // dark pits
        return rgb(v, v, v + 4);
    });
    QPainter p(&image);
    prepare(p);
    // Oil stains.
    Rng rng(304);
    for (int i = 0; i < 9; ++i) {
        const QPointF c(rng.range(60, kW - 60), rng.range(120, kH - 60));
        const double r = rng.range(18, 55);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(10, 10, 14, 120));
        g.setColorAt(0.7, QColor(10, 10, 14, 50));
        g.setColorAt(1, QColor(10, 10, 14, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The stain is translated, rotated, squashed to 50–90 % in one axis and translated back,
        // so it turns and flattens around its own centre instead of the origin.
        p.save();
        p.translate(c);
        p.rotate(rng.range(0, 180));
        p.scale(1.0, rng.range(0.5, 0.9));
        p.translate(-c);
        p.drawEllipse(c, r, r);
        p.restore();
    }
    // Cracks.
    p.setPen(QPen(QColor(20, 20, 22, 150), 1.3));
    for (int i = 0; i < 6; ++i) {
        QPointF at(rng.range(0, kW), rng.range(0, kH));
        QPainterPath crack;
        crack.moveTo(at);
        // Each crack is a random walk of 30 steps, each 3 to 9 px long, with the heading turning
        // up to ±0.6 rad per step, so a crack is at most 270 px long.
        double heading = rng.range(0, 2 * M_PI);
        for (int s = 0; s < 30; ++s) {
            heading += rng.range(-0.6, 0.6);
            at += QPointF(std::cos(heading), std::sin(heading)) * rng.range(3, 9);
            crack.lineTo(at);
        }
        p.drawPath(crack);
    }
    // Faint, worn parking-bay lines.
    QImage lines = newSprite(kW, kH);
    {
        // The lines go onto their own sprite so the wear pass below fades only the paint, not the
        // asphalt.
        QPainter lp(&lines);
        lp.setPen(Qt::NoPen);
        lp.setBrush(QColor(235, 235, 225, 120));
        // The five bay lines are centred at x 32, 272, 512, 752 and 992, are 8 px wide and span y
        // 70 to 630. The horizontal bar from x 28 to 996, at y 626 to 634, joins their lower ends.
        for (int b = 0; b <= 4; ++b)
            lp.drawRect(QRectF(32 + b * 240 - 4, 70, 8, 560));
        lp.drawRect(QRectF(28, 626, 968, 8));
    }
    const Noise wear(305);
    for (int y = 0; y < kH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(lines.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            // Transparent pixels are skipped, so noise is evaluated only where paint was drawn.
            if (qAlpha(line[x]) == 0)
                continue;
            // The noise value is mapped so that 0.3 or below gives 0 (worn away) and 0.8 or above
            // gives 1; a value of 0.55 gives 0.5. All four channels are multiplied by it, fading
            // the paint toward full transparency.
            const double w = std::clamp((wear.fbm(x / 14.0, y / 14.0, 3) - 0.3) * 2.0, 0.0, 1.0);
            const QRgb c = line[x];
            line[x] = qRgba(static_cast<int>(qRed(c) * w), static_cast<int>(qGreen(c) * w),
                            static_cast<int>(qBlue(c) * w), static_cast<int>(qAlpha(c) * w));
        }
    }
    p.drawImage(0, 0, lines);
    // A soft vignette.
    QRadialGradient vignette(QPointF(kW / 2.0, kH / 2.0), kW * 0.75);
    // The radius is 768, so the darkening begins about 461 px from the centre. The corners, 640 px
    // away, sit at about 58 % of the fade and reach an alpha near 64.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(image.rect(), vignette);
    p.end();
    saveJpg(image, kuvat, QStringLiteral("asfaltti.jpg"));
}

// ---- maailma: the world map
// ----------------------------------------------------------------------------

QPointF mercator(double lon, double lat) {
    // merc(l) is ln tan(π/4 + l/2) with l in degrees. The map spans 80° N at y 0 to 60° S at y kH,
    // with x linear in longitude. For example, top ≈ 2.436 and bottom ≈ -1.317, so the equator
    // lands at about y 499, and longitude 0 lands at x 512.
    auto merc = [](double l) { return std::log(std::tan(M_PI / 4 + l * M_PI / 360.0)); };
    const double top = merc(80), bottom = merc(-60);
    return QPointF((lon + 180.0) / 360.0 * kW, (top - merc(lat)) / (top - bottom) * kH);
}

// The flat list is read as lon, lat pairs. The i + 1 < size test drops an odd trailing value
// instead of reading past the end.
QPolygonF outline(std::initializer_list<double> lonLat) {
    QPolygonF poly;
    const double* v = lonLat.begin();
    for (std::size_t i = 0; i + 1 < lonLat.size(); i += 2)
        poly << mercator(v[i], v[i + 1]);
    return poly;
}

// The land outlines are built afresh on each call and are listed as lon, lat pairs. worldMap
// smooths each one separately.
std::vector<QPolygonF> continents() {
    return {
        // North America.
        outline({-166, 68, -156, 71, -140, 70, -128, 70, -115, 68, -95,  72, -85,  70, -78,  68,
                 -72,  63, -64,  60, -60,  55, -56,  52, -60,  47, -66,  44, -70,  42, -74,  40,
                 -76,  35, -81,  31, -80,  26, -82,  25, -83,  29, -90,  30, -97,  28, -97,  22,
                 -92,  19, -87,  21, -88,  16, -84,  15, -83,  10, -79,  9,  -78,  8,  -81,  8,
                 -86,  12, -92,  15, -100, 17, -106, 22, -110, 27, -113, 31, -112, 26, -110, 23,
                 -115, 29, -117, 33, -121, 35, -124, 41, -124, 47, -128, 51, -134, 57, -140, 60,
                 -148, 61, -154, 58, -162, 55, -158, 59, -164, 60, -166, 63, -163, 66}),
        // Arctic islands and Greenland.
        outline({-122, 73, -108, 76, -92, 77, -78, 76, -82, 72.5, -98, 71.5, -115, 70.5}),
        outline({-55, 60,   -44, 60, -40, 65, -22, 70, -20, 75, -22, 78.5,
                 -38, 79.5, -58, 79, -68, 77, -58, 75, -53, 70, -51, 64}),
        // South America.
        outline({-78, 8,   -72, 12,  -64, 10,  -60, 8,   -52, 4,   -50, 0,   -44, -2,  -35,
                 -5,  -35, -9,  -39, -14, -40, -22, -48, -26, -53, -34, -58, -38, -62, -39,
                 -65, -42, -64, -47, -68, -50, -68, -54, -72, -54, -75, -50, -74, -44, -73,
                 -37, -71, -30, -70, -18, -76, -14, -80, -6,  -81, -3,  -80, 1,   -77, 4}),
        // Eurasia.
        outline({-9,  37,   -9,   43,   -2,  43.5, -1,  46,   -4,   48,   -1,   49.5, 2,   51,
                 5,   53,   8,    54,   8,   57,   11,  56,   12,   54.5, 14,   54,   19,  54.5,
                 21,  57,   24,   59.5, 29,  60,   22,  60.5, 21,   63,   25,   65.5, 22,  65.8,
                 17,  62,   19,   60,   18,  59,   16,  56,   12.5, 56,   11,   59,   7,   58,
                 5,   60,   5,    62,   10,  64,   14,  67,   18,   69.5, 25,   71,   31,  70,
                 33,  69,   41,   67,   44,  68.5, 53,  68,   60,   69,   68,   72,   73,  69,
                 80,  73,   90,   75,   100, 77,   112, 76,   120,  73,   130,  71,   140, 72,
                 150, 71,   160,  70,   170, 70,   180, 69,   180,  65,   178,  62,   170, 60,
                 163, 60,   162,  56,   156, 51,   156, 57,   160,  61,   154,  59,   143, 59,
                 136, 55,   140,  53,   141, 48,   135, 43,   130,  42,   129,  35,   127, 38,
                 125, 38,   125,  40,   122, 40,   121, 39,   118,  38,   119,  35,   121, 32,
                 122, 30,   120,  26,   116, 23,   110, 21,   108,  22,   106,  19,   109, 12,
                 105, 9,    103,  10,   100, 13,   100, 8,    103,  3,    104,  1,    101, 3,
                 98,  8,    98,   16,   94,  17,   92,  22,   89,   22,   87,   21,   80,  16,
                 80,  11,   77,   8,    76,  11,   73,  17,   72,   21,   68,   23,   62,  25,
                 57,  26,   56,   24,   59,  22,   55,  17,   52,   16,   45,   13,   43,  13,
                 39,  20,   35,   28,   34,  29,   32,  31,   34,   32,   36,   35,   33,  36.5,
                 27,  37,   26,   40,   23,  40,   22,  37,   21,   39,   19,   42,   15,  45,
                 13,  45.5, 12.5, 44,   16,  41,   18,  40,   15.5, 38,   12.5, 41.5, 10,  44,
                 7,   43.5, 3,    43,   3,   42,   0,   39,   -1,   37,   -5,   36}),
        // Africa, Madagascar.
        outline({-6,  36,  -2,  35,  3,   37,  10,  37,  11,  34,  20, 31,  25, 32,  32,  31,
                 34,  28,  38,  20,  43,  12,  51,  12,  51,  10,  48, 5,   41, -2,  39,  -7,
                 40,  -15, 35,  -24, 33,  -26, 27,  -34, 20,  -35, 18, -32, 14, -23, 12,  -17,
                 13,  -10, 12,  -5,  9,   -1,  9,   4,   5,   5,   -2, 5,   -8, 4.5, -12, 7,
                 -15, 11,  -17, 15,  -16, 21,  -13, 27,  -10, 30,  -9, 33}),
        outline({44, -25, 47, -25, 50, -15, 49, -12, 44, -17}),
        // Britain, Ireland, Iceland, Japan.
        outline({-5,   50, 1,  51,   1.5, 53, -0.5, 54.5, -2,   56, -2, 57.5, -4,   58.6,
                 -5.5, 58, -6, 56.5, -5,  55, -3,   54.5, -4.5, 53, -3, 51.5, -5.5, 50}),
        outline({-6, 52, -6, 54, -8, 55, -10, 54, -10, 52}),
        outline({-22, 64, -14, 64.5, -14, 66, -22, 66.5, -24, 65}),
        outline({130, 31, 132, 34, 135, 34,   140, 35, 141, 38, 142, 40, 140, 41,   141, 45.5,
                 145, 44, 143, 42, 141, 41.5, 140, 40, 139, 38, 137, 37, 133, 35.5, 130, 33.5}),
        // South-east Asian islands.
        outline({120, 18, 122, 18, 124, 12, 126, 7, 122, 7, 121, 12}),
        outline({95, 5, 98, 4, 104, -2, 106, -6, 102, -4, 96, 2}),
        outline({109, 1, 111, -3, 116, -4, 119, 1, 117, 7, 113, 3}),
        outline({106, -6, 114, -7, 114, -8.5, 106, -7.5}),
        outline({131, -1, 141, -2, 150, -6, 147, -9, 142, -9, 138, -8, 134, -4}),
        // Australia and New Zealand.
        outline({114, -22, 114, -26, 115, -34, 118, -35, 124, -33, 131, -31, 135, -34.5,
                 138, -35, 140, -38, 146, -39, 150, -37, 153, -32, 153, -25, 150, -22,
                 146, -19, 145, -15, 142, -11, 141, -13, 141, -17, 137, -16, 136, -12,
                 132, -11, 130, -13, 127, -14, 125, -15, 122, -17, 119, -20}),
        outline({173, -35, 176, -37, 178, -38, 176, -40, 175, -41.5, 174, -39}),
        outline({172, -41, 174, -41.5, 171, -44, 169, -46.5, 166, -46, 168, -44}),
    };
}

// These outlines are cut out of the merged land path in worldMap.
std::vector<QPolygonF> inlandWaters() {
    return {
        outline({28, 41.5, 32, 41, 38, 40.5, 41.5, 41.5, 39, 44.5, 34, 46, 30, 46, 28, 44}),
        outline({47, 45, 51, 47, 53, 45, 54, 40, 53, 37, 50, 37, 49, 40, 47, 43}),
        outline({-95, 60, -88, 57, -80, 52, -78, 56, -80, 63, -87, 64, -94, 62}),
    };
}

void worldMap(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    // Ocean: deep blue with a soft swell pattern.
    const Noise swell(401);
    shadePixels(image, image.rect(), [&](int x, int y) {
        const double t = static_cast<double>(y) / kH;
        const double n = swell.fbm(x / 70.0, y / 30.0, 3);
        // The sine of y * 0.35 makes bands about 18 px apart (2π / 0.35), and the noise term bends
        // them into swells.
        const double wave = 0.5 + 0.5 * std::sin(y * 0.35 + n * 9.0);
        return rgb(12 + 14 * t + wave * 6, 56 + 30 * t + wave * 10 + n * 14,
                   130 + 30 * t + wave * 12 + n * 10);
    });
    QPainter p(&image);
    prepare(p);
    // Latitude and longitude lines.
    p.setPen(QPen(QColor(200, 230, 255, 40), 1.0));
    // Meridians are drawn every 30° from -150 to 150 and parallels every 30° from -60 to 60; the
    // -60 line lies on the bottom edge. The equator is then drawn again, dashed and brighter.
    for (int lon = -150; lon <= 150; lon += 30)
        p.drawLine(mercator(lon, 80), mercator(lon, -60));
    for (int lat = -60; lat <= 60; lat += 30)
        p.drawLine(mercator(-180, lat), mercator(180, lat));
    p.setPen(QPen(QColor(255, 230, 150, 70), 1.5, Qt::DashLine));
    p.drawLine(mercator(-180, 0), mercator(180, 0));

    QPainterPath land;
    for (const QPolygonF& c : continents())
        land.addPath(smoothClosed(c));
    // Winding fill must be set before simplified(). Under the default odd-even rule, areas where
    // two outlines overlap would turn into holes instead of merging.
    land.setFillRule(Qt::WindingFill);
    QPainterPath water;
    for (const QPolygonF& w : inlandWaters())
        water.addPath(smoothClosed(w));
    land = land.simplified().subtracted(water);

    // Shallow-water halo and a drop shadow give the land a raised look.
    drawGlow(p, land, QColor(120, 210, 255, 150), 10, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 10, 40, 120));
    p.drawPath(land.translated(4, 5));

    // Land colours: ice in the far north, greens and dry tan by latitude, with noise.
    QImage landLayer = newSprite(kW, kH);
    {
        QPainter lp(&landLayer);
        prepare(lp);
        lp.setPen(Qt::NoPen);
        lp.setBrush(Qt::white);
        lp.drawPath(land);
    }
    const Noise terrain(402), detail(403);
    for (int y = 0; y < kH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(landLayer.scanLine(y));
        // latFactor follows screen y, not true latitude. The equator, for instance, falls near
        // 0.649.
        const double latFactor = static_cast<double>(y) / kH;  // 0 north .. 1 south
        for (int x = 0; x < kW; ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0)
                continue;
            const double n = terrain.fbm(x / 60.0, y / 60.0, 4);
            const double d = detail.at(x / 4.0, y / 4.0);
            // Dry belts around the tropics of the map (deserts), green elsewhere, ice up north.
            const double dryBelt = std::exp(-std::pow((latFactor - 0.49) / 0.06, 2.0)) * 0.9 +
                                   std::exp(-std::pow((latFactor - 0.78) / 0.05, 2.0)) * 0.5;
            const double dry = std::clamp(dryBelt + (n - 0.5) * 1.2, 0.0, 1.0);
            // The ice weight rises by 9 for each unit of latFactor north of 0.16, about y 123,
            // plus the noise offset. At latFactor 0.05 it is 0.99 + (n - 0.5) before clamping.
            const double ice = std::clamp((0.16 - latFactor) * 9.0 + (n - 0.5), 0.0, 1.0);
            double r = 70 + 120 * dry, g = 150 + 30 * dry - 20 * n, b = 60 + 40 * dry;
            r = r * (1 - ice) + 235 * ice;
            g = g * (1 - ice) + 240 * ice;
            b = b * (1 - ice) + 245 * ice;
            const double shade = 0.85 + 0.3 * n + (d - 0.5) * 0.12;
            // The colour channels are scaled by the coverage a / 255 while the alpha stays a, so
            // an edge pixel with a = 128 gets roughly half-strength colour values.
            const double k = a / 255.0;
            line[x] = qRgba(static_cast<int>(std::clamp(r * shade, 0.0, 255.0) * k),
                            static_cast<int>(std::clamp(g * shade, 0.0, 255.0) * k),
                            static_cast<int>(std::clamp(b * shade, 0.0, 255.0) * k), a);
        }
    }
    p.drawImage(0, 0, landLayer);
    // Light from the upper left: a bright inner rim.
    p.save();
    // The rim uses the same technique as chromeLogo: a stroke of the shifted outline, clipped to
    // the land, shows only along the upper left inner edges.
    p.setClipPath(land);
    p.setPen(QPen(QColor(255, 255, 220, 90), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(land.translated(1.5, 1.5));
    p.restore();
    // The dark coastline is drawn last so it lies over both the land colours and the rim.
    p.setPen(QPen(QColor(20, 60, 30), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(land);

    // Compass rose in the South Pacific.
    const QPointF rose = mercator(-140, -38);
    // Pass 0 draws the odd i, which are the short diagonal points (r 24), and pass 1 draws the
    // even i, the long main points (r 46). The long points therefore end up on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 8; ++i) {
            // Screen y grows downward, so subtracting π/2 makes i = 0 point straight up, toward
            // the N label.
            const double a = i * M_PI / 4 - M_PI / 2;
            const double r = i % 2 ? 24.0 : 46.0;
            if ((pass == 0) != (i % 2 == 1))
                continue;
            // Each point is two triangles that share the centre and the tip: a light half and a
            // dark half. Their side vertex sits at 0.3 r, swung 0.39 rad off the axis for short
            // points and 0.12 rad for long ones.
            QPolygonF leaf;
            leaf << rose
                 << rose + QPointF(r * std::cos(a - 0.3 * (i % 2 ? 1.3 : 0.4)) * 0.3,
                                   r * std::sin(a - 0.3 * (i % 2 ? 1.3 : 0.4)) * 0.3)
                 << rose + QPointF(r * std::cos(a), r * std::sin(a));
            QPolygonF other;
            other << rose
                  << rose + QPointF(r * std::cos(a + 0.3 * (i % 2 ? 1.3 : 0.4)) * 0.3,
                                    r * std::sin(a + 0.3 * (i % 2 ? 1.3 : 0.4)) * 0.3)
                  << rose + QPointF(r * std::cos(a), r * std::sin(a));
            p.setPen(QPen(QColor(40, 30, 10), 0.8));
            p.setBrush(QColor(255, 230, 150, 200));
            p.drawPolygon(leaf);
            p.setBrush(QColor(180, 130, 40, 200));
            p.drawPolygon(other);
        }
    }
    p.setPen(QPen(QColor(255, 230, 150, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(rose, 30, 30);
    // The N box spans 70 to 52 px above the centre, just beyond the 46 px tip of the north point.
    const QPainterPath north =
        textPath(QStringLiteral("N"), gameFont(16), QRectF(rose.x() - 10, rose.y() - 70, 20, 18));
    drawFancyText(p, north, QBrush(QColor(255, 235, 170)), QColor(40, 30, 10), 1.0, QPointF(1, 1),
                  120, 1);

    // A thin chrome frame.
    p.setBrush(Qt::NoBrush);
    // The dark 6 px pen at inset 3 covers the outer 6 px, and the light 2 px line at inset 6 sits
    // along its inner side.
    p.setPen(QPen(QColor(10, 20, 50), 6));
    p.drawRect(QRectF(3, 3, kW - 6, kH - 6));
    p.setPen(QPen(QColor(200, 215, 240), 2));
    p.drawRect(QRectF(6, 6, kW - 12, kH - 12));
    p.end();
    saveJpg(image, kuvat, QStringLiteral("maailma.jpg"));
}

// ---- ladataan: the loading box
// -----------------------------------------------------------------------

void loadingBox(const QDir& kuvat) {
    // The split at 0.55 * 320 = 176 px divides the title art above from the panel below.
    constexpr int w = 560, h = 320;
    const double split = h * 0.55;
    QImage image = newOpaque(w, h);
    QPainter p(&image);
    prepare(p);
    // Title art: a sunset sky, a checkered band, flames and the chrome name.
    QLinearGradient sky(0, 0, 0, split);
    sky.setColorAt(0, QColor(20, 10, 60));
    sky.setColorAt(0.6, QColor(120, 30, 110));
    sky.setColorAt(1, QColor(255, 120, 40));
    p.fillRect(QRectF(0, 0, w, split), sky);
    Rng rng(501);
    drawSpeedStreaks(p, QRectF(0, 0, w, split), rng, 40, QColor(255, 220, 255, 50), 0);
    p.save();
    // The shear moves each point's x by -0.6 times its y, so the 24 px band leans, its bottom edge
    // shifting 14.4 px left. The extra 200 px of width keep the band covering the full box after
    // the shift.
    QTransform skew;
    skew.translate(0, split - 34);
    skew.shear(-0.6, 0);
    // Passing true combines the skew with the painter's current transform instead of replacing it.
    p.setTransform(skew, true);
    drawChecker(p, QRectF(0, 0, w + 200, 24), 12, QColor(240, 240, 240), QColor(20, 20, 24));
    p.restore();
    // Flames licking up behind the letters.
    QPainterPath flames;
    // There are 16 flames, 30 px apart from x 40 to 490, based 30 px above the split and 50 to 110
    // px tall. Each is one closed shape: one cubic up to a jittered tip and one back down.
    for (int i = 0; i < 16; ++i) {
        const double x0 = 40 + i * 30, base = split - 30;
        const double height = rng.range(50, 110);
        flames.moveTo(x0 - 18, base);
        flames.cubicTo(QPointF(x0 - 20, base - height * 0.5), QPointF(x0 + 10, base - height * 0.6),
                       QPointF(x0 - 4 + rng.range(-8, 8), base - height));
        flames.cubicTo(QPointF(x0 + 14, base - height * 0.5), QPointF(x0 + 20, base - height * 0.3),
                       QPointF(x0 + 18, base));
        flames.closeSubpath();
    }
    // Merging the overlapping flames into a single outline keeps the pen from drawing their inner
    // edges where neighbours overlap.
    flames = flames.simplified();
    // The gradient runs from the flame base up to 140 px above the split, exactly where the tip of
    // a 110 px flame ends.
    QLinearGradient fire(0, split - 30, 0, split - 140);
    fire.setColorAt(0, QColor(255, 250, 180, 240));
    fire.setColorAt(0.4, QColor(255, 170, 20, 220));
    fire.setColorAt(1, QColor(220, 20, 10, 120));
    drawGlow(p, flames, QColor(255, 120, 20, 140), 8, 2);
    p.setPen(QPen(QColor(150, 20, 0, 160), 1.2));
    p.setBrush(fire);
    p.drawPath(flames);
    // The logo is drawn after the flames so the letters sit in front of them.
    chromeLogo(p, QRectF(20, 18, w - 40, split - 50), 86);

    // Chrome divider and the calm dark lower panel with a bevel.
    QLinearGradient bar(0, split - 3, 0, split + 5);
    bar.setColorAt(0, QColor(255, 255, 255));
    bar.setColorAt(0.5, QColor(120, 130, 150));
    bar.setColorAt(1, QColor(40, 44, 56));
    p.fillRect(QRectF(0, split - 3, w, 8), bar);
    QLinearGradient panel(0, split + 5, 0, h);
    panel.setColorAt(0, QColor(28, 32, 48));
    panel.setColorAt(1, QColor(12, 14, 22));
    p.fillRect(QRectF(0, split + 5, w, h - split - 5), panel);
    drawBevel(p, QRectF(12, split + 16, w - 24, h - split - 28), 3, QColor(0, 0, 0, 150),
              QColor(90, 100, 130, 150));
    // The full-size bevel is drawn last so it frames the whole box over both halves.
    drawBevel(p, QRectF(0, 0, w, h), 3, QColor(255, 255, 255, 120), QColor(0, 0, 0, 160));
    p.end();
    addNoise(image, 2, 502);
    saveJpg(image, kuvat, QStringLiteral("ladataan.jpg"));
}

}  // namespace

// Draws the five pictures in turn; each builds its own image and saves its own file into kuvat.
void makeBackgrounds(const QDir& kuvat) {
    blueBackground(kuvat);
    hubBackground(kuvat);
    asphalt(kuvat);
    worldMap(kuvat);
    loadingBox(kuvat);
}

}  // namespace make_assets::pictures
