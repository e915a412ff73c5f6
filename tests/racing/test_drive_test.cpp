// The test drive: many races of one set-up on copies of the career, what they add up to, and
// that the career itself never changes.

#include "racing/test_drive.h"

#include <gtest/gtest.h>

#include <sstream>

#include "racing/advisor.h"
#include "racing/race_fixtures.h"
#include "support/career_snapshot.h"
#include "support/played_career.h"

namespace vimmari {
namespace {

using testing::careerWith;

// Everything of a career a race or a shop could touch, as text: the saved game and the fields
// around it, the strip's records, the shop's pick, the test drives kept.
std::string wholeState(const GameState& s) {
    std::ostringstream out;
    out << testing::careerSnapshot(s) << '\n';
    const StripRace& strip = s.strip;
    out << strip.recordTime << '|' << strip.recordSpeed << '|' << strip.exhaustCanBreak << '|'
        << strip.racing() << '|' << strip.resultShown << '|' << strip.problems.size() << '|'
        << strip.caption << '|' << s.car.tyreLife << '|' << s.fuelLevel << '|' << s.money << '|'
        << s.racesWon << '|' << s.racesLost << '|' << s.nitrousCharges << '|'
        << s.adjustments.nitrousChecked << '|' << s.adjustments.rearTyrePressure
        << s.adjustments.frontTyrePressure << s.adjustments.ignitionTiming << '|'
        << s.partsShop.selection << s.partsShop.price << '|' << s.automaticInstall << '|'
        << s.headersFitted << '|' << s.league.divisionRacesLeft << '|' << s.calendar.year
        << s.calendar.month << s.calendar.week << '|' << s.sabotagePending;
    for (const std::string& part : s.partsStore)
        out << part << ';';
    return out.str();
}

// A stock Fiat Uno crawls: Int(3.8) x 0.05 x 12 revs x 76 hp x 0.005 is below a twip a tick.
GameState crawler() {
    GameState state = careerWith("Picture1");
    state.league.nextDivisionRival.horsePower = 70;
    return state;
}

// The same body with a 200 hp V6 and the six-speed rally box gathers several twips a tick to a
// ceiling of three hundred: the 48 hp opponent's 72 a tick is far behind.
GameState rocket() {
    GameState state = careerWith("Picture1");
    state.car.parts.engineCode = "3.0v-6";
    state.car.parts.cylinderHead = "vakio kansi";
    state.car.parts.gearbox = "6-v Rally";
    return state;
}

// The only wins a crawling car gets are the opponent's jump starts: one in thirty at the green
// lamp, so about 33 of a thousand runs.
TEST(TestDrive, ACarThatCannotWinWinsOnlyTheOpponentsJumpStarts) {
    const TestDriveResult drive = testDrive(testDriveCopy(crawler()), TestDriveOptions{});
    EXPECT_EQ(drive.runs, kTestDriveRuns);
    EXPECT_EQ(drive.won, drive.opponentJumped);
    EXPECT_GE(drive.won, 16);
    EXPECT_LE(drive.won, 51);
    EXPECT_EQ(drive.won + drive.lost + drive.level, drive.runs);
    EXPECT_TRUE(drive.refusal.empty());
    // Every run that got going has its time, the lost ones at the speed they crawled at.
    EXPECT_EQ(static_cast<int>(drive.times.size()), drive.runs - drive.opponentJumped);
    EXPECT_GT(drive.medianTime, 1000);
}

// Without breakdowns (the diagnosis' what-if) the quick car wins every run.
TEST(TestDrive, ACarThatCannotLoseWinsEveryRun) {
    TestDriveOptions options;
    options.lift.noBreakdowns = true;
    const TestDriveResult drive = testDrive(testDriveCopy(rocket()), options);
    EXPECT_EQ(drive.won, drive.runs);
    EXPECT_EQ(drive.runs, kTestDriveRuns);
    EXPECT_EQ(drive.breakdowns, 0);
    EXPECT_LT(drive.medianTime, 70);
    EXPECT_GT(drive.medianTopSpeed, 100);
}

// A car that cannot enter gives the entry's reason and no runs.
TEST(TestDrive, ACarThatCannotRaceTellsWhy) {
    GameState state = rocket();
    state.car.parts.tyres.clear();
    const TestDriveResult drive = testDrive(testDriveCopy(state), TestDriveOptions{});
    EXPECT_EQ(drive.runs, 0);
    EXPECT_EQ(drive.refusal, "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!");
    EXPECT_TRUE(drive.done());
}

// Two drives with the same options meet the same draws: the same figures.
TEST(TestDrive, TheSameSeedGivesTheSameDrive) {
    TestDriveOptions options;
    options.runs = 200;
    options.seed = 77;
    const GameState start = testDriveCopy(rocket());
    const TestDriveResult a = testDrive(start, options);
    const TestDriveResult b = testDrive(start, options);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.breakdowns, b.breakdowns);
    EXPECT_EQ(a.times, b.times);
}

TEST(TestDrive, TheProgressIsToldAndCanStopTheDrive) {
    TestDriveOptions options;
    options.runs = 300;
    std::vector<int> told;
    const TestDriveResult drive = testDrive(testDriveCopy(rocket()), options, [&told](int done) {
        told.push_back(done);
        return done < 100;
    });
    EXPECT_EQ(told, (std::vector<int>{0, 50, 100, 100}));
    EXPECT_EQ(drive.runs, 100);
}

// Neither a test drive nor an advice changes anything of the career, the records of the strip,
// the shop's pick or the fuel in the tank included.
TEST(TestDrive, TheCareerIsUntouched) {
    GameState career = testing::playedCareer();
    career.league.division = "5";
    career.fuelLevel = 100;
    career.adjustments.nitrousChecked = false;
    career.strip.recordTime = 71.5;
    career.strip.recordSpeed = 140;
    const std::string before = wholeState(career);
    TestDriveOptions options;
    options.runs = 40;
    testDrive(testDriveCopy(career), options);
    EXPECT_EQ(wholeState(career), before);
    advise(career, options);
    EXPECT_EQ(wholeState(career), before);
    shopCarShare(career, *careerWith("Picture2").car.ownedCar, options);
    EXPECT_EQ(wholeState(career), before);
}

// ---- what the screen shows

struct HistogramCase {
    std::vector<double> now;
    int nowRuns;
    std::vector<double> before;
    int beforeRuns;
    int bins;
    double from;
    double width;
    bool openEnd;
    std::vector<double> nowShares;
    std::vector<double> beforeShares;
};

// The bins start at the fastest whole second; the twentieth slowest of both drives share the open
// last bin; the closed bins are as wide as the rest needs, in half seconds.
TEST(TestDrive, TimeHistogram) {
    const HistogramCase cases[] = {
        {{60.2, 61.7, 63.1, 500},
         4,
         {62.0, 62.5},
         2,
         4,
         60,
         1.5,
         true,
         {0.25, 0.25, 0.25, 0.25},
         {0, 1, 0, 0}},
        // The bins reach just past the twentieth slowest time, so that it is in a closed bin.
        {{10, 11, 12}, 3, {}, 0, 3, 10, 1, true, {1.0 / 3, 1.0 / 3, 1.0 / 3}, {0, 0, 0}},
        // Runs without a time (jump starts) leave their share out of every bin.
        {{20, 20.4}, 4, {}, 0, 2, 20, 0.5, true, {0.5, 0}, {0, 0}},
        {{}, 0, {}, 0, 3, 0, 1, false, {0, 0, 0}, {0, 0, 0}},
    };
    for (const HistogramCase& c : cases) {
        TestDriveResult now;
        now.times = c.now;
        now.runs = c.nowRuns;
        TestDriveResult before;
        before.times = c.before;
        before.runs = c.beforeRuns;
        const TimeHistogram h = timeHistogram(now, before, c.bins);
        EXPECT_EQ(h.bins(), c.bins);
        EXPECT_DOUBLE_EQ(h.from, c.from);
        EXPECT_DOUBLE_EQ(h.width, c.width);
        EXPECT_EQ(h.openEnd, c.openEnd);
        for (int i = 0; i < c.bins; ++i) {
            EXPECT_NEAR(h.now[static_cast<std::size_t>(i)],
                        c.nowShares[static_cast<std::size_t>(i)], 1e-9)
                << i;
            EXPECT_NEAR(h.before[static_cast<std::size_t>(i)],
                        c.beforeShares[static_cast<std::size_t>(i)], 1e-9)
                << i;
        }
    }
}

// A litre is 48 units of the gauge at 7 mk; a set of tyres costs its price over the races of its
// tyre life when bought.
TEST(TestDrive, CostsOfARun) {
    EXPECT_EQ(fuelCostOf(48), 7);
    EXPECT_EQ(fuelCostOf(480), 70);
    EXPECT_EQ(fuelCostOf(24), 4);
    EXPECT_EQ(fuelCostOf(0), 0);
    const std::pair<const char*, int> tyres[] = {{"185 Normaalikumet", 19},
                                                 {"305 Pehmeäseos", 79},
                                                 {"Elokuva Renkaat", 1},
                                                 {"vakio kumet", 7},
                                                 {"", 0}};
    for (const auto& [code, cost] : tyres) {
        GameState state;
        state.car.parts.tyres = code;
        EXPECT_EQ(tyreCostPerRace(state), cost) << code;
    }
}

// The fingerprint changes with everything a drive depends on, and only with that.
TEST(TestDrive, TheSetUpFingerprint) {
    const GameState base = rocket();
    const std::string print = setUpFingerprint(base);
    std::vector<std::function<void(GameState&)>> changes = {
        [](GameState& s) { s.car.parts.tyres = "225 Slicksikumet"; },
        [](GameState& s) { s.machining.kytkin.done = true; },
        [](GameState& s) { s.adjustments.ignitionTiming = -2; },
        [](GameState& s) { s.adjustments.constantRevs = true; },
        [](GameState& s) { s.league.nextDivisionRival.horsePower = 75; },
        [](GameState& s) { s.difficulty = 0; },
        [](GameState& s) { s.car.tyreLife = 2; },
        [](GameState& s) { s.adjustments.nitrousChecked = false; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        GameState changed = base;
        changes[i](changed);
        EXPECT_NE(setUpFingerprint(changed), print) << i;
    }
    GameState richer = base;
    richer.money += 5000;
    richer.calendar.week = 3;
    EXPECT_EQ(setUpFingerprint(richer), print);
}

// The shop's shares hold for one opponent and one year.
TEST(TestDrive, ShopSharesLastUntilTheOpponentOrTheYearChanges) {
    GameState career = crawler();
    career.calendar.year = 1980;
    ShopShares shares;
    EXPECT_FALSE(shopSharesCurrent(shares, career));
    restartShopShares(shares, career);
    EXPECT_TRUE(shopSharesCurrent(shares, career));
    career.money = 100;
    career.calendar.month = 7;
    EXPECT_TRUE(shopSharesCurrent(shares, career));
    GameState newOpponent = career;
    newOpponent.league.nextDivisionRival.horsePower += 1;
    EXPECT_FALSE(shopSharesCurrent(shares, newOpponent));
    GameState otherBody = career;
    otherBody.league.nextDivisionRival.car = careerWith("Picture1").car.ownedCar;
    EXPECT_FALSE(shopSharesCurrent(shares, otherBody));
    GameState newYear = career;
    newYear.calendar.year = 1981;
    EXPECT_FALSE(shopSharesCurrent(shares, newYear));
}

// A car of the shop is driven with the parts it is sold with: the crawling Uno only wins the
// jump starts, whatever car the career has now.
TEST(TestDrive, AShopCarIsDrivenWithItsStandardParts) {
    GameState career = rocket();
    TestDriveOptions options;
    options.runs = 300;
    const CarModel& uno = *career.car.ownedCar;
    const ShopShares::Share share = shopCarShare(career, uno, options);
    EXPECT_EQ(share.car, &uno);
    EXPECT_LT(share.won, 0.07);
    GameState stock = crawler();
    stock.league.nextDivisionRival = career.league.nextDivisionRival;
    const TestDriveResult drive = testDrive(testDriveCopy(stock), options);
    EXPECT_DOUBLE_EQ(share.won, drive.shareWon());
    // Int(3.8) x 0.05 x 12 revs x 76 hp x 0.005.
    EXPECT_NEAR(share.pull, 0.684, 1e-9);
}

}  // namespace
}  // namespace vimmari
