// Text of files between their code page and the program's text form, on the shared tables.
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/code_page.h"
#include "pm/base/code_page_guess.h"
#include "pm/formats/ascii_run.h"
#include "pm/formats/cp850.h"
#include "pm/formats/eight_bit_sets.h"
#include "pm/formats/locale_charset.h"
#include "pm/formats/stand_in.h"

namespace pm {
namespace {

std::optional<EightBitSet> eight_bit_set_of(ULONG code_page) {
    switch (code_page) {
        case CODEPAGE_850:
            return EightBitSet::Cp850;
        case CODEPAGE_ISO8859_1:
            return EightBitSet::Latin1;
        case CODEPAGE_ISO8859_15:
            return EightBitSet::Latin9;
        case CODEPAGE_WINDOWS_1252:
            return EightBitSet::Windows1252;
        default:
            return std::nullopt;
    }
}

ULONG code_page_of(EightBitSet set) {
    switch (set) {
        case EightBitSet::Latin1:
            return CODEPAGE_ISO8859_1;
        case EightBitSet::Latin9:
            return CODEPAGE_ISO8859_15;
        case EightBitSet::Windows1252:
            return CODEPAGE_WINDOWS_1252;
        case EightBitSet::Cp850:
            break;
    }
    return CODEPAGE_850;
}

// How many bytes a character takes in the program's form.
std::size_t program_length(char32_t ch) {
    if (has_program_byte(ch)) return 1;
    return ch >= 0x10000 ? 2 * kStandInLength : kStandInLength;
}

// Where converted text goes: nowhere, its length only, or the text itself.
struct NoOut {
    void append(std::string_view) {}
    void append_byte(char) {}
    void append_char(char32_t) {}
};
struct LengthOut {
    std::size_t length = 0;
    void append(std::string_view bytes) { length += bytes.size(); }
    void append_byte(char) { ++length; }
    void append_char(char32_t ch) { length += program_length(ch); }
};
struct TextOut {
    std::string text;
    void append(std::string_view bytes) { text.append(bytes); }
    void append_byte(char byte) { text += byte; }
    void append_char(char32_t ch) { append_program_char(text, ch); }
};
// Straight into the caller's room, counting on past its end; no copy of the text is made, and
// the room may be the text itself where every character keeps its length.
struct RoomOut {
    char* room;
    std::size_t size;
    std::size_t length = 0;
    std::string one_char;  // a character's form, short enough to stay inside the string
    void append(std::string_view bytes) {
        if (length + bytes.size() <= size) std::memmove(room + length, bytes.data(), bytes.size());
        length += bytes.size();
    }
    void append_byte(char byte) {
        if (length < size) room[length] = byte;
        ++length;
    }
    void append_char(char32_t ch) {
        one_char.clear();
        append_program_char(one_char, ch);
        append(one_char);
    }
};

// Walks the text: ASCII runs go out as they are, every other character is handed to convert,
// which answers how many bytes it took, or 0 to give up.
template <typename Convert>
bool convert_beyond_ascii(std::string_view text, Convert convert, auto& out) {
    while (!text.empty()) {
        const std::size_t ascii = ascii_run(text);
        out.append(text.substr(0, ascii));
        text.remove_prefix(ascii);
        if (text.empty()) break;
        const std::size_t taken = convert(text);
        if (taken == 0) return false;
        text.remove_prefix(taken);
    }
    return true;
}

template <typename Out>
void program_text_of(EightBitSet set, std::string_view text, Out& out) {
    if (set == EightBitSet::Cp850) {
        // A code page 850 byte is its own form, but for the stand-in.
        for (std::size_t sign = text.find(kStandIn); sign != std::string_view::npos;
             sign = text.find(kStandIn)) {
            out.append(text.substr(0, sign));
            out.append_char(eight_bit_char(set, static_cast<std::uint8_t>(kStandIn)));
            text.remove_prefix(sign + 1);
        }
        out.append(text);
        return;
    }
    convert_beyond_ascii(
        text,
        [&](std::string_view rest) {
            out.append_char(eight_bit_char(set, static_cast<std::uint8_t>(rest[0])));
            return std::size_t{1};
        },
        out);
}

// UTF-8 to the program's form; false when the text is not valid UTF-8.
template <typename Out>
bool program_text_of_utf8(std::string_view text, Out& out) {
    return convert_beyond_ascii(
        text,
        [&](std::string_view rest) {
            const Utf8Step step = decode_utf8(rest);
            if (step.status != Utf8Step::Status::Char) return std::size_t{0};
            out.append_char(step.code_point);
            return step.length;
        },
        out);
}

bool is_valid_utf8(std::string_view text) {
    NoOut out;
    return program_text_of_utf8(text, out);
}

// Copies the converted text out, or only reports its length when there is nowhere to put it.
APIRET deliver(const std::string& text, PVOID pOut, ULONG cbOut, PULONG pcbOut) {
    *pcbOut = static_cast<ULONG>(text.size());
    if (!pOut) return NO_ERROR;
    if (text.size() > cbOut) return ERROR_BUFFER_OVERFLOW;
    std::memcpy(pOut, text.data(), text.size());
    return NO_ERROR;
}

// Converts into the room, or only reports the length when there is none.
template <typename Convert>
APIRET deliver_program_text(Convert convert, PVOID pOut, ULONG cbOut, PULONG pcbOut) {
    if (!pOut) {
        LengthOut out;
        if (!convert(out)) return ERROR_INVALID_DATA;
        *pcbOut = static_cast<ULONG>(out.length);
        return NO_ERROR;
    }
    RoomOut out{static_cast<char*>(pOut), cbOut, 0, {}};
    if (!convert(out)) return ERROR_INVALID_DATA;
    *pcbOut = static_cast<ULONG>(out.length);
    return out.length > cbOut ? ERROR_BUFFER_OVERFLOW : NO_ERROR;
}

// The 8-bit text of program text, or nothing when the set lacks one of its characters.
std::optional<std::string> eight_bit_text_of(EightBitSet set, std::string_view text) {
    TextOut out;
    out.text.reserve(text.size());
    const bool complete = convert_beyond_ascii(
        text,
        [&](std::string_view rest) {
            if (set == EightBitSet::Cp850 && rest[0] != kStandIn) {
                out.append_byte(rest[0]);
                return std::size_t{1};
            }
            const ProgramChar next = program_char_at(rest);
            const std::optional<std::uint8_t> byte = eight_bit_byte(set, next.ch);
            if (!byte) return std::size_t{0};
            out.append_byte(static_cast<char>(*byte));
            return next.length;
        },
        out);
    if (!complete) return std::nullopt;
    return std::move(out.text);
}

}  // namespace
}  // namespace pm

