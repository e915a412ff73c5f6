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
    SponsorScreenRules() : state(careerWith("Picture1")) { state.money = 5000; }

    void open(const std::string& division) {
        state.league.division = division;
        ASSERT_TRUE(openSponsors(state, sound, dialogs));
    }

    // Clicks a logo with the car at `hp` and the offer's random part `r` out of 0..range - 1.
    void choose(const char* control, int hp, int r, int range) {
        state.car.horsePower = hp;
        random.push(rFor(r, 0, range - 1));
        chooseLogo(state, random, dialogs, *sponsorLogo(control));
        EXPECT_EQ(random.remaining(), 0u);
    }

    std::string maksu() const { return tenthsText(state.sponsorScreen.maksuTenths); }

    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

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
    for (const Case& c : cases) {
        state.league.division = c.division;
        choose(c.control, c.hp, c.r, c.range);
        EXPECT_EQ(maksu(), c.offer) << c.division << " " << c.control;
        EXPECT_EQ(state.sponsorScreen.logo, sponsorLogo(c.control)->name);
        EXPECT_EQ(state.sponsorScreen.logoSticker, stickerNumber(c.control));
    }
    EXPECT_TRUE(dialogs.messages.empty());
    // Choosing commits nothing.
    EXPECT_EQ(state.sponsorContribution, "0");
    EXPECT_EQ(state.sponsorSticker, 0);
}

TEST_F(SponsorScreenRules, AHiFiSetMakesTheHiFiSponsorsPayMore) {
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
    EXPECT_EQ(maksu(), "68");  // 96 + 4 − 32: no bonus from an oil company
    EXPECT_TRUE(dialogs.messages.empty());

    state.accessories.stereo.clear();
    choose("Picture1", 120, 4, 5);
    EXPECT_EQ(maksu(), "68");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SponsorScreenRules, DivisionLogosComeOnOfferAndStay) {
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

    open("3");
    for (const char* c : lower) {
        EXPECT_TRUE(shown(c)) << c;
    }
    for (const char* c : top) {
        EXPECT_FALSE(shown(c)) << c;
    }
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
    offerMestari(state);
    EXPECT_TRUE(shown("yksi"));
}

TEST_F(SponsorScreenRules, OpeningClearsTheOfferAndSetsTheButtons) {
    state.car.horsePower = 0;
    open("5");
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
    for (const auto& [year, enabled] : {std::pair{1960, false}, {1984, false}, {1985, true}}) {
        state.calendar.year = year;
        open("5");
        EXPECT_EQ(state.sponsorScreen.nitrousEnabled, enabled) << year;
    }
}

TEST_F(SponsorScreenRules, WithoutACarTheScreenStaysShut) {
    state.car.ownedCar = nullptr;
    state.sponsorScreen.logo = "Esso";
    EXPECT_FALSE(openSponsors(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Osta ensin auto.."});
    EXPECT_EQ(state.sponsorScreen.logo, "Esso");
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"});
}

TEST_F(SponsorScreenRules, AcceptingNeedsAChosenLogoAndPaysNothingAtOnce) {
    open("5");
    EXPECT_FALSE(acceptSponsor(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Valitse ensin Sponsori"});
    EXPECT_EQ(state.sponsorContribution, "0");
    EXPECT_TRUE(state.sponsorScreen.acceptEnabled);

    dialogs.messages.clear();
    choose("Picture40", 201, 3, 5);
    ASSERT_TRUE(acceptSponsor(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kNewSponsor});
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
    const Case cases[] = {{"5", 100}, {"4", 200},     {"3", 300},      {"2", 400},
                          {"1", 500}, {"Funny", 600}, {"TopFuel", 700}};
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
    for (int n = 1; n <= 26; ++n) {
        EXPECT_EQ(stickerNumber(pictures[n - 1]), n);
        // The car carries the same sticker that the screen's logo names.
        EXPECT_EQ(stickerPicture(n), pictures[n - 1]);
    }
    EXPECT_EQ(stickerNumber("Picture6"), 0);
}

TEST(SponsorPayment, TakesTheWholeMarks) {
    GameState state;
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
    random.push(rFor(2, 0, 4));
    chooseLogo(state, random, dialogs, *sponsorLogo("Picture44"));
    ASSERT_TRUE(acceptSponsor(state, sound, dialogs));
    ASSERT_EQ(state.sponsorContribution, "122.8");

    // The entry's draws: backdrop, hare, no opponent sticker, the two tyre-mark draws.
    for (double r : {rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2), rFor(1, 1, 2), rFor(3, 1, 4)}) {
        random.push(r);
    }
    ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started);
    EXPECT_EQ(state.money, 1122);
    EXPECT_TRUE(state.strip.playerSticker.visible);
}

}  // namespace
}  // namespace vimmari
