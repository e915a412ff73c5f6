#pragma once

// Car bodies painted by the player, and the car editor that makes a car of one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vimmari {

// A picture of a car body from a bitmap file: 32-bit 0xAARRGGBB pixels, row by row from the top.
// Once made it never changes, so it is shared: the owned car, the shop's copy of it, the editor
// and the shop's offer may all hold the same body. `serial` tells the bodies of one run apart, so
// that a screen can keep its drawn copy for as long as the same body stands.
struct BodyPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint64_t serial = 0;
};
using Body = std::shared_ptr<const BodyPicture>;

// The largest body picture taken: a car is a few hundred pixels long; anything far larger is not
// one, and is refused before it is decoded.
inline constexpr int kMaxBodySide = 2048;
// The largest bitmap file read: the largest picture at 32 bits a pixel, with room for its header.
inline constexpr std::size_t kMaxBodyFileBytes =
    std::size_t{kMaxBodySide} * kMaxBodySide * 4 + (std::size_t{1} << 16);

// What became of reading a body picture from a file.
enum class BodyReadStatus {
    ok,
    missing,     // no such file
    notAFile,    // a folder, a link, a device
    unreadable,  // no permission, or an error while reading
    tooLarge,    // a file or a picture beyond the bounds above
    notBitmap,   // not a bitmap, or a damaged one
};

struct BodyRead {
    BodyReadStatus status = BodyReadStatus::missing;
    Body body;  // when ok
};

// The six groups the car editor rates with one to five stars, in the order of its buttons.
enum class RatedGroup { engine, head, carburettor, gearbox, turbo, intercooler };
inline constexpr int kRatedGroupCount = 6;
inline constexpr int kMaxStars = 5;

// The car editor's window: what it shows lasts while the program runs and is never saved.
struct CarEditor {
    Body picture;          // `omaauto`; none until a file is picked
    std::string fileName;  // `Valittu3`
    std::array<int, kRatedGroupCount> stars{1, 1, 1, 1, 1, 1};
    bool rearDrive = false;  // `Veto`: "Etu" or "Taka"
    int weight = 1000;       // `Paino`, kg
    std::int32_t price = 0;  // `hinta`: 0 until the first rating or weight change
};

// The car shop's own edited car `Oma`: the editor's picture and, as its tag, the price it had when
// it was added. Both last until the next car is added.
struct EditedOffer {
    Body picture;
    std::int32_t tag = 0;
};

}  // namespace vimmari
