// Damaged, short and foreign files: each is refused with a message that names the file and says
// what is wrong, and the running career is left exactly as it was.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "persistence/saved_game_file.h"
#include "persistence/saved_games.h"
#include "persistence/scrambled_text.h"
#include "support/career_snapshot.h"
#include "support/played_career.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::careerSnapshot;
using testing::playedCareer;

// One kind of damage: a label that also becomes the gtest case name, an edit applied to the plain
// lines before scrambling, and the text expected after the shared "tiedosto on vioittunut, "
// prefix.
struct Damage {
    const char* what;
    // Changes the plain lines of a good file; the file is then scrambled.
    void (*damage)(std::vector<std::string>& lines);
    const char* problem;  // after "tiedosto on vioittunut, "
};

// Takes a 1-based line number, counted the way the messages count lines, so setLine(l, 2, ...)
// writes lines[1]. The number must lie between 1 and lines.size(); nothing checks it.
void setLine(std::vector<std::string>& lines, std::size_t number, const char* text) {
    lines[number - 1] = text;
}

const Damage kDamages[] = {
    {"empty", [](auto& l) { l.clear(); }, "tiedosto loppuu ennen riviä 1"},
    {"cut after line 100", [](auto& l) { l.resize(100); }, "tiedosto loppuu ennen riviä 101"},
    {"cut inside a list", [](auto& l) { l.resize(150); }, "tiedosto loppuu ennen riviä 151"},
    {"money in words", [](auto& l) { setLine(l, 2, "paljon"); },
     "rivillä 2 pitäisi olla luku, mutta siinä on \"paljon\""},
    {"money nan", [](auto& l) { setLine(l, 2, "nan"); },
     "rivillä 2 pitäisi olla luku, mutta siinä on \"nan\""},
    {"money 1e20", [](auto& l) { setLine(l, 2, " 1e20 "); },
     "rivillä 2 pitäisi olla luku, mutta siinä on \" 1e20 \""},
    {"money beyond 32 bits", [](auto& l) { setLine(l, 2, " 99999999999 "); },
     "rivin 2 luku \" 99999999999 \" ei kelpaa"},
    {"money beyond a billion", [](auto& l) { setLine(l, 2, " 1000000001 "); },
     "rivin 2 luku \" 1000000001 \" ei kelpaa"},
    {"rival points beyond a league's", [](auto& l) { setLine(l, 86, " 2147483647 "); },
     "rivin 86 luku \" 2147483647 \" ei kelpaa"},
    {"a weight beyond a million", [](auto& l) { setLine(l, 14, "-2147483648"); },
     "rivin 14 luku \"-2147483648\" ei kelpaa"},
    {"tyres beyond a million", [](auto& l) { setLine(l, 50, " 1e6 "); },
     "rivillä 50 pitäisi olla luku, mutta siinä on \" 1e6 \""},
    {"fuel beyond a million", [](auto& l) { setLine(l, 139, " 1000000.5 "); },
     "rivin 139 luku \" 1000000.5 \" ei kelpaa"},
    {"sponsor money beyond a billion", [](auto& l) { setLine(l, 13, "99999999999"); },
     "rivin 13 luku \"99999999999\" ei kelpaa"},
    {"a car not in the table", [](auto& l) { setLine(l, 4, " 250 "); },
     "rivin 4 autoa numero 250 ei ole"},
    {"car zero", [](auto& l) { setLine(l, 4, " 0 "); }, "rivin 4 autoa numero 0 ei ole"},
    {"a sticker not in the table", [](auto& l) { setLine(l, 12, " 27 "); },
     "rivin 12 tarraa numero 27 ei ole"},
    {"a team name too long", [](auto& l) { setLine(l, 5, "12345678901234567890123"); },
     "rivin 5 teksti \"12345678901234567890123\" ei kelpaa"},
    {"an unknown division", [](auto& l) { setLine(l, 6, "Formula"); },
     "rivin 6 teksti \"Formula\" ei kelpaa"},
    {"a flag in Finnish", [](auto& l) { setLine(l, 15, "Kyllä"); },
     "rivillä 15 pitäisi olla True tai False, mutta siinä on \"Kyllä\""},
    {"tyres infinite", [](auto& l) { setLine(l, 50, "inf"); },
     "rivillä 50 pitäisi olla luku, mutta siinä on \"inf\""},
    {"a tick of 2", [](auto& l) { setLine(l, 51, " 2 "); }, "rivin 51 luku \" 2 \" ei kelpaa"},
    {"the weight in words", [](auto& l) { setLine(l, 14, "raskas"); },
     "rivillä 14 pitäisi olla luku, mutta siinä on \"raskas\""},
    {"level 3", [](auto& l) { setLine(l, 137, " 3 "); }, "rivin 137 luku \" 3 \" ei kelpaa"},
    {"week 5", [](auto& l) { setLine(l, 142, " 5 "); }, "rivin 142 luku \" 5 \" ei kelpaa"},
    {"month 13", [](auto& l) { setLine(l, 143, " 13 "); }, "rivin 143 luku \" 13 \" ei kelpaa"},
    {"an absurd list count", [](auto& l) { setLine(l, 145, " 99999999 "); },
     "rivin 145 listan pituus 99999999 ei kelpaa"},
    {"a negative list count", [](auto& l) { setLine(l, 145, "-1 "); },
     "rivin 145 listan pituus -1 ei kelpaa"},
    {"a list longer than the file", [](auto& l) { setLine(l, 164, " 40 "); },
     "tiedosto loppuu ennen riviä 167"},
};

