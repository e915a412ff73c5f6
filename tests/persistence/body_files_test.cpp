/*
 * Tests the files that hold car body pictures: exporting the owned car's picture into the game
 * folder's "korit" folder under a name typed in a box, listing the bitmaps there, picking one to
 * read, and storing or restoring a saved career's paint beside its save file. Each fixture gets a
 * fresh temporary folder holding the game folder "peli". Writing and reading go through lambdas
 * that store a picture's serial as text and rebuild a picture from it, logging every path, so
 * tests can see exactly which files were touched without real bitmaps. The last two tests follow
 * an edited car through the saved-game text and the garage, where its paint is dropped until the
 * picture beside the file is fitted again.
 */
#include "persistence/body_files.h"

#include <gtest/gtest.h>

#include "cars/catalogue.h"
#include "cars/custom_body.h"
#include "cars/garage.h"
#include "persistence/saved_game.h"
#include "persistence/saved_game_load.h"
#include "support/played_career.h"
#include "support/recording_dialogs.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::TempFolder;

// Builds a 1×2 picture whose two pixels and serial all equal the colour, so the reader below can
// rebuild an equal picture from the serial alone: bodyOf(42) and a read of a file holding "42"
// give the same serial.
Body bodyOf(std::uint32_t colour) {
    auto b = std::make_shared<BodyPicture>();
    b->width = 1;
    b->height = 2;
    b->pixels.assign(2, colour);
    b->serial = colour;
    return b;
}

// Every file below a folder, by its path relative to the folder.
std::vector<std::string> filesBelow(const std::filesystem::path& root) {
    std::vector<std::string> out;
    // Symlinks are listed but not followed, and the sort makes the order fixed so the result can
    // be compared with a literal vector.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_directory()) {
            out.push_back(std::filesystem::relative(e.path(), root).string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

class BodyFilesTest : public ::testing::Test {
protected:
    // temp is declared before game and folder, so its path already exists when they are built. An
    // owned car is set so that export has a picture to take by default.
    BodyFilesTest() : game(temp.path() / "peli"), folder(temp.path() / "assets", game) {
        std::filesystem::create_directories(game);
        state.car.ownedCar = carByPicture("Picture3");
    }

    // Writes a marker instead of a picture, and remembers where.
    WriteBody writer(bool succeeds = true) {
        // A failing writer returns before logging or creating anything, so failure tests can
        // expect both the log and the disk to stay empty.
        return [this, succeeds](const std::filesystem::path& path, const BodyPicture& body) {
            if (!succeeds) {
                return false;
            }
            written.push_back(path);
            std::ofstream(path) << body.serial;
            return true;
        };
    }
    // Reads what the writer wrote, or answers with a given status.
    ReadBody reader(BodyReadStatus status = BodyReadStatus::ok) {
        // The path is logged even when a failure status is forced, so a test can check which file
        // would have been opened. A file with no number in it reads as missing.
        return [this, status](const std::filesystem::path& path) {
            read.push_back(path);
            if (status != BodyReadStatus::ok) {
                return BodyRead{status, nullptr};
            }
            std::ifstream in(path);
            std::uint32_t serial = 0;
            if (!(in >> serial)) {
                return BodyRead{BodyReadStatus::missing, nullptr};
            }
            return BodyRead{BodyReadStatus::ok, bodyOf(serial)};
        };
    }
    // Every export takes the same picture. The result is the box's new text, or nothing when the
    // export was refused.
    std::optional<std::string> exportAs(std::string_view box, WriteBody write) {
        return exportBody(
            state, folder, box, [] { return bodyOf(0xff010203); }, write, dialogs);
    }

    TempFolder temp;
    std::filesystem::path game;
    GameFolder folder;
    GameState state;
    RecordingDialogs dialogs;
    std::vector<std::filesystem::path> written;
    std::vector<std::filesystem::path> read;
};

// Export always adds ".bmp" to whatever the box holds and puts the result back in the box. A
// second export of "….bmp" therefore writes "….bmp.bmp", and both files end up in korit.
TEST_F(BodyFilesTest, EachExportAppendsTheExtensionOnceMore) {
    auto box = exportAs(kBodyNameBoxText, writer());
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, "Kirjoita tähän nimi.bmp");
    box = exportAs(*box, writer());
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, "Kirjoita tähän nimi.bmp.bmp");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(filesBelow(game), (std::vector<std::string>{"korit/Kirjoita tähän nimi.bmp",
                                                          "korit/Kirjoita tähän nimi.bmp.bmp"}));
    EXPECT_EQ(bodyFiles(folder),
              (std::vector<std::string>{"Kirjoita tähän nimi.bmp", "Kirjoita tähän nimi.bmp.bmp"}));
}

