// The generated asset folder holds every file the game asks for by name, and every picture can be
// read.

#include <QCryptographicHash>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/game_folder.h"
#include "base/music.h"
#include "base/sound_effects.h"
#include "career/hub.h"
#include "career/new_career.h"
#include "cars/catalogue.h"

namespace vimmari {
namespace {

// A single GameFolder, built on first use, serves every test; both of its folders are the
// generated asset folder.
const GameFolder& assets() {
    static const GameFolder folder(VIMMARI_ASSET_DIR, VIMMARI_ASSET_DIR);
    return folder;
}

// Reads a picture and gives its size; an unreadable one fails the test that asked.
QSize pictureSize(const std::string& relative) {
    // asset() gives an empty path for a missing file; the test then records the failure and gets
    // an empty QSize, which the callers' isEmpty checks catch as well.
    const auto path = assets().asset(relative);
    EXPECT_FALSE(path.empty()) << relative << " is missing";
    if (path.empty()) {
        return {};
    }
    const QImage image(QString::fromStdString(path.string()));
    EXPECT_FALSE(image.isNull()) << relative << " cannot be read";
    return image.size();
}

// Converting to ARGB32 makes pixel(), qAlpha and the raw bytes hashed below mean the same for JPEG
// and PNG files.
QImage picture(const std::string& relative) {
    return QImage(QString::fromStdString(assets().asset(relative).string()))
        .convertToFormat(QImage::Format_ARGB32);
}

// The decoded pixels are hashed, not the file, so two files that encode the same picture
// differently count as one.
QByteArray pixelHash(const QImage& image) {
    return QCryptographicHash::hash(
        QByteArrayView(image.constBits(), static_cast<qsizetype>(image.sizeInBytes())),
        QCryptographicHash::Sha1);
}

TEST(AssetFiles, ScreenBackgroundsAndTheLoadingBox) {
    for (const auto& bg : kScreenBackgrounds) {
        EXPECT_FALSE(pictureSize(std::string(bg.file)).isEmpty()) << bg.screen;
    }
    EXPECT_FALSE(pictureSize("kuvat/sinitausta.jpg").isEmpty());
    EXPECT_FALSE(pictureSize("kuvat/ladataan.jpg").isEmpty());
    // The pointer picture must be exactly 32 by 32 pixels.
    EXPECT_EQ(pictureSize("kuvat/osoitin.png"), QSize(32, 32));
}

TEST(AssetFiles, MenuButtonPairsDifferBetweenNormalAndHighlighted) {
    std::vector<std::string> bases;
    for (int i = 0; i < kMenuButtonCount; ++i) {
        bases.emplace_back(menuButtonInfo(static_cast<MenuButton>(i)).picture);
    }
    // Besides the menu buttons, "Loppu" and "Visa" also come as a pair of a normal and a
    // highlighted picture.
    bases.emplace_back("Loppu");
    bases.emplace_back("Visa");
    for (const auto& base : bases) {
        const std::string normal = "kuvat/napit/" + base + "1.png";
        const std::string lit = "kuvat/napit/" + base + "2.png";
        const QSize a = pictureSize(normal);
        EXPECT_EQ(a, pictureSize(lit)) << base;
        // Compared as QImages, so two files with identical pixels count as equal and fail the
        // test.
        EXPECT_NE(QImage(QString::fromStdString(assets().asset(normal).string())),
                  QImage(QString::fromStdString(assets().asset(lit).string())))
            << base;
    }
}

TEST(AssetFiles, TrophiesOfTheShelf) {
    for (int i = 0; i < kTrophyCount; ++i) {
        const std::string name(trophyPicture(static_cast<Trophy>(i)));
        EXPECT_FALSE(pictureSize("kuvat/pokaalit/" + name + ".png").isEmpty()) << name;
    }
}

TEST(AssetFiles, EveryVehicleHasAPictureOfItsOwn) {
    std::set<QByteArray> seen;
    for (const CarModel& car : catalogue()) {
        const std::string file = "kuvat/autot/" + std::string(car.pictureControl) + ".png";
        ASSERT_FALSE(pictureSize(file).isEmpty()) << file;
        QFile f(QString::fromStdString(assets().asset(file).string()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Here the file's bytes are hashed, so this catches only vehicle pictures that are
        // byte-for-byte copies.
        const QByteArray hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
        EXPECT_TRUE(seen.insert(hash).second) << file << " is the same as another vehicle's";
    }
}

TEST(AssetFiles, EveryEffectEngineSoundAndModule) {
    for (const SoundPlayer player : {SoundPlayer::Menu, SoundPlayer::Race}) {
        for (int slot = 1; slot <= kRaceSlots; ++slot) {
            const std::string file = effectFile(player, slot);
            // A slot whose effectFile is empty has no effect and is skipped.
            if (!file.empty()) {
                EXPECT_FALSE(assets().asset(file).empty()) << file;
            }
        }
    }
    for (const char* engine : {"mopo", "s4", "s4putkisto", "s6", "v6putkisto", "v6", "v8"}) {
        EXPECT_FALSE(assets().asset(std::string("äänet/") + engine + ".wav").empty()) << engine;
    }
    for (int m = 1; m <= kModuleCount; ++m) {
        EXPECT_FALSE(assets().asset(moduleFile(m)).empty()) << moduleFile(m);
    }
}

TEST(AssetFiles, DivisionNameFiles) {
    for (const char* file :
         {"data/Divari1.div", "data/Divari2.div", "data/Divari3.div", "data/Divari4.div",
          "data/Divari5.div", "data/funny.div", "data/topfuel.div"}) {
        EXPECT_FALSE(assets().asset(file).empty()) << file;
    }
}

// ---- the strip screen ----------------------------------------------------------------------

TEST(AssetFiles, StripScreenPicturesHaveTheirSizes) {
    struct Case {
        const char* file;
        QSize size;
    };
    const Case cases[] = {
        {"kuvat/tie.jpg", {400, 1200}},        {"kuvat/tie/musta.png", {96, 96}},
        {"kuvat/tie/punanen.png", {96, 96}},   {"kuvat/tie/vihree.png", {96, 96}},
        {"kuvat/tie/taulu.png", {480, 560}},   {"kuvat/tie/digitaali.png", {294, 60}},
        {"kuvat/tie/analogi.png", {200, 200}}, {"kuvat/tie/mittaristo.png", {270, 90}},
        {"kuvat/tie/ratti.png", {200, 200}},   {"kuvat/tie/nopat.png", {80, 120}},
        {"kuvat/tie/Jänis1.png", {48, 64}},    {"kuvat/tie/Jänis2.png", {48, 64}},
        {"kuvat/tie/putki.png", {40, 96}},     {"kuvat/tie/palaset.png", {64, 48}},
        {"kuvat/tie/läikkä.png", {128, 64}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pictureSize(c.file), c.size) << c.file;
    }
    for (int n = 1; n <= 6; ++n) {
        const std::string file = "kuvat/tietausta_" + std::to_string(n) + ".jpg";
        // Each road backdrop has the 1024 by 768 size that the road box calculations below assume.
        EXPECT_EQ(pictureSize(file), QSize(1024, 768)) << file;
    }
}

// Things lying on the road and the steering wheel are cut out: the road or the dial shows round
// them.
TEST(AssetFiles, CutOutPicturesAreTransparentAroundThem) {
    for (const char* file :
         {"kuvat/tie/ratti.png", "kuvat/tie/nopat.png", "kuvat/tie/Jänis1.png",
          "kuvat/tie/Jänis2.png", "kuvat/tie/putki.png", "kuvat/tie/läikkä.png",
          "kuvat/tie/musta.png", "kuvat/tie/taulu.png", "kuvat/tarrat/yksi.png"}) {
        const QImage image = picture(file);
        ASSERT_FALSE(image.isNull()) << file;
        // Both opposite corners must be fully transparent.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << file;
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0) << file;
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                opaque += qAlpha(image.pixel(x, y)) >= 230 ? 1 : 0;
            }
        }
        // More than an eighth of the pixels must be nearly opaque (alpha at least 230), so the
        // picture is more than its transparent margin: a 96 by 96 picture needs more than 1152
        // such pixels.
        EXPECT_GT(opaque, image.width() * image.height() / 8) << file;
    }
}

TEST(AssetFiles, EverySponsorHasAStickerOfItsOwn) {
    const char* const files[] = {
        "Picture39", "Picture40", "Picture57", "Picture44", "Picture1",  "Picture43", "Picture60",
        "Picture45", "Picture42", "Picture5",  "Picture41", "Picture37", "Picture50", "Picture51",
        "Picture4",  "Picture53", "Picture54", "Picture55", "Picture59", "Picture2",  "Picture58",
        "Picture56", "Picture49", "Picture48", "Picture3",  "yksi"};
    std::set<QByteArray> seen;
    for (const char* name : files) {
        const std::string file = std::string("kuvat/tarrat/") + name + ".png";
        // Every sticker is 96 by 64, and no two may have the same pixels.
        ASSERT_EQ(pictureSize(file), QSize(96, 64)) << file;
        EXPECT_TRUE(seen.insert(pixelHash(picture(file))).second)
            << file << " is the same as another sticker";
    }
}

// The mean colour of the middle of a picture.
QColor middleColour(const QImage& image) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    // Averages the middle third in each direction: for a 96 by 96 lamp, x and y run from 32 to 63,
    // which makes 1024 pixels.
    for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
        for (int x = image.width() / 3; x < image.width() * 2 / 3; ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
        }
    }
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

