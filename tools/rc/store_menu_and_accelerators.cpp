// The stored form of a menu template and of the accelerator table.
#include "tools/common/byte_writer.h"
#include "tools/rc/stored_forms.h"

namespace rc {
namespace {

// A template: its length, code page, header word and item count, then the items, each
// submenu's template following its item at once.
void write_menu_template(tools::ByteWriter& out, const std::vector<MenuItem>& items) {
    std::size_t start = out.size();
    out.u32(0);
    out.u16(pm::kResourceCodePage);
    out.u16(pm::kMenuTemplateHeaderWord);
    out.u16(static_cast<std::uint16_t>(items.size()));
    for (const MenuItem& item : items) {
        out.u16(item.style);
        out.u16(item.attribute);
        out.u16(item.id);
        if (item.has_text) out.text_nul(item.text);
        if (item.is_submenu) write_menu_template(out, item.submenu);
    }
    out.patch_u32(start, static_cast<std::uint32_t>(out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> store_menu(const Menu& menu) {
    tools::ByteWriter out;
    write_menu_template(out, menu.items);
    return out.take();
}

std::vector<std::uint8_t> store_accel_table(const AccelTable& table) {
    tools::ByteWriter out;
    out.u16(static_cast<std::uint16_t>(table.entries.size()));
    out.u16(pm::kResourceCodePage);
    for (const AccelEntry& e : table.entries) {
        out.u16(e.flags);
        out.u16(e.key);
        out.u16(e.command);
    }
    return out.take();
}

}  // namespace rc
