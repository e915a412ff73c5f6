// The long race's pictures below kuvat/pitkä/: the nine frames of the scrolling country road
// (t1..t9), the landscape around it, the start lamps with their housing and the frame of the
// passing advertising board. The screen paints the board's face and text itself, inside the frame's
// window, and places the lamps in the housing's sockets; the sizes here follow its layout.

#include "tools/make_assets/pictures_common.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace make_assets::pictures {

namespace {

// ---- the road's frames
// The frame covers 4800 × 9000 twips of the screen at 8 twips a pixel. The lanes start 150 px in
// (Left 0 of a body); the asphalt runs 135..465 px, the centre line at 298 px.
constexpr int kRoadW = 600;
constexpr int kRoadH = 1125;
constexpr double kTarLeft = 135;
constexpr double kTarRight = 465;
constexpr double kGravel = 26;
constexpr double kCentre = 298;
// Everything along the road repeats every 270 px, and each frame is one ninth of that further on:
// t1 to t9 and back to t1 is one seamless loop.
constexpr int kPeriod = 270;
constexpr int kFrames = 9;

QRgb rgb(double r, double g, double b) {
    return qRgb(std::clamp(static_cast<int>(r), 0, 255), std::clamp(static_cast<int>(g), 0, 255),
                std::clamp(static_cast<int>(b), 0, 255));
}

// One frame: the road as it looks `shift` pixels further along. The cars drive down the screen,
// so the road moves up: row y shows the pattern's row y + shift.
QImage roadFrame(double shift) {
    QImage image = newOpaque(kRoadW, kRoadH);
    const Noise grass(1701), grassFine(1702), tar(1703), tarFine(1704), gravel(1705);
    // Every noise repeats with the pattern: its cells divide the period exactly.
    constexpr int kCells = kPeriod / 27;
    shadePixels(image, image.rect(), [&](int x, int y) {
        const double v = y + shift;
        if (x < kTarLeft - kGravel || x >= kTarRight + kGravel) {
            // Verges of rough grass, darker in the mown edge's stripes.
            const double big = grass.fbm(x / 27.0, v / 27.0, 4, 0, kCells);
            const double f = grassFine.at(x / 1.8, v / 1.8, 0, kPeriod * 10 / 18);
            const double band = std::fmod(v, kPeriod) < kPeriod / 2.0 ? 1.0 : 0.9;
            const double k = band * (0.78 + 0.4 * big) * (0.9 + 0.2 * f);
            return rgb(58 * k, 126 * k, 44 * k);
        }
        if (x < kTarLeft || x >= kTarRight) {
            const double n = gravel.at(x / 1.5, v / 1.5, 0, kPeriod * 10 / 15);
            const double g = 128 + (n - 0.5) * 70;
            return rgb(g + 8, g + 2, g - 10);
        }
        const double big = tar.fbm(x / 27.0, v / 27.0, 4, 0, kCells);
        const double f = tarFine.at(x / 1.35, v / 1.35, 0, kPeriod * 100 / 135);
        double t = 84 + (big - 0.5) * 22 + (f - 0.5) * 26;
        // The worn wheel tracks of everyday traffic.
        for (double track : {190.0, 250.0, 345.0, 405.0}) {
            t *= 1.0 - 0.12 * std::exp(-((x - track) * (x - track)) / 90.0);
        }
        return rgb(t, t, t + 4);
    });

    QPainter p(&image);
    prepare(p);
    const auto along = [&](double patternY) {
        // Where a point of the pattern shows in this frame, for every repeat that can be seen.
        std::array<double, 7> ys{};
        for (int i = 0; i < 7; ++i) {
            ys[static_cast<std::size_t>(i)] = patternY + (i - 1) * kPeriod - shift;
        }
        return ys;
    };
    // The edge lines, whole, and the centre line in dashes half the period long.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 232, 224));
    p.drawRect(QRectF(kTarLeft + 8, 0, 5, kRoadH));
    p.drawRect(QRectF(kTarRight - 13, 0, 5, kRoadH));
    p.setBrush(QColor(240, 214, 60));
    for (double y : along(0)) {
        p.drawRect(QRectF(kCentre - 3, y, 6, kPeriod / 2.0));
    }
    // Reflector posts on both verges and tufts in the grass.
    Rng rng(1710);
    std::array<QPointF, 10> tufts{};
    for (QPointF& t : tufts) {
        const bool left = rng.chance(0.5);
        t = QPointF(left ? rng.range(8, kTarLeft - kGravel - 10)
                         : rng.range(kTarRight + kGravel + 10, kRoadW - 8),
                    rng.range(0, kPeriod));
    }
    for (double y : along(40)) {
        for (double x : {kTarLeft - kGravel - 14, kTarRight + kGravel + 8}) {
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawRoundedRect(QRectF(x + 3, y + 4, 7, 26), 2, 2);
            p.setBrush(QColor(238, 238, 232));
            p.drawRoundedRect(QRectF(x, y, 7, 26), 2, 2);
            p.setBrush(QColor(20, 20, 20));
            p.drawRect(QRectF(x, y + 6, 7, 5));
            p.setBrush(x < kCentre ? QColor(255, 255, 255) : QColor(255, 150, 30));
            p.drawRect(QRectF(x + 1.5, y + 7, 4, 3));
        }
    }
    for (const QPointF& t : tufts) {
        for (double y : along(t.y())) {
            p.setBrush(QColor(30, 80, 26, 180));
            p.drawEllipse(QPointF(t.x(), y), 9, 6);
            p.setBrush(QColor(90, 160, 60, 200));
            p.drawEllipse(QPointF(t.x() - 2, y - 2), 5, 3.5);
        }
    }
    p.end();
    addNoise(image, 2, 1720);
    return image;
}

// ---- the landscape around the road

void tree(QPainter& p, const QPointF& at, double radius, Rng& rng) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 0, 90));
    p.drawEllipse(at + QPointF(radius * 0.5, radius * 0.5), radius * 1.05, radius * 1.05);
    for (int i = 0; i < 5; ++i) {
        const QPointF c =
            at + QPointF(rng.range(-0.35, 0.35) * radius, rng.range(-0.35, 0.35) * radius);
        const double r = radius * rng.range(0.5, 0.8);
        QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.2);
        const int shade = rng.below(30);
        g.setColorAt(0, QColor(100 + shade, 165 + shade, 70));
        g.setColorAt(0.6, QColor(36, 104 + shade, 38));
        g.setColorAt(1, QColor(18, 56, 20));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

