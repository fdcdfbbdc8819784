// Reads the stored dialog template: the header, the items, then texts and control data.
#include "pm/dialog/dialog_template.h"

#include "pm/formats/little_endian.h"
#include "pm/formats/resource_forms.h"
#include "pm/formats/window_classes.h"

namespace pm {
namespace {

// Little-endian reads that fail instead of passing the end of the template.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint16_t> u16(std::size_t at) const {
        if (at + 2 > bytes_.size()) return std::nullopt;
        return le16(bytes_, at);
    }
    std::optional<std::uint32_t> u32(std::size_t at) const {
        // A value cut off after its first half fails as a whole, because each half is checked by
        // itself.
        auto lo = u16(at), hi = u16(at + 2);
        if (!lo || !hi) return std::nullopt;
        return std::uint32_t(*lo) | (std::uint32_t(*hi) << 16);
    }
    std::optional<std::string> text(std::size_t at, std::size_t length) const {
        // Comparing the length with what remains after the start avoids a sum that could wrap. An
        // empty text right at the end still passes.
        if (at > bytes_.size() || length > bytes_.size() - at) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(bytes_.data() + at), length);
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// The item as stored, with the two fields that only the parsing needs: the number of child items
// and the offset of the control data.
struct RawItem {
    DialogItem item;
    std::uint16_t children = 0;
    std::uint16_t ctl_data = kDialogNone;
};

std::optional<RawItem> read_item(const Reader& in, std::size_t at) {
    auto status = in.u16(at), children = in.u16(at + 2), cch_class = in.u16(at + 4),
         off_class = in.u16(at + 6), cch_text = in.u16(at + 8), off_text = in.u16(at + 10);
    auto style = in.u32(at + 12);
    auto x = in.u16(at + 16), y = in.u16(at + 18), cx = in.u16(at + 20), cy = in.u16(at + 22);
    auto id = in.u16(at + 24), ctl_data = in.u16(at + 28);
    // The field at offset 28 is the last one read, so when it lies inside, all those before it do
    // too and can be dereferenced unchecked. An item at 14 needs at least 44 bytes.
    if (!status || !ctl_data) return std::nullopt;  // the item runs past the end

    RawItem raw;
    raw.children = *children;
    raw.ctl_data = *ctl_data;
    DialogItem& item = raw.item;
    // With a class length of 0 the offset field holds the class number itself, not a place in the
    // template.
    if (*cch_class == 0) {
        item.class_number = *off_class;
    } else {
        auto name = in.text(*off_class, *cch_class);
        if (!name) return std::nullopt;
        item.class_name = std::move(*name);
    }
    auto text = in.text(*off_text, *cch_text);
    if (!text) return std::nullopt;
    item.text = std::move(*text);
    item.style = *style;
    // Positions and sizes are signed 16-bit values: a stored 0xFFFF means -1, not 65535.
    item.x = static_cast<SHORT>(*x);
    item.y = static_cast<SHORT>(*y);
    item.cx = static_cast<SHORT>(*cx);
    item.cy = static_cast<SHORT>(*cy);
    item.id = *id;
    return raw;
}

}  // namespace

std::optional<DialogTemplate> parse_dialog_template(std::span<const std::uint8_t> bytes) {
    Reader header(bytes);
    auto size = header.u16(0), codepage = header.u16(4), first_item = header.u16(6), focus = header.u16(10);
    // The focus field is the last of the header fields read, so its presence vouches for the
    // others; it must be tested before the size is dereferenced.
    if (!focus || *size < kDialogHeaderSize || *size > bytes.size()) return std::nullopt;
    // Everything the template refers to must lie within its own stated size.
    Reader in(bytes.first(*size));

    auto frame = read_item(in, *first_item);
    if (!frame || !frame->item.is_class(kFrameClass)) return std::nullopt;

    DialogTemplate result;
    result.codepage = *codepage;
    result.frame = std::move(frame->item);
    // The frame's control data is a 32-bit set of creation flags. When the flags are 0,
    // build_dialog uses kDialogFrameFlags.
    if (frame->ctl_data != kDialogNone) {
        auto flags = in.u32(frame->ctl_data);
        if (!flags) return std::nullopt;
        result.frame_flags = *flags;
    }
    result.controls.reserve(frame->children);
    // Item 0 is the frame and its children follow it directly, so 3 children are items 1 to 3. A
    // control with children of its own makes the whole template invalid.
    for (std::size_t i = 1; i <= frame->children; ++i) {
        auto control = read_item(in, *first_item + i * kDialogItemSize);
        if (!control || control->children != 0) return std::nullopt;
        result.controls.push_back(std::move(control->item));
    }
    // The focus item counts the frame as item 0.
    if (*focus != kDialogNone && *focus >= 1 && *focus <= result.controls.size())
        result.focus_control = *focus - 1u;
    return result;
}

}  // namespace pm
