// The stored forms of the help table and the help subtable.
#include "tools/common/byte_writer.h"
#include "tools/rc/stored_forms.h"

namespace rc {

// Each window: its id, its subtable as a resource reference, its extended
// help panel; an id of 0 ends the table.
std::vector<std::uint8_t> store_help_table(const HelpTable& table) {
    tools::ByteWriter out;
    for (const HelpWindow& w : table.windows) {
        out.u16(w.window_id);
        out.u32(pm::kResourceReference | w.subtable_id);
        out.u16(w.extended_panel);
    }
    out.u16(0);
    return out.take();
}

// Words per row (2: item, panel), the rows, and a 0 word as end mark.
std::vector<std::uint8_t> store_help_subtable(const HelpSubtable& table) {
    tools::ByteWriter out;
    out.u16(2);
    for (const HelpRow& row : table.rows) {
        out.u16(row.item);
        out.u16(row.panel);
    }
    out.u16(0);
    return out.take();
}

}  // namespace rc
