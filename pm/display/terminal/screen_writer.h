// Turns the changed cells of a grid and the cursor into the bytes that update the terminal.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pm/display/display.h"
#include "pm/display/terminal/glyph_table.h"
#include "pm/display/terminal/palette.h"
#include "pm/display/terminal/row_shift.h"
#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {

// Keeps a copy of what the terminal shows, so that only cells that really differ are sent, in
// as few bytes as the terminal's description allows: the cheapest cursor moves, attributes only
// where they change, runs of one character repeated, blanks erased, rows that moved scrolled.
class ScreenWriter {
public:
    explicit ScreenWriter(const TerminalProfile& profile);

    // Appends what brings the terminal to the grid's changed rows and the cursor; appends
    // nothing when the terminal already shows them. Does not clear the grid's changes.
    void render(const display::CellGrid& grid, const display::CursorState& cursor, std::string& out);

    // What the terminal shows is no longer known (resized, resumed): the next render draws
    // every cell and sets every attribute and the cursor again.
    void invalidate();

private:
    // Cells of one row to bring up to date: `count` cells like `cell` from col on, or, erasing,
    // blanks like `cell` from col to the end of the row.
    // How a cell is drawn: its character's glyph, in the cell's look or a stand-in's own; a
    // full block as the blank it looks like, where the terminal has one.
    struct Drawn {
        OutputGlyph glyph;
        display::Attr look;
    };
    struct Run {
        int col;
        int row;
        int count;
        display::Cell cell;
        bool to_row_end;
        Drawn drawn;           // how its cells are drawn, worked out once
        std::size_t look = 0;  // the index of its look among looks_
    };
    Drawn drawn(const display::Cell& cell) const;
    OutputGlyph glyph_of(const display::Cell& cell) const { return drawn(cell).glyph; }
    display::Attr look_of(const display::Cell& cell) const { return drawn(cell).look; }
    // A full block fills its cell with its colour: the look of a blank that shows the same, where
    // the terminal has that colour as a ground; nothing for any other cell.
    const std::optional<display::Attr>& blank_of_block(const display::Cell& cell) const;
    std::optional<display::Attr> blank_like_block(const display::Attr& block) const;
    // The look a full block is drawn in: its cell's, without what only sets text apart.
    display::Attr block_look(const display::Attr& attr) const;
    bool is_blank(const display::Cell& cell) const { return glyph_of(cell).view() == " "; }
    // Blanks drawn in this look can be erased instead of written.
    bool erasable(const display::Attr& look) const;
    // Cells the terminal shows alike: the same glyph in the same attributes and character set.
    bool shows_alike(const display::Cell& a, const display::Cell& b) const;
    bool shows_alike(const Drawn& a, const Drawn& b) const;
    // Whether cells show alike, where that is plain without drawing them (the same cell, an
    // unknown one, characters of the table's lower half with other glyphs); nothing elsewhere.
    std::optional<bool> alike_at_a_glance(const display::Cell& a, const display::Cell& b) const;
    // Adds a run, with how it is drawn and the index of its look: its attributes on the
    // terminal, and its character set where glyphs are drawn in both.
    void add_run(int col, int row, int count, const display::Cell& cell, bool to_row_end);
    // Moves the rows the terminal shows as the shift says, by a scroll region or by deleting and
    // inserting lines; the rows that come in are unknown.
    void scroll(const RowShift& shift, std::string& out);
    // Clears the whole screen in the look of its most common erasable blank, when it has one.
    void clear_screen(const display::CellGrid& grid, std::string& out);
    // The runs that bring a row's cells from first to last up to date.
    void collect_runs(const display::CellGrid& grid, int row, int first, int last);
    // What the terminal's attributes and cursor are, to try two ways of sending the same runs.
    struct Cursor {
        std::optional<Style> style;
        std::optional<bool> line_drawing;
        int col;
        int row;
        int wrap_row;
        bool at_margin;
    };
    Cursor cursor_state() const;
    void set_cursor_state(const Cursor& state);
    // Sends the runs in the shortest of four orders, with the way back to `back` (the cursor's
    // place after them, if it has one): row by row; look by look (fewer attribute changes, more
    // moves); row by row with each row's last run of another look (a column at the right margin)
    // sent after the rest, look by look; row by row from the cursor's row down, then the rows
    // above it.
    using Place = std::pair<int, int>;
    void send_runs(const std::optional<Place>& back, std::string& out);
    enum class Order { Rows, Looks, RowEndsLast, FromCursor };
    void order_runs(Order order);
    // A place the cursor passed while runs were sent, with the attributes and character set it
    // had there: where its place may be saved (sc) to go back to it at the end (rc).
    struct Pass {
        std::size_t offset;  // in the runs' bytes
        int col;
        int row;
        std::optional<Style> style;
        std::optional<bool> line_drawing;
    };
    // Notes the cursor's place when it is the place to go back to.
    void note_pass(std::size_t offset, const std::optional<Place>& back, std::vector<Pass>& passes) const;
    void send_in_order(const std::optional<Place>& back, std::string& out, std::vector<Pass>& passes);
    // The way from the end of runs to a place: its bytes, and where in the runs to save the
    // cursor's place when restoring it there is shorter than a move and leaves the same
    // attributes.
    struct WayBack {
        std::size_t bytes;
        std::optional<std::size_t> saved_at;
    };
    WayBack way_back(const Place& place, const std::vector<Pass>& passes);
    // Moves the cursor to its place after the runs that start at runs_start in out, the shorter way.
    void return_to(const Place& place, std::size_t runs_start, std::string& out);
    // Writes `count` cells like `cell` from (col, row) on, repeated, through the alternate
    // character set or erased where shorter.
    void write_run(const Run& run, std::string& out);
    // The bytes of writing a run's cells in a glyph, with the repeats (rep) that make them fewest.
    struct WrittenRun {
        int bytes;
        int repeats;
    };
    WrittenRun written_run(const Run& run, const OutputGlyph& glyph) const;
    // The byte that draws the character in the alternate character set where a run of it may
    // go there; 0 where it may not.
    char alternate_byte(char32_t ch) const;
    // The character set taken where the terminal's is not known: outside the alternate set where
    // only runs go into it, as each render leaves it.
    std::optional<bool> unknown_charset() const;
    // Moves the cursor; `writing`: for a character, which may also land there by wrapping.
    void move_to(int col, int row, bool writing, std::string& out);
    // Bytes of writing the shown cells of a row from `from` up to col again; -1 when they are
    // not in the current look.
    int rewrite_cost(int from, int col, int row) const;
    // Writes those cells again, which moves the cursor from `from` to col.
    void rewrite(int from, int col, int row, std::string& out) const;
    // The attributes of a drawn look, in the alternate character set or outside it.
    void set_look(const display::Attr& look, bool line_drawing, std::string& out);
    // Advances the cursor by cells written; after the last column it waits to wrap, unknown.
    void advance(int cells);
    // The cell's look as this terminal can show it, worked out once per colours and flags.
    const Style& terminal_style(const display::Attr& attr) const;
    void place_cursor(const display::CursorState& cursor, int cols, int rows, std::size_t runs_start,
                      std::string& out);
    display::Cell* shown_row(int row) {
        return shown_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_);
    }
    const display::Cell* shown_row(int row) const {
        return shown_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_);
    }

    TerminalProfile profile_;
    GlyphTable glyphs_;
    bool switches_charset_;  // some glyphs are drawn in the alternate character set
    // The glyphs whose runs go through the alternate set where shorter (switching to it costs
    // more than a byte), with their bytes there.
    std::vector<std::pair<char32_t, char>> alternate_runs_;
    std::vector<display::Cell> shown_;  // what the terminal shows, row by row
    int cols_ = 0;
    int rows_ = 0;
    bool repaint_ = true;
    std::optional<Style> style_;        // the terminal's current attributes, nothing: unknown
    std::optional<bool> line_drawing_;  // the alternate character set is on, nothing: unknown
    int col_ = -1;                      // the terminal's cursor, -1: unknown
    int row_ = -1;
    int wrap_row_ = -1;       // after the last column: the row whose start the next character takes
    bool at_margin_ = false;  // the cursor waits after the last column, at col_
    std::vector<Run> runs_;
    std::vector<std::pair<Style, bool>> looks_;  // the runs' distinct looks, in order of appearance
    mutable std::array<std::optional<Style>, 16 * 16 * 4> styles_{};
    std::array<std::optional<display::Attr>, 16 * 16 * 4> block_blanks_{};  // by look, as styles_
    // Scratch of send_runs, kept to reuse its memory.
    std::vector<std::size_t> order_;
    std::vector<bool> taken_;
    std::vector<display::Cell> shown_before_;
    std::string best_;
    std::string trial_;
    std::vector<Pass> passes_;  // of the runs sent
    std::vector<Pass> trial_passes_;
    std::string move_;
    std::optional<display::CursorState> cursor_;  // the cursor as last shown
};

}  // namespace pm::terminal
