// The picture generator: backgrounds, menu buttons, trophies and car bodies below kuvat/.

#include "tools/make_assets/assets.h"
#include "tools/make_assets/pictures_common.h"

namespace make_assets {

void makePictures(const QDir& root) {
    using namespace pictures;
    const QDir kuvat = subFolder(root, QStringLiteral("kuvat"));
    makeBackgrounds(kuvat);
    makePanels(kuvat);
    makeVenues(kuvat);
    makeButtons(subFolder(kuvat, QStringLiteral("napit")));
    makeTrophies(subFolder(kuvat, QStringLiteral("pokaalit")));
    makeVehicles(subFolder(kuvat, QStringLiteral("autot")));
    makeCursor(kuvat);
}

}  // namespace make_assets
