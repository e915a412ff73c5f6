#pragma once

// The one record of the running career. Every screen reads and writes the same instance, owned by
// the program's main and passed by reference; nothing here knows about windows or sound.

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sound.h"
#include "state/car_model.h"
#include "state/economy_state.h"
#include "state/knockout_state.h"
#include "state/long_race_state.h"
#include "state/magazine_state.h"
#include "state/part_slots.h"
#include "state/parts_shop_state.h"
#include "state/strip_state.h"
#include "state/top_ten_state.h"

namespace vimmari {

inline constexpr int kRivalCount = 9;

// Difficulty levels 0..3; level 3 is reached only by continuing a completed career.
inline constexpr int kMaxDifficulty = 3;
std::string_view difficultyName(int difficulty);

// ---------------------------------------------------------------------------------------------
// Calendar

struct Calendar {
    std::int32_t year = 0;
    std::int32_t month = 1;
    std::int32_t week = 1;  // week of the month, 1..4

    // Moves the calendar on by n weeks (the callers pass 1 or 2). Going past week 4 always lands
    // on week 1 of the next month, so week 3 + 2 is week 1, not week 2.
    void advanceWeeks(int n);
};

// ---------------------------------------------------------------------------------------------
// Leagues

// The opponent waiting for the next league race: a body from the catalogue, its race horsepower
// and its gear ratio.
struct NextRival {
    const CarModel* car = nullptr;
    int horsePower = 0;
    double gearRatio = 0;
};

struct DivisionLeague {
    std::string division;  // "5" .. "1", "Funny", "TopFuel"; empty before the first career
    double divisionRacesLeft = 10;
    int divisionPoints = 0;
    std::array<int, kRivalCount> divisionRivalPoints{};
    std::array<std::string, kRivalCount> divisionRivalNames{};
    NextRival nextDivisionRival;
};

struct Series {
    std::string seriesDivision;  // "4" up to the top level "0"; "5" and above after relegation
    double seriesRacesLeft = 10;
    int seriesPoints = 0;
    std::array<int, kRivalCount> seriesRivalPoints{};
    std::array<std::string, kRivalCount> seriesRivalNames{};
    NextRival nextSeriesRival;
};

// ---------------------------------------------------------------------------------------------
// The owned car and what the performance model makes of it

struct OwnedCar {
    const CarModel* ownedCar = nullptr;  // none
    PartSlots parts;
    std::string chassis;  // suspension kit; survives a new game until a car is bought
    int carWeight = 0;    // kg
    double tyreLife = 10;

    // Figures of the performance model, fresh only after recalculatePerformance.
    std::int32_t horsePower = 0;
    double gearRatio = 0;
    double grip = 0;
    double fuelConsumption = 0;
    int cylinderCount = 0;  // 4, 5, 6, 8, 10 or 12; 0 while no engine was ever fitted (shown empty)
    int gearCount = 0;
    std::string fuelSystemKind;  // "vakio", "tuplat", "ruisku"; empty until a carburettor is seen

    bool owned() const { return ownedCar != nullptr; }
};

// ---------------------------------------------------------------------------------------------
// Machining options. Each is a check box on the machining panel: `done` is its tick, `available`
// whether it can be clicked. An option is on offer while it can be clicked and is not ticked.

struct MachiningFlag {
    bool done = false;
    bool available = false;

