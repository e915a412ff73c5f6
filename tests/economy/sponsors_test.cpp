// The sticker sponsor: which logos are on offer, what each offers, accepting, breaking the
// contract, and the payment that every race entry takes.

#include "economy/sponsors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "racing/race_entry.h"
#include "racing/race_fixtures.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"

namespace vimmari {
namespace {

using testing::careerWith;
using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::rFor;
using testing::ScriptedRandom;

constexpr const char* kHiFi =
    "Siistit stereot sulla autossa. Me maksetaan sulle kunnolla, kuhan mainostat vielä meijän "
    "hi-fi laitteita, ok.";
constexpr const char* kNewSponsor =
    "Sinulla on uusi tarra sponsori konepellissä. Maksu joka kisan yhteydessä riippumatta "
    "voitosta.";

// A career with a car on the sponsor screen, opened, with the horsepower the test names.
class SponsorScreenRules : public ::testing::Test {
protected:
    // Every test starts from a career with the Picture1 car and 5000 marks.
    SponsorScreenRules() : state(careerWith("Picture1")) { state.money = 5000; }

    // The division is set first, so that opening sees it when it sets the offers and buttons.
    void open(const std::string& division) {
        state.league.division = division;
        ASSERT_TRUE(openSponsors(state, sound, dialogs));
    }

    // Clicks a logo with the car at `hp` and the offer's random part `r` out of 0..range - 1.
    void choose(const char* control, int hp, int r, int range) {
        state.car.horsePower = hp;
        // rFor gives the draw that yields r when the range 0..range−1 is drawn from.
        random.push(rFor(r, 0, range - 1));
        chooseLogo(state, random, dialogs, *sponsorLogo(control));
        // Checks that choosing the logo used up the single scripted draw.
        EXPECT_EQ(random.remaining(), 0u);
    }

