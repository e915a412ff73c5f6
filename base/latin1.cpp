/*
 * Converts between UTF-8 and Latin-1 and orders names the Finnish way. toLatin1 decodes each UTF-8
 * sequence by hand and keeps only code points that are printable in Latin-1; fromLatin1 turns
 * every Latin-1 byte back into UTF-8. sortKey runs names through toLatin1 before folding case, so
 * finnishLess compares their Latin-1 forms.
 */
#include "base/latin1.h"

namespace vimmari {

namespace {

// Printable means 0x20 to 0x7E and 0xA0 to 0xFF; the C0 controls, DEL and the C1 controls are
// excluded.
bool printable(unsigned code) {
    return (code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff);
}

}  // namespace

std::string toLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        unsigned code = 0;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
        } else {
            code = 0xfffd;  // a stray continuation byte or an invalid lead
        }
        if (length > 1) {
            // The lead byte keeps its low 7 - length bits: 5 for a 2-byte lead, 3 for a 4-byte
            // lead. For example, C3 A4 gives 0x03 << 6 | 0x24 = 0xE4, which is ä.
            code = lead & (0xff >> (length + 1));
            std::size_t j = 1;
            for (; j < length && i + j < utf8.size(); ++j) {
                const auto c = static_cast<unsigned char>(utf8[i + j]);
                if ((c & 0xc0) != 0x80) {
                    break;
                }
                code = (code << 6) | (c & 0x3f);
            }
            // A sequence cut short by a non-continuation byte or by the end of the text uses up
            // only the bytes read, so the byte that broke it starts the next character.
            if (j < length) {
                code = 0xfffd;
                length = j;
            }
        }
        // Code points above 0xFF, 0xFFFD among them, fail printable() and become '?'.
        out.push_back(printable(code) ? static_cast<char>(code) : '?');
        i += length;
    }
    return out;
}

std::string fromLatin1(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() + latin1.size() / 4);
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // Each byte from 0x80 to 0xFF becomes two bytes: 0xE4 gives 0xC3 0xA4.
            out.push_back(static_cast<char>(0xc0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

namespace {

// The sort key of a name: Latin-1 letters folded to lower case, å ä ö moved past z.
std::string sortKey(std::string_view utf8) {
    std::string key = toLatin1(utf8);
    for (char& ch : key) {
        auto c = static_cast<unsigned char>(ch);
        // The Latin-1 capitals from 0xC0 to 0xDE sit 0x20 below their lower-case forms; 0xD7, the
        // multiplication sign, is the exception.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7)) {
            c = static_cast<unsigned char>(c + 0x20);
        }
        if (c == 0xe5) {
            c = '{';  // å, right after z
        } else if (c == 0xe4) {
            c = '|';  // ä
        } else if (c == 0xf6) {
            c = '}';  // ö
        }
        ch = static_cast<char>(c);
    }
    return key;
}

}  // namespace

bool finnishLess(std::string_view a, std::string_view b) {
    const std::string ka = sortKey(a);
    const std::string kb = sortKey(b);
    // Names that are equal apart from case are ordered by their raw bytes, so the order is strict:
    // "Aho" comes before "aho".
    return ka != kb ? ka < kb : a < b;
}

bool isLatin1Text(std::string_view latin1) {
    for (const char ch : latin1) {
        if (!printable(static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    return true;
}

}  // namespace vimmari
