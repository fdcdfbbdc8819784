// The program's text form of every character: code page 850 where the code page has the
// character, a stand-in where it has not. Text, file names and window texts share this form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pm {

// A stand-in is "¤" (0xCF) and four hex digits, a UTF-16 unit: "€" is "¤20AC", a character above
// U+FFFF takes two units (a surrogate pair). A byte that is not UTF-8 stands as 0xDC00 plus the
// byte ("¤DCFF"). "¤" itself is always coded ("¤00A4"); file names also code the backslash,
// which the program reads as a separator ("¤005C").
inline constexpr char kStandIn = '\xCF';
inline constexpr std::size_t kStandInLength = 5;

enum class StandInUse : std::uint8_t { Text, Names };

// The character a byte that is not UTF-8 stands for (as a lone low surrogate), and back.
inline constexpr char32_t kRawByteBase = 0xDC00;
inline constexpr char32_t raw_byte_char(std::uint8_t byte) {
    return kRawByteBase + byte;
}
inline constexpr bool is_raw_byte_char(char32_t ch) {
    return ch >= kRawByteBase + 0x80 && ch <= kRawByteBase + 0xFF;
}

// Whether code page 850 shows the character as one of its bytes in this use.
bool has_program_byte(char32_t ch, StandInUse use = StandInUse::Text);

// Appends a character in program form: its code page 850 byte or its stand-in.
void append_program_char(std::string& out, char32_t ch, StandInUse use = StandInUse::Text);

// The character at the start of program text and the bytes it takes (1, 5 or 10). A "¤" that
// begins no stand-in append_program_char would write is the character "¤" itself. Empty text
// gives length 0.
struct ProgramChar {
    char32_t ch = 0;
    std::size_t length = 0;
};
ProgramChar program_char_at(std::string_view text, StandInUse use = StandInUse::Text);

// The character of a WM_CHAR character code: a code page 850 byte below 0x100, else the
// character itself (one that code page 850 lacks).
char32_t key_char(std::uint16_t code);

// How many characters program text holds (a stand-in is one).
std::size_t program_char_count(std::string_view text, StandInUse use = StandInUse::Text);

// UTF-8 and program text. Bytes that are not UTF-8 (also a sequence cut off at the end) stand
// byte by byte and come back as they were, so every byte string survives the way there and back.
std::string program_text_of_utf8(std::string_view utf8, StandInUse use = StandInUse::Text);
std::string utf8_of_program_text(std::string_view text, StandInUse use = StandInUse::Text);

// Appends the UTF-8 form of a character of program text: a raw byte's character becomes its byte.
void append_host_utf8(std::string& out, char32_t ch);

}  // namespace pm
