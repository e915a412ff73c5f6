// The drag strip seen from above (tie.jpg, 400x1200, tiling vertically) and the six race backdrops
// beside it (tietausta_1..6.jpg, 1024x768), growing from a village strip to an international venue.

#include "tools/make_assets/pictures_common.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace make_assets::pictures {

namespace {

// The strip picture's size in pixels. It tiles vertically, so its bottom row has to meet its own
// top row.
constexpr int kStripW = 400;
constexpr int kStripH = 1200;
constexpr int kW = 1024;
constexpr int kH = 768;
// The road box covers 2400 of the screen's 12000 twips, centred, and the strip picture is scaled
// uniformly to its width; the backdrop draws the same strip at the same place and scale, so the
// box's edges do not show.
constexpr double kStripScale = kW * 2400.0 / 12000.0 / kStripW;    // 0.512
// Example: the strip is 400 × 0.512 = 204.8 px wide on screen, which leaves (1024 − 204.8) / 2 =
// 409.6 px of backdrop on each side.
constexpr double kStripLeft = (kW - kStripW * kStripScale) / 2.0;  // 409.6
constexpr double kStripRight = kW - kStripLeft;                    // 614.4

// Across the strip, in strip pixels (6 twips each) from its left edge; mirrored on the right.
constexpr int kVergeEnd = 9;      // grass
// These limits are compared with mx, the distance from the nearer outer edge, so each band appears
// on both sides: grass at 0..8, wall at 9..26 and asphalt from 27 on.
constexpr int kWallEnd = 27;      // concrete wall top
constexpr int kEdgeLine = 34;     // the white edge line, 5 px
// Unlike the other limits, the centre line is tested against x itself: 197..202 covers the six
// pixels around 200.
constexpr int kCentreLine = 197;  // the white centre line, 6 px, centred on 200
// Wheel tracks: the cars' bodies span 40..140 and 260..360, their tyres run 4..21 px in from
// each side of the body.
constexpr double kTracks[] = {52.5, 127.5, 272.5, 347.5};

// Each channel is truncated and then clamped to 0..255, so shading factors that push a value out
// of range cannot wrap.
QRgb rgb(double r, double g, double b) {
    return qRgb(std::clamp(static_cast<int>(r), 0, 255), std::clamp(static_cast<int>(g), 0, 255),
                std::clamp(static_cast<int>(b), 0, 255));
}

// A bell-shaped falloff: 1 at d = 0, about 0.37 at d = width.
double gauss(double d, double width) {
    return std::exp(-(d * d) / (width * width));
}

// Grass with mowing stripes across the direction of travel, `stripe` px long. `periodCells`
// (noise cells of 40 px) makes it tile in y.
QRgb grassAt(const Noise& n, const Noise& fine, int x, int y, int periodCells, double brightness,
             double stripe) {
    // With a period, the noise wraps every periodCells cells, which lets the strip's grass tile;
    // the backdrops pass 0 and get noise that does not wrap.
    const double big = periodCells > 0 ? n.fbm(x / 40.0, y / 40.0, 4, 0, periodCells)
                                       : n.fbm(x / 40.0, y / 40.0, 4);
    const double f = fine.at(x / 1.6, y / 1.6);
    // Alternate bands of `stripe` rows are dimmed to 0.88. Example: with stripe 100, rows 0..99
    // are full and rows 100..199 are dimmed.
    const double band = (static_cast<int>(std::floor(y / stripe)) % 2 == 0) ? 1.0 : 0.88;
    const double k = brightness * band * (0.82 + 0.36 * big) * (0.93 + 0.14 * f);
    return rgb(54 * k, 128 * k, 46 * k);
}

// ---- tie: the strip
// ---------------------------------------------------------------------------------------

QImage stripImage() {
    // Six noise fields with their own fixed seeds keep grass, asphalt, rubber and wall from
    // sharing patterns, and make the strip the same on every run.
    QImage image = newOpaque(kStripW, kStripH);
    const Noise grassNoise(701), grassFine(702), tarNoise(703), tarFine(704), rubber(705),
        wallNoise(706);
    // 1200 / 40 = 30 coarse cells and 1200 / 10 = 120 rubber cells. Both are whole numbers, so the
    // noise repeats exactly at the picture's height.
    const int period40 = kStripH / 40;  // noise cells of 40 px
    const int period10 = kStripH / 10;
    shadePixels(image, image.rect(), [&](int x, int y) {
        // Folding x onto the nearer edge lets one set of band limits serve both sides: x = 3 and x
        // = 396 both give mx = 3.
        const int mx =
            x < kStripW / 2 ? x : kStripW - 1 - x;  // distance from the nearer outer edge
        // 1200 / 100 = 12 mowing bands. The count is even, so light and dark bands keep
        // alternating across the tile seam.
        if (mx < kVergeEnd)  // 100 px stripes: twelve in the picture, so that it tiles
            return grassAt(grassNoise, grassFine, x, y, period40, 1.0, 100.0);
        if (mx < kWallEnd) {  // concrete wall top, joints every 100 px
            // The wall noise wraps after 400 of its cells (1200 / 3), matching the picture's
            // height for tiling.
            const double n = wallNoise.at(x / 3.0, y / 3.0, 0, kStripH / 3);
            double v = 182 + (n - 0.5) * 24;
            const double across = (mx - kVergeEnd) / double(kWallEnd - kVergeEnd);
            // The sine across the wall's width brightens its middle, from a factor of 0.84 at its
            // edges to 1.06 at its centre, which rounds the top.
            v *= 0.84 + 0.22 * std::sin(across * M_PI);
            if (mx == kVergeEnd || mx == kWallEnd - 1)
                v *= 0.8;
            // Rows where y % 100 is 0 or 1 are darkened as joints, twelve of them in the picture.
            if (y % 100 < 2)
                v *= 0.6;
            return rgb(v, v, v - 4);
        }
        // Asphalt with the wall's shadow at its edges.
        const double big = tarNoise.fbm(x / 40.0, y / 40.0, 4, 0, period40);
        // kStripH * 2 / 3 = 800 cells at x / 1.5 span exactly 1200 pixels, so the fine asphalt
        // grain also wraps at the picture's height.
        const double f = tarFine.at(x / 1.5, y / 1.5, 0, kStripH * 2 / 3);
        double v = 78 + (big - 0.5) * 18 + (f - 0.5) * 22;
        // The six asphalt columns next to the wall are shaded from 0.55 at mx = 27 up to 0.925 at
        // mx = 32.
        if (mx < kWallEnd + 6)
            v *= 0.55 + 0.45 * (mx - kWallEnd) / 6.0;
        // Rubber laid down in the wheel tracks, a little wider than one tyre since no two runs
        // are quite in the same place.
        const double r = rubber.fbm(x / 10.0, y / 10.0, 3, 0, period10);
        double dark = 0;
        // Each track adds a bell of darkening 8.5 px wide, weighted by the rubber noise, and it is
        // tested against x itself. The total is capped at 0.6. Example: at a track's centre with r
        // = 0.5, the track adds 0.6, so v drops to 0.4 of itself; tracks 75 px apart barely add to
        // each other.
        for (double t : kTracks)
            dark += gauss(x - t, 8.5) * (0.4 + 0.4 * r);
        v *= 1.0 - std::min(0.6, dark);
        // White lines: edges and the centre line, slightly worn.
        const bool line =
            (mx >= kEdgeLine && mx < kEdgeLine + 5) || (x >= kCentreLine && x < kCentreLine + 6);
        // The lines are tested after the rubber and replace the asphalt entirely. Their wear uses
        // the same fine grain as the asphalt.
        if (line) {
            const double wear = 0.8 + 0.2 * f;
            return rgb(228 * wear, 228 * wear, 222 * wear);
        }
        // The blue channel sits 3 above the others, which gives the asphalt a cool tint.
        return rgb(v, v, v + 3);
    });
    return image;
}

// ---- venue pieces
// -----------------------------------------------------------------------------------------

// One side of the strip: distances d grow outwards from the strip's outer edge.
struct Side {
    // Every venue piece is written once in terms of d, the distance out from the strip, and is
    // drawn on either side by the sign.
    int sign;  // -1 left, +1 right
    // Example: d = 10 lands at x = 399.6 on the left and at x = 624.4 on the right.
    double x(double d) const { return sign < 0 ? kStripLeft - d : kStripRight + d; }
    QRectF rect(double d0, double d1, double y0, double y1) const {
        const double a = x(d0), b = x(d1);
        // On the left, x(d1) is smaller than x(d0), so the rectangle takes the smaller x and the
        // absolute width.
        return QRectF(std::min(a, b), y0, std::abs(b - a), y1 - y0);
    }
};

// Twelve shirt colours and five hair colours. person and parkedCar pick them with rng.below(12)
// and rng.below(5), which must stay in step with these sizes.
const QColor kShirts[] = {QColor(230, 40, 40),   QColor(40, 90, 230),  QColor(250, 220, 40),
                          QColor(245, 245, 245), QColor(30, 30, 30),   QColor(40, 180, 70),
                          QColor(250, 130, 30),  QColor(170, 60, 200), QColor(90, 200, 230),
                          QColor(240, 100, 160), QColor(120, 80, 50),  QColor(200, 200, 210)};
const QColor kHair[] = {QColor(60, 40, 20), QColor(230, 200, 120), QColor(20, 20, 20),
                        QColor(150, 90, 40), QColor(200, 160, 120)};

void person(QPainter& p, const QPointF& at, Rng& rng, double size = 1.0) {
    p.setPen(Qt::NoPen);
    p.setBrush(kShirts[rng.below(12)]);
    p.drawEllipse(at, 3.3 * size, 2.5 * size);
    p.setBrush(kHair[rng.below(5)]);
    p.drawEllipse(at + QPointF(0, -0.3), 1.3 * size, 1.3 * size);
}

void shadowRect(QPainter& p, const QRectF& r, double offset, int alpha = 70) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, alpha));
    p.drawRect(r.translated(offset, offset));
}

