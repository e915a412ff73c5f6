// The game's icon for the desktop's menu: the start lights (red, red, green) on the blue of the
// new-game screen. One list of shapes is painted into the PNG sizes of the hicolor theme and
// written out as the scalable SVG, so the two always agree.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/make_assets/assets.h"
#include "tools/make_assets/pictures_common.h"

namespace make_assets {

namespace {

// Paints the desktop icon from one list of gradient-filled shapes laid out in a 256 × 256 unit
// square. makeIcons draws that list with QPainter into each hicolor PNG size, scaling the painter
// by size / kUnits. svg() then writes the same list as SVG elements, each filling with its own
// gradient declared in defs. paint and svg derive the circle radius, the radial focus and the
// linear gradient's ends from the box by the same formulas, so the PNGs and the SVG differ only in
// resolution.
constexpr double kUnits = 256;

// One filled figure, outlined if asked; shapes() builds each by aggregate initialisation in field
// order, so trailing fields left out, as in the glow, keep their defaults.
struct Shape {
    enum Kind { roundedRect, circle } kind;
    QRectF box;  // in units of the 256 × 256 icon
    // Corner radius, used by roundedRect only; a circle takes its radius from half the box width.
    double radius = 0;
    // A vertical gradient from `light` to `dark`, or a radial one from a light spot at the upper
    // left when `radial`; a transparent `dark` makes a glow.
    QColor light;
    QColor dark;
    bool radial = false;
    QColor stroke = Qt::transparent;
    // An outline is drawn only when this is above zero; otherwise the stroke colour is ignored.
    double strokeWidth = 0;
};

// Built afresh on each call. The order is the painting order, so each shape covers the earlier
// ones: background square, green glow, lamp housing, then the three lamps from top to bottom.
std::vector<Shape> shapes() {
    std::vector<Shape> s;
    s.push_back({Shape::roundedRect, QRectF(8, 8, 240, 240), 46, QColor(40, 96, 220),
                 QColor(6, 18, 70), false, QColor(150, 180, 255), 4});
    // The glow's centre, (128, 190), is the green lamp's centre, and its radius of 56 is twice the
    // lamp's. It spans x 72..184 against the housing's 84..172, so 12 units of it show on each
    // side.
    s.push_back({Shape::circle, QRectF(72, 134, 112, 112), 0, QColor(60, 255, 110, 170),
                 QColor(60, 255, 110, 0), true});
    s.push_back({Shape::roundedRect, QRectF(84, 22, 88, 212), 24, QColor(70, 72, 84),
                 QColor(18, 18, 24), false, QColor(214, 220, 232), 7});
    const QColor lampLight[] = {QColor(255, 190, 170), QColor(255, 190, 170),
                                QColor(200, 255, 200)};
    const QColor lampDark[] = {QColor(210, 20, 10), QColor(210, 20, 10), QColor(10, 170, 50)};
    for (int i = 0; i < 3; ++i) {
        // Lamps sit at y = 38, 100 and 162: 56 units tall with a 62-unit step leaves 6 units
        // between them, and x 100..156 centres them on the housing's centre line at 128.
        s.push_back({Shape::circle, QRectF(100, 38 + 62 * i, 56, 56), 0, lampLight[i], lampDark[i],
                     true, QColor(10, 10, 12), 3});
    }
    return s;
}

void paint(QPainter& p, const Shape& s) {
    if (s.radial) {
        // Centre at the box centre, radius half its width, focus a sixth of the size up and left;
        // for the top lamp (100, 38, 56, 56) that gives centre (128, 66), radius 28 and focus
        // (118.667, 56.667).
        QRadialGradient g(s.box.center(), s.box.width() / 2,
                          s.box.center() - QPointF(s.box.width() / 6, s.box.height() / 6));
        g.setColorAt(0, s.light);
        g.setColorAt(1, s.dark);
        p.setBrush(g);
    } else {
        // Gradient coordinates are in the painter's units before the size scale, so the gradient
        // runs from the box's top edge to its bottom edge at every PNG size.
        QLinearGradient g(0, s.box.top(), 0, s.box.bottom());
        g.setColorAt(0, s.light);
        g.setColorAt(1, s.dark);
        p.setBrush(g);
    }
    // The pen width scales with the shapes, so a 4-unit outline is 0.25 px at 16 px and 4 px at
    // 256 px.
    p.setPen(s.strokeWidth > 0 ? QPen(s.stroke, s.strokeWidth) : QPen(Qt::NoPen));
    if (s.kind == Shape::circle) {
        p.drawEllipse(s.box);
    } else {
        p.drawRoundedRect(s.box, s.radius, s.radius);
    }
}

std::string colour(const QColor& c) {
    // HexRgb gives only #rrggbb, so transparency travels separately in the stop-opacity written by
    // opacity().
    return c.name(QColor::HexRgb).toStdString();
}

// Numbers in the SVG are written the same whatever the locale.
std::string num(double v) {
    // Format 'g' with 6 significant digits writes whole numbers bare, such as 256, and thirds as
    // 118.667.
    return QString::number(v, 'g', 6).toStdString();
}

std::string opacity(const QColor& c) {
    // alphaF runs from 0 to 1: the glow's alpha of 170 is written as 0.666667 and a transparent
    // colour as 0.
    return num(c.alphaF());
}

std::string svg() {
    std::string defs;
    std::string body;
    int n = 0;
    for (const Shape& s : shapes()) {
        // Ids run g1, g2 and so on in shape order, one gradient per shape, so each fill refers
        // only to its own gradient.
        const std::string id = "g" + QString::number(++n).toStdString();
        const double cx = s.box.center().x();
        const double cy = s.box.center().y();
        const double r = s.box.width() / 2;
        // userSpaceOnUse puts the gradient in the same 256-unit coordinates as the shapes, as
        // paint() does, and fx/fy use the same sixth-of-the-box offset.
        if (s.radial) {
            defs += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                    num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fx=\"" +
                    num(cx - s.box.width() / 6) + "\" fy=\"" + num(cy - s.box.height() / 6) + "\">";
        } else {
            defs += "<linearGradient id=\"" + id +
                    "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + num(s.box.top()) +
                    "\" x2=\"0\" y2=\"" + num(s.box.bottom()) + "\">";
        }
        defs += "<stop offset=\"0\" stop-color=\"" + colour(s.light) + "\" stop-opacity=\"" +
                opacity(s.light) + "\"/><stop offset=\"1\" stop-color=\"" + colour(s.dark) +
                "\" stop-opacity=\"" + opacity(s.dark) + "\"/>";
        defs += s.radial ? "</radialGradient>\n" : "</linearGradient>\n";
        // Left out when the width is zero, just as paint() uses no pen then.
        const std::string stroke =
            s.strokeWidth > 0
                ? " stroke=\"" + colour(s.stroke) + "\" stroke-width=\"" + num(s.strokeWidth) + "\""
                : "";
        if (s.kind == Shape::circle) {
            body += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) +
                    "\" fill=\"url(#" + id + ")\"" + stroke + "/>\n";
        } else {
            // Only rx is written; SVG then uses the same value for ry, matching drawRoundedRect
            // with equal radii.
            body += "<rect x=\"" + num(s.box.left()) + "\" y=\"" + num(s.box.top()) +
                    "\" width=\"" + num(s.box.width()) + "\" height=\"" + num(s.box.height()) +
                    "\" rx=\"" + num(s.radius) + "\" fill=\"url(#" + id + ")\"" + stroke + "/>\n";
        }
    }
    // The 256 × 256 size and viewBox match kUnits, so shape coordinates are written unscaled.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n<defs>\n" +
           defs + "</defs>\n" + body + "</svg>\n";
}

}  // namespace

void makeIcons(const QDir& hicolor, const QString& name) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image = pictures::newSprite(size, size);
        {
            // The painter lives only in this block, so it is destroyed, ending the painting,
            // before the image is saved.
            QPainter p(&image);
            pictures::prepare(p);
            // At 16 px the factor is 0.0625, so the 240-unit background square becomes 15 px.
            p.scale(size / kUnits, size / kUnits);
            for (const Shape& s : shapes()) {
                paint(p, s);
            }
        }
        // Gives folders such as 16x16/apps, one per size in the hicolor layout.
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        pictures::savePng(image, pictures::subFolder(hicolor, folder),
                          name + QStringLiteral(".png"));
    }
    const QDir scalable = pictures::subFolder(hicolor, QStringLiteral("scalable/apps"));
    const std::string path = scalable.filePath(name + QStringLiteral(".svg")).toStdString();
    // Binary mode writes the newlines exactly as they are in the string, on every platform.
    std::ofstream out(path, std::ios::binary);
    out << svg();
    // flush fails if the file could not be opened or written, and that becomes an error naming the
    // path.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace make_assets
