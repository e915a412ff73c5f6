#pragma once

// What the sponsor screen and the betting coupon keep between their openings, and the sponsor
// logos that the divisions have brought on offer.

#include <array>
#include <string>

#include "state/car_model.h"

namespace vimmari {

// The logos that only some divisions offer. Once a division has shown them they stay on offer for
// the rest of the program run; nothing takes them away again.
struct SponsorOffers {
    bool mestari = false;         // the name code's own sponsor
    bool lowerDivisions = false;  // shown by an opening in division "4", "3" or "2"
    bool topDivisions = false;    // shown by an opening in "1", "Funny" or "TopFuel"
};

// The sponsor screen's own displays and buttons. The offer shown is not committed until it is
// accepted, and it is not saved.
struct SponsorScreen {
    std::string logo;             // the chosen sponsor's name (or the cancel preview's text)
    int maksuTenths = 0;          // the offer, or the cancel cost, in tenths of a mark
    int logoSticker = 0;          // the chosen logo's sticker number (Logokuva), 0 = none
    bool logoChosen = false;      // a logo was clicked since the screen opened
    bool acceptEnabled = true;    // "Hyväksy"
    bool cancelEnabled = false;   // "Peru Edellinen"
    bool nitrousEnabled = false;  // "Osta 5 x NOS = 1000", only after 1984
    std::string tankkaaCaption = "Tankki täyteet 0";
    std::string bensasopimusCaption = "Tee bensasopimus";
    // The bracket's refuelling shows the screen as it was last left, without the opening steps.
    bool reopenAsLeft = false;
};

inline constexpr int kCouponPairs = 5;
inline constexpr int kCouponCars = 2 * kCouponPairs;

// A pick label's back colour: light blue while the coupon is open, then red for a wrong pick and
// green for a right one once the pair is decided.
enum class PickColour { lightBlue, red, green };

// The betting coupon. It is not saved: a loaded game starts without one.
struct BettingCoupon {
    bool drawn = false;     // the hub button's tag "1": cars and odds are drawn, not handed in
    bool handedIn = false;  // the hub button is disabled until the next race result settles it
    bool settling = false;  // the pairs are being decided; the coupon only shows them
    bool narrow = false;    // shown without the stake column
    std::array<const CarModel*, kCouponCars> cars{};
    std::array<int, kCouponCars> oddsHundredths{};  // 100..594: odds 1.00..5.94
    std::array<bool, kCouponCars> carShown{};
    std::array<int, kCouponPairs> picks{};  // 0 = no pick, else the car "1" or "2"
    std::array<PickColour, kCouponPairs> pickColours{};
    int stake = 100;  // `Veto`
    int voitto = 0;   // what the coupon pays if every pick is right; 0 = none handed in
};

}  // namespace vimmari
