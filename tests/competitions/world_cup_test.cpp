/*
 * Tests the world cup: a table check ties each stage picture to its name, title, horse power
 * limit, fee, bracket kind and car check, and map tests open the world map and enter stage races.
 * The WorldMap fixture starts with a ready career car, 6000 money, week 3, every country open and
 * not won, and the championship hidden; each flag pairs an open bit with a won mark, where "1"
 * means won. open() clears earlier sound calls so each open is checked alone. enter() gives
 * enterStageRace a fixed run of zero draws, so the names filled into the bracket are repeatable.
 */
#include "competitions/world_cup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../racing/race_fixtures.h"
#include "competitions/bracket.h"
#include "competitions/bracket_names.h"

namespace vimmari {
namespace {

using testing::careerWith;
using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;
using W = WorldCupPicture;

TEST(WorldCupStages, TitlesLimitsFeesAndKinds) {
    struct Stage {
        W picture;
        const char* name;
        const char* title;
        int limit;
        int fee;
        BracketKind kind;
        bool checksCar;
    };
    const Stage stages[] = {
        {W::USA, "USA", "U.S.A:n osakilpailu", 500, 1500, BracketKind::usa, false},
        {W::Englanti, "Englanti", "Englannin osakilpailu", 200, 700, BracketKind::england, false},
        {W::Saksa, "Saksa", "Saksan osakilpailu", 350, 1000, BracketKind::germany, false},
        {W::Ranska, "Ranska", "Ranskan osakilpailu", 150, 500, BracketKind::france, false},
        {W::Venäjä, "Venäjä", "Venäjän osakilpailu", 150, 300, BracketKind::russia, false},
        {W::Kanada, "Kanada", "Kanadan osakilpailu", 250, 100, BracketKind::canada, true},
        {W::Maailmacup, "Maailmacup", "Maailmanmestaruus cup", 800, 5000,
         BracketKind::worldChampionship, true},
    };
    // The sizes must match, so a stage added to stageRaces without a row in this table fails the
    // test.
    ASSERT_EQ(stageRaces().size(), std::size(stages));
    for (const Stage& s : stages) {
        const StageRace& got = stageRace(s.picture);
        EXPECT_EQ(worldCupPictureName(s.picture), s.name);
        EXPECT_EQ(got.title, s.title);
        EXPECT_EQ(got.horsePowerLimit, s.limit) << s.name;
        EXPECT_EQ(got.fee, s.fee) << s.name;
        EXPECT_EQ(got.kind, s.kind) << s.name;
        EXPECT_EQ(got.checksCar, s.checksCar) << s.name;
    }
}

// A ready Fiat Uno, the five class trophies won, every country open.
class WorldMap : public ::testing::Test {
protected:
    WorldMap() : state(careerWith("Picture1")) {
        state.money = 6000;
        state.calendar = {1990, 2, 3};
        // Every country starts open and not won; the championship is then closed again below.
        for (WorldCupFlag& f : state.worldCup.flags) {
            f = {true, "0"};
        }
        state.worldCup[W::Maailmacup] = {false, "0"};
    }

    void won(std::initializer_list<W> countries) {
        for (W c : countries) {
            // A won country is stored as closed and marked "1".
            state.worldCup[c] = {false, "1"};
        }
    }

    bool open() {
        sound.calls.clear();
        return openWorldMap(state, sound, dialogs);
    }

    bool enter(W picture) {
        ScriptedRandom random;
        // Zero draws pick the first entries, as in the surnames[0] expected in the German bracket
        // below.
        for (int k = 0; k < 32; ++k) {
            random.push(0.0);
        }
        return enterStageRace(state, picture, random, dialogs);
    }

    bool shown(W p) const { return state.worldCup[p].open; }

