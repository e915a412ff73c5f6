// Car bodies seen from above, front pointing down, one per catalogue vehicle:
// kuvat/autot/<picture>.png, 128x256 with alpha. Shape, size and details come from the catalogue
// data (name, weight, engine, drive, price); the colour from a hash of the name.

#include "tools/make_assets/pictures_common.h"

#include "cars/catalogue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace make_assets::pictures {

namespace {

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

struct Spec {
    Kind kind = Kind::sedan;
    double length = 190, width = 86;
    QColor paint, accent;
    Stripes stripes = Stripes::none;
    bool scoop = false, blower = false, wing = false, lip = false, vents = false;
    bool chromeBumpers = false, roundLights = false, sunroof = false, roofRack = false;
    bool number = false, exhausts = false, lightBar = false, racerBody = false;
    int raceNumber = 0;
    int paintIndex = 0;  // into kPalette; paint and accent are set from it by applyColours
    std::uint32_t hash = 0;
};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

const QColor kPalette[] = {
    QColor(222, 28, 28),   QColor(28, 92, 222),  QColor(255, 204, 20),  QColor(28, 168, 68),
    QColor(255, 122, 18),  QColor(138, 52, 210), QColor(20, 188, 222),  QColor(228, 40, 140),
    QColor(238, 238, 238), QColor(38, 38, 44),   QColor(176, 186, 198), QColor(150, 214, 30),
    QColor(26, 42, 128),   QColor(140, 20, 40),  QColor(0, 140, 136),   QColor(218, 168, 30),
    QColor(96, 168, 240),  QColor(150, 84, 40),  QColor(226, 204, 150), QColor(22, 96, 52),
};
constexpr int kPaletteSize = static_cast<int>(sizeof(kPalette) / sizeof(kPalette[0]));

double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// ---- classification
// ------------------------------------------------------------------------------

Spec describe(const vimmari::CarModel& car) {
    Spec s;
    const std::string name = lower(car.displayName);
    const std::string picture(car.pictureControl);
    const std::string engine = lower(car.standardParts.engineCode);
    const std::string turboCode = lower(car.standardParts.turbo);
    const int weight = car.weight;
    s.hash = hashText(picture + "|" + std::string(car.displayName));
    Rng rng(s.hash);

    const bool vEngine = has(engine, "v-8") || has(engine, "v-10");
    const bool old =
        (car.shopVisibility & (vimmari::show::year1960 | vimmari::show::year1970)) != 0 &&
        (car.shopVisibility & (vimmari::show::year1980 | vimmari::show::year1990)) == 0;

    if (picture == "Mopo")
        s.kind = Kind::bike;
    else if (picture == "Mopoauto")
        s.kind = Kind::microcar;
    else if (picture == "Traktori")
        s.kind = Kind::tractor;
    else if (picture == "Murre")
        s.kind = Kind::mower;
    else if (has(name, "top fuel"))
        s.kind = Kind::dragster;
    else if (has(name, "funny"))
        s.kind = Kind::funny;
    else if (has(name, "kupla"))
        s.kind = Kind::beetle;
    else if (has(name, "touring") || has(name, " rc") || has(name, "consept car"))
        s.kind = Kind::racer;
    else if (has(name, "rekka"))
        s.kind = Kind::truck;
    else if (has(name, "van") || has(name, "security"))
        s.kind = Kind::van;
    else if (has(name, "pickup") || has(name, "lava") || has(name, "el camino") ||
             has(name, "caddy"))
        s.kind = Kind::pickup;
    else if (has(name, "jeep"))
        s.kind = Kind::jeep;
    else if (has(name, "range rover"))
        s.kind = Kind::suv;
    else if (has(name, "hotrod"))
        s.kind = Kind::hotrod;
    else if (has(name, "roadster"))
        s.kind = Kind::roadster;
    else if (has(name, "ferrari") || has(name, "lamborghini") || has(name, "viper") ||
             has(name, "maclaren") || has(name, "911") || has(name, "slk"))
        s.kind = Kind::exotic;
    else if (has(name, "farmari") || has(name, "volvo 240"))
        s.kind = Kind::estate;
    else if (vEngine && weight >= 1500)
        s.kind = Kind::muscle;
    else if (has(name, "celica") || has(name, "prelude") || has(name, "manta") ||
             has(name, "coupe") || has(name, "m3") || has(name, "escort") || has(name, "ascona") ||
             has(name, "camaro"))
        s.kind = Kind::coupe;
    else if (weight <= 1000 || has(name, "uno") || has(name, "golf") || has(name, "fiesta") ||
             has(name, "205") || has(name, "clio") || has(name, "kadett") ||
             has(name, "pt cruiser") || has(name, "9000") || has(name, "saab 900") ||
             has(name, "corolla dx"))
        s.kind = Kind::hatch;
    else
        s.kind = Kind::sedan;

    // Size from the weight; the kind stretches it.
    double length = std::clamp(150.0 + (weight - 800) * 0.07, 140.0, 232.0);
    double width = std::clamp(74.0 + (weight - 800) * 0.018, 70.0, 98.0);
    switch (s.kind) {
        case Kind::muscle:
            length = std::min(244.0, length + 16);
            width = std::min(104.0, width + 6);
            break;
        case Kind::hatch:
            length -= 12;
            break;
        case Kind::estate:
            length += 6;
            break;
        case Kind::exotic:
            length = 196 + (weight - 1200) * 0.04;
            width = 98;
            break;
        case Kind::van:
            length = weight >= 2500 ? 234 : 214;
            width = weight >= 2500 ? 100 : 94;
            break;
        case Kind::truck:
            length = 248;
            width = 104;
            break;
        case Kind::pickup:
            length = std::min(236.0, length + (vEngine ? 30 : 14));
            width += vEngine ? 8 : 0;
            break;
        case Kind::jeep:
            length = 172;
            width = 90;
            break;
        case Kind::suv:
            length = 206;
            width = 96;
            break;
        case Kind::beetle:
            length = 166;
            width = 82;
            break;
        case Kind::hotrod:
            length = 214;
            width = 86;
            break;
        case Kind::microcar:
            length = 116;
            width = 66;
            break;
        case Kind::racer:
            width = std::min(100.0, width + 8);
            length = std::max(length, 176.0);
            break;
        case Kind::roadster:
            length = std::max(170.0, length);
            break;
        case Kind::funny:
            length = 232 + (weight - 1100) * 0.01;
            width = 96;
            break;
        default:
            break;
    }
    if (has(name, "mini") || has(name, "fiat 600") || has(name, "fiat 127"))
        length -= 10;
    s.length = length;
    s.width = width;

    // Colours: a bright paint from the hash, an accent that stands out on it.
    s.paintIndex = static_cast<int>(s.hash % kPaletteSize);

    // Details.
    const bool racing = s.kind == Kind::racer || s.kind == Kind::funny || s.kind == Kind::dragster;
    const bool turbo = !turboCode.empty();
    const bool charger = has(turboCode, "remmiahto") || has(turboCode, "kisa");
    s.chromeBumpers = old || has(name, "amazon") || has(name, "mercury") ||
                      has(name, "starchief") || has(name, "saab 96") ||
                      has(name, "chevrolet coupe");
    s.roundLights = old || has(name, "mini") || has(name, "kupla") || has(name, "jeep") ||
                    has(name, "amazon") || s.kind == Kind::beetle || s.kind == Kind::hotrod;
    s.blower = charger && s.kind != Kind::exotic;
    s.scoop = !s.blower && vEngine && s.kind != Kind::exotic && s.kind != Kind::van &&
              s.kind != Kind::truck;
    s.vents = turbo && !s.blower;
    s.wing =
        racing || (s.kind == Kind::exotic && (has(name, "lamborghini") || has(name, "maclaren") ||
                                              has(name, "viper") || has(name, "911")));
    s.lip = !s.wing && (turbo || car.price >= 40000) && s.kind != Kind::van &&
            s.kind != Kind::truck && s.kind != Kind::pickup && s.kind != Kind::roadster;
    s.racerBody = racing || has(name, "special");
    s.number = racing || has(name, "special");
    s.raceNumber = car.catalogueNumber;
    s.exhausts = vEngine || turbo;
    s.lightBar = has(name, "security");
    s.roofRack =
        s.kind == Kind::estate || s.kind == Kind::suv || (s.kind == Kind::sedan && rng.chance(0.1));
    s.sunroof = (s.kind == Kind::sedan || s.kind == Kind::coupe || s.kind == Kind::hatch) &&
                !s.roofRack && (s.hash >> 20) % 4 == 0;

    // Livery: muscle cars and racers get stripes, old cars two tones, the rest by chance.
    const int pick = static_cast<int>((s.hash >> 13) % 7);
    if (s.kind == Kind::muscle)
        s.stripes =
            pick % 3 == 0 ? Stripes::flames : (pick % 3 == 1 ? Stripes::twin : Stripes::wide);
    else if (s.kind == Kind::funny || s.kind == Kind::hotrod)
        s.stripes = pick % 2 == 0 ? Stripes::flames : Stripes::twin;
    else if (s.kind == Kind::racer)
        s.stripes = pick % 2 == 0 ? Stripes::diagonal : Stripes::twin;
    else if (old)
        s.stripes = pick % 2 == 0 ? Stripes::twoTone : Stripes::none;
    else if (car.price >= 30000)
        s.stripes = pick < 3 ? Stripes::twin : (pick < 5 ? Stripes::side : Stripes::none);
    else
        s.stripes = pick == 0 ? Stripes::side
                              : (pick == 1 ? Stripes::twoTone
                                           : (pick == 2 ? Stripes::wide : Stripes::none));
    if (s.kind == Kind::van || s.kind == Kind::truck)
        s.stripes = pick % 2 == 0 ? Stripes::side : Stripes::diagonal;
    if (car.drive == vimmari::Drive::front && s.stripes == Stripes::flames)
        s.stripes = Stripes::twin;
    return s;
}

// Paint from the palette index, and an accent that stands out on it.
void applyColours(Spec& s) {
    s.paint = kPalette[s.paintIndex];
    int accentIndex = static_cast<int>((s.hash >> 8) % kPaletteSize);
    if (accentIndex == s.paintIndex)
        accentIndex = (accentIndex + 7) % kPaletteSize;
    s.accent = kPalette[accentIndex];
    const double paintLight = s.paint.lightnessF(), accentLight = s.accent.lightnessF();
    if (std::abs(paintLight - accentLight) < 0.2)
        s.accent = paintLight > 0.5 ? QColor(30, 30, 36) : QColor(245, 245, 245);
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

// A shape symmetric about the centre line between stations t0 and t1 of a body, with a given
// half width, rounded ends of radius r0 / r1 and end arcs that bulge by b0 (up) and b1 (down).
QPainterPath symmetricShape(double y0, double y1, const std::function<double(double)>& halfWidth,
                            double r0, double r1, double b0, double b1, int samples = 64) {
    QPolygonF right, left;
    for (int i = 0; i <= samples; ++i) {
        const double yy = y0 + (y1 - y0) * i / samples;
        const double h = std::max(
            0.0, halfWidth(yy) - Body::cornerCut(yy - y0, r0) - Body::cornerCut(y1 - yy, r1));
        right << QPointF(kCx + h, yy);
        left << QPointF(kCx - h, yy);
    }
    QPolygonF outline = right;
    const double hEnd1 = right.last().x() - kCx;
    for (int j = 1; j < 16; ++j) {
        const double x = hEnd1 * (1.0 - 2.0 * j / 16.0);
        const double u = hEnd1 > 0 ? x / hEnd1 : 0;
        outline << QPointF(kCx + x, y1 + b1 * (1 - u * u));
    }
    for (int i = samples; i >= 0; --i)
        outline << left[i];
    const double hEnd0 = right.first().x() - kCx;
    for (int j = 1; j < 16; ++j) {
        const double x = -hEnd0 * (1.0 - 2.0 * j / 16.0);
        const double u = hEnd0 > 0 ? x / hEnd0 : 0;
        outline << QPointF(kCx + x, y0 - b0 * (1 - u * u));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QPainterPath bodyPath(const Body& b) {
    return symmetricShape(
        b.top, b.bottom, [&](double yy) { return b.raw(b.t(yy)); }, b.cornerRear, b.cornerFront,
        b.tailBulge, b.noseBulge, 96);
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// ---- painting pieces --------------------------------------------------------------------------

QLinearGradient paintGradient(double left, double right, const QColor& paint) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, paint.darker(260));
    g.setColorAt(0.10, paint.darker(150));
    g.setColorAt(0.30, paint.lighter(112));
    g.setColorAt(0.40, mix(paint.lighter(135), Qt::white, 0.35));
    g.setColorAt(0.52, paint.lighter(105));
    g.setColorAt(0.85, paint.darker(135));
    g.setColorAt(1.00, paint.darker(250));
    return g;
}

void fillShaded(QPainter& p, const QPainterPath& path, const QColor& paint, double outline = 1.2) {
    const QRectF r = path.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(paintGradient(r.left(), r.right(), paint));
    p.drawPath(path);
    QLinearGradient ends(0, r.top(), 0, r.bottom());
    ends.setColorAt(0.0, QColor(0, 0, 0, 90));
    ends.setColorAt(0.06, QColor(0, 0, 0, 0));
    ends.setColorAt(0.94, QColor(0, 0, 0, 0));
    ends.setColorAt(1.0, QColor(0, 0, 0, 80));
    p.setBrush(ends);
    p.drawPath(path);
    if (outline > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(paint.darker(320), outline));
        p.drawPath(path);
    }
}

void drawTyre(QPainter& p, const QRectF& r, bool tread, const QColor& base = QColor(34, 34, 38)) {
    p.save();
    p.setPen(QPen(QColor(8, 8, 10), 1.0));
    p.setBrush(cylinderGradient(r.left(), r.right(), base));
    const double radius = std::min(r.width(), r.height()) * 0.32;
    p.drawRoundedRect(r, radius, radius);
    if (tread) {
        p.setClipPath(roundedRect(r.adjusted(1, 1, -1, -1), radius));
        p.setPen(QPen(QColor(0, 0, 0, 150), 1.2));
        for (double yy = r.top() + 2; yy < r.bottom(); yy += 3.2)
            p.drawLine(QPointF(r.left(), yy), QPointF(r.right(), yy));
        p.setPen(QPen(QColor(90, 90, 96, 120), 0.8));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    }
    p.restore();
}

void drawShadow(QPainter& p, const QPainterPath& silhouette, double dx = 3, double dy = 4,
                int alpha = 110) {
    QImage layer = newSprite(kWidth, kHeight);
    {
        QPainter lp(&layer);
        prepare(lp);
        lp.setPen(Qt::NoPen);
        lp.setBrush(QColor(0, 0, 0, alpha));
        lp.translate(dx, dy);
        lp.drawPath(silhouette);
    }
    blur(layer, 5);
    p.drawImage(0, 0, layer);
}

QLinearGradient glassGradient(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(22, 34, 58));
    g.setColorAt(0.45, QColor(70, 104, 148));
    g.setColorAt(0.55, QColor(38, 58, 92));
    g.setColorAt(1.0, QColor(12, 18, 32));
    return g;
}

void drawGlass(QPainter& p, const QPainterPath& glass) {
    const QRectF r = glass.boundingRect();
    p.save();
    p.setPen(QPen(QColor(10, 12, 18), 1.0));
    p.setBrush(glassGradient(r));
    p.drawPath(glass);
    p.setClipPath(glass);
    // Reflections: two diagonal light bands.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 55));
    QPolygonF band;
    band << QPointF(r.left() + r.width() * 0.15, r.bottom())
         << QPointF(r.left() + r.width() * 0.45, r.top())
         << QPointF(r.left() + r.width() * 0.60, r.top())
         << QPointF(r.left() + r.width() * 0.30, r.bottom());
    p.drawPolygon(band);
    p.setBrush(QColor(255, 255, 255, 30));
    band.translate(r.width() * 0.42, 0);
    p.drawPolygon(band);
    p.restore();
}

void drawNumber(QPainter& p, const QPointF& centre, double radius, int number, const QColor& ring) {
    p.save();
    p.setPen(QPen(ring.darker(200), 1.5));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(ring, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - 2.0, radius - 2.0);
    const QString text = QString::number(number);
    const double size = radius * (text.size() > 2 ? 0.85 : (text.size() > 1 ? 1.05 : 1.3));
    const QPainterPath digits =
        textPath(text, gameFont(size),
                 QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 20));
    p.drawPath(digits);
    p.restore();
}

