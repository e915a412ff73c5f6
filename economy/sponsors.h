#pragma once

// The sticker sponsor on the bonnet: the logos on offer, what each offers, accepting one and
// breaking the contract. The sponsor pays its contribution at every race entry.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"
#include "state/game_state.h"

namespace vimmari {

// When a logo is on offer.
enum class LogoOffered {
    always,
    lowerDivisions,  // divisions "4" to "2", once shown
    topDivisions,    // division "1", "Funny" and "TopFuel", once shown
    nameCode,        // only after the name code
};

struct SponsorLogo {
    std::string_view control;  // the logo's picture, as the stickers are named
    std::string_view name;
    LogoOffered offered;
    int factorTenths;  // the offer's horsepower factor in tenths: 8 (0.8) or 20 (2)
    int range;         // the offer's random part is 0 .. range - 1
    bool hiFiBonus;    // pays more to a car with a hi-fi set
};

// The 26 logos of the screen, "Mestari" first.
std::span<const SponsorLogo> sponsorLogos();
const SponsorLogo* sponsorLogo(std::string_view control);
// The sticker number of a logo (1..26, as the saved game numbers them); 0 for none.
int stickerNumber(std::string_view control);
inline constexpr int kNesteSticker = 2;

// The division's number in the offers: "1".."5" as such, "Funny" 0, "TopFuel" -1.
int divisionNumber(std::string_view division);

// Whether the logo is on offer now.
bool logoShown(const SponsorLogo& logo, const SponsorOffers& offers);

// An amount in tenths of a mark as the displays and the career write it: "160.8", "40", "-31.2".
std::string tenthsText(int tenths);
// The whole marks of an amount held as text, as each payment takes them (Int: rounds down).
int sponsorPayment(const GameState& state);
// What the cup pays at its entry: Int(2 × the contribution).
int cupSponsorPayment(const GameState& state);

// The sponsor screen as its opening leaves it, whatever was shown before: no offer chosen, the
// accept and cancel buttons by the sponsor, the captions by the tank and the car (worked out
// again), the nitrous button by the year. The division's logos are not brought on offer here.
void resetSponsorScreen(GameState& state);

// The hub's sponsor button: the screen's opening steps. Refused without a car ("Osta ensin
// auto.."); gives whether the screen opens.
bool openSponsors(GameState& state, Sound& sound, Dialogs& dialogs);

// A logo is clicked: its offer (with the hi-fi bonus where it applies) is shown, not committed.
void chooseLogo(GameState& state, Random& random, Dialogs& dialogs, const SponsorLogo& logo);

// "Hyväksy": the chosen logo becomes the sponsor. Gives whether it did.
bool acceptSponsor(GameState& state, Sound& sound, Dialogs& dialogs);

// The cost of breaking the contract in the division.
int cancelCost(std::string_view division);
// The mouse over "Peru Edellinen": its cost, and for the numbered divisions a word, in advance.
void previewCancel(GameState& state);
// "Peru Edellinen": the sponsor goes for its cost. Gives whether it did.
bool cancelSponsor(GameState& state, Sound& sound, Dialogs& dialogs);

// The name-code's sponsor comes on offer.
void offerMestari(GameState& state);

inline constexpr std::string_view kSponsorsNoCarMessage = "Osta ensin auto..";
inline constexpr std::string_view kHiFiBonusMessage =
    "Siistit stereot sulla autossa. Me maksetaan sulle kunnolla, kuhan mainostat vielä meijän "
    "hi-fi laitteita, ok.";
inline constexpr std::string_view kChooseFirstMessage = "Valitse ensin Sponsori";
inline constexpr std::string_view kNewSponsorMessage =
    "Sinulla on uusi tarra sponsori konepellissä. Maksu joka kisan yhteydessä riippumatta "
    "voitosta.";
inline constexpr std::string_view kCannotCancelMessage = "Ei ole varaa rikkoa sopimusta";
inline constexpr std::string_view kCancelledMessage =
    "Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:";
inline constexpr std::string_view kCancelPreview = "Peru sponsorisi";

}  // namespace vimmari