QImage landscape() {
    constexpr int kW = 1200;
    constexpr int kH = 900;
    QImage image = newOpaque(kW, kH);
    const Noise field(1731), fine(1732);
    shadePixels(image, image.rect(), [&](int x, int y) {
        const double big = field.fbm(x / 60.0, y / 60.0, 4);
        const double f = fine.at(x / 2.0, y / 2.0);
        // Fields in long strips beside the road, each a little different.
        const int strip = x / 150;
        const double tone = 0.9 + 0.08 * ((strip * 37) % 5) / 4.0;
        const double k = tone * (0.8 + 0.35 * big) * (0.92 + 0.16 * f);
        return rgb(64 * k, 124 * k, 46 * k);
    });
    QPainter p(&image);
    prepare(p);
    Rng rng(1733);
    // A ditch runs along each side of the road's picture (3600 to 8400 twips, 360 to 840 px).
    for (double x : {355.0, 845.0}) {
        QLinearGradient g(x - 10, 0, x + 10, 0);
        g.setColorAt(0, QColor(0, 0, 0, 0));
        g.setColorAt(0.5, QColor(20, 40, 20, 120));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(x - 10, 0, 20, kH), g);
    }
    for (int i = 0; i < 14; ++i) {
        tree(p, QPointF(rng.range(1130, 1195), rng.range(0, kH)), rng.range(26, 44), rng);
    }
    for (int i = 0; i < 6; ++i) {
        tree(p, QPointF(rng.range(862, 1190), rng.range(0, kH)), rng.range(18, 30), rng);
    }
    // Between the dashboard and the road only the crowns' edges show.
    for (int i = 0; i < 8; ++i) {
        tree(p, QPointF(rng.range(336, 348), rng.range(0, kH)), rng.range(14, 22), rng);
    }
    p.end();
    addNoise(image, 2, 1734);
    return image;
}