    bool bought() const { return done; }
    bool onOffer() const { return available && !done; }
};

struct Machining {
    MachiningFlag tasapaino;    // engine balancing
    MachiningFlag venttiilit;   // valve shaping
    MachiningFlag avarrettu;    // ported intake and exhaust
    MachiningFlag laskettu;     // skimmed head
    MachiningFlag vauhtipyörä;  // lightened flywheel
    MachiningFlag kartaani;     // lightened propeller shaft
    MachiningFlag sips;         // injection chip
    MachiningFlag rajoitin;     // rev limiter removed; always clickable
    MachiningFlag lukko;        // locking differential
    MachiningFlag kori;         // lightened body
    MachiningFlag kytkin;       // twin-plate clutch
    MachiningFlag putsari;      // free-flow air filter; always clickable
    MachiningFlag männät;       // forged pistons
    MachiningFlag ahto;         // wastegate adjustment
    // The gearbox adjustment is not tied to the car: on offer from the start until bought.
    MachiningFlag Välitys{false, true};
    MachiningFlag ilokaasu;  // nitrous system; not tied to the car
};

// ---------------------------------------------------------------------------------------------
// Adjustments of the car's set-up and of the race screen

inline constexpr int kPressureSteps = 8;  // slider positions 0..7: 3.3 bar down to 1.0 bar
double tyrePressureBar(int position);
// The race screens' timer interval in ms of an animation setting 0..4: 1, 11, 40, 150, 400.
int animationInterval(int setting);

struct Adjustments {
    int ignitionTiming = 0;         // -6..6, negative = advanced
    int groundClearanceFront = 20;  // 1..30
    int groundClearanceRear = 20;   // 1..30
    int rearTyrePressure = 3;       // slider position, see tyrePressureBar (3 = 2.3 bar)
    int frontTyrePressure = 3;
    int finalDriveSetting = 2;  // 0 "Tosi pitkä" .. 4 "Tosi lyhyt"
    double boost = 0;           // bar; 0 = not set
    int nitrousMixture = 1;     // 0..3
    int nitrousJet = 2;         // 0..5
    bool nitrousChecked = false;
    int animationSetting = 1;  // 0..4; 1 = an 11 ms race tick, see animationInterval
    // The race screen's gauges: the digital bar or the analogue needle, and constant revs without
    // throttle.
    bool digitalGauge = true;
    bool analogueGauge = false;
    bool constantRevs = false;
    bool digitalGaugeShown = true;
    bool analogueGaugeShown = false;
    // The clearance sliders' positions (clearance = 31 - position); the chassis kit sets and
    // locks them when the adjustments open, and losing the car puts them back to 10.
    int clearanceSliderFront = 10;
    int clearanceSliderRear = 10;
};

// The accessories fitted to the car from the parts shop. They go with the car when it is sold.
struct Accessories {
    bool extraGauges = false;  // the race screen's sports gauges
    bool rallyWheel = false;   // the rally steering wheel and bucket seats
    bool fuzzyDice = false;    // the dice and the air fresheners
    std::string stereo;        // the fitted hi-fi set's name; empty = none
};

// ---------------------------------------------------------------------------------------------
// Trophies and world-cup flags

enum class Trophy {
    smpokaali,
    topfuelpokaali,
    tpokaali,
    cuppokaali,
    MMPokaali,
    Pikkupokaali,
    Historicpokaali,
    Takapokaali,
    Etupokaali,
    Tunepokaali,
};
inline constexpr int kTrophyCount = 10;
std::string_view trophyPicture(Trophy trophy);
std::string_view trophyTooltip(Trophy trophy);

struct TrophyFlag {
    bool won = false;    // the picture's tag "1"
    bool shown = false;  // visible on the shelf
};

struct Trophies {
    std::array<TrophyFlag, kTrophyCount> flags{};

    TrophyFlag& operator[](Trophy t) { return flags[static_cast<int>(t)]; }
    const TrophyFlag& operator[](Trophy t) const { return flags[static_cast<int>(t)]; }

    // True when every one of the ten is won: the career is then complete.
    bool allWon() const;
};

enum class WorldCupPicture { USA, Englanti, Saksa, Ranska, Venäjä, Kanada, Maailmacup };
inline constexpr int kWorldCupPictureCount = 7;

struct WorldCupFlag {
    bool open = false;
    std::string state;  // the picture's tag text
};

struct WorldCup {
    std::array<WorldCupFlag, kWorldCupPictureCount> flags{};

    WorldCupFlag& operator[](WorldCupPicture p) { return flags[static_cast<int>(p)]; }
    const WorldCupFlag& operator[](WorldCupPicture p) const { return flags[static_cast<int>(p)]; }
};

// ---------------------------------------------------------------------------------------------

// The six per-car lists of parts that the parts shop offers, refilled when a car is bought.
struct PartsOffered {
    std::vector<std::string> engines;
    std::vector<std::string> heads;
    std::vector<std::string> fuelSystems;
    std::vector<std::string> gearboxes;
    std::vector<std::string> turbos;
    std::vector<std::string> intercoolers;
};

// The car shop's own copy of the owned car. Buying and selling change it at once; the hub's car
// takes it only when the shop is closed, and only when the car changed.
struct ShopCopy {
    const CarModel* car = nullptr;  // none
    int weight = 0;
    Machining machining;        // the new car's machining state, for the hub's machining panel
    PartsOffered partsOffered;  // the new car's fit lists, for the parts shop
    bool rearAxleChoiceEnabled = true;
};

// The saved-game screen's "Tallenna tilanne" and "Sulje". Opened from the new-game screen, a career
// can only be loaded there or abandoned, so both are off until the hub opens the screen again.
struct SavedGamesButtons {
    bool saveEnabled = true;
    bool closeEnabled = true;
};

// The groups of the record, by how long they live:
//  - career: the career itself. Saved with it where the saved game has a line for it (see the
//    saved-game file), set by a new career and by loading one.
//  - program run: kept until the program ends, whatever career is played (records, the broken
//    exhaust, the magazine's own ads, the offers a screen made once).
//  - screen: what a screen shows between its openings, redrawn or reset by the rules that use it.
struct GameState {
    // ---- career
    std::string playerName;
    std::string teamName;  // at most 22 characters
    int difficulty = 1;
    bool cheated = false;
    int completedLevels = 0;                                   // not saved
    std::vector<std::string> successLog{"Alku,Divisioona 5"};  // not saved

