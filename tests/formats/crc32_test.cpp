// CRC-32 against the checksums that zip and PNG give the same bytes, whole and in pieces.
#include "pm/formats/crc32.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

namespace pm {
namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Crc32, GivesTheKnownChecksumsWholeAndContinuedFromAnyPoint) {
    const struct {
        std::string_view text;
        std::uint32_t crc;
    } known[] = {{"", 0x00000000u},
                 {"a", 0xE8B7BE43u},
                 {"123456789", 0xCBF43926u},
                 {"The quick brown fox jumps over the lazy dog", 0x414FA339u}};
    for (const auto& k : known) {
        const auto bytes = bytes_of(k.text);
        EXPECT_EQ(crc32(bytes), k.crc) << k.text;
        for (std::size_t split = 0; split <= bytes.size(); ++split)
            EXPECT_EQ(crc32(bytes.subspan(split), crc32(bytes.first(split))), k.crc)
                << k.text << " at " << split;
    }
}

}  // namespace
}  // namespace pm