TEST(AssetFiles, StartLampsShowTheirStates) {
    const QColor dark = middleColour(picture("kuvat/tie/musta.png"));
    const QColor red = middleColour(picture("kuvat/tie/punanen.png"));
    const QColor green = middleColour(picture("kuvat/tie/vihree.png"));
    // The red lamp's red must exceed its green by more than 80, and the green lamp the other way
    // round; both lit lamps must be more than 100 brighter in HSV value than the dark one.
    EXPECT_GT(red.red(), red.green() + 80);
    EXPECT_GT(green.green(), green.red() + 80);
    EXPECT_LT(dark.value(), 90);
    EXPECT_GT(red.value(), dark.value() + 100);
    EXPECT_GT(green.value(), dark.value() + 100);
}

TEST(AssetFiles, TheHareRunOverIsAnotherPicture) {
    EXPECT_NE(pixelHash(picture("kuvat/tie/Jänis1.png")),
              pixelHash(picture("kuvat/tie/Jänis2.png")));
}

// Where the road box (4800..7200 of the screen's 12000 twips) falls on a 1024-px backdrop, and
// how the strip picture is scaled into it.
constexpr double kRoadLeft = 1024 * 4800.0 / 12000.0;  // 409.6
// 1024 * 2400 / 12000 = 204.8 backdrop pixels of road box width; dividing by the strip's 400
// pixels gives a scale of 0.512.
constexpr double kRoadScale = 1024 * 2400.0 / 12000.0 / 400.0;

