/*
 * Tests onNameChanged, which treats some team names as codes: on an exact match it changes the
 * career, sets cheated, may show a message and may ask its callback to open a screen, while any
 * other text only becomes the name. The NameCodes fixture holds a mid-career state and records
 * messages and opened screens; change sets the whole name at once and type builds it key by key
 * through change. A parameterised table checks every code against a predicate on the resulting
 * state. Further tests cover the two hardest levels refusing typed codes, the machining code's
 * credit purchases, the parts code's lists, and names set by new-career loading and by loading a
 * save.
 */
#include "career/name_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "career/new_career.h"
#include "cars/catalogue.h"
#include "cars/shop_visibility.h"
#include "persistence/saved_game_file.h"
#include "persistence/saved_games.h"
#include "support/played_career.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"
#include "tuning/parts_catalogue.h"
#include "tuning/parts_shop.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;
using testing::TempFolder;

// Messages shared by several cases: the refusal at the hardest levels, a purchase on credit, and
// the machining and parts codes.
constexpr const char* kHardest = "Vaikeimmalla tasolla eivät huijaukset toimi";
constexpr const char* kOnCredit = "Jouduit ostamaan velaksi";
constexpr const char* kAllMachining = "Kaikki työstöt lisätty, jopa mahdottomatkin.";
constexpr const char* kAllParts =
    "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa "
    "kadota kunnes kirjoitat koodin uudestaan";

// Dereferences the catalogue lookup, so each picture name passed must exist in the catalogue.
bool shown(const GameState& s, const char* picture) {
    return shownInShop(s, *carByPicture(picture));
}

bool wonAndShown(const GameState& s, Trophy t) {
    return s.trophies[t].won && s.trophies[t].shown;
}

// Counts every won flag, so predicates can check that a code wins exactly its own trophies and no
// others.
int trophiesWon(const GameState& s) {
    int n = 0;
    for (const TrophyFlag& f : s.trophies.flags) {
        n += f.won ? 1 : 0;
    }
    return n;
}

// A career part-way: a car, some money and points, nothing won, nothing unlocked by a code.
GameState career() {
    // Difficulty 1 lies below the levels that refuse typed codes, and nothing starts won, cheated
    // or unlocked, so every predicate below sees only the code's own effect.
    GameState s;
    s.teamName = "Kaahari";
    s.difficulty = 1;
    s.money = 3000;
    s.league.divisionPoints = 7;
    s.calendar.year = 1980;
    s.car.ownedCar = carByPicture("Picture1");
    s.car.carWeight = 850;
    return s;
}

class NameCodes : public ::testing::Test {
protected:
    // The box takes the text as one change, as a paste or the program's own change does.
    bool change(const std::string& text) {
        // The name is set before the handler runs, because the handler reads the new name from the
        // state; the return value is true only when the name was a code.
        state.teamName = text;
        // The callback only records each screen the handler asks to open.
        return onNameChanged(state, dialogs, [this](ScreenId id) { opened.push_back(id); });
    }

    // The text typed into the box key by key: each key is one change.
    void type(const std::string& text) {
        for (const char c : text) {
            // Each key is appended to whatever the name is now, and the handler may have changed
            // that. At the hardest levels the box is emptied at "Vimmari", so the following keys
            // start from an empty name.
            change(state.teamName + c);
        }
    }

    GameState state = career();
    RecordingDialogs dialogs;
    std::vector<ScreenId> opened;
};

struct CodeCase {
    const char* code;
    // nullptr means no message at all is expected.
    const char* message;  // nullptr: none
    // Empty means no screen is expected to open.
    std::optional<ScreenId> opens;
    // Returns true when the state shows the code's effect.
    std::function<bool(const GameState&)> effect;
};

class EveryCode : public NameCodes, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(EveryCode, CarriesOutItsRowMarksTheCheaterAndSaysWhatItDid) {
    const CodeCase& c = GetParam();
    EXPECT_TRUE(change(c.code));
    EXPECT_TRUE(c.effect(state)) << c.code;
    EXPECT_TRUE(state.cheated);
    // The name keeps the code as typed.
    EXPECT_EQ(state.teamName, c.code);
    EXPECT_EQ(dialogs.messages, c.message != nullptr ? std::vector<std::string>{c.message}
                                                     : std::vector<std::string>{});
    EXPECT_EQ(opened, c.opens ? std::vector<ScreenId>{*c.opens} : std::vector<ScreenId>{});
}

