// Reads the compiled help library and refuses a damaged one.
#include "pm/formats/help_library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "pm/formats/little_endian.h"

namespace pm::help {
namespace {

// Reads fields in order and remembers the first place where the bytes ran out.
class Reader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Once false it stays false, so a caller may read several fields and check once at the end;
    // failed reads give 0 or an empty string meanwhile.
    bool ok() const { return ok_; }
    bool at_end() const { return pos_ == bytes_.size(); }

    std::uint8_t u8() { return have(1) ? bytes_[pos_++] : 0; }
    std::uint16_t u16() {
        if (!have(2)) return 0;
        std::uint16_t v = le16(bytes_, pos_);
        pos_ += 2;
        return v;
    }
    // Two separate statements fix the order of the reads, low half first: the bytes 78 56 34 12
    // give 0x12345678.
    std::uint32_t u32() {
        std::uint32_t low = u16();
        return low | static_cast<std::uint32_t>(u16()) << 16;
    }
    std::string str() {
        std::uint16_t n = u16();
        if (!have(n)) return {};
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }

private:
    // pos_ never passes the size, so the subtraction can't wrap, whereas pos_ + n could for a huge
    // n.
    bool have(std::size_t n) {
        if (ok_ && bytes_.size() - pos_ >= n) return true;
        ok_ = false;
        return false;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// Every byte of an open file, read in one go where its size holds; nothing on a read error.
std::optional<std::vector<std::uint8_t>> read_whole_file(int fd) {
    struct stat status {};
    // One byte more than the file has, so that the end shows without growing.
    const std::size_t expected =
        ::fstat(fd, &status) == 0 && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    // For a file of 100 bytes the buffer has 101: the first read can take all 100, and the next
    // has room for one byte and returns 0. With no size known it starts at 1 byte and doubles.
    std::vector<std::uint8_t> bytes(expected + 1);
    std::size_t size = 0;
    for (;;) {
        // Must come before the read: asking for zero bytes would return 0 and pass for the end of
        // the file.
        if (size == bytes.size()) bytes.resize(2 * bytes.size());
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n == 0) break;
        // A signal interrupted the call before any data came; the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        size += static_cast<std::size_t>(n);
    }
    bytes.resize(size);
    return bytes;
}

LoadedLibrary refused(std::string why) {
    return LoadedLibrary{std::nullopt, "help library refused: " + std::move(why)};
}

// Succeeds only if the fields use up exactly the bytes the directory gave the panel.
std::optional<Panel> read_panel(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    Panel p;
    p.number = r.u16();
    p.title = r.str();
    std::uint16_t terms = r.u16();
    // Checking ok() ends the loop at the first shortage, so a damaged count of 65535 doesn't
    // append thousands of empty terms.
    for (std::uint16_t i = 0; i < terms && r.ok(); ++i) p.index_terms.push_back(r.str());
    std::uint16_t blocks = r.u16();
    for (std::uint16_t i = 0; i < blocks && r.ok(); ++i) {
        Block block;
        std::uint8_t kind = r.u8();
        // Tested before the cast, so a BlockKind holds only declared values. A read past the end
        // gives 0 and is refused here too.
        if (kind < 1 || kind > 3) return std::nullopt;
        block.kind = static_cast<BlockKind>(kind);
        std::uint16_t spans = r.u16();
        for (std::uint16_t k = 0; k < spans && r.ok(); ++k) {
            // The link precedes the text in the file but follows it in Span, so it is read first
            // into a variable.
            std::uint16_t link = r.u16();
            block.spans.push_back(Span{r.str(), link});
        }
        p.blocks.push_back(std::move(block));
    }
    if (!r.ok() || !r.at_end()) return std::nullopt;
    return p;
}

}  // namespace

// The binary search relies on ascending numbers, which parse_help_library enforces. The pointer
// leads into the library's own vector and is good only as long as that is.
const Panel* HelpLibrary::find(std::uint16_t number) const {
    auto it = std::lower_bound(panels_.begin(), panels_.end(), number,
                               [](const Panel& p, std::uint16_t n) { return p.number < n; });
    return it != panels_.end() && it->number == number ? &*it : nullptr;
}

LoadedLibrary parse_help_library(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kLibraryHeaderSize) return refused("shorter than its header");
    if (std::memcmp(bytes.data(), kLibraryMagic, sizeof kLibraryMagic) != 0)
        return refused("not a help library");
    // The 12 bytes after the magic are exactly the four fields below (2 + 2 + 4 + 4), so this
    // reader can't run out.
    Reader header(bytes.subspan(4, kLibraryHeaderSize - 4));
    std::uint16_t version = header.u16();
    std::uint16_t count = header.u16();
    std::uint32_t body_length = header.u32();
    std::uint32_t checksum = header.u32();
    if (version != kLibraryVersion)
        return refused("version " + std::to_string(version) + " is not understood");
    std::span<const std::uint8_t> body = bytes.subspan(kLibraryHeaderSize);
    if (body.size() != body_length) return refused("the file is truncated or has bytes beyond its end");
    if (library_checksum(body) != checksum)
        return refused("the checksum does not match; the file is damaged");
    // Ensures that the directory reader below can't run out: a body of 25 bytes has room for 2
    // entries, so a count of 3 is refused.
    if (body.size() / kDirectoryEntrySize < count) return refused("the panel directory is cut short");

    std::vector<Panel> panels;
    Reader directory(body.first(count * kDirectoryEntrySize));
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint16_t number = directory.u16();
        std::uint32_t offset = directory.u32(), length = directory.u32();
        // The offset is tested first, so the subtraction can't wrap; adding offset and length in
        // 32 bits could.
        if (offset > body.size() || length > body.size() - offset)
            return refused("a panel lies outside the file");
        std::optional<Panel> panel = read_panel(body.subspan(offset, length));
        // Number 0 is refused because a link of 0 means plain text, so no link could lead to such
        // a panel.
        if (!panel || panel->number != number || number == 0)
            return refused("panel " + std::to_string(number) + " is malformed");
        // Equal numbers are refused as well, which leaves find() at most one match.
        if (!panels.empty() && panels.back().number >= number)
            return refused("the panels are not in ascending order");
        panels.push_back(std::move(*panel));
    }
    HelpLibrary library(std::move(panels));
    // Links wait until all panels are in, since a panel may link to one that comes later.
    for (const Panel& p : library.panels())
        for (const Block& b : p.blocks)
            for (const Span& s : b.spans)
                if (s.link != 0 && !library.find(s.link))
                    return refused("panel " + std::to_string(p.number) + " links to missing panel " +
                                   std::to_string(s.link));
    return LoadedLibrary{std::move(library), {}};
}

LoadedLibrary load_help_library(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LoadedLibrary{std::nullopt, "cannot open " + path.string()};
    // The result is kept until the descriptor is closed, so a failed read doesn't leak it.
    std::optional<std::vector<std::uint8_t>> bytes = read_whole_file(fd);
    ::close(fd);
    if (!bytes) return LoadedLibrary{std::nullopt, "cannot read " + path.string()};
    return parse_help_library(*bytes);
}

}  // namespace pm::help
