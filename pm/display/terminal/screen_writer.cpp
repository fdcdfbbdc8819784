// Output of changed cells: shadow comparison, the cheapest cursor moves, repeated and erased
// runs, attribute changes.
#include "pm/display/terminal/screen_writer.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "pm/display/glyphs.h"
#include "pm/display/terminal/terminal_sequences.h"
#include "pm/formats/cp850.h"

namespace pm::terminal {
namespace {

using display::Cell;

// What the terminal shows where it is not known: equal to no cell that is ever drawn.
constexpr Cell kUnknown{0, display::Attr{display::Color::Black, display::Color::Black, 0x80}};
// Line feeds and backspaces are sent one by one up to this many.
constexpr int kMaxSteps = 4;
// The cost of what the terminal cannot do.
constexpr int kNever = 1 << 20;
// Skipped cells up to this many may be written again rather than jumped over.
constexpr int kRewriteGap = 8;

// Glyphs the alternate character set draws as the very same characters: the single lines and
// the medium shade.
constexpr std::pair<char32_t, char> kSameInAlternateSet[] = {
    {0x2500, 'q'}, {0x2502, 'x'}, {0x250C, 'l'}, {0x2510, 'k'}, {0x2514, 'm'}, {0x2518, 'j'},
    {0x251C, 't'}, {0x2524, 'u'}, {0x252C, 'w'}, {0x2534, 'v'}, {0x253C, 'n'}, {0x2592, 'a'},
};

// The glyphs the alternate character set draws as the very same characters on this terminal,
// with its byte for each: an ASCII byte, as UTF-8 has no other of one byte. None where the set
// is lost in UTF-8.
std::vector<std::pair<char32_t, char>> same_in_alternate_set(const TerminalProfile& profile) {
    std::vector<std::pair<char32_t, char>> glyphs;
    if (profile.charset != TerminalProfile::Charset::Utf8 || !profile.acs_in_utf8 ||
        profile.enter_acs.empty())
        return glyphs;
    for (const auto& [ch, vt100] : kSameInAlternateSet) {
        const char own = profile.acs[static_cast<unsigned char>(vt100)];
        // Plain char may be signed or unsigned, so both tests are needed to keep exactly the bytes
        // 1 to 0x7F. A zero entry means the terminal names no byte for the glyph.
        if (own > 0 && static_cast<unsigned char>(own) < 0x80) glyphs.emplace_back(ch, own);
    }
    return glyphs;
}

// Switching to the alternate character set and back costs less than a character (SO and SI).
bool cheap_switch(const TerminalProfile& profile) {
    return profile.enter_acs.size() + profile.leave_acs.size() <= 2;
}

// In UTF-8, where switching is cheap, the glyphs the alternate character set draws in a byte.
GlyphTable shortest_glyphs(const TerminalProfile& profile) {
    GlyphTable glyphs = glyph_table(profile);
    // Where switching is dearer the table keeps the UTF-8 forms, and the constructor puts these
    // glyphs in alternate_runs_ instead, so that write_run can weigh the switch for a whole run.
    if (!cheap_switch(profile)) return glyphs;
    for (const auto& [ch, own] : same_in_alternate_set(profile)) {
        std::string utf8;
        append_utf8(utf8, ch);
        for (OutputGlyph& glyph : glyphs)
            if (glyph.view() == utf8) glyph = one_byte_glyph(own, true);
    }
    return glyphs;
}

// Counts the decimal digits of a value that is not negative: 0 to 9 give 1, and 120 gives 3 after
// two divisions. The cost estimates hold only while this agrees with what append_number writes.
int digits(int value) {
    int n = 1;
    for (; value >= 10; value /= 10) ++n;
    return n;
}

void append_number(std::string& out, int value) {
    // Twelve characters hold any 32-bit int with its sign, so the conversion cannot run out of
    // room and its error code is ignored.
    std::array<char, 12> text{};
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    (void)error;
    out.append(text.data(), end);
}

// CSI n and the final byte; n is left out where it is 1, the default.
int csi_cost(int n) {
    return 3 + (n == 1 ? 0 : digits(n));
}

// Must write exactly the bytes csi_cost counts, or the cheapest way is chosen wrongly: 12 with 'C'
// gives ESC [ 1 2 C, five bytes, and 1 with 'C' gives three.
void append_csi(std::string& out, int n, char final) {
    out += "\x1b[";
    if (n != 1) append_number(out, n);
    out += final;
}

// An empty sequence means the terminal lacks it. It costs kNever, which loses against every real
// sequence yet is small enough that sums of a few such costs stay within an int.
int size_of(const std::string& s) {
    return s.empty() ? kNever : static_cast<int>(s.size());
}

// The index of a look among those a terminal tells apart: colours, bold and underline.
std::size_t look_index(const display::Attr& attr) {
    // Ten bits in all, so the index runs from 0 to 1023: text 7 on ground 1 with flag bit 1 gives
    // 7 + 16 + 256 = 279. Other flag bits are dropped, and looks that differ only in those share
    // an entry.
    return (static_cast<std::size_t>(attr.fg) & 15u) | (static_cast<std::size_t>(attr.bg) & 15u) << 4 |
           (static_cast<std::size_t>(attr.flags) & 3u) << 8;
}

constexpr char32_t kFullBlock = 0x2588;
// Without colours, what fills a cell: the terminal's own text colour or its ground.
constexpr int kOwnText = 256;
constexpr int kOwnGround = 257;

}  // namespace

// Members are initialised in the order of their declaration, not of this list. switches_charset_
// reads glyphs_, and line_drawing_ reads switches_charset_ through unknown_charset(), so each has
// to be declared after what it reads.
ScreenWriter::ScreenWriter(const TerminalProfile& profile)
    : profile_(profile),
      glyphs_(shortest_glyphs(profile)),
      switches_charset_(
          std::any_of(glyphs_.begin(), glyphs_.end(), [](const auto& g) { return g.line_drawing; })),
      alternate_runs_(cheap_switch(profile) ? std::vector<std::pair<char32_t, char>>{}
                                            : same_in_alternate_set(profile)),
      line_drawing_(unknown_charset()) {
    // Undoes look_index: 279 becomes text 7, ground 1 and flags 1. The answers are worked out once
    // here because blank_of_block is asked again and again while cells are compared.
    for (std::size_t index = 0; index < block_blanks_.size(); ++index) {
        const display::Attr look{static_cast<display::Color>(index & 15u),
                                 static_cast<display::Color>(index >> 4 & 15u),
                                 static_cast<std::uint8_t>(index >> 8)};
        block_blanks_[index] = blank_like_block(block_look(look));
    }
}

// Finds a look in which a blank shows the same as a full block in look `block`, or nothing if
// there is none. It searches by trial, putting candidate looks through terminal_style and
// comparing the colour that would fill the cell.
std::optional<display::Attr> ScreenWriter::blank_like_block(const display::Attr& block) const {
    if (!profile_.blocks_as_blanks) return std::nullopt;
    const bool mono = profile_.colors == TerminalProfile::Colors::None;
    const Style drawn = terminal_style(block);
    // Bold may brighten the block's colour and underline a blank: such looks stay as they are.
    if (drawn.bold || drawn.underline) return std::nullopt;
    // A full block shows its text colour, or its ground when reversed. The two values for a
    // terminal without colours lie above 255, so they cannot be mistaken for a colour number of a
    // Style.
    const int fill = mono ? (drawn.reverse ? kOwnGround : kOwnText) : (drawn.reverse ? drawn.bg : drawn.fg);
    // The ground that shows the block's colour, with the block's ground as its text (the look
    // reversed) or else light grey text, which no terminal shows bold.
    for (const display::Color text : {block.bg, display::Color::LightGray}) {
        // The search starts at the block's own colour and wraps around: for 14 it tries 14, 15, 0
        // and on to 13. Later colours matter where the depth shows the first one differently as a
        // ground.
        for (unsigned step = 0; step < 16; ++step) {
            const display::Attr blank{
                text, static_cast<display::Color>((static_cast<unsigned>(block.fg) + step) & 15u), 0};
            const Style style = terminal_style(blank);
            if (style.bold || style.underline) continue;
            // A blank shows only its ground, the reverse of the block's case. Without colours, a
            // block that is not reversed therefore needs a reversed blank, whose ground is the
            // terminal's text colour.
            const int ground =
                mono ? (style.reverse ? kOwnText : kOwnGround) : (style.reverse ? style.fg : style.bg);
            if (ground == fill) return blank;
        }
    }
    return std::nullopt;
}

display::Attr ScreenWriter::block_look(const display::Attr& attr) const {
    // Without colours, black text on a reversed ground is bold to stand apart (style_for); a
    // block has no text to set apart and takes that ground's reverse video alone, as dark grey
    // text, which is never bold there, takes it.
    if (profile_.colors != TerminalProfile::Colors::None || (attr.flags & display::Bold) != 0 ||
        attr.fg != display::Color::Black)
        return attr;
    return {display::Color::DarkGray, attr.bg, attr.flags};
}

const std::optional<display::Attr>& ScreenWriter::blank_of_block(const Cell& cell) const {
    // The result is a reference, so the empty answer for other characters needs an object that
    // outlives the call.
    static const std::optional<display::Attr> none;
    return cell.ch == kFullBlock ? block_blanks_[look_index(cell.attr)] : none;
}

// Nothing means unknown, which differs from both true and false and so makes the next set_look
// send a switch. Where no glyph of the table needs the alternate set, the normal one is assumed
// and no switch is sent for it.
std::optional<bool> ScreenWriter::unknown_charset() const {
    return switches_charset_ ? std::nullopt : std::optional<bool>(false);
}

// Zero means no byte. It cannot clash with a real one, since same_in_alternate_set keeps only
// bytes above zero.
char ScreenWriter::alternate_byte(char32_t ch) const {
    for (const auto& [glyph, own] : alternate_runs_)
        if (glyph == ch) return own;
    return 0;
}

// Forgets all that is assumed about the terminal, so that the next render sends everything anew.
// shown_ may stay as it is, because a repaint fills it with kUnknown before it is read. Without a
// known position move_to can only use absolute moves, and without cursor_ the visibility is sent
// again.
void ScreenWriter::invalidate() {
    repaint_ = true;
    style_.reset();
    line_drawing_ = unknown_charset();
    col_ = row_ = wrap_row_ = -1;
    at_margin_ = false;
    cursor_.reset();
}

// Appends to `out` what turns the shown screen into the grid: clear or scroll, then the runs of
// differing cells, then the cursor. Each step updates shown_ and the tracked position, which the
// next one relies on, so their order matters.
void ScreenWriter::render(const display::CellGrid& grid, const display::CursorState& cursor,
                          std::string& out) {
    const int cols = grid.cols();
    const int rows = grid.rows();
    // shown_ is laid out by cols_, so after a change of size its old contents cannot be compared
    // with the grid.
    if (cols != cols_ || rows != rows_) {
        cols_ = cols;
        rows_ = rows;
        repaint_ = true;
    }
    const bool repaint = repaint_;
    repaint_ = false;
    const std::size_t before = out.size();
    if (repaint) {
        // This has to come before clear_screen, which replaces the unknown cells with blanks if it
        // does clear.
        shown_.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), kUnknown);
        clear_screen(grid, out);
    }
    // Rows that moved are scrolled where the terminal can, then brought up to date whole.
    std::optional<RowShift> shift;
    if (!repaint && (profile_.scroll_region || !profile_.delete_line.empty()))
        shift = find_row_shift(grid, shown_);
    if (shift) scroll(*shift, out);
    runs_.clear();
    looks_.clear();
    // Taken after the clear or scroll, because the offsets in passes_ count from the first byte of
    // the runs. return_to adds the two to find where a cursor save belongs.
    const std::size_t runs_start = out.size();
    const auto to_update = [&](int row) -> std::optional<std::pair<int, int>> {
        // Scrolled rows are compared over their full width: the scroll altered cells outside the
        // range the grid marks as changed, and the rows it uncovered are unknown.
        if (repaint || (shift && row >= shift->top && row <= shift->bottom)) return std::pair{0, cols - 1};
        if (const auto changed = grid.changed(row))
            return std::pair{std::max(changed->first, 0), std::min(changed->second, cols - 1)};
        return std::nullopt;
    };
    for (int row = 0; row < rows; ++row)
        if (const auto cells = to_update(row)) collect_runs(grid, row, cells->first, cells->second);
    std::optional<Place> back;
    // The cell where the cursor will end, also when it is hidden but placed. send_runs needs it
    // beforehand, to count the way back in the cost of each order. std::clamp needs a range that
    // is not empty, hence the tests of the size.
    if ((cursor.visible || cursor.placed) && cols > 0 && rows > 0)
        back = Place{std::clamp(cursor.col, 0, cols - 1), std::clamp(cursor.row, 0, rows - 1)};
    send_runs(back, out);
    // The terminal shows these cells alike now: they are kept as the grid has them, for the next
    // comparison of rows.
    for (int row = 0; row < rows; ++row)
        if (const auto cells = to_update(row))
            std::copy(&grid.at(cells->first, row), &grid.at(cells->second, row) + 1,
                      shown_row(row) + cells->first);
    const bool drew = out.size() != before;
    // The runs leave the cursor wherever the last one ended, so any output calls for placing it
    // again. The same picture with the same cursor sends nothing.
    if (drew || !cursor_ || *cursor_ != cursor) place_cursor(cursor, cols, rows, runs_start, out);
}