// Each predicate checks a code's exact effect. For example, kLeagueTrophies wants three named
// trophies won and shown, and a total of exactly three, so nothing else was won.
const auto kMoneySet = [](const GameState& s) { return s.money == 100000; };
const auto kLeague = [](const GameState& s) { return s.league.divisionPoints == 100; };
const auto kShowroom = [](const GameState& s) {
    for (const char* p : {"Picture35", "Picture88", "Picture75", "Picture74", "Picture33",
                          "Picture36", "Picture70", "Picture68", "Picture69", "Picture62",
                          "Picture65", "Picture67", "Picture72", "Picture73"}) {
        if (!shown(s, p)) {
            return false;
        }
    }
    // The showroom code reveals the fourteen listed cars but neither Picture66 nor the motorcycle.
    return !shown(s, "Picture66") && !shown(s, "Mopo");
};
const auto kParts = [](const GameState& s) {
    // The engine list is checked by its first entry and its length of 19, and the shop keeps six
    // code lists.
    return s.partsOffered.engines.front() == "2.5s-6" && s.partsOffered.engines.size() == 19u &&
           s.partsShopCodeLists.size() == 6u;
};
const auto kMachining = [](const GameState& s) {
    return s.machining.tasapaino.done && s.machining.männät.done && s.machining.ilokaasu.done &&
           s.machining.Välitys.done;
};
const auto kLeagueTrophies = [](const GameState& s) {
    return wonAndShown(s, Trophy::smpokaali) && wonAndShown(s, Trophy::tpokaali) &&
           wonAndShown(s, Trophy::topfuelpokaali) && trophiesWon(s) == 3;
};
const auto kClassTrophies = [](const GameState& s) {
    return wonAndShown(s, Trophy::Tunepokaali) && wonAndShown(s, Trophy::Etupokaali) &&
           wonAndShown(s, Trophy::Takapokaali) && wonAndShown(s, Trophy::Historicpokaali) &&
           wonAndShown(s, Trophy::Pikkupokaali) && trophiesWon(s) == 5;
};
const auto kCupTrophy = [](const GameState& s) {
    return wonAndShown(s, Trophy::cuppokaali) && trophiesWon(s) == 1;
};
const auto kWorldTrophy = [](const GameState& s) {
    return wonAndShown(s, Trophy::MMPokaali) && trophiesWon(s) == 1;
};
const auto kSponsor = [](const GameState& s) { return s.sponsorOffers.mestari; };
const auto kCup = [](const GameState& s) { return s.cupButtonShown; };
const auto kMotorcycle = [](const GameState& s) {
    // Each vehicle code reveals its own vehicle only: the motorcycle without the tractor, the
    // tractor without the mower, and the mower without the tractor.
    return shown(s, "Mopo") && !shown(s, "Traktori");
};
const auto kTractor = [](const GameState& s) { return shown(s, "Traktori") && !shown(s, "Murre"); };
const auto kMower = [](const GameState& s) { return shown(s, "Murre") && !shown(s, "Traktori"); };
const auto kStereo = [](const GameState& s) {
    return s.accessories.stereo == "Auto hi-fi laitteet";
};
const auto kAccessories = [](const GameState& s) {
    return s.accessories.extraGauges && s.accessories.fuzzyDice && s.accessories.rallyWheel;
};

constexpr const char* kSponsorMessage = "Mestareiden sponsori lisätty";
constexpr const char* kMotorcycleMessage = "Moottoripyörä lisätty kauppaan";
constexpr const char* kStereoMessage = "Soitin kiinni ja bassot asennettu takaluukkuun.";

