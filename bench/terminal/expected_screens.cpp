// Predicates over the terminal screen: status line, first screens, texts.
#include "bench/terminal/expected_screens.h"

#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bench {
namespace {

// The first characters of a line compared with the screen; enough to tell lines apart and
// short enough to fit beside any border and scroll bar.
constexpr std::size_t kComparedChars = 30;

std::string cp850_to_utf8(const std::string& cp850) {
    iconv_t cd = ::iconv_open("UTF-8", "CP850");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no code page 850 conversion");
    std::string in = cp850;
    // A code page 850 character needs at most three bytes in UTF-8, so the output cannot run out
    // of room.
    std::string out(in.size() * 3 + 1, '\0');
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char* out_ptr = out.data();
    std::size_t out_left = out.size();
    const std::size_t done = ::iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    ::iconv_close(cd);
    // Checked only after iconv_close(), so the descriptor is released on the failing path too.
    if (done == static_cast<std::size_t>(-1))
        throw std::runtime_error("the document is not code page 850 text");
    // iconv() has lowered out_left by the bytes it wrote: three characters with one umlaut get a
    // buffer of 10, leave 6 and yield 4 bytes.
    out.resize(out.size() - out_left);
    return out;
}

// The first n characters of a UTF-8 text.
std::string utf8_prefix(const std::string& text, std::size_t n) {
    // Each round takes one lead byte and then its continuation bytes (binary 10xxxxxx), so a
    // character is never split: two characters of "Müller" are three bytes.
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

// The longest run of ASCII characters among the first n characters of a UTF-8 text: what any
// program shows of it whatever it makes of the other characters.
std::string ascii_run(const std::string& text, std::size_t n) {
    const std::string prefix = utf8_prefix(text, n);
    std::string longest;
    std::string run;
    for (const char c : prefix) {
        if (static_cast<unsigned char>(c) < 0x80) {
            run += c;
            if (run.size() > longest.size()) longest = run;
        } else {
            run.clear();
        }
    }
    return longest;
}

// Searches the whole row, so borders beside the text do not matter. An empty text matches every
// row, as an empty document line does.
bool row_contains(const TerminalScreen& screen, int row, const std::string& text) {
    return screen.row_text(row).find(text) != std::string::npos;
}

bool row_drawn(const TerminalScreen& screen, int row) {
    for (int col = 0; col < screen.cols(); ++col) {
        const char32_t c = screen.char_at(col, row);
        if (c != 0 && c != U' ') return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> read_document_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the document " + path);
    const std::string text = cp850_to_utf8(std::string(std::istreambuf_iterator<char>(in), {}));
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <= a text that ends in CR LF yields a last empty line, and an empty file yields one
    // empty line. A last line without CR LF moves start past the size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string status_text(int line, int column, bool modified) {
    char text[64];
    // The padding to five places keeps numbers apart in a substring search: column 1 is followed
    // by blanks and so does not match column 12.
    std::snprintf(text, sizeof text, "  Zeile: %-5d   Spalte: %-5d", line, column);
    // The mark replaces the first of the two leading blanks, so the length stays the same and an
    // unmodified status does not match a modified one.
    if (modified) text[0] = '*';
    return text;
}

ScreenPredicate shows_status(int line, int column, bool modified) {
    return shows_text(status_text(line, column, modified));
}

// The predicate owns its text, so it can be kept and tested after the caller's string is gone.
ScreenPredicate shows_text(std::string text) {
    return
        [text = std::move(text)](const TerminalScreen& screen) { return screen.find_row(text).has_value(); };
}

namespace {

std::vector<std::string> line_prefixes(const std::vector<std::string>& lines) {
    std::vector<std::string> prefixes;
    for (const auto& line : lines) prefixes.push_back(utf8_prefix(line, kComparedChars));
    return prefixes;
}

// The rows from the one showing the first line down to (not including) the row `end` show the
// lines in turn, as far as there are lines.
bool shows_lines_from_top(const TerminalScreen& screen, const std::vector<std::string>& prefixes, int end) {
    if (prefixes.empty()) return false;
    const auto first = screen.find_row(prefixes.front());
    if (!first) return false;
    for (int row = *first; row < end; ++row) {
        const auto index = static_cast<std::size_t>(row - *first);
        if (index >= prefixes.size()) break;
        if (!row_contains(screen, row, prefixes[index])) return false;
    }
    return true;
}

}  // namespace

ScreenPredicate editor_first_screen(std::vector<std::string> document_lines) {
    const std::string status = status_text(1, 1, false);
    // The bottom row first: the cheapest test, and it fails on every screen drawn only part way.
    return [prefixes = line_prefixes(document_lines), status](const TerminalScreen& screen) {
        const int bottom = screen.rows() - 1;
        return row_drawn(screen, bottom) && screen.find_row(status) &&
               shows_lines_from_top(screen, prefixes, bottom);
    };
}

ScreenPredicate editor_empty_screen() {
    const std::string status = status_text(1, 1, false);
    return [status](const TerminalScreen& screen) {
        return row_drawn(screen, screen.rows() - 1) && screen.find_row(status).has_value();
    };
}

ScreenPredicate shows_all(std::vector<std::string> texts, const std::vector<std::string>& first_lines,
                          std::size_t line_count) {
    std::vector<std::string> prefixes;
    for (std::size_t i = 0; i < first_lines.size() && i < line_count; ++i)
        prefixes.push_back(ascii_run(first_lines[i], kComparedChars));
    return [texts = std::move(texts), prefixes = std::move(prefixes)](const TerminalScreen& screen) {
        for (const auto& text : texts)
            if (!screen.find_row(text)) return false;
        return prefixes.empty() || shows_lines_from_top(screen, prefixes, screen.rows());
    };
}

ScreenPredicate one_screen_first_screen() {
    const std::string status = status_text(1, 1, false);
    return [status](const TerminalScreen& screen) {
        const int bottom = screen.rows() - 1;
        // The text is what draw_screen() in one_screen.cpp puts in its last row; asking for the
        // status line as well covers the upper part of the screen.
        return row_contains(screen, bottom, "<#>") && screen.find_row(status).has_value();
    };
}

}  // namespace bench