QPainterPath flamePath(double left, double right, double baseY, double length, Rng& rng) {
    // Tongues rising from baseY towards smaller y (from the nose backwards).
    const int tongues = 5;
    const double w = (right - left) / tongues;
    QPainterPath path;
    path.moveTo(left, baseY + 20);
    path.lineTo(left, baseY);
    for (int i = 0; i < tongues; ++i) {
        const double x0 = left + i * w;
        const double centreBias = 1.0 - std::abs((i + 0.5) / tongues - 0.5);
        const double li = length * rng.range(0.55, 0.8) * (0.7 + 0.5 * centreBias);
        const double tipX = x0 + w * rng.range(0.1, 0.4);
        path.cubicTo(QPointF(x0, baseY - li * 0.4), QPointF(x0 + w * 0.5, baseY - li * 0.8),
                     QPointF(tipX, baseY - li));
        path.cubicTo(QPointF(x0 + w * 0.9, baseY - li * 0.7),
                     QPointF(x0 + w * 0.7, baseY - li * 0.3), QPointF(x0 + w, baseY - li * 0.3));
    }
    path.lineTo(right, baseY + 20);
    path.closeSubpath();
    return path;
}

void drawFlames(QPainter& p, const QPainterPath& clip, double left, double right, double baseY,
                double length, Rng& rng) {
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    const QPainterPath outer = flamePath(left, right, baseY, length, rng);
    QLinearGradient g(0, baseY, 0, baseY - length);
    g.setColorAt(0.0, QColor(255, 250, 150));
    g.setColorAt(0.35, QColor(255, 200, 30));
    g.setColorAt(0.7, QColor(255, 100, 10));
    g.setColorAt(1.0, QColor(210, 20, 10));
    p.setPen(QPen(QColor(120, 10, 0), 1.4));
    p.setBrush(g);
    p.drawPath(outer);
    const QPainterPath inner = flamePath(left + 6, right - 6, baseY, length * 0.55, rng);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 210, 150));
    p.drawPath(inner);
    p.restore();
}

