#include "ui/body_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "base/text_file.h"
#include "ui/display_text.h"

namespace ui {

using vimmari::BodyRead;
using vimmari::BodyReadStatus;

namespace {

// What Qt may allocate for one picture, in MiB: the largest body at 32 bits a pixel, and a margin.
constexpr int kAllocationLimitMiB =
    vimmari::kMaxBodySide * vimmari::kMaxBodySide * 4 / (1 << 20) + 4;

BodyReadStatus statusOf(vimmari::ReadStatus status) {
    switch (status) {
        case vimmari::ReadStatus::ok:
            return BodyReadStatus::ok;
        case vimmari::ReadStatus::missing:
            return BodyReadStatus::missing;
        case vimmari::ReadStatus::notRegular:
            return BodyReadStatus::notAFile;
        case vimmari::ReadStatus::tooLarge:
            return BodyReadStatus::tooLarge;
        case vimmari::ReadStatus::unreadable:
            return BodyReadStatus::unreadable;
    }
    return BodyReadStatus::unreadable;
}

std::uint32_t le(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < width; ++i) {
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return v;
}

// What a bitmap's header says of it, read before the picture library sees it.
struct BitmapHeader {
    std::uint64_t offset = 0;  // where the pixels start
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: the rows from the top down
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
};

std::optional<BitmapHeader> bitmapHeader(std::string_view bytes) {
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    BitmapHeader h;
    h.offset = le(bytes, 10, 4);
    const std::uint32_t headerSize = le(bytes, 14, 4);
    if (headerSize == 12) {
        h.width = static_cast<std::int16_t>(le(bytes, 18, 2));
        h.height = static_cast<std::int16_t>(le(bytes, 20, 2));
        h.bits = le(bytes, 24, 2);
    } else if (headerSize >= 40 && bytes.size() >= 34) {
        h.width = static_cast<std::int32_t>(le(bytes, 18, 4));
        h.height = static_cast<std::int32_t>(le(bytes, 22, 4));
        h.bits = le(bytes, 28, 2);
        h.compression = le(bytes, 30, 4);
    } else {
        return std::nullopt;
    }
    return h;
}

// Whether the header alone names a picture beyond any car body.
bool declaredTooLarge(const std::optional<BitmapHeader>& h) {
    return h && (h->width > vimmari::kMaxBodySide || h->height > vimmari::kMaxBodySide ||
                 h->height < -vimmari::kMaxBodySide);
}

// Whether an uncompressed bitmap ends before its last row: the reader would keep the rows it never
// read as they happened to be in memory. Compressed bitmaps and headers the reader refuses
// anyway are left to it.
bool cutShort(std::string_view bytes, const std::optional<BitmapHeader>& h) {
    constexpr std::uint32_t kPlain = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (!h ||
        (h->compression != kPlain && h->compression != kBitFields &&
         h->compression != kAlphaBitFields) ||
        h->width <= 0 || h->height == 0 || h->bits == 0 || h->bits > 32) {
        return false;
    }
    const std::uint64_t rows = static_cast<std::uint64_t>(h->height < 0 ? -h->height : h->height);
    const std::uint64_t rowBits = static_cast<std::uint64_t>(h->width) * h->bits;
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    // The last row may come without its padding.
    const std::uint64_t needed = h->offset + stride * (rows - 1) + (rowBits + 7) / 8;
    return bytes.size() < needed;
}

bool withinBounds(QSize size) {
    return size.width() <= vimmari::kMaxBodySide && size.height() <= vimmari::kMaxBodySide;
}

}  // namespace

BodyRead decodeBody(std::string_view bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // Only the BMP reader: a picture of another kind under a ".bmp" name is not a bitmap.
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMiB);
    const std::optional<BitmapHeader> header = bitmapHeader(bytes);
    if (declaredTooLarge(header)) {
        return {BodyReadStatus::tooLarge, nullptr};
    }
    if (!reader.canRead()) {
        return {BodyReadStatus::notBitmap, nullptr};
    }
    // A picture stored from the top down has a negative height.
    const QSize size(reader.size().width(), std::abs(reader.size().height()));
    if (size.width() <= 0 || size.height() <= 0) {
        return {BodyReadStatus::notBitmap, nullptr};
    }
    if (!withinBounds(size)) {
        return {BodyReadStatus::tooLarge, nullptr};
    }
    if (cutShort(bytes, header)) {
        return {BodyReadStatus::notBitmap, nullptr};
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull() || !withinBounds(picture.size())) {
        return {BodyReadStatus::notBitmap, nullptr};
    }
    return {BodyReadStatus::ok, makeBody(picture)};
}

BodyRead readBodyFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return {BodyReadStatus::missing, nullptr};
    }
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        return {BodyReadStatus::missing, nullptr};
    }
    // A link could lead out of the game folder.
    if (!std::filesystem::is_regular_file(status)) {
        return {BodyReadStatus::notAFile, nullptr};
    }
    const vimmari::FileBytes file = vimmari::readFileBytes(path, vimmari::kMaxBodyFileBytes);
    if (!file.ok()) {
        return {statusOf(file.status), nullptr};
    }
    return decodeBody(file.bytes);
}

vimmari::Body makeBody(const QImage& picture) {
    static std::atomic<std::uint64_t> serials{0};
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    auto body = std::make_shared<vimmari::BodyPicture>();
    body->width = argb.width();
    body->height = argb.height();
    body->pixels.resize(static_cast<std::size_t>(body->width) *
                        static_cast<std::size_t>(body->height));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        std::uint32_t* out = body->pixels.data() + static_cast<std::size_t>(y) * body->width;
        for (int x = 0; x < argb.width(); ++x) {
            out[x] = line[x] == kSeeThrough ? 0u : line[x];
        }
    }
    body->serial = ++serials;
    return body;
}

QImage bodyImage(const vimmari::BodyPicture& body) {
    QImage image(body.width, body.height, QImage::Format_ARGB32);
    for (int y = 0; y < body.height; ++y) {
        std::memcpy(image.scanLine(y),
                    body.pixels.data() + static_cast<std::size_t>(y) * body.width,
                    static_cast<std::size_t>(body.width) * sizeof(std::uint32_t));
    }
    return image;
}

std::string encodeBodyBitmap(const QImage& picture) {
    QImage opaque = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            // A half see-through edge goes one way or the other, so that no pink fringe is left
            // to read back as paint.
            line[x] = qAlpha(line[x]) < 128 ? kSeeThrough : (line[x] | 0xff000000u);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(opaque.convertToFormat(QImage::Format_RGB32))) {
        return {};
    }
    return bytes.toStdString();
}

bool writeBodyFile(const std::filesystem::path& path, const QImage& picture) {
    if (path.empty() || picture.isNull()) {
        return false;
    }
    const std::string bytes = encodeBodyBitmap(picture);
    return !bytes.empty() && vimmari::writeFileAtomically(path, bytes);
}

bool writeBodyFile(const std::filesystem::path& path, const vimmari::BodyPicture& body) {
    return writeBodyFile(path, bodyImage(body));
}

std::string carPictureKey(Pictures& pictures, const vimmari::CarModel* car,
                          const vimmari::Body& body) {
    if (body) {
        return pictures.addBody(*body);
    }
    return car != nullptr ? carPictureFile(*car) : std::string();
}

QPixmap carPicture(Pictures& pictures, const vimmari::CarModel* car, const vimmari::Body& body) {
    const std::string key = carPictureKey(pictures, car, body);
    return key.empty() ? QPixmap() : pictures.get(key);
}

}  // namespace ui