// The shadow disc is offset down and right by 0.45 of the radius. Four overlapping blobs then make
// the crown, each with its own jitter, size and shade.
void tree(QPainter& p, const QPointF& at, double radius, Rng& rng) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 0, 80));
    p.drawEllipse(at + QPointF(radius * 0.45, radius * 0.45), radius * 1.05, radius * 1.05);
    for (int i = 0; i < 4; ++i) {
        const QPointF c =
            at + QPointF(rng.range(-0.35, 0.35) * radius, rng.range(-0.35, 0.35) * radius);
        const double r = radius * rng.range(0.55, 0.8);
        // The gradient centre is pulled towards the top left, so each blob looks lit from there.
        QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.2);
        const int shade = rng.below(30);
        g.setColorAt(0, QColor(110 + shade, 170 + shade, 70));
        g.setColorAt(0.6, QColor(40, 110 + shade, 40));
        g.setColorAt(1, QColor(20, 60, 20));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// The car is drawn about the origin after translating, so the rotations turn it about its own
// centre: a quarter turn when it is not vertical, then a random half turn so that cars face either
// way.
void parkedCar(QPainter& p, const QPointF& centre, bool vertical, Rng& rng) {
    p.save();
    p.translate(centre);
    if (!vertical)
        p.rotate(90);
    if (rng.chance(0.5))
        p.rotate(180);
    // The body is 18 by 34 px, and its shadow is the same shape moved 2 px down and right.
    const QRectF body(-9, -17, 18, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(body.translated(2, 2), 4, 4);
    const QColor paint = kShirts[rng.below(12)];
    p.setBrush(cylinderGradient(body.left(), body.right(), paint));
    p.setPen(QPen(paint.darker(250), 0.8));
    p.drawRoundedRect(body, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 60));
    // A dark glass block, with a lighter roof panel drawn on top of it.
    p.drawRoundedRect(QRectF(-7, -2, 14, 10), 2, 2);
    p.setBrush(paint.lighter(110));
    p.drawRoundedRect(QRectF(-6, -1, 12, 6), 2, 2);
    p.restore();
}

