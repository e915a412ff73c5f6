#pragma once

// Shared tools of the picture generator: a seeded random source, value noise, saving, fonts,
// blurring and the text and metal effects that every picture family uses. Everything here is
// deterministic: the same calls give the same pixels on every run.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace make_assets::pictures {

// The picture families; each writes its files into the given folder (which exists).
void makeBackgrounds(const QDir& kuvat);  // the 1024x768 screens and the loading box
void makePanels(const QDir& kuvat);       // the 640x480 panel backgrounds
void makeVenues(const QDir& kuvat);       // the drag strip and the race backdrops
void makeButtons(const QDir& napit);
void makeTrophies(const QDir& pokaalit);
void makeVehicles(const QDir& autot);
void makeCursor(const QDir& kuvat);  // the hub's mouse pointer
// The strip screen: lamps, board and gauges; the cockpit extras and what lies on the road; the
// sponsor stickers on the cars' bonnets.
void makeStripInstruments(const QDir& tie);
void makeStripProps(const QDir& tie);
void makeStickers(const QDir& tarrat);
// The money screens: the sponsors' logo boards, the fuel tank and its gauge, the betting coupon's
// paper and the loan shark's room.
void makeEconomy(const QDir& kuvat);
// The knockout competitions: the bracket's board of plates and lines, the countries' flags and
// the world championship's picture.
void makeBracket(const QDir& cup);
void makeFlags(const QDir& liput);
// The long race: the road's nine frames, the landscape, the start lamps and the board's frame.
void makeLongRace(const QDir& pitka);
// The parts shop: one picture for each kind of part, and a parcel for the accessories.
void makeParts(const QDir& osat);
// The adjustments screen: the car's side view in layers, the tyres by pressure, the distributor.
void makeTuningPictures(const QDir& saato);
// The magazine's four covers.
void makeMagazineCovers(const QDir& lehti);

// xorshift64*: a small fixed-seed generator, never the clock.
class Rng {
public:
    explicit Rng(std::uint64_t seed);
    std::uint32_t next();
    double uniform();                       // [0, 1)
    double range(double low, double high);  // [low, high)
    int below(int n);                       // 0 .. n-1
    bool chance(double p);

private:
    std::uint64_t state_;
};

// FNV-1a of a text: a stable hash for picking colours and variants.
std::uint32_t hashText(std::string_view text);

// Smooth value noise in [0, 1]. A period (in base-frequency cells, 0 = none) makes it tile.
// The lattice repeats every 256 cells.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    double at(double x, double y, int periodX = 0, int periodY = 0) const;
    double fbm(double x, double y, int octaves, int periodX = 0, int periodY = 0) const;

private:
    double lattice(int ix, int iy) const {
        return table_[static_cast<std::size_t>((ix & 255) | ((iy & 255) << 8))];
    }
    std::vector<float> table_;
};

// Images: RGB32 for the JPEG backgrounds, premultiplied ARGB for sprites (cleared to transparent).
QImage newOpaque(int width, int height, QColor fill = Qt::black);
QImage newSprite(int width, int height);

// Saving; throw std::runtime_error when a file cannot be written.
void saveJpg(const QImage& image, const QDir& folder, const QString& name);
void savePng(const QImage& image, const QDir& folder, const QString& name);
// Makes a folder below `parent` and gives it; throws when it cannot.
QDir subFolder(const QDir& parent, const QString& name);

// The game's font, DejaVu Sans, at a size in pixels.
QFont gameFont(double pixelSize, bool bold = true);

// A painter with antialiasing and smooth pixmap transforms turned on.
void prepare(QPainter& painter);

// Colour helpers.
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor colour, int alpha);

// Grey noise added to every pixel (amount = largest change per channel).
void addNoise(QImage& image, int amount, std::uint64_t seed);
// Three passes of a box blur on a premultiplied ARGB or RGB32 image.
void blur(QImage& image, int radius);

// The outline of a text, laid out centred in `box` (horizontally per `align`, vertically centred).
QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box,
                      Qt::Alignment align = Qt::AlignCenter);
// Text with a soft drop shadow, a dark outline and a fill (colour or gradient).
void drawFancyText(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                   const QColor& outline, double outlineWidth, const QPointF& shadowOffset,
                   int shadowAlpha, int shadowBlur);
// A soft glow around a path (a blurred filled copy), painted under whatever comes next.
void drawGlow(QPainter& painter, const QPainterPath& path, const QColor& colour, int radius,
              double spread);

// Metal gradients over a vertical span (top to bottom) or horizontal span.
QLinearGradient chromeGradient(double top, double bottom);
QLinearGradient goldGradient(double top, double bottom);
// A cylinder's shading across [left, right] in the given base colour.
QLinearGradient cylinderGradient(double left, double right, const QColor& base);

// Per-pixel texture: every pixel of `area` gets the colour `shade(x, y)` gives.
void shadePixels(QImage& image, const QRect& area, const std::function<QRgb(int x, int y)>& shade);

// A checker pattern filling `rect` with cells of `cell` pixels.
void drawChecker(QPainter& painter, const QRectF& rect, double cell, const QColor& a,
                 const QColor& b);
// Thin diagonal speed streaks over `rect`.
void drawSpeedStreaks(QPainter& painter, const QRectF& rect, Rng& rng, int count,
                      const QColor& colour, double angleDegrees);
// A raised rectangle with a light upper-left and a dark lower-right edge.
void drawBevel(QPainter& painter, const QRectF& rect, double width, const QColor& light,
               const QColor& dark);

}  // namespace make_assets::pictures
