// The adjustments screen's pictures below kuvat/säätö/: the side view of the car in two layers
// (the wheels by rim kind, and the body level, nose down or nose up, with open wheel arches so
// the wheels show through), three tyres at high, normal and low pressure, and the distributor
// beside the ignition slider. Every sprite is drawn with an alpha channel.

#include "tools/make_assets/pictures_common.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace make_assets::pictures {

namespace {

// The side view: the car faces right. The wheels' centres in the wheel sprite, and the body
// sprite's arches where the wheels sit at the stock ride height (the screen draws the body 12
// pixels above the wheels, less the height offset, which is 5 at stock clearance).
constexpr QPointF kRearWheel(45, 170);
constexpr QPointF kFrontWheel(155, 170);
constexpr double kTyreRadius = 26;
constexpr double kRimRadius = 17;
constexpr QPointF kBodyOffset(7, 17);  // wheel sprite to body sprite, at stock height
constexpr double kArchRadius = 30;
constexpr double kTilt = 3.0;  // degrees of a nose-down or nose-up stance

enum class Rim { alloy, steel, carbon };
enum class Stance { level, noseDown, noseUp };

QPointF polar(const QPointF& centre, double radius, double degrees) {
    const double a = degrees * M_PI / 180.0;
    return centre + QPointF(std::cos(a), std::sin(a)) * radius;
}

// ---- the wheels --------------------------------------------------------------------------------

void tyre(QPainter& p, const QPointF& c) {
    QRadialGradient rubber(c, kTyreRadius);
    rubber.setColorAt(0.6, QColor(40, 40, 44));
    rubber.setColorAt(0.92, QColor(24, 24, 26));
    rubber.setColorAt(1, QColor(8, 8, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(rubber);
    p.drawEllipse(c, kTyreRadius, kTyreRadius);
    // The tread's blocks round the edge.
    p.setPen(QPen(QColor(60, 60, 64), 1.2));
    for (int i = 0; i < 36; ++i) {
        const double a = i * 10.0;
        p.drawLine(polar(c, kTyreRadius - 3, a), polar(c, kTyreRadius - 0.5, a));
    }
    // A sidewall ring.
    p.setPen(QPen(QColor(70, 70, 76), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, kTyreRadius - 5, kTyreRadius - 5);
}

void alloyRim(QPainter& p, const QPointF& c) {
    QRadialGradient metal(c - QPointF(4, 5), kRimRadius * 1.3);
    metal.setColorAt(0, QColor(250, 250, 252));
    metal.setColorAt(0.6, QColor(196, 200, 208));
    metal.setColorAt(1, QColor(120, 124, 132));
    p.setPen(QPen(QColor(90, 92, 98), 1));
    p.setBrush(metal);
    p.drawEllipse(c, kRimRadius, kRimRadius);
    // Five spokes: the dark openings between them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 32, 36));
    for (int i = 0; i < 5; ++i) {
        const double a = -90 + 36 + i * 72.0;
        QPainterPath hole;
        hole.moveTo(polar(c, 6, a - 14));
        hole.lineTo(polar(c, kRimRadius - 2.5, a - 22));
        hole.arcTo(QRectF(c.x() - kRimRadius + 2.5, c.y() - kRimRadius + 2.5,
                          (kRimRadius - 2.5) * 2, (kRimRadius - 2.5) * 2),
                   -(a - 22), -44);
        hole.lineTo(polar(c, 6, a + 14));
        hole.closeSubpath();
        p.drawPath(hole);
    }
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(c, 3.2, 3.2);
}

void steelRim(QPainter& p, const QPointF& c) {
    p.setPen(QPen(QColor(50, 52, 56), 1));
    p.setBrush(QColor(110, 114, 120));
    p.drawEllipse(c, kRimRadius, kRimRadius);
    p.setBrush(QColor(80, 84, 90));
    p.drawEllipse(c, kRimRadius - 3, kRimRadius - 3);
    // Round ventilation holes and a plain hubcap.
    p.setBrush(QColor(26, 26, 30));
    for (int i = 0; i < 6; ++i) {
        p.drawEllipse(polar(c, kRimRadius - 7.5, i * 60.0), 2.6, 2.6);
    }
    QRadialGradient cap(c - QPointF(2, 2), 7);
    cap.setColorAt(0, QColor(235, 235, 240));
    cap.setColorAt(1, QColor(140, 144, 150));
    p.setBrush(cap);
    p.drawEllipse(c, 6, 6);
}

void carbonRim(QPainter& p, const QPointF& c) {
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(QColor(34, 36, 40));
    p.drawEllipse(c, kRimRadius, kRimRadius);
    // The weave: a fine checker clipped to the rim.
    p.save();
    QPainterPath disc;
    disc.addEllipse(c, kRimRadius - 1, kRimRadius - 1);
    p.setClipPath(disc);
    for (int y = -18; y < 18; y += 3) {
        for (int x = -18; x < 18; x += 3) {
            const bool light = ((x + y) / 3) % 2 == 0;
            p.fillRect(QRectF(c.x() + x, c.y() + y, 3, 3),
                       light ? QColor(62, 64, 70) : QColor(28, 30, 34));
        }
    }
    p.restore();
    // Ten thin spokes in yellow-edged dark, the race look.
    p.setPen(QPen(QColor(255, 205, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 10; ++i) {
        p.drawLine(polar(c, 5, i * 36.0), polar(c, kRimRadius - 2, i * 36.0 + 8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 205, 40));
    p.drawEllipse(c, 3.5, 3.5);
}

QImage wheels(Rim rim) {
    QImage image = newSprite(200, 200);
    QPainter p(&image);
    prepare(p);
    // A soft shadow on the floor under the car.
    QImage shadow = newSprite(200, 200);
    {
        QPainter s(&shadow);
        prepare(s);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(0, 0, 0, 150));
        s.drawEllipse(QRectF(12, 188, 176, 10));
    }
    blur(shadow, 3);
    p.drawImage(0, 0, shadow);
    for (const QPointF& c : {kRearWheel, kFrontWheel}) {
        tyre(p, c);
        switch (rim) {
            case Rim::alloy:
                alloyRim(p, c);
                break;
            case Rim::steel:
                steelRim(p, c);
                break;
            case Rim::carbon:
                carbonRim(p, c);
                break;
        }
    }
    p.end();
    return image;
}

// ---- the body ----------------------------------------------------------------------------------

QPainterPath bodyOutline() {
    QPainterPath body;
    body.moveTo(10, 190);
    body.cubicTo(6, 184, 5, 168, 9, 160);  // the rear bumper
    body.lineTo(14, 153);
    body.cubicTo(30, 150, 50, 149, 60, 148);     // the boot lid
    body.cubicTo(66, 138, 72, 128, 80, 124);     // the rear window
    body.cubicTo(96, 121, 112, 121, 122, 123);   // the roof
    body.cubicTo(130, 132, 138, 144, 146, 150);  // the windscreen
    body.cubicTo(166, 153, 184, 155, 192, 160);  // the bonnet
    body.cubicTo(197, 164, 198, 178, 196, 188);  // the nose
    body.lineTo(192, 192);
    body.lineTo(14, 192);
    body.closeSubpath();
    QPainterPath arches;
    arches.addEllipse(kRearWheel + kBodyOffset, kArchRadius, kArchRadius);
    arches.addEllipse(kFrontWheel + kBodyOffset, kArchRadius, kArchRadius);
    return body.subtracted(arches);
}

QPainterPath greenhouse() {
    QPainterPath glass;
    glass.moveTo(66, 147);
    glass.cubicTo(70, 139, 76, 131, 83, 128);
    glass.cubicTo(97, 126, 110, 126, 119, 127);
    glass.cubicTo(126, 135, 132, 142, 138, 148);
    glass.closeSubpath();
    return glass;
}

QImage body(Stance stance) {
    QImage image = newSprite(200, 200);
    QPainter p(&image);
    prepare(p);
    // The tilt turns the body about the middle of its wheelbase.
    const QPointF pivot = (kRearWheel + kFrontWheel) / 2 + kBodyOffset;
    p.translate(pivot);
    p.rotate(stance == Stance::noseDown ? kTilt : stance == Stance::noseUp ? -kTilt : 0);
    p.translate(-pivot);

    const QPainterPath outline = bodyOutline();
    QLinearGradient paint(0, 120, 0, 192);
    paint.setColorAt(0, QColor(255, 110, 90));
    paint.setColorAt(0.35, QColor(230, 30, 30));
    paint.setColorAt(0.7, QColor(170, 12, 16));
    paint.setColorAt(1, QColor(90, 6, 10));
    p.setPen(QPen(QColor(40, 0, 0), 1.6));
    p.setBrush(paint);
    p.drawPath(outline);

    // Glass with a streak of reflection, and the pillar between the windows.
    const QPainterPath glass = greenhouse();
    QLinearGradient tint(0, 126, 0, 148);
    tint.setColorAt(0, QColor(120, 170, 230));
    tint.setColorAt(1, QColor(20, 40, 80));
    p.setPen(QPen(QColor(20, 20, 24), 1.2));
    p.setBrush(tint);
    p.drawPath(glass);
    p.save();
    p.setClipPath(glass);
    p.setPen(QPen(QColor(255, 255, 255, 110), 4));
    p.drawLine(QPointF(90, 150), QPointF(104, 122));
    p.restore();
    p.setPen(QPen(QColor(60, 0, 0), 3));
    p.drawLine(QPointF(101, 127), QPointF(101, 148));

    // A white racing stripe along the flank, then the door's shut lines and its handle.
    p.save();
    p.setClipPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(QRectF(0, 165, 200, 5));
    p.setBrush(QColor(20, 40, 160, 220));
    p.drawRect(QRectF(0, 171, 200, 2.5));
    p.restore();
    p.setPen(QPen(QColor(60, 0, 0, 200), 1));
    p.drawLine(QPointF(76, 150), QPointF(78, 186));
    p.drawLine(QPointF(128, 150), QPointF(126, 186));
    p.setPen(QPen(QColor(230, 230, 235), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(112, 158), QPointF(119, 158));

    // Chrome bumpers, a headlamp and a tail lamp.
    p.setPen(Qt::NoPen);
    p.setBrush(chromeGradient(178, 188));
    p.drawRoundedRect(QRectF(4, 177, 14, 8), 3, 3);
    p.drawRoundedRect(QRectF(185, 178, 14, 8), 3, 3);
    p.setBrush(QColor(255, 250, 200));
    p.drawRoundedRect(QRectF(191, 163, 7, 6), 2, 2);
    p.setBrush(QColor(255, 40, 30));
    p.drawRoundedRect(QRectF(6, 158, 6, 7), 2, 2);
    // A spoiler on the boot lid.
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(12, 145, 22, 3));
    p.drawRect(QRectF(20, 148, 3, 5));
    p.end();
    return image;
}

// ---- the tyres at three pressures
// ----------------------------------------------------------------

// A tyre seen from the side standing on the ground: the lower the pressure, the flatter its
// bottom and the more its sidewall bulges.
QImage pressureTyre(double squash) {
    QImage image = newSprite(130, 150);
    QPainter p(&image);
    prepare(p);
    const QPointF c(65, 70);
    const double r = 52;
    const double ground = c.y() + r - squash;
    // The lower half of the circle spreads sideways and its bottom is pressed flat on the floor.
    QPolygonF outline;
    for (int degrees = 0; degrees < 360; degrees += 2) {
        const double a = degrees * M_PI / 180.0;
        const double down = std::max(0.0, std::sin(a));
        QPointF at(c.x() + std::cos(a) * r * (1 + squash / 26 * down * down),
                   c.y() + std::sin(a) * r);
        at.setY(std::min(at.y(), ground));
        outline << at;
    }
    QPainterPath shape;
    shape.addPolygon(outline);
    shape.closeSubpath();
    // The floor, with a shadow under the contact patch.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 70));
    p.drawRect(QRectF(0, ground, 130, 150 - ground));
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(QPointF(c.x(), ground + 3), 30 + squash * 2.5, 4);
    QRadialGradient rubber(c, r);
    rubber.setColorAt(0.62, QColor(46, 46, 50));
    rubber.setColorAt(1, QColor(10, 10, 12));
    p.setBrush(rubber);
    p.drawPath(shape);
    p.setPen(QPen(QColor(70, 70, 76), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 8, r - 8);
    p.save();
    p.translate(c);
    p.scale(1.7, 1.7);
    p.translate(-c);
    alloyRim(p, c);
    p.restore();
    p.end();
    return image;
}

// ---- the distributor
// -------------------------------------------------------------------------------

QImage distributor() {
    QImage image = newSprite(120, 120);
    QPainter p(&image);
    prepare(p);
    // The body and its clamp.
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(cylinderGradient(44, 76, QColor(160, 160, 170)));
    p.drawRect(QRectF(44, 70, 32, 38));
    p.setBrush(chromeGradient(80, 90));
    p.drawRect(QRectF(36, 80, 48, 8));
    // The cap with its towers and leads.
    QPainterPath cap;
    cap.moveTo(26, 72);
    cap.cubicTo(26, 40, 94, 40, 94, 72);
    cap.closeSubpath();
    QLinearGradient capPaint(0, 44, 0, 72);
    capPaint.setColorAt(0, QColor(80, 80, 86));
    capPaint.setColorAt(1, QColor(20, 20, 24));
    p.setBrush(capPaint);
    p.drawPath(cap);
    const QColor leads[4] = {QColor(230, 40, 40), QColor(240, 200, 30), QColor(40, 160, 240),
                             QColor(60, 200, 80)};
    for (int i = 0; i < 4; ++i) {
        const double x = 36 + i * 16;
        p.setPen(QPen(leads[i], 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 50), QPointF(x - 14 + i * 9, 12));
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(QColor(50, 50, 56));
        p.drawRect(QRectF(x - 4, 46, 8, 10));
    }
    // The timing arrow: advance to the left, retard to the right.
    p.setPen(QPen(QColor(255, 210, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(14, 92, 92, 40), 30 * 16, 120 * 16);
    p.end();
    return image;
}

}  // namespace

void makeTuningPictures(const QDir& saato) {
    savePng(wheels(Rim::alloy), saato, QStringLiteral("alusta_alu.png"));
    savePng(wheels(Rim::steel), saato, QStringLiteral("alusta_pelti.png"));
    savePng(wheels(Rim::carbon), saato, QStringLiteral("alusta_hiili.png"));
    savePng(body(Stance::level), saato, QStringLiteral("kori_suora.png"));
    savePng(body(Stance::noseDown), saato, QStringLiteral("kori_keula_alas.png"));
    savePng(body(Stance::noseUp), saato, QStringLiteral("kori_keula_ylos.png"));
    savePng(pressureTyre(0), saato, QStringLiteral("paine1.png"));
    savePng(pressureTyre(6), saato, QStringLiteral("paine2.png"));
    savePng(pressureTyre(14), saato, QStringLiteral("paine3.png"));
    savePng(distributor(), saato, QStringLiteral("jakaja.png"));
}

}  // namespace make_assets::pictures