class DamagedSavedGame : public ::testing::TestWithParam<Damage> {
protected:
    // The running career gets a team name and money unlike the file's. Its snapshot is taken
    // before any load, so each check can prove a refusal changed nothing.
    DamagedSavedGame() : folder(temp.path() / "assets", temp.path() / "game") {
        running.teamName = "Käynnissä oleva ura";
        running.money = 999;
        before = careerSnapshot(running);
    }

    // Loads the file the way the screen does after a preview.
    bool load(const std::string& name) {
        // Two scripted values cover the two opponent draws that a complete load makes.
        testing::ScriptedRandom random{0.5, 0.5};
        return loadGame(running, folder, name, "Esikatseltu", random, dialogs, sound);
    }

    testing::TempFolder temp;
    GameFolder folder;
    GameState running;
    std::string before;
    testing::RecordingDialogs dialogs;
    testing::RecordingSound sound;
};

TEST_P(DamagedSavedGame, IsRefusedByNameAndChangesNothing) {
    // A good file's plain lines are damaged and then scrambled, so the damage is the only thing
    // wrong with the file.
    auto lines = savedGameLines(savedGameOf(playedCareer()));
    GetParam().damage(lines);
    temp.write("game/rikki.sav", scrambledFile(lines));

    EXPECT_FALSE(load("rikki.sav"));
    // Exactly one message: a refused load must not pile up further dialogs.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Tilannetta \"rikki.sav\" ei avattu: tiedosto on vioittunut, " +
                                       std::string(GetParam().problem) + ".");
    EXPECT_EQ(careerSnapshot(running), before);

    // The preview shows nothing of it and says why.
    const SavePreview preview = previewSave(running, folder, "rikki.sav", dialogs, sound);
    EXPECT_EQ(preview.teamName, "");
    EXPECT_EQ(preview.money, "0");
    EXPECT_EQ(preview.car, nullptr);
    // The preview reports the same problem text under its own lead-in, as a second message.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1],
              "Tilannetta \"rikki.sav\" ei voi näyttää: tiedosto on "
              "vioittunut, " +
                  std::string(GetParam().problem) + ".");
    EXPECT_EQ(careerSnapshot(running), before);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSavedGame, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

struct ForeignFile {
    const char* what;
    const char* problem;  // after "ei avattu: "
};

// Reuses the damage fixture's folder, running career and snapshot for plain TEST_F cases.
class ForeignSavedGame : public DamagedSavedGame {};

TEST_F(ForeignSavedGame, BytesThatAreNotTextAreRefused) {
    auto bytes = savedGameBytes(playedCareer());
    bytes[bytes.find("\r\n", bytes.find("\r\n") + 2) + 3] = '\x01';  // in line 3
    temp.write("game/sotku.sav", bytes);
    EXPECT_FALSE(load("sotku.sav"));
    EXPECT_EQ(dialogs.messages.at(0),
              "Tilannetta \"sotku.sav\" ei avattu: tiedosto on "
              "vioittunut, rivillä 3 on merkkejä, jotka eivät ole "
              "tekstiä.");
    EXPECT_EQ(careerSnapshot(running), before);
}

TEST_F(ForeignSavedGame, AnUnscrambledLayoutIsNotASavedGame) {
    std::string plain;
    for (const auto& line : savedGameLines(savedGameOf(playedCareer()))) {
        plain += line + "\r\n";
    }
    temp.write("game/selvä.sav", plain);
    EXPECT_FALSE(load("selvä.sav"));
    EXPECT_EQ(dialogs.messages.at(0),
              "Tilannetta \"selvä.sav\" ei avattu: tiedosto on "
              "vioittunut, rivillä 1 on merkkejä, jotka eivät ole "
              "tekstiä.");
    EXPECT_EQ(careerSnapshot(running), before);
}

TEST_F(ForeignSavedGame, FilesThatAreNotSavedGamesAreNeverRead) {
    // One byte over kMaxSavedGameBytes, a directory, a FIFO, a link to /dev/zero and a missing
    // name. Opening a FIFO for reading waits for a writer, and /dev/zero never ends, so these
    // names must be refused before any read.
    temp.write("game/iso.sav", std::string(kMaxSavedGameBytes + 1, 'L'));
    std::filesystem::create_directories(temp.path() / "game" / "kansio.sav");
    ASSERT_EQ(::mkfifo((temp.path() / "game" / "putki.sav").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", temp.path() / "game" / "nolla.sav");

    for (const auto& [name, problem] :
         {std::pair{"iso.sav", "tiedosto on aivan liian suuri ollakseen Vimmarin tilanne."},
          std::pair{"kansio.sav", "se ei ole tavallinen tiedosto."},
          std::pair{"putki.sav", "se ei ole tavallinen tiedosto."},
          std::pair{"nolla.sav", "se ei ole tavallinen tiedosto."},
          std::pair{"poissa.sav", "tiedostoa ei löydy."}}) {
        // Cleared for each name, so the size check sees only that name's message.
        dialogs.messages.clear();
        EXPECT_FALSE(load(name));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0],
                  "Tilannetta \"" + std::string(name) + "\" ei avattu: " + problem);
    }
    // Checked once after all five refusals: none of them may have touched the career.
    EXPECT_EQ(careerSnapshot(running), before);
}

}  // namespace
}  // namespace vimmari
