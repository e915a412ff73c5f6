/*
 * Runs the bonnet sticker sponsor: a fixed table of 26 logos, which of them are on offer, the
 * priced offer for a clicked logo, accepting it and breaking the contract at a cost set by the
 * division. All state lives in GameState: sponsorScreen holds the shown offer and the button
 * states, sponsorOffers the logo groups unlocked so far, and sponsorContribution the accepted
 * amount as text. openSponsors resets the screen, then chooseLogo prices an offer that
 * acceptSponsor commits; previewCancel and cancelSponsor act only while cancel is enabled.
 */
#include "economy/sponsors.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <system_error>

#include "base/rounding.h"
#include "base/sound_effects.h"
#include "economy/fuel.h"
#include "tuning/performance.h"

namespace vimmari {

namespace {

using enum LogoOffered;

// In the order of the sticker numbers that a saved game writes, "Mestari" last; the screen lays
// the logos out in its own order.
constexpr std::array<SponsorLogo, 26> kLogos = {{
    {"Picture39", "Esso", always, 8, 5, false},
    {"Picture40", "Neste", always, 8, 5, false},
    {"Picture57", "Tikkurila", always, 8, 5, false},
    {"Picture44", "Finnair", always, 8, 5, false},
    {"Picture1", "SONY", always, 8, 5, true},
    {"Picture43", "Defa", always, 8, 5, false},
    {"Picture60", "Cerwin Vega", always, 8, 5, false},
    {"Picture45", "Hi-Fi Clubi", always, 8, 5, true},
    {"Picture42", "Pioneer", always, 8, 5, true},
    {"Picture5", "V8 Magazine", always, 8, 5, false},
    {"Picture41", "Nokia", always, 8, 5, false},
    {"Picture37", "Valvoline", always, 8, 5, false},
    {"Picture50", "L&M", always, 8, 5, false},
    {"Picture51", "Koff", always, 8, 5, false},
    {"Picture4", "ELF", always, 8, 5, false},
    {"Picture53", "JBL", lowerDivisions, 8, 6, false},
    {"Picture54", "Champion", lowerDivisions, 8, 6, false},
    {"Picture55", "Olvi CXX", lowerDivisions, 8, 6, false},
    {"Picture59", "Osaset", lowerDivisions, 8, 6, false},
    {"Picture2", "Camel", lowerDivisions, 8, 6, false},
    {"Picture58", "N.B.K", topDivisions, 8, 7, false},
    {"Picture56", "Taffel", topDivisions, 8, 7, false},
    {"Picture49", "West", topDivisions, 8, 7, false},
    {"Picture48", "Marlboro", topDivisions, 8, 7, false},
    {"Picture3", "Carlsberg Beer", topDivisions, 8, 7, false},
    {"yksi", "Mestari", nameCode, 20, 9, false},
}};

bool inLowerDivisions(std::string_view division) {
    return division == "4" || division == "3" || division == "2";
}

// "Funny" and "TopFuel" count as top divisions together with "1"; any other text, "5" included, is
// in neither group.
bool inTopDivisions(std::string_view division) {
    return division == "1" || division == "Funny" || division == "TopFuel";
}

// The contribution's value: the career writes it with a full stop whatever the locale.
double contributionValue(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    // Text that cannot be parsed gives 0; trailing characters are ignored, because from_chars
    // stops at the first character it cannot read.
    return ec == std::errc{} ? value : 0;
}

}  // namespace

std::span<const SponsorLogo> sponsorLogos() {
    return kLogos;
}

const SponsorLogo* sponsorLogo(std::string_view control) {
    for (const SponsorLogo& logo : kLogos) {
        if (logo.control == control) {
            return &logo;
        }
    }
    return nullptr;
}

int stickerNumber(std::string_view control) {
    for (std::size_t i = 0; i < kLogos.size(); ++i) {
        if (kLogos[i].control == control) {
            // The sticker number is the table position plus one, so reordering kLogos renumbers
            // the stickers; an unknown control gives 0.
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int divisionNumber(std::string_view division) {
    if (division == "Funny") {
        return 0;
    }
    if (division == "TopFuel") {
        return -1;
    }
    int n = 0;
    const auto [end, ec] = std::from_chars(division.data(), division.data() + division.size(), n);
    (void)end;
    // Text that does not begin with digits gives 0, the same as "Funny".
    return ec == std::errc{} ? n : 0;
}

bool logoShown(const SponsorLogo& logo, const SponsorOffers& offers) {
    switch (logo.offered) {
        case always:
            return true;
        case lowerDivisions:
            return offers.lowerDivisions;
        case topDivisions:
            return offers.topDivisions;
        case nameCode:
            return offers.mestari;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

std::string tenthsText(int tenths) {
    // The absolute value is split so that the sign is written once: -312 gives "-31.2", and 400
    // gives "40" with no fraction.
    const int whole = std::abs(tenths) / 10;
    const int fraction = std::abs(tenths) % 10;
    std::string text = (tenths < 0 ? "-" : "") + std::to_string(whole);
    if (fraction != 0) {
        text += "." + std::to_string(fraction);
    }
    return text;
}

int sponsorPayment(const GameState& state) {
    return wholeNumber(state.sponsorContribution);
}

int cupSponsorPayment(const GameState& state) {
    // Doubling is exact in binary, so a half stays a half and rounds down as it should.
    return intFloor(2 * contributionValue(state.sponsorContribution));
}

void resetSponsorScreen(GameState& state) {
    SponsorScreen& screen = state.sponsorScreen;
    screen.reopenAsLeft = false;
    screen.logo.clear();
    screen.maksuTenths = 0;
    screen.logoSticker = 0;
    screen.logoChosen = false;
    // The contract's price is taken from the car as it stands now, so the model runs first.
    recalculatePerformance(state);
    showFuelCaptions(state);
    // A contribution of 0.5 passes both checks and the second wins, enabling accept and disabling
    // cancel; 0, a negative amount or unparsable text also enables accept, and 1 or more enables
    // cancel.
    const double contribution = contributionValue(state.sponsorContribution);
    if (contribution > 0) {
        screen.acceptEnabled = false;
        screen.cancelEnabled = true;
    }
    if (contribution < 1) {
        screen.acceptEnabled = true;
        screen.cancelEnabled = false;
    }
    screen.nitrousEnabled = state.calendar.year > 1984;
}

bool openSponsors(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Button);
    if (!state.car.owned()) {
        dialogs.message(kSponsorsNoCarMessage);
        return false;
    }
    resetSponsorScreen(state);
    const std::string& division = state.league.division;
    // The logo groups are only ever switched on here, so they stay on offer after the league moves
    // to another division.
    if (inLowerDivisions(division)) {
        state.sponsorOffers.lowerDivisions = true;
    }
    if (inTopDivisions(division)) {
        state.sponsorOffers.topDivisions = true;
    }
    return true;
}

void chooseLogo(GameState& state, Random& random, Dialogs& dialogs, const SponsorLogo& logo) {
    SponsorScreen& screen = state.sponsorScreen;
    const int hp = state.car.horsePower;
    const int d = divisionNumber(state.league.division);
    screen.logo = std::string(logo.name);
    // A plain offer with factor 8, 201 hp, range 5, a draw of 2 and division 3 is 1608 + 10 × (2 −
    // 24) = 1388 tenths, shown as "138.8"; "TopFuel" (−1) adds 8 marks and "Funny" (0) adds
    // nothing.
    if (logo.hiFiBonus && !state.accessories.stereo.empty()) {
        dialogs.message(kHiFiBonusMessage);
        // The hi-fi offer is whole marks held as tenths: 200 hp, a draw of 2 and division 3 give
        // 10 × (200 + 2 − 21) = 1810, shown as "181".
        screen.maksuTenths = 10 * (hp + random.uniform(0, 4) - 7 * d);
    } else {
        // Kept with its fraction: a 0.8 factor leaves tenths.
        screen.maksuTenths =
            hp * logo.factorTenths + 10 * (random.uniform(0, logo.range - 1) - 8 * d);
    }
    screen.logoSticker = stickerNumber(logo.control);
    screen.logoChosen = true;
}

bool acceptSponsor(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Button);
    SponsorScreen& screen = state.sponsorScreen;
    if (!screen.acceptEnabled) {
        return false;
    }
    if (!screen.logoChosen) {
        dialogs.message(kChooseFirstMessage);
        return false;
    }
    // The offer is committed only here; the sticker and the contribution text replace any earlier
    // ones.
    state.sponsorSticker = screen.logoSticker;
    state.sponsorContribution = tenthsText(screen.maksuTenths);
    dialogs.message(kNewSponsorMessage);
    screen.cancelEnabled = true;
    screen.acceptEnabled = false;
    return true;
}

int cancelCost(std::string_view division) {
    if (division == "Funny") {
        return 600;
    }
    if (division == "TopFuel") {
        return 700;
    }
    const int d = divisionNumber(division);
    // Division 1 costs 500 and division 5 costs 100; any other number, or text that is not a
    // division, costs nothing.
    return d >= 1 && d <= 5 ? 100 * (6 - d) : 0;
}

void previewCancel(GameState& state) {
    SponsorScreen& screen = state.sponsorScreen;
    if (!screen.cancelEnabled) {
        return;
    }
    const std::string& division = state.league.division;
    screen.maksuTenths = 10 * cancelCost(division);
    // For "Funny" and "TopFuel" only the cost is previewed, and the logo field keeps what it
    // showed.
    if (const int d = divisionNumber(division); d >= 1 && d <= 5) {
        screen.logo = std::string(kCancelPreview);
    }
}

bool cancelSponsor(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Money);
    SponsorScreen& screen = state.sponsorScreen;
    if (!screen.cancelEnabled) {
        return false;
    }
    if (state.money < 100) {
        dialogs.message(kCannotCancelMessage);
        return false;
    }
    const int cost = cancelCost(state.league.division);
    state.sponsorContribution = "0";
    state.sponsorSticker = 0;
    dialogs.message(std::string(kCancelledMessage) + std::to_string(cost));
    state.money -= cost;
    screen.acceptEnabled = true;
    screen.cancelEnabled = false;
    screen.maksuTenths = 0;
    screen.logo.clear();
    return true;
}

void offerMestari(GameState& state) {
    state.sponsorOffers.mestari = true;
}

}  // namespace vimmari