// ---- the start lamps: a round lamp under a visor, dark, red or green

QImage lamp(const QColor& lit, bool on) {
    QImage image = newSprite(128, 128);
    QPainter p(&image);
    prepare(p);
    const QPointF c(64, 64);
    QLinearGradient bezel(8, 8, 120, 120);
    bezel.setColorAt(0, QColor(235, 236, 240));
    bezel.setColorAt(0.5, QColor(110, 112, 120));
    bezel.setColorAt(1, QColor(40, 42, 46));
    p.setPen(QPen(QColor(10, 10, 12), 2));
    p.setBrush(bezel);
    p.drawEllipse(c, 60, 60);
    p.setBrush(QColor(14, 14, 16));
    p.drawEllipse(c, 51, 51);
    if (on) {
        QRadialGradient halo(c, 58);
        halo.setColorAt(0.55, withAlpha(lit, 200));
        halo.setColorAt(1, withAlpha(lit, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, 58, 58);
    }
    QRadialGradient glass(c - QPointF(10, 12), 52);
    if (on) {
        glass.setColorAt(0, mix(lit, Qt::white, 0.9));
        glass.setColorAt(0.3, mix(lit, Qt::white, 0.4));
        glass.setColorAt(0.85, lit);
        glass.setColorAt(1, lit.darker(180));
    } else {
        glass.setColorAt(0, QColor(70, 72, 78));
        glass.setColorAt(0.7, QColor(30, 31, 34));
        glass.setColorAt(1, QColor(8, 8, 10));
    }
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.setBrush(glass);
    p.drawEllipse(c, 45, 45);
    // A grid of small lenses on the glass.
    p.setPen(Qt::NoPen);
    for (int gy = -40; gy <= 40; gy += 10) {
        for (int gx = -40; gx <= 40; gx += 10) {
            if (gx * gx + gy * gy > 40 * 40) {
                continue;
            }
            p.setBrush(on ? QColor(255, 255, 255, 40) : QColor(255, 255, 255, 14));
            p.drawEllipse(c + QPointF(gx, gy), 3, 3);
        }
    }
    // The visor shades the top of the glass.
    QPainterPath glassPath;
    glassPath.addEllipse(c, 45, 45);
    QPainterPath open;
    open.addEllipse(c + QPointF(0, 22), 52, 52);
    QLinearGradient shade(0, 19, 0, 50);
    shade.setColorAt(0, QColor(0, 0, 0, on ? 120 : 150));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    p.drawPath(glassPath.subtracted(open));
    QRadialGradient glint(c + QPointF(-16, -16), 14);
    glint.setColorAt(0, QColor(255, 255, 255, on ? 230 : 130));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    p.drawEllipse(c + QPointF(-16, -16), 14, 9);
    p.end();
    addNoise(image, 2, on ? 1740 + lit.green() : 1740);
    return image;
}

// The lamps' housing: a bar of painted steel with three sockets, 2700 × 1000 twips on the screen.
QImage lampHousing() {
    QImage image = newSprite(540, 200);
    QPainter p(&image);
    prepare(p);
    const QRectF body(3, 3, 534, 194);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(body.translated(3, 4), 22, 22);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(70, 72, 80));
    g.setColorAt(0.45, QColor(36, 38, 44));
    g.setColorAt(1, QColor(16, 16, 20));
    p.setPen(QPen(QColor(6, 6, 8), 2));
    p.setBrush(g);
    p.drawRoundedRect(body, 22, 22);
    // Yellow and black hazard stripes along the bottom edge.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(body, 22, 22);
    p.setClipPath(clip);
    const QRectF hazard(body.left(), body.bottom() - 14, body.width(), 14);
    p.fillRect(hazard, QColor(250, 206, 20));
    p.setBrush(QColor(20, 20, 20));
    for (double x = -20; x < body.right(); x += 28) {
        QPolygonF stripe;
        stripe << QPointF(x, hazard.bottom()) << QPointF(x + 14, hazard.bottom())
               << QPointF(x + 28, hazard.top()) << QPointF(x + 14, hazard.top());
        p.drawPolygon(stripe);
    }
    p.restore();
    // The sockets where the screen puts the lamps, 152 px wide from 21, 194 and 367 px.
    for (double x : {97.0, 270.0, 443.0}) {
        QRadialGradient socket(QPointF(x, 100), 84);
        socket.setColorAt(0.8, QColor(0, 0, 0, 200));
        socket.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(socket);
        p.drawEllipse(QPointF(x, 100), 84, 84);
    }
    for (const QPointF& s : {QPointF(18, 18), QPointF(522, 18), QPointF(18, 168), QPointF(522, 168),
                             QPointF(184, 18), QPointF(356, 18)}) {
        QRadialGradient bolt(s - QPointF(1.5, 1.5), 6);
        bolt.setColorAt(0, QColor(220, 220, 226));
        bolt.setColorAt(1, QColor(50, 50, 56));
        p.setPen(QPen(QColor(0, 0, 0), 0.8));
        p.setBrush(bolt);
        p.drawEllipse(s, 4.5, 4.5);
    }
    p.end();
    return image;
}

