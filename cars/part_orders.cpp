/*
 * Holds the master order of each part kind as fixed tables and expands a catalogue fit list over
 * them. expandFitList picks the table through masterOrder, splits plain lists with splitList, and
 * turns each name into a position with indexIn, which throws on any name its table lacks. A run
 * takes every position between its two ends, minus the excluded names. isInjectionSystem reads
 * only the fuel table's last five entries, so that table's order matters as much as its contents.
 */
#include "cars/part_orders.h"

#include <algorithm>
#include <array>

namespace vimmari {

namespace {

// clang-format off
constexpr std::array<std::string_view, 33> kEngines = {
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4", "2.0s-4", "2.0s-5",
    "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-5", "2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6",
    "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8",
    "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12",
};
constexpr std::array<std::string_view, 10> kHeads = {
    "vakio kansi", "8-venttiilinen", "10-venttiilinen", "12-venttiilinen", "16-v twincam",
    "20-v twincam", "24-v twincam", "32-v twincam", "40-v twincam", "48-v twincam",
};
constexpr std::array<std::string_view, 19> kFuelSystems = {
    "vakio kaasari", "30mm 1-k Ping", "35mm 1-k Solex", "40mm 1-k Vajert", "45mm 1-k Weber",
    "50mm 1-k Dellorto", "30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber",
    "35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat",
    "2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku",
    "2-piste ruisku", "4-piste ruisku", "Kisa viritys ruisku",
};
constexpr std::array<std::string_view, 10> kGearboxes = {
    "vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v", "5-v Getrac", "5-v Sports",
    "6-v", "6-v Rally",
};
constexpr std::array<std::string_view, 8> kTurbos = {
    "Japanilainen pikkuturbo", "Saksalainen turbo", "Katepillarin turbo", "GM:n remmiahto",
    "Garret 1", "Twinturbo", "Garretin twinturbo", "Kisa TwinTurbo",
};
constexpr std::array<std::string_view, 6> kIntercoolers = {
    "Pieni cooler", "Normaali cooler", "Sports cooler", "Iso cooler", "Rally cooler",
    "Tupla kisa Cooler",
};
// clang-format on

}  // namespace

bool isInjectionSystem(std::string_view code) {
    // The five injection systems close the fuel systems' order.
    constexpr std::size_t kInjectionCount = 5;
    // Example: the fuel table has 19 entries, so the span covers positions 14 to 18, from "vakio
    // ruisku" to "Kisa viritys ruisku"; matching is exact, case and spaces included.
    const auto injections = std::span(kFuelSystems).last(kInjectionCount);
    return std::find(injections.begin(), injections.end(), code) != injections.end();
}

std::span<const std::string_view> masterOrder(FitKind kind) {
    switch (kind) {
        case FitKind::engines:
            return kEngines;
        case FitKind::heads:
            return kHeads;
        case FitKind::fuelSystems:
            return kFuelSystems;
        case FitKind::gearboxes:
            return kGearboxes;
        case FitKind::turbos:
            return kTurbos;
        case FitKind::intercoolers:
            return kIntercoolers;
    }
    // Reached only for a value outside the six cases; the empty span makes expandFitList throw on
    // the first name, since indexIn finds nothing in it.
    return {};
}

}  // namespace vimmari

namespace vimmari {

namespace {

constexpr std::string_view kRunMark = " … ";
constexpr std::string_view kWithoutMark = " without ";
constexpr std::string_view kSeparator = ", ";

// Cuts at each ", " and keeps the pieces untrimmed, so "A,B" stays one name; an empty text gives
// one empty name, never an empty list.
std::vector<std::string_view> splitList(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        const auto at = text.find(kSeparator);
        items.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return items;
        }
        text.remove_prefix(at + kSeparator.size());
    }
}

// A linear search in which the first match wins; the throw is the only way a misspelt or foreign
// name surfaces.
std::size_t indexIn(std::span<const std::string_view> order, std::string_view name) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == name) {
            return i;
        }
    }
    throw std::invalid_argument("unknown part in a fit list: " + std::string(name));
}

}  // namespace

std::vector<std::string> expandFitList(FitKind kind, std::string_view shorthand) {
    const auto order = masterOrder(kind);
    std::vector<std::string> parts;
    // Only the first run mark counts, and it needs its spaces on both sides; a list without it is
    // read as plain names.
    const auto run = shorthand.find(kRunMark);
    if (run == std::string_view::npos) {
        for (auto name : splitList(shorthand)) {
            parts.emplace_back(order[indexIn(order, name)]);
        }
        return parts;
    }

    const std::string_view first = shorthand.substr(0, run);
    std::string_view rest = shorthand.substr(run + kRunMark.size());
    std::vector<std::string_view> dropped;
    if (const auto without = rest.find(kWithoutMark); without != std::string_view::npos) {
        dropped = splitList(rest.substr(without + kWithoutMark.size()));
        rest = rest.substr(0, without);
    }
    const std::size_t from = indexIn(order, first);
    // Once an exclusion is cut off, what remains must be one exact name, so "A … B, C" throws
    // here.
    const std::size_t to = indexIn(order, rest);
    if (to < from) {
        throw std::invalid_argument("fit list runs backwards: " + std::string(shorthand));
    }
    for (auto name : dropped) {
        indexIn(order, name);  // a misspelt exclusion would silently keep the part
    }
    // Example over the heads: "8-venttiilinen … 24-v twincam without 16-v twincam" runs positions
    // 1 to 6 and skips 4, giving five parts; equal ends give one part, and an exclusion outside
    // the run changes nothing.
    for (std::size_t i = from; i <= to; ++i) {
        if (std::find(dropped.begin(), dropped.end(), order[i]) == dropped.end()) {
            parts.emplace_back(order[i]);
        }
    }
    return parts;
}

}  // namespace vimmari
