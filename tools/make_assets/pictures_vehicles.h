#pragma once

// What the vehicle picture files share: the sprite size, the description of one catalogue car,
// the body outline and the drawing pieces. Each car is seen from above, front pointing down.

#include "tools/make_assets/pictures_common.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace make_assets::pictures::vehicles {

constexpr int kWidth = 128;
constexpr int kHeight = 256;
constexpr double kCx = kWidth / 2.0;

enum class Kind {
    sedan,
    hatch,
    estate,
    coupe,
    exotic,
    roadster,
    muscle,
    van,
    truck,
    pickup,
    jeep,
    suv,
    beetle,
    hotrod,
    microcar,
    bike,
    tractor,
    mower,
    dragster,
    funny,
    racer
};

// Livery of the body.
enum class Stripes { none, twin, wide, side, twoTone, flames, diagonal };

// The design of one catalogue car: everything the drawing needs to know about it.
struct Design {
    Kind kind = Kind::sedan;
    double length = 190, width = 86;
    QColor paint, accent;
    Stripes stripes = Stripes::none;
    bool scoop = false, blower = false, wing = false, lip = false, vents = false;
    bool chromeBumpers = false, roundLights = false, sunroof = false, roofRack = false;
    bool number = false, exhausts = false, lightBar = false, racerBody = false;
    int raceNumber = 0;
    int paintIndex = 0;  // into the palette; paint and accent are set from it
    std::uint32_t hash = 0;
};

inline double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// ---- body geometry ----------------------------------------------------------------------------

// A body of the car: stations t run from the rear end (0, top of the picture) to the front (1).
struct Body {
    double top = 0, bottom = 0;  // y of the rear and front ends (the flat parts)
    double width = 80;
    double cornerRear = 12, cornerFront = 14;
    double tailBulge = 3, noseBulge = 4;
    double arch = 0, archLength = 22, waist = 0;
    double frontTaper = 0.05, rearTaper = 0.02;
    double tRear = 0.2, tFront = 0.8;

    double length() const { return bottom - top; }
    double y(double t) const { return top + length() * t; }
    double t(double yy) const { return (yy - top) / length(); }
    // Half width before the corners are rounded.
    double raw(double t) const {
        const double L = length();
        double h = width / 2.0;
        h *= 1.0 - frontTaper * smoothstep(0.45, 1.0, t) - rearTaper * smoothstep(0.55, 0.0, t);
        auto bump = [&](double d) { return std::exp(-std::pow(d * L / archLength, 2.0)); };
        h += arch * (bump(t - tRear) + bump(t - tFront));
        h -= waist * std::exp(-std::pow((t - 0.5) * L / (L * 0.18), 2.0));
        return h;
    }
    double half(double t) const {
        return raw(t) - cornerCut(t * length(), cornerRear) -
               cornerCut((1 - t) * length(), cornerFront);
    }
    static double cornerCut(double d, double r) {
        if (d >= r)
            return 0.0;
        const double e = r - d;
        return r - std::sqrt(std::max(0.0, r * r - e * e));
    }
};

// A shape symmetric about the centre line between rows y0 and y1, with a given half width,
// rounded ends of radius r0 / r1 and end arcs that bulge by b0 (up) and b1 (down).
QPainterPath symmetricShape(double y0, double y1, const std::function<double(double)>& halfWidth,
                            double r0, double r1, double b0, double b1, int samples = 64);
QPainterPath bodyPath(const Body& b);
QPainterPath roundedRect(const QRectF& r, double radius);

// ---- proportions per kind ---------------------------------------------------------------------

// Length and width of the body from the car's weight, stretched for its kind.
struct Size {
    double length, width;
};
Size sizeFor(Kind kind, int weight, bool vEngine);

// Where the cabin sits, as body stations.
struct Layout {
    double glass0, roof0, roof1, glass1;  // rear window start, roof, windscreen base (stations)
    bool open = false;                    // roadster / jeep: no roof
    double bed = 0;                       // pickup: bed ends at this station
};
Layout layoutFor(Kind kind);
Body bodyFor(const Design& s);

struct Wheels {
    double frontLength, frontWidth, rearLength, rearWidth, peekFront, peekRear;
};
Wheels wheelsFor(const Design& s);

// ---- painting pieces --------------------------------------------------------------------------

QLinearGradient paintGradient(double left, double right, const QColor& paint);
void fillShaded(QPainter& p, const QPainterPath& path, const QColor& paint, double outline = 1.2);
void drawTyre(QPainter& p, const QRectF& r, bool tread, const QColor& base = QColor(34, 34, 38));
void drawShadow(QPainter& p, const QPainterPath& silhouette, double dx = 3, double dy = 4,
                int alpha = 110);
void drawGlass(QPainter& p, const QPainterPath& glass);
void drawNumber(QPainter& p, const QPointF& centre, double radius, int number, const QColor& ring);
// Flames licking back from baseY over `length` pixels, clipped to `clip`.
void drawFlames(QPainter& p, const QPainterPath& clip, double left, double right, double baseY,
                double length, Rng& rng);
void drawBlower(QPainter& p, const QPointF& centre, double w, double h, bool big);
void drawScoop(QPainter& p, const QPointF& centre, double w, double h, const QColor& paint);
void drawWing(QPainter& p, double y, double halfSpan, double depth, const QColor& colour,
              const QColor& plates);
void drawHeadlight(QPainter& p, const QRectF& r, bool round);
void drawTaillight(QPainter& p, const QRectF& r);
void drawChromeBar(QPainter& p, const QRectF& r);

// ---- whole vehicles ---------------------------------------------------------------------------

// Every car built on a Body: saloons, coupes, vans, pickups, racers, funny cars.
void drawCar(QPainter& p, const Design& s);
// Every catalogue car's design, in catalogue order, as its shop picture is drawn.
std::vector<Design> catalogueDesigns();
// A car's picture at `scale` times the sprite's size, for pictures that show it larger.
QImage vehiclePicture(const Design& s, double scale = 1.0);

// The ones with their own build.
void drawDragster(QPainter& p, const Design& s);
void drawHotRod(QPainter& p, const Design& s);
void drawBike(QPainter& p, const Design& s);
void drawTractor(QPainter& p, const Design& s);
void drawMower(QPainter& p, const Design& s);
void drawTruck(QPainter& p, const Design& s);

}  // namespace make_assets::pictures::vehicles
