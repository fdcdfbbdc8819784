// Text between the program and the terminal's character set.
#include "pm/display/terminal/charset.h"

#include <cstdint>

#include "pm/display/clipboard_text.h"
#include "pm/display/terminal/cp850.h"
#include "pm/formats/stand_in.h"

namespace pm::terminal {

// In a single-byte set each byte is a character by itself, so the loop needs no state between
// bytes; UTF-8 needs its own decoder because a character can span several.
std::string wire_to_program_text(std::string_view bytes, Charset charset) {
    if (charset == Charset::Utf8) return display::program_text_of_pasted_utf8(bytes);
    std::string out;
    out.reserve(bytes.size());
    // The cast keeps bytes from 0x80 up positive where char is signed: 0xE9 must be looked up as
    // 233, not -23.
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
        // Handled before the lookup, so that line feeds and tabs do not depend on what
        // single_byte_of says of them.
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
