#pragma once

// The names of the fifteen other drivers of a bracket: a first name and a surname drawn on their
// own from the competition's tables, joined with one blank. The cup and the classes have Finnish
// drivers; the world cup's countries their own.

#include <span>
#include <string>
#include <string_view>

#include "base/random.h"
#include "state/knockout_state.h"

namespace vimmari {

struct NameTables {
    std::span<const std::string_view> firstNames;
    std::span<const std::string_view> surnames;
};

NameTables bracketNameTables(BracketKind kind);

// One driver: a first name, then a surname, each drawn uniformly; the same name may come twice in
// one bracket.
std::string drawBracketName(const NameTables& tables, Random& random);

}  // namespace vimmari
