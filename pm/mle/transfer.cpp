// Converting between the edit control's text and its transfer forms.
#include "pm/mle/transfer.h"

#include <algorithm>
#include <cstring>

namespace pm::mle {

// Converts between transfer bytes and the form of the buffer, where '\n' alone marks a line break
// and its line end is stored apart. import_text separates the two, and export_text joins them
// again from the buffer's record. export_string sees only characters, so there the format alone
// decides. format_length counts the bytes that export_text writes for a range when there is room.
LineEnd new_line_end(TransferFormat format) {
    return format == TransferFormat::CfText ? LineEnd::CrLf : LineEnd::Lf;
}

std::string import_text(std::string_view bytes, TransferFormat format, std::vector<LineEnd>* line_ends) {
    if (format == TransferFormat::NoTrans) {
        // Here a '\r' before '\n' stays in the text, so the break counts as Lf; as CrLf it would
        // be exported with a second '\r'.
        if (line_ends)
            line_ends->assign(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')),
                              LineEnd::Lf);
        return std::string(bytes);
    }
    if (line_ends) line_ends->clear();
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t lf = bytes.find('\n', pos);
        if (lf == std::string_view::npos) {
            out.append(bytes.substr(pos));
            break;
        }
        // lf > pos keeps the look back off the byte before the text. Only the '\r' next to the LF
        // is dropped: "a\r\r\n" becomes "a\r\n" with a CrLf break.
        const bool crlf = lf > pos && bytes[lf - 1] == '\r';
        out.append(bytes.substr(pos, lf - pos - (crlf ? 1 : 0)));
        out.push_back('\n');
        if (line_ends) line_ends->push_back(crlf ? LineEnd::CrLf : LineEnd::Lf);
        pos = lf + 1;
    }
    return out;
}

std::string pasted_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            out.push_back(bytes[i]);
            continue;
        }
        out.push_back('\n');
        // Skips the LF of a pair, so "a\r\n\rb" gives two breaks and not three.
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
    return out;
}

std::size_t format_length(const TextBuffer& text, std::size_t pos, std::size_t count) {
    // A CR LF line break takes one byte more than its one character.
    return count + text.crlf_count(pos, count);
}

std::string export_string(std::string_view text, TransferFormat format) {
    if (format == TransferFormat::NoTrans) return std::string(text);
    std::string out;
    // The extra room is an estimate; more breaks than that just make the string grow.
    out.reserve(text.size() + text.size() / 32);
    for (char ch : text) {
        if (ch == '\n') out.push_back('\r');
        out.push_back(ch);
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
    for (std::string_view piece : {pieces.first, pieces.second}) {
        while (!piece.empty() && room > 0) {
            // Without a '\n' find returns npos, and the minimum makes the run the rest of the
            // piece.
            std::size_t run = std::min(piece.find('\n'), piece.size());
            std::size_t n = std::min(run, room);
            std::memcpy(dest, piece.data(), n);
            dest += n;
            room -= n;
            result.bytes += n;
            result.chars += n;
            piece.remove_prefix(n);
            // Either the room or the piece is used up; past this test the piece begins with '\n'.
            if (n < run || piece.empty()) continue;
            // A line break with its own line end, written only whole.
            const bool crlf = text.line_end_kind(line) == LineEnd::CrLf;
            const std::size_t size = crlf ? 2 : 1;
            // With room 2, "a\nb" and a CrLf break stop after 1 byte and 1 character; a caller can
            // go on from pos + chars.
            if (room < size) return result;
            if (crlf) *dest++ = '\r';
            *dest++ = '\n';
            room -= size;
            result.bytes += size;
            result.chars += 1;
            // Keeps line the one that the next '\n' ends, across both pieces.
            ++line;
            piece.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace pm::mle
