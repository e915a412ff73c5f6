/*
 * Turns the bytes of a RIFF WAVE file into a PcmSound. readWavFile checks the file's size, reads
 * the file whole and hands the bytes to parseWav. parseWav walks the chunks to find the first "fmt
 * " and "data" chunks, checks the format fields and copies the data in whole frames. Every refusal
 * goes through refuse(), so a failed result has ok false and a reason. On big-endian hosts, 16-bit
 * samples are swapped to the machine's byte order.
 */
#include "audio/wav_file.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <optional>

namespace vimmari {

namespace {

constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kPcmFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;
// Files larger than this are not sound effects; refusing them keeps a damaged file from
// making us allocate gigabytes.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

// Reads a little-endian number, as RIFF stores them. The caller must keep at+1 (or at+3 for
// readU32) inside the span.
std::uint16_t readU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t readU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Compares exactly four bytes at `at`; the caller must have checked that they exist.
bool hasId(std::span<const std::uint8_t> b, std::size_t at, const char* id) {
    return std::memcmp(b.data() + at, id, 4) == 0;
}

WavResult refuse(std::string reason) {
    WavResult r;
    r.error = std::move(reason);
    return r;
}

// A chunk's body: where it starts in the file and its declared length.
struct Chunk {
    std::size_t offset = 0;
    std::size_t size = 0;
};

}  // namespace

WavResult parseWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !hasId(bytes, 0, "RIFF") || !hasId(bytes, 8, "WAVE")) {
        return refuse("not a RIFF WAVE file");
    }
    // The RIFF size field is often wrong in files written by careless tools, so the chunks are
    // walked up to the real end of the file instead.
    std::optional<Chunk> format;
    std::optional<Chunk> data;
    std::size_t at = 12;
    // Each chunk starts with an 8-byte header: a 4-byte id, then a 32-bit little-endian length.
    while (at + 8 <= bytes.size()) {
        const std::size_t size = readU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The length is compared with the bytes left after the header, so body + size cannot
        // overflow. For example, in a 100-byte file a chunk at 88 claiming 20 bytes has its body
        // at 96 with only 4 bytes left, so it is cut off.
        if (size > bytes.size() - body) {
            if (hasId(bytes, at, "fmt ") || hasId(bytes, at, "data")) {
                return refuse("truncated chunk");
            }
            break;  // a cut-off chunk we would skip anyway
        }
        // Only the first "fmt " and "data" chunks count; later duplicates are skipped.
        if (hasId(bytes, at, "fmt ") && !format) {
            format = Chunk{body, size};
        } else if (hasId(bytes, at, "data") && !data) {
            data = Chunk{body, size};
        }
        // For example, a 5-byte chunk whose body starts at 20 moves `at` to 26, past its pad byte.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!format) {
        return refuse("no format chunk");
    }
    if (!data) {
        return refuse("no data chunk");
    }
    // The fields read below run up to the sample size at offset 14, so at least 16 bytes are
    // needed.
    if (format->size < kPcmFormatBytes) {
        return refuse("format chunk too short");
    }

    const std::size_t f = format->offset;
    std::uint16_t tag = readU16(bytes, f);
    const int channels = readU16(bytes, f + 2);
    const std::uint32_t rate = readU32(bytes, f + 4);
    const int blockAlign = readU16(bytes, f + 12);
    const int bits = readU16(bytes, f + 14);
    // In the extensible layout the real format tag sits at offset 24 of a chunk of at least 40
    // bytes.
    if (tag == kFormatExtensible) {
        if (format->size < kExtensibleFormatBytes) {
            return refuse("format chunk too short");
        }
        tag = readU16(bytes, f + 24);  // the first two bytes of the sub-format GUID
    }
    if (tag != kFormatPcm) {
        return refuse("not PCM (format " + std::to_string(tag) + ")");
    }
    if (channels != 1 && channels != 2) {
        return refuse("unsupported channel count " + std::to_string(channels));
    }
    if (bits != 8 && bits != 16) {
        return refuse("unsupported sample size " + std::to_string(bits) + " bits");
    }
    if (rate == 0 || rate > 1'000'000) {
        return refuse("bad sample rate " + std::to_string(rate));
    }
    // The block alignment must equal one frame: stereo 16-bit is 2 * 16 / 8 = 4 bytes.
    if (blockAlign != channels * bits / 8) {
        return refuse("bad block alignment");
    }

    WavResult result;
    PcmSound& sound = result.sound;
    sound.sampleRate = static_cast<int>(rate);
    sound.channels = channels;
    sound.bitsPerSample = bits;
    // A trailing partial frame is dropped: 10 data bytes with blockAlign 4 keep 8. A data chunk
    // shorter than one frame leaves 0 and is refused.
    const std::size_t usable = data->size - data->size % static_cast<std::size_t>(blockAlign);
    if (usable == 0) {
        return refuse("no sound data");
    }
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(data->offset);
    sound.data.assign(first, first + static_cast<std::ptrdiff_t>(usable));
    // WAVE samples are little-endian. On a big-endian host each 16-bit pair is swapped to native
    // order, as PcmSound requires.
    if (bits == 16 && std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i + 1 < sound.data.size(); i += 2) {
            std::swap(sound.data[i], sound.data[i + 1]);
        }
    }
    result.ok = true;
    return result;
}

WavResult readWavFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        return refuse("cannot read file");
    }
    // The size is checked against kMaxFileBytes before any allocation.
    if (size > kMaxFileBytes) {
        return refuse("file too large");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return refuse("cannot open file");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank between file_size and the read gives fewer bytes and is refused.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        return refuse("cannot read file");
    }
    return parseWav(bytes);
}

}  // namespace vimmari
