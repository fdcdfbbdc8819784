// Conversions between code page 850 and the terminal's single-byte sets.
#include "pm/display/terminal/charset.h"

#include <array>

#include "pm/display/clipboard_text.h"
#include "pm/display/terminal/cp850.h"
#include "pm/formats/stand_in.h"

namespace pm::terminal {
namespace {

// The eight places where ISO-8859-15 differs from ISO-8859-1.
struct Latin9Place {
    std::uint8_t byte;
    char32_t ch;
};
constexpr std::array<Latin9Place, 8> kLatin9 = {{
    {0xA4, 0x20AC},  // euro sign
    {0xA6, 0x0160},  // S caron
    {0xA8, 0x0161},  // s caron
    {0xB4, 0x017D},  // Z caron
    {0xB8, 0x017E},  // z caron
    {0xBC, 0x0152},  // OE
    {0xBD, 0x0153},  // oe
    {0xBE, 0x0178},  // Y diaeresis
}};

}  // namespace

std::optional<char32_t> single_byte_char(Charset charset, std::uint8_t byte) {
    if (byte < 0x80) return byte;
    if (charset == Charset::Ascii || charset == Charset::Utf8 || byte < 0xA0) return std::nullopt;
    if (charset == Charset::Latin9)
        for (const auto& place : kLatin9)
            if (place.byte == byte) return place.ch;
    return byte;
}

std::optional<std::uint8_t> single_byte_of(Charset charset, char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return static_cast<std::uint8_t>(ch);
    if (charset != Charset::Latin1 && charset != Charset::Latin9) return std::nullopt;
    if (charset == Charset::Latin9) {
        for (const auto& place : kLatin9) {
            if (place.ch == ch) return place.byte;
            if (place.byte == ch) return std::nullopt;  // the Latin-1 character this place replaced
        }
    }
    if (ch >= 0xA0 && ch <= 0xFF) return static_cast<std::uint8_t>(ch);
    return std::nullopt;
}

std::optional<std::uint8_t> single_byte_to_cp850(Charset charset, std::uint8_t byte) {
    const auto ch = single_byte_char(charset, byte);
    if (!ch) return std::nullopt;
    const auto cp850 = unicode_to_cp850(*ch);
    // A character above ASCII that maps to a control byte does not exist in code page 850.
    if (cp850 && (*cp850 >= 0x80 || *ch < 0x80)) return cp850;
    return std::nullopt;
}

std::string wire_to_program_text(std::string_view bytes, Charset charset) {
    if (charset == Charset::Utf8) return display::program_text_of_pasted_utf8(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        if (const auto ch = single_byte_char(charset, static_cast<std::uint8_t>(c)))
            append_program_char(out, *ch);
    return out;
}

std::string program_text_to_wire(std::string_view text, Charset charset) {
    if (charset == Charset::Utf8) return utf8_of_program_text(text);
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const ProgramChar next = program_char_at(text);
        text.remove_prefix(next.length);
        if (next.ch < 0x20 || next.ch == 0x7F) {
            out += static_cast<char>(next.ch);
            continue;
        }
        const auto wire = single_byte_of(charset, next.ch);
        out += wire ? static_cast<char>(*wire) : '?';
    }
    return out;
}

}  // namespace pm::terminal