// Each bad name gives exactly one message. Most messages quote the name with ".bmp" already added,
// so "." is refused as "..bmp" for its two dots. The control-character message quotes no name, and
// "aux" is quoted without the extension. No case may write anything anywhere under the temporary
// folder.
TEST_F(BodyFilesTest, HostileNamesAreRefusedAndNothingIsWritten) {
    struct Case {
        const char* box;
        const char* message;
    };
    const Case cases[] = {
        {"", "Kirjoita ensin korille nimi."},
        {"   ", "Kirjoita ensin korille nimi."},
        {"../auto",
         "Nimessä \"../auto.bmp\" on merkki \"/\", joka erottaa kansiot: korien kuvat "
         "ovat aina Vimmarin kansiossa \"korit\"."},
        {"/tmp/auto",
         "Nimessä \"/tmp/auto.bmp\" on merkki \"/\", joka erottaa kansiot: korien "
         "kuvat ovat aina Vimmarin kansiossa \"korit\"."},
        {"..\\auto",
         "Nimessä \"..\\auto.bmp\" on merkki \"\\\", joka erottaa kansiot: korien "
         "kuvat ovat aina Vimmarin kansiossa \"korit\"."},
        {"C:auto", "Nimi \"C:auto.bmp\" alkaa levyaseman tunnuksella: anna pelkkä nimi."},
        {".", "Nimessä \"..bmp\" ei voi olla kahta pistettä peräkkäin."},
        {".piilo", "Nimi \".piilo.bmp\" ei voi alkaa pisteellä."},
        {"a*", "Nimessä \"a*.bmp\" on merkki \"*\", joka ei käy tiedoston nimeen."},
        {"a\nb", "Nimessä on ohjausmerkki, jota ei voi käyttää tiedoston nimessä."},
        {"aux", "Nimi \"aux\" on varattu laitteen nimeksi: valitse toinen nimi."},
    };
    // Messages are cleared for each case so each refusal is checked on its own.
    for (const Case& c : cases) {
        dialogs.messages.clear();
        EXPECT_FALSE(exportAs(c.box, writer())) << c.box;
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message}) << c.box;
    }
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(filesBelow(temp.path()).empty());
}

// Without an owned car the picture source must never be called.
TEST_F(BodyFilesTest, WithoutACarThereIsNothingToExport) {
    state.car.ownedCar = nullptr;
    bool asked = false;
    EXPECT_FALSE(exportBody(
        state, folder, "auto",
        [&] {
            asked = true;
            return bodyOf(1);
        },
        writer(), dialogs));
    EXPECT_FALSE(asked);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Sinulla ei ole autoa, jonka kuvan voisi tallentaa."});
    EXPECT_TRUE(filesBelow(temp.path()).empty());
}

TEST_F(BodyFilesTest, AFailedWriteIsToldAndLeavesTheBoxAsItWas) {
    EXPECT_FALSE(exportAs("auto", writer(false)));
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Kuvaa \"auto.bmp\" ei voitu tallentaa (levy voi olla "
                                       "täynnä tai kansio suojattu). Aiemmat kuvat ovat "
                                       "ennallaan."});
}

// A directory symlink named korit pointing outside the game folder must block both the export and
// the listing, and nothing may appear in the target.
TEST_F(BodyFilesTest, ALinkInPlaceOfTheBodyFolderIsNeitherWrittenNorListed) {
    const auto outside = temp.path() / "muualla";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "vieras.bmp") << "x";
    std::filesystem::create_directory_symlink(outside, game / "korit");
    EXPECT_FALSE(exportAs("auto", writer()));
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(bodyFiles(folder).empty());
    EXPECT_FALSE(std::filesystem::exists(outside / "auto.bmp"));
}

