/*
 * Finds the tuning changes a career can afford and ranks them by simulated test drives.
 * `affordableChanges` works on a recalculated copy of the career and lists each new part (paired
 * with a second part when the first would stop the car racing), each machining job and each
 * setting of the adjustments screen. `applyChange` replays one change the way the shop, the
 * machining panel or the adjustments screen would. `evaluateChange` applies a change to a copy,
 * with silent sound and dialogs and a generator derived from the drive seed, then test-drives it.
 * `advise` drives the unchanged car, evaluates each change (a progress callback may stop it), and
 * `bestAdvice` keeps the best helpful change of each group, sorted and cut to `kAdviceShown`.
 */
#include "racing/advisor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "base/rounding.h"
#include "racing/diagnosis.h"
#include "racing/race_entry.h"
#include "state/game_state.h"
#include "tuning/adjustments.h"
#include "tuning/parts_shop.h"
#include "tuning/performance.h"

namespace vimmari {

namespace {

// A change's own draws (a fitted engine's ignition, fresh tyres' pressures) come from a generator
// apart from the runs'.
constexpr std::uint64_t kChangeSeedOffset = 0x5851f42d4c957f2dULL;
// A pull counts as clearly more when it gains a hundredth of itself.
constexpr double kClearPull = 1.01;

// The parts whose change may call for a second part before the car races again.
bool mayNeedCompanion(PartCategory category) {
    // Only a change in these five categories makes `addPartChanges` look for a companion part.
    return category == PartCategory::engines || category == PartCategory::heads ||
           category == PartCategory::carburettors || category == PartCategory::turbos ||
           category == PartCategory::intakeManifolds;
}

std::string_view categoryNoun(PartCategory category) {
    // Indexed by the category's number. Entry 0 is empty, so the fourteen nouns belong to numbers
    // 1 to 14.
    static constexpr std::array<std::string_view, 15> kNouns = {
        "",           "Moottori", "Kansi",   "Nokka-akseli", "Kaasutin",
        "Vaihteisto", "Perä",     "Turbo",   "Cooleri",      "Pakosarja",
        "Putkisto",   "Vanteet",  "Renkaat", "Imusarja",     "Alusta"};
    return kNouns[static_cast<std::size_t>(categoryNumber(category))];
}

// Any value outside the listed options falls through to an empty name.
std::string_view machiningName(MachiningOption option) {
    switch (option) {
        case MachiningOption::tasapaino:
            return "Moottorin tasapainotus";
        case MachiningOption::avarrettu:
            return "Imu- ja pakoaukkojen avarrus";
        case MachiningOption::venttiilit:
            return "Venttiilien muotoilu";
        case MachiningOption::männät:
            return "Takomännät";
        case MachiningOption::laskettu:
            return "Kannen laskeminen";
        case MachiningOption::putsari:
            return "Vapaavirtasuodatin";
        case MachiningOption::ahto:
            return "Hukkaportin säätö";
        case MachiningOption::sips:
            return "Super-Sips-piiri";
        case MachiningOption::lukko:
            return "Lukkoperä";
        case MachiningOption::kartaani:
            return "Kartaanin kevennys";
        case MachiningOption::kori:
            return "Korin kevennys";
        case MachiningOption::kytkin:
            return "Tuplalevykytkin";
        case MachiningOption::vauhtipyörä:
            return "Vauhtipyörän kevennys";
        case MachiningOption::rajoitin:
            return "Kierrosrajoittimen poisto";
        case MachiningOption::Välitys:
            return "Vaihdelaatikon säätö";
        case MachiningOption::ilokaasu:
            return "Ilokaasujärjestelmä";
    }
    return {};
}

std::string barText(double bar) {
    std::string text = std::to_string(std::lround(bar * 10));
    // Without padding, a value under 1 bar would get its comma in front of the only digit.
    if (text.size() == 1)
        text.insert(0, "0");
    text.insert(text.size() - 1, ",");
    if (text.ends_with(",0"))
        text.resize(text.size() - 2);
    return text;
}

std::string_view gaugeName(GaugeMode mode) {
    switch (mode) {
        case GaugeMode::digital:
            return "Digitaali";
        case GaugeMode::analogue:
            return "Analogi";
        case GaugeMode::constantRevs:
            return "Vakiokierrokset";
    }
    return {};
}

// Gives the player-facing label of one setting and value. Ignition carries an explicit plus sign:
// 3 gives "+3", while −2 gets its sign from `to_string` and 0 has none.
std::string settingText(Setting setting, int value) {
    switch (setting) {
        case Setting::visit:
            return "Käy säädöissä";
        case Setting::ignition:
            return "Virranjakaja " + std::string(value > 0 ? "+" : "") + std::to_string(value);
        case Setting::rearPressure:
            return "Takarenkaiden paine " + std::string(pressureLabel(value)) + " bar";
        case Setting::frontPressure:
            return "Eturenkaiden paine " + std::string(pressureLabel(value)) + " bar";
        case Setting::finalDrive:
            return "Välitys " + std::string(finalDriveLabel(value));
        case Setting::boost:
            return "Ahtopaine " + barText(boostBar(value)) + " bar";
        case Setting::clearanceFront:
            return "Keulan maavara " + std::to_string(clearanceOf(value));
        case Setting::clearanceRear:
            return "Perän maavara " + std::to_string(clearanceOf(value));
        case Setting::mixture:
            return "Ilokaasun seos " + std::string(mixtureLabel(value));
        case Setting::jet:
            return "Ilokaasun suutin " + std::to_string(value);
        case Setting::gauge:
            // The value is the `GaugeMode` that `addAdjustmentChanges` stored as an int.
            return "Mittaristo: " + std::string(gaugeName(static_cast<GaugeMode>(value)));
        case Setting::inspection:
            return "Ilokaasujärjestelmän tarkastus";
    }
    return {};
}

// `visit` does nothing here, because opening the adjustments screen, done by the caller before
// this, is that change in full.
void applySetting(GameState& state, Setting setting, int value, Sound& sound, Dialogs& dialogs) {
    switch (setting) {
        case Setting::visit:
            break;
        case Setting::ignition:
            changeIgnition(state, sound, value);
            break;
        case Setting::rearPressure:
            changeRearPressure(state, sound, value);
            break;
        case Setting::frontPressure:
            changeFrontPressure(state, sound, value);
            break;
        case Setting::finalDrive:
            changeFinalDrive(state, sound, value);
            break;
        case Setting::boost:
            changeBoost(state, sound, dialogs, value);
            break;
        case Setting::clearanceFront:
            changeClearanceFront(state, sound, value);
            break;
        case Setting::clearanceRear:
            changeClearanceRear(state, sound, value);
            break;
        case Setting::mixture:
            changeMixture(state, sound, value);
            break;
        case Setting::jet:
            changeJet(state, sound, value);
            break;
        case Setting::gauge:
            selectGaugeMode(state.adjustments, static_cast<GaugeMode>(value));
            break;
        case Setting::inspection:
            inspectNitrous(state, sound, dialogs);
            break;
    }
}

// Buys a part as the shop does with the automatic installation; the ignition and tyre pressures
// it shuffles are set back.
void buyAndFit(GameState& state, PartCategory category, const std::string& code, Random& random,
               Sound& sound, Dialogs& dialogs) {
    // The adjustments are saved because the purchase may shuffle ignition and tyre pressures. Only
    // those three are put back; anything else the purchase set stays.
    const Adjustments before = state.adjustments;
    const bool automatic = state.automaticInstall;
    // Forcing automatic installation fits the part as it is bought, so the test drive uses it. The
    // player's own choice is restored right after.
    state.automaticInstall = true;
    pickForSale(state, category, code, sound);
    buyPart(state, random, sound, dialogs);
    state.automaticInstall = automatic;
    state.adjustments.ignitionTiming = before.ignitionTiming;
    state.adjustments.rearTyrePressure = before.rearTyrePressure;
    state.adjustments.frontTyrePressure = before.frontTyrePressure;
    // Without this, a new chassis kit would leave the clearance unset until the player next opened
    // the adjustments screen.
    if (category == PartCategory::chassis) {
        // The kit sets the clearance when the adjustments screen next opens.
        openAdjustments(state, sound, dialogs);
    }
}

// A car is ready when `checkCarReady` gives back no refusal.
bool readyToRace(GameState& state) {
    return !checkCarReady(state, false).has_value();
}

// The cheapest intake manifold or head that makes the changed car race again, within the money.
std::optional<std::pair<std::string, int>> cheapestCompanion(const GameState& changed, int money) {
    // Trial purchases go through silent sound and dialogs on copies of the state, so nothing is
    // heard, asked or changed. Manifolds are tried before heads. A candidate is tried only if it
    // is strictly cheaper than the best found so far, so equal prices keep the earlier one. For
    // example, with 5000 to spend, a ready manifold at 3000 wins over a head at 3000, but a head
    // at 2500 is still tried.
    SilentSound sound;
    SilentDialogs dialogs;
    SeededRandom random;
    std::optional<std::pair<std::string, int>> best;
    for (const PartCategory category : {PartCategory::intakeManifolds, PartCategory::heads}) {
        const ForSaleList list = forSaleList(changed, category);
        for (const std::string& code : list.items) {
            const PartModel* part = findPart(code);
            if (part == nullptr || part->shopPrice > money || code == partSlot(changed, category))
                continue;
            if (best && best->second <= part->shopPrice)
                continue;
            GameState copy = changed;
            buyAndFit(copy, category, code, random, sound, dialogs);
            if (readyToRace(copy))
                best = std::make_pair(code, part->shopPrice);
        }
    }
    return best;
}

// A part is skipped when it is unknown, too dear, already fitted, or refused for fitting. A part
// that would stop a ready car from racing is listed only together with an affordable companion,
// and its price includes the companion's; with no such companion it is left out. A car that is not
// ready now gets its parts listed without this check.
void addPartChanges(const GameState& career, std::vector<TuningChange>& changes) {
    SilentSound sound;
    SilentDialogs dialogs;
    SeededRandom random;
    GameState scratch = career;
    // `readyToRace` takes a non-const state, so the check runs on a copy.
    const bool readyNow = readyToRace(scratch);
    for (int number = 1; number <= kPartCategoryCount; ++number) {
        const PartCategory category = categoryOf(number);
        const ForSaleList list = forSaleList(career, category);
        if (!list.enabled)
            continue;
        for (const std::string& code : list.items) {
            const PartModel* part = findPart(code);
            if (part == nullptr || part->shopPrice > career.money ||
                code == partSlot(career, category) || fittingRefusal(career, code)) {
                continue;
            }
            TuningChange change;
            change.kind = ChangeKind::part;
            change.category = category;
            change.code = code;
            change.price = part->shopPrice;
            if (readyNow && mayNeedCompanion(category)) {
                GameState changed = career;
                buyAndFit(changed, category, code, random, sound, dialogs);
                if (!readyToRace(changed)) {
                    // The companion must fit in what is left after the main part is paid for.
                    const auto companion =
                        cheapestCompanion(changed, career.money - part->shopPrice);
                    if (!companion)
                        continue;
                    change.companion = companion->first;
                    change.price += companion->second;
                }
            }
            changes.push_back(std::move(change));
        }
    }
}

// A job is listed only when it is shown for the year, clickable, not done, and within the money.
void addMachiningChanges(const GameState& career, std::vector<TuningChange>& changes) {
    for (int i = 0; i < kMachiningOptionCount; ++i) {
        const auto option = static_cast<MachiningOption>(i);
        const MachiningFlag& flag = machiningFlag(career.machining, option);
        const int price = machiningPrice(option, career);
        if (!machiningOptionShown(option, career.calendar.year) ||
            !machiningOptionClickable(option, career.machining) || flag.done ||
            price > career.money) {
            continue;
        }
        TuningChange change;
        change.kind = ChangeKind::machining;
        change.option = option;
        change.price = price;
        // The gearing job gives four changes, one for each final-drive setting from 0 to 4 other
        // than the current one, all at the same price.
        if (option == MachiningOption::Välitys) {
            // The adjustment does nothing until the gearing is moved: one change for each gearing.
            for (int setting = 0; setting <= 4; ++setting) {
                if (setting == career.adjustments.finalDriveSetting)
                    continue;
                change.value = setting;
                changes.push_back(change);
            }
        } else if (option == MachiningOption::ahto) {
            // Every boost position from 0 to the turbo's maximum is listed, the current one
            // included. For example, a maximum of 3 gives four changes.
            for (int position = 0; position <= boostMaximum(career.car.parts.turbo); ++position) {
                change.value = position;
                changes.push_back(change);
            }
        } else if (option == MachiningOption::ilokaasu) {
            // The system fires only with charges to fire.
            if (wholeNumber(career.nitrousCharges) > 0)
                changes.push_back(change);
        } else {
            changes.push_back(change);
        }
    }
}

// Settings cost nothing unless a price is given, as the inspection's is.
void addSetting(std::vector<TuningChange>& changes, Setting setting, int value, int price = 0) {
    TuningChange change;
    change.kind = ChangeKind::adjustment;
    change.setting = setting;
    change.value = value;
    change.price = price;
    changes.push_back(change);
}

void addAdjustmentChanges(const GameState& career, std::vector<TuningChange>& changes) {
    // The settings are made on the adjustments screen, whose opening has its own effects: the
    // changes start from the opened screen.
    SilentSound sound;
    SilentDialogs dialogs;
    GameState opened = career;
    openAdjustments(opened, sound, dialogs);
    const Adjustments& a = opened.adjustments;
    // The unopened copy is recalculated too, so both are compared on fresh figures. A bare visit
    // is offered only when opening the screen moves strain, grip, gear ratio or horsepower.
    GameState shut = career;
    recalculatePerformance(shut);
    recalculatePerformance(opened);
    if (raceStrain(opened) != raceStrain(shut) || opened.car.grip != shut.car.grip ||
        opened.car.gearRatio != shut.car.gearRatio ||
        opened.car.horsePower != shut.car.horsePower) {
        addSetting(changes, Setting::visit, 0);
    }
    // Ignition runs from −6 to 6, giving twelve changes besides the current value.
    for (int v = -6; v <= 6; ++v) {
        if (v != a.ignitionTiming)
            addSetting(changes, Setting::ignition, v);
    }
    // Each pressure step is offered separately for the rear and the front tyres.
    for (int v = 0; v < kPressureSteps; ++v) {
        if (v != a.rearTyrePressure)
            addSetting(changes, Setting::rearPressure, v);
        if (v != a.frontTyrePressure)
            addSetting(changes, Setting::frontPressure, v);
    }
    if (gearingEnabled(opened)) {
        for (int v = 0; v <= 4; ++v) {
            if (v != a.finalDriveSetting)
                addSetting(changes, Setting::finalDrive, v);
        }
    }
    // Boost can be set only after the wastegate job is bought. Positions are compared with the
    // slider, not the adjustments.
    if (opened.machining.ahto.bought()) {
        for (int v = 0; v <= boostMaximum(opened.car.parts.turbo); ++v) {
            if (v != opened.boostSlider)
                addSetting(changes, Setting::boost, v);
        }
    }
    // A locked clearance offers nothing. Otherwise each end can be set from 1 to 30.
    if (!opened.clearanceLocked) {
        for (int v = 1; v <= 30; ++v) {
            if (v != a.clearanceSliderFront)
                addSetting(changes, Setting::clearanceFront, v);
            if (v != a.clearanceSliderRear)
                addSetting(changes, Setting::clearanceRear, v);
        }
    }
    if (nitrousControlsEnabled(opened)) {
        for (int v = 0; v <= 3; ++v) {
            if (v != a.nitrousMixture)
                addSetting(changes, Setting::mixture, v);
        }
        for (int v = 0; v <= 5; ++v) {
            if (v != a.nitrousJet)
                addSetting(changes, Setting::jet, v);
        }
        // The inspection is offered only once it is unchecked and within the money, at its fixed
        // price.
        if (!a.nitrousChecked && opened.money >= kInspectionPrice)
            addSetting(changes, Setting::inspection, 0, kInspectionPrice);
    }
    // The two gauge modes other than the current one are offered.
    const GaugeMode mode = gaugeMode(a);
    for (const GaugeMode m : {GaugeMode::digital, GaugeMode::analogue, GaugeMode::constantRevs}) {
        if (m != mode)
            addSetting(changes, Setting::gauge, static_cast<int>(m));
    }
}

// One entry for each part category, machining job or setting.
std::tuple<int, int, int> groupOf(const TuningChange& change) {
    // Sorts first by kind (parts 0, machining 1, settings 2), then by category, option or setting.
    // The third element is always 0, so every boost position of the wastegate job, or every value
    // of one setting, falls in one group.
    switch (change.kind) {
        case ChangeKind::part:
            return {0, categoryNumber(change.category), 0};
        case ChangeKind::machining:
            return {1, static_cast<int>(change.option), 0};
        case ChangeKind::adjustment:
            break;
    }
    return {2, static_cast<int>(change.setting), 0};
}

}  // namespace

// Constant revs outranks the digital flag when both are set.
GaugeMode gaugeMode(const Adjustments& a) {
    if (a.constantRevs)
        return GaugeMode::constantRevs;
    return a.digitalGaugeShown ? GaugeMode::digital : GaugeMode::analogue;
}

void selectGaugeMode(Adjustments& a, GaugeMode mode) {
    // Constant revs is cleared first, so the later click acts on the digital or analogue boxes
    // alone.
    if (gaugeMode(a) == mode)
        return;
    if (a.constantRevs)
        clickGaugeBox(a, GaugeBox::constantRevs);
    switch (mode) {
        case GaugeMode::digital:
            if (!a.digitalGaugeShown)
                clickGaugeBox(a, GaugeBox::digital);
            break;
        case GaugeMode::analogue:
            if (a.digitalGaugeShown || !a.analogueGaugeShown)
                clickGaugeBox(a, GaugeBox::analogue);
            break;
        case GaugeMode::constantRevs:
            clickGaugeBox(a, GaugeBox::constantRevs);
            break;
    }
}

// Says which screen the change is made on, matching the way `applyChange` makes it.
ScreenId TuningChange::screen() const {
    switch (kind) {
        case ChangeKind::part:
            return ScreenId::partsShop;
        case ChangeKind::machining:
            return ScreenId::machining;
        case ChangeKind::adjustment:
            break;
    }
    return ScreenId::adjustments;
}

std::string TuningChange::describe() const {
    switch (kind) {
        case ChangeKind::part: {
            // A part with a companion reads as both codes joined by " ja ".
            std::string text = std::string(categoryNoun(category)) + " " + code;
            if (!companion.empty())
                text += " ja " + companion;
            return text;
        }
        case ChangeKind::machining: {
            std::string text(machiningName(option));
            if (option == MachiningOption::Välitys)
                text += ", välitys " + std::string(finalDriveLabel(value));
            if (option == MachiningOption::ahto)
                text += ", ahtopaine " + barText(boostBar(value)) + " bar";
            return text;
        }
        case ChangeKind::adjustment:
            break;
    }
    return settingText(setting, value);
}

std::vector<TuningChange> affordableChanges(const GameState& career) {
    std::vector<TuningChange> changes;
    // A player without a car gets an empty list.
    if (!career.car.owned())
        return changes;
    // The machining panel prices by the cylinders the figures last counted, and works them out
    // when it opens.
    GameState figured = career;
    recalculatePerformance(figured);
    addPartChanges(figured, changes);
    addMachiningChanges(figured, changes);
    addAdjustmentChanges(figured, changes);
    return changes;
}

// The companion is bought after the main part; its category is read from its code.
void applyChange(GameState& state, const TuningChange& change, Random& random, Sound& sound,
                 Dialogs& dialogs) {
    switch (change.kind) {
        case ChangeKind::part:
            buyAndFit(state, change.category, change.code, random, sound, dialogs);
            if (!change.companion.empty()) {
                buyAndFit(state, partCategory(change.companion), change.companion, random, sound,
                          dialogs);
            }
            break;
        case ChangeKind::machining:
            // Opening the panel works out the figures, and with them the cylinder prices.
            recalculatePerformance(state);
            buyMachiningOption(state, change.option, dialogs);
            // The gearing job changes nothing until the final drive moves, and the wastegate job
            // nothing until the boost does. Either way, the adjustments screen is opened and the
            // listed value is set.
            if (change.option == MachiningOption::Välitys) {
                openAdjustments(state, sound, dialogs);
                changeFinalDrive(state, sound, change.value);
            } else if (change.option == MachiningOption::ahto) {
                openAdjustments(state, sound, dialogs);
                changeBoost(state, sound, dialogs, change.value);
            }
            break;
        case ChangeKind::adjustment:
            openAdjustments(state, sound, dialogs);
            applySetting(state, change.setting, change.value, sound, dialogs);
            break;
    }
}

Advice evaluateChange(const GameState& start, const TuningChange& change,
                      const TestDriveOptions& options) {
    SilentSound sound;
    SilentDialogs dialogs;
    // The XOR keeps the change's own draws apart from the runs' draws of the same seed, while the
    // same seed still gives the same result.
    SeededRandom random(options.seed ^ kChangeSeedOffset);
    GameState changed = start;
    applyChange(changed, change, random, sound, dialogs);
    return Advice{change, testDrive(changed, options)};
}

std::vector<Advice> bestAdvice(const std::vector<Advice>& tried, const TestDriveResult& now,
                               int count) {
    // A car that gathers no speed is helped first by what makes it gather speed, then by what
    // brings its pull nearer to it; a lap time of a crawl says little.
    const bool crawling = !gathersSpeed(now);
    // Orders the advice. For a crawling car, changes that gather speed come first; among those
    // that still do not, the stronger mean pull comes first. After that, more wins, then a shorter
    // median time, then the lower price decide.
    const auto better = [crawling](const Advice& a, const Advice& b) {
        if (crawling) {
            const bool ga = gathersSpeed(a.drive);
            const bool gb = gathersSpeed(b.drive);
            if (ga != gb)
                return ga;
            // Without speed gathered, the wins are the opponent's jump starts: chance.
            if (!ga && a.drive.meanPull != b.drive.meanPull)
                return a.drive.meanPull > b.drive.meanPull;
        }
        if (a.drive.won != b.drive.won)
            return a.drive.won > b.drive.won;
        if (a.drive.medianTime != b.drive.medianTime)
            return a.drive.medianTime < b.drive.medianTime;
        return a.change.price < b.change.price;
    };
    // When the current car cannot race or made no runs, any change that lets it race is kept
    // without the `helps` test.
    const bool nowRaces = now.refusal.empty() && now.runs > 0;
    const auto helps = [&now, crawling](const Advice& advice) {
        const TestDriveResult& d = advice.drive;
        if (clearlyMoreWins(d, now))
            return true;
        // Nothing that clearly loses races helps, however it pulls.
        if (clearlyMoreWins(now, d))
            return false;
        // Speed gathered is worth its price: the slower opponents of the division it will beat;
        // so is a stronger pull, a step on the way to it.
        if (crawling && (gathersSpeed(d) || d.meanPull > now.meanPull * kClearPull))
            return true;
        // A shorter time with no more wins is worth only what costs nothing: a player who spends
        // on it is left without money for what would win.
        if (advice.change.price > 0)
            return false;
        // A free change is kept only when its drive is clearly better than the current one.
        return clearlyBetter(d, now);
    };
    // The map keeps one advice per group, in group order. Its pointers point into `tried`, which
    // is not changed while they are used.
    std::map<std::tuple<int, int, int>, const Advice*> bestOfGroup;
    for (const Advice& advice : tried) {
        const TestDriveResult& d = advice.drive;
        // A change that leaves the car refused, or with no runs, is never advised.
        if (!d.refusal.empty() || d.runs == 0)
            continue;
        if (nowRaces && !helps(advice))
            continue;
        const Advice*& best = bestOfGroup[groupOf(advice.change)];
        if (best == nullptr || better(advice, *best))
            best = &advice;
    }
    std::vector<Advice> best;
    for (const auto& entry : bestOfGroup)
        best.push_back(*entry.second);
    // The groups' winners are ranked with the same ordering used within groups, and only the first
    // `count` are kept.
    std::sort(best.begin(), best.end(), better);
    if (best.size() > static_cast<std::size_t>(count))
        best.resize(static_cast<std::size_t>(count));
    return best;
}

AdviceResult advise(const GameState& career, const TestDriveOptions& options,
                    const AdviceProgress& progress) {
    AdviceResult result;
    // All drives start from the test-drive copy, so `career` itself is only read.
    const GameState start = testDriveCopy(career);
    result.now = testDrive(start, options);
    const std::vector<TuningChange> changes = affordableChanges(start);
    std::vector<Advice> tried;
    tried.reserve(changes.size());
    for (const TuningChange& change : changes) {
        // The callback gets the number done and the total before each evaluation; a false answer
        // stops the loop. The results tried so far are still ranked.
        if (progress && !progress(result.tried, static_cast<int>(changes.size())))
            break;
        tried.push_back(evaluateChange(start, change, options));
        ++result.tried;
    }
    // The last call reports the final count, which is below the total when the loop was stopped.
    if (progress)
        progress(result.tried, static_cast<int>(changes.size()));
    result.best = bestAdvice(tried, result.now, kAdviceShown);
    return result;
}

}  // namespace vimmari
