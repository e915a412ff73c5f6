// The parts shop's pictures: kuvat/osat/<name>.png, 256x256 with a transparent background, one for
// each of the fourteen kinds of part (an engine, a head, a camshaft, ...) and a parcel for the
// accessories that come through the magazine.

#include "tools/make_assets/pictures_common.h"

#include "tuning/parts_catalogue.h"

#include <cmath>
#include <functional>

namespace make_assets::pictures {

namespace {

// Draws one 256x256 picture with a transparent background for each part category, plus a parcel,
// and saves them as PNGs into the given directory. Each drawing function paints one part from
// shaded shapes built with metalPath, metalRect, bolt and disc, in the palette below. Shapes drawn
// later cover earlier ones, so the order of calls sets the layering. makePicture gives each
// drawing a fresh painter on a new sprite, adds the drop shadow from castShadow and saves the
// result. makeParts pairs category c with kDrawings[c - 1] and names the file from the catalogue's
// picture field.
constexpr int kSize = 256;

const QColor kInk(24, 26, 32);
const QColor kSteel(150, 156, 166);
const QColor kAlloy(196, 200, 206);
const QColor kCast(92, 96, 104);
const QColor kRed(206, 36, 30);
const QColor kBlack(46, 46, 52);

// Round caps and joins keep outline corners smooth.
QPen ink(double width = 2.2) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A soft shadow of the whole picture's outline, cast down and to the right onto nothing.
void castShadow(QImage& image) {
    // The SourceIn fill replaces every pixel's colour with black at alpha 90 times the pixel's own
    // alpha, which turns the copy into a silhouette. The inner scope ends sp before blur touches
    // the image. The blurred silhouette is drawn 5 px right and 7 px down under the original on a
    // fresh kSize sprite, which assumes the picture is kSize; any shadow pushed past the edge is
    // cut off.
    QImage shadow = image.copy();
    {
        QPainter sp(&shadow);
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shadow.rect(), QColor(0, 0, 0, 90));
    }
    blur(shadow, 5);
    QImage result = newSprite(kSize, kSize);
    QPainter p(&result);
    p.drawImage(QPointF(5, 7), shadow);
    p.drawImage(0, 0, image);
    p.end();
    image = result;
}

// Fills a path with a vertical metal shading of the colour and outlines it.
void metalPath(QPainter& p, const QPainterPath& path, const QColor& colour) {
    // The gradient spans the path's own bounding box, so every shape gets the full light-to-dark
    // range: lighter(150) at the top, the colour itself at 45%, and darker(190) at the bottom. It
    // is in logical coordinates, so under a rotated painter, as in camshaft, it follows the
    // rotated axis.
    const QRectF r = path.boundingRect();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, colour.darker(190));
    p.setPen(ink());
    p.setBrush(g);
    p.drawPath(path);
}

void metalRect(QPainter& p, const QRectF& r, const QColor& colour, double radius = 6) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    metalPath(p, path, colour);
}