// Only regular files directly in korit whose extension is bmp in any letter case are listed. A
// bare ".bmp", a png, a directory named like a bitmap, a symlink and a file outside korit are all
// left out. The expected order is byte order, so "A.BMP" comes before "b.bmp" and the UTF-8 "Ö"
// sorts last.
TEST_F(BodyFilesTest, TheListHoldsThePlainBitmapFilesOfTheBodyFolder) {
    EXPECT_TRUE(bodyFiles(folder).empty());  // no folder yet
    temp.write("peli/korit/b.bmp", "x");
    temp.write("peli/korit/A.BMP", "x");
    temp.write("peli/korit/Öljy.Bmp", "x");
    temp.write("peli/korit/kuva.png", "x");
    temp.write("peli/korit/.bmp", "x");
    temp.write("peli/auto.bmp", "x");  // not in the body folder
    std::filesystem::create_directories(game / "korit" / "kansio.bmp");
    std::filesystem::create_symlink(game / "auto.bmp", game / "korit" / "linkki.bmp");
    EXPECT_EQ(bodyFiles(folder), (std::vector<std::string>{"A.BMP", "b.bmp", "Öljy.Bmp"}));
}

// Each read status maps to one message, and the picked file gives no picture.
TEST_F(BodyFilesTest, APickedFileThatCannotBeReadIsToldAndGivesNothing) {
    struct Case {
        BodyReadStatus status;
        const char* message;
    };
    const Case cases[] = {
        {BodyReadStatus::missing, "Kuvaa \"k.bmp\" ei löydy."},
        {BodyReadStatus::notAFile, "\"k.bmp\" ei ole kuvatiedosto."},
        {BodyReadStatus::unreadable, "Kuvaa \"k.bmp\" ei voitu lukea."},
        {BodyReadStatus::tooLarge,
         "Kuva \"k.bmp\" on liian suuri auton koriksi: korin kuva saa "
         "olla enintään 2048 × 2048 pistettä."},
        {BodyReadStatus::notBitmap, "Kuvaa \"k.bmp\" ei voitu avata: se ei ole ehjä .bmp-kuva."},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        EXPECT_EQ(pickBodyFile(folder, "k.bmp", reader(c.status), dialogs), nullptr);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
    }
    // The picked name is read from the korit folder.
    EXPECT_EQ(read.back(), game / "korit" / "k.bmp");
    // A name that leads elsewhere is not even read.
    read.clear();
    dialogs.messages.clear();
    // A name that escapes korit is refused before the reader runs, with one message.
    EXPECT_EQ(pickBodyFile(folder, "../k.bmp", reader(), dialogs), nullptr);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The paint is written beside the save file under its full name plus ".bmp". Storing no paint
// under the same name deletes that picture.
TEST_F(BodyFilesTest, APaintedCarLeavesItsPaintBesideItsFile) {
    storePaint(bodyOf(42), folder, "ura.sav", writer(), dialogs);
    EXPECT_EQ(written, std::vector<std::filesystem::path>{game / "ura.sav.bmp"});
    EXPECT_TRUE(dialogs.messages.empty());
    // An unpainted car stored under the name takes the old picture away.
    storePaint(nullptr, folder, "ura.sav", writer(), dialogs);
    EXPECT_FALSE(std::filesystem::exists(game / "ura.sav.bmp"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// A failed paint write is reported as a loss of paint only; the rest of the save stands.
TEST_F(BodyFilesTest, APaintThatCannotBeStoredIsTold) {
    storePaint(bodyOf(42), folder, "Kupla.tal", writer(false), dialogs);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{
                  "Auton maalausta ei voitu tallentaa kuvaan \"Kupla.tal.bmp\" (levy voi olla "
                  "täynnä tai kansio suojattu): muu tallentui, mutta autolla on tehtaan kori, kun "
                  "se taas otetaan esiin."});
}

// After a restore, the car and the shop share one picture object.
TEST_F(BodyFilesTest, TheStoredPaintComesBackWithTheCar) {
    storePaint(bodyOf(42), folder, "ura.sav", writer(), dialogs);
    restorePaint(state, folder, "ura.sav", reader(), dialogs);
    ASSERT_NE(state.car.body, nullptr);
    EXPECT_EQ(state.car.body->serial, 42u);
    EXPECT_EQ(state.shop.body, state.car.body);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Whatever the outcome, the paint is cleared. The message is shown only where paint surely
// existed: a factory car whose picture is missing had none, an edited car always has one, and with
// no car nothing is reported.
TEST_F(BodyFilesTest, OnlyTheLossOfRealPaintIsTold) {
    const std::string lost =
        "Autosi maalausta (\"ura.sav.bmp\") ei saatu luettua, joten autolla on tehtaan kori. "
        "Muuta ei menetetty kuin maali.";
    struct Case {
        const CarModel* car;
        BodyReadStatus status;
        bool told;
    };
    const Case cases[] = {
        {carByPicture("Picture3"), BodyReadStatus::missing, false},  // it had no paint
        {carByPicture("Picture3"), BodyReadStatus::notBitmap, true},
        {carByPicture("Picture3"), BodyReadStatus::tooLarge, true},
        {&editedCar(), BodyReadStatus::missing, true},  // an edited car always has paint
        {&editedCar(), BodyReadStatus::unreadable, true},
        {nullptr, BodyReadStatus::notBitmap, false},  // no car to paint
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        state.car.ownedCar = c.car;
        // A leftover body from the running career proves that a failed restore clears the paint
        // rather than keeping it.
        state.car.body = bodyOf(7);  // the running career's paint must not stay
        restorePaint(state, folder, "ura.sav", reader(c.status), dialogs);
        EXPECT_EQ(state.car.body, nullptr);
        EXPECT_EQ(state.shop.body, nullptr);
        EXPECT_EQ(dialogs.messages,
                  c.told ? std::vector<std::string>{lost} : std::vector<std::string>{});
    }
}

TEST(EditedCarFiles, TheSavedGameKeepsTheEditedCarUnderNumber109) {
    GameState s = testing::playedCareer();
    s.car.ownedCar = &editedCar();
    s.car.body = bodyOf(5);
    const auto lines = savedGameLines(savedGameOf(s));
    ASSERT_GE(lines.size(), 144u);
    EXPECT_EQ(lines[3], " 109 ");
    const auto back = parseSavedGame(lines);
    ASSERT_TRUE(back.game);
    GameState loaded;
    loaded.car.body = bodyOf(6);  // the paint of the career that was running
    testing::ScriptedRandom random{0.5, 0.5};
    applySavedGame(loaded, *back.game, random);
    EXPECT_EQ(loaded.car.ownedCar, &editedCar());
    EXPECT_EQ(loaded.shop.car, &editedCar());
    // The paint is not in the file: it comes from the picture beside it.
    EXPECT_EQ(loaded.car.body, nullptr);
    EXPECT_EQ(loaded.shop.body, nullptr);
}

// The garage file for an edited car is named "Editoitu.tal", and its first two lines are checked
// as they are written to disk, with CRLF endings. Driving in clears the paint on both car and
// shop. Driving out restores the car pointers but not the body.
TEST(EditedCarFiles, TheGarageKeepsTheEditedCarAsEditoitu) {
    TempFolder temp;
    const GameFolder folder(temp.path(), temp.path());
    GameState s = testing::playedCareer();
    s.car.ownedCar = &editedCar();
    s.car.body = bodyOf(5);
    s.shop.car = &editedCar();
    s.shop.body = s.car.body;
    testing::ScriptedRandom random{0.5};
    RecordingDialogs dialogs;
    EXPECT_EQ(driveIntoGarage(s, folder, random, dialogs), "Editoitu.tal");
    EXPECT_EQ(temp.read("Editoitu.tal").substr(0, 9), "345\r\n76\r\n");
    EXPECT_EQ(s.car.body, nullptr);
    EXPECT_EQ(s.shop.body, nullptr);
    ASSERT_TRUE(driveOutOfGarage(s, folder, "Editoitu.tal", dialogs));
    EXPECT_EQ(s.car.ownedCar, &editedCar());
    EXPECT_EQ(s.shop.car, &editedCar());
    EXPECT_EQ(s.car.body, nullptr);  // until the picture beside the file is fitted
}

}  // namespace
}  // namespace vimmari