// Moves a band of rows on the terminal and does the same in shown_. The rows that come free are
// left unknown for collect_runs to fill.
void ScreenWriter::scroll(const RowShift& shift, std::string& out) {
    const int lines = std::abs(shift.by);
    const auto region = [&](int top, int bottom) {
        out += "\x1b[";
        append_number(out, top + 1);
        out += ';';
        append_number(out, bottom + 1);
        out += 'r';
    };
    const auto lines_at = [&](int row, const std::string& each) {
        move_to(0, row, false, out);
        for (int i = 0; i < lines; ++i) out += each;
    };
    // Setting the margins moves the cursor home, so the old position must not serve for a relative
    // move. With -1 the next move_to addresses the cell outright.
    col_ = row_ = wrap_row_ = -1;
    at_margin_ = false;
    if (profile_.scroll_region) {
        region(shift.top, shift.bottom);  // which also puts the cursor home
        // Feeding at the bottom edge of the region scrolls it up, and a reverse feed at the top
        // edge scrolls it down. For {5, 8, 1} the region is ESC [ 6 ; 9 r, and one scroll_forward
        // is sent in the row of index 8.
        lines_at(shift.by > 0 ? shift.bottom : shift.top,
                 shift.by > 0 ? profile_.scroll_forward : profile_.scroll_reverse);
        // Later output needs the whole screen as its region again. This puts the cursor home once
        // more, so the position is forgotten a second time.
        region(0, rows_ - 1);
        col_ = row_ = -1;
    } else if (shift.by > 0) {
        // Deleting lines also pulls up the rows below the band; inserting as many at its end
        // pushes them back. For {5, 8, 1} a line is deleted at row 5 and one inserted at row 8,
        // and row 9 is where it was.
        lines_at(shift.top, profile_.delete_line);
        lines_at(shift.bottom - lines + 1, profile_.insert_line);
    } else {
        // The deletion comes first here as well. Inserting first would push the last rows of the
        // screen off its end, where no deletion could bring them back.
        lines_at(shift.bottom - lines + 1, profile_.delete_line);
        lines_at(shift.top, profile_.insert_line);
    }
    const auto row_start = [&](int row) {
        return shown_.begin() + static_cast<std::ptrdiff_t>(row) * static_cast<std::ptrdiff_t>(cols_);
    };
    if (shift.by > 0) {
        // Source and target overlap, so the copy runs forward for a move up and backward for a
        // move down. With {5, 8, 1}, rows 6 to 8 go to 5 to 7 and row 8 becomes unknown, equal to
        // no wanted cell.
        std::copy(row_start(shift.top + lines), row_start(shift.bottom + 1), row_start(shift.top));
        std::fill(row_start(shift.bottom + 1 - lines), row_start(shift.bottom + 1), kUnknown);
    } else {
        std::copy_backward(row_start(shift.top), row_start(shift.bottom + 1 - lines),
                           row_start(shift.bottom + 1));
        std::fill(row_start(shift.top), row_start(shift.top + lines), kUnknown);
    }
}

