// The terminal screen writer: the first screen of an editor-like grid (frame, German text, scroll
// bar) and a page of other text, on the terminal types the writer shortens differently.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pm/display/glyphs.h"
#include "pm/display/terminal/screen_writer.h"
#include "pm/display/terminal/terminfo.h"
#include "tools/sample_document/sample_document.h"

namespace bench {
namespace {

using pm::display::Attr;
using pm::display::CellGrid;
using pm::display::Color;

constexpr int kCols = 80;
constexpr int kRows = 25;
// The benchmark argument, 0 to 2, is the index into this list.
constexpr const char* kTerms[] = {"xterm-256color", "linux", "vt100"};

// The sample document's lines, code page 850 bytes.
std::vector<std::string> document_lines() {
    const std::string text = sample_document::read();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A CR LF at the very end adds no empty line, since start then equals the size. A last line
    // without one is taken up to the end of the text.
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The byte is unsigned so that code page 850 characters above 0x7F, such as the frame's, keep
// their value.
void put(CellGrid& grid, int col, int row, unsigned char byte, Attr attr) {
    grid.set(col, row, pm::display::cp850_cell(byte, attr));
}

// Bars above, a framed text from the line `first` on with a vertical scroll bar, and a bottom
// border, in the editor's colours.
void draw_screen(CellGrid& grid, const std::vector<std::string>& lines, std::size_t first) {
    const Attr bar{Color::White, Color::Blue, 0};
    const Attr menu{Color::Black, Color::LightGray, 0};
    const Attr text{Color::Black, Color::White, 0};
    const Attr track{Color::DarkGray, Color::LightGray, 0};
    for (int col = 0; col < kCols; ++col) {
        put(grid, col, 0, ' ', bar);
        put(grid, col, 1, ' ', menu);
        put(grid, col, 2, ' ', menu);
        put(grid, col, 3, 0xC4, text);
        put(grid, col, kRows - 1, 0xC4, text);
    }
    const std::string title = "MORVEX -- brief.txt";
    // The title's 19 characters take columns 30 to 48, about the middle of the 80.
    for (std::size_t i = 0; i < title.size(); ++i) put(grid, 30 + static_cast<int>(i), 0, title[i], bar);
    const std::string menus = "  Datei  Editieren  Hilfe";
    for (std::size_t i = 0; i < menus.size(); ++i) put(grid, static_cast<int>(i), 1, menus[i], menu);
    // Rows 4 to 23, which makes 20 lines of text between the borders.
    for (int row = 4; row < kRows - 1; ++row) {
        // The remainder lets `first` grow without end, starting over after the last line. The list
        // must not be empty, or this divides by zero.
        const std::string& line = lines[(first + static_cast<std::size_t>(row - 4)) % lines.size()];
        put(grid, 0, row, 0xB3, text);
        // Each of the 78 columns is written, with blanks after a short line, so nothing of the
        // page before stays in the grid. Longer lines are cut at the scroll bar.
        for (int col = 1; col < kCols - 1; ++col) {
            const auto i = static_cast<std::size_t>(col - 1);
            put(grid, col, row, i < line.size() ? static_cast<unsigned char>(line[i]) : ' ', text);
        }
        // The scroll bar's thumb moves with the page but stays within rows 5 to 20: `first` = 19
        // leaves 3 and puts it in row 8.
        put(grid, kCols - 1, row, row == 5 + static_cast<int>(first % 16) ? 0xDB : 0xB0, track);
    }
}

void BM_FirstScreen(benchmark::State& state) {
    const auto profile = pm::terminal::profile_for(pm::terminal::read_terminfo(kTerms[state.range(0)], -1));
    const auto lines = document_lines();
    CellGrid grid(kCols, kRows);
    draw_screen(grid, lines, 0);
    const pm::display::CursorState cursor{true, 1, 4};
    std::string out;
    for (auto _ : state) {
        // A new writer each time, so that no earlier output can shorten this one and every pass
        // writes a first screen. Its construction is part of the time.
        pm::terminal::ScreenWriter writer(profile);
        // Emptied on each pass, so the "bytes" counter below is the size of one screen and not a
        // sum.
        out.clear();
        writer.render(grid, cursor, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
    state.SetLabel(kTerms[state.range(0)]);
}
BENCHMARK(BM_FirstScreen)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Page after page of other lines, as Page Down shows them.
void BM_PageOfText(benchmark::State& state) {
    const auto profile = pm::terminal::profile_for(pm::terminal::read_terminfo(kTerms[state.range(0)], -1));
    const auto lines = document_lines();
    CellGrid grid(kCols, kRows);
    // One writer for all pages, unlike in BM_FirstScreen: each page is written over the one before
    // it.
    pm::terminal::ScreenWriter writer(profile);
    const pm::display::CursorState cursor{true, 1, 4};
    std::string out;
    std::size_t first = 0;
    // The first page goes out before the timing starts, and its change marks are cleared, so that
    // even the first timed pass is a change of page and not a whole first screen.
    draw_screen(grid, lines, first);
    writer.render(grid, cursor, out);
    grid.clear_changes();
    for (auto _ : state) {
        first += kRows - 6;
        // Filling the grid is timed together with the writing.
        draw_screen(grid, lines, first);
        out.clear();
        writer.render(grid, cursor, out);
        // Cleared only after render() has had the changes; otherwise the marks of earlier pages
        // would still stand when the next one is drawn.
        grid.clear_changes();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(kTerms[state.range(0)]);
}
BENCHMARK(BM_PageOfText)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
