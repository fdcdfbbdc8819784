// The compiled help library (MORVEX.HLP): its panels, with titles, index terms and linked text.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pm/formats/crc32.h"

namespace pm::help {

// A run of text in code page 850; `link` is the panel it leads to, 0 for plain text.
struct Span {
    std::string text;
    std::uint16_t link = 0;
    bool operator==(const Span&) const = default;
};

// A paragraph and a list item are wrapped to the window's width (a list item with a bullet and a
// hanging indent); a line keeps its spacing and is never wrapped (tables of keys).
enum class BlockKind : std::uint8_t { Paragraph = 1, ListItem = 2, Line = 3 };

struct Block {
    BlockKind kind = BlockKind::Paragraph;
    std::vector<Span> spans;
    bool operator==(const Block&) const = default;
};

struct Panel {
    std::uint16_t number = 0;
    std::string title;
    std::vector<std::string> index_terms;  // the entries under which the help index lists the panel
    std::vector<Block> blocks;
    bool operator==(const Panel&) const = default;
};

class HelpLibrary {
public:
    HelpLibrary() = default;
    explicit HelpLibrary(std::vector<Panel> panels) : panels_(std::move(panels)) {}

    // The panel with that number, or nullptr.
    const Panel* find(std::uint16_t number) const;
    // Every panel, in ascending order of number.
    const std::vector<Panel>& panels() const { return panels_; }

private:
    std::vector<Panel> panels_;
};

// A library, or the reason it was refused.
struct LoadedLibrary {
    std::optional<HelpLibrary> library;
    std::string error;
};

// Reads and checks a library: a wrong magic or version, a length or checksum that does not
// match (a truncated or damaged file), a malformed panel or a link to a missing panel refuses it.
LoadedLibrary parse_help_library(std::span<const std::uint8_t> bytes);
LoadedLibrary load_help_library(const std::filesystem::path& path);

// The file's layout, shared with the help compiler. All numbers little-endian.
//   header:    "MXHL", u16 version, u16 panel count, u32 body length, u32 CRC-32 of the body
//   body:      directory of panel count entries: u16 number, u32 offset in the body, u32 length;
//              then the panels, in ascending number
//   panel:     u16 number, str title, u16 term count, str terms..., u16 block count, blocks...
//   block:     u8 kind, u16 span count, spans...;  span: u16 link, str text
//   str:       u16 length, bytes (code page 850)
inline constexpr char kLibraryMagic[4] = {'M', 'X', 'H', 'L'};
inline constexpr std::uint16_t kLibraryVersion = 1;
inline constexpr std::size_t kLibraryHeaderSize = 16;
inline constexpr std::size_t kDirectoryEntrySize = 10;

// The body's checksum: CRC-32.
inline std::uint32_t library_checksum(std::span<const std::uint8_t> bytes) {
    return crc32(bytes);
}

}  // namespace pm::help