// The roof is four triangles, one from each edge to the centre. The top and bottom faces take
// colour a and the right and left faces take b; the top and right faces are lightened and the
// bottom and left ones darkened.
void tent(QPainter& p, const QRectF& r, const QColor& a, const QColor& b) {
    shadowRect(p, r, 5, 80);
    const QPointF c = r.center();
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        QPolygonF face;
        face << corners[i] << corners[(i + 1) % 4] << c;
        QColor col = (i % 2 == 0) ? a : b;
        col = i < 2 ? col.lighter(112) : col.darker(112);
        p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
        p.setBrush(col);
        p.drawPolygon(face);
    }
}

// A flat roof with a shadow 8 px down and right, a lighter inset rim and three rooftop units.
void building(QPainter& p, const QRectF& r, const QColor& roof, Rng& rng) {
    shadowRect(p, r, 8, 90);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, roof.lighter(115));
    g.setColorAt(1, roof.darker(115));
    p.setPen(QPen(roof.darker(200), 1.0));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(roof.lighter(140), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(3, 3, -3, -3));
    // Rooftop units.
    for (int i = 0; i < 3; ++i) {
        // The unit's offset is drawn from 0..width − 26, so with the 8 px inset and the 12 px size
        // it ends at least 6 px inside the right and bottom edges.
        const QRectF unit(r.left() + 8 + rng.range(0, r.width() - 26),
                          r.top() + 8 + rng.range(0, r.height() - 26), 12, 12);
        shadowRect(p, unit, 3, 80);
        p.setPen(QPen(QColor(60, 60, 64), 0.8));
        p.setBrush(QColor(170, 172, 176));
        p.drawRect(unit);
        p.drawEllipse(unit.center(), 4, 4);
    }
}

// The pole's shadow runs 70 px right and 50 px down, with a thicker end for the lamp head. The
// head is 32 by 12 px, with two rows of four lamps.
void lightTower(QPainter& p, const QPointF& at) {
    p.setPen(QPen(QColor(0, 0, 0, 70), 4.0));
    p.drawLine(at, at + QPointF(70, 50));
    p.setPen(QPen(QColor(0, 0, 0, 70), 12.0));
    p.drawLine(at + QPointF(64, 44), at + QPointF(72, 50));
    p.setPen(QPen(QColor(40, 40, 44), 1.0));
    p.setBrush(QColor(140, 140, 150));
    p.drawRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
    const QRectF head(at.x() - 16, at.y() - 6, 32, 12);
    p.setBrush(QColor(60, 60, 66));
    p.drawRect(head);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 210));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            p.drawEllipse(QPointF(head.left() + 4 + i * 8, head.top() + 3 + j * 6), 2.2, 2.2);
}

