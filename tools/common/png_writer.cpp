// Writing PNG files.
#include "tools/common/png_writer.h"

#include <algorithm>
#include <string_view>

#include "pm/formats/crc32.h"

namespace tools {
namespace {

// Builds a whole PNG in memory: signature, then the header, pixel and end chunks, each framed by
// the same helper. Pixels are first laid out as raw rows, then wrapped in a zlib stream that
// copies them without compression. PNG fields and the Adler-32 are big-endian, while the lengths
// inside deflate blocks are little-endian.
constexpr std::size_t kStoredBlock = 65535;  // the largest stored deflate block

void be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    be32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length field, because the CRC covers the type and data but not the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    be32(out, pm::crc32(std::span(out).subspan(start)));
}

// The zlib stream of the bytes, in stored blocks, with its Adler-32 checksum.
std::vector<std::uint8_t> zlib_stored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t at = 0;
    // The body runs once even for empty input, as a deflate stream needs a final block.
    do {
        const std::size_t size = std::min(kStoredBlock, raw.size() - at);
        // The low bit marks the last block and the zero type bits mean stored. 70000 bytes give a
        // block of 65535 with 0, then one of 4465 with 1.
        out.push_back(at + size == raw.size() ? 1 : 0);
        const auto length = static_cast<std::uint16_t>(size);
        // A stored block carries its length followed by the one's complement of it.
        for (std::uint16_t v : {length, static_cast<std::uint16_t>(~length)}) {
            out.push_back(static_cast<std::uint8_t>(v));
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        // Reducing at every byte keeps both sums below 65536, so they pack into one 32-bit value.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    be32(out, (b << 16) | a);
    return out;
}

}  // namespace

std::vector<std::uint8_t> png_file(int width, int height, std::span<const std::uint32_t> pixels) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    be32(header, static_cast<std::uint32_t>(width));
    be32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            // Rows follow each other without padding, so pixels must hold width * height entries.
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
            // Alpha moves from the front to the end: 0x80112233 becomes 11 22 33 80.
            raw.insert(raw.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                   static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
        }
    }
    chunk(out, "IDAT", zlib_stored(raw));
    chunk(out, "IEND", {});
    return out;
}

}  // namespace tools
