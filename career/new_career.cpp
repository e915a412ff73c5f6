/*
 * Fills the career record for a new game over a run of timer ticks, and prepares sound for the two
 * start buttons. loadingTick adds one bar step and one to the count, then runs the stages from the
 * one stageFor picks for that count. It moves on to the next stage while each returns false, and a
 * stage that returns true ends the tick. A stage's work therefore runs again on every tick that
 * reaches it. At count kLoadingTicks the last stage stops the sequence and sets the count back to
 * 0.
 */
#include "career/new_career.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "base/music.h"
#include "base/sound_effects.h"
#include "base/text_file.h"
#include "career/name_codes.h"
#include "cars/catalogue.h"
#include "competitions/league.h"

namespace vimmari {

namespace {

// The series rivals' names for a first career, copied by index into seriesRivalNames in stage H.
// The array's size is kRivalCount, so the copy loop reads every entry.
constexpr std::array<std::string_view, kRivalCount> kFirstSeriesRivals = {
    "V.Huono - Renault Sport", "T.Surkea - Mosse team",    "P.Asko - VW racing",
    "M.Hidas - Saab Power",    "S.Läjä - Datsun Racing",   "R.Mopo - Kadett Racing",
    "M.Saha - Lada Tuning",    "P.Hukassa - Mazda Sports", "E.I.Kule- Fiat Tuning"};

// Cleared in stage D; the class trophies below are cleared in stage E.
constexpr Trophy kLeagueTrophies[] = {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali,
                                      Trophy::cuppokaali, Trophy::MMPokaali};
constexpr Trophy kClassTrophies[] = {Trophy::Pikkupokaali, Trophy::Historicpokaali,
                                     Trophy::Takapokaali, Trophy::Etupokaali, Trophy::Tunepokaali};

// The stages in order, each with the first count it is entered at.
enum Stage { A, B, C, D, E, F, G, H, I, J };
// Indexed by Stage. stageFor needs these starts to rise, since it keeps the last start that is not
// above the count.
constexpr std::array<int, 10> kStageStart = {1, 6, 9, 11, 14, 16, 21, 26, 32, 36};

// Gives the last stage whose start is at most count. For count 12 the starts 1, 6, 9 and 11 pass
// and 14 does not, so the result is D. A count below 1 keeps A.
Stage stageFor(int count) {
    int stage = A;
    for (int s = A; s <= J; ++s) {
        if (count >= kStageStart[static_cast<std::size_t>(s)]) {
            stage = s;
        }
    }
    return static_cast<Stage>(stage);
}

// Each listed trophy goes back to a default TrophyFlag; trophies not in the list are left as they
// are.
void clearTrophies(GameState& state, std::span<const Trophy> trophies) {
    for (const Trophy t : trophies) {
        state.trophies[t] = TrophyFlag{};
    }
}

// Gathers loadingTick's arguments so runStage takes one. c is the count after this tick's
// increment, and it stays fixed while several stages run in the same tick.
struct TickContext {
    LoadingSequence& seq;
    GameState& state;
    const NewCareerChoices& choices;
    const SoundSettings& settings;
    Random& random;
    Sound& sound;
    const GameFolder& folder;
    Dialogs& dialogs;
    LoadingTickResult& result;
    int c;
};

// Each stage does its work and gives true when one of its stop tests ends the tick.
bool runStage(Stage stage, TickContext& t) {
    GameState& s = t.state;
    const int c = t.c;
    switch (stage) {
        // Tick 1 only asks for the loading picture. Ticks 2 to 4 also set the first label and ask
        // for a hub repaint. At tick 5, A returns false and B runs in the same tick.
        case A:
            t.result.loadLoadingPicture = true;
            if (c < 2)
                return true;
            t.seq.stepLabel = "Ladataan alkumääritykset";
            t.result.repaintHub = true;
            return c < 5;
        case B:
            // The saved-game list always shows the game folder: there is nothing to point.
            s.calendar.year = t.choices.startYear;
            s.calendar.month = 1;
            s.calendar.week = 1;
            s.difficulty = t.choices.difficulty;
            s.loanDebt = 0;
            return c < 8;
        case C:
            s.car.ownedCar = nullptr;
            // A change of the name box's text like any other: a code runs here, and the rest of
            // the stage (the cheater's flag among it) follows it. No screen is opened, since the
            // hub takes the front when the sequence ends.
            setTeamName(s, t.choices.name, t.dialogs, {});
            s.league.division = "5";
            s.series.seriesDivision = "4";
            s.league.divisionRacesLeft = 10;
            s.series.seriesRacesLeft = 10;
            s.league.divisionPoints = 0;
            s.series.seriesPoints = 0;
            s.cheated = false;
            s.sponsorSticker = 0;
            s.sponsorContribution = "0";
            return c < 10;
        // D is reached on ticks 10 to 13, so with music on a module is drawn on each of them. The
        // last draw is the one stages F and J use.
        case D:
            s.car.carWeight = 0;
            if (t.settings.music) {
                t.seq.chosenModule = chooseModule(t.random);
            }
            clearTrophies(s, kLeagueTrophies);
            return c < 13;
        case E:
            clearTrophies(s, kClassTrophies);
            for (const auto p :
                 {WorldCupPicture::USA, WorldCupPicture::Englanti, WorldCupPicture::Saksa,
                  WorldCupPicture::Ranska, WorldCupPicture::Venäjä, WorldCupPicture::Kanada}) {
                s.worldCup[p] = WorldCupFlag{true, "0"};
            }
            return c < 15;
        // F is reached on ticks 15 to 20, so with music on and a module chosen, the module is
        // loaded on each of those ticks.
        case F:
            t.seq.stepLabel = "Ladataan osat";
            if (t.settings.music && t.seq.chosenModule != 0) {
                t.sound.loadModule(moduleFile(t.seq.chosenModule));
            }
            // Parts are cleared only when an engine code is present. The intake manifold is saved
            // first and put back after the reset.
            if (!s.car.parts.engineCode.empty()) {
                const std::string intake = s.car.parts.intakeManifold;
                s.car.parts = PartSlots{};
                s.car.parts.intakeManifold = intake;
                s.car.cylinderCount = 0;
                s.car.tyreLife = 0;
            }
            return c < 20;
        case G: {
            t.seq.stepLabel = "Määritetään pisteet";
            s.adjustments.groundClearanceFront = 20;
            s.adjustments.groundClearanceRear = 20;
            s.adjustments.boost = 0;
            s.racesWon = 0;
            s.racesLost = 0;
            s.careerScore = 0;
            // Ticks 20 to 22 stop after the adjustment and score resets. From tick 23 the points,
            // stores and fuel are reset as well.
            if (c < 23)
                return true;
            // Starts from the player's division points and adds every rival's. When the total is
            // above 0, all of them are zeroed; with nothing scored they are left as they are.
            const int points =
                std::accumulate(s.league.divisionRivalPoints.begin(),
                                s.league.divisionRivalPoints.end(), s.league.divisionPoints);
            if (points > 0) {
                s.league.divisionPoints = 0;
                s.league.divisionRivalPoints.fill(0);
            }
            s.machining.ilokaasu.done = false;
            s.partsStore.clear();
            s.fuelLevel = 0;
            s.fuelContractAvailable = true;
            s.nitrousCharges = "0";
            s.shop.car = nullptr;
            return c < 25;
        }
        case H:
            t.seq.stepLabel = "Divisioonat ja nimet";
            if (c < 27)
                return true;
            // The division setup runs only on ticks 27 and 28. The division names are read from
            // the file only while the last rival slot is empty, so a list that is already filled
            // is kept.
            if (c == 27 || c == 28) {
                s.league.division = "5";
                s.car.tyreLife = 10;
                if (s.league.divisionRivalNames[kRivalCount - 1].empty()) {
                    readDivisionNames(s, t.folder, "data/Divari5.div");
                }
            }
            if (c < 29)
                return true;
            // The series names, and the player's name with them, are written only while the last
            // series rival slot is empty. Otherwise both are left as they are.
            if (s.series.seriesRivalNames[kRivalCount - 1].empty()) {
                s.playerName = t.choices.name;
                for (int i = 0; i < kRivalCount; ++i) {
                    s.series.seriesRivalNames[static_cast<std::size_t>(i)] =
                        std::string(kFirstSeriesRivals[static_cast<std::size_t>(i)]);
                }
            }
            s.league.nextDivisionRival = NextRival{carByNumber(15), 48, 4};
            s.series.nextSeriesRival = NextRival{carByNumber(15), 55, 3.5};
            s.strip.tyreMarks[0].width = kNewCareerTyreMarkWidth;
            s.strip.tyreMarks[1].width = kNewCareerTyreMarkWidth;
            return c < 31;
        case I:
            t.seq.stepLabel = "Ladataan kuvat";
            t.result.loadBackgrounds = true;
            s.savedGames.closeEnabled = true;
            return c < 35;
        case J:
            // J is reached on ticks 35 to 38. Level 0 gives 6000, level 1 gives 4000, and level 2
            // or any higher level gives 3000.
            s.money = s.difficulty == 0 ? 6000 : s.difficulty == 1 ? 4000 : 3000;
            t.seq.stepLabel = "Avataan Vimmari";
            // Ticks 35 to 37 stop here. At kLoadingTicks (38) the music starts, the sequence stops
            // and its count returns to 0, so the next start begins again at tick 1.
            if (c < kLoadingTicks)
                return true;
            if (t.settings.music && t.seq.chosenModule != 0) {
                t.sound.playModule();
            }
            t.seq.running = false;
            t.seq.count = 0;
            t.result.finished = true;
            return true;
    }
    return true;
}

}  // namespace

int startYearOf(std::string_view decadeItem) {
    static constexpr std::pair<std::string_view, int> kYears[] = {
        {"1960 - luku", 1960}, {"1970 - luku", 1970}, {"1975 - luku", 1975},
        {"1980 - luku", 1980}, {"1985 - luku", 1985}, {"1990 - luku", 1990}};
    // The item's whole text is compared with each entry, so only an exact line such as "1975 -
    // luku" gives its year.
    for (const auto& [item, year] : kYears) {
        if (item == decadeItem) {
            return year;
        }
    }
    return 1990;
}

namespace {

// The player initialised when music or effects are on; the effects loaded and the click played
// when effects are on.
void prepareAudio(Sound& sound, const SoundSettings& settings) {
    if (settings.music || settings.effects) {
        sound.initialise();
    }
    if (settings.effects) {
        loadEffects(sound, settings);
        playEffect(sound, settings, MenuEffect::Button);
    }
}

}  // namespace

// The screen checks running to refuse a second start, or a saved-game open, while the sequence
// runs. Only the final tick clears it.
void startNewCareer(LoadingSequence& seq, Sound& sound, const SoundSettings& settings) {
    seq.stepLabel = "Aloitetaan lataus..";
    prepareAudio(sound, settings);
    seq.barWidthTwips = 0;
    seq.running = true;
}

int openSavedGameFromStart(GameState& state, Sound& sound, Random& random) {
    state.savedGames.saveEnabled = false;
    state.savedGames.closeEnabled = false;
    prepareAudio(sound, state.sound);
    // With music off no module is drawn, so the generator is left untouched and 0 is given.
    if (!state.sound.music) {
        return 0;
    }
    const int module = chooseModule(random);
    sound.loadModule(moduleFile(module));
    sound.playModule();
    return module;
}

LoadingTickResult loadingTick(LoadingSequence& seq, GameState& state,
                              const NewCareerChoices& choices, const SoundSettings& settings,
                              Random& random, Sound& sound, const GameFolder& folder,
                              Dialogs& dialogs) {
    LoadingTickResult result;
    // The count is raised before any stage runs, so the first tick runs with count 1. The bar
    // grows kBarStepTwips a tick: 38 ticks make 3116 twips.
    seq.barWidthTwips += kBarStepTwips;
    ++seq.count;
    TickContext t{seq, state, choices, settings, random, sound, folder, dialogs, result, seq.count};
    // Stages are tried in order, starting from stageFor's. For example, at count 8 stage B returns
    // false and C runs in the same tick, then ends it.
    for (int stage = stageFor(seq.count); stage <= J; ++stage) {
        if (runStage(static_cast<Stage>(stage), t)) {
            break;
        }
    }
    return result;
}

}  // namespace vimmari
