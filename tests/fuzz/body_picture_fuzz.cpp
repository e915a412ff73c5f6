// The body bitmap reader: any bytes in the body folder either give a car body within the bounds
// or are refused with a reason, never a crash; a body read is written back and reads the same.

#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "persistence/body_files.h"
#include "state/car_body.h"
#include "ui/body_pictures.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    vimmari::fuzz::defaultMaxLen(argc, argv, vimmari::kMaxBodyFileBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vimmari;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const BodyRead decoded = ui::decodeBody(bytes);
    if ((decoded.status == BodyReadStatus::ok) != (decoded.body != nullptr)) {
        std::abort();
    }
    // The file in the body folder, as the lists read it, gives the same answer.
    const auto path = bodyFilePath(fuzz::folder(), "kori.bmp");
    std::filesystem::create_directories(path.parent_path());
    fuzz::putFile("korit/kori.bmp", data, size);
    fuzz::NoDialogs dialogs;
    const Body picked = pickBodyFile(fuzz::folder(), "kori.bmp", ui::readBodyFile, dialogs);
    if ((picked != nullptr) != (decoded.body != nullptr) ||
        (picked == nullptr && dialogs.last.empty())) {
        std::abort();
    }
    if (!decoded.body) {
        return 0;
    }
    const BodyPicture& body = *decoded.body;
    if (body.width < 1 || body.height < 1 || body.width > kMaxBodySide ||
        body.height > kMaxBodySide ||
        body.pixels.size() != static_cast<std::size_t>(body.width) * body.height) {
        std::abort();
    }
    // Written as the game writes a body, it reads back at its size.
    const BodyRead again = ui::decodeBody(ui::encodeBodyBitmap(ui::bodyImage(body)));
    if (!again.body || again.body->width != body.width || again.body->height != body.height) {
        std::abort();
    }
    return 0;
}