APIRET DosQueryLocaleCp(PULONG pulCodePage) {
    if (!pulCodePage) return ERROR_INVALID_PARAMETER;
    switch (pm::locale_charset()) {
        case pm::Charset::Latin1:
            *pulCodePage = CODEPAGE_ISO8859_1;
            break;
        case pm::Charset::Latin9:
            *pulCodePage = CODEPAGE_ISO8859_15;
            break;
        default:
            *pulCodePage = CODEPAGE_UTF8;  // also for ASCII and any other set: files are UTF-8 there
            break;
    }
    return NO_ERROR;
}

APIRET DosQueryTextCp(const void* pIn, ULONG cbIn, ULONG ulPreferred, PULONG pulCodePage) {
    using namespace pm;
    if (!pulCodePage || (!pIn && cbIn)) return ERROR_INVALID_PARAMETER;
    const std::string_view text(static_cast<const char*>(pIn), cbIn);
    if (is_valid_utf8(text))
        *pulCodePage = CODEPAGE_UTF8;
    else
        *pulCodePage = code_page_of(guess_eight_bit_set(text, eight_bit_set_of(ulPreferred)));
    return NO_ERROR;
}

APIRET DosTextToProgram(ULONG ulCodePage, const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut,
                        PULONG pcbOut) {
    using namespace pm;
    if (!pcbOut || (!pIn && cbIn)) return ERROR_INVALID_PARAMETER;
    const std::string_view text(static_cast<const char*>(pIn), cbIn);
    if (const std::optional<EightBitSet> set = eight_bit_set_of(ulCodePage)) {
        return deliver_program_text(
            [&](auto& out) {
                program_text_of(*set, text, out);
                return true;
            },
            pOut, cbOut, pcbOut);
    }
    if (ulCodePage != CODEPAGE_UTF8) return ERROR_INVALID_PARAMETER;
    return deliver_program_text([&](auto& out) { return program_text_of_utf8(text, out); }, pOut, cbOut,
                                pcbOut);
}

APIRET DosProgramToText(ULONG ulCodePage, const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut,
                        PULONG pcbOut) {
    using namespace pm;
    if (!pcbOut || (!pIn && cbIn)) return ERROR_INVALID_PARAMETER;
    const std::string_view text(static_cast<const char*>(pIn), cbIn);
    if (const std::optional<EightBitSet> set = eight_bit_set_of(ulCodePage)) {
        const std::optional<std::string> bytes = eight_bit_text_of(*set, text);
        if (!bytes) return ERROR_NO_TRANSLATION;
        return deliver(*bytes, pOut, cbOut, pcbOut);
    }
    if (ulCodePage != CODEPAGE_UTF8) return ERROR_INVALID_PARAMETER;
    return deliver(utf8_of_program_text(text), pOut, cbOut, pcbOut);
}