// Tells whether an erased cell looks like a blank in this look. Erasing is not relied on to show
// reverse video or underline, and on a terminal with colours it has to fill with the current
// ground.
bool ScreenWriter::erasable(const display::Attr& look) const {
    const Style style = terminal_style(look);
    if (style.reverse || style.underline) return false;
    return profile_.colors == TerminalProfile::Colors::None || profile_.erase_with_background;
}

// Clears the screen in the look of its commonest erasable blank, so that those cells need no
// output of their own. Without a clear sequence, or with too few such blanks, shown_ stays unknown
// and every cell is written.
void ScreenWriter::clear_screen(const display::CellGrid& grid, std::string& out) {
    if (profile_.clear.empty()) return;
    std::vector<std::pair<Cell, int>> blanks;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            const Cell& cell = grid.at(col, row);
            if (!is_blank(cell)) continue;
            const auto known = std::find_if(blanks.begin(), blanks.end(),
                                            [&](const auto& blank) { return blank.first == cell; });
            if (known != blanks.end()) {
                ++known->second;
            } else if (erasable(look_of(cell))) {
                blanks.emplace_back(cell, 1);
            }
        }
    }
    const auto most = std::max_element(blanks.begin(), blanks.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // Fewer blanks than a row are cheaper written than a clear and its attributes.
    if (most == blanks.end() || most->second < grid.cols()) return;
    // The look is set before the clear, since the clear fills the screen with the ground in force.
    set_look(look_of(most->first), false, out);
    out += profile_.clear;
    col_ = row_ = 0;
    wrap_row_ = -1;
    at_margin_ = false;
    // From here on collect_runs finds these blanks already shown and sends only the other cells.
    std::fill(shown_.begin(), shown_.end(), most->first);
}

