/*
 * Tests the body-picture bitmap code. Bytes decode into a BodyRead whose status says why they were
 * refused. Pictures encode to bitmaps with magenta in place of see-through pixels. Files are read
 * only when they are plain and small enough, and they are written so that a failure keeps the old
 * file. Two helpers supply the input: a real bitmap made by Qt, and a hand-built header for
 * probing the 2048-pixel size limit and broken headers.
 */
#include "ui/body_pictures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::TempFolder;

// Encodes through Qt's own BMP writer, so the result is a bitmap the decoder must accept; the cut
// cases below slice this output.
std::string bitmapOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
    return bytes.toStdString();
}

// A bitmap header of the given size at 24 bits a pixel, with `pixelBytes` bytes of pixels after
// it.
std::string header(std::int32_t width, std::int32_t height, std::size_t pixelBytes) {
    // The 54 bytes are a 14-byte file header followed by a 40-byte info header. Fields are copied
    // with memcpy in host byte order, and a negative height is stored as its two's complement,
    // which marks the rows as top-down.
    std::string h(54, '\0');
    const auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&h[at], &v, 4); };
    const auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&h[at], &v, 2); };
    h[0] = 'B';
    h[1] = 'M';
    put32(2, static_cast<std::uint32_t>(54 + pixelBytes));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, static_cast<std::uint32_t>(pixelBytes));
    // Each pixel byte is 0x40, and pixelBytes must cover the padded rows. For header(2, -2, 16),
    // each row is 2 x 3 = 6 bytes padded to 8, and two rows make 16. For 2048 x 2048, rows of 6144
    // bytes need no padding.
    return h + std::string(pixelBytes, '\x40');
}

TEST(BodyBitmap, DamagedAndHostileBytesAreRefusedWithTheirReason) {
    const std::string good = bitmapOf(QImage(4, 8, QImage::Format_RGB32));
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    QImage(4, 8, QImage::Format_RGB32).save(&pngBuffer, "PNG");
    struct Case {
        const char* what;
        std::string bytes;
        BodyReadStatus status;
    };
    // The limit is 2048 pixels in each direction: 2049 gives tooLarge while 2048 is still ok. A
    // zero width counts as notBitmap, not tooLarge.
    const Case cases[] = {
        {"empty", "", BodyReadStatus::notBitmap},
        {"a PNG under a bitmap's name", png.toStdString(), BodyReadStatus::notBitmap},
        {"text", "Tämä ei ole kuva\r\n", BodyReadStatus::notBitmap},
        {"cut after the header", good.substr(0, 60), BodyReadStatus::notBitmap},
        {"cut in the header", good.substr(0, 20), BodyReadStatus::notBitmap},
        {"no width", header(0, 8, 0), BodyReadStatus::notBitmap},
        {"one pixel too wide", header(2049, 1, 0), BodyReadStatus::tooLarge},
        {"one pixel too tall", header(1, 2049, 0), BodyReadStatus::tooLarge},
        {"huge", header(100000, 100000, 0), BodyReadStatus::tooLarge},
        {"huge from the top down", header(4, -100000, 0), BodyReadStatus::tooLarge},
        {"as large as can be", header(2048, 2048, 2048 * 3 * 2048), BodyReadStatus::ok},
        {"upside down", header(2, -2, 16), BodyReadStatus::ok},
        {"whole", good, BodyReadStatus::ok},
    };
    for (const Case& c : cases) {
        QElapsedTimer timer;
        timer.start();
        const BodyRead read = ui::decodeBody(c.bytes);
        EXPECT_EQ(read.status, c.status) << c.what;
        // A body is returned exactly when the status is ok, so no refused input yields a partial
        // picture.
        EXPECT_EQ(read.body != nullptr, c.status == BodyReadStatus::ok) << c.what;
        if (c.status == BodyReadStatus::tooLarge) {
            // Refused from the header: nothing of the size was decoded.
            EXPECT_LT(timer.elapsed(), 200) << c.what;
        }
    }
}

