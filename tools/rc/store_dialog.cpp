// The stored form of a dialog template: header, items, then title, control data and texts.
#include "tools/common/byte_writer.h"
#include "tools/rc/stored_forms.h"

namespace rc {
namespace {

using pm::kDialogHeaderSize, pm::kDialogItemSize, pm::kDialogNone;

// The bytes an item's text occupies in the text area.
std::string text_area_bytes(const DialogItem& item) {
    if (item.is_resource_reference) {
        std::string ref(1, '\xFF');
        ref.push_back(static_cast<char>(item.resource_id & 0xFF));
        ref.push_back(static_cast<char>(item.resource_id >> 8));
        return ref;
    }
    return item.text + '\0';
}

std::uint16_t text_length(const DialogItem& item) {
    return static_cast<std::uint16_t>(item.is_resource_reference ? 3 : item.text.size());
}

void write_item(tools::ByteWriter& out, const DialogItem& item, std::uint16_t children,
                std::uint16_t text_offset, std::uint16_t ctl_data_offset) {
    out.u16(0);                  // fsItemStatus
    out.u16(children);           // cChildren
    out.u16(0);                  // cchClassName: a predefined class, given by number
    out.u16(item.class_number);  // offClassName
    out.u16(text_length(item));  // cchText
    out.u16(text_offset);        // offText
    out.u32(item.style);         // flStyle
    out.u16(static_cast<std::uint16_t>(item.x));
    out.u16(static_cast<std::uint16_t>(item.y));
    out.u16(static_cast<std::uint16_t>(item.cx));
    out.u16(static_cast<std::uint16_t>(item.cy));
    out.u16(item.id);
    out.u16(kDialogNone);      // offPresParams
    out.u16(ctl_data_offset);  // offCtlData
}

}  // namespace

std::vector<std::uint8_t> store_dialog(const Dialog& dialog) {
    // Lay out the text area first: title, frame control data, then each control's text.
    std::size_t title_offset = kDialogHeaderSize + kDialogItemSize * (1 + dialog.controls.size());
    std::size_t ctl_data_offset = title_offset + dialog.frame.text.size() + 1;
    std::vector<std::size_t> text_offsets;
    std::size_t end = ctl_data_offset + 4;
    for (const DialogItem& control : dialog.controls) {
        text_offsets.push_back(end);
        end += text_area_bytes(control).size();
    }
    if (end != dialog.declared_size)
        fail(dialog.where, "dialog " + std::to_string(dialog.id) + ": its last text ends at byte " +
                               std::to_string(end) + ", not at the declared template size " +
                               std::to_string(dialog.declared_size));

    tools::ByteWriter out;
    out.u16(static_cast<std::uint16_t>(end));  // cbTemplate
    out.u16(0);                                // type
    out.u16(pm::kResourceCodePage);
    out.u16(kDialogHeaderSize);  // offadlgti
    out.u16(1);                  // fsTemplateStatus
    out.u16(kDialogNone);        // iItemFocus: none named
    out.u16(0);                  // coffPresParams
    write_item(out, dialog.frame, static_cast<std::uint16_t>(dialog.controls.size()),
               static_cast<std::uint16_t>(title_offset), static_cast<std::uint16_t>(ctl_data_offset));
    for (std::size_t i = 0; i < dialog.controls.size(); ++i)
        write_item(out, dialog.controls[i], 0, static_cast<std::uint16_t>(text_offsets[i]), kDialogNone);
    out.text_nul(dialog.frame.text);
    out.u32(dialog.frame_flags);
    for (const DialogItem& control : dialog.controls) out.text(text_area_bytes(control));
    return out.take();
}

}  // namespace rc