// Splits the cells first to last of a row into runs that look alike and differ from what is shown.
// It sends nothing; the runs are queued for send_runs, which chooses their order.
void ScreenWriter::collect_runs(const display::CellGrid& grid, int row, int first, int last) {
    const Cell* shown = shown_row(row);
    const Cell* wanted = &grid.at(0, row);
    while (first <= last && shows_alike(wanted[first], shown[first])) ++first;
    while (last >= first && shows_alike(wanted[last], shown[last])) --last;
    if (first > last) return;

    // Blanks to the end of the row are erased at once where that is shorter.
    int erase_from = cols_;
    const Cell& end = wanted[cols_ - 1];
    if (!profile_.erase_line.empty() && is_blank(end) && erasable(look_of(end))) {
        int from = cols_ - 1;
        while (from > first && shows_alike(wanted[from - 1], end)) --from;
        // Counts only cells the erase would really change. Those after `last` already show what is
        // wanted, and erasing draws them the same. With a sequence of three bytes, four differing
        // cells are needed before it pays.
        const int differing =
            last < from ? 0
                        : static_cast<int>(std::count_if(shown + from, shown + last + 1, [&](const Cell& c) {
                              return !shows_alike(c, end);
                          }));
        if (differing > static_cast<int>(profile_.erase_line.size())) erase_from = from;
    }

    const int stop = std::min(last, erase_from - 1);
    for (int col = first; col <= stop;) {
        const Cell& cell = wanted[col];
        if (shows_alike(cell, shown[col])) {
            ++col;
            continue;
        }
        const Drawn look = drawn(cell);
        const auto alike = [&](const Cell& other) {
            const auto plain = alike_at_a_glance(other, cell);
            return plain ? *plain : shows_alike(drawn(other), look);
        };
        // A run may pass over cells that are already right, but does not end in them. Wanted
        // "=====x" over shown two blanks, "===" and a blank first gives a count of 5, cut to 2;
        // the loop then skips three cells and starts a run at x.
        int count = 1;
        while (col + count <= stop && alike(wanted[col + count])) ++count;
        while (count > 1 && alike(shown[col + count - 1])) --count;
        add_run(col, row, count, cell, false);
        col += count;
    }
    if (erase_from < cols_) add_run(erase_from, row, cols_ - erase_from, end, true);
}

// Numbers each run's look by its first appearance in looks_. The number stands for the style on
// the terminal and the character set, so attributes the terminal shows alike share one and need no
// change between their runs.
void ScreenWriter::add_run(int col, int row, int count, const Cell& cell, bool to_row_end) {
    const Drawn shown = drawn(cell);
    const std::pair<Style, bool> look{terminal_style(shown.look),
                                      switches_charset_ && shown.glyph.line_drawing};
    auto known = std::find(looks_.begin(), looks_.end(), look);
    if (known == looks_.end()) known = looks_.insert(looks_.end(), look);
    runs_.push_back(
        {col, row, count, cell, to_row_end, shown, static_cast<std::size_t>(known - looks_.begin())});
}

// Settles the cheap cases: true or false where the cells themselves decide it, nothing where
// drawn() has to be compared. An unknown cell matches only another unknown one. Below 0x80 the
// character indexes glyphs_ directly, as in drawn().
std::optional<bool> ScreenWriter::alike_at_a_glance(const Cell& a, const Cell& b) const {
    if (a == b) return true;
    if (a == kUnknown || b == kUnknown) return false;
    if (a.ch != b.ch && a.ch < 0x80 && b.ch < 0x80 && glyphs_[a.ch].view() != glyphs_[b.ch].view())
        return false;
    return std::nullopt;
}

