// Converting between the edit control's text and its transfer forms.
#include "pm/mle/transfer.h"

#include <algorithm>
#include <cstring>

#include "pm/formats/ascii_run.h"
#include "pm/formats/cp850.h"
#include "pm/formats/stand_in.h"

namespace pm::mle {

// Converts between transfer bytes and the form of the buffer, where '\n' alone marks a line break
// and its line end is stored apart. import_text separates the two, and export_text joins them
// again from the buffer's record. export_string sees only characters, so there the format alone
// decides. format_length counts the bytes that export_text writes for a range when there is room.
LineEnd new_line_end(TransferFormat format) {
    return format == TransferFormat::CfText ? LineEnd::CrLf : LineEnd::Lf;
}

namespace {

// Writes program text as characters, a stand-in as the one character it stands for; answers
// where they end. Never more characters than bytes.
char32_t* write_chars(std::string_view bytes, char32_t* to) {
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    while (from < end) {
        // ASCII bytes are their own characters.
        const std::size_t ascii = ascii_run(std::string_view(from, static_cast<std::size_t>(end - from)));
        to = std::copy(reinterpret_cast<const unsigned char*>(from),
                       reinterpret_cast<const unsigned char*>(from + ascii), to);
        from += ascii;
        if (from == end) break;
        if (*from != kStandIn) {
            *to++ = cp850_to_unicode(static_cast<std::uint8_t>(*from++));
            continue;
        }
        const ProgramChar next =
            program_char_at(std::string_view(from, static_cast<std::size_t>(end - from)));
        *to++ = next.ch;
        from += next.length;
    }
    return to;
}

constexpr char32_t kSignOfStandIns = 0x00A4;  // "¤", code page 850's byte kStandIn

bool is_hex_digit(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'F') || (ch >= U'a' && ch <= U'f');
}

// Whether a "¤" at pos must be written coded: where hex digits follow it, which would read as a
// stand-in. Elsewhere it is written as itself, so that code page 850 text comes back byte for byte.
template <class Text>
bool sign_needs_coding(const Text& text, std::size_t pos, std::size_t size) {
    if (size - pos < kStandInLength) return false;
    for (std::size_t i = 1; i < kStandInLength; ++i)
        if (!is_hex_digit(text[pos + i])) return false;
    return true;
}

// The program form of a character, as written to a transfer buffer.
struct ProgramForm {
    char bytes[2 * kStandInLength];
    std::size_t size = 0;
};
ProgramForm program_form(char32_t ch, bool coded_sign) {
    ProgramForm form;
    if (ch < 0x80 || has_program_byte(ch) || (ch == kSignOfStandIns && !coded_sign)) {
        form.bytes[0] = static_cast<char>(ch < 0x80 ? ch : *unicode_to_cp850(ch));
        form.size = 1;
        return form;
    }
    std::string text;
    append_program_char(text, ch);
    std::memcpy(form.bytes, text.data(), text.size());
    form.size = text.size();
    return form;
}

}  // namespace

std::size_t write_imported(std::string_view bytes, TransferFormat format, char32_t* out,
                           std::vector<LineEnd>* line_ends) {
    if (format == TransferFormat::NoTrans) {
        if (line_ends)
            line_ends->assign(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')),
                              LineEnd::Lf);
        return static_cast<std::size_t>(write_chars(bytes, out) - out);
    }
    if (line_ends) line_ends->clear();
    char32_t* to = out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t lf = bytes.find('\n', pos);
        if (lf == std::string_view::npos) {
            to = write_chars(bytes.substr(pos), to);
            break;
        }
        const bool crlf = lf > pos && bytes[lf - 1] == '\r';
        to = write_chars(bytes.substr(pos, lf - pos - (crlf ? 1 : 0)), to);
        *to++ = U'\n';
        if (line_ends) line_ends->push_back(crlf ? LineEnd::CrLf : LineEnd::Lf);
        pos = lf + 1;
    }
    return static_cast<std::size_t>(to - out);
}

Chars import_text(std::string_view bytes, TransferFormat format, std::vector<LineEnd>* line_ends) {
    Chars out(bytes.size(), U'\0');
    out.resize(write_imported(bytes, format, out.data(), line_ends));
    return out;
}

Chars pasted_text(std::string_view bytes) {
    const Chars chars = import_text(bytes, TransferFormat::NoTrans);
    Chars out;
    out.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] != U'\r') {
            out.push_back(chars[i]);
            continue;
        }
        out.push_back(U'\n');
        if (i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
    }
    return out;
}

std::size_t format_length(const TextBuffer& text, std::size_t pos, std::size_t count) {
    // A CR LF line break takes one byte more than its one character, a stand-in its own length.
    std::size_t length = count + text.crlf_count(pos, count);
    const TextPieces pieces = text.pieces(pos, count);
    std::size_t at = pos;
    for (CharsView piece : {pieces.first, pieces.second}) {
        for (char32_t ch : piece) {
            const bool coded = ch >= 0x80 && !has_program_byte(ch) &&
                               (ch != kSignOfStandIns || sign_needs_coding(text, at, text.size()));
            if (coded) length += (ch < 0x10000 ? 1 : 2) * kStandInLength - 1;
            ++at;
        }
    }
    return length;
}

std::string export_string(CharsView text, TransferFormat format) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char32_t ch = text[pos];
        if (ch == U'\n' && format == TransferFormat::CfText) out.push_back('\r');
        const ProgramForm form =
            program_form(ch, ch == kSignOfStandIns && sign_needs_coding(text, pos, text.size()));
        out.append(form.bytes, form.size);
    }
    return out;
}

ExportResult export_text(const TextBuffer& text, std::size_t pos, std::span<char> out) {
    ExportResult result;
    if (pos >= text.size()) return result;
    std::size_t line = text.line_of(pos);
    TextPieces pieces = text.pieces(pos, text.size() - pos);
    char* dest = out.data();
    std::size_t room = out.size();
    std::size_t at = pos;
    for (CharsView piece : {pieces.first, pieces.second}) {
        for (char32_t ch : piece) {
            // A line break with its own line end, a stand-in, written only whole.
            const bool crlf = ch == U'\n' && text.line_end_kind(line) == LineEnd::CrLf;
            const ProgramForm form =
                program_form(ch, ch == kSignOfStandIns && sign_needs_coding(text, at, text.size()));
            ++at;
            const std::size_t size = form.size + (crlf ? 1 : 0);
            if (room < size) return result;
            if (crlf) *dest++ = '\r';
            if (form.size == 1)
                *dest = form.bytes[0];  // most characters: one byte, without a copy call
            else
                std::memcpy(dest, form.bytes, form.size);
            dest += form.size;
            room -= size;
            result.bytes += size;
            result.chars += 1;
            if (ch == U'\n') ++line;
        }
    }
    return result;
}

}  // namespace pm::mle
