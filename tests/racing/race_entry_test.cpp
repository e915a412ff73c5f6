#include "racing/race_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cars/catalogue.h"
#include "core/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "tuning/performance.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;

double rFor(int value, int a, int b) {
    return ScriptedRandom::rFor(value, a, b);
}

const CarModel* car(std::string_view picture) {
    const CarModel* c = carByPicture(picture);
    EXPECT_NE(c, nullptr) << picture;
    return c;
}

// A career that owns the car as the shop sells it, with a rear axle added where the car has the
// choice, a full tank and an inspected nitrous system (so the strain is the plain sum).
GameState careerWith(std::string_view picture) {
    GameState state;
    const CarModel* c = car(picture);
    state.car.ownedCar = c;
    state.car.carWeight = c->weight;
    state.car.parts = standardParts(*c);
    state.rearAxleChoiceEnabled = c->hasRearAxleChoice;
    if (c->hasRearAxleChoice && state.car.parts.rearAxle.empty()) {
        state.car.parts.rearAxle = "vakio perä";
    }
    applyPurchaseMachining(state.machining, *c);
    state.fuelLevel = 0;
    state.difficulty = 2;
    state.adjustments.nitrousChecked = true;
    state.league.division = "5";
    state.league.nextDivisionRival = {car("Picture2"), 48, 4.0};
    // A new career makes the player's marks 60 wide.
    state.strip.tyreMarks[0].width = 60;
    state.strip.tyreMarks[1].width = 60;
    return state;
}

// The figures the performance model gives the car as it stands.
GameState modelled(const GameState& state) {
    GameState copy = state;
    recalculatePerformance(copy);
    return copy;
}

// ---------------------------------------------------------------------------------------------
// Readiness

constexpr const char* kNoEngine = "Sinulla ei ole moottoria..";
constexpr const char* kNoHead = "Sinulla ei ole kantta..";
constexpr const char* kNoAxle = "Peräsi on viallinen..";
constexpr const char* kNoGearbox = "Ei sinulla ole laatikkoa..";
constexpr const char* kNoRims = "Ei sinulla ole edes renkaita!!";
constexpr const char* kNoCamshaft = "Mihis se nokka-akseli on unohtunu??";
constexpr const char* kNoCarburettor = "Se on ikävä ajaa ilman kaasutinta..";
constexpr const char* kLooseTurbo =
    "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!";
constexpr const char* kNoTyres = "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!";
constexpr const char* kSingleIntake =
    "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva.";
constexpr const char* kTwinIntake =
    "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva.";
constexpr const char* kTurboIntake =
    "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä.";
constexpr const char* kInjectionIntake =
    "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva yhdistelmä.";
constexpr const char* kInjectionTurboIntake =
    "Sinulla on ruiskuturbon imusarja, mutta tekniikkasi kokoonpano ei ole yhteensopiva.";
constexpr const char* kHeadMismatch = "Kantesi ei täsmää moottoriin, vaihda kansi..";
constexpr const char* kTopFuelBanned =
    "Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa";

// A part slot set to a value ("" empties it).
struct Fit {
    std::string PartSlots::*slot;
    const char* value;
};

struct ReadyCase {
    const char* name;
    const char* picture;  // Picture1: front drive, no rear-axle choice, injection
    std::vector<Fit> fits;
    const char* message;  // nullptr: the car may race
};

