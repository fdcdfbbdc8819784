// Parsing the stored form of a menu: a header of length, code page, header word and item
// count, then the items (style, attribute, id, text), each submenu's template nested after its item.
#include "pm/menu/menu_template.h"

#include "platform/window.h"
#include "pm/formats/little_endian.h"
#include "pm/formats/resource_forms.h"

namespace pm {
namespace {

constexpr std::size_t kHeaderSize = 10;
constexpr std::size_t kItemSize = 6;
constexpr int kMaxDepth = 8;  // deeper nesting is refused rather than followed

class TemplateReader {
public:
    explicit TemplateReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Reads one template that starts at the current position; on success the position is
    // just behind it.
    bool read_template(std::vector<MenuTemplateItem>& items, int depth) {
        if (depth > kMaxDepth) return false;
        const std::size_t start = pos_;
        std::uint32_t length = 0;
        USHORT codepage = 0, header = 0, count = 0;
        if (!read32(length) || !read16(codepage) || !read16(header) || !read16(count)) return false;
        if (length < kHeaderSize || length > bytes_.size() - start) return false;
        if (codepage != kResourceCodePage || header != kMenuTemplateHeaderWord) return false;
        const std::size_t end = start + length;
        items.reserve(count);
        for (USHORT i = 0; i < count; ++i) {
            MenuTemplateItem item;
            if (end - pos_ < kItemSize) return false;
            read16(item.style);
            read16(item.attribute);
            read16(item.id);
            if ((item.style & MIS_TEXT) && !read_text(item.text, end)) return false;
            if (item.style & MIS_SUBMENU) {
                if (!read_template(item.submenu, depth + 1) || pos_ > end) return false;
            }
            items.push_back(std::move(item));
        }
        return pos_ == end;
    }

    bool at_end() const { return pos_ == bytes_.size(); }

private:
    bool read16(USHORT& v) {
        if (bytes_.size() - pos_ < 2) return false;
        v = le16(bytes_, pos_);
        pos_ += 2;
        return true;
    }
    bool read32(std::uint32_t& v) {
        USHORT lo = 0, hi = 0;
        if (!read16(lo) || !read16(hi)) return false;
        v = std::uint32_t(lo) | (std::uint32_t(hi) << 16);
        return true;
    }
    // A NUL-terminated text that ends before `end`.
    bool read_text(std::string& text, std::size_t end) {
        for (std::size_t p = pos_; p < end; ++p) {
            if (bytes_[p] == 0) {
                text.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), p - pos_);
                pos_ = p + 1;
                return true;
            }
        }
        return false;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::vector<MenuTemplateItem>> parse_menu_template(std::span<const std::uint8_t> bytes) {
    TemplateReader reader(bytes);
    std::vector<MenuTemplateItem> items;
    if (!reader.read_template(items, 0) || !reader.at_end()) return std::nullopt;
    return items;
}

}  // namespace pm
