// Vehicles that are not cars: the moped with its rider, the farm tractor, the ride-on mower and
// the lorry with its cargo box.

#include "tools/make_assets/pictures_vehicles.h"

#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace make_assets::pictures::vehicles {

// Draws a moped seen from above in painting order: shadow, tyres and exhaust, tail and seat,
// engine, tank, fairing, handlebar, then the rider, so each later part covers earlier ones.
// Coordinates are fixed pixels around kCx, with the rear at small y and the headlight near y 190.
void drawBike(QPainter& p, const Design& s) {
    const QColor paint = s.paint, jacket = s.accent;
    const QRectF rear(kCx - 9, 34, 18, 62), front(kCx - 6.5, 170, 13, 56);
    QPainterPath silhouette;
    silhouette.addRoundedRect(rear, 6, 6);
    silhouette.addRoundedRect(front, 6, 6);
    silhouette.addEllipse(QPointF(kCx, 130), 24, 30);
    silhouette.addRect(QRectF(kCx - 34, 160, 68, 6));
    // simplified() merges the overlapping rects and ellipse into one outline with no overlapping
    // subpaths before the shadow is drawn from it.
    drawShadow(p, silhouette.simplified(), 4, 5, 100);

    drawTyre(p, rear, true);
    drawTyre(p, front, true);
    // Exhaust along the right-hand side.
    p.setPen(QPen(QColor(60, 60, 66), 1.0));
    p.setBrush(cylinderGradient(kCx + 10, kCx + 18, QColor(200, 200, 210)));
    p.drawRoundedRect(QRectF(kCx + 10, 66, 8, 84), 4, 4);
    // Tail section and seat.
    const QPainterPath tail = symmetricShape(
        58, 112, [](double yy) { return 5.0 + (yy - 58) * 0.09; }, 4, 2, 3, 0);
    // The tail's profile starts at 5 at y 58 and grows by 0.09 per pixel, reaching about 9.9 at y
    // 112.
    fillShaded(p, tail, paint);
    drawTaillight(p, QRectF(kCx - 4, 56, 8, 4));
    p.setPen(QPen(QColor(5, 5, 5), 0.8));
    p.setBrush(cylinderGradient(kCx - 11, kCx + 11, QColor(40, 40, 44)));
    p.drawRoundedRect(QRectF(kCx - 11, 94, 22, 34), 7, 7);
    // Engine fins at the sides, under the tank.
    p.setBrush(cylinderGradient(kCx - 22, kCx + 22, QColor(170, 170, 180)));
    p.drawRoundedRect(QRectF(kCx - 22, 150, 44, 14), 4, 4);
    p.setPen(QPen(QColor(60, 60, 66), 1.0));
    // Ten fin lines, from kCx-19 to kCx+17 in steps of 4.
    for (double x = kCx - 19; x < kCx + 20; x += 4)
        p.drawLine(QPointF(x, 151), QPointF(x, 163));
    // Tank.
    const QPainterPath tank = symmetricShape(
        128, 176, [](double yy) { return 15.0 - std::abs(yy - 150) * 0.12; }, 10, 12, 2, 2);
    // The tank profile peaks at 15 at y 150 and falls by 0.12 per pixel either way, to about 12.4
    // at y 128 and 11.9 at y 176.
    fillShaded(p, tank, paint);
    // Fairing and headlight.
    const QPainterPath fairing = symmetricShape(
        172, 190, [](double yy) { return 14.0 - (yy - 172) * 0.25; }, 4, 7, 1, 3);
    // The fairing profile narrows from 14 at y 172 to 9.5 at y 190, and it is filled a shade
    // darker than the tank.
    fillShaded(p, fairing, paint.darker(110));
    drawHeadlight(p, QRectF(kCx - 5, 184, 10, 7), true);
    // Handlebar with grips and mirrors.
    p.setPen(QPen(QColor(200, 200, 210), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCx - 30, 166), QPointF(kCx + 30, 166));
    p.setPen(QPen(QColor(15, 15, 15), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCx - 34, 166), QPointF(kCx - 26, 166));
    p.drawLine(QPointF(kCx + 26, 166), QPointF(kCx + 34, 166));
    p.setPen(QPen(QColor(200, 200, 210), 1.2));
    p.drawLine(QPointF(kCx - 22, 166), QPointF(kCx - 26, 176));
    p.drawLine(QPointF(kCx + 22, 166), QPointF(kCx + 26, 176));
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.setBrush(QColor(170, 190, 210));
    p.drawEllipse(QPointF(kCx - 27, 178), 4, 2.6);
    p.drawEllipse(QPointF(kCx + 27, 178), 4, 2.6);
    // Rider: back and shoulders, arms to the grips, helmet.
    const QPainterPath torso = symmetricShape(
        102, 150, [](double yy) { return 12.0 + std::min(8.0, (yy - 102) * 0.35); }, 8, 10, 3, 2);
    // The torso profile grows by 0.35 per pixel from 12 at y 102 until the min caps it at 20, from
    // about y 125 down to 150.
    fillShaded(p, torso, jacket);
    p.setPen(QPen(jacket.darker(140), 7.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCx - 16, 142), QPointF(kCx - 28, 162));
    p.drawLine(QPointF(kCx + 16, 142), QPointF(kCx + 28, 162));
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.setBrush(QColor(25, 25, 25));
    p.drawEllipse(QPointF(kCx - 29, 165), 4, 4);
    p.drawEllipse(QPointF(kCx + 29, 165), 4, 4);
    // The gradient centre sits 4 left of and 6 above the helmet's centre, so the bright spot falls
    // off-centre.
    QRadialGradient helmet(QPointF(kCx - 4, 140), 14);
    helmet.setColorAt(0, paint.lighter(180));
    helmet.setColorAt(0.55, paint);
    helmet.setColorAt(1, paint.darker(240));
    p.setBrush(helmet);
    p.setPen(QPen(QColor(10, 10, 10), 1.0));
    p.drawEllipse(QPointF(kCx, 146), 11, 12);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.0));
    p.drawLine(QPointF(kCx, 135), QPointF(kCx, 158));
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.setBrush(QColor(20, 24, 40));
    // Qt angles are in sixteenths of a degree. The visor chord runs from 200° through 140° to
    // 340°, the side of the ellipse toward larger y, centred on 270°.
    p.drawChord(QRectF(kCx - 10, 142, 20, 15), 200 * 16, 140 * 16);
}