void drawBlower(QPainter& p, const QPointF& centre, double w, double h, bool big) {
    p.save();
    const QRectF base(centre.x() - w / 2 - 3, centre.y() - h / 2 - 3, w + 6, h + 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(base.translated(2.5, 3), 4, 4);
    p.setPen(QPen(QColor(40, 40, 50), 1.0));
    p.setBrush(cylinderGradient(base.left(), base.right(), QColor(150, 155, 165)));
    p.drawRoundedRect(base, 4, 4);
    // Ribs of the case.
    p.setPen(QPen(QColor(60, 60, 70, 160), 1.0));
    for (double yy = base.top() + 4; yy < base.bottom() - 2; yy += 4)
        p.drawLine(QPointF(base.left() + 2, yy), QPointF(base.right() - 2, yy));
    // The injector hat with butterflies.
    const QRectF hat(centre.x() - w * 0.36, centre.y() - h * (big ? 0.42 : 0.3), w * 0.72,
                     h * (big ? 0.84 : 0.6));
    p.setPen(QPen(QColor(10, 10, 12), 1.0));
    p.setBrush(cylinderGradient(hat.left(), hat.right(), QColor(40, 40, 46)));
    p.drawRoundedRect(hat, 3, 3);
    const int rows = big ? 3 : 2;
    p.setBrush(QColor(200, 205, 215));
    p.setPen(QPen(QColor(20, 20, 24), 0.8));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c) {
            const double bw = hat.width() * 0.32, bh = hat.height() / rows * 0.55;
            const double bx = hat.left() + hat.width() * (c == 0 ? 0.12 : 0.56);
            const double by = hat.top() + hat.height() * (r + 0.22) / rows;
            p.drawRect(QRectF(bx, by, bw, bh));
        }
    p.restore();
}

void drawScoop(QPainter& p, const QPointF& centre, double w, double h, const QColor& paint) {
    p.save();
    const QRectF r(centre.x() - w / 2, centre.y() - h / 2, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(2, 3), 5, 5);
    p.setPen(QPen(paint.darker(300), 1.0));
    p.setBrush(paintGradient(r.left(), r.right(), paint.lighter(110)));
    p.drawRoundedRect(r, 5, 5);
    // The intake opening faces forward (down).
    const QRectF mouth(r.left() + 3, r.bottom() - h * 0.28, w - 6, h * 0.22);
    p.setBrush(QColor(15, 15, 18));
    p.setPen(QPen(QColor(200, 200, 210), 0.8));
    p.drawRoundedRect(mouth, 2, 2);
    p.restore();
}

void drawWing(QPainter& p, double y, double halfSpan, double depth, const QColor& colour,
              const QColor& plates) {
    p.save();
    const QRectF wing(kCx - halfSpan, y, 2 * halfSpan, depth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(wing.translated(4, 6), 2, 2);
    QLinearGradient g(0, wing.top(), 0, wing.bottom());
    g.setColorAt(0.0, colour.lighter(150));
    g.setColorAt(0.4, colour);
    g.setColorAt(1.0, colour.darker(200));
    p.setPen(QPen(colour.darker(320), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(wing, 2, 2);
    p.setBrush(plates);
    p.setPen(QPen(plates.darker(250), 1.0));
    p.drawRect(QRectF(wing.left() - 1, wing.top() - 3, 4, depth + 6));
    p.drawRect(QRectF(wing.right() - 3, wing.top() - 3, 4, depth + 6));
    p.restore();
}

void drawHeadlight(QPainter& p, const QRectF& r, bool round) {
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.6);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.6, QColor(255, 245, 190));
    g.setColorAt(1.0, QColor(190, 180, 120));
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(g);
    if (round)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, 1.5, 1.5);
}

void drawTaillight(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(255, 120, 110));
    g.setColorAt(0.5, QColor(220, 20, 20));
    g.setColorAt(1.0, QColor(120, 0, 0));
    p.setPen(QPen(QColor(60, 0, 0), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, 1.2, 1.2);
}

void drawChromeBar(QPainter& p, const QRectF& r) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(130, 140, 160));
    g.setColorAt(1.0, QColor(230, 230, 235));
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

// ---- the ordinary car
// -----------------------------------------------------------------------------

struct Layout {
    double glass0, roof0, roof1, glass1;  // rear window start, roof, windscreen base (stations)
    bool open = false;                    // roadster / jeep: no roof
    double bed = 0;                       // pickup: bed ends at this station
};

Layout layoutFor(Kind kind) {
    switch (kind) {
        case Kind::hatch:
            return {0.05, 0.14, 0.52, 0.66};
        case Kind::estate:
            return {0.03, 0.09, 0.56, 0.67};
        case Kind::coupe:
            return {0.16, 0.33, 0.54, 0.67};
        case Kind::exotic:
            return {0.30, 0.38, 0.55, 0.70};
        case Kind::muscle:
            return {0.22, 0.33, 0.52, 0.62};
        case Kind::van:
            return {0.01, 0.04, 0.76, 0.87};
        case Kind::suv:
            return {0.02, 0.07, 0.60, 0.70};
        case Kind::pickup: {
            Layout l{0.42, 0.45, 0.60, 0.70};
            l.bed = 0.40;
            return l;
        }
        case Kind::microcar:
            return {0.03, 0.12, 0.48, 0.72};
        case Kind::beetle:
            return {0.22, 0.30, 0.55, 0.66};
        case Kind::roadster: {
            Layout l{0.34, 0.36, 0.58, 0.66};
            l.open = true;
            return l;
        }
        case Kind::jeep: {
            Layout l{0.10, 0.12, 0.55, 0.60};
            l.open = true;
            return l;
        }
        case Kind::funny:
            return {0.28, 0.34, 0.44, 0.54};
        case Kind::racer:
            return {0.17, 0.26, 0.52, 0.66};
        default:
            return {0.18, 0.30, 0.54, 0.68};
    }
}

