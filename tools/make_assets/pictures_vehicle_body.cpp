// The cars built on a Body (saloons, coupes, vans, pickups, racers, funny cars), drawn in layers
// from the shadow up: tyres, paint, livery, panel lines, the cabin, lights and the add-ons.

#include "tools/make_assets/pictures_vehicles.h"

#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace make_assets::pictures::vehicles {

namespace {

// One car being drawn: its body and the picture rows of its glass and roof.
struct Car {
    // Painter and design are held by reference, so a Car must not outlive the drawCar call that
    // builds it; each helper below takes the Car by const reference and draws through this
    // painter.
    QPainter& p;
    const Design& s;
    // Held by value: drawCar fills it from bodyFor, and each helper reads it through a const Body&
    // alias.
    Body b;
    Layout lay;
    // Outline of the painted body, built once by bodyPath and reused as the shadow base, the
    // stripe clip and the panel-line clip.
    QPainterPath body;
    // Picture rows that drawCar fills from the layout stations through b.y, but only after
    // drawRunningGear has run. Until then they are zero, so nothing called before that point may
    // read them. The two glass rows bound the glasshouse and the two roof rows bound the roof.
    double yG0 = 0, yR0 = 0, yR1 = 0, yG1 = 0;  // rear window, roof, windscreen base
    double inset = 0;                           // from the body's edge to the glass
    double sideGlass = 0;                       // from the glass's edge to the roof

