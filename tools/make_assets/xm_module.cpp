/*
 * Serialises a Module into XM bytes. encode checks the format's limits, then writes the song
 * header and the order table, then every pattern and every instrument in order, all through one
 * Writer. Writer appends little-endian values and can patch a 16-bit field later. writePattern
 * emits packed cells and back-fills their size, while writeInstrument writes one-sample
 * instruments with delta-coded 16-bit data. tuneSample is separate: it turns a rendered sample's
 * rate and wave frequency into relative note and finetune. Any value the format cannot hold raises
 * std::runtime_error.
 */
#include "tools/make_assets/xm_module.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace make_assets::xm {
namespace {

constexpr double kMiddleC = 261.6255653;  // Hz
constexpr double kBaseRate = 8363.0;      // C-4 plays the sample at this rate with no tuning

// Collects the file in memory; take moves the buffer out and leaves the writer empty.
class Writer {
public:
    void u8(unsigned v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    // The field is truncated to `width` or padded with zero bytes, so a name that fills it has no
    // terminator.
    void text(const std::string& s, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) {
            u8(i < s.size() ? static_cast<unsigned char>(s[i]) : 0);
        }
    }
    void zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    std::size_t size() const { return bytes_.size(); }
    void patchU16(std::size_t at, unsigned v) {
        bytes_[at] = v & 0xFF;
        bytes_[at + 1] = (v >> 8) & 0xFF;
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

void writePattern(Writer& w, const Pattern& p) {
    // Cells are exactly rows × channels in row-major order, because the packed stream has no row
    // or channel markers.
    if (p.rows < 1 || p.rows > 256 || p.cells.size() != std::size_t(p.rows * p.channels)) {
        throw std::runtime_error("malformed pattern");
    }
    w.u32(9);  // header length
    w.u8(0);   // packing type
    w.u16(p.rows);
    // The packed size is known only after the cells are written, so a placeholder is written here
    // and patched at the end.
    const std::size_t sizeAt = w.size();
    w.u16(0);
    const std::size_t start = w.size();
    for (const Cell& c : p.cells) {
        // Packed cells: a flag byte says which of the five fields follow.
        unsigned flags = 0x80;
        if (c.note)
            flags |= 1;
        if (c.instrument)
            flags |= 2;
        if (c.volume)
            flags |= 4;
        if (c.effect)
            flags |= 8;
        if (c.param)
            flags |= 16;
        w.u8(flags);
        if (c.note)
            w.u8(c.note);
        if (c.instrument)
            w.u8(c.instrument);
        if (c.volume)
            w.u8(c.volume);
        if (c.effect)
            w.u8(c.effect);
        if (c.param)
            w.u8(c.param);
    }
    // For example, 64 rows of 8 empty channels pack to 512 bytes.
    const std::size_t packed = w.size() - start;
    if (packed > 0xFFFF) {
        throw std::runtime_error("pattern too large");
    }
    w.patchU16(sizeAt, static_cast<unsigned>(packed));
}

void writeInstrument(Writer& w, const Instrument& in) {
    const Sample& s = in.sample;
    // The header has exactly 12 envelope slots, and a sample with no data cannot be written.
    if (in.volume.points.size() > 12 || s.data.empty()) {
        throw std::runtime_error("malformed instrument " + in.name);
    }
    w.u32(263);  // instrument header size, including this field
    w.text(in.name, 22);
    w.u8(0);
    w.u16(1);     // one sample
    w.u32(40);    // sample header size
    // The 96-byte note-to-sample map.
    w.zeros(96);  // every note plays sample 0
    // Unused slots are zero-filled so the header keeps its fixed size.
    for (std::size_t i = 0; i < 12; ++i) {
        const EnvelopePoint pt =
            i < in.volume.points.size() ? in.volume.points[i] : EnvelopePoint{0, 0};
        w.u16(pt.tick);
        w.u16(pt.level);
    }
    w.zeros(48);  // panning envelope
    w.u8(static_cast<unsigned>(in.volume.points.size()));
    w.u8(0);
    // A negative sustain writes 0, and the type below then leaves the sustain bit off, so that 0
    // is ignored.
    w.u8(in.volume.sustain < 0 ? 0 : in.volume.sustain);
    w.u8(0);  // volume loop start and end
    w.u8(0);
    w.zeros(3);  // panning sustain and loop
    // Bit 1 switches the envelope on and bit 2 its sustain; oneShot's envelope has a sustain
    // point, so it gets type 3.
    unsigned type = in.volume.points.empty() ? 0 : 1;
    if (type && in.volume.sustain >= 0)
        type |= 2;
    w.u8(type);
    w.u8(0);     // panning envelope off
    w.zeros(4);  // auto-vibrato
    w.u16(in.fadeout);
    w.zeros(22);

    // Sample counts lengths in samples, the file in bytes, hence the doubling below.
    const std::uint32_t length = static_cast<std::uint32_t>(s.data.size());
    // e.g. loopStart 100 with loopLength 22050 needs at least 22150 samples.
    if (s.loopLength && s.loopStart + s.loopLength > length) {
        throw std::runtime_error("sample loop outside the data in " + in.name);
    }
    w.u32(length * 2);
    w.u32(s.loopStart * 2);
    w.u32(s.loopLength * 2);
    w.u8(std::min<unsigned>(s.volume, 64));
    w.u8(static_cast<std::uint8_t>(s.finetune));
    // 0x10 marks 16-bit data; the forward-loop bit is set only when there is a loop.
    w.u8((s.loopLength ? 1 : 0) | 0x10);  // forward loop, 16-bit data
    w.u8(s.panning);
    w.u8(static_cast<std::uint8_t>(s.relativeNote));
    w.u8(0);
    w.text(s.name, 22);
    // Sample data is stored as differences between neighbours.
    std::int16_t previous = 0;
    for (std::int16_t v : s.data) {
        w.u16(static_cast<std::uint16_t>(v - previous));
        previous = v;
    }
}

}  // namespace

void tuneSample(Sample& sample, double rate, double waveHz) {
    // The semitones that make C-4 at kBaseRate play waveHz as middle C. oneShot passes waveHz =
    // kMiddleC, so a 22050 Hz sample gives 12·log2(22050/8363) ≈ 16.785.
    const double semitones = 12.0 * std::log2(kMiddleC * rate / (waveHz * kBaseRate));
    const long steps = std::lround(semitones * 128.0);
    // Continuing the example: steps = lround(2148.48) = 2148, so note 16 and fine 100. Since 100 >
    // 63, the fold gives note 17 and fine -28. Division truncates toward zero, so fine has the
    // sign of steps and the fold brings it into -64..63.
    long note = steps / 128;
    long fine = steps - note * 128;
    if (fine > 63) {
        ++note;
        fine -= 128;
    } else if (fine < -64) {
        --note;
        fine += 128;
    }
    sample.relativeNote = static_cast<std::int8_t>(note);
    sample.finetune = static_cast<std::int8_t>(fine);
}

std::vector<std::uint8_t> encode(const Module& m) {
    // The order list holds 1..256 entries, with at most 256 patterns and 128 instruments, and the
    // channel count is even in 2..32.
    if (m.order.empty() || m.order.size() > 256 || m.patterns.size() > 256 ||
        m.instruments.size() > 128 || m.channels < 2 || m.channels > 32 || m.channels % 2) {
        throw std::runtime_error("module " + m.name + " cannot be written");
    }
    Writer w;
    w.text("Extended Module: ", 17);
    w.text(m.name, 20);
    w.u8(0x1A);
    w.text("make_assets", 20);
    w.u16(0x0104);
    // 20 bytes of fields from here through tempo, plus the 256-byte order table.
    w.u32(276);  // header size from this field on, including the order table
    w.u16(static_cast<unsigned>(m.order.size()));
    w.u16(0);  // restart position
    w.u16(m.channels);
    w.u16(static_cast<unsigned>(m.patterns.size()));
    w.u16(static_cast<unsigned>(m.instruments.size()));
    w.u16(1);  // linear frequency table
    w.u16(m.speed);
    w.u16(m.tempo);
    // The table is always 256 bytes; entries past the order list are 0.
    for (std::size_t i = 0; i < 256; ++i) {
        w.u8(i < m.order.size() ? m.order[i] : 0);
    }
    for (const Pattern& p : m.patterns) {
        // The file declares the channel count once, so every pattern must match it.
        if (p.channels != m.channels) {
            throw std::runtime_error("pattern channel count differs in " + m.name);
        }
        writePattern(w, p);
    }
    for (const Instrument& in : m.instruments) {
        writeInstrument(w, in);
    }
    return w.take();
}

}  // namespace make_assets::xm
