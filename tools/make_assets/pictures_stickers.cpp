// Sponsor stickers for the cars' bonnets: kuvat/tarrat/<file>.png, 96x64, each a vinyl badge of
// its own colours with the sponsor's name in plain bold letters. They are drawn only some 19x12
// logical pixels big, so the name fills the badge and the designs stay simple: a shape, a
// gradient, one trim and the lettering. None copies anyone's real logo or colours.

#include "tools/make_assets/pictures_common.h"

#include <algorithm>
#include <cmath>

namespace make_assets::pictures {

namespace {

// Sprite size in pixels. sticker() insets its outer rect from these by 2 horizontally and 3
// vertically, giving a 92x58 badge at (2, 3).
constexpr int kW = 96;
constexpr int kH = 64;

// The shape picks the outline in outlineOf. In sticker() it also picks the text insets: Oval and
// Slanted get wider side insets because their sides curve or lean inward.
enum class Shape { Rounded, Oval, Slanted };
// Each value is one case of sticker()'s trim switch, painted clipped to the face. Checker, Split
// and Star also shrink the text box so the lettering clears them.
enum class Trim { None, Band, DoubleBorder, Stripe, Checker, Star, Split };

// One row of the table. file is the output name without ".png", and name is the UTF-8 lettering.
// top and bottom are the gradient ends over the badge's height. text fills the letters and also
// colours the DoubleBorder line, the Split bar and the stars. outline strokes the letters and
// tints Band and Stripe.
struct Sticker {
    const char* file;
    const char* name;
    Shape shape;
    Trim trim;
    QColor top, bottom, text, outline;
};

// makeStickers writes one PNG per row, in this order, so two rows with the same file would leave
// only the later image on disk.
const Sticker kStickers[] = {
    {"Picture39", "Esso", Shape::Oval, Trim::DoubleBorder, QColor(255, 220, 40),
     QColor(240, 160, 10), QColor(20, 40, 120), QColor(255, 255, 255)},
    {"Picture40", "Neste", Shape::Rounded, Trim::Stripe, QColor(255, 140, 30), QColor(210, 70, 0),
     QColor(255, 255, 255), QColor(90, 30, 0)},
    {"Picture57", "Tikkurila", Shape::Rounded, Trim::Band, QColor(30, 170, 170),
     QColor(0, 100, 110), QColor(255, 255, 255), QColor(0, 50, 55)},
    {"Picture44", "Finnair", Shape::Slanted, Trim::None, QColor(150, 80, 220), QColor(80, 20, 140),
     QColor(255, 255, 255), QColor(40, 0, 70)},
    {"Picture1", "SONY", Shape::Rounded, Trim::None, QColor(240, 50, 50), QColor(160, 10, 20),
     QColor(255, 255, 255), QColor(70, 0, 0)},
    {"Picture43", "Defa", Shape::Oval, Trim::None, QColor(60, 170, 70), QColor(20, 100, 40),
     QColor(255, 235, 60), QColor(10, 50, 20)},
    {"Picture60", "Cerwin Vega", Shape::Rounded, Trim::Split, QColor(50, 50, 56),
     QColor(10, 10, 12), QColor(90, 230, 255), QColor(0, 40, 60)},
    {"Picture45", "Hi-Fi Clubi", Shape::Rounded, Trim::Band, QColor(240, 70, 190),
     QColor(160, 20, 120), QColor(255, 255, 255), QColor(70, 0, 50)},
    {"Picture42", "Pioneer", Shape::Slanted, Trim::Band, QColor(70, 140, 255), QColor(20, 60, 170),
     QColor(255, 255, 255), QColor(0, 20, 70)},
    {"Picture5", "V8 Magazine", Shape::Rounded, Trim::Checker, QColor(40, 40, 44),
     QColor(10, 10, 12), QColor(255, 255, 255), QColor(200, 20, 20)},
    {"Picture41", "Nokia", Shape::Oval, Trim::None, QColor(190, 240, 60), QColor(110, 180, 20),
     QColor(20, 40, 10), QColor(240, 255, 220)},
    {"Picture37", "Valvoline", Shape::Rounded, Trim::Stripe, QColor(255, 210, 80),
     QColor(200, 140, 20), QColor(30, 20, 10), QColor(255, 245, 210)},
    {"Picture50", "L&M", Shape::Oval, Trim::DoubleBorder, QColor(255, 255, 255),
     QColor(215, 220, 225), QColor(20, 120, 60), QColor(0, 50, 20)},
    {"Picture51", "Koff", Shape::Rounded, Trim::DoubleBorder, QColor(150, 95, 50),
     QColor(90, 50, 20), QColor(255, 240, 200), QColor(50, 25, 5)},
    {"Picture4", "ELF", Shape::Slanted, Trim::None, QColor(60, 220, 230), QColor(0, 140, 170),
     QColor(10, 20, 40), QColor(230, 255, 255)},
    {"Picture53", "JBL", Shape::Rounded, Trim::Band, QColor(200, 204, 212), QColor(120, 124, 134),
     QColor(220, 20, 30), QColor(255, 255, 255)},
    {"Picture54", "Champion", Shape::Rounded, Trim::Star, QColor(40, 160, 90), QColor(10, 90, 50),
     QColor(255, 255, 255), QColor(0, 40, 20)},
    {"Picture55", "Olvi CXX", Shape::Oval, Trim::None, QColor(255, 190, 60), QColor(200, 110, 10),
     QColor(70, 30, 0), QColor(255, 240, 200)},
    {"Picture59", "Osaset", Shape::Slanted, Trim::Stripe, QColor(240, 80, 40), QColor(170, 30, 10),
     QColor(255, 230, 60), QColor(70, 10, 0)},
    {"Picture2", "Camel", Shape::Rounded, Trim::None, QColor(120, 200, 255), QColor(40, 120, 210),
     QColor(255, 255, 255), QColor(10, 40, 90)},
    {"Picture58", "N.B.K", Shape::Rounded, Trim::Checker, QColor(170, 30, 40), QColor(100, 10, 20),
     QColor(255, 255, 255), QColor(40, 0, 5)},
    {"Picture56", "Taffel", Shape::Oval, Trim::Band, QColor(255, 240, 90), QColor(240, 190, 20),
     QColor(200, 20, 20), QColor(255, 255, 255)},
    {"Picture49", "West", Shape::Slanted, Trim::DoubleBorder, QColor(40, 60, 140),
     QColor(15, 25, 80), QColor(255, 215, 40), QColor(0, 5, 40)},
    {"Picture48", "Marlboro", Shape::Rounded, Trim::Split, QColor(50, 50, 54), QColor(15, 15, 18),
     QColor(240, 200, 90), QColor(60, 40, 0)},
    {"Picture3", "Carlsberg Beer", Shape::Rounded, Trim::DoubleBorder, QColor(255, 250, 235),
     QColor(225, 215, 185), QColor(160, 20, 40), QColor(255, 255, 255)},
    {"yksi", "Mestari", Shape::Rounded, Trim::Star, QColor(255, 235, 150), QColor(200, 140, 20),
     QColor(60, 30, 0), QColor(255, 250, 220)},
};

// Builds the closed path filling r for a shape. sticker() calls it at up to three insets of one
// rect (edge, face, double border), so every shape must scale only from r.
QPainterPath outlineOf(Shape shape, const QRectF& r) {
    QPainterPath path;
    switch (shape) {
        case Shape::Oval:
            path.addEllipse(r);
            break;
        case Shape::Slanted: {
            // For the 92x58 badge the slant is 0.22 * 58 = 12.76 px, and the corners get a 6 px
            // rounding stroke.
            const double lean = r.height() * 0.22, round = 6;
            // The rounding stroke grows the outline by half its width: start that much inside.
            const QRectF in = r.adjusted(round / 2, round / 2, -round / 2, -round / 2);
            // The top edge starts lean in from the left and the bottom edge stops lean short of
            // the right, so both sides lean the same way.
            QPolygonF poly;
            poly << QPointF(in.left() + lean, in.top()) << QPointF(in.right(), in.top())
                 << QPointF(in.right() - lean, in.bottom()) << QPointF(in.left(), in.bottom());
            path.addPolygon(poly);
            path.closeSubpath();
            // Round the corners a little by stroking and uniting.
            QPainterPathStroker s;
            s.setWidth(round);
            s.setJoinStyle(Qt::RoundJoin);
            // The stroke reaches round/2 = 3 px past each edge with round joins, so the union is
            // the polygon grown back out to r with rounded corners. simplified() merges the
            // overlapping pieces into one outline for the later fill, translate and intersect.
            path = path.united(s.createStroke(path)).simplified();
            break;
        }
        case Shape::Rounded:
            // The corner radius is 28% of the height: 16.24 px for the 58 px badge, and about 14.6
            // px for the face 6 px lower.
            path.addRoundedRect(r, r.height() * 0.28, r.height() * 0.28);
            break;
    }
    return path;
}

// The name laid out as large as fits `box`: on one line, or on two when it has a space and comes
// out bigger that way.
QPainterPath lettering(const QString& name, const QRectF& box) {
    // Widths are measured once at size 100 and scale linearly with size. For example, a name 250
    // units wide in a 60 px box fits at 100 * 60 / 250 = 24.
    const QFont probe = gameFont(100);
    auto widthOf = [&](const QString& text) {
        QPainterPath p;
        p.addText(0, 0, probe, text);
        return p.boundingRect().width();
    };
    const double capRatio = 0.73;  // cap height per pixel size, DejaVu Sans Bold
    // Takes the smaller of two sizes: the one where the name fills the width, and the one whose
    // cap height fills 90% of the box height.
    const double oneLine =
        std::min(100.0 * box.width() / widthOf(name), box.height() * 0.9 / capRatio);
    // The split is at the last space, so with three words the first two share the upper line. A
    // leading space (index 0) gives no split.
    const int space = name.lastIndexOf(QLatin1Char(' '));
    if (space > 0) {
        const QString first = name.left(space), second = name.mid(space + 1);
        const double lineGap = 0.28;
        // The height must hold two cap heights plus a gap of 0.28 cap, so the size is h / (0.73 *
        // 2.28). The width limit comes from the wider of the two lines.
        const double twoLines =
            std::min(100.0 * box.width() / std::max(widthOf(first), widthOf(second)),
                     box.height() / (capRatio * (2 + lineGap)));
        // Two lines are chosen only when they come out more than 10% bigger, so near ties stay on
        // one line.
        if (twoLines > oneLine * 1.1) {
            const double cap = twoLines * capRatio;
            // Each line gets a rect one cap tall, placed symmetrically about the box centre with
            // lineGap * cap between them. For a size of 20: cap = 14.6, the upper rect spans
            // cy-16.64..cy-2.04, and the lower starts at cy+2.04.
            const QRectF upper(box.left(), box.center().y() - cap * (1 + lineGap / 2), box.width(),
                               cap);
            const QRectF lower(box.left(), box.center().y() + cap * lineGap / 2, box.width(), cap);
            return textPath(first, gameFont(twoLines), upper)
                .united(textPath(second, gameFont(twoLines), lower));
        }
    }
    return textPath(name, gameFont(oneLine), box);
}

// Ten vertices at 36 degree steps, starting straight up and alternating between r and 0.42r, give
// a five-pointed star. The painter's pen and brush stay changed afterwards.
void star(QPainter& p, const QPointF& c, double r, const QColor& colour) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 ? r * 0.42 : r;
        const QPointF pt = c + QPointF(radius * std::cos(a), radius * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// Layers are painted back to front: shadow, white margin, gradient face, clipped trim, lettering,
// gloss, edge line. Each one covers the ones before it.
QImage sticker(const Sticker& s) {
    QImage image = newSprite(kW, kH);
    QPainter p(&image);
    prepare(p);
    // The 2 and 3 px margins leave room inside the sprite for the shadow's (0.8, 1.2) offset and
    // the edge pen.
    const QRectF outer(2, 3, kW - 4, kH - 6);
    const QPainterPath edge = outlineOf(s.shape, outer);
    // The face sits 3 px inside the edge, and that band stays as the white margin.
    const QPainterPath face = outlineOf(s.shape, outer.adjusted(3, 3, -3, -3));
    // The die-cut vinyl margin, white, with a faint shadow on the paint under it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(edge.translated(0.8, 1.2));
    p.setBrush(QColor(250, 250, 248));
    p.drawPath(edge);
    // The gradient spans outer rather than face, so the face shows slightly less than the full
    // top-to-bottom range.
    QLinearGradient g(0, outer.top(), 0, outer.bottom());
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.setBrush(g);
    p.drawPath(face);
    // For a Rounded badge this is (5, 6, 86, 52). Every trim position below is measured from it.
    const QRectF inner = face.boundingRect();
    // The clip keeps trims off the white margin. restore() then drops the clip and the trim's pen
    // and brush before the lettering is drawn.
    p.save();
    p.setClipPath(face);
    switch (s.trim) {
        case Trim::Band:
            // A 24 px band centred vertically across the face.
            p.fillRect(QRectF(inner.left(), inner.center().y() - 12, inner.width(), 24),
                       withAlpha(s.outline, 90));
            break;
        case Trim::DoubleBorder:
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(s.text, 1.6));
            // A second outline of the same shape, 3 px further in than the face, drawn as a thin
            // line in the text colour.
            p.drawPath(outlineOf(s.shape, outer.adjusted(6, 6, -6, -6)));
            break;
        case Trim::Stripe:
            p.setPen(QPen(withAlpha(s.outline, 120), 7));
            // A 7 px stroke rising 10 px from left to right near the bottom. Its ends reach 5 px
            // past the face, so the clip cuts them cleanly.
            p.drawLine(QPointF(inner.left() - 5, inner.bottom() - 4),
                       QPointF(inner.right() + 5, inner.bottom() - 14));
            break;
        case Trim::Checker:
            // Strips 7 px high along the top and bottom, with the two colours swapped between
            // them.
            drawChecker(p, QRectF(inner.left(), inner.top(), inner.width(), 7), 3.5,
                        QColor(245, 245, 245), QColor(20, 20, 20));
            drawChecker(p, QRectF(inner.left(), inner.bottom() - 7, inner.width(), 7), 3.5,
                        QColor(20, 20, 20), QColor(245, 245, 245));
            break;
        case Trim::Split:
            // An opaque 9 px bar in the text colour along the bottom.
            p.fillRect(QRectF(inner.left(), inner.bottom() - 9, inner.width(), 9), s.text);
            break;
        case Trim::Star:
            // The two stars sit 11 px in from each side and 10 px below the top, with radius 7.
            star(p, QPointF(inner.left() + 11, inner.top() + 10), 7, withAlpha(s.text, 200));
            star(p, QPointF(inner.right() - 11, inner.top() + 10), 7, withAlpha(s.text, 200));
            break;
        case Trim::None:
            break;
    }
    p.restore();
    // The name, as large as the badge allows.
    const bool oval = s.shape == Shape::Oval;
    // Rounded badges use 7 px at the sides and 6 at top and bottom. For face (5, 6, 86, 52) that
    // gives a text box of (12, 12, 72, 40).
    const double inset = oval ? 13 : (s.shape == Shape::Slanted ? 12 : 7);
    QRectF box = inner.adjusted(inset, oval ? 8 : 6, -inset, oval ? -8 : -6);
    // The box shrinks 4 px from the top and bottom to clear the chequer strips.
    if (s.trim == Trim::Checker)
        box.adjust(0, 4, 0, -4);
    // The box shrinks 6 px from the bottom, away from the Split bar.
    if (s.trim == Trim::Split)
        box.adjust(0, 0, 0, -6);
    // The box shrinks 4 px from the top, below the stars.
    if (s.trim == Trim::Star)
        box.adjust(0, 4, 0, 0);
    const QPainterPath text = lettering(QString::fromUtf8(s.name), box);
    // Drawn after restore(), so the lettering is unclipped and lies over the trim.
    drawFancyText(p, text, QBrush(s.text), s.outline, 1.3, QPointF(0.8, 1.0), 110, 2);
    // Gloss on the upper half of the vinyl.
    QPainterPath shine = edge.intersected([&] {
        QPainterPath top;
        top.addEllipse(QRectF(outer.left() - 20, outer.top() - 40, outer.width() + 40, 62));
        return top;
    }());
    QLinearGradient sheen(0, outer.top(), 0, outer.top() + 22);
    sheen.setColorAt(0, QColor(255, 255, 255, 110));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawPath(shine);
    p.setBrush(Qt::NoBrush);
    // The hairline edge goes last so it lies over the gloss and the margin.
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    p.drawPath(edge);
    p.end();
    return image;
}

}  // namespace

// Writes every table row into tarrat as file + ".png".
void makeStickers(const QDir& tarrat) {
    for (const Sticker& s : kStickers)
        savePng(sticker(s), tarrat, QString::fromUtf8(s.file) + QStringLiteral(".png"));
}

}  // namespace make_assets::pictures