// The highlight sits r/3 up-left of the centre and the gradient reaches 1.4 r, so the lower-right
// rim is the darkest part.
void bolt(QPainter& p, const QPointF& c, double r = 5) {
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(90, 94, 102));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// A disc lit from the upper left, as a pulley, a lobe or a rim is.
void disc(QPainter& p, const QPointF& c, double r, const QColor& colour) {
    // The same lighting as bolt, over a wider range from lighter(170) to darker(220).
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.5);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, colour.darker(220));
    p.setPen(ink());
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void engine(QPainter& p) {
    // The sump and head are drawn after the block and overlap its edges, so they appear in front
    // of it.
    metalRect(p, QRectF(40, 110, 170, 96), kCast, 8);    // block
    metalRect(p, QRectF(52, 200, 146, 26), kBlack, 10);  // sump
    metalRect(p, QRectF(46, 82, 158, 32), kAlloy, 5);    // head
    metalRect(p, QRectF(54, 44, 142, 42), kRed, 16);     // valve cover
    p.setPen(QPen(kRed.lighter(160), 3));
    // Six ribs on the valve cover at x 72..177, 21 px apart, followed by four head bolts 42 px
    // apart.
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(72 + i * 21, 52), QPointF(72 + i * 21, 78));
    }
    for (int i = 0; i < 4; ++i) {
        bolt(p, QPointF(62 + i * 42, 98), 4);
    }
    // The pulley overlaps the block's left edge; the belt line and the upper pulley are drawn
    // after it, so they lie on top.
    disc(p, QPointF(40, 168), 30, kSteel);  // crank pulley
    disc(p, QPointF(40, 168), 10, kCast);
    p.setPen(QPen(kInk, 6));
    p.drawLine(QPointF(28, 140), QPointF(44, 96));  // the belt
    disc(p, QPointF(46, 92), 12, kSteel);
}

void cylinderHead(QPainter& p) {
    QPainterPath head;
    head.addRoundedRect(QRectF(28, 78, 200, 100), 10, 10);
    metalPath(p, head, kAlloy);
    for (int i = 0; i < 4; ++i) {
        // Four chambers 47 px apart at x 58..199, each with two valves and a plug. The bolts drawn
        // next form rows of five along the top and bottom edges.
        const QPointF c(58 + i * 47, 128);
        disc(p, c, 20, QColor(70, 72, 78));
        disc(p, c + QPointF(-8, -6), 6, kAlloy);
        disc(p, c + QPointF(8, -6), 6, kAlloy);
        disc(p, c + QPointF(0, 9), 4, QColor(200, 160, 60));  // the plug
    }
    for (int i = 0; i < 5; ++i) {
        bolt(p, QPointF(35 + i * 46.5, 88), 4);
        bolt(p, QPointF(35 + i * 46.5, 168), 4);
    }
}

void camshaft(QPainter& p) {
    // The part is drawn about the centre at -28°. The shaft spans -115..95 along the rotated axis.
    p.translate(128, 128);
    p.rotate(-28);
    metalRect(p, QRectF(-115, -8, 210, 16), kSteel, 8);
    for (int i = 0; i < 8; ++i) {
        const double x = -96 + i * 24;
        QPainterPath lobe;
        // Odd lobes are 8 px taller and start 8 px higher than even ones, so the lobe profile
        // alternates along the shaft.
        lobe.addEllipse(QRectF(x - 8, -18 - (i % 2) * 8, 16, 36 + (i % 2) * 8));
        metalPath(p, lobe, kSteel.lighter(110));
    }
    disc(p, QPointF(104, 0), 28, QColor(180, 150, 70));  // the timing gear
    p.setPen(QPen(kInk, 2));
    // 24 teeth, 15° apart, drawn as short radial lines between radius 22 and 28 on the timing
    // gear.
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        p.drawLine(QPointF(104 + 22 * std::cos(a), 22 * std::sin(a)),
                   QPointF(104 + 28 * std::cos(a), 28 * std::sin(a)));
    }
    disc(p, QPointF(104, 0), 8, kCast);
    // Returns the painter to the identity transform after the rotated drawing.
    p.resetTransform();
}