    GameState state;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

// Opening costs a week (3 to 4) but no money, and shows the six countries while hiding the
// championship.
TEST_F(WorldMap, OpeningTakesAWeekEvenIfNothingIsEntered) {
    ASSERT_TRUE(open());
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play menu 3"});
    EXPECT_EQ(state.calendar.week, 4);
    EXPECT_EQ(state.money, 6000);
    for (W p : {W::USA, W::Englanti, W::Saksa, W::Ranska, W::Venäjä, W::Kanada}) {
        EXPECT_TRUE(shown(p));
    }
    EXPECT_FALSE(shown(W::Maailmacup));
}

TEST_F(WorldMap, AnUnreadyCarDoesNotOpenTheMapNorLoseAWeek) {
    // A twin-carburettor intake that does not fit the car's parts makes openWorldMap refuse with a
    // message, and the week does not pass.
    state.car.parts.intakeManifold = "imusarja tuplille";
    EXPECT_FALSE(open());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Sinulla on tuplakaasuttimet, mutta "
                                                         "imusarja ei ole yhteensopiva."});
    EXPECT_EQ(state.calendar.week, 3);
}

TEST_F(WorldMap, TheChampionshipComesOutOnceTheFiveCountriesAreWon) {
    // Four of the five trophy countries are won here; Canada is not one of the five.
    won({W::Englanti, W::USA, W::Saksa, W::Ranska});
    // A flag won while the map was away is put away when it opens.
    state.worldCup[W::Ranska].open = true;
    ASSERT_TRUE(open());
    EXPECT_FALSE(shown(W::Ranska));
    EXPECT_TRUE(shown(W::Venäjä));
    EXPECT_FALSE(shown(W::Maailmacup));
    EXPECT_TRUE(shown(W::Kanada));
    // With Russia won, all five are won and the championship appears.
    won({W::Venäjä});
    ASSERT_TRUE(open());
    EXPECT_TRUE(shown(W::Maailmacup));
    EXPECT_TRUE(shown(W::Kanada));
    // Won once, the championship is offered again the next time the map opens.
    state.worldCup[W::Maailmacup] = {false, "1"};
    ASSERT_TRUE(open());
    EXPECT_TRUE(shown(W::Maailmacup));
    // Canada won changes nothing on the map.
    state.worldCup[W::Kanada] = {true, "0"};
    ASSERT_TRUE(open());
    EXPECT_TRUE(shown(W::Kanada));
}

TEST_F(WorldMap, AStageRaceChargesItsFeeTakesAWeekAndFillsTheBracket) {
    // The German fee of 1000 takes 6000 down to 5000, and a week passes.
    ASSERT_TRUE(enter(W::Saksa));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(state.money, 5000);
    EXPECT_EQ(state.calendar.week, 4);
    EXPECT_EQ(state.bracket.kind, BracketKind::germany);
    EXPECT_EQ(state.bracket.slot(5),
              "Jurgen " + std::string(bracketNameTables(BracketKind::germany).surnames[0]));
}

TEST_F(WorldMap, StageRaceRefusals) {
    struct Case {
        const char* what;
        W picture;
        // Captureless lambdas convert to this function pointer, and each one breaks one condition.
        void (*spoil)(GameState&);
        const char* message;  // none: entered
    };
    const Case cases[] = {
        {"too little money", W::USA, [](GameState& s) { s.money = 1499; },
         "Ei ole varaa osallistua!!"},
        {"money before the limit", W::Ranska,
         [](GameState& s) {
             // Both the money and the 150 hp limit fail here, and the money message is the one
             // expected, so the fee is checked first.
             s.money = 499;
             s.car.horsePower = 151;
         },
         "Ei ole varaa osallistua!!"},
        {"over the limit", W::Venäjä, [](GameState& s) { s.car.horsePower = 151; },
         "Autosi hevosvoimat ylittävät sallitun rajan"},
        {"at the limit", W::Venäjä, [](GameState& s) { s.car.horsePower = 150; }, nullptr},
        // The countries ask nothing of the car, not even the fuel.
        {"USA without tyres", W::USA,
         [](GameState& s) {
             s.car.parts.tyres.clear();
             s.fuelLevel = kEmptyTank;
         },
         nullptr},
        {"Canada without tyres", W::Kanada, [](GameState& s) { s.car.parts.tyres.clear(); },
         "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"},
        {"the championship with a head for six", W::Maailmacup,
         [](GameState& s) { s.car.parts.cylinderHead = "12-venttiilinen"; },
         "Kantesi ei täsmää moottoriin, vaihda kansi.."},
        // The championship asks for the parts and the head, not the intake.
        {"the championship with a stray intake", W::Maailmacup,
         [](GameState& s) { s.car.parts.intakeManifold = "turbon imusarja"; }, nullptr},
    };
    for (const Case& c : cases) {
        // The state is restored after each case, so no spoil carries into the next.
        GameState saved = state;
        c.spoil(state);
        // Read after the spoil, since some spoils change the money.
        const std::int32_t money = state.money;
        dialogs.messages.clear();
        const bool entered = enter(c.picture);
        if (c.message == nullptr) {
            EXPECT_TRUE(entered) << c.what;
            EXPECT_EQ(state.money, money - stageRace(c.picture).fee) << c.what;
            EXPECT_EQ(state.bracket.kind, stageRace(c.picture).kind) << c.what;
        } else {
            EXPECT_FALSE(entered) << c.what;
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(state.money, money) << c.what;
            // A refused entry passes no week, so the week stays at 3.
            EXPECT_EQ(state.calendar.week, 3) << c.what;
            EXPECT_FALSE(state.bracket.inPlay) << c.what;
        }
        state = saved;
    }
}

}  // namespace
}  // namespace vimmari
