#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vimmari::testing {

// A folder of its own below the system's temporary folder, removed again at the end of the test.
// The name carries the process id and the test's name, so tests running side by side never share.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Writes `bytes` to `relative` (with '/' separators), creating folders as needed.
    std::filesystem::path write(std::string_view relative, const std::vector<std::uint8_t>& bytes);

private:
    std::filesystem::path root_;
};

// OpenAL Soft reads its configuration (ALSOFT_DRIVERS, ALSOFT_CONF) only when the process first
// opens a device. Tests that choose a driver of their own mark it with useNullDevice() or check
// openAlConfigured() first: CTest gives each test a process, but a whole-binary run does not.
void useNullDevice();
bool openAlConfigured();

// The parts of a WAV file a test may want to get wrong.
struct WavFields {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bitsPerSample = 16;
    std::uint16_t blockAlign = 0;  // 0: worked out from the channels and bits
    std::vector<std::uint8_t> data;
};

// A RIFF WAVE file with a 16-byte "fmt " chunk followed by the "data" chunk.
std::vector<std::uint8_t> makeWav(const WavFields& fields);
// 16-bit mono sine at `hz`, `frames` samples long, at 80 % of full scale.
std::vector<std::uint8_t> sineWav(int sampleRate, double hz, int frames);

// A 4-channel ProTracker module with one pattern: one tick a row, so it lasts `rows` x 20 ms,
// with a looped square-wave note sounding from the first row.
std::vector<std::uint8_t> makeMod(int rows);

}  // namespace vimmari::testing
