// The money screens' pictures: a logo for every sponsor, the tank and its gauge, the coupon's
// paper and the loan shark's room.

#include <QCryptographicHash>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/game_folder.h"
#include "economy/sponsors.h"

namespace vimmari {
namespace {

QImage picture(const std::string& relative) {
    static const GameFolder folder(VIMMARI_ASSET_DIR, VIMMARI_ASSET_DIR);
    const auto path = folder.asset(relative);
    EXPECT_FALSE(path.empty()) << relative << " is missing";
    return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_ARGB32);
}

TEST(EconomyPictures, EverySponsorHasALogoOfItsOwn) {
    std::set<QByteArray> seen;
    for (const SponsorLogo& logo : sponsorLogos()) {
        const std::string file = "kuvat/sponsorit/" + std::string(logo.control) + ".png";
        const QImage image = picture(file);
        ASSERT_FALSE(image.isNull()) << file;
        // Shaped like the stickers, so the chosen logo and the bonnet's badge look alike.
        EXPECT_EQ(image.width() * 10 / image.height(), 16) << file;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << file;
        const QByteArray hash = QCryptographicHash::hash(
            QByteArrayView(image.constBits(), static_cast<qsizetype>(image.sizeInBytes())),
            QCryptographicHash::Sha1);
        EXPECT_TRUE(seen.insert(hash).second) << file << " is the same as another logo";
    }
    EXPECT_EQ(seen.size(), 26u);
}

TEST(EconomyPictures, TheTankShowsFuelAndTheGaugeIsDarkGlass) {
    const QImage tank = picture("kuvat/sponsorit/tankki.png");
    const QImage gauge = picture("kuvat/sponsorit/mittari.png");
    ASSERT_FALSE(tank.isNull());
    ASSERT_FALSE(gauge.isNull());
    // The window's middle is fuel-coloured; the gauge's middle is dark.
    const QRgb fuel = tank.pixel(tank.width() / 2, tank.height() / 2);
    EXPECT_GT(qRed(fuel), qBlue(fuel) + 100);
    const QRgb glass = gauge.pixel(gauge.width() / 2, gauge.height() / 2);
    EXPECT_LT(qRed(glass) + qGreen(glass) + qBlue(glass), 250);
    // Its bottom edge is the fuel's bright surface.
    const QRgb surface = gauge.pixel(gauge.width() / 2, gauge.height() - 2);
    EXPECT_GT(qRed(surface), 200);
}

TEST(EconomyPictures, TheCouponAndTheLoanSharksRoom) {
    const QImage paper = picture("kuvat/veikkaus/kuponki.png");
    ASSERT_FALSE(paper.isNull());
    // Ten twips a pixel over the coupon's 6300 × 6800 twips of paper.
    EXPECT_EQ(paper.size(), QSize(630, 680));
    const QImage room = picture("kuvat/kiskuri.jpg");
    ASSERT_FALSE(room.isNull());
    EXPECT_EQ(room.size(), QSize(540, 570));
}

}  // namespace
}  // namespace vimmari
