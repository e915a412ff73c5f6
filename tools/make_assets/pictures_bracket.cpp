// The knockout competitions: the bracket's board of driver plates and the lines between them
// (kuvat/cup/kaavio.png, drawn over the bracket screen's background from the screen's own
// layout), the six countries' flags and the world championship's picture (kuvat/liput/).

#include <QPainterPath>

#include <array>
#include <cmath>

#include "competitions/bracket_layout.h"
#include "tools/make_assets/pictures_common.h"

namespace make_assets::pictures {

namespace {

namespace layout = vimmari::bracket_layout;

// ---- the bracket board
// ---------------------------------------------------------------------------------

constexpr int kBoardWidth = 1600;
// The layout's rectangles are in twips across a 12000-wide screen, so each twip becomes 1600 /
// 12000 ≈ 0.133 px. A slot edge at 3000 twips lands at x 400. Only the width sets this scale; at
// the same scale the 1200-px height stands for 9000 twips.
constexpr int kBoardHeight = 1200;
constexpr double kPerTwip = kBoardWidth / 12000.0;

// All four fields are scaled by the same factor, so the layout's proportions carry over unchanged
// onto the board.
QRectF boardRect(const layout::Rect& r) {
    return {r.left * kPerTwip, r.top * kPerTwip, r.width * kPerTwip, r.height * kPerTwip};
}

// The line from a pair's two plates to the plate of its winner: out of each plate's right edge,
// down (or up) to the pair's middle, and on into the next plate.
QPainterPath pairLines(int first) {
    // `first` is the first slot of a pair and `first + 1` its partner; both must be slots that
    // layout::slotRect accepts.
    const QRectF a = boardRect(layout::slotRect(first));
    const QRectF b = boardRect(layout::slotRect(first + 1));
    // The winner's slot is searched upwards from 17, taking the first slot whose pair starts at
    // `first`. The loop has no other stop, so every pair passed in needs such a slot.
    int next = 17;
    while (layout::pairStartFor(next) != first) {
        ++next;
    }
    const QRectF to = boardRect(layout::slotRect(next));
    // The vertical part sits halfway across the gap: a pair ending at x 300 whose winner starts at
    // x 400 turns at x 350.
    const double joint = (a.right() + to.left()) / 2.0;
    QPainterPath path;
    path.moveTo(a.right(), a.center().y());
    path.lineTo(joint, a.center().y());
    path.lineTo(joint, b.center().y());
    path.lineTo(b.right(), b.center().y());
    // A new subpath starts here so the winner's stub is not joined to the end of the pair's
    // bracket; it begins on the joint's vertical at the winner's height.
    path.moveTo(joint, to.center().y());
    path.lineTo(to.left(), to.center().y());
    return path;
}

void drawPlate(QPainter& p, const QRectF& r, bool champion) {
    // The corner radius is 30 % of the plate height, so plates of any size keep the same
    // roundness.
    const double radius = r.height() * 0.3;
    // A drop shadow, then the plate with a soft sheen and a light rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 20, 110));
    // The shadow is the same rounded rectangle moved 2.5 px right and 3 px down. It is drawn
    // before the plate, so only its lower-right edge shows.
    p.drawRoundedRect(r.translated(2.5, 3), radius, radius);
    QLinearGradient fill(0, r.top(), 0, r.bottom());
    // Only the champion's plate gets the gold fill and rim; every other plate uses the same
    // translucent blue.
    if (champion) {
        fill.setColorAt(0, QColor(150, 105, 10, 235));
        fill.setColorAt(0.45, QColor(96, 62, 4, 235));
        fill.setColorAt(1, QColor(60, 36, 0, 235));
    } else {
        fill.setColorAt(0, QColor(42, 62, 112, 225));
        fill.setColorAt(0.45, QColor(16, 28, 64, 225));
        fill.setColorAt(1, QColor(8, 14, 40, 225));
    }
    p.setBrush(fill);
    p.setPen(QPen(champion ? QColor(255, 214, 90) : QColor(150, 190, 255, 220), 1.6));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    // The sheen line runs 2 px below the top and is inset by the corner radius at both ends, so it
    // stays on the straight part of the edge.
    p.drawLine(QPointF(r.left() + radius, r.top() + 2), QPointF(r.right() - radius, r.top() + 2));
}

void bracketBoard(const QDir& cup) {
    QImage image = newSprite(kBoardWidth, kBoardHeight);
    QPainter p(&image);
    prepare(p);
    p.setBrush(Qt::NoBrush);
    QPainterPath lines;
    // The fifteen odd starts 1..29 cover the pairs of slots 1..30. All lines go into one path, so
    // each of the two strokes below draws them all at once.
    for (int first : {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29}) {
        lines.addPath(pairLines(first));
    }
    // A dark under-stroke keeps the bright line readable on any background.
    p.setPen(QPen(QColor(0, 10, 40, 170), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The same path is drawn twice: first as a 6-px dark stroke, then as a 2.6-px bright one
    // centred on it. This leaves a dark edge about 1.7 px wide on each side.
    p.drawPath(lines);
    p.setPen(QPen(QColor(255, 236, 150), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lines);
    // Plates are drawn after the lines so they hide the round caps sticking out at the line ends.
    // Only the last slot is drawn as the champion.
    for (int slot = 1; slot <= vimmari::kBracketSlotCount; ++slot) {
        drawPlate(p, boardRect(layout::slotRect(slot)), slot == vimmari::kBracketSlotCount);
    }
    // A laurel of stars over the champion's plate.
    const QRectF champion = boardRect(layout::slotRect(vimmari::kBracketSlotCount));
    p.setPen(QPen(QColor(90, 50, 0), 1.0));
    p.setBrush(goldGradient(champion.top() - 30, champion.top() - 8));
    // Five stars are spaced 26 px apart and centred over the plate. The offset (2 - |i|) * 4 lifts
    // the middle star 8 px and its neighbours 4 px above the outer pair, forming an arch.
    for (int i = -2; i <= 2; ++i) {
        const QPointF c(champion.center().x() + i * 26,
                        champion.top() - 18 - (2 - std::abs(i)) * 4);
        QPolygonF star;
        // Ten vertices 36 degrees apart alternate between radius 10 and 4.2. They start at -90
        // degrees, so the first point faces straight up.
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double r = k % 2 == 0 ? 10.0 : 4.2;
            star << c + QPointF(r * std::cos(a), r * std::sin(a));
        }
        p.drawPolygon(star);
    }
    p.end();
    savePng(image, cup, QStringLiteral("kaavio.png"));
}

// ---- the flags
// -----------------------------------------------------------------------------------------

constexpr int kFlagWidth = 240;
constexpr int kFlagHeight = 160;

// Builds a star with `points` tips from 2 * points vertices that alternate between the outer and
// inner radius. The first vertex sits straight above the centre; for five points the step is 36
// degrees.
QPolygonF star(QPointF centre, double outer, double inner, int points = 5) {
    QPolygonF poly;
    for (int k = 0; k < points * 2; ++k) {
        const double a = -M_PI / 2 + k * M_PI / points;
        const double r = k % 2 == 0 ? outer : inner;
        poly << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poly;
}

void stripes(QPainter& p, const QRectF& r, const std::vector<QColor>& colours, bool vertical) {
    // Each band takes 1/n of the rectangle along the chosen axis. With three colours on the 136-px
    // high cloth, each band is about 45.3 px.
    const double n = static_cast<double>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const double t0 = i / n;
        const double t1 = (i + 1) / n;
        // Every band is 0.5 px longer than its share, so the antialiased edges of neighbouring
        // bands overlap instead of leaving a faint seam. The last band's extra half pixel falls
        // outside r.
        const QRectF band = vertical ? QRectF(r.left() + r.width() * t0, r.top(),
                                              r.width() * (t1 - t0) + 0.5, r.height())
                                     : QRectF(r.left(), r.top() + r.height() * t0, r.width(),
                                              r.height() * (t1 - t0) + 0.5);
        p.fillRect(band, colours[i]);
    }
}

void usa(QPainter& p, const QRectF& r) {
    std::vector<QColor> bands;
    // Thirteen alternating stripes with the even ones red, so both the top and the bottom stripe
    // are red.
    for (int i = 0; i < 13; ++i) {
        bands.push_back(i % 2 == 0 ? QColor(178, 34, 52) : QColor(250, 250, 250));
    }
    stripes(p, r, bands, false);
    // The canton spans 40 % of the width and 7/13 of the height, which is exactly the top seven
    // stripes.
    const QRectF canton(r.left(), r.top(), r.width() * 0.4, r.height() * 7 / 13.0);
    p.fillRect(canton, QColor(60, 59, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Nine rows alternate between six and five stars, 5 * 6 + 4 * 5 = 50 in all. Odd rows use (col
    // + 1.0) / 6 instead of (col + 0.5) / 6, shifting them half a column right so the rows
    // interleave. Row centres sit at (row + 0.6) / 9.6 of the canton height.
    for (int row = 0; row < 9; ++row) {
        const int count = row % 2 == 0 ? 6 : 5;
        for (int col = 0; col < count; ++col) {
            const double x =
                canton.left() + canton.width() * ((col + (row % 2 == 0 ? 0.5 : 1.0)) / 6.0);
            const double y = canton.top() + canton.height() * ((row + 0.6) / 9.6);
            p.drawPolygon(star(QPointF(x, y), 3.6, 1.5));
        }
    }
}

void england(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(250, 250, 250));
    // Both arms of the cross are 20 % of the cloth height wide, 27.2 px on the 136-px cloth, and
    // are centred on the cloth's middle.
    const double bar = r.height() * 0.2;
    const QColor red(206, 17, 36);
    p.fillRect(QRectF(r.left(), r.center().y() - bar / 2, r.width(), bar), red);
    p.fillRect(QRectF(r.center().x() - bar / 2, r.top(), bar, r.height()), red);
}

void germany(QPainter& p, const QRectF& r) {
    stripes(p, r, {QColor(20, 20, 20), QColor(221, 0, 0), QColor(255, 206, 0)}, false);
}

void france(QPainter& p, const QRectF& r) {
    // This is the only flag here whose bands run vertically.
    stripes(p, r, {QColor(0, 85, 164), QColor(250, 250, 250), QColor(239, 65, 53)}, true);
}

void russia(QPainter& p, const QRectF& r) {
    stripes(p, r, {QColor(250, 250, 250), QColor(0, 57, 166), QColor(213, 43, 30)}, false);
}

void canada(QPainter& p, const QRectF& r) {
    const QColor red(216, 6, 33);
    p.fillRect(r, QColor(250, 250, 250));
    // The two red bands each take a quarter of the width, leaving the middle half white.
    p.fillRect(QRectF(r.left(), r.top(), r.width() / 4, r.height()), red);
    p.fillRect(QRectF(r.right() - r.width() / 4, r.top(), r.width() / 4, r.height()), red);
    // The maple leaf: eleven points around a stem, scaled into the white square.
    static constexpr std::array<std::pair<double, double>, 27> kLeaf = {{
        {0.00, -1.00},  {0.17, -0.66},  {0.36, -0.76},  {0.30, -0.24},  {0.58, -0.54},
        {0.64, -0.40},  {0.92, -0.46},  {0.82, -0.16},  {0.96, -0.08},  {0.56, 0.26},
        {0.64, 0.44},   {0.06, 0.38},   {0.08, 0.82},   {-0.08, 0.82},  {-0.06, 0.38},
        {-0.64, 0.44},  {-0.56, 0.26},  {-0.96, -0.08}, {-0.82, -0.16}, {-0.92, -0.46},
        {-0.64, -0.40}, {-0.58, -0.54}, {-0.30, -0.24}, {-0.36, -0.76}, {-0.17, -0.66},
        {0.00, -1.00},  {0.00, -1.00},
    }};
    QPolygonF leaf;
    // The table's points lie within -1..1, so scaling by 36 % of the height keeps the leaf inside
    // the white middle. On the 228x136 cloth the leaf is about 94 px across, inside a white area
    // 114 px wide. The centre is lowered by 2 % of the height.
    const double scale = r.height() * 0.36;
    const QPointF c(r.center().x(), r.center().y() + r.height() * 0.02);
    for (const auto& [x, y] : kLeaf) {
        leaf << c + QPointF(x * scale, y * scale);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPolygon(leaf);
}

// A flat flag made to wave: each column is shifted up and down a little and shaded by the fold.
QImage waved(const QImage& flat) {
    // Only rows inside the 8-px margin are written below; every other pixel of `out` stays as
    // newSprite made it.
    QImage out = newSprite(flat.width(), flat.height());
    const int margin = 8;
    for (int x = 0; x < flat.width(); ++x) {
        // The phase runs 2.4π across the width, a little more than one full wave.
        const double phase = x / static_cast<double>(flat.width()) * 2.4 * M_PI;
        // The amplitude grows from 0.3 * 4 = 1.2 px at the left edge near the pole to 4 px at the
        // far edge.
        const double shift = std::sin(phase) * 4.0 * (0.3 + 0.7 * x / flat.width());
        // Brightness runs between 0.84 and 1.16, following a cosine of the same phase, so the
        // shading moves with the folds.
        const double light = 1.0 + 0.16 * std::cos(phase + 0.6);
        for (int y = margin; y < flat.height() - margin; ++y) {
            // Output row y reads source row y - shift, so a positive shift moves the column's
            // content down. Source rows that fall into the margin are skipped rather than read.
            const int sy = static_cast<int>(std::lround(y - shift));
            if (sy < margin || sy >= flat.height() - margin) {
                continue;
            }
            // Each colour channel is scaled by the light factor and clamped to 0..255; alpha is
            // copied unchanged.
            const QColor c = QColor::fromRgba(flat.pixel(x, sy));
            out.setPixelColor(
                x, y,
                QColor(std::clamp(static_cast<int>(c.red() * light), 0, 255),
                       std::clamp(static_cast<int>(c.green() * light), 0, 255),
                       std::clamp(static_cast<int>(c.blue() * light), 0, 255), c.alpha()));
        }
    }
    return out;
}

void flag(const QDir& liput, const QString& name, void (*draw)(QPainter&, const QRectF&)) {
    // The flat flag is drawn first and then waved. The pole is added afterwards on the waved
    // image, so it stays straight.
    QImage flat = newSprite(kFlagWidth, kFlagHeight);
    {
        // This painter lives in its own block so it has finished before waved() reads the pixels.
        QPainter p(&flat);
        prepare(p);
        // The cloth is inset 6 px at the sides and 12 px at the top and bottom, giving 228x136 px.
        // That leaves 4 px between the cloth and waved()'s 8-px margin, exactly the largest shift,
        // so no cloth row is cut off.
        const QRectF cloth(6, 12, kFlagWidth - 12, kFlagHeight - 24);
        draw(p, cloth);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 30, 40, 200), 1.5));
        p.drawRect(cloth);
    }
    QImage image = waved(flat);
    {
        // A thin pole on the left.
        QPainter p(&image);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(chromeGradient(0, 6));
        // The 6-px pole starts at x 0 and fills the strip left of the cloth.
        p.drawRoundedRect(QRectF(0, 2, 6, kFlagHeight - 4), 2, 2);
    }
    savePng(image, liput, name + QStringLiteral(".png"));
}

// ---- the world championship: a globe behind a golden cup
// ---------------------------------------------------------------

void championship(const QDir& liput) {
    constexpr int kSize = 300;
    QImage image = newSprite(kSize, kSize);
    QPainter p(&image);
    prepare(p);
    // The globe's centre sits 10 px above the image middle. With radius 118, the globe spans x
    // 32..268 and y 22..258, leaving room for the cup's base below.
    const QPointF c(kSize / 2.0, kSize / 2.0 - 10);
    const double r = 118;
    QPainterPath globe;
    globe.addEllipse(c, r, r);
    // The glow is drawn before the sea, so the globe's fill covers its inner part.
    drawGlow(p, globe, QColor(255, 220, 90, 200), 12, 6);
    // The gradient's centre is moved 40 px up and left and reaches 1.5 radii, lighting the globe
    // from the upper left.
    QRadialGradient sea(c - QPointF(40, 40), r * 1.5);
    sea.setColorAt(0, QColor(110, 190, 255));
    sea.setColorAt(0.6, QColor(20, 90, 190));
    sea.setColorAt(1, QColor(6, 30, 90));
    p.setPen(QPen(QColor(10, 30, 80), 2));
    p.setBrush(sea);
    p.drawPath(globe);
    // The clip keeps the land and the grid inside the globe; the restore below removes it before
    // the cup is drawn.
    p.save();
    p.setClipPath(globe);
    // Land masses as soft blobs, and the meridians and parallels.
    const Noise land(611);
    QImage blobs = newSprite(kSize, kSize);
    shadePixels(blobs, blobs.rect(), [&](int x, int y) {
        const double n = land.fbm(x / 38.0, y / 38.0, 4);
        // Noise values below 0.55 are sea. Above that, alpha rises by 20 per 0.01 and reaches its
        // cap of 230 at n = 0.665, so coasts fade in over a narrow band. The green channel falls
        // by 40 per unit of n.
        if (n < 0.55) {
            return qRgba(0, 0, 0, 0);
        }
        const int a = static_cast<int>(std::clamp((n - 0.55) * 2000.0, 0.0, 230.0));
        // The colour is premultiplied because its alpha is below 255.
        return qPremultiply(qRgba(70, 170 - static_cast<int>(n * 40), 70, a));
    });
    p.drawImage(0, 0, blobs);
    p.setPen(QPen(QColor(220, 240, 255, 110), 1.4));
    p.setBrush(Qt::NoBrush);
    for (int i = -2; i <= 2; ++i) {
        // i and -i give the same |cos|, so the three distinct meridians (horizontal radius r, 0.87
        // r and 0.5 r) are each drawn twice. The parallels sit at i * r / 3 from the centre and
        // are straight lines trimmed by the clip.
        p.drawEllipse(c, r * std::abs(std::cos(i * M_PI / 6)), r);
        p.drawLine(QPointF(c.x() - r, c.y() + i * r / 3), QPointF(c.x() + r, c.y() + i * r / 3));
    }
    p.restore();
    // The cup in front.
    const double cx = c.x();
    QPainterPath cup;
    // The cup uses fixed y values: the bowl's rim at 118, the stem from 214 to 236, and the foot
    // widening to ±34 at 252.
    cup.moveTo(cx - 52, 118);
    cup.cubicTo(cx - 52, 190, cx - 14, 206, cx - 10, 214);
    cup.lineTo(cx - 10, 236);
    cup.lineTo(cx - 34, 252);
    cup.lineTo(cx + 34, 252);
    cup.lineTo(cx + 10, 236);
    cup.lineTo(cx + 10, 214);
    cup.cubicTo(cx + 14, 206, cx + 52, 190, cx + 52, 118);
    cup.closeSubpath();
    QPainterPath handles;
    handles.addEllipse(QPointF(cx - 58, 150), 18, 26);
    handles.addEllipse(QPointF(cx + 58, 150), 18, 26);
    QPainterPath holes;
    holes.addEllipse(QPointF(cx - 58, 150), 10, 17);
    holes.addEllipse(QPointF(cx + 58, 150), 10, 17);
    // The handles are rings, each an outer ellipse minus an inner one, joined with the bowl into
    // one outline so a single stroke draws them together.
    const QPainterPath trophy = cup.united(handles.subtracted(holes));
    p.setPen(QPen(QColor(90, 50, 0), 2));
    p.setBrush(goldGradient(110, 260));
    p.drawPath(trophy);
    // The base spans y 252..278 and is drawn after the trophy, directly under its foot.
    p.setBrush(goldGradient(250, 280));
    p.drawRoundedRect(QRectF(cx - 58, 252, 116, 26), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // A translucent white streak on the left of the bowl is the shine, and a pale star is set on
    // the bowl's front.
    p.drawEllipse(QPointF(cx - 26, 150), 7, 24);
    p.setBrush(QColor(255, 240, 170));
    p.drawPolygon(star(QPointF(cx, 160), 20, 8));
    p.end();
    savePng(image, liput, QStringLiteral("Maailmacup.png"));
}

}  // namespace

void makeBracket(const QDir& cup) {
    bracketBoard(cup);
}

void makeFlags(const QDir& liput) {
    // Each flag is drawn by its own function into the same cloth rectangle and saved under the
    // given name. The championship picture goes into the same folder.
    flag(liput, QStringLiteral("USA"), usa);
    flag(liput, QStringLiteral("Englanti"), england);
    flag(liput, QStringLiteral("Saksa"), germany);
    flag(liput, QStringLiteral("Ranska"), france);
    flag(liput, QString::fromUtf8("Venäjä"), russia);
    flag(liput, QStringLiteral("Kanada"), canada);
    championship(liput);
}

}  // namespace make_assets::pictures
