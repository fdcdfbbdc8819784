// Editing in a real terminal: typed lines with umlauts, cursor keys, selection with Shift and
// the mouse, the clipboard, delete and undo keys, the Tab key, the status strip, and a long line
// scrolled sideways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;

// Keys to send and the place the status strip must show afterwards, with line and column counted
// from one.
struct Move {
    std::string keys;
    int line;
    int column;
};

TEST(EditingInTerminal, TypedLinesAreShownAndTheStatusStripFollowsTheCursor) {
    EditorSession editor;
    auto& terminal = editor.terminal();
    EXPECT_TRUE(status_shows(terminal, 1, 1, false));
    editor->send_keys("Erste Zeile\rzweite \xc3\xa4\xc3\xb6\xc3\xbc \xc3\x9f\rdritte");
    EXPECT_TRUE(text_row_shows(terminal, 0, "Erste Zeile"));
    EXPECT_TRUE(text_row_shows(terminal, 1, "zweite äöü ß"));
    EXPECT_TRUE(text_row_shows(terminal, 2, "dritte"));
    EXPECT_TRUE(status_shows(terminal, 3, 7, true));
    // Each umlaut is one character of the text, so one column.
    const std::vector<Move> moves = {
        {std::string(keys::kUp), 2, 7},
        {std::string(keys::kEnd), 2, 13},
        {std::string(keys::kHome), 2, 1},
        {std::string(keys::kRight) + std::string(keys::kRight), 2, 3},
        {std::string(keys::kUp) + std::string(keys::kEnd), 1, 12},
        {std::string(keys::kDown) + std::string(keys::kDown), 3, 7},
        {std::string(keys::kLeft), 3, 6},
    };
    // Each move starts where the one before ended, so their order matters. From 2:3, Up and End
    // lead to 1:12, behind the eleven characters of "Erste Zeile"; two steps down then end at 3:7,
    // because "dritte" has no column 12.
    for (const auto& move : moves) {
        editor->send_keys(move.keys);
        EXPECT_TRUE(status_shows(terminal, move.line, move.column, true))
            << "after the move to " << move.line << ":" << move.column;
    }
}

TEST(EditingInTerminal, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    EditorSession editor;
    auto& terminal = editor.terminal();
    editor->send_keys("abcdef");
    ASSERT_TRUE(text_row_shows(terminal, 0, "abcdef"));
    // Home comes first because typing left the cursor at the end; three steps to the right then
    // select "abc".
    editor->send_keys(std::string(keys::kHome) + std::string(keys::kShiftRight) +
                      std::string(keys::kShiftRight) + std::string(keys::kShiftRight));
    // The pattern has one sign per cell, "x" for a selected one and "." for one that is not.
    EXPECT_TRUE(selection_shows(terminal, 0, "xxx..."));
    // The status strip shows where the selection starts, not the cursor at its end.
    EXPECT_TRUE(status_shows(terminal, 1, 1, true));
    // One key removes "abc" and puts "Z" in its place, so the cursor stands at column 2.
    editor->send_keys("Z");
    EXPECT_TRUE(text_row_shows(terminal, 0, "Zdef"));
    EXPECT_TRUE(status_shows(terminal, 1, 2, true));
    // Six cells are checked although the text now has four, so a highlight left behind past its
    // end would show too.
    EXPECT_TRUE(selection_shows(terminal, 0, "......"));
}

TEST(EditingInTerminal, MouseClickPlacesTheCursorBeforeTheCellAndDraggingSelects) {
    EditorSession editor;
    auto& terminal = editor.terminal();
    editor->send_keys("erste Zeile\rzweite Zeile\rdritte Zeile");
    ASSERT_TRUE(text_row_shows(terminal, 2, "dritte Zeile"));
    // "zweite " fills cells 0 to 6, so the "Z" is in cell 7, and a cursor before it is at column
    // 8.
    editor->send_keys(keys::click(kFirstTextCol + 7, kFirstTextRow + 1));  // on the "Z" of the second line
    EXPECT_TRUE(status_shows(terminal, 2, 8, true));
    // The drag ends on cell 5, the space after "erste". The selection stops before that cell, so
    // five cells are marked and not six.
    editor->send_keys(keys::drag(kFirstTextCol, kFirstTextRow, kFirstTextCol + 5, kFirstTextRow));  // "erste"
    EXPECT_TRUE(selection_shows(terminal, 0, "xxxxx......"));
    EXPECT_TRUE(status_shows(terminal, 1, 1, true));
}

