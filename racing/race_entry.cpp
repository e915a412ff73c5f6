/*
 * Prepares a car for a race and sets up a quarter-mile run. Readiness checks return the first
 * message that refuses the car: a missing essential part first, then mismatched intake, head or
 * long-race body. Lookup helpers turn horsepower, division, boost and mixture into mark widths,
 * backgrounds, strain and nitrous push. enterQuarterMile runs the refusals in order, resets the
 * strip race with prepareStrip, then draws the hare, stickers and tyre marks and applies any
 * pending sabotage. The order matters because each of those later steps reads positions or
 * horsepower that prepareStrip has just set.
 */
#include "racing/race_entry.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "base/sound_effects.h"
#include "cars/catalogue.h"
#include "state/game_state.h"
#include "tuning/performance.h"

namespace vimmari {

namespace {

constexpr int kDivisionHareChance = 15;
constexpr double kStickerWidth = 280;
constexpr double kStickerHeight = 186;
constexpr double kPlayerMarkTopRearDrive = 120;
constexpr double kPlayerMarkTopFrontDrive = 500;
constexpr double kOpponentMarkTop = 120;

// A part slot counts as fitted when its name is non-empty.
bool fitted(const std::string& part) {
    return !part.empty();
}

}  // namespace

// ---- readiness

std::optional<std::string_view> missingEssentialPart(const GameState& state) {
    const PartSlots& p = state.car.parts;
    // The checks run in a fixed order and only the first missing part is reported.
    if (!fitted(p.engineCode))
        return "Sinulla ei ole moottoria..";
    if (!fitted(p.cylinderHead))
        return "Sinulla ei ole kantta..";
    // The rear axle is required only when its choice is enabled.
    if (!fitted(p.rearAxle) && state.rearAxleChoiceEnabled)
        return "Peräsi on viallinen..";
    if (!fitted(p.gearbox))
        return "Ei sinulla ole laatikkoa..";
    if (!fitted(p.rimSize))
        return "Ei sinulla ole edes renkaita!!";
    if (!fitted(p.camshaft))
        return "Mihis se nokka-akseli on unohtunu??";
    if (!fitted(p.carburettor))
        return "Se on ikävä ajaa ilman kaasutinta..";
    // A missing exhaust manifold is refused only while a turbo is fitted.
    if (!fitted(p.exhaustManifold) && fitted(p.turbo)) {
        return "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!";
    }
    if (!fitted(p.tyres))
        return "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!";
    return std::nullopt;
}

namespace {

// The standard head fits any cylinder count. Any other head must be one of the two listed for that
// count, and counts with no case, such as 3 or 7, refuse every other head.
bool headMatchesCylinders(std::string_view head, int cylinders) {
    if (head == "vakio kansi")
        return true;
    switch (cylinders) {
        case 4:
            return head == "8-venttiilinen" || head == "16-v twincam";
        case 5:
            return head == "10-venttiilinen" || head == "20-v twincam";
        case 6:
            return head == "12-venttiilinen" || head == "24-v twincam";
        case 8:
            return head == "16-v twincam" || head == "32-v twincam";
        case 10:
            return head == "20-v twincam" || head == "40-v twincam";
        case 12:
            return head == "24-v twincam" || head == "48-v twincam";
        default:
            return false;
    }
}

}  // namespace

std::optional<std::string_view> headMismatch(const GameState& state) {
    if (!headMatchesCylinders(state.car.parts.cylinderHead, state.car.cylinderCount)) {
        return "Kantesi ei täsmää moottoriin, vaihda kansi..";
    }
    return std::nullopt;
}

namespace {

std::optional<std::string_view> mismatch(const GameState& state, bool forLongRace) {
    const PartSlots& p = state.car.parts;
    const std::string& kind = state.car.fuelSystemKind;
    const bool turbo = fitted(p.turbo);
    const std::string& intake = p.intakeManifold;
    // Each intake manifold is checked against the fuel system kind or the turbo it needs, and the
    // first conflict is returned.
    if (intake == "vakio imusarja" && kind != "vakio") {
        return "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva.";
    }
    if (intake == "imusarja tuplille" && kind != "tuplat") {
        return "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva.";
    }
    if (intake == "turbon imusarja" && !turbo) {
        return "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä.";
    }
    if (intake == "ruiskun imusarja" && kind != "ruisku") {
        return "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva yhdistelmä.";
    }
    if (intake == "ruiskuturbon imusarja" && kind != "ruisku" && !turbo) {
        return "Sinulla on ruiskuturbon imusarja, mutta tekniikkasi kokoonpano ei ole "
               "yhteensopiva.";
    }
    if (auto message = headMismatch(state)) {
        return message;
    }
    // Only the long race checks the owned body. Four body pictures are refused with their own
    // message.
    if (forLongRace && state.car.ownedCar != nullptr) {
        const std::string_view picture = state.car.ownedCar->pictureControl;
        if (picture == "Picture36" || picture == "Picture70" || picture == "Picture68" ||
            picture == "Picture69") {
            return "Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa";
        }
    }
    return std::nullopt;
}

// ---- the strip's pictures

int markWidthFor(int horsePower) {
    // Bands of horsepower: 109 gives 60, 110 gives 75, 399 gives 90, and 400 or more gives 100.
    if (horsePower < 110)
        return 60;
    if (horsePower < 250)
        return 75;
    if (horsePower < 400)
        return 90;
    return 100;
}

// A car's two marks start behind its wheels: the first at the body's left, the second by its own
// width from the body's right.
void placeMarks(Box& first, Box& second, const Box& body, double top) {
    first.left = body.left + 25;
    // The second mark's width must be set first. For example, a body at left 1000 and width 1200
    // with a 75-wide mark puts the first at 1025 and the second at decimalFloor(2100).
    second.left = decimalFloor(body.left + body.width - (second.width + 25));
    for (Box* mark : {&first, &second}) {
        mark->top = top;
        // The marks start with zero height.
        mark->height = 0;
    }
}

// The sticker sits 27% across and 60% down the body. For a body at 1000,0 of size 1200×400, it
// lands at 1324,240 and is visible.
Box stickerOn(const Box& body) {
    return Box{body.left + 0.27 * body.width, body.top + 0.6 * body.height, kStickerWidth,
               kStickerHeight, true};
}

// Divisions give 0 to 4. An unknown name gives 0, like division 5.
int divisionBase(std::string_view division) {
    if (division == "5")
        return 0;
    if (division == "4" || division == "3")
        return 1;
    if (division == "2")
        return 2;
    if (division == "1" || division == "Funny")
        return 3;
    if (division == "TopFuel")
        return 4;
    return 0;
}

int backgroundForLevel(int level) {
    // divisionBase plus a draw of 1..3 gives 1..7, which is clamped here. TopFuel with a draw of 3
    // gives 7, and the background is 6.
    return std::clamp(level, 1, 6);
}

int nitrousPushFor(int mixture) {
    static constexpr std::array<int, 4> kPush = {10, 25, 40, 60};
    // Mixtures outside 0..3 are clamped, so 5 pushes 60 and -1 pushes 10.
    return kPush[static_cast<std::size_t>(std::clamp(mixture, 0, 3))];
}

int boostStrain(double bar) {
    struct Step {
        double bar;
        int strain;
    };
    static constexpr std::array<Step, 9> kSteps = {{{0.8, 25},
                                                    {1, 50},
                                                    {1.2, 100},
                                                    {1.3, 250},
                                                    {1.5, 500},
                                                    {1.8, 700},
                                                    {2, 800},
                                                    {2.5, 900},
                                                    {3, 1000}}};
    // Boost must match a step to within 1e-9. A boost of 1.5 adds 500 strain, and a boost between
    // steps, such as 1.1, adds none.
    for (const Step& s : kSteps) {
        if (std::abs(bar - s.bar) < 1e-9)
            return s.strain;
    }
    return 0;
}

}  // namespace

int revStepFor(const GameState& state, int hp) {
    // 200 hp gives step 1, 201 gives 2, 600 gives 2 and 601 gives 3. Completing all four
    // machinings adds one more.
    int step = hp > 600 ? 3 : hp > 200 ? 2 : 1;
    const Machining& m = state.machining;
    if (m.laskettu.done && m.avarrettu.done && m.venttiilit.done && m.vauhtipyörä.done)
        ++step;
    return step;
}

namespace {

void applySabotage(GameState& state, Random& random, Dialogs& dialogs) {
    StripRace& s = state.strip;
    // Without pending sabotage, the race's sabotage value is zeroed and nothing else changes.
    if (!state.sabotagePending) {
        s.sabotage = 0;
        return;
    }
    // In one race of four the sabotage is caught: money, the engine and the division points are
    // lost.
    if (random.uniform(1, 4) == 1) {
        dialogs.message(kSabotageCaughtMessage);
        state.money -= 2000;
        state.car.parts.engineCode.clear();
        state.league.divisionPoints = 0;
    }
    // Caught or not, the opponent keeps 30% of its horsepower and the player's ratio drops by 0.2.
    // This must run after prepareStrip and after the player's ratio is copied, or those steps
    // would overwrite it.
    s.opponentHp = decimalFloor(s.opponentHp * 0.3);
    s.playerRatio -= 0.2;
    s.sabotage = 50;
    state.sabotageButtonEnabled = true;
}

}  // namespace

std::optional<std::string_view> checkCarReady(GameState& state, bool forLongRace) {
    // Performance is recalculated only once every essential part is fitted. The combination checks
    // run after it.
    if (auto message = missingEssentialPart(state))
        return message;
    recalculatePerformance(state);
    return mismatch(state, forLongRace);
}

int raceStrain(const GameState& state, bool nitrousSafety) {
    const Machining& m = state.machining;
    // Example: 100 hp gives 300. A completed rajoitin adds 200 to make 500, and a 1.0 boost adds
    // 50 to make 550. An intercooler takes 50 for 500, and difficulty 0 halves it through
    // decimalFloor(250.0).
    int strain = state.car.horsePower * 3;
    if (m.rajoitin.done)
        strain += 200;
    if (m.lukko.done)
        strain += 40;
    if (m.laskettu.done)
        strain += 100;
    if (m.avarrettu.done)
        strain += 50;
    strain += boostStrain(state.adjustments.boost);
    if (nitrousSafety && !state.adjustments.nitrousChecked)
        strain += 250;
    // The deductions apply only when the strain exceeds them, so they never push it below zero.
    if (m.männät.done && strain > 100)
        strain -= 100;
    if (fitted(state.car.parts.intercooler) && strain > 50)
        strain -= 50;
    if (state.difficulty == 1)
        strain += 200;
    if (state.difficulty == 0)
        strain = decimalFloor(strain / 2.0);
    return strain;
}

std::string engineSoundFile(const GameState& state) {
    const PartSlots& p = state.car.parts;
    const std::string& m = p.exhaustManifold;
    const std::string& pipe = p.exhaustPipe;
    const bool sporty = m == "Amis Peltisarja" || m == "Tehdas Peltisarja" ||
                        m == "Sports Peltisarja" || m == "Ralli Peltisarja" ||
                        pipe == "2.5´x2 Walker" || pipe == "3´x2 Martelius" ||
                        pipe == "3.5´x2 Simons" || pipe == "4´x2 Remus";
    const int cylinders = state.car.cylinderCount;
    std::string_view name;
    // Four cylinders use the sporty sample, the small one under 100 hp, or the plain one. Five and
    // six cylinders share a pair, and eight or more use another pair.
    if (cylinders == 4) {
        name = sporty ? "s4putkisto" : state.car.horsePower < 100 ? "mopo" : "s4";
    } else if (cylinders == 5 || cylinders == 6) {
        name = sporty ? "v6putkisto" : "s6";
    } else if (cylinders > 7) {
        name = sporty ? "v8" : "v6";
    } else {
        // Fewer than four cylinders, or exactly seven, give an empty name, and startEngineSound
        // then loads no engine sample.
        return {};
    }
    return "äänet/" + std::string(name) + ".wav";
}

void startEngineSound(const GameState& state, Sound& sound) {
    if (!state.sound.effects)
        return;
    const std::string file = engineSoundFile(state);
    if (!file.empty()) {
        sound.loadSample(SoundPlayer::Race, kEngineSlot, file);
        // The pitch follows the revs: with stripRevs 1 it is 11900.
        sound.setFrequency(SoundPlayer::Race, kEngineSlot, state.strip.stripRevs * 1900 + 10000);
        sound.playSample(SoundPlayer::Race, kEngineSlot, true);
    }
    if (fitted(state.car.parts.turbo)) {
        // A fitted turbo adds a looping sample in slot 9 alongside the engine sound.
        sound.playSample(SoundPlayer::Race, 9, true);
    }
}

void prepareStrip(GameState& state, const CarModel* opponentBody, int opponentHp,
                  double opponentRatio, int strain) {
    StripRace& s = state.strip;
    s.elapsedTicks = 0;
    s.quarterMileTime = 0;
    s.topSpeed = 0;
    s.timesUnknown = false;
    s.prize = 0;
    s.reaction = 0;
    s.slip = {};
    s.opponentStarted = false;
    s.lightsRunning = true;
    s.runRunning = false;
    s.lamps = {Lamp::musta, Lamp::musta, Lamp::musta};
    s.boardShown = true;
    s.playerSpeed = 1;
    s.opponentSpeed = 1;
    s.lightTicks = 0;
    s.player = Box{kPlayerStartLeft, 0, kBodyWidth, kBodyHeight, true};
    s.opponent = Box{kOpponentStartLeft, 0, kBodyWidth, kBodyHeight, true};
    for (Box& mark : s.tyreMarks)
        mark.height = 0;
    // The oil spill keeps its position but is reset to 200×100 and hidden.
    s.oilSpill = Box{s.oilSpill.left, s.oilSpill.top, 200, 100, false};
    s.oilSpillGrowth = 0;
    s.brokenExhaust.visible = false;
    s.debris.visible = false;
    s.hare.visible = false;
    s.hareRunOver = false;
    s.problems.clear();
    s.nitrousLeft = kNitrousBarFull;
    s.nitrousShown = false;
    s.abortShown = false;
    s.resultShown = false;
    // A race that is aborted keeps the caption it starts with; it must not be the last winner's.
    s.caption = kUndecidedCaption;
    s.captionColour = CaptionColour::plain;
    s.pressArticle.clear();
    s.playerSticker.visible = false;
    s.opponentSticker.visible = false;

    // The opponent's figures are stored after the reset. Tyre marks and sabotage read opponentHp
    // from here.
    s.opponentBody = opponentBody;
    s.opponentHp = opponentHp;
    s.opponentRatio = opponentRatio;
    s.strain = strain;
    s.nitrousPush = nitrousPushFor(state.adjustments.nitrousMixture);
}

void drawOpponentSticker(GameState& state, Random& random) {
    StripRace& s = state.strip;
    s.opponentSticker.visible = false;
    // The opponent carries a sticker in half of all races, with a logo drawn from 1..15.
    if (random.uniform(1, 2) == 2) {
        placeOpponentSticker(state, random.uniform(1, 15));
    }
}

void placeOpponentSticker(GameState& state, int logo) {
    StripRace& s = state.strip;
    s.opponentSticker.visible = false;
    // Logo 0 leaves the sticker hidden and keeps the previous logo number. Otherwise stickerOn
    // places it on the opponent's current position and makes it visible.
    if (logo != 0) {
        s.opponentLogo = logo;
        s.opponentSticker = stickerOn(s.opponent);
    }
}

void placeTyreMarks(GameState& state) {
    StripRace& s = state.strip;
    auto& marks = s.tyreMarks;
    // The opponent's marks are sized from its horsepower before any sabotage cuts it.
    marks[2].width = marks[3].width = markWidthFor(s.opponentHp);
    placeMarks(marks[2], marks[3], s.opponent, kOpponentMarkTop);
    // The player's marks are as wide as the fitted tyres made them.
    const double playerTop =
        state.machining.lukko.available ? kPlayerMarkTopRearDrive : kPlayerMarkTopFrontDrive;
    placeMarks(marks[0], marks[1], s.player, playerTop);
}

void drawTyreMarks(GameState& state, Random& random) {
    StripRace& s = state.strip;
    auto& marks = s.tyreMarks;
    placeTyreMarks(state);
    // A completed lukko leaves both of the player's marks. Otherwise one of the two is chosen at
    // random.
    if (state.machining.lukko.done) {
        marks[0].visible = marks[1].visible = true;
    } else {
        const bool onlySecond = random.uniform(1, 2) == 1;
        marks[1].visible = onlySecond;
        marks[0].visible = !onlySecond;
    }
    // The opponent leaves only its second mark in one race of four, only its first in another, and
    // both in the remaining half.
    switch (random.uniform(1, 4)) {
        case 1:
            marks[2].visible = false;
            marks[3].visible = true;
            break;
        case 2:
            marks[2].visible = true;
            marks[3].visible = false;
            break;
        default:
            marks[2].visible = marks[3].visible = true;
            break;
    }
}

void placePlayerSticker(GameState& state) {
    StripRace& s = state.strip;
    s.playerSticker = stickerOn(s.player);
    // The sticker is always placed on the player's body, but it shows only when a sponsor sticker
    // is set.
    s.playerSticker.visible = state.sponsorSticker != 0;
}

EntryOutcome enterQuarterMile(GameState& state, Random& random, Sound& sound, Dialogs& dialogs,
                              bool longRaceShown, const ShowScreen& show) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // The refusals come in order: fuel, car, busy, then readiness. Only busy returns without a
    // message.
    if (!decimalLess(state.fuelLevel, kEmptyTank)) {
        dialogs.message(kNoFuelMessage);
        return EntryOutcome::refused;
    }
    if (!state.car.owned()) {
        dialogs.message(kNoCarMessage);
        return EntryOutcome::refused;
    }
    StripRace& s = state.strip;
    if (s.racing() || longRaceShown)
        return EntryOutcome::busy;
    if (auto message = checkCarReady(state, false)) {
        dialogs.message(*message);
        return EntryOutcome::refused;
    }
    // A betting coupon drawn but not handed in is drawn afresh after this race.
    state.coupon.drawn = false;

