// Checks that every include of the game's sources follows the layers of docs/layers.md, and names
// the file and line of each one that does not.
//
//   check_layers ROOT                     exit 1 when an include breaks the layers
//   check_layers ROOT --expect F:L ...    exit 0 when exactly the named lines break them

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders of the rules from the bottom up: a rules file may include its own folder and the
// folders before it.
constexpr std::array<std::string_view, 9> kRuleFolders = {"base",         "state",       "cars",
                                                          "tuning",       "economy",     "racing",
                                                          "competitions", "persistence", "career"};

// The rank is the folder's index in kRuleFolders: "base" is 0 and "career" is 8. Folders outside
// the list, such as ui, get nothing, and breach treats them as outside the rules.
std::optional<int> ruleRank(std::string_view folder) {
    const auto it = std::find(kRuleFolders.begin(), kRuleFolders.end(), folder);
    if (it == kRuleFolders.end()) {
        return std::nullopt;
    }
    return static_cast<int>(it - kRuleFolders.begin());
}

// The size check keeps substr from reaching before the start of the name. "new_game_screen.h"
// matches, but "screen.h" does not, because it is shorter than "_screen.h".
bool isScreenFile(std::string_view name) {
    for (std::string_view suffix : {"_screen.h", "_screen.cpp"}) {
        if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
            return true;
        }
    }
    return false;
}

