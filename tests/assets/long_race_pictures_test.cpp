// The long race's pictures: the nine road frames make one seamless loop, the lamps show their
// states, the board's frame leaves its face clear for the ad.

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/game_folder.h"

namespace vimmari {
namespace {

const GameFolder& assets() {
    static const GameFolder folder(VIMMARI_ASSET_DIR, VIMMARI_ASSET_DIR);
    return folder;
}

QImage picture(const std::string& relative) {
    const auto path = assets().asset(relative);
    EXPECT_FALSE(path.empty()) << relative << " is missing";
    return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_ARGB32);
}

std::string frame(int k) {
    return "kuvat/pitkä/t" + std::to_string(k) + ".jpg";
}

// The mean difference per channel between row `y` of a and row `y + dy` of b.
double rowDifference(const QImage& a, int y, const QImage& b, int dy) {
    double sum = 0;
    for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y);
        const QRgb q = b.pixel(x, y + dy);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
    return sum / (3.0 * a.width());
}

TEST(LongRacePictures, TheyHaveTheirSizes) {
    struct Case {
        const char* file;
        QSize size;
    };
    const Case cases[] = {
        {"kuvat/pitkä/maisema.jpg", {1200, 900}}, {"kuvat/pitkä/musta.png", {128, 128}},
        {"kuvat/pitkä/punanen.png", {128, 128}},  {"kuvat/pitkä/vihree.png", {128, 128}},
        {"kuvat/pitkä/valot.png", {540, 200}},    {"kuvat/pitkä/mainos.png", {500, 280}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picture(c.file).size(), c.size) << c.file;
    }
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(picture(frame(k)).size(), QSize(600, 1125)) << frame(k);
    }
}

// Each frame shows the road 30 px further on than the one before, and the ninth leads back to
// the first, so a road stepping through them scrolls without a jump. Row y of the next frame is
// row y + 30 of this one; any other shift shows the dashes and posts out of place.
TEST(LongRacePictures, TheNineFramesScrollAsOneLoop) {
    for (int k = 1; k <= 9; ++k) {
        const QImage current = picture(frame(k));
        const QImage next = picture(frame(k % 9 + 1));
        double matched = 0;
        double shifted = 0;
        for (int y = 0; y < 1000; y += 20) {
            matched += rowDifference(next, y, current, 30);
            shifted += rowDifference(next, y, current, 60);
        }
        matched /= 50;
        shifted /= 50;
        EXPECT_LT(matched, 6) << frame(k) << " to the next";
        EXPECT_GT(shifted, matched + 4) << frame(k) << " to the next";
    }
}

// The lanes of the cars (150 to 520 px of the frame) are asphalt, and grass lies outside the
// gravel.
TEST(LongRacePictures, TheCarsLanesAreOnTheAsphalt) {
    const QImage road = picture(frame(1));
    for (int x : {150, 250, 350, 450}) {
        const QColor c = road.pixelColor(x, 500);
        EXPECT_LT(std::abs(c.red() - c.green()), 20) << x;
        EXPECT_LT(c.value(), 140) << x;
    }
    for (int x : {40, 560}) {
        const QColor c = road.pixelColor(x, 500);
        EXPECT_GT(c.green(), c.red() + 30) << x;
    }
}

TEST(LongRacePictures, TheLampsShowTheirStates) {
    const auto middle = [](const QImage& image) { return image.pixelColor(64, 76); };
    const QColor dark = middle(picture("kuvat/pitkä/musta.png"));
    const QColor red = middle(picture("kuvat/pitkä/punanen.png"));
    const QColor green = middle(picture("kuvat/pitkä/vihree.png"));
    EXPECT_GT(red.red(), red.green() + 80);
    EXPECT_GT(green.green(), green.red() + 80);
    EXPECT_LT(dark.value(), 90);
    // Round lamps: the corners show the housing through them.
    EXPECT_EQ(picture("kuvat/pitkä/musta.png").pixelColor(2, 2).alpha(), 0);
}

// The ad shows through the frame's window; the frame and the legs are solid, the grass shows
// between the legs.
TEST(LongRacePictures, TheBoardsFrameLeavesTheFaceClear) {
    const QImage board = picture("kuvat/pitkä/mainos.png");
    EXPECT_LT(board.pixelColor(250, 100).alpha(), 80);
    EXPECT_LT(board.pixelColor(40, 40).alpha(), 80);
    EXPECT_EQ(board.pixelColor(250, 5).alpha(), 255);
    EXPECT_EQ(board.pixelColor(118, 240).alpha(), 255);
    EXPECT_EQ(board.pixelColor(250, 250).alpha(), 0);
}

}  // namespace
}  // namespace vimmari