void PrintTo(const ReadyCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kEngine = &PartSlots::engineCode;
constexpr auto kHead = &PartSlots::cylinderHead;
constexpr auto kAxle = &PartSlots::rearAxle;
constexpr auto kGearbox = &PartSlots::gearbox;
constexpr auto kRims = &PartSlots::rimSize;
constexpr auto kCamshaft = &PartSlots::camshaft;
constexpr auto kFuel = &PartSlots::carburettor;
constexpr auto kManifold = &PartSlots::exhaustManifold;
constexpr auto kTurbo = &PartSlots::turbo;
constexpr auto kTyres = &PartSlots::tyres;
constexpr auto kIntake = &PartSlots::intakeManifold;

const std::vector<ReadyCase> kReadyCases = {
    {"stock car races", "Picture1", {}, nullptr},
    // The required parts, one at a time.
    {"no engine", "Picture1", {{kEngine, ""}}, kNoEngine},
    {"no head", "Picture1", {{kHead, ""}}, kNoHead},
    {"no rear axle with the choice", "Picture18", {{kAxle, ""}}, kNoAxle},
    {"no rear axle without the choice", "Picture1", {{kAxle, ""}}, nullptr},
    {"no gearbox", "Picture1", {{kGearbox, ""}}, kNoGearbox},
    {"no rims", "Picture1", {{kRims, ""}}, kNoRims},
    {"no camshaft", "Picture1", {{kCamshaft, ""}}, kNoCamshaft},
    {"no fuel system", "Picture1", {{kFuel, ""}}, kNoCarburettor},
    {"turbo without a manifold",
     "Picture1",
     {{kTurbo, "Japanilainen pikkuturbo"}, {kManifold, ""}},
     kLooseTurbo},
    {"neither turbo nor manifold", "Picture1", {{kManifold, ""}}, nullptr},
    {"turbo with a manifold", "Picture1", {{kTurbo, "Japanilainen pikkuturbo"}}, nullptr},
    {"no tyres", "Picture1", {{kTyres, ""}}, kNoTyres},
    // Two failures: the earlier test of the table wins, pair by pair down the table.
    {"engine before head", "Picture1", {{kEngine, ""}, {kHead, ""}}, kNoEngine},
    {"head before axle", "Picture18", {{kHead, ""}, {kAxle, ""}}, kNoHead},
    {"axle before gearbox", "Picture18", {{kAxle, ""}, {kGearbox, ""}}, kNoAxle},
    {"gearbox before rims", "Picture1", {{kGearbox, ""}, {kRims, ""}}, kNoGearbox},
    {"rims before camshaft", "Picture1", {{kRims, ""}, {kCamshaft, ""}}, kNoRims},
    {"camshaft before fuel system", "Picture1", {{kCamshaft, ""}, {kFuel, ""}}, kNoCamshaft},
    {"fuel system before loose turbo",
     "Picture1",
     {{kFuel, ""}, {kTurbo, "Garret 1"}, {kManifold, ""}},
     kNoCarburettor},
    {"loose turbo before tyres",
     "Picture1",
     {{kTurbo, "Garret 1"}, {kManifold, ""}, {kTyres, ""}},
     kLooseTurbo},
    {"tyres before a wrong intake",
     "Picture1",
     {{kTyres, ""}, {kIntake, "imusarja tuplille"}},
     kNoTyres},
    // The intake manifold against the fuel system the model sees (Picture1 has injection).
    {"stock intake on injection", "Picture1", {{kIntake, "vakio imusarja"}}, kSingleIntake},
    {"stock intake on twins",
     "Picture1",
     {{kIntake, "vakio imusarja"}, {kFuel, "2x45mm Weberin tuplat"}},
     kSingleIntake},
    {"stock intake on a 2-k carburettor",
     "Picture1",
     {{kIntake, "vakio imusarja"}, {kFuel, "38mm/38mm 2-k Weber"}},
     nullptr},
    {"stock intake on the stock carburettor",
     "Picture1",
     {{kIntake, "vakio imusarja"}, {kFuel, "vakio kaasari"}},
     nullptr},
    {"twin intake on injection", "Picture1", {{kIntake, "imusarja tuplille"}}, kTwinIntake},
    {"twin intake on twins",
     "Picture1",
     {{kIntake, "imusarja tuplille"}, {kFuel, "2x35mm Solexin tuplat"}},
     nullptr},
    {"turbo intake without a turbo", "Picture1", {{kIntake, "turbon imusarja"}}, kTurboIntake},
    {"turbo intake with a turbo",
     "Picture1",
     {{kIntake, "turbon imusarja"}, {kTurbo, "Katepillarin turbo"}},
     nullptr},
    {"injection intake on a carburettor",
     "Picture1",
     {{kFuel, "45mm 1-k Weber"}},
     kInjectionIntake},
    {"injection-turbo intake on a carburettor",
     "Picture1",
     {{kIntake, "ruiskuturbon imusarja"}, {kFuel, "vakio kaasari"}},
     kInjectionTurboIntake},
    {"injection-turbo intake on injection",
     "Picture1",
     {{kIntake, "ruiskuturbon imusarja"}},
     nullptr},
    {"injection-turbo intake on a turbo",
     "Picture1",
     {{kIntake, "ruiskuturbon imusarja"}, {kFuel, "vakio kaasari"}, {kTurbo, "Garret 1"}},
     nullptr},
    {"no intake at all", "Picture1", {{kIntake, ""}}, nullptr},
    {"intake before head",
     "Picture1",
     {{kIntake, "turbon imusarja"}, {kHead, "24-v twincam"}},
     kTurboIntake},
};

class Readiness : public ::testing::TestWithParam<ReadyCase> {};

TEST_P(Readiness, FirstFailingTestTellsWhy) {
    const ReadyCase& c = GetParam();
    GameState state = careerWith(c.picture);
    for (const Fit& fit : c.fits) {
        state.car.parts.*fit.slot = fit.value;
    }
    const auto message = checkCarReady(state, false);
    if (c.message == nullptr) {
        EXPECT_EQ(message, std::nullopt);
    } else {
        EXPECT_EQ(message, std::optional<std::string_view>(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(RaceEntry, Readiness, ::testing::ValuesIn(kReadyCases),
                         [](const ::testing::TestParamInfo<ReadyCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (std::isalnum(static_cast<unsigned char>(ch)) == 0) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

struct HeadCase {
    const char* engine;
    const char* head;
    bool fits;
};

TEST(RaceEntryHead, MustMatchTheCylinders) {
    const HeadCase cases[] = {
        {"2.0s-4", "8-venttiilinen", true},
        {"2.0s-4", "16-v twincam", true},
        {"2.0s-4", "12-venttiilinen", false},
        {"2.0s-4", "32-v twincam", false},
        {"2.0s-5", "10-venttiilinen", true},
        {"2.0s-5", "20-v twincam", true},
        {"2.0s-5", "16-v twincam", false},
        {"2.0s-6", "12-venttiilinen", true},
        {"2.0s-6", "24-v twincam", true},
        {"2.0s-6", "16-v twincam", false},
        {"5.0v-8", "16-v twincam", true},
        {"5.0v-8", "32-v twincam", true},
        {"5.0v-8", "8-venttiilinen", false},
        {"7.0v-10", "20-v twincam", true},
        {"7.0v-10", "40-v twincam", true},
        {"7.0v-10", "10-venttiilinen", false},
        {"10.0v-12", "24-v twincam", true},
        {"10.0v-12", "48-v twincam", true},
        {"10.0v-12", "12-venttiilinen", false},
        {"10.0v-12", "40-v twincam", false},
        // The stock head fits every engine.
        {"2.0s-4", "vakio kansi", true},
        {"2.0s-6", "vakio kansi", true},
        {"10.5v-12", "vakio kansi", true},
    };
    for (const HeadCase& c : cases) {
        GameState state = careerWith("Picture1");
        // A count left from an earlier engine: the test must see the model's fresh count.
        state.car.cylinderCount = 4;
        state.car.parts.engineCode = c.engine;
        state.car.parts.cylinderHead = c.head;
        const auto message = checkCarReady(state, false);
        if (c.fits) {
            EXPECT_EQ(message, std::nullopt) << c.engine << " " << c.head;
        } else {
            EXPECT_EQ(message, std::optional<std::string_view>(kHeadMismatch))
                << c.engine << " " << c.head;
        }
    }
}

TEST(RaceEntryTopFuel, RefusedOnlyInTheLongRace) {
    for (const char* picture : {"Picture36", "Picture70", "Picture68", "Picture69"}) {
        GameState state = careerWith(picture);
        EXPECT_EQ(checkCarReady(state, false), std::nullopt) << picture;
        EXPECT_EQ(checkCarReady(state, true), std::optional<std::string_view>(kTopFuelBanned))
            << picture;
    }
    GameState shelby = careerWith("Picture91");
    EXPECT_EQ(checkCarReady(shelby, true), std::nullopt);

    // A wrong head is told before the ban.
    GameState topFuel = careerWith("Picture70");
    topFuel.car.parts.cylinderHead = "8-venttiilinen";
    EXPECT_EQ(checkCarReady(topFuel, true), std::optional<std::string_view>(kHeadMismatch));
}

TEST(RaceEntryReadiness, PerformanceRunsBetweenTheTwoTables) {
    const auto stale = [](GameState& s) {
        s.car.horsePower = -1;
        s.car.gearRatio = -1;
        s.car.cylinderCount = 0;
    };
    const GameState fresh = modelled(careerWith("Picture1"));

    GameState ready = careerWith("Picture1");
    stale(ready);
    ASSERT_EQ(checkCarReady(ready, false), std::nullopt);
    EXPECT_EQ(ready.car.horsePower, fresh.car.horsePower);
    EXPECT_DOUBLE_EQ(ready.car.gearRatio, fresh.car.gearRatio);
    EXPECT_EQ(ready.car.cylinderCount, 4);

    // Refused by the second table: the figures are fresh all the same.
    GameState wrongIntake = careerWith("Picture1");
    stale(wrongIntake);
    wrongIntake.car.parts.intakeManifold = "turbon imusarja";
    ASSERT_NE(checkCarReady(wrongIntake, false), std::nullopt);
    EXPECT_EQ(wrongIntake.car.horsePower, modelled(wrongIntake).car.horsePower);

    // Refused by the first table: the model has not run.
    GameState noTyres = careerWith("Picture1");
    stale(noTyres);
    noTyres.car.parts.tyres.clear();
    ASSERT_NE(checkCarReady(noTyres, false), std::nullopt);
    EXPECT_EQ(noTyres.car.horsePower, -1);
    EXPECT_DOUBLE_EQ(noTyres.car.gearRatio, -1);
}

// ---------------------------------------------------------------------------------------------
// The quarter-mile entry

// The draws of one entry, in the order it takes them; 0 where a draw is not made.
struct Draws {
    int backdrop = 1;       // 1..3
    int hare = 2;           // 1..15
    int sticker = 1;        // 1..2
    int logo = 0;           // 1..15, only after sticker 2
    int playerMarks = 1;    // 1..2, only without a locked differential
    int opponentMarks = 3;  // 1..4
    int sabotage = 0;       // 1..4, only with a sabotage pending
};

class QuarterMileEntry : public ::testing::Test {
protected:
    QuarterMileEntry() : state(careerWith("Picture1")) {}

    EntryOutcome enter(const Draws& d = {}) {
        random.push(rFor(d.backdrop, 1, 3));
        random.push(rFor(d.hare, 1, 15));
        random.push(rFor(d.sticker, 1, 2));
        if (d.logo != 0) {
            random.push(rFor(d.logo, 1, 15));
        }
        if (d.playerMarks != 0) {
            random.push(rFor(d.playerMarks, 1, 2));
        }
        random.push(rFor(d.opponentMarks, 1, 4));
        if (d.sabotage != 0) {
            random.push(rFor(d.sabotage, 1, 4));
        }
        const EntryOutcome outcome = enterQuarterMile(state, random, sound, dialogs);
        EXPECT_EQ(random.remaining(), 0u) << "draws left unused";
        return outcome;
    }

    bool soundCalled(const std::string& call) const {
        return std::find(sound.calls.begin(), sound.calls.end(), call) != sound.calls.end();
    }
    std::ptrdiff_t soundIndex(const std::string& call) const {
        return std::find(sound.calls.begin(), sound.calls.end(), call) - sound.calls.begin();
    }

    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

TEST_F(QuarterMileEntry, AWholeEntryPreparesTheStrip) {
    state.league.division = "3";
    state.league.nextDivisionRival = {car("Picture19"), 260, 6.6};
    state.money = 4000;
    state.sponsorContribution = "250";
    state.sponsorSticker = 5;
    state.car.tyreLife = 5.7;
    state.adjustments.nitrousMixture = 2;
    state.car.horsePower = 9999;  // stale figures
    const GameState fresh = modelled(state);
    ASSERT_LT(fresh.car.horsePower, 100);  // a small 4-cylinder: the moped sound

    ASSERT_EQ(enter({.backdrop = 2,
                     .hare = 1,
                     .sticker = 2,
                     .logo = 7,
                     .playerMarks = 2,
                     .opponentMarks = 4}),
              EntryOutcome::started);
    const StripRace& s = state.strip;
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_EQ(s.background, 3);  // 2 + 1 in division "3"
    EXPECT_TRUE(s.hare.visible);
    EXPECT_FALSE(s.hareRunOver);

    // The opponent waiting on the strip and the player's fresh figures.
    EXPECT_EQ(s.opponentBody, car("Picture19"));
    EXPECT_EQ(s.opponentHp, 260);
    EXPECT_DOUBLE_EQ(s.opponentRatio, 6.6);
    EXPECT_EQ(state.car.horsePower, fresh.car.horsePower);
    EXPECT_EQ(s.playerHp, fresh.car.horsePower);
    EXPECT_DOUBLE_EQ(s.playerRatio, fresh.car.gearRatio);
    EXPECT_DOUBLE_EQ(s.playerGrip, fresh.car.grip);
    EXPECT_EQ(s.strain, fresh.car.horsePower * 3);  // difficulty 2: the plain sum
    EXPECT_EQ(s.revStep, 1);
    EXPECT_EQ(s.nitrousPush, 40);
    EXPECT_EQ(s.sabotage, 0);

    // The career's side of it.
    EXPECT_EQ(state.money, 4250);
    EXPECT_DOUBLE_EQ(state.car.tyreLife, 4);

    // The start line.
    EXPECT_EQ(s.stripRevs, 1);
    EXPECT_EQ(s.currentGear, 1);
    EXPECT_EQ(s.lightTicks, 0);
    EXPECT_DOUBLE_EQ(s.playerSpeed, 1);
    EXPECT_DOUBLE_EQ(s.opponentSpeed, 1);
    EXPECT_TRUE(s.lightsRunning);
    EXPECT_FALSE(s.runRunning);
    EXPECT_TRUE(s.boardShown);
    EXPECT_EQ(s.lamps, (std::array<Lamp, 3>{Lamp::musta, Lamp::musta, Lamp::musta}));
    EXPECT_DOUBLE_EQ(s.player.top, 0);
    EXPECT_DOUBLE_EQ(s.player.left, 240);
    EXPECT_DOUBLE_EQ(s.opponent.top, 0);
    EXPECT_DOUBLE_EQ(s.opponent.left, 1560);

    EXPECT_DOUBLE_EQ(s.player.width, kBodyWidth);
    EXPECT_DOUBLE_EQ(s.player.height, kBodyHeight);
    EXPECT_DOUBLE_EQ(s.opponent.width, kBodyWidth);
    EXPECT_DOUBLE_EQ(s.opponent.height, kBodyHeight);

    // Stickers at 27 % of the body's width and 60 % of its height.
    EXPECT_TRUE(s.opponentSticker.visible);
    EXPECT_EQ(s.opponentLogo, 7);
    EXPECT_NEAR(s.opponentSticker.left, 1560 + 162, 1);
    EXPECT_NEAR(s.opponentSticker.top, 720, 1);
    EXPECT_TRUE(s.playerSticker.visible);
    EXPECT_NEAR(s.playerSticker.left, 240 + 162, 1);
    EXPECT_NEAR(s.playerSticker.top, 720, 1);

    // Tyre marks: player draw 2 shows raita1 only, front drive at 500; the opponent's both, 90
    // wide for 260 hp; the second mark of each car by the body's right edge.
    EXPECT_TRUE(s.tyreMarks[0].visible);
    EXPECT_FALSE(s.tyreMarks[1].visible);
    EXPECT_DOUBLE_EQ(s.tyreMarks[0].top, 500);
    EXPECT_DOUBLE_EQ(s.tyreMarks[1].top, 500);
    EXPECT_TRUE(s.tyreMarks[2].visible);
    EXPECT_TRUE(s.tyreMarks[3].visible);
    EXPECT_DOUBLE_EQ(s.tyreMarks[2].width, 90);
    EXPECT_DOUBLE_EQ(s.tyreMarks[3].width, 90);
    EXPECT_DOUBLE_EQ(s.tyreMarks[3].left, 1560 + 600 - (90 + 25));
    EXPECT_DOUBLE_EQ(s.tyreMarks[1].width, 60);
    EXPECT_DOUBLE_EQ(s.tyreMarks[1].left, 240 + 600 - (60 + 25));
    for (const Box& mark : s.tyreMarks) {
        EXPECT_DOUBLE_EQ(mark.height, 0);
    }

    // The hub's click first, then the engine at the idle pitch; no turbo loop.
    ASSERT_FALSE(sound.calls.empty());
    EXPECT_EQ(sound.calls.front(), "play menu 1");
    EXPECT_TRUE(soundCalled("load race 10 äänet/mopo.wav"));
    EXPECT_TRUE(soundCalled("frequency race 10 11900"));
    EXPECT_TRUE(soundCalled("loop race 10"));
    EXPECT_LT(soundIndex("load race 10 äänet/mopo.wav"), soundIndex("loop race 10"));
    EXPECT_FALSE(soundCalled("loop race 9"));
}

TEST_F(QuarterMileEntry, WithEffectsOffNothingIsHeard) {
    state.sound.effects = false;
    state.car.parts.turbo = "Garret 1";
    ASSERT_EQ(enter(), EntryOutcome::started);
    EXPECT_TRUE(sound.calls.empty());

    GameState noCar = careerWith("Picture1");
    noCar.sound.effects = false;
    noCar.car.ownedCar = nullptr;
    EXPECT_EQ(enterQuarterMile(noCar, random, sound, dialogs), EntryOutcome::refused);
    EXPECT_TRUE(sound.calls.empty());
}

struct RefusalCase {
    const char* name;
    std::function<void(GameState&)> setUp;
    bool longRaceShown;
    EntryOutcome outcome;
    std::vector<std::string> messages;
};

TEST(QuarterMileRefusal, InOrderAndWithoutChanges) {
    const auto emptyTank = [](GameState& s) { s.fuelLevel = kEmptyTank; };
    const auto noCar = [](GameState& s) { s.car.ownedCar = nullptr; };
    const auto racing = [](GameState& s) { s.strip.lightsRunning = true; };
    const auto noEngine = [](GameState& s) { s.car.parts.engineCode.clear(); };
    const std::string fuel = "Ei sinulla ole bensaa osallistua kisoihin!!";
    const std::string none = "Sinulla ei ole autoa...";
    const RefusalCase cases[] = {
        {"empty tank", emptyTank, false, EntryOutcome::refused, {fuel}},
        {"empty tank before the car tests",
         [&](GameState& s) { emptyTank(s), noEngine(s); },
         false,
         EntryOutcome::refused,
         {fuel}},
        {"empty tank before no car",
         [&](GameState& s) { emptyTank(s), noCar(s); },
         false,
         EntryOutcome::refused,
         {fuel}},
        {"no car", noCar, false, EntryOutcome::refused, {none}},
        {"no car before the running race",
         [&](GameState& s) { noCar(s), racing(s); },
         false,
         EntryOutcome::refused,
         {none}},
        {"lights running", racing, false, EntryOutcome::busy, {}},
        {"run running",
         [](GameState& s) { s.strip.runRunning = true; },
         false,
         EntryOutcome::busy,
         {}},
        {"long race in front", [](GameState&) {}, true, EntryOutcome::busy, {}},
        {"running race before the car tests",
         [&](GameState& s) { racing(s), noEngine(s); },
         false,
         EntryOutcome::busy,
         {}},
        {"car test", noEngine, false, EntryOutcome::refused, {"Sinulla ei ole moottoria.."}},
    };
    for (const RefusalCase& c : cases) {
        GameState state = careerWith("Picture1");
        state.money = 4000;
        state.sponsorContribution = "300";
        state.car.tyreLife = 6;
        state.sabotagePending = true;
        state.sabotageButtonEnabled = false;
        state.strip.background = 5;
        c.setUp(state);
        ScriptedRandom random;  // any draw would throw
        RecordingSound sound;
        RecordingDialogs dialogs;
        EntryOutcome outcome{};
        EXPECT_NO_THROW(outcome = enterQuarterMile(state, random, sound, dialogs, c.longRaceShown))
            << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
        EXPECT_EQ(dialogs.messages, c.messages) << c.name;
        EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 1"}) << c.name;
        EXPECT_EQ(state.money, 4000) << c.name;
        EXPECT_DOUBLE_EQ(state.car.tyreLife, 6) << c.name;
        EXPECT_TRUE(state.sabotagePending) << c.name;
        EXPECT_FALSE(state.sabotageButtonEnabled) << c.name;
        EXPECT_EQ(state.strip.background, 5) << c.name;
    }
}

TEST_F(QuarterMileEntry, ATankJustShortOfEmptyStillRaces) {
    state.fuelLevel = kEmptyTank - 1;
    EXPECT_EQ(enter(), EntryOutcome::started);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(QuarterMileEntry, BackdropByDivision) {
    struct Case {
        const char* division;
        int draw;
        int background;
    };
    const Case cases[] = {
        {"5", 1, 1},     {"5", 3, 3},       {"4", 1, 2},       {"3", 3, 4},
        {"2", 1, 3},     {"2", 3, 5},       {"1", 2, 5},       {"1", 3, 6},
        {"Funny", 1, 4}, {"TopFuel", 1, 5}, {"TopFuel", 3, 6},  // level 7 is still the sixth
                                                                // backdrop
    };
    for (const Case& c : cases) {
        state.league.division = c.division;
        ASSERT_EQ(enter({.backdrop = c.draw}), EntryOutcome::started);
        EXPECT_EQ(state.strip.background, c.background) << c.division << " " << c.draw;
        state.strip.lightsRunning = false;  // the race is over before the next entry
    }
}

TEST_F(QuarterMileEntry, HareOnlyOnOne) {
    ASSERT_EQ(enter({.hare = 15}), EntryOutcome::started);
    EXPECT_FALSE(state.strip.hare.visible);

    state.strip.lightsRunning = false;
    state.strip.hareRunOver = true;  // run over in the last race
    ASSERT_EQ(enter({.hare = 1}), EntryOutcome::started);
    EXPECT_TRUE(state.strip.hare.visible);
    EXPECT_FALSE(state.strip.hareRunOver);
}

TEST_F(QuarterMileEntry, OpponentWithoutStickerAndPlayerWithoutSponsor) {
    state.strip.opponentSticker.visible = true;  // left from the last race
    state.strip.playerSticker.visible = true;
    state.sponsorSticker = 0;
    ASSERT_EQ(enter({.sticker = 1}), EntryOutcome::started);
    EXPECT_FALSE(state.strip.opponentSticker.visible);
    EXPECT_FALSE(state.strip.playerSticker.visible);
}

TEST_F(QuarterMileEntry, OpponentMarkWidthByItsHorsepower) {
    const std::pair<int, double> cases[] = {{109, 60}, {110, 75}, {249, 75},
                                            {250, 90}, {399, 90}, {400, 100}};
    for (const auto& [hp, width] : cases) {
        state.league.nextDivisionRival.horsePower = hp;
        ASSERT_EQ(enter(), EntryOutcome::started);
        const StripRace& s = state.strip;
        EXPECT_DOUBLE_EQ(s.tyreMarks[2].width, width) << hp;
        EXPECT_DOUBLE_EQ(s.tyreMarks[3].width, width) << hp;
        EXPECT_DOUBLE_EQ(s.tyreMarks[3].left, 1560 + 600 - (width + 25)) << hp;
        state.strip.lightsRunning = false;
    }
}

TEST(QuarterMileMarks, ShownByDriveDifferentialAndDraws) {
    struct Case {
        const char* name;
        const char* picture;
        bool locked;
        int playerDraw;  // 0: not drawn
        int opponentDraw;
        std::array<bool, 4> shown;
        double playerTop;
    };
    const Case cases[] = {
        {"front drive, draw 1", "Picture1", false, 1, 3, {false, true, true, true}, 500},
        {"front drive, draw 2", "Picture1", false, 2, 3, {true, false, true, true}, 500},
        {"rear drive, draw 1", "Picture18", false, 1, 4, {false, true, true, true}, 120},
        {"locked differential", "Picture18", true, 0, 3, {true, true, true, true}, 120},
        {"opponent draw 1", "Picture1", false, 2, 1, {true, false, false, true}, 500},
        {"opponent draw 2", "Picture1", false, 2, 2, {true, false, true, false}, 500},
    };
    for (const Case& c : cases) {
        GameState state = careerWith(c.picture);
        state.machining.lukko.done = c.locked;
        // Each mark left from the last race the other way round.
        for (std::size_t i = 0; i < 4; ++i) {
            state.strip.tyreMarks[i].visible = !c.shown[i];
        }
        ScriptedRandom random{rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2)};
        if (c.playerDraw != 0) {
            random.push(rFor(c.playerDraw, 1, 2));
        }
        random.push(rFor(c.opponentDraw, 1, 4));
        RecordingSound sound;
        RecordingDialogs dialogs;
        ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started) << c.name;
        EXPECT_EQ(random.remaining(), 0u) << c.name;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(state.strip.tyreMarks[i].visible, c.shown[i]) << c.name << " raita" << i + 1;
        }
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[0].top, c.playerTop) << c.name;
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[1].top, c.playerTop) << c.name;
    }
}

// Only the opponent's marks are sized by horsepower; the player's are as wide as the tyres the
// parts shop fitted (60 for stock tyres, 90 for 225 slicks) and the entry leaves them so.
TEST(QuarterMileMarks, PlayerMarksKeepTheTyresWidth) {
    struct Case {
        const char* picture;
        const char* tyres;
        double width;
    };
    const Case cases[] = {{"Picture91", "vakio kumet", 60}, {"Picture1", "225 Slicksikumet", 90}};
    for (const Case& c : cases) {
        GameState state = careerWith(c.picture);
        state.car.parts.tyres = c.tyres;
        state.strip.tyreMarks[0].width = c.width;
        state.strip.tyreMarks[1].width = c.width;
        ScriptedRandom random{rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2), rFor(1, 1, 2),
                              rFor(3, 1, 4)};
        RecordingSound sound;
        RecordingDialogs dialogs;
        ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started);
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[0].width, c.width) << c.picture;
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[1].width, c.width) << c.picture;
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[1].left, 240 + 600 - (c.width + 25)) << c.picture;
    }
}

