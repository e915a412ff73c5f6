#pragma once

// What the intro's and the credits' pictures are made of: the game's own pictures (read back from
// the asset folder once the game's families are written, or drawn again larger where a picture
// is shown bigger than its sprite) and a few composing helpers.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <string_view>
#include <vector>

#include "tools/make_assets/pictures_vehicles.h"

namespace make_assets::pictures::intro {

// The slides and the final picture; the corner pictures.
constexpr int kSlideWidth = 960;
constexpr int kSlideHeight = 720;
constexpr int kCornerSize = 256;

class Art {
public:
    explicit Art(const QDir& root);

    // A picture the game's families wrote ("kuvat/tie.jpg"); throws when it is not there.
    QImage file(const QString& relative) const;
    // A catalogue car by its picture's name ("Picture25"), `scale` times the sprite's size, front
    // pointing down.
    QImage car(std::string_view picture, double scale) const;
    QImage trophy(std::string_view name, double scale) const;
    QImage part(const QString& name) const;

private:
    QDir root_;
    std::vector<vehicles::Design> designs_;
};

// Fills `target` with the picture, scaled to cover it and cropped at the centre.
void cover(QPainter& p, const QImage& picture, const QRectF& target);
// Draws the picture scaled to `width` (its proportions kept), centred on `centre` and turned by
// `degrees` (clockwise), with a soft shadow under it when `shadow` is above 0 (its offset).
void put(QPainter& p, const QImage& picture, const QPointF& centre, double width,
         double degrees = 0, double shadow = 0);
// A soft round light.
void glow(QPainter& p, const QPointF& centre, double radius, const QColor& colour);
// A big title in the game's chrome-and-outline style.
void title(QPainter& p, const QString& text, const QRectF& box, double size, const QBrush& fill);
// Darkens the edges and adds the grain every picture of the game has.
void finish(QImage& image, std::uint64_t seed);
// Smoke: soft grey puffs over `area`.
void smoke(QPainter& p, const QRectF& area, int puffs, std::uint64_t seed, int alpha = 90);

// The slides, the final picture and the corner pictures below anim/; the credits' background.
void makeSlides(const Art& art, const QDir& anim);
void makeCornerPictures(const Art& art, const QDir& anim);
void makeFinalPicture(const Art& art, const QDir& anim);
void makeCreditsBackground(const Art& art, const QDir& root);

}  // namespace make_assets::pictures::intro