// The cloth hangs left of the pole on the left side and right of it on the right side, so it
// always points away from the strip.
void flag(QPainter& p, const QPointF& pole, int design, int side) {
    const QRectF cloth = side < 0 ? QRectF(pole.x() - 20, pole.y() - 6, 20, 13)
                                  : QRectF(pole.x(), pole.y() - 6, 20, 13);
    shadowRect(p, cloth, 4, 60);
    p.setPen(Qt::NoPen);
    auto cross = [&](const QColor& field, const QColor& c1, const QColor& c2) {
        p.fillRect(cloth, field);
        // The cross's upright sits at 36 % of the width from the left edge rather than in the
        // middle. When c2 is valid, a 6 px cross in c2 goes under the 3.2 px cross in c1, which
        // gives the cross a border.
        const double cx = cloth.left() + cloth.width() * 0.36;
        if (c2.isValid()) {
            p.fillRect(QRectF(cx - 3, cloth.top(), 6, cloth.height()), c2);
            p.fillRect(QRectF(cloth.left(), cloth.center().y() - 3, cloth.width(), 6), c2);
        }
        p.fillRect(QRectF(cx - 1.6, cloth.top(), 3.2, cloth.height()), c1);
        p.fillRect(QRectF(cloth.left(), cloth.center().y() - 1.6, cloth.width(), 3.2), c1);
    };
    auto vertical = [&](const QColor& a, const QColor& b, const QColor& c) {
        const double w = cloth.width() / 3;
        p.fillRect(QRectF(cloth.left(), cloth.top(), w, cloth.height()), a);
        p.fillRect(QRectF(cloth.left() + w, cloth.top(), w, cloth.height()), b);
        // The last band is 0.5 px wider, so that rounding leaves no gap at the cloth's edge.
        p.fillRect(QRectF(cloth.left() + 2 * w, cloth.top(), w + 0.5, cloth.height()), c);
    };
    auto horizontal = [&](const QColor& a, const QColor& b, const QColor& c) {
        const double h = cloth.height() / 3;
        p.fillRect(QRectF(cloth.left(), cloth.top(), cloth.width(), h), a);
        p.fillRect(QRectF(cloth.left(), cloth.top() + h, cloth.width(), h), b);
        p.fillRect(QRectF(cloth.left(), cloth.top() + 2 * h, cloth.width(), h + 0.5), c);
    };
    const QColor white(245, 245, 245), blue(20, 60, 170), red(210, 20, 30), yellow(250, 205, 0),
        black(20, 20, 20), green(0, 140, 70);
    // design is taken mod 10, which gives ten patterns for any value passed in.
    switch (design % 10) {
        case 0:
            cross(white, blue, QColor());
            break;
        case 1:
            cross(blue, yellow, QColor());
            break;
        case 2:
            cross(red, blue, white);
            break;
        case 3:
            cross(red, white, QColor());
            break;
        case 4:
            vertical(blue, white, red);
            break;
        case 5:
            vertical(green, white, red);
            break;
        case 6:
            horizontal(black, red, yellow);
            break;
        case 7:
            horizontal(red, white, blue);
            break;
        case 8:
            p.fillRect(cloth, white);
            p.setBrush(red);
            p.drawEllipse(cloth.center(), 3.5, 3.5);
            break;
        default:
            horizontal(white, blue, red);
            break;
    }
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cloth);
    p.setPen(QPen(QColor(40, 40, 40), 1.0));
    p.setBrush(QColor(210, 210, 215));
    p.drawEllipse(pole, 2, 2);
}

const char* const kSponsors[] = {"TURBOTEX", "NITRO-X",  "KUMI-KARI", "VIMMA OIL", "PIKA-PIZZA",
                                 "HURJA FM", "MOOTTORI", "KAASU",     "SPEEDO",    "RATA-RAUTA"};
const QColor kBoardColours[] = {QColor(220, 30, 30),  QColor(30, 80, 200),  QColor(250, 200, 20),
                                QColor(20, 150, 60),  QColor(30, 30, 34),   QColor(250, 120, 20),
                                QColor(150, 40, 190), QColor(240, 240, 240)};

// Advertising boards along the strip, text reading along the strip.
void adBoards(QPainter& p, const Side& side, double d0, double depth, double y0, double y1,
              double length, Rng& rng) {
    // Only whole boards fit between y0 and y1, with 4 px between them; the 0.5 lets in a board
    // that ends just on y1. Example: y0 200, y1 560 and length 76 put boards at 200, 280, 360 and
    // 440; the next one would end at 596.
    for (double y = y0; y + length <= y1 + 0.5; y += length + 4) {
        const QRectF r = side.rect(d0, d0 + depth, y, y + length);
        const int colour = rng.below(8);
        const QColor bg = kBoardColours[colour];
        // Colours 2 and 7 are the yellow and the white board, which take dark text; the others
        // take white text.
        const QColor fg = (colour == 2 || colour == 7) ? QColor(20, 20, 30) : QColor(255, 255, 255);
        shadowRect(p, r, 3, 90);
        p.setPen(QPen(bg.darker(200), 0.8));
        p.setBrush(bg);
        p.drawRect(r);
        p.save();
        p.translate(r.center());
        // A quarter turn one way on the left and the other way on the right makes the text run
        // along the strip on both sides.
        p.rotate(side.sign < 0 ? -90 : 90);
        const QString name = QString::fromUtf8(kSponsors[rng.below(10)]);
        QPainterPath text = textPath(name, gameFont(depth * 0.62),
                                     QRectF(-length / 2 + 3, -depth / 2, length - 6, depth));
        // The text is only ever squeezed horizontally, never stretched, because scale is at most
        // 1. Example: 100 px of text on a 76 px board gives 68 / 100 = 0.68. The max with 1.0
        // keeps an empty path from dividing by zero.
        const double scale =
            std::min(1.0, (length - 8) / std::max(1.0, text.boundingRect().width()));
        QTransform shrink;
        shrink.scale(scale, 1.0);
        text = shrink.map(text);
        p.setPen(Qt::NoPen);
        p.setBrush(fg);
        p.drawPath(text);
        p.restore();
    }
}

