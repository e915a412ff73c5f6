// The two drag-strip machines with their own build: the top fuel dragster, long and bare with
// slicks, a blower and a high wing, and the hot rod, a chopped tub with the engine in the open.

#include "tools/make_assets/pictures_vehicles.h"

#include <QPen>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <cmath>

namespace make_assets::pictures::vehicles {

// Each position is a fixed picture coordinate, not a Body; only the colours, the livery, the
// second wing element and the number come from the design.
void drawDragster(QPainter& p, const Design& s) {
    const QColor paint = s.paint, accent = s.accent;
    // The row where the nose ends; y grows from the rear wing toward the nose.
    const double frontY = 246;
    // Geometry.
    const QRectF rearL(kCx - 58, 36, 32, 68), rearR(kCx + 26, 36, 32, 68);
    const QRectF frontL(kCx - 22, 214, 7, 26), frontR(kCx + 15, 214, 7, 26);
    // The nose runs from y 118 to frontY, its half-width tapering linearly from 11 to 5, so at y
    // 182 it is 8.
    const QPainterPath nose = symmetricShape(
        118, frontY, [&](double yy) { return 11.0 - (yy - 118) / (frontY - 118) * 6.0; }, 4, 3, 0,
        3);
    // The shadow outline also takes the rear wing's rectangle (the one drawn at the end) and the
    // engine area.
    QPainterPath silhouette = nose;
    silhouette.addRect(QRectF(kCx - 48, 8, 96, 22));
    silhouette.addRoundedRect(rearL, 6, 6);
    silhouette.addRoundedRect(rearR, 6, 6);
    silhouette.addRect(frontL);
    silhouette.addRect(frontR);
    silhouette.addRect(QRectF(kCx - 16, 60, 32, 70));
    drawShadow(p, silhouette.simplified(), 4, 5, 100);

    // Front axle and wheels, rear axle.
    p.setPen(QPen(QColor(40, 40, 44), 2.4));
    // Axles go down before the tyres so the tyres hide their ends: the front axle reaches 3 px
    // into each front tyre and the rear one 4 px into each slick.
    p.drawLine(QPointF(kCx - 18, 227), QPointF(kCx + 18, 227));
    drawTyre(p, frontL, false);
    drawTyre(p, frontR, false);
    p.setPen(QPen(QColor(30, 30, 34), 6.0));
    p.drawLine(QPointF(kCx - 30, 70), QPointF(kCx + 30, 70));
    // Slicks get a darker base and no tread.
    drawTyre(p, rearL, false, QColor(30, 30, 32));
    drawTyre(p, rearR, false, QColor(30, 30, 32));
    // Sidewall lettering stripe on the slicks.
    p.setPen(QPen(QColor(230, 230, 230, 140), 1.2));
    // A light stripe runs 4 px in from each slick's inner side.
    p.drawLine(QPointF(rearL.right() - 4, rearL.top() + 8),
               QPointF(rearL.right() - 4, rearL.bottom() - 8));
    p.drawLine(QPointF(rearR.left() + 4, rearR.top() + 8),
               QPointF(rearR.left() + 4, rearR.bottom() - 8));

    // Chassis rails and nose body.
    fillShaded(p, nose, paint);
    // The hash bits from 11 upward pick one of four liveries, each clipped to the nose.
    const int livery = static_cast<int>((s.hash >> 11) % 4);
    p.save();
    p.setClipPath(nose);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    switch (livery) {
        case 0:
            // Case 0 is one 4-px centre stripe; case 1 is two 3-px stripes, one each side of it.
            p.drawRect(QRectF(kCx - 2, 150, 4, 100));
            break;
        case 1:
            p.drawRect(QRectF(kCx - 7, 150, 3, 100));
            p.drawRect(QRectF(kCx + 4, 150, 3, 100));
            break;
        case 2:
            drawChecker(p, QRectF(kCx - 12, 168, 24, 24), 4, QColor(245, 245, 245),
                        QColor(20, 20, 20));
            break;
        default: {
            QPainterPath tongues;
            // Three tongues 8 px apart rise from the nose end, the middle one stopping 14 px short
            // of the others.
            for (int i = 0; i < 3; ++i) {
                const double x = kCx - 8 + i * 8;
                tongues.moveTo(x - 4, frontY);
                tongues.quadTo(QPointF(x - 5, 200), QPointF(x + (i - 1) * 2, 170 + i % 2 * 14));
                tongues.quadTo(QPointF(x + 5, 200), QPointF(x + 4, frontY));
            }
            QLinearGradient g(0, frontY, 0, 170);
            g.setColorAt(0, QColor(255, 240, 120));
            g.setColorAt(1, QColor(230, 40, 10));
            p.setBrush(g);
            p.drawPath(tongues);
            break;
        }
    }
    p.restore();
    // Front wing.
    p.setPen(QPen(accent.darker(250), 0.8));
    p.setBrush(paintGradient(kCx - 14, kCx + 14, accent));
    // The front wing is a 28x6 bar straddling the nose end, starting 2 px back.
    p.drawRoundedRect(QRectF(kCx - 14, frontY - 2, 28, 6), 2, 2);

    // Cockpit with driver's helmet.
    const QPainterPath cockpit = symmetricShape(
        118, 150, [](double) { return 12.0; }, 6, 8, 2, 3);
    // The cockpit has a constant 12-px half-width from y 118 to 150 and is painted a little darker
    // than the body.
    fillShaded(p, cockpit, paint.darker(110));
    p.setPen(QPen(QColor(180, 180, 190), 2.0));
    p.setBrush(QColor(20, 20, 22));
    p.drawRoundedRect(QRectF(kCx - 9, 124, 18, 22), 6, 6);
    // The helmet's highlight sits 2 px left and 3 px back of its centre.
    QRadialGradient helmet(QPointF(kCx - 2, 132), 9);
    helmet.setColorAt(0, accent.lighter(170));
    helmet.setColorAt(0.6, accent);
    helmet.setColorAt(1, accent.darker(220));
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.setBrush(helmet);
    p.drawEllipse(QPointF(kCx, 135), 7, 7.5);
    p.setBrush(QColor(20, 20, 30));
    // Angles are in sixteenths of a degree, so the chord from 200° over 140° is the part toward
    // the nose, forming the visor.
    p.drawChord(QRectF(kCx - 6, 133, 12, 9), 200 * 16, 140 * 16);

    // Engine: block, exhaust zoomies and the blower.
    p.setPen(QPen(QColor(15, 15, 15), 1.0));
    p.setBrush(cylinderGradient(kCx - 15, kCx + 15, QColor(60, 60, 66)));
    p.drawRoundedRect(QRectF(kCx - 15, 74, 30, 46), 4, 4);
    p.setBrush(QColor(215, 215, 225));
    p.setPen(QPen(QColor(70, 70, 80), 0.8));
    // Four pipes per side every 9 px from y 80, each 13x4 and starting at the block's side. They
    // are rotated -35° on the left and +35° on the right, so both tips end about 7 px nearer the
    // nose than their roots.
    for (int i = 0; i < 4; ++i) {
        const double yy = 80 + i * 9;
        QTransform tl;
        tl.translate(kCx - 15, yy);
        tl.rotate(-35);
        p.save();
        // Passing true combines the pipe's transform with the current one; save/restore undoes it
        // for each pipe.
        p.setTransform(tl, true);
        p.drawRoundedRect(QRectF(-12, -2, 13, 4), 2, 2);
        p.restore();
        p.save();
        QTransform tr;
        tr.translate(kCx + 15, yy);
        tr.rotate(35);
        p.setTransform(tr, true);
        p.drawRoundedRect(QRectF(-1, -2, 13, 4), 2, 2);
        p.restore();
    }
    drawBlower(p, QPointF(kCx, 94), 20, 34, true);

    // The rear wing, high above the axle, carrying the number; some have a second element.
    const QRectF wing(kCx - 48, 8, 96, 22);
    // Bit 17 adds a second element just below the wing, drawn before the wing's shadow so the
    // shadow falls across it.
    if ((s.hash >> 17) % 2) {
        const QRectF flap(kCx - 44, 31, 88, 6);
        p.setPen(QPen(paint.darker(300), 1.0));
        p.setBrush(paintGradient(flap.left(), flap.right(), accent));
        p.drawRect(flap);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(wing.translated(5, 7));
    QLinearGradient g(0, wing.top(), 0, wing.bottom());
    g.setColorAt(0, paint.lighter(150));
    g.setColorAt(0.5, paint);
    g.setColorAt(1, paint.darker(200));
    p.setPen(QPen(paint.darker(300), 1.0));
    p.setBrush(g);
    p.drawRect(wing);
    p.setBrush(accent);
    // Accent end plates, 5 px wide, reach 2 px beyond each edge of the wing.
    p.drawRect(QRectF(wing.left() - 2, wing.top() - 2, 5, wing.height() + 4));
    p.drawRect(QRectF(wing.right() - 3, wing.top() - 2, 5, wing.height() + 4));
    // The number is laid out in the wing inset 10 px at each end, then filled white with a black
    // outline.
    const QPainterPath number =
        textPath(QString::number(s.raceNumber), gameFont(17), wing.adjusted(10, 0, -10, 0));
    drawFancyText(p, number, QBrush(QColor(255, 255, 255)), QColor(0, 0, 0), 1.2, QPointF(1, 1), 0,
                  0);
}

void drawHotRod(QPainter& p, const Design& s) {
    // This Rng feeds only the flames.
    Rng rng(s.hash);
    const QColor paint = s.paint;
    // A Body built by hand for the tub: width from the design, running from y 24 to 140 with a
    // 14-px rear corner and an 8-px front corner; other fields keep whatever Body gives them.
    Body b;
    b.width = s.width;
    b.top = 24;
    b.bottom = 140;
    b.cornerRear = 14;
    b.cornerFront = 8;
    b.arch = 6;
    b.archLength = 20;
    b.tRear = 0.3;
    b.tFront = 2.0;  // no front arch on the tub
    b.noseBulge = 0;
    const QPainterPath tub = bodyPath(b);
    // Rear tyres stand 10 px out past the tub sides and 12 px under them; the fronts sit 34 to 46
    // px from the centre.
    const QRectF rearL(kCx - b.width / 2 - 10, 36, 22, 50),
        rearR(kCx + b.width / 2 - 12, 36, 22, 50);
    const QRectF frontL(kCx - 46, 190, 12, 36), frontR(kCx + 34, 190, 12, 36);
    QPainterPath silhouette = tub;
    silhouette.addRect(rearL);
    silhouette.addRect(rearR);
    silhouette.addRect(frontL);
    silhouette.addRect(frontR);
    // The frame and engine area ahead of the tub joins the shadow.
    silhouette.addRect(QRectF(kCx - 22, 136, 44, 106));
    drawShadow(p, silhouette.simplified());
    // Frame rails and the front axle.
    p.setPen(QPen(QColor(30, 30, 32), 5.0));
    // The rails narrow from ±18 at the tub to ±16 at the nose.
    p.drawLine(QPointF(kCx - 18, 130), QPointF(kCx - 16, 236));
    p.drawLine(QPointF(kCx + 18, 130), QPointF(kCx + 16, 236));
    p.setPen(QPen(QColor(210, 210, 220), 3.5));
    // The chrome axle reaches 2 px into each front tyre. All four tyres are drawn after it and the
    // rails, so they cover the ends.
    p.drawLine(QPointF(kCx - 36, 208), QPointF(kCx + 36, 208));
    drawTyre(p, frontL, true);
    drawTyre(p, frontR, true);
    drawTyre(p, rearL, true);
    drawTyre(p, rearR, true);
    // The body tub with a chopped roof.
    fillShaded(p, tub, paint);
    if (s.stripes == Stripes::flames)
        drawFlames(p, tub, kCx - b.width / 2, kCx + b.width / 2, 146, 70, rng);
    // The glass sits 9 px in from the tub sides and the roof 14 px in, so 5 px of side glass show.
    const QPainterPath glass = symmetricShape(
        64, 122, [&](double yy) { return b.half(b.t(yy)) - 9; }, 6, 6, 2, 2);
    drawGlass(p, glass);
    const QPainterPath roof = symmetricShape(
        70, 112, [&](double yy) { return b.half(b.t(yy)) - 14; }, 6, 6, 1, 1);
    // Twin stripes turn the roof to the accent colour.
    fillShaded(p, roof, s.stripes == Stripes::twin ? s.accent : paint.lighter(105));
    // Engine: block, headers, valve covers and blower or air cleaner.
    p.setPen(QPen(QColor(10, 10, 10), 1.0));
    p.setBrush(cylinderGradient(kCx - 15, kCx + 15, QColor(150, 20, 20)));
    // The block starts at the tub's front edge and runs 52 px forward.
    p.drawRoundedRect(QRectF(kCx - 15, 140, 30, 52), 4, 4);
    p.setPen(QPen(QColor(200, 200, 210), 2.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // Four headers per side every 12 px, each angled 4 px forward as it leaves the block; two
        // 4-px pipes run from beside the first header back to y 100.
        const double yy = 146 + i * 12;
        p.drawLine(QPointF(kCx - 15, yy), QPointF(kCx - 26, yy + 4));
        p.drawLine(QPointF(kCx + 15, yy), QPointF(kCx + 26, yy + 4));
    }
    p.setPen(QPen(QColor(200, 200, 210), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCx - 26, 150), QPointF(kCx - 30, 100));
    p.drawLine(QPointF(kCx + 26, 150), QPointF(kCx + 30, 100));
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.setBrush(cylinderGradient(kCx - 14, kCx - 6, QColor(200, 200, 210)));
    // Chrome valve covers, 8x44, sit on each side of the centre.
    p.drawRoundedRect(QRectF(kCx - 14, 144, 8, 44), 3, 3);
    p.setBrush(cylinderGradient(kCx + 6, kCx + 14, QColor(200, 200, 210)));
    p.drawRoundedRect(QRectF(kCx + 6, 144, 8, 44), 3, 3);
    if (s.blower)
        drawBlower(p, QPointF(kCx, 166), 16, 30, false);
    else {
        // Without a blower, a chrome air-cleaner disc lit from the upper left takes its place.
        QRadialGradient g(QPointF(kCx - 3, 163), 12);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.7, QColor(170, 175, 190));
        g.setColorAt(1, QColor(90, 90, 100));
        p.setBrush(g);
        p.drawEllipse(QPointF(kCx, 166), 11, 11);
    }
    // Radiator shell and headlight buckets.
    p.setPen(QPen(QColor(60, 60, 70), 1.0));
    p.setBrush(cylinderGradient(kCx - 16, kCx + 16, QColor(200, 200, 210)));
    p.drawRoundedRect(QRectF(kCx - 16, 214, 32, 12), 4, 4);
    p.setPen(QPen(QColor(60, 60, 70), 1.0));
    // Slats every 4 px from kCx-12 to kCx+12, seven in all.
    for (double x = kCx - 12; x < kCx + 13; x += 4)
        p.drawLine(QPointF(x, 216), QPointF(x, 224));
    // Round lamps with their outer edges at kCx±30, just ahead of the radiator.
    drawHeadlight(p, QRectF(kCx - 30, 226, 11, 11), true);
    drawHeadlight(p, QRectF(kCx + 19, 226, 11, 11), true);
    // Tail lamps sit on the tub's rear line with their outer edges at kCx±30.
    drawTaillight(p, QRectF(kCx - 30, 24, 9, 4));
    drawTaillight(p, QRectF(kCx + 21, 24, 9, 4));
}

}  // namespace make_assets::pictures::vehicles
