// The generated asset folder holds every file the game asks for by name, and every picture can be
// read.

#include <QCryptographicHash>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/music.h"
#include "audio/sound_effects.h"
#include "cars/catalogue.h"
#include "core/game_folder.h"
#include "core/hub.h"
#include "core/new_career.h"

namespace vimmari {
namespace {

const GameFolder& assets() {
    static const GameFolder folder(VIMMARI_ASSET_DIR, VIMMARI_ASSET_DIR);
    return folder;
}

// Reads a picture and gives its size; an unreadable one fails the test that asked.
QSize pictureSize(const std::string& relative) {
    const auto path = assets().asset(relative);
    EXPECT_FALSE(path.empty()) << relative << " is missing";
    if (path.empty()) {
        return {};
    }
    const QImage image(QString::fromStdString(path.string()));
    EXPECT_FALSE(image.isNull()) << relative << " cannot be read";
    return image.size();
}

TEST(AssetFiles, ScreenBackgroundsAndTheLoadingBox) {
    for (const auto& bg : kScreenBackgrounds) {
        EXPECT_FALSE(pictureSize(std::string(bg.file)).isEmpty()) << bg.screen;
    }
    EXPECT_FALSE(pictureSize("kuvat/sinitausta.jpg").isEmpty());
    EXPECT_FALSE(pictureSize("kuvat/ladataan.jpg").isEmpty());
    EXPECT_EQ(pictureSize("kuvat/osoitin.png"), QSize(32, 32));
}

TEST(AssetFiles, MenuButtonPairsDifferBetweenNormalAndHighlighted) {
    std::vector<std::string> bases;
    for (int i = 0; i < kMenuButtonCount; ++i) {
        bases.emplace_back(menuButtonInfo(static_cast<MenuButton>(i)).picture);
    }
    bases.emplace_back("Loppu");
    bases.emplace_back("Visa");
    for (const auto& base : bases) {
        const std::string normal = "kuvat/napit/" + base + "1.png";
        const std::string lit = "kuvat/napit/" + base + "2.png";
        const QSize a = pictureSize(normal);
        EXPECT_EQ(a, pictureSize(lit)) << base;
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
        const QByteArray hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
        EXPECT_TRUE(seen.insert(hash).second) << file << " is the same as another vehicle's";
    }
}

TEST(AssetFiles, EveryEffectEngineSoundAndModule) {
    for (const SoundPlayer player : {SoundPlayer::Menu, SoundPlayer::Race}) {
        for (int slot = 1; slot <= kRaceSlots; ++slot) {
            const std::string file = effectFile(player, slot);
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

}  // namespace
}  // namespace vimmari
