// Finds the program's resources: the container rc writes, parsed when it is handed over.
#include "pm/core/resources.h"

#include <cstring>
#include <vector>

#include "pm/formats/resource_forms.h"

namespace pm {
namespace {

// The bytes are a view into the container, not a copy, so its memory must outlive the entries and
// the spans find_resource hands out.
struct Entry {
    std::uint16_t type;
    std::uint16_t id;
    std::span<const std::uint8_t> bytes;
};

// Low byte first: 0x34, 0x12 reads as 0x1234.
std::uint32_t read_u16(const std::uint8_t* p) {
    return p[0] | p[1] << 8;
}
std::uint32_t read_u32(const std::uint8_t* p) {
    return read_u16(p) | read_u16(p + 2) << 16;
}

// The container of pm/formats/resource_forms.h. A damaged container yields no entries rather
// than reads outside it.
std::vector<Entry> parse_container(std::span<const std::uint8_t> blob) {
    constexpr std::size_t kHeader = kResourceContainerHeaderSize, kEntry = kResourceContainerEntrySize;
    std::vector<Entry> entries;
    if (blob.size() < kHeader || std::memcmp(blob.data(), kResourceContainerTag, 4) != 0) return entries;
    std::uint32_t count = read_u32(blob.data() + 4);
    // Dividing the room left avoids multiplying an unchecked count, which could overflow.
    if (count > (blob.size() - kHeader) / kEntry) return entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* e = blob.data() + kHeader + i * kEntry;
        std::uint32_t offset = read_u32(e + 4), length = read_u32(e + 8);
        // The offset is checked first so that the subtraction cannot wrap. In a blob of 100 bytes,
        // offset 90 with length 20 fails, as only 10 remain; one such entry discards them all.
        if (offset > blob.size() || length > blob.size() - offset) return {};
        entries.push_back({static_cast<std::uint16_t>(read_u16(e)),
                           static_cast<std::uint16_t>(read_u16(e + 2)), blob.subspan(offset, length)});
    }
    return entries;
}

std::vector<Entry>& entries() {
    static std::vector<Entry> parsed;
    return parsed;
}

}  // namespace

// Replaces what an earlier call stored, even when the new container yields no entries.
void set_resources(std::span<const std::uint8_t> container) {
    entries() = parse_container(container);
}

// The first match in container order wins; a resource of length 0 gives an empty span, not
// nullopt.
std::optional<std::span<const std::uint8_t>> find_resource(std::uint16_t type, std::uint16_t id) {
    for (const Entry& e : entries())
        if (e.type == type && e.id == id) return e.bytes;
    return std::nullopt;
}

}  // namespace pm
