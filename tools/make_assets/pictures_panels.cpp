// The 640x480 panel backgrounds: each themed, mid-tone and calm, since text and controls go over
// them.

#include "tools/make_assets/pictures_common.h"

#include <algorithm>
#include <cmath>

namespace make_assets::pictures {

namespace {

// Draws ten 640x480 background pictures and writes each one as a JPEG into the given directory
// under a fixed file name. Some start from a gradient fill and others from a per-pixel shading
// lambda passed to shadePixels; shapes are then painted over the base with a QPainter. makePanels
// is the only entry point outside the anonymous namespace and calls each panel function in turn.
// The panels share only the kW/kH size, the rgb clamp helper and the vignette overlay. Each panel
// calls vignette last or shades its own, then ends the painter before addNoise or saveJpg receive
// the image, so all painting is finished first.
constexpr int kW = 640;
constexpr int kH = 480;

// Truncates each channel toward zero and clamps it to 0..255, so the shading formulas below can
// overshoot freely; for example rgb(270.7, -3, 12.9) gives (255, 0, 12).
QRgb rgb(double r, double g, double b) {
    return qRgb(std::clamp(static_cast<int>(r), 0, 255), std::clamp(static_cast<int>(g), 0, 255),
                std::clamp(static_cast<int>(b), 0, 255));
}

// The gradient is centred on the picture with radius 0.72*640 = 460.8. It stays transparent out to
// 55% of that, about 253 px, and reaches the given alpha at 460.8 px. The corners lie 400 px from
// the centre, so they get about (400-253)/(461-253) ≈ 0.7 of the alpha.
void vignette(QPainter& p, int alpha) {
    QRadialGradient g(QPointF(kW / 2.0, kH / 2.0), kW * 0.72);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, alpha));
    p.fillRect(QRectF(0, 0, kW, kH), g);
}

// ---- tilanne: the status screen -----------------------------------------------------------------