    // The offer is kept in tenths. The text drops a zero fraction, so "40" and "120.8" are both
    // possible.
    std::string maksu() const { return tenthsText(state.sponsorScreen.maksuTenths); }

    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

// One state is reused for all cases. Each choice overwrites the screen's offer, logo and sticker
// number.
TEST_F(SponsorScreenRules, OffersFollowHorsepowerDivisionAndTheLogosRange) {
    struct Case {
        const char* division;
        const char* control;
        int hp;
        int r;
        int range;
        const char* offer;
    };
    // horsePower × factor + r − 8 × d; d is the division, 0 for "Funny", −1 for "TopFuel".
    const Case cases[] = {
        {"5", "Picture4", 100, 0, 5, "40"},        // 80 + 0 − 40
        {"5", "Picture4", 100, 4, 5, "44"},        // the highest draw of range 5
        {"TopFuel", "Picture4", 100, 0, 5, "88"},  // 80 + 0 + 8
        {"TopFuel", "Picture4", 100, 4, 5, "92"}, {"Funny", "Picture39", 100, 2, 5, "82"},  // d = 0
        {"5", "Picture39", 201, 0, 5, "120.8"},  // 160.8 keeps its fraction
        {"3", "Picture2", 150, 5, 6, "101"},     // 120 + 5 − 24; range 6 reaches 5
        {"1", "Picture3", 300, 6, 7, "238"},     // 240 + 6 − 8; range 7 reaches 6
        {"2", "yksi", 150, 8, 9, "292"},         // Mestari: 300 + 8 − 16
        {"TopFuel", "yksi", 150, 0, 9, "308"},   // 300 + 0 + 8
        {"5", "Picture57", 20, 0, 5, "-24"},     // a weak car in division 5 is offered less
        {"5", "Picture57", 21, 1, 5, "-22.2"},   // 16.8 + 1 − 40
    };
    // The factor is 0.8 for ordinary logos and 2 for "yksi". For example, Picture2 at 150 hp gives
    // 120 + 5 − 24 = 101.
    for (const Case& c : cases) {
        state.league.division = c.division;
        choose(c.control, c.hp, c.r, c.range);
        EXPECT_EQ(maksu(), c.offer) << c.division << " " << c.control;
        EXPECT_EQ(state.sponsorScreen.logo, sponsorLogo(c.control)->name);
        EXPECT_EQ(state.sponsorScreen.logoSticker, stickerNumber(c.control));
    }
    // No stereo is fitted, so no hi-fi message appears.
    EXPECT_TRUE(dialogs.messages.empty());
    // Choosing commits nothing.
    EXPECT_EQ(state.sponsorContribution, "0");
    EXPECT_EQ(state.sponsorSticker, 0);
}

// The sponsor screen's 26 logos as the sponsor table and the saved game's sticker numbers give
// them. Offered: "always", "lower" (divisions 4..2), "top" (division 1 and above), "code" (after a
// name code).
struct LogoRow {
    // Object name of the logo's picture box on the screen.
    const char* control;
    const char* name;
    // One of "always", "lower", "top" or "code", as the comment above the struct sets out.
    const char* offered;
    // Sticker number 1..26. Each value appears once in the table.
    int sticker;
    // How many values r can take. In this table it is 5 for "always" logos, 6 for "lower", 7 for
    // "top" and 9 for "code".
    int range;
    // True only for SONY, Pioneer and Hi-Fi Clubi.
    bool hiFi;
};
// The rows are in screen order, not sticker order. StickerNumbers below checks the sticker order.
constexpr LogoRow kLogoTable[] = {
    {"yksi", "Mestari", "code", 26, 9, false},
    {"Picture1", "SONY", "always", 5, 5, true},
    {"Picture2", "Camel", "lower", 20, 6, false},
    {"Picture3", "Carlsberg Beer", "top", 25, 7, false},
    {"Picture4", "ELF", "always", 15, 5, false},
    {"Picture5", "V8 Magazine", "always", 10, 5, false},
    {"Picture37", "Valvoline", "always", 12, 5, false},
    {"Picture39", "Esso", "always", 1, 5, false},
    {"Picture40", "Neste", "always", 2, 5, false},
    {"Picture41", "Nokia", "always", 11, 5, false},
    {"Picture42", "Pioneer", "always", 9, 5, true},
    {"Picture43", "Defa", "always", 6, 5, false},
    {"Picture44", "Finnair", "always", 4, 5, false},
    {"Picture45", "Hi-Fi Clubi", "always", 8, 5, true},
    {"Picture48", "Marlboro", "top", 24, 7, false},
    {"Picture49", "West", "top", 23, 7, false},
    {"Picture50", "L&M", "always", 13, 5, false},
    {"Picture51", "Koff", "always", 14, 5, false},
    {"Picture53", "JBL", "lower", 16, 6, false},
    {"Picture54", "Champion", "lower", 17, 6, false},
    {"Picture55", "Olvi CXX", "lower", 18, 6, false},
    {"Picture56", "Taffel", "top", 22, 7, false},
    {"Picture57", "Tikkurila", "always", 3, 5, false},
    {"Picture58", "N.B.K", "top", 21, 7, false},
    {"Picture59", "Osaset", "lower", 19, 6, false},
    {"Picture60", "Cerwin Vega", "always", 7, 5, false},
};

TEST_F(SponsorScreenRules, EveryLogoIsOfferedAndPaysAsItsRowSays) {
    // Equal sizes, with each row found by name below, mean the table covers every logo the code
    // offers.
    ASSERT_EQ(sponsorLogos().size(), std::size(kLogoTable));
    for (const LogoRow& row : kLogoTable) {
        const SponsorLogo* logo = sponsorLogo(row.control);
        ASSERT_NE(logo, nullptr) << row.control;
        EXPECT_EQ(logo->name, row.name) << row.control;
        EXPECT_EQ(stickerNumber(row.control), row.sticker) << row.control;
        const std::string offered = row.offered;

        // On offer: the always-logos from the start, the others once their division (or the
        // code) has brought them.
        EXPECT_EQ(logoShown(*logo, SponsorOffers{}), offered == "always") << row.control;
        EXPECT_EQ(logoShown(*logo, SponsorOffers{false, true, false}),
                  offered == "always" || offered == "lower")
            << row.control;
        EXPECT_EQ(logoShown(*logo, SponsorOffers{false, false, true}),
                  offered == "always" || offered == "top")
            << row.control;
        EXPECT_EQ(logoShown(*logo, SponsorOffers{true, false, false}),
                  offered == "always" || offered == "code")
            << row.control;

        // The offer with a 201 hp car at both ends of the logo's range, in a division where it is
        // offered: horsePower × factor + r − 8 × d, with its fraction.
        struct End {
            int r;
            const char* division;
            const char* offer;
        };
        std::vector<End> ends;
        // 201 hp × 0.8 = 160.8. Each row is checked at r = 0 and at r = range − 1.
        if (offered == "always") {  // division 2: 160.8 + r − 16
            ends = {{0, "2", "144.8"}, {4, "2", "148.8"}};
        } else if (offered == "lower") {  // division 4: 160.8 + r − 32
            ends = {{0, "4", "128.8"}, {5, "4", "133.8"}};
        } else if (offered == "top") {  // TopFuel, d = -1: 160.8 + r + 8
            ends = {{0, "TopFuel", "168.8"}, {6, "TopFuel", "174.8"}};
        } else {  // Mestari in division 5: 402 + r − 40
            ends = {{0, "5", "362"}, {8, "5", "370"}};
        }
        for (const End& end : ends) {
            state.league.division = end.division;
            choose(row.control, 201, end.r, row.range);
            EXPECT_EQ(maksu(), end.offer) << row.control << " r " << end.r;
            EXPECT_EQ(state.sponsorScreen.logo, row.name);
            EXPECT_EQ(state.sponsorScreen.logoSticker, row.sticker);
        }

        // With a hi-fi set fitted the three hi-fi sponsors pay horsePower + r − 7 × d, r in 0..4,
        // and say why; the others do not change.
        state.accessories.stereo = "Auto hi-fi laitteet";
        // Division 2 makes the hi-fi penalty 7 × 2 = 14.
        state.league.division = "2";
        dialogs.messages.clear();
        if (row.hiFi) {
            choose(row.control, 201, 4, 5);
            EXPECT_EQ(maksu(), "191") << row.control;  // 201 + 4 − 14
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{kHiFi}) << row.control;
        } else if (offered == "always") {
            choose(row.control, 201, 4, row.range);
            EXPECT_EQ(maksu(), "148.8") << row.control;
            EXPECT_TRUE(dialogs.messages.empty()) << row.control;
        }
        // Cleared, so the next row's plain checks run without the hi-fi bonus.
        state.accessories.stereo.clear();
    }
}

TEST_F(SponsorScreenRules, AHiFiSetMakesTheHiFiSponsorsPayMore) {
    // In division 4 the hi-fi penalty is 7 × 4 = 28.
    state.accessories.stereo = "Pioneer KEH-1900";
    state.league.division = "4";
    // horsePower + r − 7 × d with r in 0..4, for the three hi-fi sponsors only.
    for (const char* control : {"Picture1", "Picture42", "Picture45"}) {
        dialogs.messages.clear();
        choose(control, 120, 4, 5);
        EXPECT_EQ(maksu(), "96") << control;  // 120 + 4 − 28
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{kHiFi}) << control;
    }
    dialogs.messages.clear();
    choose("Picture4", 120, 4, 5);
    // ELF is not a hi-fi sponsor, so its offer stays 120 × 0.8 + 4 − 8 × 4.
    EXPECT_EQ(maksu(), "68");  // 96 + 4 − 32: no bonus from an oil company
    EXPECT_TRUE(dialogs.messages.empty());