    s.background = backgroundForLevel(random.uniform(1, 3) + divisionBase(state.league.division));
    s.stripRevs = 1;
    startEngineSound(state, sound);
    s.currentGear = 1;
    // The screen change is optional. A caller without a callback still gets a fully prepared race.
    if (show) {
        show(ScreenId::strip);
    }
    state.car.tyreLife = decimalFloor(state.car.tyreLife) - 1;

    const NextRival& rival = state.league.nextDivisionRival;
    // Without a rival car, catalogue car 15 stands in as the opponent's body.
    prepareStrip(state, rival.car != nullptr ? rival.car : carByNumber(15), rival.horsePower,
                 rival.gearRatio, raceStrain(state));
    // A hare appears in one race of kDivisionHareChance, which is 15.
    if (random.uniform(1, kDivisionHareChance) == 1) {
        s.hare = Box{kHareLeft, kHareTop, kHareWidth, kHareHeight, true};
    }
    // The stickers and marks read the bodies placed by prepareStrip, so they must come after it.
    drawOpponentSticker(state, random);
    drawTyreMarks(state, random);
    s.revStep = revStepFor(state, state.car.horsePower);
    s.playerHp = state.car.horsePower;
    s.playerRatio = state.car.gearRatio;
    s.playerGrip = state.car.grip;
    state.money += wholeNumber(state.sponsorContribution);
    placePlayerSticker(state);
    applySabotage(state, random, dialogs);
    return EntryOutcome::started;
}

