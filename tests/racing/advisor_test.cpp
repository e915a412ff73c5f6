// "Mikä auttaisi?": the changes a player can afford, each made as its shop or screen makes it,
// the ranking of their test drives, and the advice for a car held by its grip.

#include "racing/advisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "racing/diagnosis.h"
#include "racing/race_entry.h"
#include "racing/race_fixtures.h"
#include "support/scripted_random.h"
#include "tuning/performance.h"

namespace vimmari {
namespace {

using testing::careerWith;

// A Fiat Uno as bought in 1980, with the shop's lists for it and its figures worked out.
GameState uno(int money) {
    GameState state = careerWith("Picture1");
    const CarModel& car = *state.car.ownedCar;
    state.partsOffered.engines = fitList(car, FitKind::engines);
    state.partsOffered.heads = fitList(car, FitKind::heads);
    state.partsOffered.fuelSystems = fitList(car, FitKind::fuelSystems);
    state.partsOffered.gearboxes = fitList(car, FitKind::gearboxes);
    state.partsOffered.turbos = fitList(car, FitKind::turbos);
    state.partsOffered.intercoolers = fitList(car, FitKind::intercoolers);
    state.calendar.year = 1980;
    state.money = money;
    recalculatePerformance(state);
    return state;
}

const TuningChange* findPart(const std::vector<TuningChange>& changes, std::string_view code) {
    for (const TuningChange& c : changes) {
        if (c.kind == ChangeKind::part && c.code == code)
            return &c;
    }
    return nullptr;
}

// ---- what can be afforded

// 1000 mk buys the five-speed box and the 1.8 engine of the Uno's lists but not the 2-piste
// injection; the fitted four-speed box is not offered again; a cooler needs a turbo first.
TEST(AffordableChanges, PartsWithinTheMoneyFromTheCarsLists) {
    const std::vector<TuningChange> changes = affordableChanges(uno(1000));
    ASSERT_NE(findPart(changes, "5-v"), nullptr);
    EXPECT_EQ(findPart(changes, "5-v")->price, 800);
    EXPECT_EQ(findPart(changes, "5-v")->category, PartCategory::gearboxes);
    ASSERT_NE(findPart(changes, "1.8s-4"), nullptr);
    EXPECT_EQ(findPart(changes, "1.8s-4")->price, 1000);
    EXPECT_EQ(findPart(changes, "4-v"), nullptr);
    EXPECT_EQ(findPart(changes, "2-piste ruisku"), nullptr);
    EXPECT_EQ(findPart(changes, "Pieni cooler"), nullptr);
    EXPECT_EQ(findPart(changes, "Japanilainen pikkuturbo")->price, 800);
    EXPECT_EQ(findPart(changes, "6-v Rally"), nullptr);  // not on the Uno's list
    for (const TuningChange& c : changes)
        EXPECT_LE(c.price, 1000) << c.describe();
}

// The Uno's injection manifold does not suit a carburettor: a carburettor comes with the cheapest
// manifold that lets the car race, both in its price.
TEST(AffordableChanges, APartComesWithTheManifoldItCannotRaceWithout) {
    const std::vector<TuningChange> changes = affordableChanges(uno(1000));
    const TuningChange* ping = findPart(changes, "30mm 1-k Ping");
    ASSERT_NE(ping, nullptr);
    EXPECT_EQ(ping->companion, "vakio imusarja");
    EXPECT_EQ(ping->price, 150 + 100);
    EXPECT_EQ(ping->describe(), "Kaasutin 30mm 1-k Ping ja vakio imusarja");
    // Twin carburettors (1200) and their manifold (300) are beyond 1000 mk.
    EXPECT_EQ(findPart(changes, "2x35mm Solexin tuplat"), nullptr);
    const std::vector<TuningChange> richer = affordableChanges(uno(1500));
    const TuningChange* twins = findPart(richer, "2x35mm Solexin tuplat");
    ASSERT_NE(twins, nullptr);
    EXPECT_EQ(twins->companion, "imusarja tuplille");
    EXPECT_EQ(twins->price, 1500);
}

// The machining jobs at their prices for four cylinders: the balancing (1600), pistons (2000),
// body (1500) and gearbox adjustment (2000) are beyond 1000 mk; the differential and propeller
// shaft are for rear drive, the chip for injection chips not yet on offer.
TEST(AffordableChanges, MachiningJobsOnOfferWithinTheMoney) {
    std::set<MachiningOption> options;
    for (const TuningChange& c : affordableChanges(uno(1000))) {
        if (c.kind == ChangeKind::machining)
            options.insert(c.option);
    }
    // The car comes with an injection, so its chip is on offer from the purchase.
    const std::set<MachiningOption> expected = {
        MachiningOption::avarrettu,   MachiningOption::venttiilit, MachiningOption::laskettu,
        MachiningOption::putsari,     MachiningOption::sips,       MachiningOption::kytkin,
        MachiningOption::vauhtipyörä, MachiningOption::rajoitin};
    EXPECT_EQ(options, expected);
}

// The gearbox adjustment does nothing until the gearing moves: it comes once for every other
// gearing; the wastegate once for every boost the turbo allows.
TEST(AffordableChanges, TheGearboxAdjustmentComesWithEachGearing) {
    std::vector<int> gearings;
    for (const TuningChange& c : affordableChanges(uno(2500))) {
        if (c.kind == ChangeKind::machining && c.option == MachiningOption::Välitys) {
            gearings.push_back(c.value);
            EXPECT_EQ(c.price, 2000);
        }
    }
    EXPECT_EQ(gearings, (std::vector<int>{0, 1, 3, 4}));
}

// Every setting but the one in use; the clearance only when the chassis lets it move.
TEST(AffordableChanges, EverySettingOfTheAdjustmentsScreen) {
    GameState state = uno(0);
    state.car.chassis = "vakio alusta";
    state.adjustments.ignitionTiming = 2;
    const std::vector<TuningChange> changes = affordableChanges(state);
    int ignition = 0;
    int rear = 0;
    int clearance = 0;
    int gauges = 0;
    for (const TuningChange& c : changes) {
        EXPECT_EQ(c.kind, ChangeKind::adjustment) << c.describe();
        EXPECT_EQ(c.price, 0);
        ignition += c.setting == Setting::ignition ? 1 : 0;
        rear += c.setting == Setting::rearPressure ? 1 : 0;
        clearance += c.setting == Setting::clearanceFront ? 1 : 0;
        gauges += c.setting == Setting::gauge ? 1 : 0;
        EXPECT_FALSE(c.setting == Setting::ignition && c.value == 2);
    }
    EXPECT_EQ(ignition, 12);
    EXPECT_EQ(rear, 7);
    EXPECT_EQ(clearance, 0);
    EXPECT_EQ(gauges, 2);
    state.car.chassis = "Konin säädettävä";
    clearance = 0;
    for (const TuningChange& c : affordableChanges(state))
        clearance += c.setting == Setting::clearanceFront ? 1 : 0;
    EXPECT_EQ(clearance, 29);
}

TEST(AffordableChanges, NothingWithoutACar) {
    GameState state;
    state.money = 100000;
    EXPECT_TRUE(affordableChanges(state).empty());
}

// ---- making a change

// The shop's own draws (a new engine's ignition, new tyres' pressures, the offer for the part
// that goes to the stock) come from a script; the tests push the ones they care about first.
struct Seams {
    Seams() {
        for (int i = 0; i < 8; ++i)
            random.push(0.5);
    }
    testing::ScriptedRandom random;
    SilentSound sound;
    SilentDialogs dialogs;
};

// A part is bought with the automatic installation: paid, fitted, the old one in the stock. The
// ignition timing the new engine shuffles is set back as it was, and the machining it puts back
// on offer stays so.
TEST(ApplyChange, APartIsBoughtAndFitted) {
    GameState state = uno(1000);
    state.adjustments.ignitionTiming = 3;
    state.machining.tasapaino = {true, false};
    TuningChange change = *findPart(affordableChanges(state), "1.8s-4");
    Seams s;
    s.random = testing::ScriptedRandom{0.0, 0.5};  // the new engine's ignition -5, the offer
    applyChange(state, change, s.random, s.sound, s.dialogs);
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(state.car.parts.engineCode, "1.8s-4");
    EXPECT_EQ(state.partsStore, (std::vector<std::string>{"1.3s-4"}));
    EXPECT_EQ(state.adjustments.ignitionTiming, 3);
    EXPECT_TRUE(state.machining.tasapaino.onOffer());
    EXPECT_FALSE(state.automaticInstall);
}

// New tyres give their tyre life; the pressures they come pumped to are set back.
TEST(ApplyChange, NewTyresKeepThePressures) {
    GameState state = uno(1000);
    state.adjustments.rearTyrePressure = 5;
    state.adjustments.frontTyrePressure = 6;
    state.car.tyreLife = 2;
    Seams s;
    s.random = testing::ScriptedRandom{0.0, 0.0, 0.5};  // pumped to 3.3 bar; the offer
    applyChange(state, *findPart(affordableChanges(state), "225 Slicksikumet"), s.random, s.sound,
                s.dialogs);
    EXPECT_EQ(state.car.parts.tyres, "225 Slicksikumet");
    EXPECT_DOUBLE_EQ(state.car.tyreLife, 19);
    EXPECT_EQ(state.adjustments.rearTyrePressure, 5);
    EXPECT_EQ(state.adjustments.frontTyrePressure, 6);
    EXPECT_EQ(state.money, 200);
}

TEST(ApplyChange, ACarburettorAndItsManifold) {
    GameState state = uno(1000);
    Seams s;
    applyChange(state, *findPart(affordableChanges(state), "30mm 1-k Ping"), s.random, s.sound,
                s.dialogs);
    EXPECT_EQ(state.money, 750);
    EXPECT_EQ(state.car.parts.carburettor, "30mm 1-k Ping");
    EXPECT_EQ(state.car.parts.intakeManifold, "vakio imusarja");
    EXPECT_EQ(state.partsStore, (std::vector<std::string>{"vakio ruisku", "ruiskun imusarja"}));
    EXPECT_FALSE(checkCarReady(state, false).has_value());
}

TEST(ApplyChange, MachiningAndSettings) {
    GameState state = uno(3000);
    Seams s;
    TuningChange clutch;
    clutch.kind = ChangeKind::machining;
    clutch.option = MachiningOption::kytkin;
    clutch.price = 900;
    applyChange(state, clutch, s.random, s.sound, s.dialogs);
    EXPECT_TRUE(state.machining.kytkin.bought());
    EXPECT_EQ(state.money, 2100);

    TuningChange gearing;
    gearing.kind = ChangeKind::machining;
    gearing.option = MachiningOption::Välitys;
    gearing.value = 4;
    applyChange(state, gearing, s.random, s.sound, s.dialogs);
    EXPECT_TRUE(state.machining.Välitys.bought());
    EXPECT_EQ(state.adjustments.finalDriveSetting, 4);
    EXPECT_EQ(state.money, 100);

    TuningChange pressure;
    pressure.setting = Setting::rearPressure;
    pressure.value = 7;
    applyChange(state, pressure, s.random, s.sound, s.dialogs);
    EXPECT_EQ(state.adjustments.rearTyrePressure, 7);

    TuningChange gauge;
    gauge.setting = Setting::gauge;
    gauge.value = static_cast<int>(GaugeMode::constantRevs);
    applyChange(state, gauge, s.random, s.sound, s.dialogs);
    EXPECT_TRUE(state.adjustments.constantRevs);
    gauge.value = static_cast<int>(GaugeMode::digital);
    applyChange(state, gauge, s.random, s.sound, s.dialogs);
    EXPECT_FALSE(state.adjustments.constantRevs);
    EXPECT_TRUE(state.adjustments.digitalGaugeShown);
    EXPECT_EQ(gaugeMode(state.adjustments), GaugeMode::digital);
}

struct DescribeCase {
    TuningChange change;
    const char* text;
    ScreenId screen;
};

TEST(ApplyChange, WhatEachChangeIsCalledAndWhereItIsMade) {
    TuningChange box;
    box.kind = ChangeKind::part;
    box.category = PartCategory::gearboxes;
    box.code = "5-v Getrac";
    TuningChange wastegate;
    wastegate.kind = ChangeKind::machining;
    wastegate.option = MachiningOption::ahto;
    wastegate.value = 3;
    TuningChange ignition;
    ignition.setting = Setting::ignition;
    ignition.value = -2;
    TuningChange rear;
    rear.setting = Setting::rearPressure;
    rear.value = 5;
    TuningChange front;
    front.setting = Setting::clearanceFront;
    front.value = 22;
    const DescribeCase cases[] = {
        {box, "Vaihteisto 5-v Getrac", ScreenId::partsShop},
        {wastegate, "Hukkaportin säätö, ahtopaine 1,2 bar", ScreenId::machining},
        {ignition, "Virranjakaja -2", ScreenId::adjustments},
        {rear, "Takarenkaiden paine 1,6 bar", ScreenId::adjustments},
        {front, "Keulan maavara 9", ScreenId::adjustments},
    };
    for (const DescribeCase& c : cases) {
        EXPECT_EQ(c.change.describe(), c.text);
        EXPECT_EQ(c.change.screen(), c.screen) << c.text;
    }
}

// ---- the ranking

Advice tried(ChangeKind kind, int group, int won, double time, int price = 100) {
    Advice a;
    a.change.kind = kind;
    a.change.category = static_cast<PartCategory>(group);
    a.change.option = static_cast<MachiningOption>(group);
    a.change.setting = static_cast<Setting>(group);
    a.change.price = price;
    a.change.value = won;
    a.drive.runs = 300;
    a.drive.won = won;
    a.drive.medianTime = time;
    // A car that gathers speed: 40 ticks after the launch it is well faster than after 20.
    a.drive.meanSpeedAt20 = 20;
    a.drive.meanSpeedAt40 = 60;
    return a;
}

TestDriveResult gathering(int won, double time) {
    TestDriveResult now;
    now.runs = 300;
    now.won = won;
    now.medianTime = time;
    now.meanSpeedAt20 = 20;
    now.meanSpeedAt40 = 60;
    return now;
}

// A drive of a car that crawls: as fast 40 ticks after the launch as after 20.
Advice crawled(Advice a, double pull) {
    a.drive.meanSpeedAt40 = a.drive.meanSpeedAt20;
    a.drive.meanPull = pull;
    return a;
}

// 30 of 300 wins now. 60 wins clears the noise of two drives (twice the spread, 0.058); 40 does
// not; as many wins in 60 s against 65 s is a clearly shorter time (more than 2 % of it), worth
// advising only when it costs nothing; only the better of two gearboxes is named; the most wins
// first, then the time, then the price.
TEST(BestAdvice, ClearlyBetterChangesOneForEachKindBestFirst) {
    const TestDriveResult now = gathering(30, 65);
    const std::vector<Advice> all = {
        tried(ChangeKind::part, 5, 60, 64),        // gearbox: helps
        tried(ChangeKind::part, 5, 90, 63),        // a better gearbox, the one named
        tried(ChangeKind::part, 12, 40, 64.5),     // tyres: within the noise
        tried(ChangeKind::machining, 11, 30, 60),  // the clutch: same wins, clearly faster, paid
        tried(ChangeKind::machining, 4, 30, 64),   // the head: same wins, barely faster
        tried(ChangeKind::adjustment, 1, 60, 62, 0),
        tried(ChangeKind::adjustment, 2, 20, 66, 0),  // worse
        tried(ChangeKind::adjustment, 3, 30, 60, 0),  // same wins, clearly faster, free
        tried(ChangeKind::adjustment, 4, 30, 64, 0),  // same wins, barely faster
    };
    const std::vector<Advice> best = bestAdvice(all, now);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].drive.won, 90);
    EXPECT_EQ(best[0].change.category, PartCategory::gearboxes);
    EXPECT_EQ(best[1].change.kind, ChangeKind::adjustment);  // 60 wins in 62 s
    EXPECT_EQ(best[1].change.setting, static_cast<Setting>(1));
    EXPECT_EQ(best[2].change.kind, ChangeKind::adjustment);  // 30 wins in 60 s
    EXPECT_EQ(best[2].change.setting, static_cast<Setting>(3));
}

