#pragma once

// The magazine: buying an issue (its cover, one news article, the classified ads and their
// postage), ordering a part from an ad by post, the news items that other screens print in it,
// and the player's own ads, listed from the parts shop and sold after a quarter-mile race.

#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/game_state.h"

namespace vimmari {

inline constexpr int kIssuePrice = 10;
inline constexpr int kCoverCount = 4;
inline constexpr int kArticleCount = 30;
inline constexpr int kCrowdWordCount = 6;
inline constexpr int kClassifiedAdCount = 29;

// When an ad runs in an issue: always, or while the parts shop's list of its kind is enabled.
enum class AdCondition { always, rearWheelDrive, turboList, intercoolerList };

struct ClassifiedAd {
    std::string_view text;  // as the ads' list shows it
    AdCondition condition;
    std::string_view delivers;  // the code that comes by post
    int price;                  // mk
};

// The ad of a draw 1..29.
const ClassifiedAd& classifiedAd(int number);
bool adRuns(int number, const GameState& state);

// The crowd word of a draw 1..6.
std::string_view crowdWord(int number);

// Whether the article of a draw 1..30 may run in the career as it stands.
bool articleRuns(int number, const GameState& state);
// The article's text with the team, the division and the crowd word in their places.
std::string articleText(int number, const GameState& state, std::string_view crowd);

// The hub's "Divadozerirodav. Hinta 10" (effect 1): the issue costs 10 mk whatever the money; its
// cover, its article (drawn again until one may run), its postage and its ads (drawn until the
// stop draw gives 1, at least one draw) replace the last issue's. The ads' panel is put away; the
// pick stays as it was.
void buyIssue(GameState& state, Random& random, Sound& sound);

// A news item from another screen takes the article's place; nothing else in the window changes.
void printNews(GameState& state, std::string article);

// A click on the row of the issue's ads: the part it delivers, its price and the total with the
// postage.
void pickAd(GameState& state, int row);

// "Tilaa osa" (effect 4): refused when the money does not reach the total (checked even with
// nothing picked); with nothing picked nothing happens. Otherwise the total is paid and the part
// delivered: into the stock, or ticked among the machining options. Gives whether the career
// changed.
bool orderPart(GameState& state, Sound& sound, Dialogs& dialogs);

// The window's buttons: "Myyntipalsta" shows or hides the ads (effect 2); "Omat osat" shows the
// player's own ads (effect 2) and their "Sulje" hides them (effect 1); "Poistu" (effect 1) puts
// both away as the window closes.
void toggleAds(GameState& state, Sound& sound);
void showOwnAds(GameState& state, Sound& sound);
void hideOwnAds(GameState& state, Sound& sound);
void closeMagazine(GameState& state, Sound& sound);

// Someone bought everything the player advertised: the asking total is paid once, with its
// message, and the list is free again. Nothing happens with no ads. Gives whether they sold.
bool sellOwnAds(GameState& state, Dialogs& dialogs);

inline constexpr std::string_view kCannotAffordOrderMessage =
    "Ei sinulla ole varaa tilata tuota osaa...";
inline constexpr std::string_view kOrderedMessage = "Tilasit juuri osat...";
inline constexpr std::string_view kAdsSoldMessage =
    "Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : ";

}  // namespace vimmari