// Codes that share a case behave identically, including any message and screen.
INSTANTIATE_TEST_SUITE_P(
    Table, EveryCode,
    ::testing::Values(
        CodeCase{"Vimmarikassat", "Vimmariajojen toiminta kassa nostettu...", {}, kMoneySet},
        CodeCase{"Vimmarijohtoon", "Sadan pisteen johto lisätty", {}, kLeague},
        CodeCase{"Vimmarivaunut", "Vimmariautot lisätty listaan..", ScreenId::carShop, kShowroom},
        CodeCase{"Vimmaritavara", kAllParts, ScreenId::partsShop, kParts},
        CodeCase{"Vimmarilaitteistot", kAllParts, ScreenId::partsShop, kParts},
        CodeCase{"Vimmarijyrsintä", kAllMachining, ScreenId::machining, kMachining},
        CodeCase{"Vimmaripalkinnot",
                 "Kaikki muut pokaalit, paitsi Cup, MM ja Osakilpailupokaalit lisätty "
                 "palkintohyllyyn.",
                 {},
                 kLeagueTrophies},
        CodeCase{"Vimmarihopeakupit", "Osakilpailupokaalit lisätty", {}, kClassTrophies},
        CodeCase{"Vimmarivoittomaljat", nullptr, {}, kCupTrophy},
        CodeCase{"Vimmarimestaruudet", nullptr, {}, kWorldTrophy},
        CodeCase{"Vimmarimerkki", kSponsorMessage, ScreenId::sponsors, kSponsor},
        CodeCase{"Vimmarimainostaja", kSponsorMessage, ScreenId::sponsors, kSponsor},
        CodeCase{"Vimmarikisat", "Osallistuminen Cup kisoihin lisätty", {}, kCup},
        CodeCase{"Vimmarivespat", kMotorcycleMessage, ScreenId::carShop, kMotorcycle},
        CodeCase{"Vimmarikaksari", kMotorcycleMessage, ScreenId::carShop, kMotorcycle},
        CodeCase{"Vimmariharrikat", kMotorcycleMessage, ScreenId::carShop, kMotorcycle},
        CodeCase{"Vimmarikaivinkone", "Traktori lisätty kauppaan", {}, kTractor},
        CodeCase{"Vimmarisiimuri", nullptr, {}, kMower},
        CodeCase{"Vimmaritrimmeri", nullptr, {}, kMower},
        CodeCase{"Vimmariniittokone", nullptr, {}, kMower},
        CodeCase{"Vimmarisoittimet", kStereoMessage, {}, kStereo},
        CodeCase{"Vimmarisubbarit", kStereoMessage, {}, kStereo},
        CodeCase{"Vimmarilisävehkeet", "Lisävarusteet asennettu autoon.", {}, kAccessories}),
    [](const auto& info) {
        // The test name keeps ASCII letters only, since gtest names allow no other characters.
        // Bytes of a multi-byte UTF-8 letter fall outside both ranges and are dropped, so
        // "Vimmarijyrsintä" becomes "Vimmarijyrsint" and the names stay distinct.
        std::string name;
        for (const char c : std::string(info.param.code)) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
                name += c;
            }
        }
        return name;
    });

TEST_F(NameCodes, AnyOtherTextIsJustTheName) {
    // Shows the match is exact: other letter case, a leading or trailing space, a shorter word,
    // plain "Vimmari" at this level, "a" in place of "ä", the empty name and a marked name are all
    // only names.
    for (const char* text : {"vimmarikassat", "VimmariKassat", "Vimmarikassat ", " Vimmarikassat",
                             "Vimmarikassa", "Vimmari", "Vimmarilisavehkeet", "", "Kaahari *"}) {
        EXPECT_FALSE(change(text)) << text;
        EXPECT_EQ(state.teamName, text);
    }
    EXPECT_FALSE(state.cheated);
    // Money still at the starting 3000 shows that none of these texts ran the money code.
    EXPECT_EQ(state.money, 3000);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(NameCodes, ACodeTypedTwiceRunsTwice) {
    // A code runs on every change that produces it, not just the first time it is seen.
    change("Vimmarikassat");
    state.money = 5;
    change("Vimmarikassa");
    change("Vimmarikassat");
    // Money reset to 5 goes back to 100000 when the code is entered again.
    EXPECT_EQ(state.money, 100000);

    change("Vimmaripalkinnot");
    change("Vimmaripalkinnot");
    EXPECT_TRUE(wonAndShown(state, Trophy::smpokaali));
    // Winning the trophies twice still leaves three won, since the same flags are set again. There
    // are four messages in all, two per code run twice, and the shorter name shows none.
    EXPECT_EQ(trophiesWon(state), 3);
    EXPECT_EQ(dialogs.messages.size(), 4u);
}

TEST_F(NameCodes, AtTheTwoHardestLevelsACodeTypedKeyByKeyNeverArrives) {
    for (const int level : {2, 3}) {
        state = career();
        state.teamName.clear();
        state.difficulty = level;
        dialogs.messages.clear();
        // Typing at level 2 or 3 gives one refusal message, at "Vimmari"; the six following keys
        // then build "kassat", which is no code, so money and the mark stay as they were.
        type("Vimmarikassat");
        // The seventh key makes "Vimmari": the box is emptied, and the rest is typed afresh.
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{kHardest}) << level;
        EXPECT_EQ(state.teamName, "kassat");
        EXPECT_EQ(state.money, 3000);
        EXPECT_FALSE(state.cheated);
    }
}

