// The sound settings file: any file gives two switches, never a crash or a hang.

#include "base/sound_settings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    vimmari::fuzz::defaultMaxLen(argc, argv, vimmari::kSoundSettingsReadBound);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vimmari;
    fuzz::putFile("data/musiikki.dat", data, size);
    const SoundSettings settings = readSoundSettings(fuzz::folder());
    static_cast<void>(settings);
    return 0;
}
