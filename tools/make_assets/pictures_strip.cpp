// The strip screen's instruments below kuvat/tie/: the start lamps and the board that holds them,
// the digital and analogue rev gauges and the sports gauge cluster. The needles and the rev bar
// are drawn by the screen, so every scale here is laid out where the screen's needle end points
// and bar widths fall.

#include "tools/make_assets/pictures_common.h"

#include <algorithm>
#include <cmath>

namespace make_assets::pictures {

namespace {

// Angles run counter-clockwise from +x. y is negated because image y grows downward, so 90 degrees
// at radius 10 gives centre + (0, -10), straight up.
QPointF polar(const QPointF& centre, double radius, double degrees) {
    const double a = degrees * M_PI / 180.0;
    return centre + QPointF(std::cos(a), -std::sin(a)) * radius;
}

// The gradient's centre is moved up-left so the screw head is lit from the upper left, like the
// board. The slot is a short tilted line across it.
void screw(QPainter& p, const QPointF& at, double r) {
    QRadialGradient g(at - QPointF(r * 0.4, r * 0.4), r * 1.6);
    g.setColorAt(0, QColor(230, 230, 235));
    g.setColorAt(1, QColor(60, 60, 66));
    p.setPen(QPen(QColor(15, 15, 18), 0.8));
    p.setBrush(g);
    p.drawEllipse(at, r, r);
    p.setPen(QPen(QColor(30, 30, 34), r * 0.35));
    p.drawLine(at + QPointF(-r * 0.6, r * 0.3), at + QPointF(r * 0.6, -r * 0.3));
}

// A chrome ring with a black face inside: the body of every round gauge.
void dialBody(QPainter& p, const QPointF& c, double outer, double ring) {
    // The shadow is drawn first, offset (1.5, 2). The chrome ring then gets a diagonal gradient
    // with a dark band near its middle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(1.5, 2), outer, outer);
    QLinearGradient chrome(c.x() - outer, c.y() - outer, c.x() + outer, c.y() + outer);
    chrome.setColorAt(0, QColor(250, 250, 255));
    chrome.setColorAt(0.45, QColor(140, 146, 158));
    chrome.setColorAt(0.55, QColor(90, 94, 104));
    chrome.setColorAt(1, QColor(220, 224, 232));
    p.setPen(QPen(QColor(30, 30, 36), 1.0));
    p.setBrush(chrome);
    p.drawEllipse(c, outer, outer);
    // The face radius is outer minus ring, for example 90 - 8 = 82 for the rev counter. Callers
    // pass the same radius to dialGlass.
    const double face = outer - ring;
    QRadialGradient g(c - QPointF(face * 0.3, face * 0.4), face * 1.4);
    g.setColorAt(0, QColor(46, 48, 54));
    g.setColorAt(0.7, QColor(16, 16, 20));
    g.setColorAt(1, QColor(4, 4, 6));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, face, face);
}

// The glass: a soft highlight over the upper left of a round face.
void dialGlass(QPainter& p, const QPointF& c, double r) {
    // The full circle minus a larger circle moved down-right leaves a crescent along the
    // upper-left rim.
    QPainterPath glare;
    glare.addEllipse(c, r, r);
    QPainterPath cut;
    cut.addEllipse(c + QPointF(r * 0.35, r * 0.55), r * 1.1, r * 1.05);
    QLinearGradient g(c - QPointF(r, r), c);
    g.setColorAt(0, QColor(255, 255, 255, 70));
    g.setColorAt(1, QColor(255, 255, 255, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(glare.subtracted(cut));
}

// Draws a radial line from r0 to r1 at the given angle. Flat caps keep its length exactly r1 - r0.
void tick(QPainter& p, const QPointF& c, double r0, double r1, double degrees, const QColor& colour,
          double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(polar(c, r0, degrees), polar(c, r1, degrees));
}

void label(QPainter& p, const QString& text, const QPointF& centre, double size,
           const QColor& colour, bool bold = true) {
    // The text is laid out in an 80 px wide box, 2*size tall, centred on the given point.
    const QPainterPath path = textPath(text, gameFont(size, bold),
                                       QRectF(centre.x() - 40, centre.y() - size, 80, 2 * size));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// A band along an arc between two angles (degrees, counter-clockwise positive).
void arcBand(QPainter& p, const QPointF& c, double r0, double r1, double from, double to,
             const QColor& colour) {
    // Runs along the outer arc from `from` to `to`, then back along the inner arc. Qt's arc angles
    // are counter-clockwise from 3 o'clock like polar(), so bands line up with tick().
    QPainterPath band;
    const QRectF outer(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1);
    const QRectF inner(c.x() - r0, c.y() - r0, 2 * r0, 2 * r0);
    band.arcMoveTo(outer, from);
    band.arcTo(outer, from, to - from);
    band.arcTo(inner, to, from - to);
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(band);
}

// ---- start lamps
// ------------------------------------------------------------------------------------------

QImage lamp(const QColor& lit, bool on) {
    // Layers are drawn back to front: housing, screws, socket ring, halo when lit, lens, Fresnel
    // rings, hood shadow and glint.
    QImage image = newSprite(96, 96);
    QPainter p(&image);
    prepare(p);
    const QPointF c(48, 48);
    const QRectF housing(2, 2, 92, 92);
    QLinearGradient hg(housing.topLeft(), housing.bottomRight());
    hg.setColorAt(0, QColor(58, 58, 62));
    hg.setColorAt(0.5, QColor(22, 22, 24));
    hg.setColorAt(1, QColor(8, 8, 10));
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.setBrush(hg);
    p.drawRoundedRect(housing, 14, 14);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(housing.adjusted(2, 2, -2, -2), 12, 12);
    // One screw at each corner, 12 px in.
    for (const QPointF& s : {QPointF(12, 12), QPointF(84, 12), QPointF(12, 84), QPointF(84, 84)})
        screw(p, s, 3.2);
    // The socket ring, lit from the upper left.
    QLinearGradient ring(10, 10, 86, 86);
    ring.setColorAt(0, QColor(5, 5, 6));
    ring.setColorAt(1, QColor(90, 90, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(c, 39, 39);
    // The halo is drawn only when lit. It reaches radius 46, past the 39 px socket, and fades out
    // from 60% of its radius.
    if (on) {
        QRadialGradient halo(c, 46);
        halo.setColorAt(0.6, withAlpha(lit, 170));
        halo.setColorAt(1, withAlpha(lit, 0));
        p.setBrush(halo);
        p.drawEllipse(c, 46, 46);
    }
    // The lens gradient's centre sits up-left of the lens centre, so the brightest spot is
    // off-centre.
    QRadialGradient lens(c - QPointF(6, 8), 40);
    if (on) {
        lens.setColorAt(0, mix(lit, Qt::white, 0.85));
        lens.setColorAt(0.35, mix(lit, Qt::white, 0.35));
        lens.setColorAt(0.8, lit);
        lens.setColorAt(1, lit.darker(170));
    } else {
        lens.setColorAt(0, QColor(62, 64, 68));
        lens.setColorAt(0.7, QColor(26, 27, 30));
        lens.setColorAt(1, QColor(10, 10, 12));
    }
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.setBrush(lens);
    p.drawEllipse(c, 33, 33);
    // Fresnel rings and a dimpled pattern on the glass.
    p.setBrush(Qt::NoBrush);
    // Rings at r = 6, 11, 16, 21, 26 and 31 each pair a light line with a dark one 1.2 px further
    // out, which gives a ridged look.
    for (double r = 6; r < 33; r += 5) {
        p.setPen(QPen(on ? QColor(255, 255, 255, 45) : QColor(255, 255, 255, 18), 1.0));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(on ? withAlpha(lit.darker(160), 70) : QColor(0, 0, 0, 60), 1.0));
        p.drawEllipse(c, r + 1.2, r + 1.2);
    }
    // A hood over the top half throws a shadow on the lens.
    QPainterPath lensPath;
    lensPath.addEllipse(c, 33, 33);
    QPainterPath hood;
    // The lens minus a radius-40 circle centred 16 px lower leaves only the top of the lens, from
    // y 15 to 24. The gradient fades the shadow by y 40.
    hood.addEllipse(c + QPointF(0, 16), 40, 40);
    QLinearGradient sg(0, 15, 0, 40);
    sg.setColorAt(0, QColor(0, 0, 0, on ? 110 : 140));
    sg.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawPath(lensPath.subtracted(hood));
    // Specular glint.
    QRadialGradient glint(c + QPointF(-12, -14), 12);
    glint.setColorAt(0, QColor(255, 255, 255, on ? 220 : 120));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    p.drawEllipse(c + QPointF(-12, -14), 12, 8);
    p.end();
    // The last argument differs by lit.red(): 1555 for the red lamp, 1340 for the green and 1300
    // for the dark one.
    addNoise(image, 2, on ? 1300 + lit.red() : 1300);
    return image;
}

// ---- the light and gauge board
// ----------------------------------------------------------------------------

QImage board() {
    constexpr int kW = 480, kH = 560;
    QImage image = newSprite(kW, kH);
    const Noise brushed(1310), wear(1311);
    QImage metal = newOpaque(kW, kH);
    // The brushed noise is stretched 90 in x and 1.4 in y, which makes long horizontal streaks.
    // Wear above 0.6 starts to show bare metal, fully bare by about 0.767, where it adds 70/70/64.
    // If fbm returns values in 0..1, k adds up to ±17.5%. The y term darkens the bottom row by
    // about 22%.
    shadePixels(metal, metal.rect(), [&](int x, int y) {
        const double n = brushed.fbm(x / 90.0, y / 1.4, 3);
        const double w = wear.fbm(x / 24.0, y / 24.0, 4);
        // Blue-grey paint, rubbed through to bare metal in patches.
        double r = 64, g = 68, b = 78;
        const double bare = std::clamp((w - 0.6) * 6.0, 0.0, 1.0);
        r += bare * 70, g += bare * 70, b += bare * 64;
        const double k = 1.0 + (n - 0.5) * 0.35 - y * 0.0004;
        return qRgb(std::clamp(static_cast<int>(r * k), 0, 255),
                    std::clamp(static_cast<int>(g * k), 0, 255),
                    std::clamp(static_cast<int>(b * k), 0, 255));
    });
    QPainter p(&image);
    prepare(p);
    const QRectF outline(1, 1, kW - 2, kH - 2);
    QPainterPath shape;
    shape.addRoundedRect(outline, 16, 16);
    // The clip keeps the metal, scratches and bevel inside the rounded corners. It is turned off
    // before the 2 px outline so that stroke is not halved.
    p.setClipPath(shape);
    p.drawImage(0, 0, metal);
    Rng rng(1312);
    // Each scratch is near horizontal or, half the time, turned 90 degrees, with a length of 6 to
    // 40 px and a random faint alpha.
    for (int i = 0; i < 160; ++i) {  // scratches
        const QPointF a(rng.range(0, kW), rng.range(0, kH));
        const double angle = rng.range(-0.5, 0.5) + (rng.chance(0.5) ? 0 : M_PI / 2);
        const QPointF b = a + QPointF(std::cos(angle), std::sin(angle)) * rng.range(6, 40);
        p.setPen(QPen(QColor(210, 215, 225, rng.below(60) + 30), rng.range(0.5, 1.2)));
        p.drawLine(a, b);
    }
    drawBevel(p, outline.adjusted(0, 0, 1, 1), 5, QColor(130, 134, 144), QColor(14, 14, 18));
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outline, 16, 16);
    // The header strip: red paint with chequered ends.
    const QRectF header(10, 8, kW - 20, 24);
    QLinearGradient hg(0, header.top(), 0, header.bottom());
    hg.setColorAt(0, QColor(235, 60, 40));
    hg.setColorAt(1, QColor(150, 20, 16));
    p.setPen(QPen(QColor(60, 6, 4), 1.0));
    p.setBrush(hg);
    p.drawRoundedRect(header, 5, 5);
    drawChecker(p, QRectF(header.left() + 8, header.top() + 4, 48, 16), 4, QColor(245, 245, 245),
                QColor(20, 20, 20));
    drawChecker(p, QRectF(header.right() - 56, header.top() + 4, 48, 16), 4, QColor(245, 245, 245),
                QColor(20, 20, 20));
    drawFancyText(p, textPath(QStringLiteral("VIMMARI"), gameFont(17), header),
                  QBrush(QColor(255, 240, 200)), QColor(70, 10, 6), 1.2, QPointF(1, 1), 120, 2);
    // Recesses for the lamps and the gauges, left plain and dark.
    auto recess = [&](const QRectF& r) {
        // A faint light lip reaching 1 px further down than up, under a gradient that is darkest
        // at the top, makes each panel read as sunk into the board.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 205, 215, 60));
        p.drawRoundedRect(r.adjusted(-1, -1, 1, 2), 9, 9);
        QLinearGradient g(0, r.top(), 0, r.bottom());
        g.setColorAt(0, QColor(6, 6, 8));
        g.setColorAt(0.1, QColor(18, 18, 21));
        g.setColorAt(1, QColor(22, 22, 25));
        p.setBrush(g);
        p.setPen(QPen(QColor(0, 0, 0), 1.5));
        p.drawRoundedRect(r, 8, 8);
    };
    recess(QRectF(30, 36, kW - 60, 132));
    recess(QRectF(22, 180, kW - 44, kH - 200));
    // Screws run down both sides every 64 px from y 44 to 492, eight per side.
    for (double y = 44; y < kH - 10; y += 64) {
        screw(p, QPointF(12, y), 4);
        screw(p, QPointF(kW - 12, y), 4);
    }
    p.end();
    addNoise(image, 2, 1313);
    return image;
}

// ---- the digital rev gauge
// --------------------------------------------------------------------------------

// The bar is drawn from the left edge; its full width (2000 of the face's 2200 twips) is 9000 rpm,
// and from 7000 the engine strains.
QImage digitalGauge() {
    constexpr int kW = 294, kH = 60;
    // The bar's full width: 294 * 2000 / 2200 ≈ 267.3 px, so each 1000 rpm step is about 29.7 px.
    constexpr double kFull = kW * 2000.0 / 2200.0;
    QImage image = newSprite(kW, kH);
    QPainter p(&image);
    prepare(p);
    QLinearGradient frame(0, 0, 0, kH);
    frame.setColorAt(0, QColor(120, 124, 134));
    frame.setColorAt(0.5, QColor(40, 42, 48));
    frame.setColorAt(1, QColor(90, 94, 104));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(frame);
    p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 5, 5);
    const QRectF lcd(3, 3, kW - 6, kH - 6);
    QLinearGradient bg(0, lcd.top(), 0, lcd.bottom());
    bg.setColorAt(0, QColor(4, 10, 8));
    bg.setColorAt(0.5, QColor(12, 24, 18));
    bg.setColorAt(1, QColor(3, 8, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(lcd, 3, 3);
    p.setClipRect(lcd);
    // Unlit segments behind where the bar lights up.
    for (double x = lcd.left() + 2; x < lcd.right() - 2; x += 5) {
        p.setBrush(x >= kFull * 0.78 ? QColor(70, 20, 16, 120) : QColor(40, 80, 50, 70));
        p.drawRect(QRectF(x, 17, 3.5, 20));
    }
    const QColor green(150, 255, 170), red(255, 70, 50);
    p.setBrush(withAlpha(red, 200));
    // The red strip starts at the 7000 point (≈ 207.9 px) and runs to the right. The lcd clip
    // stops it at the frame.
    p.drawRect(QRectF(kFull * 7.0 / 9.0, lcd.top() + 1, kW, 3));
    // There are 19 ticks at 500 rpm steps, with majors on even k labelled 0..9 and red from k = 14
    // (7000). The first tick is held at x 4.5 so it stays inside the lcd. Labels are clamped to
    // 8..284 so the end numbers stay whole.
    for (int k = 0; k <= 18; ++k) {
        const double x = std::max(lcd.left() + 1.5, kFull * k / 18.0);
        const bool major = k % 2 == 0;
        const QColor c = k >= 14 ? red : green;
        p.setPen(QPen(c, major ? 1.6 : 1.0));
        p.drawLine(QPointF(x, 6), QPointF(x, major ? 14 : 10));
        if (major) {
            const double lx = std::clamp(x, 8.0, kW - 10.0);
            label(p, QString::number(k / 2), QPointF(lx, 46), 11, c);
        }
    }
    p.setClipping(false);
    // A glassy sheen over the top half.
    QLinearGradient sheen(0, lcd.top(), 0, lcd.center().y());
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(lcd.left(), lcd.top(), lcd.width(), lcd.height() / 2), 3, 3);
    p.end();
    return image;
}

// ---- the analogue rev counter
// -----------------------------------------------------------------------------

// The needle pivots at (330, 320) of a 700-unit box and sweeps from the lower left at no revs,
// over the top, to the lower right at the limit: 0..8 (x1000 rpm) at 35 degree steps.
QImage analogueGauge() {
    // The 700-unit box is scaled to 200 px, so the pivot lands at (94.3, 91.4). angle(0) = 225
    // degrees, lower left; angle(4) = 85, near the top; angle(8) = -55, lower right: a 280 degree
    // sweep.
    constexpr double kScale = 200.0 / 700.0;
    const QPointF c(330 * kScale, 320 * kScale);
    auto angle = [](double k) { return 225.0 - 35.0 * k; };
    QImage image = newSprite(200, 200);
    QPainter p(&image);
    prepare(p);
    dialBody(p, c, 90, 8);
    // The red band spans angle(8.3) = -65.5 to angle(7.0) = -20. The orange band runs on from -20
    // to angle(6.4) = 1.
    arcBand(p, c, 66, 80, angle(8.3), angle(7.0), QColor(220, 30, 24));
    arcBand(p, c, 66, 80, angle(7.0), angle(6.4), QColor(255, 170, 20));
    // There are 41 ticks at 200 rpm steps. Every fifth is a thicker major running from radius 66
    // and carries its number at radius 53, inside the ticks.
    for (int i = 0; i <= 40; ++i) {
        const double k = i / 5.0;
        const bool major = i % 5 == 0;
        tick(p, c, major ? 66 : 72, 80, angle(k), QColor(245, 245, 240), major ? 3.0 : 1.2);
        if (major)
            label(p, QString::number(i / 5), polar(c, 53, angle(k)), 17, QColor(255, 255, 255));
    }
    label(p, QStringLiteral("x1000 rpm"), c + QPointF(-6, 63), 8.5, QColor(200, 200, 205), false);
    label(p, QStringLiteral("VIMMARI"), c + QPointF(0, -28), 9, QColor(255, 140, 40));
    QRadialGradient cap(c - QPointF(2, 2), 9);
    cap.setColorAt(0, QColor(200, 200, 210));
    cap.setColorAt(1, QColor(30, 30, 34));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(cap);
    p.drawEllipse(c, 7, 7);
    // The glass radius 82 matches the face radius (90 - 8).
    dialGlass(p, c, 82);
    p.end();
    return image;
}

// ---- the sports gauges
// ------------------------------------------------------------------------------------

// Carbon weave: a twill of small cells, each shaded along its own direction.
void carbon(QImage& image, const QRectF& area) {
    // This painter ends when carbon() returns, before sportsGauges opens its own on the same
    // image. That order is needed because an image can have only one active painter at a time.
    QPainter p(&image);
    prepare(p);
    QPainterPath shape;
    shape.addRoundedRect(area, 12, 12);
    p.setClipPath(shape);
    p.fillRect(area, QColor(18, 18, 20));
    constexpr double kCell = 6;
    for (int row = 0; row * kCell < area.height(); ++row)
        for (int col = 0; col * kCell < area.width(); ++col) {
            const QRectF cell(area.left() + col * kCell, area.top() + row * kCell, kCell, kCell);
            // (row + col) % 4 < 2 groups cells in pairs that shift by one each row, which gives
            // the twill's diagonal steps.
            const bool across = (row + col) % 4 < 2;  // a 2/2 twill: diagonal steps
            QLinearGradient g = across ? QLinearGradient(cell.topLeft(), cell.bottomLeft())
                                       : QLinearGradient(cell.topLeft(), cell.topRight());
            g.setColorAt(0, QColor(30, 31, 34));
            g.setColorAt(0.5, QColor(66, 68, 74));
            g.setColorAt(1, QColor(24, 25, 28));
            p.fillRect(cell.adjusted(0.4, 0.4, -0.4, -0.4), g);
        }
    QLinearGradient gloss(0, area.top(), 0, area.bottom());
    gloss.setColorAt(0, QColor(255, 255, 255, 50));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 10));
    gloss.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(area, gloss);
    p.setClipping(false);
    p.setPen(QPen(QColor(170, 175, 185), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(area, 12, 12);
}

QImage sportsGauges() {
    // 0.2 px per unit turns the 1350x450 box into 270x90. The centres land at (48, 56) for fuel,
    // (145, 34) for oil and (243, 32) for temperature.
    constexpr double kScale = 0.2;  // px per unit of the 1350x450 box
    QImage image = newSprite(270, 90);
    carbon(image, QRectF(1, 1, 268, 88));
    QPainter p(&image);
    prepare(p);
    const QColor white(240, 240, 236), red(230, 40, 30), orange(255, 150, 30);
    // Fuel: empty at the lower left, full at the lower right.
    const QPointF fuel(240 * kScale, 280 * kScale);
    dialBody(p, fuel, 31, 4);
    // Ticks run from 198 to -34 degrees in 29 degree steps. The red band covers the first step at
    // the empty end. The ½ label at 82 degrees sits on tick i = 4.
    arcBand(p, fuel, 20, 25, 198, 176, red);
    for (int i = 0; i <= 8; ++i) {
        const double a = 198 - i * 29.0;
        tick(p, fuel, i % 2 == 0 ? 18 : 21, 25, a, white, i % 2 == 0 ? 2.0 : 1.0);
    }
    label(p, QStringLiteral("E"), polar(fuel, 11, 205), 9, red);
    label(p, QStringLiteral("F"), polar(fuel, 11, -40), 9, white);
    label(p, QStringLiteral("½"), polar(fuel, 12, 82), 8, white);
    label(p, QStringLiteral("FUEL"), fuel + QPointF(0, 16), 6.5, orange);
    // Oil pressure: 0..8 from the left to the upper right.
    const QPointF oil(725 * kScale, 170 * kScale);
    dialBody(p, oil, 31, 4);
    // Ticks run from 190 to 30 degrees in 20 degree steps, with numbers on ticks 0, 4 and 8. The
    // amber band covers the first step.
    arcBand(p, oil, 20, 25, 190, 170, QColor(255, 190, 30));
    for (int i = 0; i <= 8; ++i) {
        const double a = 190 - i * 20.0;
        tick(p, oil, i % 2 == 0 ? 18 : 21, 25, a, white, i % 2 == 0 ? 2.0 : 1.0);
        if (i % 4 == 0)
            label(p, QString::number(i), polar(oil, 12, a), 8, white);
    }
    label(p, QStringLiteral("OIL"), oil + QPointF(0, 14), 7, orange);
    label(p, QStringLiteral("bar"), oil + QPointF(0, 21), 5.5, QColor(180, 180, 185), false);
    // Temperature: cold on the upper left, hot on the upper right.
    const QPointF temp(1215 * kScale, 160 * kScale);
    dialBody(p, temp, 25, 3.5);
    arcBand(p, temp, 15, 20, 70, 48, red);
    // Seven ticks run from 132 to 48 degrees in 14 degree steps, with majors at 132, 90 and 48.
    // The red band 48..70 marks the hot end.
    for (int i = 0; i <= 6; ++i)
        tick(p, temp, i % 3 == 0 ? 12 : 15, 20, 132 - i * 14.0, white, i % 3 == 0 ? 1.8 : 1.0);
    label(p, QStringLiteral("C"), polar(temp, 9, 150), 7.5, QColor(120, 180, 255));
    label(p, QStringLiteral("H"), polar(temp, 9, 30), 7.5, red);
    label(p, QStringLiteral("TEMP"), temp + QPointF(0, 12), 6, orange);
    // The caps are drawn after all the scales and labels so they sit on top of them. Then the
    // glass goes over everything, at each face's radius (31 - 4 = 27 and 25 - 3.5 = 21.5).
    for (const QPointF& c : {fuel, oil, temp}) {
        QRadialGradient cap(c - QPointF(1, 1), 4);
        cap.setColorAt(0, QColor(210, 210, 220));
        cap.setColorAt(1, QColor(40, 40, 44));
        p.setPen(Qt::NoPen);
        p.setBrush(cap);
        p.drawEllipse(c, 3, 3);
    }
    dialGlass(p, fuel, 27);
    dialGlass(p, oil, 27);
    dialGlass(p, temp, 21.5);
    p.end();
    return image;
}

}  // namespace

void makeStripInstruments(const QDir& tie) {
    // When the lamp is off, lamp() never reads its colour, so an invalid QColor is enough for the
    // dark lamp.
    savePng(lamp(QColor(), false), tie, QStringLiteral("musta.png"));
    savePng(lamp(QColor(255, 40, 30), true), tie, QStringLiteral("punanen.png"));
    savePng(lamp(QColor(40, 230, 70), true), tie, QStringLiteral("vihree.png"));
    savePng(board(), tie, QStringLiteral("taulu.png"));
    savePng(digitalGauge(), tie, QStringLiteral("digitaali.png"));
    savePng(analogueGauge(), tie, QStringLiteral("analogi.png"));
    savePng(sportsGauges(), tie, QStringLiteral("mittaristo.png"));
}

}  // namespace make_assets::pictures
