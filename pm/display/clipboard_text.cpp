// Clipboard and paste text conversion.
#include "pm/display/clipboard_text.h"

#include "pm/formats/cp850.h"

namespace pm::display {

// A CR becomes one LF and swallows an LF right behind it, so CR LF yields a single line end;
// clipboard_text_to_cp850 converts the characters first and then applies this rule.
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

std::string clipboard_text_to_cp850(std::string_view utf8) {
    return with_line_feeds(utf8_to_cp850(utf8));
}

}  // namespace pm::display
