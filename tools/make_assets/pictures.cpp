// The picture generator: backgrounds, menu buttons, trophies, car bodies and the strip screen's
// pictures below kuvat/.

#include "tools/make_assets/assets.h"
#include "tools/make_assets/pictures_common.h"

namespace make_assets {

// Makes the kuvat folder under root and hands it, or one of its subfolders, to each generator in
// turn.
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
    // Both strip generators share this one folder, so it is looked up once.
    const QDir tie = subFolder(kuvat, QStringLiteral("tie"));
    makeStripInstruments(tie);
    makeStripProps(tie);
    makeStickers(subFolder(kuvat, QStringLiteral("tarrat")));
    makeEconomy(kuvat);
    makeBracket(subFolder(kuvat, QStringLiteral("cup")));
    makeFlags(subFolder(kuvat, QStringLiteral("liput")));
    makeLongRace(subFolder(kuvat, QStringLiteral("pitkä")));
    makeParts(subFolder(kuvat, QStringLiteral("osat")));
    makeTuningPictures(subFolder(kuvat, QString::fromUtf8("säätö")));
    makeMagazineCovers(subFolder(kuvat, QStringLiteral("lehti")));
}

}  // namespace make_assets
