// The guidance file: any file gives a ready-moment switch and a launch count of 0..3, never a crash
// or a hang.

#include <cstdlib>

#include "base/guidance_settings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    vimmari::fuzz::defaultMaxLen(argc, argv, vimmari::kGuidanceReadBound);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vimmari;
    fuzz::putFile("data/opastus.dat", data, size);
    const GuidanceSettings settings = readGuidanceSettings(fuzz::folder());
    if (settings.launches < 0 || settings.launches > kHintLaunches) {
        std::abort();
    }
    return 0;
}