void statusPanel(const QDir& kuvat) {
    // The base is a diagonal blue gradient, with a grid, a random trace and a gauge painted over
    // it.
    QImage image = newOpaque(kW, kH);
    QPainter p(&image);
    prepare(p);
    QLinearGradient base(0, 0, kW, kH);
    base.setColorAt(0, QColor(22, 78, 104));
    base.setColorAt(1, QColor(8, 32, 54));
    p.fillRect(image.rect(), base);
    // The grid has a 32-px pitch; the +0.5 centres each 1-px line on a pixel column or row instead
    // of straddling two.
    p.setPen(QPen(QColor(140, 220, 255, 20), 1.0));
    for (int x = 0; x < kW; x += 32)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kH));
    for (int y = 0; y < kH; y += 32)
        p.drawLine(QPointF(0, y + 0.5), QPointF(kW, y + 0.5));
    // A faint telemetry trace.
    QPainterPath trace;
    Rng rng(601);
    // The trace starts at y 330 and takes a step every 8 px, 80 steps up to x 640. Subtracting
    // range(-6, 10) can move it up by as much as 10 or down by 6, and the clamp holds y between
    // 120 and 400.
    double level = 330;
    trace.moveTo(0, level);
    for (int x = 8; x <= kW; x += 8) {
        level = std::clamp(level - rng.range(-6, 10), 120.0, 400.0);
        trace.lineTo(x, level);
    }
    p.setPen(QPen(QColor(120, 255, 200, 45), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
    // A big faint rev gauge in the lower right.
    const QPointF c(kW - 110, kH - 90);
    p.setPen(QPen(QColor(200, 240, 255, 40), 6.0, Qt::SolidLine, Qt::FlatCap));
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from 3 o'clock. The pale dial
    // runs from -30° to 210°, and the red arc drawn next covers its -30° to 20° end.
    p.drawArc(QRectF(c.x() - 150, c.y() - 150, 300, 300), -30 * 16, 240 * 16);
    p.setPen(QPen(QColor(255, 80, 60, 60), 6.0, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(c.x() - 150, c.y() - 150, 300, 300), -30 * 16, 50 * 16);
    p.setPen(QPen(QColor(200, 240, 255, 45), 2.0));
    // The loop draws 13 ticks every 20°, from 210° down to 210 - 12*20 = -30°, matching the arc.
    // The sine is negated because screen y grows downward, which makes these angles turn the same
    // way as drawArc's.
    for (int i = 0; i <= 12; ++i) {
        const double a = (210 - i * 20) * M_PI / 180;
        p.drawLine(c + QPointF(std::cos(a), -std::sin(a)) * 130,
                   c + QPointF(std::cos(a), -std::sin(a)) * 142);
    }
    p.setPen(QPen(QColor(255, 140, 60, 60), 4.0, Qt::SolidLine, Qt::RoundCap));
    // The needle points at 1.2 rad, about 69° from the right.
    p.drawLine(c, c + QPointF(std::cos(1.2), -std::sin(1.2)) * 120);
    vignette(p, 120);
    p.end();
    addNoise(image, 3, 602);
    saveJpg(image, kuvat, QStringLiteral("tilanne.jpg"));
}

// ---- spontausta: the sponsors' green ------------------------------------------------------------

void sponsorPanel(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    QPainter p(&image);
    prepare(p);
    // The gradient is centred at (256, 168), up and left of the middle, with radius 512.
    QRadialGradient base(QPointF(kW * 0.4, kH * 0.35), kW * 0.8);
    base.setColorAt(0, QColor(30, 120, 64));
    base.setColorAt(1, QColor(6, 44, 24));
    p.fillRect(image.rect(), base);
    // A faint diagonal pattern of stars and coins.
    p.save();
    // Rotates the pattern by -20° about the picture centre, then moves the origin 640,480 back.
    // The 30x30 grid then spans about 1900x1620 px around the centre. That is far beyond the 400
    // px reach of the canvas corners, so the rotation leaves no bare corners.
    p.translate(kW / 2.0, kH / 2.0);
    p.rotate(-20);
    p.translate(-kW, -kH);
    for (int row = 0; row < 30; ++row)
        for (int col = 0; col < 30; ++col) {
            // Odd rows shift by 32, half the 64-px column pitch, to stagger the grid; (row + col)
            // parity alternates stars and coins.
            const QPointF at(col * 64 + (row % 2) * 32, row * 56);
            if ((row + col) % 2 == 0) {
                QPainterPath star;
                for (int i = 0; i < 10; ++i) {
                    // Ten points alternate between radius 12 and 5, starting straight up and
                    // stepping 36°, which gives a five-pointed star.
                    const double a = -M_PI / 2 + i * M_PI / 5;
                    const double r = i % 2 ? 5.0 : 12.0;
                    const QPointF pt = at + QPointF(r * std::cos(a), r * std::sin(a));
                    if (i == 0)
                        star.moveTo(pt);
                    else
                        star.lineTo(pt);
                }
                star.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 230, 120, 18));
                p.drawPath(star);
            } else {
                p.setPen(QPen(QColor(255, 230, 120, 22), 2.0));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(at, 10, 10);
            }
        }
    // Undoes the rotation so the frame below is drawn axis-aligned.
    p.restore();
    // A gold pinstripe frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 190, 80, 150), 2.0));
    // Two concentric rounded frames, the outer inset 10 px and the inner 16 px, so they sit 6 px
    // apart.
    p.drawRoundedRect(QRectF(10, 10, kW - 20, kH - 20), 10, 10);
    p.setPen(QPen(QColor(230, 190, 80, 80), 1.0));
    p.drawRoundedRect(QRectF(16, 16, kW - 32, kH - 32), 8, 8);
    vignette(p, 110);
    p.end();
    addNoise(image, 3, 603);
    saveJpg(image, kuvat, QStringLiteral("spontausta.jpg"));
}

// ---- konehuone: diamond plate of the machine shop
// -----------------------------------------------------

