// Line breaking of control texts.
#include "pm/controls/control_metrics.h"

#include "pm/formats/stand_in.h"

namespace pm {

namespace {

// The bytes of the first `count` characters of the text (a stand-in is one), or all of it.
std::size_t bytes_of_chars(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (; count > 0 && bytes < text.size(); --count)
        bytes += program_char_at(text.substr(bytes), StandInUse::Names).length;
    return bytes;
}

// The lines are views into the caller's text, valid as long as it is. An empty or all-blank
// paragraph still adds one empty line.
void wrap_paragraph(std::string_view text, std::size_t width, std::vector<std::string_view>& lines) {
    while (true) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        const std::size_t fits = bytes_of_chars(text, width);
        if (fits >= text.size()) break;
        // The search includes the position just past the width: "abc def" at width 3 has its blank
        // at 3, so "abc" fills the line whole.
        std::size_t cut = text.rfind(' ', fits);
        if (cut == std::string_view::npos || cut == 0) cut = fits;  // a word longer than the line
        std::string_view line = text.substr(0, cut);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(cut);
    }
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    lines.push_back(text);
}

}  // namespace

int text_width(std::string_view cp850) {
    return static_cast<int>(program_char_count(cp850, StandInUse::Names));
}

std::vector<std::string_view> wrap_text(std::string_view cp850, int width) {
    std::vector<std::string_view> lines;
    // A width of 0 would cut nothing off in wrap_paragraph, and its loop would not end.
    const std::size_t cols = width > 0 ? static_cast<std::size_t>(width) : 1;
    while (true) {
        const std::size_t end = cp850.find('\n');
        std::string_view paragraph = cp850.substr(0, end);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        wrap_paragraph(paragraph, cols, lines);
        // A line feed at the end leaves an empty last paragraph: "a\n" gives "a" and "".
        if (end == std::string_view::npos) break;
        cp850.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace pm