bool ScreenWriter::shows_alike(const Cell& a, const Cell& b) const {
    const auto plain = alike_at_a_glance(a, b);
    return plain ? *plain : shows_alike(drawn(a), drawn(b));
}

// Compares what reaches the terminal, not the cells: a full block drawn as a blank equals a space
// on that ground.
bool ScreenWriter::shows_alike(const Drawn& a, const Drawn& b) const {
    return a.glyph.view() == b.glyph.view() && a.glyph.line_drawing == b.glyph.line_drawing &&
           terminal_style(a.look) == terminal_style(b.look);
}

// Writes the runs in several orders into buffers and appends the shortest result, the way back to
// the cursor's cell included. passes_ is left describing the order that was sent, for return_to.
void ScreenWriter::send_runs(const std::optional<Place>& back, std::string& out) {
    passes_.clear();
    if (runs_.empty()) return;
    const Cursor start = cursor_state();
    // Rewriting skipped cells reads shown_, and sending changes it, so each trial has to start
    // from the same copy as well as the same cursor state.
    shown_before_ = shown_;
    order_runs(Order::Rows);
    best_.clear();
    send_in_order(back, best_, passes_);
    const auto bytes = [&](const std::string& runs, const std::vector<Pass>& passes) {
        // way_back measures from the current position, so this has to be called right after an
        // order is sent, before the state is set back.
        return runs.size() + (back ? way_back(*back, passes).bytes : 0);
    };
    std::size_t best_bytes = bytes(best_, passes_);
    Cursor best_end = cursor_state();
    // In one look the orders by look send what the rows' order sends.
    const bool one_look = looks_.size() == 1;
    for (const Order order : {Order::Looks, Order::RowEndsLast, Order::FromCursor}) {
        if (one_look && order != Order::FromCursor) continue;
        set_cursor_state(start);
        // Order::FromCursor reads row_, so the starting state has to be restored before the runs
        // are ordered.
        order_runs(order);
        if (std::is_sorted(order_.begin(), order_.end())) continue;  // the rows' order again
        std::copy(shown_before_.begin(), shown_before_.end(), shown_.begin());
        trial_.clear();
        send_in_order(back, trial_, trial_passes_);
        if (const std::size_t trial_bytes = bytes(trial_, trial_passes_); trial_bytes < best_bytes) {
            std::swap(best_, trial_);
            std::swap(passes_, trial_passes_);
            best_bytes = trial_bytes;
            best_end = cursor_state();
        }
    }
    // Only the cursor state needs restoring. Every order writes the same cells, so shown_ ends the
    // same whichever was tried last.
    set_cursor_state(best_end);
    out += best_;
}

void ScreenWriter::order_runs(Order order) {
    order_.clear();
    taken_.assign(runs_.size(), false);
    if (order == Order::FromCursor) {
        // Runs in the cursor's row and below come first, then those above it. With an unknown
        // position row_ is -1, which puts all of them in the first group; send_runs sees the rows'
        // order again and skips it.
        for (const bool below : {true, false})
            for (std::size_t i = 0; i < runs_.size(); ++i)
                if ((runs_[i].row >= row_) == below) order_.push_back(i);
        return;
    }
    if (order != Order::Looks) {
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const bool last_of_row = i + 1 == runs_.size() || runs_[i + 1].row != runs_[i].row;
            const bool after_other_look =
                i > 0 && runs_[i - 1].row == runs_[i].row && runs_[i - 1].look != runs_[i].look;
            // Holds back the end of a row where its look differs from the run before, such as a
            // border after text. Two rows with looks A B A C, runs 0 to 7, go out as 0 1 2 4 5 6 3
            // 7, while Order::Looks gives 0 2 4 6 1 5 3 7.
            if (order == Order::RowEndsLast && last_of_row && after_other_look) continue;
            taken_[i] = true;
            order_.push_back(i);
        }
    }
    // What is left, look by look in the order each look first appears.
    for (std::size_t first = 0; first < runs_.size(); ++first) {
        if (taken_[first]) continue;
        for (std::size_t i = first; i < runs_.size(); ++i) {
            if (taken_[i] || runs_[i].look != runs_[first].look) continue;
            taken_[i] = true;
            order_.push_back(i);
        }
    }
}

// Notes that the cursor stands on its final cell at this point of the output, where a save could
// later replace the move back. A cursor waiting at the margin is left out, as it may be held past
// the column.
void ScreenWriter::note_pass(std::size_t offset, const std::optional<Place>& back,
                             std::vector<Pass>& passes) const {
    if (back && col_ == back->first && row_ == back->second && !at_margin_)
        passes.push_back({offset, col_, row_, style_, line_drawing_});
}

void ScreenWriter::send_in_order(const std::optional<Place>& back, std::string& out,
                                 std::vector<Pass>& passes) {
    passes.clear();
    note_pass(0, back, passes);
    for (const std::size_t i : order_) {
        const Run& run = runs_[i];
        write_run(run, out);
        note_pass(out.size(), back, passes);
        Cell* shown = shown_row(run.row);
        // Done after each run, not at the end: the next move_to may rewrite these cells and has to
        // see their new contents.
        std::fill(shown + run.col, shown + run.col + run.count, run.cell);
    }
    // The alternate set that only runs went into is left at the end, as its cost counted.
    if (!switches_charset_ && line_drawing_ == true) {
        out += profile_.leave_acs;
        line_drawing_ = false;
    }
}

// Taken and put back around trials. It covers position, style and character set, but neither
// shown_ nor the cursor's visibility in cursor_.
ScreenWriter::Cursor ScreenWriter::cursor_state() const {
    return {style_, line_drawing_, col_, row_, wrap_row_, at_margin_};
}

