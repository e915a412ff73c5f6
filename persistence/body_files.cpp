/*
 * Names, lists, reads and writes car-body bitmaps: the player's bitmaps in the body folder, and
 * the paint picture kept beside a saved game or garage file. Every name the player gives or picks
 * goes through unsafeBodyNameReason before a path is built from it. This is the saved-game name
 * rule with body wording. Reading and writing go through the ReadBody and WriteBody callables the
 * caller passes in, so this code only picks the path, the order of steps and the message shown
 * through Dialogs on failure. storePaint and restorePaint are a pair: one writes or removes the
 * picture after a file is stored, and the other reads it back after that file is loaded.
 */
#include "persistence/body_files.h"

#include <algorithm>
#include <system_error>

#include "base/latin1.h"
#include "cars/custom_body.h"
#include "persistence/save_name.h"

namespace vimmari {

namespace {

constexpr std::string_view kExtension = ".bmp";

// Folds only ASCII A–Z, which is all the plain-ASCII extension needs.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A case-blind test for a trailing ".bmp" with at least one character before it: "a.BMP" passes,
// but ".bmp" alone (size 4, not greater than 4) does not.
bool hasBitmapExtension(std::string_view name) {
    if (name.size() <= kExtension.size()) {
        return false;
    }
    const std::string_view ext = name.substr(name.size() - kExtension.size());
    for (std::size_t i = 0; i < ext.size(); ++i) {
        if (lower(ext[i]) != kExtension[i]) {
            return false;
        }
    }
    return true;
}

std::string inQuotes(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

std::string bodyFileName(std::string_view boxText) {
    return std::string(boxText) + std::string(kExtension);
}

std::optional<std::string> unsafeBodyNameReason(std::string_view fileName) {
    // The saved-game rule with body wording: a name that is only ".bmp", in any case, counts as an
    // empty box, and a path separator gets the note about the body folder.
    static constexpr NameWords kBodyWords = {kExtension, "Kirjoita ensin korille nimi.",
                                             "korien kuvat ovat aina Vimmarin kansiossa \"korit\""};
    return unsafeNameReason(fileName, kBodyWords);
}

std::vector<std::string> bodyFiles(const GameFolder& folder) {
    std::vector<std::string> names;
    const auto root = folder.game(kBodyFolder);
    std::error_code ec;
    // A link in place of the folder would lead out of the game folder.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(root, ec))) {
        return names;
    }
    // Any error opening or advancing the iterator ends the loop quietly, and the names gathered so
    // far are still sorted and returned.
    for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        // is_regular_file follows a link, so is_symlink is also needed to leave out links that
        // point at a regular file. If asking an entry's kind fails, the entry is skipped.
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) {
            continue;
        }
        std::string name = it->path().filename().string();
        // Names the rule would refuse, such as a reserved device stem, are left out, so the list
        // holds only names that pickBodyFile accepts.
        if (hasBitmapExtension(name) && !unsafeBodyNameReason(name)) {
            names.push_back(std::move(name));
        }
    }
    // Ordered by finnishLess, not by byte value.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return finnishLess(a, b); });
    return names;
}

std::filesystem::path bodyFilePath(const GameFolder& folder, std::string_view fileName) {
    // Nothing is checked here; pickBodyFile and exportBody run unsafeBodyNameReason before
    // building the path.
    return folder.game(std::string(kBodyFolder) + "/" + std::string(fileName));
}

bool makeBodyFolder(const GameFolder& folder) {
    const auto root = folder.game(kBodyFolder);
    std::error_code ec;
    // Only a real directory counts as present. A link or a file with that name falls through to
    // create_directory, which makes nothing there, so the result is false.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(root, ec))) {
        return true;
    }
    return std::filesystem::create_directory(root, ec) && !ec;
}

std::string sidePictureName(std::string_view fileName) {
    return std::string(fileName) + std::string(kExtension);
}

std::filesystem::path sidePicturePath(const GameFolder& folder, std::string_view fileName) {
    return folder.game(sidePictureName(fileName));
}

void removeSidePicture(const GameFolder& folder, std::string_view fileName) {
    const auto path = sidePicturePath(folder, fileName);
    std::error_code ec;
    // A directory with that name is left alone. Anything else, a link included, is removed as
    // itself, and a missing file or a failed removal is swallowed by ec.
    if (!path.empty() &&
        !std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) {
        std::filesystem::remove(path, ec);
    }
}

