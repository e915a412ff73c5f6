#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vimmari {

// The player's own ads in the magazine's classified list: part codes and their asking total.
// They last for the run of the program.
struct MagazineAds {
    std::vector<std::string> parts;
    std::int32_t total = 0;
};

// The magazine window between its openings: the news it shows, the issue last bought and the
// pick from its classified ads. It lasts for the run of the program and is never saved.
struct MagazineIssue {
    std::string news;  // the article, or the news item another screen printed since
    int cover = 0;     // the cover picture 1..4; 0 before the first issue
    // The classified ads of the issue by their number 1..29, in the order they were drawn (an
    // ad may appear more than once).
    std::vector<int> ads;
    int postage = 50;  // mk
    // The pick: the part the ad delivers, its price and the total with the postage. The total
    // keeps its value after an order until the next pick.
    std::string part;
    int price = 0;
    int total = 0;
    bool adsShown = false;     // the classified ads' panel
    bool ownAdsShown = false;  // the panel of the player's own ads
};

}  // namespace vimmari
