/*
 * Checks the rules for saved-game file names: how the text typed in a box becomes a file name,
 * which file names are refused and with what exact message, and how the save extension is
 * recognised. Each rule is table-driven. NameCase rows feed saveFileName. UnsafeCase rows feed
 * unsafeNameReason, where an empty expected reason means the name must pass.
 */
#include "persistence/save_name.h"

#include <gtest/gtest.h>

namespace vimmari {
namespace {

// One row: the box text and the exact file name saveFileName must return for it.
struct NameCase {
    const char* box;
    const char* file;
};

class SaveFileName : public ::testing::TestWithParam<NameCase> {};

// Both the input and the expected name come from the same row, so a failing row reports its own
// pair.
TEST_P(SaveFileName, FollowsTheBoxRule) {
    EXPECT_EQ(saveFileName(GetParam().box), GetParam().file);
}

// The rows trace the rule. Text of four characters or fewer gets ".sav" appended as it is. Longer
// text is cut at its first full stop before appending, so "ura.1.2" keeps "ura" and becomes
// "ura.sav", while "abcde" has no full stop and stays whole. "../../etc" is longer than four
// characters and its first full stop is at the start, so nothing is kept and the result is the
// bare ".sav" that unsafeNameReason refuses.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SaveFileName,
    ::testing::Values(
        // Four characters or fewer: kept whole, a full stop included.
        NameCase{"Kesä", "Kesä.sav"}, NameCase{"a.b", "a.b.sav"}, NameCase{"ab.c", "ab.c.sav"},
        NameCase{"x", "x.sav"},
        // Longer: cut at the first full stop, so a name ending in ".sav" keeps its name.
        NameCase{"Kesäloma", "Kesäloma.sav"}, NameCase{"Kesäloma.sav", "Kesäloma.sav"},
        NameCase{"ura.1.2", "ura.sav"}, NameCase{"Mikko.txt", "Mikko.sav"},
        NameCase{"abcde", "abcde.sav"},
        // Nothing before the full stop: only the extension is left, which the check refuses.
        NameCase{"", ".sav"}, NameCase{".hidden", ".sav"}, NameCase{"../../etc", ".sav"}));

// One row: a file name and the exact refusal message expected, or an empty text when the name must
// pass.
struct UnsafeCase {
    const char* file;
    const char* reason;  // empty: the name is fine
};

class UnsafeName : public ::testing::TestWithParam<UnsafeCase> {};

TEST_P(UnsafeName, KeepsEveryNameInTheGameFolder) {
    const auto reason = unsafeNameReason(GetParam().file);
    // gtest evaluates the streamed `*reason` only when the expectation fails, which happens only
    // when a reason exists, so the dereference never touches an empty optional.
    if (GetParam().reason[0] == '\0') {
        EXPECT_FALSE(reason.has_value()) << *reason;
    } else {
        // ASSERT ends the test here, so the comparison below never dereferences an empty optional.
        ASSERT_TRUE(reason.has_value()) << GetParam().file;
        EXPECT_EQ(*reason, GetParam().reason);
    }
}

// The rows pin down which check reports each name. "../x.sav" contains both ".." and "/" but is
// reported for the separator, so separators are checked before doubled full stops. A colon is
// reported as a drive only in "C:" form at the start; "ab:c" is reported as a bad character.
// Reserved device names are matched in any letter case on the part before the first full stop, so
// "con.x.sav" is caught while "console" and "com10" pass.
INSTANTIATE_TEST_SUITE_P(
    Names, UnsafeName,
    ::testing::Values(
        UnsafeCase{"Kesäloma.sav", ""}, UnsafeCase{"a.b.sav", ""},
        UnsafeCase{"Matti ja Teppo.sav", ""}, UnsafeCase{"x.sav", ""},
        UnsafeCase{".sav", "Kirjoita ensin tilanteelle nimi."},
        UnsafeCase{"   .sav", "Kirjoita ensin tilanteelle nimi."},
        UnsafeCase{"", "Kirjoita ensin tilanteelle nimi."},
        UnsafeCase{"../x.sav",
                   "Nimessä \"../x.sav\" on merkki \"/\", joka erottaa kansiot: "
                   "tilanteet ovat aina Vimmarin omassa kansiossa."},
        UnsafeCase{"/etc/passwd.sav",
                   "Nimessä \"/etc/passwd.sav\" on merkki \"/\", joka "
                   "erottaa kansiot: tilanteet ovat aina Vimmarin omassa "
                   "kansiossa."},
        UnsafeCase{"..\\x.sav",
                   "Nimessä \"..\\x.sav\" on merkki \"\\\", joka erottaa kansiot: "
                   "tilanteet ovat aina Vimmarin omassa kansiossa."},
        UnsafeCase{"C:x.sav", "Nimi \"C:x.sav\" alkaa levyaseman tunnuksella: anna pelkkä nimi."},
        UnsafeCase{"ab:c.sav",
                   "Nimessä \"ab:c.sav\" on merkki \":\", joka ei käy tiedoston nimeen."},
        UnsafeCase{"a*.sav", "Nimessä \"a*.sav\" on merkki \"*\", joka ei käy tiedoston nimeen."},
        UnsafeCase{"a?.sav", "Nimessä \"a?.sav\" on merkki \"?\", joka ei käy tiedoston nimeen."},
        UnsafeCase{"a|b.sav", "Nimessä \"a|b.sav\" on merkki \"|\", joka ei käy tiedoston nimeen."},
        UnsafeCase{"a..b.sav", "Nimessä \"a..b.sav\" ei voi olla kahta pistettä peräkkäin."},
        UnsafeCase{"..sav", "Nimessä \"..sav\" ei voi olla kahta pistettä peräkkäin."},
        UnsafeCase{".x.sav", "Nimi \".x.sav\" ei voi alkaa pisteellä."},
        UnsafeCase{"a\tb.sav", "Nimessä on ohjausmerkki, jota ei voi käyttää tiedoston nimessä."},
        UnsafeCase{"con.sav", "Nimi \"con\" on varattu laitteen nimeksi: valitse toinen nimi."},
        UnsafeCase{"NUL.sav", "Nimi \"NUL\" on varattu laitteen nimeksi: valitse toinen nimi."},
        UnsafeCase{"Com1.sav", "Nimi \"Com1\" on varattu laitteen nimeksi: valitse toinen nimi."},
        UnsafeCase{"lpt9.sav", "Nimi \"lpt9\" on varattu laitteen nimeksi: valitse toinen nimi."},
        UnsafeCase{"con.x.sav", "Nimi \"con\" on varattu laitteen nimeksi: valitse toinen nimi."},
        UnsafeCase{"console.sav", ""}, UnsafeCase{"com10.sav", ""}));

// Only the final extension counts, so "a.sav.bak" is refused, and "sav" alone has no full stop
// before it.
TEST(SaveExtension, IsFoundInAnyLetterCase) {
    EXPECT_TRUE(hasSaveExtension("a.sav"));
    EXPECT_TRUE(hasSaveExtension("a.SAV"));
    EXPECT_FALSE(hasSaveExtension("a.sav.bak"));
    EXPECT_FALSE(hasSaveExtension("sav"));
}

}  // namespace
}  // namespace vimmari