// A grandstand: stepped rows rising outwards, seats, and the crowd on them.
void grandstand(QPainter& p, const Side& side, double d0, double d1, double y0, double y1,
                double fill, const QColor& seats, Rng& rng) {
    // The whole stand's shadow is drawn first, so the rows cover it and only its offset edge
    // shows.
    const QRectF all = side.rect(d0, d1, y0, y1);
    shadowRect(p, all, 10, 90);
    const double rowDepth = 10;
    // Rows come in whole 10 px steps, and a remainder under 10 px is left without a row. Example:
    // d 30..70 gives four rows.
    const int rows = static_cast<int>((d1 - d0) / rowDepth);
    for (int r = 0; r < rows; ++r) {
        const QRectF row = side.rect(d0 + r * rowDepth, d0 + (r + 1) * rowDepth, y0, y1);
        // lift runs from 0 at the row nearest the strip to 1 at the outermost row, so outer rows
        // are lighter, as if higher. The max(1, rows − 1) keeps a one-row stand from dividing by
        // zero.
        const double lift = static_cast<double>(r) / std::max(1, rows - 1);
        QLinearGradient g(side.x(d0 + r * rowDepth), 0, side.x(d0 + (r + 1) * rowDepth), 0);
        g.setColorAt(0, QColor::fromRgbF(0.42f + 0.2f * static_cast<float>(lift),
                                         0.42f + 0.2f * static_cast<float>(lift),
                                         0.45f + 0.2f * static_cast<float>(lift)));
        g.setColorAt(1, QColor::fromRgbF(0.62f + 0.2f * static_cast<float>(lift),
                                         0.62f + 0.2f * static_cast<float>(lift),
                                         0.64f + 0.2f * static_cast<float>(lift)));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(row);
        const double dSeat = d0 + (r + 0.45) * rowDepth;
        // There is a seat every 7 px along the row. With probability fill a person sits there;
        // otherwise an empty seat block is drawn.
        for (double y = y0 + 4; y < y1 - 3; y += 7) {
            const QPointF at(side.x(dSeat), y);
            if (rng.chance(fill)) {
                person(p, at + QPointF(rng.range(-0.6, 0.6), rng.range(-0.8, 0.8)), rng);
            } else {
                p.setBrush(seats);
                p.drawRect(QRectF(at.x() - 2.5, at.y() - 2, 5, 4));
            }
        }
    }
    // Aisles every so often.
    p.setBrush(QColor(150, 150, 156));
    // Aisles are drawn after the rows and cover whatever sat there. Example: y0 260 and y1 470
    // give one aisle at 350, because 460 is not below 430.
    for (double y = y0 + 90; y < y1 - 40; y += 110)
        p.drawRect(side.rect(d0, d1, y, y + 6));
    p.setPen(QPen(QColor(40, 40, 44), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all);
}

// A roof over the outer part of a stand, with its shadow falling on the crowd.
void standRoof(QPainter& p, const Side& side, double d0, double d1, double y0, double y1,
               const QColor& colour, bool stripes) {
    const QRectF r = side.rect(d0, d1, y0, y1);
    // The 22 px just inside the roof's inner edge get a shadow that fades from alpha 110 to
    // nothing towards the strip.
    const QRectF shade = side.rect(d0 - 22, d0, y0, y1);
    QLinearGradient sg(side.x(d0), 0, side.x(d0 - 22), 0);
    sg.setColorAt(0, QColor(0, 0, 0, 110));
    sg.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawRect(shade);
    shadowRect(p, r, 10, 90);
    QLinearGradient g(side.x(d0), 0, side.x(d1), 0);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(120));
    p.setPen(QPen(colour.darker(220), 1.0));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(QColor(0, 0, 0, 50), 1.0));
    // Panel seams run across the roof every 12 px.
    for (double y = y0 + 12; y < y1; y += 12)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (stripes) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            // The stripes take the first three board colours.
            p.setBrush(withAlpha(kBoardColours[i], 200));
            p.drawRect(side.rect(d0 + 8 + i * 10, d0 + 14 + i * 10, y0 + 2, y1 - 2));
        }
    }
    // A light line along the roof's inner edge catches the light.
    p.setPen(QPen(QColor(255, 255, 255, 120), 2.0));
    p.drawLine(QPointF(side.x(d0), y0), QPointF(side.x(d0), y1));
}

void parkingLot(QPainter& p, const Side& side, double d0, double d1, double y0, double y1,
                double fill, Rng& rng) {
    const QRectF lot = side.rect(d0, d1, y0, y1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 92, 96));
    p.drawRect(lot);
    p.setPen(QPen(QColor(230, 230, 220, 160), 1.0));
    // Columns of bays are 50 px wide, as many whole ones as fit. Example: d 165..290 gives two
    // columns, centred at 190 and 240.
    const int bays = static_cast<int>((d1 - d0) / 50);
    for (int b = 0; b < bays; ++b) {
        const double dm = d0 + 25 + b * 50;
        // Rows come every 24 px. Each car sits 12 px below its line, between two lines, lying
        // lengthwise along d.
        for (double y = y0 + 6; y + 22 < y1; y += 24) {
            p.setPen(QPen(QColor(230, 230, 220, 140), 1.0));
            p.drawLine(QPointF(side.x(dm - 20), y), QPointF(side.x(dm + 20), y));
            if (rng.chance(fill))
                parkedCar(p, QPointF(side.x(dm), y + 12), false, rng);
        }
    }
}

// The rail's shadow is a copy 2 px down and right, and the posts come every 24 px from y0.
void fence(QPainter& p, const Side& side, double d, double y0, double y1) {
    p.setPen(QPen(QColor(0, 0, 0, 60), 2.0));
    p.drawLine(QPointF(side.x(d) + 2, y0 + 2), QPointF(side.x(d) + 2, y1 + 2));
    p.setPen(QPen(QColor(150, 110, 60), 2.0));
    p.drawLine(QPointF(side.x(d), y0), QPointF(side.x(d), y1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 80, 40));
    for (double y = y0; y <= y1; y += 24)
        p.drawRect(QRectF(side.x(d) - 2, y - 2, 4, 4));
}