TEST_F(NameCodes, AtTheTwoHardestLevelsACodePastedWholeStillWorks) {
    state.difficulty = 2;
    // A paste at level 2 arrives as one change of the whole code, so the code runs.
    change("Vimmarikassat");
    EXPECT_EQ(state.money, 100000);
    EXPECT_TRUE(state.cheated);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Vimmariajojen toiminta kassa nostettu..."});
}

TEST_F(NameCodes, BelowTheHardestLevelsACodeTypedKeyByKeyWorks) {
    for (const int level : {0, 1}) {
        state = career();
        state.teamName.clear();
        state.difficulty = level;
        dialogs.messages.clear();
        // At levels 0 and 1 the last key completes the code, which then runs with its single
        // message.
        type("Vimmarikassat");
        EXPECT_EQ(state.money, 100000) << level;
        EXPECT_EQ(dialogs.messages,
                  std::vector<std::string>{"Vimmariajojen toiminta kassa nostettu..."});
    }
}

TEST_F(NameCodes, TheMachiningCodeTicksEveryOptionAndBuysTheTwoPaidOnesOnCredit) {
    struct Case {
        std::int32_t money;
        bool nitrousBought;
        bool gearboxBought;
        std::int32_t after;
        std::vector<std::string> messages;
    };
    // Traced: 14250 arrives before both purchases, then 15000 and 2000 go out in that order, and
    // each purchase that leaves money below zero adds one credit message. From 749: 14999, then −1
    // (credit), then −2001 (credit). From 750: 15000, then 0 (no credit), then −2000 (credit).
    // From 2750 the balance ends at exactly 0, with no credit message.
    for (const Case& c : {
             // Both still to buy: 14250 in, 15000 and 2000 out, 2750 poorer all told.
             Case{0, false, false, -2750, {kOnCredit, kOnCredit, kAllMachining}},
             Case{749, false, false, -2001, {kOnCredit, kOnCredit, kAllMachining}},
             Case{750, false, false, -2000, {kOnCredit, kAllMachining}},
             Case{1000, false, false, -1750, {kOnCredit, kAllMachining}},
             Case{2750, false, false, 0, {kAllMachining}},
             // A box already ticked does not react to the tick again.
             Case{0, true, false, 12250, {kAllMachining}},
             Case{0, true, true, 14250, {kAllMachining}},
         }) {
        state = career();
        dialogs.messages.clear();
        opened.clear();
        state.money = c.money;
        state.machining.ilokaasu.done = c.nitrousBought;
        // Sets the gearbox option as bought or not, with the flag's other field set opposite to
        // done.
        state.machining.Välitys = {c.gearboxBought, !c.gearboxBought};
        change("Vimmarijyrsintä");
        EXPECT_EQ(state.money, c.after) << c.money;
        EXPECT_EQ(dialogs.messages, c.messages) << c.money;
        EXPECT_EQ(opened, std::vector<ScreenId>{ScreenId::machining});
        const Machining& m = state.machining;
        // All sixteen machining flags end up done, whatever was ticked before.
        for (const MachiningFlag* f :
             {&m.tasapaino, &m.venttiilit, &m.avarrettu, &m.laskettu, &m.vauhtipyörä, &m.kartaani,
              &m.sips, &m.rajoitin, &m.lukko, &m.kori, &m.kytkin, &m.putsari, &m.männät, &m.ahto,
              &m.ilokaasu, &m.Välitys}) {
            EXPECT_TRUE(f->done);
        }
        // Ticking the light body from code is no purchase: the weight stays.
        EXPECT_EQ(state.car.carWeight, 850);
    }
}

