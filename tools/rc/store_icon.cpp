// The stored form of the program icon: a colour icon with 12-byte information headers.
#include "tools/common/byte_writer.h"
#include "tools/rc/icon_picture.h"
#include "tools/rc/stored_forms.h"

namespace rc {
namespace {

constexpr auto kMaskBitsOffset = static_cast<std::uint32_t>(pm::kIconMaskBits);
constexpr auto kColourBitsOffset = static_cast<std::uint32_t>(pm::kIconImageBits);

void write_headers(tools::ByteWriter& out, const Icon& icon, std::uint32_t bits_offset, std::uint16_t cy,
                   std::uint16_t bit_count) {
    out.u16(pm::kIconTag);  // usType
    out.u32(26);            // cbSize: file header and information header
    out.u16(icon.hotspot_x);
    out.u16(icon.hotspot_y);
    out.u32(bits_offset);
    out.u32(12);         // cbFix
    out.u16(kIconSize);  // cx
    out.u16(cy);
    out.u16(1);  // cPlanes
    out.u16(bit_count);
}

void write_colour(tools::ByteWriter& out, Rgb c) {
    out.u8(c.blue);
    out.u8(c.green);
    out.u8(c.red);
}

}  // namespace

std::vector<std::uint8_t> store_icon(const Icon& icon) {
    IconPicture picture = read_icon_picture(icon.picture, icon.where);
    tools::ByteWriter out;
    write_headers(out, icon, kMaskBitsOffset, 2 * kIconSize, 1);
    write_colour(out, Rgb{0, 0, 0});
    write_colour(out, Rgb{0xFF, 0xFF, 0xFF});
    write_headers(out, icon, kColourBitsOffset, kIconSize, 4);
    for (const Rgb& c : picture.palette) write_colour(out, c);

    // Rows are stored bottom row first. The XOR half is all zero; the AND half is 1 where
    // the picture is transparent.
    for (int i = 0; i < kIconSize * kIconSize / 8; ++i) out.u8(0);
    for (int row = kIconSize - 1; row >= 0; --row) {
        for (int byte = 0; byte < kIconSize / 8; ++byte) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (picture.pixels[row][byte * 8 + bit] < 0) bits |= 0x80 >> bit;
            out.u8(bits);
        }
    }
    // Two pixels per byte, the left one in the high half; transparent pixels are colour 0.
    for (int row = kIconSize - 1; row >= 0; --row) {
        for (int col = 0; col < kIconSize; col += 2) {
            int left = picture.pixels[row][col], right = picture.pixels[row][col + 1];
            out.u8(static_cast<std::uint8_t>((left < 0 ? 0 : left) << 4 | (right < 0 ? 0 : right)));
        }
    }
    return out.take();
}

}  // namespace rc
