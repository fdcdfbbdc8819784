// The stand-in form of characters code page 850 lacks, on the shared code page table.
#include "pm/formats/stand_in.h"

#include <optional>

#include "pm/formats/cp850.h"

namespace pm {
namespace {

// Each constant ends the range before it: high surrogates are 0xD800-0xDBFF, low ones
// 0xDC00-0xDFFF.
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kSurrogatesEnd = 0xE000;
constexpr char32_t kStandInChar = 0x00A4;

bool is_high_surrogate(char32_t unit) {
    return unit >= kHighSurrogates && unit < kLowSurrogates;
}
bool is_low_surrogate(char32_t unit) {
    return unit >= kLowSurrogates && unit < kSurrogatesEnd;
}

bool always_coded(char32_t ch, StandInUse use) {
    return ch == kStandInChar || (use == StandInUse::Names && ch == '\\');
}

void append_unit(std::string& out, char32_t unit) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kStandIn;
    // The highest digit goes first: 0x20AC gives 2, 0, A, C. Only 16 bits are written, so callers
    // split larger characters beforehand.
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(unit >> shift) & 0xF];
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The UTF-16 unit of a stand-in at the start of the text, if one stands there.
std::optional<char32_t> unit_at(std::string_view text) {
    // The length test comes first, so that neither text[0] nor the four digits are read past the
    // end; empty text is refused here too.
    if (text.size() < kStandInLength || text[0] != kStandIn) return std::nullopt;
    char32_t unit = 0;
    for (char c : text.substr(1, kStandInLength - 1)) {
        const int digit = hex_value(c);
        if (digit < 0) return std::nullopt;
        unit = unit << 4 | static_cast<char32_t>(digit);
    }
    return unit;
}

// The stand-in at the start of the text, when append_program_char would write one there.
std::optional<ProgramChar> stand_in_at(std::string_view text, StandInUse use) {
    const std::optional<char32_t> unit = unit_at(text);
    if (!unit) return std::nullopt;
    if (is_high_surrogate(*unit)) {
        // A high surrogate counts only with a low one directly behind it. The substr is in range
        // because unit_at found at least kStandInLength bytes; if nothing follows, it sees empty
        // text and refuses.
        const std::optional<char32_t> low = unit_at(text.substr(kStandInLength));
        if (!low || !is_low_surrogate(*low)) return std::nullopt;
        // The reverse of the split in append_program_char: 0xD83D and 0xDE00 give 0x10000 + 0xF400
        // + 0x200 = 0x1F600.
        return ProgramChar{0x10000 + ((*unit - kHighSurrogates) << 10) + (*low - kLowSurrogates),
                           2 * kStandInLength};
    }
    // This must come before the low surrogate test, because the raw byte characters 0xDC80-0xDCFF
    // lie in that range and would be refused there.
    if (is_raw_byte_char(*unit)) return ProgramChar{*unit, kStandInLength};
    if (is_low_surrogate(*unit) || has_program_byte(*unit, use)) return std::nullopt;
    return ProgramChar{*unit, kStandInLength};
}

}  // namespace

bool has_program_byte(char32_t ch, StandInUse use) {
    return !always_coded(ch, use) && unicode_to_cp850(ch).has_value();
}

void append_program_char(std::string& out, char32_t ch, StandInUse use) {
    // The same rule as in has_program_byte, which stand_in_at relies on when it decides what could
    // have been written; the two must change together.
    if (!always_coded(ch, use)) {
        if (const std::optional<std::uint8_t> byte = unicode_to_cp850(ch)) {
            out += static_cast<char>(*byte);
            return;
        }
    }
    if (ch < 0x10000) {
        append_unit(out, ch);
        return;
    }
    // Characters above 0xFFFF become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper
    // bits 0x3D give 0xD83D and whose low ten bits 0x200 give 0xDE00.
    ch -= 0x10000;
    append_unit(out, kHighSurrogates + (ch >> 10));
    append_unit(out, kLowSurrogates + (ch & 0x3FF));
}

ProgramChar program_char_at(std::string_view text, StandInUse use) {
    if (text.empty()) return {};
    if (text[0] == kStandIn)
        if (const std::optional<ProgramChar> stand_in = stand_in_at(text, use)) return *stand_in;
    return {cp850_to_unicode(static_cast<std::uint8_t>(text[0])), 1};
}

char32_t key_char(std::uint16_t code) {
    return code < 0x100 ? cp850_to_unicode(static_cast<std::uint8_t>(code)) : code;
}

std::size_t program_char_count(std::string_view text, StandInUse use) {
    std::size_t count = 0;
    while (!text.empty()) {
        // For text that is not empty the length is at least 1, so the loop ends.
        text.remove_prefix(program_char_at(text, use).length);
        ++count;
    }
    return count;
}

void append_host_utf8(std::string& out, char32_t ch) {
    if (is_raw_byte_char(ch))
        out += static_cast<char>(ch - kRawByteBase);
    else
        append_utf8(out, ch);
}

std::string program_text_of_utf8(std::string_view utf8, StandInUse use) {
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto first = static_cast<unsigned char>(utf8[0]);
        // ASCII is copied without a table lookup, control characters included; in names the
        // backslash is held back here and goes through append_program_char to become "¤005C".
        if (first < 0x80 && !always_coded(first, use)) {
            text += utf8[0];
            utf8.remove_prefix(1);
            continue;
        }
        const Utf8Step step = decode_utf8(utf8);
        // A sequence cut off at the end stands byte by byte, as an invalid one does.
        const std::size_t length = step.status == Utf8Step::Status::Incomplete ? utf8.size() : step.length;
        if (step.status == Utf8Step::Status::Char) {
            append_program_char(text, step.code_point, use);
        } else {
            for (char raw : utf8.substr(0, length))
                append_unit(text, raw_byte_char(static_cast<std::uint8_t>(raw)));
        }
        utf8.remove_prefix(length);
    }
    return text;
}

std::string utf8_of_program_text(std::string_view text, StandInUse use) {
    std::string utf8;
    // The extra quarter is only an estimate; the string grows where many bytes above 0x7F need
    // longer sequences.
    utf8.reserve(text.size() + text.size() / 4);
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text[0]);
        if (first < 0x80) {
            utf8 += text[0];
            text.remove_prefix(1);
            continue;
        }
        const ProgramChar next = program_char_at(text, use);
        append_host_utf8(utf8, next.ch);
        text.remove_prefix(next.length);
    }
    return utf8;
}

}  // namespace pm