std::string bodyReadProblem(std::string_view fileName, BodyReadStatus status) {
    const std::string name = inQuotes(fileName);
    switch (status) {
        case BodyReadStatus::ok:
            return {};
        case BodyReadStatus::missing:
            return "Kuvaa " + name + " ei löydy.";
        case BodyReadStatus::notAFile:
            return name + " ei ole kuvatiedosto.";
        case BodyReadStatus::unreadable:
            return "Kuvaa " + name + " ei voitu lukea.";
        // kMaxBodySide is used for both width and height.
        case BodyReadStatus::tooLarge:
            return "Kuva " + name + " on liian suuri auton koriksi: korin kuva saa olla enintään " +
                   std::to_string(kMaxBodySide) + " × " + std::to_string(kMaxBodySide) +
                   " pistettä.";
        case BodyReadStatus::notBitmap:
            return "Kuvaa " + name + " ei voitu avata: se ei ole ehjä .bmp-kuva.";
    }
    // Reached only for a status value outside the listed enumerators.
    return {};
}

std::string bodyWriteProblem(std::string_view fileName) {
    return "Kuvaa " + inQuotes(fileName) +
           " ei voitu tallentaa (levy voi olla täynnä tai kansio suojattu). Aiemmat kuvat ovat "
           "ennallaan.";
}

std::string paintNotStoredMessage(std::string_view sidePicture) {
    return "Auton maalausta ei voitu tallentaa kuvaan " + inQuotes(sidePicture) +
           " (levy voi olla täynnä tai kansio suojattu): muu tallentui, mutta autolla on "
           "tehtaan kori, kun se taas otetaan esiin.";
}

Body pickBodyFile(const GameFolder& folder, std::string_view fileName, const ReadBody& read,
                  Dialogs& dialogs) {
    if (const auto reason = unsafeBodyNameReason(fileName)) {
        dialogs.message(*reason);
        return nullptr;
    }
    BodyRead got = read(bodyFilePath(folder, fileName));
    // An ok status with no picture is reported as a broken bitmap, so the player still gets a
    // message.
    if (got.status != BodyReadStatus::ok || !got.body) {
        dialogs.message(bodyReadProblem(
            fileName, got.status == BodyReadStatus::ok ? BodyReadStatus::notBitmap : got.status));
        return nullptr;
    }
    return std::move(got.body);
}

std::optional<std::string> exportBody(const GameState& state, const GameFolder& folder,
                                      std::string_view boxText, const std::function<Body()>& shown,
                                      const WriteBody& write, Dialogs& dialogs) {
    if (!state.car.owned()) {
        dialogs.message(kNoCarToExportMessage);
        return std::nullopt;
    }
    std::string name = bodyFileName(boxText);
    if (const auto reason = unsafeBodyNameReason(name)) {
        dialogs.message(*reason);
        return std::nullopt;
    }
    // shown is called only once the car and name checks pass, and the folder is made only once a
    // picture exists. A failure at any of the three steps gives the same write message.
    const Body picture = shown();
    if (!picture || !makeBodyFolder(folder) || !write(bodyFilePath(folder, name), *picture)) {
        dialogs.message(bodyWriteProblem(name));
        return std::nullopt;
    }
    // The file name, with its added ".bmp", becomes the name box's new text.
    return name;
}

void storePaint(const Body& paint, const GameFolder& folder, std::string_view fileName,
                const WriteBody& write, Dialogs& dialogs) {
    if (!paint) {
        // A picture left from an earlier car of the name must not paint this one.
        removeSidePicture(folder, fileName);
        return;
    }
    const auto path = sidePicturePath(folder, fileName);
    // An empty path is treated like a failed write; the saved file itself is left as it is.
    if (path.empty() || !write(path, *paint)) {
        dialogs.message(paintNotStoredMessage(sidePictureName(fileName)));
    }
}

void restorePaint(GameState& state, const GameFolder& folder, std::string_view fileName,
                  const ReadBody& read, Dialogs& dialogs) {
    // With no owned car nothing is read, and the loaded body is cleared.
    if (!state.car.owned()) {
        fitLoadedBody(state, nullptr);
        return;
    }
    BodyRead got = read(sidePicturePath(folder, fileName));
    if (got.status == BodyReadStatus::ok && got.body) {
        fitLoadedBody(state, std::move(got.body));
        return;
    }
    // Every failure first sets the body as fitLoadedBody gives it for nullptr, and only then
    // decides whether to tell the player.
    fitLoadedBody(state, nullptr);
    // A catalogue car without a picture simply had no paint; an edited car always has one.
    if (got.status != BodyReadStatus::missing || isEditedCar(state.car.ownedCar)) {
        dialogs.message(paintLostMessage(sidePictureName(fileName)));
    }
}

}  // namespace vimmari
