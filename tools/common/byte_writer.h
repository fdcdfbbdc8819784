// Appends little-endian numbers and bytes to a stored form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

// Builds a binary image in memory by appending to one vector, with every number broken down to
// single bytes, low byte first. A field whose value is known only later is written as a
// placeholder, its offset taken from size() beforehand, and filled in by a patch call.
class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void text(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
    void text_nul(std::string_view s) {
        text(s);
        u8(0);
    }
    void bytes(const std::vector<std::uint8_t>& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    // Overwrites a 16- or 32-bit field written earlier.
    void patch_u16(std::size_t at, std::uint16_t v) {
        // Both bytes must already exist, since indexing neither checks nor grows the vector.
        bytes_[at] = static_cast<std::uint8_t>(v);
        bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    void patch_u32(std::size_t at, std::uint32_t v) {
        patch_u16(at, static_cast<std::uint16_t>(v));
        patch_u16(at + 2, static_cast<std::uint16_t>(v >> 16));
    }

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& data() const { return bytes_; }
    // Moves the buffer out, so call it last; the writer's contents are not to be relied on
    // afterwards.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace tools
