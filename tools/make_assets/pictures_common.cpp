/*
 * Deterministic drawing helpers shared by the picture generators: a seeded xorshift random source,
 * an FNV-1a text hash, tileable value noise built on a 256x256 table of hashed floats, image
 * creation and saving that throws on failure, and painter effects such as a three-pass box blur,
 * shadowed and outlined text, glows, metal gradients, chequers, streaks and bevels. The effects
 * build on one another: drawFancyText and drawGlow paint a path into a transparent sprite from
 * newSprite, soften it with blur and composite it back, while textPath supplies the paths they
 * draw. Rng and Noise hold only their own seeded state, so the same seeds give the same pixels.
 */
#include "tools/make_assets/pictures_common.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace make_assets::pictures {

// ---- random source and hashes --------------------------------------------------------------

Rng::Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // A zero state would make the xorshift steps return zero forever, so a fixed non-zero value
    // replaces it; the multiply-and-add above spreads neighbouring seeds such as 1 and 2 far
    // apart.
    if (state_ == 0)
        state_ = 0x9E3779B97F4A7C15ull;
    // Four outputs are thrown away so the first values a caller draws do not come straight from
    // the lightly mixed starting state.
    for (int i = 0; i < 4; ++i)
        next();
}

std::uint32_t Rng::next() {
    // The three xor-shifts (12, 25, 27) advance the 64-bit state; only the returned value is
    // multiplied, and its high 32 bits are kept.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

double Rng::uniform() {
    // Dividing by 2^32 rather than 2^32 - 1 maps the largest output 4294967295 just below 1, so
    // the result stays in [0, 1).
    return next() / 4294967296.0;
}
double Rng::range(double low, double high) {
    return low + (high - low) * uniform();
}
int Rng::below(int n) {
    // For n of zero or less this returns 0 instead of taking a remainder by zero; otherwise it is
    // one draw modulo n, so n = 6 gives 0..5.
    return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint32_t>(n));
}
bool Rng::chance(double p) {
    // Because uniform() lies in [0, 1), p <= 0 never succeeds and p >= 1 always does.
    return uniform() < p;
}