// A car that gathers no speed wins 9 of 300 now (the opponent's jump starts), with a pull of
// 0.68. What makes it gather speed comes first, paid or not, even without more wins; then the
// changes that raise the pull by more than a hundredth, the stronger first; a paid change that
// only shortens the crawl's time is not advised, nor one that pulls harder but clearly loses
// more (no wins of 300 against 9: more than twice the spread, 0.020, apart).
TEST(BestAdvice, ACrawlingCarIsToldWhatMakesItGatherSpeed) {
    TestDriveResult now = crawled(tried(ChangeKind::part, 0, 9, 900), 0.68).drive;
    const std::vector<Advice> all = {
        tried(ChangeKind::part, 5, 9, 80, 800),                       // the gearbox: gathers speed
        crawled(tried(ChangeKind::part, 3, 9, 700, 100), 0.91),       // a camshaft: more pull, paid
        crawled(tried(ChangeKind::part, 12, 9, 600, 1500), 0.68),     // tyres: a shorter crawl
        crawled(tried(ChangeKind::adjustment, 1, 9, 900, 0), 0.80),   // a gauge: pull, free
        crawled(tried(ChangeKind::adjustment, 2, 9, 900, 0), 0.87),   // another: more pull
        crawled(tried(ChangeKind::adjustment, 3, 9, 900, 0), 0.685),  // within a hundredth
        crawled(tried(ChangeKind::adjustment, 4, 0, 900, 0), 0.95),   // pulls, loses every race
    };
    const std::vector<Advice> best = bestAdvice(all, now);
    ASSERT_EQ(best.size(), 4u);
    EXPECT_EQ(best[0].change.category, PartCategory::gearboxes);
    EXPECT_EQ(best[1].change.category, PartCategory::camshafts);
    EXPECT_EQ(best[2].change.setting, static_cast<Setting>(2));
    EXPECT_EQ(best[3].change.setting, static_cast<Setting>(1));
}

