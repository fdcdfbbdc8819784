// Converting between the edit control's text and its transfer forms.
#include "pm/mle/transfer.h"

#include <algorithm>
#include <cstring>

namespace pm::mle {

std::string import_text(std::string_view bytes, TransferFormat format) {
    if (format == TransferFormat::NoTrans) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t cr = bytes.find('\r', pos);
        if (cr == std::string_view::npos) {
            out.append(bytes.substr(pos));
            break;
        }
        out.append(bytes.substr(pos, cr - pos));
        if (cr + 1 < bytes.size() && bytes[cr + 1] == '\n') {
            out.push_back('\n');
            pos = cr + 2;
        } else {
            out.push_back('\r');
            pos = cr + 1;
        }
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
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
    return out;
}

std::size_t format_length(const TextBuffer& text, std::size_t pos, std::size_t count, TransferFormat format) {
    if (format == TransferFormat::NoTrans || count == 0) return count;
    // Line breaks in [pos, pos + count) are the line starts in (pos, pos + count].
    std::size_t breaks = text.line_of(pos + count) - text.line_of(pos);
    return count + breaks;
}

std::string export_string(std::string_view text, TransferFormat format) {
    if (format == TransferFormat::NoTrans) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (char ch : text) {
        if (ch == '\n') out.push_back('\r');
        out.push_back(ch);
    }
    return out;
}

ExportResult export_text(const TextBuffer& text, std::size_t pos, std::span<char> out,
                         TransferFormat format) {
    ExportResult result;
    if (pos >= text.size()) return result;
    TextPieces pieces = text.pieces(pos, text.size() - pos);
    char* dest = out.data();
    std::size_t room = out.size();
    for (std::string_view piece : {pieces.first, pieces.second}) {
        while (!piece.empty() && room > 0) {
            std::size_t run =
                format == TransferFormat::CfText ? std::min(piece.find('\n'), piece.size()) : piece.size();
            std::size_t n = std::min(run, room);
            std::memcpy(dest, piece.data(), n);
            dest += n;
            room -= n;
            result.bytes += n;
            result.chars += n;
            piece.remove_prefix(n);
            if (n < run || piece.empty()) continue;
            // A line break: CR LF, written only whole.
            if (room < 2) return result;
            *dest++ = '\r';
            *dest++ = '\n';
            room -= 2;
            result.bytes += 2;
            result.chars += 1;
            piece.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace pm::mle