void carburettor(QPainter& p) {
    for (const double x : {78.0, 178.0}) {
        QPainterPath horn;
        horn.moveTo(x - 40, 40);
        // Two mirrored cubic curves narrow each horn from 80 px wide at the mouth (y 40) to 44 px
        // at y 110. The dark ellipse drawn after the horn marks its opening.
        horn.cubicTo(x - 24, 70, x - 20, 90, x - 22, 110);
        horn.lineTo(x + 22, 110);
        horn.cubicTo(x + 20, 90, x + 24, 70, x + 40, 40);
        horn.closeSubpath();
        metalPath(p, horn, QColor(210, 212, 220));
        p.setPen(ink());
        p.setBrush(QColor(30, 30, 36));
        p.drawEllipse(QPointF(x, 40), 40, 10);
        metalRect(p, QRectF(x - 34, 108, 68, 70), QColor(196, 168, 92), 6);  // body
        metalRect(p, QRectF(x - 26, 176, 52, 40), QColor(172, 146, 80), 4);  // float bowl
        bolt(p, QPointF(x - 20, 124), 4);
        bolt(p, QPointF(x + 20, 124), 4);
    }
    // The linkage is stroked twice, first thick in ink and then thinner in steel, which leaves an
    // ink outline around the lighter rod. The same two-stroke pattern is used for the stick, the
    // exhaust runners, the pipe and the springs.
    p.setPen(QPen(kInk, 5));
    p.drawLine(QPointF(112, 150), QPointF(144, 150));  // the linkage
    p.setPen(QPen(kSteel.lighter(130), 3));
    p.drawLine(QPointF(112, 150), QPointF(144, 150));
}

void gearbox(QPainter& p) {
    QPainterPath bell;
    bell.moveTo(24, 70);
    bell.lineTo(100, 96);
    bell.lineTo(100, 190);
    bell.lineTo(24, 216);
    bell.closeSubpath();
    metalPath(p, bell, kAlloy);
    // The main case overlaps the bell's narrow end by 4 px and is drawn after it. Ribs every 22 px
    // run from x 112 to 200.
    metalRect(p, QRectF(96, 100, 116, 86), kAlloy.darker(110), 10);
    metalRect(p, QRectF(208, 126, 30, 34), kSteel, 4);  // the output flange
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(kAlloy.darker(150), 2));
        p.drawLine(QPointF(112 + i * 22, 110), QPointF(112 + i * 22, 176));
    }
    p.setPen(QPen(kInk, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 102), QPointF(162, 34));  // the stick
    p.setPen(QPen(kSteel.lighter(140), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 102), QPointF(162, 34));
    disc(p, QPointF(163, 30), 16, kBlack);
    drawFancyText(p, textPath(QStringLiteral("5"), gameFont(14), QRectF(150, 18, 26, 26)),
                  QBrush(Qt::white), kInk, 0.8, QPointF(0, 0), 0, 0);
}

void rearAxle(QPainter& p) {
    metalRect(p, QRectF(16, 116, 224, 24), kBlack.lighter(130), 10);  // the axle tubes
    for (const double x : {22.0, 234.0}) {
        metalRect(p, QRectF(x - 14, 82, 28, 92), kCast, 6);  // brake drums
    }
    // Ten bolts, 36° apart on radius 45, sit between the 36-px inner disc and the 54-px outer
    // disc.
    disc(p, QPointF(128, 128), 54, kCast);  // the differential
    disc(p, QPointF(128, 128), 36, kAlloy);
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        bolt(p, QPointF(128 + 45 * std::cos(a), 128 + 45 * std::sin(a)), 3.5);
    }
    metalRect(p, QRectF(112, 168, 32, 46), kSteel, 4);  // the pinion flange
}

