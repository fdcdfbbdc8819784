// The help window's client: draws the panel, scrolls, and follows links.
#include "pm/helpmgr/help_view.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "pm/controls/scroll_tracking.h"
#include "pm/core/paint.h"
#include "pm/helpmgr/help_instance.h"

namespace pm::help {
namespace {

using display::Attr;
using display::Color;

constexpr int kMargin = 1;   // blank columns left of the text
constexpr int kBodyTop = 2;  // title, then a blank row
constexpr Attr kBody{Color::Black, Color::White};
constexpr Attr kTitle{Color::Blue, Color::White, display::Bold};
constexpr Attr kLink{Color::Blue, Color::White, display::Underline};
constexpr Attr kLinkSelected{Color::White, Color::Blue, display::Underline};
constexpr Attr kHint{Color::Black, Color::LightGray};
// The keys of the help window, flowed over as many bottom rows as the width needs.
constexpr std::string_view kHints[] = {("Esc Schlie\xE1"
                                        "en"),
                                       "Tab Verweis", "Eingabetaste Folgen",
                                       ("R\x81"
                                        "cktaste Zur\x81"
                                        "ck"),
                                       "Alt+I Index"};

struct HelpView final : WindowData {
    HWND instance = 0;
    Panel panel;
    int laid_out_width = -1;
    std::vector<ViewLine> lines;
    std::vector<std::uint16_t> targets;  // panel number of each link
    int top = 0;                         // first body line shown
    int selected = -1;                   // selected link, or -1
    ScrollTracking scrolling;            // a press held on the scroll bar
};

// Words of a block with the link they belong to; a blank after a word is kept as "space".
struct Word {
    std::string text;
    int link;
    bool space_after;
};

std::vector<Word> words_of(const Block& block, std::vector<std::uint16_t>& targets) {
    std::vector<Word> words;
    for (const Span& span : block.spans) {
        const int link = span.link ? static_cast<int>(targets.size()) : -1;
        if (span.link) targets.push_back(span.link);
        std::size_t i = 0;
        while (i < span.text.size()) {
            if (span.text[i] == ' ') {
                if (!words.empty()) words.back().space_after = true;
                ++i;
                continue;
            }
            const std::size_t end = std::min(span.text.find(' ', i), span.text.size());
            words.push_back({span.text.substr(i, end - i), link, false});
            i = end;
        }
    }
    return words;
}

// The width of the words from `first` up to the next blank.
int joined_width(const std::vector<Word>& words, std::size_t first) {
    int width = 0;
    for (std::size_t i = first; i < words.size(); ++i) {
        width += static_cast<int>(words[i].text.size());
        if (words[i].space_after) break;
    }
    return width;
}

void wrap_block(const Block& block, int width, std::vector<std::uint16_t>& targets,
                std::vector<ViewLine>& out) {
    if (block.kind == BlockKind::Line) {
        ViewLine line;
        for (const Span& span : block.spans) {
            const int link = span.link ? static_cast<int>(targets.size()) : -1;
            if (span.link) targets.push_back(span.link);
            line.pieces.push_back({span.text, link});
        }
        out.push_back(std::move(line));
        return;
    }
    // A list item starts with a bullet; its further lines hang under the text.
    const int indent = block.kind == BlockKind::ListItem ? 2 : 0;
    const int room = std::max(8, width - indent);
    ViewLine line{0, {}};
    if (indent) line.pieces.push_back({"\xFE ", -1});  // a small square as the bullet
    int used = 0;
    const auto next_line = [&] {
        out.push_back(std::move(line));
        line = ViewLine{indent, {}};
        used = 0;
    };
    const std::vector<Word> words = words_of(block, targets);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        // A line breaks only at a blank: words that touch (a link and the full stop after it)
        // move to the next line together.
        if (i == 0 || words[i - 1].space_after) {
            const int together = joined_width(words, i);
            if (used > 0 && used + 1 + together > room)
                next_line();
            else if (used > 0)
                line.pieces.push_back({" ", -1}), ++used;
        }
        std::string_view rest = word.text;
        while (static_cast<int>(rest.size()) > room) {  // a word longer than a line is cut
            line.pieces.push_back({std::string(rest.substr(0, static_cast<std::size_t>(room))), word.link});
            rest.remove_prefix(static_cast<std::size_t>(room));
            next_line();
        }
        line.pieces.push_back({std::string(rest), word.link});
        used += static_cast<int>(rest.size());
    }
    out.push_back(std::move(line));
}

HelpView* view_of(HWND hwnd) {
    return window_data<HelpView>(hwnd);
}

constexpr int kHintGap = 2;  // blanks between two hints

// The row (from the first hint row) and column of each hint at a client width of `cols`.
std::vector<std::pair<int, int>> hint_places(int cols) {
    std::vector<std::pair<int, int>> places;
    int row = 0, col = 1;
    for (std::string_view hint : kHints) {
        const int width = static_cast<int>(hint.size());
        if (col > 1 && col + width > cols) {
            ++row;
            col = 1;
        }
        places.emplace_back(row, col);
        col += width + kHintGap;
    }
    return places;
}

int hint_rows(int cols) {
    return hint_places(cols).back().first + 1;
}

int body_rows(const Painter& p) {
    return std::max(0, p.rows() - kBodyTop - hint_rows(p.cols()));
}
int text_width(int cols) {
    return std::max(10, cols - 2 * kMargin - 1);
}  // one column for the scroll bar

void ensure_layout(HelpView& v, int cols) {
    const int width = text_width(cols);
    if (v.laid_out_width == width) return;
    v.targets.clear();
    v.lines = lay_out_panel(v.panel, width, v.targets);
    v.laid_out_width = width;
    if (v.selected >= static_cast<int>(v.targets.size())) v.selected = -1;
}

int first_line_of_link(const HelpView& v, int link) {
    for (std::size_t i = 0; i < v.lines.size(); ++i)
        for (const ViewPiece& piece : v.lines[i].pieces)
            if (piece.link == link) return static_cast<int>(i);
    return 0;
}

int last_top(const HelpView& v, int rows) {
    return std::max(0, static_cast<int>(v.lines.size()) - rows);
}

void clamp_top(HelpView& v, int rows) {
    v.top = std::clamp(v.top, 0, last_top(v, rows));
}

// The scroll bar beside the body, when the panel does not fit: the first line in view among
// the lines.
bool has_scroll_bar(const HelpView& v, int rows) {
    return rows > 0 && static_cast<int>(v.lines.size()) > rows;
}
ScrollBar scroll_bar(const HelpView& v, int rows) {
    return ScrollBar(rows, {std::clamp(v.top, 0, last_top(v, rows)), last_top(v, rows), rows});
}
int page_of(int rows) {
    return std::max(1, rows - 1);
}

void paint(HWND hwnd, HelpView& v) {
    HPS hps = WinBeginPaint(hwnd, 0, nullptr);
    Painter* p = painter_from_hps(hps);
    if (p) {
        ensure_layout(v, p->cols());
        const int rows = body_rows(*p);
        clamp_top(v, rows);
        p->fill(0, 0, p->cols(), p->rows(), ' ', kBody);
        p->text(kMargin, 0, v.panel.title, kTitle);
        bool cursor_placed = false;  // on the first piece of the selected link in view
        for (int r = 0; r < rows && v.top + r < static_cast<int>(v.lines.size()); ++r) {
            const ViewLine& line = v.lines[static_cast<std::size_t>(v.top + r)];
            int col = kMargin + line.indent;
            for (const ViewPiece& piece : line.pieces) {
                const bool selected = piece.link >= 0 && piece.link == v.selected;
                const Attr attr = piece.link < 0 ? kBody : (selected ? kLinkSelected : kLink);
                if (selected && !cursor_placed) {
                    p->place_cursor(col, kBodyTop + r);
                    cursor_placed = true;
                }
                p->text(col, kBodyTop + r, piece.text, attr);
                col += static_cast<int>(piece.text.size());
            }
        }
        // Without a selected link in view, the reader stands at the first line shown.
        if (!cursor_placed) {
            if (v.top < static_cast<int>(v.lines.size()) && rows > 0)
                p->place_cursor(kMargin + v.lines[static_cast<std::size_t>(v.top)].indent, kBodyTop);
            else
                p->place_cursor(kMargin, 0);
        }
        if (has_scroll_bar(v, rows)) scroll_bar(v, rows).draw(*p, p->cols() - 1, kBodyTop, true);
        const int first_hint_row = p->rows() - hint_rows(p->cols());
        p->fill(0, first_hint_row, p->cols(), p->rows() - first_hint_row, ' ', kHint);
        const auto places = hint_places(p->cols());
        for (std::size_t i = 0; i < places.size(); ++i)
            p->text(places[i].second, first_hint_row + places[i].first, kHints[i], kHint);
    }
    WinEndPaint(hps);
}

void scroll(HWND hwnd, HelpView& v, int lines) {
    v.top += lines;
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

// The link Tab (direction 1) or Shift+Tab (-1) goes to. From a selected link in view it is
// the next or previous one; otherwise it counts from the view: the first link in or below it,
// the last link in or above it. Past either end it goes round.
int link_after(const HelpView& v, int direction, int rows) {
    const int count = static_cast<int>(v.targets.size());
    const auto in_view = [&](int link) {
        const int line = first_line_of_link(v, link);
        return line >= v.top && line < v.top + rows;
    };
    if (v.selected >= 0 && v.selected < count && in_view(v.selected))
        return (v.selected + direction + count) % count;
    if (direction > 0) {
        for (int link = 0; link < count; ++link)
            if (first_line_of_link(v, link) >= v.top) return link;
        return 0;
    }
    for (int link = count - 1; link >= 0; --link)
        if (first_line_of_link(v, link) < v.top + rows) return link;
    return count - 1;
}

// Selects the next or previous link, scrolling it into view.
void step_link(HWND hwnd, HelpView& v, int direction, int rows) {
    if (v.targets.empty()) return;
    clamp_top(v, rows);
    v.selected = link_after(v, direction, rows);
    const int line = first_line_of_link(v, v.selected);
    if (line < v.top || line >= v.top + rows) v.top = line - rows / 2;
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

void follow(HelpView& v, int link) {
    if (link < 0 || link >= static_cast<int>(v.targets.size())) return;
    show_panel(v.instance, PanelRef{PanelRef::Kind::Library, v.targets[static_cast<std::size_t>(link)]});
}

int visible_body_rows(HWND hwnd) {
    RECTL r{};
    WinQueryWindowRect(hwnd, &r);
    const int cols = static_cast<int>((r.xRight - r.xLeft) / kCellWidth);
    return std::max(0, static_cast<int>((r.yTop - r.yBottom) / kCellHeight) - kBodyTop - hint_rows(cols));
}

MRESULT on_char(HWND hwnd, HelpView& v, MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if (flags & KC_KEYUP) return MRFROMLONG(FALSE);
    const int rows = visible_body_rows(hwnd);
    if ((flags & KC_ALT) && (flags & KC_CHAR) && (SHORT1FROMMP(mp2) | 0x20) == 'i') {
        show_panel(v.instance, PanelRef{PanelRef::Kind::Index, 0});
        return MRFROMLONG(TRUE);
    }
    if (!(flags & KC_VIRTUALKEY)) return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
    switch (SHORT2FROMMP(mp2)) {
        case VK_UP:
            scroll(hwnd, v, -1);
            break;
        case VK_DOWN:
            scroll(hwnd, v, 1);
            break;
        case VK_PAGEUP:
            scroll(hwnd, v, -std::max(1, rows - 1));
            break;
        case VK_PAGEDOWN:
            scroll(hwnd, v, std::max(1, rows - 1));
            break;
        case VK_HOME:
            v.top = 0;
            WinInvalidateRect(hwnd, nullptr, FALSE);
            break;
        case VK_END:
            v.top = static_cast<int>(v.lines.size());
            WinInvalidateRect(hwnd, nullptr, FALSE);
            break;
        case VK_TAB:
            step_link(hwnd, v, 1, rows);
            break;
        case VK_BACKTAB:
            step_link(hwnd, v, -1, rows);
            break;
        case VK_NEWLINE:
        case VK_ENTER:
            follow(v, v.selected);
            break;
        case VK_BACKSPACE:
            show_previous_panel(v.instance);
            break;
        case VK_ESC:
            close_help_window(v.instance);
            break;
        case VK_F1:
            show_panel(v.instance, PanelRef{PanelRef::Kind::HelpForHelp, 0});
            break;
        default:
            return WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
    }
    return MRFROMLONG(TRUE);
}

// The cell of the view under a mouse point, counted from the view's top left cell.
void view_cell(HWND hwnd, MPARAM mp1, int& col, int& row) {
    window_point_to_cell(
        hwnd, POINTL{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))}, col, row);
    const CellRect own = screen_cells(hwnd);
    col -= own.col;
    row -= own.row;
}

void scroll_to(HWND hwnd, HelpView& v, std::optional<long> top) {
    if (!top) return;
    v.top = static_cast<int>(*top);
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

// A press in the scroll bar; answers whether the press was on it.
bool press_scroll_bar(HWND hwnd, HelpView& v, MPARAM mp1) {
    int col = 0, row = 0;
    view_cell(hwnd, mp1, col, row);
    const int rows = visible_body_rows(hwnd);
    if (col != screen_cells(hwnd).cols - 1 || row < kBodyTop || row >= kBodyTop + rows ||
        !has_scroll_bar(v, rows))
        return false;
    scroll_to(hwnd, v, v.scrolling.press(hwnd, scroll_bar(v, rows), row - kBodyTop, page_of(rows)));
    return true;
}

void drag_scroll_bar(HWND hwnd, HelpView& v, MPARAM mp1) {
    int col = 0, row = 0;
    view_cell(hwnd, mp1, col, row);
    const int rows = visible_body_rows(hwnd);
    const bool over = col == screen_cells(hwnd).cols - 1 && row >= kBodyTop && row < kBodyTop + rows;
    scroll_to(hwnd, v, v.scrolling.move(scroll_bar(v, rows), row - kBodyTop, over));
}

// The link under a point of the view, or -1.
int link_at(HWND hwnd, const HelpView& v, MPARAM mp1) {
    int col = 0, row = 0;
    view_cell(hwnd, mp1, col, row);
    const int index = v.top + row - kBodyTop;
    if (row < kBodyTop || index < 0 || index >= static_cast<int>(v.lines.size())) return -1;
    const ViewLine& line = v.lines[static_cast<std::size_t>(index)];
    int at = kMargin + line.indent;
    for (const ViewPiece& piece : line.pieces) {
        const int end = at + static_cast<int>(piece.text.size());
        if (col >= at && col < end) return piece.link;
        at = end;
    }
    return -1;
}

}  // namespace

std::vector<ViewLine> lay_out_panel(const Panel& panel, int width, std::vector<std::uint16_t>& targets) {
    std::vector<ViewLine> lines;
    BlockKind previous = BlockKind::Line;
    bool first = true;
    for (const Block& block : panel.blocks) {
        // A blank line between paragraphs; lines and list items follow one another closely.
        if (!first && (block.kind == BlockKind::Paragraph || block.kind != previous)) lines.push_back({});
        wrap_block(block, width, targets, lines);
        previous = block.kind;
        first = false;
    }
    return lines;
}

void set_view_panel(HWND view, HWND instance, Panel panel, ViewPosition position) {
    Window* w = find_window(view);
    if (!w) return;
    if (HelpView* old = view_of(view)) old->scrolling.release(view);  // a press on the old panel's bar ends
    auto data = std::make_unique<HelpView>();
    data->instance = instance;
    data->panel = std::move(panel);
    data->top = position.top;
    data->selected = position.selected;
    w->data = std::move(data);
    WinInvalidateRect(view, nullptr, FALSE);
}

ViewPosition view_position(HWND view) {
    const HelpView* v = view_of(view);
    return v ? ViewPosition{v->top, v->selected} : ViewPosition{};
}

MRESULT help_view_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    HelpView* v = view_of(hwnd);
    if (!v) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_PAINT:
            paint(hwnd, *v);
            return MRFROMLONG(0);
        case WM_SIZE:
            v->laid_out_width = -1;
            WinInvalidateRect(hwnd, nullptr, FALSE);
            return MRFROMLONG(0);
        case WM_CHAR:
            return on_char(hwnd, *v, mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            WinSetFocus(HWND_DESKTOP, hwnd);
            if (press_scroll_bar(hwnd, *v, mp1)) return MRFROMLONG(TRUE);
            if (const int link = link_at(hwnd, *v, mp1); link >= 0 && msg == WM_BUTTON1DOWN) follow(*v, link);
            return MRFROMLONG(TRUE);
        case WM_MOUSEMOVE:
            if (!v->scrolling.active()) return WinDefWindowProc(hwnd, msg, mp1, mp2);
            drag_scroll_bar(hwnd, *v, mp1);
            return MRFROMLONG(TRUE);
        case WM_BUTTON1UP:
            if (!v->scrolling.active()) return WinDefWindowProc(hwnd, msg, mp1, mp2);
            v->scrolling.release(hwnd);
            return MRFROMLONG(TRUE);
        case WM_TIMER:
            if (SHORT1FROMMP(mp1) != kScrollRepeatTimer) return WinDefWindowProc(hwnd, msg, mp1, mp2);
            scroll_to(hwnd, *v, v->scrolling.repeat(hwnd, scroll_bar(*v, visible_body_rows(hwnd))));
            return MRFROMLONG(0);
        case WM_MOUSEWHEEL:
            scroll(hwnd, *v, -static_cast<SHORT>(SHORT1FROMMP(mp2)));
            return MRFROMLONG(TRUE);
        case WM_MINMAXFRAME:
            // Minimised, the help window hands the keys back to the application, whose next help
            // request brings it back; its icon stays in sight above it.
            if (const auto* swp = static_cast<const SWP*>(PVOIDFROMMP(mp1));
                swp && (swp->fl & SWP_MINIMIZE)) {
                const HelpInstance* instance = find_instance(v->instance);
                if (instance && find_window(instance->frame)) {
                    activate(instance->frame);
                    WinSetWindowPos(WinQueryWindow(hwnd, QW_PARENT), HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
                }
            }
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace pm::help