    // Converts the row to a body station with b.t, takes the body's half-width there and pulls it
    // in by inset, so the glass follows the body's taper row by row.
    double glassHalf(double yy) const { return b.half(b.t(yy)) - inset; }
    // The roof is narrower than the glass by sideGlass on each side, which leaves a strip of side
    // window visible between the roof edge and the glass edge.
    double roofHalf(double yy) const { return glassHalf(yy) - sideGlass; }
};

// The cabin's stations for the kind, moved a little per car.
Layout cabinLayout(const Design& s) {
    // Starts from the stations the kind defines; the hash only nudges them.
    Layout lay = layoutFor(s.kind);
    // Small differences in where the cabin sits and how long the roof is, per car.
    const double shift = (static_cast<int>((s.hash >> 24) % 7) - 3) * 0.008;
    // A second value of -2..2 steps of 0.007 lengthens the roof (positive) or shortens it
    // (negative) at both ends at once.
    const double roof = (static_cast<int>((s.hash >> 27) % 5) - 2) * 0.007;
    // The glass ends move by the shift alone, roof0 by shift minus roof and roof1 by shift plus
    // roof. For example, a shift of +0.016 and a roof of +0.014 give roof0 +0.002 and roof1
    // +0.030, so the roof is 0.028 longer.
    lay.glass0 += shift;
    lay.roof0 += shift - roof;
    lay.roof1 += shift + roof;
    lay.glass1 += shift;
    return lay;
}

// Shadow, tyres and the painted body.
void drawRunningGear(const Car& c) {
    QPainter& p = c.p;
    const Design& s = c.s;
    const Body& b = c.b;
    const Wheels wh = wheelsFor(s);

    // Rectangle of one tyre centred on station t. Its length runs along the car and its width
    // across it, and its outer side stands peek beyond the body edge at that station. The left
    // tyre is placed from its outer edge and the right one sits its width back from its outer
    // edge, so each pair mirrors about kCx.
    auto wheelRect = [&](double t, bool front, bool left) {
        const double len = front ? wh.frontLength : wh.rearLength;
        const double wid = front ? wh.frontWidth : wh.rearWidth;
        const double peek = front ? wh.peekFront : wh.peekRear;
        const double outer = b.half(t) + peek;
        const double x = left ? kCx - outer : kCx + outer - wid;
        return QRectF(x, b.y(t) - len / 2, wid, len);
    };
    // Order is rear-left, rear-right, front-left, front-right. Only the shadow and the tyre loop
    // use this array, so the order decides only which tyre is painted over which.
    QRectF wheels[4] = {wheelRect(b.tRear, false, true), wheelRect(b.tRear, false, false),
                        wheelRect(b.tFront, true, true), wheelRect(b.tFront, true, false)};

    // The shadow covers the body, the tyres and, when there is a wing, its footprint. simplified()
    // merges the overlapping pieces into one outline, because odd-even filling of overlapping
    // subpaths would leave holes where they cross.
    QPainterPath silhouette = c.body;
    for (const QRectF& r : wheels)
        silhouette.addRoundedRect(r, 3, 3);
    if (s.wing)
        silhouette.addRect(QRectF(kCx - b.width / 2 - 2, b.top - 2, b.width + 4, 14));
    drawShadow(p, silhouette.simplified());
    // Tyres go down before the paint so the body covers their inner parts and only the peek shows;
    // funny cars get slicks with no tread lines.
    for (const QRectF& r : wheels)
        drawTyre(p, r, s.kind != Kind::funny);
    fillShaded(p, c.body, s.paint);
}

// Livery under the glass, clipped to `clip` between rows y0 and y1.
void drawStripes(const Car& c, const QPainterPath& clip, double y0, double y1) {
    // The clip is intersected with any clip already set, and save/restore drops it afterwards, so
    // a caller can clip to the body or to the roof with the same call. y0 and y1 bound only the
    // straight stripes; the diagonal band ignores them.
    QPainter& p = c.p;
    const Design& s = c.s;
    const Body& b = c.b;
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    // Accent colour at alpha 235 lets a trace of the paint show through.
    const QColor a = withAlpha(s.accent, 235);
    switch (s.stripes) {
        case Stripes::twin:
            p.setBrush(a);
            // Twin: two 8-px bars with a 6-px gap centred on kCx, running from -11 to -3 and from
            // +3 to +11.
            p.drawRect(QRectF(kCx - 11, y0, 8, y1 - y0));
            p.drawRect(QRectF(kCx + 3, y0, 8, y1 - y0));
            break;
        case Stripes::wide:
            p.setBrush(a);
            p.drawRect(QRectF(kCx - 13, y0, 26, y1 - y0));
            p.setBrush(withAlpha(s.paint, 255));
            // Wide: a 26-px band split down the middle by a 2.4-px pinstripe in opaque body paint.
            p.drawRect(QRectF(kCx - 1.2, y0, 2.4, y1 - y0));
            break;
        case Stripes::side: {
            p.setBrush(a);
            // Side stripes sit 8 px in from half the body width. With a width of 60, x is 22 and
            // the 4-px bars span kCx-23..-19 and kCx+19..+23.
            const double x = b.width / 2 - 8;
            p.drawRect(QRectF(kCx - x - 1, y0, 4, y1 - y0));
            p.drawRect(QRectF(kCx + x - 3, y0, 4, y1 - y0));
            break;
        }
        case Stripes::diagonal: {
            p.setBrush(a);
            QPolygonF band;
            const double mid = b.y(0.62);
            // A band across the whole picture, 22 px thick, climbing 60 px from left to right
            // around station 0.62; only the clip confines it to the car.
            band << QPointF(0, mid + 40) << QPointF(kWidth, mid - 20) << QPointF(kWidth, mid + 2)
                 << QPointF(0, mid + 62);
            p.drawPolygon(band);
            p.setBrush(withAlpha(s.accent.lighter(160), 200));
            // The lighter strip is the band moved 26 px down and cut to a 5-px strip along its
            // upper edge, which leaves a 4-px gap below the main band.
            band.translate(0, 26);
            QPolygonF thin;
            thin << band[0] << band[1] << QPointF(kWidth, band[1].y() + 5)
                 << QPointF(0, band[0].y() + 5);
            p.drawPolygon(thin);
            break;
        }
        // Any other style paints nothing here: two-tone is applied as the roof colour, and flames
        // are drawn by drawFlames.
        default:
            break;
    }
    p.restore();
}

// Panel lines of the bonnet and boot, louvres, vents and side intakes.
void drawPanelLines(const Car& c) {
    QPainter& p = c.p;
    const Design& s = c.s;
    const Body& b = c.b;
    const double yG0 = c.yG0, yG1 = c.yG1;
    auto glassHalf = [&](double yy) { return c.glassHalf(yy); };
    p.save();
    // Replaces any earlier clip with the body outline, so seams, louvres and intakes stop at the
    // body edge.
    p.setClipPath(c.body);
    p.setPen(QPen(withAlpha(s.paint.darker(250), 120), 1.0));
    if (s.kind != Kind::van && s.kind != Kind::funny) {
        // Vans and funny cars get no bonnet seams. The seams start 4 px ahead of the windscreen
        // base at 0.8 of the glass half-width, and close in to 0.92 of that 3 px short of the
        // nose.
        const double bonnetHalf = glassHalf(yG1) * 0.8;
        p.drawLine(QPointF(kCx - bonnetHalf, yG1 + 4),
                   QPointF(kCx - bonnetHalf * 0.92, b.bottom - 3));
        p.drawLine(QPointF(kCx + bonnetHalf, yG1 + 4),
                   QPointF(kCx + bonnetHalf * 0.92, b.bottom - 3));
        // A soft highlight line runs down the bonnet 4 px left of centre.
        p.setPen(QPen(QColor(255, 255, 255, 45), 2.0));
        p.drawLine(QPointF(kCx - 4, yG1 + 6), QPointF(kCx - 4, b.bottom - 6));
    }
    if (s.kind == Kind::exotic || s.kind == Kind::beetle) {
        // Engine cover louvres at the rear.
        p.setPen(QPen(withAlpha(QColor(0, 0, 0), 140), 1.5));
        // Louvres are drawn every 4 px from 8 px past the tail to 4 px short of the rear glass, so
        // none appear if the glass starts within 12 px of the tail. Each is at most 36 px long, or
        // 10 px shorter on each side than the body at that row.
        const double y0 = b.top + 8, y1 = yG0 - 4;
        for (double yy = y0; yy < y1; yy += 4.0) {
            const double h = std::min(b.half(b.t(yy)) - 10, 18.0);
            p.drawLine(QPointF(kCx - h, yy), QPointF(kCx + h, yy));
        }
    }
    if (s.vents) {
        p.setPen(QPen(QColor(10, 10, 12, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
        // Four pairs of 10-px slots straddle the bonnet's midpoint at offsets -6, -2, +2 and +6,
        // each pair leaving a 20-px gap at the centre.
        const double vy = (yG1 + b.bottom) / 2;
        for (int i = 0; i < 4; ++i) {
            p.drawLine(QPointF(kCx - 20, vy + i * 4 - 6), QPointF(kCx - 10, vy + i * 4 - 6));
            p.drawLine(QPointF(kCx + 10, vy + i * 4 - 6), QPointF(kCx + 20, vy + i * 4 - 6));
        }
    }
    if (s.kind == Kind::exotic) {
        // Side intakes behind the doors.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(12, 12, 14, 220));
        // The intakes are 6x20 pills centred on station 0.33, set 1 px inside each flank.
        const double iy = b.y(0.33);
        const double h = b.half(0.33);
        p.drawRoundedRect(QRectF(kCx - h + 1, iy - 10, 6, 20), 3, 3);
        p.drawRoundedRect(QRectF(kCx + h - 7, iy - 10, 6, 20), 3, 3);
    }
    p.restore();
}

// Draws a dark well from 4 px past the tail to the layout's bed station, 5 px inside the body
// sides. Lengthwise ribs are clipped to the well, and a darker line marks the tailgate.
void drawPickupBed(const Car& c) {
    QPainter& p = c.p;
    const Design& s = c.s;
    const Body& b = c.b;
    const double y0 = b.top + 4, y1 = b.y(c.lay.bed);
    const QPainterPath bed = symmetricShape(
        y0, y1, [&](double yy) { return b.half(b.t(yy)) - 5; }, 3, 3, 0, 0);
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, QColor(40, 40, 44));
    g.setColorAt(1, QColor(70, 70, 76));
    p.setBrush(g);
    p.drawPath(bed);
    p.save();
    p.setClipPath(bed);
    p.setPen(QPen(QColor(110, 110, 118), 1.4));
    // Ribs are spaced 7 px across the half-width at station 0.2; the clip trims each rib wherever
    // the bed is narrower than that.
    const double h = b.half(0.2) - 5;
    for (double x = -h + 6; x < h; x += 7)
        p.drawLine(QPointF(kCx + x, y0), QPointF(kCx + x, y1));
    p.restore();
    // The tailgate line sits 5 px in from the tail, 4 px inside the body sides at station 0.02.
    p.setPen(QPen(s.paint.darker(200), 1.5));
    p.drawLine(QPointF(kCx - b.half(0.02) + 4, b.top + 5),
               QPointF(kCx + b.half(0.02) - 4, b.top + 5));
}

// Glass, roof and pillars, with whatever sits on the roof.
void drawClosedCabin(const Car& c) {
    QPainter& p = c.p;
    const Design& s = c.s;
    const double yG0 = c.yG0, yR0 = c.yR0, yR1 = c.yR1, yG1 = c.yG1;
    auto glassHalf = [&](double yy) { return c.glassHalf(yy); };
    auto roofHalf = [&](double yy) { return c.roofHalf(yy); };
    // Van glass has flatter end bulges (1 and 2 px instead of 4 and 5), which squares off the
    // screen and the rear window.
    const double bendRear = s.kind == Kind::van ? 1 : 4, bendFront = s.kind == Kind::van ? 2 : 5;
    const QPainterPath glass = symmetricShape(yG0, yG1, glassHalf, 6, 8, bendRear, bendFront);
    // Glass goes first, then the pillars, then the roof over both, so each pillar shows only
    // between the roof edge and the glass edge.
    drawGlass(p, glass);
    const QPainterPath roof = symmetricShape(yR0, yR1, roofHalf, 6, 6, 2, 3);
    // Two-tone puts the accent on the roof, except on funny cars, which always keep a body-colour
    // roof.
    QColor roofColour = s.stripes == Stripes::twoTone ? s.accent : s.paint;
    if (s.kind == Kind::funny)
        roofColour = s.paint;
    // Pillars.
    p.setPen(QPen(roofColour.darker(115), 3.0, Qt::SolidLine, Qt::RoundCap));
    const double gFront = glassHalf(yG1), gRear = glassHalf(yG0), rFront = roofHalf(yR1),
                 rRear = roofHalf(yR0);
    // Front pillars run from the roof's front corners to 96% of the glass half-width at the
    // windscreen base. The rear pair reaches 90% at the rear glass, 2 px inside it.
    p.drawLine(QPointF(kCx - rFront + 1, yR1 - 1), QPointF(kCx - gFront * 0.96, yG1 - 1));
    p.drawLine(QPointF(kCx + rFront - 1, yR1 - 1), QPointF(kCx + gFront * 0.96, yG1 - 1));
    p.drawLine(QPointF(kCx - rRear + 1, yR0 + 1), QPointF(kCx - gRear * 0.9, yG0 + 2));
    p.drawLine(QPointF(kCx + rRear - 1, yR0 + 1), QPointF(kCx + gRear * 0.9, yG0 + 2));
    // Roofs longer than 40 px get a centre pillar at 52% of their length, bridging the side-glass
    // strip from the glass edge to the roof edge.
    if (yR1 - yR0 > 40) {
        const double yb = yR0 + (yR1 - yR0) * 0.52;
        p.setPen(QPen(roofColour.darker(130), 3.0));
        p.drawLine(QPointF(kCx - glassHalf(yb) + 0.5, yb), QPointF(kCx - roofHalf(yb), yb));
        p.drawLine(QPointF(kCx + glassHalf(yb) - 0.5, yb), QPointF(kCx + roofHalf(yb), yb));
    }
    fillShaded(p, roof, roofColour.lighter(106), 1.0);
    // Stripes carry on over the roof, clipped to it, with 4 px to spare at each end so the rounded
    // roof ends are covered. Two-tone, flames and diagonal liveries leave the roof plain.
    if (s.stripes != Stripes::twoTone && s.stripes != Stripes::flames &&
        s.stripes != Stripes::diagonal)
        drawStripes(c, roof, yR0 - 4, yR1 + 4);
    if (s.kind == Kind::van) {
        p.save();
        p.setClipPath(roof);
        p.setPen(QPen(withAlpha(roofColour.darker(200), 110), 1.2));
        // Van roofs get ribs every 11 px, starting 12 px in and stopping before the last 8 px.
        for (double yy = yR0 + 12; yy < yR1 - 8; yy += 11)
            p.drawLine(QPointF(kCx - roofHalf(yy), yy), QPointF(kCx + roofHalf(yy), yy));
        p.restore();
    }
    if (s.sunroof) {
        // The sunroof is a 24-px-wide pane running from 45% to 80% of the roof length.
        const QRectF sun(kCx - 12, yR0 + (yR1 - yR0) * 0.45, 24, (yR1 - yR0) * 0.35);
        const QPainterPath sp = roundedRect(sun, 3);
        drawGlass(p, sp);
    }
    if (s.roofRack) {
        p.setPen(QPen(QColor(30, 30, 34), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Rails run 3 px inside the roof edge taken at the roof's middle row. Crossbars start 14
        // px in and step by the roof length divided by 3.2. A 64-px roof steps by 20 and gets bars
        // at 14 and 34 px, because 54 is not below the 54-px limit.
        const double rx = roofHalf((yR0 + yR1) / 2) - 3;
        p.drawLine(QPointF(kCx - rx, yR0 + 6), QPointF(kCx - rx, yR1 - 6));
        p.drawLine(QPointF(kCx + rx, yR0 + 6), QPointF(kCx + rx, yR1 - 6));
        p.setPen(QPen(QColor(60, 60, 66), 1.6));
        for (double yy = yR0 + 14; yy < yR1 - 10; yy += (yR1 - yR0) / 3.2)
            p.drawLine(QPointF(kCx - rx, yy), QPointF(kCx + rx, yy));
    }
    if (s.lightBar) {
        // The light bar sits 12 px short of the roof's front end: a 44x8 housing with amber lamps
        // at its ends and a white one in the middle.
        const double yy = yR1 - 12;
        p.setPen(QPen(QColor(20, 20, 20), 1.0));
        p.setBrush(QColor(40, 40, 45));
        p.drawRoundedRect(QRectF(kCx - 22, yy - 4, 44, 8), 3, 3);
        p.setBrush(QColor(255, 150, 0));
        p.drawRoundedRect(QRectF(kCx - 21, yy - 3, 14, 6), 2, 2);
        p.drawRoundedRect(QRectF(kCx + 7, yy - 3, 14, 6), 2, 2);
        p.setBrush(QColor(240, 240, 255));
        p.drawRect(QRectF(kCx - 5, yy - 2, 10, 4));
    }
    // The roof roundel's radius is capped at 15 and at 3 px inside the roof edge; funny cars carry
    // their number on the body instead, in drawEngineAndAero.
    if (s.number && s.kind != Kind::funny)
        drawNumber(p, QPointF(kCx, (yR0 + yR1) / 2), std::min(15.0, roofHalf((yR0 + yR1) / 2) - 3),
                   s.raceNumber, s.accent);
}

// Roadsters and jeeps: interior tub, seats, steering wheel, windscreen frame.
void drawOpenCockpit(const Car& c) {
    QPainter& p = c.p;
    const Design& s = c.s;
    const Body& b = c.b;
    const double yG0 = c.yG0;
    // The tub spans from the rear glass row to the roof1 station, 7 px in from the body sides;
    // with no roof, these stations only mark the cockpit ends.
    const double c0 = yG0, c1 = b.y(c.lay.roof1);
    const QPainterPath tub = symmetricShape(
        c0, c1, [&](double yy) { return b.half(b.t(yy)) - 7; }, 8, 6, 2, 1);
    QLinearGradient g(0, c0, 0, c1);
    g.setColorAt(0, QColor(30, 26, 24));
    g.setColorAt(1, QColor(58, 50, 44));
    p.setPen(QPen(QColor(12, 10, 10), 1.2));
    p.setBrush(g);
    p.drawPath(tub);
    // Bit 5 of the hash picks tan or dark grey upholstery.
    const QColor seat = (s.hash >> 5) % 2 ? QColor(120, 70, 40) : QColor(40, 40, 44);
    // Seats are 22 px wide unless the body at the cockpit's front row leaves less than that plus
    // 12 px.
    const double sw = std::min(22.0, b.half(b.t(c1)) - 12);
    const bool twoRows = s.kind == Kind::jeep;
    // The 7-px back sits toward the tail and the 16-px cushion overlaps it by 1 px. The cushion is
    // drawn first, so the back lies over the join.
    auto seatAt = [&](double x, double yTop) {
        const QRectF back(x - sw / 2, yTop, sw, 7);
        const QRectF cushion(x - sw / 2 + 1, yTop + 6, sw - 2, 16);
        p.setPen(QPen(seat.darker(250), 1.0));
        p.setBrush(cylinderGradient(cushion.left(), cushion.right(), seat));
        p.drawRoundedRect(cushion, 3, 3);
        p.setBrush(cylinderGradient(back.left(), back.right(), seat.lighter(115)));
        p.drawRoundedRect(back, 3, 3);
    };
    // Front seats start 34 px behind the screen, one on each side of centre with a 6-px gap
    // between them.
    const double frontSeatTop = c1 - 34;
    seatAt(kCx - sw / 2 - 3, frontSeatTop);
    seatAt(kCx + sw / 2 + 3, frontSeatTop);
    if (twoRows) {
        // Jeeps add a back row 8 px inside the tub's rear end, plus a roll bar spanning the body
        // at station 0.4, 4 px behind the front seat backs.
        const double backRow = c0 + 8;
        seatAt(kCx - sw / 2 - 3, backRow);
        seatAt(kCx + sw / 2 + 3, backRow);
        // Roll bar.
        p.setPen(QPen(QColor(20, 20, 22), 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(kCx - b.half(0.4) + 4, frontSeatTop - 4),
                   QPointF(kCx + b.half(0.4) - 4, frontSeatTop - 4));
        p.setPen(QPen(QColor(120, 120, 130), 1.2));
        p.drawLine(QPointF(kCx - b.half(0.4) + 4, frontSeatTop - 5),
                   QPointF(kCx + b.half(0.4) - 4, frontSeatTop - 5));
    } else {
        // Roll hoops behind the seats.
        p.setPen(QPen(QColor(200, 200, 210), 2.0));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, so each hoop is the tail-side half of an
        // 8-px-tall ellipse as wide as a seat, one behind each seat.
        p.drawArc(QRectF(kCx - sw - 3, frontSeatTop - 6, sw, 8), 0, 180 * 16);
        p.drawArc(QRectF(kCx + 3, frontSeatTop - 6, sw, 8), 0, 180 * 16);
    }
    // Steering wheel in front of the driver (the car's left is the picture's right).
    p.setPen(QPen(QColor(15, 15, 15), 2.2));
    p.setBrush(Qt::NoBrush);
    // Centred on the right-hand seat, 6 px behind the windscreen.
    p.drawEllipse(QPointF(kCx + sw / 2 + 3, c1 - 6), 7, 3.5);
    // Windscreen: a thin glass band with a frame.
    const QPainterPath screen = symmetricShape(
        c1, c1 + 6, [&](double yy) { return b.half(b.t(yy)) - 6; }, 2, 2, 3, 3);
    // The windscreen is a 6-px band starting at the cockpit's front row, glazed first and then
    // outlined in a light frame colour.
    drawGlass(p, screen);
    p.setPen(QPen(QColor(200, 200, 210), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(screen);
    if (s.kind == Kind::jeep) {
        // Spare wheel on the tailgate.
        const QRectF spare(kCx - 13, b.top - 6, 26, 13);
        // A 26x13 tyre centred on the tail line, so half of it hangs off the back.
        drawTyre(p, spare, true);
    }
}

void drawMirrorsAndLights(const Car& c) {
    QPainter& p = c.p;
    const Design& s = c.s;
    const Body& b = c.b;
    const double yG1 = c.yG1;
    // Mirrors.
    if (s.kind != Kind::funny && s.kind != Kind::racer) {
        // Mirrors sit 2 px back from the windscreen base and 2 px outside the body; funny cars and
        // racers have none.
        const double my = yG1 - 2;
        const double mx = b.half(b.t(my)) + 2;
        p.setPen(QPen(s.paint.darker(300), 0.8));
        p.setBrush(s.paint.lighter(110));
        p.drawEllipse(QPointF(kCx - mx, my), 3.5, 2.5);
        p.drawEllipse(QPointF(kCx + mx, my), 3.5, 2.5);
    }

    // Lights and bumpers.
    const double hFront = b.half(1.0) + 2;
    // Headlamps are centred 3 px inside the nose line.
    const double ly = b.bottom - 3;
    // The front bumper is pushed out by 30% of the nose bulge and reaches 4 px beyond the nose
    // half-width on each side.
    if (s.chromeBumpers)
        drawChromeBar(
            p, QRectF(kCx - hFront - 2, b.bottom + b.noseBulge * 0.3 - 2, 2 * hFront + 4, 4.5));
    const bool round = s.roundLights;
    // Round lamps are 9x9 and sit 2 px further back; flat ones are 13x5.
    const double lw = round ? 9 : 13, lh = round ? 9 : 5;
    // lx is the gap from the centre to each lamp's inner edge. It keeps 3 px to the body edge and
    // is at least 6 px: with a half-width of 30 at station 0.98, a round lamp gets lx 18 and spans
    // kCx±18..±27.
    const double lx = std::max(b.half(0.98) - lw - 3, 6.0);
    drawHeadlight(p, QRectF(kCx - lx - lw, ly - lh / 2 - (round ? 2 : 0), lw, lh), round);
    drawHeadlight(p, QRectF(kCx + lx, ly - lh / 2 - (round ? 2 : 0), lw, lh), round);
    const double hRear = b.half(0.0) + 2;
    const double ty = b.top + 1;
    // Vans get 6-px tail lamps and other kinds 12-px ones, placed by the same rule at station
    // 0.02.
    const double tw = s.kind == Kind::van ? 6 : 12;
    const double tx = std::max(b.half(0.02) - tw - 2, 6.0);
    drawTaillight(p, QRectF(kCx - tx - tw, ty - 1, tw, 4));
    drawTaillight(p, QRectF(kCx + tx, ty - 1, tw, 4));
    // The rear bumper is drawn after the tail lamps, over them, and pushed back by 30% of the tail
    // bulge.
    if (s.chromeBumpers)
        drawChromeBar(p,
                      QRectF(kCx - hRear - 2, b.top - b.tailBulge * 0.3 - 3, 2 * hRear + 4, 4.5));
    if (s.exhausts) {
        p.setPen(QPen(QColor(40, 40, 40), 0.8));
        p.setBrush(QColor(200, 200, 205));
        // The tailpipe sits just beyond the tail bulge, 4 px in from the inner end of the left
        // lamp; muscle cars and exotics get a matching right one.
        p.drawEllipse(QPointF(kCx - tx + 4, b.top - b.tailBulge - 1.5), 2.6, 2.0);
        if (s.kind == Kind::muscle || s.kind == Kind::exotic)
            p.drawEllipse(QPointF(kCx + tx - 4, b.top - b.tailBulge - 1.5), 2.6, 2.0);
    }
}

// Blower or scoop, the funny car's headers and number, the wing or boot lip.
void drawEngineAndAero(const Car& c) {
    QPainter& p = c.p;
    const Design& s = c.s;
    const Body& b = c.b;
    const double yG1 = c.yG1;
    // Midpoint between the windscreen base and the nose.
    const double bonnetMid = (yG1 + b.bottom) / 2;
    if (s.blower) {
        // Funny cars and racer bodies get the larger blower (24x34, with three butterfly rows); a
        // funny car's blower sits further back, at station 0.62.
        const bool big = s.kind == Kind::funny || s.racerBody;
        drawBlower(p, QPointF(kCx, s.kind == Kind::funny ? b.y(0.62) : bonnetMid - 4),
                   big ? 24 : 20, big ? 34 : 26, big);
    } else if (s.scoop) {
        // A scoop appears only when there is no blower; its length is 45% of the bonnet, at most
        // 34 px.
        drawScoop(p, QPointF(kCx, bonnetMid - 2), 20, std::min(34.0, (b.bottom - yG1) * 0.45),
                  s.paint);
    }
    if (s.kind == Kind::funny) {
        // Zoomie headers out of the flanks in front of the windscreen.
        p.setPen(QPen(QColor(60, 60, 66), 1.0));
        p.setBrush(QColor(210, 210, 220));
        for (int i = 0; i < 4; ++i) {
            // Four headers per side, 6 px apart starting at station 0.56, each 9 px long with 5 px
            // standing outside the flank.
            const double yy = b.y(0.56) + i * 6;
            const double h = b.half(b.t(yy));
            p.drawRoundedRect(QRectF(kCx - h - 5, yy, 9, 3.5), 1.5, 1.5);
            p.drawRoundedRect(QRectF(kCx + h - 4, yy, 9, 3.5), 1.5, 1.5);
        }
        // The funny car's roundel sits on the body at station 0.25, with radius 13.
        drawNumber(p, QPointF(kCx, b.y(0.25)), 13, s.raceNumber, s.accent);
    }
    if (s.wing) {
        // The wing is 1 px wider than the body on each side and 10 px deep; for funny cars it is 2
        // px wider and 14 px deep, starting 2 px further back. Both fit the shadow footprint set
        // in drawRunningGear.
        const double span = b.width / 2 + (s.kind == Kind::funny ? 2 : 1);
        drawWing(p, b.top - (s.kind == Kind::funny ? 2 : 0), span, s.kind == Kind::funny ? 14 : 10,
                 s.accent, s.paint.darker(140));
    } else if (s.lip) {
        p.setPen(QPen(s.paint.darker(220), 1.0));
        p.setBrush(paintGradient(kCx - b.half(0.05), kCx + b.half(0.05), s.paint.darker(115)));
        // The boot lip appears only without a wing: a 5-px strip 3 px in from the tail and 3 px
        // inside the sides at station 0.04.
        p.drawRoundedRect(QRectF(kCx - b.half(0.04) + 3, b.top + 3, 2 * b.half(0.04) - 6, 5), 2, 2);
    }
}

}  // namespace

void drawCar(QPainter& p, const Design& s) {
    // This Rng feeds only the flames and is seeded from the hash mixed with a fixed constant.
    Rng rng(s.hash ^ 0x5bd1e995u);
    // The cabin rows, inset and side glass stay zero here and are filled in below.
    Car c{p, s, bodyFor(s), cabinLayout(s), {}};
    const Body& b = c.b;
    c.body = bodyPath(b);
    // Running gear goes first so the shadow and tyres lie under everything else; it reads only the
    // body outline, not the cabin rows.
    drawRunningGear(c);

    c.yG0 = b.y(c.lay.glass0);
    c.yR0 = b.y(c.lay.roof0);
    c.yR1 = b.y(c.lay.roof1);
    c.yG1 = b.y(c.lay.glass1);
    // The glass inset is 8.5% of the body width but at least 5 px, so an 80-px body gives 6.8.
    c.inset = std::max(5.0, b.width * 0.085);
    // Vans and SUVs show 4 px of side glass; other kinds show 5.
    c.sideGlass = s.kind == Kind::van || s.kind == Kind::suv ? 4.0 : 5.0;

    // Livery over the whole body, running 10 px past each end so the bulged nose and tail are
    // covered.
    drawStripes(c, c.body, b.top - 10, b.bottom + 10);
    if (s.stripes == Stripes::flames) {
        // Flames rise from 6 px beyond the nose for 1.25 times the bonnet length, so a 60-px
        // bonnet gives 75-px flames.
        drawFlames(p, c.body, kCx - b.width / 2, kCx + b.width / 2, b.bottom + 6,
                   (b.bottom - c.yG1) * 1.25, rng);
    }
    drawPanelLines(c);
    // Only layouts with a positive bed station get a bed.
    if (c.lay.bed > 0)
        drawPickupBed(c);
    if (!c.lay.open)
        drawClosedCabin(c);
    else
        drawOpenCockpit(c);
    // Mirrors, lights, engine parts and the wing come last so they lie over the cabin and the
    // livery.
    drawMirrorsAndLights(c);
    drawEngineAndAero(c);
}

}  // namespace make_assets::pictures::vehicles
