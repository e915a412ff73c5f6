// The hall of fame's reader: any file in place of "Topten.dat" is either read whole into the
// table or refused, set aside and replaced by the default rows, never a crash; a table that was
// read writes back to bytes that read the same, and a career scored into it is written and read
// again.

#include <cstdlib>
#include <filesystem>

#include "career/career_end.h"
#include "fuzz/fuzz_support.h"
#include "persistence/top_ten.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    vimmari::fuzz::defaultMaxLen(argc, argv, vimmari::kMaxTopTenBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vimmari;
    const auto& folder = fuzz::folder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.gameRoot(), ec)) {
        if (entry.path().filename().string().starts_with("Topten")) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    fuzz::putFile("Topten.dat", data, size);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TopTenRead read = parseTopTenBytes(bytes);

    GameState state;
    fuzz::NoDialogs dialogs;
    readTopTenFile(state.topTen, folder, dialogs);
    const bool kept = std::filesystem::exists(folder.gameRoot() / "Topten.dat");
    if (read.rows.has_value() != kept || (read.rows && dialogs.last != "")) {
        std::abort();
    }
    if (read.rows) {
        // Read whole: the table is the file's, and writes back to bytes that read the same.
        const TopTenRead again = parseTopTenBytes(topTenBytes(*read.rows));
        if (topTenLines(state.topTen.rows) != topTenLines(*read.rows) || !again.rows ||
            topTenLines(*again.rows) != topTenLines(*read.rows)) {
            std::abort();
        }
    } else if (topTenLines(state.topTen.rows) != topTenLines(defaultTopTenRows()) ||
               !std::filesystem::exists(folder.gameRoot() / "Topten.dat.vioittunut")) {
        // Refused: the defaults are shown and the file is kept aside.
        std::abort();
    }

    // A completed career of the highest score takes the first row that is not as high, and the
    // file it writes reads back with it.
    const auto before = topTenLines(state.topTen.rows);
    state.careerScore = kMaxScore;
    state.teamName = "Kaahari";
    scoreCareer(state, folder, dialogs, {});
    const int rank = state.topTen.candidateRank;
    if (rank == 0) {
        if (topTenLines(state.topTen.rows) != before) {
            std::abort();
        }
        return 0;
    }
    const FileBytes written = readFileBytes(folder.gameRoot() / "Topten.dat", kMaxTopTenBytes);
    const TopTenRead again = parseTopTenBytes(written.bytes);
    if (!again.rows || (*again.rows)[static_cast<std::size_t>(rank - 1)].name != "Kaahari" ||
        topTenLines(*again.rows) != topTenLines(state.topTen.rows)) {
        std::abort();
    }
    return 0;
}