std::uint32_t hashText(std::string_view text) {
    // Each byte is xored in before the multiply, the FNV-1a order; bytes are read as unsigned
    // char, so characters above 127 hash the same whatever the sign of char.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// ---- value noise -----------------------------------------------------------------------------

namespace {
// Alternating xor-shifts and odd multiplies spread each input bit over the whole word, so
// neighbouring lattice cells get unrelated values.
std::uint32_t mixBits(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
double smooth(double t) {
    // Smoothstep 3t^2 - 2t^3: 0 at 0, 1 at 1 and flat at both ends, which hides the cell borders;
    // t = 0.25 gives 0.15625 and t = 0.5 gives 0.5.
    return t * t * (3.0 - 2.0 * t);
}
int wrap(int v, int period) {
    if (period <= 0)
        return v;
    // C++ % keeps the sign of v, so a negative remainder is shifted up: wrap(-1, 4) gives -1 % 4 =
    // -1, then 3. A period of zero or less leaves v unchanged for noise that does not tile.
    v %= period;
    return v < 0 ? v + period : v;
}
}  // namespace

// The table is filled once; the index ix | iy << 8 is the same one lattice() builds after masking
// coordinates to 0..255.
Noise::Noise(std::uint32_t seed) : table_(65536) {
    for (std::uint32_t iy = 0; iy < 256; ++iy)
        for (std::uint32_t ix = 0; ix < 256; ++ix) {
            const std::uint32_t h =
                mixBits(ix * 0x8da6b343U ^ iy * 0xd8163841U ^ seed * 0xcb1ab31fU);
            // Keeps the low 24 bits of the hash and divides by 2^24 - 1, so every table value lies
            // in [0, 1] with both ends reachable.
            table_[ix | (iy << 8)] = static_cast<float>((h & 0xffffff) / 16777215.0);
        }
}

double Noise::at(double x, double y, int periodX, int periodY) const {
    // floor rather than truncation keeps negative coordinates in the right cell: x = -0.25 gives
    // ix = -1 and a weight of smooth(0.75).
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    // Wrapping both corners by the period makes the last cell blend back into cell 0, so a span of
    // exactly period cells joins up with itself when tiled.
    const int x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX);
    const int y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
    const double a = lattice(x0, y0), b = lattice(x1, y0);
    const double c = lattice(x0, y1), d = lattice(x1, y1);
    // Blends along x on both rows, then along y; the result stays within the four corner values
    // and so within [0, 1].
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double Noise::fbm(double x, double y, int octaves, int periodX, int periodY) const {
    // Each octave doubles the frequency and halves the amplitude; dividing the sum by the total
    // amplitude keeps the result in [0, 1]. Three octaves weigh 0.5, 0.25 and 0.125, total 0.875.
    double sum = 0.0, amplitude = 0.5, total = 0.0, frequency = 1.0;
    for (int o = 0; o < octaves; ++o) {
        // An octave at twice the frequency crosses twice as many cells over the same span, so its
        // period doubles too and the whole sum still tiles: period 4 becomes 4, 8, 16.
        const int px = periodX > 0 ? periodX << o : 0;
        const int py = periodY > 0 ? periodY << o : 0;
        // A different offset for each octave stops all octaves from sampling the same lattice
        // corners, as they would at (0, 0).
        sum += amplitude * at(x * frequency + o * 17.31, y * frequency + o * 5.77, px, py);
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    return sum / total;
}

// ---- images and saving -------------------------------------------------------------------------

QImage newOpaque(int width, int height, QColor fill) {
    // RGB32 has no transparency, which matches the JPEG output that saveJpg writes.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage newSprite(int width, int height) {
    // blur, addNoise and drawFancyText treat this premultiplied format as the sprite format; the
    // fill clears the new buffer to fully transparent.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace {
void saveAs(const QImage& image, const QDir& folder, const QString& name, const char* format,
            int quality) {
    // Qt reports a failed write only through the false return; turning it into an exception that
    // names the path stops generation at the first file that cannot be written.
    const QString path = folder.filePath(name);
    if (!image.save(path, format, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
}
}  // namespace

void saveJpg(const QImage& image, const QDir& folder, const QString& name) {
    // Converting to RGB32 first discards any alpha; 90 is the quality on Qt's 0..100 scale.
    saveAs(image.convertToFormat(QImage::Format_RGB32), folder, name, "JPG", 90);
}

void savePng(const QImage& image, const QDir& folder, const QString& name) {
    // The PNG is written from straight, non-premultiplied ARGB32; a quality of -1 asks Qt for its
    // default compression.
    saveAs(image.convertToFormat(QImage::Format_ARGB32), folder, name, "PNG", -1);
}

QDir subFolder(const QDir& parent, const QString& name) {
    // mkpath also succeeds when the folder already exists, so calling subFolder twice for the same
    // name does not throw.
    if (!parent.mkpath(name))
        throw std::runtime_error("cannot create " + parent.filePath(name).toStdString());
    return QDir(parent.filePath(name));
}

QFont gameFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt does not accept a pixel size below 1, so the size is rounded and raised to at least 1:
    // 0.4 becomes 1 and 13.6 becomes 14.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    // Without hinting the outlines keep their designed shapes instead of being fitted to the pixel
    // grid, which matters when text is turned into paths and scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // All four channels are blended linearly in floating point: t = 0 gives a, t = 1 gives b, and
    // t = 0.25 from black to white gives grey 0.25.
    const double s = 1.0 - t;
    return QColor::fromRgbF(static_cast<float>(a.redF() * s + b.redF() * t),
                            static_cast<float>(a.greenF() * s + b.greenF() * t),
                            static_cast<float>(a.blueF() * s + b.blueF() * t),
                            static_cast<float>(a.alphaF() * s + b.alphaF() * t));
}

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// The same delta goes into all three colour channels of a pixel, so the noise comes out grey
// rather than coloured.
void addNoise(QImage& image, int amount, std::uint64_t seed) {
    Rng rng(seed);
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The draw is made before the transparent-pixel check, so the sequence advances by one
            // per pixel whatever the alpha; amount 3 gives a delta in -3..3.
            const int delta =
                static_cast<int>(rng.next() % static_cast<std::uint32_t>(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            const int a = qAlpha(c);
            // A fully transparent premultiplied pixel must stay (0, 0, 0, 0); adding to it would
            // create colour with no coverage.
            if (premultiplied && a == 0)
                continue;
            // In premultiplied data no colour channel may exceed alpha, so channels are clamped to
            // a; other images are clamped to 255 and get alpha 255.
            const int limit = premultiplied ? a : 255;
            auto clamp = [&](int v) { return std::clamp(v + delta, 0, limit); };
            line[x] =
                qRgba(clamp(qRed(c)), clamp(qGreen(c)), clamp(qBlue(c)), premultiplied ? a : 255);
        }
    }
}

namespace {
// One box pass along a line of `n` pixels, `stride` apart, for the four channels.
void boxLine(QRgb* data, int n, int stride, int radius, std::vector<QRgb>& buffer) {
    // The line is copied first because averages are written back into the same pixels while later
    // windows still need the original values.
    buffer.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        buffer[static_cast<std::size_t>(i)] = data[i * stride];
    const int window = 2 * radius + 1;
    int sum[4] = {0, 0, 0, 0};
    // Indices past either end clamp to the edge pixel, so edges are extended instead of being
    // darkened by missing neighbours.
    auto at = [&](int i) { return buffer[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
    // Primes the sum with the window centred on pixel 0, indices -radius..radius.
    for (int i = -radius; i <= radius; ++i) {
        const QRgb c = at(i);
        sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c), sum[3] += qAlpha(c);
    }
    // After writing each average the window slides one pixel: the pixel at i - radius leaves and
    // the one at i + radius + 1 enters, so each pixel costs the same whatever the radius. With
    // radius 1, pixel 0 averages buffer[0] twice and buffer[1] once.
    for (int i = 0; i < n; ++i) {
        data[i * stride] =
            qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
        const QRgb out = at(i - radius), in = at(i + radius + 1);
        sum[0] += qRed(in) - qRed(out);
        sum[1] += qGreen(in) - qGreen(out);
        sum[2] += qBlue(in) - qBlue(out);
        sum[3] += qAlpha(in) - qAlpha(out);
    }
}
}  // namespace

// Three box passes, each a horizontal then a vertical sweep, give a result close to a Gaussian
// blur.
void blur(QImage& image, int radius) {
    if (radius <= 0)
        return;
    const bool opaque = image.format() == QImage::Format_RGB32;
    // Colours in premultiplied data are already weighted by alpha, so averaging them gives correct
    // soft edges; images in any other format with alpha are converted to it, replacing the
    // caller's image.
    if (!opaque && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    // Rows may be padded, so each row is reached through bytesPerLine / 4 pixels rather than
    // through the width.
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    auto* data = reinterpret_cast<QRgb*>(image.bits());
    std::vector<QRgb> buffer;
    // Each pass uses half the requested radius, at least 1: radius 6 gives three passes with a
    // 7-pixel window, and radius 1 still gives a 3-pixel window.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxLine(data + y * stride, w, 1, passRadius, buffer);
        for (int x = 0; x < w; ++x)
            boxLine(data + x, h, stride, passRadius, buffer);
    }
    if (opaque) {
        // Sets the alpha byte of every pixel back to 0xff, as RGB32 requires.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                data[y * stride + x] |= 0xff000000u;
    }
}

// ---- text and effects
// ----------------------------------------------------------------------------

QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box,
                      Qt::Alignment align) {
    QPainterPath path;
    // The text is laid out with its baseline at y = 0 and then measured by its ink bounds, not by
    // its advance.
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const QFontMetricsF metrics(font);
    // Centred by default; AlignLeft and AlignRight line up the ink edges with the box edges, and
    // AlignRight wins when both are set.
    double dx = box.center().x() - bounds.center().x();
    if (align & Qt::AlignLeft)
        dx = box.left() - bounds.left();
    if (align & Qt::AlignRight)
        dx = box.right() - bounds.right();
    // The baseline goes where the capitals come out centred in the box, so that descenders do
    // not push the text up.
    path.translate(dx, box.center().y() + metrics.capHeight() / 2.0);
    return path;
}

void drawFancyText(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                   const QColor& outline, double outlineWidth, const QPointF& shadowOffset,
                   int shadowAlpha, int shadowBlur) {
    // The shadow is painted into a sprite of its own so it can be blurred without blurring what
    // the painter has already drawn.
    if (shadowAlpha > 0) {
        // The margin leaves room for the widened shadow stroke and the blur's spread, so the soft
        // edge is not cut off at the sprite border: blur 3 and outline 2.4 give 6 + 2 + 2 = 10
        // pixels.
        const int margin = shadowBlur * 2 + static_cast<int>(outlineWidth) + 2;
        const QRectF bounds = path.boundingRect().adjusted(-margin, -margin, margin, margin);
        QImage layer = newSprite(static_cast<int>(std::ceil(bounds.width())),
                                 static_cast<int>(std::ceil(bounds.height())));
        {
            // This painter is destroyed at the end of the block, before blur() reads the layer, so
            // all its painting is finished first.
            QPainter lp(&layer);
            prepare(lp);
            // Shifts painting so that the bounds' top-left corner lands on the sprite's (0, 0).
            lp.translate(-bounds.topLeft());
            // The shadow's pen (2w + 1) is one pixel wider than the outline's (2w), so the shadow
            // reaches past the outline.
            lp.setPen(QPen(QColor(0, 0, 0, shadowAlpha), outlineWidth * 2 + 1, Qt::SolidLine,
                           Qt::RoundCap, Qt::RoundJoin));
            lp.setBrush(QColor(0, 0, 0, shadowAlpha));
            lp.drawPath(path);
        }
        blur(layer, shadowBlur);
        // The sprite goes back at the same bounds plus the offset, so the shadow sits under the
        // text shifted by shadowOffset.
        painter.drawImage(bounds.topLeft() + shadowOffset, layer);
    }
    if (outlineWidth > 0) {
        // A stroke lies half inside and half outside the path; doubling the width and painting the
        // fill over it afterwards leaves outlineWidth of outline showing outside the glyphs.
        painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
}

void drawGlow(QPainter& painter, const QPainterPath& path, const QColor& colour, int radius,
              double spread) {
    // The same margin rule as drawFancyText's shadow: radius 4 and spread 3 give 8 + 3 + 2 = 13
    // pixels.
    const int margin = radius * 2 + static_cast<int>(spread) + 2;
    const QRectF bounds = path.boundingRect().adjusted(-margin, -margin, margin, margin);
    QImage layer = newSprite(static_cast<int>(std::ceil(bounds.width())),
                             static_cast<int>(std::ceil(bounds.height())));
    {
        QPainter lp(&layer);
        prepare(lp);
        lp.translate(-bounds.topLeft());
        // A spread of zero or less fills the path without growing it.
        if (spread > 0)
            lp.setPen(QPen(colour, spread * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            lp.setPen(Qt::NoPen);
        lp.setBrush(colour);
        lp.drawPath(path);
    }
    blur(layer, radius);
    // Drawn with no offset, so the glow surrounds the path evenly and whatever is drawn next sits
    // on top of it.
    painter.drawImage(bounds.topLeft(), layer);
}

QLinearGradient chromeGradient(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.00, QColor(255, 255, 255));
    g.setColorAt(0.25, QColor(170, 200, 235));
    // The stops at 0.48 and 0.52 jump from dark blue to brown, giving a sharp dividing line across
    // the middle of the chrome.
    g.setColorAt(0.48, QColor(40, 60, 110));
    g.setColorAt(0.52, QColor(120, 90, 60));
    g.setColorAt(0.75, QColor(240, 215, 170));
    g.setColorAt(1.00, QColor(255, 255, 245));
    return g;
}

QLinearGradient goldGradient(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.00, QColor(255, 250, 200));
    g.setColorAt(0.30, QColor(255, 205, 40));
    g.setColorAt(0.55, QColor(170, 100, 10));
    g.setColorAt(0.75, QColor(240, 180, 40));
    g.setColorAt(1.00, QColor(255, 235, 140));
    return g;
}

QLinearGradient cylinderGradient(double left, double right, const QColor& base) {
    QLinearGradient g(left, 0, right, 0);
    // Dark at both edges and brightest near 0.46, just left of the middle, where the lighter base
    // is also mixed 55% towards white.
    g.setColorAt(0.00, base.darker(220));
    g.setColorAt(0.18, base.darker(120));
    g.setColorAt(0.38, base.lighter(135));
    g.setColorAt(0.46, mix(base.lighter(160), Qt::white, 0.55));
    g.setColorAt(0.58, base.lighter(115));
    g.setColorAt(0.85, base.darker(140));
    g.setColorAt(1.00, base.darker(240));
    return g;
}

void shadePixels(QImage& image, const QRect& area, const std::function<QRgb(int x, int y)>& shade) {
    // The area is clipped to the image first, so shade is only called for pixels that exist;
    // QRect's right and bottom are inclusive, hence <=. The returned value is stored unconverted,
    // so on a premultiplied image shade must return premultiplied pixels.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            line[x] = shade(x, y);
    }
}

void drawChecker(QPainter& painter, const QRectF& rect, double cell, const QColor& a,
                 const QColor& b) {
    painter.save();
    // The clip intersects any clip already set, so a caller's clip path still applies; save and
    // restore undo the clip, pen and brush changes.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, a);
    painter.setPen(Qt::NoPen);
    painter.setBrush(b);
    // Counts round up so a partial last row or column is drawn and then clipped: a width of 30
    // with 7-pixel cells gives 5 columns.
    const int cols = static_cast<int>(std::ceil(rect.width() / cell));
    const int rows = static_cast<int>(std::ceil(rect.height() / cell));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if ((r + c) % 2 == 1)
                painter.drawRect(QRectF(rect.left() + c * cell, rect.top() + r * cell, cell, cell));
    painter.restore();
}

void drawSpeedStreaks(QPainter& painter, const QRectF& rect, Rng& rng, int count,
                      const QColor& colour, double angleDegrees) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const double angle = angleDegrees * M_PI / 180.0;
    const QPointF dir(std::cos(angle), std::sin(angle));
    for (int i = 0; i < count; ++i) {
        // Starts are scattered over 1.4 times the rectangle, from 20% before each edge to 20% past
        // it, so streaks also run in from outside; the clip trims them.
        const QPointF start(rect.left() + rng.uniform() * rect.width() * 1.4 - rect.width() * 0.2,
                            rect.top() + rng.uniform() * rect.height() * 1.4 - rect.height() * 0.2);
        // Each streak is 15% to 60% of the rectangle's width long and runs along the given angle;
        // 0 degrees points right, and since y grows downwards positive angles turn clockwise.
        const double length = rng.range(0.15, 0.6) * rect.width();
        const QPointF end = start + dir * length;
        QLinearGradient g(start, end);
        // The streak fades in over the first 70% of its length and out over the last 30%, so both
        // ends are soft and the brightest point lies near the far end.
        g.setColorAt(0.0, withAlpha(colour, 0));
        g.setColorAt(0.7, colour);
        g.setColorAt(1.0, withAlpha(colour, 0));
        // The width is the third draw for each streak; adding or removing a draw shifts every
        // later streak for the same seed.
        painter.setPen(QPen(QBrush(g), rng.range(0.8, 3.0), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(start, end);
    }
    painter.restore();
}

void drawBevel(QPainter& painter, const QRectF& rect, double width, const QColor& light,
               const QColor& dark) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // Each half is a six-sided frame strip: the outer run along two edges and an inner run inset
    // by width, the two halves meeting on the diagonals at the top-right and bottom-left corners.
    // The inside of the rectangle is left unpainted.
    QPainterPath topLeft;
    topLeft.moveTo(rect.bottomLeft());
    topLeft.lineTo(rect.topLeft());
    topLeft.lineTo(rect.topRight());
    topLeft.lineTo(rect.topRight() + QPointF(-width, width));
    topLeft.lineTo(rect.topLeft() + QPointF(width, width));
    topLeft.lineTo(rect.bottomLeft() + QPointF(width, -width));
    topLeft.closeSubpath();
    painter.setBrush(light);
    painter.drawPath(topLeft);
    QPainterPath bottomRight;
    bottomRight.moveTo(rect.bottomLeft());
    bottomRight.lineTo(rect.bottomRight());
    bottomRight.lineTo(rect.topRight());
    bottomRight.lineTo(rect.topRight() + QPointF(-width, width));
    bottomRight.lineTo(rect.bottomRight() + QPointF(-width, -width));
    bottomRight.lineTo(rect.bottomLeft() + QPointF(width, -width));
    bottomRight.closeSubpath();
    painter.setBrush(dark);
    painter.drawPath(bottomRight);
    painter.restore();
}

}  // namespace make_assets::pictures