void drawTractor(QPainter& p, const Design& s) {
    const QColor paint = s.paint;
    const QRectF rearL(4, 30, 28, 84), rearR(kWidth - 32, 30, 28, 84);
    const QRectF frontL(kCx - 46, 186, 16, 44), frontR(kCx + 30, 186, 16, 44);
    // The bonnet has a constant profile of 20 from y 110 to 238.
    const QPainterPath bonnet = symmetricShape(
        110, 238, [](double) { return 20.0; }, 5, 8, 0, 3);
    QPainterPath silhouette = bonnet;
    silhouette.addRect(rearL);
    silhouette.addRect(rearR);
    silhouette.addRect(frontL);
    silhouette.addRect(frontR);
    silhouette.addRect(QRectF(kCx - 36, 34, 72, 80));
    drawShadow(p, silhouette.simplified(), 4, 5, 110);

    // Paints a plain tyre, then chevron lugs clipped to its rounded outline; save and restore keep
    // the clip and pen away from later drawing. Lines start 10 above the top and run 10 past the
    // bottom so partial chevrons fill both ends. A rear tyre, top 30 and bottom 114, gets 13
    // chevrons at y 20 to 116.
    auto lugTyre = [&](const QRectF& r) {
        drawTyre(p, r, false, QColor(36, 36, 38));
        p.save();
        p.setClipPath(roundedRect(r, 6));
        p.setPen(QPen(QColor(12, 12, 12), 3.0));
        for (double yy = r.top() - 10; yy < r.bottom() + 10; yy += 8) {
            p.drawLine(QPointF(r.left(), yy), QPointF(r.center().x(), yy + 5));
            p.drawLine(QPointF(r.center().x(), yy + 5), QPointF(r.right(), yy));
        }
        p.restore();
    };
    // Front axle and wheels.
    p.setPen(QPen(QColor(50, 50, 54), 5.0));
    // Each axle is drawn before its tyres so the tyres cover its ends.
    p.drawLine(QPointF(kCx - 34, 208), QPointF(kCx + 34, 208));
    lugTyre(frontL);
    lugTyre(frontR);
    // Rear wheels and axle.
    p.setPen(QPen(QColor(50, 50, 54), 8.0));
    p.drawLine(QPointF(30, 72), QPointF(kWidth - 30, 72));
    lugTyre(rearL);
    lugTyre(rearR);
    // Bonnet with grille slats, exhaust stack and air pre-cleaner.
    fillShaded(p, bonnet, paint);
    p.save();
    p.setClipPath(bonnet);
    p.setPen(QPen(paint.darker(200), 1.0));
    // Slats every 10 from y 130 to 220, ten pairs, clipped to the bonnet.
    for (double yy = 130; yy < 226; yy += 10) {
        p.drawLine(QPointF(kCx - 19, yy), QPointF(kCx - 13, yy + 4));
        p.drawLine(QPointF(kCx + 19, yy), QPointF(kCx + 13, yy + 4));
    }
    p.restore();
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(kCx - 14, 236, 28, 6));
    drawHeadlight(p, QRectF(kCx - 18, 228, 8, 7), true);
    drawHeadlight(p, QRectF(kCx + 10, 228, 8, 7), true);
    p.setBrush(QColor(20, 20, 20));
    p.setPen(QPen(QColor(200, 200, 210), 2.0));
    p.drawEllipse(QPointF(kCx + 8, 132), 5, 5);
    p.setPen(QPen(QColor(40, 40, 40), 1.0));
    p.setBrush(cylinderGradient(kCx - 14, kCx - 2, QColor(170, 170, 175)));
    p.drawEllipse(QPointF(kCx - 8, 138), 6, 6);
    // Counterweights on the front.
    p.setBrush(cylinderGradient(kCx - 24, kCx + 24, QColor(70, 70, 76)));
    p.drawRoundedRect(QRectF(kCx - 24, 240, 48, 8), 2, 2);
    // Mudguards over the rear wheels.
    const QColor guard = paint.darker(125);
    p.setPen(QPen(guard.darker(250), 1.0));
    p.setBrush(paintGradient(2, 36, guard));
    p.drawRoundedRect(QRectF(2, 52, 34, 40), 10, 10);
    p.setBrush(paintGradient(kWidth - 36, kWidth - 2, guard));
    p.drawRoundedRect(QRectF(kWidth - 36, 52, 34, 40), 10, 10);
    // Cab: glass all round, then the roof.
    const QPainterPath cab = roundedRect(QRectF(kCx - 32, 38, 64, 78), 6);
    drawGlass(p, cab);
    p.setPen(QPen(QColor(30, 30, 30), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cab);
    // Bit 3 of the design's hash picks a light or a dark roof, so tractors with the same paint can
    // still differ.
    const QColor roofColour = (s.hash >> 3) % 2 ? QColor(240, 240, 240) : QColor(40, 40, 46);
    fillShaded(p, roundedRect(QRectF(kCx - 28, 44, 56, 66), 8), roofColour);
    p.setPen(QPen(withAlpha(roofColour.darker(200), 150), 1.2));
    // Five roof lines, at y 54, 66, 78, 90 and 102.
    for (double yy = 54; yy < 104; yy += 12)
        p.drawLine(QPointF(kCx - 22, yy), QPointF(kCx + 22, yy));
    // Beacon.
    p.setPen(QPen(QColor(90, 40, 0), 0.8));
    p.setBrush(QColor(255, 160, 0));
    p.drawEllipse(QPointF(kCx + 18, 50), 3.5, 3.5);
}