void machineShopPanel(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    const Noise brushed(611);
    // The noise is sampled with x divided by 80 but y by only 1.6, so it changes slowly along x
    // and fast along y, giving horizontal streaks. The -0.05*y term darkens the picture by 24
    // levels from top to bottom.
    shadePixels(image, image.rect(), [&](int x, int y) {
        const double n = brushed.fbm(x / 80.0, y / 1.6, 3);
        const double v = 112 + (n - 0.5) * 34 - y * 0.05;
        return rgb(v, v + 3, v + 8);
    });
    QPainter p(&image);
    prepare(p);
    const double step = 26;
    // kH/step is about 18.5 and kW/step about 24.6, so rows run -1..20 and columns -1..26.
    // Starting at -1 and ending two past the edge fills the borders, including the half-step shift
    // on odd rows. Note that row % 2 is -1 for row -1, which is non-zero, so that row is shifted
    // too.
    for (int row = -1; row < kH / step + 2; ++row)
        for (int col = -1; col < kW / step + 2; ++col) {
            const QPointF c(col * step + (row % 2 ? step / 2 : 0), row * step);
            // The parity picks ±45° so neighbouring bumps cross like diamond plate; a negative
            // remainder still counts as non-zero.
            const double angle = ((row + col) % 2 == 0) ? 45 : -45;
            p.save();
            p.translate(c);
            p.rotate(angle);
            const QRectF bump(-11, -2.6, 22, 5.2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            // The dark copy is offset by (1.2, 1.2) as a shadow before the lit body is drawn over
            // it. Because the offset is applied after rotate, it turns with each bump.
            p.drawRoundedRect(bump.translated(1.2, 1.2), 2.6, 2.6);
            QLinearGradient g(0, -2.6, 0, 2.6);
            g.setColorAt(0, QColor(215, 220, 230));
            g.setColorAt(0.5, QColor(150, 155, 165));
            g.setColorAt(1, QColor(80, 84, 92));
            p.setBrush(g);
            p.drawRoundedRect(bump, 2.6, 2.6);
            p.restore();
        }
    // Bolts in the corners and a soft light from the upper left.
    for (const QPointF& b :
         {QPointF(22, 22), QPointF(kW - 22, 22), QPointF(22, kH - 22), QPointF(kW - 22, kH - 22)}) {
        // The gradient centre is offset 3 px up-left of the bolt, which lights the bolt from the
        // upper left like the overlay below.
        QRadialGradient g(b - QPointF(3, 3), 12);
        g.setColorAt(0, QColor(240, 240, 245));
        g.setColorAt(1, QColor(70, 70, 80));
        p.setPen(QPen(QColor(30, 30, 36), 1.0));
        p.setBrush(g);
        p.drawEllipse(b, 9, 9);
        p.setPen(QPen(QColor(40, 40, 46), 2.0));
        p.drawLine(b - QPointF(5, 0), b + QPointF(5, 0));
    }
    // The overlay brightens the top left and darkens the bottom right over the whole plate, bolts
    // included.
    QLinearGradient light(0, 0, kW, kH);
    light.setColorAt(0, QColor(255, 255, 255, 40));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(image.rect(), light);
    vignette(p, 90);
    p.end();
    saveJpg(image, kuvat, QStringLiteral("konehuone.jpg"));
}

// ---- säädöt: the set-up bay's floor
// ----------------------------------------------------------------------

void hazardBand(QPainter& p, const QRectF& r) {
    // save/restore keeps the clip and brush from leaking to the caller, while the caller's opacity
    // still applies inside.
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(210, 170, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    // Stripes repeat every 28 px and are 14 px wide. Each top edge is offset by the band's height,
    // giving a 45° slant. Starting one height left of the band and ending one height past it keeps
    // the clipped ends covered; for a 22-px band, x runs from -22 to 661.
    for (double x = r.left() - r.height(); x < r.right() + r.height(); x += 28) {
        QPolygonF stripe;
        stripe << QPointF(x, r.bottom()) << QPointF(x + 14, r.bottom())
               << QPointF(x + 14 + r.height(), r.top()) << QPointF(x + r.height(), r.top());
        p.drawPolygon(stripe);
    }
    p.setBrush(QColor(0, 0, 0, 60));
    // A 3-px translucent strip darkens the bottom edge of the band.
    p.drawRect(QRectF(r.left(), r.bottom() - 3, r.width(), 3));
    p.restore();
}

void setupBayPanel(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    const Noise concrete(621), grain(622);
    // Coarse fbm at scale 70 gives blotches, and fine noise at scale 1.7 gives grain. Both are
    // centred on 0.5 around a grey of 120, and the channels are skewed (v-6, v, v+8) for a cool
    // tone.
    shadePixels(image, image.rect(), [&](int x, int y) {
        const double n = concrete.fbm(x / 70.0, y / 70.0, 4);
        const double g = grain.at(x / 1.7, y / 1.7);
        const double v = 120 + (n - 0.5) * 36 + (g - 0.5) * 16;
        return rgb(v - 6, v, v + 8);
    });
    QPainter p(&image);
    prepare(p);
    // Slab joints.
    p.setPen(QPen(QColor(50, 55, 60, 110), 1.5));
    // The joints at x 160, 320 and 480 plus the one at y 240 split the floor into eight 160x240
    // slabs.
    for (int x = 160; x < kW; x += 160)
        p.drawLine(QPointF(x, 0), QPointF(x, kH));
    p.drawLine(QPointF(0, 240), QPointF(kW, 240));
    // Lift rails with yellow edges, faint.
    for (double x : {200.0, 408.0}) {
        const QRectF rail(x, 70, 32, 340);
        p.setPen(QPen(QColor(30, 30, 34, 90), 1.0));
        QLinearGradient g(rail.left(), 0, rail.right(), 0);
        g.setColorAt(0, QColor(60, 64, 72, 110));
        g.setColorAt(0.5, QColor(150, 155, 165, 110));
        g.setColorAt(1, QColor(50, 54, 60, 110));
        p.setBrush(g);
        p.drawRect(rail);
        p.setPen(QPen(QColor(230, 190, 40, 90), 3.0));
        p.drawLine(rail.topLeft(), rail.bottomLeft());
        p.drawLine(rail.topRight(), rail.bottomRight());
        p.setPen(QPen(QColor(20, 20, 20, 60), 1.0));
        for (double y = rail.top() + 10; y < rail.bottom(); y += 10)
            p.drawLine(QPointF(rail.left() + 4, y), QPointF(rail.right() - 4, y));
    }
    // Oil drops.
    Rng rng(623);
    // Every ellipse has radius 30, but the gradient radius is random between 10 and 30. Past that
    // radius the gradient pads with its transparent end colour, so the visible size of a drop
    // follows the random radius.
    for (int i = 0; i < 6; ++i) {
        const QPointF c(rng.range(40, kW - 40), rng.range(60, kH - 60));
        QRadialGradient g(c, rng.range(10, 30));
        g.setColorAt(0, QColor(20, 20, 26, 100));
        g.setColorAt(1, QColor(20, 20, 26, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 30, 30);
    }
    // Both bands are drawn at 75% opacity. The opacity is reset before the vignette, which gets
    // full strength.
    p.setOpacity(0.75);
    hazardBand(p, QRectF(0, 0, kW, 22));
    hazardBand(p, QRectF(0, kH - 22, kW, 22));
    p.setOpacity(1.0);
    vignette(p, 100);
    p.end();
    saveJpg(image, kuvat, QString::fromUtf8("säädöt.jpg"));
}

// ---- lehti: the magazine's paper
// ---------------------------------------------------------------------

void magazinePanel(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    const Noise fibres(631), blotch(632);
    // The fibres are stretched along x (9 against 1.4) and the blotches are broad (scale 120)
    // around a light 214. The channels (v+6, v, v-18) give the paper a yellowish cast.
    shadePixels(image, image.rect(), [&](int x, int y) {
        const double f = fibres.at(x / 9.0, y / 1.4);
        const double b = blotch.fbm(x / 120.0, y / 120.0, 3);
        const double v = 214 + (f - 0.5) * 12 + (b - 0.5) * 18;
        return rgb(v + 6, v, v - 18);
    });
    QPainter p(&image);
    prepare(p);
    // Masthead band and rules.
    p.fillRect(QRectF(0, 0, kW, 58), QColor(40, 40, 50, 40));
    p.fillRect(QRectF(24, 62, kW - 48, 3), QColor(60, 50, 40, 90));
    p.fillRect(QRectF(24, 68, kW - 48, 1), QColor(60, 50, 40, 90));
    // Three columns of faint text lines and a picture box.
    Rng rng(633);
    // (640 - 48 - 40) / 3 = 184 px per column, with 24-px side margins and two 20-px gutters, so
    // columns start at x 24, 228 and 432. Each gutter rule sits about 9.5 px into its gutter.
    const double colWidth = (kW - 48 - 40) / 3.0;
    for (int c = 0; c < 3; ++c) {
        const double x0 = 24 + c * (colWidth + 20);
        if (c < 2)
            p.fillRect(QRectF(x0 + colWidth + 9.5, 84, 1, kH - 110), QColor(60, 50, 40, 50));
        // Text lines run every 11 px from y 86. In the middle column the lines from 152 to 273 are
        // skipped, which leaves room for the picture box at y 156..274.
        for (double y = 86; y < kH - 26; y += 11) {
            if (c == 1 && y > 150 && y < 280)
                continue;
            // A line chosen by rng.chance(0.12) ends at 30–80% of the column width, like the end
            // of a paragraph; the others fill the column.
            const double len = (rng.chance(0.12) ? rng.range(0.3, 0.8) : 1.0) * colWidth;
            p.fillRect(QRectF(x0, y, len, 4), QColor(60, 55, 50, 30));
        }
    }
    // The box sits in the middle column, x 228..412.
    const QRectF picture(24 + colWidth + 20, 156, colWidth, 118);
    p.fillRect(picture, QColor(90, 80, 70, 35));
    p.setPen(QPen(QColor(60, 50, 40, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(picture);
    // A coffee ring for character.
    p.setPen(QPen(QColor(140, 90, 40, 40), 4.0));
    // The ring is slightly oval, 40 by 38, near the bottom-right corner at (550, 400).
    p.drawEllipse(QPointF(kW - 90, kH - 80), 40, 38);
    vignette(p, 70);
    p.end();
    addNoise(image, 4, 634);
    saveJpg(image, kuvat, QStringLiteral("lehti.jpg"));
}

// ---- punatausta: red
// ------------------------------------------------------------------------------------

void redPanel(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    QPainter p(&image);
    prepare(p);
    // The gradient is centred a little up-left of the middle and darkens outward through three
    // stops.
    QRadialGradient base(QPointF(kW * 0.45, kH * 0.4), kW * 0.75);
    base.setColorAt(0, QColor(196, 26, 24));
    base.setColorAt(0.6, QColor(130, 10, 12));
    base.setColorAt(1, QColor(60, 0, 6));
    p.fillRect(image.rect(), base);
    // The checker is built on a separate transparent image, because the DestinationIn step below
    // would also erase the red base if done on the panel itself.
    QImage checker = newSprite(kW, kH);
    {
        QPainter cp(&checker);
        drawChecker(cp, QRectF(0, 0, kW, kH), 32, QColor(0, 0, 0, 0), QColor(0, 0, 0, 40));
        // DestinationIn scales the checker's alpha by the mask's alpha. The mask is centred on the
        // top-left corner with radius 320, so the pattern fades out 320 px from that corner and is
        // erased beyond it. Ending the inner scope destroys cp before the sprite is drawn.
        cp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QRadialGradient mask(QPointF(0, 0), kW * 0.5);
        mask.setColorAt(0, QColor(0, 0, 0, 255));
        mask.setColorAt(1, QColor(0, 0, 0, 0));
        cp.fillRect(checker.rect(), mask);
    }
    p.drawImage(0, 0, checker);
    Rng rng(641);
    drawSpeedStreaks(p, QRectF(0, 0, kW, kH), rng, 45, QColor(255, 160, 140, 36), -15);
    vignette(p, 90);
    p.end();
    addNoise(image, 3, 642);
    saveJpg(image, kuvat, QStringLiteral("punatausta.jpg"));
}

// ---- tallitausta: the garage wall
// ---------------------------------------------------------------------

void garagePanel(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    // A 58x22 brick plus 3 px of mortar gives a cell pitch of 61x25. Rows above y 340 are brick;
    // below that is painted concrete.
    const double brickW = 58, brickH = 22, mortar = 3;
    const double wainscot = 340;
    const Noise texture(651), tone(652);
    shadePixels(image, image.rect(), [&](int x, int y) {
        const double n = texture.at(x / 3.0, y / 3.0);
        // The concrete samples its own fbm from the same texture noise. The channels (v-20, v-6,
        // v+14) tint it blue-grey.
        if (y >= wainscot) {  // painted concrete below
            const double v = 92 + (texture.fbm(x / 40.0, y / 40.0, 3) - 0.5) * 20 + (n - 0.5) * 10;
            return rgb(v - 20, v - 6, v + 14);
        }
        // Odd rows shift by half a cell, 30.5 px. bx and by are positions inside a cell, and the
        // first 3 px of a cell in either direction is mortar. For example, at x 100, y 30: row 1,
        // bx = fmod(130.5, 61) = 8.5, by = 5, so the pixel is brick, in column int(130.5/61) = 2.
        const int row = static_cast<int>(y / (brickH + mortar));
        const double offset = (row % 2) * (brickW + mortar) / 2;
        const double bx = std::fmod(x + offset, brickW + mortar),
                     by = std::fmod(y, brickH + mortar);
        if (bx < mortar || by < mortar) {
            const double v = 120 + (n - 0.5) * 20;
            return rgb(v, v - 4, v - 10);
        }
        const int col = static_cast<int>((x + offset) / (brickW + mortar));
        // Tone is sampled once per brick from its column and row, so a whole brick shares one
        // shade, about 0.8 to 1.15 times the base red, with fine texture added.
        const double t = tone.at(col * 3.1 + 0.5, row * 2.7 + 0.5);
        const double shade = 0.8 + 0.35 * t + (n - 0.5) * 0.18 - (by < mortar + 2 ? 0.0 : 0.0);
        return rgb(128 * shade, 62 * shade, 44 * shade);
    });
    QPainter p(&image);
    prepare(p);
    // A team-colour stripe on the wall and a rubber strip on the wainscot.
    p.fillRect(QRectF(0, 120, kW, 16), QColor(20, 60, 160, 150));
    p.fillRect(QRectF(0, 138, kW, 5), QColor(240, 200, 40, 150));
    QLinearGradient cap(0, wainscot - 4, 0, wainscot + 6);
    cap.setColorAt(0, QColor(200, 205, 215));
    cap.setColorAt(1, QColor(60, 64, 72));
    p.fillRect(QRectF(0, wainscot - 4, kW, 10), cap);
    // Light falling from a lamp above the middle.
    QRadialGradient lamp(QPointF(kW / 2.0, -40), kW * 0.7);
    lamp.setColorAt(0, QColor(255, 240, 200, 60));
    lamp.setColorAt(1, QColor(255, 240, 200, 0));
    p.fillRect(image.rect(), lamp);
    vignette(p, 140);
    p.end();
    saveJpg(image, kuvat, QStringLiteral("tallitausta.jpg"));
}

// ---- tekniikka: a blueprint
// ------------------------------------------------------------------------------

void blueprintPanel(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    const Noise paper(661);
    // Where the fbm is higher, the paper is brighter and slightly less saturated blue.
    shadePixels(image, image.rect(), [&](int x, int y) {
        const double n = paper.fbm(x / 60.0, y / 60.0, 3);
        return rgb(22 + n * 14, 62 + n * 20, 140 + n * 26);
    });
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(QColor(200, 230, 255, 22), 1.0));
    for (int x = 0; x < kW; x += 16)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kH));
    for (int y = 0; y < kH; y += 16)
        p.drawLine(QPointF(0, y + 0.5), QPointF(kW, y + 0.5));
    // The heavy lines every 80 px fall on every fifth fine line and are drawn over it.
    p.setPen(QPen(QColor(200, 230, 255, 45), 1.0));
    for (int x = 0; x < kW; x += 80)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kH));
    for (int y = 0; y < kH; y += 80)
        p.drawLine(QPointF(0, y + 0.5), QPointF(kW, y + 0.5));
    const QColor ink(235, 245, 255, 75);
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    // A gear.
    const QPointF g(470, 150);
    QPainterPath gear;
    // There are 64 vertices, with two at radius 92 and two at 78 in turn (i % 4 < 2). That gives
    // 16 teeth, and the straight segments between radii form the tooth flanks.
    for (int i = 0; i < 64; ++i) {
        const double a = i * 2 * M_PI / 64;
        const double r = (i % 4 < 2) ? 92.0 : 78.0;
        const QPointF pt = g + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    p.drawPath(gear);
    p.drawEllipse(g, 30, 30);
    p.drawEllipse(g, 52, 52);
    // The centre lines reach 110 px each way, past the 92-px tooth tips.
    p.setPen(QPen(ink, 1.0, Qt::DashDotLine));
    p.drawLine(g - QPointF(110, 0), g + QPointF(110, 0));
    p.drawLine(g - QPointF(0, 110), g + QPointF(0, 110));
    // A piston and connecting rod in section.
    p.setPen(QPen(ink, 1.6));
    // The piston spans x 90..210 and y 190..290, with ring grooves at 204, 214 and 224. The rod
    // widens from the pin at (150, 262) down to y 400, where the big-end circle sits.
    const QRectF piston(90, 190, 120, 100);
    p.drawRect(piston);
    for (double y : {204.0, 214.0, 224.0})
        p.drawLine(QPointF(piston.left(), y), QPointF(piston.right(), y));
    p.drawEllipse(QPointF(150, 262), 14, 14);
    QPolygonF rod;
    rod << QPointF(140, 272) << QPointF(160, 272) << QPointF(172, 400) << QPointF(128, 400);
    p.drawPolygon(rod);
    p.drawEllipse(QPointF(150, 410), 34, 34);
    // Dimension lines with arrows.
    p.setPen(QPen(ink, 1.0));
    // d is the unit vector from a to b, so the two ends must differ. Each end gets a filled
    // triangle with its tip at the endpoint, a base 8 px inward and a width of 6 px. The brush is
    // cleared afterwards so later outlines stay unfilled.
    auto arrow = [&](QPointF a, QPointF b) {
        p.drawLine(a, b);
        const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF n(-d.y(), d.x());
        for (const auto& [tip, dir] : {std::pair{a, d}, std::pair{b, -d}}) {
            QPolygonF head;
            head << tip << tip + dir * 8 + n * 3 << tip + dir * 8 - n * 3;
            p.setBrush(ink);
            p.drawPolygon(head);
        }
        p.setBrush(Qt::NoBrush);
    };
    // These mark the piston's width, the piston's height, and the gear's tip diameter of 470 ± 92
    // = 378..562.
    arrow(QPointF(90, 175), QPointF(210, 175));
    arrow(QPointF(230, 190), QPointF(230, 290));
    arrow(QPointF(378, 270), QPointF(562, 270));
    // Title block in the lower right.
    p.setPen(QPen(ink, 1.4));
    // The block spans (430, 400) to (620, 460). Its top 24-px row holds the title, and the lower
    // row is split 120 px from the left.
    const QRectF block(kW - 210, kH - 80, 190, 60);
    p.drawRect(block);
    p.drawLine(QPointF(block.left(), block.top() + 24), QPointF(block.right(), block.top() + 24));
    p.drawLine(QPointF(block.left() + 120, block.top() + 24),
               QPointF(block.left() + 120, block.bottom()));
    // The title text is filled as a path with no outline, within the header row.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 245, 255, 60));
    p.drawPath(textPath(QStringLiteral("VIMMARI TECH"), gameFont(14),
                        QRectF(block.left(), block.top(), block.width(), 24)));
    vignette(p, 100);
    p.end();
    addNoise(image, 2, 662);
    saveJpg(image, kuvat, QStringLiteral("tekniikka.jpg"));
}

// ---- taulukko: the league table board
// -------------------------------------------------------------------

void tableBoardPanel(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    QPainter p(&image);
    prepare(p);
    // Brushed aluminium frame.
    QLinearGradient frame(0, 0, 0, kH);
    frame.setColorAt(0, QColor(200, 205, 215));
    frame.setColorAt(0.5, QColor(120, 126, 138));
    frame.setColorAt(1, QColor(170, 175, 185));
    p.fillRect(image.rect(), frame);
    // drawBevel gets a rectangle 4 px bigger on every side. The face is filled afterwards over the
    // board, so it covers anything the bevel call put inside.
    const QRectF board(16, 16, kW - 32, kH - 32);
    drawBevel(p, board.adjusted(-4, -4, 4, 4), 4, QColor(60, 64, 72), QColor(235, 238, 245));
    QLinearGradient face(0, board.top(), 0, board.bottom());
    face.setColorAt(0, QColor(38, 44, 54));
    face.setColorAt(1, QColor(20, 24, 30));
    p.fillRect(board, face);
    // Header bar and alternating rows.
    QLinearGradient header(0, board.top(), 0, board.top() + 40);
    header.setColorAt(0, QColor(40, 70, 150));
    header.setColorAt(1, QColor(16, 34, 90));
    p.fillRect(QRectF(board.left(), board.top(), board.width(), 40), header);
    p.fillRect(QRectF(board.left(), board.top() + 40, board.width(), 2), QColor(240, 200, 60, 160));
    // Rows are 28 px tall from 44 px below the board top. The board spans y 16..464, and the last
    // row, r = 13, spans 424..452, so all 14 fit; the break only matters if these sizes change.
    for (int r = 0; r < 14; ++r) {
        const double y = board.top() + 44 + r * 28;
        if (y + 28 > board.bottom())
            break;
        if (r % 2 == 0)
            p.fillRect(QRectF(board.left(), y, board.width(), 28), QColor(255, 255, 255, 10));
    }
    p.setPen(QPen(QColor(255, 255, 255, 16), 1.0));
    // The column dividers sit 60, 380 and 480 px into the board and run from just under the gold
    // rule.
    for (double x : {board.left() + 60, board.left() + 380, board.left() + 480})
        p.drawLine(QPointF(x, board.top() + 42), QPointF(x, board.bottom()));
    // Rivets on the frame.
    for (double x = 8; x < kW; x += 80)
        for (double y : {8.0, kH - 8.0}) {
            // Rivets sit at x 8, 88, ..., 568 along y 8 and y 472. Each is lit from 1 px up-left
            // of its centre.
            QRadialGradient g(QPointF(x - 1, y - 1), 4);
            g.setColorAt(0, QColor(255, 255, 255));
            g.setColorAt(1, QColor(90, 94, 100));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), 3.2, 3.2);
        }
    p.end();
    addNoise(image, 2, 671);
    saveJpg(image, kuvat, QStringLiteral("taulukko.jpg"));
}

