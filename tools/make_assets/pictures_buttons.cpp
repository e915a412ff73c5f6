// Menu buttons: kuvat/napit/<Name>1.png (normal) and <Name>2.png (highlighted), 280x68 with the
// caption and an icon drawn in; the red Loppu (200x68) and the credit card Visa (120x76).

#include "tools/make_assets/pictures_common.h"

#include <cmath>
#include <functional>

namespace make_assets::pictures {

namespace {

using IconFn = std::function<void(QPainter&, const QColor& fill, const QColor& ink)>;

// ---- icons, drawn in a 40x40 box around the origin
// -------------------------------------------------

void inked(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& ink) {
    // Fills the path with `fill` and outlines it in `ink` with a 2.2-px round-joined pen.
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// A line in the icon colour with a dark edge, so that it shows on the dark medallion.
void stroked(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& ink,
             double width) {
    p.setBrush(Qt::NoBrush);
    // The dark stroke is 2.4 px wider than the coloured one drawn over it, leaving a 1.2-px ink
    // edge on each side.
    p.setPen(QPen(ink, width + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath line(double x0, double y0, double x1, double y1) {
    QPainterPath path;
    path.moveTo(x0, y0);
    path.lineTo(x1, y1);
    return path;
}

void iconChart(QPainter& p, const QColor& fill, const QColor& ink) {
    // Three bars all end at y 14, with their tops stepping up from y 2 to y -14.
    QPainterPath bars;
    bars.addRect(QRectF(-15, 2, 8, 12));
    bars.addRect(QRectF(-4, -6, 8, 20));
    bars.addRect(QRectF(7, -14, 8, 28));
    // The baseline at y 16 is drawn first, so the bars drawn after it cover the part where they
    // overlap.
    stroked(p, line(-18, 16, 18, 16), fill, ink, 2.5);
    inked(p, bars, fill, ink);
}

void iconCar(QPainter& p, const QColor& fill, const QColor& ink) {
    QPainterPath car;
    car.moveTo(-19, 6);
    car.lineTo(-19, -1);
    car.quadTo(-18, -4, -12, -4);
    car.lineTo(-7, -11);
    car.lineTo(7, -11);
    car.lineTo(12, -4);
    car.quadTo(19, -3, 19, 2);
    car.lineTo(19, 6);
    car.closeSubpath();
    inked(p, car, fill, ink);
    // The window is filled with ink and has no outline.
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    QPainterPath window;
    window.moveTo(-5, -9);
    window.lineTo(5, -9);
    window.lineTo(9, -4);
    window.lineTo(-9, -4);
    window.closeSubpath();
    p.drawPath(window);
    QPainterPath wheels;
    wheels.addEllipse(QPointF(-10, 7), 5, 5);
    wheels.addEllipse(QPointF(10, 7), 5, 5);
    // The wheels are dark grey with an ink rim. Their centres lie 1 px below the body's bottom
    // edge at y 6, so most of each wheel hangs below the body.
    inked(p, wheels, QColor(40, 40, 40), ink);
}

void iconGear(QPainter& p, const QColor& fill, const QColor& ink) {
    QPainterPath gear;
    const int teeth = 8;
    // Each tooth uses four vertices: two on the 17-px tip circle and two on the 12.5-px root
    // circle, giving flat-topped teeth. Eight teeth make 32 vertices 11.25 degrees apart, starting
    // straight up.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4) - M_PI / 2;
        const double r = (i % 4 == 0 || i % 4 == 1) ? 17.0 : 12.5;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    // With the odd-even fill rule, the 5-px circle becomes a hole through the gear.
    gear.addEllipse(QPointF(0, 0), 5, 5);
    gear.setFillRule(Qt::OddEvenFill);
    inked(p, gear, fill, ink);
}

void iconWrench(QPainter& p, const QColor& fill, const QColor& ink) {
    p.save();
    // The -45 degree turn tilts the whole wrench; save/restore keeps the turn from reaching the
    // caller's painter.
    p.rotate(-45);
    QPainterPath w;
    w.addRoundedRect(QRectF(-3.5, -6, 7, 24), 3, 3);
    QPainterPath head;
    head.addEllipse(QPointF(0, -10), 9, 9);
    QPainterPath jaw;
    // The rectangle cuts the head away above y -10, the head's centre, opening a jaw as wide as
    // the shaft.
    jaw.addRect(QRectF(-3.5, -22, 7, 12));
    w = w.united(head).subtracted(jaw);
    inked(p, w, fill, ink);
    p.restore();
}

void iconSliders(QPainter& p, const QColor& fill, const QColor& ink) {
    // Three vertical tracks sit at x -12, 0 and 12. Each knob is centred on its track at the
    // height given in `knobs`.
    for (int i = 0; i < 3; ++i)
        stroked(p, line(-12 + i * 12, -16, -12 + i * 12, 16), fill, ink, 2.2);
    const double knobs[] = {6, -8, 2};
    for (int i = 0; i < 3; ++i) {
        QPainterPath k;
        k.addRoundedRect(QRectF(-12 + i * 12 - 5, knobs[i] - 3.5, 10, 7), 2, 2);
        inked(p, k, fill, ink);
    }
}

void iconMoneyBag(QPainter& p, const QColor& fill, const QColor& ink) {
    QPainterPath bag;
    // The bag's sides are two cubic curves that meet at (0, 17). The neck runs from the ±6
    // shoulders up to ±10 at the top.
    bag.moveTo(-6, -10);
    bag.cubicTo(QPointF(-20, 0), QPointF(-20, 17), QPointF(0, 17));
    bag.cubicTo(QPointF(20, 17), QPointF(20, 0), QPointF(6, -10));
    bag.lineTo(10, -17);
    bag.lineTo(-10, -17);
    bag.closeSubpath();
    inked(p, bag, fill, ink);
    p.setPen(QPen(ink, 2.5));
    p.drawLine(QPointF(-7, -10), QPointF(7, -10));
    // The dollar sign becomes a path fitted into a 20x20 box below the neck and is filled with
    // ink.
    const QPainterPath sign = textPath(QStringLiteral("$"), gameFont(17), QRectF(-10, -6, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(sign);
}

void iconGarage(QPainter& p, const QColor& fill, const QColor& ink) {
    QPainterPath house;
    // The roof runs from ±18 up to the peak, and the eaves step in to the walls at ±15.
    house.moveTo(-18, -4);
    house.lineTo(0, -17);
    house.lineTo(18, -4);
    house.lineTo(15, -4);
    house.lineTo(15, 16);
    house.lineTo(-15, 16);
    house.lineTo(-15, -4);
    house.closeSubpath();
    inked(p, house, fill, ink);
    p.setPen(QPen(ink, 1.6));
    p.setBrush(QColor(60, 70, 90));
    // The 20x16 door starts at y 0, with panel lines at y 4, 8 and 12.
    p.drawRect(QRectF(-10, 0, 20, 16));
    for (double y = 4; y < 16; y += 4)
        p.drawLine(QPointF(-10, y), QPointF(10, y));
}

void iconTable(QPainter& p, const QColor& fill, const QColor& ink) {
    QPainterPath sheet;
    sheet.addRect(QRectF(-17, -15, 34, 30));
    inked(p, sheet, fill, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The header band is 7 px tall and filled with ink.
    p.drawRect(QRectF(-17, -15, 34, 7));
    p.setPen(QPen(ink, 1.5));
    // The row lines fall at y -2, 4 and 10. The two column lines start at y -8, below the header.
    for (double y = -2; y < 15; y += 6)
        p.drawLine(QPointF(-17, y), QPointF(17, y));
    p.drawLine(QPointF(-7, -8), QPointF(-7, 15));
    p.drawLine(QPointF(8, -8), QPointF(8, 15));
}

void iconDice(QPainter& p, const QColor& fill, const QColor& ink) {
    // Each die is drawn in its own translated and rotated frame, so the pip coordinates stay the
    // same at any angle.
    auto die = [&](double x, double y, double angle, int pips) {
        p.save();
        p.translate(x, y);
        p.rotate(angle);
        QPainterPath d;
        d.addRoundedRect(QRectF(-10, -10, 20, 20), 4, 4);
        inked(p, d, fill, ink);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The spots are ordered so that taking the first 2, 4 or 6 gives the usual patterns: one
        // diagonal, then both diagonals, then the middle pair.
        const QPointF spots[6] = {{-5, -5}, {5, 5}, {5, -5}, {-5, 5}, {-5, 0}, {5, 0}};
        // An odd count adds the centre pip, and the even remainder comes from `spots`. A 5 gives
        // the centre plus four corners; a 3 gives the centre plus one diagonal.
        if (pips % 2)
            p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
        for (int i = 0; i < (pips / 2) * 2; ++i)
            p.drawEllipse(spots[i], 2.2, 2.2);
        p.restore();
    };
    die(-7, 5, -12, 5);
    die(8, -6, 18, 3);
}

void iconPaper(QPainter& p, const QColor& fill, const QColor& ink) {
    QPainterPath paper;
    paper.addRect(QRectF(-16, -16, 30, 32));
    inked(p, paper, fill, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // A headline bar in ink and a red picture block below its left part.
    p.drawRect(QRectF(-13, -13, 24, 5));
    p.setBrush(QColor(200, 60, 40));
    p.drawRect(QRectF(-13, -5, 11, 9));
    p.setPen(QPen(ink, 1.4));
    // Text lines run every 3.5 px from y -4. The three above y 5 start at x 1, beside the picture;
    // the rest run across from x -13.
    for (double y = -4; y < 14; y += 3.5) {
        if (y < 5)
            p.drawLine(QPointF(1, y), QPointF(11, y));
        else
            p.drawLine(QPointF(-13, y), QPointF(11, y));
    }
    p.setPen(QPen(ink, 2.0));
    // These three lines along the right and bottom edges draw a second sheet behind the first.
    p.drawLine(QPointF(14, -12), QPointF(18, -12));
    p.drawLine(QPointF(18, -12), QPointF(18, 18));
    p.drawLine(QPointF(18, 18), QPointF(-12, 18));
}

void iconFlag(QPainter& p, const QColor& fill, const QColor& ink) {
    stroked(p, line(-14, -17, -14, 18), fill, ink, 2.6);
    QPainterPath cloth;
    cloth.moveTo(-13, -16);
    cloth.cubicTo(QPointF(-3, -21), QPointF(5, -11), QPointF(17, -16));
    cloth.lineTo(17, 2);
    cloth.cubicTo(QPointF(5, 7), QPointF(-3, -3), QPointF(-13, 2));
    cloth.closeSubpath();
    p.save();
    // The checker of 6-px squares is clipped to the wavy cloth, so it only shows inside. The
    // outline is stroked afterwards over the clipped edge.
    p.setClipPath(cloth);
    drawChecker(p, QRectF(-14, -22, 32, 26), 6, QColor(250, 250, 250), QColor(15, 15, 15));
    p.restore();
    p.setPen(QPen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cloth);
}

void iconRoad(QPainter& p, const QColor& fill, const QColor& ink) {
    QPainterPath road;
    // The road is 8 px wide at the top and widens to 36 px at the bottom.
    road.moveTo(-4, -17);
    road.lineTo(4, -17);
    road.lineTo(18, 17);
    road.lineTo(-18, 17);
    road.closeSubpath();
    inked(p, road, QColor(60, 60, 70), ink);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    for (int i = 0; i < 4; ++i) {
        const double y0 = -15 + i * 9, y1 = y0 + 5;
        // Dash half-widths grow by 0.05 per unit down the road. The first dash (y -15..-10) widens
        // from 0.7 to 0.95, the last (y 12..17) from 2.05 to 2.3, following the road's
        // perspective.
        const double w0 = 0.6 + (y0 + 17) * 0.05, w1 = 0.6 + (y1 + 17) * 0.05;
        QPolygonF dash;
        dash << QPointF(-w0, y0) << QPointF(w0, y0) << QPointF(w1, y1) << QPointF(-w1, y1);
        p.drawPolygon(dash);
    }
}

void iconStopwatch(QPainter& p, const QColor& fill, const QColor& ink) {
    QPainterPath watch;
    // The dial is centred at (0, 3) with radius 15. The crown rectangle (y -17..-12) rests on the
    // dial's top, and both are filled and outlined as one path.
    watch.addEllipse(QPointF(0, 3), 15, 15);
    watch.addRect(QRectF(-3.5, -17, 7, 5));
    inked(p, watch, fill, ink);
    p.setPen(QPen(ink, 1.5));
    // Twelve ticks, 30 degrees apart, run from radius 11 to radius 13.5 around the dial's centre.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(11 * std::cos(a), 3 + 11 * std::sin(a)),
                   QPointF(13.5 * std::cos(a), 3 + 13.5 * std::sin(a)));
    }
    // The red hand points to the upper right, and the ink hand points straight up 9 px. A short
    // stroked line at the upper right is the side button.
    p.setPen(QPen(QColor(210, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 3), QPointF(7, -4));
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 3), QPointF(0, -6));
    stroked(p, line(10, -13, 14, -9), fill, ink, 2.2);
}

void iconCup(QPainter& p, const QColor& fill, const QColor& ink) {
    QPainterPath cup;
    cup.moveTo(-11, -16);
    cup.lineTo(11, -16);
    cup.cubicTo(QPointF(11, -2), QPointF(6, 4), QPointF(2, 5));
    cup.lineTo(2, 10);
    cup.lineTo(8, 12);
    cup.lineTo(8, 17);
    cup.lineTo(-8, 17);
    cup.lineTo(-8, 12);
    cup.lineTo(-2, 10);
    cup.lineTo(-2, 5);
    cup.cubicTo(QPointF(-6, 4), QPointF(-11, -2), QPointF(-11, -16));
    cup.closeSubpath();
    QPainterPath handles;
    // arcMoveTo sets the start point without drawing a line from the previous one. The left arc
    // sweeps 180 degrees from the top round the left side, and the right arc from the bottom round
    // the right side.
    handles.arcMoveTo(QRectF(-19, -14, 12, 12), 90);
    handles.arcTo(QRectF(-19, -14, 12, 12), 90, 180);
    handles.arcMoveTo(QRectF(7, -14, 12, 12), 270);
    handles.arcTo(QRectF(7, -14, 12, 12), 270, 180);
    // The handles are drawn before the cup, so the cup's fill covers their inner ends.
    stroked(p, handles, fill, ink, 2.2);
    inked(p, cup, fill, ink);
}

void iconPower(QPainter& p, const QColor& fill, const QColor& ink) {
    // Two passes over the same shapes, a wide ink stroke and then a narrower fill stroke, give the
    // symbol a dark edge in the same way as stroked().
    for (int pass = 0; pass < 2; ++pass) {
        const QColor c = pass == 0 ? ink : fill;
        const double w = pass == 0 ? 7.0 : 3.6;
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in 1/16 degree, counter-clockwise from three o'clock. Starting at 120
        // and sweeping 300 degrees leaves a 60-degree gap centred on the top, where the line goes.
        p.drawArc(QRectF(-14, -12, 28, 28), 120 * 16, 300 * 16);
        p.drawLine(QPointF(0, -17), QPointF(0, 1));
    }
}

// ---- the button
// --------------------------------------------------------------------------------------

struct Style {
    QColor top, middle, bottom;  // face gradient
    QColor caption;
};

QImage menuButton(int width, int height, const QString& caption, const IconFn& icon,
                  bool highlighted, bool red) {
    QImage image = newSprite(width, height);
    QPainter p(&image);
    prepare(p);
    // The 3-px inset leaves room inside the image for the glow and the drop shadow.
    const QRectF outer = QRectF(0, 0, width, height).adjusted(3, 3, -3, -3);
    const double radius = 13;
    QPainterPath frame;
    frame.addRoundedRect(outer, radius, radius);

    Style style;
    // The colours come from four fixed styles, chosen by red × highlighted. Highlighted faces are
    // brighter and get a yellow caption; the others get a white one.
    if (red) {
        style = highlighted ? Style{QColor(255, 120, 100), QColor(220, 30, 20), QColor(120, 0, 0),
                                    QColor(255, 240, 120)}
                            : Style{QColor(220, 70, 60), QColor(170, 20, 15), QColor(80, 0, 0),
                                    QColor(255, 255, 255)};
    } else {
        style = highlighted ? Style{QColor(120, 200, 255), QColor(30, 110, 230),
                                    QColor(10, 40, 130), QColor(255, 236, 80)}
                            : Style{QColor(70, 110, 190), QColor(25, 55, 140), QColor(8, 22, 70),
                                    QColor(255, 255, 255)};
    }

    if (highlighted)
        drawGlow(p, frame, QColor(255, 220, 40, 200), 4, 1.5);
    // Drop shadow below the plate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(outer.translated(1.5, 2), radius, radius);

    // Chrome rim.
    QLinearGradient rim(0, outer.top(), 0, outer.bottom());
    rim.setColorAt(0, QColor(255, 255, 255));
    rim.setColorAt(0.45, QColor(150, 160, 180));
    rim.setColorAt(0.55, QColor(80, 90, 110));
    rim.setColorAt(1, QColor(200, 205, 215));
    // Setting a colour at an existing position replaces that stop, so the highlighted rim turns
    // gold at the same four stops.
    if (highlighted) {
        rim.setColorAt(0, QColor(255, 255, 200));
        rim.setColorAt(0.45, QColor(255, 215, 40));
        rim.setColorAt(0.55, QColor(190, 120, 0));
        rim.setColorAt(1, QColor(255, 235, 120));
    }
    p.setBrush(rim);
    p.setPen(QPen(QColor(10, 10, 20), 1.0));
    p.drawPath(frame);

    // Face with a glossy upper half.
    const QRectF faceRect = outer.adjusted(3.5, 3.5, -3.5, -3.5);
    QPainterPath face;
    face.addRoundedRect(faceRect, radius - 3, radius - 3);
    QLinearGradient faceGradient(0, faceRect.top(), 0, faceRect.bottom());
    faceGradient.setColorAt(0, style.top);
    faceGradient.setColorAt(0.5, style.middle);
    faceGradient.setColorAt(1, style.bottom);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.setBrush(faceGradient);
    p.drawPath(face);
    p.save();
    p.setClipPath(face);
    QPainterPath gloss;
    // The gloss covers the top 48 % of the face, 2 px in from each side, fading to nearly clear at
    // half height.
    gloss.addRoundedRect(QRectF(faceRect.left() + 2, faceRect.top() + 1, faceRect.width() - 4,
                                faceRect.height() * 0.48),
                         radius - 4, radius - 4);
    QLinearGradient glossGradient(0, faceRect.top(), 0, faceRect.top() + faceRect.height() * 0.5);
    glossGradient.setColorAt(0, QColor(255, 255, 255, highlighted ? 150 : 110));
    glossGradient.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(glossGradient);
    p.drawPath(gloss);
    // Faint speed streaks across the face.
    p.setPen(QPen(QColor(255, 255, 255, highlighted ? 40 : 22), 2.0));
    for (int i = 0; i < 5; ++i) {
        const double x = faceRect.right() - 30 - i * 9;
        p.drawLine(QPointF(x, faceRect.bottom()), QPointF(x + 16, faceRect.top()));
    }
    p.restore();

    // Icon medallion on the left.
    double textLeft = faceRect.left() + 10;
    if (icon) {
        // The medallion is 2 px smaller than half the face's height and sits 2 px in from the
        // left. On a 280x68 button that gives r = 25.5 with the centre at x 36.
        const QPointF centre(faceRect.left() + faceRect.height() / 2 + 2, faceRect.center().y());
        const double r = faceRect.height() / 2 - 2;
        QRadialGradient medal(centre - QPointF(r * 0.3, r * 0.4), r * 1.4);
        medal.setColorAt(0, highlighted ? QColor(70, 90, 170) : QColor(60, 60, 80));
        medal.setColorAt(1, highlighted ? QColor(10, 20, 60) : QColor(5, 5, 15));
        p.setPen(QPen(highlighted ? QColor(255, 220, 60) : QColor(190, 200, 220), 1.8));
        p.setBrush(medal);
        p.drawEllipse(centre, r, r);
        p.save();
        p.translate(centre);
        // Icons are drawn in a 40x40 box, so scaling by r / 25 puts their ±20 extent at 0.8 r,
        // which is 20.4 px when r is 25.5.
        const double scale = r / 25.0;
        p.scale(scale, scale);
        icon(p, highlighted ? QColor(255, 226, 70) : QColor(235, 240, 250), QColor(15, 15, 25));
        p.restore();
        // The caption starts 6 px right of the medallion, at x 67.5 on a 280-px button.
        textLeft = centre.x() + r + 6;
    }

    // Caption: the largest size that fits, with an outline and a drop shadow.
    const QRectF textBox(textLeft, faceRect.top(), faceRect.right() - 8 - textLeft,
                         faceRect.height());
    // The size drops by one from 26 until the caption fits the box width, which is 198 px on a
    // 280-px button. At size 12 the loop stops even if the text is still too wide.
    double size = 26;
    QPainterPath text;
    for (;; size -= 1) {
        text = textPath(caption, gameFont(size), textBox);
        if (text.boundingRect().width() <= textBox.width() || size <= 12)
            break;
    }
    drawFancyText(p, text, QBrush(style.caption), QColor(10, 10, 30), 1.6, QPointF(2, 2.5), 170, 2);
    p.end();
    return image;
}

QImage creditCard(bool highlighted) {
    QImage image = newSprite(120, 76);
    QPainter p(&image);
    prepare(p);
    // The card leaves 7 px at the sides and 6 px at the top and bottom of the 120x76 image for the
    // glow and the shadow.
    const QRectF card(7, 6, 106, 64);
    QPainterPath shape;
    shape.addRoundedRect(card, 7, 7);
    if (highlighted)
        drawGlow(p, shape, QColor(255, 225, 60, 230), 5, 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawRoundedRect(card.translated(2, 2.5), 7, 7);
    QLinearGradient body(card.topLeft(), card.bottomRight());
    body.setColorAt(0, highlighted ? QColor(90, 150, 255) : QColor(50, 100, 210));
    body.setColorAt(0.5, highlighted ? QColor(30, 80, 220) : QColor(20, 50, 150));
    body.setColorAt(1, highlighted ? QColor(20, 40, 140) : QColor(10, 25, 90));
    p.setPen(
        QPen(highlighted ? QColor(255, 230, 90) : QColor(200, 210, 230), highlighted ? 2.0 : 1.2));
    p.setBrush(body);
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    // A golden wave band and a soft sheen.
    QPainterPath wave;
    // The band's upper edge runs from y +40 on the left to +36 on the right, and its lower edge
    // from +46 back to +50. The clip keeps it inside the card.
    wave.moveTo(card.left(), card.top() + 40);
    wave.cubicTo(QPointF(card.left() + 35, card.top() + 28),
                 QPointF(card.left() + 70, card.top() + 52),
                 QPointF(card.right(), card.top() + 36));
    wave.lineTo(card.right(), card.top() + 46);
    wave.cubicTo(QPointF(card.left() + 70, card.top() + 62),
                 QPointF(card.left() + 35, card.top() + 38), QPointF(card.left(), card.top() + 50));
    wave.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(goldGradient(card.top() + 28, card.top() + 60));
    p.drawPath(wave);
    // The sheen runs diagonally from the top-left and is fully transparent halfway along.
    QLinearGradient sheen(card.left(), card.top(), card.left() + 60, card.bottom());
    sheen.setColorAt(0, QColor(255, 255, 255, highlighted ? 110 : 70));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRect(card);
    p.restore();
    // Chip.
    const QRectF chip(card.left() + 10, card.top() + 13, 17, 13);
    p.setPen(QPen(QColor(110, 70, 0), 0.8));
    p.setBrush(goldGradient(chip.top(), chip.bottom()));
    p.drawRoundedRect(chip, 2.5, 2.5);
    p.setPen(QPen(QColor(130, 80, 0), 0.8));
    p.drawLine(QPointF(chip.left(), chip.center().y()), QPointF(chip.right(), chip.center().y()));
    p.drawLine(QPointF(chip.center().x(), chip.top()), QPointF(chip.center().x(), chip.bottom()));
    // Hologram: three overlapping rainbow discs.
    const QPointF holo(card.right() - 18, card.top() + 18);
    const QColor rainbow[] = {QColor(255, 90, 90, 170), QColor(90, 255, 140, 170),
                              QColor(110, 140, 255, 170)};
    p.setPen(QPen(QColor(255, 255, 255, 180), 0.8));
    // Three discs of radius 6.5 sit 5 px apart, so each overlaps its neighbour.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(rainbow[i]);
        p.drawEllipse(holo + QPointF((i - 1) * 5.0, 0), 6.5, 6.5);
    }
    // Embossed number groups.
    p.setPen(Qt::NoPen);
    // Four groups of four dots, with groups 23 px apart and dots 4.6 px apart within a group. Each
    // dot has a dark copy 0.7 px down and to the right beneath it, which makes it look embossed.
    for (int g = 0; g < 4; ++g)
        for (int d = 0; d < 4; ++d) {
            const QRectF dot(card.left() + 10 + g * 23 + d * 4.6, card.top() + 33, 3.2, 5);
            p.setBrush(QColor(0, 0, 0, 120));
            p.drawRoundedRect(dot.translated(0.7, 0.7), 1, 1);
            p.setBrush(QColor(235, 240, 250));
            p.drawRoundedRect(dot, 1, 1);
        }
    // Name line.
    p.setBrush(QColor(235, 240, 250, 220));
    // Two pale bars of 44 px and 14 px stand in for the name.
    p.drawRoundedRect(QRectF(card.left() + 10, card.top() + 48, 44, 3.5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(card.left() + 60, card.top() + 48, 14, 3.5), 1.5, 1.5);
    p.end();
    return image;
}

}  // namespace

void makeButtons(const QDir& napit) {
    // Each entry pairs a file base name with the caption shown, which may differ (Kauppa shows
    // Autokauppa), and the icon function.
    struct Entry {
        const char* file;
        const char* caption;
        void (*icon)(QPainter&, const QColor&, const QColor&);
    };
    const Entry entries[] = {
        {"Tilanne", "Tilanne", iconChart},
        {"Kauppa", "Autokauppa", iconCar},
        {"Tekniikka", "Tekniikka", iconGear},
        {"Työstö", "Työstö", iconWrench},
        {"Säädöt", "Säädöt", iconSliders},
        {"Sponsori", "Sponsorit", iconMoneyBag},
        {"Autotalli", "Autotalli", iconGarage},
        {"Taulukko", "Taulukko", iconTable},
        {"Veikkaus", "Veikkaus", iconDice},
        {"Lehti", "Lehti", iconPaper},
        {"Osa", "Osakisat", iconFlag},
        {"Pitkä", "1000 m", iconRoad},
        {"Vartti", "Varttimaili", iconStopwatch},
        {"Cup", "Cup", iconCup},
    };
    for (const Entry& e : entries) {
        const QString file = QString::fromUtf8(e.file);
        const QString caption = QString::fromUtf8(e.caption);
        // State 1 is drawn normal and state 2 highlighted; the state number is appended to the
        // base name.
        for (int state = 1; state <= 2; ++state)
            savePng(menuButton(280, 68, caption, e.icon, state == 2, false), napit,
                    file + QString::number(state) + QStringLiteral(".png"));
    }
    // The red quit button, 200 px wide with the power icon, and the card are made in the same two
    // states under fixed names.
    for (int state = 1; state <= 2; ++state) {
        savePng(menuButton(200, 68, QStringLiteral("Lopeta"), iconPower, state == 2, true), napit,
                QStringLiteral("Loppu") + QString::number(state) + QStringLiteral(".png"));
        savePng(creditCard(state == 2), napit,
                QStringLiteral("Visa") + QString::number(state) + QStringLiteral(".png"));
    }
}

}  // namespace make_assets::pictures