    std::int32_t money = 4000;
    std::int32_t loanDebt = 0;
    std::string sponsorContribution = "0";
    int sponsorSticker = 0;  // 0 = none, 1..26
    double fuelLevel = 0;    // the fuel gauge's height: 0 full, kEmptyTank or more empty
    bool fuelContractAvailable = true;
    std::string nitrousCharges = "0";

    Calendar calendar;
    DivisionLeague league;
    Series series;

    std::int32_t racesWon = 0;
    std::int32_t racesLost = 0;
    std::int32_t careerScore = 0;

    OwnedCar car;
    Machining machining;
    bool rearAxleChoiceEnabled = true;
    Adjustments adjustments;
    std::vector<std::string> partsStore;
    PartsOffered partsOffered;
    Accessories accessories;

    Trophies trophies;
    WorldCup worldCup;
    // The hub's cup button: a season won earns a place in the cup of last season's winners.
    bool cupButtonShown = false;

    // A sabotage bought in the league table waits for the next quarter-mile race; the button stays
    // disabled until that race starts.
    bool sabotagePending = false;
    bool sabotageButtonEnabled = true;

    // ---- career: the parts shop
    // A tubular header set is fitted. Set only by the parts shop, not saved: false after loading.
    bool headersFitted = false;

    // ---- career: machining and adjustments
    // The boost slider's position. Its label is `adjustments.boost`, which stays 0 while the
    // wastegate adjustment is missing, wherever the slider was put.
    int boostSlider = 0;
    // A fixed-height chassis kit locks both clearance sliders when the adjustments open; only the
    // adjustable kit unlocks them, so they stay locked after the kit is taken off.
    bool clearanceLocked = false;

    // ---- career: sponsors, fuel, betting and the loan shark
    // (money, the loan, the sponsor, the fuel, the contract and the nitrous are above)

    // ---- career: the long race
    // The long-race screen and the race on it; its records last for the run of the program. The
    // series it belongs to, with the next opponent, is `series`.
    LongRace longRace;

    // ---- career: knockout competitions
    // The cup, class or world bracket being driven; not saved.
    Bracket bracket;

    // ---- program run
    // The player's ads in the magazine's classified list.
    MagazineAds magazineAds;
    // The magazine window: its news, the issue last bought and the pick from its ads.
    MagazineIssue magazine;
    // Which catalogue cars the car shop shows, by catalogue position. It is kept between visits:
    // the shop only ever switches the cars its rules name, and codes unlock cars for good. Empty
    // until the shop's rules first run: the shop's own designed choice stands until then.
    std::optional<std::bitset<kCatalogueSize>> shopShown;
    SoundSettings sound;  // the settings file's two switches
    // The sponsor logos that a division or a code has brought on offer.
    SponsorOffers sponsorOffers;
    // The parts shop's "Autom. asennus ja irrotus": off when the program starts, never saved.
    bool automaticInstall = false;
    // The hall of fame as its window shows it.
    TopTen topTen;
    // The hub's refresh interval in ms: 500, and 100 once a completed career is continued.
    int hubRefreshInterval = 500;

    // ---- screen
    // The car shop's copy of the owned car while the shop is open.
    ShopCopy shop;
    // The parts shop's pick and its price.
    PartsShopSelection partsShop;
    // The for-sale lists that a name code filled with every part, by category number, for the
    // categories without a list of the car's own (camshafts, rear axles, manifolds, pipes, rims,
    // tyres). They last until the shop is closed; a category without one shows the shop's own.
    std::map<int, std::vector<std::string>> partsShopCodeLists;
    SavedGamesButtons savedGames;
    // The quarter-mile strip and the race on it (its records and the broken-exhaust marker last
    // for the program run).
    StripRace strip;
    // The sponsor screen's offer and buttons, and the betting coupon (not saved).
    SponsorScreen sponsorScreen;
    BettingCoupon coupon;
};

inline constexpr std::size_t kTeamNameMaxLength = 22;
// A cheater's completed career puts " *" after the name, which may take it past what the box lets
// the player type.
inline constexpr std::size_t kMarkedTeamNameMaxLength = kTeamNameMaxLength + 2;

}  // namespace vimmari
