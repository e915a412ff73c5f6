/*
 * Drives the ending credits one clock tick at a time. The window first grows, then one line is
 * shown per tick until the list ends.
 */
#include "credits/credits.h"

namespace vimmari::credits {

const std::array<std::string_view, 14> kLines{
    "Lopputekstit....",
    "Kiitokset kaikille vimmaripelin pelaajille",
    "Vimmarissa auttaneille sekä",
    "kaikille palautetta kirjoittaneille.",
    "Lisäksi vielä kiitokset kaikille sivustoilla kävijöille",
    "Ilman kävijöitä ei olisi vimmariakaan.",
    "Joten muistakaa pelata myös muita pelejä",
    "Vaikkapa shakkia, se terästää lähtöreaktiota!",
    "Kaikki uusimmat versiot näistä peleistä osoitteessa :",
    "Vimmarin oma koodivarasto, josta tämäkin peli on käännetty",
    "Muistakaa että vimmarin mukana tulee Tietoja.htm paketti",
    "Joka sisältää ohjekirjan vimmaripelistä.",
    "Hyviä pelihetkiä jatkossakin",
    "Kiihdyttävin terveisin, Vimmarin tekijät",
};

void Credits::tick() {
    if (ended_) {
        return;
    }
    if (!maximized_) {
        // The height grows by 200 and the top rises by 100 each tick, so the window stays centred.
        // After 43 ticks the height is 8600, which is over 8500, and the top is 200.
        height_ += kGrowth;
        top_ -= kGrowth / 2;
        if (height_ > kFullHeight) {
            maximized_ = true;
        }
    }
    if (!maximized_) {
        return;
    }
    // The tick that maximizes the window already shows the first line; each later tick shows the
    // next.
    interval_ = kLineInterval;
    ++lineCount_;
    // The tick after the fourteenth line ends the credits.
    if (lineCount_ > static_cast<int>(kLines.size())) {
        ended_ = true;
        return;
    }
    line_ = kLines[static_cast<std::size_t>(lineCount_ - 1)];
    shadow_ = line_;
}

}  // namespace vimmari::credits