TEST(BodyBitmap, MagentaIsSeeThroughBothWays) {
    QImage car(3, 2, QImage::Format_ARGB32);
    car.setPixel(0, 0, qRgba(0, 0, 0, 0));        // see-through
    car.setPixel(1, 0, qRgba(200, 10, 10, 255));  // paint
    car.setPixel(2, 0, qRgba(10, 200, 10, 100));  // a faint edge: goes
    car.setPixel(0, 1, qRgba(10, 10, 200, 200));  // a strong edge: stays, whole
    car.setPixel(1, 1, qRgba(255, 255, 255, 255));
    car.setPixel(2, 1, qRgba(1, 2, 3, 255));
    const std::string bytes = ui::encodeBodyBitmap(car);
    // The bitmap holds no see-through part: magenta stands in for it.
    QImage plain;
    ASSERT_TRUE(plain.loadFromData(QByteArray::fromStdString(bytes), "BMP"));
    EXPECT_FALSE(plain.hasAlphaChannel());
    EXPECT_EQ(plain.pixel(0, 0), 0xffff00ffu);
    EXPECT_EQ(plain.pixel(2, 0), 0xffff00ffu);

    const BodyRead read = ui::decodeBody(bytes);
    ASSERT_EQ(read.status, BodyReadStatus::ok);
    const BodyPicture& body = *read.body;
    ASSERT_EQ(body.width, 3);
    ASSERT_EQ(body.height, 2);
    // Decoding turns magenta back into 0x00000000 and keeps every other pixel as opaque ARGB; for
    // example, 0xffc80a0a is 200, 10, 10.
    EXPECT_EQ(body.pixels, (std::vector<std::uint32_t>{0x00000000u, 0xffc80a0au, 0x00000000u,
                                                       0xff0a0ac8u, 0xffffffffu, 0xff010203u}));
    // A body keeps its pixels as a picture again.
    const QImage again = ui::bodyImage(body);
    EXPECT_EQ(again.pixel(1, 0), 0xffc80a0au);
    EXPECT_EQ(qAlpha(again.pixel(0, 0)), 0);
}

TEST(BodyBitmap, EachBodyIsTellableApart) {
    const QImage picture(2, 2, QImage::Format_RGB32);
    // Two bodies made from the same picture still get different serials, so the serial rather than
    // the pixels tells bodies apart.
    EXPECT_NE(ui::makeBody(picture)->serial, ui::makeBody(picture)->serial);
}

TEST(BodyBitmapFile, OnlyAPlainFileIsRead) {
    TempFolder temp;
    const auto file =
        temp.write("korit/auto.bmp", ui::encodeBodyBitmap(QImage(4, 8, QImage::Format_RGB32)));
    EXPECT_EQ(ui::readBodyFile(file).status, BodyReadStatus::ok);
    EXPECT_EQ(ui::readBodyFile(temp.path() / "korit" / "ei.bmp").status, BodyReadStatus::missing);
    EXPECT_EQ(ui::readBodyFile({}).status, BodyReadStatus::missing);
    // A link to a good bitmap is refused as notAFile, just like a folder, even though its target
    // reads ok.
    std::filesystem::create_symlink(file, temp.path() / "korit" / "linkki.bmp");
    EXPECT_EQ(ui::readBodyFile(temp.path() / "korit" / "linkki.bmp").status,
              BodyReadStatus::notAFile);
    std::filesystem::create_directory(temp.path() / "korit" / "kansio.bmp");
    EXPECT_EQ(ui::readBodyFile(temp.path() / "korit" / "kansio.bmp").status,
              BodyReadStatus::notAFile);
    // A file far larger than any body is not read at all.
    temp.write("korit/iso.bmp", std::string(kMaxBodyFileBytes + 1, 'B'));
    EXPECT_EQ(ui::readBodyFile(temp.path() / "korit" / "iso.bmp").status, BodyReadStatus::tooLarge);
}

TEST(BodyBitmapFile, WritingReplacesWholeAndAFailureLeavesTheOldFile) {
    TempFolder temp;
    const auto file = temp.path() / "auto.bmp";
    QImage red(2, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(ui::writeBodyFile(file, red));
    QImage blue(2, 4, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(ui::writeBodyFile(file, blue));
    // 0xff0000ff is blue, which shows that the second write replaced the red file.
    EXPECT_EQ(ui::readBodyFile(file).body->pixels.front(), 0xff0000ffu);
    // A file where the folder should be cannot be written into; nothing is left behind.
    temp.write("tiedosto", "x");
    EXPECT_FALSE(ui::writeBodyFile(temp.path() / "tiedosto" / "auto.bmp", red));
    // A null image is refused too, and neither of these failures touches the blue file.
    EXPECT_FALSE(ui::writeBodyFile(file, QImage()));
    EXPECT_EQ(ui::readBodyFile(file).body->pixels.front(), 0xff0000ffu);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(temp.path())) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // Only these two names remain, so neither a replacing write nor a failed one leaves a
    // temporary file behind.
    EXPECT_EQ(names, (std::vector<std::string>{"auto.bmp", "tiedosto"}));
}

}  // namespace
}  // namespace vimmari