TEST_F(QuarterMileEntry, NitrousPushByMixture) {
    const int pushes[] = {10, 25, 40, 60};
    for (int mixture = 0; mixture < 4; ++mixture) {
        state.adjustments.nitrousMixture = mixture;
        ASSERT_EQ(enter(), EntryOutcome::started);
        EXPECT_EQ(state.strip.nitrousPush, pushes[mixture]) << mixture;
        state.strip.lightsRunning = false;
    }
}

TEST(QuarterMileRevStep, ByHorsepowerAndTheHeadWork) {
    const auto allFour = [](GameState& s) {
        s.machining.laskettu.done = s.machining.avarrettu.done = true;
        s.machining.venttiilit.done = s.machining.vauhtipyörä.done = true;
    };
    // Tunings of the Shelby that the performance model puts exactly on the limits.
    const auto shelby = [](const char* engine, const char* turbo, int ignition, int rear,
                           int front) {
        return [=](GameState& s) {
            s = careerWith("Picture91");
            s.car.parts.engineCode = engine;
            s.car.parts.cylinderHead = "vakio kansi";
            s.car.parts.turbo = turbo;
            s.adjustments.ignitionTiming = ignition;
            s.adjustments.rearTyrePressure = rear;
            s.adjustments.frontTyrePressure = front;
        };
    };
    struct Case {
        const char* name;
        std::function<void(GameState&)> setUp;
        int hp;  // what the model gives, checked first
        int revStep;
    };
    const Case cases[] = {
        {"200 hp", shelby("2.5v-6", "", -3, 0, 3), 200, 1},
        {"201 hp", shelby("2.5v-6", "", -3, 0, 2), 201, 2},
        {"600 hp", shelby("7.0v-10", "Kisa TwinTurbo", -6, 3, 6), 600, 2},
        {"601 hp", shelby("7.0v-10", "Kisa TwinTurbo", -6, 2, 7), 601, 3},
        {"small car, all four head jobs", allFour, 0, 2},
        {"small car, three of them",
         [&](GameState& s) {
             allFour(s);
             s.machining.vauhtipyörä.done = false;
         },
         0, 1},
        {"601 hp and all four",
         [&](GameState& s) {
             shelby("7.0v-10", "Kisa TwinTurbo", -6, 2, 7)(s);
             allFour(s);
         },
         0, 4},
    };
    for (const Case& c : cases) {
        GameState state = careerWith("Picture1");
        c.setUp(state);
        if (c.hp != 0) {
            ASSERT_EQ(modelled(state).car.horsePower, c.hp) << c.name;
        }
        ScriptedRandom random{rFor(1, 1, 3), rFor(2, 1, 15), rFor(1, 1, 2), rFor(1, 1, 2),
                              rFor(3, 1, 4)};
        RecordingSound sound;
        RecordingDialogs dialogs;
        ASSERT_EQ(enterQuarterMile(state, random, sound, dialogs), EntryOutcome::started) << c.name;
        EXPECT_EQ(state.strip.revStep, c.revStep) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Sabotage

class Sabotage : public QuarterMileEntry {
protected:
    Sabotage() {
        state.money = 4000;
        state.league.divisionPoints = 4;
        state.league.nextDivisionRival = {car("Picture8"), 125, 3.5};
        state.sabotagePending = true;
        state.sabotageButtonEnabled = false;
    }

    void expectOpponentWeakened(double ratio) {
        EXPECT_EQ(state.strip.opponentHp, 37);  // Int(125 x 0.3)
        EXPECT_NEAR(state.strip.playerRatio, ratio - 0.2, 1e-9);
        EXPECT_EQ(state.strip.sabotage, 50);
        EXPECT_TRUE(state.sabotageButtonEnabled);
        // The marks were drawn for the opponent before the sabotage: 125 hp.
        EXPECT_DOUBLE_EQ(state.strip.tyreMarks[3].width, 75);
    }
};

TEST_F(Sabotage, CaughtCostsMoneyPointsAndTheEngine) {
    const GameState fresh = modelled(state);
    ASSERT_EQ(enter({.sabotage = 1}), EntryOutcome::started);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Jäit sabotoinnista kiinni. Menetit edelliset "
                                       "pisteesi, ja tämän kisan jälkeen moottorisi.Lisäksi "
                                       "sait 2000 mk sakot!!"});
    EXPECT_EQ(state.money, 2000);
    EXPECT_EQ(state.car.parts.engineCode, "");
    EXPECT_EQ(state.league.divisionPoints, 0);
    // The race still runs, on the horsepower set before the engine went.
    EXPECT_TRUE(state.strip.lightsRunning);
    EXPECT_EQ(state.strip.playerHp, fresh.car.horsePower);
    expectOpponentWeakened(fresh.car.gearRatio);
}

