// The help library writer: header with length and checksum, panel directory, panels.
#include "tools/hlpc/library_writer.h"

#include <stdexcept>

#include "tools/common/byte_writer.h"

namespace hlpc {
namespace {

// Builds the help library in memory: each panel is first turned into its own byte string, then the
// directory is laid out from the sizes of those strings. Texts go through str, which puts a 16-bit
// length before the bytes and throws when the length would not fit. The header comes last because
// it holds the size and checksum of the finished body.
void str(tools::ByteWriter& out, const std::string& s) {
    if (s.size() > 65535) throw std::length_error("a help text is longer than 65535 bytes");
    out.u16(static_cast<std::uint16_t>(s.size()));
    out.text(s);
}

std::vector<std::uint8_t> panel_bytes(const pm::help::Panel& p) {
    tools::ByteWriter out;
    out.u16(p.number);
    str(out, p.title);
    out.u16(static_cast<std::uint16_t>(p.index_terms.size()));
    for (const std::string& term : p.index_terms) str(out, term);
    out.u16(static_cast<std::uint16_t>(p.blocks.size()));
    for (const pm::help::Block& b : p.blocks) {
        out.u8(static_cast<std::uint8_t>(b.kind));
        out.u16(static_cast<std::uint16_t>(b.spans.size()));
        for (const pm::help::Span& s : b.spans) {
            out.u16(s.link);
            str(out, s.text);
        }
    }
    return out.take();
}

}  // namespace

std::vector<std::uint8_t> write_library(const std::vector<pm::help::Panel>& panels) {
    tools::ByteWriter body;
    std::vector<std::vector<std::uint8_t>> stored;
    for (const pm::help::Panel& p : panels) stored.push_back(panel_bytes(p));
    // Offsets count from the start of the body, so the first panel lies right behind the
    // directory. With panels of 18 and 30 bytes, the second offset is 18 more than the first. The
    // entry size must match the three fields written below.
    std::size_t offset = panels.size() * pm::help::kDirectoryEntrySize;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        body.u16(panels[i].number);
        body.u32(static_cast<std::uint32_t>(offset));
        body.u32(static_cast<std::uint32_t>(stored[i].size()));
        offset += stored[i].size();
    }
    for (const auto& bytes : stored) body.bytes(bytes);

    tools::ByteWriter file;
    file.text(std::string_view(pm::help::kLibraryMagic, sizeof pm::help::kLibraryMagic));
    file.u16(pm::help::kLibraryVersion);
    file.u16(static_cast<std::uint16_t>(panels.size()));
    file.u32(static_cast<std::uint32_t>(body.size()));
    // The checksum covers the directory and the panels, not the header.
    file.u32(pm::help::library_checksum(body.data()));
    file.bytes(body.data());
    return file.take();
}

}  // namespace hlpc
