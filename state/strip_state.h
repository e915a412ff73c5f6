#pragma once

// What the quarter-mile strip shows and what a race remembers between its ticks.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/car_model.h"

namespace vimmari {

// Geometry of the strip (twips). The bodies start at the top and drive down.
inline constexpr double kPlayerStartLeft = 240;
inline constexpr double kOpponentStartLeft = 1560;
inline constexpr double kBodyWidth = 600;
inline constexpr double kBodyHeight = 1200;
inline constexpr double kFinishTop = 8500;       // the player's Top past this decides the race
inline constexpr double kOpponentWinTop = 8000;  // an opponent past this while the player waits
inline constexpr double kAbortShownTop = 9000;   // an opponent past this offers the abort
inline constexpr double kHareTop = 5200;         // where the hare may sit in the player's lane
inline constexpr double kHareLeft = 390;
inline constexpr double kHareWidth = 360;
inline constexpr double kHareHeight = 480;
inline constexpr double kDebrisWidth = 480;
inline constexpr double kDebrisHeight = 360;
inline constexpr double kBrokenExhaustWidth = 300;
inline constexpr double kBrokenExhaustHeight = 720;
inline constexpr int kEmptyTank = 2220;  // fuel gauge height of an empty tank
inline constexpr int kNitrousBarFull = 900;
inline constexpr double kNewCareerTyreMarkWidth = 60;

// The result panel's caption before a race has an outcome.
inline constexpr std::string_view kUndecidedCaption = "Kumpi voittaa kilpailun??";

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = false;
};

// The start lamps' pictures.
enum class Lamp { musta, punanen, vihree };

enum class CaptionColour { plain, green, red };

// The analogue needles' end points.
struct NeedleEnd {
    int x = 0;
    int y = 0;
    bool operator==(const NeedleEnd&) const = default;
};

// ---- What the strip notes of a run for its time slip (racing/time_slip)

// How a race came to its end.
enum class RaceEnd {
    none,                // still on, or not begun
    finished,            // the player crossed the line
    opponentFinished,    // the opponent crossed the line while the player waited at the lights
    falseStart,          // the player jumped the start
    opponentFalseStart,  // the opponent jumped the start
    aborted,             // the player stopped the race
};

// The marks of the time slip: 60 ft, 330 ft, 1/8 mile, 1000 ft and 1/4 mile.
inline constexpr int kSlipMarkCount = 5;

// A car passing a mark: the race clock at that moment (the crossing tick's start plus the part of
// its travel before the mark), the race clock at the end of the crossing tick, the speed of the
// tick that carried the car over, and whether the nitrous had been fired by then.
struct MarkPass {
    bool passed = false;
    double clock = 0;
    int tick = 0;
    double speed = 0;
    bool nitrous = false;
};

struct LanePasses {
    // The tick, counted from the first light tick, on which the car set off; 0 = it never did.
    int startTick = 0;
    std::array<MarkPass, kSlipMarkCount> marks{};
};

struct SlipNotes {
    LanePasses player;
    LanePasses opponent;
    int runTicks = 0;        // run ticks since the launch
    int falseStartTick = 0;  // the light tick on which the player jumped the start
    RaceEnd end = RaceEnd::none;
};

// Everything the strip screen shows and the race remembers between ticks. The records and the
// broken-exhaust marker last for the run of the program; the rest is set up by each entry.
struct StripRace {
    // The figures of this run.
    int playerHp = 0;
    int opponentHp = 0;
    double playerRatio = 0;
    double opponentRatio = 0;
    double playerGrip = 0;
    int strain = 0;    // breakdown pressure
    int sabotage = 0;  // 50 after a sabotage, +2000 once the opponent has broken down
    bool opponentStarted = false;

    // The engine and the two speeds.
    int stripRevs = 0;  // 0..28 while the lights run
    int revStep = 1;
    int lightTicks = 0;
    double playerSpeed = 1;
    double opponentSpeed = 1;
    int currentGear = 1;
    int shiftPoint = 0;
    int idleTicks = 0;
    bool skidSoundDone = false;

    // The result figures. `elapsedTicks` counts until the finish turns it into a time.
    int elapsedTicks = 0;
    double quarterMileTime = 0;  // seconds, once the race has ended
    int topSpeed = 0;            // km/h
    bool timesUnknown = false;   // an aborted race shows "?" for time and top speed
    int prize = 0;
    double reaction = 0;  // seconds
    std::vector<std::string> problems;

    // The nitrous: the push per tick while it burns and the bar that burns down.
    int nitrousPush = 25;
    double nitrousLeft = kNitrousBarFull;
    bool nitrousShown = false;

    // The pictures on the strip.
    const CarModel* opponentBody = nullptr;
    Box player;
    Box opponent;
    Box playerSticker;     // the sponsor's sticker, `sponsorSticker` of the career
    Box opponentSticker;   // one of the sponsor logos, opponentLogo
    int opponentLogo = 0;  // 1..15, see opponentLogoPicture
    // raita1, raita2 (player: as wide as the tyres make them), raita3, raita4 (opponent)
    std::array<Box, 4> tyreMarks{{{0, 0, kNewCareerTyreMarkWidth, 0, false},
                                  {0, 0, kNewCareerTyreMarkWidth, 0, false},
                                  {},
                                  {}}};
    Box oilSpill;
    int oilSpillGrowth = 0;  // 0 = not growing, else the growth tick 1..15
    Box brokenExhaust;
    Box debris;
    Box hare;
    bool hareRunOver = false;
    int background = 1;  // tietausta_1..6

    // The light and gauge board.
    bool boardShown = false;
    std::array<Lamp, 3> lamps{Lamp::musta, Lamp::musta, Lamp::musta};
    int digitalBar = 0;              // width of the digital gauge's bar
    NeedleEnd needle{30, 630};       // the analogue needle, drawn from (330, 320)
    NeedleEnd fuelNeedle{360, 360};  // the sports gauges
    NeedleEnd oilNeedle{570, 160};
    NeedleEnd temperatureNeedle{1170, 75};

    // The race's course.
    bool lightsRunning = false;  // the light-sequence timer
    bool runRunning = false;     // the run timer
    bool abortShown = false;
    bool resultShown = false;
    std::string caption;  // the result panel's outcome caption
    CaptionColour captionColour = CaptionColour::plain;
    bool cupHeat = false;  // a heat of a cup bracket rather than a league race

    // Kept for the run of the program.
    double recordTime = 100;
    double recordSpeed = 0;
    bool exhaustCanBreak = true;  // the exhaust breaks at most once a program run

    // Where the cars passed the time slip's marks, and how the race ended.
    SlipNotes slip;

    // A press article for the magazine, written by a finish with oil on the strip; the screen
    // takes it.
    std::string pressArticle;

    bool racing() const { return lightsRunning || runRunning; }
};

}  // namespace vimmari
