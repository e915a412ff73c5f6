/*
 * Runs a knockout competition on the game state. enterBracket, or enterCup for the cup, fills the
 * sixteen first-column slots; runNextHeat prepares the strip for each heat against a freshly drawn
 * opponent; and settleBracketHeat closes each result. A won heat lets decideColumn fill the next
 * column. Once bracketHeat reaches kBracketWonHeat, winCompetition pays the prize from kKinds and
 * endBracket takes the bracket out of play, which a loss or abandonBracket also does.
 */
#include "competitions/bracket.h"

#include <array>
#include <charconv>

#include "base/number_text.h"
#include "base/rounding.h"
#include "base/sound_effects.h"
#include "competitions/bracket_names.h"
#include "competitions/bracket_opponents.h"
#include "racing/race_entry.h"
#include "tuning/performance.h"

namespace vimmari {

namespace {

using W = WorldCupPicture;

// clang-format off
constexpr std::array<BracketKindInfo, kBracketKindCount> kKinds = {{
    {"VimmariCup sijoitustaulukko",
     "Onneksi olkoon, voitit koko cup:in, Voittosumma : 10.000 ja cup pokaali.",
     10000, Trophy::cuppokaali, std::nullopt},
    {"Pikkuautojen sijoitustaulukko",
     "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000 ja autokauppaan uuden auton",
     5000, Trophy::Pikkupokaali, std::nullopt},
    {"Vapaasti hengittävien sijoitustaulukko",
     "Onneksi olkoon, voitit vapaasti hengittävien luokan, Voittosumma : 10.000",
     10000, Trophy::Tunepokaali, std::nullopt},
    {"Historic luokan sijoitustaulukko",
     "Onneksi olkoon, voitit historic luokan, Voittosumma : 7000",
     7000, Trophy::Historicpokaali, std::nullopt},
    {"Etuvetoisten luokan sijoitustaulukko",
     "Onneksi olkoon, voitit etuvetoisten luokan. Voittosumma : 7000",
     7000, Trophy::Etupokaali, std::nullopt},
    {"Takavetoisten luokan sijoitustaulukko",
     "Onneksi olkoon, voitit takavetoisten luokan. Voittosumma : 7000",
     7000, Trophy::Takapokaali, std::nullopt},
    {"Englannin osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Englannin cupin osakilpailun. Voittosumma : 5000",
     5000, std::nullopt, W::Englanti},
    {"U.S.A:n osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Yhdysvaltojen cupin osakilpailun. Voittosumma : 5000",
     5000, std::nullopt, W::USA},
    {"Saksan osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Saksan cupin osakilpailun. Voittosumma : 5000",
     5000, std::nullopt, W::Saksa},
    {"Ranskan osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Ranskan cupin osakilpailun. Voittosumma : 5000",
     5000, std::nullopt, W::Ranska},
    {"Venäjän osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Venäjän cupin osakilpailun. Voittosumma : 5000",
     5000, std::nullopt, W::Venäjä},
    {"Kanadan osakilpailun sijoitustaulukko", "", 0, std::nullopt, std::nullopt},
    {"Maailmanmestaruus cupin sijoitustaulukko",
     "Onneksi olkoon todella paljon, voitit vimmarikilpailun maailmanmestaruuden. Voittosumma : "
     "50000 ja RC autojen avaus. Olet vuoden kuuluisin vimmarikuljettaja!!",
     50000, Trophy::MMPokaali, W::Maailmacup},
}};
// clang-format on

// The first slot of each column: the first column 1..16, then 17..24, 25..28, the final's 29 and
// 30, and the champion's 31. The player drives the first slot of each.
constexpr std::array<int, 5> kColumnStart = {1, 17, 25, 29, 31};

// A won heat's column: a fair coin decides every pair of it, the first or the second slot, and the
// winners fill the next column in pair order. The player's own slot there is then his.
void decideColumn(GameState& state, int column, Random& random) {
    Bracket& b = state.bracket;
    // The column runs from 1 to 4 and is the heat just won. Example, column 1: first 1, next 17,
    // eight pairs, so slots 1/2 feed 17 and 15/16 feed 24. The coin's pick for slot 17 is then
    // overruled, and that slot takes the team name.
    const int first = kColumnStart[static_cast<std::size_t>(column - 1)];
    const int next = kColumnStart[static_cast<std::size_t>(column)];
    const int pairs = (next - first) / 2;
    for (int p = 0; p < pairs; ++p) {
        const int slot = first + 2 * p;
        const bool firstWins = random.uniform(1, 2) == 1;
        b.slot(next + p) = b.slot(firstWins ? slot : slot + 1);
    }
    // After the fourth column, next is 31, the champion's slot, which keeps the coin's pick here;
    // winCompetition writes the team name there for every kind but Canada.
    if (next != kColumnStart.back()) {
        b.slot(next) = state.teamName;
    }
}

// The competition is over, however it ended: the bracket leaves play, the strip's races are league
// races again, and the cup's invitation is spent.
void endBracket(GameState& state) {
    state.bracket.inPlay = false;
    state.strip.cupHeat = false;
    state.strip.lightsRunning = false;
    state.strip.runRunning = false;
    state.cupButtonShown = false;
}

void winCompetition(GameState& state, Dialogs& dialogs) {
    Bracket& b = state.bracket;
    const BracketKindInfo& info = bracketKindInfo(b.kind);
    // The news is emptied first on every win, Canada's included, before the cup's article is set
    // below.
    state.magazine.news.clear();
    if (b.kind != BracketKind::canada) {
        b.slot(kBracketSlotCount) = state.teamName;
        dialogs.message(info.winMessage);
    }
    state.money += info.prize;
    if (info.flag) {
        WorldCupFlag& flag = state.worldCup[*info.flag];
        flag.open = false;
        // The flag is closed and its state set to the text "1"; Canada's row has no flag, so its
        // win leaves the map as it is.
        flag.state = "1";
    }
    if (info.trophy) {
        // Both flags are set together, replacing whatever the trophy held before.
        state.trophies[*info.trophy] = TrophyFlag{.won = true, .shown = true};
    }
    if (b.kind == BracketKind::cup) {
        // The strip's screen hands the article to the magazine once the result is closed.
        state.strip.pressArticle = cupWinArticle(state.teamName);
    }
}

double numberIn(const std::string& text) {
    double value = 0;
    // from_chars leaves value at 0 when the text does not start with a number (empty, a leading
    // space or a '+'), and it ignores whatever follows the number, so "12.5 mk" reads as 12.5.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

const BracketKindInfo& bracketKindInfo(BracketKind kind) {
    // Indexed by the enum's value, so kKinds must list its rows in BracketKind's order and hold
    // one row for each kind.
    return kKinds[static_cast<std::size_t>(kind)];
}

BracketStake bracketStake(BracketKind kind) {
    switch (kind) {
        case BracketKind::canada:
            // Canada and the world championship show only a picture, although the world
            // championship's row also holds a trophy; every other kind shows its row's trophy or
            // flag, whichever it has.
            return {std::nullopt, W::Kanada};
        case BracketKind::worldChampionship:
            return {std::nullopt, W::Maailmacup};
        default: {
            const BracketKindInfo& info = bracketKindInfo(kind);
            return {info.trophy, info.flag};
        }
    }
}

void enterBracket(GameState& state, BracketKind kind, Random& random) {
    Bracket& b = state.bracket;
    b.inPlay = true;
    b.kind = kind;
    b.slot(1) = state.teamName;
    const NameTables names = bracketNameTables(kind);
    // Slots 2 to kBracketDriverCount take drawn names and every later slot is emptied, so no name
    // from an earlier competition lingers in the later columns.
    for (int n = 2; n <= kBracketDriverCount; ++n) {
        b.slot(n) = drawBracketName(names, random);
    }
    for (int n = kBracketDriverCount + 1; n <= kBracketSlotCount; ++n) {
        b.slot(n).clear();
    }
    b.bracketHeat = 1;
    b.strain = raceStrain(state, false);
    // Example: a car of 28 horsepower is raised to 35 for good before the entry figure is taken,
    // so every heat runs with at least 35.
    if (state.car.horsePower < kLowestEntryHorsePower) {
        state.car.horsePower = kLowestEntryHorsePower;
    }
    b.entryHorsePower = state.car.horsePower;
    // Half the time the opponents carry no logo (0); otherwise they carry one of 15, kept for the
    // whole competition.
    b.opponentLogo = random.uniform(1, 2) == 2 ? random.uniform(1, 15) : 0;
    b.playerSticker = kind == BracketKind::cup;
}

bool enterCup(GameState& state, Random& random, Dialogs& dialogs,
              std::string_view decimalSeparator) {
    if (!decimalLess(state.fuelLevel, kEmptyTank)) {
        dialogs.message(kNoFuelMessage);
        return false;
    }
    if (auto message = checkCarReady(state, false)) {
        dialogs.message(*message);
        return false;
    }
    // Example: a contribution of 12.75 pays twice that, 25.5; if plainNumber writes it with a dot
    // and the separator is ",", the message ends in "25,5".
    const double contribution = numberIn(state.sponsorContribution);
    if (contribution > 0) {
        // The message shows the double as a contribution is shown, with its fraction; the money
        // takes its whole marks.
        std::string shown = plainNumber(2 * contribution);
        if (const auto dot = shown.find('.'); dot != std::string::npos) {
            shown.replace(dot, 1, decimalSeparator);
        }
        dialogs.message(std::string(kCupSponsorMessage) + shown);
        state.money += decimalFloor(2 * contribution);
    }
    // The bracket is filled only after both checks pass and the sponsor has paid; a refusal above
    // changes nothing but the dialog.
    enterBracket(state, BracketKind::cup, random);
    return true;
}

bool runNextHeat(GameState& state, Random& random, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // The parts are checked before the head, and only the first message found is shown.
    auto message = missingEssentialPart(state);
    if (!message) {
        message = headMismatch(state);
    }
    if (message) {
        dialogs.message(*message);
        return false;
    }
    // The week passes and performance is recalculated before the strip reads the car's ratio and
    // grip, so the heat sees those figures as they stand now.
    state.calendar.advanceWeeks(1);
    recalculatePerformance(state);

    Bracket& b = state.bracket;
    // The pending league sabotage is parked here, for keepLeagueSabotage to put back when the heat
    // is closed.
    b.leagueSabotage = state.sabotagePending;
    StripRace& s = state.strip;
    // The revs and the player's horsepower come from the entry figure, not the car's current one,
    // so tuning between heats does not change them.
    s.revStep = revStepFor(state, b.entryHorsePower);
    s.stripRevs = 1;
    s.currentGear = 1;
    prepareStrip(state, nullptr, 0, 0, b.strain);
    s.cupHeat = true;
    // A heat is nobody's sabotage: what the last league race left here (a weakened opponent, or
    // one that broke down) would otherwise carry over to the cup's opponents.
    s.sabotage = 0;
    s.playerHp = b.entryHorsePower;
    s.playerRatio = state.car.gearRatio;
    s.playerGrip = state.car.grip;
    drawTyreMarks(state, random);
    // One of backgrounds 4 to 6, drawn afresh for each heat.
    s.background = 3 + random.uniform(1, 3);
    startEngineSound(state, sound);

    // Drawn anew for each heat from the kind, the heat number, the difficulty and the completed
    // levels.
    const BracketOpponent opponent =
        drawBracketOpponent(b.kind, b.bracketHeat, state.difficulty, state.completedLevels, random);
    s.opponentBody = opponent.car;
    s.opponentHp = opponent.horsePower;
    s.opponentRatio = opponent.gearRatio;
    placeTyreMarks(state);
    placeOpponentSticker(state, b.opponentLogo);
    if (b.playerSticker) {
        placePlayerSticker(state);
    }
    return true;
}

bool isBracketHeat(const GameState& state) {
    return state.bracket.inPlay && state.strip.player.top != state.strip.opponent.top;
}

void keepLeagueSabotage(GameState& state) {
    if (state.bracket.inPlay) {
        // Outside a competition, the pending sabotage stays as the league race left it.
        state.sabotagePending = state.bracket.leagueSabotage;
    }
}

ScreenId settleBracketHeat(GameState& state, bool won, Random& random, Dialogs& dialogs,
                           const ShowScreen& show) {
    Bracket& b = state.bracket;
    if (!won) {
        state.racesLost += 1;
        endBracket(state);
        // The magazine opens over the hub with the news it holds, if it holds any.
        if (!state.magazine.news.empty()) {
            state.strip.pressArticle = state.magazine.news;
        }
        // The hub came up before the heat was settled: it shows again without the cup's button.
        if (show) {
            show(ScreenId::hub);
        }
        return ScreenId::hub;
    }
    state.racesWon += 1;
    // The heat just won is the column decideColumn fills from, so it is read before the count
    // moves on.
    const int column = b.bracketHeat;
    b.bracketHeat += 1;
    decideColumn(state, column, random);
    state.strip.lightsRunning = false;
    state.strip.runRunning = false;
    if (show) {
        // The bracket is shown even after the final heat, before the prize is paid and before
        // winCompetition writes the champion's slot.
        show(ScreenId::bracket);
    }
    if (b.bracketHeat < kBracketWonHeat) {
        return ScreenId::bracket;
    }
    // The prize is paid before the bracket leaves play; on this path the hub is returned but not
    // shown through `show`.
    winCompetition(state, dialogs);
    endBracket(state);
    return ScreenId::hub;
}

ScreenId abandonBracket(GameState& state, Sound& sound, Dialogs& dialogs, const ShowScreen& show) {
    playEffect(sound, state.sound, MenuEffect::Button);
    if (show) {
        // The hub is shown first, so the message appears over it.
        show(ScreenId::hub);
    }
    dialogs.message(kAbandonMessage);
    endBracket(state);
    return ScreenId::hub;
}

void refuelBetweenHeats(GameState& state, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::Button);
    // Only the flag is set; nothing here opens the screen or refuels.
    state.sponsorScreen.reopenAsLeft = true;
}

void showBracketInfo(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    dialogs.message(kBracketInfo);
}

std::string cupWinArticle(std::string_view teamName) {
    const std::string n(teamName);
    return "Loistavaa menestystä cup kisoissa. " + n +
           " voitti viikonvaihteessa vimmaricupin kilpailut ja keräsi koko potin itselleen. " + n +
           " tuntuu nyt niittävän mainetta ja menestystä ympäri Suomea. Onkohan tästä "
           "kuljettajasta tulossa uusin menestyvä lupaus. Fanit ovat ainakin ottaneet voiton "
           "iloisin mielin vastaan.";
}

}  // namespace vimmari
