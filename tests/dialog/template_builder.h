// Writes dialog templates in their stored form, for tests that need hand-made bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// One entry of a dialog's item table, used for the frame and for its controls alike. The text is
// raw bytes in the program's own character set and may hold the three-byte icon reference, whose
// last byte can be zero, so its length comes from the string's size and not from a NUL.
struct TemplateItem {
    std::uint16_t class_number;
    std::string text;
    std::uint32_t style;
    std::int16_t x, y, cx, cy;
    std::uint16_t id;
};

// The bytes of a template: header, the frame item and its controls, then the frame's title, the
// frame's control data (the creation flags) and each control's text, every text but an icon
// reference ending in a NUL.
inline std::vector<std::uint8_t> template_bytes(const TemplateItem& frame, std::uint32_t frame_flags,
                                                const std::vector<TemplateItem>& controls) {
    std::vector<std::uint8_t> out;
    // Stores the low byte first at an absolute offset. It indexes without growing the buffer, so
    // the place must already exist, either from the first resize or from the one made for the
    // flags.
    auto u16 = [&](std::size_t at, std::uint16_t v) {
        out[at] = static_cast<std::uint8_t>(v);
        out[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    // Low half first, so 0x94000090 is stored as 90 00 00 94.
    auto u32 = [&](std::size_t at, std::uint32_t v) {
        u16(at, static_cast<std::uint16_t>(v));
        u16(at + 2, static_cast<std::uint16_t>(v >> 16));
    };
    const std::size_t items = 1 + controls.size();
    // The header and the 30-byte records are reserved at once, because the texts follow the whole
    // table. The Find dialog has six items, so its first text starts at 14 + 180 = 194.
    out.resize(14 + 30 * items);
    u16(2, 0);
    u16(4, 850);
    u16(6, 14);
    u16(8, 1);
    u16(10, 0xFFFF);
    u16(12, 0);
    // Returns the offset where the text begins, taken before the insert. An empty text still adds
    // its NUL and so has an offset of its own.
    auto append_text = [&](const std::string& text) {
        const std::size_t at = out.size();
        out.insert(out.end(), text.begin(), text.end());
        const bool reference = text.size() == 3 && static_cast<std::uint8_t>(text[0]) == 0xFF;
        if (!reference) out.push_back(0);
        return at;
    };
    // Fills one record except its text offset at +10, which stays zero until the text has been
    // appended and its place is known.
    auto write_item = [&](std::size_t index, const TemplateItem& item, std::uint16_t children) {
        const std::size_t at = 14 + 30 * index;
        u16(at + 0, 0);
        u16(at + 2, children);
        u16(at + 4, 0);
        u16(at + 6, item.class_number);
        // The stored length leaves out the NUL: "Suchen" counts 6 but takes 7 bytes in the text
        // area.
        u16(at + 8, static_cast<std::uint16_t>(item.text.size()));
        u32(at + 12, item.style);
        u16(at + 16, static_cast<std::uint16_t>(item.x));
        u16(at + 18, static_cast<std::uint16_t>(item.y));
        u16(at + 20, static_cast<std::uint16_t>(item.cx));
        u16(at + 22, static_cast<std::uint16_t>(item.cy));
        u16(at + 24, item.id);
        u16(at + 26, 0xFFFF);
        // Controls keep this 0xFFFF; in the frame's record it is overwritten by the offset of the
        // creation flags.
        u16(at + 28, 0xFFFF);
        return at;
    };
    const std::size_t frame_at = write_item(0, frame, static_cast<std::uint16_t>(controls.size()));
    for (std::size_t i = 0; i < controls.size(); ++i) write_item(i + 1, controls[i], 0);
    // The order of the appends fixes the layout. In the Find dialog the title takes 194 to 200,
    // the flags 201 to 204, and the first control's text starts at 205; nothing is padded to an
    // even offset.
    u16(frame_at + 10, static_cast<std::uint16_t>(append_text(frame.text)));
    const std::size_t flags_at = out.size();
    out.resize(out.size() + 4);
    u32(flags_at, frame_flags);
    u16(frame_at + 28, static_cast<std::uint16_t>(flags_at));
    for (std::size_t i = 0; i < controls.size(); ++i)
        u16(14 + 30 * (i + 1) + 10, static_cast<std::uint16_t>(append_text(controls[i].text)));
    // The total size goes in last, since each append above changes it. The field has 16 bits, as
    // have the text offsets, so a template must stay below 64 KiB.
    u16(0, static_cast<std::uint16_t>(out.size()));
    return out;
}

// Styles of the kinds of item the program's templates use.
inline constexpr std::uint32_t kFrameStyle = 0x94000090;
inline constexpr std::uint32_t kTextStyle = 0x80010001;
inline constexpr std::uint32_t kIconStyle = 0x80010003;
// Differs from kButtonStyle only in the bit 0x0400.
inline constexpr std::uint32_t kDefaultButtonStyle = 0x80020400;
inline constexpr std::uint32_t kButtonStyle = 0x80020000;
inline constexpr std::uint32_t kEntryStyle = 0x8002000C;

// The Find dialog as the program's resources hold it.
inline std::vector<std::uint8_t> find_dialog_bytes() {
    return template_bytes({1, "Suchen", kFrameStyle, 30, 30, 238, 56, 700}, 3,
                          {{5, "Datei nach Text durchsuchen...", kTextStyle, 62, 45, 136, 8, 0xFFFF},
                           {5, "Suchbegriff:", kTextStyle, 6, 30, 52, 8, 0xFFFF},
                           {6, "", kEntryStyle, 62, 30, 151, 8, 701},
                           {3, "Suchen", kDefaultButtonStyle, 62, 8, 46, 13, 1},
                           {3, "Abbruch", kButtonStyle, 146, 8, 46, 13, 2}});
}

// The other three dialogs of the program, built from their tables; the product-information texts
// are stand-ins of the longest length that their controls hold.
inline std::vector<std::uint8_t> about_dialog_bytes() {
    // The icon reference needs its explicit length of 3. A plain literal would end at the zero
    // byte and give a text of two bytes; the appended NUL would restore the same bytes, but the
    // record would store length 2.
    return template_bytes({1, "Produktinformation", kFrameStyle, 30, 30, 212, 88, 400}, 3,
                          {{5, std::string(30, 'P'), kTextStyle, 46, 72, 122, 8, 0xFFFF},
                           {5, std::string("\xFF\x0A\x00", 3), kIconStyle, 87, 48, 22, 16, 10},
                           {5, std::string(41, 'N'), kTextStyle, 23, 34, 163, 8, 0xFFFF},
                           {5, std::string(41, 'M'), kTextStyle, 23, 25, 163, 8, 0xFFFF},
                           {3, "OK", kDefaultButtonStyle, 81, 8, 38, 13, 1}});
}

// The byte 0x8E is the capital A umlaut in code page 850, so the fourth text has ten bytes, where
// UTF-8 would need eleven.
inline std::vector<std::uint8_t> replace_dialog_bytes() {
    return template_bytes(
        {1, "Ersetzen", kFrameStyle, 30, 30, 250, 76, 800}, 3,
        {{5, "Datei nach Text durchsuchen und ersetzen...", kTextStyle, 24, 63, 186, 8, 805},
         {5, "Suchbegriff:", kTextStyle, 12, 45, 52, 8, 0xFFFF},
         {6, "", kEntryStyle, 73, 45, 152, 8, 801},
         {5,
          "\x8E"
          "ndern in:",
          kTextStyle, 12, 29, 61, 8, 0xFFFF},
         {6, "", kEntryStyle, 73, 28, 152, 8, 802},
         {3, "Suchen", kDefaultButtonStyle, 7, 8, 46, 13, 1},
         {3, "Ersetzen", kButtonStyle, 61, 8, 52, 13, 803},
         {3, "Alles ersetzen", kButtonStyle, 121, 8, 68, 13, 804},
         {3, "Abbruch", kButtonStyle, 197, 8, 46, 13, 2}});
}

// The entry's style is written out because it is kEntryStyle without the bit 0x0004.
inline std::vector<std::uint8_t> goto_line_dialog_bytes() {
    return template_bytes({1, "Gehe zu Zeile...", kFrameStyle, 35, 45, 195, 49, 900}, 3,
                          {{5, "Zeilennummer:", kTextStyle, 7, 32, 64, 8, 0xFFFF},
                           {6, "", 0x80020008, 71, 32, 106, 8, 901},
                           {3, "OK", kDefaultButtonStyle, 27, 8, 46, 13, 1},
                           {3, "Abbruch", kButtonStyle, 128, 8, 46, 13, 2}});
}

}  // namespace test