void ScreenWriter::set_cursor_state(const Cursor& state) {
    style_ = state.style;
    line_drawing_ = state.line_drawing;
    col_ = state.col;
    row_ = state.row;
    wrap_row_ = state.wrap_row;
    at_margin_ = state.at_margin;
}

ScreenWriter::WrittenRun ScreenWriter::written_run(const Run& run, const OutputGlyph& glyph) const {
    const int written = run.count * glyph.size;
    // Only a character of one byte is repeated everywhere rep is declared. Some emulators
    // misplace the cursor when a repeat ends in the last two columns: the run's cells there are
    // written out.
    const bool repeatable = profile_.repeat && (glyph.size == 1 || profile_.repeat_multibyte);
    // A repeat follows one written glyph and stops before the last two columns. For 80 blanks from
    // column 0 of 80, 77 are repeated and two written out: 1 + 5 + 2 = 8 bytes instead of 80.
    const int repeats = repeatable ? std::min(run.count - 1, cols_ - 3 - run.col) : 0;
    if (repeats <= 0) return {written, 0};
    const int repeated = glyph.size + csi_cost(repeats) + (run.count - 1 - repeats) * glyph.size;
    // The repeat has to be strictly shorter: five one-byte glyphs cost 1 + 4 = 5 either way and
    // are written, while six cost 5 and are repeated.
    return repeated < written ? WrittenRun{repeated, repeats} : WrittenRun{written, 0};
}

void ScreenWriter::write_run(const Run& run, std::string& out) {
    const Cell& cell = run.cell;
    const int count = run.count;
    if (run.to_row_end) {
        // Not a writing move: a pending wrap is carried out by the next character, and erasing
        // sends none, so the cursor really has to be moved.
        move_to(run.col, run.row, false, out);
        set_look(run.drawn.look, false, out);
        out += profile_.erase_line;
        return;
    }
    OutputGlyph glyph = run.drawn.glyph;
    WrittenRun form = written_run(run, glyph);
    // A line through the alternate set, its byte repeated, where that and switching there and
    // back are shorter.
    if (const char own = alternate_byte(cell.ch)) {
        const OutputGlyph alternate = one_byte_glyph(own, true);
        WrittenRun through = written_run(run, alternate);
        // Ten UTF-8 line glyphs of three bytes take 30 bytes; through the set they take 10 plus
        // the switches, before any repeat. A run that finds the set already on pays no switch, as
        // the first one counted the way out too.
        if (line_drawing_ != true)
            through.bytes += static_cast<int>(profile_.enter_acs.size() + profile_.leave_acs.size());
        if (through.bytes < form.bytes) {
            glyph = alternate;
            form = through;
        }
    }
    // Erasing leaves the cursor where it is; the move past the run is counted with it.
    const int erased =
        profile_.erase_chars && count > 1 && run.drawn.glyph.view() == " " && erasable(run.drawn.look)
            ? csi_cost(count) + csi_cost(count)
            : INT_MAX;
    if (erased < form.bytes) {
        move_to(run.col, run.row, false, out);
        set_look(run.drawn.look, false, out);
        append_csi(out, count, 'X');
        return;
    }
    // The move comes before the look, since rewrite_cost accepts skipped cells only in the look
    // now in force. As a character follows, a pending wrap may serve as the move.
    move_to(run.col, run.row, true, out);
    set_look(run.drawn.look, glyph.line_drawing, out);
    out += glyph.view();
    if (form.repeats > 0) append_csi(out, form.repeats, 'b');
    for (int left = count - 1 - form.repeats; left > 0; --left) out += glyph.view();
    advance(count);
}

// Sends the cells from `from` up to but not including `col` again, with no change of look. It is
// correct only where rewrite_cost accepted the same span.
void ScreenWriter::rewrite(int from, int col, int row, std::string& out) const {
    for (const Cell* c = shown_row(row) + from; c != shown_row(row) + col; ++c) out += glyph_of(*c).view();
}

// Gives the bytes for writing the skipped cells again, or -1 where that is not possible: not a
// move to the right, too wide a gap, an unknown style or cell, or a cell in another look or
// character set. Two plain blanks cost 2, less than the 4 of ESC [ 2 C.
int ScreenWriter::rewrite_cost(int from, int col, int row) const {
    if (col <= from || col - from > kRewriteGap || !style_) return -1;
    int cost = 0;
    const Cell* shown = shown_row(row);
    for (int c = from; c < col; ++c) {
        if (shown[c] == kUnknown) return -1;
        const Drawn cell = drawn(shown[c]);
        if (terminal_style(cell.look) != *style_) return -1;
        if (line_drawing_ != cell.glyph.line_drawing) return -1;
        cost += cell.glyph.size;
    }
    return cost;
}