TEST_F(NameCodes, ThePartsCodeGivesEveryListItsFullRangeUntilTheShopCloses) {
    // The parts code fills each list with its full range, and the lists below are compared whole,
    // in order.
    change("Vimmaritavara");
    const PartsOffered& o = state.partsOffered;
    EXPECT_EQ(o.engines, (std::vector<std::string>{"2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6",
                                                   "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6",
                                                   "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8",
                                                   "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12"}));
    EXPECT_EQ(o.heads, (std::vector<std::string>{"vakio kansi", "8-venttiilinen", "12-venttiilinen",
                                                 "16-v twincam", "20-v twincam", "24-v twincam",
                                                 "32-v twincam", "40-v twincam", "48-v twincam"}));
    EXPECT_EQ(o.fuelSystems,
              (std::vector<std::string>{
                  "vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex",
                  "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber", "35mm/45mm 2-k Vajert",
                  "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
                  "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku",
                  "4-piste ruisku", "Kisa viritys ruisku"}));
    EXPECT_EQ(o.gearboxes,
              (std::vector<std::string>{"vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac",
                                        "5-v", "5-v Getrac", "5-v Sports", "6-v", "6-v Rally"}));
    EXPECT_EQ(o.turbos, (std::vector<std::string>{"Japanilainen pikkuturbo", "Katepillarin turbo",
                                                  "GM:n remmiahto", "Twinturbo",
                                                  "Garretin twinturbo", "Kisa TwinTurbo"}));
    EXPECT_EQ(o.intercoolers,
              (std::vector<std::string>{"Pieni cooler", "Normaali cooler", "Sports cooler",
                                        "Iso cooler", "Rally cooler", "Tupla kisa Cooler"}));

    const auto list = [this](PartCategory c) { return forSaleList(state, c).items; };
    EXPECT_EQ(list(PartCategory::camshafts),
              (std::vector<std::string>{"vakio nokka", "180 nokka", "200 nokka", "230 sports nokka",
                                        "260 sports nokka", "290 ralli nokka", "320 ralli nokka",
                                        "350 ralli nokka", "400 super nokka"}));
    EXPECT_EQ(list(PartCategory::rearAxles),
              (std::vector<std::string>{"vakio perä", "pitkävälitteinen", "lyhytvälitteinen",
                                        "superlyhyt"}));
    EXPECT_EQ(
        list(PartCategory::exhaustPipes),
        (std::vector<std::string>{"vakio putkisto", "3´ Walker putkisto", "3.5´ Martelius putkisto",
                                  "4´ Simons putkisto", "4.5´ Remus putkisto", "2.5´x2 Walker",
                                  "3´x2 Martelius", "3.5´x2 Simons", "4´x2 Remus"}));
    EXPECT_EQ(list(PartCategory::exhaustManifolds),
              (std::vector<std::string>{"vakio sarja", "Ruiskun pakosarja", "Turbon pakosarja",
                                        "Amis Peltisarja", "Tehdas Peltisarja", "Sports Peltisarja",
                                        "Ralli Peltisarja"}));
    EXPECT_EQ(list(PartCategory::rims),
              (std::vector<std::string>{"12´-Peltivanteet", "13´-Peltivanteet", "13´-Aluvanteet",
                                        "14´-Peltivanteet", "14´-Aluvanteet", "15´-Aluvanteet",
                                        "16´-Aluvanteet", "17´-Aluvanteet", "12´-Hiilikuitu",
                                        "13´-Hiilikuitu", "14´-Hiilikuitu", "15´-Hiilikuitu",
                                        "16´-Hiilikuitu"}));
    EXPECT_EQ(list(PartCategory::tyres),
              (std::vector<std::string>{
                  "Elokuva Renkaat", "vakio kumet", "145 Normaalikumet", "145 Slicksikumet",
                  "165 Normaalikumet", "165 Slicksikumet", "185 Normaalikumet", "185 Slicksikumet",
                  "205 Normaalikumet", "205 Slicksikumet", "225 Normaalikumet", "225 Slicksikumet",
                  "255 Slicksikumet", "285 Slicksikumet", "285 Pehmeäseos", "305 Slicksikumet",
                  "305 Pehmeäseos"}));
    // The intake manifolds and the suspension kits keep their own lists.
    EXPECT_EQ(list(PartCategory::chassis).size(), 5u);

    // Closing the shop lets the code's lists go; the car's own lists stay as the code left them.
    ScriptedRandom random{0.9};
    RecordingSound sound;
    closePartsShop(state, random, sound);
    const auto camshafts = list(PartCategory::camshafts);
    EXPECT_EQ(camshafts.back(), "290 ralli nokka");
    const auto rims = list(PartCategory::rims);
    EXPECT_NE(std::find(rims.begin(), rims.end(), "15´-Peltivanteet"), rims.end());
    EXPECT_EQ(std::find(rims.begin(), rims.end(), "12´-Hiilikuitu"), rims.end());
    EXPECT_EQ(o.engines.size(), 19u);
}