TEST(EditingInTerminal, ADragHeldBelowTheTextScrollsOnToTheEnd) {
    test_support::TempDir files;
    std::string lines;
    for (int i = 1; i <= 60; ++i) lines += "Nummer " + std::to_string(i) + "\r\n";
    EditorSession editor({files.write("zeilen.txt", lines).string()});
    auto& terminal = editor.terminal();
    ASSERT_TRUE(text_row_shows(terminal, 0, "Nummer 1"));
    const int below = terminal.rows() - 1;  // the window's bottom edge
    // The press and a single move are sent without a release, so the button still counts as held,
    // and no further input arrives while the text scrolls.
    editor->send_keys(keys::mouse(0, kFirstTextCol, kFirstTextRow, true) +
                      keys::mouse(32, kFirstTextCol + 3, below, true));
    EXPECT_TRUE(text_row_shows(terminal, 18, "Nummer 60")) << "held still, the drag scrolls on to the end";
    // The button is released before the Del key is sent, so the drag is over when the selection is
    // deleted.
    editor->send_keys(keys::mouse(0, kFirstTextCol + 3, below, false));
    editor->send_keys(keys::kDel);  // the selection from the first line to the end goes
    // An empty first row shows that the selection still began at the first line, though that had
    // long been scrolled out of view.
    EXPECT_TRUE(text_row_shows(terminal, 0, "")) << editor->dump();
    EXPECT_TRUE(status_shows(terminal, 1, 1, true));
}

// The key's sequence repeated; a count of zero gives an empty string.
std::string times(std::string_view key, int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += key;
    return keys;
}

// One step of a chain on the same document, with the text the first line must show after it.
struct Edit {
    const char* what;
    std::string keys;
    const char* text_after;
};

TEST(EditingInTerminal, ClipboardDeleteAndUndoKeysAsTheTerminalSendsThem) {
    EditorSession editor;
    auto& terminal = editor.terminal();
    editor->send_keys("eins zwei");
    ASSERT_TRUE(text_row_shows(terminal, 0, "eins zwei"));
    const std::string home(keys::kHome), end(keys::kEnd);
    // Each step builds on the text and the clipboard left by the one before. Cutting "eins" leaves
    // " zwei", and pasting at the end gives " zweieins"; the next step copies the five characters
    // " zwei" and adds them there. Deleting the first five leaves "eins zwei", and undo brings
    // them back.
    const std::vector<Edit> edits = {
        {"Umschalt+Entf cuts", home + times(keys::kShiftRight, 4) + std::string(keys::kShiftDel), " zwei"},
        {"Umschalt+Einfg pastes", end + std::string(keys::kShiftIns), " zweieins"},
        {"Strg+Einfg copies",
         home + times(keys::kShiftRight, 5) + std::string(keys::kCtrlIns) + end +
             std::string(keys::kShiftIns),
         " zweieins zwei"},
        {"Entf deletes the selection", home + times(keys::kShiftRight, 5) + std::string(keys::kDel),
         "eins zwei"},
        {"Alt+Rücktaste undoes", std::string(keys::kAltBackspace), " zweieins zwei"},
    };
    for (const auto& edit : edits) {
        editor->send_keys(edit.keys);
        EXPECT_TRUE(text_row_shows(terminal, 0, edit.text_after)) << edit.what;
    }
}

TEST(EditingInTerminal, TabInsertsSpacesToTheNextMultipleOfThree) {
    EditorSession editor;
    auto& terminal = editor.terminal();
    // Tab at columns 0, 5, 7 and 9 (zero-based): three, one, two and three spaces.
    editor->send_keys("\tab\tc\t\tZ");
    EXPECT_TRUE(text_row_shows(terminal, 0, "   ab c     Z"));
    // The last two tabs go from 7 to 9 and, since 9 is itself a stop, on to 12. "Z" takes that
    // cell, so the cursor is at 13 from zero, which the strip shows as column 14.
    EXPECT_TRUE(status_shows(terminal, 1, 14, true));
}

TEST(EditingInTerminal, EndAndHomeScrollALongLineSideways) {
    test_support::TempDir files;
    // 6 + 187 + 7 characters make 200, so the end of the line is at column 201.
    const std::string line = "Anfang" + std::string(187, '.') + "Schluss";
    ASSERT_EQ(line.size(), 200u);
    const auto file = files.write("lang.txt", line + "\r\nkurz\r\n");
    EditorSession editor({file.string()});
    auto& terminal = editor.terminal();
    ASSERT_TRUE(editor->wait_for_text("Anfang")) << editor->dump();
    EXPECT_TRUE(status_shows(terminal, 1, 1, false));
    editor->send_keys(keys::kEnd);
    EXPECT_TRUE(status_shows(terminal, 1, 201, false));
    // The row is polled until it ends with the line's last word, as the text may be drawn later
    // than the status strip.
    EXPECT_TRUE(editor->wait_for([&] { return text_row(terminal, 0).ends_with("..Schluss"); }))
        << editor->dump();
    EXPECT_FALSE(editor->screen_contains("Anfang")) << editor->dump();
    // "kurz" stands at the left edge only, so it is out of view once the whole text has moved
    // sideways.
    EXPECT_FALSE(editor->screen_contains("kurz")) << "the second line scrolls with the first\n"
                                                  << editor->dump();
    editor->send_keys(keys::kHome);
    EXPECT_TRUE(status_shows(terminal, 1, 1, false));
    EXPECT_TRUE(editor->wait_for([&] { return text_row(terminal, 0).starts_with("Anfang.."); }))
        << editor->dump();
    EXPECT_TRUE(text_row_shows(terminal, 1, "kurz"));
    // With the view back at the left, the line's end must be out of sight again, so the line
    // really is wider than the window.
    EXPECT_FALSE(editor->screen_contains("Schluss")) << editor->dump();
}

}  // namespace