// Works out the cost of each way to the cell, sends the cheapest and records the new position.
// Nothing is sent if the cursor is already there, or if a character follows and the pending wrap
// will take it to this cell.
void ScreenWriter::move_to(int col, int row, bool writing, std::string& out) {
    if (writing && col == 0 && row == wrap_row_) {
        col_ = 0;
        row_ = row;
        wrap_row_ = -1;
        at_margin_ = false;
        return;
    }
    if (row == row_ && col == col_ && !at_margin_) return;
    enum class Way { Address, Home, Rewrite, Relative };
    Way way = Way::Address;
    // The absolute address works from any position, so it is the way to beat: row 9, column 39 is
    // ESC [ 1 0 ; 4 0 H, eight bytes. Column 0 is left out, as it is the default.
    int best = 3 + digits(row + 1) + (col > 0 ? 1 + digits(col + 1) : 0);
    if (col == 0 && row == 0 && size_of(profile_.home) < best) {
        way = Way::Home;
        best = size_of(profile_.home);
    }
    if (const int rewrite = row == row_ ? rewrite_cost(col_, col, row) : -1; rewrite >= 0 && rewrite < best) {
        way = Way::Rewrite;
        best = rewrite;
    }
    // A relative move: first to the row, keeping the column, then along it.
    enum class Vertical { None, Row, Down, Up, Feeds };
    enum class Horizontal { None, Column, Forward, Back, Backspaces, Return, ReturnForward, ReturnRewrite };
    Vertical vertical = Vertical::None;
    Horizontal horizontal = Horizontal::None;
    // Waiting at the margin, where some terminals hold the cursor past the last column, the
    // column is set anew: by its address or a carriage return, after any move to the row.
    const bool free = !at_margin_;
    // A relative move needs a known position; col_ and row_ become -1 together.
    if (row_ >= 0 && col_ >= 0) {
        int v_cost = kNever;
        const auto try_vertical = [&](bool can, int cost, Vertical way_v) {
            // On equal cost the way tried first stays.
            if (can && cost < v_cost) v_cost = cost, vertical = way_v;
        };
        const int down = row - row_;
        try_vertical(down == 0, 0, Vertical::None);
        try_vertical(profile_.row_address, csi_cost(row + 1), Vertical::Row);
        try_vertical(down > 0 && profile_.cursor_down, csi_cost(down), Vertical::Down);
        try_vertical(down < 0 && profile_.cursor_up, csi_cost(-down), Vertical::Up);
        try_vertical(down > 0 && down <= kMaxSteps && !profile_.line_down.empty(),
                     down * size_of(profile_.line_down), Vertical::Feeds);
        int h_cost = kNever;
        const auto try_horizontal = [&](bool can, int cost, Horizontal way_h) {
            if (can && cost < h_cost) h_cost = cost, horizontal = way_h;
        };
        const int right = col - col_;
        try_horizontal(free && right == 0, 0, Horizontal::None);
        try_horizontal(profile_.column_address, csi_cost(col + 1), Horizontal::Column);
        try_horizontal(free && right > 0 && profile_.cursor_forward, csi_cost(right), Horizontal::Forward);
        try_horizontal(free && right < 0 && profile_.cursor_back, csi_cost(-right), Horizontal::Back);
        try_horizontal(free && right < 0 && -right <= kMaxSteps && !profile_.backspace.empty(),
                       -right * size_of(profile_.backspace), Horizontal::Backspaces);
        try_horizontal(col == 0, size_of(profile_.carriage_return), Horizontal::Return);
        // The return makes the distance independent of col_, so this also works while the cursor
        // waits at the margin.
        try_horizontal(col > 0 && profile_.cursor_forward, size_of(profile_.carriage_return) + csi_cost(col),
                       Horizontal::ReturnForward);
        // The cells rewritten here lie in the target row, from its first column on. That is why
        // the vertical part is sent before the horizontal one.
        if (const int rewrite = rewrite_cost(0, col, row); rewrite >= 0)
            try_horizontal(true, size_of(profile_.carriage_return) + rewrite, Horizontal::ReturnRewrite);
        if (v_cost + h_cost < best) {
            way = Way::Relative;
            best = v_cost + h_cost;
        }
    }
    switch (way) {
        case Way::Address:
            out += "\x1b[";
            append_number(out, row + 1);
            if (col > 0) {
                out += ';';
                append_number(out, col + 1);
            }
            out += 'H';
            break;
        case Way::Home:
            out += profile_.home;
            break;
        case Way::Rewrite:
            rewrite(col_, col, row, out);
            break;
        case Way::Relative:
            switch (vertical) {
                case Vertical::None:
                    break;
                case Vertical::Row:
                    append_csi(out, row + 1, 'd');
                    break;
                case Vertical::Down:
                    append_csi(out, row - row_, 'B');
                    break;
                case Vertical::Up:
                    append_csi(out, row_ - row, 'A');
                    break;
                case Vertical::Feeds:
                    for (int r = row_; r < row; ++r) out += profile_.line_down;
                    break;
            }
            switch (horizontal) {
                case Horizontal::None:
                    break;
                case Horizontal::Column:
                    append_csi(out, col + 1, 'G');
                    break;
                case Horizontal::Forward:
                    append_csi(out, col - col_, 'C');
                    break;
                case Horizontal::Back:
                    append_csi(out, col_ - col, 'D');
                    break;
                case Horizontal::Backspaces:
                    for (int c = col; c < col_; ++c) out += profile_.backspace;
                    break;
                case Horizontal::Return:
                    out += profile_.carriage_return;
                    break;
                case Horizontal::ReturnForward:
                    out += profile_.carriage_return;
                    append_csi(out, col, 'C');
                    break;
                case Horizontal::ReturnRewrite:
                    out += profile_.carriage_return;
                    rewrite(0, col, row, out);
                    break;
            }
            break;
    }
    // Whichever way was taken, the cursor has left the margin and the pending wrap is gone.
    col_ = col;
    row_ = row;
    wrap_row_ = -1;
    at_margin_ = false;
}

