// The intro's and the credits' composing helpers and the game's art they are made of.

#include "tools/make_assets/pictures_intro_art.h"

#include <QImageReader>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "cars/catalogue.h"

namespace make_assets::pictures::intro {

// car() indexes designs_ by a model's position in vimmari::catalogue(), so both lists must have
// the same order and length.
Art::Art(const QDir& root) : root_(root), designs_(vehicles::catalogueDesigns()) {}

QImage Art::file(const QString& relative) const {
    QImageReader reader(root_.filePath(relative));
    QImage image = reader.read();
    if (image.isNull()) {
        throw std::runtime_error("cannot read " + root_.filePath(relative).toStdString());
    }
    // Every picture read here is converted to premultiplied ARGB, so all of them reach the painter
    // in one format.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Art::car(std::string_view picture, double scale) const {
    std::size_t i = 0;
    // This is a linear search, so if two models share a pictureControl the first one wins.
    for (const vimmari::CarModel& model : vimmari::catalogue()) {
        if (model.pictureControl == picture) {
            return vehicles::vehiclePicture(designs_[i], scale);
        }
        ++i;
    }
    throw std::runtime_error("no car pictured " + std::string(picture));
}

QImage Art::trophy(std::string_view name, double scale) const {
    return trophyPicture(name, scale);
}

QImage Art::part(const QString& name) const {
    return file(QStringLiteral("kuvat/osat/") + name + QStringLiteral(".png"));
}

void cover(QPainter& p, const QImage& picture, const QRectF& target) {
    // Taking the larger of the two ratios makes the picture cover the whole target. For a 774x580
    // picture into 960x720, the ratios are 1.2403 and 1.2414, so the scale is 1.2414, the source
    // is 773.3x580 and the crop starts about 0.33 pixels in.
    const double scale =
        std::max(target.width() / picture.width(), target.height() / picture.height());
    const QSizeF size(target.width() / scale, target.height() / scale);
    const QRectF source(
        QPointF((picture.width() - size.width()) / 2, (picture.height() - size.height()) / 2),
        size);
    p.drawImage(target, picture, source);
}

void put(QPainter& p, const QImage& picture, const QPointF& centre, double width, double degrees,
         double shadow) {
    // The height follows the picture's proportions, so a 400x200 picture put at width 190 is drawn
    // 95 high.
    const double height = width * picture.height() / picture.width();
    const QRectF box(-width / 2, -height / 2, width, height);
    if (shadow > 0) {
        // The picture's own outline, dark and soft, a little below it.
        QImage dark = newSprite(picture.width() + 40, picture.height() + 40);
        {
            QPainter d(&dark);
            d.drawImage(20, 20, picture);
            // SourceIn keeps the picture's alpha but replaces its colours with translucent black,
            // leaving a silhouette.
            d.setCompositionMode(QPainter::CompositionMode_SourceIn);
            d.fillRect(dark.rect(), QColor(0, 0, 0, 150));
        }
        // The blur grows with the picture and is at least 2, so a 400-wide picture gets 10.
        blur(dark, std::max(2, picture.width() / 40));
        // This converts the 20-pixel margin into drawn size: a 380-wide picture drawn at 190 gives
        // 0.5, so the margin becomes 10.
        const double grow = width / picture.width();
        p.save();
        // The shadow falls down and right, 1.3 times further down than across; a shadow of 12
        // moves it by (12, 15.6).
        p.translate(centre + QPointF(shadow, shadow * 1.3));
        p.rotate(degrees);
        p.drawImage(QRectF(box.left() - 20 * grow, box.top() - 20 * grow, box.width() + 40 * grow,
                           box.height() + 40 * grow),
                    dark);
        p.restore();
    }
    // The picture is drawn after its shadow so that it lies on top.
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    p.drawImage(box, picture);
    p.restore();
}

void glow(QPainter& p, const QPointF& centre, double radius, const QColor& colour) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    // Fading to the same colour at alpha 0, rather than to transparent black, keeps the hue from
    // darkening at the rim.
    g.setColorAt(1, withAlpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void title(QPainter& p, const QString& text, const QRectF& box, double size, const QBrush& fill) {
    QFont font = gameFont(size, true);
    font.setItalic(true);
    const QPainterPath path = textPath(text, font, box);
    // Every stroke and offset scales with the size; at size 150 this passes 6.25, an offset of
    // (9.4, 10.7) and 12.
    drawFancyText(p, path, fill, QColor(16, 16, 32), size / 24.0, QPointF(size / 16.0, size / 14.0),
                  200, static_cast<int>(size / 12.0));
}

void finish(QImage& image, std::uint64_t seed) {
    {
        QPainter p(&image);
        prepare(p);
        const QPointF c(image.width() / 2.0, image.height() / 2.0);
        // A radius equal to the half-diagonal makes the gradient reach its end exactly at the
        // corners, and the inner 55% stays untouched.
        QRadialGradient v(c, std::hypot(c.x(), c.y()));
        v.setColorAt(0.55, QColor(0, 0, 0, 0));
        v.setColorAt(1, QColor(0, 0, 0, 150));
        p.fillRect(image.rect(), v);
    }
    // The painter's block closes before the noise changes the pixels directly.
    addNoise(image, 3, seed);
}

void smoke(QPainter& p, const QRectF& area, int puffs, std::uint64_t seed, int alpha) {
    // The same seed gives the same puffs, so the output can be repeated.
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < puffs; ++i) {
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        // The radius scales with the area's height; an area 300 high gets the raw range of 30 to
        // 90.
        const double r = rng.range(30, 90) * area.height() / 300.0;
        const int shade = 170 + rng.below(70);
        QRadialGradient g(c, r);
        // The centre gets a slightly bluer grey than the rim.
        g.setColorAt(0, QColor(shade, shade, shade + 6, alpha));
        g.setColorAt(1, QColor(shade, shade, shade, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

}  // namespace make_assets::pictures::intro
