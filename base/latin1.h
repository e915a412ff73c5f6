#pragma once

#include <string>
#include <string_view>

namespace vimmari {

// The game's files keep their text in 8-bit characters (Latin-1), as its texts with ä, ö and å
// need; the program itself holds text in UTF-8.

// The UTF-8 text in Latin-1. A character that Latin-1 lacks, a control character or a broken
// UTF-8 sequence becomes "?", so the result is always text.
std::string toLatin1(std::string_view utf8);

// Latin-1 text in UTF-8.
std::string fromLatin1(std::string_view latin1);

// Whether every byte is a printable Latin-1 character: no control characters (below 32, 127 to
// 159), so no line ends either.
bool isLatin1Text(std::string_view latin1);

// Whether name a comes before name b in a list the player reads: letter case aside, and Å, Ä and Ö
// after Z, in that order, as in Finnish.
bool finnishLess(std::string_view a, std::string_view b);

}  // namespace vimmari