// The mean brightness of the columns between two x positions of the strip picture (strip
// pixels), over the whole height; `scale` and `left` place the strip in `image`.
double bandBrightness(const QImage& image, double from, double to, double left, double scale) {
    double sum = 0;
    int n = 0;
    for (int x = 0; x < image.width(); ++x) {
        // Maps the centre of backdrop column x back to strip pixels: x = 420 gives (420.5 - 409.6)
        // / 0.512, about 21.3.
        const double centre = (x + 0.5 - left) / scale;
        if (centre < from || centre >= to) {
            continue;
        }
        for (int y = 0; y < image.height(); ++y) {
            sum += qGray(image.pixel(x, y));
            ++n;
        }
    }
    // A band narrower than one backdrop column can hold no column centre; the test then fails, and
    // 0 is returned instead of dividing by zero.
    EXPECT_GT(n, 0) << "no column between " << from << " and " << to;
    return n == 0 ? 0 : sum / n;
}

// The cars' tyres run at 52.5, 127.5, 272.5 and 347.5 strip px (6 twips each); the lines are at
// the edges (34..39 and 361..366) and in the middle (197..203).
void expectStripMarkings(const QImage& image, double left, double scale, const std::string& what) {
    // The brightness of each half's lane between its tracks, at 85..95 and 305..315, is the
    // reference that its tracks are compared with.
    const double lanes[] = {bandBrightness(image, 85, 95, left, scale),
                            bandBrightness(image, 305, 315, left, scale)};
    for (double track : {52.5, 127.5, 272.5, 347.5}) {
        // Each 6-pixel tyre track must be more than 15 grey levels darker than the lane in its own
        // half.
        const double dark = bandBrightness(image, track - 3, track + 3, left, scale);
        const double lane = track < 200 ? lanes[0] : lanes[1];
        EXPECT_LT(dark, lane - 15) << what << ": the track at " << track;
    }
    for (const auto& [from, to] : {std::pair{35.0, 38.0}, {198.0, 202.0}, {362.0, 365.0}}) {
        // The bands lie inside the lines' edges (35..38 within 34..39), so blurred edges do not
        // pull the mean down; each must be brighter than grey 150.
        EXPECT_GT(bandBrightness(image, from, to, left, scale), 150)
            << what << ": the line at " << from;
    }
}

