// The intro's and the credits' pictures: anim/ (the slides, the corner pictures, the final
// picture) and Loppu.jpg. They are composed from the game's own pictures, so they are made after
// the game's families.

#include "tools/make_assets/assets.h"
#include "tools/make_assets/pictures_common.h"
#include "tools/make_assets/pictures_intro_art.h"

namespace make_assets {

void makeIntro(const QDir& root) {
    using namespace pictures::intro;
    const Art art(root);
    const QDir anim = pictures::subFolder(root, QStringLiteral("anim"));
    makeSlides(art, anim);
    makeCornerPictures(art, anim);
    makeFinalPicture(art, anim);
    makeCreditsBackground(art, root);
}

}  // namespace make_assets