TEST(BestAdvice, AtMostFiveAndWhateverLetsACarRaceWhenItCannot) {
    TestDriveResult refused;
    refused.refusal = "Sinulla ei ole moottoria..";
    std::vector<Advice> all;
    for (int group = 1; group <= 8; ++group)
        all.push_back(tried(ChangeKind::part, group, group, 70));
    Advice stillRefused = tried(ChangeKind::part, 9, 0, 0);
    stillRefused.drive.runs = 0;
    stillRefused.drive.refusal = "Sinulla ei ole moottoria..";
    all.push_back(stillRefused);
    const std::vector<Advice> best = bestAdvice(all, refused);
    ASSERT_EQ(best.size(), 5u);
    EXPECT_EQ(best.front().drive.won, 8);
    EXPECT_EQ(best.back().drive.won, 4);
}

// ---- the advice for a car held by its grip

// The Uno with the five-speed box gathers a twip a tick, as the 68 hp opponent does; softened to
// 1.0 bar on 225 slicks its launch grip is Int(11) - 3.6, good for a push of 5 a tick over the
// first 74 twips. Wider, softer tyres push harder and longer at the launch; nothing else 1500 mk
// buys changes how fast it gathers speed (Int(ratio) x 0.6 x hp x 0.005 stays below 2).
GameState heldByGrip() {
    GameState state = uno(1500);
    state.car.parts.gearbox = "5-v";
    state.car.parts.tyres = "225 Slicksikumet";
    state.car.tyreLife = 19;
    state.adjustments.rearTyrePressure = 7;
    state.adjustments.frontTyrePressure = 7;
    state.car.chassis = "vakio alusta";
    state.league.nextDivisionRival.horsePower = 68;
    recalculatePerformance(state);
    return state;
}

TEST(Advice, ACarHeldByGripIsToldToBuyTyresFirst) {
    const GameState state = heldByGrip();
    TestDriveOptions options;
    options.runs = kAdviceRuns;
    const Diagnosis diagnosis =
        diagnose(testDriveCopy(state), testDrive(testDriveCopy(state), options), options);
    EXPECT_EQ(diagnosis.figure, HoldingFigure::grip) << diagnosis.text;
    const AdviceResult advice = advise(state, options);
    ASSERT_FALSE(advice.best.empty());
    EXPECT_EQ(advice.best.front().change.kind, ChangeKind::part);
    EXPECT_EQ(advice.best.front().change.category, PartCategory::tyres)
        << advice.best.front().change.describe();
    EXPECT_GT(advice.best.front().drive.shareWon(), advice.now.shareWon());
}

}  // namespace
}  // namespace vimmari