// ---- the advertising board's frame
// 2500 × 1400 twips on the screen. The face's window runs 4 % to 96 % across and 6 % to 72 %
// down; the legs stand below it. The window is left clear for the screen's face and text.

QImage boardFrame() {
    constexpr int kW = 500;
    constexpr int kH = 280;
    QImage image = newSprite(kW, kH);
    QPainter p(&image);
    prepare(p);
    const QRectF face(kW * 0.04, kH * 0.06, kW * 0.92, kH * 0.66);
    // Two legs on the grass, with their shadows.
    for (double x : {kW * 0.22, kW * 0.74}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawRect(QRectF(x + 6, face.bottom(), 16, kH - face.bottom()));
        p.setBrush(cylinderGradient(x, x + 16, QColor(150, 154, 160)));
        p.drawRect(QRectF(x, face.bottom(), 16, kH - face.bottom() - 6));
        p.setBrush(QColor(90, 90, 92));
        p.drawRect(QRectF(x - 6, kH - 10, 28, 6));
    }
    // The frame around the window: a steel border with bolts.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, kW - 4, face.bottom() + kH * 0.04 - 2), 8, 8);
    QPainterPath window;
    window.addRect(face);
    QLinearGradient steel(0, 0, 0, face.bottom());
    steel.setColorAt(0, QColor(230, 232, 236));
    steel.setColorAt(0.5, QColor(150, 154, 162));
    steel.setColorAt(1, QColor(90, 94, 100));
    p.setPen(QPen(QColor(30, 30, 34), 1.5));
    p.setBrush(steel);
    p.drawPath(frame.subtracted(window));
    p.setPen(QPen(QColor(0, 0, 0, 140), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(face.adjusted(-1, -1, 1, 1));
    for (double x = 14; x < kW; x += (kW - 28) / 6.0) {
        for (double y : {face.top() / 2 + 1, face.bottom() + kH * 0.02}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 60, 66));
            p.drawEllipse(QPointF(x, y), 2.6, 2.6);
        }
    }
    // A sheen over the face's glass.
    QLinearGradient sheen(face.topLeft(), face.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 50));
    sheen.setColorAt(0.4, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRect(face);
    p.end();
    return image;
}

}  // namespace

void makeLongRace(const QDir& pitka) {
    for (int k = 1; k <= kFrames; ++k) {
        saveJpg(roadFrame((k - 1) * kPeriod / static_cast<double>(kFrames)), pitka,
                QStringLiteral("t%1.jpg").arg(k));
    }
    saveJpg(landscape(), pitka, QStringLiteral("maisema.jpg"));
    savePng(lamp(QColor(40, 40, 40), false), pitka, QStringLiteral("musta.png"));
    savePng(lamp(QColor(240, 36, 24), true), pitka, QStringLiteral("punanen.png"));
    savePng(lamp(QColor(40, 230, 70), true), pitka, QStringLiteral("vihree.png"));
    savePng(lampHousing(), pitka, QStringLiteral("valot.png"));
    savePng(boardFrame(), pitka, QStringLiteral("mainos.png"));
}

}  // namespace make_assets::pictures
