#pragma once

// What the long race shows and what it remembers between its ticks.

#include <array>
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "state/car_model.h"
#include "state/strip_state.h"

namespace vimmari {

// A decimal of the long race held exactly, as a whole count of 1/2000ths. The race moves speeds by
// twentieths and positions by twentieths times hundredths (0.05 × 0.05, 0.05 × 0.68), so every
// figure of a race is a whole count here: sums never drift as binary fractions would, a level
// finish is really level, and Int() never lands one below a whole number.
class Exact {
public:
    static constexpr std::int64_t kUnits = 2000;

    constexpr Exact() = default;
    constexpr Exact(int whole) : units_(std::int64_t{whole} * kUnits) {}  // NOLINT: a whole number

    static constexpr Exact fromUnits(std::int64_t units) {
        Exact e;
        e.units_ = units;
        return e;
    }
    // The nearest to a decimal written in a table or a test.
    static Exact of(double value) {
        const double scaled = value * kUnits;
        return fromUnits(static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5));
    }

    constexpr std::int64_t units() const { return units_; }
    constexpr double value() const { return static_cast<double>(units_) / kUnits; }

    // Int(x): rounded down.
    constexpr int floor() const { return static_cast<int>(floorDiv(units_, kUnits)); }
    // x × num / den, rounded down to a unit; exact for every product the race takes.
    constexpr Exact times(int num, int den) const { return fromUnits(floorDiv(units_ * num, den)); }
    // Int(x × num / den).
    constexpr int floorTimes(int num, int den) const {
        return static_cast<int>(floorDiv(units_ * num, std::int64_t{den} * kUnits));
    }

    constexpr Exact operator-() const { return fromUnits(-units_); }
    constexpr Exact& operator+=(Exact other) {
        units_ += other.units_;
        return *this;
    }
    constexpr Exact& operator-=(Exact other) {
        units_ -= other.units_;
        return *this;
    }
    friend constexpr Exact operator+(Exact a, Exact b) { return a += b; }
    friend constexpr Exact operator-(Exact a, Exact b) { return a -= b; }
    friend constexpr bool operator==(Exact a, Exact b) { return a.units_ == b.units_; }
    friend constexpr std::strong_ordering operator<=>(Exact a, Exact b) {
        return a.units_ <=> b.units_;
    }
    friend std::ostream& operator<<(std::ostream& out, Exact e) { return out << e.value(); }

private:
    static constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
        const std::int64_t q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    }

    std::int64_t units_ = 0;
};

// Geometry of the long race (twips). The road's lanes run from Left 0 to 1800 (a body's left
// edge); the cars drive down the screen, a larger Top being further along.
inline constexpr int kLongBodyWidth = 570;
inline constexpr int kLongBodyLength = 840;
inline constexpr int kLongStartTop = 360;
inline constexpr int kLongPlayerStartLeft = 360;
inline constexpr int kLongOpponentStartLeft = 1560;
inline constexpr int kLongRaceDistance = 1000;
inline constexpr int kBoardStartTop = 1200;
inline constexpr int kLongNitrousBarFull = 900;
// A race that has not yet been run shows the slowest time of the records.
inline constexpr int kLongRecordTimeAtStart = 400;

// A body on the road: its left edge and its top.
struct LongRaceBody {
    int left = 0;
    Exact top;
};

// The records of the long race, kept for the run of the program: whole seconds and km/h.
struct LongRaceRecords {
    int recordTime = kLongRecordTimeAtStart;  // `Ennätysaika`
    int recordSpeed = 0;                      // `Ennätysnopeus`
};

// Everything the long-race screen shows and the race remembers between its ticks. Each entry sets
// the race up again; only the records outlast it.
struct LongRace {
    // The figures of this race.
    int hp = 0;                     // the player's horsepower for the race (`hp`)
    int hp2 = 0;                    // the opponent's (`hp2`)
    double playerPull = 0;          // the player's acceleration step; 0 after a breakdown
    double opponentPull = 0;        // the opponent's (the Tag of `hp2`)
    int strain = 0;                 // `maksu`: the breakdown pressure
    int steer = 0;                  // sideways drift of the player's car per tick
    int steerRate = 0;              // what one steering key adds to the drift
    Exact vauhti1;                  // the player's speed, twips per tick
    int vauhti2 = 0;                // the opponent's speed
    int matka = kLongRaceDistance;  // the distance left
    int frame = 1;                  // `kuva`: the road frame shown, 1..9
    int lightTicks = 0;

    // The result's figures. `loppuaika` counts the ticks from green while the race runs and holds
    // the time in whole seconds once it has ended.
    int loppuaika = 0;
    int huippunopeus = 0;       // the shown top speed, km/h
    bool timesUnknown = false;  // an aborted race shows "?" for both
    double reaction = 0;        // seconds
    int prize = 0;              // `palkinto`
    std::vector<std::string> problems;

    // The nitrous: the push per tick while it burns, and the bar that burns down.
    int nitrousPush = 25;
    int nitrousLeft = kLongNitrousBarFull;
    bool nitrousShown = false;

    // The pictures on the road.
    const CarModel* opponentBody = nullptr;
    LongRaceBody player;
    LongRaceBody opponent;
    // The stickers, placed on their bodies: left and top from the body's corner.
    Box playerSticker;
    Box opponentSticker;
    int opponentLogo = 0;  // 1..15, as on the strip
    // The advertising board going by: its top and which of the ten ads it shows (0: none yet).
    Exact boardTop = kBoardStartTop;
    int boardAd = 0;

    std::array<Lamp, 3> lamps{Lamp::musta, Lamp::musta, Lamp::musta};
    bool lampsShown = true;

    // The race's course. The intervals are those of the light timer and of the run timer.
    bool lightsRunning = false;
    bool runRunning = false;
    int lightInterval = 710;
    int runInterval = 44;
    bool abortShown = false;
    bool resultShown = false;
    std::string caption = std::string(kUndecidedCaption);
    CaptionColour captionColour = CaptionColour::plain;

    // A press article for the magazine after a false start; the screen takes it.
    std::string pressArticle;

    // Program run: the best time and the best top speed.
    LongRaceRecords records;

    bool racing() const { return lightsRunning || runRunning; }
};

}  // namespace vimmari