// "career/x.h" gives "career", while a header with no slash gives an empty folder, which matches
// no rule folder.
std::string firstFolder(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// This matches a Q followed by a capital, as in "QLabel", or any name starting with "Qt". "Queue"
// does not match; rfind at 0 acts as starts-with.
bool isToolkitHeader(const std::string& header) {
    return (header.size() > 1 && header[0] == 'Q' &&
            std::isupper(static_cast<unsigned char>(header[1]))) ||
           header.rfind("Qt", 0) == 0;
}

bool isAudioLibraryHeader(const std::string& header) {
    return header.rfind("AL/", 0) == 0 || header.rfind("libopenmpt", 0) == 0;
}

// The folders of the intro and the credits: programs of their own beside the game, whose rules
// stand on base/ and state/ alone.
bool isCompanion(std::string_view folder) {
    return folder == "intro" || folder == "credits";
}

// For angle includes, the toolkit is refused only to rules files, and the audio library to every
// file of the companion. Quoted includes may reach its own folder, base/ or state/, except that a
// rules file may not include a screen there. Screens may also include ui/; anything else is a
// breach.
std::optional<std::string> companionBreach(const std::string& folder, bool screen, bool quoted,
                                           const std::string& header) {
    if (!quoted) {
        if (!screen && isToolkitHeader(header)) {
            return "a rules file uses the user-interface toolkit";
        }
        return isAudioLibraryHeader(header)
                   ? std::optional<std::string>("the " + folder +
                                                "/ program uses the audio library")
                   : std::nullopt;
    }
    const std::string target = firstFolder(header);
    if (target == folder || target == "base" || target == "state") {
        return !screen && isScreenFile(header)
                   ? std::optional<std::string>("a rules file includes a screen")
                   : std::nullopt;
    }
    if (screen && target == "ui") {
        return std::nullopt;
    }
    return screen
               ? "a screen of " + folder + "/ includes only ui/, base/, state/ and its own folder"
               : "a rules file of " + folder + "/ includes only base/, state/ and its own folder";
}

// Why the include breaks the layers, or nothing when it does not.
std::optional<std::string> breach(const std::string& folder, bool screen, bool quoted,
                                  const std::string& header) {
    if (isCompanion(folder)) {
        return companionBreach(folder, screen, quoted, header);
    }
    // Angle includes get an empty target, so the companion and rank checks below never match them.
    const std::string target = quoted ? firstFolder(header) : std::string();
    const bool targetScreen = isScreenFile(header);
    // This holds for every game folder, app/ and ui/ included, before any other rule.
    if (isCompanion(target)) {
        return "the game does not include the " + target + "/ program";
    }
    const auto rank = ruleRank(folder);
    // Rules files may include only the toolkit-free, audio-free system headers and rules folders
    // at or below their own rank, none of them a screen. For example, racing (5) may include
    // economy (4), but economy including racing is a breach.
    if (rank && !screen) {
        if (!quoted && isToolkitHeader(header)) {
            return "a rules file uses the user-interface toolkit";
        }
        if (!quoted && isAudioLibraryHeader(header)) {
            return "a rules file uses the audio library";
        }
        if (!quoted) {
            return std::nullopt;
        }
        const auto targetRank = ruleRank(target);
        if (!targetRank) {
            return "a rules file includes only base/, state/ and the rules below it";
        }
        if (targetScreen) {
            return "a rules file includes a screen";
        }
        if (*targetRank > *rank) {
            return "a rules file of " + folder + "/ includes a folder above it";
        }
        return std::nullopt;
    }
    // Screens in rules folders may include any rules or ui/ header and their own folder's screens,
    // but not app/, audio/, programs/ or another folder's screen.
    if (rank && screen) {
        if (!quoted) {
            return isAudioLibraryHeader(header)
                       ? std::optional<std::string>("a screen uses the audio library")
                       : std::nullopt;
        }
        if (target == "app" || target == "audio" || target == "programs") {
            return "a screen includes " + target + "/";
        }
        if (targetScreen && target != folder) {
            return "a screen includes another folder's screen";
        }
        return std::nullopt;
    }
    if (folder == "history") {
        if (!quoted) {
            return isAudioLibraryHeader(header)
                       ? std::optional<std::string>("the run history uses the audio library")
                       : std::nullopt;
        }
        // Because base/ and state/ have ranks, they pass here along with the other non-screen
        // rules headers.
        if (target == folder || (ruleRank(target) && !targetScreen)) {
            return std::nullopt;
        }
        return "history/ includes only base/, state/ and the rules";
    }
    // ui/ may use any system header. audio/ may use any system header except the toolkit. Quoted
    // includes in both folders are limited to their own folder, base/ and state/.
    if (folder == "ui" || folder == "audio") {
        if (!quoted) {
            return folder == "audio" && isToolkitHeader(header)
                       ? std::optional<std::string>("the sound system uses the toolkit")
                       : std::nullopt;
        }
        if (target != folder && target != "base" && target != "state") {
            return folder + "/ includes only base/ and state/";
        }
        return std::nullopt;
    }
    // app/ and any folder not named above pass every include except one of the companion programs.
    return std::nullopt;
}

// where is matched against the --expect arguments; text is the line that is printed.
struct Breach {
    std::string where;  // file:line
    std::string text;
};

std::vector<Breach> check(const fs::path& root) {
    // The pattern allows spaces before and after '#' and records the delimiter in group 1 and the
    // header name in group 2. A line starting with "//" does not match.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Breach> found;
    std::vector<fs::path> files;
    // Only these folders are scanned, and only their top level, because directory_iterator does
    // not descend. Folders that are absent are skipped.
    for (const std::string_view folder :
         {"base", "state", "cars", "tuning", "economy", "racing", "competitions", "persistence",
          "career", "intro", "credits", "ui", "audio", "history", "app"}) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) {
                files.push_back(entry.path());
            }
        }
    }
    // Sorting gives the same output order whatever order the filesystem lists the entries in.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The generic form uses '/', which firstFolder splits on and --expect arguments are
        // written with.
        const std::string relative = fs::relative(file, root).generic_string();
        const std::string folder = firstFolder(relative);
        const bool screen = isScreenFile(file.filename().string());
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, kInclude)) {
                continue;
            }
            const bool quoted = m[1] == "\"";
            if (const auto why = breach(folder, screen, quoted, m[2])) {
                const std::string where = relative + ":" + std::to_string(number);
                // A printed line reads, for example, "base/x.h:4: includes <QLabel>: a rules file
                // uses the user-interface toolkit".
                found.push_back({where, where + ": includes " + (quoted ? "\"" : "<") + m[2].str() +
                                            (quoted ? "\"" : ">") + ": " + *why});
            }
        }
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: check_layers ROOT [--expect FILE:LINE ...]\n");
        return 2;
    }
    // Every breach is printed in both modes, so an --expect mismatch still shows what was found.
    const std::vector<Breach> found = check(argv[1]);
    for (const Breach& b : found) {
        std::printf("%s\n", b.text.c_str());
    }
    if (argc > 2 && std::string_view(argv[2]) == "--expect") {
        // The comparison uses sets, so order and repeats in the arguments do not matter. --expect
        // with no names succeeds only when nothing breaks the layers.
        std::set<std::string> expected(argv + 3, argv + argc);
        std::set<std::string> seen;
        for (const Breach& b : found) {
            seen.insert(b.where);
        }
        if (seen != expected) {
            std::printf("check_layers: the breaches found are not the ones expected\n");
            return 1;
        }
        return 0;
    }
    if (!found.empty()) {
        std::printf("check_layers: %zu include(s) break the layers of docs/layers.md\n",
                    found.size());
        return 1;
    }
    return 0;
}
