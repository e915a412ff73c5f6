#pragma once

// "Mikä auttaisi?": every part, machining job and adjustment the player can afford now, each
// tried alone on a copy of the career with a test drive of a few hundred runs, and the best of
// them. A change is bought or set exactly as its shop or screen does it.

#include <functional>
#include <string>
#include <vector>

#include "base/dialogs.h"
#include "base/random.h"
#include "base/screen_id.h"
#include "base/sound.h"
#include "racing/test_drive.h"
#include "tuning/machining.h"
#include "tuning/parts_catalogue.h"

namespace vimmari {

struct GameState;

inline constexpr int kAdviceRuns = 300;
inline constexpr int kAdviceShown = 5;

enum class ChangeKind { part, machining, adjustment };

// The settings of the adjustments screen that a change may move. `visit` only opens the screen,
// whose opening may change the car (a chassis kit's clearance, the nitrous counted as inspected).
enum class Setting {
    visit,
    ignition,
    rearPressure,
    frontPressure,
    finalDrive,
    boost,
    clearanceFront,
    clearanceRear,
    mixture,
    jet,
    gauge,
    inspection,
};

// The three ways the strip's revs are shown and held.
enum class GaugeMode { digital, analogue, constantRevs };
GaugeMode gaugeMode(const Adjustments& adjustments);
// Clicks the gauge boxes as the player would until the mode is the one asked for.
void selectGaugeMode(Adjustments& adjustments, GaugeMode mode);

struct TuningChange {
    ChangeKind kind = ChangeKind::adjustment;
    PartCategory category = PartCategory::none;
    std::string code;       // the part bought
    std::string companion;  // a second part the first cannot race without (manifold, head)
    MachiningOption option = MachiningOption::tasapaino;
    Setting setting = Setting::visit;
    // The setting's new value (slider position, ignition, gauge mode); for the gearbox adjustment
    // and the wastegate, the gearing or boost set with them.
    int value = 0;
    int price = 0;

    // Where the change is bought or made.
    ScreenId screen() const;
    // What the change is, in the player's words: "Vaihdelaatikko 5-v Getrac".
    std::string describe() const;
};

// Every change the player can afford now, one at a time.
std::vector<TuningChange> affordableChanges(const GameState& career);

// Makes the change on `state` as the shop or screen does it, money and all. Parts are bought with
// the automatic installation; the ignition and the tyre pressures that fitting a part or new tyres
// shuffle are set back as they were, as the player would set them.
void applyChange(GameState& state, const TuningChange& change, Random& random, Sound& sound,
                 Dialogs& dialogs);

struct Advice {
    TuningChange change;
    TestDriveResult drive;  // the test drive after the change
};

// A test drive of the career after one change; `options.seed` gives both the change's own draws
// and the runs'.
Advice evaluateChange(const GameState& start, const TuningChange& change,
                      const TestDriveOptions& options);

// The best changes, at most `count`, one for each part category, machining job or setting: those
// that clearly win more often than `now` (by more than two drives differ by chance), and of a car
// that gathers no speed those that make it gather speed or raise its pull by a hundredth; besides
// them the free ones (settings) that clearly shorten the median time. The most wins first (for
// a crawling car: speed gathered, then the pull), then the shorter time, then the lower price.
// When the car cannot race now, every change that lets it race helps.
std::vector<Advice> bestAdvice(const std::vector<Advice>& tried, const TestDriveResult& now,
                               int count = kAdviceShown);

// The whole advice in one go, on this thread: the test drive now, every affordable change, the
// best of them. `progress` gets the changes tried so far and their count, and may stop the work.
struct AdviceResult {
    TestDriveResult now;
    std::vector<Advice> best;
    int tried = 0;
};
using AdviceProgress = std::function<bool(int done, int total)>;
AdviceResult advise(const GameState& career, const TestDriveOptions& options,
                    const AdviceProgress& progress = {});

}  // namespace vimmari