void turbo(QPainter& p) {
    // The compressor housing: a snail shell whose outlet runs off tangentially at the top.
    const QPointF c(112, 140);
    QPainterPath shell;
    shell.addEllipse(c, 78, 78);
    QPainterPath outlet;
    outlet.addRoundedRect(QRectF(c.x(), c.y() - 78, 128, 46), 8, 8);
    // Uniting the circle with the outlet gives one outline with no seam inside. The outlet's top
    // is level with the top of the circle and runs right to x 240.
    metalPath(p, shell.united(outlet), kAlloy);
    metalRect(p, QRectF(c.x() + 112, c.y() - 84, 18, 58), kSteel, 4);  // the outlet's flange
    p.setPen(QPen(kAlloy.darker(150), 2));
    p.setBrush(Qt::NoBrush);
    // The arc starts at the top and sweeps 270° counter-clockwise through the left and bottom to
    // the right.
    p.drawArc(QRectF(c.x() - 64, c.y() - 64, 128, 128), 90 * 16, 270 * 16);
    disc(p, c, 50, kAlloy.darker(110));
    disc(p, c, 34, QColor(40, 40, 46));
    p.setPen(QPen(kAlloy.lighter(120), 3));
    // Each blade runs from radius 6 at angle a to radius 31 at a + 0.5 rad, so the ten blades lean
    // the same way round.
    for (int i = 0; i < 10; ++i) {  // the compressor wheel's blades
        const double a = i * M_PI / 5;
        p.drawLine(c + QPointF(6 * std::cos(a), 6 * std::sin(a)),
                   c + QPointF(31 * std::cos(a + 0.5), 31 * std::sin(a + 0.5)));
    }
    disc(p, c, 7, kSteel);
}

void intercooler(QPainter& p) {
    metalRect(p, QRectF(24, 64, 26, 136), kAlloy, 6);
    metalRect(p, QRectF(206, 64, 26, 136), kAlloy, 6);
    // The core spans x 48..208, overlapping both end tanks by 2 px. Fins are drawn every 6 px and
    // bars every 15 px. The pipes sit at opposite corners, inlet top left and outlet bottom right.
    const QRectF core(48, 72, 160, 120);
    p.setPen(ink());
    p.setBrush(QColor(40, 44, 52));
    p.drawRect(core);
    p.setPen(QPen(QColor(170, 176, 188), 1.6));
    for (double x = core.left() + 4; x < core.right(); x += 6) {
        p.drawLine(QPointF(x, core.top() + 2), QPointF(x, core.bottom() - 2));
    }
    p.setPen(QPen(QColor(90, 96, 108), 2));
    for (double y = core.top() + 15; y < core.bottom(); y += 15) {
        p.drawLine(QPointF(core.left(), y), QPointF(core.right(), y));
    }
    metalRect(p, QRectF(10, 84, 22, 30), kSteel, 8);
    metalRect(p, QRectF(224, 150, 22, 30), kSteel, 8);
}

