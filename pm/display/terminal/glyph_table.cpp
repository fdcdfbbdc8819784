// The glyph table: code page 850 glyphs in UTF-8, in a single-byte set with the alternate
// character set, or as ASCII stand-ins.
#include "pm/display/terminal/glyph_table.h"

#include <algorithm>

#include "pm/display/terminal/charset.h"
#include "pm/display/terminal/cp850.h"
#include "pm/formats/stand_in.h"

namespace pm::terminal {
namespace {

// A glyph a single-byte set may lack: its VT100 line-drawing character (0: none) and its
// ASCII stand-in.
struct Fallback {
    char32_t glyph;
    // Used as an index into the profile's acs, which holds the byte the terminal wants for it, or
    // 0 where it has none.
    char vt100;
    char ascii;
};
// Each glyph appears once, so the order does not matter. Double lines share the VT100 character of
// the single ones, as that set has no double lines; only the ASCII form may tell them apart, as
// '=' and '-' do. Keep the array size equal to the number of entries: a larger one would add zero
// entries that match character 0.
constexpr std::array<Fallback, 40> kFallbacks = {{
    {0x2500, 'q', '-'}, {0x2502, 'x', '|'}, {0x250C, 'l', '+'}, {0x2510, 'k', '+'}, {0x2514, 'm', '+'},
    {0x2518, 'j', '+'}, {0x251C, 't', '+'}, {0x2524, 'u', '+'}, {0x252C, 'w', '+'}, {0x2534, 'v', '+'},
    {0x253C, 'n', '+'}, {0x2550, 'q', '='}, {0x2551, 'x', '|'}, {0x2554, 'l', '+'}, {0x2557, 'k', '+'},
    {0x255A, 'm', '+'}, {0x255D, 'j', '+'}, {0x2560, 't', '+'}, {0x2563, 'u', '+'}, {0x2566, 'w', '+'},
    {0x2569, 'v', '+'}, {0x256C, 'n', '+'}, {0x2591, 'a', ':'}, {0x2592, 'a', ':'}, {0x2593, 'a', '#'},
    {0x2588, '0', '#'}, {0x25A0, '0', '#'}, {0x2584, 0, '_'},   {0x2580, 0, '^'},   {0x25BA, '+', '>'},
    {0x25C4, ',', '<'}, {0x25B2, '-', '^'}, {0x25BC, '.', 'v'}, {0x2192, '+', '>'}, {0x2190, ',', '<'},
    {0x2191, '-', '^'}, {0x2193, '.', 'v'}, {0x2022, '~', '*'}, {0x00B0, 'f', 'o'}, {0x00B1, 'g', '#'},
}};

// Tries the set's own byte first, then the alternate character set, then ASCII, and '?' for a
// glyph that is not listed. For U+2551 in ISO-8859-1 the set has no byte, so the result is
// acs['x'] marked as line drawing, or '|' when that entry is 0 or line_drawing is false.
OutputGlyph single_byte_glyph(const TerminalProfile& profile, char32_t ch, bool line_drawing) {
    if (auto byte = single_byte_of(profile.charset, ch)) return one_byte_glyph(static_cast<char>(*byte));
    for (const auto& fallback : kFallbacks) {
        if (fallback.glyph != ch) continue;
        const auto vt100 = static_cast<unsigned char>(fallback.vt100);
        if (line_drawing && vt100 != 0 && profile.acs[vt100] != 0)
            return one_byte_glyph(profile.acs[vt100], true);
        return one_byte_glyph(fallback.ascii);
    }
    return one_byte_glyph('?');
}

}  // namespace

OutputGlyph one_byte_glyph(char byte, bool line_drawing) {
    OutputGlyph glyph;
    glyph.bytes[0] = byte;
    glyph.size = 1;
    glyph.line_drawing = line_drawing;
    return glyph;
}

GlyphTable glyph_table(const TerminalProfile& profile) {
    GlyphTable table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        if (profile.charset == Charset::Utf8) {
            const Utf8Glyph& utf8 = drawn_glyphs()[byte];
            table[byte].bytes = utf8.bytes;
            table[byte].size = utf8.size;
        } else {
            // The lookup uses the byte's glyph and not the byte itself: 0x10 is drawn as U+25BA,
            // which becomes acs['+'] or '>'.
            table[byte] = single_byte_glyph(profile, cp850_glyph(static_cast<std::uint8_t>(byte)), true);
        }
    }
    return table;
}

CellGlyph cell_glyph(const GlyphTable& table, Charset charset, char32_t ch) {
    // ASCII characters have the same number in code page 850, so they index the table directly;
    // control characters thereby get their glyphs.
    if (ch < 0x80) return {table[ch]};
    // stand_in stays false here, even where the table itself had to fall back to '?'.
    if (const auto byte = unicode_to_cp850(ch)) return {table[*byte]};
    CellGlyph shown;
    std::string bytes;
    // Width is tested before the character set, because UTF-8 can encode a combining or
    // double-width character that would still upset the cell grid.
    if (!display::is_single_cell(ch)) {
        shown.stand_in = true;
    } else if (charset == Charset::Utf8) {
        append_utf8(bytes, ch);
    } else if (const auto byte = single_byte_of(charset, ch)) {
        bytes += static_cast<char>(*byte);
    } else {
        shown.stand_in = true;
    }
    if (shown.stand_in) {
        if (charset == Charset::Utf8)
            append_utf8(bytes, display::kStandInGlyph);
        else
            bytes = "?";
    }
    // Fits the four-byte array: a UTF-8 character takes at most four bytes, and the other branches
    // give one.
    std::copy(bytes.begin(), bytes.end(), shown.glyph.bytes.begin());
    shown.glyph.size = static_cast<std::uint8_t>(bytes.size());
    return shown;
}

// Only the bytes of each glyph are joined, which loses the line_drawing mark, so the alternate set
// is turned off: U+2551 must become '|' here, not the letter that stands for it in that set.
std::string drawn_text(const TerminalProfile& profile, std::string_view text) {
    if (profile.charset == Charset::Utf8) return display::program_text_to_utf8_drawn(text);
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const ProgramChar next = program_char_at(text, StandInUse::Names);
        const auto byte = unicode_to_cp850(next.ch);
        // Going through cp850_glyph keeps control bytes out of the title: 0x1B has the glyph
        // U+2190 and comes out as '<'.
        if (byte)
            out += single_byte_glyph(profile, cp850_glyph(*byte), false).view();
        else if (const auto own = single_byte_of(profile.charset, next.ch);
                 own && display::is_single_cell(next.ch))
            out += static_cast<char>(*own);
        else
            out += '?';
        text.remove_prefix(next.length);
    }
    return out;
}

}  // namespace pm::terminal
