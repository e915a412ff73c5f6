#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/part_slots.h"

namespace vimmari {

inline constexpr int kCatalogueSize = 106;

enum class Drive { rear, front };

// The kinds of replacement parts that have a per-car fit list.
enum class FitKind { engines, heads, fuelSystems, gearboxes, turbos, intercoolers };
inline constexpr int kFitKindCount = 6;

// The rules that let the car shop show a car; a car may carry several.
namespace show {
inline constexpr unsigned always = 1u << 0;
inline constexpr unsigned year1960 = 1u << 1;
inline constexpr unsigned year1970 = 1u << 2;
inline constexpr unsigned year1980 = 1u << 3;
inline constexpr unsigned year1990 = 1u << 4;
inline constexpr unsigned smTrophy = 1u << 5;
inline constexpr unsigned topFuelDivision = 1u << 6;
inline constexpr unsigned continuedCareer = 1u << 7;
inline constexpr unsigned worldChampion = 1u << 8;
inline constexpr unsigned smallCarTrophy = 1u << 9;
inline constexpr unsigned nameCode = 1u << 10;
inline constexpr unsigned careerCompleted = 1u << 11;
inline constexpr unsigned never = 1u << 12;
inline constexpr unsigned anyYear = year1960 | year1970 | year1980 | year1990;
}  // namespace show

// One vehicle of the catalogue. Immutable; cars are told apart by identity (the address of their
// entry), which stands for the body picture that tells them apart on screen.
struct CarModel {
    int position = 0;         // place in the catalogue, 0..105
    int catalogueNumber = 0;  // the number a saved game stores
    int aliasNumber = 0;      // an older number that loading also accepts; 0 = none
    std::string_view pictureControl;
    std::string_view displayName;
    int price = 0;
    int weight = 0;
    PartSlots standardParts;
    Drive drive = Drive::front;
    bool hasRearAxleChoice = false;
    bool hasWastegateOption = false;
    std::string_view tooltip;
    unsigned shopVisibility = 0;
    std::array<std::vector<std::string>, kFitKindCount> fitLists;
};

}  // namespace vimmari