void looseCrowd(QPainter& p, const Side& side, double d0, double d1, double y0, double y1,
                int count, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        // Denser close to the strip.
        const double t = rng.uniform();
        // Squaring a uniform number crowds people towards d0. Half of them land in the inner
        // quarter of the band, since t < 0.5 gives t² < 0.25.
        const double d = d0 + (d1 - d0) * t * t;
        person(p, QPointF(side.x(d), rng.range(y0, y1)), rng);
    }
}

// The road runs 10 px past the top and bottom of the picture, so its ends never show, with 2 px
// darker kerbs along both edges.
void road(QPainter& p, const Side& side, double d0, double d1, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(side.rect(d0, d1, -10, kH + 10));
    p.setBrush(colour.darker(125));
    p.drawRect(side.rect(d0, d0 + 2, -10, kH + 10));
    p.drawRect(side.rect(d1 - 2, d1, -10, kH + 10));
}

// The shadow is the hull moved 60 px right and 70 px down. The gradient is brightest just left of
// the centre, and the red band and the fin sit towards the top, with the name rotated to run along
// the hull.
void blimp(QPainter& p, const QPointF& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(60, 70), 26, 90);
    QLinearGradient g(c.x() - 26, 0, c.x() + 26, 0);
    g.setColorAt(0, QColor(120, 125, 135));
    g.setColorAt(0.4, QColor(245, 245, 250));
    g.setColorAt(1, QColor(100, 104, 112));
    p.setPen(QPen(QColor(60, 60, 70), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, 26, 90);
    p.setBrush(QColor(210, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(c.x() - 25, c.y() - 40, 50, 14));
    p.setBrush(QColor(60, 60, 70));
    QPolygonF fin;
    fin << QPointF(c.x() - 30, c.y() - 86) << QPointF(c.x() + 30, c.y() - 86)
        << QPointF(c.x() + 8, c.y() - 66) << QPointF(c.x() - 8, c.y() - 66);
    p.drawPolygon(fin);
    p.save();
    p.translate(c);
    p.rotate(90);
    const QPainterPath name =
        textPath(QStringLiteral("VIMMARI"), gameFont(17), QRectF(-50, -12, 100, 24));
    p.setBrush(QColor(30, 40, 120));
    p.drawPath(name);
    p.restore();
}

// The frame is 16 px deep. Only its 4 px strip-side edge carries the coloured face, and slats
// cross the rest every 20 px.
void bigScreen(QPainter& p, const Side& side, double d, double y0, double y1) {
    const QRectF frame = side.rect(d, d + 16, y0, y1);
    shadowRect(p, frame, 12, 100);
    p.setPen(QPen(QColor(20, 20, 24), 1.0));
    p.setBrush(QColor(50, 52, 58));
    p.drawRect(frame);
    // The screen face catches light along its strip-side edge.
    const QRectF face = side.rect(d, d + 4, y0 + 4, y1 - 4);
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, QColor(90, 200, 255));
    g.setColorAt(0.5, QColor(255, 240, 120));
    g.setColorAt(1, QColor(255, 90, 90));
    p.setBrush(g);
    p.drawRect(face);
    p.setPen(QPen(QColor(120, 120, 130), 1.0));
    for (double y = y0 + 10; y < y1; y += 20)
        p.drawLine(QPointF(side.x(d + 6), y), QPointF(side.x(d + 16), y));
}