// ---- The program's own changes of the name

class NameByTheProgram : public ::testing::Test {
protected:
    // Loading a new career reads the assets folder, so a small division file with nine CRLF lines
    // is written there first. Music and effects are switched off before any loading runs.
    NameByTheProgram() : folder(temp.path() / "assets", temp.path() / "game") {
        temp.write("assets/data/divari5.div", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\n");
        std::filesystem::create_directories(temp.path() / "game");
        state.sound.music = false;
        state.sound.effects = false;
    }

    void newCareer(const std::string& name, int difficulty) {
        NewCareerChoices choices;
        choices.name = name;
        choices.difficulty = difficulty;
        LoadingSequence seq;
        // The sequence is started and then ticked kLoadingTicks times, which runs every stage
        // through to the end.
        startNewCareer(seq, sound, state.sound);
        for (int i = 0; i < kLoadingTicks; ++i) {
            loadingTick(seq, state, choices, state.sound, random, sound, folder, dialogs);
        }
    }

    TempFolder temp;
    GameFolder folder;
    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

TEST_F(NameByTheProgram, ANewCareerNamedWithACodeRunsItWhenTheNameGoesIntoTheBox) {
    newCareer("Vimmarikaivinkone", 1);
    // The code ran while loading set the name: the tractor is shown and its message recorded.
    EXPECT_EQ(state.teamName, "Vimmarikaivinkone");
    EXPECT_TRUE(shown(state, "Traktori"));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Traktori lisätty kauppaan"});
    // The rest of the same stage follows the code: the new career starts without the mark.
    EXPECT_FALSE(state.cheated);
}

// At level 2 the name "Vimmari" is refused each time it is copied into the box, so the career
// starts with an empty name.
TEST_F(NameByTheProgram, ANewCareerNamedVimmariAtTheHardestLevelStartsWithoutAName) {
    newCareer("Vimmari", 2);
    EXPECT_EQ(state.teamName, "");
    // The stage that copies the name runs on three ticks (the last of the stage before it goes
    // on into it), and each copy is a change refused.
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{kHardest, kHardest, kHardest}));
}

TEST_F(NameByTheProgram, ALoadedCodeNameRunsOnceTheCareerIsInPlace) {
    // A save carries a code as its name, with the mark cleared and money at 500; ten 0.5 values
    // feed the random draws taken while loading.
    GameState saved = testing::playedCareer();
    saved.teamName = "Vimmarikassat";
    saved.cheated = false;
    saved.money = 500;
    ASSERT_TRUE(writeSavedGameFile(folder, "koodi.sav", saved));
    for (int i = 0; i < 10; ++i) {
        random.push(0.5);
    }
    // The loader calls this after the career is in place, so the code's message comes before the
    // loader's own "Tilanne avattu".
    const auto nameChanged = [this](GameState& s) { onNameChanged(s, dialogs, {}); };
    ASSERT_TRUE(
        loadGame(state, folder, "koodi.sav", "Vimmarikassat", random, dialogs, sound, nameChanged));
    EXPECT_EQ(state.money, 100000);
    EXPECT_TRUE(state.cheated);
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{
                                    "Vimmariajojen toiminta kassa nostettu...", "Tilanne avattu"}));
}

TEST_F(NameByTheProgram, AMarkedNameOfACompletedCareerSavesAndLoads) {
    GameState saved = testing::playedCareer();
    // The marker " *" takes the name two characters past kTeamNameMaxLength.
    saved.teamName = std::string(kTeamNameMaxLength, 'K') + " *";
    ASSERT_TRUE(writeSavedGameFile(folder, "merkki.sav", saved));
    for (int i = 0; i < 10; ++i) {
        random.push(0.5);
    }
    // The name comes from the file, not from the fourth argument: "x" is passed, yet the saved
    // name is restored unchanged.
    ASSERT_TRUE(loadGame(state, folder, "merkki.sav", "x", random, dialogs, sound));
    EXPECT_EQ(state.teamName, saved.teamName);
}

}  // namespace
}  // namespace vimmari