// Decides the glyph and look a cell is really sent with. Full blocks become blanks where a
// matching look was found, and characters without a glyph of their own get a substitute in its own
// look. Comparing and sending both go through here, so they cannot disagree.
ScreenWriter::Drawn ScreenWriter::drawn(const Cell& cell) const {
    if (cell.ch < 0x80) return {glyphs_[cell.ch], cell.attr};
    if (const auto& blank = blank_of_block(cell))
        return {cell_glyph(glyphs_, profile_.charset, U' ').glyph, *blank};
    const CellGlyph shown = cell_glyph(glyphs_, profile_.charset, cell.ch);
    if (shown.stand_in) return {shown.glyph, display::stand_in_look(cell.attr)};
    return {shown.glyph, cell.ch == kFullBlock ? block_look(cell.attr) : cell.attr};
}

const Style& ScreenWriter::terminal_style(const display::Attr& attr) const {
    // Filled on first use and kept. This holds only while the profile's colours and attributes
    // stay the same and style_for depends on nothing that look_index drops.
    std::optional<Style>& known = styles_[look_index(attr)];
    if (!known) {
        Style style = style_for(attr, profile_.colors);
        style.bold = style.bold && profile_.bold;
        style.underline = style.underline && profile_.underline;
        style.reverse = style.reverse && profile_.reverse;
        known = style;
    }
    return *known;
}

// Sends just the difference from the style and character set in force. While either is unknown it
// counts as different, so it is sent in full once.
void ScreenWriter::set_look(const display::Attr& look, bool line_drawing, std::string& out) {
    const Style style = terminal_style(look);
    append_style_change(out, style_, style, profile_.colors, profile_.attributes_off_singly);
    style_ = style;
    if (line_drawing_ != line_drawing) {
        out += line_drawing ? profile_.enter_acs : profile_.leave_acs;
        line_drawing_ = line_drawing;
    }
}

// Follows the cursor over cells just written. With 80 columns, 80 cells from column 0 leave col_
// at 79 waiting at the margin, or the position unknown where the terminal does not wait.
void ScreenWriter::advance(int cells) {
    col_ += cells;
    if (col_ < cols_) return;
    // In the last row no wrap is pending, as there is no row below to write on. This reads row_,
    // so it has to precede the branch that forgets it.
    wrap_row_ = profile_.wraps_at_margin && row_ + 1 < rows_ ? row_ + 1 : -1;
    if (profile_.waits_at_margin) {
        col_ = cols_ - 1;
        at_margin_ = true;
    } else {
        col_ = row_ = -1;
    }
}

ScreenWriter::WayBack ScreenWriter::way_back(const Place& place, const std::vector<Pass>& passes) {
    const Cursor end = cursor_state();
    // The move is written to a scratch buffer to measure it, and the tracked state is put back
    // afterwards.
    move_.clear();
    move_to(place.first, place.second, false, move_);
    set_cursor_state(end);
    const std::size_t saved = profile_.cursor_save.size() + profile_.cursor_restore.size();
    // Going back leaves the attributes the same whether or not the terminal restores them too.
    const auto pass = std::find_if(passes.rbegin(), passes.rend(), [&](const Pass& p) {
        // Restoring may bring back the style and character set of the save, so only a place where
        // both equal the present ones will do.
        return p.col == place.first && p.row == place.second && p.style == style_ &&
               p.line_drawing == line_drawing_;
    });
    // Saving has to be strictly shorter: ESC 7 and ESC 8 take four bytes against eight for ESC [ 1
    // 2 ; 4 0 H. If the cursor is already there the move is empty and wins.
    if (saved == 0 || saved >= move_.size() || pass == passes.rend()) return {move_.size(), std::nullopt};
    return {saved, pass->offset};
}

void ScreenWriter::return_to(const Place& place, std::size_t runs_start, std::string& out) {
    const WayBack back = way_back(place, passes_);
    // The move sets where the cursor is either way.
    move_.clear();
    // Made even where its bytes go unused, because it also brings the tracked position up to date.
    move_to(place.first, place.second, false, move_);
    if (!back.saved_at) {
        out += move_;
        return;
    }
    out.insert(runs_start + *back.saved_at, profile_.cursor_save);
    out += profile_.cursor_restore;
    // The inserted save shifts the bytes behind it, so the noted offsets no longer fit.
    passes_.clear();
}

// Puts the cursor on its cell before showing it, so it does not appear where the last run ended.
// Visibility and shape are sent only when they change or are not known.
void ScreenWriter::place_cursor(const display::CursorState& cursor, int cols, int rows,
                                std::size_t runs_start, std::string& out) {
    const bool was_visible = cursor_ && cursor_->visible;
    if (cursor.visible && cols > 0 && rows > 0) {
        return_to({std::clamp(cursor.col, 0, cols - 1), std::clamp(cursor.row, 0, rows - 1)}, runs_start,
                  out);
        // Showing comes first: the description's string may reset the shape (Linux console).
        if (!was_visible) out += profile_.show_cursor;
        if (!cursor_ || cursor_->overtype != cursor.overtype || !was_visible)
            out += cursor_shape_sequence(profile_, cursor.overtype);
    } else {
        // Before the first call, and after invalidate, it is not known whether the terminal shows
        // its cursor, so hiding is sent then too.
        if (was_visible || !cursor_) out += profile_.hide_cursor;
        // Screen readers follow the cursor even where it is hidden.
        if (cursor.placed && cols > 0 && rows > 0)
            return_to({std::clamp(cursor.col, 0, cols - 1), std::clamp(cursor.row, 0, rows - 1)}, runs_start,
                      out);
    }
    cursor_ = cursor;
}

}  // namespace pm::terminal