// A dark pad with a yellow ring and a white H built from three rectangles.
void helipad(QPainter& p, const QPointF& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(3, 3), 34, 34);
    p.setBrush(QColor(96, 98, 104));
    p.drawEllipse(c, 34, 34);
    p.setPen(QPen(QColor(250, 210, 40), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(QRectF(c.x() - 12, c.y() - 14, 5, 28));
    p.drawRect(QRectF(c.x() + 7, c.y() - 14, 5, 28));
    p.drawRect(QRectF(c.x() - 7, c.y() - 2.5, 14, 5));
}

// The room beyond each venue's own layout, out to the picture's edge: the countryside at the small
// venues, car parks and service areas at the big ones.
void outskirts(QPainter& p, const Side& side, int level, Rng& rng) {
    // far, measured from the strip's outer edge, reaches 6 px past the picture's edge on either
    // side: x = −6 on the left and 1030 on the right.
    const bool left = side.sign < 0;
    const double far = kStripLeft + 6;  // just past the picture's edge
    switch (level) {
        case 1:
        case 2:
        case 3: {
            // Levels 1 to 3 share the belt of trees. Only level 3 adds a track, and only the left
            // side of level 1 has the building.
            if (level == 3)
                road(p, side, 300, 314, QColor(150, 125, 90));
            if (level == 1 && left)
                building(p, side.rect(330, 395, 300, 400), QColor(170, 50, 40), rng);
            for (int i = 0; i < 9; ++i) {
                // Nine trees spaced 96 px apart, with up to 20 px of jitter, cover the 768 rows.
                // At level 1 on the left, trees between 270 and 430 are skipped so none stands on
                // the building at 300..400.
                const double y = i * 96 + rng.range(-20, 20);
                if (level == 1 && left && y > 270 && y < 430)
                    continue;
                tree(p, QPointF(side.x(rng.range(335, 392)), y), rng.range(16, 26), rng);
            }
            break;
        }
        case 4:
            if (left) {
                for (int i = 0; i < 8; ++i)
                    tree(p, QPointF(side.x(rng.range(335, 392)), 30 + i * 100 + rng.range(-15, 15)),
                         rng.range(16, 24), rng);
            } else {
                road(p, side, 318, 334, QColor(110, 110, 114));
                for (int i = 0; i < 8; ++i)
                    tree(p, QPointF(side.x(rng.range(355, 395)), 30 + i * 100 + rng.range(-15, 15)),
                         rng.range(14, 22), rng);
            }
            break;
        // Level 5 fills both outskirts with parking; level 6 and higher take the default branch.
        case 5:
            parkingLot(p, side, 318, far, 20, kH - 20, 0.8, rng);
            break;
        default:
            // On the left, the two helipads take the top, and the car park starts below them at
            // 340.
            if (left) {
                helipad(p, QPointF(side.x(362), 140));
                helipad(p, QPointF(side.x(362), 260));
                parkingLot(p, side, 318, far, 340, kH - 10, 0.9, rng);
            } else {
                parkingLot(p, side, 318, far, 10, kH - 10, 0.9, rng);
            }
            break;
    }
}

// ---- the six venues
// -----------------------------------------------------------------------------------

QImage venue(int level, const QImage& strip) {
    // Each level seeds its own noise and its own rng, so the six backdrops differ from each other
    // yet come out the same on every run.
    QImage image = newOpaque(kW, kH);
    const Noise grassNoise(800 + level), grassFine(810 + level);
    // Close to the strip's own verge, so that the grass runs on across the road box's edge.
    const double brightness = 0.97 + 0.01 * level;
    shadePixels(image, image.rect(), [&](int x, int y) {
        // Stripes 100 × 0.512 = 51.2 px long match the strip's mowing bands at the scale the strip
        // is drawn.
        return grassAt(grassNoise, grassFine, x, y, 0, brightness, 100.0 * kStripScale);
    });
    QPainter p(&image);
    prepare(p);
    // Tiled down from the top, as the road box tiles it.
    p.save();
    p.translate(kStripLeft, 0);
    p.scale(kStripScale, kStripScale);
    // Copies go down at strip y 0, 1200 and so on, until one would start below the picture.
    // Example: 0 and 1200 (614.4 on screen) are drawn, while 2400 would start at 1228.8.
    for (int top = 0; top * kStripScale < kH; top += kStripH)
        p.drawImage(QPointF(0, top), strip);
    p.restore();
    Rng rng(900 + level);
    // The left side is drawn first, then the right. Both draw from the one rng, so a change to the
    // left side's pieces alters the random choices on the right.
    const Side sides[2] = {{-1}, {+1}};

    // Within a level, pieces are drawn in order and later ones cover earlier ones: roofs go over
    // stands, and the outskirts come last.
    for (const Side& side : sides) {
        const bool left = side.sign < 0;
        switch (level) {
            case 1: {  // a village strip: a fence, a few people, trees, hay bales and cars on the
                       // grass
                fence(p, side, 10, 20, kH - 20);
                looseCrowd(p, side, 16, 60, 120, 640, 45, rng);
                road(p, side, 130, 152, QColor(150, 125, 90));
                for (int i = 0; i < 4; ++i)
                    parkedCar(p,
                              QPointF(side.x(rng.range(175, 220)), 90 + i * 170 + rng.range(0, 90)),
                              true, rng);
                for (int i = 0; i < 7; ++i)
                    tree(p, QPointF(side.x(rng.range(230, 300)), rng.range(0, kH)),
                         rng.range(16, 28), rng);
                for (int i = 0; i < 3; ++i) {
                    const QPointF bale(side.x(rng.range(70, 115)), rng.range(60, 700));
                    p.setPen(QPen(QColor(120, 90, 30), 1.0));
                    QRadialGradient g(bale - QPointF(3, 3), 12);
                    g.setColorAt(0, QColor(240, 210, 120));
                    g.setColorAt(1, QColor(170, 130, 50));
                    p.setBrush(g);
                    p.drawEllipse(bale, 9, 9);
                }
                break;
            }
            case 2: {  // a club event: fence with boards, a bleacher, a tent, a parking field
                fence(p, side, 10, 10, kH - 10);
                adBoards(p, side, 14, 10, 200, 560, 76, rng);
                grandstand(p, side, 30, 70, left ? 260 : 340, left ? 470 : 550, 0.55,
                           QColor(60, 110, 200), rng);
                looseCrowd(p, side, 16, 80, 40, 250, 60, rng);
                looseCrowd(p, side, 16, 80, 560, 740, 60, rng);
                tent(p, QRectF(side.x(left ? 150 : 110) - 20, left ? 120 : 520, 40, 40),
                     QColor(230, 40, 40), QColor(245, 245, 245));
                road(p, side, 175, 195, QColor(140, 140, 140));
                for (int i = 0; i < 8; ++i)
                    parkedCar(
                        p, QPointF(side.x(rng.range(215, 250)), 60 + i * 80 + rng.range(-10, 10)),
                        true, rng);
                for (int i = 0; i < 4; ++i)
                    tree(p, QPointF(side.x(rng.range(270, 305)), rng.range(0, kH)),
                         rng.range(16, 26), rng);
                break;
            }
            case 3: {  // a regional meeting: a concrete barrier, stands, boards, flags, parking
                // The boards take d 4..16 and stand in front of a concrete barrier at 18..30.
                adBoards(p, side, 4, 12, 40, 730, 84, rng);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(160, 160, 164));
                p.drawRect(side.rect(18, 30, 0, kH));
                grandstand(p, side, 30, 120, 130, 640, 0.6,
                           left ? QColor(200, 40, 40) : QColor(40, 90, 200), rng);
                looseCrowd(p, side, 18, 30, 20, 120, 20, rng);
                looseCrowd(p, side, 18, 30, 650, 750, 20, rng);
                for (int i = 0; i < 5; ++i)
                    flag(p, QPointF(side.x(130), 60 + i * 160), rng.below(10), side.sign);
                road(p, side, 140, 160, QColor(120, 120, 124));
                parkingLot(p, side, 165, 290, 60, 700, 0.55, rng);
                tent(p, QRectF(side.x(left ? 60 : 40) - 24, 20, 48, 48), QColor(250, 200, 20),
                     QColor(30, 80, 200));
                break;
            }
            case 4: {  // a national final: roofed stands, light towers, a timing tower, full boards
                adBoards(p, side, 4, 12, 10, 760, 90, rng);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(170, 170, 174));
                p.drawRect(side.rect(18, 28, 0, kH));
                grandstand(p, side, 28, 160, 40, 728, 0.75,
                           left ? QColor(200, 40, 40) : QColor(250, 200, 30), rng);
                // The roof, from 110 to 172, covers the outer rows of the 28..160 stand and
                // reaches past it.
                standRoof(p, side, 110, 172, 40, 728, QColor(190, 195, 205), false);
                road(p, side, 180, 204, QColor(110, 110, 114));
                for (double y : {120.0, 400.0, 680.0})
                    lightTower(p, QPointF(side.x(192), y));
                if (left)
                    building(p, QRectF(side.x(300), 300, 80, 140), QColor(210, 210, 220), rng);
                else
                    parkingLot(p, side, 212, 312, 40, 728, 0.7, rng);
                break;
            }
            case 5: {  // a big event: two tiers, roofs, a big screen, pit buildings
                adBoards(p, side, 4, 12, 6, 766, 70, rng);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(176, 176, 180));
                p.drawRect(side.rect(18, 28, 0, kH));
                grandstand(p, side, 28, 130, 0, kH, 0.85, QColor(40, 90, 200), rng);
                p.setBrush(QColor(150, 150, 154));
                p.drawRect(side.rect(130, 140, 0, kH));
                grandstand(p, side, 140, 220, 0, kH, 0.85, QColor(220, 40, 40), rng);
                standRoof(p, side, 175, 230, 0, kH, QColor(230, 232, 238), true);
                road(p, side, 236, 258, QColor(100, 100, 104));
                if (left)
                    bigScreen(p, side, 262, 280, 480);
                for (double y : {80.0, 380.0, 680.0})
                    lightTower(p, QPointF(side.x(248), y));
                building(p, side.rect(268, 310, left ? 520 : 60, left ? 740 : 400),
                         QColor(200, 60, 50), rng);
                if (!left)
                    building(p, side.rect(268, 310, 430, 720), QColor(60, 90, 160), rng);
                break;
            }
            default: {  // an international venue: huge stands, national flags, a blimp, a helipad
                adBoards(p, side, 4, 12, 4, 764, 60, rng);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(180, 180, 186));
                p.drawRect(side.rect(16, 30, 0, kH));
                // Sixteen flags 48 px apart, from y 22 to 742. The right side's patterns start
                // five further on, so flags facing each other differ.
                for (int i = 0; i < 16; ++i)
                    flag(p, QPointF(side.x(23), 22 + i * 48), i + (left ? 0 : 5), side.sign);
                grandstand(p, side, 30, 110, 0, kH, 0.95, QColor(250, 200, 30), rng);
                p.setBrush(QColor(150, 150, 156));
                p.drawRect(side.rect(110, 118, 0, kH));
                grandstand(p, side, 118, 180, 0, kH, 0.95, QColor(40, 90, 200), rng);
                p.setBrush(QColor(150, 150, 156));
                p.drawRect(side.rect(180, 186, 0, kH));
                grandstand(p, side, 186, 236, 0, kH, 0.92, QColor(220, 40, 40), rng);
                standRoof(p, side, 196, 250, 0, kH, QColor(235, 238, 245), true);
                road(p, side, 252, 268, QColor(100, 100, 104));
                for (int i = 0; i < 3; ++i)
                    building(p, side.rect(272, 310, 14 + i * 252, 244 + i * 252),
                             QColor(60, 70, 90), rng);
                break;
            }
        }
        outskirts(p, side, level, rng);
    }
    // The blimp is drawn after both sides, so it lies over everything else.
    if (level >= 6) {
        // A blimp over the right-hand stands.
        blimp(p, QPointF(kStripRight + 150, 250));
    }
    // The painter is ended before addNoise works on the image, and the noise seed also depends on
    // the level.
    p.end();
    addNoise(image, 2, 950 + static_cast<std::uint64_t>(level));
    return image;
}

}  // namespace

void makeVenues(const QDir& kuvat) {
    // The strip is made once, saved and passed to every backdrop, so that the road box and each
    // backdrop show the same pixels.
    const QImage strip = stripImage();
    saveJpg(strip, kuvat, QStringLiteral("tie.jpg"));
    for (int level = 1; level <= 6; ++level)
        saveJpg(venue(level, strip), kuvat, QStringLiteral("tietausta_%1.jpg").arg(level));
}

}  // namespace make_assets::pictures