// ---- ruutulippu: a waving checkered flag, muted
// ----------------------------------------------------------

void checkeredFlagPanel(const QDir& kuvat) {
    QImage image = newOpaque(kW, kH);
    const double cell = 56;
    shadePixels(image, image.rect(), [&](int x, int y) {
        // u and v are rippled coordinates. x shifts by up to 16 px with a sine of y and x, and y
        // shifts by up to 22 px with a sine of x, so the straight square edges wave like cloth.
        const double u = x + 16 * std::sin(y / 70.0 + x / 150.0);
        const double v = y + 22 * std::sin(x / 95.0 + 0.6);
        const int cu = static_cast<int>(std::floor(u / cell)),
                  cv = static_cast<int>(std::floor(v / cell));
        // floor keeps cells evenly sized where u or v goes negative. The ((…)%2+2)%2 step turns a
        // remainder of -1 into 1, so for example cu = -1, cv = 0 still comes out dark.
        const bool light = ((cu + cv) % 2 + 2) % 2 == 0;
        // Folds: light and shade following the wave.
        const double fold = 0.78 + 0.22 * std::cos(x / 95.0 + 0.6 + y / 300.0) +
                            0.08 * std::sin(y / 70.0 + x / 150.0);
        const double base = light ? 184 : 78;
        // The panel shades its own vignette instead of calling vignette(). The factor is 1 at the
        // centre and 0.75 at 384 px; at the 400 px corners it is 1 - 0.25*(400/384)² ≈ 0.73.
        const double vgn =
            1.0 - 0.25 * std::pow(std::hypot(x - kW / 2.0, y - kH / 2.0) / (kW * 0.6), 2.0);
        const double c = base * fold * vgn;
        return rgb(c, c, c + 6);
    });
    QPainter p(&image);
    prepare(p);
    QLinearGradient tint(0, 0, kW, kH);
    tint.setColorAt(0, QColor(40, 60, 120, 50));
    tint.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(image.rect(), tint);
    p.end();
    addNoise(image, 2, 681);
    saveJpg(image, kuvat, QStringLiteral("ruutulippu.jpg"));
}

}  // namespace

// The panels share no state, and each one writes its own file.
void makePanels(const QDir& kuvat) {
    statusPanel(kuvat);
    sponsorPanel(kuvat);
    machineShopPanel(kuvat);
    setupBayPanel(kuvat);
    magazinePanel(kuvat);
    redPanel(kuvat);
    garagePanel(kuvat);
    blueprintPanel(kuvat);
    tableBoardPanel(kuvat);
    checkeredFlagPanel(kuvat);
}

}  // namespace make_assets::pictures