// Draws a ride-on mower: the cutting deck at the bottom, four tyres over it, the body over the
// tyres' inner edges, then grille, stripe, seat, cowl, steering wheel and taillights.
void drawMower(QPainter& p, const Design& s) {
    const QColor paint = s.paint;
    const QRectF rearL(kCx - 46, 62, 17, 34), rearR(kCx + 29, 62, 17, 34);
    const QRectF frontL(kCx - 36, 170, 11, 22), frontR(kCx + 25, 170, 11, 22);
    // The deck profile peaks at 50 at y 140 and drops by 0.3 per pixel either way, to 41.6 at both
    // ends.
    const QPainterPath deck = symmetricShape(
        112, 168, [](double yy) { return 50.0 - std::abs(yy - 140) * 0.3; }, 20, 20, 2, 2);
    // The body profile holds at 24 down to y 150, then narrows by 0.09 per pixel to about 19.1 at
    // y 204.
    const QPainterPath body = symmetricShape(
        58, 204, [](double yy) { return yy < 150 ? 24.0 : 24.0 - (yy - 150) * 0.09; }, 8, 16, 2, 4);
    QPainterPath silhouette = deck;
    silhouette.addPath(body);
    silhouette.addRect(rearL);
    silhouette.addRect(rearR);
    silhouette.addRect(frontL);
    silhouette.addRect(frontR);
    drawShadow(p, silhouette.simplified(), 3, 4, 110);
    // Cutting deck with its discharge chute.
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(cylinderGradient(kCx - 50, kCx + 50, QColor(90, 92, 96)));
    p.drawPath(deck);
    p.setBrush(QColor(40, 40, 44));
    // The chute sticks out on the right, from kCx+44 to kCx+58, overlapping the deck's edge so it
    // reads as attached.
    QPolygonF chute;
    chute << QPointF(kCx + 44, 130) << QPointF(kCx + 58, 126) << QPointF(kCx + 58, 152)
          << QPointF(kCx + 44, 150);
    p.drawPolygon(chute);
    drawTyre(p, rearL, true);
    drawTyre(p, rearR, true);
    drawTyre(p, frontL, true);
    drawTyre(p, frontR, true);
    fillShaded(p, body, paint);
    // Grille slot on the nose, headlights.
    p.setPen(QPen(QColor(15, 15, 15), 1.0));
    p.setBrush(QColor(25, 25, 25));
    p.drawRoundedRect(QRectF(kCx - 10, 194, 20, 6), 2, 2);
    drawHeadlight(p, QRectF(kCx - 18, 192, 6, 6), true);
    drawHeadlight(p, QRectF(kCx + 12, 192, 6, 6), true);
    // Bonnet stripe.
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    p.drawRect(QRectF(kCx - 3, 140, 6, 50));
    // Seat with backrest, steering wheel.
    p.setPen(QPen(QColor(5, 5, 5), 1.0));
    p.setBrush(cylinderGradient(kCx - 17, kCx + 17, QColor(36, 36, 40)));
    // The backrest, drawn next, overlaps the top 2 pixels of the seat and hides its upper edge.
    p.drawRoundedRect(QRectF(kCx - 17, 78, 34, 32), 8, 8);
    p.setBrush(cylinderGradient(kCx - 18, kCx + 18, QColor(50, 50, 56)));
    p.drawRoundedRect(QRectF(kCx - 18, 68, 36, 12), 5, 5);
    // Dashboard cowl and steering wheel just in front of the seat.
    p.setPen(QPen(paint.darker(250), 1.0));
    p.setBrush(paintGradient(kCx - 16, kCx + 16, paint.darker(115)));
    // The cowl is drawn before the steering wheel, whose ellipse spans y 113.5 to 122.5 and just
    // meets the cowl's top edge.
    p.drawRoundedRect(QRectF(kCx - 16, 122, 32, 14), 5, 5);
    p.setPen(QPen(QColor(25, 25, 28), 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kCx, 118), 9, 4.5);
    p.setPen(QPen(QColor(25, 25, 28), 1.6));
    p.drawLine(QPointF(kCx - 9, 118), QPointF(kCx + 9, 118));
    // Rear bumper.
    drawTaillight(p, QRectF(kCx - 16, 58, 8, 4));
    drawTaillight(p, QRectF(kCx + 8, 58, 8, 4));
}

