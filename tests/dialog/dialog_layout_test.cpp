// Snapping dialog templates to cells: the cells each control gets, and the legibility checks.
#include "pm/dialog/dialog_layout.h"

#include <gtest/gtest.h>

#include "tests/dialog/template_builder.h"

namespace {

// A gtest ASSERT cannot stand in a function that returns a value, so a refused template is
// recorded as a failure and replaced by an empty one. The caller goes on without dereferencing an
// empty result.
pm::DialogTemplate parsed(const std::vector<std::uint8_t>& bytes) {
    auto dialog = pm::parse_dialog_template(bytes);
    EXPECT_TRUE(dialog);
    return dialog ? *dialog : pm::DialogTemplate{};
}

// Puts a whole layout into one string, so that one comparison covers it and a failure prints every
// cell. "60x7: 16,0+34x1" is a dialog of 60 by 7 cells whose first control starts at column 16,
// row 0.
std::string dump(const pm::DialogLayout& layout) {
    std::string out = std::to_string(layout.cols) + "x" + std::to_string(layout.rows) + ":";
    for (const pm::CellRect& r : layout.controls)
        out += " " + std::to_string(r.col) + "," + std::to_string(r.row) + "+" + std::to_string(r.cols) +
               "x" + std::to_string(r.rows);
    return out;
}

struct LayoutCase {
    const char* dialog;
    std::vector<std::uint8_t> bytes;
    std::size_t stored_size;  // 0 where the stand-in texts change the size
    const char* cells;        // client area, then each control: column,row+columns x rows
};

std::vector<LayoutCase> layout_cases() {
    return {
        {"about", test::about_dialog_bytes(), 0, "53x11: 12,1+30x1 22,3+5x2 6,6+41x1 6,7+41x1 20,9+10x1"},
        {"find", test::find_dialog_bytes(), 265, "60x7: 16,0+34x1 2,2+13x1 16,2+37x1 16,5+11x1 37,5+11x1"},
        {"replace", test::replace_dialog_bytes(), 436,
         "63x9: 6,1+47x1 3,3+13x1 18,3+38x1 3,5+15x1 18,5+38x1 2,7+11x1 15,7+13x1 30,7+17x1 49,7+12x1"},
        {"go to line", test::goto_line_dialog_bytes(), 211, "49x6: 2,1+16x1 18,1+26x1 7,4+11x1 32,4+12x1"},
    };
}

TEST(DialogLayout, SnapsEachTemplateToWholeCells) {
    for (const LayoutCase& c : layout_cases()) {
        SCOPED_TRACE(c.dialog);
        // Only the "about" entry has 0 here, so its byte count goes unchecked.
        if (c.stored_size) {
            EXPECT_EQ(c.bytes.size(), c.stored_size);
        }
        EXPECT_EQ(dump(pm::snap_dialog_layout(parsed(c.bytes))), c.cells);
    }
}

TEST(DialogLayout, TheProgramsTemplatesHaveNoOverlapAndEveryTextFits) {
    for (const LayoutCase& c : layout_cases()) {
        SCOPED_TRACE(c.dialog);
        const pm::DialogTemplate dialog = parsed(c.bytes);
        // Comparing with an empty vector, not just asking whether the result is empty, makes a
        // failure print the problems found.
        EXPECT_EQ(pm::layout_problems(dialog, pm::snap_dialog_layout(dialog)), std::vector<std::string>{});
    }
}

TEST(DialogLayout, TheFindDialogIsAboutSixtyBySevenCells) {
    // 238 x 56 units are 476 x 112 pixels.
    const pm::DialogLayout layout = pm::snap_dialog_layout(parsed(test::find_dialog_bytes()));
    // A column is four dialog units wide and a row eight high: 238 / 4 = 59.5 becomes 60 columns,
    // and 56 / 8 is exactly 7 rows.
    EXPECT_EQ(layout.cols, 60);
    EXPECT_EQ(layout.rows, 7);
}

TEST(DialogLayout, ALabelOneUnitAboveItsFieldSharesItsRow) {
    // "Ändern in:" stands at y 29, its entry field at y 28.
    const pm::DialogLayout layout = pm::snap_dialog_layout(parsed(test::replace_dialog_bytes()));
    // Indexes count from 0, so these are the fourth and fifth controls, both expected at row 5 in
    // the table above.
    EXPECT_EQ(layout.controls[3].row, layout.controls[4].row);
}

TEST(DialogLayout, ReportsWhatMakesALayoutIllegible) {
    using test::TemplateItem;
    // The values are class number, text, style, x, y, cx, cy and id. 100 by 40 units make a dialog
    // of 25 columns by 5 rows.
    const TemplateItem frame{1, "T", test::kFrameStyle, 0, 0, 100, 40, 300};
    struct Case {
        const char* what;
        std::vector<TemplateItem> controls;
        std::vector<std::string> problems;
    };
    // At four units to a column the first pair covers columns 1 to 5 and 5 to 9 and collides in 5;
    // moved to unit 24, B starts in column 6, and touching is allowed. "Suchbegriff:" has 12
    // characters for 40 / 4 = 10 columns, "Suchen:" has 7 for 7 once the ~ is left out, and a
    // button needs a cell on either side, 7 + 2 = 9. The y axis points up, so y -12 lies below the
    // dialog.
    const Case cases[] = {
        {"overlapping buttons",
         {{3, "A", test::kButtonStyle, 4, 8, 20, 13, 1}, {3, "B", test::kButtonStyle, 20, 8, 20, 13, 2}},
         {"control 2 (id 2) overlaps control 1 (id 1)"}},
        {"neighbours on one row",
         {{3, "A", test::kButtonStyle, 4, 8, 20, 13, 1}, {3, "B", test::kButtonStyle, 24, 8, 20, 13, 2}},
         {}},
        {"a label too long",
         {{5, "Suchbegriff:", test::kTextStyle, 4, 20, 40, 8, 0xFFFF}},
         {"control 1 (id 65535) needs 12 columns but has 10"}},
        {"a mnemonic does not count", {{5, "~Suchen:", test::kTextStyle, 4, 20, 28, 8, 0xFFFF}}, {}},
        {"a button label with no edge",
         {{3, "Abbruch", test::kButtonStyle, 0, 8, 28, 13, 2}},
         {"control 1 (id 2) needs 9 columns but has 7"}},
        {"left of the dialog",
         {{5, "x", test::kTextStyle, -8, 20, 8, 8, 0xFFFF}},
         {"control 1 (id 65535) lies outside the dialog"}},
        {"below the dialog",
         {{6, "", test::kEntryStyle, 4, -12, 40, 8, 7}},
         {"control 1 (id 7) lies outside the dialog"}},
        {"right of the dialog",
         {{6, "", test::kEntryStyle, 80, 20, 40, 8, 7}},
         {"control 1 (id 7) lies outside the dialog"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pm::DialogTemplate dialog = parsed(test::template_bytes(frame, 3, c.controls));
        EXPECT_EQ(pm::layout_problems(dialog, pm::snap_dialog_layout(dialog)), c.problems);
    }
}

}  // namespace