Body bodyFor(const Spec& s) {
    Body b;
    b.width = s.width;
    b.top = kHeight / 2.0 - s.length / 2.0 + 3;
    b.bottom = kHeight / 2.0 + s.length / 2.0 - 4;
    const double w = s.width;
    switch (s.kind) {
        case Kind::hatch:
            b.cornerRear = w * 0.14;
            b.cornerFront = w * 0.2;
            b.tRear = 0.17;
            b.tFront = 0.82;
            break;
        case Kind::estate:
            b.cornerRear = w * 0.1;
            b.cornerFront = w * 0.16;
            break;
        case Kind::coupe:
            b.cornerRear = w * 0.18;
            b.cornerFront = w * 0.22;
            b.waist = 2;
            b.frontTaper = 0.08;
            break;
        case Kind::exotic:
            b.cornerRear = w * 0.14;
            b.cornerFront = w * 0.3;
            b.frontTaper = 0.16;
            b.arch = 3;
            b.waist = 3;
            b.noseBulge = 6;
            b.tRear = 0.2;
            b.tFront = 0.82;
            break;
        case Kind::muscle:
            b.cornerRear = w * 0.1;
            b.cornerFront = w * 0.12;
            b.arch = 2;
            b.tRear = 0.18;
            b.tFront = 0.8;
            break;
        case Kind::van:
            b.cornerRear = w * 0.08;
            b.cornerFront = w * 0.22;
            b.tailBulge = 1;
            b.tRear = 0.2;
            b.tFront = 0.84;
            break;
        case Kind::suv:
            b.cornerRear = w * 0.1;
            b.cornerFront = w * 0.14;
            b.tailBulge = 1;
            b.noseBulge = 2;
            b.arch = 2;
            break;
        case Kind::pickup:
            b.cornerRear = w * 0.06;
            b.cornerFront = w * 0.16;
            b.tRear = 0.18;
            b.tFront = 0.82;
            break;
        case Kind::jeep:
            b.cornerRear = w * 0.08;
            b.cornerFront = w * 0.1;
            b.arch = 4;
            b.archLength = 18;
            b.tRear = 0.2;
            b.tFront = 0.8;
            break;
        case Kind::microcar:
            b.cornerRear = w * 0.2;
            b.cornerFront = w * 0.3;
            b.tRear = 0.2;
            b.tFront = 0.8;
            break;
        case Kind::beetle:
            b.cornerRear = w * 0.42;
            b.cornerFront = w * 0.42;
            b.arch = 7;
            b.archLength = 20;
            b.waist = 5;
            b.tRear = 0.2;
            b.tFront = 0.8;
            b.noseBulge = 6;
            b.tailBulge = 5;
            b.frontTaper = 0.1;
            break;
        case Kind::roadster:
            b.cornerRear = w * 0.2;
            b.cornerFront = w * 0.28;
            b.arch = 2;
            b.waist = 3;
            b.frontTaper = 0.1;
            break;
        case Kind::funny:
            b.cornerRear = w * 0.1;
            b.cornerFront = w * 0.28;
            b.frontTaper = 0.38;
            b.rearTaper = 0.0;
            b.arch = 2;
            b.tRear = 0.2;
            b.tFront = 0.83;
            b.noseBulge = 7;
            break;
        case Kind::racer:
            b.cornerRear = w * 0.14;
            b.cornerFront = w * 0.2;
            b.arch = 5;
            b.archLength = 20;
            break;
        default:
            b.cornerRear = w * 0.14;
            b.cornerFront = w * 0.18;
            break;
    }
    return b;
}

struct Wheels {
    double frontLength, frontWidth, rearLength, rearWidth, peekFront, peekRear;
};

Wheels wheelsFor(const Spec& s) {
    const double scale = s.length / 190.0;
    Wheels w{30 * scale, 12, 30 * scale, 12, 4.5, 4.5};
    switch (s.kind) {
        case Kind::muscle:
            w.rearWidth = 15;
            w.rearLength *= 1.08;
            break;
        case Kind::exotic:
            w.rearWidth = 16;
            w.frontWidth = 13;
            break;
        case Kind::racer:
            w.rearWidth = 15;
            w.frontWidth = 14;
            w.peekFront = w.peekRear = 2.5;
            break;
        case Kind::funny:
            w.rearWidth = 22;
            w.rearLength = 54;
            w.frontWidth = 9;
            w.frontLength = 28;
            w.peekRear = 8;
            w.peekFront = 2;
            break;
        case Kind::jeep:
        case Kind::suv:
            w.frontWidth = w.rearWidth = 15;
            w.frontLength = w.rearLength = 36;
            w.peekFront = w.peekRear = 4;
            break;
        case Kind::van:
            w.frontWidth = w.rearWidth = 13;
            break;
        case Kind::microcar:
            w.frontLength = w.rearLength = 20;
            w.frontWidth = w.rearWidth = 9;
            w.peekFront = w.peekRear = 2;
            break;
        case Kind::beetle:
            w.peekFront = w.peekRear = 1.5;
            break;
        default:
            break;
    }
    return w;
}