void exhaustManifold(QPainter& p) {
    const QColor tube(196, 120, 60);  // heat-blued steel
    for (int i = 0; i < 4; ++i) {
        QPainterPath run;
        const double x = 44 + i * 44;
        run.moveTo(x, 40);
        // The runners start 44 px apart at the top and converge to x 113, 123, 133 and 143 at y
        // 196, from 128 + (i - 1.5)*10.
        run.cubicTo(x, 120, 128 + (i - 1.5) * 10, 150, 128 + (i - 1.5) * 10, 196);
        p.setPen(QPen(kInk, 22, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(run);
        // The gradient spans only the 20 px around the runner's top x and is padded beyond that,
        // so it shades the straight upper part of the tube.
        QLinearGradient g(x - 10, 0, x + 10, 0);
        g.setColorAt(0, tube.darker(160));
        g.setColorAt(0.4, tube.lighter(150));
        g.setColorAt(1, tube.darker(180));
        p.setPen(QPen(QBrush(g), 17, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(run);
    }
    // The flange and collector are drawn after the runners, covering their ends.
    metalRect(p, QRectF(22, 26, 212, 20), kSteel, 3);  // the flange
    for (int i = 0; i < 5; ++i) {
        bolt(p, QPointF(33 + i * 47.5, 36), 4);
    }
    metalRect(p, QRectF(92, 192, 72, 36), kSteel, 8);  // the collector
}

void exhaustPipe(QPainter& p) {
    p.setPen(QPen(kInk, 20, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 200), QPointF(90, 160));
    p.setPen(QPen(kSteel, 15, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 200), QPointF(90, 160));
    QPainterPath muffler;
    // The muffler and tip are each rotated -28° about their own centres, (133, 141) and (206, 73).
    // The rotation is done by mapping the path rather than through the painter, so metalPath's
    // gradient stays vertical on screen.
    muffler.addRoundedRect(QRectF(78, 110, 110, 62), 30, 30);
    QTransform t;
    t.translate(133, 141);
    t.rotate(-28);
    t.translate(-133, -141);
    metalPath(p, t.map(muffler), QColor(170, 172, 180));
    QPainterPath tip;
    tip.addRoundedRect(QRectF(176, 56, 60, 34), 14, 14);
    QTransform u;
    u.translate(206, 73);
    u.rotate(-28);
    u.translate(-206, -73);
    p.setPen(ink());
    p.setBrush(chromeGradient(50, 100));
    p.drawPath(u.map(tip));
    p.setBrush(QColor(20, 20, 24));
    p.drawEllipse(QPointF(232, 60), 8, 14);
}

void rim(QPainter& p) {
    const QPointF c(128, 128);
    disc(p, c, 110, kAlloy);
    disc(p, c, 92, kAlloy.darker(105));
    for (int i = 0; i < 5; ++i) {
        // The spokes start straight up and are 72° apart. Each spoke is a quadrilateral, ±0.35 rad
        // wide at radius 22 (about 7.5 px half-width) and ±0.18 rad at radius 88 (about 15.8 px),
        // so it widens outward.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        QPainterPath spoke;
        spoke.moveTo(c + QPointF(22 * std::cos(a - 0.35), 22 * std::sin(a - 0.35)));
        spoke.lineTo(c + QPointF(88 * std::cos(a - 0.18), 88 * std::sin(a - 0.18)));
        spoke.lineTo(c + QPointF(88 * std::cos(a + 0.18), 88 * std::sin(a + 0.18)));
        spoke.lineTo(c + QPointF(22 * std::cos(a + 0.35), 22 * std::sin(a + 0.35)));
        spoke.closeSubpath();
        metalPath(p, spoke, kAlloy.lighter(110));
    }
    disc(p, c, 26, kSteel);
    for (int i = 0; i < 4; ++i) {
        // Four bolts sit at 45° offsets on radius 15 of the hub.
        const double a = i * M_PI / 2 + M_PI / 4;
        bolt(p, c + QPointF(15 * std::cos(a), 15 * std::sin(a)), 3.5);
    }
}

void tyre(QPainter& p) {
    const QPointF c(128, 128);
    disc(p, c, 116, QColor(40, 40, 44));
    p.setPen(QPen(QColor(12, 12, 14), 3));
    // 36 lines, 10° apart, each skewed 0.05 rad at the outer end, so the tread slants.
    for (int i = 0; i < 36; ++i) {  // the tread blocks
        const double a = i * M_PI / 18;
        p.drawLine(c + QPointF(100 * std::cos(a), 100 * std::sin(a)),
                   c + QPointF(116 * std::cos(a + 0.05), 116 * std::sin(a + 0.05)));
    }
    p.setPen(QPen(QColor(90, 90, 96), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 86, 86);
    disc(p, c, 66, kSteel.darker(110));
    disc(p, c, 20, kCast);
    drawFancyText(p, textPath(QStringLiteral("SLICKS"), gameFont(15), QRectF(78, 42, 100, 20)),
                  QBrush(QColor(255, 220, 60)), kInk, 0.8, QPointF(0, 0), 0, 0);
}

void intakeManifold(QPainter& p) {
    metalRect(p, QRectF(40, 40, 176, 64), kAlloy, 24);  // the plenum
    for (int i = 0; i < 4; ++i) {
        // The runners start at y 100, inside the plenum's lower 4 px, and end at y 196, under the
        // flange drawn next.
        const double x = 64 + i * 42;
        metalRect(p, QRectF(x - 12, 100, 24, 96), kAlloy.darker(110), 8);
    }
    metalRect(p, QRectF(30, 190, 196, 22), kSteel, 3);  // the flange
    disc(p, QPointF(128, 72), 22, kBlack);              // the throttle body
    p.setPen(QPen(kAlloy, 3));
    p.drawLine(QPointF(114, 72), QPointF(142, 72));
}

void chassis(QPainter& p) {
    metalRect(p, QRectF(116, 20, 24, 216), kBlack.lighter(150), 8);  // the damper
    metalRect(p, QRectF(90, 44, 76, 16), kSteel, 4);
    metalRect(p, QRectF(90, 196, 76, 16), kSteel, 4);
    const QColor spring(230, 50, 40);
    // Eight coils, 17 px apart, each stroked three times at widths 13, 9 and 3 for the outline,
    // body and highlight.
    for (int i = 0; i < 8; ++i) {
        const double y = 64 + i * 17;
        QPainterPath coil;
        coil.moveTo(84, y);
        coil.cubicTo(100, y + 14, 156, y + 14, 172, y + 6);
        p.setPen(QPen(kInk, 13, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(coil);
        p.setPen(QPen(spring, 9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(coil);
        p.setPen(QPen(spring.lighter(160), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(coil);
    }
}

void parcel(QPainter& p) {
    QPolygonF front, side, top;
    // The three faces share edges. The side is darker and the top lighter, which lights the box
    // from above and the left.
    front << QPointF(30, 96) << QPointF(150, 120) << QPointF(150, 230) << QPointF(30, 204);
    side << QPointF(150, 120) << QPointF(228, 88) << QPointF(228, 196) << QPointF(150, 230);
    top << QPointF(30, 96) << QPointF(110, 64) << QPointF(228, 88) << QPointF(150, 120);
    const QColor card(200, 150, 90);
    p.setPen(ink());
    p.setBrush(card);
    p.drawPolygon(front);
    p.setBrush(card.darker(130));
    p.drawPolygon(side);
    p.setBrush(card.lighter(120));
    p.drawPolygon(top);
    p.setPen(QPen(QColor(230, 210, 150), 12));  // the tape
    p.drawLine(QPointF(70, 80), QPointF(189, 104));
    p.drawLine(QPointF(90, 108), QPointF(90, 217));
    drawFancyText(p, textPath(QStringLiteral("?"), gameFont(60), QRectF(110, 130, 40, 80)),
                  QBrush(QColor(255, 230, 60)), kInk, 2, QPointF(2, 2), 80, 2);
}

void makePicture(const QDir& osat, const QString& name,
                 const std::function<void(QPainter&)>& draw) {
    QImage image = newSprite(kSize, kSize);
    {
        QPainter p(&image);
        prepare(p);
        draw(p);
    }
    castShadow(image);
    savePng(image, osat, name + QStringLiteral(".png"));
}

}  // namespace

void makeParts(const QDir& osat) {
    using Draw = void (*)(QPainter&);
    // By category, 1 to 14; the shop names each picture after its category.
    constexpr Draw kDrawings[] = {
        engine,      cylinderHead,    camshaft,    carburettor, gearbox, rearAxle,       turbo,
        intercooler, exhaustManifold, exhaustPipe, rim,         tyre,    intakeManifold, chassis};
    // kDrawings has 14 entries indexed by c - 1, so the loop relies on kPartCategoryCount being at
    // most 14.
    for (int c = 1; c <= vimmari::kPartCategoryCount; ++c) {
        const auto picture = vimmari::categoryInfo(vimmari::categoryOf(c)).picture;
        // The name is converted from the picture's data and size, so it needs no terminator;
        // ".png" is appended in makePicture.
        makePicture(osat, QString::fromUtf8(picture.data(), static_cast<qsizetype>(picture.size())),
                    kDrawings[c - 1]);
    }
    makePicture(osat, QStringLiteral("tarvike"), parcel);
}

}  // namespace make_assets::pictures
