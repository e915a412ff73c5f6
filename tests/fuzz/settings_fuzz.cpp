// The sound settings file: any file gives two switches, never a crash or a hang.

#include "base/sound_settings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vimmari;
    fuzz::putFile("data/musiikki.dat", data, size);
    const SoundSettings settings = readSoundSettings(fuzz::folder());
    static_cast<void>(settings);
    return 0;
}