void drawCar(QPainter& p, const Spec& s) {
    Rng rng(s.hash ^ 0x5bd1e995u);
    const Body b = bodyFor(s);
    Layout lay = layoutFor(s.kind);
    {
        // Small differences in where the cabin sits and how long the roof is, per car.
        const double shift = (static_cast<int>((s.hash >> 24) % 7) - 3) * 0.008;
        const double roof = (static_cast<int>((s.hash >> 27) % 5) - 2) * 0.007;
        lay.glass0 += shift;
        lay.roof0 += shift - roof;
        lay.roof1 += shift + roof;
        lay.glass1 += shift;
    }
    const Wheels wh = wheelsFor(s);
    const QPainterPath body = bodyPath(b);

    auto wheelRect = [&](double t, bool front, bool left) {
        const double len = front ? wh.frontLength : wh.rearLength;
        const double wid = front ? wh.frontWidth : wh.rearWidth;
        const double peek = front ? wh.peekFront : wh.peekRear;
        const double outer = b.half(t) + peek;
        const double x = left ? kCx - outer : kCx + outer - wid;
        return QRectF(x, b.y(t) - len / 2, wid, len);
    };
    QRectF wheels[4] = {wheelRect(b.tRear, false, true), wheelRect(b.tRear, false, false),
                        wheelRect(b.tFront, true, true), wheelRect(b.tFront, true, false)};

    // Shadow, wheels, body.
    QPainterPath silhouette = body;
    for (const QRectF& r : wheels)
        silhouette.addRoundedRect(r, 3, 3);
    if (s.wing)
        silhouette.addRect(QRectF(kCx - b.width / 2 - 2, b.top - 2, b.width + 4, 14));
    drawShadow(p, silhouette.simplified());
    for (const QRectF& r : wheels)
        drawTyre(p, r, s.kind != Kind::funny);
    fillShaded(p, body, s.paint);

    const double yG0 = b.y(lay.glass0), yR0 = b.y(lay.roof0), yR1 = b.y(lay.roof1),
                 yG1 = b.y(lay.glass1);
    const double inset = std::max(5.0, b.width * 0.085);
    auto glassHalf = [&](double yy) { return b.half(b.t(yy)) - inset; };
    const double sideGlass = s.kind == Kind::van || s.kind == Kind::suv ? 4.0 : 5.0;
    auto roofHalf = [&](double yy) { return glassHalf(yy) - sideGlass; };

    // Livery under the glass.
    auto stripesOn = [&](const QPainterPath& clip, double y0, double y1) {
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        const QColor a = withAlpha(s.accent, 235);
        switch (s.stripes) {
            case Stripes::twin:
                p.setBrush(a);
                p.drawRect(QRectF(kCx - 11, y0, 8, y1 - y0));
                p.drawRect(QRectF(kCx + 3, y0, 8, y1 - y0));
                break;
            case Stripes::wide:
                p.setBrush(a);
                p.drawRect(QRectF(kCx - 13, y0, 26, y1 - y0));
                p.setBrush(withAlpha(s.paint, 255));
                p.drawRect(QRectF(kCx - 1.2, y0, 2.4, y1 - y0));
                break;
            case Stripes::side: {
                p.setBrush(a);
                const double x = b.width / 2 - 8;
                p.drawRect(QRectF(kCx - x - 1, y0, 4, y1 - y0));
                p.drawRect(QRectF(kCx + x - 3, y0, 4, y1 - y0));
                break;
            }
            case Stripes::diagonal: {
                p.setBrush(a);
                QPolygonF band;
                const double mid = b.y(0.62);
                band << QPointF(0, mid + 40) << QPointF(kWidth, mid - 20)
                     << QPointF(kWidth, mid + 2) << QPointF(0, mid + 62);
                p.drawPolygon(band);
                p.setBrush(withAlpha(s.accent.lighter(160), 200));
                band.translate(0, 26);
                QPolygonF thin;
                thin << band[0] << band[1] << QPointF(kWidth, band[1].y() + 5)
                     << QPointF(0, band[0].y() + 5);
                p.drawPolygon(thin);
                break;
            }
            default:
                break;
        }
        p.restore();
    };
    stripesOn(body, b.top - 10, b.bottom + 10);
    if (s.stripes == Stripes::flames) {
        drawFlames(p, body, kCx - b.width / 2, kCx + b.width / 2, b.bottom + 6,
                   (b.bottom - yG1) * 1.25, rng);
    }

    // Panel lines of the bonnet and boot.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(withAlpha(s.paint.darker(250), 120), 1.0));
    if (s.kind != Kind::van && s.kind != Kind::funny) {
        const double bonnetHalf = glassHalf(yG1) * 0.8;
        p.drawLine(QPointF(kCx - bonnetHalf, yG1 + 4),
                   QPointF(kCx - bonnetHalf * 0.92, b.bottom - 3));
        p.drawLine(QPointF(kCx + bonnetHalf, yG1 + 4),
                   QPointF(kCx + bonnetHalf * 0.92, b.bottom - 3));
        p.setPen(QPen(QColor(255, 255, 255, 45), 2.0));
        p.drawLine(QPointF(kCx - 4, yG1 + 6), QPointF(kCx - 4, b.bottom - 6));
    }
    if (s.kind == Kind::exotic || s.kind == Kind::beetle) {
        // Engine cover louvres at the rear.
        p.setPen(QPen(withAlpha(QColor(0, 0, 0), 140), 1.5));
        const double y0 = b.top + 8, y1 = yG0 - 4;
        for (double yy = y0; yy < y1; yy += 4.0) {
            const double h = std::min(b.half(b.t(yy)) - 10, 18.0);
            p.drawLine(QPointF(kCx - h, yy), QPointF(kCx + h, yy));
        }
    }
    if (s.vents) {
        p.setPen(QPen(QColor(10, 10, 12, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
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
        const double iy = b.y(0.33);
        const double h = b.half(0.33);
        p.drawRoundedRect(QRectF(kCx - h + 1, iy - 10, 6, 20), 3, 3);
        p.drawRoundedRect(QRectF(kCx + h - 7, iy - 10, 6, 20), 3, 3);
    }
    p.restore();

    // Pickup bed.
    if (lay.bed > 0) {
        const double y0 = b.top + 4, y1 = b.y(lay.bed);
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
        const double h = b.half(0.2) - 5;
        for (double x = -h + 6; x < h; x += 7)
            p.drawLine(QPointF(kCx + x, y0), QPointF(kCx + x, y1));
        p.restore();
        p.setPen(QPen(s.paint.darker(200), 1.5));
        p.drawLine(QPointF(kCx - b.half(0.02) + 4, b.top + 5),
                   QPointF(kCx + b.half(0.02) - 4, b.top + 5));
    }

    // Greenhouse: glass, roof, pillars; or the open cockpit.
    if (!lay.open) {
        const double bendRear = s.kind == Kind::van ? 1 : 4,
                     bendFront = s.kind == Kind::van ? 2 : 5;
        const QPainterPath glass = symmetricShape(yG0, yG1, glassHalf, 6, 8, bendRear, bendFront);
        drawGlass(p, glass);
        const QPainterPath roof = symmetricShape(yR0, yR1, roofHalf, 6, 6, 2, 3);
        QColor roofColour = s.stripes == Stripes::twoTone ? s.accent : s.paint;
        if (s.kind == Kind::funny)
            roofColour = s.paint;
        // Pillars.
        p.setPen(QPen(roofColour.darker(115), 3.0, Qt::SolidLine, Qt::RoundCap));
        const double gFront = glassHalf(yG1), gRear = glassHalf(yG0), rFront = roofHalf(yR1),
                     rRear = roofHalf(yR0);
        p.drawLine(QPointF(kCx - rFront + 1, yR1 - 1), QPointF(kCx - gFront * 0.96, yG1 - 1));
        p.drawLine(QPointF(kCx + rFront - 1, yR1 - 1), QPointF(kCx + gFront * 0.96, yG1 - 1));
        p.drawLine(QPointF(kCx - rRear + 1, yR0 + 1), QPointF(kCx - gRear * 0.9, yG0 + 2));
        p.drawLine(QPointF(kCx + rRear - 1, yR0 + 1), QPointF(kCx + gRear * 0.9, yG0 + 2));
        if (yR1 - yR0 > 40) {
            const double yb = yR0 + (yR1 - yR0) * 0.52;
            p.setPen(QPen(roofColour.darker(130), 3.0));
            p.drawLine(QPointF(kCx - glassHalf(yb) + 0.5, yb), QPointF(kCx - roofHalf(yb), yb));
            p.drawLine(QPointF(kCx + glassHalf(yb) - 0.5, yb), QPointF(kCx + roofHalf(yb), yb));
        }
        fillShaded(p, roof, roofColour.lighter(106), 1.0);
        if (s.stripes != Stripes::twoTone && s.stripes != Stripes::flames &&
            s.stripes != Stripes::diagonal)
            stripesOn(roof, yR0 - 4, yR1 + 4);
        if (s.kind == Kind::van) {
            p.save();
            p.setClipPath(roof);
            p.setPen(QPen(withAlpha(roofColour.darker(200), 110), 1.2));
            for (double yy = yR0 + 12; yy < yR1 - 8; yy += 11)
                p.drawLine(QPointF(kCx - roofHalf(yy), yy), QPointF(kCx + roofHalf(yy), yy));
            p.restore();
        }
        if (s.sunroof) {
            const QRectF sun(kCx - 12, yR0 + (yR1 - yR0) * 0.45, 24, (yR1 - yR0) * 0.35);
            const QPainterPath sp = roundedRect(sun, 3);
            drawGlass(p, sp);
        }
        if (s.roofRack) {
            p.setPen(QPen(QColor(30, 30, 34), 2.2, Qt::SolidLine, Qt::RoundCap));
            const double rx = roofHalf((yR0 + yR1) / 2) - 3;
            p.drawLine(QPointF(kCx - rx, yR0 + 6), QPointF(kCx - rx, yR1 - 6));
            p.drawLine(QPointF(kCx + rx, yR0 + 6), QPointF(kCx + rx, yR1 - 6));
            p.setPen(QPen(QColor(60, 60, 66), 1.6));
            for (double yy = yR0 + 14; yy < yR1 - 10; yy += (yR1 - yR0) / 3.2)
                p.drawLine(QPointF(kCx - rx, yy), QPointF(kCx + rx, yy));
        }
        if (s.lightBar) {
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
        if (s.number && s.kind != Kind::funny)
            drawNumber(p, QPointF(kCx, (yR0 + yR1) / 2),
                       std::min(15.0, roofHalf((yR0 + yR1) / 2) - 3), s.raceNumber, s.accent);
    } else {
        // Open cockpit: interior tub, seats, steering wheel, windscreen frame.
        const double c0 = yG0, c1 = b.y(lay.roof1);
        const QPainterPath tub = symmetricShape(
            c0, c1, [&](double yy) { return b.half(b.t(yy)) - 7; }, 8, 6, 2, 1);
        QLinearGradient g(0, c0, 0, c1);
        g.setColorAt(0, QColor(30, 26, 24));
        g.setColorAt(1, QColor(58, 50, 44));
        p.setPen(QPen(QColor(12, 10, 10), 1.2));
        p.setBrush(g);
        p.drawPath(tub);
        const QColor seat = (s.hash >> 5) % 2 ? QColor(120, 70, 40) : QColor(40, 40, 44);
        const double sw = std::min(22.0, b.half(b.t(c1)) - 12);
        const bool twoRows = s.kind == Kind::jeep;
        auto seatAt = [&](double x, double yTop) {
            const QRectF back(x - sw / 2, yTop, sw, 7);
            const QRectF cushion(x - sw / 2 + 1, yTop + 6, sw - 2, 16);
            p.setPen(QPen(seat.darker(250), 1.0));
            p.setBrush(cylinderGradient(cushion.left(), cushion.right(), seat));
            p.drawRoundedRect(cushion, 3, 3);
            p.setBrush(cylinderGradient(back.left(), back.right(), seat.lighter(115)));
            p.drawRoundedRect(back, 3, 3);
        };
        const double frontSeatTop = c1 - 34;
        seatAt(kCx - sw / 2 - 3, frontSeatTop);
        seatAt(kCx + sw / 2 + 3, frontSeatTop);
        if (twoRows) {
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
            p.drawArc(QRectF(kCx - sw - 3, frontSeatTop - 6, sw, 8), 0, 180 * 16);
            p.drawArc(QRectF(kCx + 3, frontSeatTop - 6, sw, 8), 0, 180 * 16);
        }
        // Steering wheel in front of the driver (the car's left is the picture's right).
        p.setPen(QPen(QColor(15, 15, 15), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(kCx + sw / 2 + 3, c1 - 6), 7, 3.5);
        // Windscreen: a thin glass band with a frame.
        const QPainterPath screen = symmetricShape(
            c1, c1 + 6, [&](double yy) { return b.half(b.t(yy)) - 6; }, 2, 2, 3, 3);
        drawGlass(p, screen);
        p.setPen(QPen(QColor(200, 200, 210), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(screen);
        if (s.kind == Kind::jeep) {
            // Spare wheel on the tailgate.
            const QRectF spare(kCx - 13, b.top - 6, 26, 13);
            drawTyre(p, spare, true);
        }
    }

    // Mirrors.
    if (s.kind != Kind::funny && s.kind != Kind::racer) {
        const double my = yG1 - 2;
        const double mx = b.half(b.t(my)) + 2;
        p.setPen(QPen(s.paint.darker(300), 0.8));
        p.setBrush(s.paint.lighter(110));
        p.drawEllipse(QPointF(kCx - mx, my), 3.5, 2.5);
        p.drawEllipse(QPointF(kCx + mx, my), 3.5, 2.5);
    }

    // Lights and bumpers.
    {
        const double hFront = b.half(1.0) + 2;
        const double ly = b.bottom - 3;
        if (s.chromeBumpers)
            drawChromeBar(
                p, QRectF(kCx - hFront - 2, b.bottom + b.noseBulge * 0.3 - 2, 2 * hFront + 4, 4.5));
        const bool round = s.roundLights;
        const double lw = round ? 9 : 13, lh = round ? 9 : 5;
        const double lx = std::max(b.half(0.98) - lw - 3, 6.0);
        drawHeadlight(p, QRectF(kCx - lx - lw, ly - lh / 2 - (round ? 2 : 0), lw, lh), round);
        drawHeadlight(p, QRectF(kCx + lx, ly - lh / 2 - (round ? 2 : 0), lw, lh), round);
        const double hRear = b.half(0.0) + 2;
        const double ty = b.top + 1;
        const double tw = s.kind == Kind::van ? 6 : 12;
        const double tx = std::max(b.half(0.02) - tw - 2, 6.0);
        drawTaillight(p, QRectF(kCx - tx - tw, ty - 1, tw, 4));
        drawTaillight(p, QRectF(kCx + tx, ty - 1, tw, 4));
        if (s.chromeBumpers)
            drawChromeBar(
                p, QRectF(kCx - hRear - 2, b.top - b.tailBulge * 0.3 - 3, 2 * hRear + 4, 4.5));
        if (s.exhausts) {
            p.setPen(QPen(QColor(40, 40, 40), 0.8));
            p.setBrush(QColor(200, 200, 205));
            p.drawEllipse(QPointF(kCx - tx + 4, b.top - b.tailBulge - 1.5), 2.6, 2.0);
            if (s.kind == Kind::muscle || s.kind == Kind::exotic)
                p.drawEllipse(QPointF(kCx + tx - 4, b.top - b.tailBulge - 1.5), 2.6, 2.0);
        }
    }

    // Engine dress and aerodynamics.
    const double bonnetMid = (yG1 + b.bottom) / 2;
    if (s.blower) {
        const bool big = s.kind == Kind::funny || s.racerBody;
        drawBlower(p, QPointF(kCx, s.kind == Kind::funny ? b.y(0.62) : bonnetMid - 4),
                   big ? 24 : 20, big ? 34 : 26, big);
    } else if (s.scoop) {
        drawScoop(p, QPointF(kCx, bonnetMid - 2), 20, std::min(34.0, (b.bottom - yG1) * 0.45),
                  s.paint);
    }
    if (s.kind == Kind::funny) {
        // Zoomie headers out of the flanks in front of the windscreen.
        p.setPen(QPen(QColor(60, 60, 66), 1.0));
        p.setBrush(QColor(210, 210, 220));
        for (int i = 0; i < 4; ++i) {
            const double yy = b.y(0.56) + i * 6;
            const double h = b.half(b.t(yy));
            p.drawRoundedRect(QRectF(kCx - h - 5, yy, 9, 3.5), 1.5, 1.5);
            p.drawRoundedRect(QRectF(kCx + h - 4, yy, 9, 3.5), 1.5, 1.5);
        }
        drawNumber(p, QPointF(kCx, b.y(0.25)), 13, s.raceNumber, s.accent);
    }
    if (s.wing) {
        const double span = b.width / 2 + (s.kind == Kind::funny ? 2 : 1);
        drawWing(p, b.top - (s.kind == Kind::funny ? 2 : 0), span, s.kind == Kind::funny ? 14 : 10,
                 s.accent, s.paint.darker(140));
    } else if (s.lip) {
        p.setPen(QPen(s.paint.darker(220), 1.0));
        p.setBrush(paintGradient(kCx - b.half(0.05), kCx + b.half(0.05), s.paint.darker(115)));
        p.drawRoundedRect(QRectF(kCx - b.half(0.04) + 3, b.top + 3, 2 * b.half(0.04) - 6, 5), 2, 2);
    }
}

// ---- special vehicles
// --------------------------------------------------------------------------------

void drawDragster(QPainter& p, const Spec& s) {
    const QColor paint = s.paint, accent = s.accent;
    const double frontY = 246;
    // Geometry.
    const QRectF rearL(kCx - 58, 36, 32, 68), rearR(kCx + 26, 36, 32, 68);
    const QRectF frontL(kCx - 22, 214, 7, 26), frontR(kCx + 15, 214, 7, 26);
    const QPainterPath nose = symmetricShape(
        118, frontY, [&](double yy) { return 11.0 - (yy - 118) / (frontY - 118) * 6.0; }, 4, 3, 0,
        3);
    QPainterPath silhouette = nose;
    silhouette.addRect(QRectF(kCx - 48, 8, 96, 22));
    silhouette.addRoundedRect(rearL, 6, 6);
    silhouette.addRoundedRect(rearR, 6, 6);
    silhouette.addRect(frontL);
    silhouette.addRect(frontR);
    silhouette.addRect(QRectF(kCx - 16, 60, 32, 70));
    drawShadow(p, silhouette.simplified(), 4, 5, 100);

    // Front axle and wheels, rear axle.
    p.setPen(QPen(QColor(40, 40, 44), 2.4));
    p.drawLine(QPointF(kCx - 18, 227), QPointF(kCx + 18, 227));
    drawTyre(p, frontL, false);
    drawTyre(p, frontR, false);
    p.setPen(QPen(QColor(30, 30, 34), 6.0));
    p.drawLine(QPointF(kCx - 30, 70), QPointF(kCx + 30, 70));
    drawTyre(p, rearL, false, QColor(30, 30, 32));
    drawTyre(p, rearR, false, QColor(30, 30, 32));
    // Sidewall lettering stripe on the slicks.
    p.setPen(QPen(QColor(230, 230, 230, 140), 1.2));
    p.drawLine(QPointF(rearL.right() - 4, rearL.top() + 8),
               QPointF(rearL.right() - 4, rearL.bottom() - 8));
    p.drawLine(QPointF(rearR.left() + 4, rearR.top() + 8),
               QPointF(rearR.left() + 4, rearR.bottom() - 8));

    // Chassis rails and nose body.
    fillShaded(p, nose, paint);
    const int livery = static_cast<int>((s.hash >> 11) % 4);
    p.save();
    p.setClipPath(nose);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    switch (livery) {
        case 0:
            p.drawRect(QRectF(kCx - 2, 150, 4, 100));
            break;
        case 1:
            p.drawRect(QRectF(kCx - 7, 150, 3, 100));
            p.drawRect(QRectF(kCx + 4, 150, 3, 100));
            break;
        case 2:
            drawChecker(p, QRectF(kCx - 12, 168, 24, 24), 4, QColor(245, 245, 245),
                        QColor(20, 20, 20));
            break;
        default: {
            QPainterPath tongues;
            for (int i = 0; i < 3; ++i) {
                const double x = kCx - 8 + i * 8;
                tongues.moveTo(x - 4, frontY);
                tongues.quadTo(QPointF(x - 5, 200), QPointF(x + (i - 1) * 2, 170 + i % 2 * 14));
                tongues.quadTo(QPointF(x + 5, 200), QPointF(x + 4, frontY));
            }
            QLinearGradient g(0, frontY, 0, 170);
            g.setColorAt(0, QColor(255, 240, 120));
            g.setColorAt(1, QColor(230, 40, 10));
            p.setBrush(g);
            p.drawPath(tongues);
            break;
        }
    }
    p.restore();
    // Front wing.
    p.setPen(QPen(accent.darker(250), 0.8));
    p.setBrush(paintGradient(kCx - 14, kCx + 14, accent));
    p.drawRoundedRect(QRectF(kCx - 14, frontY - 2, 28, 6), 2, 2);

    // Cockpit with driver's helmet.
    const QPainterPath cockpit = symmetricShape(
        118, 150, [](double) { return 12.0; }, 6, 8, 2, 3);
    fillShaded(p, cockpit, paint.darker(110));
    p.setPen(QPen(QColor(180, 180, 190), 2.0));
    p.setBrush(QColor(20, 20, 22));
    p.drawRoundedRect(QRectF(kCx - 9, 124, 18, 22), 6, 6);
    QRadialGradient helmet(QPointF(kCx - 2, 132), 9);
    helmet.setColorAt(0, accent.lighter(170));
    helmet.setColorAt(0.6, accent);
    helmet.setColorAt(1, accent.darker(220));
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.setBrush(helmet);
    p.drawEllipse(QPointF(kCx, 135), 7, 7.5);
    p.setBrush(QColor(20, 20, 30));
    p.drawChord(QRectF(kCx - 6, 133, 12, 9), 200 * 16, 140 * 16);

    // Engine: block, exhaust zoomies and the blower.
    p.setPen(QPen(QColor(15, 15, 15), 1.0));
    p.setBrush(cylinderGradient(kCx - 15, kCx + 15, QColor(60, 60, 66)));
    p.drawRoundedRect(QRectF(kCx - 15, 74, 30, 46), 4, 4);
    p.setBrush(QColor(215, 215, 225));
    p.setPen(QPen(QColor(70, 70, 80), 0.8));
    for (int i = 0; i < 4; ++i) {
        const double yy = 80 + i * 9;
        QTransform tl;
        tl.translate(kCx - 15, yy);
        tl.rotate(-35);
        p.save();
        p.setTransform(tl, true);
        p.drawRoundedRect(QRectF(-12, -2, 13, 4), 2, 2);
        p.restore();
        p.save();
        QTransform tr;
        tr.translate(kCx + 15, yy);
        tr.rotate(35);
        p.setTransform(tr, true);
        p.drawRoundedRect(QRectF(-1, -2, 13, 4), 2, 2);
        p.restore();
    }
    drawBlower(p, QPointF(kCx, 94), 20, 34, true);

    // The rear wing, high above the axle, carrying the number; some have a second element.
    const QRectF wing(kCx - 48, 8, 96, 22);
    if ((s.hash >> 17) % 2) {
        const QRectF flap(kCx - 44, 31, 88, 6);
        p.setPen(QPen(paint.darker(300), 1.0));
        p.setBrush(paintGradient(flap.left(), flap.right(), accent));
        p.drawRect(flap);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(wing.translated(5, 7));
    QLinearGradient g(0, wing.top(), 0, wing.bottom());
    g.setColorAt(0, paint.lighter(150));
    g.setColorAt(0.5, paint);
    g.setColorAt(1, paint.darker(200));
    p.setPen(QPen(paint.darker(300), 1.0));
    p.setBrush(g);
    p.drawRect(wing);
    p.setBrush(accent);
    p.drawRect(QRectF(wing.left() - 2, wing.top() - 2, 5, wing.height() + 4));
    p.drawRect(QRectF(wing.right() - 3, wing.top() - 2, 5, wing.height() + 4));
    const QPainterPath number =
        textPath(QString::number(s.raceNumber), gameFont(17), wing.adjusted(10, 0, -10, 0));
    drawFancyText(p, number, QBrush(QColor(255, 255, 255)), QColor(0, 0, 0), 1.2, QPointF(1, 1), 0,
                  0);
}

void drawBike(QPainter& p, const Spec& s) {
    const QColor paint = s.paint, jacket = s.accent;
    const QRectF rear(kCx - 9, 34, 18, 62), front(kCx - 6.5, 170, 13, 56);
    QPainterPath silhouette;
    silhouette.addRoundedRect(rear, 6, 6);
    silhouette.addRoundedRect(front, 6, 6);
    silhouette.addEllipse(QPointF(kCx, 130), 24, 30);
    silhouette.addRect(QRectF(kCx - 34, 160, 68, 6));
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
    fillShaded(p, tail, paint);
    drawTaillight(p, QRectF(kCx - 4, 56, 8, 4));
    p.setPen(QPen(QColor(5, 5, 5), 0.8));
    p.setBrush(cylinderGradient(kCx - 11, kCx + 11, QColor(40, 40, 44)));
    p.drawRoundedRect(QRectF(kCx - 11, 94, 22, 34), 7, 7);
    // Engine fins at the sides, under the tank.
    p.setBrush(cylinderGradient(kCx - 22, kCx + 22, QColor(170, 170, 180)));
    p.drawRoundedRect(QRectF(kCx - 22, 150, 44, 14), 4, 4);
    p.setPen(QPen(QColor(60, 60, 66), 1.0));
    for (double x = kCx - 19; x < kCx + 20; x += 4)
        p.drawLine(QPointF(x, 151), QPointF(x, 163));
    // Tank.
    const QPainterPath tank = symmetricShape(
        128, 176, [](double yy) { return 15.0 - std::abs(yy - 150) * 0.12; }, 10, 12, 2, 2);
    fillShaded(p, tank, paint);
    // Fairing and headlight.
    const QPainterPath fairing = symmetricShape(
        172, 190, [](double yy) { return 14.0 - (yy - 172) * 0.25; }, 4, 7, 1, 3);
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
    fillShaded(p, torso, jacket);
    p.setPen(QPen(jacket.darker(140), 7.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCx - 16, 142), QPointF(kCx - 28, 162));
    p.drawLine(QPointF(kCx + 16, 142), QPointF(kCx + 28, 162));
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.setBrush(QColor(25, 25, 25));
    p.drawEllipse(QPointF(kCx - 29, 165), 4, 4);
    p.drawEllipse(QPointF(kCx + 29, 165), 4, 4);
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
    p.drawChord(QRectF(kCx - 10, 142, 20, 15), 200 * 16, 140 * 16);
}

void drawTractor(QPainter& p, const Spec& s) {
    const QColor paint = s.paint;
    const QRectF rearL(4, 30, 28, 84), rearR(kWidth - 32, 30, 28, 84);
    const QRectF frontL(kCx - 46, 186, 16, 44), frontR(kCx + 30, 186, 16, 44);
    const QPainterPath bonnet = symmetricShape(
        110, 238, [](double) { return 20.0; }, 5, 8, 0, 3);
    QPainterPath silhouette = bonnet;
    silhouette.addRect(rearL);
    silhouette.addRect(rearR);
    silhouette.addRect(frontL);
    silhouette.addRect(frontR);
    silhouette.addRect(QRectF(kCx - 36, 34, 72, 80));
    drawShadow(p, silhouette.simplified(), 4, 5, 110);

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
    const QColor roofColour = (s.hash >> 3) % 2 ? QColor(240, 240, 240) : QColor(40, 40, 46);
    fillShaded(p, roundedRect(QRectF(kCx - 28, 44, 56, 66), 8), roofColour);
    p.setPen(QPen(withAlpha(roofColour.darker(200), 150), 1.2));
    for (double yy = 54; yy < 104; yy += 12)
        p.drawLine(QPointF(kCx - 22, yy), QPointF(kCx + 22, yy));
    // Beacon.
    p.setPen(QPen(QColor(90, 40, 0), 0.8));
    p.setBrush(QColor(255, 160, 0));
    p.drawEllipse(QPointF(kCx + 18, 50), 3.5, 3.5);
}

void drawMower(QPainter& p, const Spec& s) {
    const QColor paint = s.paint;
    const QRectF rearL(kCx - 46, 62, 17, 34), rearR(kCx + 29, 62, 17, 34);
    const QRectF frontL(kCx - 36, 170, 11, 22), frontR(kCx + 25, 170, 11, 22);
    const QPainterPath deck = symmetricShape(
        112, 168, [](double yy) { return 50.0 - std::abs(yy - 140) * 0.3; }, 20, 20, 2, 2);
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
    p.drawRoundedRect(QRectF(kCx - 17, 78, 34, 32), 8, 8);
    p.setBrush(cylinderGradient(kCx - 18, kCx + 18, QColor(50, 50, 56)));
    p.drawRoundedRect(QRectF(kCx - 18, 68, 36, 12), 5, 5);
    // Dashboard cowl and steering wheel just in front of the seat.
    p.setPen(QPen(paint.darker(250), 1.0));
    p.setBrush(paintGradient(kCx - 16, kCx + 16, paint.darker(115)));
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

void drawHotRod(QPainter& p, const Spec& s) {
    Rng rng(s.hash);
    const QColor paint = s.paint;
    Body b;
    b.width = s.width;
    b.top = 24;
    b.bottom = 140;
    b.cornerRear = 14;
    b.cornerFront = 8;
    b.arch = 6;
    b.archLength = 20;
    b.tRear = 0.3;
    b.tFront = 2.0;  // no front arch on the tub
    b.noseBulge = 0;
    const QPainterPath tub = bodyPath(b);
    const QRectF rearL(kCx - b.width / 2 - 10, 36, 22, 50),
        rearR(kCx + b.width / 2 - 12, 36, 22, 50);
    const QRectF frontL(kCx - 46, 190, 12, 36), frontR(kCx + 34, 190, 12, 36);
    QPainterPath silhouette = tub;
    silhouette.addRect(rearL);
    silhouette.addRect(rearR);
    silhouette.addRect(frontL);
    silhouette.addRect(frontR);
    silhouette.addRect(QRectF(kCx - 22, 136, 44, 106));
    drawShadow(p, silhouette.simplified());
    // Frame rails and the front axle.
    p.setPen(QPen(QColor(30, 30, 32), 5.0));
    p.drawLine(QPointF(kCx - 18, 130), QPointF(kCx - 16, 236));
    p.drawLine(QPointF(kCx + 18, 130), QPointF(kCx + 16, 236));
    p.setPen(QPen(QColor(210, 210, 220), 3.5));
    p.drawLine(QPointF(kCx - 36, 208), QPointF(kCx + 36, 208));
    drawTyre(p, frontL, true);
    drawTyre(p, frontR, true);
    drawTyre(p, rearL, true);
    drawTyre(p, rearR, true);
    // The body tub with a chopped roof.
    fillShaded(p, tub, paint);
    if (s.stripes == Stripes::flames)
        drawFlames(p, tub, kCx - b.width / 2, kCx + b.width / 2, 146, 70, rng);
    const QPainterPath glass = symmetricShape(
        64, 122, [&](double yy) { return b.half(b.t(yy)) - 9; }, 6, 6, 2, 2);
    drawGlass(p, glass);
    const QPainterPath roof = symmetricShape(
        70, 112, [&](double yy) { return b.half(b.t(yy)) - 14; }, 6, 6, 1, 1);
    fillShaded(p, roof, s.stripes == Stripes::twin ? s.accent : paint.lighter(105));
    // Engine: block, headers, valve covers and blower or air cleaner.
    p.setPen(QPen(QColor(10, 10, 10), 1.0));
    p.setBrush(cylinderGradient(kCx - 15, kCx + 15, QColor(150, 20, 20)));
    p.drawRoundedRect(QRectF(kCx - 15, 140, 30, 52), 4, 4);
    p.setPen(QPen(QColor(200, 200, 210), 2.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const double yy = 146 + i * 12;
        p.drawLine(QPointF(kCx - 15, yy), QPointF(kCx - 26, yy + 4));
        p.drawLine(QPointF(kCx + 15, yy), QPointF(kCx + 26, yy + 4));
    }
    p.setPen(QPen(QColor(200, 200, 210), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kCx - 26, 150), QPointF(kCx - 30, 100));
    p.drawLine(QPointF(kCx + 26, 150), QPointF(kCx + 30, 100));
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.setBrush(cylinderGradient(kCx - 14, kCx - 6, QColor(200, 200, 210)));
    p.drawRoundedRect(QRectF(kCx - 14, 144, 8, 44), 3, 3);
    p.setBrush(cylinderGradient(kCx + 6, kCx + 14, QColor(200, 200, 210)));
    p.drawRoundedRect(QRectF(kCx + 6, 144, 8, 44), 3, 3);
    if (s.blower)
        drawBlower(p, QPointF(kCx, 166), 16, 30, false);
    else {
        QRadialGradient g(QPointF(kCx - 3, 163), 12);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.7, QColor(170, 175, 190));
        g.setColorAt(1, QColor(90, 90, 100));
        p.setBrush(g);
        p.drawEllipse(QPointF(kCx, 166), 11, 11);
    }
    // Radiator shell and headlight buckets.
    p.setPen(QPen(QColor(60, 60, 70), 1.0));
    p.setBrush(cylinderGradient(kCx - 16, kCx + 16, QColor(200, 200, 210)));
    p.drawRoundedRect(QRectF(kCx - 16, 214, 32, 12), 4, 4);
    p.setPen(QPen(QColor(60, 60, 70), 1.0));
    for (double x = kCx - 12; x < kCx + 13; x += 4)
        p.drawLine(QPointF(x, 216), QPointF(x, 224));
    drawHeadlight(p, QRectF(kCx - 30, 226, 11, 11), true);
    drawHeadlight(p, QRectF(kCx + 19, 226, 11, 11), true);
    drawTaillight(p, QRectF(kCx - 30, 24, 9, 4));
    drawTaillight(p, QRectF(kCx + 21, 24, 9, 4));
}

void drawTruck(QPainter& p, const Spec& s) {
    const QColor paint = s.paint;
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
    const QRectF wheels[] = {QRectF(kCx - 53, 212, 14, 30), QRectF(kCx + 39, 212, 14, 30),
                             QRectF(kCx - 54, 22, 16, 30),  QRectF(kCx + 38, 22, 16, 30),
                             QRectF(kCx - 54, 58, 16, 30),  QRectF(kCx + 38, 58, 16, 30),
                             QRectF(kCx - 54, 140, 16, 30), QRectF(kCx + 38, 140, 16, 30)};
    QPainterPath silhouette = cab;
    silhouette.addRect(box);
    for (const QRectF& w : wheels)
        silhouette.addRect(w);
    drawShadow(p, silhouette.simplified());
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
    fillShaded(p, roundedRect(box, 3), boxColour);
    p.save();
    p.setClipRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(paint, 230));
    QPolygonF swoosh;
    swoosh << QPointF(box.left(), 120) << QPointF(box.right(), 40) << QPointF(box.right(), 70)
           << QPointF(box.left(), 150);
    p.drawPolygon(swoosh);
    p.setBrush(withAlpha(s.accent, 230));
    QPolygonF thin;
    thin << QPointF(box.left(), 156) << QPointF(box.right(), 76) << QPointF(box.right(), 84)
         << QPointF(box.left(), 164);
    p.drawPolygon(thin);
    p.setPen(QPen(QColor(0, 0, 0, 50), 1.0));
    for (double yy = box.top() + 10; yy < box.bottom(); yy += 10)
        p.drawLine(QPointF(box.left() + 2, yy), QPointF(box.right() - 2, yy));
    p.restore();
    drawTaillight(p, QRectF(box.left() + 4, box.top() + 1, 10, 4));
    drawTaillight(p, QRectF(box.right() - 14, box.top() + 1, 10, 4));
    // Cab: roof with a deflector, windscreen across the front, mirrors.
    fillShaded(p, cab, paint);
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
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(kCx - 18 + i * 12, 226), 3, 2.2);
    p.setPen(QPen(QColor(30, 30, 30), 2.0));
    p.drawLine(QPointF(kCx - 48, 230), QPointF(kCx - 56, 226));
    p.drawLine(QPointF(kCx + 48, 230), QPointF(kCx + 56, 226));
    p.setBrush(QColor(30, 30, 34));
    p.drawRoundedRect(QRectF(kCx - 60, 220, 6, 12), 2, 2);
    p.drawRoundedRect(QRectF(kCx + 54, 220, 6, 12), 2, 2);
    drawHeadlight(p, QRectF(kCx - 44, 244, 14, 5), false);
    drawHeadlight(p, QRectF(kCx + 30, 244, 14, 5), false);
}

QImage vehiclePicture(const Spec& s) {
    QImage image = newSprite(kWidth, kHeight);
    QPainter p(&image);
    prepare(p);
    switch (s.kind) {
        case Kind::dragster:
            drawDragster(p, s);
            break;
        case Kind::bike:
            drawBike(p, s);
            break;
        case Kind::tractor:
            drawTractor(p, s);
            break;
        case Kind::mower:
            drawMower(p, s);
            break;
        case Kind::hotrod:
            drawHotRod(p, s);
            break;
        case Kind::truck:
            drawTruck(p, s);
            break;
        default:
            drawCar(p, s);
            break;
    }
    p.end();
    return image;
}

}  // namespace

void makeVehicles(const QDir& autot) {
    // Cars that look alike (same kind, about the same size) get different paints.
    std::vector<Spec> specs;
    for (const vimmari::CarModel& car : vimmari::catalogue()) {
        Spec s = describe(car);
        for (int attempt = 0; attempt < kPaletteSize; ++attempt) {
            const bool clash = std::any_of(specs.begin(), specs.end(), [&](const Spec& o) {
                return o.kind == s.kind && std::abs(o.length - s.length) < 16 &&
                       o.paintIndex == s.paintIndex;
            });
            if (!clash)
                break;
            s.paintIndex = (s.paintIndex + 7) % kPaletteSize;
        }
        applyColours(s);
        specs.push_back(s);
    }
    std::size_t i = 0;
    for (const vimmari::CarModel& car : vimmari::catalogue()) {
        const QString name = QString::fromUtf8(car.pictureControl.data(),
                                               static_cast<qsizetype>(car.pictureControl.size()));
        savePng(vehiclePicture(specs[i]), autot, name + QStringLiteral(".png"));
        ++i;
    }
}

}  // namespace make_assets::pictures