// Draws a lorry: a cab built from a Body through bodyPath, a long cargo box behind it and eight
// tyres. The order is shadow, frame rails, tyres, tank, box with its livery, then the cab, so the
// cab covers the rails and the inner edges of the front tyres.
void drawTruck(QPainter& p, const Design& s) {
    const QColor paint = s.paint;
    // The cab's size and shape are set here directly rather than through bodyFor, so the design's
    // length and width do not affect it.
    Body cabBody;
    cabBody.width = 96;
    cabBody.top = 176;
    cabBody.bottom = 248;
    cabBody.cornerRear = 4;
    cabBody.cornerFront = 10;
    cabBody.noseBulge = 2;
    cabBody.tailBulge = 0;
    cabBody.frontTaper = 0;
    cabBody.rearTaper = 0;
    const QPainterPath cab = bodyPath(cabBody);
    const QRectF box(kCx - 50, 6, 100, 162);
    // The first pair is the steer axle under the cab; the other three pairs sit under the box at y
    // 22, 58 and 140.
    const QRectF wheels[] = {QRectF(kCx - 53, 212, 14, 30), QRectF(kCx + 39, 212, 14, 30),
                             QRectF(kCx - 54, 22, 16, 30),  QRectF(kCx + 38, 22, 16, 30),
                             QRectF(kCx - 54, 58, 16, 30),  QRectF(kCx + 38, 58, 16, 30),
                             QRectF(kCx - 54, 140, 16, 30), QRectF(kCx + 38, 140, 16, 30)};
    QPainterPath silhouette = cab;
    silhouette.addRect(box);
    for (const QRectF& w : wheels)
        silhouette.addRect(w);
    drawShadow(p, silhouette.simplified());
    // Frame rails from y 160 to 200 bridge the gap between box and cab, and the cab painted later
    // overlaps their front ends.
    p.setPen(QPen(QColor(30, 30, 32), 6.0));
    p.drawLine(QPointF(kCx - 20, 160), QPointF(kCx - 20, 200));
    p.drawLine(QPointF(kCx + 20, 160), QPointF(kCx + 20, 200));
    for (const QRectF& w : wheels)
        drawTyre(p, w, true);
    // Fuel tanks between the cab and the box.
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.setBrush(cylinderGradient(kCx - 46, kCx - 30, QColor(200, 200, 210)));
    p.drawRoundedRect(QRectF(kCx - 46, 166, 16, 14), 4, 4);
    // Cargo box: roof with ribs and a swoosh.
    const QColor boxColour =
        s.paint.lightnessF() > 0.75 ? QColor(40, 60, 140) : QColor(235, 235, 238);
    // boxColour is dark blue when the paint's lightness is above 0.75 and near-white otherwise,
    // keeping the paint-coloured swoosh apart from the box behind it.
    fillShaded(p, roundedRect(box, 3), boxColour);
    p.save();
    // The clip keeps swoosh, stripe and ribs inside the box; restore removes it before the
    // taillights.
    p.setClipRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(paint, 230));
    QPolygonF swoosh;
    // The swoosh rises from y 120–150 at the left edge to y 40–70 at the right. The thin accent
    // band runs parallel to it, starting 6 below its lower edge at both sides.
    swoosh << QPointF(box.left(), 120) << QPointF(box.right(), 40) << QPointF(box.right(), 70)
           << QPointF(box.left(), 150);
    p.drawPolygon(swoosh);
    p.setBrush(withAlpha(s.accent, 230));
    QPolygonF thin;
    thin << QPointF(box.left(), 156) << QPointF(box.right(), 76) << QPointF(box.right(), 84)
         << QPointF(box.left(), 164);
    p.drawPolygon(thin);
    p.setPen(QPen(QColor(0, 0, 0, 50), 1.0));
    // Ribs every 10 from box.top()+10, y 16 to 166, sixteen lines in all.
    for (double yy = box.top() + 10; yy < box.bottom(); yy += 10)
        p.drawLine(QPointF(box.left() + 2, yy), QPointF(box.right() - 2, yy));
    p.restore();
    // The taillights sit at the box's top edge, which is the back of the lorry.
    drawTaillight(p, QRectF(box.left() + 4, box.top() + 1, 10, 4));
    drawTaillight(p, QRectF(box.right() - 14, box.top() + 1, 10, 4));
    // Cab: roof with a deflector, windscreen across the front, mirrors.
    fillShaded(p, cab, paint);
    // The windscreen has a constant profile of 42 from y 232 to 242.
    const QPainterPath screen = symmetricShape(
        232, 242, [](double) { return 42.0; }, 3, 3, 1, 2);
    drawGlass(p, screen);
    QLinearGradient deflector(0, 180, 0, 214);
    deflector.setColorAt(0, paint.darker(160));
    deflector.setColorAt(1, paint.lighter(130));
    p.setPen(QPen(paint.darker(300), 1.0));
    p.setBrush(deflector);
    p.drawRoundedRect(QRectF(kCx - 40, 180, 80, 36), 8, 8);
    p.setBrush(QColor(255, 190, 0));
    p.setPen(QPen(QColor(80, 50, 0), 0.8));
    // Four marker lamps, 12 apart and centred on kCx.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(kCx - 18 + i * 12, 226), 3, 2.2);
    p.setPen(QPen(QColor(30, 30, 30), 2.0));
    // Mirror arms run from the cab sides at kCx±48 out to the housings drawn next, at kCx±54 to
    // ±60.
    p.drawLine(QPointF(kCx - 48, 230), QPointF(kCx - 56, 226));
    p.drawLine(QPointF(kCx + 48, 230), QPointF(kCx + 56, 226));
    p.setBrush(QColor(30, 30, 34));
    p.drawRoundedRect(QRectF(kCx - 60, 220, 6, 12), 2, 2);
    p.drawRoundedRect(QRectF(kCx + 54, 220, 6, 12), 2, 2);
    drawHeadlight(p, QRectF(kCx - 44, 244, 14, 5), false);
    drawHeadlight(p, QRectF(kCx + 30, 244, 14, 5), false);
}

}  // namespace make_assets::pictures::vehicles