// ---- stickers

std::string_view opponentLogoPicture(int logo) {
    static constexpr std::array<std::string_view, 15> kLogos = {
        "Picture43", "Picture60", "Picture45", "Picture42", "Picture5",
        "Picture4",  "Picture51", "Picture50", "Picture37", "Picture41",
        "Picture53", "Picture54", "Picture55", "Picture59", "Picture2"};
    // Logos 1..15 index the table, and anything else returns an empty view.
    if (logo < 1 || logo > 15)
        return {};
    return kLogos[static_cast<std::size_t>(logo - 1)];
}

std::string_view stickerPicture(int sticker) {
    static constexpr std::array<std::string_view, 26> kStickers = {
        "Picture39", "Picture40", "Picture57", "Picture44", "Picture1",  "Picture43", "Picture60",
        "Picture45", "Picture42", "Picture5",  "Picture41", "Picture37", "Picture50", "Picture51",
        "Picture4",  "Picture53", "Picture54", "Picture55", "Picture59", "Picture2",  "Picture58",
        "Picture56", "Picture49", "Picture48", "Picture3",  "yksi"};
    // Stickers 1..26 index the table, and anything else returns an empty view.
    if (sticker < 1 || sticker > 26)
        return {};
    return kStickers[static_cast<std::size_t>(sticker - 1)];
}

}  // namespace vimmari
