#pragma once

// A quarter-mile race driven without a screen: the race's own entry, light ticks, keys and run
// ticks, played by a model of a good driver. It works on the state it is given; the test drive
// gives it a copy of the career, never the career itself.

#include <cstdint>
#include <functional>
#include <string>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/sound.h"
#include "racing/strip_race.h"

namespace vimmari {

struct GameState;

// A good player at the keys. The revs are held at the top of the gauge: with the digital gauge
// the throttle stays down against the rev limiter, which catches the revs at 26 for a point of
// strain; without the limiter (and with the analogue needle, whose red zone strains the engine
// every tick) the driver lets go before the revs strain it. The launch comes a human reaction after
// the green lamp, never before the legal window opens; the nitrous is fired with the launch, where
// its whole push counts.
struct DriverModel {
    double reactionMean = 0.20;    // seconds after the green lamp
    double reactionSpread = 0.04;  // standard deviation, seconds
    double fastestReaction = 0.12;
    bool fireNitrous = true;
};

// The light tick at which the launch key goes down (after that tick), for a reaction in seconds
// at the strip's tick interval in ms; never inside the false-start ticks.
int launchTickFor(double reactionSeconds, int intervalMs);
// A reaction drawn from the model's human spread (a normal spread, cut at the fastest reaction).
double drawReaction(const DriverModel& model, Random& random);

// The highest revs the driver lets a light tick see: 27 with the digital gauge, which the rev
// limiter catches and sends back to 25; 28, the top, with the limiter removed; 24, where the
// analogue needle's red zone starts; 0 with the constant revs, whose throttle does nothing.
int revCeiling(const GameState& state);

// Whether the driver holds the throttle through the coming light tick: the revs the tick will see
// (two presses of a held key, three with the press that takes it down again) stay at or under
// the ceiling.
bool holdThrottle(int revs, int revStep, int ceiling, bool held);

// What the driver's keys do before the coming light tick and, after it, at the launch.
struct DriverPlan {
    int launchTick = 80;
    bool fireNitrous = true;
};
void driveBeforeLightTick(GameState& state, StripKeyboard& keyboard, Sound& sound);
// After a light tick: the launch, and the nitrous with it, once the launch tick has come.
void driveAfterLightTick(GameState& state, StripKeyboard& keyboard, const DriverPlan& plan,
                         Sound& sound);
// After a run tick: whether the driver presses the abort button. A good driver gives up a race
// only when it is lost whatever comes and the button is there to press.
bool driverAborts(const GameState& state);

// How one driven race ended.
enum class RunResult { won, lost, level, refused };

struct StripRunOutcome {
    RunResult result = RunResult::refused;
    std::string refusal;         // the entry's message when the race could not start
    bool finished = false;       // the player crossed the line: the race ended by its own rules
    bool decidedEarly = false;   // stopped once the opponent was out of the player's reach
    bool aborted = false;        // the driver pressed the abort button on a lost race
    bool falseStart = false;     // the opponent jumped the start
    bool brokeDown = false;      // a part broke during the run
    double quarterMileTime = 0;  // the result's time; estimated when stopped early
    int topSpeed = 0;            // km/h, when finished
    double reaction = 0;
    double fuelUsed = 0;  // fuel-gauge units
    int runTicks = 0;
    // The car's figures as the run took them at the launch.
    int launchRevs = 0;
    double launchRatio = 0;
    double launchGrip = 0;
    int playerHp = 0;
    int strain = 0;   // at the launch
    double pull = 0;  // the speed the car gathers a tick, as the launch left it
    // The player's speed 20 and 40 run ticks after the launch (or at the end of a shorter run):
    // a car that gathers speed is faster at the second.
    double speedAt20 = 0;
    double speedAt40 = 0;
};

// A what-if for the diagnosis: the run's own figures, as the entry set them, lifted before the
// lights. The career's car is not changed; only this run's figures are.
struct FigureLift {
    double ratio = 0;     // added to the gear ratio
    double hpFactor = 1;  // the horsepower multiplied
    double grip = 0;      // added to the grip
    bool noBreakdowns = false;

    bool any() const { return ratio != 0 || hpFactor != 1 || grip != 0 || noBreakdowns; }
};

// Called after every tick of a driven race, for whoever watches the race tick by tick.
using StripTickObserver = std::function<void(const GameState&)>;

// A sound system that plays nothing.
class SilentSound final : public Sound {
public:
    void initialise() override {}
    void loadSample(SoundPlayer, int, std::string_view) override {}
    void playSample(SoundPlayer, int, bool) override {}
    void stopSample(SoundPlayer, int) override {}
    void freeSample(SoundPlayer, int) override {}
    void setFrequency(SoundPlayer, int, int) override {}
    void loadModule(std::string_view) override {}
    void playModule() override {}
    void stopModule() override {}
    void freeModule() override {}
    void shutdown() override {}
};

// Dialogs that show nothing: they remember the last message and answer every question No.
class SilentDialogs final : public Dialogs {
public:
    void message(std::string_view text) override { last = text; }
    Answer ask(std::string_view, std::string_view) override { return Answer::No; }
    std::string last;
};

// Everything a driven race needs besides the state: the race's draws, the driver's own draws
// (the reaction), and a sound system and dialogs that stay silent.
struct DrivenRaceSeams {
    Random& race;
    Random& driver;
    Sound& sound;
    SilentDialogs& dialogs;
};

// How a race is driven: the driver, whether the run is left once the opponent is out of reach
// (a test drive only counts it lost) or the driver aborts it when the abort button offers itself
// (a race of the career), a what-if lift of the figures, and who watches the ticks.
struct DriveSettings {
    DriverModel driver;
    bool stopWhenDecided = true;
    bool abortWhenLost = false;
    FigureLift lift;
    StripTickObserver observer;
};

// Drives one quarter-mile division race on `state` from the entry to its result (or until the
// opponent is out of reach). The draws of the race are exactly those the strip screen makes for
// the same keys.
StripRunOutcome driveQuarterMile(GameState& state, const DrivenRaceSeams& seams,
                                 const DriveSettings& settings = {});

// A race still running after this many run ticks is let go as lost: only a car standing still
// behind a standing opponent gets there.
inline constexpr int kMostRunTicks = 20000;

}  // namespace vimmari
