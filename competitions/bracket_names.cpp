/*
 * Chooses the pair of name tables for a bracket kind and draws one driver's name from them.
 * bracketNameTables returns spans into the static arrays below, so the returned NameTables stays
 * valid for the whole run and can be kept and reused. drawBracketName takes two draws from the
 * caller's Random for each name, first name before surname.
 */
#include "competitions/bracket_names.h"

#include <array>

namespace vimmari {

namespace {

// "Ossi" stands twice in the list, so it comes up twice as often as the other names.
constexpr std::array<std::string_view, 26> kFinnishFirst = {
    "Kari",  "Mikko", "Ville", "Jussi", "Jarmo", "Jani",  "Tomi",   "Teemu",  "Sakari",
    "Janne", "Reijo", "Arto",  "Ossi",  "Tommi", "Lasse", "Lauri",  "Perttu", "Pasi",
    "Antti", "Kalle", "Risto", "Raimo", "Ari",   "Iiro",  "Pertti", "Ossi"};
// The surname table need not match the first-name table in size, because each half of a name is
// drawn on its own.
constexpr std::array<std::string_view, 23> kFinnishSurnames = {
    "Virtanen", "Korhonen",  "Mäkinen",  "Nieminen", "Mäkelä",   "Hämäläinen",
    "Laine",    "Heikkinen", "Koskinen", "Järvinen", "Lehtonen", "Lehtinen",
    "Saarinen", "Salminen",  "Heinonen", "Niemi",    "Heikkilä", "Kinnunen",
    "Salonen",  "Turunen",   "Salo",     "Laitinen", "Tuominen"};

constexpr std::array<std::string_view, 26> kEnglishFirst = {
    "John",  "Steve",   "Chris", "Mitch", "Rowan", "Nick",  "Tom",  "Bob",    "Glen",
    "Harry", "Douglas", "Paul",  "Gary",  "Andy",  "Jesse", "Hank", "Ronald", "George",
    "Bill",  "Ronan",   "David", "Terry", "Rudy",  "Erik",  "Rick", "Thomas"};
constexpr std::array<std::string_view, 23> kEnglishSurnames = {
    "Smith",  "Johnson", "Brown",  "Taylor",   "Miller", "Wilson",  "Davis",  "Clark",
    "Walker", "Wright",  "Turner", "Parker",   "Cooper", "Baker",   "Harris", "Morgan",
    "Evans",  "Hughes",  "Carter", "Mitchell", "Foster", "Bennett", "Hayes"};

constexpr std::array<std::string_view, 21> kGermanFirst = {
    "Jurgen",   "Strefan", "Nikolaus", "Klaus",    "Achim",    "Hans",    "Heinnch",
    "Wolfgang", "Moritz",  "Henrick",  "Berthold", "Johannes", "Reinold", "Jörgen",
    "Rainer",   "Ruben",   "Dieter",   "Horstz",   "Emil",     "Heinz",   "Adolf"};
constexpr std::array<std::string_view, 20> kGermanSurnames = {
    "Müller",   "Schmidt", "Schneider", "Fischer",    "Weber",   "Meyer", "Wagner",
    "Becker",   "Schulz",  "Hoffmann",  "Koch",       "Richter", "Klein", "Wolf",
    "Schröder", "Neumann", "Schwarz",   "Zimmermann", "Braun",   "Krüger"};

constexpr std::array<std::string_view, 21> kFrenchFirst = {
    "Marc",   "Aleyandre", "Damien",   "Gustave",  "Guy",      "Louis",     "Philippe",
    "Julius", "Pierre",    "Guiseppe", "Antonius", "Clarence", "Jaqcues",   "Pascal",
    "Jules",  "Rene",      "Juan",     "Jean",     "Simon",    "Jean-Paul", "Milou"};
constexpr std::array<std::string_view, 24> kFrenchSurnames = {
    "Martin",   "Bernard", "Dubois",  "Thomas",   "Robert",   "Richard", "Petit",  "Durand",
    "Leroy",    "Moreau",  "Simon",   "Laurent",  "Lefebvre", "Michel",  "Garcia", "David",
    "Bertrand", "Roux",    "Vincent", "Fournier", "Morel",    "Girard",  "Andre",  "Mercier"};

constexpr std::array<std::string_view, 20> kRussianFirst = {
    "Sergei",  "Ivan",  "Nikolai",  "Dimitri", "Igor",      "Pjotr",  "Josef",
    "Michail", "Juri",  "Vladimir", "Valeri",  "Alexander", "Andrei", "Konstantin",
    "Jura",    "Misja", "Gregori",  "Stepan",  "Maxim",     "Peter"};
constexpr std::array<std::string_view, 20> kRussianSurnames = {
    "Ivanov",   "Smirnov", "Kuznetsov", "Popov",   "Vasiljev", "Petrov",    "Sokolov",
    "Mihailov", "Novikov", "Fjodorov",  "Morozov", "Volkov",   "Aleksejev", "Lebedev",
    "Semjonov", "Jegorov", "Pavlov",    "Kozlov",  "Stepanov", "Nikolajev"};

}  // namespace

// The four English-speaking kinds share one pair of tables. Every kind not named here, the cup and
// the classes among them, falls to the Finnish pair through the default. Each branch returns spans
// over constexpr arrays, so no copy of the names is made.
NameTables bracketNameTables(BracketKind kind) {
    switch (kind) {
        case BracketKind::usa:
        case BracketKind::england:
        case BracketKind::canada:
        case BracketKind::worldChampionship:
            return {kEnglishFirst, kEnglishSurnames};
        case BracketKind::germany:
            return {kGermanFirst, kGermanSurnames};
        case BracketKind::france:
            return {kFrenchFirst, kFrenchSurnames};
        case BracketKind::russia:
            return {kRussianFirst, kRussianSurnames};
        default:
            return {kFinnishFirst, kFinnishSurnames};
    }
}

// The first name is drawn before the surname. With a seeded Random, swapping these two calls would
// change every name a given seed produces.
std::string drawBracketName(const NameTables& tables, Random& random) {
    const auto pick = [&random](std::span<const std::string_view> names) {
        // uniform is used with inclusive bounds here, and the index is shifted down by one. For
        // the 23 surnames, i runs from 1 to 23 and the index from 0 to 22.
        const int i = random.uniform(1, static_cast<int>(names.size()));
        return names[static_cast<std::size_t>(i - 1)];
    };
    const std::string_view first = pick(tables.firstNames);
    const std::string_view surname = pick(tables.surnames);
    // The string_views are copied into an owning string, so the result does not depend on the
    // tables it came from.
    return std::string(first) + " " + std::string(surname);
}

}  // namespace vimmari
