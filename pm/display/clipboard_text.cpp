// Clipboard and paste text conversion.
#include "pm/display/clipboard_text.h"

#include "pm/formats/cp850.h"
#include "pm/formats/stand_in.h"

namespace pm::display {

// Converts outside text in two stages, first decoding UTF-8 into program characters and then
// turning CR LF pairs and lone CRs into single line feeds, so that CR LF CR yields two line ends.
std::string with_line_feeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string program_text_of_pasted_utf8(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Step step = decode_utf8(utf8);
        // A sequence cut off at the end takes all remaining bytes with it, giving one replacement
        // character and ending the loop.
        const std::size_t length = step.status == Utf8Step::Status::Incomplete ? utf8.size() : step.length;
        append_program_char(out, step.status == Utf8Step::Status::Char ? step.code_point : kReplacement);
        utf8.remove_prefix(length);
    }
    return out;
}

std::string clipboard_text_to_program_text(std::string_view utf8) {
    return with_line_feeds(program_text_of_pasted_utf8(utf8));
}

}  // namespace pm::display
