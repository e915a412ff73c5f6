// The readiness test of a car before a race: the first failing test and its message.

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
#include "racing/race_fixtures.h"
#include "state/game_state.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "tuning/performance.h"

namespace vimmari {
namespace {

using testing::car;
using testing::careerWith;
using testing::modelled;
using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::rFor;
using testing::ScriptedRandom;

// ---------------------------------------------------------------------------------------------
// Readiness

constexpr const char* kNoEngine = "Sinulla ei ole moottoria..";
constexpr const char* kNoHead = "Sinulla ei ole kantta..";
constexpr const char* kNoAxle = "Peräsi on viallinen..";
constexpr const char* kNoGearbox = "Ei sinulla ole laatikkoa..";
constexpr const char* kNoRims = "Ei sinulla ole edes renkaita!!";
constexpr const char* kNoCamshaft = "Mihis se nokka-akseli on unohtunu??";
constexpr const char* kNoCarburettor = "Se on ikävä ajaa ilman kaasutinta..";
// A turbo with an empty exhaust-manifold slot gives this message, while an empty manifold with no
// turbo still races, as the table cases show.
constexpr const char* kLooseTurbo =
    "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!";
constexpr const char* kNoTyres = "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!";
// The four intake messages compare the intake manifold with the fuel system and turbo in the car's
// slots, so the same intake can pass on one car and fail on another.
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
// Returned when the head does not suit the engine's cylinder count, as RaceEntryHead checks row by
// row.
constexpr const char* kHeadMismatch = "Kantesi ei täsmää moottoriin, vaihda kansi..";
// Expected only when checkCarReady's second argument is true; with false the same cars race.
constexpr const char* kTopFuelBanned =
    "Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa";

// A part slot set to a value ("" empties it).
struct Fit {
    // A pointer to a std::string member of PartSlots, so one table row can write any slot through
    // state.car.parts.*slot.
    std::string PartSlots::*slot;
    const char* value;
};

// One parameterised case: a fresh career built from picture, its fits applied in order, then the
// exact message expected from checkCarReady.
struct ReadyCase {
    const char* name;
    const char* picture;  // Picture1: front drive, no rear-axle choice, injection
    // Applied in order, so a later Fit on the same slot overwrites an earlier one.
    std::vector<Fit> fits;
    const char* message;  // nullptr: the car may race
};

// gtest prints the case name when a parameter appears in a failure, instead of dumping the
// struct's bytes.
void PrintTo(const ReadyCase& c, std::ostream* os) {
    *os << c.name;
}

// Short aliases for the member pointers keep each table row readable.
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

// The first row is the baseline the stock Picture1 car passes, and each later row changes only the
// slots it lists. "injection intake on a carburettor" changes only the fuel system, so it relies
// on Picture1's stock intake being the injection one.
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

// The fixture is empty: each instance reads its ReadyCase through GetParam.
class Readiness : public ::testing::TestWithParam<ReadyCase> {};

TEST_P(Readiness, FirstFailingTestTellsWhy) {
    const ReadyCase& c = GetParam();
    // A fresh GameState for each case keeps one case's fits from leaking into the next.
    GameState state = careerWith(c.picture);
    for (const Fit& fit : c.fits) {
        // The member pointer picks the slot, and the char pointer converts to std::string on
        // assignment.
        state.car.parts.*fit.slot = fit.value;
    }
    // The flag is off here; RaceEntryTopFuel shows it turns on the Top-Fuel ban.
    const auto message = checkCarReady(state, false);
    if (c.message == nullptr) {
        EXPECT_EQ(message, std::nullopt);
    } else {
        // Wrapping the expected pointer in optional<string_view> makes the comparison by text, not
        // by address.
        EXPECT_EQ(message, std::optional<std::string_view>(c.message));
    }
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// For example "injection-turbo intake on injection" becomes "injection_turbo_intake_on_injection".
// The case names must stay distinct after this mapping, or gtest rejects the duplicates.
INSTANTIATE_TEST_SUITE_P(RaceEntry, Readiness, ::testing::ValuesIn(kReadyCases),
                         [](const ::testing::TestParamInfo<ReadyCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // The cast to unsigned char is needed because std::isalnum on a
                                 // negative char value is undefined.
                                 if (std::isalnum(static_cast<unsigned char>(ch)) == 0) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// An engine code, a head, and whether checkCarReady should accept the pair on an otherwise stock
// car.
struct HeadCase {
    const char* engine;
    const char* head;
    bool fits;
};

TEST(RaceEntryHead, MustMatchTheCylinders) {
    // In the rows, a head fits when its valve count is two or four times the cylinder count after
    // the dash. "2.0s-4" takes 8 or 16 valves but not 12 or 32, and "7.0v-10" takes 20 or 40 but
    // not 10.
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
    // The loop is not parameterised, so the streamed engine and head name the failing row.
    for (const HeadCase& c : cases) {
        // The other slots stay as stock Picture1, so the head check is the only one whose outcome
        // changes between rows.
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

// Pictures 36, 70, 68 and 69 race with the flag off and are refused with it on. Picture91 passes
// with the flag on, so the flag alone does not refuse a car.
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
    // The head check is reached before the ban: a mismatched head on Picture70 reports
    // kHeadMismatch even with the flag set.
    topFuel.car.parts.cylinderHead = "8-venttiilinen";
    EXPECT_EQ(checkCarReady(topFuel, true), std::optional<std::string_view>(kHeadMismatch));
}

// Stale figures show whether checkCarReady ran the performance model: it runs after the first
// table passes, whatever the second table decides.
TEST(RaceEntryReadiness, PerformanceRunsBetweenTheTwoTables) {
    // Marker values that a model run is expected to overwrite.
    const auto stale = [](GameState& s) {
        s.car.horsePower = -1;
        s.car.gearRatio = -1;
        s.car.cylinderCount = 0;
    };
    // modelled gives the figures expected for the stock Picture1 car.
    const GameState fresh = modelled(careerWith("Picture1"));

    GameState ready = careerWith("Picture1");
    stale(ready);
    // ASSERT stops here if the car is refused, since the figure checks below would then mean
    // nothing.
    ASSERT_EQ(checkCarReady(ready, false), std::nullopt);
    EXPECT_EQ(ready.car.horsePower, fresh.car.horsePower);
    // gearRatio is floating point, so EXPECT_DOUBLE_EQ compares it within a few units in the last
    // place.
    EXPECT_DOUBLE_EQ(ready.car.gearRatio, fresh.car.gearRatio);
    EXPECT_EQ(ready.car.cylinderCount, 4);

    // Refused by the second table: the figures are fresh all the same.
    GameState wrongIntake = careerWith("Picture1");
    stale(wrongIntake);
    // A turbo intake with no turbo fails only in the second table, after the model has run.
    wrongIntake.car.parts.intakeManifold = "turbon imusarja";
    ASSERT_NE(checkCarReady(wrongIntake, false), std::nullopt);
    // modelled is applied to the already updated state, so both sides see the same wrong intake.
    EXPECT_EQ(wrongIntake.car.horsePower, modelled(wrongIntake).car.horsePower);

    // Refused by the first table: the model has not run.
    GameState noTyres = careerWith("Picture1");
    stale(noTyres);
    // Empty tyres fail in the first table, before the model.
    noTyres.car.parts.tyres.clear();
    ASSERT_NE(checkCarReady(noTyres, false), std::nullopt);
    // The -1 left in place proves the model was skipped.
    EXPECT_EQ(noTyres.car.horsePower, -1);
    EXPECT_DOUBLE_EQ(noTyres.car.gearRatio, -1);
}

}  // namespace
}  // namespace vimmari