TEST(AssetFiles, TheStripHasTyreTracksAndWhiteLines) {
    // tie.jpg is the strip itself, so it is placed with no offset and a scale of 1.
    expectStripMarkings(picture("kuvat/tie.jpg"), 0, 1, "tie.jpg");
    for (int n = 1; n <= 6; ++n) {
        const std::string file = "kuvat/tietausta_" + std::to_string(n) + ".jpg";
        expectStripMarkings(picture(file), kRoadLeft, kRoadScale, file);
    }
}

// The road box is painted with the strip scaled to its width and tiled from the top; the backdrop
// must show the same under it, or the box's edges would show. Compared in blocks of 4x4 backdrop
// pixels, each against the mean of the strip pixels it covers.
TEST(AssetFiles, TheBackdropsShowTheStripWhereTheRoadBoxGoes) {
    const QImage strip = picture("kuvat/tie.jpg");
    ASSERT_EQ(strip.size(), QSize(400, 1200));
    // One strip repeat covers 1200 * 0.512 = 614.4 backdrop pixels of height.
    const double tile = strip.height() * kRoadScale;
    for (int n = 1; n <= 6; ++n) {
        const std::string file = "kuvat/tietausta_" + std::to_string(n) + ".jpg";
        const QImage backdrop = picture(file);
        ASSERT_EQ(backdrop.size(), QSize(1024, 768)) << file;
        double difference = 0;
        int blocks = 0;
        for (int y0 = 0; y0 + 4 <= backdrop.height(); y0 += 4) {
            // A block that crosses a tile seam is skipped: y0 = 612 gives floor(612 / 614.4) = 0
            // but floor(616 / 614.4) = 1.
            if (std::floor(y0 / tile) != std::floor((y0 + 4) / tile)) {
                continue;  // straddles the seam between two tiles
            }
            // Blocks start at 412, past the box's left edge at 409.6, and the last one, 608..612,
            // ends before the right edge at 614.4.
            for (int x0 = 412; x0 + 4 <= 612; x0 += 4) {
                std::array<double, 3> a{}, b{};
                for (int y = y0; y < y0 + 4; ++y) {
                    for (int x = x0; x < x0 + 4; ++x) {
                        const QRgb c = backdrop.pixel(x, y);
                        // Dividing each pixel by 16 makes a the mean colour of the 4 by 4 block.
                        a[0] += qRed(c) / 16.0, a[1] += qGreen(c) / 16.0, a[2] += qBlue(c) / 16.0;
                    }
                }
                // Converts the block's x span to strip pixels: x0 = 412 gives u0 = 4.6875 and u1 =
                // 12.5. The y start wraps into the strip's 1200 rows with fmod.
                const double u0 = (x0 - kRoadLeft) / kRoadScale;
                const double u1 = (x0 + 4 - kRoadLeft) / kRoadScale;
                const double v0 = std::fmod(y0 / kRoadScale, strip.height());
                const double v1 = v0 + 4 / kRoadScale;
                int count = 0;
                // Takes the strip pixels whose centres, at v + 0.5 and u + 0.5, fall in [v0, v1)
                // and [u0, u1): for u0 = 4.6875 and u1 = 12.5 that is u = 5..11, which is seven
                // columns.
                for (int v = static_cast<int>(std::ceil(v0 - 0.5)); v + 0.5 < v1; ++v) {
                    for (int u = static_cast<int>(std::ceil(u0 - 0.5)); u + 0.5 < u1; ++u) {
                        const QRgb c = strip.pixel(u, v);
                        b[0] += qRed(c), b[1] += qGreen(c), b[2] += qBlue(c), ++count;
                    }
                }
                for (int ch = 0; ch < 3; ++ch) {
                    // Each channel's absolute difference is averaged over the three channels; the
                    // mean over all blocks must stay below 2.5.
                    difference += std::abs(a[ch] - b[ch] / count) / 3.0;
                }
                ++blocks;
            }
        }
        EXPECT_LT(difference / blocks, 2.5) << file;
    }
}

}  // namespace
}  // namespace vimmari