TEST_F(Sabotage, NotCaughtWeakensTheOpponentAlone) {
    for (int draw = 2; draw <= 4; ++draw) {
        state.strip.lightsRunning = false;
        state.sabotagePending = true;
        state.sabotageButtonEnabled = false;
        const double ratio = modelled(state).car.gearRatio;
        ASSERT_EQ(enter({.sabotage = draw}), EntryOutcome::started);
        EXPECT_TRUE(dialogs.messages.empty()) << draw;
        EXPECT_EQ(state.money, 4000) << draw;
        EXPECT_EQ(state.car.parts.engineCode, "1.3s-4") << draw;
        EXPECT_EQ(state.league.divisionPoints, 4) << draw;
        expectOpponentWeakened(ratio);
    }
}

TEST_F(QuarterMileEntry, NoSabotagePendingDrawsNothing) {
    state.sabotagePending = false;
    state.strip.sabotage = 2050;  // the last race's
    state.league.nextDivisionRival.horsePower = 125;
    ASSERT_EQ(enter(), EntryOutcome::started);  // no sabotage draw scripted
    EXPECT_EQ(state.strip.sabotage, 0);
    EXPECT_EQ(state.strip.opponentHp, 125);
    EXPECT_NEAR(state.strip.playerRatio, modelled(state).car.gearRatio, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// Parts of the preparation on their own

TEST(PrepareStrip, ClearsTheLastRaceAndKeepsTheRecords) {
    GameState state = careerWith("Picture1");
    state.adjustments.nitrousMixture = 3;
    StripRace& s = state.strip;
    s.elapsedTicks = 99;
    s.topSpeed = 150;
    s.prize = 600;
    s.timesUnknown = true;
    s.opponentStarted = true;
    s.playerSpeed = 300;
    s.opponentSpeed = 280;
    s.lightTicks = 85;
    s.player = {300, 8600, 600, 1200, true};
    s.opponent = {1560, 8100, 600, 1200, true};
    for (Box& mark : s.tyreMarks) {
        mark.height = 900;
    }
    s.oilSpill = {400, 800, 500, 300, true};
    s.oilSpillGrowth = 3;
    s.brokenExhaust.visible = true;
    s.debris.visible = true;
    s.problems = {"Alakerta", "Bensa loppui"};
    s.nitrousLeft = 100;
    s.nitrousShown = true;
    s.abortShown = true;
    s.lamps = {Lamp::vihree, Lamp::vihree, Lamp::vihree};
    s.boardShown = false;
    s.recordTime = 12.5;
    s.recordSpeed = 190;
    s.exhaustCanBreak = false;

    prepareStrip(state, car("Picture77"), 300, 8.6, 1234);

    EXPECT_EQ(s.opponentBody, car("Picture77"));
    EXPECT_EQ(s.opponentHp, 300);
    EXPECT_DOUBLE_EQ(s.opponentRatio, 8.6);
    EXPECT_EQ(s.strain, 1234);
    EXPECT_EQ(s.nitrousPush, 60);
    EXPECT_EQ(s.elapsedTicks, 0);
    EXPECT_EQ(s.topSpeed, 0);
    EXPECT_EQ(s.prize, 0);
    EXPECT_FALSE(s.timesUnknown);
    EXPECT_FALSE(s.opponentStarted);
    EXPECT_DOUBLE_EQ(s.playerSpeed, 1);
    EXPECT_DOUBLE_EQ(s.opponentSpeed, 1);
    EXPECT_EQ(s.lightTicks, 0);
    EXPECT_DOUBLE_EQ(s.player.top, 0);
    EXPECT_DOUBLE_EQ(s.player.left, 240);
    EXPECT_DOUBLE_EQ(s.opponent.top, 0);
    EXPECT_DOUBLE_EQ(s.opponent.left, 1560);
    for (const Box& mark : s.tyreMarks) {
        EXPECT_DOUBLE_EQ(mark.height, 0);
    }
    EXPECT_FALSE(s.oilSpill.visible);
    EXPECT_DOUBLE_EQ(s.oilSpill.width, 200);
    EXPECT_DOUBLE_EQ(s.oilSpill.height, 100);
    EXPECT_EQ(s.oilSpillGrowth, 0);
    EXPECT_FALSE(s.brokenExhaust.visible);
    EXPECT_FALSE(s.debris.visible);
    EXPECT_TRUE(s.problems.empty());
    EXPECT_DOUBLE_EQ(s.nitrousLeft, kNitrousBarFull);
    EXPECT_FALSE(s.nitrousShown);
    EXPECT_FALSE(s.abortShown);
    EXPECT_EQ(s.lamps, (std::array<Lamp, 3>{Lamp::musta, Lamp::musta, Lamp::musta}));
    EXPECT_TRUE(s.boardShown);
    EXPECT_TRUE(s.lightsRunning);
    EXPECT_FALSE(s.runRunning);
    // Kept for the run of the program.
    EXPECT_DOUBLE_EQ(s.recordTime, 12.5);
    EXPECT_DOUBLE_EQ(s.recordSpeed, 190);
    EXPECT_FALSE(s.exhaustCanBreak);
}

struct StrainCase {
    const char* name;
    int hp;
    std::function<void(GameState&)> change;
    int strain;
};

TEST(RaceStrain, AddsSubtractsThenTheDifficulty) {
    const auto none = [](GameState&) {};
    const auto boost = [](double bar) { return [=](GameState& s) { s.adjustments.boost = bar; }; };
    const auto pistons = [](GameState& s) { s.machining.männät.done = true; };
    const auto cooler = [](GameState& s) { s.car.parts.intercooler = "Pieni cooler"; };
    const auto locked = [](GameState& s) { s.machining.lukko.done = true; };
    const StrainCase cases[] = {
        {"three times the horsepower", 100, none, 300},
        {"rev limiter removed", 100, [](GameState& s) { s.machining.rajoitin.done = true; }, 500},
        {"locked differential", 100, locked, 340},
        {"skimmed head", 100, [](GameState& s) { s.machining.laskettu.done = true; }, 400},
        {"ported", 100, [](GameState& s) { s.machining.avarrettu.done = true; }, 350},
        {"on offer is not bought", 100,
         [](GameState& s) { s.machining.rajoitin.available = s.machining.lukko.available = true; },
         300},
        {"boost 0.7", 100, boost(0.7), 300},
        {"boost 0.8", 100, boost(0.8), 325},
        {"boost 1", 100, boost(1), 350},
        {"boost 1.2", 100, boost(1.2), 400},
        {"boost 1.3", 100, boost(1.3), 550},
        {"boost 1.5", 100, boost(1.5), 800},
        {"boost 1.8", 100, boost(1.8), 1000},
        {"boost 2", 100, boost(2), 1100},
        {"boost 2.5", 100, boost(2.5), 1200},
        {"boost 3", 100, boost(3), 1300},
        {"nitrous uninspected", 100, [](GameState& s) { s.adjustments.nitrousChecked = false; },
         550},
        {"everything added", 100,
         [](GameState& s) {
             Machining& m = s.machining;
             m.rajoitin.done = m.lukko.done = m.laskettu.done = m.avarrettu.done = true;
             s.adjustments.boost = 3;
             s.adjustments.nitrousChecked = false;
         },
         300 + 200 + 40 + 100 + 50 + 1000 + 250},
        // Forged pistons take 100 from a strain above 100.
        {"pistons on 102", 34, pistons, 2},
        {"pistons on 99", 33, pistons, 99},
        {"pistons on exactly 100", 20, [&](GameState& s) { pistons(s), locked(s); }, 100},
        // The intercooler takes 50 from a strain above 50.
        {"cooler on 51", 17, cooler, 1},
        {"cooler on 48", 16, cooler, 48},
        {"cooler on exactly 50", 0,
         [&](GameState& s) { cooler(s), s.machining.avarrettu.done = true; }, 50},
        // Pistons first: 150 - 100 = 50, which the cooler leaves alone.
        {"pistons then cooler", 50, [&](GameState& s) { pistons(s), cooler(s); }, 50},
        // Difficulty after the subtractions.
        {"difficulty 1 adds 200 last", 20,
         [&](GameState& s) { pistons(s), locked(s), s.difficulty = 1; }, 300},
        {"difficulty 0 halves after everything", 101,
         [&](GameState& s) {
             s.machining.rajoitin.done = true;
             pistons(s);
             s.difficulty = 0;
         },
         201},  // (303 + 200 - 100) / 2
        {"difficulty 0 on an odd strain", 1, [](GameState& s) { s.difficulty = 0; }, 1},
        {"difficulty 3 is plain", 100,
         [](GameState& s) {
             s.difficulty = 3;
             s.adjustments.boost = 1;
         },
         350},
    };
    for (const StrainCase& c : cases) {
        GameState state = careerWith("Picture1");
        state.car.horsePower = c.hp;
        c.change(state);
        EXPECT_EQ(raceStrain(state), c.strain) << c.name;
    }
}

TEST(EngineSound, FileByCylindersAndExhaust) {
    struct Case {
        int cylinders;
        const char* manifold;
        const char* pipe;
        int hp;
        const char* file;
    };
    const Case cases[] = {
        {4, "vakio sarja", "vakio putkisto", 99, "äänet/mopo.wav"},
        {4, "vakio sarja", "vakio putkisto", 100, "äänet/s4.wav"},
        {4, "Turbon pakosarja", "4.5´ Remus putkisto", 60, "äänet/mopo.wav"},
        {4, "Amis Peltisarja", "vakio putkisto", 60, "äänet/s4putkisto.wav"},
        {4, "Tehdas Peltisarja", "vakio putkisto", 60, "äänet/s4putkisto.wav"},
        {4, "Sports Peltisarja", "vakio putkisto", 60, "äänet/s4putkisto.wav"},
        {4, "Ralli Peltisarja", "vakio putkisto", 300, "äänet/s4putkisto.wav"},
        {4, "vakio sarja", "2.5´x2 Walker", 60, "äänet/s4putkisto.wav"},
        {4, "vakio sarja", "3´x2 Martelius", 60, "äänet/s4putkisto.wav"},
        {4, "vakio sarja", "3.5´x2 Simons", 60, "äänet/s4putkisto.wav"},
        {4, "", "4´x2 Remus", 60, "äänet/s4putkisto.wav"},
        {5, "vakio sarja", "vakio putkisto", 60, "äänet/s6.wav"},
        {5, "Ralli Peltisarja", "vakio putkisto", 60, "äänet/v6putkisto.wav"},
        {6, "vakio sarja", "", 200, "äänet/s6.wav"},
        {6, "vakio sarja", "3´x2 Martelius", 200, "äänet/v6putkisto.wav"},
        {8, "vakio sarja", "vakio putkisto", 400, "äänet/v6.wav"},
        {8, "Sports Peltisarja", "vakio putkisto", 400, "äänet/v8.wav"},
        {10, "Turbon pakosarja", "vakio putkisto", 400, "äänet/v6.wav"},
        {12, "vakio sarja", "4´x2 Remus", 600, "äänet/v8.wav"},
    };
    for (const Case& c : cases) {
        GameState state;
        state.car.cylinderCount = c.cylinders;
        state.car.parts.exhaustManifold = c.manifold;
        state.car.parts.exhaustPipe = c.pipe;
        state.car.horsePower = c.hp;
        EXPECT_EQ(engineSoundFile(state), c.file)
            << c.cylinders << " " << c.manifold << " " << c.pipe << " " << c.hp;
    }
}

TEST(EngineSound, LoopsAtIdlePitchWithTheTurbo) {
    GameState state;
    state.car.cylinderCount = 8;
    state.car.parts.exhaustManifold = "vakio sarja";
    state.car.parts.exhaustPipe = "vakio putkisto";
    state.car.horsePower = 400;
    state.strip.stripRevs = 1;

    RecordingSound plain;
    startEngineSound(state, plain);
    ASSERT_FALSE(plain.calls.empty());
    EXPECT_EQ(plain.calls.front(), "load race 10 äänet/v6.wav");
    EXPECT_NE(std::find(plain.calls.begin(), plain.calls.end(), "frequency race 10 11900"),
              plain.calls.end());
    EXPECT_NE(std::find(plain.calls.begin(), plain.calls.end(), "loop race 10"), plain.calls.end());
    EXPECT_EQ(std::find(plain.calls.begin(), plain.calls.end(), "loop race 9"), plain.calls.end());

    state.car.parts.turbo = "Twinturbo";
    RecordingSound turbo;
    startEngineSound(state, turbo);
    EXPECT_NE(std::find(turbo.calls.begin(), turbo.calls.end(), "loop race 9"), turbo.calls.end());

    state.sound.effects = false;
    RecordingSound quiet;
    startEngineSound(state, quiet);
    EXPECT_TRUE(quiet.calls.empty());
}

TEST(Pictures, OpponentLogosAndSponsorStickers) {
    const std::array<std::string_view, 15> logos = {
        "Picture43", "Picture60", "Picture45", "Picture42", "Picture5",
        "Picture4",  "Picture51", "Picture50", "Picture37", "Picture41",
        "Picture53", "Picture54", "Picture55", "Picture59", "Picture2"};
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(opponentLogoPicture(i), logos[static_cast<std::size_t>(i - 1)]) << i;
    }
    const std::array<std::string_view, 26> stickers = {
        "Picture39", "Picture40", "Picture57", "Picture44", "Picture1",  "Picture43", "Picture60",
        "Picture45", "Picture42", "Picture5",  "Picture41", "Picture37", "Picture50", "Picture51",
        "Picture4",  "Picture53", "Picture54", "Picture55", "Picture59", "Picture2",  "Picture58",
        "Picture56", "Picture49", "Picture48", "Picture3",  "yksi"};
    for (int i = 1; i <= 26; ++i) {
        EXPECT_EQ(stickerPicture(i), stickers[static_cast<std::size_t>(i - 1)]) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// The next division opponent

struct RivalCase {
    const char* division;
    int k;
    int points;
    int difficulty;
    const char* body;
    int hp;
    double ratio;
};

TEST(DivisionOpponent, RowKWithPointsAndDifficulty) {
    const RivalCase cases[] = {
        {"2", 9, 3, 0, "Picture25", 403, 11.0},       {"2", 9, 3, 2, "Picture25", 413, 13.0},
        {"5", 1, 0, 0, "Picture71", 60, 3.4},         {"5", 8, 2, 3, "Picture1", 127, 7.1},
        {"4", 6, 5, 1, "Picture82", 180, 5.3},        {"3", 4, 1, 0, "Picture19", 241, 6.6},
        {"1", 8, 0, 2, "Picture75", 620, 14.3},       {"Funny", 7, 4, 1, "Picture67", 679, 13.6},
        {"TopFuel", 5, 0, 0, "Picture36", 745, 12.9}, {"TopFuel", 9, 9, 3, "Picture70", 789, 16.3},
    };
    for (const RivalCase& c : cases) {
        GameState state;
        state.league.division = c.division;
        state.difficulty = c.difficulty;
        state.league.divisionRivalPoints[static_cast<std::size_t>(c.k - 1)] = c.points;
        ScriptedRandom random{rFor(c.k, 1, 9)};
        drawDivisionOpponent(state, random);
        const NextRival& rival = state.league.nextDivisionRival;
        EXPECT_EQ(rival.car, car(c.body)) << c.division << " " << c.k;
        EXPECT_EQ(rival.horsePower, c.hp) << c.division << " " << c.k;
        EXPECT_NEAR(rival.gearRatio, c.ratio, 1e-9) << c.division << " " << c.k;
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST(DivisionOpponent, TableRows) {
    const auto& funny = divisionRivals("Funny");
    EXPECT_EQ(funny[0].body, "Picture74");
    EXPECT_EQ(funny[6].horsePower, 670);  // the seventh is weaker than the sixth
    EXPECT_DOUBLE_EQ(funny[6].gearRatio, 12.6);
    const auto& five = divisionRivals("5");
    const std::array<std::string_view, 9> bodies = {"Picture71", "Picture2", "Picture3",
                                                    "Picture4",  "Picture5", "Picture6",
                                                    "Picture7",  "Picture1", "Picture83"};
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(five[k].body, bodies[k]) << k + 1;
        EXPECT_NE(carByPicture(five[k].body), nullptr) << k + 1;
    }
    const auto& topFuel = divisionRivals("TopFuel");
    EXPECT_EQ(topFuel[8].body, "Picture70");
    EXPECT_EQ(topFuel[8].horsePower, 765);
    EXPECT_DOUBLE_EQ(topFuel[8].gearRatio, 13.3);
}

}  // namespace
}  // namespace vimmari
