#pragma once

// Car bodies as pictures: bitmap files read and written with Qt's own BMP reader and writer, and
// the picture a screen shows for a car with or without the player's paint.
//
// A bitmap has no see-through part, so a body is written on magenta (255, 0, 255) and every pixel
// of exactly that colour is read back as see-through: a player paints the car and leaves the
// magenta around it, and the car stands on the road without a box around it.

#include <QImage>
#include <QPixmap>

#include <filesystem>
#include <string>
#include <string_view>

#include "state/car_body.h"
#include "state/car_model.h"
#include "ui/pictures.h"

namespace ui {

inline constexpr QRgb kSeeThrough = 0xffff00ff;

// A body of a bitmap's bytes: refused as too large from its header alone, before any pixel is
// decoded; refused as no bitmap unless Qt's BMP reader takes it whole.
vimmari::BodyRead decodeBody(std::string_view bytes);
// The same for a file: a plain file of at most kMaxBodyFileBytes, not a link.
vimmari::BodyRead readBodyFile(const std::filesystem::path& path);

// A body of a picture, with a serial of its own.
vimmari::Body makeBody(const QImage& picture);
QImage bodyImage(const vimmari::BodyPicture& body);

// The picture as bitmap bytes: 24 bits a pixel, the see-through part magenta.
std::string encodeBodyBitmap(const QImage& picture);
// Written atomically; false when it could not be (the old file, if any, is then untouched).
bool writeBodyFile(const std::filesystem::path& path, const QImage& picture);
bool writeBodyFile(const std::filesystem::path& path, const vimmari::BodyPicture& body);

// The name under which `Pictures` gives the car's picture: its paint when it has one, otherwise
// the car's own picture; empty for no car.
std::string carPictureKey(Pictures& pictures, const vimmari::CarModel* car,
                          const vimmari::Body& body);
QPixmap carPicture(Pictures& pictures, const vimmari::CarModel* car, const vimmari::Body& body);

}  // namespace ui