    state.accessories.stereo.clear();
    // Without a stereo, SONY falls back to the plain formula and gives the same 68 as ELF.
    choose("Picture1", 120, 4, 5);
    EXPECT_EQ(maksu(), "68");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SponsorScreenRules, DivisionLogosComeOnOfferAndStay) {
    // Reads state.sponsorOffers on each call, so it sees what every open has changed.
    const auto shown = [&](const char* control) {
        return logoShown(*sponsorLogo(control), state.sponsorOffers);
    };
    const char* lower[] = {"Picture53", "Picture54", "Picture55", "Picture59", "Picture2"};
    const char* top[] = {"Picture58", "Picture56", "Picture49", "Picture48", "Picture3"};

    open("5");
    for (const char* c : lower) {
        EXPECT_FALSE(shown(c)) << c;
    }
    for (const char* c : top) {
        EXPECT_FALSE(shown(c)) << c;
    }
    EXPECT_TRUE(shown("Picture4"));
    EXPECT_TRUE(shown("Picture40"));
    EXPECT_FALSE(shown("yksi"));

    // Division 3 brings the lower logos on offer but not the top ones.
    open("3");
    for (const char* c : lower) {
        EXPECT_TRUE(shown(c)) << c;
    }
    for (const char* c : top) {
        EXPECT_FALSE(shown(c)) << c;
    }
    // Funny counts as a top division and brings the top logos on offer.
    open("Funny");
    for (const char* c : top) {
        EXPECT_TRUE(shown(c)) << c;
    }
    // Back in division 5 nothing is taken off offer again.
    open("5");
    for (const char* c : lower) {
        EXPECT_TRUE(shown(c)) << c;
    }
    for (const char* c : top) {
        EXPECT_TRUE(shown(c)) << c;
    }
    // The Mestari logo comes only from offerMestari, never from any division opened above.
    offerMestari(state);
    EXPECT_TRUE(shown("yksi"));
}

TEST_F(SponsorScreenRules, OpeningClearsTheOfferAndSetsTheButtons) {
    // Zero horsepower lets the check at the end prove that opening ran the model.
    state.car.horsePower = 0;
    open("5");
    // Leaves an offer on the screen, so the first open below has something to clear.
    choose("Picture4", 100, 0, 5);

    struct Case {
        const char* contribution;
        bool accept;
        bool cancel;
    };
    // Above 0 disables "Hyväksy", below 1 enables it: a contribution between the two enables it.
    const Case cases[] = {{"0", true, false},
                          {"44", false, true},
                          {"0.8", true, false},
                          {"-24", true, false},
                          {"1", false, true}};
    // Each open resets the logo, the offer and the sticker number to empty or zero, whatever was
    // chosen before.
    for (const Case& c : cases) {
        state.sponsorContribution = c.contribution;
        open("5");
        EXPECT_EQ(state.sponsorScreen.acceptEnabled, c.accept) << c.contribution;
        EXPECT_EQ(state.sponsorScreen.cancelEnabled, c.cancel) << c.contribution;
        EXPECT_EQ(state.sponsorScreen.logo, "");
        EXPECT_EQ(state.sponsorScreen.maksuTenths, 0);
        EXPECT_EQ(state.sponsorScreen.logoSticker, 0);
    }
    // The model has run for the owned car.
    EXPECT_GT(state.car.horsePower, 0);
}

TEST_F(SponsorScreenRules, TheNitrousPacksAreSoldOnlyAfter1984) {
    // 1984 is still off, so packs are sold from 1985.
    for (const auto& [year, enabled] : {std::pair{1960, false}, {1984, false}, {1985, true}}) {
        state.calendar.year = year;
        open("5");
        EXPECT_EQ(state.sponsorScreen.nitrousEnabled, enabled) << year;
    }
}

TEST_F(SponsorScreenRules, WithoutACarTheScreenStaysShut) {
    // A logo left on the screen tells whether a refused open touches the screen state.
    state.car.ownedCar = nullptr;
    state.sponsorScreen.logo = "Esso";
    EXPECT_FALSE(openSponsors(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Osta ensin auto.."});
    EXPECT_EQ(state.sponsorScreen.logo, "Esso");
    // The menu sound plays even though the screen stays shut.
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
}

TEST_F(SponsorScreenRules, AcceptingNeedsAChosenLogoAndPaysNothingAtOnce) {
    open("5");
    // Accepting with no logo chosen fails. The contribution stays "0" and accept stays on.
    EXPECT_FALSE(acceptSponsor(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Valitse ensin Sponsori"});
    EXPECT_EQ(state.sponsorContribution, "0");
    EXPECT_TRUE(state.sponsorScreen.acceptEnabled);

    dialogs.messages.clear();
    choose("Picture40", 201, 3, 5);
    ASSERT_TRUE(acceptSponsor(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kNewSponsor});
    // Neste's offer is stored as the contribution. No money changes hands here; payment comes with
    // each race entry.
    EXPECT_EQ(state.sponsorContribution, "123.8");  // 160.8 + 3 − 40
    EXPECT_EQ(state.sponsorSticker, 2);             // Neste's sticker number
    EXPECT_EQ(state.money, 5000);
    EXPECT_FALSE(state.sponsorScreen.acceptEnabled);
    EXPECT_TRUE(state.sponsorScreen.cancelEnabled);
    // A second sponsor waits until the first is gone.
    choose("Picture4", 201, 3, 5);
    EXPECT_FALSE(acceptSponsor(state, sound, dialogs));
    EXPECT_EQ(state.sponsorSticker, 2);
}

TEST_F(SponsorScreenRules, BreakingTheContractCostsByDivision) {
    struct Case {
        const char* division;
        int cost;
    };
    // The cost is 100 per step from division 5, so 100 × (6 − d) for numbered divisions, then
    // Funny 600 and TopFuel 700.
    const Case cases[] = {{"5", 100}, {"4", 200},     {"3", 300},      {"2", 400},
                          {"1", 500}, {"Funny", 600}, {"TopFuel", 700}};
    // Money, contribution and sticker are reset each time, so every case starts from one accepted
    // sponsor.
    for (const Case& c : cases) {
        state.money = 150;
        state.sponsorContribution = "60";
        state.sponsorSticker = 7;
        open(c.division);
        dialogs.messages.clear();
        sound.calls.clear();
        ASSERT_TRUE(cancelSponsor(state, sound, dialogs)) << c.division;
        EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 4"});
        EXPECT_EQ(dialogs.messages,
                  std::vector<std::string>{
                      "Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:" +
                      std::to_string(c.cost)})
            << c.division;
        // Money may go negative, for example 150 − 700 = −550 in TopFuel.
        EXPECT_EQ(state.money, 150 - c.cost) << c.division;  // below zero if it must
        EXPECT_EQ(state.sponsorContribution, "0");
        EXPECT_EQ(state.sponsorSticker, 0);
        EXPECT_TRUE(state.sponsorScreen.acceptEnabled);
        EXPECT_FALSE(state.sponsorScreen.cancelEnabled);
    }
}

TEST_F(SponsorScreenRules, BreakingNeedsAHundredMarks) {
    state.sponsorContribution = "60";
    state.sponsorSticker = 7;
    open("3");
    // Money is lowered after opening, so the check happens when cancelling. 99 fails, while 150
    // succeeded above even against a 700 cost. The limit is 100 whatever the division's cost.
    state.money = 99;
    EXPECT_FALSE(cancelSponsor(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Ei ole varaa rikkoa sopimusta"});
    EXPECT_EQ(state.money, 99);
    EXPECT_EQ(state.sponsorContribution, "60");
    EXPECT_EQ(state.sponsorSticker, 7);
    EXPECT_TRUE(state.sponsorScreen.cancelEnabled);
}

TEST_F(SponsorScreenRules, TheMouseOverTheCancelShowsItsCost) {
    state.sponsorContribution = "60";
    // The cost follows the same division scale as breaking. The preview's logo text is empty for
    // Funny and TopFuel.
    for (const auto& [division, cost, word] : {std::tuple{"4", 200, "Peru sponsorisi"},
                                               {"1", 500, "Peru sponsorisi"},
                                               {"Funny", 600, ""},
                                               {"TopFuel", 700, ""}}) {
        open(division);
        previewCancel(state);
        EXPECT_EQ(maksu(), std::to_string(cost)) << division;
        EXPECT_EQ(state.sponsorScreen.logo, word) << division;
    }
}

TEST(StickerNumbers, AreTheSavedGamesNumbers) {
    // 1..26 as the saved game writes them.
    const char* pictures[] = {
        "Picture39", "Picture40", "Picture57", "Picture44", "Picture1",  "Picture43", "Picture60",
        "Picture45", "Picture42", "Picture5",  "Picture41", "Picture37", "Picture50", "Picture51",
        "Picture4",  "Picture53", "Picture54", "Picture55", "Picture59", "Picture2",  "Picture58",
        "Picture56", "Picture49", "Picture48", "Picture3",  "yksi"};
    // stickerNumber and stickerPicture are inverse over 1..26.
    for (int n = 1; n <= 26; ++n) {
        EXPECT_EQ(stickerNumber(pictures[n - 1]), n);
        // The car carries the same sticker that the screen's logo names.
        EXPECT_EQ(stickerPicture(n), pictures[n - 1]);
    }
    // A picture that is not a sponsor logo has sticker 0.
    EXPECT_EQ(stickerNumber("Picture6"), 0);
}

TEST(SponsorPayment, TakesTheWholeMarks) {
    GameState state;
    // The entry payment is the floor of the contribution: 123.8 → 123, −22.2 → −23. The cup
    // payment is the floor of twice it: 247.6 → 247, −44.4 → −45, 0.5 → 1.
    for (const auto& [contribution, entry, cup] : {std::tuple{"123.8", 123, 247},
                                                   {"40", 40, 80},
                                                   {"0.5", 0, 1},
                                                   {"-22.2", -23, -45},
                                                   {"0", 0, 0}}) {
        state.sponsorContribution = contribution;
        EXPECT_EQ(sponsorPayment(state), entry) << contribution;
        EXPECT_EQ(cupSponsorPayment(state), cup) << contribution;
    }
}

TEST(SponsorPayment, EveryQuarterMileEntryPaysTheAcceptedOffer) {
    GameState state = careerWith("Picture1");
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
    state.money = 1000;
    ASSERT_TRUE(openSponsors(state, sound, dialogs));
    state.car.horsePower = 201;
    // Finnair at 201 hp with r = 2 gives 160.8 + 2 − 40 = 122.8, which matches the division 5
    // formula.
    random.push(rFor(2, 0, 4));
    chooseLogo(state, random, dialogs, *sponsorLogo("Picture44"));
    ASSERT_TRUE(acceptSponsor(state, sound, dialogs));
    ASSERT_EQ(state.sponsorContribution, "122.8");

    // The entry's draws: backdrop, hare, no opponent sticker, the two tyre-mark draws.
    for (double r : {rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2), rFor(1, 1, 2), rFor(3, 1, 4)}) {
        random.push(r);
    }
    ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started);
    // The entry adds the whole marks of the contribution: 1000 + 122.
    EXPECT_EQ(state.money, 1122);
    // The accepted sticker is shown on the player's car on the strip.
    EXPECT_TRUE(state.strip.playerSticker.visible);
}

}  // namespace
}  // namespace vimmari
